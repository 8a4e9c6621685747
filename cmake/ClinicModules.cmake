# The module author's build kit. A module's folder holds one CMakeLists.txt with one call:
#
#   clinic_module(ClinovaIAP)                            # menu/: the title menu, ClinovaIAP.so
#   clinic_module(GamePlay PARTS heroine dressup)        # hub/ with two more folders of its code
#   clinic_treatment(YCT1 KEY ycattreatment1)            # a treatment on the shared framework
#
# and a folder of code shared by modules, or a part of one, the call
#
#   clinic_code(heroine)                                 # heroine/: the library heroine_code
#   clinic_code(treatment_framework LIBRARY)             # treatments/framework/: that very name
#
# The top CMakeLists.txt finds these folders by themselves; tests/<same folder>/ becomes the
# folder's test program, and tests/<same folder>/scripts/*.script are played headless by the
# real game. Nothing else needs listing anywhere.
#
# Each library sees only its own headers and those of the libraries it links: the tree's root is
# on no include path. clinic_headers() gives a library a folder of its own in the build tree,
# <build>/include/<library>/, holding one symbolic link per source folder named after that
# folder's path (hub -> <source>/hub, treatments/framework -> <source>/treatments/framework), and
# publishes it to whatever links the library. Includes keep their spelling ("hub/GamePlay.hpp"),
# and a header of a module not linked is simply not found. The parts of one module share the
# module's folder, since they are one module (clinic_module's PARTS).

