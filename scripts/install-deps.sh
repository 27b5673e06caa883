#!/bin/bash
# Installs the Debian 12 packages that building, running and testing Tilgora need.
set -euo pipefail
packages=(
  build-essential cmake qt6-base-dev qt6-translations-l10n libgl1-mesa-dev
  libbenchmark-dev fonts-dejavu-core fonts-liberation2 xvfb xauth imagemagick
  desktop-file-utils appstream dpkg-dev file librsvg2-bin
  qt6-charts-dev libqt6opengl6-dev poppler-utils openbox clang-format lintian ccache locales
  libxlsxwriter-dev zlib1g-dev libminizip-dev pkgconf python3-openpyxl
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Our users run a German locale; the tests run under it as well.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
