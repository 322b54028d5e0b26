find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf libpng zlib glesv2 openal sndfile libcurl pugixml)

# What src/platform/ is written on. No other folder may include these.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
                      PkgConfig::system box2d::box2d glm::glm nlohmann_json::nlohmann_json
                      spdlog::spdlog)
