# The image readers' codecs for the browser's engine: zlib, libpng and libtiff compiled from
# the sources of Debian's own packages (scripts/setup web unpacks them), as the libraries
# TIFF::TIFF and PNG::PNG that the machine's build finds installed. Their configuration is
# written here, for WebAssembly, rather than probed by compiling test programs: each probe
# would start Emscripten anew.
enable_language(C)
set(zlib_source "${GRANOSTEREO_WEB_DEPS}/zlib")
set(png_source "${GRANOSTEREO_WEB_DEPS}/libpng")
set(tiff_source "${GRANOSTEREO_WEB_DEPS}/tiff")
foreach(marker "${zlib_source}/zutil.c" "${png_source}/png.c" "${tiff_source}/libtiff/tif_open.c")
  if(NOT EXISTS "${marker}")
    message(FATAL_ERROR "${marker} is missing: run scripts/setup web")
  endif()
endforeach()

# A static library of the C files named, from a folder of a library's source; their
# warnings are their makers' concern.
function(granostereo_source_library target folder)
  add_library(${target} STATIC)
  foreach(file ${ARGN})
    target_sources(${target} PRIVATE "${folder}/${file}.c")
  endforeach()
  target_compile_options(${target} PRIVATE -w)
  # Each file is compiled on its own, as their makers build them: their own static names clash.
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
endfunction()

# zlib without its gz* file functions, which nothing here uses.
granostereo_source_library(granostereo_zlib "${zlib_source}" adler32 compress crc32 deflate infback inffast inflate
                           inftrees trees uncompr zutil)
target_include_directories(granostereo_zlib SYSTEM PUBLIC "${zlib_source}")

# libpng with the configuration its makers ship for builds without their configure step;
# its errors jump back with longjmp, which WebAssembly's exceptions carry here.
set(png_config "${PROJECT_BINARY_DIR}/libpng-config")
configure_file("${png_source}/scripts/pnglibconf.h.prebuilt" "${png_config}/pnglibconf.h" COPYONLY)
granostereo_source_library(granostereo_png "${png_source}" png pngerror pngget pngmem pngpread pngread pngrio pngrtran
                           pngrutil pngset pngtrans pngwio pngwrite pngwtran pngwutil)
target_include_directories(granostereo_png SYSTEM PUBLIC "${png_source}" "${png_config}")
target_link_libraries(granostereo_png PUBLIC granostereo_zlib)
add_library(PNG::PNG ALIAS granostereo_png)

# libtiff with the codecs that need no other library (LZW, PackBits, CCITT fax, NeXT,
# ThunderScan, LogLuv) and zlib's Deflate; JPEG, which changes a label image's values along
# every boundary, is refused by the reader before libtiff sees it.
set(tiff_config "${PROJECT_BINARY_DIR}/libtiff-config")
set(TIFF_INT8_T int8_t)
set(TIFF_INT16_T int16_t)
set(TIFF_INT32_T int32_t)
set(TIFF_INT64_T int64_t)
set(TIFF_UINT8_T uint8_t)
set(TIFF_UINT16_T uint16_t)
set(TIFF_UINT32_T uint32_t)
set(TIFF_UINT64_T uint64_t)
set(TIFF_SSIZE_T int32_t)
set(SIZEOF_SIZE_T 4)
set(HOST_FILLORDER FILLORDER_LSB2MSB)
set(HOST_BIG_ENDIAN 0)
set(STRIP_SIZE_DEFAULT 8192)
set(TIFF_MAX_DIR_COUNT 1048576)
foreach(feature HAVE_IEEEFP CCITT_SUPPORT LOGLUV_SUPPORT LZW_SUPPORT NEXT_SUPPORT PACKBITS_SUPPORT PIXARLOG_SUPPORT
                THUNDER_SUPPORT ZIP_SUPPORT SUBIFD_SUPPORT DEFAULT_EXTRASAMPLE_AS_ALPHA CHECK_JPEG_YCBCR_SUBSAMPLING
                HAVE_ASSERT_H HAVE_FCNTL_H HAVE_FSEEKO HAVE_STRINGS_H HAVE_SYS_TYPES_H HAVE_UNISTD_H)
  set(${feature} 1)
endforeach()
set(STRIPCHOP_DEFAULT 1)
set(PACKAGE_NAME LibTIFF)
set(PACKAGE_VERSION 4.5.0)
configure_file("${tiff_source}/libtiff/tiffconf.h.cmake.in" "${tiff_config}/tiffconf.h" @ONLY)
configure_file("${tiff_source}/libtiff/tif_config.h.cmake.in" "${tiff_config}/tif_config.h" @ONLY)
set(tiff_files aux close codec color compress dir dirinfo dirread dirwrite dumpmode error extension fax3 fax3sm flush
               getimage hash_set luv lzw next open packbits pixarlog predict print read strip swab thunder tile unix
               version warning write zip)
list(TRANSFORM tiff_files PREPEND tif_)
granostereo_source_library(granostereo_tiff "${tiff_source}/libtiff" ${tiff_files})
target_include_directories(granostereo_tiff SYSTEM PUBLIC "${tiff_source}/libtiff" "${tiff_config}")
target_link_libraries(granostereo_tiff PUBLIC granostereo_zlib)
add_library(TIFF::TIFF ALIAS granostereo_tiff)
