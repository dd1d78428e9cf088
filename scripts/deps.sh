# Sourced by the scripts: installs the Debian packages the build needs when any is missing.
DORV_PACKAGES="qt6-base-dev qt6-websockets-dev qt6-multimedia-dev qt6-webengine-dev \
qt6-svg-dev qt6-httpserver-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
gstreamer1.0-libav libqrencode-dev libssl-dev libbenchmark-dev libgtest-dev libgmock-dev cmake ninja-build g++ \
pkg-config fonts-noto-core fonts-noto-extra fonts-liberation2 openssl xauth xvfb clang clang-format libclang-rt-14-dev"

dorv_install_deps() {
    local missing=""
    for p in $DORV_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "installing:$missing"
    if [ "$(id -u)" = 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq || return 1
        apt-get install -y -qq --no-install-recommends $missing || return 1
    else
        echo "missing Debian packages; run:"
        echo "  sudo apt-get install -y --no-install-recommends$missing"
        return 1
    fi
}

dorv_configure_and_build() {
    local dir=$1; shift
    local gen=""
    [ -f "$dir/CMakeCache.txt" ] || gen="-G Ninja"
    cmake -S "$DORV_ROOT" -B "$dir" $gen "$@" >/dev/null || return 1
    cmake --build "$dir" --parallel "${DORV_JOBS:-$(nproc)}" ${DORV_TARGET:+--target $DORV_TARGET}
}
