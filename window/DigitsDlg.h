// CDigitsDlg: the digits window (template 134). Every digit of the display
// and of both memories in a fixed-pitch font, wrapped to the window's width
// in groups of ten, each row led by the position of its first digit
// (DigitLayout). Modeless and resizable, owned by the calculator window;
// closing it (its close box, Esc) only hides it. Its text can be selected;
// Ctrl+C copies the plain number, and the calculator's keys typed in it go
// to the calculator.
#pragma once

#include <string>
#include <vector>

#include "Controls.h"
#include "Dialog.h"
#include "DigitLayout.h"
#include "KeptState.h"

class CDigitsDlg : public CDialog {
public:
    // Whether it is open and where it stands go to kept's settings.
    explicit CDigitsDlg(CKeptState& kept);
    ~CDigitsDlg() override;

    // Creates the window (hidden) the first time, shows it with these texts
    // and brings it to the front without taking the focus from the owner.
    void Open(CWnd& owner, const char* display, const char* mem1, const char* mem2);
    bool IsOpen() const;
    // Sets the caption and the layout's words in the texts' language
    // (TextLanguage) again.
    void ApplyLanguage();
    // Lays out these texts when they differ from what the window shows;
    // nothing while the window is hidden (Open lays them out).
    void Update(const char* display, const char* mem1, const char* mem2);

    // Ctrl+C (copy the plain number) and Esc (hide) for this window, seen
    // before the calculator's accelerators. TRUE: the message was used.
    BOOL PreTranslateKeys(MSG* pMsg);
    // Whether hWnd is this window or one of its controls.
    bool IsOwnWindow(HWND hWnd) const;

    // The window's place on the screen (false before the window exists).
    bool GetPlacement(WINDOWPLACEMENT& placement) const;

    BOOL OnInitDialog() override;
    void OnCancel() override;  // Esc, the close box: hide, never end anything

    // Copies the selected digits, or the whole number around the caret when
    // nothing is selected, without gaps, positions and labels.
    void CopyNumber();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    LRESULT OnSize(WPARAM, LPARAM);
    LRESULT OnMove(WPARAM, LPARAM);
    // Whether it is open and where it stands go to the kept settings as
    // they change; the first opening of a run takes the kept place.
    void KeepPlacement() const;
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM minMaxInfo);
    LRESULT OnDestroy(WPARAM, LPARAM);
    void EnsureFixedPitch();
    int DigitsPerRowForWidth() const;  // from the text's width and its font
    // Lays the texts out again: always when force, else when the width
    // holds another number of digits.
    void Relayout(bool force);
    // The line and column of a UTF-16 offset in the edit's text.
    void LineAndColumn(size_t offset, size_t& line, size_t& column) const;

    CKeptState& m_kept;
    CEdit m_editText;
    std::string m_texts[3];  // what the window shows: the display, M1, M2
    std::vector<DigitLine> m_lines;
    std::vector<size_t> m_lineStarts;  // UTF-16 offset of each line in the edit's text
    int m_digitsPerRow = 0;
    HFONT m_hFixedFont = nullptr;  // ours only when the template's font was not fixed-pitch

    KELVANE_DECLARE_MESSAGE_MAP()
};
