#!/bin/bash
# Takes the screenshots in docs/ under Xvfb with openbox, so that windows get real frames,
# and renders the first report pages with pdftoppm.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILGORA_TOOLS=ON >/dev/null
cmake --build build --target tilgora_screenshots -j"$(nproc)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
xvfb-run -a -s "-screen 0 1280x1000x24" bash -c \
  'openbox & wm=$!; sleep 1; build/tilgora_screenshots "$1"; kill $wm' _ "$out"
cp "$out"/*.png docs/
# The combined financing's workbook as LibreOffice Calc shows it, under a German locale.
if ! command -v soffice >/dev/null; then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO=sudo
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends libreoffice-calc
fi
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1100x600x24" bash -c \
  'openbox & wm=$!; sleep 1
   soffice -env:UserInstallation=file://$1/lo --calc --norestore --nologo "$1/workbook.xlsx" & calc=$!
   sleep 20; import -window root "$1/workbook-calc.png"; kill $calc $wm; wait $calc || true' _ "$out"
cp "$out/workbook-calc.png" docs/
for page in 1 2; do
  pdftoppm -png -r 60 -f $page -l $page -singlefile "$out/report.pdf" docs/report-page$page
done
ls docs
