# orvane-gen sync into a project folder: the merge of the user's edits with a changed table,
# the reports and exit codes, the layouts, and what it refuses.
orvane_add_qtest(test_sync_cli ${CMAKE_CURRENT_LIST_DIR}/test_sync_cli.cpp)
orvane_test_runs(test_sync_cli ORVANE_GEN orvane-gen)
# sync killed with SIGKILL at random moments: each file old or new, and the next sync finishes.
orvane_add_qtest(test_sync_kill ${CMAKE_CURRENT_LIST_DIR}/test_sync_kill.cpp)
orvane_test_runs(test_sync_kill ORVANE_GEN orvane-gen)
# A library for LD_PRELOAD that records the sync's creations, syncfs calls and renames, and stops
# it at one rename; built for the tests only.
add_library(orvane_fault_sync SHARED ${CMAKE_CURRENT_LIST_DIR}/fault_sync.cpp)
target_link_libraries(orvane_fault_sync PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(orvane_fault_sync PROPERTIES AUTOMOC OFF)
# Projects as users have them: their encodings, version control, read-only files, moves, and
# syncs stopped part-way.
orvane_add_qtest(test_sync_projects ${CMAKE_CURRENT_LIST_DIR}/test_sync_projects.cpp)
orvane_test_runs(test_sync_projects ORVANE_GEN orvane-gen)
orvane_test_runs(test_sync_projects ORVANE_FAULT_SYNC orvane_fault_sync)
