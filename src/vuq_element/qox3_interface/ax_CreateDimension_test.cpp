/*
 * Exercises the dimension functions against real model elements and checks what they leave behind:
 * the raw value entries, the property lines and the owner, besides the return codes. Writes go
 * through the adders and the flag setter. The results are then read either as stored text, which
 * pins down the column layout, or through the getters, which shows that the text parses back. The
 * order of calls matters inside a test, since properties are kept in the order they were added and
 * some adders do nothing once their flag is set. Calls expected to fail run after an error log
 * scope has been opened, and several are followed by a check that nothing was changed or left
 * over.
 */
#include "vuq_element/qox3_interface/ax_CreateDimension.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::Blanks;
using pmitest::EntriesOf;
using pmitest::KeysOf;
using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::Property;
using pmitest::RelatedOf;
using pmitest::TypeOf;

// Supplies the dimension under test and two readers, one for flag fields and one for the arrays
// the getters allocate. The cubes, bodies and model come from the base fixture.
class DimensionTest : public pmitest::PmiFixture {
protected:
    // Uses EXPECT rather than ASSERT because a gtest ASSERT cannot be used in a function that
    // returns a value. After a failed creation the test goes on with whatever the pointer holds,
    // so a caller that depends on it has to check for null itself.
    AX_ELEMENT* Dimension(std::vector<AX_ELEMENT*> vElement = {})
    {
        AX_ELEMENT* pzDimension = nullptr;
        EXPECT_EQ(0, ax_CreateDimension(-1, 5, 12.5, static_cast<int>(vElement.size()), vElement.data(),
                                        &pzDimension));
        return pzDimension;
    }
    // The flag's field as written in its entry.
    static std::string Field(AX_ELEMENT* pzDimension, int iCode)
    {
        // Code 19 gives entry 19 / 16 = 1 and field 19 % 16 = 3, hence characters 24 to 31. The
        // entry must reach the start of the field, since substr throws when the offset lies past
        // the end.
        return EntriesOf(pzDimension)[iCode / 16].substr((iCode % 16) * 8, 8);
    }
    // Copies n items and then releases the array, so the caller's pointer must not be used
    // afterwards. For points, n counts doubles, three per witness. A null array gives an empty
    // vector.
    template <class T>
    static std::vector<T> Take(int n, T* p)
    {
        std::vector<T> v;
        if (p != nullptr)
            v.assign(p, p + n);
        void* pv = p;
        ax_free(&pv);
        return v;
    }
};

// Pins the initial text of the four entries, then the choice of owner: the shared body when both
// edges lie on cube A, the model otherwise.
TEST_F(DimensionTest, ANewDimensionHoldsItsFlagsAndValue)
{
    AX_ELEMENT* pzDimension = Dimension({m_zCubeA.vEdge[0], m_zCubeA.vEdge[1]});
    ASSERT_NE(nullptr, pzDimension);
    EXPECT_EQ(7, TypeOf(pzDimension));
    EXPECT_EQ(BodyA(), OwnerOf(pzDimension));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCubeA.vEdge[0], m_zCubeA.vEdge[1]}), RelatedOf(pzDimension));
    EXPECT_EQ((std::vector<std::string>{
                  "       5       0       0       0",
                  "       0       1       0      -1",
                  "   1.2500000000000000E+01",
                  "       0       0       0",
              }),
              EntriesOf(pzDimension));
    // Without elements, or across bodies, the model holds it.
    EXPECT_EQ(Model(), OwnerOf(Dimension()));
    // One edge from each cube, so there is no body in common.
    EXPECT_EQ(Model(), OwnerOf(Dimension({m_zCubeA.vEdge[0], m_zCubeB.vEdge[0]})));
}

