# Command-line flags, kept apart from main() so tests can reach them.
add_library(stickfix_options STATIC ${CMAKE_CURRENT_LIST_DIR}/options.cpp)
target_include_directories(stickfix_options PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(stickfix_options PUBLIC stickfix_daily)

add_executable(stickfix ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(stickfix PRIVATE stickfix_options stickfix_app stickfix_sdl)
set_target_properties(stickfix PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_compile_definitions(stickfix PRIVATE STICKFIX_BUILD_LOCALE="${CMAKE_BINARY_DIR}/locale")
