# WebAssembly + WebGL 2 with Debian's emscripten. The libraries come from the prefix that
# scripts/web-deps.sh builds and prints: set RUZAR_WEB_PREFIX (cache or environment) to it.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include("${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

if(NOT RUZAR_WEB_PREFIX)
  set(RUZAR_WEB_PREFIX "$ENV{RUZAR_WEB_PREFIX}" CACHE PATH "Web libraries (scripts/web-deps.sh)")
endif()
if(NOT EXISTS "${RUZAR_WEB_PREFIX}/lib/pkgconfig")
  message(FATAL_ERROR "RUZAR_WEB_PREFIX (${RUZAR_WEB_PREFIX}) holds no web libraries: "
                      "run scripts/web-deps.sh and pass the prefix it prints")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${RUZAR_WEB_PREFIX}")
# Only the prefix's .pc files: the host's would hand the build native libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${RUZAR_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
