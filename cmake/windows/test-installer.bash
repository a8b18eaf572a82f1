# SPDX-License-Identifier: MIT
# The installer's checks under Wine, sourced by test-packages once the zip's are done: in its
# fresh prefix, on its X server, with its helpers (fail, pass, program_window, close_window,
# wait_for_exit) and its $work, $zip, $installer, $folder (the unpacked zip) and $user_dir.
#   - a silent install: the program, a Start-menu shortcut at it, no desktop shortcut unasked, and
#     one entry in "Programs and Features" with the name, version, publisher, website, size in
#     KiB of the installed files and an icon the shell extracts, read from the registry;
#   - the installed program starts from its Start-menu shortcut;
#   - an upgrade over version 0.9.0, made here of the same script with a file that this version no
#     longer ships and without one it brought, installed with /DESKTOP: still one entry, now of
#     this version, exactly this version's files plus the user's own, and both shortcuts kept, at
#     the program;
#   - after each, the silent uninstall takes away everything the installer put there.
drive="$WINEPREFIX/drive_c"
installed="$user_dir/AppData/Local/Programs/Quintaro"
install_location="C:\\users\\$(basename "$user_dir")\\AppData\\Local\\Programs\\Quintaro"
program="$install_location\\quintaro.exe"
start_menu_shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quintaro.lnk"
desktop_shortcut="$user_dir/Desktop/Quintaro.lnk"
uninstall_keys='Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="HKCU\\$uninstall_keys\\Quintaro"
version=$(basename "$installer" | sed 's/^quintaro-\(.*\)-setup\.exe$/\1/')
files_of_prefix() { (cd "$drive" && find . | LC_ALL=C sort); }

# The older version, made while the first install runs; compressed the quick way, which the
# script's own choice would otherwise override (makensis warns of that, hence -V1).
old_stage="$work/old/$(basename "$zip" .zip)"
unzip -q "$zip" -d "$work/old"
rm -r "$old_stage/translations"
mkdir "$old_stage/imageformats"
printf 'Only version 0.9.0 ships this.\r\n' >"$old_stage/imageformats/dropped-since.txt"
old_installer="$work/quintaro-0.9.0-setup.exe"
"$source_dir/cmake/windows/make-installer" "$old_stage" "$old_installer" 0.9.0 \
    "Quintaro developers" https://quintaro.example.com -V1 '-XSetCompressor /FINAL zlib' \
    >"$work/old-installer.log" 2>&1 &
old_installer_job=$!
children+=("$old_installer_job")

# The shell's own reading of an icon location, as "Programs and Features" reads DisplayIcon.
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -municode -static -s \
    -o "$work/icon_of.exe" "$source_dir/cmake/windows/icon_of.cpp" -lshlwapi -lshell32

# Runs installer or uninstaller $1 with switches $2..., to its end.
run_silently() {
    local status=0
    wine "$@" >/dev/null 2>&1 || status=$?
    wineserver --wait
    [ "$status" -eq 0 ] || fail "${1##*/} ${*:2} ended with status $status"
}
# The uninstall entry's values, one "NAME<tab>TYPE<tab>DATA" line each; none without the entry.
entry_values() {
    { wine reg query "$key" 2>/dev/null || true; } | tr -d '\r' |
        sed -n 's/^    \([^ ]*\)    \(REG_[A-Z_]*\)    \(.*\)$/\1\t\2\t\3/p'
}
# Whether shortcut $1 starts the installed program: the path Windows resolves it by.
points_at_program() {
    [ -f "$1" ] && strings "$1" | grep -qxF "$program"
}

# The installed files' size in KiB, as the registry shows a DWORD.
installed_size() {
    find "$installed" -type f -printf '%s\n' |
        awk '{ bytes += $1 } END { printf "0x%x", int(bytes / 1024) }'
}
# How many entries of "Programs and Features", the user's and the machine's, are named Quintaro.
entries_named_quintaro() {
    local hive
    for hive in HKCU HKLM; do
        wine reg query "$hive\\$uninstall_keys" /s 2>/dev/null || true
    done | tr -d '\r' | grep -c '^    DisplayName    REG_SZ    Quintaro$' || true
}

# The entry "Programs and Features" shows, for version $1 installed in $installed.
check_entry() {
    local values name type data entries
    values=$(entry_values)
    [ -n "$values" ] || fail "version $1 made no entry in Programs and Features"
    while IFS='|' read -r name type data; do
        grep -qxF "$name"$'\t'"$type"$'\t'"$data" <<<"$values" ||
            fail "version $1's entry has not $name $type $data but:" \
                "$(grep "^$name"$'\t' <<<"$values")"
    done <<EXPECTED
DisplayName|REG_SZ|Quintaro
DisplayVersion|REG_SZ|$1
Publisher|REG_SZ|Quintaro developers
URLInfoAbout|REG_SZ|https://quintaro.example.com
DisplayIcon|REG_SZ|$program,0
InstallLocation|REG_SZ|$install_location
UninstallString|REG_SZ|"$install_location\\uninstall.exe"
QuietUninstallString|REG_SZ|"$install_location\\uninstall.exe" /S
EstimatedSize|REG_DWORD|$(installed_size)
NoModify|REG_DWORD|0x1
NoRepair|REG_DWORD|0x1
EXPECTED
    wine "$work/icon_of.exe" "$(sed -n 's/^DisplayIcon\tREG_SZ\t//p' <<<"$values")" ||
        fail "version $1's entry shows no icon"
    entries=$(entries_named_quintaro)
    [ "$entries" = 1 ] ||
        fail "after version $1, Programs and Features lists Quintaro $entries times"
}

