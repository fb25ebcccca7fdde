/*
 * Keeps every text the command prints, each in Japanese and English, and returns the one for a
 * UiLanguage. The one-line messages sit in kMessages, rows keyed by CliMessage, and are printf
 * formats: the conversions in each (%s, %zu, %lld) fix which arguments the caller passes and in
 * what order. Both languages of a row must keep the same conversions in the same order, as every
 * row here does. The help is handed out in pieces, usage, two headings and details, each a whole
 * literal for one language.
 */
#include "Messages.h"

namespace {

// clang-format off
const TextRow<CliMessage> kMessages[] = {
    {CliMessage::kUnknownKey,
     "kelvane: キーではありません: '%s'（使えるキーは --help で表示されます）\n",
     "kelvane: unknown key '%s'; --help lists the valid keys\n"},
    {CliMessage::kUnknownOption,
     "kelvane: 知らないオプションです: '%s'（オプションは --help で表示されます）\n",
     "kelvane: unknown option '%s'; --help lists the options\n"},
    {CliMessage::kBadLanguage,
     "kelvane: --lang には ja か en を指定します（'%s' は使えません）\n",
     "kelvane: --lang takes ja or en, not '%s'\n"},
    {CliMessage::kRefusedPaste,
     "kelvane: 貼り付けを拒否しました: '%s' は数ではありません。何も貼り付けていません\n",
     "kelvane: refused paste '%s': not a number; nothing was pasted\n"},
    {CliMessage::kRefusedPasteTooLong,
     "kelvane: 貼り付けを拒否しました: '%s' は長すぎます（999 桁を超える数）。何も貼り付けていません\n",
     "kelvane: refused paste '%s': too long, a number of more than 999 digits; nothing was pasted\n"},
    {CliMessage::kRefusedKey,
     "kelvane: 電卓がキー '%s' を拒否しました\n",
     "kelvane: the calculator refused the key '%s'\n"},
    {CliMessage::kNoKeys,
     "kelvane: キーがありません（キーは --help で表示されます）\n",
     "kelvane: no keys given; --help lists them\n"},
    {CliMessage::kKeyTooLong,
     "kelvane: %zu バイト以上のキーです: '%s'\n",
     "kelvane: a key of %zu bytes or more: '%s'\n"},
    {CliMessage::kLineTooLong,
     "kelvane: %zu バイトを超える行は押しません\n",
     "kelvane: a line longer than %zu bytes is not pressed\n"},
    {CliMessage::kCannotRead,
     "kelvane: キーを読めません: %s\n",
     "kelvane: cannot read the keys: %s\n"},
    {CliMessage::kCannotWrite,
     "kelvane: 結果を書き出せません: %s\n",
     "kelvane: cannot write the result: %s\n"},
    {CliMessage::kCannotKeepHistory,
     "kelvane: 履歴を %s に残せません: %s\n",
     "kelvane: cannot keep the history in %s: %s\n"},
    {CliMessage::kHistoryNotRegular,
     "kelvane: 履歴 %s は通常のファイルではないので、読みも書きもしません（この回の行は残りません）\n",
     "kelvane: the history %s is not a regular file; it is neither read nor written (this session's lines are not kept)\n"},
    {CliMessage::kHistoryTooLarge,
     "kelvane: 履歴 %s は %lld バイトを超えるので、読みも書きもしません（この回の行は残りません）\n",
     "kelvane: the history %s is larger than %lld bytes; it is neither read nor written (this session's lines are not kept)\n"},
    {CliMessage::kHistoryUnreadable,
     "kelvane: 履歴 %s を読めないので、書きもしません（%s。この回の行は残りません）\n",
     "kelvane: the history %s cannot be read (%s); it is not written either (this session's lines are not kept)\n"},
};
// clang-format on

const char kUsageJapanese[] =
    "使い方: kelvane [--trace] [--digits] [--tape] KEY...   起動したての電卓でキーを押し、\n"
    "                                                       表示を出力します\n"
    "        kelvane [--trace] [--digits] [--tape] < FILE   キーを標準入力から読んで同じことをします\n"
    "        kelvane -i [--digits] [--tape] [KEY...] 対話: 1 行ずつキーを押して表示を\n"
    "                                                出力します。\"quit\" か入力の終わりで\n"
    "                                                終了します\n"
    "        kelvane --help | --version\n"
    "        ./kelvane --web [--port N]   （ソースのフォルダーで）同じ電卓をブラウザー用の\n"
    "                                     ページ（build/web）に作り、127.0.0.1 の空いた\n"
    "                                     ポートか N 番で配信してアドレスを出力します。\n"
    "                                     Ctrl+C で終了します\n"
    "\n"
    "  --trace       キーを 1 つ押すごとに、そのキーと表示を 1 行に出力します\n"
    "  --digits      表示を全桁出力します: 要約（符号、整数・小数・有効桁数）のあと、\n"
    "                10 桁ずつ区切った数字の行。各行の先頭は最初の桁の位置（小数は\n"
    "                小数点から右へ、整数は左へ数えます）。M1 と M2 は値があれば続けて\n"
    "                出力します。1 行 50 桁、端末が狭ければ（COLUMNS か端末の幅）\n"
    "                それより少なく。\n"
    "  --tape        計算が終わるたびに（＝、または保留中の演算のない関数キー）その式と\n"
    "                結果を 1 行に出力します（2 + 3 × 4 = 20、sin(30°) = 0.5）。\n"
    "                そのあとに表示を出力します。ウィンドウの履歴と同じ記録です\n"
    "  --lang ja|en  メッセージと表示のエラー文の言語（既定はロケール: LANGUAGE、\n"
    "                LC_ALL、LC_MESSAGES、LANG の最初に設定されたものが日本語なら\n"
    "                日本語、それ以外は英語）\n"
    "\n"
    "キー:\n";

// The English counterpart of kUsageJapanese, with the same content. The continuation lines are
// padded by hand to start under their command's description column, and each language's padding is
// set on its own. It ends with the "Keys:" heading, so whatever is printed next sits under it.
const char kUsageEnglish[] =
    "Usage: kelvane [--trace] [--digits] [--tape] KEY...   press the keys on a fresh calculator,\n"
    "                                                      print the display\n"
    "       kelvane [--trace] [--digits] [--tape] < FILE   the same with the keys read from\n"
    "                                                      standard input\n"
    "       kelvane -i [--digits] [--tape] [KEY...] interactive: each line of keys is\n"
    "                                               pressed and the display printed;\n"
    "                                               \"quit\" or end of input ends it\n"
    "       kelvane --help | --version\n"
    "       ./kelvane --web [--port N]   (in the source folder) build the same calculator\n"
    "                                    as a web page (build/web) and serve it on\n"
    "                                    127.0.0.1, on a free port or port N, printing\n"
    "                                    the address; Ctrl+C ends it\n"
    "\n"
    "  --trace       print each key and the display after it, one line per key\n"
    "  --digits      print the display in full: a summary (sign, integer, decimal and\n"
    "                significant digits), then rows of digits in groups of ten, each\n"
    "                led by the position of its first digit (decimals counted from the\n"
    "                point rightwards, integer digits leftwards); M1 and M2 follow when\n"
    "                they hold a value. Rows of 50 digits, fewer on a narrower terminal\n"
    "                (COLUMNS, or the terminal's own width).\n"
    "  --tape        print each calculation as it completes (=, or a function key with\n"
    "                nothing pending), its expression and result on one line\n"
    "                (2 + 3 × 4 = 20, sin(30°) = 0.5), before the display; the same\n"
    "                entries as the window's history\n"
    "  --lang ja|en  the language of the messages and of the display's error texts\n"
    "                (by default the locale's: Japanese when the first of LANGUAGE,\n"
    "                LC_ALL, LC_MESSAGES and LANG that is set names Japanese,\n"
    "                English otherwise)\n"
    "\n"
    "Keys:\n";

// Japanese details, matching kDetailsEnglish point for point. The example results follow the keys
// in the order they are pressed: '2+3*4=' prints 20 because 2 + 3 gives 5 before × 4 applies.
// '5M1<C2+M1>=' stores 5, clears, then adds the recalled 5 to 2 for 7.
const char kDetailsJapanese[] =
    "  - はウィンドウのマイナスボタン、KEY- はキーボードのマイナスキーです。\n"
    "  BS は 1 文字消し、C はクリア、M1< は記憶、M1> は呼び出し、n! は整数部の階乗\n"
    "  （2.5 n! は 2）、ln は自然対数です。deg と rad は sin、cos、tan とその逆関数の\n"
    "  角度の単位を度かラジアンにします（始めは deg）。\n"
    "  paste:TEXT は TEXT をクリップボードからのように入力に貼り付けます。空白で区切られた\n"
    "  語の残り全部を取り、それは 1,234.5、-2.5e-3、全角数字のような整数部 999 桁\n"
    "  以下の数でなければなりません。ほかの文字列は拒否されます。3 桁の区切りには\n"
    "  U+00A0、U+2009、U+202F も使えます（引数では空白も: 'paste:1 234 567'）。\n"
    "  paste: で始まる引数はその残り全部を貼り付けます: kelvane 'paste: 12.5 '\n"
    "  123 や 12.5 のような数字と小数点の並びは、1 つずつ押されます。\n"
    "\n"
    "キーは続けて書けます。各位置で最も長いキー名が取られます。\n"
    "  kelvane 2 + 3 '*' 4 =     kelvane '2+3*4='     どちらも 20 を出力\n"
    "  kelvane '2pow(^)0.5='     2 の平方根\n"
    "  kelvane '5M1<C2+M1>='     5 を記憶し、クリアして 2 に足す: 7 を出力\n"
    "  kelvane '1÷3＝'           ウィンドウの表記も使えます\n"
    "キーでない部分を含む文字列は何も押しません: 終了ステータス 2。\n"
    "終了ステータス (exit status): 0 完了、1 入力を読めないか結果を書き出せない、\n"
    "2 キーでない部分、拒否された貼り付け、誤ったオプション。\n";

// English details. The exit statuses at the end are stated the same way in both languages: 0 done;
// 1 for unreadable input or an unwritten result; 2 for a part that is no key, a refused paste or a
// bad option. A change to them belongs in both texts. The 999-digit paste limit also appears in
// kRefusedPasteTooLong's text.
const char kDetailsEnglish[] =
    "  - is the window's minus button; KEY- is the keyboard's minus key.\n"
    "  BS deletes one character; C clears; M1< stores, M1> recalls; n! is the factorial\n"
    "  of the integer part (2.5 n! shows 2); ln is the natural logarithm. deg and rad\n"
    "  set the angles of sin, cos, tan and their inverses in degrees or in radians\n"
    "  (deg at start).\n"
    "  paste:TEXT pastes TEXT into the entry, as the clipboard would; it takes the\n"
    "  rest of its blank-separated word, which must be a number such as 1,234.5,\n"
    "  -2.5e-3 or full-width digits of at most 999 integer digits; any other\n"
    "  text is refused. Groups of three may also be split by U+00A0, U+2009 or\n"
    "  U+202F (or blanks, in an argument: 'paste:1 234 567'). An argument\n"
    "  that begins with paste: pastes all the rest of it: kelvane 'paste: 12.5 '\n"
    "  A run of digits and points, such as 123 or 12.5, presses them one by one.\n"
    "\n"
    "Keys may be written together: at each place the longest key name is taken.\n"
    "  kelvane 2 + 3 '*' 4 =     kelvane '2+3*4='     both print 20\n"
    "  kelvane '2pow(^)0.5='     square root of 2\n"
    "  kelvane '5M1<C2+M1>='     stores 5, clears, adds it to 2: prints 7\n"
    "  kelvane '1÷3＝'           the window's captions work too\n"
    "A string with a part that is no key presses nothing: exit status 2.\n"
    "Exit status: 0 done; 1 input unreadable or the result not written;\n"
    "2 a part that is no key, a refused paste or a bad option.\n";

}  // namespace

