// The legacy colour of an element (colour id and transparency) against its
// material colour "$Color": set, read back, remove, refuse.
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"

#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/SessionArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/scope/KxmMaterialColor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using mox::KxmSmartPtr;

// An RGB code is 100 + red * 10201 + green * 101 + blue with each part in percent, 0 to 100. A
// part has 101 steps, hence the factors 101 and 101 * 101 = 10201. Yellow (100, 100, 0) gives
// 1030300, and the largest code, white, is 1030400.
const int kYellowRgbCode = 100 + 100 * 10201 + 100 * 101;

// Each test gets a fresh session and one edge without a colour, so no colour carries over from one
// test to the next.
class ElementColorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session comes first because the edge is created in its object family.
        m_pzSession = QrvNewMoxSession();
        m_pzElement = mox::MogCreateObject<mox::KxmBrepEdge>(m_pzSession->GetObjectFamily());
    }
    void TearDown() override
    {
        // The element reference is let go before the session whose object family it came from.
        m_pzElement = nullptr;
        m_pzSession.Reset();
    }
    // The stored "$Color" value, kind -1 when there is none.
    mox::MogMaterialColor Stored(const char* acKey = "$Color") const
    {
        mox::MogMaterialColor z{};
        // The kind -1 survives both a refused lookup and a null property, so a caller can tell an
        // absent colour from a stored one.
        z.nType = -1;
        mox::KxmMaterialColor* pz = nullptr;
        if (m_pzElement->GetMaterialColorProperty(acKey, &pz) && pz != nullptr)
            z = pz->GetValue();
        return z;
    }
    // Reads both outputs in one call. A failing ASSERT in here ends only this helper, and the
    // calling test goes on.
    void ExpectRead(int iColorId, int iTransparency)
    {
        // No case expects -7, so an output that the getter leaves unwritten fails the comparison.
        int iId = -7, iTr = -7;
        ASSERT_EQ(0, ax_GetQox2ColorIdAndTransparencyFromMoxElement(m_pzElement, &iId, &iTr));
        EXPECT_EQ(iColorId, iId);
        EXPECT_EQ(iTransparency, iTr);
    }
    mox::KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<mox::KxmElement> m_pzElement;
};

TEST_F(ElementColorTest, SetThenReadBack)
{
    struct Case {
        const char* acName;
        int iSetId, iSetTransparency;
        int iKind; // stored kind, -1 none
        int iReadId, iReadTransparency;
    } const azCase[] = {
        {"fixed colour comes back as its RGB code", 5, 20, mox::MATERIAL_COLOR_RGBA, kYellowRgbCode, 20},
        {"RGB code", 100 + 50 * 10201 + 25 * 101 + 75, 0, mox::MATERIAL_COLOR_RGBA, 100 + 50 * 10201 + 25 * 101 + 75,
         0},
        {"no colour id with a transparency is alpha only", -1, 30, mox::MATERIAL_COLOR_ALPHA, -1, 30},
        {"negative transparency is taken as opaque", 2, -5, mox::MATERIAL_COLOR_RGBA, 100 + 100 * 10201, 0},
        {"both negative remove the colour", -1, -1, -1, -1, 0},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Every case starts from colour 3 with transparency 10. The removing case thus has
        // something to remove, and a setter that did nothing would be noticed.
        ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(m_pzElement, 3, 10)) << "some colour before";
        ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(m_pzElement, c.iSetId, c.iSetTransparency));
        EXPECT_EQ(c.iKind, Stored().nType);
        ExpectRead(c.iReadId, c.iReadTransparency);
    }
    // The last case of the loop removed the colour, so an alpha-only one is set again to look at
    // its stored number.
    ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(m_pzElement, -1, 30));
    // The property stores opacity, not transparency: 30 percent transparent becomes 1 - 30 / 100 =
    // 0.70. For the alpha-only kind it is the first value.
    EXPECT_NEAR(0.70, Stored().adValue[0], 1e-12);
}

TEST_F(ElementColorTest, WithoutColourReadsMinusOneAndOpaque)
{
    ExpectRead(-1, 0);
    // With one output null the call must still succeed and deliver the other one.
    int iTr = -7;
    ASSERT_EQ(0, ax_GetQox2ColorIdAndTransparencyFromMoxElement(m_pzElement, nullptr, &iTr));
    EXPECT_EQ(0, iTr);
    // The absent id -1 written through an int pointer into an unsigned variable reads as 2^32 - 1
    // = 4294967295. The language lets an unsigned object be accessed through its signed
    // counterpart, so the cast is allowed.
    unsigned uId = 0;
    ASSERT_EQ(0, ax_GetQox2ColorIdAndTransparencyFromMoxElement(m_pzElement, reinterpret_cast<int*>(&uId), nullptr));
    EXPECT_EQ(4294967295u, uId);
}

