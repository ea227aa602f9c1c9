# The layers of the game, from the bottom up. Each is a static library, and links only to the layers below it:
#   platform   the engine; its include root holds nothing but platform/, so no game header can be reached from it
#   shared     core, storage, content, ui and analytics, which every feature uses
#   a feature  one library for each other folder of src/ (combat, cards, run, ...)
#   app        the start-up order, which knows every feature
# The program, the playtest program and the tests link `game`, which holds all of them. Views, assets and QML types
# register themselves from static objects that nothing refers to, so every layer is linked whole.
set(VELLMOOR_SHARED_LAYERS core storage content ui analytics)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/platform ${PROJECT_BINARY_DIR}/include/platform SYMBOLIC)
add_library(platform_headers INTERFACE)
target_include_directories(platform_headers INTERFACE ${PROJECT_BINARY_DIR}/include)
target_link_libraries(platform_headers INTERFACE libraries)
add_library(game_headers INTERFACE)
target_include_directories(game_headers INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(game_headers INTERFACE libraries)

# The library that the folder `src/PATH` belongs to, or nothing for src/ itself.
function(vellmoor_layer_of path out)
  string(REGEX REPLACE "/.*" "" top "${path}")
  if(top IN_LIST VELLMOOR_SHARED_LAYERS)
    set(top shared)
  endif()
  set(${out} ${top} PARENT_SCOPE)
endfunction()

# Links a layer whole, so that its self-registering objects are kept.
function(vellmoor_link_layer target scope layer)
  target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
endfunction()

function(vellmoor_add_layer layer)
  add_library(${layer} STATIC)
  set_target_properties(${layer} PROPERTIES LINKER_LANGUAGE CXX)
  if(layer STREQUAL platform)
    target_link_libraries(platform PUBLIC platform_headers)
  elseif(layer STREQUAL shared)
    target_link_libraries(shared PUBLIC game_headers)
    vellmoor_link_layer(shared PUBLIC platform)
  elseif(layer STREQUAL app)
    get_property(features GLOBAL PROPERTY VELLMOOR_FEATURES)
    foreach(feature IN LISTS features)
      vellmoor_link_layer(app PUBLIC ${feature})
    endforeach()
  else()
    vellmoor_link_layer(${layer} PUBLIC shared)
    set_property(GLOBAL APPEND PROPERTY VELLMOOR_FEATURES ${layer})
  endif()
  vellmoor_link_layer(game INTERFACE ${layer})
endfunction()

# Compiles the current folder's sources into its layer, ships its QML files, and enters its subfolders.
function(vellmoor_folder)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER src/${path} target)
  string(REGEX REPLACE "_$" "" target ${target})
  set(FOLDER_TARGET ${target} PARENT_SCOPE)
  vellmoor_layer_of("${path}" layer)
  if(path STREQUAL "")
    vellmoor_add_layer(platform)
    vellmoor_add_layer(shared)
  elseif(NOT TARGET ${layer})
    vellmoor_add_layer(${layer})
  endif()

  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    # A folder of its own keeps its moc file small, so that a change to one view rebuilds little.
    add_library(${target} OBJECT ${sources})
    if(layer STREQUAL platform)
      vellmoor_compile(${target} platform_headers)
    else()
      vellmoor_compile(${target})
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC ON LINKER_LANGUAGE CXX)
    # By itself, moc does not notice a header that is added to a folder it has already been through.
    if(NOT "${sources}" STREQUAL "${${target}_SOURCES_SEEN}")
      set(${target}_SOURCES_SEEN "${sources}" CACHE INTERNAL "")
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    target_sources(${layer} PRIVATE $<TARGET_OBJECTS:${target}>)
  endif()

  file(GLOB qml CONFIGURE_DEPENDS *.qml)
  set_property(GLOBAL APPEND PROPERTY VELLMOOR_QML ${qml})

  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  # The features come before the start-up order, which links them all.
  list(SORT lists)
  list(FILTER lists EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/app/CMakeLists.txt$")
  # The testers' tools are compiled into development builds alone.
  if(NOT VELLMOOR_DEVELOPMENT)
    list(FILTER lists EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/qa/CMakeLists.txt$")
  endif()
  if(path STREQUAL "" AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/app/CMakeLists.txt)
    list(APPEND lists ${CMAKE_CURRENT_SOURCE_DIR}/app/CMakeLists.txt)
  endif()
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Gives a target the shared compiler settings and the precompiled header. Game code sees all of src/; the engine's
# folders pass platform_headers, which shows them only their own.
function(vellmoor_compile target)
  set(headers game_headers)
  if(ARGC GREATER 1)
    set(headers ${ARGV1})
  endif()
  target_link_libraries(${target} PRIVATE ${headers})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Gathers every folder's QML files into the one module `Vellmoor`, compiled into the program.
function(vellmoor_qml_module)
  get_property(files GLOBAL PROPERTY VELLMOOR_QML)
  set(qmldir "module Vellmoor\n")
  set(entries "<file>qmldir</file>\n")
  foreach(file IN LISTS files)
    cmake_path(GET file STEM type)
    if(type IN_LIST types)
      message(FATAL_ERROR "Two QML files are called ${type}.qml")
    endif()
    list(APPEND types ${type})
    file(STRINGS ${file} singleton REGEX "^pragma Singleton")
    if(singleton)
      string(APPEND qmldir "singleton ")
    endif()
    string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
    string(APPEND entries "<file alias=\"${type}.qml\">${file}</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT qmldir CONTENT "${qmldir}")
  file(CONFIGURE OUTPUT qml.qrc CONTENT "<RCC><qresource prefix=\"/qml/Vellmoor\">\n${entries}</qresource></RCC>\n")
  add_custom_command(OUTPUT qml.cpp COMMAND Qt6::rcc --name qml --no-compress qml.qrc -o qml.cpp
                     DEPENDS ${files} ${CMAKE_CURRENT_BINARY_DIR}/qml.qrc ${CMAKE_CURRENT_BINARY_DIR}/qmldir)
  # Each file is compiled to byte code by Qt's own QML compiler, and the engine finds it under the file's resource path,
  # so that no screen is compiled from source when the game runs.
  set(compiled)
  set(paths)
  foreach(file IN LISTS files)
    cmake_path(GET file STEM type)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${type}_qml.cpp)
    add_custom_command(OUTPUT ${output}
                       COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path /qml/Vellmoor/${type}.qml
                               -o ${output} ${file}
                       DEPENDS ${file} Qt6::qmlcachegen VERBATIM)
    list(APPEND compiled ${output})
    string(APPEND paths "/qml/Vellmoor/${type}.qml\n")
  endforeach()
  file(CONFIGURE OUTPUT qmlcache/paths.rsp CONTENT "${paths}")
  # The compiler writes the loader, which registers every file's byte code, when its output is named so.
  add_custom_command(OUTPUT qmlcache/vellmoor_qmlcache_loader.cpp
                     COMMAND Qt6::qmlcachegen --resource-name qmlcache_vellmoor -o qmlcache/vellmoor_qmlcache_loader.cpp
                             @qmlcache/paths.rsp
                     DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/paths.rsp Qt6::qmlcachegen VERBATIM)
  add_library(qml_module OBJECT qml.cpp qmlcache/vellmoor_qmlcache_loader.cpp ${compiled})
  target_link_libraries(qml_module PRIVATE Qt6::Qml)
  # Each compiled file is a namespace of its own: compiled many to a unit, they build far sooner.
  set_target_properties(qml_module PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 64)
  target_link_libraries(game INTERFACE $<TARGET_OBJECTS:qml_module>)
  add_dependencies(game qml_module)
endfunction()
