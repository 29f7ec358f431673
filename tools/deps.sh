#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Tavlomi need.
# Quiet and quick when everything is there already: one dpkg-query, no apt at all.
#
#   tools/deps.sh          install what is missing (as root, or through sudo)
#   tools/deps.sh --check  only report what is missing; exit status 1 if anything is
#   tools/deps.sh --list   print the package list
set -euo pipefail

# The one list of packages. Keep it sorted within each group.
PACKAGES=(
    # toolchain; the JDK builds and runs the Java host of the JNI tests
    clang-format clang-tidy cmake default-jdk-headless g++ ninja-build pkg-config
    # libraries
    libbenchmark-dev libboost1.81-dev libcairo2-dev libcli11-dev libcurl4-openssl-dev libfmt-dev
    libgmock-dev libgtest-dev libpango1.0-dev libpugixml-dev libsdl2-dev libsdl2-image-dev
    libsdl2-mixer-dev libspdlog-dev libsqlite3-dev libssl-dev libutfcpp-dev rapidjson-dev
    # asset build: drawings, sounds, fonts, flags
    fontconfig iso-flags-svg lame librsvg2-bin python3 python3-numpy
    fonts-cherrybomb fonts-dosis fonts-liberation2 fonts-noto-color-emoji fonts-noto-core
    # running without a screen: Mesa's EGL and GL for SDL's offscreen driver, a virtual X server
    libegl1 libgl1-mesa-dri xdotool xvfb
    # wire tests only: Node.js runs npm's socket.io peers (npm itself: see below)
    nodejs
    # fuzz targets (preset fuzz): a clang whose C++20 builds the sources, with its libFuzzer
    clang-16 libclang-rt-16-dev
)

case "${1:-}" in
    --list)
        printf '%s\n' "${PACKAGES[@]}"
        exit 0
        ;;
    --check | "") ;;
    *)
        echo "usage: $0 [--check | --list]" >&2
        exit 2
        ;;
esac

declare -A installed=()
while IFS=' ' read -r name status; do
    [[ "$status" == "ii" ]] && installed["$name"]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${PACKAGES[@]}" 2>/dev/null || true)

missing=()
for package in "${PACKAGES[@]}"; do
    [[ -n "${installed[$package]:-}" ]] || missing+=("$package")
done
# Debian packs npm on its own; Node.js builds from elsewhere bundle it and conflict with that package,
# so it is asked for only when no npm is on the PATH.
command -v npm >/dev/null 2>&1 || missing+=(npm)
((${#missing[@]} == 0)) && exit 0

echo "tools/deps.sh: missing Debian packages: ${missing[*]}"
[[ "${1:-}" == "--check" ]] && exit 1

if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "tools/deps.sh: not root and no sudo; run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "tools/deps.sh: installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
