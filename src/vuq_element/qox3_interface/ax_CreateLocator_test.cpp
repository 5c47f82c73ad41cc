/*
 * Tests the locator functions against a body from the shared PMI fixture. They cover the exact
 * text of the value entries, the range checks, the order and repetition of note properties, the
 * reading of missing or malformed values, and the refusal of another attribute type. Where a
 * failure is expected, a log scope is usually opened first, and some tests look up the exact
 * message in it.
 */
#include "vuq_element/qox3_interface/ax_CreateLocator.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateSpotWeld.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::EntriesOf;
using pmitest::KeysOf;
using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::RelatedOf;
using pmitest::TypeOf;

class LocatorTest : public pmitest::PmiFixture {
protected:
    // The types sit at the upper ends of their ranges (6, 40, 5, 7), so each use also proves that
    // these are allowed. Visible is 3 to show that it is stored as 1. EXPECT is used because
    // gtest's ASSERT macros cannot leave a function that returns a value; on failure the caller
    // may get null.
    AX_ELEMENT* Locator(int bFlag1 = 0, int bFlag4 = 0)
    {
        AX_ELEMENT* pzLocator = nullptr;
        EXPECT_EQ(0, ax_CreateLocator(-1, BodyA(), 6, 40, 5, 12, 3, 0, 8, 7, bFlag1, 0, 0, bFlag4, 0, &pzLocator));
        return pzLocator;
    }
};

TEST_F(LocatorTest, TheEntriesCarryTheTypesAndTheFlagCharacters)
{
    // Flag 1 is 5, not 1, to prove that any non-zero value becomes '1'.
    AX_ELEMENT* pzLocator = Locator(5, 1);
    ASSERT_NE(nullptr, pzLocator);
    EXPECT_EQ(35, TypeOf(pzLocator));
    EXPECT_EQ(BodyA(), OwnerOf(pzLocator));
    EXPECT_TRUE(RelatedOf(pzLocator).empty());
    // Visible and pickable as 0 or 1; flags 1 and 4 set.
    EXPECT_EQ((std::vector<std::string>{"      12       1       0       8", "       6      40       5       7   10010"}),
              EntriesOf(pzLocator));
}

TEST_F(LocatorTest, EveryRangeIsCheckedBeforeAnythingIsMade)
{
    struct Case {
        const char* acName;
        int iSymbol, iLocator, iSub, iReference;
        int iExpected;
    };
    // Each row has one value just outside its range and the others valid, so the expected code can
    // come from one check only.
    const Case azCase[] = {
        {"symbol 0", 0, 0, 1, 1, 1},     {"symbol 7", 7, 0, 1, 1, 1},      {"locator 41", 1, 41, 1, 1, 2},
        {"locator -1", 1, -1, 1, 1, 2},  {"sub-type 0", 1, 0, 0, 1, 3},    {"sub-type 6", 1, 0, 6, 1, 3},
        {"reference 0", 1, 0, 1, 0, 4},  {"reference 8", 1, 0, 1, 8, 4},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzLocator = nullptr;
        EXPECT_EQ(c.iExpected, ax_CreateLocator(-1, BodyA(), c.iSymbol, c.iLocator, c.iSub, 0, 1, 1, 0, c.iReference,
                                                0, 0, 0, 0, 0, &pzLocator));
        EXPECT_EQ(nullptr, pzLocator);
        EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreateLocator", "Invalid type range"));
        // The count must stay 0 after every row, which shows that the refusal came before any
        // attribute was made.
        EXPECT_EQ(0u, AttributeCount());
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzLocator = nullptr;
    // The ranges are valid here, but the owner is a face, so the 3 means creation and not
    // sub-type.
    EXPECT_EQ(3, ax_CreateLocator(1, m_zCubeA.vFace[0], 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, &pzLocator));
    EXPECT_EQ(0u, AttributeCount());
}

TEST_F(LocatorTest, TheNoteAddsWhatIsGivenInOrder)
{
    AX_ELEMENT* pzLocator = Locator();
    const double adHotSpot[3] = {1.0, 2.0, 3.0};
    ASSERT_EQ(0, ax_AddLocatorNote(pzLocator, "P-100", "check", adHotSpot, 12));
    // With nothing given the call succeeds and adds no key, as the list below confirms.
    ASSERT_EQ(0, ax_AddLocatorNote(pzLocator, nullptr, nullptr, nullptr, -1));
    ASSERT_EQ(0, ax_AddLocatorNote(pzLocator, nullptr, "later", nullptr, 4));
    EXPECT_EQ((std::vector<std::string>{"PART_NUMBER", "NOTE", "HOTSPOT", "FORMVAL", "NOTE", "FORMVAL"}),
              KeysOf(pzLocator));
    // Index 3 is the first "FORMVAL", 12 in a field of eight characters; the 4 added later is a
    // separate property.
    EXPECT_EQ("      12", PropertiesOf(pzLocator)[3].second);

    int abFound[3] = {};
    char acPart[257] = {};
    char acNote[257] = {};
    double adRead[3] = {};
    int iForm = 0;
    EXPECT_EQ(0, ax_GetLocatorNote(pzLocator, abFound, acPart, acNote, adRead, &iForm));
    EXPECT_EQ((std::vector<int>{1, 1, 1}), std::vector<int>(abFound, abFound + 3));
    EXPECT_STREQ("P-100", acPart);
    // The first note wins over "later", in contrast to the form value below.
    EXPECT_STREQ("check", acNote);
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), std::vector<double>(adRead, adRead + 3));
    EXPECT_EQ(4, iForm) << "the last form value stays";
}

