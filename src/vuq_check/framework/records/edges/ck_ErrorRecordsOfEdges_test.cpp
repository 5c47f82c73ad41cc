// The records of edges and UV curves on a factory cube: the bytes each
// setter stores and what its getter reads back (values at the field limits,
// negative and wide), the inflection layout with its stride, the merging
// record of short UV curves, the refusals that make nothing and the
// getters' refusal of records that do not fit their layout.
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using cktest::Out;
using cktest::SameBits;

// "%25.16E" of the reals the tests use.
const std::string kEighth = "   1.2500000000000000E-01";    // 0.125
// The texts are spelt out by hand, so the tests compare the setters' bytes with something the
// setters did not make. Each is 25 characters wide, as "%25.16E" pads on the left: 0.5 takes 22
// characters and gets three blanks.
const std::string kHalf = "   5.0000000000000000E-01";      // 0.5
const std::string kThreeQuarters = "   7.5000000000000000E-01"; // 0.75
// Seventeen significant digits are enough to give back the same double, which is why the last
// digits look odd: -1/3 ends in 31, and 1e300 and 1e-7 below show their nearest double and not the
// decimal written in the test.
const std::string kMinusThird = "  -3.3333333333333331E-01"; // -1/3
const std::string kNinety = "   9.0000000000000000E+01";    // 90
const std::string kHuge = "  1.0000000000000001E+300";      // 1e300
// The widest real there is: sign, 17 digits, point and three-digit exponent take 24 characters, so
// one blank is left. Reals set side by side in one text therefore stay apart even at this limit.
const std::string kLowest = " -1.7976931348623157E+308";    // -DBL_MAX
const std::string kSubnormal = "  4.9406564584124654E-324"; // the least subnormal
// The sign of a zero has to survive the text. Since -0.0 == 0.0 holds, an ordinary comparison
// would not show its loss, so the tests compare values that may be -0.0 with SameBits.
const std::string kMinusZero = "  -0.0000000000000000E+00"; // -0.0
const std::string kTenthOfMicro = "   9.9999999999999995E-08"; // 1e-7

// Negative in spite of its name; its text is kMinusThird. It fills the place before the digits
// that a positive real leaves blank.
const double kThird = -1.0 / 3.0;
// Written with 17 digits that round to the least subnormal; its text is kSubnormal. A reader that
// flushed tiny values to zero would fail on it.
const double kLeast = 4.9406564584124654E-324;

class EdgeRecordsTest : public cktest::ErrorRecordFixture {
protected:
    // The stored texts and elements, checked against the hand-written ones,
    // and kept as a seed of the value-text fuzz target.
    void ExpectTexts(const char* acCase, AX_ELEMENT* pzAttr, int32_t iCheck,
                     const std::vector<AX_ELEMENT*>& vpzElement, const std::vector<std::string>& vText)
    {
        // A fatal assertion in a helper returns from the helper alone, so the calling test goes on
        // after it. It is there to keep a null record from being handed to the calls below.
        ASSERT_NE(nullptr, pzAttr) << acCase;
        EXPECT_EQ(iCheck, cktest::TypeOf(pzAttr)) << acCase;
        // The vectors are compared in order, so the sequence of the related elements counts as
        // well as the set. The merge tests rely on this to check the order of recording.
        EXPECT_EQ(vpzElement, cktest::RelatedOf(pzAttr)) << acCase;
        const std::vector<std::string> vStored = cktest::TextsOf(pzAttr);
        EXPECT_EQ(vText, vStored) << acCase;
        // What is written is the stored list, not the expected one, and it is written even when a
        // check above has failed, because EXPECT does not return. The case name goes along with
        // it, so each caller passes its own.
        cktest::WriteRecordSeed(acCase, iCheck, vStored);
    }
    // The UV curves in the order of the edge's own list. Tests that index the result first assert
    // its size, and they use the positions just to tell the two curves of an edge apart.
    std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pzEdge) const
    {
        return axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
    }
    // The ids of the body's records of the check, ascending.
    std::vector<int32_t> RecordIds(int32_t iCheck) const
    {
        // Zero and null make the loop below run no times if the call fails without writing its
        // outputs; the result is then an empty list.
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a vector.
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iCheck, &n, &apz));
        std::vector<int32_t> v;
        for (int i = 0; i < n && apz != nullptr; ++i)
            v.push_back(cktest::IdOf(apz[i]));
        // The freeing call takes the address of a void pointer, and the address of apz does not
        // convert to that. The copy bridges the types; apz itself keeps its old value and must not
        // be used afterwards.
        void* pv = apz;
        ax_free(&pv);
        // Sorting makes the result independent of the order in which the body lists its records,
        // so tests can write the expected ids from the oldest record to the newest.
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(EdgeRecordsTest, LengthsAndTheAnalyticForm)
{
    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    double dLength = 0.0;
    // The lowest double gives the widest text and the least subnormal further down the smallest
    // magnitude, so the two one-real records cover both ends of the field.
    ASSERT_EQ(0, ck_SetErrorCurveShort(Edge(1), -DBL_MAX, &pzAttr));
    ExpectTexts("short curve", pzAttr, AX_CHECK_CURVE_SHORT, {Edge(1)}, {kLowest});
    ASSERT_EQ(0, ck_GetErrorInfoCurveShort(pzAttr, &pzEdge, &dLength));
    EXPECT_EQ(Edge(1), pzEdge);
    EXPECT_TRUE(SameBits({-DBL_MAX}, {dLength}));

    ASSERT_EQ(0, ck_SetErrorEdgeSmallStep(Edge(2), kLeast, &pzAttr));
    ExpectTexts("short free step edge", pzAttr, AX_CHECK_EDGE_SMALL_STEP, {Edge(2)}, {kSubnormal});
    // The variable still holds Edge(1) from the getter before. Using another edge here means a
    // getter that left its element output alone would be noticed.
    ASSERT_EQ(0, ck_GetErrorInfoEdgeSmallStep(pzAttr, &pzEdge, &dLength));
    EXPECT_EQ(Edge(2), pzEdge);
    EXPECT_TRUE(SameBits({kLeast}, {dLength}));

    // Form codes in the five places of "%5ld" and beyond them.
    const struct {
        // The values sit on both sides of the field width: -999 and 9999 still leave the form
        // within five characters, -1000 and 10000 are the first that do not, and the two 32-bit
        // limits are the widest.
        int32_t iForm;
        // A number of five or more characters is expected with one blank before it: 10000 is
        // stored as the six characters " 10000", where plain "%5ld" would give five. In texts of
        // several fields this blank is what parts a wide integer from the field before it.
        const char* acText;
    } aForm[] = {{0, "    0"},        {-999, " -999"},          {9999, " 9999"},
                 {-1000, " -1000"},   {10000, " 10000"},        {INT32_MAX, " 2147483647"},
                 {INT32_MIN, " -2147483648"}};
    for (const auto& c : aForm) {
        ASSERT_EQ(0, ck_SetErrorCurveAnalytic(Edge(3), c.iForm, &pzAttr));
        // The expected text is part of the case name, so the seven seeds get different names. The
        // temporary string lives until the whole call has ended, which keeps its c_str() valid
        // inside the helper.
        ExpectTexts((std::string("analytic form ") + c.acText).c_str(), pzAttr, AX_CHECK_CURVE_ANALYTIC, {Edge(3)},
                    {c.acText});
        // Seven is none of the codes in the table, so a getter that returned 0 without writing the
        // code could not pass.
        int iForm = 7;
        ASSERT_EQ(0, ck_GetErrorInfoCurveAnalytic(pzAttr, &pzEdge, &iForm));
        EXPECT_EQ(c.iForm, iForm);
    }
    // All seven calls used the same edge and all seven records are still there: this setter adds a
    // record for each call, unlike the one for short UV curves, which replaces.
    EXPECT_EQ(7, cktest::RecordCount(Body(), AX_CHECK_CURVE_ANALYTIC));
}

