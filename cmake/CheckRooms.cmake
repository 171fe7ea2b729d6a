cmake_minimum_required(VERSION 3.25)
# The rooms of src/, lowest first. A file may include headers of its own room
# and of the rooms below it, never of a room above: that is what keeps a rule
# from reaching up into the commands that call it. The core (everything below
# platform/qt, platform/sdl, platform/speechd and app) must also stay free of
# Qt and SDL.
#
#   cmake -DSOURCE_DIR=<repo> [-DSTAMP=<file>] -P CheckRooms.cmake
set(rooms
  platform            # the interface to the machine and the one files module
  world               # records, the game state, resets
  types               # the object type tables
  shell               # Game, busy time, message line, info window, numbers
  sound               # effects, music, the sound test window
  movement            # walking, alarms, jumping, hazards and death
  exploration         # looking, examining, change log, exits, dropping
  combat              # attack, enemy clock, experience, inventory, supplies
  chapters            # new game, chapter life, level data, the chapter solver
  saving              # the encrypted store, save and load
  checks              # consistency passes over all content (sound catalogue)
  commands            # key map, menu table and commands, dispatcher, start-up
  autoplay            # the automatic player: plans on the state, acts by script lines
  platform/headless   # the headless platform: delivers events to the dispatcher
  sim                 # the simulator and the headless session wiring
  platform/qt platform/sdl platform/speechd
  app)
set(gui_free_rooms platform world types shell sound movement exploration combat chapters
    saving checks commands autoplay platform/headless sim)

# The few includes that run upward on purpose, each with its reason.
set(allowed_upward
  # The final enemy's death ends the chapter: the enemy clock starts the next one.
  "combat/enemy_clock.cpp -> chapters/chapter_life.h"
  # Completing the game offers a save before the ending text.
  "chapters/chapter_life.cpp -> saving/save_load.h")

function(room_of path out)
  # Longest matching room wins (platform/headless before platform).
  set(best "")
  foreach(room IN LISTS rooms)
    string(LENGTH "${room}" len)
    string(LENGTH "${best}" best_len)
    if(path MATCHES "^${room}/" AND len GREATER best_len)
      set(best "${room}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

function(rank_of room out)
  list(FIND rooms "${room}" i)
  # The desktop platforms stand side by side.
  if(room STREQUAL "platform/sdl" OR room STREQUAL "platform/speechd")
    list(FIND rooms "platform/qt" i)
  endif()
  set(${out} ${i} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(problems "")
set(used_exceptions "")
foreach(source IN LISTS sources)
  room_of("${source}" room)
  if(room STREQUAL "")
    list(APPEND problems "${source}: in no room (add the folder to cmake/CheckRooms.cmake)")
    continue()
  endif()
  rank_of("${room}" rank)
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
    if(room IN_LIST gui_free_rooms AND header MATCHES "^(Q[A-Za-z]|qt|SDL)")
      list(APPEND problems "${source}: the core includes a GUI header <${header}>")
    endif()
    if(NOT EXISTS "${SOURCE_DIR}/src/${header}")
      continue()  # a system or generated header
    endif()
    room_of("${header}" header_room)
    rank_of("${header_room}" header_rank)
    if(header_rank GREATER rank)
      set(edge "${source} -> ${header}")
      if(edge IN_LIST allowed_upward)
        list(APPEND used_exceptions "${edge}")
      else()
        list(APPEND problems "${edge}: ${room} includes ${header_room}, a room above it")
      endif()
    endif()
  endforeach()
endforeach()

foreach(edge IN LISTS allowed_upward)
  if(NOT edge IN_LIST used_exceptions)
    list(APPEND problems "allowed upward include no longer used, remove it from the list: ${edge}")
  endif()
endforeach()

if(problems)
  string(REPLACE ";" "\n  " report "${problems}")
  message(FATAL_ERROR "The rooms of src/ are out of order:\n  ${report}")
endif()
list(LENGTH sources count)
message(STATUS "rooms in order: ${count} files checked")
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
