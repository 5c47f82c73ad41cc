/*
 * Tests for the colour container, the colour's text and archive forms, the free key and equality
 * functions, and the conversions between kinds. Most tests build plain values with the Value
 * helper or ask a local container for instances, and then compare pointers, since one shared
 * pointer is what interning promises. Failing calls are run through RuntimeErrorOf and compared
 * with the exact error text, often the condition of the assertion that failed, so rewording such a
 * condition breaks a test. The last test alone uses the process-wide singleton and must put its
 * thread mode back.
 */
#include "mox_model/scope/KxmMaterialColor.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmSingleton.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmMaterialColorConvert.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>
#include <string>
#include <vector>

using namespace mox;

namespace {

// Builds a value with the listed numbers first and zeros after them. The kind is not checked, so
// tests can make unknown kinds; the list must not exceed the 17 slots of adValue, as nothing here
// bounds the loop.
MogMaterialColor Value(int32_t nType, std::vector<double> vec)
{
    MogMaterialColor z{};
    z.nType = nType;
    for (size_t i = 0; i < vec.size(); ++i) {
        z.adValue[i] = vec[i];
    }
    return z;
}

} // namespace

TEST(KxmMaterialColorContainerTest, EqualColoursWithinToleranceShareOneInstance)
{
    KxmMaterialColorContainer zContainer;
    KxmMaterialColor* pA = zContainer.GetInstanceForRGB(0.2, 0.4, 0.6);
    EXPECT_EQ(pA, zContainer.GetInstanceForRGB(0.2, 0.4, 0.6));
    // A shift of 1e-13 lies inside the 1e-12 tolerance and finds the first colour; the shift of
    // 1e-11 below lies outside and makes a second one.
    EXPECT_EQ(pA, zContainer.GetInstanceForRGB(0.2 + 1e-13, 0.4, 0.6));
    KxmMaterialColor* pB = zContainer.GetInstanceForRGB(0.2 + 1e-11, 0.4, 0.6);
    EXPECT_NE(pA, pB);
    // With a null vector the call only counts.
    EXPECT_EQ(2u, zContainer.GetAllInstance(nullptr));

    // An RGBA colour is a kind of its own even with the same components.
    EXPECT_NE(pA, zContainer.GetInstanceForRGBA(0.2, 0.4, 0.6, 1.0));
    EXPECT_EQ(pA, zContainer.GetInstanceFor(Value(MATERIAL_COLOR_RGB, {0.2, 0.4, 0.6})));
    EXPECT_EQ(nullptr, zContainer.GetInstanceFor(Value(7, {0.2, 0.4, 0.6})));
    // Two RGB colours and one RGBA; the request with unknown kind 7 added nothing.
    EXPECT_EQ(3u, zContainer.GetAllInstance(nullptr));
}

TEST(KxmMaterialColorContainerTest, TheNearerOfTwoStoredColoursWins)
{
    KxmMaterialColorContainer zContainer;
    // Two stored colours 8e-13 apart; both lie within 1e-12 of a request
    // between them, the second one nearer.
    MogMaterialColor zFar = Value(MATERIAL_COLOR_ALPHA, {0.5});
    // The second colour is within tolerance of the first, so asking the container for it would
    // return the first. Both are therefore made by hand and entered directly.
    MogMaterialColor zNear = Value(MATERIAL_COLOR_ALPHA, {0.5 + 8e-13});
    auto* pFar = new KxmMaterialColor(zFar);
    auto* pNear = new KxmMaterialColor(zNear);
    // From here the container owns both colours, so the test does not delete them.
    zContainer.InsertColorInTable(pFar);
    zContainer.InsertColorInTable(pNear);
    // The request is 6e-13 from pFar and 2e-13 from pNear. For the next request the distances
    // swap, so pFar wins in spite of its name. Taking the first match within tolerance would fail
    // one of the two.
    EXPECT_EQ(pNear, zContainer.GetInstanceForAlpha(0.5 + 6e-13));
    EXPECT_EQ(pFar, zContainer.GetInstanceForAlpha(0.5 + 2e-13));
    // Both requests were met by stored colours, so no third one was made.
    EXPECT_EQ(2u, zContainer.GetAllInstance(nullptr));
}