// Colour and layer sit in the same entry, so writing both shows that each write leaves the
// neighbouring fields alone.
TEST_F(DimensionTest, AFlagIsWrittenOverItsEightCharacters)
{
    AX_ELEMENT* pzDimension = Dimension();
    ASSERT_EQ(0, ax_SetDimensionFlag(pzDimension, AX_DIMFLAG_COLOR, 1234));
    ASSERT_EQ(0, ax_SetDimensionFlag(pzDimension, AX_DIMFLAG_LAYER, -7));
    EXPECT_EQ("      -7       1       0    1234", EntriesOf(pzDimension)[1]);
    // A field beyond the entry's text is reached through blanks.
    ASSERT_EQ(0, ax_SetDimensionFlag(pzDimension, 5, 3));
    // Code 5 is entry 0, field 5, characters 40 to 47. The entry held only 32 characters, so field
    // 4 is filled with eight blanks to keep the new value in its column.
    EXPECT_EQ("       5       0       0       0               3", EntriesOf(pzDimension)[0]);

    QrvErrorLogScope zLog;
    // Snapshot for the end of the test: a refused write must leave every entry as it was.
    const std::vector<std::string> vBefore = EntriesOf(pzDimension);
    EXPECT_EQ(1, ax_SetDimensionFlag(pzDimension, 4 * 16, 1)) << "no entry 4";
    // Code 26 is entry 1, field 10, which would begin at character 80.
    EXPECT_EQ(1, ax_SetDimensionFlag(pzDimension, 16 + 10, 1)) << "no field 10";
    EXPECT_EQ(1, ax_SetDimensionFlag(pzDimension, -1, 1));
    // Nine digits: "%8ld" sets a minimum width only, so the text would run over into the next
    // field. The refusal has its own code, 2, because the entry itself was readable.
    EXPECT_EQ(2, ax_SetDimensionFlag(pzDimension, AX_DIMFLAG_COLOR, 123456789)) << "wider than its field";
    EXPECT_EQ(1, ax_SetDimensionFlag(m_zCubeA.vFace[0], AX_DIMFLAG_COLOR, 1));
    EXPECT_EQ(vBefore, EntriesOf(pzDimension));
}

// The second prefix reports success yet adds nothing, so a caller cannot tell from the return code
// whether its text was kept. The flag in entry 3 is what marks the prefix as present.
TEST_F(DimensionTest, OnlyTheFirstPrefixAndPostfixAreKept)
{
    AX_ELEMENT* pzDimension = Dimension();
    ASSERT_EQ(0, ax_AddDimensionPrefix(pzDimension, "R"));
    ASSERT_EQ(0, ax_AddDimensionPrefix(pzDimension, "D"));
    ASSERT_EQ(0, ax_AddDimensionPostfix(pzDimension, "mm"));
    EXPECT_EQ((std::vector<std::string>{"PREFIX", "POSTFIX"}), KeysOf(pzDimension));
    EXPECT_EQ("       1", Field(pzDimension, AX_DIMFLAG_PREFIX));
    EXPECT_EQ("       1", Field(pzDimension, AX_DIMFLAG_POSTFIX));
    int bPrefix = 0;
    int bPostfix = 0;
    char acPrefix[81] = {};
    char acPostfix[81] = {};
    EXPECT_EQ(0, ax_GetDimensionPrePostfix(pzDimension, &bPrefix, &bPostfix, acPrefix, acPostfix));
    EXPECT_EQ(1, bPrefix);
    EXPECT_EQ(1, bPostfix);
    EXPECT_STREQ("R", acPrefix);
    EXPECT_STREQ("mm", acPostfix);
    // The flags alone can be asked for.
    EXPECT_EQ(0, ax_GetDimensionPrePostfix(pzDimension, &bPrefix, &bPostfix, nullptr, nullptr));
}

