// The key table against what restates it outside the code: the key range
// of resource.h, the calculator window's template (Kelvane.rc) and the
// README's list of keys. A key added to one and not the others fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "KeyTable.h"
#include "resource.h"

namespace {

std::string ReadSource(const char* relativePath)
{
    std::ifstream in(std::string(KELVANE_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The #define'd numbers of resource.h by name.
std::map<std::string, int> ResourceIds()
{
    std::map<std::string, int> ids;
    const std::string header = ReadSource("resources/resource.h");
    const std::regex define(R"(#define (ID\w+) (\d+))");
    for (std::sregex_iterator it(header.begin(), header.end(), define), end; it != end; ++it)
        ids[(*it)[1]] = std::stoi((*it)[2]);
    return ids;
}

// The calculator window's template: caption by control id, for its buttons.
std::map<int, std::string> TemplateButtons()
{
    const std::string script = ReadSource("resources/Kelvane.rc");
    const size_t begin = script.find("IDD_KELVANE_DIALOG DIALOGEX");
    const size_t end = script.find("\nEND", begin);
    EXPECT_NE(begin, std::string::npos);
    const std::string dialog = script.substr(begin, end - begin);
    const std::map<std::string, int> ids = ResourceIds();
    std::map<int, std::string> buttons;
    const std::regex button(R"((?:PUSHBUTTON|CONTROL) \"([^\"]*)\", (IDC_\w+),)");
    for (std::sregex_iterator it(dialog.begin(), dialog.end(), button), stop; it != stop; ++it) {
        const auto id = ids.find((*it)[2]);
        if (id != ids.end()) buttons[id->second] = (*it)[1];
    }
    return buttons;
}

}  // namespace

// Every button of the table lies in the key range, which the window sends
// to the panel; every control of the window in the range is a key.
TEST(KeySources, TheKeyRangeOfResourceHHoldsTheTablesButtons)
{
    for (int i = 0; i < kKeyRowCount; ++i) {
        if (kKeyRows[i].controlId == 0) continue;
        EXPECT_GE(kKeyRows[i].controlId, IDC_FIRST_KEY) << kKeyRows[i].token;
        EXPECT_LE(kKeyRows[i].controlId, IDC_LAST_KEY) << kKeyRows[i].token;
    }
    EXPECT_EQ(IDC_DISPLAY < IDC_FIRST_KEY || IDC_DISPLAY > IDC_LAST_KEY, true);
    EXPECT_EQ(IDC_DIGIT_NOTE < IDC_FIRST_KEY || IDC_DIGIT_NOTE > IDC_LAST_KEY, true);
}

// The template holds each key's button with the table's caption; a caption
// that differs by language is left empty there (the window sets it).
TEST(KeySources, TheWindowTemplateHasEveryKeyWithItsCaption)
{
    const std::map<int, std::string> buttons = TemplateButtons();
    for (int i = 0; i < kKeyRowCount; ++i) {
        const KeyRow& row = kKeyRows[i];
        if (row.controlId == 0) continue;
        const auto button = buttons.find(row.controlId);
        ASSERT_NE(button, buttons.end()) << row.token;
        EXPECT_EQ(button->second, row.englishCaption ? "" : row.caption) << row.token;
    }
    for (const auto& [id, caption] : buttons)
        if (id >= IDC_FIRST_KEY && id <= IDC_LAST_KEY) EXPECT_NE(FindKeyByControlId(id), nullptr) << caption;
}

// The README names every token and every older name of a key.
TEST(KeySources, TheReadmeListsEveryToken)
{
    const std::string readme = ReadSource("README.md");
    ASSERT_FALSE(readme.empty());
    for (int i = 0; i < kKeyRowCount; ++i) {
        for (const char* name : {kKeyRows[i].token, kKeyRows[i].olderToken}) {
            if (name == nullptr) continue;
            EXPECT_NE(readme.find("`" + std::string(name) + "`"), std::string::npos) << name;
        }
    }
}
