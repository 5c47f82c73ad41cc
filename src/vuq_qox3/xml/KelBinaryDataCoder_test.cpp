#include "vuq_qox3/xml/KelBinaryDataCoder.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vuq::KelBinaryDataCoder;

std::string Bytes(std::initializer_list<int> l)
{
    std::string str;
    for (int i : l)
        str += static_cast<char>(i);
    return str;
}

// The inputs of the RFC 4648 test vectors. The alphabet, the lengths and
// the padding are base64's; the characters are not, since each group is
// read as a little-endian number from its low bits (worked out by hand and
// by an independent script).
TEST(Qox3BinaryCoder, Vectors)
{
    const struct {
        const char* acName;
        std::string strBytes;
        const char* acText;
        const char* acRfc4648;
    } aCase[] = {
        {"empty", "", "", ""},
        {"f", "f", "mB==", "Zg=="},
        {"fo", "fo", "m9G=", "Zm8="},
        {"foo", "foo", "m92b", "Zm9v"},
        {"foob", "foob", "m92biB==", "Zm9vYg=="},
        {"fooba", "fooba", "m92biFG=", "Zm9vYmE="},
        {"foobar", "foobar", "m92biFmc", "Zm9vYmFy"},
        {"01 02 03", Bytes({1, 2, 3}), "BIwA", "AQID"},
        {"FF", Bytes({0xFF}), "/D==", "/w=="},
        {"FF FF", Bytes({0xFF, 0xFF}), "//P=", "//8="},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::string strText = KelBinaryDataCoder::Encode(c.strBytes);
        EXPECT_EQ(c.acText, strText);
        EXPECT_EQ(std::string(c.acRfc4648).size(), strText.size());
        EXPECT_EQ(std::string(c.acRfc4648).find('='), strText.find('='));
        EXPECT_EQ(c.strBytes, KelBinaryDataCoder::Decode(strText));
    }
}

TEST(Qox3BinaryCoder, EveryByteValueRoundTrips)
{
    std::string strAll;
    for (int i = 0; i < 256; ++i)
        strAll += static_cast<char>(i);
    // Every length modulo 3 at the end, zero bytes inside.
    for (size_t n = 0; n <= strAll.size(); n += (n < 8 ? 1 : 37)) {
        const std::string strBytes = strAll.substr(strAll.size() - n);
        const std::string strText = KelBinaryDataCoder::Encode(strBytes);
        ASSERT_EQ((n + 2) / 3 * 4, strText.size()) << n;
        for (char c : strText)
            ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=') << n;
        ASSERT_EQ(strBytes, KelBinaryDataCoder::Decode(strText)) << n;
    }
    EXPECT_EQ(strAll, KelBinaryDataCoder::Decode(KelBinaryDataCoder::Encode(strAll)));
}

TEST(Qox3BinaryCoder, DecodeOfOddTexts)
{
    // One character and three padding characters carry no byte; padding
    // alone neither; a character outside the alphabet counts as 0.
    EXPECT_EQ("", KelBinaryDataCoder::Decode("B==="));
    EXPECT_EQ("", KelBinaryDataCoder::Decode("===="));
    EXPECT_EQ(Bytes({0, 0, 0}), KelBinaryDataCoder::Decode("*A\x80"
                                                           "A"));
    EXPECT_EQ(Bytes({1, 2, 3, 0xFF}), KelBinaryDataCoder::Decode("BIwA/D=="));

    QrvErrorLogScope zLog;
    for (const char* ac : {"A", "AB", "ABCDE", "BIwA="}) {
        SCOPED_TRACE(ac);
        EXPECT_THROW(KelBinaryDataCoder::Decode(ac), KxuRuntimeError);
        EXPECT_TRUE(zLog.Raised("(nTotalEnd % STEP) == 0"));
        EXPECT_TRUE(zLog.HasName("KelBinaryDataCoder::Decode"));
        zLog.Clear();
    }
}

} // namespace
