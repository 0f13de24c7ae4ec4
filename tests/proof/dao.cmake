# Proofs of the data-access class: for each table of the fixture store, the generated value
# object and DAO are compiled with javac against commons-logging and the stand-ins of the
# target application (tests/proof/support/java), then driven against H2 in Oracle mode, in a
# table made by the generated Oracle script of the same export.
include(${CMAKE_CURRENT_LIST_DIR}/fixture/tables.cmake)
set(dao_jars /usr/share/java/commons-logging.jar /usr/share/java/h2.jar)
list(JOIN dao_jars ":" dao_classpath)

foreach(entry ${orvane_proof_tables})
  orvane_proof_table("${entry}" t)
  string(TOLOWER ${t_table} name)
  add_test(NAME proof_dao_${name}
    COMMAND ${CMAKE_COMMAND}
      -DSTORE_TOOL=$<TARGET_FILE:orvane-proof-store> -DGEN=$<TARGET_FILE:orvane-gen>
      -DJAVAC=${Java_JAVAC_EXECUTABLE} -DJAVA=${Java_JAVA_EXECUTABLE} -DJARS=${dao_classpath}
      -DSUPPORT=${CMAKE_CURRENT_LIST_DIR}/support/java -DHARNESS=${CMAKE_CURRENT_LIST_DIR}/dao/DaoProof.java
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/proof_dao/${t_class}
      -DTABLE_ID=${t_id} -DCLASS=${t_class} -DPACKAGE=${t_package} -DTABLE=${t_table}
      -DKEY=${t_key} -DKEY_LENGTH=${t_keylength} -DSECOND=${t_second}
      -P ${CMAKE_CURRENT_LIST_DIR}/dao/run_proof.cmake)
endforeach()
