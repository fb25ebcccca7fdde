"""Headless Chromium on the built page, for the page's tests, its speed
page and its screenshots: the local server (scripts/serve-web.py) and a
browser with a fresh profile, driven through WebDriver (Debian's chromium,
chromium-driver and python3-selenium)."""
import os
import re
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
BUILD = os.environ.get('KELVANE_BUILD', os.path.join(ROOT, 'build'))
PAGE = os.path.join(BUILD, 'web')

# Without the background-networking flags Chromium's own connections are
# refused on a closed network, and headless runs as root need no sandbox.
CHROMIUM_FLAGS = [
    '--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-dev-shm-usage',
]


class PageServer:
    """scripts/serve-web.py on a free port, as ./kelvane --web runs it."""

    def __init__(self, folder=PAGE):
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, 'scripts', 'serve-web.py'), folder, '--port', '0'],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        match = re.search(r'(http://127\.0\.0\.1:\d+/)', line)
        if not match:
            self.stop()
            raise RuntimeError('the server printed no address: %r' % line)
        self.url = match.group(1)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.process.stdout.close()


def browser(language='ja', width=1280, height=900, phone=False):
    """A headless Chromium with a fresh profile whose preferred language is
    language; phone=True emulates a phone held upright (390 x 844 CSS
    pixels, touch)."""
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get('KELVANE_CHROMIUM', '/usr/bin/chromium')
    for flag in CHROMIUM_FLAGS + ['--user-data-dir=' + tempfile.mkdtemp(prefix='kelvane-chromium-'),
                                  '--lang=' + language, '--window-size=%d,%d' % (width, height)]:
        options.add_argument(flag)
    options.add_experimental_option('prefs', {'intl.accept_languages': language})
    if phone:
        options.add_experimental_option('mobileEmulation', {
            'deviceMetrics': {'width': 390, 'height': 844, 'pixelRatio': 3.0, 'touch': True}})
    driver = webdriver.Chrome(service=Service(os.environ.get('KELVANE_CHROMEDRIVER', '/usr/bin/chromedriver')),
                              options=options)
    driver.set_script_timeout(60)
    return driver


def allow_clipboard(driver, url):
    """Lets the page at url read and write the clipboard without asking."""
    driver.execute_cdp_cmd('Browser.grantPermissions', {
        'origin': url.rstrip('/'), 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})


def emulate_media(driver, features):
    """Media features as the page sees them, e.g. [{'name':
    'prefers-color-scheme', 'value': 'dark'}]; [] for the browser's own."""
    driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'media': '', 'features': features})


def open_page(driver, url):
    driver.get(url)
    wait_ready(driver)


def wait_ready(driver, timeout=20):
    WebDriverWait(driver, timeout).until(lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))


def display(driver):
    return driver.execute_script("return document.getElementById('display-text').textContent")


def text_of(driver, element_id):
    return driver.execute_script('return document.getElementById(arguments[0]).textContent', element_id)


def click_keys(driver, keys):
    """Clicks blank-separated keys by their command-line names; a run of
    digits that is no key of its own is clicked digit by digit."""
    for token in keys.split():
        buttons = driver.find_elements(By.CSS_SELECTOR, 'button[data-token="%s"]' % token)
        if buttons:
            buttons[0].click()
        elif token.isdigit():
            for digit in token:
                driver.find_element(By.CSS_SELECTOR, 'button[data-token="%s"]' % digit).click()
        else:
            raise ValueError('no button for the key %r' % token)
