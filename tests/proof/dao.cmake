# Proofs of the data-access class: for each table of the fixture store, the generated value
# object and DAO are compiled with javac against commons-logging and the stand-ins of the
# target application (tests/proof/support/java), then driven against H2 in Oracle mode, in a
# table made by the generated Oracle script of the same export.
# A missing JDK or jar fails these tests instead of skipping them.
find_package(Java 11 QUIET COMPONENTS Runtime Development)
set(dao_jars /usr/share/java/commons-logging.jar /usr/share/java/h2.jar)
list(JOIN dao_jars ":" dao_classpath)

# TableID, ClassName, package, TableName, key, key length, second key ("" when none).
set(dao_tables
  "1|UserInfo|com.dao.user|UserInfo|UserID|10|LoginName"
  "2|Dept|com.dao.dept|DEPT|DeptID|10|"
  "3|Product|com.dao.product|PRODUCT|Code|8|Version"
  "4|Member|com.dao.member|MEMBER|MemberNo|6|Region")

foreach(entry ${dao_tables})
  string(REPLACE "|" ";" f "${entry}")
  list(GET f 0 id)
  list(GET f 1 cls)
  list(GET f 2 pack)
  list(GET f 3 table)
  list(GET f 4 key)
  list(GET f 5 keylen)
  list(GET f 6 second)
  string(TOLOWER ${table} name)
  add_test(NAME proof_dao_${name}
    COMMAND ${CMAKE_COMMAND}
      -DSTORE_TOOL=$<TARGET_FILE:orvane-proof-store> -DGEN=$<TARGET_FILE:orvane-gen>
      -DJAVAC=${Java_JAVAC_EXECUTABLE} -DJAVA=${Java_JAVA_EXECUTABLE} -DJARS=${dao_classpath}
      -DSUPPORT=${CMAKE_CURRENT_LIST_DIR}/support/java -DHARNESS=${CMAKE_CURRENT_LIST_DIR}/dao/DaoProof.java
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/proof_dao/${cls}
      -DTABLE_ID=${id} -DCLASS=${cls} -DPACKAGE=${pack} -DTABLE=${table}
      -DKEY=${key} -DKEY_LENGTH=${keylen} -DSECOND=${second}
      -P ${CMAKE_CURRENT_LIST_DIR}/dao/run_proof.cmake)
endforeach()
