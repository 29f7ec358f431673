# cmake -DSOURCE=<dir> -DDESTINATION=<dir> -DNPM=<npm> -P install_peers.cmake
# Installs the packages of SOURCE/package-lock.json into DESTINATION/node_modules unless the same lock
# file was installed there last time. Never fails the build: without npm or its registry the wire tests
# skip, and the next build tries again.
set(stamp "${DESTINATION}/node_modules/.installed-lock.json")
file(READ "${SOURCE}/package-lock.json" lock)
if(EXISTS "${stamp}")
  file(READ "${stamp}" installed)
  if(installed STREQUAL lock)
    return()
  endif()
endif()
if(NOT NPM OR NPM MATCHES "NOTFOUND$")
  message(STATUS "npm not found: the wire tests against npm's socket.io will be skipped")
  return()
endif()

message(STATUS "Installing npm's socket.io and socket.io-client for the wire tests")
file(COPY "${SOURCE}/package.json" "${SOURCE}/package-lock.json" DESTINATION "${DESTINATION}")
execute_process(
  COMMAND "${NPM}" ci --no-audit --no-fund --loglevel=error
  WORKING_DIRECTORY "${DESTINATION}"
  RESULT_VARIABLE result
  TIMEOUT 300)
if(NOT result EQUAL 0)
  message(WARNING "npm ci failed (${result}): the wire tests against npm's socket.io will be skipped")
  file(REMOVE_RECURSE "${DESTINATION}/node_modules")
  return()
endif()
file(WRITE "${stamp}" "${lock}")
