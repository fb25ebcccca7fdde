/*
 * Fills the About box's caption and texts from string resources when the dialog opens, leaving
 * focus to the dialog.
 */
#include "AboutDlg.h"

#include "TextLanguage.h"
#include "resource.h"

namespace {
const DialogText kAboutTexts[] = {
    {0, IDS_ABOUT_CAPTION},
    {IDC_ABOUT_TITLE, IDS_ABOUT_TITLE},
    {IDC_ABOUT_LINE, IDS_ABOUT_LINE},
};
}  // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDialogTexts(m_hWnd, kAboutTexts);
    return TRUE;
}
