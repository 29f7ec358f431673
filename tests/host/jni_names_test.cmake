# cmake -P: JNI export names of host packages, and the refusal of a package that is no Java name.
# With -DPACKAGE=... it only mangles that package (the refusal is seen as a failed run).
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/JniNames.cmake")

if(DEFINED PACKAGE)
  tavlomi_jni_mangle(ignored "${PACKAGE}")
  return()
endif()

foreach(case "com/tavlomi/game=com_tavlomi_game" "com/my_studio/ludo_2=com_my_1studio_ludo_12"
             "a/b$c=a_b_00024c" "single=single")
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 package)
  list(GET case 1 expected)
  tavlomi_jni_mangle(mangled "${package}")
  if(NOT mangled STREQUAL expected)
    message(FATAL_ERROR "${package}: expected ${expected}, got ${mangled}")
  endif()
endforeach()

foreach(bad "com.tavlomi.game" "com/tavlomi-game" "com//game" "/com/game" "com/1game" "com/gäme" "")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DPACKAGE=${bad}" -P "${CMAKE_CURRENT_LIST_FILE}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    message(FATAL_ERROR "package \"${bad}\" was accepted")
  endif()
endforeach()
message(STATUS "JNI names: 11 passed, 0 failed")
