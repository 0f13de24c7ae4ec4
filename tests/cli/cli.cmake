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
