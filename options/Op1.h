// COp1: the options dialog (template 132): the tab "ルート精度", whose page
// holds the root-precision slider, the tab "記憶", whose page holds the
// choice to keep the memories and the result, and the choice of language
// below them. It shows and changes the kept state it is given: OK takes
// the slider's position as the root precision, the check box and the
// language into the kept settings; Cancel leaves them as they were.
#pragma once

#include "Controls.h"
#include "KeptState.h"
#include "MemoryPage.h"
#include "Op1Sqr.h"
#include "ToolTipDialog.h"

class COp1 : public CToolTipDialog {
public:
    explicit COp1(CKeptState& kept, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSelChangeTab(NMHDR* header, LRESULT* result);
    // Makes a page's window, its top-left corner offset pixels into the
    // dialog's client area (below the tab headers).
    void CreatePage(CDialog& page, UINT templateId, int offset);
    // Shows the page of the selected tab and hides the other.
    void ShowPageForSelection();

    CKeptState& m_kept;
    CTabCtrl m_tab;
    COP1sqr m_pageRootPrecision;  // the tab "ルート精度"
    CMemoryPage m_pageMemory;     // the tab "記憶"
    CComboBox m_comboLanguage;    // automatic, Japanese, English

    KELVANE_DECLARE_MESSAGE_MAP()
};
