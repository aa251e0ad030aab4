# SPDX-FileCopyrightText: 2026 numtools authors
# SPDX-License-Identifier: MIT

# cmake -P build/uninstall.cmake: removes what the last install from the
# build tree this script is in wrote, as its list install_manifest.txt
# names it, where that install put it (DESTDIR and all, as
# install_prefix.txt recorded); then numtools' own folders, where empty;
# then the list and the record, so that the next install, by anyone,
# starts clean. Every line of the list must be an absolute path under the
# prefix recorded, or nothing is removed.
cmake_minimum_required(VERSION 3.25)
set(list "${CMAKE_CURRENT_LIST_DIR}/install_manifest.txt")
set(record "${CMAKE_CURRENT_LIST_DIR}/install_prefix.txt")
if(NOT EXISTS "${list}" OR NOT EXISTS "${record}")
  message(FATAL_ERROR "Nothing to uninstall: no install from ${CMAKE_CURRENT_LIST_DIR} is recorded there")
endif()
file(READ "${record}" text)
if(NOT text MATCHES "^([^\n]*)\n([^\n]*)\n$")
  message(FATAL_ERROR "${record} is not two lines, the prefix and the DESTDIR of an install")
endif()
set(prefix "${CMAKE_MATCH_1}")
set(destdir "${CMAKE_MATCH_2}")
file(READ "${list}" text)
if(text MATCHES ";")
  message(FATAL_ERROR "Not uninstalling: a line of ${list} holds a ;")
endif()
string(REPLACE "\n" ";" paths "${text}")

# The folders numtools alone installs into are those named numtools and
# those in them; bin/, share/man/ and the like are shared.
string(LENGTH "${prefix}/" length)
set(folders)
foreach(path IN LISTS paths)
  string(FIND "${path}" "${prefix}/" at)
  if(at EQUAL 0)
    string(SUBSTRING "${path}" ${length} -1 relative)
  endif()
  if(NOT at EQUAL 0 OR NOT IS_ABSOLUTE "${path}" OR relative MATCHES "^$|(^|/)\\.\\.?(/|$)")
    message(FATAL_ERROR "Not uninstalling: a line of ${list} is not an absolute path under the prefix ${prefix}: \"${path}\"")
  endif()
  cmake_path(GET relative PARENT_PATH folder)
  while(folder MATCHES "(^|/)numtools(/|$)")
    list(APPEND folders "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()

foreach(path IN LISTS paths)
  message(STATUS "Removing: ${destdir}${path}")
  file(REMOVE "${destdir}${path}")
endforeach()
# Sorted backwards, each folder comes before the folder it is in.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
  execute_process(COMMAND rmdir -- "${destdir}${prefix}/${folder}" ERROR_QUIET)
endforeach()
file(REMOVE "${list}" "${record}")
