/*
 * An options page for the root precision: a slider whose position is mirrored into a text and into
 * the slider's own tip. OnInitDialog sets the slider's range and start position. From then on a
 * 100 ms timer polls the slider, rewriting the text on every tick and the tip only when the
 * position has changed.
 */
#include "Op1Sqr.h"

#include <cstdio>
#include <string>

#include "Settings.h"
#include "TextLanguage.h"
#include "resource.h"

namespace {
constexpr UINT_PTR kValueTimer = 1;
constexpr UINT kValueTimerPeriodMs = 100;
}  // namespace

const MessageMapEntry COP1sqr::kMessageMap[] = {
    OnMessage(WM_TIMER, &COP1sqr::OnTimer),
};
KELVANE_MESSAGE_MAP(COP1sqr, CToolTipDialog)

COP1sqr::COP1sqr() : CToolTipDialog(IDD_OPTIONS_ROOT) {}

void COP1sqr::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    pDX->BindControl(IDC_ROOT_VALUE, m_staticValue);
    pDX->BindControl(IDC_ROOT_SLIDER, m_sliderPrecision);
}

BOOL COP1sqr::OnInitDialog()
{
    CToolTipDialog::OnInitDialog();
    const DialogText texts[] = {{IDC_ROOT_GROUP, IDS_ROOT_GROUP}};
    SetDialogTexts(m_hWnd, texts);

    m_sliderPrecision.SetRange(kMinRootPrecision, kMaxRootPrecision, TRUE);
    SetTimer(m_hWnd, kValueTimer, kValueTimerPeriodMs, nullptr);
    m_sliderPrecision.SetPos(m_precision);
    // The position is read back rather than taken from m_precision, because the slider clamps a
    // value outside its range. The first tip then matches what the slider shows.
    m_tipPosition = m_sliderPrecision.GetPos();
    AddTip(IDC_ROOT_SLIDER, SliderTip(m_tipPosition));
    return TRUE;
}

std::string COP1sqr::SliderTip(int position)
{
    std::string tip = LoadText(IDS_TIP_ROOT_PRECISION);
    size_t at = tip.find("%d");
    // Only the first "%d" is replaced; a text without one is used unchanged.
    if (at != std::string::npos) tip.replace(at, 2, std::to_string(position));
    return tip;
}

LRESULT COP1sqr::OnTimer(WPARAM, LPARAM)
{
    char text[16];
    int position = m_sliderPrecision.GetPos();
    // 16 bytes hold any int in decimal, with its sign and terminator.
    std::snprintf(text, sizeof text, "%d", position);
    m_staticValue.SetWindowText(text);
    // The tip is reset only on a change, not ten times a second.
    if (position != m_tipPosition) {
        m_tipPosition = position;
        UpdateTip(IDC_ROOT_SLIDER, SliderTip(position));
    }
    Default();
    return 0;
}
