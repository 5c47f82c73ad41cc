/*
 * Tests frames, zones and datums together, since a frame relates to zones and a zone to datums.
 * The fixture builds this chain from the faces and edges of two cubes, and the tests read back
 * type, owner, value entries, related elements and properties to compare them with the exact
 * stored text. Failure cases check the return code, often the logged message as well, and compare
 * the attribute count to show that nothing half-made stays in the model.
 */
#include "vuq_element/qox3_interface/ax_CreateGDTFrame.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateDatum.h"
#include "vuq_element/qox3_interface/ax_CreateGDTZone.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::EntriesOf;
using pmitest::KeysOf;
using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::Property;
using pmitest::RelatedOf;
using pmitest::TypeOf;

// Adds makers for the two lower links of the chain. Both pass id -1, so the ids are assigned by
// the code under test.
class GdtTest : public pmitest::PmiFixture {
protected:
    AX_ELEMENT* Datum(std::vector<AX_ELEMENT*> vElement, const char* acLabel = "A")
    {
        AX_ELEMENT* pzDatum = nullptr;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a pointer. The integers 3, 1 and 6 reappear in the
        // datum's second value entry.
        EXPECT_EQ(0, ax_CreateDatum(-1, 3, 1, 6, static_cast<int>(vElement.size()), vElement.data(), acLabel,
                                    &pzDatum));
        return pzDatum;
    }
    AX_ELEMENT* Zone(std::vector<AX_ELEMENT*> vDatum)
    {
        AX_ELEMENT* pzZone = nullptr;
        // An empty vector gives count 0, which makes a zone without datums that belongs to the
        // model.
        EXPECT_EQ(0, ax_CreateGDTZone(-1, 0.05, 2, static_cast<int>(vDatum.size()), vDatum.data(), &pzZone));
        return pzZone;
    }
};

TEST_F(GdtTest, AFrameIsRelatedToItsTolerancedElementFirst)
{
    AX_ELEMENT* pzDatum = Datum({m_zCubeA.vFace[0]});
    AX_ELEMENT* pzZone = Zone({pzDatum});
    AX_ELEMENT* apzZone[1] = {pzZone};
    AX_ELEMENT* pzFrame = nullptr;
    // Type 14 is the upper limit and visible 5 is deliberately neither 0 nor 1, to show that flags
    // are reduced to 0 or 1 before they are stored.
    ASSERT_EQ(0, ax_CreateGDTFrame(-1, 14, m_zCubeA.vFace[5], 1, apzZone, "FCF", 2, 5, 0, 11, &pzFrame));
    EXPECT_EQ(8, TypeOf(pzFrame));
    EXPECT_EQ(BodyA(), OwnerOf(pzFrame)) << "the body of the toleranced element";
    // Each integer is right-aligned in eight characters, so the second entry holds layer 2,
    // visible 1 (from 5), pickable 0 and colour 11 without separators.
    EXPECT_EQ((std::vector<std::string>{"      14", "       2       1       0      11", "FCF"}), EntriesOf(pzFrame));
    // The order matters: the toleranced face comes before the zone, although the zone existed
    // before the frame was made.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCubeA.vFace[5], pzZone}), RelatedOf(pzFrame));

    // The datum and the zone.
    EXPECT_EQ(10, TypeOf(pzDatum));
    EXPECT_EQ((std::vector<std::string>{"A", "       3       1       6"}), EntriesOf(pzDatum));
    EXPECT_EQ(9, TypeOf(pzZone));
    EXPECT_EQ(BodyA(), OwnerOf(pzZone)) << "where its first datum is";
    // 0.05 has no exact binary form; with 16 decimals its nearest double prints as
    // 5.0000000000000003E-02, padded to 25 characters.
    EXPECT_EQ((std::vector<std::string>{"   5.0000000000000003E-02", "       2"}), EntriesOf(pzZone));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzDatum}), RelatedOf(pzZone));
}

