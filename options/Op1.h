// COp1: the options dialog (template 132): the tab "ルート精度", whose page
// is g_pageRootPrecision, and the tab "記憶", whose page holds the choice to
// keep the memories and the result. OK takes the slider's position as the
// root-precision setting and the check box into m_bSaveOnExit; Cancel
// leaves both as they were.
#pragma once

#include "Controls.h"
#include "Op1Mem.h"
#include "ToolTipDialog.h"

class COp1 : public CToolTipDialog {
public:
    explicit COp1(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // "終了時に記憶と結果を保存する": the caller sets it before DoModal and
    // reads it after IDOK.
    bool m_bSaveOnExit = true;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSelChangeTab(NMHDR* header, LRESULT* result);
    // Makes a page's window, its top-left corner offset pixels into the
    // dialog's client area (below the tab headers).
    void CreatePage(CDialog& page, UINT templateId, int offset);
    // Shows the page of the selected tab and hides the other.
    void ShowPageForSelection();

    CTabCtrl m_tab;
    COP1mem m_pageMemory;  // the tab "記憶"

    KELVANE_DECLARE_MESSAGE_MAP()
};
