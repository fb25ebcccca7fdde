#!/usr/bin/python3
"""The page in headless Chromium, driven as a person would: buttons, typed
keys and the numeric keypad whatever has the focus, the digits view at
every width, copy and paste through the clipboard, a refused paste, the
language switch, what a reload keeps, two tabs that follow each other, a
reload with the server stopped (the service worker), a hostile stored
value, the phone layout, the light and dark themes and forced colours,
what a screen reader is given, and an accessibility audit (axe-core).

Run by scripts/test-web.sh; it needs the page built in build/web."""
import os
import re
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from kelvane_browser import (BUILD, ROOT, PageServer, allow_clipboard, browser, click_keys, display,
                             emulate_media, open_page, text_of, wait_ready)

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


def accessible_node(driver, selector):
    """The accessibility tree's node of the element selector finds, with its
    descendants."""
    document = driver.execute_cdp_cmd('DOM.getDocument', {'depth': 0})
    node = driver.execute_cdp_cmd('DOM.querySelector', {'nodeId': document['root']['nodeId'], 'selector': selector})
    return driver.execute_cdp_cmd('Accessibility.getPartialAXTree', {'nodeId': node['nodeId'], 'fetchRelatives': False})


def accessible_name(driver, selector):
    nodes = accessible_node(driver, selector)['nodes']
    return nodes[0]['name']['value'] if nodes and 'name' in nodes[0] else ''


def accessible_texts(driver, selector):
    """Every text of the element and what lies in it, as a screen reader is
    given them."""
    document = driver.execute_cdp_cmd('DOM.getDocument', {'depth': 0})
    node = driver.execute_cdp_cmd('DOM.querySelector', {'nodeId': document['root']['nodeId'], 'selector': selector})
    described = driver.execute_cdp_cmd('DOM.describeNode', {'nodeId': node['nodeId']})
    tree = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    by_id = {n['nodeId']: n for n in tree}
    top = [n for n in tree if n.get('backendDOMNodeId') == described['node']['backendNodeId']]
    texts, stack = [], list(top)
    while stack:
        n = stack.pop()
        if not n.get('ignored') and 'name' in n:
            texts.append(n['name'].get('value', ''))
        stack.extend(by_id[c] for c in n.get('childIds', []) if c in by_id)
    return texts


# What has the focus: tag, id, class and history item.
FOCUSED = ('const e = document.activeElement;'
           'return [e.tagName, e.id, e.className, e.dataset.item === undefined ? null : e.dataset.item]')


# The page in a frame of the page, its viewport as wide as the frame: each
# width from 320 to 1920 px in steps of 8, in Japanese and English, one
# frame each (a width set in a frame's callbacks is laid out, and the view's
# rows with it, before the next). What does not fit is listed.
DIGITS_AT_EVERY_WIDTH = """
const done = arguments[arguments.length - 1];
const frame = document.createElement('iframe');
frame.style.cssText = 'position: absolute; top: 0; left: 0; height: 900px; border: 0';
frame.src = location.href;
const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
async function check() {
    const win = frame.contentWindow, doc = frame.contentDocument;
    while (doc.body.dataset.ready !== 'true') await nextFrame();
    const faults = [];
    const view = doc.getElementById('digits');
    const line = parseFloat(win.getComputedStyle(view).lineHeight);
    for (const language of ['1', '2']) {
        const list = doc.getElementById('language');
        list.value = language;
        list.dispatchEvent(new win.Event('change'));
        for (let width = 320; width <= 1920 && faults.length < 5; width += 8) {
            frame.style.width = width + 'px';
            await nextFrame();
            const at = (fault) => faults.push('language ' + language + ' at ' + width + ' px: ' + fault);
            if (win.innerWidth !== width) at('the frame is ' + win.innerWidth + ' wide');
            const root = doc.documentElement;
            if (root.scrollWidth > root.clientWidth) at('the page scrolls sideways: ' + root.scrollWidth);
            if (view.scrollWidth > view.clientWidth) at('the view scrolls sideways: ' + view.scrollWidth);
            const rows = [...view.querySelectorAll('.line.row')];
            if (rows.length < 3) at('only ' + rows.length + ' rows of digits');
            for (const row of rows) {
                if (row.getBoundingClientRect().height > line * 1.5) at('a row wraps: ' + row.textContent);
            }
            // Beside the calculator, the view holds rows of at least 30 digits.
            const calculator = doc.getElementById('calculator').getBoundingClientRect();
            const digits = Math.max(...rows.map((row) =>
                row.textContent.replace(/^ *[0-9-]+ +/, '').replace(/[^0-9]/g, '').length));
            if (view.getBoundingClientRect().left >= calculator.right && digits < 30)
                at('beside the calculator with rows of ' + digits + ' digits');
        }
    }
    frame.remove();
    return faults;
}
frame.addEventListener('load', () => check().then(done, (error) => done(['failed: ' + error])));
document.body.append(frame);
"""

