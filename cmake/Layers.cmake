# Each folder of src/ is one object library, made of every source file below it.

# zub_layer(<folder> [QT] [USES <libraries>...] [PRIVATELY <libraries>...])
# Layers without QT are optimised in the checked build too, because tests play whole seasons through them.
function(zub_layer folder)
    cmake_parse_arguments(layer "QT" "" "USES;PRIVATELY" ${ARGN})
    set(target zub_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(CONFIGURE OUTPUT empty.cpp CONTENT "// No sources yet.\n")
    add_library(${target} OBJECT ${sources} ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATELY})
    if(layer_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
        zub_precompile(${target} ${ZUB_QT_HEADERS})
    else()
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
        zub_precompile(${target} ${ZUB_STD_HEADERS})
    endif()
endfunction()

# What a program links to run the rules without a window, and to be the whole game.
set(ZUB_RULES zub_platform zub_services zub_model zub_online zub_engine zub_resources)
set(ZUB_GAME ${ZUB_RULES} zub_ui zub_screens zub_editor zub_shell zub_app)
