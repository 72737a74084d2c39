# SDL2 and its libraries, freetype and pugixml as scripts/web builds them for the browser, under
# STICKFIX_WEB_SYSROOT; nlohmann-json from the system's headers, which need no building.
set(STICKFIX_WEB_SYSROOT "" CACHE PATH "Where scripts/web installed the libraries built for the browser")
if(NOT EXISTS "${STICKFIX_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "no libraries for the browser in '${STICKFIX_WEB_SYSROOT}': build with scripts/web")
endif()

# By path: emcc would take -lSDL2_mixer and the like for its own downloadable ports.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set(web_lib "${STICKFIX_WEB_SYSROOT}/lib")
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2_mixer.a
  ${web_lib}/libSDL2.a)
target_include_directories(PkgConfig::SDL2 INTERFACE "${STICKFIX_WEB_SYSROOT}/include/SDL2")

add_library(pugixml::pugixml INTERFACE IMPORTED)
target_link_libraries(pugixml::pugixml INTERFACE ${web_lib}/libpugixml.a)
target_include_directories(pugixml::pugixml INTERFACE "${STICKFIX_WEB_SYSROOT}/include")

# Only nlohmann's folder, not the rest of the system's headers.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/json-include")
file(CREATE_LINK /usr/include/nlohmann "${CMAKE_BINARY_DIR}/json-include/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${CMAKE_BINARY_DIR}/json-include")

# The browser's C++ library has coroutines only under std::experimental.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/engine/web/include")
# EM_ASM names its arguments $0, $1...
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)