# The silent uninstall, after $1: no entry, no shortcut and no file it put there stays.
uninstall_leaving_nothing() {
    local shortcut
    run_silently "$installed/uninstall.exe" /S
    # It goes on in a copy of itself that its first process starts.
    sleep 1
    wineserver --wait
    wine reg query "$key" >/dev/null 2>&1 && fail "after $1, the uninstall entry is still there"
    for shortcut in "$start_menu_shortcut" "$desktop_shortcut"; do
        [ ! -e "$shortcut" ] || fail "after $1, the uninstaller left ${shortcut#"$user_dir"/}"
    done
    # That copy is in %TEMP%\~nsuN.tmp, which it cannot take away while it runs; the folder, empty
    # once it has ended, is left to Windows' temporary files.
    find "$user_dir/AppData/Local/Temp" "$drive/users"/*/Temp -maxdepth 1 -name '~nsu*.tmp' \
        -type d -empty -delete 2>/dev/null || true
    files_of_prefix >"$work/files-after.txt"
    if ! diff "$work/files-before.txt" "$work/files-after.txt" >"$work/files.diff"; then
        cat "$work/files.diff" >&2
        fail "after $1, the uninstaller left files behind or took others away"
    fi
}

# --- A fresh install ---------------------------------------------------------------------------
files_of_prefix >"$work/files-before.txt"
run_silently "$installer" /S
[ -f "$installed/quintaro.exe" ] || fail "the installer put no quintaro.exe in $installed"
cmp -s "$installed/quintaro.exe" "$folder/quintaro.exe" ||
    fail "the installed quintaro.exe is not the zip's"
points_at_program "$start_menu_shortcut" || fail "no Start-menu shortcut at $program"
[ ! -e "$desktop_shortcut" ] || fail "a desktop shortcut, though /DESKTOP was not given"
check_entry "$version"
pass "the installer installs silently: the program, a Start-menu shortcut, no desktop shortcut" \
    "unasked, and an entry with the publisher, version, website, size and icon"

wine start /wait /unix "$start_menu_shortcut" >"$work/installed.log" 2>&1 &
started=$!
window=$(program_window)
close_window "$window"
wait_for_exit "$started" "the installed program"
pass "the installed program starts from its Start-menu shortcut and ends"
wineserver --wait

uninstall_leaving_nothing "the fresh install"
pass "the uninstaller takes away everything the installer put there, silently"

# --- An upgrade over version 0.9.0 ---------------------------------------------------------------
wait "$old_installer_job" || fail "version 0.9.0's installer: $(cat "$work/old-installer.log")"
run_silently "$old_installer" /S /DESKTOP
check_entry 0.9.0
points_at_program "$desktop_shortcut" || fail "/DESKTOP made no desktop shortcut at $program"
own_file="$installed/Мои заметки.txt"
printf 'The user keeps this.\r\n' >"$own_file"

run_silently "$installer" /S
check_entry "$version"
(cd "$installed" && find . -type f | LC_ALL=C sort) >"$work/upgraded.txt"
{
    unzip -Z1 "$zip" | sed "s|^$(basename "$zip" .zip)/|./|"
    printf '%s\n' ./uninstall.exe "./$(basename "$own_file")"
} | LC_ALL=C sort >"$work/expected.txt"
if ! diff "$work/expected.txt" "$work/upgraded.txt" >&2; then
    fail "after the upgrade, the folder holds other files than this version's and the user's"
fi
[ ! -e "$installed/imageformats" ] || fail "the upgrade left version 0.9.0's folder imageformats"
cmp -s "$installed/quintaro.exe" "$folder/quintaro.exe" ||
    fail "the upgrade kept the old quintaro.exe"
for shortcut in "$start_menu_shortcut" "$desktop_shortcut"; do
    points_at_program "$shortcut" ||
        fail "after the upgrade, ${shortcut#"$user_dir"/} is not at $program"
done
pass "an upgrade over 0.9.0 keeps one entry, now $version, leaves none of the old files but the" \
    "user's own, and keeps both shortcuts at the program"

rm "$own_file"
uninstall_leaving_nothing "the upgrade"
pass "the uninstaller takes away everything the upgrade put there, both shortcuts and the entry"
