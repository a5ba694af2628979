#!/bin/sh
# The browser build (WebAssembly + WebGL 1) with Debian's emscripten, and its tests in a headless Chromium.
#   scripts/web.sh deps    builds zlib, libpng, libjpeg-turbo, FreeType and pugixml from Debian source
#                          packages into build-web-deps/ (once; cached)
#   scripts/web.sh build   the above, the generated resources (native build/), then build-web/site/
#   scripts/web.sh serve   build, then serves build-web/site/ on 127.0.0.1 (WEDDING_WEB_PORT, default 8080)
#   scripts/web.sh test    build, then plays it in a headless Chromium (tests/web/)
#   scripts/web.sh browser [node --test options]   the browser tests alone, on the last build
#   scripts/web.sh measure download sizes, load to first frame, frame rates (build-web/web-figures.json)
#   scripts/web.sh check   exits 0 when the toolchain is installed (emcc, chromium, node, npm)
# Debian packages: emscripten chromium nodejs (with npm) pngquant (apt-get install --no-install-recommends ...).
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DEPS=${WEDDING_WEB_DEPS:-$ROOT/build-web-deps}
WEB=${WEDDING_WEB_BUILD:-$ROOT/build-web}
NATIVE=${WEDDING_NATIVE_BUILD:-$ROOT/build}
# Every core: the pictures' quantising and the compiles are independent of one another.
JOBS=${WEDDING_WEB_JOBS:-$(nproc 2>/dev/null || echo 4)}
STARTED=$(date +%s)

# A line per stage, with the time since the build began.
stage() {
    echo "web build [$(( $(date +%s) - STARTED )) s]: $*"
}
# Debian's emscripten looks for its node modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

have_toolchain() {
    command -v emcc >/dev/null 2>&1 && command -v em++ >/dev/null 2>&1 &&
        command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 &&
        { [ -x /usr/bin/chromium ] || [ -n "${WEDDING_CHROMIUM:-}" ]; }
}

need_toolchain() {
    have_toolchain && return 0
    echo "The browser build needs Debian's emscripten, chromium, nodejs and npm:"
    echo "  sudo apt-get install -y --no-install-recommends emscripten chromium nodejs npm pngquant"
    exit 1
}

# Debian source packages through a private source list: /etc/apt stays untouched.
fetch_sources() {
    apt="$DEPS/apt"
    mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$DEPS/src"
    : > "$apt/none"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$apt/parts/deb-src.sources"
    else
        # The one-line format of older installations.
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$apt/parts/deb-src.list"
    fi
    set -- -o Dir::Etc::SourceList="$apt/none" -o Dir::Etc::SourceParts="$apt/parts" \
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
    apt-get "$@" update -qq
    # The security suite carries no sources of libpng and zlib: name the release.
    (cd "$DEPS/src" && apt-get "$@" source --download-only freetype pugixml libpng1.6/bookworm zlib/bookworm libjpeg-turbo)
    for dsc in "$DEPS"/src/*.dsc; do
        (cd "$DEPS/src" && dpkg-source --no-check -x "$dsc" >/dev/null)
    done
}

# src_dir PREFIX: the unpacked source folder whose name starts with PREFIX.
src_dir() {
    for d in "$DEPS"/src/"$1"*/; do
        [ -d "$d" ] && { echo "${d%/}"; return 0; }
    done
    echo "no unpacked source for $1 in $DEPS/src" >&2
    return 1
}

# write_pc NAME LIBS: a pkg-config file for a library installed without one.
write_pc() {
    cat > "$DEPS/prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$DEPS/prefix
Name: $1
Description: $1 for emscripten
Version: 0
Cflags: -I\${prefix}/include
Libs: -L\${prefix}/lib $2
PC
}

