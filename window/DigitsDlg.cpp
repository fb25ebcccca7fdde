#include "DigitsDlg.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "Clipboard.h"
#include "WideText.h"
#include "TextLanguage.h"
#include "WindowLanguage.h"
#include "resource.h"

const MessageMapEntry CDigitsDlg::kMessageMap[] = {
    OnMessage(WM_SIZE, &CDigitsDlg::OnSize),
    OnMessage(WM_MOVE, &CDigitsDlg::OnMove),
    OnMessage(WM_GETMINMAXINFO, &CDigitsDlg::OnGetMinMaxInfo),
    OnMessage(WM_DESTROY, &CDigitsDlg::OnDestroy),
};
KELVANE_MESSAGE_MAP(CDigitsDlg, CDialog)

CDigitsDlg::CDigitsDlg(CKeptState& kept) : CDialog(IDD_DIGITS), m_kept(kept) {}

CDigitsDlg::~CDigitsDlg()
{
    if (m_hFixedFont != nullptr) DeleteObject(m_hFixedFont);
}

void CDigitsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    pDX->BindControl(IDC_DIGITS_TEXT, m_editText);
}

namespace {
// rect (screen coordinates) inside the work area of the monitor nearest to
// it; unchanged when it lies inside already.
WindowRect OnNearestScreen(const WindowRect& rect)
{
    // Cut to a range the system takes, the extremes of the stored values included.
    auto coordinate = [](int32_t value) { return std::clamp<int32_t>(value, -0x4000000, 0x3FFFFFF); };
    const RECT probe{coordinate(rect.left), coordinate(rect.top), coordinate(rect.right), coordinate(rect.bottom)};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&probe, MONITOR_DEFAULTTONEAREST), &monitor)) return rect;
    const RECT& work = monitor.rcWork;
    return FitWithin(rect, WindowRect{work.left, work.top, work.right, work.bottom});
}

// The text's own Copy (its context menu) copies the plain number too.
LRESULT CALLBACK TextProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR dialog)
{
    if (message == WM_COPY) {
        reinterpret_cast<CDigitsDlg*>(dialog)->CopyNumber();
        return 0;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hWnd, TextProc, id);
    return DefSubclassProc(hWnd, message, wParam, lParam);
}
}  // namespace

BOOL CDigitsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ApplyLanguage();
    EnsureFixedPitch();
    if (m_editText.m_hWnd != nullptr) SetWindowSubclass(m_editText.m_hWnd, TextProc, 1, reinterpret_cast<DWORD_PTR>(this));
    return FALSE;  // the focus stays where it is: the window opens beside the calculator
}

void CDigitsDlg::ApplyLanguage()
{
    if (m_hWnd == nullptr) return;
    const DialogText texts[] = {{0, IDS_DIGITS_CAPTION}};
    SetDialogTexts(m_hWnd, texts);
    if (IsOpen()) Relayout(true);  // the summary's words
}

void CDigitsDlg::EnsureFixedPitch()
{
    // The template's "ＭＳ ゴシック" is fixed-pitch; a system without it may
    // give a proportional font, and then the digits would not stand in
    // columns: take the system's fixed-pitch font of the same height.
    HFONT font = reinterpret_cast<HFONT>(m_editText.SendMessage(WM_GETFONT));
    HDC dc = GetDC(m_editText.m_hWnd);
    if (dc == nullptr) return;
    HGDIOBJ old = SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(m_editText.m_hWnd, dc);
    if (!(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH)) return;  // the bit is set for a variable pitch
    LOGFONTW logFont = {};
    if (font != nullptr) GetObjectW(font, sizeof logFont, &logFont);
    logFont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    logFont.lfFaceName[0] = L'\0';
    if (m_hFixedFont != nullptr) DeleteObject(m_hFixedFont);
    m_hFixedFont = CreateFontIndirectW(&logFont);
    if (m_hFixedFont != nullptr) m_editText.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_hFixedFont), TRUE);
}

bool CDigitsDlg::IsOpen() const { return m_hWnd != nullptr && IsWindowVisible(m_hWnd); }

