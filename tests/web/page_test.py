#!/usr/bin/python3
"""The page in headless Chromium, driven as a person would: buttons, typed
keys and the numeric keypad, the digits view, copy and paste through the
clipboard, a refused paste, the language switch, what a reload keeps, a
reload with the server stopped (the service worker), a hostile stored
value, and the phone layout.

Run by scripts/test-web.sh; it needs the page built in build/web."""
import os
import re
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from kelvane_browser import (ROOT, PageServer, allow_clipboard, browser, click_keys, display, open_page,
                             text_of, wait_ready)

STORAGE_KEY = 'kelvane.state'
HISTORY_KEY = 'kelvane.history'
ONE_SEVENTH = '0.' + '142857' * 165  # 990 decimals, as the window shows 1 ÷ 7 =


def window_key_table():
    """The key sequences and displays the window's tests click (the rows of
    ButtonSequenceTest in tests/wine/window_test.cpp)."""
    with open(os.path.join(ROOT, 'tests', 'wine', 'window_test.cpp'), encoding='utf-8') as source:
        return re.findall(r'ButtonCase\{"([^"]*)", "([^"]*)"\}', source.read())


def type_keys(driver, *keys):
    ActionChains(driver).send_keys(*keys).perform()


def control(driver, letter):
    ActionChains(driver).key_down(Keys.CONTROL).send_keys(letter).key_up(Keys.CONTROL).perform()


def clipboard(driver):
    return driver.execute_async_script(
        'const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done("refused: " + e));')


def set_clipboard(driver, text):
    driver.execute_async_script(
        'const done = arguments[1]; navigator.clipboard.writeText(arguments[0]).then(done, done);', text)


def history(driver):
    """The history list's entries as shown, newest first."""
    return driver.execute_script("return [...document.querySelectorAll('#history .entry')].map((e) => e.textContent)")


def history_button(driver, kind, item):
    return driver.find_elements(By.CSS_SELECTOR, '#history .' + kind)[item]


def stored(driver, key):
    return driver.execute_script('return localStorage.getItem(arguments[0])', key)


def said(driver):
    """The last message the page gave (copy, paste, storage)."""
    return driver.execute_script("return document.getElementById('message').dataset.said || ''")


