#include "UiText.h"

const char kTextErrorUndefined[] = "エラー: 定義されません";
const char kTextErrorDomain[] = "エラー: 定義域外";
const char kTextError[] = "エラー";
const char kTextErrorOverflow[] = "エラー: 桁あふれ";

const char kCaptionAdd[] = "＋";
const char kCaptionMinus[] = "－";
const char kCaptionMultiply[] = "×";
const char kCaptionDivide[] = "÷";
const char kCaptionEquals[] = "＝";
const char kCaptionBackspace[] = "一文字消す";

const char kTextDigitCounts[] = "整数 %d 桁 / 小数 %d 桁 / 有効 %d 桁";
const char kTextNegative[] = "負の数";
const char kTextSignificantNote[] = "有効 %d 桁";
const char kTextMemoryEmpty[] = "空";
