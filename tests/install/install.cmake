# The programs as a user installs them: the installed tree (cmake --install into a fresh
# DESTDIR) and the Debian package that make package builds.
add_test(NAME installed_tree
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/installed_tree.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
add_test(NAME debian_package
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian_package.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