class PageTest(unittest.TestCase):
    """One server and one browser (Japanese) for the tests that need no
    fresh profile; each starts from an emptied storage and a reload."""

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer()
        cls.driver = browser('ja')
        allow_clipboard(cls.driver, cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def setUp(self):
        self.driver.get(self.server.url)
        self.driver.execute_script('localStorage.clear()')
        open_page(self.driver, self.server.url)

    def test_the_window_key_table_clicked(self):
        table = window_key_table()
        self.assertTrue(table, 'no rows found in tests/wine/window_test.cpp')
        for keys, shown in table:
            with self.subTest(keys=keys):
                click_keys(self.driver, 'C M1C M2C ' + keys)
                self.assertEqual(display(self.driver), shown)

    def test_one_seventh_and_sine_of_thirty_as_the_window(self):
        click_keys(self.driver, '1 / 7 =')
        self.assertEqual(display(self.driver), ONE_SEVENTH)
        self.assertEqual(text_of(self.driver, 'note'), '有効 990 桁')
        click_keys(self.driver, 'C 30 sin()')
        self.assertEqual(display(self.driver), '0.5')
        self.assertEqual(text_of(self.driver, 'note'), '有効 1 桁')

    def test_typed_keys_and_the_numeric_keypad(self):
        d = self.driver
        type_keys(d, '12+3*4=')
        self.assertEqual(display(d), '60')
        type_keys(d, Keys.DELETE, '1/7', Keys.ENTER)
        self.assertEqual(display(d), ONE_SEVENTH)
        type_keys(d, Keys.DELETE, '123', Keys.BACKSPACE)
        self.assertEqual(display(d), '12')
        type_keys(d, '×２＝')  # the captions' signs and full-width digits
        self.assertEqual(display(d), '24')
        # The keypad: digits and point, its plus and Enter; its minus is the
        # "－" button, the main row's the keyboard's minus.
        type_keys(d, Keys.DELETE, Keys.NUMPAD7, Keys.DECIMAL, Keys.NUMPAD5, Keys.ADD, Keys.NUMPAD1, Keys.ENTER)
        self.assertEqual(display(d), '8.5')
        type_keys(d, Keys.DELETE, Keys.SUBTRACT)
        self.assertEqual(display(d), '-0')
        type_keys(d, Keys.DELETE, '-')
        self.assertEqual(display(d), '-')
        # Esc stays on the page and changes nothing; a letter presses nothing.
        type_keys(d, '5', Keys.ESCAPE, 'a')
        self.assertEqual(display(d), '-5')
        self.assertEqual(d.current_url, self.server.url)
        # After a click the keyboard goes on with the display: Enter is "＝",
        # not the button clicked last.
        click_keys(d, 'C 2 +')
        type_keys(d, '3', Keys.ENTER)
        self.assertEqual(display(d), '5')

    def test_digits_view_and_copying_a_selection_of_it(self):
        d = self.driver
        click_keys(d, 'PI M1< 1 / 7 =')
        lines = d.execute_script("return [...document.querySelectorAll('#digits .line')].map((l) => l.textContent)")
        self.assertEqual(lines[0], '整数 1 桁 / 小数 990 桁 / 有効 990 桁')
        self.assertIn('M1: 整数 1 桁 / 小数 998 桁 / 有効 999 桁', lines)
        self.assertIn('M2: 空', lines)
        self.assertRegex(lines[2], r'^ +1  1428571428 5714285714')
        # The second row of decimals selected whole: copied as a plain number.
        d.execute_script("""
            const line = document.querySelectorAll('#digits .line')[3];
            const range = document.createRange();
            range.selectNodeContents(line);
            getSelection().removeAllRanges();
            getSelection().addRange(range);""")
        digits_per_row = len(lines[2].split()) - 1
        control(d, 'c')
        copied = clipboard(d)
        self.assertRegex(copied, r'^\d+$')
        self.assertEqual(len(copied), 10 * digits_per_row)
        self.assertEqual(copied, ONE_SEVENTH[2 + len(copied):2 + 2 * len(copied)])
        # Narrower, the view lays the digits out again in shorter rows.
        d.set_window_size(900, 900)
        WebDriverWait(d, 5).until(lambda d: d.execute_script(
            "return document.querySelectorAll('#digits .line')[2].textContent.split(' ').filter(Boolean).length")
            - 1 < digits_per_row)

    def test_copy_and_paste_through_the_clipboard(self):
        d = self.driver
        click_keys(d, '2 pow(^) 10 =')
        control(d, 'c')
        self.assertEqual(clipboard(d), '1024')
        set_clipboard(d, ' 1,234,567.25 ')
        control(d, 'v')
        self.assertEqual(display(d), '1234567.25')
        self.assertEqual(said(d), '貼り付けました')
        # The buttons do the same for a phone, which has no Ctrl.
        set_clipboard(d, '６.０２e+２')
        d.find_element(By.ID, 'paste').click()
        WebDriverWait(d, 5).until(lambda d: display(d) == '602')
        d.find_element(By.ID, 'copy').click()
        WebDriverWait(d, 5).until(lambda d: clipboard(d) == '602')
        # An error text is copied as it is shown.
        click_keys(d, '1 / 0 =')
        control(d, 'c')
        self.assertEqual(clipboard(d), 'エラー: 定義されません')

    def test_a_refused_paste_changes_nothing_and_says_why(self):
        d = self.driver
        click_keys(d, '42 M1<')
        click_keys(d, '7 +')
        for text, why in [('1,00', '数ではありません'), ('banana', '数ではありません'),
                          ('1e999', '長すぎます'), ('1' + '0' * 999, '長すぎます')]:
            with self.subTest(text=text[:10]):
                set_clipboard(d, text)
                control(d, 'v')
                self.assertEqual(display(d), '7')
                self.assertIn(why, said(d))
        click_keys(d, '1 =')
        self.assertEqual(display(d), '8')
        self.assertTrue(text_of(d, 'm1').endswith('42'))

    def test_captions_ln_and_the_angle_unit_kept_across_a_reload(self):
        d = self.driver
        caption = lambda token: d.find_element(By.CSS_SELECTOR, 'button[data-token="%s"]' % token).text
        pressed = lambda token: d.find_element(By.CSS_SELECTOR, 'button[data-token="%s"]' % token).get_attribute('aria-pressed')
        self.assertEqual([caption(t) for t in ('sqrt', 'n!', 'ln', 'deg', 'rad')], ['√', 'n!', 'ln', 'DEG', 'RAD'])
        self.assertEqual(d.find_element(By.CSS_SELECTOR, 'button[data-token="sqrt"]').get_attribute('title'), '平方根')
        self.assertEqual((pressed('deg'), pressed('rad')), ('true', 'false'))
        click_keys(d, '2 ln')
        self.assertTrue(display(d).startswith('0.693147180559945309417232121458'), display(d)[:40])
        click_keys(d, 'C rad 1 sin()')
        self.assertTrue(display(d).startswith('0.841470984807896506652502321630'), display(d)[:40])
        self.assertEqual((pressed('deg'), pressed('rad')), ('false', 'true'))
        open_page(d, self.server.url)
        self.assertEqual(pressed('rad'), 'true')
        click_keys(d, 'C 1 sin()')
        self.assertTrue(display(d).startswith('0.841470984807896506652502321630'), display(d)[:40])
        click_keys(d, 'deg C 30 sin()')
        self.assertEqual(display(d), '0.5')
        self.assertEqual(history(d)[0], 'sin(30°) = 0.5')
        self.assertTrue(history(d)[1].startswith('sin(1 rad) = 0.841470984'), history(d)[1])

    def test_language_switch_and_reload_keeps_it(self):
        d = self.driver
        click_keys(d, '1 / 0 =')
        self.assertEqual(display(d), 'エラー: 定義されません')
        Select(d.find_element(By.ID, 'language')).select_by_value('2')
        self.assertEqual(display(d), 'Error: undefined')
        self.assertEqual(d.find_element(By.CSS_SELECTOR, 'button[data-token="BS"]').text, 'Backspace')
        self.assertEqual(d.execute_script('return document.documentElement.lang'), 'en')
        self.assertEqual(text_of(d, 'm1'), 'M1: empty')
        open_page(d, self.server.url)
        self.assertEqual(d.find_element(By.ID, 'language').get_attribute('value'), '2')
        click_keys(d, '5')
        self.assertEqual(text_of(d, 'note'), 'significant digits: 1')
        Select(d.find_element(By.ID, 'language')).select_by_value('1')
        self.assertEqual(d.find_element(By.CSS_SELECTOR, 'button[data-token="BS"]').text, '一文字消す')
        self.assertEqual(text_of(d, 'note'), '有効 1 桁')

    def test_reload_keeps_memories_and_result_unless_told_not_to(self):
        d = self.driver
        click_keys(d, '5 M1< 7 M2< 3 * 4 =')
        open_page(d, self.server.url)
        self.assertEqual(text_of(d, 'm1'), 'M1: 5')
        self.assertEqual(text_of(d, 'm2'), 'M2: 7')
        self.assertEqual(display(d), '12')
        click_keys(d, '3')  # the result stands in the entry
        self.assertEqual(display(d), '123')
        d.find_element(By.ID, 'keep').click()
        open_page(d, self.server.url)
        self.assertEqual(display(d), '0')
        self.assertEqual(text_of(d, 'm1'), 'M1: 空')
        self.assertFalse(d.find_element(By.ID, 'keep').is_selected())

    def test_a_hostile_stored_value_is_ignored_and_nothing_else_lost(self):
        d = self.driver
        for hostile in ['<script>alert(1)</script>', 'S3ZTdAEA' + 'A' * 5000, 'A' * (1 << 20), '\u0000\uffff']:
            with self.subTest(value=hostile[:12]):
                d.execute_script('localStorage.setItem(arguments[0], arguments[1]);'
                                 'localStorage.setItem("someone-else", "theirs");', STORAGE_KEY, hostile)
                open_page(d, self.server.url)
                self.assertEqual(display(d), '0')
                self.assertIn('使っていません', said(d))
                click_keys(d, '9 M1<')
                self.assertEqual(d.execute_script('return localStorage.getItem("someone-else")'), 'theirs')
                open_page(d, self.server.url)
                self.assertEqual(text_of(d, 'm1'), 'M1: 9')

    def test_history_recalls_deletes_copies_and_comes_back_after_a_reload(self):
        d = self.driver
        self.assertEqual(history(d), [])
        self.assertTrue(d.find_element(By.ID, 'history-clear').get_attribute('disabled'))
        click_keys(d, '3 + 4 = C 1 / 7 = C 30 sin()')
        shown = ['sin(30°) = 0.5', '1 ÷ 7 = 0.14285714285714285714… (990 桁)', '3 + 4 = 7']
        self.assertEqual(history(d), shown)
        # Stored as the history file's text: every digit, oldest first.
        whole = '3 + 4 = 7\r\n1 ÷ 7 = %s\r\nsin(30°) = 0.5\r\n' % ONE_SEVENTH
        self.assertEqual(stored(d, HISTORY_KEY), whole)
        open_page(d, self.server.url)
        self.assertEqual(history(d), shown)
        # Recalled into a pending operation as a paste: 5 +, recall 7, = gives 12.
        click_keys(d, 'C 5 +')
        history_button(d, 'entry', 2).click()
        self.assertEqual(display(d), '7')
        click_keys(d, '=')
        self.assertEqual(display(d), '12')
        self.assertEqual(history(d)[0], '5 + 7 = 12')
        # From the keyboard: Enter on an entry recalls it, typed keys go on
        # with the calculation, Delete removes the entry and the next one
        # takes the focus.
        click_keys(d, 'C 2 *')
        d.execute_script("document.querySelectorAll('#history .entry')[3].focus()")
        type_keys(d, Keys.ENTER)
        self.assertEqual(display(d), '7')
        type_keys(d, '=')
        self.assertEqual(display(d), '14')
        self.assertEqual(history(d)[0], '2 × 7 = 14')
        d.execute_script("document.querySelectorAll('#history .entry')[1].focus()")
        type_keys(d, Keys.DELETE)
        self.assertEqual(history(d), ['2 × 7 = 14'] + shown)
        self.assertEqual(d.execute_script('return document.activeElement.textContent'), shown[0])
        self.assertEqual(display(d), '14', 'Delete on an entry is not the C key')
        history_button(d, 'delete', 1).click()
        self.assertEqual(history(d), ['2 × 7 = 14'] + shown[1:])
        # Copy all: one entry a line, numbers whole.
        d.find_element(By.ID, 'history-copy').click()
        WebDriverWait(d, 5).until(lambda d: said(d) == '履歴をコピーしました')
        self.assertEqual(clipboard(d), '3 + 4 = 7\r\n1 ÷ 7 = %s\r\n2 × 7 = 14\r\n' % ONE_SEVENTH)
        # Clear all: nothing listed, nothing stored, the rest as it was.
        d.find_element(By.ID, 'history-clear').click()
        self.assertEqual(history(d), [])
        self.assertTrue(d.find_element(By.ID, 'history-empty').is_displayed())
        self.assertIsNone(stored(d, HISTORY_KEY))
        self.assertEqual(display(d), '14')
        open_page(d, self.server.url)
        self.assertEqual(history(d), [])
        self.assertEqual(display(d), '14')

    def test_keeping_nothing_keeps_no_history(self):
        d = self.driver
        click_keys(d, '2 + 2 =')
        self.assertIsNotNone(stored(d, HISTORY_KEY))
        d.find_element(By.ID, 'keep').click()
        self.assertIsNone(stored(d, HISTORY_KEY))
        click_keys(d, '+ 1 =')
        self.assertEqual(history(d), ['4 + 1 = 5', '2 + 2 = 4'])
        self.assertIsNone(stored(d, HISTORY_KEY))
        # A history left behind is neither read nor kept.
        d.execute_script('localStorage.setItem(arguments[0], "1 + 1 = 2\\n")', HISTORY_KEY)
        open_page(d, self.server.url)
        self.assertEqual(history(d), [])
        self.assertIsNone(stored(d, HISTORY_KEY))

    def test_a_hostile_stored_history_is_ignored_and_nothing_else_lost(self):
        d = self.driver
        click_keys(d, '9 M1< 1 + 1 =')
        state = stored(d, STORAGE_KEY)
        for hostile, entries in [
                ('<img src=x onerror=alert(1)>', []),
                ('<b>bold</b> = 5\n1 + 1 = 1e3\n2 + 2 = 4', ['2 + 2 = 4', '<b>bold</b> = 5']),
                ('x = 1' + '0' * 999 + '\n\u0000 = 1\n@LONE@ = 2', []),  # a lone surrogate, made in the page
                ('A' * (3 << 20), []),
                (state, [])]:
            with self.subTest(value=hostile[:12]):
                d.execute_script('localStorage.setItem(arguments[0], arguments[1].replace("@LONE@", "\\ud800"));',
                                 HISTORY_KEY, hostile)
                open_page(d, self.server.url)
                self.assertEqual(history(d), entries)
                self.assertEqual(d.execute_script("return document.querySelectorAll('#history b, #history img').length"), 0)
                self.assertEqual(text_of(d, 'm1'), 'M1: 9')
                self.assertEqual(display(d), '2')
                self.assertEqual(stored(d, STORAGE_KEY), state)
                # The next entry writes a history of its own over it.
                click_keys(d, '+ 1 =')
                self.assertEqual(history(d)[0], '2 + 1 = 3')
                self.assertTrue(stored(d, HISTORY_KEY).endswith('2 + 1 = 3\r\n'))
                click_keys(d, 'C 1 + 1 =')
                d.execute_script('localStorage.setItem(arguments[0], arguments[1]);', STORAGE_KEY, state)

    def test_page_parts_are_buttons_and_the_display_is_announced(self):
        d = self.driver
        kinds = d.execute_script("return [...document.querySelectorAll('#pad [data-token]')].map((e) => e.tagName)")
        self.assertEqual(set(kinds), {'BUTTON'})
        self.assertEqual(len(kinds), len(set(d.execute_script(
            "return [...document.querySelectorAll('#pad [data-token]')].map((e) => e.dataset.token)"))))
        self.assertEqual(d.find_element(By.ID, 'display').get_attribute('aria-live'), 'polite')
        # Tab reaches the buttons; Space presses the one reached.
        d.execute_script("document.querySelector('button[data-token=\"7\"]').focus()")
        type_keys(d, Keys.SPACE)
        self.assertEqual(display(d), '7')


class OfflineTest(unittest.TestCase):
    """A reload after the server stopped: the service worker answers."""

    def test_reload_with_the_server_stopped(self):
        server = PageServer()
        driver = browser('en-US')
        try:
            open_page(driver, server.url)
            # Installed and active: every file of the page is in its cache.
            driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
            click_keys(driver, '8 M1<')
            server.stop()
            open_page(driver, server.url)
            self.assertEqual(text_of(driver, 'm1'), 'M1: 8')
            click_keys(driver, 'C 1 / 7 =')
            self.assertEqual(display(driver), ONE_SEVENTH)
            self.assertFalse(driver.find_element(By.ID, 'offline').get_attribute('hidden'))
        finally:
            driver.quit()
            server.stop()


class PhoneTest(unittest.TestCase):
    """A phone held upright: one column, every key at least 44 CSS pixels,
    nothing wider than the screen, keys answer taps."""

    def test_phone_layout(self):
        server = PageServer()
        driver = browser('ja', phone=True)
        try:
            open_page(driver, server.url)
            self.assertEqual(driver.execute_script('return innerWidth'), 390)
            sizes = driver.execute_script(
                "return [...document.querySelectorAll('#pad button, #tools button, #tools select')]"
                ".map((b) => [b.dataset.token || b.id, b.getBoundingClientRect().width, b.getBoundingClientRect().height])")
            for name, width, height in sizes:
                self.assertGreaterEqual(min(width, height), 44, name)
            self.assertLessEqual(driver.execute_script('return document.documentElement.scrollWidth'), 390)
            top = lambda token: driver.execute_script(
                'return document.querySelector(`button[data-token="${arguments[0]}"]`).getBoundingClientRect().top', token)
            self.assertLess(top('7'), top('M1<'))
            self.assertLess(top('M1<'), top('sqrt'))
            self.assertLess(top('sqrt'), top('ln'))  # ln, DEG and RAD in the functions' last row
            self.assertEqual(top('ln'), top('rad'))
            click_keys(driver, '1 / 7 =')
            self.assertEqual(display(driver), ONE_SEVENTH)
            # The history's buttons too, and a long entry wraps.
            sizes = driver.execute_script(
                "return [...document.querySelectorAll('#history button, #history-tools button')]"
                ".map((b) => [b.className || b.id, b.getBoundingClientRect().width, b.getBoundingClientRect().height])")
            self.assertEqual(len(sizes), 4)
            for name, width, height in sizes:
                self.assertGreaterEqual(min(width, height), 44, name)
            self.assertLessEqual(driver.execute_script('return document.documentElement.scrollWidth'), 390)
        finally:
            driver.quit()
            server.stop()


if __name__ == '__main__':
    unittest.main(verbosity=2)
