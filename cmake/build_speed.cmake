# What keeps a build from scratch short (CI builds four trees on two cores): unity builds,
# quickly compiled test code and, for the window, precompiled headers. Each can be turned off.

# Sources compiled eight at a time as one file: the library headers that every source
# includes are parsed once for the eight, and their inline code compiled once (CLI11's takes
# 4 to 6 s a source, Qt's widgets and QCustomPlot 6 to 7 s, GoogleTest 1.5 s).
option(GRANOSTEREO_UNITY_BUILD "Compile each target's sources in batches, as one file each" ON)
# The headers of Qt's widgets and QCustomPlot, parsed once for the window's library and its
# programs, and once for its tests, fourteen programs of one source each, which a unity build
# cannot join. Elsewhere the unity build's batches gain as much as a precompiled header costs.
option(GRANOSTEREO_PRECOMPILE_HEADERS "Precompile the Qt headers of the window and its tests" ON)
# The tests' own code needs no more than -Og, which compiles in 60 % of the time of -O2 and runs
# nearly as fast; what they test, the layers' libraries, keeps the build's optimisation.
set(GRANOSTEREO_TEST_OPTIMIZATION -Og CACHE STRING "Optimisation of the test programs' own sources")

# The browser's engine is built as it always was (web/).
if(GRANOSTEREO_UNITY_BUILD AND NOT EMSCRIPTEN)
  set(CMAKE_UNITY_BUILD ON)
  # A batch's file includes its sources, which g++ then takes for headers: it would warn of
  # every test whose fixture lies in the source's unnamed namespace.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

set(granostereo_qt_headers <QtWidgets/QtWidgets> <QtPrintSupport/QtPrintSupport> <QtNetwork/QtNetwork>
    <qcustomplot.h>)

# granostereo_precompile(TARGET HEADER...): the target's sources see these headers first.
function(granostereo_precompile target)
  if(GRANOSTEREO_PRECOMPILE_HEADERS AND NOT EMSCRIPTEN)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# granostereo_precompile_like(TARGET OTHER): the target uses OTHER's precompiled headers,
# built once for both; the two must be compiled with the same options.
function(granostereo_precompile_like target other)
  if(GRANOSTEREO_PRECOMPILE_HEADERS AND NOT EMSCRIPTEN)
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
  if(NOT EMSCRIPTEN)
    target_compile_options(${target} PRIVATE ${GRANOSTEREO_TEST_OPTIMIZATION})
  endif()
endfunction()