TEST(KxmMaterialColorContainerTest, KindsNeverMixWhateverTheirKeys)
{
    KxmMaterialColorContainer zContainer;
    // Material RGBA with key 21 + 0 ... and material strength with the same key.
    double adRgba[NUM_VALUE_MAT_RGBA] = {};
    adRgba[16] = 10.0;
    double adStrength[NUM_VALUE_MAT_STRENGTH] = {};
    // With all other values 0 the keys are 21 + 10 for the material RGBA and 11 + 20 for the
    // strength, both 31.
    adStrength[8] = 20.0;
    KxmMaterialColor* pRgba = zContainer.GetInstanceForMaterialRGBA(adRgba);
    EXPECT_DOUBLE_EQ(MogGetMaterialColorHashKey(pRgba->GetValue()), 31.0);
    KxmMaterialColor* pStrength = zContainer.GetInstanceForMaterialStrength(adStrength);
    EXPECT_DOUBLE_EQ(MogGetMaterialColorHashKey(pStrength->GetValue()), 31.0);
    // The same key must not be enough for a match: the lookup has to compare the kind as well, or
    // the strength request would return the RGBA colour.
    EXPECT_NE(pRgba, pStrength);
    EXPECT_EQ(MATERIAL_COLOR_MAT_STRENGTH, pStrength->GetValue().nType);
}

TEST(KxmMaterialColorContainerTest, RangeChecksThrowTheirTexts)
{
    KxmMaterialColorContainer zContainer;
    // Both ends of the opacity range are allowed, and so is a shininess of exactly 128; 128.5 is
    // refused further down.
    EXPECT_NE(nullptr, zContainer.GetInstanceForAlpha(1.0));
    EXPECT_NE(nullptr, zContainer.GetInstanceForAlpha(0.0));
    double adStrength[NUM_VALUE_MAT_STRENGTH] = {1, 1, 1, 1, 1, 1, 1, 1, 128};
    EXPECT_NE(nullptr, zContainer.GetInstanceForMaterialStrength(adStrength));
    const uint32_t nBefore = zContainer.GetAllInstance(nullptr);

    struct Case {
        std::function<void()> fn;
        const char* acText;
    };
    double adBadStrength[NUM_VALUE_MAT_STRENGTH] = {1, 1, 1, 1, 1, 1, 1, 1, 128.5};
    double adBadRgba[NUM_VALUE_MAT_RGBA] = {};
    // Index 3 is the opacity of c1, so one slightly negative component among 17 is enough to
    // refuse the value.
    adBadRgba[3] = -0.01;
    // The NaN case needs a range check that rejects when a comparison is false, since every
    // ordered comparison with NaN is.
    const Case aCases[] = {
        {[&] { zContainer.GetInstanceForAlpha(1.0000001); }, "0 <= dAlpha && dAlpha <= 1.0"},
        {[&] { zContainer.GetInstanceForAlpha(-0.1); }, "0 <= dAlpha && dAlpha <= 1.0"},
        {[&] { zContainer.GetInstanceForRGB(0, 1.5, 0); }, "st_IsValidRgb( zRgb )"},
        {[&] { zContainer.GetInstanceForRGB(std::nan(""), 0, 0); }, "st_IsValidRgb( zRgb )"},
        {[&] { zContainer.GetInstanceForRGBA(0, 0, 0, 2); }, "st_IsValidRgba( zRgba )"},
        {[&] { zContainer.GetInstanceForMaterialStrength(adBadStrength); }, "st_IsValidMaterialStrength( zValue )"},
        {[&] { zContainer.GetInstanceForMaterialRGBA(adBadRgba); }, "st_IsValidMaterialRgba( zValue )"},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(c.acText, RuntimeErrorOf(c.fn));
    }
    // A refused value must be caught before it is entered, so the count may not change.
    EXPECT_EQ(nBefore, zContainer.GetAllInstance(nullptr));
}