TEST_F(EdgeRecordsTest, ListsAtTheFieldLimits)
{
    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    int n = -1;

    // Both columns hold different values in each row, so an exchange of parameter and angle, or of
    // the two rows, would show in the stored texts and again in the lists read back.
    const double adCuspParam[2] = {0.125, kThird};
    const double adCuspAngle[2] = {90.0, 1e300};
    ASSERT_EQ(0, ck_SetErrorCurveCusp(Edge(0), 2, adCuspParam, adCuspAngle, &pzAttr));
    ExpectTexts("cusps", pzAttr, AX_CHECK_CURVE_CUSP, {Edge(0)}, {kEighth + kNinety, kMinusThird + kHuge});
    Out<double> zCuspParam, zCuspAngle;
    ASSERT_EQ(0, ck_GetErrorInfoCurveCusp(pzAttr, &pzEdge, &n, &zCuspParam.p, &zCuspAngle.p));
    EXPECT_EQ(Edge(0), pzEdge);
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits({0.125, kThird}, zCuspParam.Values(2)));
    EXPECT_TRUE(SameBits({90.0, 1e300}, zCuspAngle.Values(2)));
    // One list asked for: every text is still read, only that list handed out.
    Out<double> zAngleOnly;
    // The count is left out as well, so the getter has to size the angle list from the record
    // itself and not from anything the caller receives.
    ASSERT_EQ(0, ck_GetErrorInfoCurveCusp(pzAttr, &pzEdge, nullptr, nullptr, &zAngleOnly.p));
    EXPECT_TRUE(SameBits({90.0, 1e300}, zAngleOnly.Values(2)));

    // The value 9999 is the last index that fits the five places with its blank, 10000 the first
    // that widens the text. The real that follows therefore starts at different offsets, from 5 up
    // to 12, and cannot be found at a fixed column.
    const int32_t aiSegment[4] = {0, 9999, 10000, INT32_MIN};
    const double adSegLength[4] = {0.125, -0.0, kLeast, 1e300};
    ASSERT_EQ(0, ck_SetErrorCurveShortSeg(Edge(0), 4, aiSegment, adSegLength, &pzAttr));
    ExpectTexts("short segments", pzAttr, AX_CHECK_CURVE_SHORT_SEG, {Edge(0)},
                {"    0" + kEighth, " 9999" + kMinusZero, " 10000" + kSubnormal, " -2147483648" + kHuge});
    Out<int32_t> zSegment;
    Out<double> zSegLength;
    ASSERT_EQ(0, ck_GetErrorInfoCurveShortSeg(pzAttr, &pzEdge, &n, &zSegment.p, &zSegLength.p));
    EXPECT_EQ(4, n);
    EXPECT_EQ(std::vector<int32_t>({0, 9999, 10000, INT32_MIN}), zSegment.Values(4));
    EXPECT_TRUE(SameBits({0.125, -0.0, kLeast, 1e300}, zSegLength.Values(4)));

    // Eight integers make four gaps, one text for each pair. The third pair, 10000 and -1000, has
    // both numbers beyond the five places; it is stored as " 10000 -1000" and is readable because
    // of the blank between them.
    const int32_t aiPair[8] = {1, 2, -999, 9999, 10000, -1000, INT32_MAX, INT32_MIN};
    ASSERT_EQ(0, ck_SetErrorCurveSegG0(Edge(0), 4, aiPair, &pzAttr));
    ExpectTexts("segment gaps", pzAttr, AX_CHECK_CURVE_SEG_G0, {Edge(0)},
                {"    1    2", " -999 9999", " 10000 -1000", " 2147483647 -2147483648"});
    Out<int32_t> zPair;
    ASSERT_EQ(0, ck_GetErrorInfoCurveSegG0(pzAttr, &pzEdge, &n, &zPair.p));
    // The count is that of the gaps, not of the integers: 4 here, while the array handed out holds
    // 2 * 4 = 8 values.
    EXPECT_EQ(4, n);
    EXPECT_EQ(std::vector<int32_t>(aiPair, aiPair + 8), zPair.Values(8));

    const double adJoint[2] = {0.5, -DBL_MAX};
    // A gap of -0.0 follows the widest possible real in the second text, so the sign must be read
    // as part of the second field and kept.
    const double adGap[2] = {1e-7, -0.0};
    ASSERT_EQ(0, ck_SetErrorCurveSegG2(Edge(0), 2, adJoint, adGap, &pzAttr));
    ExpectTexts("segment joints", pzAttr, AX_CHECK_CURVE_SEG_G2, {Edge(0)},
                {kHalf + kTenthOfMicro, kLowest + kMinusZero});
    Out<double> zJoint, zGap;
    ASSERT_EQ(0, ck_GetErrorInfoCurveSegG2(pzAttr, &pzEdge, &n, &zJoint.p, &zGap.p));
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits({0.5, -DBL_MAX}, zJoint.Values(2)));
    EXPECT_TRUE(SameBits({1e-7, -0.0}, zGap.Values(2)));

    // The pairs lie one after the other: crossing 0 joins 0.125 and -1/3, crossing 1 joins 1e300
    // and the lowest double. Again n is 2 for an array of four reals.
    const double adCross[4] = {0.125, kThird, 1e300, -DBL_MAX};
    ASSERT_EQ(0, ck_SetErrorCurveSelfInt(Edge(0), 2, adCross, &pzAttr));
    ExpectTexts("self-intersections", pzAttr, AX_CHECK_CURVE_SELF_INT, {Edge(0)},
                {kEighth + kMinusThird, kHuge + kLowest});
    Out<double> zCross;
    ASSERT_EQ(0, ck_GetErrorInfoCurveSelfInt(pzAttr, &pzEdge, &n, &zCross.p));
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits(std::vector<double>(adCross, adCross + 4), zCross.Values(4)));

    // Pole ids are handed out as stored, also one the checks never write.
    AX_ELEMENT* const pzUvc = Uvc(5);
    const double adPoleParam[5] = {0.125, kThird, 0.5, 1e300, -0.0};
    // The ids 1 to 4 are the poles a check can write; -10000 is none of them and also wider than
    // its field. It shows that the getter neither refuses nor alters an id out of that range.
    const int32_t aiPole[5] = {1, 2, 3, 4, -10000};
    ASSERT_EQ(0, ck_SetErrorEdgePassPole(pzUvc, 5, adPoleParam, aiPole, &pzAttr));
    ExpectTexts("pole passages", pzAttr, AX_CHECK_EDGE_PASS_POLE, {pzUvc},
                {kEighth + "    1", kMinusThird + "    2", kHalf + "    3", kHuge + "    4", kMinusZero + " -10000"});
    AX_ELEMENT* pzRecordUvc = nullptr;
    Out<double> zPoleParam;
    Out<int32_t> zPole;
    ASSERT_EQ(0, ck_GetErrorInfoEdgePassPole(pzAttr, &pzRecordUvc, &n, &zPoleParam.p, &zPole.p));
    EXPECT_EQ(pzUvc, pzRecordUvc);
    EXPECT_EQ(5, n);
    EXPECT_TRUE(SameBits(std::vector<double>(adPoleParam, adPoleParam + 5), zPoleParam.Values(5)));
    EXPECT_EQ(std::vector<int32_t>(aiPole, aiPole + 5), zPole.Values(5));
}

