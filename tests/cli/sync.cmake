# orvane-gen sync into a project folder: the merge of the user's edits with a changed table,
# the reports and exit codes, the layouts, and what it refuses.
orvane_add_qtest(test_sync_cli ${CMAKE_CURRENT_LIST_DIR}/test_sync_cli.cpp)
orvane_test_runs(test_sync_cli ORVANE_GEN orvane-gen)
# sync killed with SIGKILL at random moments: each file old or new, and the next sync finishes.
orvane_add_qtest(test_sync_kill ${CMAKE_CURRENT_LIST_DIR}/test_sync_kill.cpp)
orvane_test_runs(test_sync_kill ORVANE_GEN orvane-gen)
