# Run by `cmake --install` of the Windows build: puts Qt's plugins that the
# program uses into their folders beside it, and beside it every DLL that it
# and the plugins load, found in the folders given (Qt for Windows, the
# mingw-w64 runtime), and each DLL that those load in turn; what none of the
# folders holds is Windows' own. (file(GET_RUNTIME_DEPENDENCIES) looks for
# the names in lower case, which a Linux file system does not find.) Each is
# stripped of its symbols, as the program is. Expects vlpad_program,
# vlpad_plugin_dir, vlpad_plugins (paths below vlpad_plugin_dir),
# vlpad_dll_dirs, vlpad_objdump and vlpad_strip.

function(install_stripped from to)
    message(STATUS "Installing: ${to}")
    get_filename_component(folder ${to} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${vlpad_strip} --strip-unneeded -o ${to} ${from} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(pending ${vlpad_program})
foreach(plugin ${vlpad_plugins})
    install_stripped(${vlpad_plugin_dir}/${plugin} ${CMAKE_INSTALL_PREFIX}/${plugin})
    list(APPEND pending ${vlpad_plugin_dir}/${plugin})
endforeach()
set(seen "")
while(pending)
    list(POP_FRONT pending file)
    execute_process(COMMAND ${vlpad_objdump} -p ${file} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    foreach(import ${imports})
        string(REPLACE "DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        list(FIND seen ${key} found)
        if(found GREATER_EQUAL 0)
            continue()
        endif()
        list(APPEND seen ${key})
        foreach(dir ${vlpad_dll_dirs})
            if(EXISTS ${dir}/${name})
                install_stripped(${dir}/${name} ${CMAKE_INSTALL_PREFIX}/${name})
                list(APPEND pending ${dir}/${name})
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
