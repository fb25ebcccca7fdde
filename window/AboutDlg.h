// The About box (template 100), opened from the calculator's system menu.
#pragma once

#include "Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    BOOL OnInitDialog() override;  // the texts in the texts' language
};