TEST(KxmMaterialColorTest, TextFormIsByteExact)
{
    KxmMaterialColorContainer zContainer;
    // The space after the last value is part of the form.
    EXPECT_EQ("1:1 0.5 0 ", zContainer.GetInstanceForRGB(1, 0.5, 0)->GetDefinitionAsText());
    // Seventeen significant digits show that the double nearest to 0.1 is not exactly 0.1. In the
    // strength text below, the G format also gives a capital E in the exponent.
    EXPECT_EQ("2:0.10000000000000001 ", zContainer.GetInstanceForAlpha(0.1)->GetDefinitionAsText());
    EXPECT_EQ("3:1 0 0 0.5 ", zContainer.GetInstanceForRGBA(1, 0, 0, 0.5)->GetDefinitionAsText());
    double adStrength[NUM_VALUE_MAT_STRENGTH] = {1, 0.25, 0, 1, 0.5, 0.5, 0, 0, 1e-5};
    EXPECT_EQ("4:1 0.25 0 1 0.5 0.5 0 0 1.0000000000000001E-05 ",
              zContainer.GetInstanceForMaterialStrength(adStrength)->GetDefinitionAsText());
    // An unknown kind gives an empty text, without even the kind and colon.
    EXPECT_EQ("", KxmMaterialColor(Value(9, {1, 2, 3})).GetDefinitionAsText());
}

TEST(KxmMaterialColorContainerTest, TextsParseIntoInstances)
{
    KxmMaterialColorContainer zContainer;
    // The final space that the writer adds is not required when reading.
    KxmMaterialColor* pRed = zContainer.GetInstanceByText("3:1 0 0 0.5");
    ASSERT_NE(nullptr, pRed);
    EXPECT_EQ(pRed, zContainer.GetInstanceForRGBA(1, 0, 0, 0.5));
    // An unknown kind is answered with null, unlike malformed text, which throws in the cases
    // below.
    EXPECT_EQ(nullptr, zContainer.GetInstanceByText("7:1 2 3"));
    // Text after the last value needed is ignored.
    EXPECT_EQ(zContainer.GetInstanceForAlpha(0.25), zContainer.GetInstanceByText("2:0.25 9 9"));

    // Every kind's text reads back as the same instance.
    double adRgba[NUM_VALUE_MAT_RGBA];
    // Values such as 1/17 have no exact binary or short decimal form, so they test the digits of
    // the text. The largest, 15/17, stays inside the range for colour components.
    for (int32_t i = 0; i < 16; ++i) {
        adRgba[i] = i / 17.0;
    }
    adRgba[16] = 100.0 / 3.0;
    double adStrength[NUM_VALUE_MAT_STRENGTH] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0 / 3.0};
    KxmMaterialColor* apColor[] = {zContainer.GetInstanceForRGB(1.0 / 3.0, 0.7, 0.1),
                                   zContainer.GetInstanceForAlpha(2.0 / 3.0),
                                   zContainer.GetInstanceForRGBA(0.3, 0.1, 0.9, 1.0 / 7.0),
                                   zContainer.GetInstanceForMaterialStrength(adStrength),
                                   zContainer.GetInstanceForMaterialRGBA(adRgba)};
    // Seventeen significant digits are enough to restore a double exactly, so reading a colour's
    // own text must find the colour itself.
    for (KxmMaterialColor* p : apColor) {
        EXPECT_EQ(p, zContainer.GetInstanceByText(p->GetDefinitionAsText())) << p->GetDefinitionAsText();
    }

    struct Case {
        std::string strText;
        const char* acError;
    };
    // Covers too few values for each kind, a missing colon, a text too long for the buffer, and a
    // text that parses well but holds a red of 2, which only the range check stops.
    const Case aCases[] = {
        {"3:1 0 0", "nRead == NUM_VALUE_RGBA"},
        {"1:1 0", "nRead == NUM_VALUE_RGB"},
        {"2:", "nRead == 1"},
        {"4:1 2", "nRead == NUM_VALUE_MAT_STRENGTH"},
        {"5:0 0 0", "nRead == NUM_VALUE_MAT_RGBA"},
        {"1 0 0", "pcEndOfHeader != NULL"},
        {std::string(427, '1'), "strValue.size() < sizeof(acBuffer)"},
        {"1:2 0 0", "st_IsValidRgb( zRgb )"},
    };
    const uint32_t nBefore = zContainer.GetAllInstance(nullptr);
    for (const Case& c : aCases) {
        EXPECT_EQ(c.acError, RuntimeErrorOf([&] { zContainer.GetInstanceByText(c.strText); })) << c.strText;
    }
    // Neither a parse error nor a range error may leave a colour in the table.
    EXPECT_EQ(nBefore, zContainer.GetAllInstance(nullptr));
    // 426 bytes still fit.
    EXPECT_EQ("pcEndOfHeader != NULL", RuntimeErrorOf([&] { zContainer.GetInstanceByText(std::string(426, '1')); }));
}

