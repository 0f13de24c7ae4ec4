# orvane-gen check and the findings of show and export, through the executable.
orvane_add_qtest(test_check_cli ${CMAKE_CURRENT_LIST_DIR}/test_check_cli.cpp)
orvane_test_runs(test_check_cli ORVANE_GEN orvane-gen)
