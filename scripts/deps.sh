# Sourced by the set-up scripts: installs the Debian packages that are missing.
# Usage: ensure_packages pkg...
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# help2man makes the man pages from the programs' --help during the build.
# The study sheet is set in DejaVu Sans, which has its arrows and signs. The
# toolkit's private headers let the accessibility tests make the platform's
# accessibility active, as a screen reader's bridge does.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  fonts-liberation fonts-dejavu-core help2man)
# The validators of the desktop entry and the metainfo, cpack's dependency
# finder (dpkg-dev) and bash-completion check the installed tree and the package.
# pdflatex (texlive-latex-base) compiles the study sheet's LaTeX. The AT-SPI
# bindings, the accessibility bus and a session bus hear the program as a
# screen reader does.
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool imagemagick desktop-file-utils appstream dpkg-dev bash-completion xclip
  poppler-utils librsvg2-bin texlive-latex-base python3-pyatspi at-spi2-core dbus)
