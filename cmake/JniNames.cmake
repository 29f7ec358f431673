# The names under which the game library's native methods are exported for the host's Java package.

# tavlomi_jni_mangle(OUT PACKAGE): PACKAGE ("com/example/game") as it appears in a JNI export name
# ("com_example_game"). Fails on a package that is no list of Java identifiers.
function(tavlomi_jni_mangle out package)
  if(NOT package MATCHES "^[A-Za-z_$][A-Za-z0-9_$]*(/[A-Za-z_$][A-Za-z0-9_$]*)*$")
    message(FATAL_ERROR "Java package \"${package}\" must be identifiers of ASCII letters, digits, _ and $, "
                        "joined by slashes, e.g. com/example/game")
  endif()
  # JNI's escapes: "_" is "_1" and other characters "_0" and four hex digits; they go in before the slashes
  # become underscores, so that a real underscore stays distinct from a package separator.
  string(REPLACE "_" "_1" mangled "${package}")
  string(REPLACE "$" "_00024" mangled "${mangled}")
  string(REPLACE "/" "_" mangled "${mangled}")
  set(${out} "${mangled}" PARENT_SCOPE)
endfunction()