// Covers the adders that may succeed without storing anything, then reads back both what was
// stored and what was left out.
TEST_F(DimensionTest, ToleranceFormatAndPositionAddOnlyWhatCounts)
{
    AX_ELEMENT* pzDimension = Dimension();
    ASSERT_EQ(0, ax_AddDimensionTolerance(pzDimension, 0, -0.1, 0.1));
    EXPECT_TRUE(PropertiesOf(pzDimension).empty()) << "kind 0 adds nothing";
    EXPECT_EQ("       0", Field(pzDimension, AX_DIMFLAG_TOLERANCE));
    ASSERT_EQ(0, ax_AddDimensionTolerance(pzDimension, 2, -0.1, 0.25));
    // Flag 48 already holds 2, so kind 3 and its limits are dropped without an error. The flag and
    // the single "MMTOL" checked below prove it.
    ASSERT_EQ(0, ax_AddDimensionTolerance(pzDimension, 3, -9.0, 9.0));
    EXPECT_EQ("       2", Field(pzDimension, AX_DIMFLAG_TOLERANCE));
    ASSERT_EQ(0, ax_AddDimensionFormat(pzDimension, -1, 3));
    // With a negative flag and no position there is nothing to add, which still counts as success.
    ASSERT_EQ(0, ax_AddDimensionPosi(pzDimension, -1, nullptr));
    const double adPosition[3] = {1.0, 2.0, 3.0};
    ASSERT_EQ(0, ax_AddDimensionPosi(pzDimension, 4, adPosition));
    // Each text is filled to a line of 80: two reals of 25 leave 30 blanks, one integer of 8
    // leaves 72, three reals leave 5. The lower limit shows as -1.0000000000000001E-01 because 0.1
    // has no exact binary form and 17 digits are printed.
    EXPECT_EQ((std::vector<Property>{
                  {"MMTOL", "  -1.0000000000000001E-01   2.5000000000000000E-01" + Blanks(30)},
                  {"FORMTOL", "       3" + Blanks(72)},
                  {"POSIFLG", "       4" + Blanks(72)},
                  {"POSI", "   1.0000000000000000E+00   2.0000000000000000E+00   3.0000000000000000E+00" + Blanks(5)},
              }),
              PropertiesOf(pzDimension));

    int bTolerance = 0;
    int bFormTolerance = 0;
    double adPair[2] = {};
    int iFormTolerance = 0;
    EXPECT_EQ(0, ax_GetDimensionTolerance(pzDimension, &bTolerance, &bFormTolerance, adPair, &iFormTolerance));
    EXPECT_EQ(1, bTolerance);
    EXPECT_EQ(1, bFormTolerance);
    // Exact comparison holds because 0.25 is a binary fraction and 17 significant digits restore a
    // double.
    EXPECT_EQ(0.25, adPair[1]);
    EXPECT_EQ(3, iFormTolerance);
    int bFound = 0;
    int iValue = 0;
    // Only the tolerance format was stored, as the value format was given as -1. The getter
    // therefore reports nothing found and falls back to -1.
    EXPECT_EQ(0, ax_GetDimensionFormatVal(pzDimension, &bFound, &iValue));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(-1, iValue);
    int bFlag = 0;
    int bPosition = 0;
    int iFlag = 0;
    double adRead[3] = {};
    EXPECT_EQ(0, ax_GetDimensionPosition(pzDimension, &bFlag, &bPosition, &iFlag, adRead));
    EXPECT_EQ(4, iFlag);
    EXPECT_EQ(3.0, adRead[2]);
}

// The stored order is flag 1, flag 2, position, flag 4. The scan takes 1, replaces it with 2,
// meets the position and stops, so 4 is never reached.
TEST_F(DimensionTest, AKeyMetAgainBeforeTheOtherCountsAgain)
{
    AX_ELEMENT* pzDimension = Dimension();
    ASSERT_EQ(0, ax_AddDimensionPosi(pzDimension, 1, nullptr));
    ASSERT_EQ(0, ax_AddDimensionPosi(pzDimension, 2, nullptr));
    const double adPosition[3] = {0.0, 0.0, 1.0};
    ASSERT_EQ(0, ax_AddDimensionPosi(pzDimension, -1, adPosition));
    ASSERT_EQ(0, ax_AddDimensionPosi(pzDimension, 4, nullptr));
    int bFlag = 0;
    int bPosition = 0;
    int iFlag = 0;
    EXPECT_EQ(0, ax_GetDimensionPosition(pzDimension, &bFlag, &bPosition, &iFlag, nullptr));
    EXPECT_EQ(1, bPosition);
    EXPECT_EQ(2, iFlag) << "the later flag before the position; the scan ends once both were seen";
}

