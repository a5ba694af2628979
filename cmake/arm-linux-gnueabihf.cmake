# 32-bit ARM phones (ARMv7, hard float), cross-compiled on Debian and run under qemu-user:
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake -DWEDDING_NATIVE_BUILD=$PWD/build
# (scripts/cross.sh armhf does it all, packages included.)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(WEDDING_TRIPLET arm-linux-gnueabihf)
set(WEDDING_QEMU_CPU arm)
set(WEDDING_TARGET_JDK /usr/lib/jvm/java-17-openjdk-armhf)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
# GCC notes on every std::map iterator that their passing changed in GCC 7.1; all of the game is
# built by one compiler, so the note says nothing here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
