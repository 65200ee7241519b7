# Compiles the card catalogue tables (model/catalogue/*.tsv) into the model
# library, so the game runs without its source tree. Included by the root
# CMakeLists.txt; the same file, run with `cmake -P`, writes the embedding source.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: -DOUTPUT=<file.cpp> -DCARDS=<cards.tsv> -DTUTORIAL=<tutorial.tsv>
  function(halcyra_embed_bytes symbol path out_var)
    file(READ "${path}" hex HEX)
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

add_custom_command(
  OUTPUT ${HALCYRA_CATALOGUE_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${HALCYRA_CATALOGUE_SOURCE}
          -DCARDS=${HALCYRA_CATALOGUE_CARDS} -DTUTORIAL=${HALCYRA_CATALOGUE_TUTORIAL}
          -P ${CMAKE_SOURCE_DIR}/cmake/Catalogue.cmake
  DEPENDS ${HALCYRA_CATALOGUE_CARDS} ${HALCYRA_CATALOGUE_TUTORIAL} ${CMAKE_SOURCE_DIR}/cmake/Catalogue.cmake
  COMMENT "Embedding the card catalogue"
  VERBATIM)
target_sources(halcyra_model PRIVATE ${HALCYRA_CATALOGUE_SOURCE})