TEST(KxmMaterialColorContainerTest, RemoveAndListInKeyOrder)
{
    KxmMaterialColorContainer zContainer;
    // The colours are made in falling key order, so a list in order of creation would fail the
    // comparison below.
    KxmMaterialColor* pRgba = zContainer.GetInstanceForRGBA(0, 0, 0, 0);  // key 6
    KxmMaterialColor* pAlpha = zContainer.GetInstanceForAlpha(0.5);       // key 4.5
    KxmMaterialColor* pRgb = zContainer.GetInstanceForRGB(1, 1, 1);       // key 3
    // The null entry must be gone afterwards, which shows that the vector is cleared and not
    // appended to.
    std::vector<KxmMaterialColor*> vec{nullptr};
    EXPECT_EQ(3u, zContainer.GetAllInstance(&vec));
    EXPECT_EQ((std::vector<KxmMaterialColor*>{pRgb, pAlpha, pRgba}), vec);

    // This colour and the next live on the stack and are never entered, so the container does not
    // come to own them.
    KxmMaterialColor zUnknown(Value(0, {}));
    EXPECT_EQ(2, zContainer.RemoveColorFromTable(&zUnknown));
    // Equal in kind, value and key 4.5 to pAlpha, yet another object: removal goes by pointer, not
    // by value.
    KxmMaterialColor zStranger(Value(MATERIAL_COLOR_ALPHA, {0.5}));
    EXPECT_EQ(3, zContainer.RemoveColorFromTable(&zStranger));
    EXPECT_EQ(0, zContainer.RemoveColorFromTable(pAlpha));
    // Removing the same colour again is no error but reports 3. The pointer may still be used
    // because the first removal did not delete the colour.
    EXPECT_EQ(3, zContainer.RemoveColorFromTable(pAlpha));
    EXPECT_EQ(2u, zContainer.GetAllInstance(&vec));
    EXPECT_EQ((std::vector<KxmMaterialColor*>{pRgb, pRgba}), vec);
    // Removed, not deleted: the caller owns it again.
    delete pAlpha;
}

TEST(KxmMaterialColorTest, HashKeysFollowTheTable)
{
    // RGB adds its components with no offset, so valid colours reach at most 3, below alpha, which
    // starts at 4, and RGBA, which starts at 6.
    EXPECT_DOUBLE_EQ(0.6 + 0.1 + 0.2, MogGetMaterialColorHashKey(Value(1, {0.6, 0.1, 0.2})));
    EXPECT_DOUBLE_EQ(4.25, MogGetMaterialColorHashKey(Value(2, {0.25})));
    EXPECT_DOUBLE_EQ(6 + 2.0, MogGetMaterialColorHashKey(Value(3, {0.5, 0.5, 0.5, 0.5})));
    // Four times 0.25 for the base, 1 for the factors and 64 for the shininess on top of 11 give
    // 77. Shininess lets strength keys run past 21, where the material RGBA keys begin.
    EXPECT_DOUBLE_EQ(11 + 1 + 1 + 64, MogGetMaterialColorHashKey(Value(4, {0.25, 0.25, 0.25, 0.25, 1, 0, 0, 0, 64})));
    EXPECT_DOUBLE_EQ(21 + 4 + 2,
                     MogGetMaterialColorHashKey(Value(5, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2})));
    EXPECT_EQ(-1.0, MogGetMaterialColorHashKey(Value(6, {})));
}

