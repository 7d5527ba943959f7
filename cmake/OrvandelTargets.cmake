# Common flags and the helpers that every layer uses to declare its targets.

set(ORV_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
set(ORV_FLOAT_FLAGS -ffp-contract=off -fno-fast-math)

add_library(orv_options INTERFACE)
target_compile_options(orv_options INTERFACE ${ORV_WARNINGS} ${ORV_FLOAT_FLAGS})
target_include_directories(orv_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(ORV_SANITIZE)
    target_compile_options(orv_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
    target_link_options(orv_options INTERFACE -fsanitize=address,undefined)
endif()

# orv_link_layers(TARGET SCOPE items...)
# Links items to TARGET; the libraries of src/ folders are linked whole. A component registers its type from its own
# .cpp, which no code needs to refer to (only scene files name it), so a plain static link would drop it. A layer
# that another listed layer already brings is left out: a whole archive linked twice defines everything twice.
function(orv_link_layers target scope)
    set(brought)
    foreach(item IN LISTS ARGN)
        if(TARGET ${item})
            get_target_property(below ${item} ORV_LAYERS_BELOW)
            if(below)
                list(APPEND brought ${below})
            endif()
        endif()
    endforeach()
    foreach(item IN LISTS ARGN)
        if(item MATCHES "^orv_" AND TARGET ${item})
            if(item IN_LIST brought)
                continue()
            endif()
            get_target_property(type ${item} TYPE)
            if(type STREQUAL "STATIC_LIBRARY")
                set(item "$<LINK_LIBRARY:WHOLE_ARCHIVE,${item}>")
            endif()
        endif()
        target_link_libraries(${target} ${scope} ${item})
    endforeach()
endfunction()

# orv_layer(NAME SOURCES... DEPENDS layers... LIBS libraries...)
# Declares the library of one folder of src/, named orv_<NAME>.
function(orv_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS;PRIVATE_LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(ARG_SOURCES)
        add_library(orv_${name} STATIC ${ARG_SOURCES})
        set(scope PUBLIC)
    else()
        add_library(orv_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_link_libraries(orv_${name} ${scope} orv_options)
    set(deps)
    set(below)
    foreach(dep IN LISTS ARG_DEPENDS)
        list(APPEND deps orv_${dep})
        get_target_property(dep_below orv_${dep} ORV_LAYERS_BELOW)
        list(APPEND below orv_${dep} ${dep_below})
    endforeach()
    list(REMOVE_ITEM below dep_below-NOTFOUND)
    list(REMOVE_DUPLICATES below)
    set_property(TARGET orv_${name} PROPERTY ORV_LAYERS_BELOW ${below})
    orv_link_layers(orv_${name} ${scope} ${deps})
    if(ARG_LIBS)
        target_link_libraries(orv_${name} ${scope} ${ARG_LIBS})
    endif()
    if(ARG_PRIVATE_LIBS AND ARG_SOURCES)
        target_link_libraries(orv_${name} PRIVATE ${ARG_PRIVATE_LIBS})
    endif()
endfunction()

# orv_test(NAME SOURCES... LIBS...) : one GoogleTest binary, its cases registered with CTest.
function(orv_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    orv_link_layers(${name} PRIVATE orv_options ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "ORV_SOURCE_DIR=${PROJECT_SOURCE_DIR};SDL_AUDIODRIVER=dummy")
endfunction()

# orv_encrypt_list(INPUT plain.json... OUTPUT file.txt [KEY hex] [IV hex] [VERSIONS template.json] [DEPENDS files...])
# Adds a build rule that writes a game-data list in the encrypted text form the game ships. Several inputs are merged
# into one object (a key given twice fails). With VERSIONS the inputs are "Lists/Name=path" or "Locals/Code=path" and
# the rule writes the versions list from the template; DEPENDS then names the source files. The key and vector
# default to the game's defaults; pass the values of the settings file when it changes them.
function(orv_encrypt_list)
    cmake_parse_arguments(ARG "" "OUTPUT;KEY;IV;VERSIONS" "INPUT;DEPENDS" ${ARGN})
    set(options)
    set(depends ${ARG_DEPENDS})
    if(ARG_KEY)
        list(APPEND options --key ${ARG_KEY})
    endif()
    if(ARG_IV)
        list(APPEND options --iv ${ARG_IV})
    endif()
    if(ARG_VERSIONS)
        list(APPEND options --versions ${ARG_VERSIONS})
        list(APPEND depends ${ARG_VERSIONS})
    else()
        list(APPEND depends ${ARG_INPUT})
    endif()
    get_filename_component(folder ${ARG_OUTPUT} DIRECTORY)
    add_custom_command(OUTPUT ${ARG_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND $<TARGET_FILE:orvandel-listcrypt> ${options} ${ARG_INPUT} ${ARG_OUTPUT}
        DEPENDS ${depends} orvandel-listcrypt
        COMMENT "Encrypting ${ARG_OUTPUT}"
        VERBATIM)
endfunction()
