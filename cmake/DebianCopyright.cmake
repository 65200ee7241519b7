# Reading Debian's machine-readable copyright files (/usr/share/doc/PKG/copyright):
# the Copyright and License fields of a "Files:" paragraph and the text of a
# stand-alone "License:" paragraph. Included in script mode by the generators.

# The file's text with every field name followed by exactly one blank
# ("License:   SIL-1.1" and "Copyright:\n 1997-…" read like the rest).
# A paragraph is found by the first pattern of its "Files:" field.
function(debian_copyright_read out file)
  file(READ ${file} _text)
  string(REPLACE "\r\n" "\n" _text "${_text}")
  string(REGEX REPLACE "\n(Files|Copyright|License):[ \t]*" "\n\\1: " _text "\n${_text}")
  # "Files:" with its patterns on the lines below reads as "Files: <first pattern>".
  string(REGEX REPLACE "\nFiles: \n[ \t]+" "\nFiles: " _text "${_text}")
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

# The body of the paragraph from offset `at` (the start of a line) to the
# blank line that ends it, the one-space continuation indent removed and the
# "." lines turned back into empty lines.
function(debian_copyright_body out text at)
  string(SUBSTRING "${text}" ${at} -1 text)
  string(FIND "${text}" "\n\n" _end)
  if(_end GREATER -1)
    string(SUBSTRING "${text}" 0 ${_end} text)
  endif()
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}\n")
  # A "." line (however deeply indented) marks an empty line; twice, for
  # consecutive ones.
  string(REGEX REPLACE "\n[ \t]+\\.\n" "\n\n" text "\n${text}")
  string(REGEX REPLACE "\n[ \t]+\\.\n" "\n\n" text "${text}")
  string(REPLACE "\n " "\n" text "${text}")
  string(REGEX REPLACE "^\n+" "" text "${text}")
  string(REGEX REPLACE "[ \t\n]+$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The Copyright lines and the License name of the paragraph "Files: <pattern>".
function(debian_copyright_files out_copyright out_licence text pattern file)
  string(FIND "${text}" "\nFiles: ${pattern}\n" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "${file}: no \"Files: ${pattern}\" paragraph")
  endif()
  string(SUBSTRING "${text}" ${_at} -1 _para)
  string(FIND "${_para}" "\n\n" _end)
  if(_end GREATER -1)
    string(SUBSTRING "${_para}" 0 ${_end} _para)
  endif()
  string(REGEX MATCH "\nCopyright: (.*)\nLicense: ([^\n]*)" _match "${_para}")
  if(NOT _match)
    message(FATAL_ERROR "${file}: \"Files: ${pattern}\" has no Copyright and License fields")
  endif()
  set(_copyright "${CMAKE_MATCH_1}")
  set(_licence "${CMAKE_MATCH_2}")
  # Fields other than Copyright may follow it (Comment:); keep the copyright lines only.
  string(REGEX REPLACE "\n[A-Z][A-Za-z-]*:.*" "" _copyright "${_copyright}")
  string(REGEX REPLACE "\n[ \t]+" "\n" _copyright "${_copyright}")
  string(REGEX REPLACE "^[ \t\n]+" "" _copyright "${_copyright}")
  string(REGEX REPLACE "[ \t\n]+$" "" _copyright "${_copyright}")
  string(STRIP "${_licence}" _licence)
  set(${out_copyright} "${_copyright}" PARENT_SCOPE)
  set(${out_licence} "${_licence}" PARENT_SCOPE)
endfunction()

# The text of the stand-alone paragraph "License: <name>".
function(debian_copyright_licence out text name file)
  string(FIND "${text}" "\n\nLicense: ${name}\n" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "${file}: no stand-alone \"License: ${name}\" paragraph")
  endif()
  string(LENGTH "\n\nLicense: ${name}\n" _header)
  math(EXPR _at "${_at} + ${_header}")
  debian_copyright_body(_body "${text}" ${_at})
  set(${out} "${_body}" PARENT_SCOPE)
endfunction()