TEST(KxmMaterialColorTest, EqualityFunctions)
{
    const MogMaterialColor zRgb = Value(1, {1, 0, 0});
    const MogMaterialColor zRgba = Value(3, {1, 0, 0, 0.3});
    const MogMaterialColor zAlpha = Value(2, {0.3});
    // The opacity of 0.3 is not looked at, so an RGB and an RGBA colour can match here, though the
    // full comparison below tells them apart by kind.
    EXPECT_TRUE(MogIsEqualRgbColor(zRgb, zRgba));
    EXPECT_FALSE(MogIsEqualRgbColor(zRgb, zAlpha));
    EXPECT_FALSE(MogIsEqualRgbColor(zRgb, Value(1, {1, 2e-12, 0})));
    EXPECT_TRUE(MogIsEqualMaterialColorAlpha(zRgba, zAlpha));
    // An RGB colour has no opacity of its own for this comparison, although the conversion to
    // alpha reads it as 1.
    EXPECT_FALSE(MogIsEqualMaterialColorAlpha(zRgb, zAlpha));
    EXPECT_FALSE(MogIsEqualMaterialColor(zRgb, zRgba));
    // The tolerance includes its limit: a difference of exactly 1e-12 is still equal, while 2e-12
    // above is not.
    EXPECT_TRUE(MogIsEqualMaterialColor(zRgb, Value(1, {1, 1e-12, 0})));
    // An unknown kind equals nothing, not even an identical value.
    EXPECT_FALSE(MogIsEqualMaterialColor(Value(8, {}), Value(8, {})));
}

TEST(KxmMaterialColorTest, ArchiveFormRoundTripsByteForByte)
{
    KxuMemFile f(1024, nullptr);
    KxmMaterialColor zColor(Value(MATERIAL_COLOR_RGB, {1, 0.5, 0}));
    {
        // The inner block ends the storing archive before the file is measured and read back.
        KxmArchive ar(&f, KxmArchive::MODE_STORE, 4096);
        ar.SetCompactMode(true);
        zColor.Serialize(ar);
        // Kind 9 has no known number of values, so only the kind is written and the 1 and 2 are
        // lost.
        KxmMaterialColor zUnknown(Value(9, {1, 2}));
        zUnknown.Serialize(ar);
        ar.Close();
    }
    // Kind 1 as one compact byte, three little-endian doubles, then kind 9 alone.
    std::vector<uint8_t> v(static_cast<size_t>(f.OnGetLength()));
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    f.OnRead(v.data(), v.size());
    const std::vector<uint8_t> vExpected = {1, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F,
                                            0, 0, 0, 0, 0, 0, 0,    0,    9};
    // One byte for the kind, 3 * 8 for the doubles and one for the second kind make 26 bytes. A
    // change here means that stored data no longer matches.
    EXPECT_EQ(vExpected, v);

    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmArchive ar(&f, KxmArchive::MODE_LOAD, 4096);
    // Loading must use the compact mode that storing used, or the kind would be read in another
    // form.
    ar.SetCompactMode(true);
    KxmMaterialColor zRead;
    zRead.Serialize(ar);
    EXPECT_TRUE(MogIsEqualMaterialColor(zColor.GetValue(), zRead.GetValue()));
}

TEST(KxmMaterialColorTest, TruncatedArchiveValueFailsBeforeReading)
{
    KxuMemFile f(1024, nullptr);
    // Kind 5 needs 17 * 8 = 136 bytes of values, but only 8 follow.
    const uint8_t ab[] = {5, 0, 0, 0, 0, 0, 0, 0, 0};  // material RGBA with one double
    f.OnWrite(ab, sizeof(ab));
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmArchive ar(&f, KxmArchive::MODE_LOAD, 4096);
    ar.SetCompactMode(true);
    KxmMaterialColor zRead;
    EXPECT_ANY_THROW(zRead.Serialize(ar));
    // The failed load must not have set the kind: it is still the 0 of a new colour.
    EXPECT_EQ(0, zRead.GetValue().nType);
}

// --- conversions ---------------------------------------------------------------

