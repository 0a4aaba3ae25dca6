# Small helpers shared by every folder's CMakeLists.txt.

# Where the program's own data files are in the source tree, and the
# outside test data kept beside the project.
set(BROVAN_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
# A checkout kept elsewhere (a second worktree) names it on the command line:
# -DBROVAN_SHARED_DATA_DIR=/path/to/shared/data.
set(BROVAN_SHARED_DATA_DIR ${PROJECT_SOURCE_DIR}/../shared/data CACHE PATH "The outside test data (records, regression answers)")

# brovan_library(NAME folder_name SOURCES ... [LINKS ...] [QT])
# One static library per folder; includes are written from the
# project root ("engine/board/board.h").
function(brovan_library)
  cmake_parse_arguments(L "QT" "NAME" "SOURCES;LINKS" ${ARGN})
  add_library(${L_NAME} STATIC ${L_SOURCES})
  target_include_directories(${L_NAME} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  if(L_LINKS)
    target_link_libraries(${L_NAME} PUBLIC ${L_LINKS})
  endif()
  if(L_QT)
    set_target_properties(${L_NAME} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON)
  endif()
endfunction()

# brovan_tests(FOLDER engine_board SOURCES ... LINKS ... [QT] [ENVIRONMENT VAR=value ...])
# One GoogleTest program per folder; its tests are registered with CTest
# one entry per suite, folder.Suite, and the long ones one each,
# folder.Suite.Case, so `ctest -R '^folder\.'` runs one folder. The
# folder's own sources compile several to a unit (brovan_test_units below);
# ALONE names those (file names) that compile by themselves.
set(BROVAN_TEST_UNITY_SIZE 8 CACHE STRING "Test sources of a folder compiled together as one unit (1: each alone)")
function(brovan_tests)
  cmake_parse_arguments(T "QT" "FOLDER;TIMEOUT;COST" "SOURCES;LINKS;ENVIRONMENT;ALONE" ${ARGN})
  set(target tests_${T_FOLDER})
  brovan_test_units(${target} units ${T_SOURCES} ALONE ${T_ALONE})
  add_executable(${target} ${units})
  target_link_libraries(${target} PRIVATE ${T_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # The test programs' own sources may be optimised less than the code they
  # test: with the sanitizers on, -Og or -O0 halves their compile time.
  if(BROVAN_TEST_OPTIMIZE)
    target_compile_options(${target} PRIVATE ${BROVAN_TEST_OPTIMIZE})
  endif()
  # The build's folders are compiled into testpaths.cpp alone; the other
  # sources name them through functions (tests/testpaths.h, included in
  # each), so their command lines hold no path of this build tree and a
  # fresh clone's test build comes from the compiler cache.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/testpaths.cpp)
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/tests/testpaths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    BROVAN_PATH_DATA="${BROVAN_DATA_DIR}"
    BROVAN_PATH_SHARED_DATA="${BROVAN_SHARED_DATA_DIR}"
    BROVAN_PATH_BINARY="${PROJECT_BINARY_DIR}")
  target_compile_definitions(${target} PRIVATE
    "BROVAN_DATA_DIR=brovantest::datadir()"
    "BROVAN_SHARED_DATA_DIR=brovantest::shareddatadir()"
    "BROVAN_BINARY_DIR=brovantest::binarydir()")
  target_compile_options(${target} PRIVATE "SHELL:-include testpaths.h")
  if(T_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  # A hang guard, not a speed limit: a suite of GUI or corpus tests can take
  # several minutes on a busy two-core machine.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  # COST: ctest starts the costlier folders first, so the long corpus tests
  # do not run alone at the end of a parallel run.
  if(NOT T_COST)
    set(T_COST 0)
  endif()
  # The environment rides on the launcher: test properties cannot carry
  # a list of several VAR=value entries through test discovery.
  if(T_ENVIRONMENT)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "env;${T_ENVIRONMENT}")
  endif()
  # One CTest entry per test suite, the long tests one each
  # (cmake/testgroups.cmake). The entries are listed when ctest reads the
  # folder, again whenever the program or the list of long tests is newer
  # than the last listing.
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
  set(ctest_include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  get_target_property(executor ${target} CROSSCOMPILING_EMULATOR)
  if(NOT executor)
    set(executor "")
  endif()
  set(exe "$<TARGET_FILE:${target}>")
  set(long ${PROJECT_SOURCE_DIR}/tests/longtests.cmake)
  set(script ${PROJECT_SOURCE_DIR}/cmake/testgroups.cmake)
  file(GENERATE OUTPUT ${ctest_include} CONTENT
"if(NOT EXISTS \"${exe}\")
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
else()
  if(NOT EXISTS \"${ctest_file}\" OR \"${exe}\" IS_NEWER_THAN \"${ctest_file}\"
     OR \"${long}\" IS_NEWER_THAN \"${ctest_file}\" OR \"${script}\" IS_NEWER_THAN \"${ctest_file}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\"
      \"-DTEST_EXECUTABLE=${exe}\"
      \"-DTEST_EXECUTOR=${executor}\"
      \"-DTEST_PREFIX=${T_FOLDER}.\"
      \"-DTEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}\"
      \"-DTEST_TIMEOUT=${T_TIMEOUT}\"
      \"-DTEST_COST=${T_COST}\"
      \"-DLONG_TESTS_FILE=${long}\"
      \"-DCTEST_FILE=${ctest_file}\"
      -P \"${script}\"
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      file(REMOVE \"${ctest_file}\")
      add_test(${target}_NOT_LISTED ${target}_NOT_LISTED)
    endif()
  endif()
  if(EXISTS \"${ctest_file}\")
    include(\"${ctest_file}\")
  endif()
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_include})
  # The long tests' costs (tests/longtests.cmake), read after the entries
  # are made, so that a parallel run on a fresh build tree (no timings of an
  # earlier run yet) starts them first.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_SOURCE_DIR}/tests/longtests.cmake)
endfunction()

# The names a test source defines at file level (types, functions,
# constants, aliases, macros), those it brings in there with a using
# declaration, and the namespaces it opens with a using directive, as a
# plain look at its lines that begin in the first column sees them.
function(brovan_defined_names path result brought spaces)
  file(STRINGS ${path} lines REGEX "^[A-Za-z_#]")
  set(names)
  set(declared)
  set(used)
  set(word "[A-Za-z_][A-Za-z0-9_]*")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(TEST|TYPED_TEST|INSTANTIATE_|return|namespace|static_assert|template|#include|#pragma|#if|#e)")
      continue()
    endif()
    if(line MATCHES "^(struct|class|union|enum) +(class +)?(${word})")
      list(APPEND names ${CMAKE_MATCH_3})
    elseif(line MATCHES "^using ")
      if(line MATCHES "^using +namespace +([A-Za-z0-9_:]+)")
        list(APPEND used ${CMAKE_MATCH_1})
      elseif(line MATCHES "^using +(${word}) *=")
        list(APPEND names ${CMAKE_MATCH_1})
      elseif(line MATCHES "^using +[A-Za-z0-9_:]*::(${word}) *;")
        list(APPEND declared ${CMAKE_MATCH_1})
      endif()
    elseif(line MATCHES "^#define +(${word})")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^(static +|inline +)*(constexpr|const) [^=(]* (${word})(\\[[^]]*\\])* *[={]")
      list(APPEND names ${CMAKE_MATCH_3})
    elseif(line MATCHES "^${word}[^=;(]* [*&]?(${word})\\(")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^(${word})\\(")
      # A function whose name begins the line below its return type.
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^${word}[^=;(]* [*&]?(${word})(\\[[^]]*\\])* *[={;]")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(REMOVE_DUPLICATES used)
  list(SORT used)
  set(${result} ${names} PARENT_SCOPE)
  set(${brought} ${declared} PARENT_SCOPE)
  set(${spaces} ${used} PARENT_SCOPE)
endfunction()

# brovan_test_units(target result sources... [ALONE names...]): the test
# folder's own sources compiled several to a unit, each unit a generated
# source that includes them. Every test source includes GoogleTest (the
# desktop folders' tests Qt's widget headers too), which takes most of a
# small test file's compile time; a unit reads them once for all its
# sources. A unit holds at most BROVAN_TEST_UNITY_SIZE sources, taken in
# their sorted order, each into the first unit whose sources open the same
# namespaces with using directives (a directive reaches every source after
# it in the unit, where two of them make a name ambiguous) and define none
# of its file-level names (helpers in anonymous namespaces would otherwise
# meet in one translation unit). The unit includes its sources by their path
# from the project root, found through the target's include folder, so it
# reads the same in every checkout and the compiler cache serves a fresh
# clone. Sources of other folders and those named in ALONE (file names)
# are compiled by themselves.
function(brovan_test_units target result)
  cmake_parse_arguments(U "" "" "ALONE" ${ARGN})
  set(size ${BROVAN_TEST_UNITY_SIZE})
  if(NOT size OR size LESS 2)
    set(size 1)
  endif()
  set(out)
  set(shared)
  foreach(source IN LISTS U_UNPARSED_ARGUMENTS)
    get_filename_component(path ${source} ABSOLUTE)
    get_filename_component(folder ${path} DIRECTORY)
    get_filename_component(name ${path} NAME)
    if(size GREATER 1 AND folder STREQUAL CMAKE_CURRENT_SOURCE_DIR AND name MATCHES "\\.cpp$"
       AND NOT name IN_LIST U_ALONE)
      list(APPEND shared ${path})
    else()
      list(APPEND out ${source})
    endif()
  endforeach()
  list(SORT shared)
  set(units 0)
  foreach(path IN LISTS shared)
    brovan_defined_names(${path} names brought spaces)
    string(REPLACE ";" "," spaces "${spaces}")
    set(placed ${units})
    set(u 0)
    while(u LESS units)
      list(LENGTH unit${u}_sources n)
      set(clash OFF)
      if(n LESS size AND "${unit${u}_spaces}" STREQUAL "${spaces}")
        # A name defined twice, or defined in one source and brought in by
        # a using declaration in another (the same declaration twice is no
        # clash).
        foreach(name IN LISTS names)
          if(name IN_LIST unit${u}_names OR name IN_LIST unit${u}_brought)
            set(clash ON)
            break()
          endif()
        endforeach()
        foreach(name IN LISTS brought)
          if(name IN_LIST unit${u}_names)
            set(clash ON)
            break()
          endif()
        endforeach()
      else()
        set(clash ON)
      endif()
      if(NOT clash)
        set(placed ${u})
        break()
      endif()
      math(EXPR u "${u} + 1")
    endwhile()
    if(placed EQUAL units)
      set(unit${units}_spaces "${spaces}")
      math(EXPR units "${units} + 1")
    endif()
    list(APPEND unit${placed}_sources ${path})
    list(APPEND unit${placed}_names ${names})
    list(APPEND unit${placed}_brought ${brought})
  endforeach()
  set(u 0)
  while(u LESS units)
    set(content "// Generated by the build (brovan_test_units in cmake/Brovan.cmake): test\n")
    string(APPEND content "// sources of ${target} compiled as one unit.\n")
    foreach(path IN LISTS unit${u}_sources)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_units/unit${u}.cpp)
    # Written only when its text changes, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
    list(APPEND out ${file})
    math(EXPR u "${u} + 1")
  endwhile()
  set(${result} ${out} PARENT_SCOPE)
endfunction()

# brovan_benchmark(NAME bench_name SOURCES ... LINKS ...)
function(brovan_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LINKS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LINKS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${B_NAME} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${B_NAME} PRIVATE
    BROVAN_DATA_DIR="${BROVAN_DATA_DIR}"
    BROVAN_SHARED_DATA_DIR="${BROVAN_SHARED_DATA_DIR}")
endfunction()

# Adds every immediate subfolder of the current folder that has a
# CMakeLists.txt (tools/<program>/, bench/<folder>/).
function(brovan_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# brovan_globbed_library(NAME name [LINKS ...])
# A folder's library made of every .cpp in the folder. Used where several
# developers add files to one folder at once. Does nothing while the
# folder has no sources yet.
function(brovan_globbed_library)
  cmake_parse_arguments(G "QT" "NAME" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  list(SORT sources)
  if(G_QT)
    brovan_library(NAME ${G_NAME} SOURCES ${sources} LINKS ${G_LINKS} QT)
  else()
    brovan_library(NAME ${G_NAME} SOURCES ${sources} LINKS ${G_LINKS})
  endif()
endfunction()

# The engine's libraries in their one order, lowest first (the README's
# folder table): each includes and links only the ones before it. A lower
# one reaches a higher one only through the hook table of
# engine/board/enginehooks.h; tools/checklayers.py checks the includes.
set(BROVAN_ENGINE_LIBRARIES engine_board engine_knowledge engine_evaluate engine_movechoice engine_montecarlo engine_entry)
function(brovan_engine_library name)
  set(links platform records)
  foreach(lower IN LISTS BROVAN_ENGINE_LIBRARIES)
    if(lower STREQUAL name)
      break()
    endif()
    list(APPEND links $<TARGET_NAME_IF_EXISTS:${lower}>)
  endforeach()
  brovan_globbed_library(NAME ${name} LINKS ${links} Threads::Threads)
endfunction()

# brovan_globbed_tests(FOLDER name LINKS ... [SOURCES ...]): every .cpp of
# the test folder, plus SOURCES shared with other folders.
function(brovan_globbed_tests)
  cmake_parse_arguments(G "QT" "FOLDER;TIMEOUT;COST" "LINKS;ENVIRONMENT;SOURCES;ALONE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  list(SORT sources)
  set(extra)
  if(G_QT)
    list(APPEND extra QT)
  endif()
  if(G_TIMEOUT)
    list(APPEND extra TIMEOUT ${G_TIMEOUT})
  endif()
  if(G_COST)
    list(APPEND extra COST ${G_COST})
  endif()
  brovan_tests(FOLDER ${G_FOLDER} SOURCES ${sources} ${G_SOURCES} LINKS ${G_LINKS} ENVIRONMENT ${G_ENVIRONMENT}
               ALONE ${G_ALONE} ${extra})
endfunction()

# Whether a target reaches a Qt library through its links (the direct ones
# and those of the project's libraries it links, all the way down).
function(brovan_uses_qt target result)
  set(seen)
  set(queue ${target})
  set(found OFF)
  while(queue AND NOT found)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6::")
      set(found ON)
      break()
    endif()
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # $<TARGET_NAME_IF_EXISTS:x> and $<LINK_ONLY:x> name the target x.
      string(REGEX REPLACE "^\\$<(TARGET_NAME_IF_EXISTS|LINK_ONLY):(.*)>$" "\\2" link "${link}")
      if(link MATCHES "^Qt6::")
        set(found ON)
        break()
      endif()
      if(TARGET ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# brovan_position_dependent_programs(): the sanitised build links every
# program that does not use Qt as a position-dependent one. A sanitised
# program holds half a million pointers in its check tables (each check's
# source location); in a position-independent program the loader fixes
# every one of them up at each start, a third of a short test's time, and
# the test run starts some thousands of programs. Qt's libraries need the
# programs that use them to stay position independent.
function(brovan_position_dependent_programs)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    list(APPEND folders ${children})
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "EXECUTABLE")
        continue()
      endif()
      brovan_uses_qt(${target} qt)
      if(NOT qt)
        target_link_options(${target} PRIVATE -no-pie)
      endif()
    endforeach()
  endwhile()
endfunction()
