#!/usr/bin/env bash
# Opens the calculator window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
log "The Windows program is not built yet. Press keys on the command line instead:"
log "  ./kelvane 1 / 3 =      or      ./kelvane -i"
exit 1