TEST(KxmMaterialColorConvertTest, WidenAndReduce)
{
    double adRgba[4];
    double dAlpha = 0;
    MogConvertMaterialColorToRgba(Value(1, {0.2, 0.4, 0.6}), adRgba);
    // Compared exactly, because the components are copied and not computed.
    EXPECT_EQ((std::vector<double>{0.2, 0.4, 0.6, 1.0}), std::vector<double>(adRgba, adRgba + 4));
    MogConvertMaterialColorToAlpha(Value(1, {0.2, 0.4, 0.6}), &dAlpha);
    EXPECT_EQ(1.0, dAlpha);

    MogConvertMaterialColorToRgba(Value(4, {1, 0.5, 0, 1, 0.2, 0.6, 0, 0, 5}), adRgba);
    // The factor is (0.2 + 0.6) / 2 = 0.4, applied to {1, 0.5, 0, 1}. A small tolerance allows for
    // rounding in the products.
    const double adExpected[] = {0.4, 0.2, 0, 0.4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(adExpected[i], adRgba[i], 1e-15);
    }

    // The mean of {1, 0, 0, 1} and {0, 1, 0, 0}. Halves are exact in binary, so the result can be
    // compared exactly.
    MogConvertMaterialColorToRgba(Value(5, {1, 0, 0, 1, 0, 1, 0, 0}), adRgba);
    EXPECT_EQ((std::vector<double>{0.5, 0.5, 0, 0.5}), std::vector<double>(adRgba, adRgba + 4));

    MogConvertMaterialColorToAlpha(Value(2, {0.3}), &dAlpha);
    EXPECT_EQ(0.3, dAlpha);
    double adRgb[3];
    double adStrength[9];
    double adMat[17];
    const double adC3[4] = {0, 0, 0, 1};
    struct Case {
        std::function<void()> fn;
        const char* acText;
    };
    const MogMaterialColor zAlpha = Value(2, {0.3});
    // The alpha kind gets a different text from the RGBA conversion than from the others. An
    // unknown kind with a null output reports the null, which fixes the order of the two checks.
    const Case aCases[] = {
        {[&] { MogConvertMaterialColorToRgba(zAlpha, adRgba); }, "RGB is not defined."},
        {[&] { MogConvertMaterialColorToRgb(zAlpha, adRgb); }, "not supported color type"},
        {[&] { MogConvertMaterialColorToMaterialStrength(zAlpha, 0, 0, 0, adStrength); }, "not supported color type"},
        {[&] { MogConvertMaterialColorToMaterialRgba(zAlpha, adC3, adC3, 0, adMat); }, "not supported color type"},
        {[&] { MogConvertMaterialColorToRgb(Value(6, {}), adRgb); }, "Invalid type of color"},
        {[&] { MogConvertMaterialColorToRgba(Value(0, {}), nullptr); }, "NULL input"},
        {[&] { MogConvertMaterialColorToAlpha(Value(1, {}), nullptr); }, "NULL input"},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(c.acText, RuntimeErrorOf(c.fn));
    }
}

TEST(KxmMaterialColorConvertTest, MaterialRgbaSplitsIntoStrengths)
{
    const double c1[4] = {0.8, 0.4, 0.2, 1.0};
    MogMaterialColor z = Value(5, {});
    // c1 is the largest, so it becomes the base and these scales come back as the factors. The
    // last scale makes c4 all zero, which splits with factor 0.
    const double adScale[4] = {1, 0.5, 0.25, 0};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 4; ++i) {
            z.adValue[4 * k + i] = c1[i] * adScale[k];
        }
    }
    z.adValue[16] = 30;
    double adOut[9];
    // The defaults 0.7, 0.7 and 1 must not show in the result, since all four colours split and
    // the value has its own shininess.
    MogConvertMaterialColorToMaterialStrength(z, 0.7, 0.7, 1, adOut);
    const double adExpected[9] = {0.8, 0.4, 0.2, 1.0, 1, 0.5, 0.25, 0, 30};
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(adExpected[i], adOut[i], 1e-12) << i;
    }

    // Unrelated first colours: their mean, factors 1 and the defaults.
    MogConvertMaterialColorToMaterialStrength(Value(5, {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7}), 0.3,
                                              0.4, 1, adOut);
    // c3 and c4 are zero here, yet s3 and s4 are the defaults 0.3 and 0.4, because no split is
    // tried without a base. The shininess is still the value's own 7.
    EXPECT_EQ((std::vector<double>{0.5, 0.5, 0, 1, 1, 1, 0.3, 0.4, 7}), std::vector<double>(adOut, adOut + 9));

    // A zero pair does not stop a split; a pair with a zero denominator does.
    MogConvertMaterialColorToMaterialStrength(Value(5, {0.5, 0, 0.5, 1, 0.25, 0, 0.25, 0.5, 0.3, 0.3, 0.3, 0.3,
                                                        0, 0, 0, 0, 1}),
                                              0.6, 0.9, 1, adOut);
    // c2 over c1 gives 0.5 wherever c1 is not zero. c3 has 0.3 where the base has 0 and so takes
    // the default 0.6, while the zero c4 yields factor 0 and not its default 0.9.
    EXPECT_EQ((std::vector<double>{0.5, 0, 0.5, 1, 1, 0.5, 0.6, 0}), std::vector<double>(adOut, adOut + 8));

    // A negative component fails in the ratio rule after the shininess was written.
    adOut[8] = 0;
    // c1 fails to dominate because -1 is below 0. Then c2 is tried against c1, passes the
    // comparison, and the ratio of -1 to 0 trips the assertion.
    EXPECT_EQ("0 <= dNumerator && 0 <= dDenominator",
              RuntimeErrorOf([&] {
                  MogConvertMaterialColorToMaterialStrength(Value(5, {-1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                                                      0, 9}),
                                                            0, 0, 0, adOut);
              }));
    EXPECT_EQ(9, adOut[8]);
}

