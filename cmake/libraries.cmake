# Everything here comes from the packages listed in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(COMMON REQUIRED fmt spdlog nlohmann_json glm)
pkg_check_modules(SYSTEM REQUIRED sdl2 SDL2_ttf SDL2_image glesv2 openal sqlite3)
# Unicode: bidirectional order, Arabic forms, character boundaries, folding and confusables.
find_package(ICU REQUIRED COMPONENTS uc i18n)
# Loaded when first used (see platform/http/curl_library.h and platform/host/shared_library.h), so only their headers
# are taken.
pkg_check_modules(LOADED_LATER REQUIRED libcurl libsecret-1 libnotify)

# Usable from every folder.
add_library(torvane_common_libraries INTERFACE)
target_link_libraries(torvane_common_libraries INTERFACE ${COMMON_LIBRARIES})

# Usable from platform/ alone. Only the include paths are taken from pkg-config, since its other flags would not
# match the precompiled header.
add_library(torvane_system_libraries INTERFACE)
target_include_directories(torvane_system_libraries SYSTEM INTERFACE ${SYSTEM_INCLUDE_DIRS} ${LOADED_LATER_INCLUDE_DIRS})
target_link_libraries(torvane_system_libraries INTERFACE SQLiteCpp box2d ICU::uc ICU::i18n ${SYSTEM_LIBRARIES} ${CMAKE_DL_LIBS})
