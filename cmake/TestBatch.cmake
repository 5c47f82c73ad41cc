# Writes one batch of test files as a translation unit (see
# _kernel_test_batches in KernelModule.cmake). Run at build time, so that a
# changed include list of a test file is seen without a new configure.
#   cmake -DOUT=<batch.cpp> -DROOT=<top of the tree> -DMODULE=<name>
#         -DINCLUDE_DIRS=<dirs> -DFILES=<test files> -P TestBatch.cmake
# (the lists "|"-joined)
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" INCLUDE_DIRS "${INCLUDE_DIRS}")

function(_batch_header_path out fdir inc)
  foreach(d ${fdir} ${INCLUDE_DIRS})
    if(EXISTS "${d}/${inc}" AND NOT IS_DIRECTORY "${d}/${inc}")
      # Named from the top of the tree (an include directory), so that the
      # batch reads the same in every clone and stays cacheable.
      get_filename_component(p "${d}/${inc}" ABSOLUTE)
      file(RELATIVE_PATH p "${ROOT}" "${p}")
      set(${out} "${p}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "${inc}" PARENT_SCOPE)
endfunction()

set(heads "")
set(bodies "")
foreach(f IN LISTS FILES)
  get_filename_component(fdir "${f}" DIRECTORY)
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*(include|if|endif)")
  set(depth 0)
  foreach(l IN LISTS lines)
    if(l MATCHES "^[ \t]*#[ \t]*if")
      math(EXPR depth "${depth} + 1")
    elseif(l MATCHES "^[ \t]*#[ \t]*endif")
      math(EXPR depth "${depth} - 1")
    elseif(depth EQUAL 0 AND l MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      string(APPEND heads "#include <${CMAKE_MATCH_1}>\n")
    elseif(depth EQUAL 0 AND l MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+\\.(h|hpp))\"")
      _batch_header_path(p "${fdir}" "${CMAKE_MATCH_1}")
      string(APPEND heads "#include \"${p}\"\n")
    endif()
  endforeach()
  file(RELATIVE_PATH rel "${ROOT}" "${f}")
  string(MAKE_C_IDENTIFIER "${rel}" id)
  string(APPEND bodies "namespace { namespace kt_${id} {\n#include \"${rel}\"\n} }  // namespace kt_${id}\n")
endforeach()
file(WRITE "${OUT}" "// Generated: a batch of the tests of ${MODULE}.\n${heads}\n${bodies}")
