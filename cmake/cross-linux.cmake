# Shared by the ARM toolchain files: Debian's cross compiler for WEDDING_TRIPLET, the multiarch
# libraries of that processor (apt-get install libfoo-dev:ARCH) and qemu-user to run what it builds.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${WEDDING_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${WEDDING_TRIPLET}-g++)
# Headers and libraries of the target come from the multiarch folders of the root file system;
# programs (python3, javac, pngquant) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/lib/${WEDDING_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${WEDDING_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# The target's programs run under qemu with the root as their library root: the multiarch
# libraries and the target's dynamic loader live there (-L /usr/TRIPLET mixes two glibc builds).
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${WEDDING_QEMU_CPU} -L /)
# Resources are drawn by the build machine's tools: the native build's folder, see WEDDING_NATIVE_BUILD.
