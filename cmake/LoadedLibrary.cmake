# Libraries that only some runs need are opened when first needed (dlopen) instead of being
# linked: the build still finds them for their headers and for the name to open, their soname,
# read from the library file found here (so the program holds a name, never a path).
function(partygame_soname out target)
    get_target_property(location ${target} IMPORTED_LOCATION_RELEASE)
    if(NOT location)
        get_target_property(location ${target} IMPORTED_LOCATION)
    endif()
    if(NOT location)
        message(FATAL_ERROR "partygame_soname: ${target} names no library file")
    endif()
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${location} OUTPUT_VARIABLE dump
        RESULT_VARIABLE failed)
    if(failed OR NOT dump MATCHES "SONAME +([^\n ]+)")
        message(FATAL_ERROR "partygame_soname: no soname in ${location}")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Headers of `target` for `name`, without linking its library.
function(partygame_headers_of name target)
    target_include_directories(${name} SYSTEM PUBLIC
        $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PUBLIC
        $<TARGET_PROPERTY:${target},INTERFACE_COMPILE_DEFINITIONS>)
endfunction()
