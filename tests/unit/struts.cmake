# The action class and struts-config.xml generators.
orvane_add_qtest(test_struts_action ${CMAKE_CURRENT_LIST_DIR}/test_struts_action.cpp)
orvane_add_qtest(test_struts_config ${CMAKE_CURRENT_LIST_DIR}/test_struts_config.cpp)
