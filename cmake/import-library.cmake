# An import library made from a .def file, as a target to link to: linking to it also orders
# its build first.
function(add_import_library name def)
  set(lib ${CMAKE_CURRENT_BINARY_DIR}/lib${name}.a)
  add_custom_command(OUTPUT ${lib} COMMAND ${CMAKE_DLLTOOL} -d ${def} -l ${lib} DEPENDS ${def}
                     COMMENT "Import library ${name} from ${def}" VERBATIM)
  add_custom_target(${name}_file DEPENDS ${lib})
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_file)
  target_link_libraries(${name} INTERFACE ${lib})
endfunction()
