cmake_minimum_required(VERSION 3.25)
# The newest entry of debian/changelog names the project version: a native
# package's version is the game's own.
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^vaskelith \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG}: the first line does not name a version: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} says ${CMAKE_MATCH_1}, the project says ${VERSION}: "
                      "add a changelog entry (dch -v ${VERSION}) when the version changes")
endif()
