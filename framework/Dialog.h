// CDialog: a dialog window made from a dialog template, with a table-driven
// message map, control binding by data exchange, and a modal loop of our own
// so that every message of a modal dialog passes the application's
// PreTranslateMessage (the accelerators work whichever control has focus).
#pragma once

#include <windows.h>

#include "MessageMap.h"
#include "Wnd.h"

// Binds dialog controls to CWnd members while the dialog initialises.
class CDataExchange {
public:
    explicit CDataExchange(CDialog& dialog) : m_dialog(dialog) {}
    // Attaches the control with this id to control (which must outlive the
    // dialog window). A missing control leaves control without a window.
    void BindControl(int id, CWnd& control);

private:
    CDialog& m_dialog;
};

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally: creates it, disables its owner (the parent
    // given, or else the application's main window), runs the loop until
    // EndDialog, destroys it. Returns the EndDialog value, or -1 when the
    // window cannot be created.
    INT_PTR DoModal();
    // Creates the dialog modelessly as a child or popup of parent.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal dialog with this result (a modeless one is destroyed).
    void EndDialog(int result);

    virtual BOOL OnInitDialog();  // binds the controls (DoDataExchange); TRUE: default focus
    virtual void OnOK();          // IDOK: ends the dialog with IDOK
    virtual void OnCancel();      // IDCANCEL: ends the dialog with IDCANCEL
    // The session ends (logoff, shutdown): the application's main window
    // lets the application finish (ExitInstance) before the process is ended.
    LRESULT OnEndSession(WPARAM ending, LPARAM);
    // Dialog keyboard handling (Tab, Esc, Enter, arrows) for top-level dialogs.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT GetTemplateId() const { return m_templateId; }

    // What the dialog procedure returns for a message no handler took (or
    // one whose handler asked for the default): its documented default.
    static INT_PTR UnhandledResult(UINT message);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // A handler calls this to let the dialog manager's default processing
    // run as well, after the handler returns.
    void Default() { m_defaultRequested = true; }
    // A resizable dialog's WM_GETMINMAXINFO: the smallest size it may be
    // dragged to, in dialog units, so that it holds at any scale.
    void SetMinimumTrackSize(LPARAM minMaxInfo, int width, int height) const;

    static const MessageMapEntry kMessageMap[];
    static const MessageMap kMessageMapChain;
    virtual const MessageMap* GetMessageMap() const { return &kMessageMapChain; }

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Finds and runs the handler; false when no entry matches.
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool CallEntry(const MessageMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void RunModalLoop();
    HWND FindOwner() const;

    UINT m_templateId;
    CWnd* m_pParent;
    bool m_modal = false;
    bool m_endModal = false;
    int m_modalResult = -1;
    bool m_defaultRequested = false;
};
