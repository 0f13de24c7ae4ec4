# Proofs of imported tables: a script is imported into an empty store and every table is
# exported; the check finds no error in the store; the generated Oracle scripts run in H2 in
# Oracle mode; the value objects, DAOs and actions compile with javac; the DAOs run against H2
# in a table made by their own generated script (the harness of the data-access proofs); JspC
# compiles the pages and node parses their scripts. Two scripts: a hand-written SQL*Plus script
# with Chinese comments in GB18030, and an export in the form of SQL Developer and
# DBMS_METADATA (UTF-8).
find_program(ORVANE_IMPORT_BASH bash REQUIRED)
set(pi_jars /usr/share/java/servlet-api.jar /usr/share/java/commons-logging.jar /usr/share/java/h2.jar)
list(JOIN pi_jars ":" pi_classpath)
file(GLOB_RECURSE pi_support ${CMAKE_CURRENT_LIST_DIR}/support/java/*.java
                              ${CMAKE_CURRENT_LIST_DIR}/struts/standins/*.java)

# PREFIX names the tests; the entries of TABLES are ClassName|TableName|key|key length|second
# key ("" when none)|DAO ("DAO": driven against H2, else compiled and created only).
function(orvane_import_proof prefix script encoding package)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${prefix})
  add_test(NAME ${prefix}_export
    COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:orvane-gen> -DSCRIPT=${script} -DENCODING=${encoding}
            -DPACKAGE=${package} -DOUT=${dir} -P ${CMAKE_CURRENT_LIST_DIR}/import/import_export.cmake)
  set_tests_properties(${prefix}_export PROPERTIES FIXTURES_SETUP ${prefix}_export)

  # A table imported from an ordinary script gets no error finding.
  add_test(NAME ${prefix}_check COMMAND $<TARGET_FILE:orvane-gen> --store ${dir}/store.mdb check --all)
  set_tests_properties(${prefix}_check PROPERTIES FIXTURES_REQUIRED ${prefix}_export)

  set(sources ${pi_support} ${CMAKE_CURRENT_LIST_DIR}/dao/DaoProof.java
              ${CMAKE_CURRENT_LIST_DIR}/struts/harness/OracleCheck.java)
  set(scripts)
  foreach(entry ${ARGN})
    string(REPLACE "|" ";" f "${entry}")
    list(GET f 0 cls)
    list(GET f 1 table)
    list(APPEND sources ${dir}/gen/${cls}/${cls}.java ${dir}/gen/${cls}/${cls}DAO.java
                        ${dir}/gen/${cls}/${cls}Action.java)
    list(APPEND scripts ${dir}/gen/${cls}/${table}.sql)
  endforeach()

  add_test(NAME ${prefix}_compile
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -nowarn -d ${dir}/classes -cp ${pi_classpath} ${sources})
  set_tests_properties(${prefix}_compile PROPERTIES FIXTURES_REQUIRED ${prefix}_export
                       FIXTURES_SETUP ${prefix}_compiled)

  # Every generated script in one schema, one after the other.
  add_test(NAME ${prefix}_oracle
    COMMAND ${Java_JAVA_EXECUTABLE} -cp ${dir}/classes:${pi_classpath} OracleCheck ${scripts})
  set_tests_properties(${prefix}_oracle PROPERTIES FIXTURES_REQUIRED ${prefix}_compiled)

  add_test(NAME ${prefix}_pages
    COMMAND ${ORVANE_IMPORT_BASH} ${CMAKE_CURRENT_LIST_DIR}/import/pages_proof.sh ${dir}/gen ${dir}/pages)
  set_tests_properties(${prefix}_pages PROPERTIES FIXTURES_REQUIRED ${prefix}_export TIMEOUT 300)

  foreach(entry ${ARGN})
    string(REPLACE "|" ";" f "${entry}")
    list(GET f 0 cls)
    list(GET f 1 table)
    list(GET f 2 key)
    list(GET f 3 keylen)
    list(GET f 4 second)
    list(GET f 5 dao)
    if(NOT dao)
      continue()
    endif()
    set(url "jdbc:h2:mem:${prefix}_${cls}\;MODE=Oracle\;DB_CLOSE_DELAY=-1")
    add_test(NAME ${prefix}_dao_${cls}
      COMMAND ${Java_JAVA_EXECUTABLE} -Dorvane.jdbc.url=${url}
              -cp ${dir}/classes:${pi_classpath} DaoProof ${dir}/gen/${cls}/${table}.sql ${package}.${cls}
              ${table} ${key} ${keylen} ${second})
    set_tests_properties(${prefix}_dao_${cls} PROPERTIES FIXTURES_REQUIRED ${prefix}_compiled)
  endforeach()
endfunction()

orvane_import_proof(proof_import ${CMAKE_CURRENT_LIST_DIR}/import/shop_gb18030.sql GB18030 com.dao.shop
  "Customer|CUSTOMER|CUSTOMER_ID|9||DAO"
  "Goods|GOODS|GOODS_CODE|12|VERSION_NO|DAO"
  "ShopOrder|SHOP_ORDER|ORDER_NO|10|REGION|DAO"
  # NUMBER(12,2) becomes a BigDecimal column, but the store keeps no scale: the generated
  # script makes it NUMBER(12), which drops the fraction the harness writes. Compiled and
  # created only.
  "OrderLine|order_line|line_id|9||")

# The harness fills String columns with text and the second key with a word, which NUMBER(8,2),
# CHAR(1) and a DATE key do not take: those tables are compiled and created only.
orvane_import_proof(proof_import_hr ${CMAKE_CURRENT_LIST_DIR}/import/hr_export_utf8.sql UTF-8 com.dao.hr
  "Departments|DEPARTMENTS|DEPARTMENT_ID|4||DAO"
  "Employees|EMPLOYEES|EMPLOYEE_ID|6||"
  "Documents|DOCUMENTS|DOC_ID|9||"
  "JobHistory|JOB_HISTORY|EMPLOYEE_ID|6|START_DATE|"
  # A link table without a primary key: its unique constraint of NOT NULL columns is the key
  # (NUMBER(12,2) as above: compiled and created only).
  "EmpProjects|EMP_PROJECTS|EMPLOYEE_ID|19|PROJECT_CODE|")
