# Every outside library, found once. All come from Debian 12 packages (scripts/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(Freetype REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle hogweed)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_path(TINYGLTF_INCLUDE_DIR tiny_gltf.h REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
# The social web app's window, run by a helper program of its own; the game builds and plays without it.
pkg_check_modules(WEBKITGTK IMPORTED_TARGET webkit2gtk-4.1)
if(NOT WEBKITGTK_FOUND)
    message(STATUS "WebKitGTK (libwebkit2gtk-4.1-dev) not found: orvandel-webview is left out, and the game "
                   "plays without the social web app")
endif()
# A real HTTP server on loopback: the development back end and the network tests.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The chat's XMPP client.
pkg_check_modules(STROPHE REQUIRED IMPORTED_TARGET libstrophe)
if(ORV_TESTS)
    find_package(GTest REQUIRED)
    # The chat tests start their own chat server.
    find_program(PROSODY prosody REQUIRED)
    include(GoogleTest)
endif()
find_package(benchmark QUIET)
# The Java bridge: JNI's headers at build time; libjvm is loaded when the game first asks for Java, so the game
# also runs without a JDK. Our own Java classes are compiled into one jar.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
    set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64) # Debian's JDK, also when another one is on the machine
endif()
find_package(JNI REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
