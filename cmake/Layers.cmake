# One static library per layer folder. Sources are globbed so that adding a file
# to a layer needs no edit of a shared CMake file.
function(dorv_add_layer name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
    if(NOT sources)
        set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp)
        file(WRITE ${stub} "// layer ${name} has no sources yet\n")
        set(sources ${stub})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# A test executable per folder of tests/, its cases run one process each by CTest.
function(dorv_add_tests name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE dorv_testsupport ${ARG_DEPS})
    # The sanitizer run builds only these (target unit_tests).
    if("unit" IN_LIST ARG_LABELS)
        set_property(GLOBAL APPEND PROPERTY DORV_UNIT_TESTS ${name})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${ARG_LABELS}"
                   ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
