// The byte filter of temporary packages: it undoes itself at the same
// positions, whatever the cut of the file into blocks.
#include "vuq_qox3/xml/KelTemporaryEncryptedQoxFilter.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "vuq_utility/ax_FileUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using vuq::KelTemporaryEncryptedQoxFilter;

std::vector<unsigned char> Bytes(size_t n)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<unsigned char>(i * 37 + 11);
    return v;
}

// The block coded in the pieces given by their lengths, starting at the position.
std::vector<unsigned char> CodedInPieces(KelTemporaryEncryptedQoxFilter zFilter, uint64_t nPosition,
                                         std::vector<unsigned char> v, const std::vector<size_t>& vPieces)
{
    size_t iAt = 0;
    for (size_t n : vPieces) {
        EXPECT_TRUE(zFilter.WriteCheck(nPosition + iAt, n, v.data() + iAt));
        iAt += n;
    }
    return v;
}

TEST(TemporaryQoxFilter, CodingDependsOnThePositionOnly)
{
    KelTemporaryEncryptedQoxFilter zFilter;
    zFilter.SetKey("secret text");
    uint32_t uHash = 0;
    ASSERT_EQ(0, ax_GenerateStringHash32("secret text", &uHash));
    EXPECT_EQ(zFilter.GetKey(), uHash);

    const std::vector<unsigned char> vPlain = Bytes(103);
    const struct {
        const char* acName;
        uint64_t nPosition;
        std::vector<size_t> vPieces;
    } aCase[] = {
        {"at the start", 0, {103}},
        {"two pieces", 0, {50, 53}},
        {"odd pieces", 0, {1, 2, 3, 5, 7, 85}},
        {"at an odd offset", 85, {3, 100}},
        {"across the 32-bit window", (uint64_t(1) << 32) - 5, {103}},
        {"across the window in pieces", (uint64_t(1) << 32) - 5, {4, 2, 97}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<unsigned char> vWhole = CodedInPieces(zFilter, c.nPosition, vPlain, {vPlain.size()});
        EXPECT_NE(vWhole, vPlain);
        EXPECT_EQ(CodedInPieces(zFilter, c.nPosition, vPlain, c.vPieces), vWhole);
        // Reading undoes writing at the same positions.
        std::vector<unsigned char> vBack = vWhole;
        EXPECT_TRUE(zFilter.ReadCheck(c.nPosition, vBack.size(), vBack.data()));
        EXPECT_EQ(vBack, vPlain);
    }

    // Another text gives another code.
    KelTemporaryEncryptedQoxFilter zOther;
    zOther.SetKey("other text");
    EXPECT_NE(CodedInPieces(zOther, 0, vPlain, {vPlain.size()}), CodedInPieces(zFilter, 0, vPlain, {vPlain.size()}));
}

TEST(TemporaryQoxFilter, MissingBlocksAndTextsAreRefused)
{
    KelTemporaryEncryptedQoxFilter zFilter;
    EXPECT_EQ(zFilter.GetKey(), 0u);
    QrvErrorLogScope zLog;
    EXPECT_FALSE(zFilter.ReadCheck(0, 10, nullptr));
    EXPECT_FALSE(zFilter.WriteCheck(0, 10, nullptr));
    unsigned char ac[1] = {0};
    EXPECT_TRUE(zFilter.WriteCheck(0, 0, ac));

    EXPECT_THROW(zFilter.SetKey(nullptr), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has("KelTemporaryEncryptedQoxFilter::SetKey", "ax_GenerateStringHash32"));
    // An empty text is a key like any other.
    zFilter.SetKey("");
    EXPECT_EQ(zFilter.GetKey(), 0u);
}

} // namespace
