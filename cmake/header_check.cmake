# Every header compiles on its own: one generated source per header that includes only it. The
# target is part of the normal build, so a header that leans on its includer's includes fails it.
file(GLOB_RECURSE checked_headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/content/*.h
  ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/tests/*.h)
set(header_sources)
foreach(header ${checked_headers})
  string(MAKE_C_IDENTIFIER ${header} stem)
  set(source ${CMAKE_BINARY_DIR}/header_check/${stem}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  list(APPEND header_sources ${source})
endforeach()
# The libraries' private dependencies, for their private headers.
pkg_check_modules(CHECK_SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
add_library(header_check OBJECT ${header_sources})
target_include_directories(header_check PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(header_check PRIVATE ${ruzar_test_definitions})
target_link_libraries(header_check PRIVATE ruzar_app_game ruzar_app_window ruzar_app_save_show
  PkgConfig::BULLET PkgConfig::CHECK_SDL2_TTF GTest::gtest GTest::gmock)
