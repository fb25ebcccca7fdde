#!/usr/bin/env bash
# Tests the Windows installer under Wine, in one throwaway Wine prefix on a
# private X server: writes the release (scripts/release.sh win64: the MSI
# and its winget manifest) and checks the manifest; builds an older version
# of the installer (0.1.0, its Kelvane.exe a few bytes longer); then, as a
# person would, installs the older one silently, runs the installed program
# (the Wine test driver finds its window; the run leaves M1, a result and
# the history beside it), installs the release over it (a major upgrade:
# the program replaced, the person's files kept and read by the new
# program), refuses the older one over the newer, and uninstalls (the
# program, the shortcut and the entry gone, the person's files left).
# Installs what it needs with apt-get.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$KELVANE_ROOT/scripts/windows-lib.sh"

WORK=${KELVANE_INSTALLER_TEST_DIR:-$KELVANE_BUILD/installer-test}
if [ "${1:-}" != --inside-x ]; then
    ensure_packages $PACKAGING_PACKAGES
    build_windows
    "$KELVANE_ROOT/scripts/release.sh" win64 >/dev/null
    log "Checking the winget manifest"
    python3 "$KELVANE_ROOT/tests/packaging/winget_manifest_test.py" "$KELVANE_BUILD/release"
    rm -rf "$WORK"
    mkdir -p "$WORK"
    { cat "$KELVANE_EXE"; printf 'an older Kelvane'; } >"$WORK/Kelvane-older.exe"
    "$KELVANE_ROOT/scripts/make-msi.sh" "$WORK/Kelvane-older.exe" 0.1.0 "$WORK/Kelvane-0.1-win64.msi" >"$WORK/older.code"
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inside-x "$@"
fi
shift

version_text=$(sed -n 's/^#define KELVANE_VERSION_TEXT "\(.*\)"$/\1/p' "$KELVANE_ROOT/resources/resource.h")
NEWER_MSI="$KELVANE_BUILD/release/Kelvane-${version_text%.*}-win64.msi"
OLDER_MSI="$WORK/Kelvane-0.1-win64.msi"
newer_code=$(sed -n 's/^ProductCode: "\(.*\)"$/\1/p' "$KELVANE_BUILD/release/winget/manifests/k/Kelvane/Kelvane/$version_text/Kelvane.Kelvane.installer.yaml")
older_code=$(cat "$WORK/older.code")
# The program the release's installer holds.
mkdir -p "$WORK/newer"
msiextract -C "$WORK/newer" "$NEWER_MSI" >/dev/null
NEWER_EXE=$(find "$WORK/newer" -name Kelvane.exe)

wine_env C.UTF-8
export WINEPREFIX="$WORK/prefix"
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
prepare_wine_prefix unmanaged
wineserver -p  # one Wine server for all the steps below

passes=0 failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        log "  ok: $what"
        passes=$((passes + 1))
    else
        log "  FAILED: $what"
        failures=$((failures + 1))
    fi
}
# A folder of the user's profile as Wine sees it, as a Unix path.
profile_folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
fails() { ! "$@"; }
msiexec_quiet() { wine msiexec "$@" /qn >/dev/null 2>&1; }
# Kelvane's lines in the list of installed programs ("{CODE}|||Kelvane").
kelvane_entries() { wine uninstaller --list 2>/dev/null | tr -d '\r' | grep '|||Kelvane$' || true; }
# The installed-programs entry's DisplayVersion: under HKCU as Windows keeps
# a per-user product's, or under HKLM where Wine keeps it.
entry_version() {
    local key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" root
    for root in HKCU HKLM; do
        wine reg query "$root\\$key" /v DisplayVersion 2>/dev/null | tr -d '\r' | awk '$1 == "DisplayVersion" { print $3 }' |
            grep . && return 0
    done
    return 1
}
run_installed_program() {
    wine "$KELVANE_WINE_TESTS" --gtest_brief=1 --kelvane="$(windows_path "$PROGRAM")" \
        --gtest_also_run_disabled_tests --gtest_filter='DISABLED_InstalledProgram.*' >"$WORK/driver.log" 2>&1 ||
        { cat "$WORK/driver.log" >&2; return 1; }
}

INSTALL_DIR="$(profile_folder LOCALAPPDATA)/Programs/Kelvane"
PROGRAM="$INSTALL_DIR/Kelvane.exe"
SHORTCUT="$(profile_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Kelvane.lnk"

log "Installing Kelvane 0.1.0 ($OLDER_MSI)"
check "msiexec /i /qn succeeds without administrator rights" msiexec_quiet /i "$(windows_path "$OLDER_MSI")"
check "Kelvane.exe is in %LOCALAPPDATA%\\Programs\\Kelvane" cmp -s "$PROGRAM" "$WORK/Kelvane-older.exe"
check "the Start-menu shortcut exists" test -f "$SHORTCUT"
check "the installed programs list Kelvane" test "$(kelvane_entries)" = "$older_code|||Kelvane"
check "the entry says 0.1.0" test "$(entry_version "$older_code")" = 0.1.0
check "the installed program starts and keeps its settings" run_installed_program
cp "$INSTALL_DIR/Kelvane.dat" "$WORK/Kelvane.dat.kept"
cp "$INSTALL_DIR/KelvaneHistory.txt" "$WORK/KelvaneHistory.txt.kept"

log "Upgrading to Kelvane $version_text ($NEWER_MSI)"
check "msiexec /i /qn succeeds" msiexec_quiet /i "$(windows_path "$NEWER_MSI")"
check "the new Kelvane.exe replaced the old" cmp -s "$PROGRAM" "$NEWER_EXE"
check "Kelvane.dat is kept as it was" cmp -s "$INSTALL_DIR/Kelvane.dat" "$WORK/Kelvane.dat.kept"
check "the history is kept as it was" cmp -s "$INSTALL_DIR/KelvaneHistory.txt" "$WORK/KelvaneHistory.txt.kept"
check "one entry in the installed programs: the new version's" test "$(kelvane_entries)" = "$newer_code|||Kelvane"
check "the entry says $version_text" test "$(entry_version "$newer_code")" = "$version_text"
check "the new program starts with the settings the old one kept" run_installed_program

log "Installing the older version over the newer"
check "msiexec refuses it" fails msiexec_quiet /i "$(windows_path "$OLDER_MSI")"
check "the newer program stays" cmp -s "$PROGRAM" "$NEWER_EXE"

log "Uninstalling"
check "msiexec /x /qn succeeds" msiexec_quiet /x "$(windows_path "$NEWER_MSI")"
check "Kelvane.exe is removed" test ! -e "$PROGRAM"
check "the shortcut is removed" test ! -e "$SHORTCUT"
check "the installed programs no longer list Kelvane" test -z "$(kelvane_entries)"
check "Kelvane.dat and the history are left" test -f "$INSTALL_DIR/Kelvane.dat" -a -f "$INSTALL_DIR/KelvaneHistory.txt"

log "installer: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
