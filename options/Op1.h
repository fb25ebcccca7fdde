// COp1: the options dialog (template 132): one tab, "ルート精度", whose page
// is g_pageRootPrecision. OK takes the slider's position as the
// root-precision setting; Cancel leaves the setting as it was.
#pragma once

#include "Controls.h"
#include "ToolTipDialog.h"

class COp1 : public CToolTipDialog {
public:
    explicit COp1(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSelChangeTab(NMHDR* header, LRESULT* result);
    // The page shows while the first (only) tab is selected.
    void ShowPageForSelection();

    CTabCtrl m_tab;

    KELVANE_DECLARE_MESSAGE_MAP()
};
