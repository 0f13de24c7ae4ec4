# orvane-gen on damaged, locked, interrupted, foreign and newer stores.
orvane_add_qtest(test_store_faults ${CMAKE_CURRENT_LIST_DIR}/test_store_faults.cpp)
orvane_test_runs(test_store_faults ORVANE_GEN orvane-gen)
