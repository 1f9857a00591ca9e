# Compiler settings shared by every target of the project: the program, its
# core library, the tests and their helper programs, the fuzz target and the
# benchmark programs. Included from the top CMakeLists.txt before any target
# is defined, so a new target gets them without asking.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)

# Every conversion between bytes and text says which encoding it means: the
# memo is CP932 or UTF-8, and a silent Latin-1 or UTF-8 guess would corrupt it.
add_compile_definitions(QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)

option(VLPAD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VLPAD_FUZZ "Build the fuzz targets (needs clang; implies VLPAD_SANITIZE)" OFF)
if(VLPAD_FUZZ)
    # Coverage for the fuzzer in every target, the codec included.
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(VLPAD_SANITIZE ON)
endif()
if(VLPAD_SANITIZE)
    # Frame pointers give whole stacks in the reports; undefined behaviour
    # stops the program like a memory error does instead of being logged.
    set(vlpad_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${vlpad_sanitizers} -fno-omit-frame-pointer)
    add_link_options(${vlpad_sanitizers})
endif()
