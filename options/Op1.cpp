#include "Op1.h"

#include "Settings.h"
#include "TextLanguage.h"
#include "resource.h"

namespace {
constexpr int kTabRootPrecision = 0;
constexpr int kTabMemory = 1;
const DialogText kOptionsTexts[] = {
    {0, IDS_OPTIONS_CAPTION},
    {IDCANCEL, IDS_CANCEL},
    {IDC_LANGUAGE_LABEL, IDS_LANGUAGE_LABEL},
};

// The language list in the order of LanguageChoice.
const UINT kLanguageChoiceTexts[] = {IDS_LANGUAGE_AUTO, IDS_LANGUAGE_JAPANESE, IDS_LANGUAGE_ENGLISH};

constexpr int kPageOffset = 40;  // the page's top-left corner in the dialog's client area, pixels at 96 DPI

// kPageOffset at the scale the dialog is drawn at, so that the page stays
// inside the tab (below its header) at 150% and 200% as at 100%.
int ScaledPageOffset(HWND dialog)
{
    int dpi = 96;
    if (HDC dc = GetDC(dialog)) {
        dpi = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(dialog, dc);
    }
    return MulDiv(kPageOffset, dpi > 0 ? dpi : 96, 96);
}
}  // namespace

const MessageMapEntry COp1::kMessageMap[] = {
    OnNotify(TCN_SELCHANGE, IDC_OPTIONS_TAB, &COp1::OnSelChangeTab),
};
KELVANE_MESSAGE_MAP(COp1, CToolTipDialog)

COp1::COp1(CKeptState& kept, CWnd* parent) : CToolTipDialog(IDD_OPTIONS, parent), m_kept(kept) {}

void COp1::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    pDX->BindControl(IDC_OPTIONS_TAB, m_tab);
    pDX->BindControl(IDC_LANGUAGE, m_comboLanguage);
}

BOOL COp1::OnInitDialog()
{
    CToolTipDialog::OnInitDialog();
    SetDialogTexts(m_hWnd, kOptionsTexts);
    for (UINT text : kLanguageChoiceTexts) m_comboLanguage.AddString(LoadText(text).c_str());
    m_comboLanguage.SetCurSel(static_cast<int>(m_kept.m_settings.Language()));
    AddTip(IDC_LANGUAGE, LoadText(IDS_TIP_LANGUAGE));

    int offset = ScaledPageOffset(m_hWnd);
    // A stored setting outside 1..100 stands at the nearest end, the value
    // that is also written back at exit.
    m_pageRootPrecision.SetPrecision(RootPrecisionInUse(m_kept.m_aSettings));
    CreatePage(m_pageRootPrecision, IDD_OPTIONS_ROOT, offset);
    m_pageMemory.SetSaveOnExit(m_kept.m_settings.SaveOnExit());
    CreatePage(m_pageMemory, IDD_OPTIONS_MEMORY, offset);

    m_tab.InsertItem(kTabRootPrecision, LoadText(IDS_ROOT_TAB).c_str());
    m_tab.InsertItem(kTabMemory, LoadText(IDS_MEMORY_TAB).c_str());
    ShowPageForSelection();
    return TRUE;
}

void COp1::CreatePage(CDialog& page, UINT templateId, int offset)
{
    page.Create(templateId, this);
    RECT rect;
    page.GetClientRect(&rect);
    OffsetRect(&rect, offset, offset);
    page.MoveWindow(rect, FALSE);
}

void COp1::OnOK()
{
    if (m_pageRootPrecision.HasWindow()) m_kept.m_aSettings.nRootPrecision = m_pageRootPrecision.GetPosition();
    if (m_pageMemory.HasWindow()) m_kept.m_settings.SetSaveOnExit(m_pageMemory.IsSaveOnExitChecked());
    int language = m_comboLanguage.GetCurSel();
    if (language >= 0) m_kept.m_settings.SetLanguage(LanguageChoiceFrom(language));
    CDialog::OnOK();
}

void COp1::OnSelChangeTab(NMHDR*, LRESULT* result)
{
    *result = 0;
    ShowPageForSelection();
}

void COp1::ShowPageForSelection()
{
    int selected = m_tab.GetCurSel();
    m_pageRootPrecision.ShowWindow(selected == kTabRootPrecision ? SW_SHOW : SW_HIDE);
    m_pageMemory.ShowWindow(selected == kTabMemory ? SW_SHOW : SW_HIDE);
}
