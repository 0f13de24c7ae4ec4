# The generated list, edit and selection pages compiled by Jasper's JSP compiler, and their
# forms checked against their scripts. One JspC run (proof_pages_setup) serves every case.
include(${CMAKE_CURRENT_LIST_DIR}/fixture/tables.cmake)
find_program(ORVANE_BASH bash REQUIRED)
set(pages_tables)
foreach(entry ${orvane_proof_tables})
  orvane_proof_table("${entry}" t)
  list(APPEND pages_tables ${t_class})
endforeach()

add_executable(orvane-page-check ${CMAKE_CURRENT_LIST_DIR}/pages/page_check.cpp)
target_link_libraries(orvane-page-check PRIVATE Qt6::Core)

set(pages_proof_script ${CMAKE_CURRENT_LIST_DIR}/pages/pages_proof.sh)
set(pages_proof_work ${CMAKE_CURRENT_BINARY_DIR}/pages_proof)

function(orvane_pages_proof name)
  add_test(NAME ${name} COMMAND ${ORVANE_BASH} ${pages_proof_script} ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED pages_proof)
endfunction()

add_test(NAME proof_pages_setup
         COMMAND ${ORVANE_BASH} ${pages_proof_script} setup ${pages_proof_work}
                 $<TARGET_FILE:orvane-proof-store> $<TARGET_FILE:orvane-gen> ${pages_tables})
set_tests_properties(proof_pages_setup PROPERTIES FIXTURES_SETUP pages_proof TIMEOUT 300)

set(page_check $<TARGET_FILE:orvane-page-check>)
foreach(table ${pages_tables})
  string(TOLOWER ${table} lower)
  orvane_pages_proof(proof_pages_${lower}_list compiled ${pages_proof_work} ${table}List)
  orvane_pages_proof(proof_pages_${lower}_list_form check ${pages_proof_work} ${page_check} list
                     ${table}/${table}List.jsp)
  orvane_pages_proof(proof_pages_${lower}_edit compiled ${pages_proof_work} ${table}Form)
  orvane_pages_proof(proof_pages_${lower}_edit_form check ${pages_proof_work} ${page_check} edit
                     ${table}/${table}Form.jsp ${table}/${table}.java)
endforeach()

# The fragment inside a page that imports the value object's package: Dept's, and the one of
# the example table that `init --example` makes.
orvane_pages_proof(proof_pages_dept_select compiled ${pages_proof_work} DeptSelectHost)
orvane_pages_proof(proof_pages_userinfo_select compiled ${pages_proof_work} UserInfoSelectHost)
# Control: without ProductID/ProductName the same fragment must be refused, which shows
# that a page that does not compile fails these tests.
orvane_pages_proof(proof_pages_product_select_refused rejected ${pages_proof_work} ProductSelectHost
                   getProductID)

# The key's hidden input and its search box share one name; Query must read the search box
# alone (form1.«KeyField»[1], the second input of that name), not the list of both.
orvane_pages_proof(proof_pages_list_key_search check ${pages_proof_work} ${page_check} list-unique
                   UserInfo/UserInfoList.jsp)
# Controls: the same page with Query as it was before (reading the list of both inputs), or
# reading the hidden input, or an input that is not there, must each be refused.
orvane_pages_proof(proof_pages_list_key_search_refuses_list refused ${pages_proof_work} ${page_check}
                   list-unique UserInfo/UserInfoList.jsp
                   "s/form1\\.UserInfoID\\[1\\]\\.value/form1.UserInfoID.value/g$<SEMICOLON> s/\\.value\\.replace(\\/'\\/g,\"''\")+/.value+/g"
                   "Query reads form1.UserInfoID, but 2 inputs share that name")
orvane_pages_proof(proof_pages_list_key_search_refuses_hidden refused ${pages_proof_work} ${page_check}
                   list-unique UserInfo/UserInfoList.jsp "s/form1\\.UserInfoID\\[1\\]/form1.UserInfoID[0]/g"
                   "Query reads form1.UserInfoID[0], which is an input of type hidden")
orvane_pages_proof(proof_pages_list_key_search_refuses_missing refused ${pages_proof_work} ${page_check}
                   list-unique UserInfo/UserInfoList.jsp "s/form1\\.UserInfoID\\[1\\]/form1.UserInfoID[2]/g"
                   "Query reads form1.UserInfoID[2], but form1 has 2 input(s) named UserInfoID")