// The getters promise at most 80 characters and a zero, which is tested with a text longer than
// one stored line.
TEST_F(DimensionTest, TextsComeBackWithinTheirBuffers)
{
    AX_ELEMENT* pzDimension = Dimension();
    const std::string strLong(120, 'v');
    ASSERT_EQ(0, ax_AddDimensionName(pzDimension, "D1"));
    ASSERT_EQ(0, ax_AddDimensionValueStr(pzDimension, strLong.c_str()));
    ASSERT_EQ(0, ax_AddDimensionPMToleStr(pzDimension, "+-0.1"));
    ASSERT_EQ(0, ax_AddDimensionMinMaxToleStr(pzDimension, nullptr, "0.2"));
    // Four characters beyond the promised 81 act as a guard zone.
    char acText[81 + 4];
    std::fill(acText, acText + sizeof acText, '#');
    int bFound = 0;
    EXPECT_EQ(0, ax_GetDimensionValueStr(pzDimension, &bFound, acText));
    EXPECT_EQ(std::string(80, 'v'), std::string(acText));
    // Index 80 holds the terminating zero, so index 81 is the first character the getter must not
    // touch.
    EXPECT_EQ('#', acText[81]);
    EXPECT_EQ(0, ax_GetDimensionName(pzDimension, &bFound, acText));
    EXPECT_STREQ("D1", acText) << "lines joined without filling";
    EXPECT_EQ(0, ax_GetDimensionPMToleStr(pzDimension, &bFound, acText));
    EXPECT_STREQ("+-0.1", acText);
    // Neither 0 nor 1, so the checks below show that both flags are written even when a text is
    // absent.
    int bMinimum = 5;
    int bMaximum = 5;
    char acMinimum[81] = "keep";
    char acMaximum[81] = {};
    EXPECT_EQ(0, ax_GetDimensionMinMaxToleStr(pzDimension, &bMinimum, &bMaximum, acMinimum, acMaximum));
    EXPECT_EQ(0, bMinimum);
    EXPECT_EQ(1, bMaximum);
    EXPECT_STREQ("0.2", acMaximum);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetDimensionName(pzDimension, &bFound, nullptr));
    EXPECT_EQ(1, ax_GetDimensionMinMaxToleStr(pzDimension, &bMinimum, &bMaximum, nullptr, acMaximum));
}

