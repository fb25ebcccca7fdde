/*
 * An options page with one check box for saving on exit. OnInitDialog localizes the group and box
 * texts, shows m_bSaveOnExit in the box and attaches its tip.
 */
#include "Op1Mem.h"

#include "TextLanguage.h"
#include "resource.h"

COP1mem::COP1mem() : CToolTipDialog(IDD_OPTIONS_MEMORY) {}

void COP1mem::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    pDX->BindControl(IDC_SAVE_ON_EXIT, m_checkSaveOnExit);
}

BOOL COP1mem::OnInitDialog()
{
    CToolTipDialog::OnInitDialog();
    const DialogText texts[] = {{IDC_MEMORY_GROUP, IDS_MEMORY_TAB}, {IDC_SAVE_ON_EXIT, IDS_SAVE_ON_EXIT}};
    SetDialogTexts(m_hWnd, texts);
    // The box only reflects m_bSaveOnExit, so that member must be set before the page's window is
    // made.
    m_checkSaveOnExit.SetCheck(m_bSaveOnExit ? BST_CHECKED : BST_UNCHECKED);
    AddTip(IDC_SAVE_ON_EXIT, LoadText(IDS_TIP_SAVE_ON_EXIT));
    return TRUE;
}
