# gravimo_pack_skin(OUTPUT <skin file> DIRECTORY <folder> [DEPENDS <files or targets>...])
#
# Adds a build rule that packs the .ini text and the .bmp pictures of a folder
# into a compressed skin file with the skinpack tool. DEPENDS names what must
# be up to date first (the pictures, or the target that draws them); the
# caller makes a target depend on OUTPUT. Include this file where it is used:
#   include(${PROJECT_SOURCE_DIR}/tools/skinpack/SkinPack.cmake)
function(gravimo_pack_skin)
  cmake_parse_arguments(ARG "" "OUTPUT;DIRECTORY" "DEPENDS" ${ARGN})
  if(NOT ARG_OUTPUT OR NOT ARG_DIRECTORY)
    message(FATAL_ERROR "gravimo_pack_skin needs OUTPUT and DIRECTORY")
  endif()
  add_custom_command(
    OUTPUT ${ARG_OUTPUT}
    COMMAND $<TARGET_FILE:skinpack> ${ARG_DIRECTORY} ${ARG_OUTPUT}
    DEPENDS skinpack ${ARG_DEPENDS}
    COMMENT "Packing skin ${ARG_OUTPUT}"
    VERBATIM)
endfunction()
