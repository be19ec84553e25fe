#!/bin/sh
# Installs the Debian packages the build needs; skips what is already present.
set -eu
PKGS="build-essential cmake ninja-build pkg-config ccache
libsdl2-dev libsdl2-mixer-dev libepoxy-dev libcairo2-dev libpango1.0-dev
zlib1g-dev libpugixml-dev nlohmann-json3-dev libstb-dev
libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
libgl1-mesa-dri libegl-mesa0 libegl1 xdg-utils
fonts-dejavu-core fonts-tlwg-loma-ttf fonts-wqy-microhei"
missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing:$missing"
$SUDO apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
