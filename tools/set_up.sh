# Shared by ./play and ./test, which source it from the project's top folder.

# Where the set-up keeps the whole output of what it installs; the build's, when no terminal shows it, is in the build
# folder's build.log.
SET_UP_LOG=build/set-up.log
# Left while the login service that Debian's fluidsynth package turns on is still to be switched off, so that a run
# that failed to do it tries again next time.
SERVICE_PENDING=build/fluidsynth-service.pending
SERVICE_LINK=/etc/systemd/user/default.target.wants/fluidsynth.service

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
    ((${#missing[@]})) || [[ -e $SERVICE_PENDING ]] || return 0

    if ((EUID != 0)); then
        # Asked before anything is said or run: sudo -v asks for the password at most once, and keeps it for the
        # calls that follow. A user whom sudo refuses is told once what to do as root.
        if ! command -v sudo >/dev/null || ! { sudo -n true 2>/dev/null || sudo -v; }; then
            if ((${#missing[@]})); then
                echo "Please install these packages as root, then try again: apt-get install ${missing[*]}" >&2
                exit 1
            fi
            echo "The fluidsynth service that its package turns on at login is still on; to switch it off, run as" \
                 "root: systemctl --global disable fluidsynth.service" >&2
            return 0
        fi
        as_root=(sudo)
    fi
    mkdir -p "$(dirname "$SET_UP_LOG")"
    : >"$SET_UP_LOG"
    if ((${#missing[@]})); then
        # The bake runs the synthesiser on its own, but Debian's package also starts it at every login for every user.
        [[ " ${missing[*]} " != *" fluidsynth "* ]] || : >"$SERVICE_PENDING"
        echo "Installing ${#missing[@]} Debian packages and what they need (the whole output: $SET_UP_LOG)"
        "${as_root[@]}" apt-get update >>"$SET_UP_LOG" 2>&1 || show_log_and_fail "$SET_UP_LOG" "apt-get update failed"
        "${as_root[@]}" env LC_ALL=C apt-get install --print-uris -y --no-install-recommends "${missing[@]}" \
            2>>"$SET_UP_LOG" | tee -a "$SET_UP_LOG" | awk '
                function size(bytes) { return bytes >= 1e9 ? sprintf("%.1f GB", bytes / 1e9) : sprintf("%.0f MB", bytes / 1e6) }
                /newly installed/ { count = $3 }
                /^'\''/ { download += $3 }
                /^After this operation/ { disk = $4 * ($5 == "GB" ? 1e9 : $5 == "MB" ? 1e6 : $5 == "kB" ? 1e3 : 1) }
                END { printf "%d packages in all: a download of %s, %s on disk\n", count, size(download), size(disk) }' ||
            show_log_and_fail "$SET_UP_LOG" "apt-get can't install them"
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
            >>"$SET_UP_LOG" 2>&1 || show_log_and_fail "$SET_UP_LOG" "apt-get install failed"
        echo "Installed them"
    fi
    [[ ! -e $SERVICE_PENDING ]] || switch_off_login_service
}

# Leaves the service as the user would have it had they turned it off: with systemctl where there is one, and where
# there is none (a minimal system, a container), by removing the link that the package made.
switch_off_login_service() {
    if command -v systemctl >/dev/null; then
        "${as_root[@]}" systemctl --global disable --quiet fluidsynth.service >>"$SET_UP_LOG" 2>&1 || true
    fi
    [[ ! -L $SERVICE_LINK ]] || "${as_root[@]}" rm -f "$SERVICE_LINK" >>"$SET_UP_LOG" 2>&1 || true
    if [[ -L $SERVICE_LINK ]]; then
        echo "Could not switch off the fluidsynth service that its package turns on at login (see $SET_UP_LOG)." \
             "The game plays all the same; the next run tries again, or run: sudo systemctl --global disable" \
             "fluidsynth.service" >&2
        return
    fi
    rm -f "$SERVICE_PENDING"
    echo "Switched off the fluidsynth service that its package turns on at login"
}

# Shows the end of a log, says what failed, and ends the run.
show_log_and_fail() {
    tail -n 40 "$1" >&2
    echo "$2; the whole output is in $1" >&2
    exit 1
}

# Builds targets of a configured folder. On a terminal ninja keeps its progress on one line; elsewhere the whole
# output goes to the log, and only a failure's last lines are shown.
build() {
    local folder=$1 log=$1/build.log
    shift
    if [[ -t 1 ]]; then
        cmake --build "$folder" "$@"
    else
        echo "Building (the whole output: $log)"
        cmake --build "$folder" "$@" >"$log" 2>&1 || show_log_and_fail "$log" "The build failed"
    fi
}

# Configures a build folder from a preset. What cmake says on the way is left out; its warnings and errors are shown.
configure() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
}
