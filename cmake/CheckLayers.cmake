# Fails when a file of src/ includes from a layer above its own: each layer
# may include only itself and the layers before it in this list. Inside the
# platform the same holds for its parts, in the order of `platform_parts`; a
# folder of the platform that the order does not name fails too, so that a
# new one is given its place.
#   cmake -DSOURCE_DIR=<repository> -P cmake/CheckLayers.cmake
set(layers platform core data hub views games shell)
set(platform_parts
    runtime events io net display/paint display display/render display/window tween library picture
    device/alert device/launcher device/nfc device/sound device/video device/webview ports)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

set(faults 0)
foreach(layer IN LISTS layers)
    list(FIND layers ${layer} own)
    file(GLOB_RECURSE files "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
    foreach(path IN LISTS files)
        file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" target "${line}")
            list(FIND layers "${target}" theirs)
            if(theirs GREATER own)
                file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
                message(SEND_ERROR "${shown} (${layer}) includes from ${target}: ${line}")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

# The part of the platform a path inside src/platform/ belongs to: its folder.
function(platform_part relative out)
    get_filename_component(folder "${relative}" DIRECTORY)
    set(${out} "${folder}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files "${SOURCE_DIR}/src/platform/*.h" "${SOURCE_DIR}/src/platform/*.cpp")
foreach(path IN LISTS files)
    file(RELATIVE_PATH relative "${SOURCE_DIR}/src/platform" "${path}")
    platform_part("${relative}" part)
    list(FIND platform_parts "${part}" own)
    if(own LESS 0)
        message(SEND_ERROR "src/platform/${relative}: the folder ${part} has no place in the "
                           "platform's order (platform_parts in cmake/CheckLayers.cmake)")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"platform/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"platform/([^\"]+)\".*$" "\\1" target
               "${line}")
        platform_part("${target}" theirs_part)
        list(FIND platform_parts "${theirs_part}" theirs)
        if(theirs GREATER own)
            message(SEND_ERROR
                    "src/platform/${relative} (${part}) includes from ${theirs_part}: ${line}")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) or folder(s) break the order of the layers")
endif()
message(STATUS "every include keeps to its layer")
