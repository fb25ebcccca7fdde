/*
 * A base dialog that owns one tool-tip control. OnInitDialog creates it with a wrap width scaled
 * to the dialog's font. AddTip and UpdateTip attach texts by control id, and PreTranslateMessage
 * feeds it mouse messages.
 */
#include "ToolTipDialog.h"

namespace {
// Tips wrap at this width, in dialog units, so that they grow with the font.
constexpr int kTipWidthDialogUnits = 180;
}  // namespace

BOOL CToolTipDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_toolTip.Create(this);
    RECT width = {0, 0, kTipWidthDialogUnits, 0};
    // This turns 180 dialog units into pixels; a base unit 8 px wide gives 180*8/4 = 360 px.
    MapDialogRect(m_hWnd, &width);
    m_toolTip.SetMaxTipWidth(width.right);
    m_toolTip.Activate(TRUE);
    return TRUE;
}

void CToolTipDialog::AddTip(int controlId, const std::string& text)
{
    m_toolTip.AddTool(m_hWnd, GetDlgItem(controlId), text.c_str());
}

void CToolTipDialog::UpdateTip(int controlId, const std::string& text)
{
    m_toolTip.UpdateTipText(m_hWnd, GetDlgItem(controlId), text.c_str());
}

BOOL CToolTipDialog::PreTranslateMessage(MSG* pMsg)
{
    // The tip control learns that the pointer rests on a tool only from these relayed mouse
    // messages.
    if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST) m_toolTip.RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}