// Lists of no entries make records without texts; read back as 0 and null
// lists, but a record of joints without any is refused whatever is asked.
TEST_F(EdgeRecordsTest, EmptyLists)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    // Missing lists are accepted because the count is 0; with a count of 1 the same null pointers
    // would be refused.
    ASSERT_EQ(0, ck_SetErrorCurveCusp(Edge(6), 0, nullptr, nullptr, &pzAttr));
    ExpectTexts("no cusp", pzAttr, AX_CHECK_CURVE_CUSP, {Edge(6)}, {});
    int n = -1;
    // Both list pointers start at this variable and not at null, so finding them null afterwards
    // proves that the getter wrote them. It also means the getter must overwrite the old pointers
    // and not free them, as they do not come from the heap.
    double dStale = 0.0;
    double* pdParam = &dStale;
    double* pdAngle = &dStale;
    ASSERT_EQ(0, ck_GetErrorInfoCurveCusp(pzAttr, &pzEdge, &n, &pdParam, &pdAngle));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pdParam);
    EXPECT_EQ(nullptr, pdAngle);

    const struct {
        const char* acCase;
        int32_t iCheck;
        // Wraps setters of different signatures into one form that takes the record output alone.
        // The lambdas capture by reference, which is fine as they run inside this test.
        std::function<int(AX_ELEMENT**)> fSet;
    } aEmpty[] = {
        {"no short segment", AX_CHECK_CURVE_SHORT_SEG,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveShortSeg(Edge(6), 0, nullptr, nullptr, pp); }},
        {"no segment gap", AX_CHECK_CURVE_SEG_G0,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveSegG0(Edge(6), 0, nullptr, pp); }},
        {"no self-intersection", AX_CHECK_CURVE_SELF_INT,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveSelfInt(Edge(6), 0, nullptr, pp); }},
        {"no pole passage", AX_CHECK_EDGE_PASS_POLE,
         [&](AX_ELEMENT** pp) { return ck_SetErrorEdgePassPole(Uvc(6), 0, nullptr, nullptr, pp); }},
        {"no segment joint", AX_CHECK_CURVE_SEG_G2,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveSegG2(Edge(6), 0, nullptr, nullptr, pp); }},
    };
    // The same pzAttr is used for every row, so after the loop it holds the record of the last
    // one. The checks below need that to be the record of joints without texts: a row added to the
    // table must go before "no segment joint".
    for (const auto& c : aEmpty) {
        ASSERT_EQ(0, c.fSet(&pzAttr)) << c.acCase;
        EXPECT_EQ(std::vector<std::string>(), cktest::TextsOf(pzAttr)) << c.acCase;
    }
    n = -1;
    // Asking for no value does not help here: this getter reads its record before it looks at what
    // is wanted, while the others return 0 in such a call.
    EXPECT_EQ(32, ck_GetErrorInfoCurveSegG2(pzAttr, &pzEdge, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoCurveSegG2", "No Gap error"));
    EXPECT_EQ(32, ck_GetErrorInfoCurveSegG2(pzAttr, &pzEdge, &n, &pdParam, nullptr));
    // The count keeps its old value on failure, so a caller must look at the return code before
    // using it.
    EXPECT_EQ(-1, n);
}

// Two groups of stride 5 with 2 and 1 inflections: the counts, then each
// head with its reals, taken from the places j s .. j s + kj - 1.
TEST_F(EdgeRecordsTest, InflectionsAreLaidOutWithTheStride)
{
    // Group 0 is segment 3 with 2 inflections, group 1 is segment 7 with 1. The first of each pair
    // is stored untouched; the second decides how many texts follow the head.
    const int32_t aiHead[4] = {3, 2, 7, 1};
    // The nines fill places beyond each group's number and must not reach the record. Group 1
    // starts at 1 * 5 = 5, where 0.75 stands; a setter that packed the groups together would take
    // the 9 at place 2 instead.
    const double adParam[10] = {0.125, kThird, 9, 9, 9, 0.75, 9, 9, 9, 9};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorCurveInflection(Edge(7), 2, 5, aiHead, adParam, &pzAttr));
    ExpectTexts("inflections", pzAttr, AX_CHECK_CURVE_INFLECTION, {Edge(7)},
                {"    2    5", "    3    2", kEighth, kMinusThird, "    7    1", kThreeQuarters});
    AX_ELEMENT* pzEdge = nullptr;
    int nGroup = -1, nStride = -1;
    Out<int32_t> zHead;
    Out<double> zParam;
    ASSERT_EQ(0, ck_GetErrorInfoCurveInflection(pzAttr, &pzEdge, &nGroup, &nStride, &zHead.p, &zParam.p));
    EXPECT_EQ(Edge(7), pzEdge);
    EXPECT_EQ(2, nGroup);
    EXPECT_EQ(5, nStride);
    EXPECT_EQ(std::vector<int32_t>({3, 2, 7, 1}), zHead.Values(4));
    // The list read back is not the list written: the nines were not stored, so their places come
    // back as 0. The real of group 1 is again at place 5, as the stride is kept in the first text.
    EXPECT_TRUE(SameBits({0.125, kThird, 0, 0, 0, 0.75, 0, 0, 0, 0}, zParam.Values(10)));
    // The counts alone.
    nGroup = nStride = -1;
    ASSERT_EQ(0, ck_GetErrorInfoCurveInflection(pzAttr, &pzEdge, &nGroup, &nStride, nullptr, nullptr));
    EXPECT_EQ(2, nGroup);
    EXPECT_EQ(5, nStride);

    // No group keeps the first text; a full group at the widest values.
    ASSERT_EQ(0, ck_SetErrorCurveInflection(Edge(7), 0, 3, nullptr, nullptr, &pzAttr));
    // The stride is stored though no group uses it, so 3 can be read back, and the record has one
    // text and not none. An inflection record without any text is refused by the getter.
    ExpectTexts("no inflection group", pzAttr, AX_CHECK_CURVE_INFLECTION, {Edge(7)}, {"    0    3"});
    Out<int32_t> zNoHead;
    Out<double> zNoParam;
    ASSERT_EQ(0, ck_GetErrorInfoCurveInflection(pzAttr, &pzEdge, &nGroup, &nStride, &zNoHead.p, &zNoParam.p));
    EXPECT_EQ(0, nGroup);
    EXPECT_EQ(3, nStride);
    EXPECT_EQ(nullptr, zNoHead.p);
    EXPECT_EQ(nullptr, zNoParam.p);

    // Group 0 is full, with as many inflections as the stride of 2, the most that is allowed;
    // group 1 has none, so its head stands alone as the last text. The segment indices are beyond
    // the five places to check the head's layout too.
    const int32_t aiWide[4] = {INT32_MIN, 2, 10000, 0};
    const double adWide[4] = {-DBL_MAX, kLeast, 9, 9};
    ASSERT_EQ(0, ck_SetErrorCurveInflection(Edge(7), 2, 2, aiWide, adWide, &pzAttr));
    ExpectTexts("wide inflections", pzAttr, AX_CHECK_CURVE_INFLECTION, {Edge(7)},
                {"    2    2", " -2147483648    2", kLowest, kSubnormal, " 10000    0"});
    Out<int32_t> zWideHead;
    Out<double> zWideParam;
    ASSERT_EQ(0, ck_GetErrorInfoCurveInflection(pzAttr, &pzEdge, &nGroup, &nStride, &zWideHead.p, &zWideParam.p));
    EXPECT_EQ(std::vector<int32_t>({INT32_MIN, 2, 10000, 0}), zWideHead.Values(4));
    EXPECT_TRUE(SameBits({-DBL_MAX, kLeast, 0, 0}, zWideParam.Values(4)));
}

