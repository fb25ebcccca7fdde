// CHistoryDlg: the history window (template 137). The tape's entries, newest
// first, in a list box: each one's expression and result, long numbers
// shortened with their digit count. Modeless and resizable, owned by the
// calculator window; closing it (its close box, Esc) only hides it. Enter
// or a double-click puts an entry's result into the entry as a paste;
// Delete removes it; its context menu copies, saves as a file and clears.
#pragma once

#include <string>

#include "Controls.h"
#include "Dialog.h"
#include "Tape.h"

// What the history window asks of the calculator.
class IHistoryHost {
public:
    virtual ~IHistoryHost() {}
    // Puts number into the entry as a paste would.
    virtual void RecallResult(const std::string& number) = 0;
    // The selected entry's result, shown in the digits window when it is open.
    virtual void ShowResultInDigits(const std::string& number) = 0;
    // An entry was removed, or all were.
    virtual void HistoryEdited() = 0;
};

class CHistoryDlg : public CDialog {
public:
    CHistoryDlg(CTape& tape, IHistoryHost& host);

    // Creates the window (hidden) the first time, shows it and brings it to
    // the front without taking the focus from the owner.
    void Open(CWnd& owner);
    bool IsOpen() const;
    // The caption and the words of the shortened numbers in the texts'
    // language (TextLanguage).
    void ApplyLanguage();
    // The tape's newest entry was just added: it goes to the top.
    void EntryAdded();

    // Esc (hide), Enter (recall), Delete, Ctrl+C (the result) and
    // Ctrl+Shift+C (expression and result) for this window, seen before the
    // calculator's typed keys and accelerators. TRUE: the message was used.
    BOOL PreTranslateKeys(MSG* pMsg);
    bool IsOwnWindow(HWND hWnd) const;

    BOOL OnInitDialog() override;
    void OnOK() override;      // Enter: recall the selected entry
    void OnCancel() override;  // Esc, the close box: hide, never end anything

    // The commands of the context menu, also run by the keys.
    void RecallSelected();
    void CopyResult();
    void CopyEntry();
    void CopyAll();
    // Asks for a file (offering Kelvane-history-<date>.txt) and writes every
    // entry into it as CopyAll copies them; says so when that fails.
    void SaveAs();
    void DeleteSelected();
    void ClearAll();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    LRESULT OnSize(WPARAM, LPARAM);
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM minMaxInfo);
    LRESULT OnContextMenu(WPARAM, LPARAM position);
    void OnSelectionChange();
    // Fills the list from the tape, newest first, keeping the selection's place.
    void Reload();
    std::wstring ItemText(const TapeEntry& entry) const;
    void WidenExtent(const std::wstring& text);  // the horizontal scroll reaches the longest item
    // The tape's index of the selected item, or -1.
    int SelectedEntry() const;

    CTape& m_tape;
    IHistoryHost& m_host;
    CWnd m_list;
    int m_extent = 0;  // the widest item in pixels

    KELVANE_DECLARE_MESSAGE_MAP()
};
