# vezaza_add_library(NAME SOURCES a.cpp ... [PUBLIC lib ...] [PRIVATE lib ...] [PURE])
# One static library for one folder of src/. Every library includes from src/ as its root,
# so a header is always named by its layer and folder ("core/stats/normal.h").
# PURE marks the libraries of src/core/: no moc, and the stricter warnings of the pure layer.
function(vezaza_add_library name)
  cmake_parse_arguments(L "PURE" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
  if(L_PURE)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    # A local that hides another name, and a double that silently becomes a float, are
    # errors here: every narrowing in the numbers is written out.
    target_compile_options(${name} PRIVATE -Wshadow -Wfloat-conversion)
  endif()
endfunction()