TEST_F(EdgeRecordsTest, SharpAnglesBetweenEdgesAndBetweenFaces)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* const pzUvc = Uvc(9);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorEdgesAcuteConnection(pzUvc, 1e-7, &pzAttr));
    ExpectTexts("sharp edge angle", pzAttr, AX_CHECK_EDGES_ACUTE_CONNECTION, {pzUvc}, {kTenthOfMicro});
    // The record is related to a UV curve but is counted in the body, since the setter takes the
    // body from the UV curve's edge.
    EXPECT_EQ(1, cktest::RecordCount(Body(), AX_CHECK_EDGES_ACUTE_CONNECTION));
    AX_ELEMENT* pzRecordUvc = nullptr;
    double dAngle = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoEdgesAcuteConnection(pzAttr, &pzRecordUvc, &dAngle));
    EXPECT_EQ(pzUvc, pzRecordUvc);
    EXPECT_TRUE(SameBits({1e-7}, {dAngle}));
    EXPECT_EQ(1, ck_GetErrorInfoEdgesAcuteConnection(nullptr, &pzRecordUvc, &dAngle));

    // The two points lie one after the other, three reals each, and all six values differ. They go
    // into the second and third text, after the one with the angle.
    const double adPoint[6] = {0.125, kThird, 1e300, -DBL_MAX, kLeast, 0.5};
    ASSERT_EQ(0, ck_SetErrorFacesAcuteConnection(Edge(8), 90.0, -0.0, adPoint, &pzAttr));
    ExpectTexts("sharp face angle", pzAttr, AX_CHECK_FACES_ACUTE_CONNECTION, {Edge(8)},
                {kNinety + kMinusZero, kEighth + kMinusThird + kHuge, kLowest + kSubnormal + kHalf});
    AX_ELEMENT* pzEdge = nullptr;
    double dSecond = 1.0;
    double adBack[6] = {0, 0, 0, 0, 0, 0};
    ASSERT_EQ(0, ck_GetErrorInfoFacesAcuteConnection(pzAttr, &pzEdge, &dAngle, &dSecond, adBack));
    EXPECT_EQ(Edge(8), pzEdge);
    EXPECT_TRUE(SameBits({90.0, -0.0}, {dAngle, dSecond}));
    EXPECT_TRUE(SameBits(std::vector<double>(adPoint, adPoint + 6), std::vector<double>(adBack, adBack + 6)));

    // Only the texts asked for are read: a record whose points are spoilt
    // still gives its angle, and refuses the points without writing them.
    AX_ELEMENT* pzSpoilt =
        cktest::HandMadeRecord(Body(), AX_CHECK_FACES_ACUTE_CONNECTION, {Edge(8)}, {kNinety + kHalf, "abc", "def"});
    // The getter above left 90 in this variable, which is also the angle of the spoilt record.
    // Without the reset the check below would pass even if nothing was written.
    dAngle = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoFacesAcuteConnection(pzSpoilt, &pzEdge, &dAngle, nullptr, nullptr));
    EXPECT_EQ(90.0, dAngle);
    // Sevens appear nowhere in the record, so any output written before the failure would be seen.
    // The first text is readable here, hence the angle and the second real must be held back until
    // the points have been read as well.
    dAngle = dSecond = 7.0;
    double adKept[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(32, ck_GetErrorInfoFacesAcuteConnection(pzSpoilt, &pzEdge, &dAngle, &dSecond, adKept));
    // The logged format is that of a point text, which shows that the first text was accepted and
    // the refusal came from the points. The code 32 alone could not tell, as it stands for both.
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoFacesAcuteConnection", "%25.16E%25.16E%25.16E"));
    EXPECT_EQ(7.0, dAngle);
    EXPECT_EQ(7.0, dSecond);
    EXPECT_EQ(std::vector<double>(6, 7.0), std::vector<double>(adKept, adKept + 6));
}

