# Built-in assets compiled into the platform library as Qt resources, so the app
# never depends on files installed at run time:
#   :/fonts/<name>.ttf   the embedded fonts, copied from Debian's font packages
#   :/library/...        the drawn symbols of assets/library
set(DORV_GENERATED ${CMAKE_BINARY_DIR}/generated)

# name -> candidate files, first found wins. Noto Sans Black comes with
# fonts-noto-extra only; without it the black cut falls back to bold.
set(DORV_FONT_MetaOTRegular /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf)
set(DORV_FONT_MetaOTBold /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
set(DORV_FONT_MetaOTBlack /usr/share/fonts/truetype/noto/NotoSans-Black.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
set(DORV_FONT_ArialRegular /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf)

set(font_entries "")
foreach(font MetaOTRegular MetaOTBold MetaOTBlack ArialRegular)
    set(found "")
    foreach(candidate ${DORV_FONT_${font}})
        if(NOT found AND EXISTS ${candidate})
            set(found ${candidate})
        endif()
    endforeach()
    if(NOT found)
        message(FATAL_ERROR "font for ${font} not found (${DORV_FONT_${font}}); "
                            "install fonts-noto-core and fonts-liberation2")
    endif()
    configure_file(${found} ${DORV_GENERATED}/fonts/${font}.ttf COPYONLY)
    string(APPEND font_entries "        <file alias=\"fonts/${font}.ttf\">fonts/${font}.ttf</file>\n")
endforeach()
file(WRITE ${DORV_GENERATED}/dorv_fonts.qrc.in
     "<RCC>\n    <qresource prefix=\"/\">\n${font_entries}    </qresource>\n</RCC>\n")
configure_file(${DORV_GENERATED}/dorv_fonts.qrc.in ${DORV_GENERATED}/dorv_fonts.qrc COPYONLY)

file(GLOB_RECURSE library_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/library
     ${PROJECT_SOURCE_DIR}/assets/library/*.json ${PROJECT_SOURCE_DIR}/assets/library/*.svg
     ${PROJECT_SOURCE_DIR}/assets/library/*.png)
set(library_entries "")
foreach(f ${library_files})
    string(APPEND library_entries
           "        <file alias=\"library/${f}\">${PROJECT_SOURCE_DIR}/assets/library/${f}</file>\n")
endforeach()
file(WRITE ${DORV_GENERATED}/dorv_library.qrc.in
     "<RCC>\n    <qresource prefix=\"/\">\n${library_entries}    </qresource>\n</RCC>\n")
configure_file(${DORV_GENERATED}/dorv_library.qrc.in ${DORV_GENERATED}/dorv_library.qrc COPYONLY)

target_sources(dorv_platform PRIVATE ${DORV_GENERATED}/dorv_fonts.qrc
                                     ${DORV_GENERATED}/dorv_library.qrc)
