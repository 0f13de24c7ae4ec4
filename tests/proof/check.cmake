# Proofs of the metadata check: for each error rule a table that has only that fault, whose
# generated code the real tool refuses the way the finding says (javac, Jasper's JSP compiler,
# node parsing the page scripts, headless Chromium running them, H2 in Oracle mode), and clean
# tables whose code every tool accepts.
# The tables are those of check/check_fixtures.h.
add_executable(orvane-check-store ${CMAKE_CURRENT_LIST_DIR}/check/make_check_store.cpp)
target_link_libraries(orvane-check-store PRIVATE orvane_core)

add_executable(orvane-check-names ${CMAKE_CURRENT_LIST_DIR}/check/names_compare.cpp)
target_link_libraries(orvane-check-names PRIVATE orvane_core)

find_program(ORVANE_CHECK_BASH bash)
set(check_proof_script ${CMAKE_CURRENT_LIST_DIR}/check/check_proof.sh)
set(check_proof_work ${CMAKE_CURRENT_BINARY_DIR}/check_proof)

function(orvane_check_proof name)
  add_test(NAME proof_check_${name} COMMAND ${ORVANE_CHECK_BASH} ${check_proof_script} ${ARGN})
  set_tests_properties(proof_check_${name} PROPERTIES FIXTURES_REQUIRED check_proof)
endfunction()

add_test(NAME proof_check_setup
         COMMAND ${ORVANE_CHECK_BASH} ${check_proof_script} setup ${check_proof_work}
                 $<TARGET_FILE:orvane-check-store> $<TARGET_FILE:orvane-gen>)
set_tests_properties(proof_check_setup PROPERTIES FIXTURES_SETUP check_proof TIMEOUT 300)

# The check's Java identifier rule agrees with Java's on every code point Java knows.
orvane_check_proof(java_identifiers names ${check_proof_work} $<TARGET_FILE:orvane-check-names>)

# Clean tables: no error, and every tool takes their code. Display texts holding what would end
# their places are among them: the pages and the action write them as text.
foreach(case Clean Unicode Locals JspText Numbers CNameQuote CNameBackslash CNameScriptEnd DescaEscape CNameJspOpen
             CNameJspCode CNameJspTag DescaJspEnd DescaJspLast DisplayBreaks)
  orvane_check_proof(${case}_check check ${check_proof_work} $<TARGET_FILE:orvane-gen> ${case} clean)
  foreach(tool javac form list script browser oracle dao)
    orvane_check_proof(${case}_${tool} ${tool} ${check_proof_work} ${case} clean)
  endforeach()
endforeach()

# CASE|TOOL|what the tool says. Each case's table has exactly one error finding, and the tool
# named in that finding refuses the table's code.
set(check_cases
  "NoKey|javac|illegal start of expression"
  "NoKey|script|SyntaxError"
  "ClassKeyword|javac|<identifier> expected"
  "ClassConnection|javac|java.sql.Connection cannot be converted to com.dao.check.Connection"
  "ClassCollection|javac|CollectionDAO.java:42: error: cannot find symbol"
  "ClassCurrency|javac|CurrencyAction.java:55: error: reference to Currency is ambiguous"
  "ClassCurrency|form|clean"
  "ClassCookie|form|The type Cookie is ambiguous"
  "ClassCookie|list|The type Cookie is ambiguous"
  "ClassAllBase|javac|cyclic inheritance involving AllBaseAction"
  "PackKeyword|javac|PackKeyword.java:1: error: <identifier> expected"
  "FieldKeyword|javac|FieldKeyword.java:8: error: <identifier> expected"
  "FieldMsg|javac|variable Msg is already defined in class FieldMsg"
  "FieldClass|javac|getClass() in FieldClass cannot override getClass() in Object"
  "FieldStatus|form|Duplicate local variable Status"
  "FieldOut|form|Duplicate local variable out"
  "FieldRequest|form|Duplicate local variable request"
  "FieldRequest|javac|variable request is already defined in method getBean"
  "FieldLower|form|Duplicate local variable fieldlower"
  "FieldLower|javac|variable fieldlower is already defined in method getBean"
  "ClassConfig|form|Duplicate local variable config"
  "ClassCon|javac|variable con is already defined in method insertAll"
  "ClassLog|javac|location: variable log of type log"
  "KeySecond|javac|variable KeySecondID is already defined in method delete"
  "KeyCon|javac|variable con is already defined in method delete"
  "KeyFunction|script|SyntaxError: Unexpected token 'function'"
  "KeyFunction|javac|clean"
  "KeyTimestamp|javac|String cannot be converted to Timestamp"
  "SecondTimestamp|javac|String cannot be converted to Timestamp"
  "KeyException|javac|variable sqlException is already defined in method find"
  "KeyLog|javac|KeyLogDAO.java:226: error: int cannot be dereferenced"
  "KeyUpdateCon|javac|bad operand types for binary operator '=='"
  "Field_submit|browser|TypeError: form1.submit is not a function"
  "Field_form1|browser|FindAdd: TypeError: Cannot set properties of undefined"
  "Field_Act|browser|FindAdd: sent Act=|"
  "Field_Act|javac|clean"
  "KeyDocument|browser|FindEdit: TypeError: document.getElementById is not a function"
  "KeyDocument|javac|clean"
  "SameName|javac|variable Remark is already defined in class SameName"
  "SameUpper|oracle|Duplicate column name \"REMARK\""
  "JavaDouble|javac|String cannot be converted to double"
  "KeyBigDecimal|javac|String cannot be converted to BigDecimal"
  "SecondBigDecimal|javac|String cannot be converted to BigDecimal"
  "KeyNoLength|javac|KeyNoLengthDAO.java:129: error: illegal start of expression"
  "DateLength|oracle|date[*](7)"
  "LengthRange|oracle|Invalid value \"0\""
  "TableReserved|oracle|CREATE TABLE [*]GROUP("
  "FieldReserved|dao|[*]Order,"
  "FieldReserved|oracle|FIELDRESERVED.[*]ORDER"
  "FieldTrailing|dao|Column \"REMARK\" not found")