build_deps() {
    need_toolchain
    if [ -f "$DEPS/prefix/.done" ]; then
        stage "the browser's libraries are built already ($DEPS)"
        return 0
    fi
    stage "building the browser's libraries from Debian sources into $DEPS (once)"
    if ! ls "$DEPS"/src/*.dsc >/dev/null 2>&1; then
        stage "fetching the sources of zlib, libpng, libjpeg-turbo, FreeType and pugixml"
        fetch_sources
    fi
    prefix="$DEPS/prefix"
    rm -rf "$prefix" "$DEPS/work"
    mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$DEPS/work"

    # zlib's own CMake fails under emcmake; its sources are few enough to compile directly.
    z=$(src_dir zlib-)
    cp "$z/zconf.h.included" "$z/zconf.h" 2>/dev/null || true
    mkdir -p "$DEPS/work/zlib"
    for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
        emcc -O2 -DZ_HAVE_UNISTD_H -I"$z" -c "$z/$c.c" -o "$DEPS/work/zlib/$c.o"
    done
    emar rcs "$prefix/lib/libz.a" "$DEPS"/work/zlib/*.o
    stage "zlib built; libpng next"
    cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"
    write_pc zlib "-lz"

    common="-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$prefix -DCMAKE_PREFIX_PATH=$prefix
        -DZLIB_LIBRARY=$prefix/lib/libz.a -DZLIB_INCLUDE_DIR=$prefix/include -DBUILD_SHARED_LIBS=OFF"
    # shellcheck disable=SC2086
    emcmake cmake -S "$(src_dir libpng1.6-)" -B "$DEPS/work/png" $common -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF >/dev/null
    cmake --build "$DEPS/work/png" -j "$JOBS" --target install >/dev/null
    stage "libpng built; libjpeg-turbo next"
    # Its type-size probes misread wasm32 under emcmake: size_t and unsigned long are 4 bytes.
    # shellcheck disable=SC2086
    emcmake cmake -S "$(src_dir libjpeg-turbo-)" -B "$DEPS/work/jpeg" $common -DENABLE_SHARED=OFF \
        -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib" \
        -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 >/dev/null
    cmake --build "$DEPS/work/jpeg" -j "$JOBS" --target install >/dev/null
    # Its install skips the static library when it builds for emscripten.
    cp "$DEPS/work/jpeg/libjpeg.a" "$prefix/lib/"
    write_pc libjpeg "-ljpeg"
    stage "libjpeg-turbo built; FreeType next"
    # FreeType with our zlib: its bundled copy would clash with it at link time.
    # shellcheck disable=SC2086
    emcmake cmake -S "$(src_dir freetype-)" -B "$DEPS/work/freetype" $common -DFT_REQUIRE_ZLIB=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null
    cmake --build "$DEPS/work/freetype" -j "$JOBS" --target install >/dev/null
    stage "FreeType built; pugixml next"
    # shellcheck disable=SC2086
    emcmake cmake -S "$(src_dir pugixml-)" -B "$DEPS/work/pugixml" $common >/dev/null
    cmake --build "$DEPS/work/pugixml" -j "$JOBS" --target install >/dev/null
    touch "$prefix/.done"
    stage "the browser's libraries are built"
}

# The generated resources come from the native build's tools (cairo, sox, ...).
native_resources() {
    stage "the generated pictures, sounds and fonts (native build in $NATIVE)"
    if [ ! -f "$NATIVE/build.ninja" ] && [ ! -f "$NATIVE/Makefile" ]; then
        cmake -S "$ROOT" -B "$NATIVE" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$NATIVE" -j "$JOBS" --target resources
}

# The resources to pack: the native build's, with every PNG quantised to a palette (pngquant,
# where the quality holds; most pictures keep their look at under half the bytes). Cached in
# build-web/resources/: only files newer than their packed copy are done again.
pack_resources() {
    src="$NATIVE/resources"
    dst="$WEB/resources"
    stage "packing the resources for the browser ($dst)"
    mkdir -p "$dst"
    list="$WEB/resources-changed.txt"
    (cd "$src" && find . -type f) | while IFS= read -r f; do
        if [ ! -f "$dst/$f" ] || [ "$src/$f" -nt "$dst/$f" ]; then
            mkdir -p "$(dirname "$dst/$f")"
            cp "$src/$f" "$dst/$f"
            case "$f" in *.png) printf '%s\0' "$dst/$f" ;; esac
        fi
    done > "$list"
    # Files the native build no longer makes leave the pack too.
    (cd "$dst" && find . -type f) | while IFS= read -r f; do
        [ -f "$src/$f" ] || rm -f "$dst/$f"
    done
    if [ -s "$list" ]; then
        if command -v pngquant >/dev/null 2>&1; then
            count=$(tr -cd '\0' < "$list" | wc -c)
            stage "quantising $count pictures with pngquant on $JOBS cores"
            # --skip-if-larger and the quality floor keep the original where a palette would show.
            # Small batches keep every core busy to the end (the pictures differ a lot in size).
            xargs -0 -P "$JOBS" -n 4 pngquant --skip-if-larger --force --ext .png --quality 65-95 --speed 6 \
                < "$list" 2>/dev/null || true
            stage "$count pictures quantised"
            # pngquant leaves a file it skipped older than its source: mark it done.
            xargs -0 touch < "$list"
        else
            echo "pngquant is not installed: the pictures are packed as they are (a larger download)"
        fi
    fi
    # The page's data file is made at link time: a changed picture must relink.
    [ -s "$list" ] || [ ! -f "$dst.stamp" ] && touch "$dst.stamp"
    rm -f "$list"
}

build_web() {
    build_deps
    native_resources
    pack_resources
    # Only our prefix and emscripten's own GL/EGL files: never the host's .pc files.
    sysroot=$(dirname "$(command -v emcc)")/../share/emscripten/cache/sysroot
    [ -d "$sysroot" ] || sysroot=/usr/share/emscripten/cache/sysroot
    export PKG_CONFIG_LIBDIR="$DEPS/prefix/lib/pkgconfig:$sysroot/lib/pkgconfig"
    export PKG_CONFIG_PATH=
    generator=
    command -v ninja >/dev/null 2>&1 && generator="-G Ninja"
    stage "compiling the engine and the game to WebAssembly (emscripten, in $WEB)"
    # shellcheck disable=SC2086
    emcmake cmake -S "$ROOT" -B "$WEB" $generator -DCMAKE_BUILD_TYPE=Release \
        -DWEDDING_WERROR="${WEDDING_WERROR:-OFF}" -DWEDDING_WEB_RESOURCES="$WEB/resources" \
        -DWEDDING_GAME_ICON="$NATIVE/resources/Resources/GameIcon.png" >/dev/null
    cmake --build "$WEB" -j "$JOBS" --target wedding_site
    stage "done: $WEB/site/ (index.html, index.js, index.wasm, index.data; the manifest, its icons and sw.js)"
}

# playwright-core from npm, outside the source tree; it drives Debian's chromium.
node_modules() {
    if [ ! -f "$DEPS/node/node_modules/playwright-core/package.json" ]; then
        mkdir -p "$DEPS/node"
        (cd "$DEPS/node" && npm install --no-audit --no-fund --silent playwright-core@1.56.1)
    fi
    export WEDDING_NODE_MODULES="$DEPS/node"
}

run_browser_tests() {
    need_toolchain
    [ -f "$WEB/site/index.wasm" ] || { echo "no browser build in $WEB/site: run scripts/web.sh build" >&2; exit 1; }
    node_modules
    export WEDDING_WEB_SITE="$WEB/site" WEDDING_WEB_OUT="$WEB/web-out"
    node --test --test-concurrency=2 "$@" "$ROOT"/tests/web/*.test.mjs
}

case "${1:-}" in
    check) have_toolchain; exit $? ;;
    deps) build_deps ;;
    # The browser tests share one npm install: the fixture that builds makes it, before they run.
    build) build_web; node_modules ;;
    test) shift; build_web; run_browser_tests "$@" ;;
    browser) shift; run_browser_tests "$@" ;;
    measure)
        build_web
        node_modules
        WEDDING_WEB_SITE="$WEB/site" WEDDING_WEB_OUT="$WEB/web-out" node "$ROOT/tests/web/measure.mjs" ;;
    serve)
        build_web
        exec node "$ROOT/tests/web/serve.mjs" "$WEB/site" "${WEDDING_WEB_PORT:-8080}" ;;
    *) echo "Usage: scripts/web.sh deps|build|serve|test|browser|measure|check" >&2; exit 2 ;;
esac
