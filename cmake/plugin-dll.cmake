# CampUpkeep.asi: the DLL players install, bound to the host by its decorated export names.

# Everything Windows runs lands in one folder, so the runner finds its host DLL beside it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_import_library(host_import ${CMAKE_SOURCE_DIR}/host/ScriptHookRDR2.def)

enable_language(RC)
# The name players see in Explorer's Properties; the version and description are project()'s.
set(CAMP_PRODUCT_NAME "Camp Upkeep")
# windres hands its preprocessor one shell command holding the file name and include folders,
# which a checkout path with ' ( ) & $ breaks; so the script comes in on standard input, and
# without include folders (it includes only system headers).
set(CMAKE_RC_COMPILE_OBJECT "<CMAKE_RC_COMPILER> -O coff <DEFINES> <FLAGS> -J rc -o <OBJECT> < <SOURCE>")
configure_file(${CMAKE_SOURCE_DIR}/plugin/version.rc.in ${CMAKE_BINARY_DIR}/version.rc @ONLY)

add_library(CampUpkeep SHARED ${CAMP_SOURCES} ${CMAKE_BINARY_DIR}/version.rc)
set_target_properties(CampUpkeep PROPERTIES PREFIX "" SUFFIX ".asi")
target_include_directories(CampUpkeep PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(CampUpkeep PRIVATE host_import)
target_link_options(CampUpkeep PRIVATE
  -static                       # players have no MinGW runtime DLLs
  -Wl,--exclude-all-symbols     # the module exports nothing
  -Wl,--no-insert-timestamp     # reproducible bytes
  $<$<CONFIG:Release>:-s>)
