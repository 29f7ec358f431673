# `cmake --install`: the game and the server in bin/, the built assets where the game looks for them
# (share/tavlomi/assets beside bin/), a desktop entry and its icon.
include(GNUInstallDirs)
install(TARGETS tavlomi tavlomi-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/tavlomi/assets"
        FILES_MATCHING PATTERN "*.png" PATTERN "*.jpg" PATTERN "*.mp3" PATTERN "*.wav" PATTERN "*.plist"
        PATTERN "*.tvz" PATTERN "*.json" PATTERN "*.ttf" PATTERN "*.otf" PATTERN "CMakeFiles" EXCLUDE)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/tavlomi.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/assets/icon.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps"
        RENAME tavlomi.png)
