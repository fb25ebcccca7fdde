// The page: buttons and typed keys go to the calculator (kelvane.wasm, the
// same panel as the window's), and the texts it gives back are shown as
// they are. Nothing is calculated here. This file is appended to
// emscripten's loader, so the page loads one script.
(function () {
    'use strict';
    if (typeof document === 'undefined') return;

    const STORAGE_KEY = 'kelvane.state';
    // The history apart, as the history file's text, so the state record
    // stays the window's.
    const HISTORY_KEY = 'kelvane.history';

    // Keys that type no character, by the key codes of the calculator's
    // typed-key table.
    const TYPED_KEYS = {'Enter': 0x0D, 'Backspace': 0x08, 'Delete': 0x2E};
    // The numeric keypad, by the key codes the window's hot keys use; a
    // keypad digit or point counts only while it types one (Num Lock on).
    const KEYPAD_CODES = {
        'NumpadDecimal': 0x6E, 'NumpadAdd': 0x6B, 'NumpadSubtract': 0x6D, 'NumpadMultiply': 0x6A,
        'NumpadDivide': 0x6F, 'NumpadEnter': 0x0D,
    };
    for (let d = 0; d <= 9; ++d) KEYPAD_CODES['Numpad' + d] = 0x60 + d;

    const $ = (id) => document.getElementById(id);
    let K = null;       // the calculator module
    let texts = {};     // the page's words in the language in use
    let digitLines = [];
    let digitColumns = 0;
    let pendingCopy = null;
    let historyShown = null;  // the history version the list shows
    let historyFocus = null;  // the item to focus once the list is drawn again

    function place(button, spot) {
        const [row, column, phoneRow = row, phoneColumn = column, span = 1] = spot;
        button.style.setProperty('--row', row);
        button.style.setProperty('--column', column);
        button.style.setProperty('--phone-row', phoneRow);
        button.style.setProperty('--phone-column', phoneColumn);
        button.style.setProperty('--span', span);
    }

    // Each key's block and place come from the key table: [row, column] on
    // a wide screen, then on a phone held upright, and the columns it spans.
    const BLOCKS = {1: 'functions', 2: 'memories', 3: 'keypad'};
    // The angle unit keys show which unit is in use.
    const UNIT_KEYS = {'deg': false, 'rad': true};

    function buildKeys() {
        for (const key of K.keyRows()) {
            const button = document.createElement('button');
            button.type = 'button';
            button.className = 'key';
            button.dataset.token = key.token;
            button.dataset.action = key.action;
            place(button, key.place);
            button.addEventListener('click', (event) => {
                pressed(K.press(key.action));
                // After a mouse click the keyboard goes on with the display.
                if (event.detail > 0) $('display').focus();
            });
            $(BLOCKS[key.block]).appendChild(button);
        }
    }

    // The theme chosen (0 automatic: the system's preference, 1 light, 2 dark).
    function showTheme() {
        const theme = K.theme();
        if (theme === 0) delete document.documentElement.dataset.theme;
        else document.documentElement.dataset.theme = theme === 2 ? 'dark' : 'light';
        $('theme').value = String(theme);
    }

    function showTexts() {
        texts = K.texts();
        document.documentElement.lang = texts.lang;
        document.title = texts.title;
        for (const element of document.querySelectorAll('[data-text]')) element.textContent = texts[element.dataset.text];
        for (const element of document.querySelectorAll('[data-label]')) element.setAttribute('aria-label', texts[element.dataset.label]);
        for (const key of K.keyRows()) {
            const button = document.querySelector(`#pad button[data-action="${key.action}"]`);
            if (!button) continue;
            button.textContent = key.caption;
            // What it does, which a caption like "log2" or "M1<" does not say.
            if (key.name !== key.caption) button.setAttribute('aria-label', key.name);
            else button.removeAttribute('aria-label');
            if (key.tip) button.title = key.tip;
        }
        $('language').value = String(K.languageChoice());
        $('keep').checked = K.keepsNumbers();
        showTheme();
        digitColumns = 0;  // the summary's words change
        historyShown = null;  // and the history's
        refresh();
    }

    function refresh() {
        const text = K.displayText();
        const display = $('display-text');
        if (display.textContent !== text) display.textContent = text;
        // Read out as the history shows a long number, not digit by digit
        // (in the language in use, so set on a change of either).
        const spoken = K.spokenDisplay();
        if ($('display-spoken').textContent !== spoken) $('display-spoken').textContent = spoken;
        $('note').textContent = K.note();
        const radians = K.radians();
        for (const [token, unitIsRadians] of Object.entries(UNIT_KEYS)) {
            const button = document.querySelector(`#pad button[data-token="${token}"]`);
            if (button) button.setAttribute('aria-pressed', String(radians === unitIsRadians));
        }
        for (const which of [1, 2]) {
            const value = K.memory(which);
            const element = $('m' + which);
            element.textContent = `M${which}: ${value || texts.memoryEmpty}`;
            element.classList.toggle('empty', !value);
        }
        showDigits();
        showHistory();
    }

    // The history, newest first; drawn again only when it changed.
    function showHistory() {
        const version = K.historyVersion();
        if (version === historyShown) return;
        historyShown = version;
        // A key typed on an entry adds one on top: the focus stays on the
        // entry it was on, counted from the oldest.
        const focused = $('history').contains(document.activeElement) ? document.activeElement : null;
        const kept = focused && historyFocus === null ?
            {kind: focused.className, fromOldest: $('history').children.length - 1 - Number(focused.dataset.item)} : null;
        const items = K.historyItems();
        const rows = items.map((text, item) => {
            const row = document.createElement('li');
            const entry = document.createElement('button');
            entry.type = 'button';
            entry.className = 'entry';
            entry.dataset.item = item;
            entry.textContent = text;
            entry.title = texts.historyRecall;
            const remove = document.createElement('button');
            remove.type = 'button';
            remove.className = 'delete';
            remove.dataset.item = item;
            remove.textContent = '\u00d7';
            remove.title = texts.historyDelete;
            remove.setAttribute('aria-label', `${texts.historyDelete}: ${text}`);
            row.append(entry, remove);
            return row;
        });
        $('history').replaceChildren(...rows);
        $('history-empty').hidden = items.length > 0;
        $('history-copy').disabled = $('history-save').disabled = $('history-clear').disabled = items.length === 0;
        if (kept) {
            const item = Math.max(0, Math.min(items.length - 1 - kept.fromOldest, items.length - 1));
            const button = $('history').querySelectorAll('.' + kept.kind)[item];
            (button || $('display')).focus();
        } else if (historyFocus !== null) {
            // After a delete from the keyboard: the entry now in its place.
            const entries = $('history').querySelectorAll('.entry');
            (entries[Math.min(historyFocus, entries.length - 1)] || $('display')).focus();
            historyFocus = null;
        }
    }

    function recallHistory(item) {
        if (K.recallHistory(item)) pressed(true);
    }

    function deleteHistory(item, fromKeyboard) {
        if (!K.deleteHistory(item)) return;
        if (fromKeyboard) historyFocus = item;
        pressed(true);
    }

    // The digits view, in rows of whole groups of ten for the width inside
    // its padding (clientWidth holds the padding, not the scroll bar).
    function showDigits() {
        const view = $('digits');
        const style = getComputedStyle(view);
        const inside = view.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        const pitch = $('digits-probe').getBoundingClientRect().width / 10;
        // A hair less than the width: a row that fills it exactly may still
        // wrap on a rounding of the font's advance.
        const columns = Math.max(1, Math.floor((inside - 1) / pitch));
        const lines = K.digitLines(columns);
        const same = columns === digitColumns && lines.length === digitLines.length &&
            lines.every((line, i) => line.text === digitLines[i].text);
        if (same) return;
        digitColumns = columns;
        digitLines = lines;
        const rows = lines.map((line) => {
            const row = document.createElement('div');
            row.className = line.numberFrom >= 0 ? 'line row' : 'line';  // a row of digits, or words
            row.textContent = line.text || '\u00a0';
            return row;
        });
        view.replaceChildren(...rows);
    }

    function say(message) {
        const element = $('message');
        element.textContent = '';
        // Set anew so that the same message is announced again.
        requestAnimationFrame(() => { element.textContent = message; });
        element.dataset.said = message;
    }

    function pressed(taken) {
        if (taken) {
            refresh();
            store();
        }
        return taken;
    }

    function store() {
        try {
            const value = K.storedValue();
            if (value !== null) localStorage.setItem(STORAGE_KEY, value);
        } catch (error) {
            // Storage off or full: the calculator works on without it.
        }
        storeHistory();
    }

    function storeHistory() {
        try {
            const history = K.storedHistory();
            if (history === '') localStorage.removeItem(HISTORY_KEY);
            else if (history !== null) localStorage.setItem(HISTORY_KEY, history);
        } catch (error) {
            // Full: what was stored stays, and the next entry tries again.
        }
    }

    function readStored(key) {
        try {
            return localStorage.getItem(key) || '';
        } catch (error) {
            return '';
        }
    }

    function paste(text) {
        const verdict = K.paste(text);
        if (verdict === 0) {
            pressed(true);
            say(texts.pasted);
        } else {
            say(verdict === 2 ? texts.refusedTooLong : texts.refusedNoNumber);
        }
    }

    // Where a point of the selection stands in the digits view: the line
    // and the byte offset in its UTF-8 text, as the panel counts.
    function digitsPosition(node, offset) {
        const view = $('digits');
        let line = node.nodeType === Node.TEXT_NODE ? node.parentNode : node;
        if (line === view) {
            line = view.children[Math.min(offset, view.children.length - 1)];
            offset = offset >= view.children.length ? line.textContent.length : 0;
        } else if (node !== line.firstChild) {
            offset = offset > 0 ? line.textContent.length : 0;
        }
        const index = Array.prototype.indexOf.call(view.children, line);
        if (index < 0) return null;
        return [index, new TextEncoder().encode(line.textContent.slice(0, offset)).length];
    }

    // The plain number in the digits view's selection, or null when the
    // selection is not all in the view.
    function selectedDigits() {
        const selection = window.getSelection();
        const view = $('digits');
        if (!selection || selection.isCollapsed || selection.rangeCount === 0) return null;
        const range = selection.getRangeAt(0);
        if (!view.contains(range.startContainer) || !view.contains(range.endContainer)) return null;
        const first = digitsPosition(range.startContainer, range.startOffset);
        const last = digitsPosition(range.endContainer, range.endOffset);
        if (!first || !last) return null;
        return K.selectedDigits(digitColumns, first[0], first[1], last[0], last[1]);
    }

    function copy(text, message) {
        const done = () => say(message);
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).then(done, () => copyByCommand(text, done));
        } else {
            copyByCommand(text, done);
        }
    }

    // The history as a file the browser downloads: the copy-all text, UTF-8,
    // named with today's date.
    function saveHistory() {
        const today = new Date();
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([K.historyText()], {type: 'text/plain;charset=utf-8'}));
        link.download = K.historyFileName(today.getFullYear(), today.getMonth() + 1, today.getDate());
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);  // after the download has read it
    }

    // Without the asynchronous clipboard (a page not served securely): the
    // copy command, whose event takes the text.
    function copyByCommand(text, done) {
        pendingCopy = text;
        const copied = document.execCommand('copy');
        pendingCopy = null;
        if (copied) done(); else say(texts.noClipboard);
    }

    function onCopy(event) {
        let text = pendingCopy;
        let message = null;
        if (text === null) {
            const digits = selectedDigits();
            if (digits !== null) {
                text = digits;
                message = texts.copiedDigits;
            } else if (window.getSelection().isCollapsed || $('display').contains(window.getSelection().anchorNode)) {
                text = K.displayText();
                message = texts.copied;
            } else {
                return;  // a selection elsewhere on the page: copied as the browser does
            }
        }
        event.clipboardData.setData('text/plain', text);
        event.preventDefault();
        if (message) say(message);
    }

    // Where typing means something else: a field that takes text.
    function isTextField(target) {
        if (target instanceof HTMLTextAreaElement || (target instanceof HTMLElement && target.isContentEditable)) return true;
        return target instanceof HTMLInputElement &&
            !['checkbox', 'radio', 'button', 'submit', 'reset', 'range', 'color', 'file', 'image'].includes(target.type);
    }

    function onPaste(event) {
        if (isTextField(event.target)) return;
        event.preventDefault();
        paste(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
    }

    function onKeyDown(event) {
        if (event.isComposing) return;
        if (event.key === 'Escape') {
            event.preventDefault();  // Esc never leaves the page
            return;
        }
        const target = event.target;
        if (isTextField(target)) return;
        // A button reached from the keyboard takes Enter and Space; on an
        // entry of the history Delete removes it. Other keys go to the
        // calculator, whatever has the focus (a list, a check box).
        const plain = !event.ctrlKey && !event.metaKey && !event.altKey;
        if (plain && target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ')) return;
        const entry = target instanceof Element ? target.closest('#history button') : null;
        if (entry && plain) {
            if (event.key === 'Delete') {
                event.preventDefault();
                deleteHistory(Number(entry.dataset.item), true);
                return;
            }
        }
        if (event.ctrlKey || event.metaKey) {
            if (!event.altKey && (event.key === 'c' || event.key === 'C') && selectedDigits() === null &&
                (window.getSelection().isCollapsed || $('display').contains(window.getSelection().anchorNode))) {
                event.preventDefault();
                copy(K.displayText(), texts.copied);
            }
            return;  // Ctrl+V: the paste event
        }
        if (event.altKey) return;
        let taken = false;
        const keypad = KEYPAD_CODES[event.code];
        if (keypad !== undefined && (!event.code.match(/^Numpad(\d|Decimal)$/) || /^[0-9.,]$/.test(event.key))) {
            taken = K.pressKeypadKey(keypad);
        } else if ([...event.key].length === 1) {
            taken = K.pressTypedCharacter(event.key.codePointAt(0));
        } else if (event.key in TYPED_KEYS) {
            taken = K.pressTypedKey(TYPED_KEYS[event.key]);
        }
        if (pressed(taken)) event.preventDefault();
    }

    function onStorage(event) {
        if (event.storageArea !== localStorage) return;
        if (event.key === STORAGE_KEY) {
            const storeAgain = K.followStoredValue(event.oldValue || '', event.newValue || '');
            showTexts();
            if (storeAgain) store();
        } else if (event.key === HISTORY_KEY) {
            if (K.followStoredHistory(event.oldValue || '', event.newValue || '')) storeHistory();
            refresh();
        }
    }

    function start(module) {
        K = module;
        const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
        const reading = K.open(readStored(STORAGE_KEY), /^ja\b/i.test(languages[0] || ''), readStored(HISTORY_KEY));
        buildKeys();
        showTexts();
        storeHistory();  // a page that keeps nothing removes a history left behind
        if (reading === 2) say(texts.storedIgnored);

        $('language').addEventListener('change', () => {
            K.setLanguageChoice(Number($('language').value));
            showTexts();
            store();
        });
        $('keep').addEventListener('change', () => {
            K.setKeepsNumbers($('keep').checked);
            store();
        });
        $('theme').addEventListener('change', () => {
            K.setTheme(Number($('theme').value));
            showTheme();
            store();
        });
        // Another tab of the page stored something: this one follows.
        window.addEventListener('storage', onStorage);
        $('copy').addEventListener('click', () => {
            const digits = selectedDigits();
            copy(digits === null ? K.displayText() : digits, digits === null ? texts.copied : texts.copiedDigits);
        });
        $('paste').addEventListener('click', () => {
            if (!navigator.clipboard || !navigator.clipboard.readText) {
                say(texts.noClipboard);
                return;
            }
            navigator.clipboard.readText().then(paste, () => say(texts.noClipboard));
        });
        $('history').addEventListener('click', (event) => {
            const button = event.target instanceof Element ? event.target.closest('button') : null;
            if (!button) return;
            const item = Number(button.dataset.item);
            if (button.classList.contains('delete')) {
                deleteHistory(item, event.detail === 0);
            } else {
                recallHistory(item);
                // After a mouse click the keyboard goes on with the display.
                if (event.detail > 0) $('display').focus();
            }
        });
        $('history-copy').addEventListener('click', () => copy(K.historyText(), texts.historyCopied));
        $('history-save').addEventListener('click', saveHistory);
        $('history-clear').addEventListener('click', () => {
            K.clearHistory();
            pressed(true);
            $('display').focus();  // this button is now disabled
        });
        document.addEventListener('keydown', onKeyDown);
        document.addEventListener('copy', onCopy);
        document.addEventListener('paste', onPaste);
        new ResizeObserver(() => showDigits()).observe($('digits'));
        document.body.dataset.ready = 'true';
        window.kelvaneReadyMs = performance.now();
        $('display').focus();

        if ('serviceWorker' in navigator) {
            navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready).then(() => {
                $('offline').hidden = false;
            }, () => {});
        }
    }

    createKelvane().then(start);
})();
