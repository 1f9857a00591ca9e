# Puts the desktop entry and the icon into the user's data folder, pointing at
# the program where this install put it.
if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(data_dir "$ENV{XDG_DATA_HOME}")
else()
    set(data_dir "$ENV{HOME}/.local/share")
endif()
set(data_dir "$ENV{DESTDIR}${data_dir}")
set(VLPAD_INSTALLED_EXE "${CMAKE_INSTALL_PREFIX}/vlpad")
configure_file("${VLPAD_DESKTOP_IN}" "${data_dir}/applications/vlpad.desktop" @ONLY)
file(INSTALL "${VLPAD_ICON}" DESTINATION "${data_dir}/icons/hicolor/scalable/apps")
message(STATUS "Installing: ${data_dir}/applications/vlpad.desktop")
