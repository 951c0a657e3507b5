# Helpers that keep every folder's CMakeLists a few lines long.
#
# Components register themselves with static initialisers (REGISTER_COMPONENT),
# and a layout may be the only thing that names a component type, so the
# linker must keep every object of our libraries: links between our own
# libraries use WHOLE_ARCHIVE, consistently, so a library never appears with
# two different link features.

# coral_library(<target> DEPS <our libraries...> SYSTEM <other link items...>)
# builds every .cpp of the calling folder into a static library.
#
# NO_UNITY keeps a library out of unity builds (CMAKE_UNITY_BUILD, which CI
# uses to fit its time): for folders whose files share file-local names.
function(coral_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "DEPS;SYSTEM" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  if(ARG_NO_UNITY)
    # Per source rather than per target: a target with UNITY_BUILD OFF
    # inside a unity build made CMake repeat whole-archive libraries on
    # the link lines of its users.
    set_source_files_properties(${srcs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dep ${ARG_DEPS})
    target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
  if(ARG_SYSTEM)
    target_link_libraries(${name} PUBLIC ${ARG_SYSTEM})
  endif()
endfunction()

# coral_link(<target> <our libraries...>) for executables.
function(coral_link target)
  foreach(dep ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
endfunction()

# coral_test(<name> SOURCES <files...> DEPS <our libraries...> SYSTEM <...>)
# One GoogleTest executable per source folder, registered with ctest.
function(coral_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM" ${ARGN})
  # tests/common/test_environment.cpp sets SDL's dummy drivers and the tree
  # paths before main(), in every test program.
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/common/test_environment.cpp)
  target_compile_definitions(${name} PRIVATE
    CORAL_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CORAL_TEST_BUILD_DIR="${PROJECT_BINARY_DIR}")
  coral_link(${name} ${ARG_DEPS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${ARG_SYSTEM})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# coral_test_folder(<name> <folder> DEPS ... SYSTEM ...): every .cpp of <folder>.
function(coral_test_folder name folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(srcs)
    coral_test(${name} SOURCES ${srcs} ${ARGN})
  endif()
endfunction()
