# The game's credits: one about-screen entry for every font it draws with and
# every library it links (and the libraries SDL2_ttf draws its text with, and
# libpng, which SDL2_image writes the screenshots with), each with its
# copyright lines and licence texts copied at build time from the Debian
# package's copyright file, never retyped. Open Sans is the framework's own
# entry (cmake/LicenceTexts.cmake).
#
# One line per entry: the credited name | what it is (font, library,
# clibrary, runtime: the game's text "AboutCredit<what>" words the entry in
# the player's language) | Debian package | the "Files:" pattern whose
# licence applies | a full text appended where the package's own paragraph
# only names the licence ("OFL": the Open Font License of fonts-noto-cjk;
# "-": none).
# The browser build draws Chinese and emoji with the platform's own fonts and
# links no SDL or SQLite; the Open Sans subset is the framework's own entry.
# What it does ship is emscripten's runtime (its JavaScript, malloc and libc
# glue) and musl's C library, each under a licence that asks for its notice.
# libc++, libc++abi and compiler-rt are compiled in too, under Apache-2.0
# with the LLVM exception, which lets compiled-in portions go without it.
if(HALCYRA_CREDITS_FOR STREQUAL "web")
  set(HALCYRA_CREDITS
    "Emscripten|Runtime|emscripten|*|-"
    "musl|CLibrary|emscripten|system/lib/libc/musl/*|-"
  )
else()
  set(HALCYRA_CREDITS
    "Noto Sans CJK|Font|fonts-noto-cjk|*|-"
    "Noto Color Emoji|Font|fonts-noto-color-emoji|fonts/*|OFL"
    "SDL2|Library|libsdl2-2.0-0|*|-"
    "SDL2_ttf|Library|libsdl2-ttf-2.0-0|*|-"
    "FreeType|Library|libfreetype6|*|-"
    "HarfBuzz|Library|libharfbuzz0b|*|-"
    "SDL2_image|Library|libsdl2-image-2.0-0|*|-"
    "libpng|Library|libpng16-16|*|-"
    "SQLite|Library|libsqlite3-0|*|-"
  )
endif()
set(HALCYRA_CREDITS_OFL_SOURCE /usr/share/doc/fonts-noto-cjk/copyright)

if(NOT CMAKE_SCRIPT_MODE_FILE)
  # --- Configure: check the sources, add the generation step ---
  set(_credit_sources ${HALCYRA_CREDITS_OFL_SOURCE})
  foreach(_entry IN LISTS HALCYRA_CREDITS)
    string(REPLACE "|" ";" _fields "${_entry}")
    list(GET _fields 2 _package)
    set(_file /usr/share/doc/${_package}/copyright)
    if(NOT EXISTS ${_file})
      message(FATAL_ERROR "Credit source ${_file} is missing (Debian package ${_package}; tools/setup.sh installs it)")
    endif()
    list(APPEND _credit_sources ${_file})
  endforeach()
  list(REMOVE_DUPLICATES _credit_sources)

  set(_credits_out ${CMAKE_BINARY_DIR}/generated/HalcyraCreditTexts.cpp)
  add_custom_command(
    OUTPUT ${_credits_out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${_credits_out} -DHALCYRA_CREDITS_FOR=${HALCYRA_CREDITS_FOR} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE} ${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake ${_credit_sources}
    COMMENT "Copying the credits' licence texts into the game"
    VERBATIM)
  target_sources(halcyra_game PRIVATE ${_credits_out})
  return()
endif()

# --- Script mode: write the generated source ---

include(${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake)

function(_credit_literal out text)
  string(FIND "${text}" ")LICENCE\"" _clash)
  if(_clash GREATER -1)
    message(FATAL_ERROR "A credit text contains the raw string delimiter")
  endif()
  set(${out} "R\"LICENCE(${text})LICENCE\"" PARENT_SCOPE)
endfunction()

debian_copyright_read(_ofl_file ${HALCYRA_CREDITS_OFL_SOURCE})
debian_copyright_licence(_ofl_full "${_ofl_file}" "SIL-1.1" ${HALCYRA_CREDITS_OFL_SOURCE})

set(_tables "")
set(_entries "")
set(_index 0)
foreach(_entry IN LISTS HALCYRA_CREDITS)
  string(REPLACE "|" ";" _fields "${_entry}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _kind)
  list(GET _fields 2 _package)
  list(GET _fields 3 _pattern)
  list(GET _fields 4 _full)
  set(_file /usr/share/doc/${_package}/copyright)
  debian_copyright_read(_text ${_file})
  debian_copyright_files(_copyright _licence "${_text}" "${_pattern}" ${_file})

  # "A and B" needs both texts; of "A or B" the first is chosen.
  string(REGEX REPLACE " or .*" "" _licence "${_licence}")
  string(REPLACE " and " ";" _names "${_licence}")
  set(_rows "")
  foreach(_name IN LISTS _names)
    string(STRIP "${_name}" _name)
    debian_copyright_licence(_body "${_text}" "${_name}" ${_file})
    _credit_literal(_literal "${_body}")
    string(APPEND _rows "    { \"${_name}\", ${_literal}, \"${_file}\" },\n")
  endforeach()
  if(_full STREQUAL "OFL")
    _credit_literal(_literal "${_ofl_full}")
    string(APPEND _rows "    { \"SIL-1.1\", ${_literal}, \"${HALCYRA_CREDITS_OFL_SOURCE}\" },\n")
  endif()
  _credit_literal(_copyright_literal "${_copyright}")
  string(APPEND _tables "const HalcyraCredits::Licence LICENCES_${_index}[] = {\n${_rows}};\n\n")
  string(APPEND _entries "    { \"${_name}\", HalcyraCredits::Kind::${_kind}, \"${_package}\", ${_copyright_literal}, LICENCES_${_index} },\n")
  math(EXPR _index "${_index} + 1")
endforeach()

set(_source "// Generated by cmake/Credits.cmake from the installed Debian copyright files. Do not edit.
#include \"game/HalcyraCredits.h\"

namespace {

${_tables}const HalcyraCredits::Credit CREDITS[] = {
${_entries}};

}

std::span<const HalcyraCredits::Credit> HalcyraCredits::GetCredits()
{
    return CREDITS;
}
")
if(_index EQUAL 0)
  set(_source "// Generated by cmake/Credits.cmake: this build has no credits of its own. Do not edit.
#include \"game/HalcyraCredits.h\"

std::span<const HalcyraCredits::Credit> HalcyraCredits::GetCredits()
{
    return {};
}
")
endif()
file(WRITE ${OUT}.tmp "${_source}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
