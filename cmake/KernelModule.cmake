# Each kernel directory is compiled once into a position-independent object
# library; the same objects go into the shared libraries and into the static
# kernel that Marlit links. Sources are picked up by glob: *_test.cpp files are
# the directory's tests, *_testaid.cpp files are aids that only test binaries
# link (never the libraries or Marlit), everything else is library code.

set(KERNEL_PCH <algorithm> <array> <atomic> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <limits> <map> <memory> <mutex> <set> <string> <tuple> <unordered_map> <utility> <vector>)
set(KERNEL_TEST_PCH <gtest/gtest.h> <vector> <string> <cmath> <algorithm> <memory> <map>)
set(KERNEL_INCLUDE_DIRS ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/hdr)
set_property(GLOBAL PROPERTY KERNEL_MODULES "")
set_property(GLOBAL PROPERTY KERNEL_OBJECT_LIBS "")

function(kernel_module name dir)
  cmake_parse_arguments(K "" "GROUP" "" ${ARGN})
  if(K_GROUP)
    set_property(GLOBAL PROPERTY KERNEL_GROUP_OF_${name} ${K_GROUP})
    set_property(GLOBAL APPEND PROPERTY KERNEL_GROUP_MEMBERS_${K_GROUP} ${name})
  endif()
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  set(lib_sources "")
  set(test_sources "")
  set(aid_sources "")
  foreach(f IN LISTS all_sources)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND test_sources ${f})
    elseif(f MATCHES "_testaid\\.cpp$")
      list(APPEND aid_sources ${f})
    else()
      list(APPEND lib_sources ${f})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KERNEL_MODULES ${name})
  set_property(GLOBAL PROPERTY KERNEL_TESTS_${name} "${test_sources}")
  set_property(GLOBAL PROPERTY KERNEL_AIDS_${name} "${aid_sources}")
  if(lib_sources)
    add_library(obj_${name} OBJECT ${lib_sources})
    # Standard headers are most of what a kernel file parses: each object
    # library parses them once.
    target_precompile_headers(obj_${name} PRIVATE ${KERNEL_PCH})
    target_compile_options(obj_${name} PRIVATE ${KERNEL_COVERAGE_FLAGS})
    # Under the sanitizers the kernel's own code is nearly all of what the
    # long tests spend: optimised, they run faster there, and ASan and UBSan
    # check it all the same (the tests themselves stay at -O0).
    if(KERNEL_SANITIZE)
      target_compile_options(obj_${name} PRIVATE -O2)
    endif()
    target_include_directories(obj_${name} PUBLIC ${KERNEL_INCLUDE_DIRS})
    target_include_directories(obj_${name} SYSTEM PUBLIC ${Boost_INCLUDE_DIRS})
    target_link_libraries(obj_${name} PUBLIC XercesC::XercesC ZLIB::ZLIB OpenMP::OpenMP_CXX Threads::Threads)
    set_property(GLOBAL APPEND PROPERTY KERNEL_OBJECT_LIBS obj_${name})
    set_property(GLOBAL PROPERTY KERNEL_HAS_OBJECTS_${name} TRUE)
  endif()
endfunction()

function(_kernel_external_libs out)
  set(libs XercesC::XercesC ZLIB::ZLIB ${LAPACK_LIBRARIES} OpenMP::OpenMP_CXX Threads::Threads ${KERNEL_CGAL_LIBS})
  if(Iconv_FOUND AND NOT Iconv_IS_BUILT_IN)
    list(APPEND libs Iconv::Iconv)
  endif()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

function(kernel_library name)
  cmake_parse_arguments(K "" "" "MODULES;DEPENDS" ${ARGN})
  set(objs "")
  foreach(m IN LISTS K_MODULES)
    set_property(GLOBAL PROPERTY KERNEL_LIBRARY_OF_${m} ${name})
    get_property(has GLOBAL PROPERTY KERNEL_HAS_OBJECTS_${m})
    if(has)
      list(APPEND objs $<TARGET_OBJECTS:obj_${m}>)
    endif()
  endforeach()
  if(NOT objs)
    # A layer without code yet still exists as a library.
    set(stub ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name}: no code yet\n")
    set(objs ${stub})
  endif()
  add_library(${name} SHARED ${objs})
  target_include_directories(${name} PUBLIC ${KERNEL_INCLUDE_DIRS})
  _kernel_external_libs(ext)
  target_link_libraries(${name} PUBLIC ${K_DEPENDS} ${ext})
  # clang's sanitizer runtimes live in the executable, not in shared objects.
  if(NOT KERNEL_FUZZ)
    set_target_properties(${name} PROPERTIES LINK_FLAGS "-Wl,--no-undefined")
  endif()
