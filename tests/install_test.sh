#!/usr/bin/env bash
# Installs into a scratch folder, and checks that the launcher is valid and finds what it names.
# Usage: install_test.sh BUILD_FOLDER
set -euxo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix"

launcher=$prefix/share/applications/informatics-quiz.desktop
desktop-file-validate "$launcher"
test -x "$prefix/bin/$(sed -n 's/^Exec=//p' "$launcher")"
test -s "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$launcher").svg"
