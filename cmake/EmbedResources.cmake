# Embeds files as Windows-style resources of a module (see docs/win.md).
#
#   orv_embed_resources(<target> TYPE <type> RESOURCES [<id> <file>]...)
#
# At build time, generates a source file that holds every file's bytes exactly as they are on
# disk (nothing is converted: a UTF-8 byte-order mark, CR LF line ends and NUL bytes all stay)
# and a static registrar that hands them to win::RegisterResource when the module is loaded, so
# that win::FindResourceW(module, MAKEINTRESOURCEW(<id>), u"<type>") finds them. Editing a file
# regenerates the source. The target must be a module (shared library, module library or
# executable): a static library could drop the registrar. Ids are numbers from 1 to 65535, each
# once per call; relative file names are taken from the calling directory. An empty RESOURCES
# list embeds nothing. Several calls on one target (other types, say) are fine.

set(ORV_EMBED_RESOURCES_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/EmbedResourcesGenerate.cmake)

function(orv_embed_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TYPE" "RESOURCES")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "orv_embed_resources: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "orv_embed_resources: ${target} is not a target")
  endif()
  get_target_property(kind ${target} TYPE)
  if(NOT kind MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
    message(FATAL_ERROR "orv_embed_resources: ${target} is a ${kind}; resources belong to a module")
  endif()
  if(NOT ARG_TYPE MATCHES "^[A-Za-z0-9_]+$")
    message(FATAL_ERROR "orv_embed_resources: TYPE must be a name of letters, digits and _ (got '${ARG_TYPE}')")
  endif()

  list(LENGTH ARG_RESOURCES length)
  math(EXPR odd "${length} % 2")
  if(odd)
    message(FATAL_ERROR "orv_embed_resources: RESOURCES takes pairs of <id> <file>")
  endif()
  set(ids "")
  set(files "")
  set(manifest_files "")
  if(length GREATER 0)
    math(EXPR last "${length} - 1")
    foreach(index RANGE 0 ${last} 2)
      math(EXPR file_index "${index} + 1")
      list(GET ARG_RESOURCES ${index} id)
      list(GET ARG_RESOURCES ${file_index} file)
      if(NOT id MATCHES "^[0-9]+$" OR id LESS 1 OR id GREATER 65535)
        message(FATAL_ERROR "orv_embed_resources: resource id '${id}' is not a number from 1 to 65535")
      endif()
      math(EXPR id "${id}")  # "0101" and "101" are one id
      if(id IN_LIST ids)
        message(FATAL_ERROR "orv_embed_resources: resource id ${id} given twice for ${target}")
      endif()
      get_filename_component(file "${file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        message(FATAL_ERROR "orv_embed_resources: no file ${file}")
      endif()
      list(APPEND ids ${id})
      list(APPEND files "${file}")
      string(APPEND manifest_files "  [==[${file}]==]\n")
    endforeach()
  endif()

  list(LENGTH ids count)

  # One generated source per call.
  get_property(calls TARGET ${target} PROPERTY ORV_EMBED_RESOURCES_CALLS)
  if(NOT calls)
    set(calls 0)
  endif()
  math(EXPR calls "${calls} + 1")
  set_property(TARGET ${target} PROPERTY ORV_EMBED_RESOURCES_CALLS ${calls})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources_${calls})
  set(output ${base}.cpp)

  # The list travels in a manifest, written only when it changes, so that any file name works
  # and a changed list regenerates the source.
  file(CONFIGURE OUTPUT ${base}.manifest.cmake CONTENT
"set(RESOURCE_TYPE ${ARG_TYPE})
set(RESOURCE_IDS ${ids})
set(RESOURCE_FILES
${manifest_files})
" @ONLY)

  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${base}.manifest.cmake -DOUTPUT=${output}
            -P ${ORV_EMBED_RESOURCES_GENERATOR}
    DEPENDS ${files} ${base}.manifest.cmake ${ORV_EMBED_RESOURCES_GENERATOR}
    COMMENT "Embedding ${count} ${ARG_TYPE} resources in ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_link_libraries(${target} PRIVATE OrvWin)
endfunction()