TEST_F(ElementColorTest, OnlyTheAskedOutputIsWritten)
{
    ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(m_pzElement, 5, 40));
    // Both start at -7, so each check below shows that its own call wrote the value.
    int iTr = -7, iId = -7;
    ASSERT_EQ(0, ax_GetQox2ColorIdAndTransparencyFromMoxElement(m_pzElement, nullptr, &iTr));
    EXPECT_EQ(40, iTr);
    ASSERT_EQ(0, ax_GetQox2ColorIdAndTransparencyFromMoxElement(m_pzElement, &iId, nullptr));
    EXPECT_EQ(kYellowRgbCode, iId);
}

TEST_F(ElementColorTest, RefusedValuesLeaveTheColourAsItWas)
{
    ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(m_pzElement, 5, 20));
    // Each case breaks one limit: 101 is one above the highest transparency, 50 lies below 100
    // where the RGB codes begin, and 1030401 is one above the code of white.
    struct Case {
        const char* acName;
        int iId, iTransparency;
    } const azCase[] = {
        {"transparency above 100", 3, 101},
        {"colour id between the fixed colours and the RGB codes", 50, 0},
        {"colour id above the RGB codes", 1030401, 10},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // A log object for each case, so that a record of an earlier refusal does not satisfy the
        // check of a later one.
        QrvErrorLogScope log;
        EXPECT_EQ(99, ax_SetQox2ColorIdAndTransparencyToMoxElement(m_pzElement, c.iId, c.iTransparency));
        // The refusal is expected under the setter's name with the conversion's name in it, for
        // the transparency case as well as for the colour ids.
        EXPECT_TRUE(log.Has("ax_SetQox2ColorIdAndTransparencyToMoxElement", "ax_ConvertQox2ColorIdToMaterialColor"));
        // Colour 5 with transparency 20 must still be there after each refusal, which shows that
        // the old colour is not removed ahead of the conversion.
        ExpectRead(kYellowRgbCode, 20);
    }
}

TEST_F(ElementColorTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope log;
    int i = 0;
    const KxmSmartPtr<mox::KxmElement> pzNull;
    EXPECT_EQ(99, ax_GetQox2ColorIdAndTransparencyFromMoxElement(pzNull, &i, &i));
    EXPECT_TRUE(log.Has("ax_GetQox2ColorIdAndTransparencyFromMoxElement", "NULL pointer"));
    // The element is valid here; having nowhere to write is reason enough for the refusal.
    EXPECT_EQ(99, ax_GetQox2ColorIdAndTransparencyFromMoxElement(m_pzElement, nullptr, nullptr));
    EXPECT_EQ(99, ax_SetQox2ColorIdAndTransparencyToMoxElement(pzNull, 1, 0));
    EXPECT_TRUE(log.Has("ax_SetQox2ColorIdAndTransparencyToMoxElement", "NULL pointer"));
    // A valid colour, so the null element is the only thing left to refuse in the two calls below.
    const mox::MogMaterialColor zRed{mox::MATERIAL_COLOR_RGB, {1, 0, 0}};
    EXPECT_EQ(99, ax_SetElementMaterialColorProperty(pzNull, zRed));
    EXPECT_TRUE(log.Has("ax_SetElementMaterialColorProperty", "NULL pointer"));
    EXPECT_EQ(99, ax_SetElementMaterialColorPropertyByKey(pzNull, "$Color", zRed));
    EXPECT_TRUE(log.Has("ax_SetElementMaterialColorPropertyByKey", "NULL pointer"));
}

TEST_F(ElementColorTest, MaterialColourOfKindZeroRemovesTheProperty)
{
    // Kind 0 stands for no colour, and setting it removes the property instead of storing an empty
    // one.
    const mox::MogMaterialColor zNone{0, {}};
    const mox::MogMaterialColor zBlue{mox::MATERIAL_COLOR_RGBA, {0, 0, 1, 0.5}};
    EXPECT_EQ(0, ax_SetElementMaterialColorProperty(m_pzElement, zNone)) << "removing an absent colour";
    ASSERT_EQ(0, ax_SetElementMaterialColorProperty(m_pzElement, zBlue));
    EXPECT_EQ(mox::MATERIAL_COLOR_RGBA, Stored().nType);
    // Blue alone gives 100 + 0 * 10201 + 0 * 101 + 100 = 200, and the alpha 0.5 reads back as
    // transparency (1 - 0.5) * 100 = 50.
    ExpectRead(100 + 100, 50);
    ASSERT_EQ(0, ax_SetElementMaterialColorProperty(m_pzElement, zNone));
    EXPECT_EQ(-1, Stored().nType);
    ExpectRead(-1, 0);

    // The keyed form works on its own key and leaves "$Color" alone.
    const mox::KxmPropertyKey key = mox::KxmPropertyKey("$Color").GetChildKey("$Front");
    ASSERT_EQ(0, ax_SetElementMaterialColorPropertyByKey(m_pzElement, key, zBlue));
    // The pointer from c_str() is used only within this full expression, so it stays valid even if
    // GetText returns a temporary.
    EXPECT_EQ(mox::MATERIAL_COLOR_RGBA, Stored(key.GetText().c_str()).nType);
    ASSERT_EQ(0, ax_SetElementMaterialColorPropertyByKey(m_pzElement, key, zNone));
    EXPECT_EQ(-1, Stored(key.GetText().c_str()).nType);
}

} // namespace
