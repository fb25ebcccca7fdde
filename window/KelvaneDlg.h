// CMyKelvaneDlg: the calculator window (template 102). It is the display of
// the calculator panel and binds every button, command, hot key and key-down
// of the window to the panel; it carries the calculator's pi (m_numPi) that
// the elementary functions read.
#pragma once

#include <string>

#include "CalculatorPanel.h"
#include "Controls.h"
#include "Dialog.h"
#include "DigitsDlg.h"
#include "DisplaySink.h"
#include "HistoryDlg.h"
#include "HistoryFile.h"
#include "KeptState.h"

class CMyKelvaneDlg : public CDialog, public IDisplaySink, public CCalculatorPanel, private ITapeListener, private IHistoryHost {
public:
    // kept: what the program keeps, for the life of the window. Its numbers
    // are restored when the window opens; the window, the digits window and
    // the options dialog change its settings.
    explicit CMyKelvaneDlg(CKeptState& kept, CWnd* parent = nullptr);
    ~CMyKelvaneDlg() override;

    BOOL OnInitDialog() override;

    // Puts the numbers to keep into the kept state: read from the panel
    // while the window is open; once it has been closed they are there as
    // the window left them.
    void KeepNumbers();

    // The history file, owned by the application (nullptr: none). Read when
    // the window opens if the memories are kept at exit, and written a few
    // seconds after each change; the application writes it at exit.
    void SetHistoryFile(CHistoryFile* history) { m_pHistoryFile = history; }

    // Sets the window's texts, its menu and the entries of the system menu
    // in the texts' language (TextLanguage), as when it opened.
    void ApplyLanguage();

    // The display, control 1001.
    void SetText(const char* text) override;
    void GetText(char* buffer, int size) const override;

    // Keys typed anywhere in the calculator, the digits window or the
    // history window, offered before the calculator's accelerators: the
    // digits window's own first (Ctrl+C copies its digits, Esc hides it),
    // the history window's (Enter recalls, Delete removes, Ctrl+C copies,
    // Esc hides), then the calculator's typed keys (kTypedKeyRows),
    // whatever control has the focus, except in a field that takes text.
    // TRUE: used.
    BOOL PreTranslateTypedKeys(MSG* pMsg);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnKey(UINT id);       // keypad, operators, memories, function keys
    void OnSelfTest(UINT id);  // the hidden test commands
    void OnCopy();
    void OnPaste();
    void OnOptions();
    void OnViewDigits();   // menu 全桁表示, F2: open the digits window or bring it to the front
    void OnViewHistory();  // menu 履歴, Ctrl+H: open the history window or bring it to the front
    // Each entry of the tape goes to the history window at once, and to
    // the history file a few seconds later.
    void OnTapeEntry(const TapeEntry& entry) override;
    void RecallResult(const std::string& number) override;
    void ShowResultInDigits(const std::string& number) override;
    void HistoryEdited() override;
    void ScheduleHistoryWrite();
    LRESULT OnTimer(WPARAM timerId, LPARAM);
    // After every key, paste and self test: the note under the keys and the
    // digits window follow the display and the memories.
    void ShowDigits(bool force = false);
    // The DEG or RAD control shows the panel's angle unit, and the kept
    // settings take it.
    void ShowAngleUnit();
    // Each key's tip in the language in use: its row's tooltip, else its
    // name in words ("square root", "store in M1"; KeyTipIn).
    void SetKeyTips();
    LRESULT OnKeyDown(WPARAM virtualKey, LPARAM);
    LRESULT OnRestFocus(WPARAM, LPARAM);
    // A hot key id (kHotKeyRows). No system hot key is registered: one
    // would be posted ahead of keys typed before it.
    LRESULT OnHotKey(WPARAM hotKeyId, LPARAM);
    LRESULT OnActivate(WPARAM state, LPARAM);
    LRESULT OnSysCommand(WPARAM command, LPARAM);
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnQueryDragIcon(WPARAM, LPARAM);
    LRESULT OnDestroy(WPARAM, LPARAM);
    LRESULT OnDpiChanged(WPARAM dpi, LPARAM);

    // The program icon at this size in pixels, or nullptr.
    static HICON LoadProgramIcon(int width, int height);
    void SetIcons();  // the big and the small icon of the window
    // Puts the window above other windows or back among them as the kept
    // setting says, and checks "常に手前に表示" in the system menu to match.
    void ApplyAlwaysOnTop();
    // The system-menu entries in the texts' language, the check kept.
    void SetSystemMenuTexts();

    // Whether keys typed into this window are the calculator's: the window,
    // its buttons and display, the digits and history windows; not a field
    // that takes text.
    bool TakesTypedKeys(HWND hWnd) const;
    // The focus rests on the display, where Space and the typed keys press
    // no button; nothing is selected there.
    void RestFocus();

    CEdit m_editTestCount;   // 1008: Newton steps of the square-root test
    CEdit m_editTestB;       // 1004: second operand of the tests
    CEdit m_editTestA;       // 1003: first operand, the radicand
    CEdit m_editDisplay;     // 1001
    CToolTipCtrl m_keyTips;  // what each key does (SetKeyTips)
    bool m_keyTipsAdded = false;
    HICON m_hIcon;       // SM_CXICON: the big icon, the minimised image, the drag icon
    HICON m_hIconSmall;  // SM_CXSMICON: caption and task bar
    CKeptState& m_kept;
    bool m_bClosed = false;    // the numbers were kept as the window was destroyed
    CDigitsDlg m_digitsDlg;    // created at its first opening
    CHistoryDlg m_historyDlg;  // created at its first opening
    CHistoryFile* m_pHistoryFile = nullptr;
    bool m_historyWriteDue = false;  // the timer runs that writes the history file
    std::string m_note;              // the note's text as last written

    KELVANE_DECLARE_MESSAGE_MAP()
};
