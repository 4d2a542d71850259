# Shared by ./play and ./check: installs what is missing and builds. Source it from the project's root.

BUILD_PACKAGES=(g++ cmake ninja-build ccache mold pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libcairo2-dev libpango1.0-dev libfontconfig-dev fonts-nanum fonts-dejavu-core fonts-noto-color-emoji
    libcurl4-openssl-dev libpugixml-dev nlohmann-json3-dev liblitehtml-dev libgumbo-dev libcli11-dev
    libcpp-httplib-dev libgtest-dev libgmock-dev libglib2.0-dev libx11-dev libx11-xcb-dev libxcb-shm0-dev libxext-dev)
# What typing Korean in a real window takes: a D-Bus session and Debian's two input methods with their Hangul engines.
INPUT_METHOD_PACKAGES=(dbus-daemon libglib2.0-bin ibus ibus-hangul fcitx5 fcitx5-hangul x11-utils)

say() { printf '== %s\n' "$*"; }
die() { printf '%s\n' "$*" >&2; exit 1; }

install_packages() {
    local missing=() package as_root=()
    command -v dpkg-query >/dev/null || die "This is not Debian: please install the equivalents of $*, then build with CMake."
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    say "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        die "These packages could not be installed: ${missing[*]}."
}

# set_up [further packages]
set_up() {
    local packages=("${BUILD_PACKAGES[@]}" "$@")
    command -v npm >/dev/null || packages+=(nodejs npm)
    install_packages "${packages[@]}"
    if [ ! node_modules/.package-lock.json -nt package-lock.json ]; then
        say "Fetching the figures and the title font"
        npm ci --silent --ignore-scripts --no-audit --no-fund || die "The figures and the title font could not be fetched with npm."
    fi
}

# build PRESET FOLDER [targets]
build() {
    local preset=$1 folder=$2
    shift 2
    say "Building ($preset)"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" >/dev/null || die "The build could not be configured."
    ninja -C "$folder" -j "$(nproc)" "$@" || die "The build failed."
}