# The parts whose edges fall below 3:1 against the page or their own face.
EDGE_CONTRAST = """
const rgb = (color) => color.match(/[0-9.]+/g).slice(0, 3).map(Number);
const luminance = (color) => {
    const [r, g, b] = rgb(color).map((c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const ratio = (a, b) => { const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };
const page = getComputedStyle(document.body).backgroundColor;
const faults = [];
for (const selector of ['button[data-token="7"]', 'button[data-token="sqrt"]', 'button[data-token="M1<"]',
                        '#copy', '#language', '#display', '#digits', '#history']) {
    const style = getComputedStyle(document.querySelector(selector));
    const edge = style.borderTopColor;
    if (ratio(edge, page) < 3) faults.push(selector + ' against the page: ' + ratio(edge, page).toFixed(2));
    if (ratio(edge, style.backgroundColor) < 3) faults.push(selector + ' against itself: ' + ratio(edge, style.backgroundColor).toFixed(2));
}
return faults;
"""

# Under forced colours: the page's parts in the system's colours, and every
# text apart from what it stands on.
FORCED_COLORS = """
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => {
    const faults = [];
    if (!matchMedia('(forced-colors: active)').matches) faults.push('no forced colours');
    const probe = document.createElement('span');
    document.body.append(probe);
    const system = (property, value) => { probe.style[property] = value; return getComputedStyle(probe)[property]; };
    const canvas = system('backgroundColor', 'Canvas'), buttonFace = system('backgroundColor', 'ButtonFace');
    const canvasText = system('color', 'CanvasText'), buttonText = system('color', 'ButtonText');
    probe.remove();
    const style = (selector) => getComputedStyle(document.querySelector(selector));
    if (style('body').backgroundColor !== canvas) faults.push('page ' + style('body').backgroundColor);
    for (const selector of ['button[data-token="="]', 'button[data-token="sqrt"]', 'button[data-token="M1<"]', '#copy']) {
        const key = style(selector);
        if (key.color !== buttonText || key.backgroundColor !== buttonFace)
            faults.push(selector + ' ' + key.color + ' on ' + key.backgroundColor);
    }
    for (const selector of ['#display-text', '#note', '#m2', '#help', '#digits', '#history .entry', '#message']) {
        if (style(selector).color !== canvasText) faults.push(selector + ' ' + style(selector).color);
    }
    if (canvasText === canvas || buttonText === buttonFace) faults.push('system colours alike');
    done(faults);
});
"""

