# Shared by scripts/run and scripts/test: installs what the build needs when it is missing.
# Sourced, not run.

wortello_install_deps() {
    # What the build needs (the README's "Building from source" names the same packages); the
    # arguments add what a script needs beyond it.
    local packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev qt6-charts-dev
                    libqt6sql6-sqlite qt6-speech-dev qt6-declarative-dev qt6-tools-dev
                    qt6-l10n-tools)
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
}

wortello_jobs() {
    nproc 2>/dev/null || echo 2
}
