// What Kelvane.exe carries besides its code: the version resource that
// Explorer's properties show and the manifest the loader reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "KelvaneProcess.h"
#include "WideText.h"

namespace {

class ProgramFileTest : public ::testing::Test {
protected:
    // Reads the executable's whole version resource into m_info before each test; a zero size
    // means the file carries none, and the test stops there.
    void SetUp() override
    {
        std::wstring path = Widen(KelvaneExePath().c_str());
        DWORD handle = 0;
        DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
        ASSERT_GT(size, 0u) << "no version resource";
        // Every pointer VerQueryValueW hands back points inside this buffer, so it must be sized
        // from the call above and outlive those pointers.
        m_info.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, m_info.data()));
    }

    // A string of the Japanese (or another language's) UTF-16 block, as
    // UTF-8 ("" when missing).
    std::string Value(const wchar_t* name, const wchar_t* block = L"041104B0")
    {
        std::wstring key = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
        wchar_t* text = nullptr;
        UINT length = 0;
        // A missing key or a null pointer gives "", so a comparison against an expected string
        // fails instead of crashing.
        if (!VerQueryValueW(m_info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) || text == nullptr)
            return "";
        return Narrow(text);
    }

    std::vector<unsigned char> m_info;
};

TEST_F(ProgramFileTest, VersionResourceNamesTheProduct)
{
    EXPECT_EQ(Value(L"ProductName"), "Kelvane桁計算機");
    EXPECT_EQ(Value(L"ProductName", L"040904B0"), "Kelvane Digit Calculator");
    // The English block must carry the same file version as the Japanese one.
    EXPECT_EQ(Value(L"FileVersion", L"040904B0"), Value(L"FileVersion"));
    EXPECT_EQ(Value(L"OriginalFilename"), "Kelvane.exe");
    EXPECT_FALSE(Value(L"FileDescription").empty());
    // Only the major and minor parts are pinned: "0.2.7" passes, while "0.20.1" gives "0.20" and
    // fails.
    EXPECT_EQ(Value(L"FileVersion").substr(0, 4), "0.2.");
    EXPECT_EQ(Value(L"ProductVersion").substr(0, 4), "0.2.");

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root path "\\" yields the fixed binary part rather than a string table.
    ASSERT_TRUE(VerQueryValueW(m_info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG puts its first argument in the low word, so minor 2 and major 0 make 0x00000002.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(2, 0));  // 0.2
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(2, 0));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(ProgramFile, CarriesItsManifest)
{
    // Loading as a data file maps the resources without running the program or resolving its
    // imports.
    HMODULE program = LoadLibraryExW(Widen(KelvaneExePath().c_str()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    auto bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
    // The resource has no terminator, so its length comes from SizeofResource; it is copied here
    // because the pointer is invalid after FreeLibrary.
    std::string manifest(bytes, SizeofResource(program, found));
    FreeLibrary(program);
    // Each piece only has to appear somewhere in the text, and a missing one is printed.
    for (const char* part : {"Microsoft.Windows.Common-Controls", "PerMonitorV2", "<dpiAware", "asInvoker",
                             "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",    // Windows 7
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})   // Windows 10 and 11
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

}  // namespace
