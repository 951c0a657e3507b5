# Helpers that keep every folder's CMakeLists a few lines long.
#
# The libraries and the arrows between them are listed once, in the layer
# table of docs/architecture.md (between its "layers: begin" and "layers:
# end" marks): one row a library with its folder and the libraries it uses.
# coral_library takes a library's dependencies from its row, so the build and
# the include check (tests/architecture) read the same table.
#
# Components register themselves with static initialisers (REGISTER_COMPONENT),
# and a layout may be the only thing that names a component type, so the
# linker must keep every object of our libraries: links between our own
# libraries use WHOLE_ARCHIVE, consistently, so a library never appears with
# two different link features.

set(CORAL_LAYER_TABLE ${PROJECT_SOURCE_DIR}/docs/architecture.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORAL_LAYER_TABLE})

# Reads the table into global properties CORAL_LAYER_FOLDER_<lib> and
# CORAL_LAYER_USES_<lib>, and CORAL_LAYER_LIBRARIES (in table order).
function(coral_read_layer_table)
  file(STRINGS ${CORAL_LAYER_TABLE} lines)
  set(inside OFF)
  set(libraries)
  foreach(line IN LISTS lines)
    if(line MATCHES "layers: begin")
      set(inside ON)
    elseif(line MATCHES "layers: end")
      set(inside OFF)
    elseif(inside AND line MATCHES "^\\| *`([a-z_0-9]+)` *\\| *`([a-z_/0-9]+)` *\\|([^|]*)\\|")
      set(lib ${CMAKE_MATCH_1})
      set(folder ${CMAKE_MATCH_2})
      string(REGEX MATCHALL "[a-z_0-9]+" uses "${CMAKE_MATCH_3}")
      foreach(dep IN LISTS uses)
        if(NOT dep IN_LIST libraries)
          message(FATAL_ERROR "docs/architecture.md: ${lib} uses ${dep}, which is not listed above it")
        endif()
      endforeach()
      list(APPEND libraries ${lib})
      set_property(GLOBAL PROPERTY CORAL_LAYER_FOLDER_${lib} ${folder})
      set_property(GLOBAL PROPERTY CORAL_LAYER_USES_${lib} ${uses})
    endif()
  endforeach()
  if(NOT libraries)
    message(FATAL_ERROR "docs/architecture.md: no layer table between 'layers: begin' and 'layers: end'")
  endif()
  set_property(GLOBAL PROPERTY CORAL_LAYER_LIBRARIES ${libraries})
endfunction()
coral_read_layer_table()

# coral_library(<target> [NO_UNITY] [LINK <our libraries...>] [SYSTEM <other link items...>])
# builds every .cpp of the folder's src/ into a static library. Its public
# headers are in include/<folder>/ (included as "<folder>/name.h" by users);
# what is in src/ is seen by the library alone. The libraries it uses come
# from its row of the layer table; LINK adds libraries it links without
# including them (a program that needs every component registered).
#
# NO_UNITY keeps a library out of unity builds (CMAKE_UNITY_BUILD, which CI
# uses to fit its time): for folders whose files share file-local names.
function(coral_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "LINK;SYSTEM" ${ARGN})
  get_property(folder GLOBAL PROPERTY CORAL_LAYER_FOLDER_${name})
  if(NOT folder)
    message(FATAL_ERROR "${name} has no row in the layer table of docs/architecture.md")
  endif()
  file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT here STREQUAL folder)
    message(FATAL_ERROR "${name} is built in ${here}, but the layer table places it in ${folder}")
  endif()
  get_property(uses GLOBAL PROPERTY CORAL_LAYER_USES_${name})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  if(ARG_NO_UNITY)
    # Per source rather than per target: a target with UNITY_BUILD OFF
    # inside a unity build made CMake repeat whole-archive libraries on
    # the link lines of its users.
    set_source_files_properties(${srcs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  foreach(dep ${uses} ${ARG_LINK})
    target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
  if(ARG_SYSTEM)
    target_link_libraries(${name} PUBLIC ${ARG_SYSTEM})
  endif()
endfunction()

# The game libraries of the table, in table order (for programs that link
# every component).
function(coral_game_libraries out)
  get_property(all GLOBAL PROPERTY CORAL_LAYER_LIBRARIES)
  list(FILTER all INCLUDE REGEX "^game_")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# coral_link(<target> <our libraries...>) for executables.
function(coral_link target)
  foreach(dep ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
endfunction()

# coral_test(<name> SOURCES <files...> DEPS <our libraries...> SYSTEM <...>)
# One GoogleTest executable per source folder, registered with ctest. Tests
# see the public headers of what they link, and the repository root for the
# test helpers of other folders ("tests/...").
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

# coral_game_test(<name> <folder> DEPS ...): a test program of the game's foundation libraries
# (util, timers, resources, scenes), with the fixtures they share (tests/game/support).
function(coral_game_test name folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${folder}/*.cpp ${PROJECT_SOURCE_DIR}/tests/game/support/*.cpp)
  coral_test(${name} SOURCES ${srcs} ${ARGN})
endfunction()
