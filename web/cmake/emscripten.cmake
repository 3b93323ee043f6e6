# The engine's libraries for the Emscripten build. Debian ships them for the machine it runs
# on: the header-only ones (nlohmann-json, CLI11, fast_float) are used from their Debian
# folders, seen through a folder of their own so that no header of the machine's C library
# comes along; pugixml, zlib, libpng, libtiff and GoogleTest are compiled from their Debian
# sources.
# C++ exceptions carry the engine's I/O errors to where an event is dispatched: WebAssembly's
# own, which every current browser and Node run; libpng's longjmp out of an error rides on
# them too. The tables grow with the sample.
add_compile_options(-fwasm-exceptions -sSUPPORT_LONGJMP=wasm)
add_link_options(-fwasm-exceptions -sSUPPORT_LONGJMP=wasm -sALLOW_MEMORY_GROWTH=1)

set(GRANOSTEREO_WEB_DEPS "${PROJECT_SOURCE_DIR}/build-web/deps" CACHE PATH
    "The libraries' sources, as scripts/setup web unpacks them from Debian's source packages")
set(GRANOSTEREO_PUGIXML_SOURCE "${GRANOSTEREO_WEB_DEPS}/pugixml" CACHE PATH "pugixml's source")
set(GRANOSTEREO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source (Debian's googletest)")

set(host_headers "${PROJECT_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(folder nlohmann CLI fast_float)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup web")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${host_headers}/${folder}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${host_headers}")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${host_headers}")
# The floating-point from_chars that Emscripten's C++ library lacks (core/library_shims.cpp).
add_library(granostereo_fast_float INTERFACE)
target_include_directories(granostereo_fast_float SYSTEM INTERFACE "${host_headers}")

if(NOT EXISTS "${GRANOSTEREO_PUGIXML_SOURCE}/src/pugixml.cpp")
  message(FATAL_ERROR "pugixml's source is not in ${GRANOSTEREO_PUGIXML_SOURCE}: run scripts/setup web")
endif()
add_library(granostereo_pugixml STATIC "${GRANOSTEREO_PUGIXML_SOURCE}/src/pugixml.cpp")
target_include_directories(granostereo_pugixml SYSTEM PUBLIC "${GRANOSTEREO_PUGIXML_SOURCE}/src")
target_compile_options(granostereo_pugixml PRIVATE -w)
add_library(pugixml::pugixml ALIAS granostereo_pugixml)

include("${CMAKE_CURRENT_LIST_DIR}/image_codecs.cmake")

if(GRANOSTEREO_BUILD_TESTS)
  # A browser has no threads to offer GoogleTest, nor need of them.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${GRANOSTEREO_GOOGLETEST_SOURCE}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest is the tests' code, optimised as theirs is (tests/CMakeLists.txt).
  foreach(library gtest gtest_main gmock gmock_main)
    target_compile_options(${library} PRIVATE -O1)
  endforeach()
endif()