TEST_F(GdtTest, AFrameWithoutTolerancedElementGoesWhereItsFirstZoneIs)
{
    // The owner is passed up the chain: the edge lies in body B, so the datum, the zone and then
    // the frame land there too.
    AX_ELEMENT* pzZone = Zone({Datum({m_zCubeB.vEdge[0]})});
    ASSERT_EQ(BodyB(), OwnerOf(pzZone));
    AX_ELEMENT* apzZone[1] = {pzZone};
    AX_ELEMENT* pzFrame = nullptr;
    ASSERT_EQ(0, ax_CreateGDTFrame(-1, 1, nullptr, 1, apzZone, nullptr, 0, 1, 1, 0, &pzFrame));
    EXPECT_EQ(BodyB(), OwnerOf(pzFrame));
    // Without a name: "GDT" and the id.
    const int32_t iId = axtest::BrepIdOf(pzFrame);
    // The id was assigned during the call, so the expected name has to be built from the finished
    // frame.
    EXPECT_EQ("GDT" + std::to_string(iId), EntriesOf(pzFrame)[2]);
    AX_ELEMENT* pzLonely = nullptr;
    // Neither a toleranced element nor a zone leaves only the model as owner. The name is one
    // character over the limit of 80 and is replaced as a whole, not cut.
    ASSERT_EQ(0, ax_CreateGDTFrame(-1, 1, nullptr, 0, nullptr, std::string(81, 'n').c_str(), 0, 1, 1, 0, &pzLonely));
    EXPECT_EQ(Model(), OwnerOf(pzLonely));
    EXPECT_EQ("GDT" + std::to_string(axtest::BrepIdOf(pzLonely)), EntriesOf(pzLonely)[2]) << "81 is too long";
}

TEST_F(GdtTest, FrameChecksComeBeforeAnythingIsMade)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzFrame = nullptr;
    // 15 and, below, 0 are the nearest values outside the valid range of 1 to 14.
    EXPECT_EQ(1, ax_CreateGDTFrame2(-1, BodyA(), 15, nullptr, 0, nullptr, "x", 0, 1, 1, 0, &pzFrame));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreateGDTFrame2", "Invalid type range"));
    EXPECT_EQ(1, ax_CreateGDTFrame2(-1, BodyA(), 0, nullptr, 0, nullptr, "x", 0, 1, 1, 0, &pzFrame));
    // A count of 2 without an array fails the check, while a count of 0 without one is valid.
    EXPECT_EQ(1, ax_CreateGDTFrame2(-1, BodyA(), 3, nullptr, 2, nullptr, "x", 0, 1, 1, 0, &pzFrame));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreateGDTFrame2", "NULL Input"));
    // The array itself is there, so the early check passes and the null element is noticed only
    // when it is related, after the frame was created.
    AX_ELEMENT* apzElement[1] = {nullptr};
    EXPECT_EQ(11, ax_CreateGDTFrame2(-1, BodyA(), 3, nullptr, 1, apzElement, "x", 0, 1, 1, 0, &pzFrame));
    // The model cannot be related as a toleranced element, which gives the separate code 10.
    EXPECT_EQ(10, ax_CreateGDTFrame2(-1, BodyA(), 3, Model(), 0, nullptr, "x", 0, 1, 1, 0, &pzFrame));
    // The same bad type that gave 1 above is reported as 4 by the outer function.
    EXPECT_EQ(4, ax_CreateGDTFrame(-1, 15, nullptr, 0, nullptr, "x", 0, 1, 1, 0, &pzFrame));
    EXPECT_EQ(nullptr, pzFrame);
    // Zero also covers the calls that returned 10 and 11, where a frame had been created and had
    // to be deleted.
    EXPECT_EQ(0u, AttributeCount());
}

