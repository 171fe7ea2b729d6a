cmake_minimum_required(VERSION 3.25)
# The desktop entry, the metainfo and the manual pages of an installed tree,
# checked by the tools that desktops and distributions check them with.
set(share ${PREFIX}/${SHAREDIR})
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(MAN man)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI OR NOT MAN)
  message("desktop files not checked: desktop-file-validate, appstreamcli or man is missing "
          "(Debian: desktop-file-utils appstream man-db; scripts/install-deps installs them)")
  return()
endif()

set(problems "")
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${share}/applications/${APP_ID}.desktop
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
# It reports hints and errors alike, with exit code 0 for hints.
if(NOT result EQUAL 0 OR out)
  string(APPEND problems "\ndesktop-file-validate:\n${out}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain ${share}/metainfo/${APP_ID}.metainfo.xml
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  string(APPEND problems "\nappstreamcli validate:\n${out}")
endif()
# The version the metainfo names is the project's.
file(READ ${share}/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  string(APPEND problems "\nthe metainfo does not name release ${VERSION}")
endif()
# The licence the metainfo names is the one of LICENSE.
if(NOT metainfo MATCHES "<project_license>MIT</project_license>")
  string(APPEND problems "\nthe metainfo does not name the project's licence, MIT")
endif()
foreach(name vaskelith vaskelith-sim)
  # A package compresses them.
  set(page ${PREFIX}/${MANDIR}/man6/${name}.6)
  if(NOT EXISTS ${page})
    set(page ${page}.gz)
  endif()
  # The way lintian reads a manual page: every groff warning is a fault.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                          ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${page}
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR err)
    string(APPEND problems "\nman ${page}:\n${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 ${MAN} -l ${page}
    OUTPUT_VARIABLE text ERROR_QUIET)
  if(NOT text MATCHES "Vaskelith ${VERSION}")
    string(APPEND problems "\nman ${page} does not show version ${VERSION}")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "The desktop files in ${share}:${problems}")
endif()