void CDigitsDlg::Open(CWnd& owner, const char* display, const char* mem1, const char* mem2)
{
    if (m_hWnd == nullptr) {
        if (!Create(IDD_DIGITS, &owner)) return;
        if (m_kept.m_settings.HasDigitsWindowPlacement()) {
            // Where it stood in the last run, brought onto a screen: the
            // file may hold any place, and a monitor may have gone since.
            const WindowRect kept = OnNearestScreen(m_kept.m_settings.DigitsWindowPlacement());
            WINDOWPLACEMENT placement = {};
            placement.length = sizeof placement;
            placement.showCmd = SW_HIDE;
            placement.rcNormalPosition = RECT{kept.left, kept.top, kept.right, kept.bottom};
            SetWindowPlacement(m_hWnd, &placement);
            // The placement counts from the work area, the monitors from
            // the screen's corner: check again where the window now stands.
            RECT now;
            if (GetWindowRect(m_hWnd, &now)) {
                const WindowRect current{now.left, now.top, now.right, now.bottom};
                const WindowRect fitted = OnNearestScreen(current);
                if (!(fitted == current))
                    SetWindowPos(m_hWnd, nullptr, fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top,
                                 SWP_NOZORDER | SWP_NOACTIVATE);
            }
        } else {
            PlaceBeside(m_hWnd, owner.m_hWnd, Beside::kRight);
        }
    }
    m_texts[0] = display;
    m_texts[1] = mem1;
    m_texts[2] = mem2;
    ::ShowWindow(m_hWnd, IsIconic() ? SW_SHOWNOACTIVATE : SW_SHOWNA);
    SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Relayout(true);
    m_kept.m_settings.SetDigitsWindowOpen(true);
    KeepPlacement();
}

void CDigitsDlg::KeepPlacement() const
{
    WINDOWPLACEMENT placement = {};
    if (!GetPlacement(placement)) return;
    const RECT& normal = placement.rcNormalPosition;
    m_kept.m_settings.SetDigitsWindowPlacement(WindowRect{normal.left, normal.top, normal.right, normal.bottom});
}

LRESULT CDigitsDlg::OnMove(WPARAM, LPARAM)
{
    if (IsOpen()) KeepPlacement();
    return 0;
}

void CDigitsDlg::Update(const char* display, const char* mem1, const char* mem2)
{
    if (!IsOpen()) return;
    if (m_texts[0] == display && m_texts[1] == mem1 && m_texts[2] == mem2) return;
    m_texts[0] = display;
    m_texts[1] = mem1;
    m_texts[2] = mem2;
    Relayout(true);
}

void CDigitsDlg::OnCancel()
{
    ::ShowWindow(m_hWnd, SW_HIDE);
    m_kept.m_settings.SetDigitsWindowOpen(false);
}

LRESULT CDigitsDlg::OnDestroy(WPARAM, LPARAM)
{
    // The calculator's window takes its owned windows along when it ends.
    m_lines.clear();
    m_lineStarts.clear();
    m_digitsPerRow = 0;
    Default();
    return 0;
}

LRESULT CDigitsDlg::OnSize(WPARAM, LPARAM)
{
    RECT client;
    GetClientRect(&client);
    if (m_editText.m_hWnd != nullptr) m_editText.MoveWindow(client);
    if (IsOpen() && DigitsPerRowForWidth() != m_digitsPerRow) Relayout(true);
    if (IsOpen()) KeepPlacement();
    return 0;
}

LRESULT CDigitsDlg::OnGetMinMaxInfo(WPARAM, LPARAM minMaxInfo)
{
    // Room for a row of ten digits and a few lines, at any scale.
    SetMinimumTrackSize(minMaxInfo, 100, 60);
    return 0;
}

