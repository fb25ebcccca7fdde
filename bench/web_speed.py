#!/usr/bin/python3
"""Sets the page's in-process key times beside the native program's and
prints the ratio, then the page's load time from the local server.

Usage: web_speed.py NATIVE-FIGURES MS
NATIVE-FIGURES holds the lines of build/native/bench/key_speed (name, ms);
MS is the least milliseconds timed per key. Run by bench/web-speed.sh."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from kelvane_browser import BUILD, PAGE, PageServer, browser, open_page  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402


def page_figures(minimum_ms):
    server = PageServer(os.path.join(BUILD, 'web-speed'))
    driver = browser('en-US')
    try:
        driver.get(server.url + 'speed.html?ms=%g' % minimum_ms)
        WebDriverWait(driver, 20).until(lambda d: d.execute_script('return typeof createKelvaneSpeed'))
        WebDriverWait(driver, 600, poll_frequency=0.5).until(lambda d: d.execute_script('return window.kelvaneSpeed'))
        return dict(driver.execute_script('return window.kelvaneSpeed'))
    finally:
        driver.quit()
        server.stop()


def load_times(count=3):
    """Milliseconds from the start of the navigation to the calculator's
    first display: the first visit, then reloads (from the service
    worker's cache once it is installed)."""
    server = PageServer(PAGE)
    driver = browser('en-US')
    try:
        times = []
        for _ in range(count):
            open_page(driver, server.url)
            times.append(driver.execute_script('return window.kelvaneReadyMs'))
            driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
        return times
    finally:
        driver.quit()
        server.stop()


def main():
    with open(sys.argv[1]) as native_file:
        native = {name: float(ms) for name, ms in (line.split('\t') for line in native_file if line.strip())}
    page = page_figures(float(sys.argv[2]))
    print('Key at 999 digits       native ms     page ms   page / native')
    for name, native_ms in native.items():
        page_ms = page[name]
        print('%-20s %12.2f %11.2f %11.2fx' % (name, native_ms, page_ms, page_ms / native_ms))
    times = load_times()
    print('Page load (navigation to first display): first visit %.0f ms, reloads %s ms' %
          (times[0], ', '.join('%.0f' % t for t in times[1:])))
    print('kelvane.wasm: %d bytes, kelvane.js: %d bytes' %
          (os.path.getsize(os.path.join(PAGE, 'kelvane.wasm')), os.path.getsize(os.path.join(PAGE, 'kelvane.js'))))


if __name__ == '__main__':
    main()
