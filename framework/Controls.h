// Thin wrappers of the standard and common controls the dialogs bind by
// data exchange. Each is a CWnd over the control's window.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "Wnd.h"

class CEdit : public CWnd {};

class CStatic : public CWnd {};

// A check box.
class CButton : public CWnd {
public:
    void SetCheck(int state);  // BST_CHECKED or BST_UNCHECKED
    int GetCheck() const;
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    // The trackbar clamps a position outside its range to the nearest end.
    void SetPos(int position);
    int GetPos() const;
};

class CTabCtrl : public CWnd {
public:
    // Inserts a text-only item (UTF-8 text); returns its index or -1.
    int InsertItem(int index, const char* text);
    int GetCurSel() const;
    int GetItemCount() const;
};

class CComboBox : public CWnd {
public:
    // Appends a UTF-8 text; returns its index or a negative value.
    int AddString(const char* text);
    void ResetContent();
    void SetCurSel(int index);
    int GetCurSel() const;  // -1 when none
};

class CToolTipCtrl : public CWnd {
public:
    // Creates the tip window owned by parent; FALSE when that fails.
    BOOL Create(CWnd* parent);
    void Activate(BOOL activate);
    // Lets the tips see mouse messages meant for the parent's controls.
    void RelayEvent(MSG* pMsg);
    // Shows text (UTF-8) while the mouse rests on control, a child of
    // owner; FALSE when the tip could not be registered. With
    // watchMouse the tips see the control's mouse messages themselves, so
    // no RelayEvent is needed.
    BOOL AddTool(HWND owner, HWND control, const char* text, bool watchMouse = false);
    // Replaces the text of a control registered by AddTool.
    void UpdateTipText(HWND owner, HWND control, const char* text);
    // Tips wider than width pixels wrap onto further lines.
    void SetMaxTipWidth(int width);
};
