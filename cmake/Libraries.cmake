find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Boost REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 harfbuzz fontconfig libunibreak openal alsa stb sqlite3 pugixml libcurl libcrypto libzip theoradec ogg)

# These come without a description for CMake or pkg-config.
set(ENGINE_PLAIN_LIBRARIES tinygltf Recast Detour DetourCrowd)