# The build stamp: a digest of the headers modules are compiled against and of the compiler and
# its settings. The runtime refuses a module whose stamp differs (rt/module_file.hpp), so a
# module left over from another build is never loaded. The build writes the stamp into
# <build>/stamp/clinic_build_stamp.h (cmake/BuildStamp.cmake) whenever one of these headers
# changes, and every stamped source (the runtime's check, each module.cpp) is compiled again:
# an edit of a header alone gives the new stamp, with no configure asked for.
set(_clinic_kit_dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB_RECURSE _clinic_stamped_headers CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/runtime/include/*.hpp ${PROJECT_SOURCE_DIR}/shell/*.hpp)
list(SORT _clinic_stamped_headers)
set(_clinic_stamp_settings "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_BUILD_TYPE} sanitize=${CLINIC_SANITIZE}")
set(CLINIC_STAMP_HEADER ${CMAKE_BINARY_DIR}/stamp/clinic_build_stamp.h)
set(_clinic_stamp_list ${CMAKE_BINARY_DIR}/stamp/headers.txt)
string(REPLACE ";" "\n" _clinic_stamp_lines "${_clinic_stamped_headers}")
file(WRITE ${_clinic_stamp_list}.new "${_clinic_stamp_lines}\n")
configure_file(${_clinic_stamp_list}.new ${_clinic_stamp_list} COPYONLY)
set(_clinic_stamp_command ${CMAKE_COMMAND} "-DSETTINGS=${_clinic_stamp_settings}"
    -DHEADERS_FILE=${_clinic_stamp_list} -DOUT=${CLINIC_STAMP_HEADER}
    -P ${_clinic_kit_dir}/BuildStamp.cmake)
execute_process(COMMAND ${_clinic_stamp_command})  # there from the first configure on
add_custom_command(OUTPUT ${CLINIC_STAMP_HEADER} COMMAND ${_clinic_stamp_command}
                   DEPENDS ${_clinic_stamped_headers} ${_clinic_stamp_list}
                           ${_clinic_kit_dir}/BuildStamp.cmake
                   COMMENT "The build stamp" VERBATIM)
add_custom_target(clinic_build_stamp DEPENDS ${CLINIC_STAMP_HEADER})

# Gives the build stamp to the sources that carry it (module.cpp files, the runtime's check):
# each is compiled with the stamp header in front, and again whenever it changes. A source
# given CLINIC_BUILD_STAMP of its own (a test's stale module) keeps that one.
function(clinic_stamp_sources)
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES
                              COMPILE_OPTIONS "-include;${CLINIC_STAMP_HEADER}"
                              OBJECT_DEPENDS ${CLINIC_STAMP_HEADER})
endfunction()

# Module code cannot include SDL: each source of a module's code, shared module code and
# module.cpp is compiled with cmake/ModuleCodeFence.h in front, which stops the build on any SDL
# header, reached directly or through a header that includes one. The include fence tests it.
add_library(clinic_module_fence INTERFACE)
target_compile_options(clinic_module_fence INTERFACE
                       "SHELL:-include ${_clinic_kit_dir}/ModuleCodeFence.h")

# clinic_headers(<library> [ROOT <dir>] [FOLDERS <folder>...] [SHARE <owner>])
# Links each <folder> (a path under ROOT, the source tree unless given) into <library>'s include
# folder and publishes that folder on <library>; with SHARE, publishes <owner>'s folder instead,
# so that <library> sees the same headers as <owner>.
function(clinic_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT;SHARE" "FOLDERS")
  if(NOT arg_ROOT)
    set(arg_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  set(owner ${target})
  if(arg_SHARE)
    set(owner ${arg_SHARE})
  endif()
  set(include_dir ${CMAKE_BINARY_DIR}/include/${owner})
  foreach(folder ${arg_FOLDERS})
    get_filename_component(parent ${include_dir}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${arg_ROOT}/${folder} ${include_dir}/${folder} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${include_dir})
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${include_dir})
endfunction()

# The parts of each module see the module's headers and one another's, once every folder of the
# tree is added (a part's folder may come before or after its module's).
function(_clinic_join_parts)
  get_property(modules GLOBAL PROPERTY CLINIC_MODULES_WITH_PARTS)
  foreach(module ${modules})
    get_property(parts GLOBAL PROPERTY CLINIC_PARTS_OF_${module})
    foreach(part ${parts})
      get_property(part_target GLOBAL PROPERTY CLINIC_PART_TARGET_${part})
      if(NOT part_target)
        continue()  # not in the tree yet
      endif()
      get_property(part_folder GLOBAL PROPERTY CLINIC_FOLDER_OF_${part_target})
      clinic_headers(${module}_code FOLDERS ${part_folder})
      clinic_headers(${part_target} SHARE ${module}_code)
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _clinic_join_parts)

# The folder of a call, relative to the source tree: "menu", "treatments/ycat/YCT1".
function(_clinic_relative_folder out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(${out} ${rel} PARENT_SCOPE)
endfunction()

# A static library of the folder's sources (module.cpp aside), as every module's code is built.
function(_clinic_code_library target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/module\\.cpp$")
  if(NOT sources)
    # A folder of headers only still gives a library to link, so that callers need not know.
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC clinic_shell GameURL PRIVATE clinic_module_fence)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  _clinic_relative_folder(rel)
  clinic_headers(${target} FOLDERS ${rel})
  set_property(GLOBAL PROPERTY CLINIC_FOLDER_OF_${target} ${rel})
  set_property(GLOBAL APPEND PROPERTY CLINIC_CODE_FOLDERS ${rel})
  set_property(GLOBAL PROPERTY CLINIC_CODE_OF_${rel} ${target})
endfunction()

# clinic_code(<name> [LIBRARY] [LINK <library>...])
# The code of a folder that is no module by itself: <name>_code (or <name> itself with LIBRARY).
function(clinic_code name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "LIBRARY" "" "LINK")
  set(target ${name}_code)
  if(arg_LIBRARY)
    set(target ${name})
  endif()
  _clinic_code_library(${target})
  if(arg_LINK)
    target_link_libraries(${target} PUBLIC ${arg_LINK})
  endif()
  # Its tests link the whole module it belongs to, once that is known (clinic_module's PARTS).
  _clinic_relative_folder(rel)
  set_property(GLOBAL PROPERTY CLINIC_TESTS_LINK_${rel} ${target})
  set_property(GLOBAL PROPERTY CLINIC_PART_TARGET_${name} ${target})
endfunction()

# clinic_module(<Module> [PARTS <folder name>...] [LINK <library>...])
# The module <Module>.so (document class <Module>) from this folder's module.cpp, with all of
# <Module>_code (the folder's other sources), of each part's code library, and the libraries
# given. <Module>_parts is everything of the module, for its tests.
function(clinic_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PARTS;LINK")
  _clinic_code_library(${name}_code)
  if(arg_LINK)
    target_link_libraries(${name}_code PUBLIC ${arg_LINK})
  endif()

  add_library(${name}_parts INTERFACE)
  target_link_libraries(${name}_parts INTERFACE clinic_shell GameURL
                        "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
  foreach(part ${arg_PARTS})
    # A part whose folder is not in the tree yet is left out, so a module grows folder by folder.
    target_link_libraries(${name}_parts INTERFACE
      "$<$<TARGET_EXISTS:${part}_code>:$<LINK_LIBRARY:WHOLE_ARCHIVE,$<TARGET_NAME_IF_EXISTS:${part}_code>>>")
    set_property(GLOBAL APPEND PROPERTY CLINIC_PARTS_OF_${name} ${part})
  endforeach()

  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/module.cpp)
    _clinic_loadable_module(${name} ${CMAKE_CURRENT_SOURCE_DIR}/module.cpp)
    target_link_libraries(${name} PRIVATE ${name}_parts)
  endif()

  _clinic_relative_folder(rel)
  set_property(GLOBAL PROPERTY CLINIC_TESTS_LINK_${rel} ${name}_parts)
  set_property(GLOBAL APPEND PROPERTY CLINIC_MODULES_WITH_PARTS ${name})
endfunction()

# clinic_treatment(<Class> KEY <load key> [LINK <library>...])
# A treatment module on the shared framework (clinic_module(<Class> LINK treatment_framework)),
# opened by the shell under <load key>. That is all a treatment folder declares: the tests then
# take it up by themselves (tests/CMakeLists.txt): its tests/<folder>/ test program, each
# tests/<folder>/play/*.script as a headless run opened on the key (against the clock when the
# name ends in "_clock"), the soak's runs from the treatment and the road's play-through.
function(clinic_treatment name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "KEY" "LINK")
  if(NOT arg_KEY)
    message(FATAL_ERROR "clinic_treatment(${name}): the load key is missing (KEY <key>)")
  endif()
  clinic_module(${name} LINK treatment_framework ${arg_LINK})
  _clinic_relative_folder(rel)
  set_property(GLOBAL APPEND PROPERTY CLINIC_TREATMENTS ${name})
  set_property(GLOBAL PROPERTY CLINIC_KEY_OF_${name} ${arg_KEY})
  set_property(GLOBAL PROPERTY CLINIC_TREATMENT_FOLDER_OF_${name} ${rel})
endfunction()

# The play-throughs of a treatment: every tests/<its folder>/play/*.script (paths under tests/),
# and of those the first untimed one and the first against the clock (a name ending in
# "_clock"), each empty when there is none. Steps shared by both lie beside them in a file of
# another ending (yct1_cure.steps), which the scripts play.
function(clinic_treatment_plays treatment out_all out_plain out_clock)
  get_property(folder GLOBAL PROPERTY CLINIC_TREATMENT_FOLDER_OF_${treatment})
  file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests
       ${PROJECT_SOURCE_DIR}/tests/${folder}/play/*.script)
  list(SORT scripts)
  set(plain "")
  set(clock "")
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    if(name MATCHES "_clock$")
      if(NOT clock)
        set(clock ${script})
      endif()
    elseif(NOT plain)
      set(plain ${script})
    endif()
  endforeach()
  set(${out_all} ${scripts} PARENT_SCOPE)
  set(${out_plain} ${plain} PARENT_SCOPE)
  set(${out_clock} ${clock} PARENT_SCOPE)
endfunction()

# Every treatment of the tree with its key, its folder and its play-throughs, as the header
# "support/BuiltTreatments.hpp" (BUILT_TREATMENTS) of the library clinic_built_treatments, for
# the tests and benchmarks that take up each treatment by themselves. Called once every
# folder is added.
function(clinic_treatment_table)
  get_property(treatments GLOBAL PROPERTY CLINIC_TREATMENTS)
  set(rows "")
  foreach(treatment ${treatments})
    get_property(key GLOBAL PROPERTY CLINIC_KEY_OF_${treatment})
    get_property(folder GLOBAL PROPERTY CLINIC_TREATMENT_FOLDER_OF_${treatment})
    clinic_treatment_plays(${treatment} scripts plain clock)
    string(APPEND rows "    {\"${treatment}\", \"${key}\", \"${folder}\", \"${plain}\", \"${clock}\"},\n")
  endforeach()
  list(LENGTH treatments count)
  set(include_dir ${CMAKE_BINARY_DIR}/include/clinic_built_treatments)
  set(header ${include_dir}/support/BuiltTreatments.hpp)
  file(WRITE ${header}.new "#pragma once
// Written by the build (clinic_treatment_table in cmake/ClinicModules.cmake): every treatment
// module of the tree, each declared by clinic_treatment in its folder.

#include <array>
#include <string_view>

namespace support {

struct BuiltTreatment {
  std::string_view className;  // its document class and module file, \"YCT1\" (YCT1.so)
  std::string_view key;        // its load key, \"ycattreatment1\"
  std::string_view folder;     // its folder, the same under tests/: \"treatments/ycat/YCT1\"
  std::string_view plainPlay;  // its untimed play-through under tests/, or empty
  std::string_view clockPlay;  // its play-through against the clock under tests/, or empty
};

inline constexpr std::array<BuiltTreatment, ${count}> BUILT_TREATMENTS{{
${rows}}};

}  // namespace support
")
  configure_file(${header}.new ${header} COPYONLY)  # rewritten only when it changes
  add_library(clinic_built_treatments INTERFACE)
  target_include_directories(clinic_built_treatments INTERFACE ${include_dir})
endfunction()

# The loadable library itself: named after its document class, placed in the module folder.
function(_clinic_loadable_module name)
  add_library(${name} MODULE ${ARGN})
  clinic_stamp_sources(${ARGN})
  add_dependencies(${name} clinic_build_stamp)
  target_link_libraries(${name} PRIVATE clinic_runtime clinic_module_fence)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${CLINIC_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    INSTALL_RPATH "$ORIGIN/..")
  install(TARGETS ${name} LIBRARY DESTINATION ${CLINIC_INSTALL_DIR}/modules)
  set_property(GLOBAL APPEND PROPERTY CLINIC_MODULES ${name})
endfunction()

# True when `folder` (relative to the source) is a build tree or lies inside one: this build's
# own, or any folder holding a CMakeCache.txt (another build, an IDE's), whatever its name. What
# a build writes there (a test's small trees) is no game folder. A build in the source folder
# itself is no build tree of its folders.
function(_clinic_in_a_build_tree folder out)
  set(inside FALSE)
  if(NOT CMAKE_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${PROJECT_SOURCE_DIR}/${folder} NORMALIZE inside)
  endif()
  set(outer ${folder})
  while(NOT inside AND NOT outer STREQUAL "")
    if(EXISTS ${PROJECT_SOURCE_DIR}/${outer}/CMakeCache.txt)
      set(inside TRUE)
    endif()
    get_filename_component(outer ${outer} DIRECTORY)
  endwhile()
  set(${out} ${inside} PARENT_SCOPE)
endfunction()

# Adds every folder of the tree that holds a CMakeLists.txt of its own (a module, a part, shared
# code) and is not added yet, outermost folders only.
function(clinic_add_game_folders)
  file(GLOB_RECURSE lists RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/*/CMakeLists.txt)
  get_directory_property(added DIRECTORY ${PROJECT_SOURCE_DIR} SUBDIRECTORIES)
  set(folders "")
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    if(folder MATCHES "^(build|runtime|shell|GameURL|tests|bench|cmake|scripts|docs|assets)(/|$)"
       OR folder MATCHES "(^|/)\\.")
      continue()
    endif()
    _clinic_in_a_build_tree(${folder} in_a_build)
    if(in_a_build)
      continue()
    endif()
    list(APPEND folders ${folder})
  endforeach()
  list(SORT folders)
  foreach(folder ${folders})
    # A folder inside one that has a CMakeLists.txt of its own is that one's business.
    set(outer ${folder})
    set(nested FALSE)
    while(outer MATCHES "/")
      get_filename_component(outer ${outer} DIRECTORY)
      if(EXISTS ${PROJECT_SOURCE_DIR}/${outer}/CMakeLists.txt)
        set(nested TRUE)
      endif()
    endwhile()
    if(nested OR "${PROJECT_SOURCE_DIR}/${folder}" IN_LIST added)
      continue()
    endif()
    add_subdirectory(${folder})
  endforeach()
endfunction()