TEST_F(LocatorTest, AnAbsentFormValueReadsMinusOne)
{
    AX_ELEMENT* pzLocator = Locator();
    // Starting from 5 shows that the getter itself clears the flags.
    int abFound[3] = {5, 5, 5};
    int iForm = 0;
    EXPECT_EQ(0, ax_GetLocatorNote(pzLocator, abFound, nullptr, nullptr, nullptr, &iForm));
    EXPECT_EQ((std::vector<int>{0, 0, 0}), std::vector<int>(abFound, abFound + 3));
    EXPECT_EQ(-1, iForm);
    // The typed adder takes any text, so this puts in a form value that ax_AddLocatorNote could
    // not write and the getter cannot parse.
    ASSERT_EQ(0, ax_AddLocatorProperty(pzLocator, "FORMVAL", "none"));
    QrvErrorLogScope zLog;
    EXPECT_EQ(22, ax_GetLocatorNote(pzLocator, abFound, nullptr, nullptr, nullptr, &iForm));
    // Without the flag array the call stops at 1, before it reaches the bad form value.
    EXPECT_EQ(1, ax_GetLocatorNote(pzLocator, nullptr, nullptr, nullptr, nullptr, &iForm));
}

TEST_F(LocatorTest, PositionNameAndArrowHead)
{
    AX_ELEMENT* pzLocator = Locator();
    const double adP[3] = {0.5, 0.5, 0.5};
    // Length 4 on purpose: the value read back must be 1.0, the unit direction.
    const double adD[3] = {0.0, 0.0, 4.0};
    ASSERT_EQ(0, ax_AddLocatorPosition(pzLocator, adP, adD, nullptr));
    ASSERT_EQ(0, ax_AddLocatorArrowHead(pzLocator, adP));
    ASSERT_EQ(0, ax_AddLocatorName(pzLocator, "L7"));
    int abFound[3] = {};
    double adPosition[3] = {};
    double adDirection[3] = {};
    EXPECT_EQ(0, ax_GetLocatorPosition(pzLocator, abFound, adPosition, adDirection, nullptr));
    // The normal was passed as null, so its flag stays 0.
    EXPECT_EQ((std::vector<int>{1, 1, 0}), std::vector<int>(abFound, abFound + 3));
    EXPECT_EQ(1.0, adDirection[2]);
    int bFound = 0;
    double adArrow[3] = {};
    EXPECT_EQ(0, ax_GetLocatorArwPosi(pzLocator, &bFound, adArrow));
    EXPECT_EQ(0.5, adArrow[1]);
    char acName[257] = {};
    EXPECT_EQ(0, ax_GetLocatorName(pzLocator, &bFound, acName));
    EXPECT_STREQ("L7", acName);
}

TEST_F(LocatorTest, TheLocatorAdderRefusesASpotWeld)
{
    AX_ELEMENT* pzWeld = nullptr;
    ASSERT_EQ(0, ax_CreateSpotWeld(0, nullptr, 0, 1, 1, 0, 1, 0, 1, 1, &pzWeld));
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_AddLocatorProperty(pzWeld, "ID", "x"));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddLocatorProperty", "invalid type"));
    // The adder's refusal, 2 when called directly, becomes 1 here because the note passes its own
    // failure code to AddText.
    EXPECT_EQ(1, ax_AddLocatorNote(pzWeld, "P", nullptr, nullptr, -1));
    EXPECT_TRUE(PropertiesOf(pzWeld).empty());
}

} // namespace
