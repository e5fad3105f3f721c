# cmake -D FOLDER=<folder> -D LIST=<file.qrc> -P ListFolder.cmake
# Lists a folder's files under their relative paths. Given the folder itself, rcc would drop the subfolders' names.

file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
list(TRANSFORM files REPLACE ".+" "<file alias=\"\\0\">${FOLDER}/\\0</file>\n")
string(JOIN "" entries ${files})
file(WRITE ${LIST} "<RCC><qresource>\n${entries}</qresource></RCC>\n")
