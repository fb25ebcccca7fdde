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

// clang-format off
const KeyNameRow kKeyNameRows[] = {
    {KeyAction::kPoint,         "小数点",           "decimal point"},
    {KeyAction::kClear,         "クリア",           "clear"},
    {KeyAction::kBackspace,     "一文字消す",       "delete the last character"},
    {KeyAction::kAdd,           "足す",             "plus"},
    {KeyAction::kMinus,         "引く",             "minus"},
    {KeyAction::kMultiply,      "掛ける",           "times"},
    {KeyAction::kDivide,        "割る",             "divided by"},
    {KeyAction::kPower,         "べき乗",           "to the power of"},
    {KeyAction::kEquals,        "イコール",         "equals"},
    {KeyAction::kMem1Store,     "M1 に記憶",        "store in M1"},
    {KeyAction::kMem1Recall,    "M1 を呼び出す",    "recall M1"},
    {KeyAction::kMem1Add,       "M1 に足す",        "add to M1"},
    {KeyAction::kMem1Subtract,  "M1 から引く",      "subtract from M1"},
    {KeyAction::kMem1Clear,     "M1 を消す",        "clear M1"},
    {KeyAction::kMem2Store,     "M2 に記憶",        "store in M2"},
    {KeyAction::kMem2Recall,    "M2 を呼び出す",    "recall M2"},
    {KeyAction::kMem2Add,       "M2 に足す",        "add to M2"},
    {KeyAction::kMem2Subtract,  "M2 から引く",      "subtract from M2"},
    {KeyAction::kMem2Clear,     "M2 を消す",        "clear M2"},
    {KeyAction::kSqrt,          "平方根",           "square root"},
    {KeyAction::kSin,           "サイン",           "sine"},
    {KeyAction::kCos,           "コサイン",         "cosine"},
    {KeyAction::kTan,           "タンジェント",     "tangent"},
    {KeyAction::kPi,            "円周率",           "pi"},
    {KeyAction::kArcSin,        "アークサイン",     "arcsine"},
    {KeyAction::kArcCos,        "アークコサイン",   "arccosine"},
    {KeyAction::kArcTan,        "アークタンジェント", "arctangent"},
    {KeyAction::kLog10,         "常用対数",         "common logarithm"},
    {KeyAction::kExp,           "指数関数",         "exponential"},
    {KeyAction::kFactorial,     "階乗",             "factorial"},
};
// clang-format on
const int kKeyNameRowCount = sizeof(kKeyNameRows) / sizeof(kKeyNameRows[0]);

const char* KeyName(const KeyRow& key, UiLanguage language)
{
    for (const KeyNameRow& row : kKeyNameRows)
        if (row.action == key.action) return language == UiLanguage::kEnglish ? row.english : row.japanese;
    return CaptionIn(key, language);
}

const char* PageText(const char* name, UiLanguage language)
{
    for (const PageTextRow& row : kPageTextRows)
        if (std::strcmp(row.name, name) == 0) return language == UiLanguage::kEnglish ? row.english : row.japanese;
    return nullptr;
}
