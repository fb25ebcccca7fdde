#include "Op1.h"

#include "Op1Sqr.h"
#include "Settings.h"
#include "resource.h"

namespace {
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

COp1::COp1(CWnd* parent) : CToolTipDialog(IDD_OPTIONS, parent) {}

void COp1::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    pDX->BindControl(IDC_OPTIONS_TAB, m_tab);
}

BOOL COp1::OnInitDialog()
{
    CToolTipDialog::OnInitDialog();

    g_pageRootPrecision.Create(IDD_OPTIONS_ROOT, this);
    RECT page;
    g_pageRootPrecision.GetClientRect(&page);
    int offset = ScaledPageOffset(m_hWnd);
    OffsetRect(&page, offset, offset);
    g_pageRootPrecision.MoveWindow(page, FALSE);

    m_tab.InsertItem(0, "ルート精度");
    ShowPageForSelection();
    return TRUE;
}

void COp1::OnOK()
{
    if (g_pageRootPrecision.HasWindow()) g_nRootPrecision = g_pageRootPrecision.GetPosition();
    CDialog::OnOK();
}

void COp1::OnSelChangeTab(NMHDR*, LRESULT* result)
{
    *result = 0;
    ShowPageForSelection();
}

void COp1::ShowPageForSelection() { g_pageRootPrecision.ShowWindow(m_tab.GetCurSel() == 0 ? SW_SHOW : SW_HIDE); }