// Reads the defaults while the dimension is still empty, then adds the properties and reads them
// again.
TEST_F(DimensionTest, LeaderPlaneDirectionAndSize)
{
    AX_ELEMENT* pzDimension = Dimension();
    int bFound = 5;
    // Values unlike the defaults 0.0 and 1.0, so that a getter leaving the pair untouched would be
    // noticed.
    double adPair[2] = {7.0, 7.0};
    EXPECT_EQ(0, ax_GetDimensionLeaderParam(pzDimension, &bFound, adPair));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0.0, adPair[0]);
    EXPECT_EQ(1.0, adPair[1]);
    double dSize = 0.0;
    EXPECT_EQ(0, ax_GetDimensionTextSize(pzDimension, &dSize));
    EXPECT_EQ(-1.0, dSize);

    const double adOrigin[3] = {1.0, 1.0, 1.0};
    // Length 2, so the plane must store (0, -1, 0).
    const double adNormal[3] = {0.0, -2.0, 0.0};
    // Length 5: a normalised copy would read (0, 0.6, 0.8), which tells the untouched direction
    // apart from the treated plane normal.
    const double adDirection[3] = {0.0, 3.0, 4.0};
    ASSERT_EQ(0, ax_AddDimensionLeaderParam(pzDimension, 0.25, 0.75));
    ASSERT_EQ(0, ax_AddDimensionPlane(pzDimension, adOrigin, adNormal));
    ASSERT_EQ(0, ax_AddDimensionLinDir(pzDimension, adDirection));
    ASSERT_EQ(0, ax_AddDimensionArowPosi(pzDimension, adOrigin));
    // Goes through the general adder, with the number already laid out as "%25.16E".
    ASSERT_EQ(0, ax_AddDimensionProperty(pzDimension, "SIZE", "   2.5000000000000000E+00"));
    EXPECT_EQ(0, ax_GetDimensionLeaderParam(pzDimension, &bFound, adPair));
    EXPECT_EQ(0.75, adPair[1]);
    double adPlaneOrigin[3] = {};
    double adPlaneNormal[3] = {};
    EXPECT_EQ(0, ax_GetDimensionPlane(pzDimension, &bFound, adPlaneOrigin, adPlaneNormal));
    EXPECT_EQ((std::vector<double>{0.0, -1.0, 0.0}), std::vector<double>(adPlaneNormal, adPlaneNormal + 3));
    double adRead[3] = {};
    EXPECT_EQ(0, ax_GetDimensionDirection(pzDimension, &bFound, adRead));
    EXPECT_EQ((std::vector<double>{0.0, 3.0, 4.0}), std::vector<double>(adRead, adRead + 3)) << "as given";
    EXPECT_EQ(0, ax_GetDimensionArowPosi(pzDimension, &bFound, adRead));
    EXPECT_EQ(1.0, adRead[0]);
    EXPECT_EQ(0, ax_GetDimensionTextSize(pzDimension, &dSize));
    EXPECT_EQ(2.5, dSize);

    QrvErrorLogScope zLog;
    const double adZero[3] = {0.0, 0.0, 0.0};
    // A vector of length zero has no unit normal. This gets code 2, apart from the 1 for a missing
    // pointer.
    EXPECT_EQ(2, ax_AddDimensionPlane(pzDimension, adOrigin, adZero));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddDimensionPlane", "zero normal"));
    EXPECT_EQ(1, ax_AddDimensionPlane(pzDimension, nullptr, adNormal));
    EXPECT_EQ(1, ax_AddDimensionLinDir(pzDimension, nullptr));
    EXPECT_EQ(1, ax_GetDimensionArowPosi(pzDimension, &bFound, nullptr));
}

// Repeatable properties come back as parallel arrays, where index i of each belongs to the i-th
// property added.
TEST_F(DimensionTest, SymbolsAndWitnessesComeBackInOrder)
{
    AX_ELEMENT* pzDimension = Dimension();
    int nSymbol = 5;
    int* piFirst = nullptr;
    // No array is allocated when there are no symbols, so the pointer stays null and there is
    // nothing to free.
    EXPECT_EQ(0, ax_GetDimensionSymbol(pzDimension, &nSymbol, &piFirst, nullptr));
    EXPECT_EQ(0, nSymbol);
    EXPECT_EQ(nullptr, piFirst);

    ASSERT_EQ(0, ax_AddDimensionSymbol(pzDimension, 1, 2));
    ASSERT_EQ(0, ax_AddDimensionSymbol(pzDimension, 3, 4));
    int* piSecond = nullptr;
    EXPECT_EQ(0, ax_GetDimensionSymbol(pzDimension, &nSymbol, &piFirst, &piSecond));
    EXPECT_EQ(2, nSymbol);
    EXPECT_EQ((std::vector<int>{1, 3}), Take(nSymbol, piFirst));
    EXPECT_EQ((std::vector<int>{2, 4}), Take(nSymbol, piSecond));

    const double adA[3] = {0.0, 0.0, 0.0};
    const double adB[3] = {1.0, 0.0, 0.0};
    const double adC[3] = {0.0, 2.0, 0.0};
    ASSERT_EQ(0, ax_AddDimensionWitness(pzDimension, adA, adB, 0.5, 1.5, 7, 8));
    ASSERT_EQ(0, ax_AddDimensionWitness(pzDimension, adC, adA, -1.0, 2.0, -3, 9));
    // Index 2, because the two symbols were added before the first witness.
    const std::string strFirst = PropertiesOf(pzDimension)[2].second;
    // Each point takes 75 characters and 5 blanks, the two reals 50 and 30 blanks, the integers
    // 16: 80 + 80 + 80 + 16 = 256. Filling the last line adds 64, which makes 320.
    ASSERT_EQ(256u + 64u, strFirst.size()) << "four lines of 80";
    EXPECT_EQ("   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00     "
              "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00     "
              "   5.0000000000000000E-01   1.5000000000000000E+00" +
                  Blanks(30) + "       7       8" + Blanks(64),
              strFirst);

    int nWitness = 0;
    double* pdFirstPoint = nullptr;
    double* pdSecondPoint = nullptr;
    double* pdFirst = nullptr;
    double* pdSecond = nullptr;
    int* piFirstInt = nullptr;
    int* piSecondInt = nullptr;
    ASSERT_EQ(0, ax_GetDimensionWitness(pzDimension, &nWitness, &pdFirstPoint, &pdSecondPoint, &pdFirst, &pdSecond,
                                        &piFirstInt, &piSecondInt));
    ASSERT_EQ(2, nWitness);
    // Two witnesses with three coordinates each make six doubles, the first witness's point
    // leading.
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 0.0, 0.0, 2.0, 0.0}), Take(6, pdFirstPoint));
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0, 0.0, 0.0, 0.0}), Take(6, pdSecondPoint));
    EXPECT_EQ((std::vector<double>{0.5, -1.0}), Take(2, pdFirst));
    EXPECT_EQ((std::vector<double>{1.5, 2.0}), Take(2, pdSecond));
    EXPECT_EQ((std::vector<int>{7, -3}), Take(2, piFirstInt));
    EXPECT_EQ((std::vector<int>{8, 9}), Take(2, piSecondInt));
    // Only the count.
    EXPECT_EQ(0, ax_GetDimensionWitness(pzDimension, &nWitness, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, nWitness);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_AddDimensionWitness(pzDimension, adA, nullptr, 0.0, 0.0, 0, 0));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddDimensionWitness", "invalid input"));
    // One integer where a symbol needs two. The two good symbols before it do not save the call:
    // the count goes back from 2 to 0 along with error 31.
    ASSERT_EQ(0, ax_AddDimensionProperty(pzDimension, "SYMBOL", "1"));
    EXPECT_EQ(31, ax_GetDimensionSymbol(pzDimension, &nSymbol, &piFirst, &piSecond));
    EXPECT_EQ(0, nSymbol);
}

