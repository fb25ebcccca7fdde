#!/usr/bin/python3
"""Pictures of the page in headless Chromium after PI M1<, three
calculations for the history and 1 ÷ 7 = last, at a
desktop window's width (1280 x 900) and on a phone held upright (390 x 844,
whole page), in Japanese and English, in the light theme and (the system
preferring dark) the dark one: OUT/desktop-ja.png, desktop-en.png,
phone-ja.png, phone-en.png, and desktop-ja-dark.png and so on. Usage:
page_screenshots.py OUT"""
import base64
import os
import sys

from kelvane_browser import PageServer, browser, click_keys, emulate_media, open_page


def main(out):
    os.makedirs(out, exist_ok=True)
    server = PageServer()
    try:
        for language, code in (('ja', 'ja'), ('en', 'en-US')):
            for layout in ('desktop', 'phone'):
                driver = browser(code, phone=layout == 'phone')
                try:
                    open_page(driver, server.url)
                    click_keys(driver, 'PI M1< C 2 + 3 * 4 = C 30 sin() C 1 / 7 =')
                    driver.execute_script('document.activeElement.blur()')
                    for theme in ('light', 'dark'):
                        emulate_media(driver, [{'name': 'prefers-color-scheme', 'value': theme}])
                        name = '%s-%s%s.png' % (layout, language, '-dark' if theme == 'dark' else '')
                        path = os.path.join(out, name)
                        if layout == 'phone':
                            # The whole page, as a person scrolls through it.
                            shot = driver.execute_cdp_cmd('Page.captureScreenshot', {'captureBeyondViewport': True})
                            with open(path, 'wb') as picture:
                                picture.write(base64.b64decode(shot['data']))
                        else:
                            driver.save_screenshot(path)
                        print(path)
                finally:
                    driver.quit()
    finally:
        server.stop()


if __name__ == '__main__':
    main(sys.argv[1])
