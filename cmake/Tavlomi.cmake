# Shared build settings: one static library per source folder, one test binary per test folder.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(TAVLOMI_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(TAVLOMI_WERROR)
  list(APPEND TAVLOMI_WARNINGS -Werror)
endif()

if(TAVLOMI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TAVLOMI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAVLOMI_FUZZ needs clang's libFuzzer: configure with the fuzz preset")
  endif()
  # Every library carries the fuzzer's coverage and the sanitizers; only the fuzz programs link its main.
  # Pointer arithmetic stays recoverable so that fuzz/ubsan.supp can pass over RapidJSON's stack, which
  # adds to a null pointer before its first allocation.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fsanitize-recover=pointer-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# tavlomi_folder(NAME DIR [DEPS ...]): every .cpp below DIR becomes library tavlomi_NAME.
function(tavlomi_folder name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  # Programs' entry points (*_main.cpp) are built as executables of their own.
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  if(NOT sources)
    # A folder of headers only.
    add_library(tavlomi_${name} INTERFACE)
    target_include_directories(tavlomi_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tavlomi_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(tavlomi_${name} STATIC ${sources})
  target_include_directories(tavlomi_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(tavlomi_${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${TAVLOMI_WARNINGS}>)
  target_link_libraries(tavlomi_${name} PUBLIC ${ARG_DEPS})
endfunction()

# tavlomi_tests(NAME DIR [DEPS ...]): every .cpp below DIR becomes test binary test_NAME.
function(tavlomi_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_compile_options(test_${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${TAVLOMI_WARNINGS}>)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;TAVLOMI_ASSETS=${PROJECT_BINARY_DIR}/assets")
endfunction()