// The record of an edge's short UV curves grows by a new record per call;
// the one it replaces goes only once the new one is complete.
TEST_F(EdgeRecordsTest, ShortUvCurvesOfAnEdgeMerge)
{
    QrvErrorLogScope zLog;
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(Edge(4));
    // Fatal, because both curves are indexed below. An edge of the cube lies between two faces and
    // has one UV curve for each.
    ASSERT_EQ(2u, vUvc.size());
    AX_ELEMENT* pzFirst = nullptr;
    // The second curve of the list goes first on purpose: the order of recording then differs from
    // the order in the edge's list, and the merged record must follow the former.
    ASSERT_EQ(0, ck_SetErrorUv3dShort(vUvc[1], 0.125, &pzFirst));
    ExpectTexts("one short uv curve", pzFirst, AX_CHECK_UV3D_SHORT, {vUvc[1]}, {kEighth});
    // The id has to be taken now. The next call deletes this record, after which pzFirst points to
    // nothing usable.
    const int32_t iFirst = cktest::IdOf(pzFirst);

    AX_ELEMENT* pzSecond = nullptr;
    // This UV curve carries no record of its own; the setter has to find the one on the other UV
    // curve of the same edge and take over its entry before adding the new one.
    ASSERT_EQ(0, ck_SetErrorUv3dShort(vUvc[0], -DBL_MAX, &pzSecond));
    ExpectTexts("two short uv curves", pzSecond, AX_CHECK_UV3D_SHORT, {vUvc[1], vUvc[0]}, {kEighth, kLowest});
    const int32_t iSecond = cktest::IdOf(pzSecond);
    // New ids lie one above the largest in the body, and the old record still exists while the new
    // one is made. The second id must therefore be larger; an equal one would mean that the old
    // record had been deleted first.
    EXPECT_GT(iSecond, iFirst);
    EXPECT_EQ(std::vector<int32_t>({iSecond}), RecordIds(AX_CHECK_UV3D_SHORT)) << "the first record is gone";

    int n = -1;
    Out<AX_ELEMENT*> zRecordUvc;
    Out<double> zLength;
    ASSERT_EQ(0, ck_GetErrorInfoUv3dShort(pzSecond, &n, &zRecordUvc.p, &zLength.p));
    EXPECT_EQ(2, n);
    EXPECT_EQ(std::vector<AX_ELEMENT*>({vUvc[1], vUvc[0]}), zRecordUvc.Values(2));
    EXPECT_TRUE(SameBits({0.125, -DBL_MAX}, zLength.Values(2)));

    // Recorded again, a UV curve keeps its new length only, after the others.
    AX_ELEMENT* pzThird = nullptr;
    ASSERT_EQ(0, ck_SetErrorUv3dShort(vUvc[1], 0.5, &pzThird));
    // The record held curve 1 with 0.125 and curve 0 with the lowest double. The entry of curve 1
    // is dropped in the takeover and added again at the end with 0.5, so the order turns round and
    // the number of entries stays at two.
    ExpectTexts("a short uv curve again", pzThird, AX_CHECK_UV3D_SHORT, {vUvc[0], vUvc[1]}, {kLowest, kHalf});
    const int32_t iThird = cktest::IdOf(pzThird);
    EXPECT_EQ(std::vector<int32_t>({iThird}), RecordIds(AX_CHECK_UV3D_SHORT));

    // Another edge has a record of its own.
    const std::vector<AX_ELEMENT*> vOther = UvcsOf(Edge(5));
    ASSERT_EQ(2u, vOther.size());
    AX_ELEMENT* pzOther = nullptr;
    ASSERT_EQ(0, ck_SetErrorUv3dShort(vOther[0], 1e300, &pzOther));
    ExpectTexts("short uv curve of another edge", pzOther, AX_CHECK_UV3D_SHORT, {vOther[0]}, {kHuge});
    const int32_t iOther = cktest::IdOf(pzOther);
    // Recording on the second edge must leave the first edge's record alone. The newer id comes
    // last, as the helper returns the ids in ascending order.
    EXPECT_EQ(std::vector<int32_t>({iThird, iOther}), RecordIds(AX_CHECK_UV3D_SHORT));
    EXPECT_EQ(0, zLog.Count());

    // A merge that fails keeps the record it would have replaced: its
    // lengths cannot be read, or a UV curve carries two records.
    AX_ELEMENT* pzOut = Edge(0);
    // The first UV curve of this edge already carries the record made above, so it now has two,
    // and it is not clear which one a merge should replace.
    cktest::HandMadeRecord(Body(), AX_CHECK_UV3D_SHORT, {vOther[0]}, {"abc"});
    // Three ids: the merged record of the first edge, the proper record of this edge and the one
    // made by hand. The failing call may neither remove one of them nor leave a new one behind.
    const std::vector<int32_t> vBefore = RecordIds(AX_CHECK_UV3D_SHORT);
    // The curve passed in carries no record itself. The refusal comes from the other UV curve of
    // its edge, so the setter must look at both.
    EXPECT_EQ(99, ck_SetErrorUv3dShort(vOther[1], 0.5, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_TRUE(zLog.Raised("nError < 2"));
    EXPECT_TRUE(zLog.HasName("ck_SetErrorUv3dShort"));
    EXPECT_EQ(vBefore, RecordIds(AX_CHECK_UV3D_SHORT));

    const std::vector<AX_ELEMENT*> vThird = UvcsOf(Edge(6));
    // One record alone, so the number of records is in order here, but its length is no number.
    // The merge has to read the old lengths with the getter, and that is the step that fails.
    cktest::HandMadeRecord(Body(), AX_CHECK_UV3D_SHORT, {vThird[0]}, {"abc"});
    const std::vector<int32_t> vSpoilt = RecordIds(AX_CHECK_UV3D_SHORT);
    // Emptied so that the check below can be met by the next call alone and not by the entries of
    // the failure before.
    zLog.Clear();
    // The record output may be left out; the failure is then reported by the code and the log
    // alone.
    EXPECT_EQ(99, ck_SetErrorUv3dShort(vThird[1], 0.5, nullptr));
    EXPECT_TRUE(zLog.Has("ck_SetErrorUv3dShort", "ck_GetErrorInfoUv3dShort"));
    EXPECT_EQ(vSpoilt, RecordIds(AX_CHECK_UV3D_SHORT));

    EXPECT_EQ(99, ck_SetErrorUv3dShort(nullptr, 0.5, &pzOut));
    EXPECT_TRUE(zLog.Raised("pzUvc != 0"));
    EXPECT_EQ(vSpoilt, RecordIds(AX_CHECK_UV3D_SHORT));
}

// A UV curve recorded again while no other UV curve of its edge has a
// record replaces its own record: the edge keeps one, and the next UV
// curve still merges into it.
TEST_F(EdgeRecordsTest, AShortUvCurveRecordedAgainAloneKeepsOneRecord)
{
    QrvErrorLogScope zLog;
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(Edge(4));
    ASSERT_EQ(2u, vUvc.size());
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorUv3dShort(vUvc[0], 0.125, &pzAttr));
    // Here the record to be replaced lists no other curve, so nothing is left to take over. The
    // result must still be one record with the new length, and not a second record beside the
    // first, which later calls would refuse with "nError < 2".
    ASSERT_EQ(0, ck_SetErrorUv3dShort(vUvc[0], 0.5, &pzAttr));
    ExpectTexts("one short uv curve again", pzAttr, AX_CHECK_UV3D_SHORT, {vUvc[0]}, {kHalf});
    EXPECT_EQ(std::vector<int32_t>({cktest::IdOf(pzAttr)}), RecordIds(AX_CHECK_UV3D_SHORT));
    ASSERT_EQ(0, ck_SetErrorUv3dShort(vUvc[1], 0.75, &pzAttr));
    // The curve recorded twice keeps its place before the newcomer, with 0.5 from its second
    // recording and no trace of 0.125.
    ExpectTexts("the other short uv curve", pzAttr, AX_CHECK_UV3D_SHORT, {vUvc[0], vUvc[1]}, {kHalf, kThreeQuarters});
    EXPECT_EQ(std::vector<int32_t>({cktest::IdOf(pzAttr)}), RecordIds(AX_CHECK_UV3D_SHORT));
    EXPECT_EQ(0, zLog.Count());
}

// Refused before anything is made: no record of the check afterwards.
TEST_F(EdgeRecordsTest, RefusedSettersMakeNothing)
{
    QrvErrorLogScope zLog;
    // Valid contents for any row that needs a list, so that a refusal comes from the one argument
    // the row spoils. The same array serves as parameters, angles and points.
    const double ad[4] = {0, 0, 0, 0};
    const int32_t ai[4] = {0, 0, 0, 0};
    // Segment 1 with 3 inflections: one too many for a stride of 2, but legal for a stride of 3.
    // The row with missing reals uses it with stride 3, so that the null list is the only fault
    // left.
    const int32_t aiTooMany[2] = {1, 3};
    const int32_t aiNegative[2] = {1, -1};
    // A vertex use lies in the body, so the setters get past the step that reads the body and
    // create the record. Relating it is what fails, which makes this element fit for testing the
    // deletion after a failure.
    AX_ELEMENT* const pzVxe = axtest::BrepListOf(m_zCube.vVertex.at(0), AX_LIST_VERTEX_VXE).at(0);
    mox::KxmSmartPtr<mox::KxmBrepEdge> pzLooseEdge;
    // An edge that was allocated but put into no body. Reading its body works and gives none, so
    // code 2 is expected and not 1.
    ASSERT_EQ(0, ax_AllocateEdge(&pzLooseEdge));
    AX_ELEMENT* const pzLoose = axtest::BrepHandleOf(pzLooseEdge);
    // Each row spoils one call and names the code and the log entry expected. In the row with
    // 100000 groups of stride 100000 the product is 10000000000, beyond 32 bits, so it must not be
    // formed in an int; its lists are null too, which shows that the counts are checked before the
    // pointers.
    const struct {
        const char* acCase;
        int32_t iCheck;
        std::function<int(AX_ELEMENT**)> fSet;
        int iCode;
        const char* acSetter;
        const char* acText;
    } aCase[] = {
        {"no edge", AX_CHECK_CURVE_SHORT, [&](AX_ELEMENT** pp) { return ck_SetErrorCurveShort(nullptr, 1.0, pp); },
         1, "ck_SetErrorCurveShort", "ax_GetElementBody"},
        {"negative cusp count", AX_CHECK_CURVE_CUSP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveCusp(Edge(0), -1, ad, ad, pp); }, 1, "ck_SetErrorCurveCusp",
         "Illegal count"},
        {"cusp angles missing", AX_CHECK_CURVE_CUSP,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveCusp(Edge(0), 1, ad, nullptr, pp); }, 1,
         "ck_SetErrorCurveCusp", "NULL pointer"},
        {"segment lengths missing", AX_CHECK_CURVE_SHORT_SEG,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveShortSeg(Edge(0), 2, ai, nullptr, pp); }, 1,
         "ck_SetErrorCurveShortSeg", "NULL pointer"},
        {"negative gap count", AX_CHECK_CURVE_SEG_G0,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveSegG0(Edge(0), -5, ai, pp); }, 1, "ck_SetErrorCurveSegG0",
         "Illegal count"},
        {"joint gaps missing", AX_CHECK_CURVE_SEG_G2,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveSegG2(Edge(0), 1, ad, nullptr, pp); }, 1,
         "ck_SetErrorCurveSegG2", "NULL pointer"},
        {"crossings missing", AX_CHECK_CURVE_SELF_INT,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveSelfInt(Edge(0), 2, nullptr, pp); }, 1,
         "ck_SetErrorCurveSelfInt", "NULL pointer"},
        {"pole ids missing", AX_CHECK_EDGE_PASS_POLE,
         [&](AX_ELEMENT** pp) { return ck_SetErrorEdgePassPole(Uvc(0), 1, ad, nullptr, pp); }, 1,
         "ck_SetErrorEdgePassPole", "NULL pointer"},
        {"more inflections than the stride", AX_CHECK_CURVE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveInflection(Edge(0), 1, 2, aiTooMany, ad, pp); }, 1,
         "ck_SetErrorCurveInflection", "Illegal inflection number"},
        {"negative inflection number", AX_CHECK_CURVE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveInflection(Edge(0), 1, 2, aiNegative, ad, pp); }, 1,
         "ck_SetErrorCurveInflection", "Illegal inflection number"},
        {"negative group count", AX_CHECK_CURVE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveInflection(Edge(0), -1, 2, ai, ad, pp); }, 1,
         "ck_SetErrorCurveInflection", "Illegal count"},
        {"negative stride", AX_CHECK_CURVE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveInflection(Edge(0), 1, -2, ai, ad, pp); }, 1,
         "ck_SetErrorCurveInflection", "Illegal count"},
        {"stride beyond any record", AX_CHECK_CURVE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveInflection(Edge(0), 100000, 100000, nullptr, nullptr, pp); },
         1, "ck_SetErrorCurveInflection", "Illegal count"},
        {"inflection heads missing", AX_CHECK_CURVE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveInflection(Edge(0), 1, 2, nullptr, ad, pp); }, 1,
         "ck_SetErrorCurveInflection", "NULL pointer"},
        {"inflection reals missing", AX_CHECK_CURVE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveInflection(Edge(0), 1, 3, aiTooMany, nullptr, pp); }, 1,
         "ck_SetErrorCurveInflection", "NULL pointer"},
        {"no uv curve", AX_CHECK_EDGES_ACUTE_CONNECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorEdgesAcuteConnection(nullptr, 1.0, pp); }, 1,
         "ck_SetErrorEdgesAcuteConnection", "ax_GetUvcEdge"},
        {"no points", AX_CHECK_FACES_ACUTE_CONNECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorFacesAcuteConnection(Edge(0), 1.0, 2.0, nullptr, pp); }, 1,
         "ck_SetErrorFacesAcuteConnection", "NULL pointer"},
        {"edge in no body", AX_CHECK_FACES_ACUTE_CONNECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorFacesAcuteConnection(pzLoose, 1.0, 2.0, ad, pp); }, 2,
         "ck_SetErrorFacesAcuteConnection", "No Common Body"},
        // Made, then not relatable: deleted again.
        {"analytic form on a vertex use", AX_CHECK_CURVE_ANALYTIC,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveAnalytic(pzVxe, 1, pp); }, 3, "ck_SetErrorCurveAnalytic",
         "ax_AttachAttribute"},
        {"inflection of a vertex use", AX_CHECK_CURVE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveInflection(pzVxe, 0, 2, nullptr, nullptr, pp); }, 3,
         "ck_SetErrorCurveInflection", "ax_AttachAttribute"},
        {"face angle on a vertex use", AX_CHECK_FACES_ACUTE_CONNECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorFacesAcuteConnection(pzVxe, 1.0, 2.0, ad, pp); }, 4,
         "ck_SetErrorFacesAcuteConnection", "ax_AttachAttribute"},
    };
    for (const auto& c : aCase) {
        // Any element that is not null will do: the output must be cleared even when the setter
        // refuses its arguments at once.
        AX_ELEMENT* pzAttr = Face(0);
        EXPECT_EQ(c.iCode, c.fSet(&pzAttr)) << c.acCase;
        EXPECT_EQ(nullptr, pzAttr) << c.acCase;
        // Holds for both kinds of row: nothing was made, or what was made has been deleted again.
        // The count is taken for the row's own check type.
        EXPECT_EQ(0, cktest::RecordCount(Body(), c.iCheck)) << c.acCase;
        EXPECT_TRUE(zLog.HasExact(c.acSetter, c.acText)) << c.acCase;
    }
}

