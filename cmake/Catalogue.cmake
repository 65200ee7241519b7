# Compiles the card catalogue tables (model/catalogue/*.tsv) into the model
# library, so the game runs without its source tree. Included by the root
# CMakeLists.txt; the same file, run with `cmake -P`, writes the embedding source.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: -DOUTPUT=<file.cpp> -DCARDS=<cards.tsv> -DTUTORIAL=<tutorial.tsv>
  # [-DENGLISH_ONLY=ON: only the first five columns, up to the English text,
  # as the browser build carries them]
  # The first five tab-separated columns of every line, worked on the hex
  # digits (a text may hold any character, a CMake list separator too).
  function(halcyra_first_columns hex out_var)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\1 " spaced "${hex}")
    string(REPLACE "0a " ";" lines "${spaced}")
    set(kept "")
    foreach(line IN LISTS lines)
      if(line STREQUAL "")
        continue()
      endif()
      string(REPLACE "09 " "|" line "${line}")
      string(REGEX MATCH "^[^|]*[|][^|]*[|][^|]*[|][^|]*[|][^|]*" line "${line}")
      string(REPLACE "|" "09 " line "${line}")
      string(APPEND kept "${line}0a ")
    endforeach()
    string(REPLACE " " "" kept "${kept}")
    set(${out_var} "${kept}" PARENT_SCOPE)
  endfunction()
  function(halcyra_embed_bytes symbol path out_var)
    file(READ "${path}" hex HEX)
    if(ENGLISH_ONLY)
      halcyra_first_columns("${hex}" hex)
    endif()
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
    # Sixteen bytes per line keeps the generated file readable.
    string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteen)
    string(REGEX REPLACE "(${sixteen})" "\\1\n    " hex "${hex}")
    string(CONCAT source
           "extern const unsigned char ${symbol}[];\n"
           "extern const std::size_t ${symbol}_SIZE;\n"
           "const unsigned char ${symbol}[] = {\n    ${hex}0x00\n};\n"
           "const std::size_t ${symbol}_SIZE = ${size};\n\n")
    set(${out_var} "${source}" PARENT_SCOPE)
  endfunction()
  halcyra_embed_bytes(CATALOGUE_CARDS_TSV "${CARDS}" cards_source)
  halcyra_embed_bytes(CATALOGUE_TUTORIAL_TSV "${TUTORIAL}" tutorial_source)
  file(WRITE "${OUTPUT}"
       "// Generated from model/catalogue/*.tsv by cmake/Catalogue.cmake; do not edit.\n"
       "#include <cstddef>\n\n" "${cards_source}" "${tutorial_source}")
  return()
endif()

set(HALCYRA_CATALOGUE_CARDS ${CMAKE_SOURCE_DIR}/model/catalogue/cards.tsv)
set(HALCYRA_CATALOGUE_TUTORIAL ${CMAKE_SOURCE_DIR}/model/catalogue/tutorial.tsv)
set(HALCYRA_CATALOGUE_SOURCE ${CMAKE_BINARY_DIR}/generated/CatalogueTables.cpp)
# Every language's texts, in the desktop and headless builds; the browser
# build embeds English only (the others are its text packs), and the full
# tables once more for the program that writes those packs.
set(HALCYRA_CATALOGUE_FULL_SOURCE ${HALCYRA_CATALOGUE_SOURCE})
if(EMSCRIPTEN)
  set(HALCYRA_CATALOGUE_FULL_SOURCE ${CMAKE_BINARY_DIR}/generated/CatalogueTablesFull.cpp)
endif()

function(halcyra_embed_catalogue source english_only)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${source} -DENGLISH_ONLY=${english_only}
            -DCARDS=${HALCYRA_CATALOGUE_CARDS} -DTUTORIAL=${HALCYRA_CATALOGUE_TUTORIAL}
            -P ${CMAKE_SOURCE_DIR}/cmake/Catalogue.cmake
    DEPENDS ${HALCYRA_CATALOGUE_CARDS} ${HALCYRA_CATALOGUE_TUTORIAL} ${CMAKE_SOURCE_DIR}/cmake/Catalogue.cmake
    COMMENT "Embedding the card catalogue"
    VERBATIM)
endfunction()
if(EMSCRIPTEN)
  halcyra_embed_catalogue(${HALCYRA_CATALOGUE_SOURCE} ON)
  halcyra_embed_catalogue(${HALCYRA_CATALOGUE_FULL_SOURCE} OFF)
else()
  halcyra_embed_catalogue(${HALCYRA_CATALOGUE_SOURCE} OFF)
endif()
target_sources(halcyra_model PRIVATE ${HALCYRA_CATALOGUE_SOURCE})
