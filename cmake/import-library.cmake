# An import library made from a .def file, as a target to link to: linking to it also orders
# its build first.
function(add_import_library name def)
  set(lib ${CMAKE_CURRENT_BINARY_DIR}/lib${name}.a)
  # dlltool leaves an empty file in TMPDIR for each assembler it runs (libiberty's pex), so it
  # gets a TMPDIR of its own in the build tree, removed after it.
  set(temp ${CMAKE_CURRENT_BINARY_DIR}/${name}-dlltool.tmp)
  add_custom_command(OUTPUT ${lib}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${temp}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${temp}
                     COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${temp} ${CMAKE_DLLTOOL} -d ${def} -l ${lib}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${temp}
                     DEPENDS ${def} COMMENT "Import library ${name} from ${def}" VERBATIM)
  add_custom_target(${name}_file DEPENDS ${lib})
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_file)
  target_link_libraries(${name} INTERFACE ${lib})
endfunction()
