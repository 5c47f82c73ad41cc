#include "mox_model/object/KxmPropertyKey.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using mox::KxmPropertyKey;

TEST(KxmPropertyKey, PathOperationsBuildTheDocumentedTexts)
{
    EXPECT_EQ(KxmPropertyKey("$A").GetChildKey("$B").GetText(), "$A/$B");
    EXPECT_EQ(KxmPropertyKey().GetChildKey("$B").GetText(), "/$B");
    EXPECT_EQ(KxmPropertyKey("$A").GetChildKey("").GetText(), "$A/");
    EXPECT_EQ(KxmPropertyKey("$Pts").GetArrayElementKey(12).GetText(), "$Pts/$12");
    EXPECT_EQ(KxmPropertyKey("$Pts").GetArrayElementKey(0).GetText(), "$Pts/$0");
    EXPECT_EQ(KxmPropertyKey("$Pts").GetArraySizeKey().GetText(), "$Pts/$n");
    // Indices are written as signed 32-bit numbers.
    EXPECT_EQ(KxmPropertyKey("$P").GetArrayElementKey(2147483647u).GetText(), "$P/$2147483647");
    EXPECT_EQ(KxmPropertyKey("$P").GetArrayElementKey(UINT64_MAX).GetText(), "$P/$-1");
    EXPECT_EQ(KxmPropertyKey("$P").GetArrayElementKey(UINT64_C(0x100000005)).GetText(), "$P/$5");
}

TEST(KxmPropertyKey, ParentIsTheTextBeforeTheLastSlash)
{
    const struct {
        const char* acKey;
        const char* acParent;
    } aCase[] = {
        {"$A/$B/$D", "$A/$B"}, {"$Pts/$12", "$Pts"}, {"$Pts", ""}, {"/$A", ""}, {"$A/", "$A"}, {"", ""}, {"/", ""},
    };
    for (const auto& c : aCase) {
        EXPECT_EQ(KxmPropertyKey(c.acKey).GetParent().GetText(), c.acParent) << c.acKey;
    }
}

TEST(KxmPropertyKey, ArrayIndexRecognisesOnlyCanonicalElementKeys)
{
    const struct {
        const char* acKey;
        const char* acArray;
        bool bExpected;
        uint64_t uIndex;
    } aCase[] = {
        {"$Pts/$12", "$Pts", true, 12},
        {"$Pts/$0", "$Pts", true, 0},
        {"$Pts/$-1", "$Pts", true, UINT64_MAX},
        {"$Pts/$n", "$Pts", false, 0},
        {"$Pts/12", "$Pts", false, 0},
        {"$A/$007", "$A", false, 0},
        {"$A/$+7", "$A", false, 0},
        {"$A/$ 7", "$A", false, 0},
        {"$A/$B/$3", "$A", false, 0},
        {"$A/$B/$3", "$A/$B", true, 3},
        {"$A/$3", "$B", false, 0},
        {"$A/$99999999999", "$A", false, 0},
        {"", "$A", false, 0},
        {"$A", "$A", false, 0},
        {"/$4", "", true, 4},
    };
    for (const auto& c : aCase) {
        uint64_t uIndex = 777;
        EXPECT_EQ(KxmPropertyKey(c.acKey).IsArrayIndexOf(KxmPropertyKey(c.acArray), &uIndex), c.bExpected)
            << c.acKey << " in " << c.acArray;
        EXPECT_EQ(uIndex, c.bExpected ? c.uIndex : 777u) << c.acKey;
        // The index pointer is optional.
        EXPECT_EQ(KxmPropertyKey(c.acKey).IsArrayIndexOf(KxmPropertyKey(c.acArray)), c.bExpected);
    }
}

