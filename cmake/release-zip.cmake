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
  COMMENT "Release zip ${CAMP_ZIP}" VERBATIM)
add_custom_target(release_zip ALL DEPENDS ${CMAKE_BINARY_DIR}/${CAMP_ZIP})
# What this build ships, relative to the build folder: make-dist.sh copies exactly these, never
# an older DLL or zip left in the folder.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/release-files.txt
     CONTENT "$<PATH:RELATIVE_PATH,$<TARGET_FILE:CampUpkeep>,${CMAKE_BINARY_DIR}>\n${CAMP_ZIP}\n")
