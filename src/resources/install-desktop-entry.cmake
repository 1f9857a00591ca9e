# Installs the desktop entry, the entry naming the program by the absolute
# path it has once installed (DESTDIR only stages the files, so it is no part
# of that path). Expects VLPAD_DESKTOP_IN, VLPAD_APP_ID, VLPAD_BINDIR and
# VLPAD_DATAROOTDIR (relative to the prefix, or absolute) and
# VLPAD_STAGING_DIR.
cmake_path(ABSOLUTE_PATH VLPAD_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
cmake_path(ABSOLUTE_PATH VLPAD_DATAROOTDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE datadir)
set(exe "${bindir}/vlpad")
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
set(staged_entry "${VLPAD_STAGING_DIR}/${install_id}/${VLPAD_APP_ID}.desktop")
configure_file("${VLPAD_DESKTOP_IN}" "${staged_entry}" @ONLY)
file(INSTALL "${staged_entry}" DESTINATION "${datadir}/applications")
