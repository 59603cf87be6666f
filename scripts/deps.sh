#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by ./play and ./test; never downloads anything else.

BB_BASE_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-dejavu-core libstb-dev libgles-dev libegl-dev libgl1-mesa-dri xvfb xauth xdotool)
# The fuzz step: clang with libFuzzer and the sanitizer runtimes.
BB_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The balance report's picture.
BB_REPORT_PACKAGES=(python3 python3-matplotlib)

bb_missing_packages() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$pkg"
    fi
  done
}

# bb_ensure_packages pkg... : installs what is missing (as root) or prints the command and fails.
bb_ensure_packages() {
  local missing
  mapfile -t missing < <(bb_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    if ! DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
      apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    return 1
  fi
}
