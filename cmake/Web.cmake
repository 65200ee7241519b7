# The browser build's options, and its program: the engine core, the
# framework, the model, the game and the screens on the Canvas2D backend of
# engine/web/, linked by emscripten into halcyra.js + halcyra.wasm.
# tools/web.sh configures it with emcmake and puts the page, the manifest, the
# icons, the font and the service worker beside the two files in build/web/.
#
# Debian's emscripten has a prebuilt, frozen system-library cache: nothing here
# may ask for a port (-sUSE_*) or a library variant that is not in it.

set(HALCYRA_WEB_DIR ${CMAKE_SOURCE_DIR}/engine/web)

# Its libc++ predates <coroutine> and the float overloads of <charconv>: the
# shims in engine/web/compat stand in for them, in this build only.
add_compile_options(-fno-exceptions -Wno-deprecated-experimental-coroutine)
# No run-time type information (the code has no dynamic_cast: components say
# their classes through engine::ComponentCast): the type names and records of
# every class and callback lambda were about 11 KB of the gzip download.
add_compile_options(-fno-rtti)
# libc++'s policy-based std::function: a callback lambda brings one call
# function (and a shared policy) instead of a vtable of seven functions,
# about 8 KB of the gzip download. It changes std::function's layout, which
# is safe here: every std::function is the program's own, none crosses into
# the prebuilt runtime libraries.
add_compile_definitions(_LIBCPP_ABI_OPTIMIZED_FUNCTION)
# The bundle is what a phone downloads: optimised for size (-Oz compiles and
# links about as fast a game as -Os, some kilobytes smaller), with the small
# allocator (the game allocates little after its start).
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
# Link-time optimisation across the game and the system libraries (whose LTO
# builds the frozen cache carries): about 13 KB less gzip.
add_compile_options(-flto)
add_link_options(-flto)
include_directories(BEFORE SYSTEM ${HALCYRA_WEB_DIR}/compat)

# The address a player's shared result links to (the page's canonical one);
# empty: the address the page was loaded from.
set(HALCYRA_WEB_ADDRESS "" CACHE STRING "The canonical address of the browser build, linked in shared results")
if(HALCYRA_WEB_ADDRESS)
  add_compile_definitions(CANONICAL_PAGE_ADDRESS="${HALCYRA_WEB_ADDRESS}")
endif()

# The program: the page's entry point over the shared start, and the web
# backend, whose files go straight into it (not through a library) so every
# function the page calls is kept. The layers' libraries are the top-level
# CMakeLists' own.
function(halcyra_web_program)
file(GLOB halcyra_web_sources CONFIGURE_DEPENDS ${HALCYRA_WEB_DIR}/*.cpp ${HALCYRA_WEB_DIR}/*.h)
include(cmake/WebContract.cmake)
# The page's script, one file a concern, in the order they are bundled ahead
# of the compiled game: the generated contract first, core (which opens
# Module.hw) next, boot (which starts everything) last.
set(halcyra_platform_scripts ${HALCYRA_WEB_CONTRACT_JS})
foreach(part core fonts frames draw input text-field store sound device page files boot)
  list(APPEND halcyra_platform_scripts ${HALCYRA_WEB_DIR}/platform/${part}.js)
endforeach()
set(halcyra_pre_js "")
foreach(script IN LISTS halcyra_platform_scripts)
  # (SHELL: keeps CMake from folding the repeated flag into one.)
  list(APPEND halcyra_pre_js "SHELL:--pre-js ${script}")
endforeach()
add_executable(halcyra ${CMAKE_SOURCE_DIR}/main/web/WebMain.cpp ${halcyra_web_sources})
target_link_libraries(halcyra PRIVATE halcyra_main)
target_link_options(halcyra PRIVATE
  -sENVIRONMENT=web
  # wasm-opt repeats its -Oz passes until they stop finding savings (~1 KB).
  -sBINARYEN_EXTRA_PASSES=--converge
  -sMALLOC=emmalloc
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sTOTAL_STACK=1048576
  -sFILESYSTEM=0
  # Every browser the game runs in has TextDecoder: no fallback decoder in JS.
  -sTEXTDECODER=2
  -sEXIT_RUNTIME=0
  -sINCOMING_MODULE_JS_API=[canvas,preRun,postRun,print,printErr,onAbort,locateFile,instantiateWasm]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
  -sEXPORTED_RUNTIME_METHODS=[UTF8ToString,stringToUTF8,lengthBytesUTF8]
  ${halcyra_pre_js})
set_target_properties(halcyra PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${halcyra_platform_scripts}")

# Only English is built into the page's code: the framework's and the game's
# tables keep their other columns empty, and each other language's texts are
# a file of their own (model/catalogue/TextPack.h), fetched when the language
# is first shown and kept offline by the service worker.
target_compile_definitions(halcyra_framework PRIVATE HALCYRA_ENGLISH_TEXTS_ONLY=1)
# The same for the four long licence texts of the about screen: licences.txt,
# fetched when a details panel first shows one (framework/text/LicenceTexts.h).
target_compile_definitions(halcyra_framework PRIVATE HALCYRA_FETCHED_LICENCE_TEXTS=1)
target_compile_definitions(halcyra_model PRIVATE HALCYRA_ENGLISH_TEXTS_ONLY=1)
# The program that writes those files from the full tables (and the licence
# texts), run under node by tools/web.sh: `node halcyra_text_packs.js DIR`.
add_executable(halcyra_text_packs
  ${CMAKE_SOURCE_DIR}/main/web/TextPacksMain.cpp
  ${CMAKE_SOURCE_DIR}/model/catalogue/TextPackWriter.cpp
  ${CMAKE_SOURCE_DIR}/model/catalogue/AppTexts.cpp
  ${CMAKE_SOURCE_DIR}/model/catalogue/CatalogueData.cpp
  ${CMAKE_SOURCE_DIR}/model/catalogue/GameLanguages.cpp
  ${CMAKE_SOURCE_DIR}/framework/text/TextTable.cpp
  ${CMAKE_SOURCE_DIR}/framework/text/TextTableOtherLanguages.cpp
  ${CMAKE_SOURCE_DIR}/engine/Log.cpp
  ${CMAKE_SOURCE_DIR}/framework/text/LicenceTextsWriter.cpp
  ${HALCYRA_LICENCE_TEXTS_SOURCE}
  ${HALCYRA_CATALOGUE_FULL_SOURCE})
target_include_directories(halcyra_text_packs PRIVATE ${CMAKE_SOURCE_DIR})
# (Compiled at once: this emscripten would fetch() the code, which node
# cannot do from a file.)
target_link_options(halcyra_text_packs PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
set_target_properties(halcyra_text_packs PROPERTIES SUFFIX ".js")
endfunction()
