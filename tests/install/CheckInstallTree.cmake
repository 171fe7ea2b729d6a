cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix, checks the layout, and moves the
# tree elsewhere for the checks that run from it: a moved or unpacked tree
# must run as well as one in its first place.
set(first ${SCRATCH}/first)
set(moved ${SCRATCH}/moved)
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${first}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(problems "")
foreach(program vaskelith vaskelith-sim)
  if(NOT EXISTS ${first}/${BINDIR}/${program} OR IS_DIRECTORY ${first}/${BINDIR}/${program})
    list(APPEND problems "no program ${BINDIR}/${program}")
  endif()
endforeach()
foreach(file
    ${DATADIR}/readme.txt ${DATADIR}/guide.txt ${DATADIR}/en/readme.txt ${DATADIR}/en/guide.txt
    ${DATADIR}/sounds/step10.wav ${DATADIR}/music/gamebegin.mp3
    ${SHAREDIR}/applications/${APP_ID}.desktop ${SHAREDIR}/metainfo/${APP_ID}.metainfo.xml
    ${MANDIR}/man6/vaskelith.6 ${MANDIR}/man6/vaskelith-sim.6)
  if(NOT EXISTS ${first}/${file})
    list(APPEND problems "no ${file}")
  endif()
endforeach()
# The programs find the data through the path written into them.
if(NOT EXISTS ${first}/${BINDIR}/${DATA_FROM_PROGRAM}/readme.txt)
  list(APPEND problems "${BINDIR}/${DATA_FROM_PROGRAM} (where the programs look) holds no readme.txt")
endif()
# Nothing goes to the library directories: there is no library.
file(GLOB top RELATIVE ${first} ${first}/*)
foreach(dir IN LISTS top)
  if(dir MATCHES "^lib")
    list(APPEND problems "something was installed under ${dir}/")
  endif()
endforeach()

# The icon in the theme: the sizes a desktop asks for first, each drawn at
# the size its directory names (a PNG's width and height follow its 16-byte
# signature and chunk header).
file(GLOB icons RELATIVE ${first}/${SHAREDIR}/icons/hicolor ${first}/${SHAREDIR}/icons/hicolor/*/apps/vaskelith.png)
foreach(size 16 32 48 256)
  if(NOT "${size}x${size}/apps/vaskelith.png" IN_LIST icons)
    list(APPEND problems "no ${size}x${size} icon")
  endif()
endforeach()
foreach(icon IN LISTS icons)
  string(REGEX MATCH "^([0-9]+)x([0-9]+)/" dir "${icon}")
  set(want_width "${CMAKE_MATCH_1}")
  set(want_height "${CMAKE_MATCH_2}")
  file(READ ${first}/${SHAREDIR}/icons/hicolor/${icon} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT header MATCHES "^89504e47" OR NOT width EQUAL want_width OR NOT height EQUAL want_height)
    list(APPEND problems "${icon} is not a ${want_width}x${want_height} PNG")
  endif()
endforeach()

if(problems)
  string(REPLACE ";" "\n  " report "${problems}")
  message(FATAL_ERROR "The installed tree in ${first} is not right:\n  ${report}")
endif()
file(RENAME ${first} ${moved})
message(STATUS "installed tree checked, moved to ${moved}")
