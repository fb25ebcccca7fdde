/*
 * Turns ids into the user-facing texts in one of two languages, looking up error kinds in a table
 * of two-language rows through the shared TextIn search. It also maps a stored number to a
 * language choice, and holds the captions of the non-ASCII keys and the digit-layout words for
 * each language.
 */
#include "UiText.h"

namespace {

// clang-format off
const TextRow<ErrorKind> kErrorTexts[] = {
    {ErrorKind::kPlain,     "エラー",                 "Error"},
    {ErrorKind::kOverflow,  "エラー: 桁あふれ",       "Error: overflow"},
    {ErrorKind::kUndefined, "エラー: 定義されません", "Error: undefined"},
    {ErrorKind::kDomain,    "エラー: 定義域外",       "Error: out of domain"},
    {ErrorKind::kPrecision, "エラー: 精度不足",       "Error: precision lost"},
};
// clang-format on

}  // namespace

// ErrorKind::kNone has no row, so the search returns "" for it.
const char* ErrorText(ErrorKind kind, UiLanguage language) { return TextIn(kErrorTexts, kind, language); }

LanguageChoice LanguageChoiceFrom(int32_t stored)
{
    switch (stored) {
    case static_cast<int32_t>(LanguageChoice::kJapanese): return LanguageChoice::kJapanese;
    case static_cast<int32_t>(LanguageChoice::kEnglish): return LanguageChoice::kEnglish;
    // Any other stored number, such as 7 or -1, falls back to automatic, as does 0.
    default: return LanguageChoice::kAutomatic;
    }
}

const char kCaptionAdd[] = "＋";
const char kCaptionMinus[] = "－";
const char kCaptionMultiply[] = "×";
const char kCaptionDivide[] = "÷";
const char kCaptionEquals[] = "＝";

const DigitWords& DigitWordsIn(UiLanguage language)
{
    static const DigitWords kJapanese = {"整数 %d 桁 / 小数 %d 桁 / 有効 %d 桁", "負の数", "有効 %d 桁", "空", "(%d 桁)"};
    static const DigitWords kEnglish = {"digits: %d integer / %d decimal / %d significant", "negative", "significant digits: %d",
                                        "empty", "(%d digits)"};
    // Any language other than English gets the Japanese words.
    return language == UiLanguage::kEnglish ? kEnglish : kJapanese;
}