TEST(KxmMaterialColorConvertTest, StrengthThroughMaterialRgbaAndBack)
{
    // Multiplying out makes c1 {0.4, 0.2, 0.8, 0.8}, and the other colours are smaller copies of
    // it.
    const MogMaterialColor z = Value(4, {0.5, 0.25, 1, 1, 0.8, 0.4, 0.2, 0.1, 12});
    double adMat[17];
    const double adC[4] = {0, 0, 0, 0};
    MogConvertMaterialColorToMaterialRgba(z, adC, adC, 0, adMat);
    EXPECT_NEAR(0.4, adMat[0], 1e-15);
    EXPECT_NEAR(0.05, adMat[12], 1e-15);
    EXPECT_EQ(12, adMat[16]);
    double adBack[9];
    MogConvertMaterialColorToMaterialStrength(Value(5, std::vector<double>(adMat, adMat + 17)), 0, 0, 0, adBack);
    // The way back does not restore the numbers: c1 becomes the base and the factors are divided
    // by 0.8, so 0.8, 0.4, 0.2, 0.1 turn into 1, 0.5, 0.25, 0.125. Base times factor stays the
    // same.
    const double adExpected[9] = {0.4, 0.2, 0.8, 0.8, 1, 0.5, 0.25, 0.125, 12};
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(adExpected[i], adBack[i], 1e-12) << i;
    }

    // RGB widens with the defaults.
    const double adC3[4] = {0.1, 0.2, 0.3, 0.4};
    const double adC4[4] = {0.5, 0.6, 0.7, 0.8};
    // The colour, with opacity 1, fills both c1 and c2; c3, c4 and the shininess are the caller's.
    MogConvertMaterialColorToMaterialRgba(Value(1, {1, 0, 0}), adC3, adC4, 64, adMat);
    EXPECT_EQ((std::vector<double>{1, 0, 0, 1, 1, 0, 0, 1, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 64}),
              std::vector<double>(adMat, adMat + 17));
}

TEST(KxmMaterialColorContainerTest, TheSingletonMakesOneContainer)
{
    KxmSingletonPtr pzSingleton = KxmSingleton::GetInstance();
    // Switched on before the first thread starts and off again only after all have been joined.
    KxmSingleton::SetMultiThreadMode(true);
    KxmMaterialColorContainer* apContainer[4] = {};
    std::vector<std::thread> vecThread;
    for (auto& p : apContainer) {
        // Each thread writes its own array slot, so the results need no lock, and the join makes
        // them visible to the checks.
        vecThread.emplace_back([&p, &pzSingleton] { p = pzSingleton->GetMaterialColorContainer(); });
    }
    for (std::thread& t : vecThread) {
        t.join();
    }
    KxmSingleton::SetMultiThreadMode(false);
    // Without this, four null pointers would pass the comparison below.
    ASSERT_NE(nullptr, apContainer[0]);
    for (KxmMaterialColorContainer* p : apContainer) {
        EXPECT_EQ(apContainer[0], p);
    }
    EXPECT_EQ(apContainer[0], pzSingleton->GetMaterialColorContainer());
}
