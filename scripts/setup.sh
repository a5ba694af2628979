# Sourced by run.sh and test.sh: installs missing Debian packages (as root) and configures build/
# (or WEDDING_BUILD_DIR, a folder under the root).
BUILD="$ROOT/${WEDDING_BUILD_DIR:-build}"
packages_missing() {
    for p in $(cat "$ROOT/scripts/packages.txt"); do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

ensure_packages() {
    missing=$(packages_missing | tr '\n' ' ')
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" = 0 ]; then
        echo "Installing: $missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        # shellcheck disable=SC2086
        apt-get install -y -qq --no-install-recommends $missing
    else
        echo "Some packages are missing. Install them with:"
        echo "  sudo apt-get install -y $missing"
        exit 1
    fi
}

# build_game [TARGET]: configures $BUILD and builds TARGET (default: everything, tests included).
# Warnings are errors only when WEDDING_WERROR=ON (CI sets it).
# The browser tests drive Chromium from node with an npm package. Debian's nodejs comes without
# npm; a node that brings its own npm (such as NodeSource's) conflicts with Debian's, so npm is
# only installed where it is missing, and not listed in packages.txt.
ensure_npm() {
    command -v npm >/dev/null 2>&1 && return 0
    if [ "$(id -u)" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null ||
            echo "npm could not be installed: the browser tests are left out"
    else
        echo "npm is missing (sudo apt-get install -y npm): the browser tests are left out"
    fi
}

build_game() {
    ensure_packages
    [ -n "${1:-}" ] || ensure_npm  # only the full build, which has the browser tests
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DWEDDING_WERROR="${WEDDING_WERROR:-OFF}" ${WEDDING_CMAKE_ARGS:-} >/dev/null
    if [ -n "${1:-}" ]; then
        cmake --build "$BUILD" -j "$jobs" --target "$1"
    else
        cmake --build "$BUILD" -j "$jobs"
    fi
}
