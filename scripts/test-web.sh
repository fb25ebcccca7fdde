#!/usr/bin/env bash
# The page in headless Chromium through WebDriver (tests/web/page_test.py):
# builds the page if a source changed and installs Chromium, its driver,
# Selenium and axe-core (the accessibility audit) on first use. Arguments
# go to the test runner, e.g.
#   scripts/test-web.sh PageTest.test_typed_keys_and_the_numeric_keypad
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ensure_packages $WEB_TEST_PACKAGES
ensure_axe
if ! build_is_current "$KELVANE_BUILD/wasm" web_page; then
    KELVANE_TARGET=web_page build_web
fi
cd "$KELVANE_ROOT/tests/web"
KELVANE_BUILD=$KELVANE_BUILD /usr/bin/python3 page_test.py "$@"