// The type check sits in the general adder, so the log names that function even when the call came
// through ax_AddDimensionName. The wrapper turns the inner code 2 into its own 1.
TEST_F(DimensionTest, TheDimensionAddersRefuseANote)
{
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateNote(0, nullptr, &pzNote));
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_AddDimensionName(pzNote, "x"));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddDimensionProperty", "invalid type"));
    EXPECT_EQ(2, ax_AddDimensionProperty(pzNote, "ID", "x"));
    // The flag is read before the text is added, so this fails with 1 for the unreadable flag and
    // stores no text.
    EXPECT_EQ(1, ax_AddDimensionPrefix(pzNote, "x")) << "a note has no flags";
    EXPECT_TRUE(PropertiesOf(pzNote).empty());
}

// A creation that fails part way has to remove what it already made, which the attribute count at
// the end confirms.
TEST_F(DimensionTest, AFailingTwinLeavesNoHalfMadeDimension)
{
    AX_ELEMENT* apzElement[2] = {m_zCubeA.vEdge[0], nullptr};
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzDimension = nullptr;
    // The null second element makes relating fail after the dimension exists, so this is the case
    // that needs the clean-up.
    EXPECT_EQ(3, ax_CreateDimension2(-1, BodyA(), 1, 1.0, 2, apzElement, &pzDimension));
    // A face is no valid owner, so creation itself fails. The same code 2 from ax_CreateDimension
    // below means something else, namely that the common body could not be determined.
    EXPECT_EQ(2, ax_CreateDimension2(-1, m_zCubeA.vFace[0], 1, 1.0, 0, nullptr, &pzDimension));
    // The common body of a list with a null element cannot be looked up.
    EXPECT_EQ(2, ax_CreateDimension(-1, 1, 1.0, 2, apzElement, &pzDimension));
    // None of the three failures may hand out a pointer, least of all one to a deleted dimension.
    EXPECT_EQ(nullptr, pzDimension);
    EXPECT_EQ(0u, AttributeCount());
}

} // namespace
