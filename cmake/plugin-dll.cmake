# CampUpkeep.asi: the DLL players install, bound to the host by its decorated export names.

# Everything Windows runs lands in one folder, so the runner finds its host DLL beside it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# An import library made from a .def file, as a target to link to: linking to it also orders
# its build first.
function(add_import_library name def)
  set(lib ${CMAKE_CURRENT_BINARY_DIR}/lib${name}.a)
  add_custom_command(OUTPUT ${lib} COMMAND ${CMAKE_DLLTOOL} -d ${def} -l ${lib} DEPENDS ${def}
                     COMMENT "Import library ${name} from ${def}")
  add_custom_target(${name}_file DEPENDS ${lib})
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_file)
  target_link_libraries(${name} INTERFACE ${lib})
endfunction()
add_import_library(host_import ${CMAKE_SOURCE_DIR}/host/ScriptHookRDR2.def)

enable_language(RC)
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

# The release zip a player downloads, with the sample settings file and the player's readme.
set(CAMP_ZIP CampUpkeep-${PROJECT_VERSION}-win64.zip)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/${CAMP_ZIP}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DIR=${CMAKE_SOURCE_DIR}
          sh ${CMAKE_SOURCE_DIR}/packaging/make-zip.sh
          ${CMAKE_BINARY_DIR}/${CAMP_ZIP} $<TARGET_FILE:CampUpkeep> ${PROJECT_VERSION}
  DEPENDS CampUpkeep ${CMAKE_SOURCE_DIR}/packaging/make-zip.sh
          ${CMAKE_SOURCE_DIR}/packaging/maintenance_config.ini
          ${CMAKE_SOURCE_DIR}/packaging/README.txt ${CMAKE_SOURCE_DIR}/LICENSE
  COMMENT "Release zip ${CAMP_ZIP}")
add_custom_target(release_zip ALL DEPENDS ${CMAKE_BINARY_DIR}/${CAMP_ZIP})
# What this build ships, relative to the build folder: make-dist.sh copies exactly these, never
# an older DLL or zip left in the folder.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/release-files.txt
     CONTENT "$<PATH:RELATIVE_PATH,$<TARGET_FILE:CampUpkeep>,${CMAKE_BINARY_DIR}>\n${CAMP_ZIP}\n")
