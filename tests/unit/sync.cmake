# The sync's parts on their own: the merge table per file, the project's struts-config.xml,
# where each table's files go, the project record.
orvane_add_qtest(test_sync_parts ${CMAKE_CURRENT_LIST_DIR}/test_sync_parts.cpp)
