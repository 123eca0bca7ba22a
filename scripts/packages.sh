#!/usr/bin/env bash
# The one list of Debian packages the project needs, and the installer both set-up scripts call.
# Usage: scripts/packages.sh run|test
set -euo pipefail

RUN_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libcups2-dev
    qt6-charts-dev libqt6opengl6-dev libqt6charts6
    fonts-dejavu-core fonts-inconsolata
    qt6-translations-l10n
)

TEST_PACKAGES=(
    "${RUN_PACKAGES[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev
    xvfb xauth x11-utils imagemagick xdotool
    poppler-utils
    desktop-file-utils appstream
    locales clang clang-format libclang-rt-14-dev
    cups cups-client cups-bsd printer-driver-cups-pdf util-linux
    at-spi2-core python3-pyatspi dbus openbox
    libreoffice-calc-nogui
)

case "${1:-run}" in
    run) wanted=("${RUN_PACKAGES[@]}" nlohmann-json3-dev) ;;
    test) wanted=("${TEST_PACKAGES[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
else
    SUDO=(sudo)
fi

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${SUDO[@]}" apt-get update -q
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests prove that a German locale does not change how numbers are read and written.
if [ "${1:-run}" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    "${SUDO[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
