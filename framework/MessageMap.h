// Table-driven message maps. A dialog class lists what it handles in one
// static array of entries, built with the helpers below, and returns it
// (chained to its base class's map) from GetMessageMap:
//
//     const MessageMapEntry CMyDlg::kMessageMap[] = {
//         OnCommand(IDC_GO, &CMyDlg::OnGo),
//         OnMessage(WM_TIMER, &CMyDlg::OnTimer),
//     };
//     KELVANE_MESSAGE_MAP(CMyDlg, CDialog)
#pragma once

#include <windows.h>

#include <variant>

class CDialog;

// Handler shapes, as members of CDialog (a derived class's member pointer
// converts to these with static_cast; it is only ever called on an object of
// the derived class).
using CommandHandler = void (CDialog::*)();                               // a command id
using CommandRangeHandler = void (CDialog::*)(UINT id);                   // a range of command ids
using MessageHandler = LRESULT (CDialog::*)(WPARAM, LPARAM);              // any other message
using NotifyHandler = void (CDialog::*)(NMHDR* header, LRESULT* result);  // WM_NOTIFY

struct MessageMapEntry {
    UINT message;  // WM_COMMAND, WM_NOTIFY or any other window message
    UINT code;     // WM_NOTIFY, and WM_COMMAND from a control: the notification code; otherwise 0
    UINT idFirst;  // WM_COMMAND, WM_NOTIFY: the range of control or command ids
    UINT idLast;
    std::variant<CommandHandler, CommandRangeHandler, MessageHandler, NotifyHandler> handler;
};

struct MessageMap {
    const MessageMap* base;  // the base class's map, searched next; nullptr at the root
    const MessageMapEntry* entries;
    size_t count;
};

// A command (button click, menu item, accelerator) with this id.
template <class T>
constexpr MessageMapEntry OnCommand(UINT id, void (T::*handler)())
{
    return {WM_COMMAND, 0, id, id, static_cast<CommandHandler>(handler)};
}

// Commands with ids from first to last; the handler receives the id.
template <class T>
constexpr MessageMapEntry OnCommandRange(UINT first, UINT last, void (T::*handler)(UINT))
{
    return {WM_COMMAND, 0, first, last, static_cast<CommandRangeHandler>(handler)};
}

// A notification from a standard control (WM_COMMAND with the control's
// window and a code other than 0, such as LBN_DBLCLK) with this id.
template <class T>
constexpr MessageMapEntry OnControlNotify(UINT code, UINT id, void (T::*handler)())
{
    return {WM_COMMAND, code, id, id, static_cast<CommandHandler>(handler)};
}

// Any other window message; the handler's result is the message's result.
template <class T>
constexpr MessageMapEntry OnMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return {message, 0, 0, 0, static_cast<MessageHandler>(handler)};
}

// A WM_NOTIFY notification code from the control with this id.
template <class T>
constexpr MessageMapEntry OnNotify(UINT code, UINT id, void (T::*handler)(NMHDR*, LRESULT*))
{
    return {WM_NOTIFY, code, id, id, static_cast<NotifyHandler>(handler)};
}

// Declares the map in a class body.
#define KELVANE_DECLARE_MESSAGE_MAP()                                              \
protected:                                                                         \
    static const MessageMapEntry kMessageMap[];                                    \
    static const MessageMap kMessageMapChain;                                      \
    const MessageMap* GetMessageMap() const override { return &kMessageMapChain; } \
                                                                                   \
private:

// Links a class's entries to its base class's map (after the entries).
#define KELVANE_MESSAGE_MAP(Class, Base)                                                     \
    const MessageMap Class::kMessageMapChain = {&Base::kMessageMapChain, Class::kMessageMap, \
                                                sizeof(Class::kMessageMap) / sizeof(Class::kMessageMap[0])};
