# Fails when code above the platform registers a callback without an owner
# scope: a listener, scheduler call, frame listener, tween, delayed call,
# timeline, HTTP exchange, alert or permission answer or frame script made
# through the platform's scope-less overloads, which are the platform's own.
# A registration passes when its first argument names a scope: a name that
# src/ declares as a platform::Scope (a member, a parameter, a local).
#   cmake -DSOURCE_DIR=<repository> -P cmake/CheckScopes.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckScopes: SOURCE_DIR is not set")
endif()
set(layers core data hub views games shell)

# String literals and comments could hold anything; they are blanked first
# (the literals before the comments, since an address holds "//").
function(strip_source text out)
    string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(files)
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE found "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
    list(APPEND files ${found})
endforeach()

# The names declared as scopes anywhere in src/ ("Scope name", "Scope& name",
# "std::shared_ptr<platform::Scope> name", "std::map<K, platform::Scope> name",
# "name = std::make_shared<platform::Scope>()", "Scope& name()").
file(GLOB_RECURSE all_sources "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(scopes)
foreach(path IN LISTS all_sources)
    file(READ "${path}" text)
    strip_source("${text}" text)
    set(separator "(>[ \t\n]*|[ \t\n]*[&*][ \t\n]*|[ \t\n]+)")
    string(REGEX MATCHALL "[^A-Za-z0-9_]Scope${separator}[A-Za-z_][A-Za-z0-9_]*" declared "${text}")
    foreach(d IN LISTS declared)
        string(REGEX REPLACE "^.Scope${separator}([A-Za-z_][A-Za-z0-9_]*)$" "\\2" name "${d}")
        list(APPEND scopes "${name}")
    endforeach()
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t\n]*=[ \t\n]*std::make_(shared|unique)<(platform::)?Scope>"
           made "${text}")
    foreach(m IN LISTS made)
        string(REGEX REPLACE "^([A-Za-z_][A-Za-z0-9_]*).*$" "\\1" name "${m}")
        list(APPEND scopes "${name}")
    endforeach()
endforeach()
list(REMOVE_DUPLICATES scopes)
list(REMOVE_ITEM scopes const override operator)

# The registrations: member calls of the dispatcher and the scheduler, the
# tween functions (through the namespace or its alias tw), the port calls.
set(call "(addEventListener|on<[^<>();]*>|\\.callLater|->callLater|\\.defer|->defer|\\.callEvery|->callEvery|\\.onFrame|->onFrame|tw::to|tw::from|tw::fromTo|tween::to|tween::from|tween::fromTo|throwProps|delayedCall|delayedCallFrames|Timeline::create|showAlert|requestPermission|addFrameScript|HttpPort>\\(\\)\\.start)")
set(faults 0)
foreach(path IN LISTS files)
    file(READ "${path}" text)
    strip_source("${text}" text)
    string(REGEX MATCHALL ".${call}[ \t\n]*\\([ \t\n]*([^,()]|\\([^()]*\\))*[,)]" found "${text}")
    foreach(match IN LISTS found)
        string(REGEX REPLACE "^.${call}[ \t\n]*\\([ \t\n]*(([^,()]|\\([^()]*\\))*)[,)]$" "\\2" first "${match}")
        string(REGEX REPLACE "^.${call}.*$" "\\1" name "${match}")
        # A declaration or definition of such a function is not a call.
        string(REGEX MATCH "^[A-Za-z_:<> ]*(QString|Scope|double|int|Millis|std::function)[&* ]"
               declaration "${first}")
        if(declaration)
            continue()
        endif()
        string(REGEX REPLACE "[ \t\n]+$" "" first "${first}")
        # A call that gives a scope counts by its name: runScope().
        string(REGEX REPLACE "\\(\\)$" "" first "${first}")
        string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" last "${first}")
        if(last AND last IN_LIST scopes)
            continue()
        endif()
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
        string(REGEX REPLACE "[ \t\n]+" " " first "${first}")
        message(SEND_ERROR "${shown}: ${name}(${first}, ...) registers without a scope")
        math(EXPR faults "${faults} + 1")
    endforeach()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} registration(s) without an owner scope above the platform")
endif()
message(STATUS "every registration above the platform goes through a scope")
