# The Windows release: `cmake --install` puts vlpad.exe into the prefix with
# what it loads beside it, and CPack's ZIP generator (cmake/Packaging.cmake)
# packs that folder into vlpad-windows-x64.zip in the build folder. Unpacked anywhere, the program
# finds Qt's DLLs and the mingw-w64 runtime beside itself, Qt's plugins in
# the folders below it that Qt looks in, and Qt's Japanese texts in
# translations, where Qt puts its translations folder when its DLLs lie
# beside the program.

# Started from Explorer or the Startup folder, it opens no console, and it
# shows its icon there (drawn from the same picture as the desktop entry's).
set_target_properties(vlpad PROPERTIES WIN32_EXECUTABLE TRUE)
enable_language(RC)
target_sources(vlpad PRIVATE ${PROJECT_SOURCE_DIR}/src/resources/vlpad.rc)

get_target_property(vlpad_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(vlpad_qt_bin_dir "${vlpad_qt_core_dll}" DIRECTORY)
get_filename_component(vlpad_qt_plugin_dir "${vlpad_qt_bin_dir}/../plugins" ABSOLUTE)

# The platform plugin that draws the window and the JPEG reader (a picture
# on the clipboard may come as JPEG); BMP, PNG and GIF Qt reads without one.
set(vlpad_release_plugins platforms/qwindows.dll imageformats/qjpeg.dll)

# The memo pad uses only Qt's base modules, whose texts are this catalogue.
install(FILES ${vlpad_qt_bin_dir}/../translations/qtbase_ja.qm DESTINATION translations)

# The plugins, and every DLL that the program and the plugins load, from Qt
# or the mingw-w64 runtime (cmake/install-windows-dlls.cmake).
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime_dir "${runtime_path}" DIRECTORY)
    list(APPEND vlpad_runtime_dirs "${runtime_dir}")
endforeach()
set(vlpad_dll_dirs ${vlpad_qt_bin_dir} ${vlpad_runtime_dirs})
install(CODE "
    set(vlpad_program \"$<TARGET_FILE:vlpad>\")
    set(vlpad_plugin_dir \"${vlpad_qt_plugin_dir}\")
    set(vlpad_plugins \"${vlpad_release_plugins}\")
    set(vlpad_dll_dirs \"${vlpad_dll_dirs}\")
    set(vlpad_objdump \"${CMAKE_OBJDUMP}\")
    set(vlpad_strip \"${CMAKE_STRIP}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install-windows-dlls.cmake)
