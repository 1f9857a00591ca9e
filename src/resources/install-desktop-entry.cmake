# Installs the desktop entry and the icon under the prefix, the entry naming
# the program by the absolute path it has once installed (DESTDIR only stages
# the files, so it is no part of that path).
set(exe "${CMAKE_INSTALL_PREFIX}/vlpad")
# An Exec value is split at spaces and reads some characters specially: such
# a path goes in double quotes, with ", `, $ and \ escaped inside them; then
# the entry's own string escape doubles every backslash, and % is doubled
# because it starts a field code.
if(exe MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exe "${exe}")
    set(exe "\"${exe}\"")
endif()
string(REPLACE "\\" "\\\\" exe "${exe}")
string(REPLACE "%" "%%" VLPAD_INSTALLED_EXE "${exe}")
# Installs into several prefixes may run from one build at once (the tests
# do): each stages its entry in a folder of its own.
string(MD5 install_id "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(staged_entry "${VLPAD_STAGING_DIR}/${install_id}/vlpad.desktop")
configure_file("${VLPAD_DESKTOP_IN}" "${staged_entry}" @ONLY)
file(INSTALL "${staged_entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
file(INSTALL "${VLPAD_ICON}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps")
