# Licence texts shown on the about screen, copied at build time from the
# published copies the system installs, never retyped:
#   Apache License 2.0        /usr/share/common-licenses/Apache-2.0 (base-files)
#   SIL Open Font License 1.1 the copyright file of an installed font package
#                             (fonts-noto-cjk, which tools/setup.sh installs)
#   MIT (Expat) notice        the copyright file of cmake
#   BSD notice                /usr/share/common-licenses/BSD (base-files)
#   Open Sans copyright line  the copyright file of fonts-open-sans
# Included from the root CMakeLists.txt it finds the sources and adds a build
# step; run with `cmake -P` (by that step) it writes the generated source.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  # --- Configure: find the sources, add the generation step ---

  set(_licence_apache /usr/share/common-licenses/Apache-2.0)
  set(_licence_bsd /usr/share/common-licenses/BSD)
  foreach(_file IN ITEMS ${_licence_apache} ${_licence_bsd})
    if(NOT EXISTS ${_file})
      message(FATAL_ERROR "Licence text ${_file} is missing (Debian package base-files)")
    endif()
  endforeach()
  set(_licence_open_sans /usr/share/doc/fonts-open-sans/copyright)
  if(NOT EXISTS ${_licence_open_sans})
    message(FATAL_ERROR "${_licence_open_sans} is missing (Debian package fonts-open-sans; tools/setup.sh installs it)")
  endif()

  # The first installed copyright file that carries the given text.
  function(_halcyra_find_licence_copy out needle)
    foreach(_candidate IN LISTS ARGN)
      file(GLOB _matches ${_candidate})
      foreach(_file IN LISTS _matches)
        file(READ ${_file} _text)
        string(FIND "${_text}" "${needle}" _at)
        if(_at GREATER -1)
          set(${out} ${_file} PARENT_SCOPE)
          return()
        endif()
      endforeach()
    endforeach()
    set(${out} "" PARENT_SCOPE)
  endfunction()

  _halcyra_find_licence_copy(_licence_ofl "SIL OPEN FONT LICENSE Version 1.1"
    /usr/share/doc/fonts-noto-cjk/copyright
    /usr/share/doc/fonts-noto-color-emoji/copyright
    /usr/share/doc/fonts-*/copyright)
  if(NOT _licence_ofl)
    message(FATAL_ERROR "No installed copy of the SIL Open Font License found; install fonts-noto-cjk (tools/setup.sh)")
  endif()

  _halcyra_find_licence_copy(_licence_mit "\nLicense: Expat\n Permission is hereby granted"
    /usr/share/doc/cmake/copyright
    /usr/share/doc/cmake-data/copyright
    /usr/share/doc/*/copyright)
  if(NOT _licence_mit)
    message(FATAL_ERROR "No installed copy of the MIT (Expat) licence found in /usr/share/doc/*/copyright")
  endif()

  set(_licence_out ${CMAKE_BINARY_DIR}/generated/LicenceTexts.cpp)
  add_custom_command(
    OUTPUT ${_licence_out}
    COMMAND ${CMAKE_COMMAND}
            -DAPACHE=${_licence_apache} -DOFL=${_licence_ofl} -DMIT=${_licence_mit} -DBSD=${_licence_bsd}
            -DOPEN_SANS=${_licence_open_sans}
            -DOUT=${_licence_out}
            -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE} ${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake
            ${_licence_apache} ${_licence_ofl} ${_licence_mit} ${_licence_bsd} ${_licence_open_sans}
    COMMENT "Copying the licence texts into the framework"
    VERBATIM)
  target_sources(halcyra_framework PRIVATE ${_licence_out})
  # (The browser build's pack writer compiles it once more, with the texts.)
  set(HALCYRA_LICENCE_TEXTS_SOURCE ${_licence_out})
  return()
endif()

# --- Script mode: write the generated source ---

include(${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake)

# A paragraph of a machine-readable Debian copyright file, from the line that
# starts at offset `at` to the blank line that ends the paragraph, with the
# one-space indent removed and the "." lines turned back into empty lines.
function(_halcyra_copyright_paragraph out text at)
  string(SUBSTRING "${text}" ${at} -1 text)
  string(FIND "${text}" "\n\n" _end)
  if(_end GREATER -1)
    string(SUBSTRING "${text}" 0 ${_end} text)
  endif()
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  # A "." line marks an empty line; twice, for consecutive ones.
  string(REPLACE "\n .\n" "\n\n" text "${text}")
  string(REPLACE "\n .\n" "\n\n" text "${text}")
  string(REPLACE "\n " "\n" text "${text}")
  string(REGEX REPLACE "^ " "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(_halcyra_trim out text)
  string(REGEX REPLACE "^[\n]+" "" text "${text}")
  string(REGEX REPLACE "[ \t\n]+$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${APACHE} _apache)
_halcyra_trim(_apache "${_apache}")

# The appendix's boilerplate: the "AS IS" sentence, on one line.
string(FIND "${_apache}" "APPENDIX:" _appendix)
string(SUBSTRING "${_apache}" ${_appendix} -1 _appendix_text)
string(REGEX MATCH "Unless required by applicable law[^.]*either express or implied\\." _warranty "${_appendix_text}")
if(NOT _warranty)
  message(FATAL_ERROR "${APACHE}: the appendix has no \"AS IS\" sentence")
endif()
string(REGEX REPLACE "[ \t\n]+" " " _warranty "${_warranty}")

# The Open Font License from its dashed title rule (or its title line when no
# rule sits directly above it) to the end of the disclaimer.
file(READ ${OFL} _ofl_file)
string(FIND "${_ofl_file}" "\n SIL OPEN FONT LICENSE Version 1.1" _ofl_at)
if(_ofl_at EQUAL -1)
  message(FATAL_ERROR "${OFL}: no indented Open Font License paragraph")
endif()
math(EXPR _ofl_at "${_ofl_at} + 1")
string(SUBSTRING "${_ofl_file}" 0 ${_ofl_at} _ofl_before)
string(REGEX MATCH "\n -+\n$" _ofl_rule "${_ofl_before}")
if(_ofl_rule)
  string(LENGTH "${_ofl_rule}" _rule_length)
  math(EXPR _ofl_at "${_ofl_at} - ${_rule_length} + 1")
endif()
_halcyra_copyright_paragraph(_ofl "${_ofl_file}" ${_ofl_at})
_halcyra_trim(_ofl "${_ofl}")

# The Expat permission notice: the body of its licence paragraph.
file(READ ${MIT} _mit_file)
string(FIND "${_mit_file}" "\nLicense: Expat\n Permission is hereby granted" _mit_at)
math(EXPR _mit_at "${_mit_at} + 16")
_halcyra_copyright_paragraph(_mit "${_mit_file}" ${_mit_at})
_halcyra_trim(_mit "${_mit}")

# The BSD notice without its own copyright line, which the caller supplies.
file(READ ${BSD} _bsd)
string(FIND "${_bsd}" "\n" _first_line_end)
math(EXPR _first_line_end "${_first_line_end} + 1")
string(SUBSTRING "${_bsd}" ${_first_line_end} -1 _bsd)
_halcyra_trim(_bsd "${_bsd}")

# The copyright line of the Open Sans font files.
debian_copyright_read(_open_sans_file ${OPEN_SANS})
debian_copyright_files(_open_sans_copyright _open_sans_licence "${_open_sans_file}" "*" ${OPEN_SANS})
if(NOT _open_sans_licence STREQUAL "Apache-2.0")
  message(FATAL_ERROR "${OPEN_SANS}: Open Sans is no longer under the Apache License 2.0 but ${_open_sans_licence}")
endif()

foreach(_name IN ITEMS _apache _ofl _mit _bsd _warranty _open_sans_copyright)
  string(FIND "${${_name}}" ")LICENCE\"" _clash)
  if(_clash GREATER -1)
    message(FATAL_ERROR "A licence text contains the raw string delimiter")
  endif()
endforeach()

set(_source "// Generated by cmake/LicenceTexts.cmake from the installed licence texts. Do not edit.
#include \"framework/text/LicenceTexts.h\"

std::string_view LicenceTexts::Apache20()
{
#if HALCYRA_FETCHED_LICENCE_TEXTS
    return \"{licence/Apache20}\";
#else
    return R\"LICENCE(${_apache})LICENCE\";
#endif
}

std::string_view LicenceTexts::Apache20Warranty()
{
    return R\"LICENCE(${_warranty})LICENCE\";
}

std::string_view LicenceTexts::OpenFont()
{
#if HALCYRA_FETCHED_LICENCE_TEXTS
    return \"{licence/OpenFont}\";
#else
    return R\"LICENCE(${_ofl})LICENCE\";
#endif
}

std::string_view LicenceTexts::MitPermission()
{
#if HALCYRA_FETCHED_LICENCE_TEXTS
    return \"{licence/MitPermission}\";
#else
    return R\"LICENCE(${_mit})LICENCE\";
#endif
}

std::string_view LicenceTexts::OpenSansCopyright()
{
    return R\"LICENCE(${_open_sans_copyright})LICENCE\";
}

std::string_view LicenceTexts::BsdConditions()
{
#if HALCYRA_FETCHED_LICENCE_TEXTS
    return \"{licence/BsdConditions}\";
#else
    return R\"LICENCE(${_bsd})LICENCE\";
#endif
}
")
file(WRITE ${OUT}.tmp "${_source}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
