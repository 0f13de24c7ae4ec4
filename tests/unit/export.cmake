# The export module as the window calls it: progress, cancel, the result's message.
orvane_add_qtest(test_export_api ${CMAKE_CURRENT_LIST_DIR}/test_export_api.cpp)