# Where only one tool refuses, the others accept: the fault is where the finding says.
list(APPEND check_cases
  "SameUpper|javac|clean"
  "FieldReserved|javac|clean"
  "FieldTrailing|javac|clean"
  "FieldStatus|javac|clean"
  "ClassConfig|javac|clean")

set(check_cases_seen "")
foreach(entry ${check_cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 case)
  list(GET parts 1 tool)
  list(GET parts 2 text)
  if(NOT case IN_LIST check_cases_seen)
    list(APPEND check_cases_seen ${case})
    orvane_check_proof(${case}_check check ${check_proof_work} $<TARGET_FILE:orvane-gen> ${case} error)
  endif()
  orvane_check_proof(${case}_${tool} ${tool} ${check_proof_work} ${case} "${text}")
endforeach()

# A display text is page text as typed: "<\%" stays "<\%", a whole element is shown, not run.
orvane_check_proof(JspText_form-text form-text ${check_proof_work} JspText "<td >备注 &lt;&#92;%b</td>")
orvane_check_proof(CNameJspCode_form-text form-text ${check_proof_work} CNameJspCode "<td >备注&lt;%=1+1%&gt;</td>")
orvane_check_proof(CNameJspCode_list-text list-text ${check_proof_work} CNameJspCode
                   "face='新细明体'>备注&lt;%=1+1%&gt;</font>")
orvane_check_proof(CNameJspCode_list-code_control list-code ${check_proof_work} CNameJspCode "out.print(1+1)")
set_tests_properties(proof_check_CNameJspCode_list-code_control PROPERTIES PASS_REGULAR_EXPRESSION
                     "List does not run as Java code")
# A "%>" in the last field's Desca no longer ends the edit page's opening block.
orvane_check_proof(DescaJspLast_form-text_control form-text ${check_proof_work} DescaJspLast "if(descajsplast!=null){")
set_tests_properties(proof_check_DescaJspLast_form-text_control PROPERTIES PASS_REGULAR_EXPRESSION
                     "Form does not write as page text")
# Controls: a clean edit page runs its opening block and writes none of it as text, and a clean
# list page runs no code of a CName.
orvane_check_proof(Clean_form-text_control form-text ${check_proof_work} Clean "if(clean!=null){")
orvane_check_proof(Clean_list-code_control list-code ${check_proof_work} Clean "out.print(1+1)")
set_tests_properties(proof_check_Clean_form-text_control PROPERTIES PASS_REGULAR_EXPRESSION
                     "Form does not write as page text")
set_tests_properties(proof_check_Clean_list-code_control PROPERTIES PASS_REGULAR_EXPRESSION
                     "List does not run as Java code")

# Faults that only Oracle refuses where H2 is lenient: the script writes "REMARK" VARCHAR2 for a
# VARCHAR2 without Length, which Oracle refuses and H2 takes. The check still reports exactly
# their one error; the unit tests cover the rule's edges.
foreach(case NoLength)
  orvane_check_proof(${case}_check check ${check_proof_work} $<TARGET_FILE:orvane-gen> ${case} error)
endforeach()

# The tables the other proofs generate from have no error. Deferred to the end of the folder,
# since the store programs of the other proofs are defined in their own files.
function(orvane_check_fixture_stores)
  set(tools $<TARGET_FILE:orvane-proof-store>)
  foreach(store orvane-proof-samekey-store orvane-e2e-store)
    if(TARGET ${store})
      list(APPEND tools $<TARGET_FILE:${store}>)
    endif()
  endforeach()
  add_test(NAME proof_check_fixture_stores
           COMMAND ${ORVANE_CHECK_BASH} ${check_proof_script} stores ${CMAKE_CURRENT_BINARY_DIR}/check_stores
                   $<TARGET_FILE:orvane-gen> ${tools})
  # Made after the area's loop, so it gets the area's label and requirements here.
  set_tests_properties(proof_check_fixture_stores PROPERTIES LABELS proof FIXTURES_REQUIRED proof_requirements)
endfunction()
cmake_language(DEFER CALL orvane_check_fixture_stores)