TEST_F(GdtTest, TheThirdFormAttachesTheFrameFirst)
{
    AX_ELEMENT* const pzFace = m_zCubeA.vFace[2];
    AX_ELEMENT* pzZone = Zone({Datum({m_zCubeA.vFace[0]})});
    AX_ELEMENT* apzFirst[1] = {pzFace};
    AX_ELEMENT* apzZone[1] = {pzZone};
    AX_ELEMENT* pzFrame = nullptr;
    ASSERT_EQ(0, ax_CreateGDTFrame3(-1, BodyA(), 2, 1, apzFirst, 1, apzZone, "F", 0, 1, 1, 0, &pzFrame));
    // The zone was related while the frame was made and the face only afterwards, yet the face
    // stands first because it is attached at the front.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFace, pzZone}), RelatedOf(pzFrame)) << "the face first";

    QrvErrorLogScope zLog;
    // Counted after the datum, the zone and the good frame exist, so that only leftovers of the
    // failing calls below could change it.
    const size_t nBefore = AttributeCount();
    EXPECT_EQ(1, ax_CreateGDTFrame3(-1, BodyA(), 2, 1, apzFirst, 0, nullptr, "F", 0, 1, 1, 0, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreateGDTFrame3", "NULL output pointer"));
    AX_ELEMENT* apzBad[1] = {nullptr};
    AX_ELEMENT* pzNone = nullptr;
    // The frame itself is made without trouble here; the null element fails in the later
    // attachment, so this call tests the deletion of a complete frame.
    EXPECT_EQ(21, ax_CreateGDTFrame3(-1, BodyA(), 2, 1, apzBad, 0, nullptr, "F", 0, 1, 1, 0, &pzNone));
    // Type 99 already fails inside ax_CreateGDTFrame2, hence 11 and not 21.
    EXPECT_EQ(11, ax_CreateGDTFrame3(-1, BodyA(), 99, 1, apzFirst, 0, nullptr, "F", 0, 1, 1, 0, &pzNone));
    EXPECT_EQ(nullptr, pzNone);
    EXPECT_EQ(nBefore, AttributeCount()) << "the half-made frame is gone";
}

TEST_F(GdtTest, ZoneIdsAreUniqueInTheModel)
{
    AX_ELEMENT* pzOther = nullptr;
    // The attribute with id 9 belongs to body B while the zones below are meant for body A, which
    // shows that ids are compared across the whole model and not within one body.
    ASSERT_EQ(0, ax_CreateAttribute(9, 23, BodyB(), &pzOther));
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzZone = nullptr;
    // Id 5 is not in use, but it is refused all the same: a given id must lie above the largest
    // one, 9.
    EXPECT_EQ(-1, ax_CreateGDTZone2(5, BodyA(), 0.1, 0, 0, nullptr, &pzZone));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreateGDTZone2", "already exist ID"));
    EXPECT_EQ(-1, ax_CreateGDTZone2(9, BodyA(), 0.1, 0, 0, nullptr, &pzZone));
    EXPECT_EQ(nullptr, pzZone);
    // A negative id asks for the next one, 9 + 1 = 10.
    ASSERT_EQ(0, ax_CreateGDTZone2(-1, BodyA(), 0.1, 0, 0, nullptr, &pzZone));
    EXPECT_EQ(10, axtest::BrepIdOf(pzZone));
    // Kind 4 is the first value above the valid range of 0 to 3.
    EXPECT_EQ(1, ax_CreateGDTZone2(-1, BodyA(), 0.1, 4, 0, nullptr, &pzZone));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreateGDTZone2", "Invaild Input"));
    EXPECT_EQ(1, ax_CreateGDTZone2(-1, BodyA(), 0.1, 0, -1, nullptr, &pzZone));
    // The attribute made at the start and the zone with id 10; the refused calls added none.
    EXPECT_EQ(2u, AttributeCount());
}

TEST_F(GdtTest, ZonePropertiesAndTheirGetters)
{
    AX_ELEMENT* pzZone = Zone({});
    ASSERT_EQ(Model(), OwnerOf(pzZone));
    ASSERT_EQ(0, ax_AddGDTName(pzZone, "Z1"));
    ASSERT_EQ(0, ax_AddGDTPostfix(pzZone, "M"));
    ASSERT_EQ(0, ax_AddGDTPrefix(pzZone, "DIA"));
    ASSERT_EQ(0, ax_AddGDTPrefix(pzZone, "SR"));
    // A negative form tolerance succeeds without storing anything, so the list below has a single
    // "FORMTOL", from the call with 2.
    ASSERT_EQ(0, ax_AddGDTFormTol(pzZone, -1));
    ASSERT_EQ(0, ax_AddGDTFormTol(pzZone, 2));
    ASSERT_EQ(0, ax_AddGDTSymbol(pzZone, 5, 6));
    ASSERT_EQ(0, ax_AddGDTTextSize(pzZone, 3.5));
    // Properties keep the order in which they were added, and a repeated key such as "PREFIX" is
    // kept as a second property.
    EXPECT_EQ((std::vector<Property>{{"ID", "Z1"},
                                     {"POSTFIX", "M"},
                                     {"PREFIX", "DIA"},
                                     {"PREFIX", "SR"},
                                     {"FORMTOL", "       2"},
                                     {"SYMBOL", "       5       6"},
                                     {"SIZE", "   3.5000000000000000E+00"}}),
              PropertiesOf(pzZone));

    int bFound = 0;
    char acName[81] = {};
    EXPECT_EQ(0, ax_GetGDTName(pzZone, &bFound, acName));
    EXPECT_STREQ("Z1", acName);
    int bPrefix = 0;
    int bPostfix = 0;
    char acPrefix[81] = {};
    char acPostfix[81] = {};
    EXPECT_EQ(0, ax_GetGDTPrePostfix(pzZone, &bPrefix, &bPostfix, acPrefix, acPostfix));
    // "POSTFIX" was added before both prefixes, so the scan is complete at "DIA" and never reaches
    // "SR".
    EXPECT_STREQ("DIA", acPrefix) << "the scan ends once both were seen";
    EXPECT_STREQ("M", acPostfix);
    int iFormTolerance = 0;
    EXPECT_EQ(0, ax_GetGDTFormTol(pzZone, &bFound, &iFormTolerance));
    EXPECT_EQ(2, iFormTolerance);
    int nSymbol = 0;
    int* piFirst = nullptr;
    // Either array may be left out by passing null; the one asked for is allocated for the caller,
    // who has to free it.
    EXPECT_EQ(0, ax_GetGDTSymbol(pzZone, &nSymbol, &piFirst, nullptr));
    ASSERT_EQ(1, nSymbol);
    EXPECT_EQ(5, piFirst[0]);
    // ax_free takes the address of a void pointer, so the int pointer is copied into one first.
    void* pv = piFirst;
    ax_free(&pv);
    double dSize = 0.0;
    EXPECT_EQ(0, ax_GetGDTTextSize(pzZone, &dSize));
    // An exact comparison is sound: 17 significant digits are enough to restore a double, and 3.5
    // is exact in binary anyway.
    EXPECT_EQ(3.5, dSize);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetGDTName(pzZone, &bFound, nullptr));
    EXPECT_EQ(1, ax_GetGDTPrePostfix(pzZone, nullptr, &bPostfix, nullptr, nullptr));
    // A face is no attribute, so its type cannot be read as one.
    EXPECT_EQ(1, ax_AddGDTName(m_zCubeA.vFace[0], "x"));
}

TEST_F(GdtTest, DatumChecksAndTheOwnerOfItsFeatures)
{
    AX_ELEMENT* pzDatum = Datum({m_zCubeB.vFace[1]}, nullptr);
    EXPECT_EQ(BodyB(), OwnerOf(pzDatum));
    // A datum keeps its label in entry 0, where a frame keeps its name in entry 2.
    EXPECT_EQ("GDT" + std::to_string(axtest::BrepIdOf(pzDatum)), EntriesOf(pzDatum)[0]);
    struct Case {
        const char* acName;
        int iKind, iSecond, iColor, nElement;
        const char* acText;
    };
    // Each row spoils one argument and leaves the others valid, so the expected text belongs to
    // that argument alone.
    const Case azCase[] = {
        {"negative kind", -1, 0, 0, 0, "Invaild Input"},
        {"second integer 4", 3, 4, 0, 0, "NULL Input"},
        {"negative colour", 3, 0, -1, 0, "Invaild Input"},
        {"missing elements", 3, 0, 0, 2, "NULL Input"},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const size_t nBefore = AttributeCount();
        AX_ELEMENT* pzNone = nullptr;
        // The element array is always null, which is an error only in the row with a count of 2.
        EXPECT_EQ(1, ax_CreateDatum2(-1, BodyA(), c.iKind, c.iSecond, c.iColor, c.nElement, nullptr, "D", &pzNone));
        EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreateDatum2", c.acText));
        EXPECT_EQ(nullptr, pzNone);
        EXPECT_EQ(nBefore, AttributeCount());
    }
}

TEST_F(GdtTest, DatumArrowHeadsAreReadIntoTheRoomGiven)
{
    AX_ELEMENT* pzDatum = Datum({});
    const double adA[3] = {1.0, 0.0, 0.0};
    const double adB[3] = {2.0, 0.0, 0.0};
    const double adC[3] = {3.0, 0.0, 0.0};
    ASSERT_EQ(0, ax_AddDatumArrowHead(pzDatum, adA));
    ASSERT_EQ(0, ax_AddDatumArrowHead(pzDatum, adB));
    ASSERT_EQ(0, ax_AddDatumArrowHead(pzDatum, adC));
    // Room for two points plus three guard values; the fill with -9.0 makes a write past the
    // second point visible.
    double adPoints[3 * 2 + 3];
    std::fill(adPoints, adPoints + 9, -9.0);
    int nRead = 0;
    // Three points are stored but room for two is given, so the third is dropped and the count is
    // what was read, 2.
    EXPECT_EQ(0, ax_GetDatumArowPosi2(pzDatum, 2, &nRead, adPoints));
    EXPECT_EQ(2, nRead);
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0, 2.0, 0.0, 0.0, -9.0, -9.0, -9.0}),
              std::vector<double>(adPoints, adPoints + 9));
    // Without a positive count only the number comes back: the caller's
    // array of unknown size is never written.
    std::fill(adPoints, adPoints + 9, -9.0);
    EXPECT_EQ(0, ax_GetDatumArowPosi2(pzDatum, 0, &nRead, adPoints));
    EXPECT_EQ(3, nRead);
    EXPECT_EQ(-9.0, adPoints[0]);
    int bFound = 0;
    double adFirst[3] = {};
    EXPECT_EQ(0, ax_GetDatumArowPosi(pzDatum, &bFound, adFirst));
    EXPECT_EQ(1.0, adFirst[0]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetDatumArowPosi2(pzDatum, 2, nullptr, adPoints));
    // The general adder does not look at the text, so it can store an arrow head that is not three
    // numbers.
    ASSERT_EQ(0, ax_AddDatumProperty(pzDatum, "ARWPOSI", "bad"));
    // Room for five lets the reading go on to the fourth property, the bad one, which turns the
    // call into an error.
    EXPECT_EQ(21, ax_GetDatumArowPosi2(pzDatum, 5, &nRead, adPoints));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_GetDatumArowPosi2", "sscanf read missing"));
}

