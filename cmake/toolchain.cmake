# The compiler, its flags, the libraries and the precompiled header that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Vellmoor needs clang 19 or newer: g++ 12 miscompiles coroutines. Use `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# moc cannot parse these two standard headers, and has no need to.
set(CMAKE_AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS -D_GLIBCXX_COROUTINE)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

# Game numbers depend on exact float and double rounding, so no fused multiply-add.
add_compile_options(-ffp-contract=off -fPIC "SHELL:-Xclang -fno-pch-timestamp"
                    -Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12's own stable_sort trips this one under clang.
add_compile_options(-Wno-deprecated-declarations)
# Hands and equipment have slots too.
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(-fuse-ld=mold)
if(VELLMOOR_SANITIZE)
  # Unoptimised, the longest play-through tests run past their time limit under the sanitizers; -O1 keeps every check
  # and the stacks readable.
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Svg ShaderTools)
find_package(SQLite3 REQUIRED)
# The game opens OpenAL and libsndfile the first time it plays a sound (platform/audio/sound_libraries.h), so it
# needs their headers and not their libraries; the tests and the playtest program link libsndfile to write and check
# sound files.
find_package(OpenAL REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_library(SNDFILE_LIBRARY sndfile REQUIRED)
# The desktop's notifications go over the session bus.
find_package(Qt6 6.4 REQUIRED COMPONENTS DBus)

# The outside libraries. Include roots come with the layers (see folders.cmake).
add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Qt6::QuickPrivate Qt6::Svg
                                          SQLite::SQLite3 Boost::headers ${CMAKE_DL_LIBS})
target_link_libraries(libraries INTERFACE Qt6::DBus)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE libraries)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
