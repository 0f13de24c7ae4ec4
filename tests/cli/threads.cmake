# export on one thread and on many alike: trees, lines and exit codes, a table that cannot be
# written (a preload fails one file's creation and counts the files made, built for the tests
# only) stops the others.
add_library(orvane_fault_create SHARED ${CMAKE_CURRENT_LIST_DIR}/fault_create.cpp)
target_link_libraries(orvane_fault_create PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(orvane_fault_create PROPERTIES AUTOMOC OFF)
orvane_add_qtest(test_export_jobs ${CMAKE_CURRENT_LIST_DIR}/test_export_jobs.cpp)
orvane_test_runs(test_export_jobs ORVANE_GEN orvane-gen)
orvane_test_runs(test_export_jobs ORVANE_FAULT_CREATE orvane_fault_create)

# Export and sync run on one thread per core by default; every test that exports or syncs runs
# a second time on one thread (ORVANE_TEST_JOBS=1 makes program.h add --jobs 1), and must pass
# alike.
foreach(test test_cli test_check_cli test_export_faults test_export_kill test_export_swaps test_one_read
             test_sync_cli test_sync_kill)
  add_test(NAME ${test}_jobs1 COMMAND ${test})
  set_tests_properties(${test}_jobs1 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANE_TEST_JOBS=1")
endforeach()
