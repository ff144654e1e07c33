# shellcheck shell=bash
# Sourced by the other scripts. It moves to the top of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev fonts-liberation2 fonts-urw-base35)
# shellcheck disable=SC2034 # For the scripts that use with-desktop.
desktop_packages=(xvfb openbox x11-xkb-utils)

has_command() { command -v "$1" >/dev/null; }
has_font() { has_command fc-list && [[ -n $(fc-list "$1") ]]; }

has_qt_module() {
    local prefix
    for prefix in /usr /usr/local "${CMAKE_PREFIX_PATH:-/usr}"; do
        compgen -G "$prefix/lib*/cmake/$1" >/dev/null && return
        compgen -G "$prefix/lib/*/cmake/$1" >/dev/null && return
    done
    return 1
}

# Looks for what a Debian package provides, so that the answer holds on other systems too.
has_package() {
    case $1 in
        qt6-base-dev) has_qt_module Qt6Widgets ;;
        qt6-svg-dev) has_qt_module Qt6Svg ;;
        fonts-liberation2) has_font "Liberation Sans" ;;
        fonts-urw-base35) has_font Z003 ;;
        ninja-build) has_command ninja ;;
        xvfb) has_command Xvfb ;;
        x11-xkb-utils) has_command setxkbmap ;;
        desktop-file-utils) has_command desktop-file-validate ;;
        *) has_command "$1" ;;
    esac
}

require() {
    local package missing=() as_root=()
    for package in "$@"; do
        has_package "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    if ! has_command apt-get || { ((EUID != 0)) && ! has_command sudo; }; then
        echo "Please install these Debian packages, or their equivalents: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Usage: build PRESET [OPTION FOR cmake --build]...
build() {
    require "${build_packages[@]}"
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$@"
}
