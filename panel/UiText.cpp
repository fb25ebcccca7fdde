#include "UiText.h"

namespace {

struct ErrorTextRow {
    ErrorKind kind;
    const char* japanese;
    const char* english;
};

// clang-format off
const ErrorTextRow kErrorTexts[] = {
    {ErrorKind::kPlain,     "エラー",                 "Error"},
    {ErrorKind::kOverflow,  "エラー: 桁あふれ",       "Error: overflow"},
    {ErrorKind::kUndefined, "エラー: 定義されません", "Error: undefined"},
    {ErrorKind::kDomain,    "エラー: 定義域外",       "Error: out of domain"},
    {ErrorKind::kPrecision, "エラー: 精度不足",       "Error: precision lost"},
};
// clang-format on

}  // namespace

const char* ErrorText(ErrorKind kind, UiLanguage language)
{
    for (const ErrorTextRow& row : kErrorTexts)
        if (row.kind == kind) return language == UiLanguage::kEnglish ? row.english : row.japanese;
    return "";
}

const char kCaptionAdd[] = "＋";
const char kCaptionMinus[] = "－";
const char kCaptionMultiply[] = "×";
const char kCaptionDivide[] = "÷";
const char kCaptionEquals[] = "＝";
const char kCaptionBackspace[] = "一文字消す";
const char kCaptionBackspaceEnglish[] = "Backspace";

const DigitWords& DigitWordsIn(UiLanguage language)
{
    static const DigitWords kJapanese = {"整数 %d 桁 / 小数 %d 桁 / 有効 %d 桁", "負の数", "有効 %d 桁", "空", "(%d 桁)"};
    static const DigitWords kEnglish = {"digits: %d integer / %d decimal / %d significant", "negative", "significant digits: %d",
                                        "empty", "(%d digits)"};
    return language == UiLanguage::kEnglish ? kEnglish : kJapanese;
}