int CDigitsDlg::DigitsPerRowForWidth() const
{
    if (m_editText.m_hWnd == nullptr) return kDefaultDigitsPerRow;
    RECT client;
    m_editText.GetClientRect(&client);
    HFONT font = reinterpret_cast<HFONT>(m_editText.SendMessage(WM_GETFONT));
    HDC dc = GetDC(m_editText.m_hWnd);
    if (dc == nullptr) return kDefaultDigitsPerRow;
    HGDIOBJ old = SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    SIZE ten = {};
    GetTextExtentPoint32W(dc, L"0123456789", 10, &ten);  // a fixed pitch: ten cells
    SelectObject(dc, old);
    ReleaseDC(m_editText.m_hWnd, dc);
    const int cell = std::max(1, static_cast<int>(ten.cx) / 10 + (ten.cx % 10 != 0 ? 1 : 0));
    const LRESULT margins = m_editText.SendMessage(EM_GETMARGINS);
    const int width = (client.right - client.left) - LOWORD(margins) - HIWORD(margins) - 2;
    return DigitsPerRow(width / cell);
}

void CDigitsDlg::Relayout(bool force)
{
    const int perRow = DigitsPerRowForWidth();
    if (!force && perRow == m_digitsPerRow) return;
    m_digitsPerRow = perRow;
    m_lines = DigitReport(m_texts[0].c_str(), m_texts[1].c_str(), m_texts[2].c_str(), perRow, true, PanelLanguage());
    const std::wstring text = Widen(JoinDigitLines(m_lines, "\r\n").c_str());
    m_lineStarts.assign(1, 0);
    for (size_t i = text.find(L"\r\n"); i != std::wstring::npos; i = text.find(L"\r\n", i + 2)) m_lineStarts.push_back(i + 2);
    // Keep the rows in view where the reader was.
    const LRESULT firstVisible = m_editText.SendMessage(EM_GETFIRSTVISIBLELINE);
    SetWindowTextW(m_editText.m_hWnd, text.c_str());
    if (firstVisible > 0) m_editText.SendMessage(EM_LINESCROLL, 0, firstVisible);
}

bool CDigitsDlg::IsOwnWindow(HWND hWnd) const
{
    return m_hWnd != nullptr && hWnd != nullptr && (hWnd == m_hWnd || IsChild(m_hWnd, hWnd));
}

BOOL CDigitsDlg::PreTranslateKeys(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || !IsOwnWindow(pMsg->hwnd)) return FALSE;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (pMsg->wParam == VK_ESCAPE) {
        OnCancel();
        return TRUE;
    }
    if (control && pMsg->wParam == 'C') {
        CopyNumber();
        return TRUE;
    }
    if (control && pMsg->wParam == 'A') {
        m_editText.SendMessage(EM_SETSEL, 0, -1);
        return TRUE;
    }
    return FALSE;
}

void CDigitsDlg::LineAndColumn(size_t offset, size_t& line, size_t& column) const
{
    line = static_cast<size_t>(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset) - m_lineStarts.begin());
    line = line > 0 ? line - 1 : 0;
    column = offset - (line < m_lineStarts.size() ? m_lineStarts[line] : 0);
}

void CDigitsDlg::CopyNumber()
{
    if (m_lines.empty()) return;
    DWORD start = 0, end = 0;
    m_editText.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    size_t firstLine, firstColumn, lastLine, lastColumn;
    LineAndColumn(start, firstLine, firstColumn);
    LineAndColumn(end, lastLine, lastColumn);
    std::string number;
    if (start == end) {
        // No selection: the whole number the caret stands in (an error text as it is).
        number = m_texts[m_lines[std::min(firstLine, m_lines.size() - 1)].section];
    } else {
        number = SelectedNumber(m_lines, firstLine, firstColumn, lastLine, lastColumn);
    }
    if (number.empty()) {
        MessageBeep(MB_OK);
        return;
    }
    CopyTextToClipboard(m_hWnd, number.c_str());
}

bool CDigitsDlg::GetPlacement(WINDOWPLACEMENT& placement) const
{
    if (m_hWnd == nullptr) return false;
    placement.length = sizeof placement;
    return GetWindowPlacement(m_hWnd, &placement) != FALSE;
}
