# orvane-gen driven through its executable, the way scripts use it.
orvane_add_qtest(test_cli ${CMAKE_CURRENT_LIST_DIR}/test_cli.cpp)
orvane_test_runs(test_cli ORVANE_GEN orvane-gen)
# Faults met through the executable: hostile targets and names, other programs at work, bad
# templates, arguments and output.
orvane_add_qtest(test_export_faults ${CMAKE_CURRENT_LIST_DIR}/test_export_faults.cpp)
orvane_test_runs(test_export_faults ORVANE_GEN orvane-gen)
# export --all killed at random moments, again and again.
orvane_add_qtest(test_export_kill ${CMAKE_CURRENT_LIST_DIR}/test_export_kill.cpp)
orvane_test_runs(test_export_kill ORVANE_GEN orvane-gen)
# A library for LD_PRELOAD that holds orvane-gen before one of its store statements, so that a
# test can write the store in the middle of a command; built for the tests only.
add_library(orvane_fault_pause SHARED ${CMAKE_CURRENT_LIST_DIR}/fault_pause.cpp)
target_link_libraries(orvane_fault_pause PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(orvane_fault_pause PROPERTIES AUTOMOC OFF)
# A program writing the store while export, show or check runs: every file of one command
# comes from one read.
orvane_add_qtest(test_one_read ${CMAKE_CURRENT_LIST_DIR}/test_one_read.cpp)
orvane_test_runs(test_one_read ORVANE_GEN orvane-gen)
orvane_test_runs(test_one_read ORVANE_FAULT_PAUSE orvane_fault_pause)
