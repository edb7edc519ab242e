# vezaza_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT] [LABELS l1])
# One test executable, registered with CTest as one test. With QT the executable gets the
# shared main that creates a QApplication (offscreen unless a display is set) and keeps
# settings in a private temporary folder, and the label "gui"; without it the label "pure".
# LABELS adds more: "slow" marks the tests that take seconds ("ctest -LE slow" leaves them out),
# "e2e" the whole-program tests.
function(vezaza_add_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_QT)
    target_link_libraries(${name} PRIVATE vezaza_qt_test_main Qt6::Widgets Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LC_ALL=C.UTF-8;VEZAZA_SOURCE_DIR=${PROJECT_SOURCE_DIR};VEZAZA_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    TIMEOUT 600)
  if(T_QT)
    # Tests that move the keyboard focus share one X display: run them one at a time.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display_focus)
  endif()
  if(T_QT)
    list(PREPEND T_LABELS gui)
  else()
    list(PREPEND T_LABELS pure)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
endfunction()
