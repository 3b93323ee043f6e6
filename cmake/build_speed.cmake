# What keeps a build from scratch short (CI builds four trees on two cores, the browser's
# engine among them): precompiled headers, unity builds and quickly compiled test code. Each
# can be turned off.

# The libraries' headers that most sources of a target include, parsed once per target
# instead of once per source: CLI11, GoogleTest, Qt's widgets and QCustomPlot take 1.5 to 7 s
# to parse in each source, more than most of our sources take to compile. A target whose
# sources make one batch of the unity build gains nothing by it (the figures' library and
# tests, the window's benchmarks): it takes none.
option(GRANOSTEREO_PRECOMPILE_HEADERS "Precompile the headers of the libraries each target uses" ON)
# Sources compiled eight at a time as one file: the inline code of the libraries' headers
# (CLI11's above all) is then compiled once for the eight instead of once for each.
option(GRANOSTEREO_UNITY_BUILD "Compile each target's sources in batches, as one file each" ON)
# The tests' own code needs no more than -Og, which compiles in 60 % of the time of -O2 and runs
# nearly as fast; what they test, the layers' libraries, keeps the build's optimisation.
set(GRANOSTEREO_TEST_OPTIMIZATION -Og CACHE STRING "Optimisation of the test programs' own sources")

if(GRANOSTEREO_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  # A batch's file includes its sources, which g++ then takes for headers: it would warn of
  # every test whose fixture lies in the source's unnamed namespace.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

set(granostereo_standard_headers <algorithm> <cmath> <cstdint> <functional> <map> <memory>
    <optional> <string> <string_view> <vector>)
set(granostereo_test_headers <gtest/gtest.h> <gmock/gmock.h>)
set(granostereo_cli_headers <CLI/CLI.hpp> <nlohmann/json.hpp>)
set(granostereo_qt_headers <QtWidgets/QtWidgets> <QtPrintSupport/QtPrintSupport> <qcustomplot.h>)

# granostereo_precompile(TARGET HEADER...): the target's sources see these headers first.
function(granostereo_precompile target)
  if(GRANOSTEREO_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${granostereo_standard_headers} ${ARGN})
  endif()
endfunction()

# granostereo_precompile_like(TARGET OTHER): the target uses OTHER's precompiled headers,
# built once for both; the two must be compiled with the same options.
function(granostereo_precompile_like target other)
  if(GRANOSTEREO_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${other})
  endif()
endfunction()

# granostereo_compile_alone(SOURCE...): sources that define a name (in an unnamed namespace)
# that another source of their target defines too, which a unity build would join into one
# file; they are compiled on their own. Call it where their target is made.
function(granostereo_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# granostereo_test_code(TARGET): a test program's own sources.
function(granostereo_test_code target)
  if(EMSCRIPTEN)
    # em++ takes no -Og; clang's -Og is its -O1.
    target_compile_options(${target} PRIVATE -O1)
  else()
    target_compile_options(${target} PRIVATE ${GRANOSTEREO_TEST_OPTIMIZATION})
  endif()
endfunction()
