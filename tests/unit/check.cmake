# The metadata check's rules, over the proof fixtures and tables of edge cases.
orvane_add_qtest(test_check ${CMAKE_CURRENT_LIST_DIR}/test_check.cpp)
target_include_directories(test_check PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../proof/check)
