# vrel_embed_assets(TARGET <lib> ROOT <folder> NAME <function> [CHECK_CONTENT] [SEPARATE <key>...]
#                   [RAW <key>...])
# Builds a static library holding the asset table of <folder>, reachable as vrel::<function>().
# The embed tool writes a depfile naming every file and folder it read, so editing, adding or
# removing anything below <folder> regenerates the table on the next build. The tool inlines each
# page's local style sheets and scripts and leaves out the files nothing else names; SEPARATE keys
# are scripts that stay separate files (never inlined). RAW keys are stored
# uncompressed (a deliberately corrupt entry, for tests only). CHECK_CONTENT runs the report's content
# checks (tools/content-check) on <folder> first: a finding stops the build with the checker's words.
function(vrel_embed_assets)
  cmake_parse_arguments(ARG "CHECK_CONTENT" "TARGET;ROOT;NAME" "RAW;SEPARATE" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME})
  set(tool_args)
  foreach(key IN LISTS ARG_RAW)
    list(APPEND tool_args --raw ${key})
  endforeach()
  foreach(key IN LISTS ARG_SEPARATE)
    list(APPEND tool_args --separate ${key})
  endforeach()
  set(check)
  if(ARG_CHECK_CONTENT)
    find_program(VREL_NODE node REQUIRED)
    set(check COMMAND ${VREL_NODE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/content-check/cli.js
              ${ARG_ROOT})
  endif()
  add_custom_command(
    OUTPUT ${out}/${ARG_NAME}.cpp ${out}/${ARG_NAME}.S ${out}/${ARG_NAME}.bin
    ${check}
    COMMAND vrel-embed --root ${ARG_ROOT} --name ${ARG_NAME} --out-dir ${out}
            --depfile ${out}/${ARG_NAME}.d ${tool_args}
    DEPENDS vrel-embed
    DEPFILE ${out}/${ARG_NAME}.d
    COMMENT "Embedding ${ARG_ROOT} as ${ARG_NAME}"
    VERBATIM)
  add_library(${ARG_TARGET} STATIC ${out}/${ARG_NAME}.cpp ${out}/${ARG_NAME}.S)
  # Generated code: the project's warning flags are for the code we write.
  target_compile_options(${ARG_TARGET} PRIVATE -w)
  target_link_libraries(${ARG_TARGET} PUBLIC vrel_core)
endfunction()