TEST(KxmPropertyKey, KeyEndingWithSlashIsAnError)
{
    mox::KxmTestErrorStack log;
    uint64_t uIndex = 5;
    EXPECT_THROW(KxmPropertyKey("$Pts/").IsArrayIndexOf(KxmPropertyKey("$Pts"), &uIndex), KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxmPropertyKey::IsArrayIndexOf", ""));
    EXPECT_THROW(KxmPropertyKey("/").IsArrayIndexOf(KxmPropertyKey(""), nullptr), KxuRuntimeError);
    EXPECT_EQ(uIndex, 5u);
}

TEST(KxmPropertyKey, EqualityIsByBytes)
{
    const KxmPropertyKey built = KxmPropertyKey("$Pts").GetArrayElementKey(3);
    EXPECT_EQ(built, KxmPropertyKey("$Pts/$3"));
    EXPECT_EQ(KxmPropertyKey("$Pts").GetChildKey("$3"), built);
    EXPECT_NE(built, KxmPropertyKey("$Pts/$3 "));
    EXPECT_NE(KxmPropertyKey("$a"), KxmPropertyKey("$A"));
    EXPECT_EQ(KxmPropertyKey(), KxmPropertyKey(""));
    // Texts with embedded NUL bytes compare over their full length.
    EXPECT_NE(KxmPropertyKey().GetChildKey(std::string("a\0b", 3)), KxmPropertyKey().GetChildKey("a"));
}

TEST(KxmPropertyKey, KeyFromStringTakesTheCurrentMode)
{
    const KxuCharSetMode eSaved = KxuString::GetCurrentCharSetMode();
    const KxuString strUtf8("$Caf\xC3\xA9", KXU_CHARSET_UTF8);
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_ACP);
    EXPECT_EQ(KxmPropertyKey(strUtf8).GetText(), "$Caf\xE9");
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    EXPECT_EQ(KxmPropertyKey(strUtf8).GetText(), "$Caf\xC3\xA9");
    EXPECT_EQ(KxmPropertyKey(KxuString("$Caf\xE9", KXU_CHARSET_ACP)).GetText(), "$Caf\xC3\xA9");
    KxuString::SetCurrentCharSetModeForVuqInternalUse(eSaved);
    // The source string is left in its own mode.
    EXPECT_EQ(strUtf8.GetCharSetMode(), KXU_CHARSET_UTF8);
}

TEST(KxmPropertyKey, ArchiveRoundTripKeepsTheBytes)
{
    using mox::KxmArchive;
    using mox::KxuFile;
    using mox::KxuMemFile;
    const KxmPropertyKey aKey[] = {KxmPropertyKey("$Pts/$12"), KxmPropertyKey(),
                                   KxmPropertyKey("$Name").GetChildKey(std::string("\0\xFF", 2))};
    KxuMemFile zFile(256, nullptr);
    {
        KxmArchive ar(&zFile, KxmArchive::MODE_STORE);
        for (const KxmPropertyKey& key : aKey) {
            ar << key;
        }
        ar.Close();
    }
    // Without compact mode: a 4-byte little-endian length, then the bytes.
    std::vector<uint8_t> vecBytes(static_cast<size_t>(zFile.OnGetLength()));
    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    zFile.OnRead(vecBytes.data(), vecBytes.size());
    const std::vector<uint8_t> vecExpected = {8, 0, 0, 0, '$', 'P', 't', 's', '/', '$', '1', '2', 0, 0, 0, 0,
                                              8, 0, 0, 0, '$', 'N', 'a', 'm', 'e', '/', 0, 0xFF};
    EXPECT_EQ(vecBytes, vecExpected);

    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmArchive ar(&zFile, KxmArchive::MODE_LOAD);
    for (const KxmPropertyKey& key : aKey) {
        KxmPropertyKey read("$old");
        ar >> read;
        EXPECT_EQ(read, key);
    }
    // Past the end: the archive's end-of-file error, the key left as it was.
    KxmPropertyKey read("$kept");
    EXPECT_THROW(ar >> read, mox::KxmArchiveException);
    EXPECT_EQ(read, KxmPropertyKey("$kept"));
}
