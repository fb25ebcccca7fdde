#include "ToolTipDialog.h"

BOOL CToolTipDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    return TRUE;
}

BOOL CToolTipDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST) m_toolTip.RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}
