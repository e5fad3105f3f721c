# Everything the game ships is packed into the program. A pack is a binary Qt resource file that the assembler
# includes, which takes no time to compile; linking zub_resources brings in every pack.

add_library(zub_resources INTERFACE)
set(ZUB_PACK_INTO zub_resources INTERFACE)

# zub_pack_files(<name> PREFIX <resource folder> BASE <folder> FILES <files>... [FOR <program>]): the files keep
# their path below BASE. With FOR, only that program gets them.
function(zub_pack_files name)
    cmake_parse_arguments(pack "" "PREFIX;BASE;FOR" "FILES" ${ARGN})
    if(pack_FOR)
        set(ZUB_PACK_INTO ${pack_FOR} PRIVATE)
    endif()
    set(entries "")
    foreach(file IN LISTS pack_FILES)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${pack_BASE} OUTPUT_VARIABLE alias)
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource prefix=\"/${pack_PREFIX}\">\n${entries}</qresource></RCC>\n")
    zub_pack(${name} ${list} ${pack_FILES})
endfunction()

# zub_pack_folder(<name> <folder> DEPENDS <stamp>): a folder that a tool fills at build time, at the resource root.
function(zub_pack_folder name folder)
    cmake_parse_arguments(pack "" "" "DEPENDS" ${ARGN})
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    set(script ${PROJECT_SOURCE_DIR}/cmake/ListFolder.cmake)
    add_custom_command(OUTPUT ${list} COMMAND ${CMAKE_COMMAND} -D FOLDER=${folder} -D LIST=${list} -P ${script}
                       DEPENDS ${script} ${pack_DEPENDS} COMMENT "Listing ${name}" VERBATIM)
    zub_pack(${name} ${list})
endfunction()

function(zub_pack name list)
    set(data ${CMAKE_CURRENT_BINARY_DIR}/${name}.rcc)
    add_custom_command(OUTPUT ${data} COMMAND Qt6::rcc --binary --no-compress -o ${data} ${list}
                       DEPENDS ${list} ${ARGN} COMMENT "Packing ${name}" VERBATIM)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Pack.cpp.in ${name}_pack.cpp @ONLY)
    add_library(zub_pack_${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}_pack.cpp ${data})
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_pack.cpp PROPERTIES OBJECT_DEPENDS ${data})
    set_target_properties(zub_pack_${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    target_include_directories(zub_pack_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_sources(${ZUB_PACK_INTO} $<TARGET_OBJECTS:zub_pack_${name}>)
endfunction()
