# SPDX-FileCopyrightText: 2026 numtools authors
# SPDX-License-Identifier: MIT

# Installs the manual pages, with what man/CMakeLists.txt sets before it:
# man_pages, each program and the page that names it; the version; the
# folders as the build was configured with them; the source and staging
# folders. The pages name the folders of this install, which are settled
# only now, from the prefix given when installing (cmake --install
# --prefix); DESTDIR only stages the files, so the pages leave it out.
block(PROPAGATE CMAKE_INSTALL_MANIFEST_FILES)
  set(version ${man_version})
  foreach(dir libdir docdir mandir)
    cmake_path(ABSOLUTE_PATH man_${dir} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
      OUTPUT_VARIABLE ${dir})
  endforeach()

  # A page in man/ reads as it stands: the strings at its top
  # (.ds numtools-version and the like) hold those of the default install.
  # Installed, they hold those of this one. The pages are staged in the
  # build tree and removed once installed, so that an install as root
  # (sudo) leaves nothing there that a later install as the owner of the
  # build tree could not write over; what an interrupted install left
  # there goes first.
  function(stage page file)
    file(READ "${man_source}/${page}" text)
    foreach(key version libdir docdir)
      string(REGEX REPLACE "\n\\.ds numtools-${key}[^\n]*" "\n.ds numtools-${key} ${${key}}"
        text "${text}")
    endforeach()
    file(REMOVE "${man_staged}/${file}")
    file(WRITE "${man_staged}/${file}" "${text}")
  endfunction()

  set(man1)
  while(man_pages)
    list(POP_FRONT man_pages name page)
    if(DEFINED first_${page})
      # The other programs of a family share its page.
      file(REMOVE "${man_staged}/${name}.1")
      file(CREATE_LINK ${first_${page}}.1 "${man_staged}/${name}.1" SYMBOLIC)
    else()
      set(first_${page} ${name})
      stage(${page} ${name}.1)
    endif()
    list(APPEND man1 "${man_staged}/${name}.1")
  endwhile()
  stage(numtools.7 numtools.7)
  file(INSTALL ${man1} DESTINATION "${mandir}/man1")
  file(INSTALL "${man_staged}/numtools.7" DESTINATION "${mandir}/man7")
  file(REMOVE ${man1} "${man_staged}/numtools.7")
endblock()
