# Shared by ./play and ./test, which source it from the project's top folder.

# Prints the packages of the named parts of packages.txt.
packages_of() {
    awk -v wanted=" $* " '
        /^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        on && !/^#/ { for (i = 1; i <= NF; i++) print $i }' packages.txt
}

install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. If the build stops, install what your system" >&2
        echo "calls these Debian packages:" $(packages_of "$@") >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install these packages as root, then try again: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

    # The bake runs the synthesiser on its own, but Debian's package also starts it at every login for every user.
    if [[ " ${missing[*]} " == *" fluidsynth "* ]] && command -v systemctl >/dev/null; then
        "${as_root[@]}" systemctl --global disable --quiet fluidsynth.service
        echo "Switched off the fluidsynth service that its package turns on at login"
    fi
}
