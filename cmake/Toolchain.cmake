if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
    message(FATAL_ERROR
        "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles C++20 coroutines without a warning, and the game is full of "
        "them. Use Clang 19 (cmake --preset release) or GCC 14 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Content leaves most fields of its option structs at their defaults, which is the point of having them.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# glm vectors count as costly to copy, and Debian 12's std::stable_sort trips over its own deprecation under Clang.
add_compile_options(-Wno-range-loop-construct -Wno-deprecated-declarations)
# No fused multiply-add: a replay must give the same floats on every processor.
add_compile_options(-ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)

if(JUBILORA_SANITIZERS)
    add_compile_options(-fsanitize=${JUBILORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${JUBILORA_SANITIZERS})
endif()