endfunction()

function(kernel_static_library)
  get_property(libs GLOBAL PROPERTY KERNEL_OBJECT_LIBS)
  set(objs "")
  foreach(l IN LISTS libs)
    list(APPEND objs $<TARGET_OBJECTS:${l}>)
  endforeach()
  add_library(kernel_static STATIC ${objs})
  target_include_directories(kernel_static PUBLIC ${KERNEL_INCLUDE_DIRS})
  target_include_directories(kernel_static SYSTEM PUBLIC ${Boost_INCLUDE_DIRS})
  _kernel_external_libs(ext)
  target_link_libraries(kernel_static PUBLIC ${ext})
  # Static registries live in objects nothing refers to by name.
  add_library(kernel::static INTERFACE IMPORTED GLOBAL)
  target_link_libraries(kernel::static INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,kernel_static>")
endfunction()

# Test files are compiled several to a translation unit: parsing and
# instantiating the same test-framework and kernel templates once for a batch
# is most of what the build saves. Each file lands in a namespace of its own
# inside an unnamed one, so that the file-local names of two files never meet
# and everything a file defines stays local to the batch; the headers a file
# includes at its top come first, outside those namespaces, and their include
# guards make the file's own includes no-ops. The batch is written at build
# time from its files (cmake/TestBatch.cmake), so editing one rewrites and
# rebuilds only its batch.
set(KERNEL_TEST_BATCH_SIZE 8 CACHE STRING "Test files per translation unit (1: one each)")

function(_kernel_test_batches out m)
  set(files ${ARGN})
  if(KERNEL_TEST_BATCH_SIZE LESS 2)
    set(${out} ${files} PARENT_SCOPE)
    return()
  endif()
  # A file that opens a named namespace of its own (its tests live in the
  # kernel's namespace), or that defines a macro before it includes (a table
  # built from a definition file), would read differently inside a batch: it
  # is compiled alone.
  set(alone "")
  set(batched "")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" named REGEX "^namespace [A-Za-z_][A-Za-z_0-9:]* *{")
    file(STRINGS "${f}" pp REGEX "^[ \t]*#[ \t]*(define|include)")
    set(defined FALSE)
    foreach(l IN LISTS pp)
      if(l MATCHES "define")
        set(defined TRUE)
      elseif(defined)
        set(named TRUE)
      endif()
    endforeach()
    if(named)
      list(APPEND alone "${f}")
    else()
      list(APPEND batched "${f}")
    endif()
  endforeach()
  set(result ${alone})
  set(batch "")
  set(b 0)
  list(LENGTH batched n)
  set(k 0)
  foreach(f IN LISTS batched)
    list(APPEND batch "${f}")
    math(EXPR k "${k} + 1")
    list(LENGTH batch nb)
    if(nb EQUAL KERNEL_TEST_BATCH_SIZE OR k EQUAL n)
      set(gen "${CMAKE_BINARY_DIR}/test_batches/${m}_${b}.cpp")
      # Lists travel "|"-joined: a ";" would split the command's argument.
      string(REPLACE ";" "|" batch_arg "${batch}")
      string(REPLACE ";" "|" dirs_arg "${KERNEL_INCLUDE_DIRS}")
      add_custom_command(OUTPUT "${gen}"
        COMMAND ${CMAKE_COMMAND} "-DOUT=${gen}" "-DROOT=${CMAKE_SOURCE_DIR}" "-DMODULE=${m}"
                "-DINCLUDE_DIRS=${dirs_arg}" "-DFILES=${batch_arg}" -P "${CMAKE_SOURCE_DIR}/cmake/TestBatch.cmake"
        DEPENDS ${batch} "${CMAKE_SOURCE_DIR}/cmake/TestBatch.cmake"
        COMMENT "Test batch ${m}_${b}" VERBATIM)
      list(APPEND result "${gen}")
      set(batch "")
      math(EXPR b "${b} + 1")
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One GoogleTest binary per kernel directory. It links the shared libraries
# that hold its own directory and every directory declared before it (the
# lower layers); a directory of a group also the group's later directories.
# Linking the libraries, not their thousands of objects, keeps each test link
# short.
function(kernel_module_tests)
  if(NOT KERNEL_TESTS)
    return()
  endif()
  get_property(mods GLOBAL PROPERTY KERNEL_MODULES)
  set(libs_below "")
  _kernel_external_libs(ext)
  set(aids_below "")
  foreach(m IN LISTS mods)
    get_property(lib GLOBAL PROPERTY KERNEL_LIBRARY_OF_${m})
    list(APPEND libs_below ${lib})
    get_property(aid GLOBAL PROPERTY KERNEL_AIDS_${m})
    list(APPEND aids_below ${aid})
    get_property(tests GLOBAL PROPERTY KERNEL_TESTS_${m})
    if(KERNEL_TSAN)
      # Only the tests that start threads run under ThreadSanitizer
      # (scripts/run-tests.sh): the binary holds just their files.
      set(threaded "")
      foreach(f IN LISTS tests)
        file(STRINGS "${f}" hit REGEX
             "(TEST|TEST_F|TEST_P|INSTANTIATE_TEST_SUITE_P)\\([ \t]*([A-Za-z0-9_]+[ \t]*,[ \t]*)?[A-Za-z0-9_]*Thread")
        if(hit)
          list(APPEND threaded "${f}")
        endif()
      endforeach()
      set(tests ${threaded})
    endif()
    if(tests)
      set(libs ${libs_below})
      set(aids ${aids_below})
      get_property(group GLOBAL PROPERTY KERNEL_GROUP_OF_${m})
      if(group)
        get_property(members GLOBAL PROPERTY KERNEL_GROUP_MEMBERS_${group})
        foreach(g IN LISTS members)
          get_property(glib GLOBAL PROPERTY KERNEL_LIBRARY_OF_${g})
          list(APPEND libs ${glib})
          get_property(gaid GLOBAL PROPERTY KERNEL_AIDS_${g})
          list(APPEND aids ${gaid})
        endforeach()
        list(REMOVE_DUPLICATES aids)
      endif()
      list(REMOVE_DUPLICATES libs)
      # A test binary links the aids of the directories whose objects it links.
      _kernel_test_batches(batches ${m} ${tests})
      add_executable(test_${m} ${batches} ${aids})
      # Test code is most of the build and little of the run: it is compiled
      # unoptimised, while the kernel objects it links keep the flavour's flags.
      target_compile_options(test_${m} PRIVATE -O0)
      # GoogleTest's headers are most of what a test file parses: each test
      # binary parses them once.
      target_precompile_headers(test_${m} PRIVATE ${KERNEL_TEST_PCH})
      set_property(TARGET test_${m} PROPERTY JOB_POOL_COMPILE kernel_heavy)
      target_include_directories(test_${m} PRIVATE ${KERNEL_INCLUDE_DIRS})
      target_include_directories(test_${m} SYSTEM PRIVATE ${Boost_INCLUDE_DIRS})
      target_link_libraries(test_${m} PRIVATE ${libs} ${ext} GTest::gtest GTest::gmock GTest::gtest_main)
      set(env "QRV_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR};QRV_FUZZ_SEED_DIR=${CMAKE_BINARY_DIR}/fuzz-seeds")
      # A long binary runs as several shards (KERNEL_TEST_SHARDS_<module>),
      # so that ctest spreads it over the cores.
      set(shards "${KERNEL_TEST_SHARDS_${m}}")
      # A fresh tree has no timings for ctest to order by: the long entries
      # (KERNEL_TEST_COST_<module>) start first, so they do not end last.
      set(cost 0)
      if(DEFINED KERNEL_TEST_COST_${m})
        set(cost ${KERNEL_TEST_COST_${m}})
      endif()
      # A test that alone takes most of a shard's time under the sanitizers
      # (KERNEL_TEST_ALONE_<module>, GoogleTest filter patterns) runs as an
      # entry of its own and is left out of the shards, so that no shard
      # holds two of them. The thread-sanitizer tree runs its own filter.
      set(alone "")
      set(shard_args "")
      if(DEFINED KERNEL_TEST_ALONE_${m} AND NOT KERNEL_TSAN)
        set(alone ${KERNEL_TEST_ALONE_${m}})
        list(JOIN alone ":" all_alone)
        set(shard_args "--gtest_filter=-${all_alone}")
      endif()
      set(i 0)
      foreach(pattern IN LISTS alone)
        add_test(NAME ${m}_alone_${i} COMMAND test_${m} "--gtest_filter=${pattern}")
        set_tests_properties(${m}_alone_${i} PROPERTIES COST ${cost} ENVIRONMENT "${env}")
        math(EXPR i "${i} + 1")
      endforeach()
      if(shards AND shards GREATER 1)
        math(EXPR last "${shards} - 1")
        foreach(k RANGE ${last})
          add_test(NAME ${m}_shard_${k} COMMAND test_${m} ${shard_args})
          set_tests_properties(${m}_shard_${k} PROPERTIES COST ${cost} ENVIRONMENT
            "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${k}")
        endforeach()
      else()
        add_test(NAME ${m} COMMAND test_${m} ${shard_args})
        set_tests_properties(${m} PROPERTIES COST ${cost} ENVIRONMENT "${env}")
      endif()
    endif()
  endforeach()
endfunction()