// Looks the format up through TextIn and falls back to a bare "kelvane: ?" line when TextIn gives
// an empty text, so a message never prints as nothing. That fallback has no conversions, and
// printf ignores surplus arguments, so callers need no special case.
const char* MessageFormat(CliMessage message, UiLanguage language)
{
    const char* format = TextIn(kMessages, message, language);
    // *format reads the first byte, so the text from TextIn must not be nullptr here; the empty
    // string is the only missing value handled.
    return *format != '\0' ? format : "kelvane: ?\n";
}

// Every language other than kJapanese gets English, here and in the three functions below. The
// returned pointers are string literals or static arrays, valid for the whole run, so callers may
// keep them.
const char* HelpUsage(UiLanguage language) { return language == UiLanguage::kJapanese ? kUsageJapanese : kUsageEnglish; }

const char* HelpCaptions(UiLanguage language)
{
    // Each heading ends with a newline and one blank, so whatever is printed right after it begins
    // indented by one column.
    return language == UiLanguage::kJapanese ? "ウィンドウの表記も同じキーを表します:\n "
                                             : "The window's captions name the same keys:\n ";
}

const char* HelpOlderNames(UiLanguage language)
{
    // Same shape as the HelpCaptions headings: the text, a newline, then one blank of indent.
    return language == UiLanguage::kJapanese ? "以前の名前も使えます:\n " : "Older names still press their keys:\n ";
}

// Chosen by language like HelpUsage. Neither details text contains a '%', so it prints unchanged
// whether given to fputs or used as a printf format.
const char* HelpDetails(UiLanguage language) { return language == UiLanguage::kJapanese ? kDetailsJapanese : kDetailsEnglish; }