AXE_RUN = """
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa']}, resultTypes: ['violations']})
    .then((results) => done({passed: results.passes.map((rule) => rule.id), violations: results.violations.map((v) =>
        v.id + ': ' + v.nodes.slice(0, 3).map((n) => n.target.join(' ') + ' ' + (n.failureSummary || '').slice(0, 160)).join(' | '))}),
          (error) => done({passed: [], violations: ['axe failed: ' + error]}));
"""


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
        d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                          {'width': 400, 'height': 900, 'deviceScaleFactor': 1, 'mobile': False})
        try:
            WebDriverWait(d, 5).until(lambda d: d.execute_script(
                "return document.querySelectorAll('#digits .line')[2].textContent.split(' ').filter(Boolean).length")
                - 1 < digits_per_row)
        finally:
            d.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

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
        click_keys(d, '3')  # the kept result is a result: a digit starts a new number
        self.assertEqual(display(d), '3')
        click_keys(d, 'C 4 0 + 2 =')
        open_page(d, self.server.url)
        self.assertEqual(display(d), '42')
        click_keys(d, '5 + 1 =')
        self.assertEqual(display(d), '6')
        open_page(d, self.server.url)
        click_keys(d, '+ 1 =')  # an operator goes on from it
        self.assertEqual(display(d), '7')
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
        # Save as: a download of the same text, named with today's date.
        d.execute_script("""
            window.savedHistory = null;
            HTMLAnchorElement.prototype.click = function () {
                const name = this.download;
                fetch(this.href).then((r) => r.text()).then((text) => { window.savedHistory = [name, text]; });
            };""")
        d.find_element(By.ID, 'history-save').click()
        WebDriverWait(d, 5).until(lambda d: d.execute_script('return window.savedHistory !== null'))
        name, text = d.execute_script('return window.savedHistory')
        today = d.execute_script("const t = new Date(); return [t.getFullYear(), t.getMonth() + 1, t.getDate()]")
        self.assertEqual(name, 'Kelvane-history-%04d-%02d-%02d.txt' % tuple(today))
        self.assertEqual(text, '3 + 4 = 7\r\n1 ÷ 7 = %s\r\n2 × 7 = 14\r\n' % ONE_SEVENTH)
        # Clear all: nothing listed, nothing stored, the rest as it was.
        d.find_element(By.ID, 'history-clear').click()
        self.assertEqual(history(d), [])
        self.assertTrue(d.find_element(By.ID, 'history-empty').is_displayed())
        self.assertIsNone(stored(d, HISTORY_KEY))
        self.assertTrue(d.find_element(By.ID, 'history-save').get_attribute('disabled'))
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

    def test_typed_keys_reach_the_calculator_whatever_has_the_focus(self):
        d = self.driver
        click_keys(d, '2 + 2 =')  # a history entry to focus
        for target in ['#keep', '#language', '#theme', '#copy', '#digits', 'button[data-token="7"]',
                       '#history .entry', '#history-clear']:
            with self.subTest(focus=target):
                d.execute_script("document.querySelector('button[data-token=\"C\"]').click();"
                                 'document.querySelector(arguments[0]).focus()', target)
                focused = d.execute_script(FOCUSED)
                type_keys(d, '45*2=')
                self.assertEqual(display(d), '90')
                # The focus stays where it was; on an entry, the list is
                # drawn again with the new entry above it.
                if focused[3] is not None:
                    focused[3] = str(int(focused[3]) + 1)
                self.assertEqual(d.execute_script(FOCUSED), focused)
        # The lists and the check box are as they were.
        self.assertTrue(d.find_element(By.ID, 'keep').is_selected())
        self.assertEqual(d.find_element(By.ID, 'language').get_attribute('value'), '0')
        self.assertEqual(d.find_element(By.ID, 'theme').get_attribute('value'), '0')
        # A focused button takes Enter: the copy button copies, no "=".
        click_keys(d, 'C 6 +')
        d.execute_script("document.getElementById('copy').focus()")
        type_keys(d, Keys.ENTER)
        WebDriverWait(d, 5).until(lambda d: said(d) == '表示をコピーしました')
        self.assertEqual(display(d), '6')
        # A text field keeps what is typed in it.
        d.execute_script("const field = document.createElement('input'); field.id = 'field';"
                         "document.body.append(field); field.focus();")
        type_keys(d, '12+3')
        self.assertEqual(d.find_element(By.ID, 'field').get_attribute('value'), '12+3')
        self.assertEqual(display(d), '6')

    def test_the_display_is_spoken_short_and_every_key_says_what_it_does(self):
        d = self.driver
        click_keys(d, '1 / 7 =')
        self.assertEqual(display(d), ONE_SEVENTH)
        self.assertEqual(text_of(d, 'display-spoken'), '0.14285714285714285714… (990 桁)')
        # What the accessibility tree holds of the display: the short form only.
        spoken = accessible_texts(d, '#display')
        self.assertIn('0.14285714285714285714… (990 桁)', spoken)
        self.assertFalse([text for text in spoken if '1428571428571428571428' in text], spoken)
        names = {'sqrt': '平方根', 'n!': '階乗', 'M1<': 'M1 に記憶', '7': '7', '=': 'イコール'}
        for token, name in names.items():
            self.assertEqual(accessible_name(d, 'button[data-token="%s"]' % token), name)
        Select(d.find_element(By.ID, 'language')).select_by_value('2')
        self.assertEqual(text_of(d, 'display-spoken'), '0.14285714285714285714… (990 digits)')
        for token, name in {'sqrt': 'square root', 'n!': 'factorial', 'M1<': 'store in M1'}.items():
            self.assertEqual(accessible_name(d, 'button[data-token="%s"]' % token), name)
        # Every key has a name of its own.
        tokens = d.execute_script("return [...document.querySelectorAll('#pad button')].map((b) => b.dataset.token)")
        named = [accessible_name(d, 'button[data-token="%s"]' % token) for token in tokens]
        self.assertNotIn('', named)
        self.assertEqual(len(set(named)), len(named))

    def test_two_tabs_follow_each_other(self):
        d = self.driver
        first = d.current_window_handle
        d.switch_to.new_window('window')
        second = d.current_window_handle
        open_page(d, self.server.url)
        try:
            def on(handle):
                d.switch_to.window(handle)

            def until(condition):
                WebDriverWait(d, 5).until(lambda d: condition())

            on(first)
            click_keys(d, '2 + 2 = 5 M1<')
            on(second)
            until(lambda: history(d) == ['2 + 2 = 4'] and text_of(d, 'm1') == 'M1: 5')
            click_keys(d, '3 * 3 = 7 M2<')
            on(first)
            until(lambda: history(d) == ['3 × 3 = 9', '2 + 2 = 4'])
            until(lambda: text_of(d, 'm2') == 'M2: 7')
            self.assertEqual(text_of(d, 'm1'), 'M1: 5', 'the other tab\'s M2 does not wipe M1')
            self.assertEqual(display(d), '5', 'each tab keeps its own display')
            # A deletion there is a deletion here; an entry here is kept there.
            history_button(d, 'delete', 1).click()
            click_keys(d, 'C 1 + 1 =')
            on(second)
            until(lambda: history(d) == ['1 + 1 = 2', '3 × 3 = 9'])
            # The language and the theme follow too.
            Select(d.find_element(By.ID, 'language')).select_by_value('2')
            Select(d.find_element(By.ID, 'theme')).select_by_value('2')
            on(first)
            until(lambda: text_of(d, 'm1') == 'M1: 5' and d.execute_script('return document.documentElement.lang') == 'en')
            self.assertEqual(d.execute_script('return document.documentElement.dataset.theme'), 'dark')
            # A memory cleared there is cleared here.
            click_keys(d, 'M1C')
            on(second)
            until(lambda: text_of(d, 'm1') == 'M1: empty')
            self.assertEqual(text_of(d, 'm2'), 'M2: 7')
            on(first)
            # What the storage holds is the merged history.
            open_page(d, self.server.url)
            self.assertEqual(history(d), ['1 + 1 = 2', '3 × 3 = 9'])
        finally:
            on(second)
            d.close()
            d.switch_to.window(first)

    def test_the_digits_view_fits_its_rows_at_every_width(self):
        d = self.driver
        click_keys(d, 'PI M1< 2 sqrt M2< 1 / 7 =')  # kept: the frame's page shows them too
        self.assertEqual(d.execute_async_script(DIGITS_AT_EVERY_WIDTH), [])

    def test_themes_by_preference_and_by_choice(self):
        d = self.driver
        face = lambda: d.execute_script('return getComputedStyle(document.body).backgroundColor')
        light, dark = 'rgb(244, 245, 247)', 'rgb(20, 23, 29)'
        try:
            for preference, automatic in (('light', light), ('dark', dark)):
                with self.subTest(preference=preference):
                    emulate_media(d, [{'name': 'prefers-color-scheme', 'value': preference}])
                    self.assertEqual(face(), automatic)
                    for choice, shown in (('1', light), ('2', dark), ('0', automatic)):
                        Select(d.find_element(By.ID, 'theme')).select_by_value(choice)
                        self.assertEqual(face(), shown, 'choice %s' % choice)
            # The edges of keys, lists and views stand out from the page at
            # 3:1 at least (the contrast of parts that are not text) in both.
            for choice in ('1', '2'):
                Select(d.find_element(By.ID, 'theme')).select_by_value(choice)
                self.assertEqual(d.execute_script(EDGE_CONTRAST), [], 'theme %s' % choice)
            # The choice is kept with the language, across a reload.
            Select(d.find_element(By.ID, 'theme')).select_by_value('2')
            Select(d.find_element(By.ID, 'language')).select_by_value('2')
            emulate_media(d, [{'name': 'prefers-color-scheme', 'value': 'light'}])
            open_page(d, self.server.url)
            self.assertEqual(face(), dark)
            self.assertEqual(d.find_element(By.ID, 'theme').get_attribute('value'), '2')
            self.assertEqual(d.find_element(By.CSS_SELECTOR, '#theme option[value="2"]').text, 'Dark')
        finally:
            emulate_media(d, [])

    def test_forced_colors_use_the_system_colors(self):
        d = self.driver
        click_keys(d, '2 + 2 = M1< 1 / 0 =')
        try:
            for preference in ('light', 'dark'):
                emulate_media(d, [{'name': 'forced-colors', 'value': 'active'},
                                  {'name': 'prefers-color-scheme', 'value': preference}])
                self.assertEqual(d.execute_async_script(FORCED_COLORS), [], preference)
        finally:
            emulate_media(d, [])

    def test_accessibility_audit(self):
        d = self.driver
        with open(os.path.join(BUILD, 'npm', 'node_modules', 'axe-core', 'axe.min.js'), encoding='utf-8') as f:
            axe = f.read()
        # Every part shown: memories, a history, a message, the digits.
        click_keys(d, 'PI M1< 2 + 3 = C 1 / 7 =')
        d.execute_script("document.getElementById('copy').click()")
        d.execute_cdp_cmd('Runtime.evaluate', {'expression': axe})  # faster than as a WebDriver script
        try:
            for width in (1280, 390):
                d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                  {'width': width, 'height': 900, 'deviceScaleFactor': 1, 'mobile': False})
                for language in ('1', '2'):
                    for theme in ('1', '2'):
                        Select(d.find_element(By.ID, 'language')).select_by_value(language)
                        Select(d.find_element(By.ID, 'theme')).select_by_value(theme)
                        audit = d.execute_async_script(AXE_RUN)
                        where = 'language %s theme %s at %d px' % (language, theme, width)
                        self.assertEqual(audit['violations'], [], where)
                        for rule in ('color-contrast', 'button-name', 'label', 'target-size'):
                            self.assertIn(rule, audit['passed'], where)
        finally:
            d.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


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
            self.assertEqual(len(sizes), 5)  # an entry, its ×, copy all, save as, clear all
            for name, width, height in sizes:
                self.assertGreaterEqual(min(width, height), 44, name)
            self.assertLessEqual(driver.execute_script('return document.documentElement.scrollWidth'), 390)
        finally:
            driver.quit()
            server.stop()


if __name__ == '__main__':
    unittest.main(verbosity=2)
