#!/bin/bash
# Builds the Debian package tilgora_<version>_<arch>.deb into the repository's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTILGORA_BENCH=OFF >/dev/null
cmake --build build-deb --target tilgora -j"$(nproc)"
rm -f build-deb/tilgora_*.deb
(cd build-deb && cpack -G DEB)
cp build-deb/tilgora_*.deb .
ls tilgora_*.deb
