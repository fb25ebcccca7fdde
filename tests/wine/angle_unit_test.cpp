// The keys whose captions say what they do, the ln key and the angle unit,
// on the real window: captions √ and n!, ln of 2, RAD and DEG choosing the
// unit of sin(), and the unit kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "KelvaneProcess.h"
#include "resource.h"

namespace {

// BM_GETCHECK reads the button's state; only BST_CHECKED counts as true, so an unchecked or
// indeterminate button gives false.
bool IsChecked(HWND dialog, int id) { return SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// rfind with a start position of 0 can only match at position 0, so this is true exactly when text
// begins with start; an empty start always matches.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The leading digits the display must begin with after ln of 2 and after sin of 1 radian. They are
// compared as prefixes, so any digits the display shows past these do not change the outcome.
const char kLn2[] = "0.6931471805599453094172321214581765680755";
const char kSin1[] = "0.8414709848078965066525023216302989996225";

}  // namespace

// The same captions in both languages.
TEST(FunctionKeyCaptions, SayWhatTheKeysDo)
{
    CKelvane kelvane;
    ASSERT_TRUE(kelvane.Start());
    // The captions are the same in both UI languages, so they are compared as plain literals
    // without InUiLanguage.
    EXPECT_EQ(ItemText(kelvane.Window(), IDC_FN_ROOT), "√");
    EXPECT_EQ(ItemText(kelvane.Window(), IDC_FN_FACTORIAL), "n!");
    EXPECT_EQ(ItemText(kelvane.Window(), IDC_FN_LN), "ln");
    EXPECT_EQ(ItemText(kelvane.Window(), IDC_UNIT_DEG), "DEG");
    EXPECT_EQ(ItemText(kelvane.Window(), IDC_UNIT_RAD), "RAD");
    // 9 √ must give 3. After C, 5 n! must give 120, which is 5·4·3·2·1. Together these show that
    // each caption sits on the key that does that job.
    ASSERT_TRUE(kelvane.Press("9 √"));
    EXPECT_EQ(kelvane.Display(), "3");
    ASSERT_TRUE(kelvane.Press("C 5 n!"));
    EXPECT_EQ(kelvane.Display(), "120");
    EXPECT_EQ(kelvane.Close(), 0u);
}

TEST(LnKey, NaturalLogarithmAndItsDomain)
{
    CKelvane kelvane;
    ASSERT_TRUE(kelvane.Start());
    ASSERT_TRUE(kelvane.Press("2 ln"));
    EXPECT_TRUE(StartsWith(kelvane.Display(), kLn2)) << kelvane.Display().substr(0, 60);
    // ln 1 shows an exact 0 rather than a long run of digits.
    ASSERT_TRUE(kelvane.Press("C 1 ln"));
    EXPECT_EQ(kelvane.Display(), "0");
    // ln of a negative number shows the domain error. InUiLanguageError gives the English text of
    // that error on an English UI.
    ASSERT_TRUE(kelvane.Press("C - 5 ln"));
    EXPECT_EQ(kelvane.Display(), InUiLanguageError("エラー: 定義域外"));
    EXPECT_EQ(kelvane.Close(), 0u);
}

TEST(AngleUnit, RadAndDegChooseTheUnitOfSin)
{
    CKelvane kelvane;
    ASSERT_TRUE(kelvane.Start());
    // Clicking RAD checks it and unchecks DEG, as a radio pair, so 1 sin() takes its 1 in radians.
    // Back in DEG, 30 sin() gives exactly 0.5.
    EXPECT_TRUE(IsChecked(kelvane.Window(), IDC_UNIT_DEG));  // degrees at start
    EXPECT_FALSE(IsChecked(kelvane.Window(), IDC_UNIT_RAD));
    ASSERT_TRUE(kelvane.Press("RAD 1 sin()"));
    EXPECT_TRUE(StartsWith(kelvane.Display(), kSin1)) << kelvane.Display().substr(0, 60);
    EXPECT_TRUE(IsChecked(kelvane.Window(), IDC_UNIT_RAD));
    EXPECT_FALSE(IsChecked(kelvane.Window(), IDC_UNIT_DEG));
    ASSERT_TRUE(kelvane.Press("DEG C 30 sin()"));
    EXPECT_EQ(kelvane.Display(), "0.5");
    EXPECT_TRUE(IsChecked(kelvane.Window(), IDC_UNIT_DEG));
    EXPECT_EQ(kelvane.Close(), 0u);
}

TEST(AngleUnit, IsKeptAcrossARestart)
{
    // Each run has a scratch folder of its own, so the settings file is copied from one run's
    // folder to the next before Start. The unit chosen before Close must come back both checked
    // and in effect.
    CKelvane first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.Press("RAD"));
    EXPECT_EQ(first.Close(), 0u);

    CKelvane second;
    WriteFileBytes(second.SettingsPath(), ReadFileBytes(first.SettingsPath()));
    ASSERT_TRUE(second.Start());
    EXPECT_TRUE(IsChecked(second.Window(), IDC_UNIT_RAD));
    ASSERT_TRUE(second.Press("C 1 sin()"));
    EXPECT_TRUE(StartsWith(second.Display(), kSin1)) << second.Display().substr(0, 60);
    // Switching back in the second run checks that the file is written again at this exit, not
    // only at the first one.
    ASSERT_TRUE(second.Press("DEG"));
    EXPECT_EQ(second.Close(), 0u);

    CKelvane third;  // back to degrees, kept as well
    WriteFileBytes(third.SettingsPath(), ReadFileBytes(second.SettingsPath()));
    ASSERT_TRUE(third.Start());
    EXPECT_TRUE(IsChecked(third.Window(), IDC_UNIT_DEG));
    ASSERT_TRUE(third.Press("C 30 sin()"));
    EXPECT_EQ(third.Display(), "0.5");
    EXPECT_EQ(third.Close(), 0u);
}