TEST_F(GdtTest, FramePositionAndArrowHead)
{
    AX_ELEMENT* pzFrame = nullptr;
    ASSERT_EQ(0, ax_CreateGDTFrame2(-1, BodyA(), 4, nullptr, 0, nullptr, "F", 0, 1, 1, 0, &pzFrame));
    const double adP[3] = {1.0, 2.0, 3.0};
    const double adN[3] = {0.0, 0.0, 5.0};
    // The null direction leaves out "DIRC", so "NORM" follows "POSI" directly in the list of keys.
    ASSERT_EQ(0, ax_AddGDTPosition(pzFrame, adP, nullptr, adN));
    ASSERT_EQ(0, ax_AddGDTFrameArrowHead(pzFrame, adP));
    EXPECT_EQ((std::vector<std::string>{"POSI", "NORM", "ARWPOSI"}), KeysOf(pzFrame));
    int bFound = 0;
    double ad[3] = {};
    EXPECT_EQ(0, ax_GetGDTFrameNormal(pzFrame, &bFound, ad));
    // The normal was given with length 5 and comes back with length 1.
    EXPECT_EQ(1.0, ad[2]);
    EXPECT_EQ(0, ax_GetGDTFrameDirection(pzFrame, &bFound, ad));
    // A property that is absent is reported through the flag, not through the return code.
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ax_GetGDTFramePosition(pzFrame, &bFound, nullptr));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(0, ax_GetGDTFrameArowPosi(pzFrame, &bFound, ad));
    EXPECT_EQ(2.0, ad[1]);
    QrvErrorLogScope zLog;
    // The adders of zones and datums check the attribute's type and refuse a frame with 2,
    // although all three are attributes.
    EXPECT_EQ(2, ax_AddGDTProperty(pzFrame, "ID", "x")) << "a frame is no zone";
    EXPECT_EQ(2, ax_AddDatumPosition(pzFrame, adP, nullptr, nullptr));
}

} // namespace
