# 64-bit ARM phones, cross-compiled on Debian and run under qemu-user:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DWEDDING_NATIVE_BUILD=$PWD/build
# (scripts/cross.sh arm64 does it all, packages included.)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(WEDDING_TRIPLET aarch64-linux-gnu)
set(WEDDING_QEMU_CPU aarch64)
set(WEDDING_TARGET_JDK /usr/lib/jvm/java-17-openjdk-arm64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
