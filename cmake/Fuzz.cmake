# Only the code that reads stored files reports its coverage, so that the fuzzer is guided by nothing else.
foreach(folder engine/storage framework/storage core/rules core/scoring core/undo progression)
    file(GLOB_RECURSE guiding src/${folder}/*.cpp)
    list(FILTER guiding EXCLUDE REGEX "(Module|Dialog)[A-Za-z]*\\.cpp$")
    set_property(SOURCE ${guiding} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    set_property(SOURCE ${guiding} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endforeach()

spades_program(spades-fuzz SOURCES tools/fuzz/Loaders.cpp USES app)
target_compile_options(spades-fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(spades-fuzz PRIVATE -fsanitize=fuzzer)
