#!/usr/bin/env bash
# Installs the Debian packages the build, the baker and the tests need.
# Idempotent: packages already present are skipped, and nothing is done when
# everything is there. Runs apt as root directly, or through sudo otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libpugixml-dev libmbedtls-dev
  libcurl4-openssl-dev libsqlite3-dev libcli11-dev zlib1g-dev libcairo2-dev libfreetype-dev libvorbis-dev libstb-dev
  libespeak-ng-dev espeak-ng-data libsamplerate0-dev
  fonts-noto-cjk fonts-dejavu-core
  libhyphen-dev hyphen-en-us hyphen-de hyphen-fr hyphen-es hyphen-pt-br hyphen-it hyphen-nl hyphen-ru
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us
  openssl desktop-file-utils appstream
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