// Records that do not fit their layout, made by hand, are refused by the
// getters: refused for their kind or elements, the outputs stay as they
// were; refused in their values, every array output given is null.
TEST_F(EdgeRecordsTest, GettersRefuseRecordsThatDoNotFit)
{
    QrvErrorLogScope zLog;
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(Edge(2));
    // Two reals in one text. Put after another real it gives the three reals of a point text.
    const std::string strPair = kEighth + kHalf;
    // One set of outputs that fits every getter in the table. The pointers in api, apd and appz
    // have no initial value and must be set to the stale variables before a getter runs; the
    // sevens and the null element tell later whether something was written.
    struct Outputs {
        int32_t iStale = 0;
        double dStale = 0.0;
        AX_ELEMENT* pzStale = nullptr;
        int32_t* api[2];
        double* apd[2];
        AX_ELEMENT** appz;
        int an[2] = {-7, -7};
        double ad[6] = {7, 7, 7, 7, 7, 7};
        int i = -7;
        AX_ELEMENT* pzElement = nullptr;
        // The array pointers as the getter left them. Getters without array outputs leave the list
        // empty, and the loop over it then checks nothing.
        std::vector<const void*> vGiven;
    };
    using Getter = std::function<int(AX_ELEMENT*, Outputs&)>;
    const Getter fnShort = [](AX_ELEMENT* pz, Outputs& o) {
        return ck_GetErrorInfoCurveShort(pz, &o.pzElement, &o.ad[0]);
    };
    const Getter fnStep = [](AX_ELEMENT* pz, Outputs& o) {
        return ck_GetErrorInfoEdgeSmallStep(pz, &o.pzElement, &o.ad[0]);
    };
    const Getter fnCusp = [](AX_ELEMENT* pz, Outputs& o) {
        // The code is kept first because the list of pointers has to be filled after the call;
        // filled before it, the list would hold the stale addresses whatever the getter did.
        const int iRc = ck_GetErrorInfoCurveCusp(pz, &o.pzElement, &o.an[0], &o.apd[0], &o.apd[1]);
        o.vGiven = {o.apd[0], o.apd[1]};
        return iRc;
    };
    const Getter fnShortSeg = [](AX_ELEMENT* pz, Outputs& o) {
        const int iRc = ck_GetErrorInfoCurveShortSeg(pz, &o.pzElement, &o.an[0], &o.api[0], &o.apd[0]);
        o.vGiven = {o.api[0], o.apd[0]};
        return iRc;
    };
    const Getter fnSegG0 = [](AX_ELEMENT* pz, Outputs& o) {
        const int iRc = ck_GetErrorInfoCurveSegG0(pz, &o.pzElement, &o.an[0], &o.api[0]);
        o.vGiven = {o.api[0]};
        return iRc;
    };
    const Getter fnSegG2 = [](AX_ELEMENT* pz, Outputs& o) {
        const int iRc = ck_GetErrorInfoCurveSegG2(pz, &o.pzElement, &o.an[0], &o.apd[0], &o.apd[1]);
        o.vGiven = {o.apd[0], o.apd[1]};
        return iRc;
    };
    const Getter fnSelfInt = [](AX_ELEMENT* pz, Outputs& o) {
        const int iRc = ck_GetErrorInfoCurveSelfInt(pz, &o.pzElement, &o.an[0], &o.apd[0]);
        o.vGiven = {o.apd[0]};
        return iRc;
    };
    const Getter fnAnalytic = [](AX_ELEMENT* pz, Outputs& o) {
        return ck_GetErrorInfoCurveAnalytic(pz, &o.pzElement, &o.i);
    };
    const Getter fnInflection = [](AX_ELEMENT* pz, Outputs& o) {
        const int iRc = ck_GetErrorInfoCurveInflection(pz, &o.pzElement, &o.an[0], &o.an[1], &o.api[0], &o.apd[0]);
        o.vGiven = {o.api[0], o.apd[0]};
        return iRc;
    };
    const Getter fnPole = [](AX_ELEMENT* pz, Outputs& o) {
        const int iRc = ck_GetErrorInfoEdgePassPole(pz, &o.pzElement, &o.an[0], &o.apd[0], &o.api[0]);
        o.vGiven = {o.apd[0], o.api[0]};
        return iRc;
    };
    const Getter fnEdgeAngle = [](AX_ELEMENT* pz, Outputs& o) {
        return ck_GetErrorInfoEdgesAcuteConnection(pz, &o.pzElement, &o.ad[0]);
    };
    const Getter fnFaceAngle = [](AX_ELEMENT* pz, Outputs& o) {
        // The angle, the second real and the points share the array ad. This works because each
        // row that uses this getter ends in a refusal, which writes none of them; a row that
        // succeeds would need separate places.
        return ck_GetErrorInfoFacesAcuteConnection(pz, &o.pzElement, &o.ad[0], &o.ad[1], o.ad);
    };
    const Getter fnUv3d = [](AX_ELEMENT* pz, Outputs& o) {
        // There is no single element output here, the UV curves come as an array. The element in
        // the outputs therefore stays null in these rows.
        const int iRc = ck_GetErrorInfoUv3dShort(pz, &o.an[0], &o.appz, &o.apd[0]);
        o.vGiven = {o.appz, o.apd[0]};
        return iRc;
    };
    const struct {
        const char* acCase;
        int32_t iCheck;
        std::vector<AX_ELEMENT*> vpz;
        // The texts are given as they stand, so they can break the layout in ways the setters do
        // not. For inflections, {"    1    2", "    4    2", one real} promises two reals and ends
        // early (35), while a head with 1 followed by two reals leaves one text over (36).
        std::vector<std::string> vText;
        // A reference to one of the named getters above, which live as long as the table does. The
        // type asked for may differ from the type made: "194 of another check" hands a record of
        // type 100 to the getter of 194.
        const Getter& fnGet;
        const char* acGetter;
        int iCode;
        const char* acText;
    } aCase[] = {
        {"100 two lengths", AX_CHECK_CURVE_SHORT, {Edge(2)}, {kEighth, kHalf}, fnShort, "ck_GetErrorInfoCurveShort",
         42, "invalid number of data"},
        {"100 not a number", AX_CHECK_CURVE_SHORT, {Edge(2)}, {"abc"}, fnShort, "ck_GetErrorInfoCurveShort", 32,
         "ax_sscanf"},
        {"100 on a face", AX_CHECK_CURVE_SHORT, {Face(2)}, {kEighth}, fnShort, "ck_GetErrorInfoCurveShort", 24,
         "Illegal related element!"},
        {"194 without length", AX_CHECK_EDGE_SMALL_STEP, {Edge(2)}, {}, fnStep, "ck_GetErrorInfoEdgeSmallStep", 42,
         "invalid number of data"},
        {"194 of another check", AX_CHECK_CURVE_SHORT, {Edge(2)}, {kEighth}, fnStep, "ck_GetErrorInfoEdgeSmallStep",
         12, "Illegal attribute type!"},
        {"114 a cusp of one real", AX_CHECK_CURVE_CUSP, {Edge(2)}, {strPair, kEighth}, fnCusp,
         "ck_GetErrorInfoCurveCusp", 33, "%25.16E%25.16E"},
        {"114 on two edges", AX_CHECK_CURVE_CUSP, {Edge(2), Edge(3)}, {strPair}, fnCusp, "ck_GetErrorInfoCurveCusp", 22,
         "Illegal related element!"},
        {"118 index not a number", AX_CHECK_CURVE_SHORT_SEG, {Edge(2)}, {"  abc" + kEighth}, fnShortSeg,
         "ck_GetErrorInfoCurveShortSeg", 34, "%5ld%25.16E"},
        {"118 index beyond 32 bits", AX_CHECK_CURVE_SHORT_SEG, {Edge(2)}, {" 2147483648" + kEighth}, fnShortSeg,
         "ck_GetErrorInfoCurveShortSeg", 34, "%5ld%25.16E"},
        {"130 one index", AX_CHECK_CURVE_SEG_G0, {Edge(2)}, {"    1    2", "    1"}, fnSegG0,
         "ck_GetErrorInfoCurveSegG0", 33, "%5ld%5ld"},
        {"131 without joints", AX_CHECK_CURVE_SEG_G2, {Edge(2)}, {}, fnSegG2, "ck_GetErrorInfoCurveSegG2", 32,
         "No Gap error"},
        {"131 gap not a number", AX_CHECK_CURVE_SEG_G2, {Edge(2)}, {kEighth + "abc"}, fnSegG2,
         "ck_GetErrorInfoCurveSegG2", 34, "%25.16E%25.16E"},
        {"132 on a uv curve", AX_CHECK_CURVE_SELF_INT, {vUvc[0]}, {strPair}, fnSelfInt, "ck_GetErrorInfoCurveSelfInt",
         24, "Illegal related element!"},
        {"132 a crossing of one real", AX_CHECK_CURVE_SELF_INT, {Edge(2)}, {kEighth}, fnSelfInt,
         "ck_GetErrorInfoCurveSelfInt", 32, "%25.16E%25.16E"},
        {"134 two codes", AX_CHECK_CURVE_ANALYTIC, {Edge(2)}, {"    1", "    2"}, fnAnalytic,
         "ck_GetErrorInfoCurveAnalytic", 32, "Illegal Data Length"},
        {"134 not a number", AX_CHECK_CURVE_ANALYTIC, {Edge(2)}, {"  abc"}, fnAnalytic,
         "ck_GetErrorInfoCurveAnalytic", 33, "%5ld"},
        {"135 without texts", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {}, fnInflection,
         "ck_GetErrorInfoCurveInflection", 32, "Illegal Data Length"},
        {"135 groups beyond the texts", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {"    3    1", "    1    0"},
         fnInflection, "ck_GetErrorInfoCurveInflection", 32, "Illegal Data Length"},
        {"135 negative stride", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {"    0   -1"}, fnInflection,
         "ck_GetErrorInfoCurveInflection", 32, "Illegal Data Length"},
        {"135 stride beyond any record", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {"    1 2147483647", "    1    0"},
         fnInflection, "ck_GetErrorInfoCurveInflection", 32, "Illegal Data Length"},
        {"135 one count", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {"    0"}, fnInflection,
         "ck_GetErrorInfoCurveInflection", 32, "%5ld%5ld"},
        {"135 more inflections than the stride", AX_CHECK_CURVE_INFLECTION, {Edge(2)},
         {"    1    1", "    4    2", kEighth, kHalf}, fnInflection, "ck_GetErrorInfoCurveInflection", 34,
         "Illegal inflection number"},
        {"135 reals missing", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {"    1    2", "    4    2", kEighth},
         fnInflection, "ck_GetErrorInfoCurveInflection", 35, "Inconsistent data length"},
        {"135 a real not a number", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {"    1    2", "    4    1", "abc"},
         fnInflection, "ck_GetErrorInfoCurveInflection", 35, "%25.16E"},
        {"135 a head missing", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {"    2    2", "    4    1", kEighth},
         fnInflection, "ck_GetErrorInfoCurveInflection", 34, "Inconsistent data length"},
        {"135 texts left over", AX_CHECK_CURVE_INFLECTION, {Edge(2)}, {"    1    2", "    4    1", kEighth, kHalf},
         fnInflection, "ck_GetErrorInfoCurveInflection", 36, "Inconsistent data length"},
        {"117 on an edge", AX_CHECK_EDGE_PASS_POLE, {Edge(2)}, {kEighth + "    1"}, fnPole,
         "ck_GetErrorInfoEdgePassPole", 24, "Illegal related element!"},
        {"117 pole not a number", AX_CHECK_EDGE_PASS_POLE, {vUvc[0]}, {kEighth + "  abc"}, fnPole,
         "ck_GetErrorInfoEdgePassPole", 34, "%25.16E%5ld"},
        {"128 two angles", AX_CHECK_EDGES_ACUTE_CONNECTION, {vUvc[0]}, {kEighth, kHalf}, fnEdgeAngle,
         "ck_GetErrorInfoEdgesAcuteConnection", 32, "Illegal attribute data"},
        {"128 on an edge", AX_CHECK_EDGES_ACUTE_CONNECTION, {Edge(2)}, {kEighth}, fnEdgeAngle,
         "ck_GetErrorInfoEdgesAcuteConnection", 24, "Illegal related element!"},
        {"129 two texts", AX_CHECK_FACES_ACUTE_CONNECTION, {Edge(2)}, {strPair, kEighth + strPair}, fnFaceAngle,
         "ck_GetErrorInfoFacesAcuteConnection", 32, "Illegal attribute data"},
        {"129 angle not a number", AX_CHECK_FACES_ACUTE_CONNECTION, {Edge(2)},
         {"abc", kEighth + strPair, kEighth + strPair}, fnFaceAngle, "ck_GetErrorInfoFacesAcuteConnection", 32,
         "%25.16E%25.16E"},
        {"188 length not a number", AX_CHECK_UV3D_SHORT, {vUvc[0]}, {"abc"}, fnUv3d, "ck_GetErrorInfoUv3dShort", 31,
         "ax_sscanf"},
        {"188 a length missing", AX_CHECK_UV3D_SHORT, {vUvc[0], vUvc[1]}, {kEighth}, fnUv3d,
         "ck_GetErrorInfoUv3dShort", 9, "ax_GetAttrData"},
        {"188 on an edge", AX_CHECK_UV3D_SHORT, {Edge(2)}, {kEighth}, fnUv3d, "ck_GetErrorInfoUv3dShort", 24,
         "Illegal related element!"},
        {"188 on nothing", AX_CHECK_UV3D_SHORT, {}, {}, fnUv3d, "ck_GetErrorInfoUv3dShort", 22,
         "Illegal related element!"},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* pzAttr = cktest::HandMadeRecord(Body(), c.iCheck, c.vpz, c.vText);
        // The prefix keeps the names of these seeds apart from those of the well-formed records.
        cktest::WriteRecordSeed(std::string("bad ") + c.acCase, c.iCheck, c.vText);
        Outputs o;
        // Set before the call to addresses that are neither null nor from the heap, so both
        // outcomes can be told apart: null means the getter cleared the output, the old address
        // that it did not touch it.
        o.api[0] = o.api[1] = &o.iStale;
        o.apd[0] = o.apd[1] = &o.dStale;
        o.appz = &o.pzStale;
        EXPECT_EQ(c.iCode, c.fnGet(pzAttr, o)) << c.acCase;
        EXPECT_TRUE(zLog.HasExact(c.acGetter, c.acText)) << c.acCase;
        // The codes 12, 22 and 24 are the ones in the table that come from the type and the
        // related elements; the rest arise while the values are read. A row that ends in another
        // code of the first group, such as 11 or 21, needs that code added here.
        const bool bValuePhase = c.iCode != 12 && c.iCode != 22 && c.iCode != 24;
        for (const void* pv : o.vGiven) {
            if (bValuePhase) {
                EXPECT_EQ(nullptr, pv) << c.acCase;
            } else {
                EXPECT_TRUE(pv == &o.iStale || pv == &o.dStale || pv == &o.pzStale) << c.acCase;
            }
        }
        if (!bValuePhase) {
            // Checked for the first group alone; for a failure in the values the test leaves open
            // whether the element has been handed out already.
            EXPECT_EQ(nullptr, o.pzElement) << c.acCase;
        }
        // Scalars are written only on success.
        EXPECT_EQ(std::vector<double>(6, 7.0), std::vector<double>(o.ad, o.ad + 6)) << c.acCase;
        EXPECT_EQ(-7, o.i) << c.acCase;
        // Several rows expect the same getter with the same text, "Illegal Data Length" for
        // inflections among them. Without clearing, an entry of an earlier row could satisfy a
        // later one.
        zLog.Clear();
    }
    // With no value output asked for no text is read.
    AX_ELEMENT* pzBad = cktest::HandMadeRecord(Body(), AX_CHECK_CURVE_SHORT_SEG, {Edge(2)}, {"garbage"});
    AX_ELEMENT* pzEdge = nullptr;
    // The text "garbage" would give 34 if it were read, so the 0 shows that it was not, while the
    // edge is still handed out.
    EXPECT_EQ(0, ck_GetErrorInfoCurveShortSeg(pzBad, &pzEdge, nullptr, nullptr, nullptr));
    EXPECT_EQ(Edge(2), pzEdge);
    // The element output is required even when no value is wanted; the same record was accepted
    // one call before.
    EXPECT_EQ(1, ck_GetErrorInfoCurveShortSeg(pzBad, nullptr, nullptr, nullptr, nullptr));
    AX_ELEMENT** apzUvc = nullptr;
    EXPECT_EQ(1, ck_GetErrorInfoUv3dShort(nullptr, nullptr, &apzUvc, nullptr));
    // The record is of type 118 and not 188, yet the code is 1 and not 12: the missing output is
    // noticed before the type is looked at.
    EXPECT_EQ(1, ck_GetErrorInfoUv3dShort(pzBad, nullptr, nullptr, nullptr));
}

} // namespace
