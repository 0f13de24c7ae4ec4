# The metadata check's rules, over the proof fixtures and tables of edge cases.
orvane_add_qtest(test_check ${CMAKE_CURRENT_LIST_DIR}/test_check.cpp)
target_include_directories(test_check PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../proof/check)
orvane_add_qtest(test_check_types ${CMAKE_CURRENT_LIST_DIR}/test_check_types.cpp)
target_include_directories(test_check_types PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../proof/check)
