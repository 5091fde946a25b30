#!/bin/sh
# Checks for what the build and the tests need; installs it from Debian's
# packages when run as root, otherwise says what to install.
missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
[ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
[ -f /usr/include/term.h ] || missing="$missing libncurses-dev"
command -v tmux >/dev/null 2>&1 || missing="$missing tmux"
[ -f /usr/include/CLI/CLI.hpp ] || missing="$missing libcli11-dev"
[ -f /usr/include/nlohmann/json.hpp ] || missing="$missing nlohmann-json3-dev"
[ -f /usr/include/libxml2/libxml/parser.h ] || missing="$missing libxml2-dev"
[ -f /usr/include/pugixml.hpp ] || missing="$missing libpugixml-dev"
command -v xmllint >/dev/null 2>&1 || missing="$missing libxml2-utils"
command -v rsvg-convert >/dev/null 2>&1 || missing="$missing librsvg2-bin"
command -v jq >/dev/null 2>&1 || missing="$missing jq"
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing:$missing"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing && exit 0
fi
echo "curvecalc needs these Debian packages:$missing" >&2
echo "Install them with: sudo apt-get install$missing" >&2
exit 1
