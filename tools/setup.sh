# Shared by ./play and ./check, which source it from the top of the checkout.

# install_packages play|check: installs what is missing of packages.txt; ./play stops at the list's first empty line.
install_packages() {
    local wanted installed missing=() package
    if [[ $1 == play ]]; then wanted=$(sed '/^$/,$d; /^#/d' packages.txt); else wanted=$(sed '/^#/d' packages.txt); fi
    if ! command -v dpkg-query >/dev/null; then
        [[ -d build ]] || echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        [[ $'\n'$installed == *$'\n'"$package installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ through sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# A compiler can take most of a gigabyte, so memory may be scarcer than cores.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}
