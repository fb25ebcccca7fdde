// A dialog whose tool-tip control sees the mouse messages meant for the
// dialog's controls: the options dialog and its page both derive from it,
// so the tips are created and fed in one place.
#pragma once

#include <string>

#include "Controls.h"
#include "Dialog.h"

class CToolTipDialog : public CDialog {
public:
    using CDialog::CDialog;

    BOOL OnInitDialog() override;                  // creates and activates the tips
    BOOL PreTranslateMessage(MSG* pMsg) override;  // relays mouse messages to them

protected:
    // The tip of one of this dialog's controls (UTF-8 text).
    void AddTip(int controlId, const std::string& text);
    void UpdateTip(int controlId, const std::string& text);

    CToolTipCtrl m_toolTip;
};
