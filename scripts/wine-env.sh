# shellcheck shell=bash
# Sourced by wine-run and wine-stop: the Wine environment of one build folder.
#
# vorn_wine_env PATH exports the variables every Wine call of the build shares. The prefix is
# $VORN_WINEPREFIX when set, else "wineprefix" in the build folder that holds PATH (the nearest
# folder upwards with a CMakeCache.txt; PATH's own folder when there is none).

vorn_wine_env() {
  local dir
  if [ -d "$1" ]; then dir=$(cd "$1" && pwd -P); else dir=$(cd "$(dirname "$1")" && pwd -P); fi
  if [ -z "${VORN_WINEPREFIX:-}" ]; then
    local build=$dir
    while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
    [ -f "$build/CMakeCache.txt" ] || build=$dir
    VORN_WINEPREFIX=$build/wineprefix
  fi
  case $VORN_WINEPREFIX in /*) ;; *) VORN_WINEPREFIX=$PWD/$VORN_WINEPREFIX ;; esac
  export VORN_WINEPREFIX
  export WINEPREFIX=$VORN_WINEPREFIX
  # Japanese locale: the ANSI code page is 932, as on the systems the host runs on.
  export LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
