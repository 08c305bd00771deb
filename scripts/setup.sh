# Sourced by ./run and ./test: installs the Debian packages the build needs, then configures and
# builds one CMake preset. Usage: brickyard_setup <preset> [ninja targets...]
BRICKYARD_PACKAGES=(
  cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev rapidjson-dev libsimdjson-dev libssl-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libpugixml-dev libglm-dev libbullet-dev libstb-dev libsdl2-dev
  libgl-dev libegl-dev libepoxy-dev libegl-mesa0 libgl1-mesa-dri
  libavcodec-dev libavformat-dev libswscale-dev libavutil-dev
  fonts-dejavu-core fonts-droid-fallback fonts-nanum libicu-dev tzdata openssl
)

# Packages that only one preset needs: brickyard_preset_packages <preset>
brickyard_preset_packages() {
  case "${1:-}" in
    clang|clang-check) echo clang ;;
    generators) echo python3-cairo ;;  # the content generators under content/tools draw with cairo
    format) echo clang-format ;;
  esac
}

# Usage: brickyard_missing_packages [preset]
brickyard_missing_packages() {
  local p
  for p in "${BRICKYARD_PACKAGES[@]}" $(brickyard_preset_packages "${1:-}"); do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
  done
}

# Usage: brickyard_install_packages [preset]
brickyard_install_packages() {
  local missing
  missing=$(brickyard_missing_packages "${1:-}" | tr '\n' ' ')
  [ -z "${missing// }" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends $missing" >&2
    return 1
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing
}

brickyard_setup() {
  local preset=$1; shift
  brickyard_install_packages "$preset" || return 1
  cmake --preset "$preset" >/dev/null || return 1
  cmake --build --preset "$preset" ${1:+--target "$@"} || return 1
}

# Compiles every C++ source of the tree with clang and only checks that it compiles: no objects,
# no linking, so it costs a fraction of a build. Keeps the clang build working in ./test.
brickyard_clang_check() {
  brickyard_install_packages clang-check || return 1
  cmake --preset clang-check >/dev/null || return 1
  local objects
  objects=$(ninja -C build/clang-check -t targets all | sed -n 's/^\(.*\.o\): CXX_COMPILER.*/\1/p')
  [ -n "$objects" ] || { echo "clang check: no sources found" >&2; return 1; }
  # shellcheck disable=SC2086 # one target per word
  ninja -C build/clang-check $objects
}

# Fails when a C++ source differs from the checked-in .clang-format.
brickyard_format_check() {
  brickyard_install_packages format || return 1
  find engine platform game apps tests \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 -n 100 clang-format --dry-run --Werror
}
