# The Windows programs' icon, manifest and version information, as resources linked into each.
# The icon is rendered from packaging/lindqual.svg at build time, so that the drawing has one
# source; PNG images in the .ico up to 48 pixels as bitmaps, 256 as PNG, as Windows keeps them.
enable_language(RC)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED DOC "icoutils' icotool, which makes the .ico")

set(LINDQUAL_PUBLISHER "Lindqual maintainers")
set(LINDQUAL_ICON ${PROJECT_BINARY_DIR}/windows-icon/lindqual.ico)
set(_lq_svg ${PROJECT_SOURCE_DIR}/packaging/lindqual.svg)
set(_lq_icon_pngs)
set(_lq_icon_commands)
foreach(size IN ITEMS 16 24 32 48 256)
    set(png ${PROJECT_BINARY_DIR}/windows-icon/${size}.png)
    list(APPEND _lq_icon_commands
         COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${_lq_svg})
    if(size EQUAL 256)
        list(APPEND _lq_icon_pngs --raw=${png})
    else()
        list(APPEND _lq_icon_pngs ${png})
    endif()
endforeach()
add_custom_command(
    OUTPUT ${LINDQUAL_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows-icon
    ${_lq_icon_commands}
    COMMAND ${ICOTOOL} --create --output=${LINDQUAL_ICON} ${_lq_icon_pngs}
    DEPENDS ${_lq_svg}
    VERBATIM)
add_custom_target(lindqual_windows_icon DEPENDS ${LINDQUAL_ICON})

# lindqual_windows_resources(TARGET DESCRIPTION): the icon, the manifest and a version
# information describing the program as DESCRIPTION (in Spanish) into TARGET.
function(lindqual_windows_resources target description)
    set(LQ_ICON ${LINDQUAL_ICON})
    set(LQ_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/lindqual.manifest)
    set(LQ_PUBLISHER ${LINDQUAL_PUBLISHER})
    set(LQ_DESCRIPTION ${description})
    get_target_property(LQ_NAME ${target} OUTPUT_NAME)
    if(NOT LQ_NAME)
        set(LQ_NAME ${target})
    endif()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${LINDQUAL_ICON};${LQ_MANIFEST}")
    add_dependencies(${target} lindqual_windows_icon)
endfunction()
