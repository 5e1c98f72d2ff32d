# The Debian packages that the project needs, and a way to get the missing ones. Sourced by ./play and ./check.

# The build writes its tables of capitals, composition, clusters and directions with python3 from unicode-data,
# the Unicode Character Database, for both builds alike.
common_packages=(
    g++ cmake ninja-build pkg-config nlohmann-json3-dev libfmt-dev libutfcpp-dev libcli11-dev
    fonts-bebas-neue fonts-league-spartan fonts-dseg fonts-inter python3 unicode-data
)
# Names in other scripts: the fonts of the system serve what the game's fonts lack, as in a browser. Noto for
# Arabic, Hebrew, the Indic scripts and Thai; WenQuanYi Micro Hei, 5 MB, for Chinese, Japanese and Korean;
# Symbola for emoji, since SDL_ttf draws a colour emoji font at its one size only.
desktop_packages=(
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev libgtest-dev libgmock-dev
    libbenchmark-dev libfontconfig-dev libfribidi-dev fonts-noto-core fonts-wqy-microhei fonts-symbola
)
web_packages=(emscripten fonttools python3-brotli librsvg2-bin)
check_packages=(clang-format clang-tidy xvfb xdotool chromium jq)

install_missing() {
    local missing=() package
    for package in "$@"; do
        [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Going on, in the hope that you have the likes of: ${missing[*]}" >&2
        return 0
    fi
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -qq --yes --no-install-recommends "${missing[@]}" >/dev/null
}
