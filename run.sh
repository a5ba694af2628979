#!/bin/sh
# Sets up (packages, build) and plays the game: a window when a display is present,
# the scripted headless demo otherwise.
set -e
ROOT=$(cd "$(dirname "$0")" && pwd)
case "${1:-}" in
    -h|--help)
        cat <<USAGE
Usage: ./run.sh [--headless] [game options]
       ./run.sh --web
  --web: builds the browser version (WebAssembly + WebGL, scripts/web.sh) into build-web/site/,
    serves it on http://127.0.0.1:8080/ (WEDDING_WEB_PORT to change) and prints the address;
    touch or the mouse is the finger, Escape or the browser's back is the back key.
  Installs what is missing (as root; otherwise prints the apt-get line), builds into build/,
  then plays the game:
  - with a display (DISPLAY or WAYLAND_DISPLAY set): opens the game's window; the mouse is the
    finger, Escape or Backspace is the back key, typing goes into the focused box, and the game
    pauses while the window is minimised or has lost focus.
  - without a display, or with --headless: plays the built-in demo, the whole story: launch, home,
    level selection, then every level in order, each entered by a tap on its picture and played to
    its end, its next button leading on, to the ceremony's end. One line per step; a screenshot of
    each level at its start and when done in out/demo/levels/ (launch, home and level selection in
    out/demo/story/), and every one of them as a captioned tile on out/demo/story.png.
    --screen WxH plays it on another phone (default 1080x1920).
  Other options go to build/wedding (see build/wedding --help).
USAGE
        exit 0 ;;
    --web)
        . "$ROOT/scripts/setup.sh"
        ensure_packages
        ensure_npm  # the browser build checks for the whole toolchain, npm included
        exec "$ROOT/scripts/web.sh" serve ;;
esac
. "$ROOT/scripts/setup.sh"
build_game wedding
if [ "${1:-}" = "--headless" ] || { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; }; then
    [ "${1:-}" = "--headless" ] && shift
    exec "$ROOT/build/wedding" --headless --out "$ROOT/out/demo" "$@"
fi
status=0
# Only a real display: otherwise SDL quietly falls back to its invisible offscreen driver and
# the game runs on with no window.
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-x11,wayland} "$ROOT/build/wedding" "$@" || status=$?
if [ "$status" = 3 ]; then
    # A display is set but no window could be opened: play the headless demo instead.
    echo "No window could be opened; playing the headless demo instead."
    exec "$ROOT/build/wedding" --headless --out "$ROOT/out/demo"
fi
exit "$status"
