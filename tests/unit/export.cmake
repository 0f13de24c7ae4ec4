# The export module as the window calls it: progress, cancel, the result's message.
orvane_add_qtest(test_export_api ${CMAKE_CURRENT_LIST_DIR}/test_export_api.cpp)
# The same on one thread (its requests take test::TestJobs()).
add_test(NAME test_export_api_jobs1 COMMAND test_export_api)
set_tests_properties(test_export_api_jobs1 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANE_TEST_JOBS=1")
