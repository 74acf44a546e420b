# The Debian package of the player: the program, its desktop entry and its icons. The development
# server and the sample app stay out: a learner's device talks to the platform's own server, and the
# sample is nobody's content.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavio-player)
set(CPACK_PACKAGE_VENDOR "Tavio")
set(CPACK_PACKAGE_CONTACT "Tavio Player developers <player@tavio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "the learner's app of the Tavio platform")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Downloads an institution's app, a tree of pages, keeps it on the device and\n"
    "shows it through template scenes. Answers and progress are kept in local files\n"
    "and posted when there is a connection, so that it works offline, for one\n"
    "learner or for a team sharing one device.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries that the program links come from dpkg-shlibdeps; these are what it loads by name at
# run time, which no linker sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    # Its type and its icons
    fonts-inter
    fonts-material-design-icons-iconfont
    # Qt Quick's QML, and the web view that an outside sign-in opens
    qml6-module-qtquick
    qml6-module-qtqml-workerscript
    qml6-module-qtwebengine
    # Qt's own words, such as those of the file chooser, in the app's language
    qt6-translations-l10n
    # Pictures in content, and drawing where the graphics card has no driver of its own
    qt6-image-formats-plugins
    libgl1-mesa-dri
    # Video, sound and the microphone
    gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good
    gstreamer1.0-libav
    gstreamer1.0-pulseaudio
    # Secure connections, local time and links opened outside
    ca-certificates
    tzdata
    xdg-utils)
list(JOIN CPACK_DEBIAN_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
