# Draws the PNG icons from the SVG and installs them. Run by `cmake --install`, with the variables set before it.
if(NOT rsvg_convert)
    message(FATAL_ERROR "Installing the icons needs rsvg-convert (the Debian package librsvg2-bin)")
endif()
foreach(size 16 22 24 32 48 64 128 256 512)
    set(folder ${icon_folder}/${size}x${size}/apps)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${rsvg_convert} --width ${size} --height ${size} --output ${folder}/${icon_name} ${icon_source}
        COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL ${folder}/${icon_name} DESTINATION ${CMAKE_INSTALL_PREFIX}/${icon_themes}/${size}x${size}/apps)
endforeach()
