# The store, the text helpers, the value object and the run.
orvane_add_qtest(test_text ${CMAKE_CURRENT_LIST_DIR}/test_text.cpp)
orvane_add_qtest(test_store ${CMAKE_CURRENT_LIST_DIR}/test_store.cpp)
orvane_add_qtest(test_value_object ${CMAKE_CURRENT_LIST_DIR}/test_value_object.cpp)
orvane_add_qtest(test_run ${CMAKE_CURRENT_LIST_DIR}/test_run.cpp)
