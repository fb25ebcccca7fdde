// COP1sqr: the page of the options tab "ルート精度" (template 133), a child
// dialog with a slider for the root-precision setting and a text that
// follows the slider's position.
#pragma once

#include <string>

#include "Controls.h"
#include "Settings.h"
#include "ToolTipDialog.h"

class COP1sqr : public CToolTipDialog {
public:
    COP1sqr();

    BOOL OnInitDialog() override;

    // The precision the slider starts at: set before the page's window is
    // made (1..100).
    void SetPrecision(int precision) { m_precision = precision; }
    // The slider's position while the page has a window.
    bool HasWindow() const { return m_hWnd != nullptr; }
    int GetPosition() const { return m_sliderPrecision.GetPos(); }

    CStatic m_staticValue;          // 1012: the slider's position as text
    CSliderCtrl m_sliderPrecision;  // 1011: 1 to 100

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    LRESULT OnTimer(WPARAM, LPARAM);
    // The slider's tip: its value and what the setting does.
    static std::string SliderTip(int position);

    int m_precision = kDefaultRootPrecision;
    int m_tipPosition = 0;  // the value the slider's tip shows

    KELVANE_DECLARE_MESSAGE_MAP()
};
