# A library for LD_PRELOAD that makes one of the export's folder swaps fail, or meets it with a
# file another program made, when ORVANE_FAULT_RENAME asks for it; built for the tests only.
add_library(orvane_fault_rename SHARED ${CMAKE_CURRENT_LIST_DIR}/fault_rename.cpp)
target_link_libraries(orvane_fault_rename PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(orvane_fault_rename PROPERTIES AUTOMOC OFF)

# export failing between the first and the last swap: what it says was changed, against the disk.
orvane_add_qtest(test_export_swaps ${CMAKE_CURRENT_LIST_DIR}/test_export_swaps.cpp)
orvane_test_runs(test_export_swaps ORVANE_GEN orvane-gen)
orvane_test_runs(test_export_swaps ORVANE_FAULT_RENAME orvane_fault_rename)
