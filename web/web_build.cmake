# How every file of the browser build is compiled. The game throws and catches (a bad data file, a
# damaged save), and emscripten leaves exceptions off unless asked. Debian's emscripten ships libc++ 13:
# web/compat/ fills in what the game uses of C++20's library that it lacks, and its coroutine types need
# clang's experimental coroutines (-fcoroutines-ts) switched on.
# A routine that hands over to the next one does so by a tail call, which WebAssembly has as a feature.
# Clang warns of those types' coming removal, and its -Wall warns of a derived class's Start beside the
# base's, as the desktop's compiler does not.
add_compile_options(-fexceptions -mtail-call -fcoroutines-ts -Wno-deprecated-experimental-coroutine -Wno-overloaded-virtual
                    -isystem "${CMAKE_SOURCE_DIR}/web/compat" -include "${CMAKE_SOURCE_DIR}/web/compat/libcxx13_gaps.h")
add_link_options(-fexceptions -mtail-call)
