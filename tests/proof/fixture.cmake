# The store that every proof test generates from.
add_executable(orvane-proof-store ${CMAKE_CURRENT_LIST_DIR}/fixture/make_store.cpp)
target_link_libraries(orvane-proof-store PRIVATE orvane_core)
