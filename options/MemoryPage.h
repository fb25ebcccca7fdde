// CMemoryPage: the page of the options tab "記憶" (template 136), a child
// dialog with one check box, "終了時に記憶と結果と履歴を保存する": whether the
// memories and the last result are kept from one run to the next.
#pragma once

#include "Controls.h"
#include "ToolTipDialog.h"

class CMemoryPage : public CToolTipDialog {
public:
    CMemoryPage();

    BOOL OnInitDialog() override;

    // The box's state: set before the page's window is made, read while it
    // has one.
    void SetSaveOnExit(bool save) { m_bSaveOnExit = save; }
    bool HasWindow() const { return m_hWnd != nullptr; }
    bool IsSaveOnExitChecked() const { return m_checkSaveOnExit.GetCheck() == BST_CHECKED; }

    CButton m_checkSaveOnExit;  // IDC_SAVE_ON_EXIT

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool m_bSaveOnExit = true;
};
