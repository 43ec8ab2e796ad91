# What `cmake --install` puts under the prefix: the game, its content, its icon and its desktop entry. The game
# finds its content from where its program lies (see apps::DataRoot), so the installed tree runs from any folder
# and can be moved whole.
install(TARGETS fallwise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The example scenes' own art and sound belong to fallwise-examples, which is not installed.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${FALLWISE_INSTALL_DATADIR}/content
        PATTERN examples EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/tools/desktop/fallwise.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/tools/desktop/fallwise.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${FALLWISE_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
