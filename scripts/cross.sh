#!/bin/sh
# Builds the game for a phone's processor and runs its tests under qemu-user:
#   scripts/cross.sh arm64 [ctest options]   64-bit ARM, in build-arm64/
#   scripts/cross.sh armhf [ctest options]   32-bit ARM, in build-armhf/ (Mesa's softpipe draws)
# As root it installs Debian's cross toolchain, the processor's multiarch libraries and qemu-user
# first (about 1.2 GB for both processors). The pictures, sounds and fonts are the native build's
# (build/, built first if needed): the generators are build-machine programs.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
ARCH=${1:-}
case "$ARCH" in
    arm64) TOOLCHAIN=aarch64-linux-gnu ;;
    armhf) TOOLCHAIN=arm-linux-gnueabihf ;;
    *) echo "usage: scripts/cross.sh arm64|armhf [ctest options]" >&2; exit 2 ;;
esac
shift

# The packages of scripts/packages-cross.txt, ARCH standing for the processor.
cross_packages_missing() {
    for p in $(sed "s/ARCH/$ARCH/g" "$ROOT/scripts/packages-cross.txt"); do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

if ! dpkg --print-foreign-architectures | grep -qx "$ARCH"; then
    if [ "$(id -u)" != 0 ]; then
        echo "Add the $ARCH architecture first: sudo dpkg --add-architecture $ARCH && sudo apt-get update" >&2
        exit 1
    fi
    dpkg --add-architecture "$ARCH"
    apt-get update -qq
fi
missing=$(cross_packages_missing | tr '\n' ' ')
if [ -n "$missing" ]; then
    if [ "$(id -u)" = 0 ]; then
        echo "cross.sh: installing $missing"
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
    else
        echo "Some packages are missing. Install them with:" >&2
        echo "  sudo apt-get install -y $missing" >&2
        exit 1
    fi
fi

# The native build: its resources, its generator (the resource tests run it) and its wedding
# (the cross demo's dumps are compared with that program's).
. "$ROOT/scripts/setup.sh"
NATIVE="$BUILD"
echo "cross.sh: the native build ($NATIVE)"
build_game wedding
cmake --build "$NATIVE" -j "$(nproc)" --target assetgen >/dev/null

BUILD="$ROOT/build-$ARCH"
echo "cross.sh: the $ARCH build ($BUILD)"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/$TOOLCHAIN.cmake" -DWEDDING_NATIVE_BUILD="$NATIVE" \
    -DWEDDING_BENCH=OFF -DWEDDING_WERROR="${WEDDING_WERROR:-OFF}" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

# llvmpipe draws nothing under qemu-arm; softpipe is slower but conforms.
[ "$ARCH" = armhf ] && export GALLIUM_DRIVER=softpipe
echo "cross.sh: the $ARCH tests, under qemu-user"
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" "$@"
