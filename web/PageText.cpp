/*
 * Holds the page's own texts as one table, where each row is a name with a Japanese and an English
 * column, and looks them up by name. PageText scans the rows in order and returns the column that
 * fits the language. KeyName asks the key table for the name of a key's action first and falls
 * back to the key's caption, so every key gets a name a screen reader can speak. Nothing here is
 * cached or changed after start-up: both functions only read constant tables.
 */
#include "PageText.h"

#include <cstring>

// clang-format off
const PageTextRow kPageTextRows[] = {
    {"title",            "Kelvane — 999 桁の電卓",                  "Kelvane — the 999-digit calculator"},
    {"display",          "表示",                                    "Display"},
    {"keys",             "キー",                                    "Keys"},
    {"functions",        "関数",                                    "Functions"},
    {"memories",         "記憶",                                    "Memories"},
    {"digits",           "全桁表示",                                "All Digits"},
    {"history",          "履歴",                                    "History"},
    {"historyEmpty",     "計算はまだありません",                    "No calculations yet"},
    {"historyRecall",    "計算に使う",                              "Use in the Calculation"},
    {"historyDelete",    "削除",                                    "Delete"},
    {"historyCopyAll",   "履歴をすべてコピー",                      "Copy All of the History"},
    {"historySaveAs",    "名前を付けて保存...",                     "Save as…"},
    {"historyClear",     "すべて消去",                              "Clear All"},
    {"historyCopied",    "履歴をコピーしました",                    "The history was copied"},
    {"historyHelp",      "項目をクリックか Enter で結果を計算に使い、Delete で削除します",
                         "Click an entry or press Enter on it to use its result; Delete removes it"},
    {"copy",             "コピー",                                  "Copy"},
    {"paste",            "貼り付け",                                "Paste"},
    {"language",         "言語",                                    "Language"},
    {"languageAuto",     "自動",                                    "Automatic"},
    {"theme",            "テーマ",                                  "Theme"},
    {"themeAuto",        "自動",                                    "Automatic"},
    {"themeLight",       "ライト",                                  "Light"},
    {"themeDark",        "ダーク",                                  "Dark"},
    {"keep",             "記憶と結果と履歴をこのブラウザーに保存する",
                         "Keep memories, result and history in this browser"},
    {"copied",           "表示をコピーしました",                    "The display was copied"},
    {"copiedDigits",     "選んだ数をコピーしました",                "The selected number was copied"},
    {"pasted",           "貼り付けました",                          "Pasted"},
    {"refusedNoNumber",  "貼り付けを拒否しました: 数ではありません。何も変わっていません",
                         "Paste refused: not a number. Nothing was changed"},
    {"refusedTooLong",   "貼り付けを拒否しました: 長すぎます（999 桁を超える数）。何も変わっていません",
                         "Paste refused: too long, a number of more than 999 digits. Nothing was changed"},
    {"noClipboard",      "クリップボードを使えません（Ctrl+C / Ctrl+V は使えます）",
                         "The clipboard is not available here (Ctrl+C / Ctrl+V work)"},
    {"offline",          "オフラインでも使えます",                  "Works offline"},
    {"storedIgnored",    "保存されていた値は読めなかったため使っていません",
                         "The stored value could not be read and was not used"},
    {"keyboardHelp",     "キーボード: 数字、.、+ - * /、Enter か = で＝、Backspace、Delete で C、Ctrl+C / Ctrl+V",
                         "Keyboard: digits, ., + - * /, Enter or = for ＝, Backspace, Delete for C, Ctrl+C / Ctrl+V"},
};
// clang-format on
const int kPageTextRowCount = sizeof(kPageTextRows) / sizeof(kPageTextRows[0]);

const char* KeyName(const KeyRow& key, UiLanguage language)
{
    // KeyNameIn gives an empty text when the key table has no name for this action in that
    // language; the next line uses that as the sign to fall back.
    const char* name = KeyNameIn(key.action, language);
    // For example, an action with no name in the key table is announced by its caption, while one
    // that has a name is announced by that name instead of its caption.
    return *name != '\0' ? name : CaptionIn(key, language);
}

const char* PageText(const char* name, UiLanguage language)
{
    // The search is linear and stops at the first row whose name matches, so with duplicate names
    // the earlier row wins. Only kEnglish picks the English column; any other language value gets
    // the Japanese one.
    for (const PageTextRow& row : kPageTextRows)
        if (std::strcmp(row.name, name) == 0) return language == UiLanguage::kEnglish ? row.english : row.japanese;
    // An unknown name gives nullptr rather than a text, so callers must check the result before
    // they show it.
    return nullptr;
}
