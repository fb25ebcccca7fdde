// COp1: the options dialog (template 132): the tab "ルート精度", whose page
// is g_pageRootPrecision, the tab "記憶", whose page holds the choice to
// keep the memories and the result, and the choice of language below them.
// OK takes the slider's position as the root-precision setting, the check
// box into m_bSaveOnExit and the language into m_languageChoice; Cancel
// leaves them as they were.
#pragma once

#include "Controls.h"
#include "LanguageChoice.h"
#include "Op1Mem.h"
#include "ToolTipDialog.h"

class COp1 : public CToolTipDialog {
public:
    explicit COp1(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // "終了時に記憶と結果と履歴を保存する" and the language: the caller sets them
    // before DoModal and reads them after IDOK.
    bool m_bSaveOnExit = true;
    LanguageChoice m_languageChoice = LanguageChoice::kAutomatic;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSelChangeTab(NMHDR* header, LRESULT* result);
    // Makes a page's window, its top-left corner offset pixels into the
    // dialog's client area (below the tab headers).
    void CreatePage(CDialog& page, UINT templateId, int offset);
    // Shows the page of the selected tab and hides the other.
    void ShowPageForSelection();

    CTabCtrl m_tab;
    COP1mem m_pageMemory;       // the tab "記憶"
    CComboBox m_comboLanguage;  // automatic, Japanese, English

    KELVANE_DECLARE_MESSAGE_MAP()
};
