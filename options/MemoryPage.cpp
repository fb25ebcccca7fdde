/*
 * Fills the memory options page: its texts in the current language, the check box from the value
 * set before the window was made, and the box's tool tip.
 */
#include "MemoryPage.h"

#include "TextLanguage.h"
#include "resource.h"

CMemoryPage::CMemoryPage() : CToolTipDialog(IDD_OPTIONS_MEMORY) {}

void CMemoryPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    pDX->BindControl(IDC_SAVE_ON_EXIT, m_checkSaveOnExit);
}

BOOL CMemoryPage::OnInitDialog()
{
    CToolTipDialog::OnInitDialog();
    const DialogText texts[] = {{IDC_MEMORY_GROUP, IDS_MEMORY_TAB}, {IDC_SAVE_ON_EXIT, IDS_SAVE_ON_EXIT}};
    SetDialogTexts(m_hWnd, texts);
    m_checkSaveOnExit.SetCheck(m_bSaveOnExit ? BST_CHECKED : BST_UNCHECKED);
    AddTip(IDC_SAVE_ON_EXIT, LoadText(IDS_TIP_SAVE_ON_EXIT));
    return TRUE;
}
