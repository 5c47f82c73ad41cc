// The records of trimmed surfaces on a factory cube: the bytes each setter
// stores, what each getter reads back (values at the field limits,
// negative and wide), the refusals that make nothing, the getters' refusal
// of records that do not fit their layout, and the unused-patch range.
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using cktest::Out;
using cktest::SameBits;

// Each real fills 25 characters, here three blanks and 22 characters of number, so two reals make
// a text of 50. The number of blanks matters because the stored texts are compared as whole
// strings.
const char* const kQuarterHalf = "   1.2500000000000000E-01   5.0000000000000000E-01";
const char* const kThreeQuarterQuarter = "   7.5000000000000000E-01   2.5000000000000000E-01";

// Builds on the record fixture with one check shared by the tests for a stored record's type,
// related elements and texts. The check expects TSur(1) as the one related element, so a record
// made on another surface fails it.
class SurfaceRecordsTest : public cktest::ErrorRecordFixture {
protected:
    // The stored texts, checked against the hand-written ones, and kept as a
    // seed of the value-text fuzz target.
    void ExpectTexts(const char* acCase, AX_ELEMENT* pzAttr, int32_t iCheck, const std::vector<std::string>& v)
    {
        // A failed assertion leaves only this helper, before the null attribute is used; the
        // calling test carries on with its next statement.
        ASSERT_NE(nullptr, pzAttr) << acCase;
        EXPECT_EQ(iCheck, cktest::TypeOf(pzAttr)) << acCase;
        EXPECT_EQ(std::vector<AX_ELEMENT*>{TSur(1)}, cktest::RelatedOf(pzAttr)) << acCase;
        const std::vector<std::string> vStored = cktest::TextsOf(pzAttr);
        EXPECT_EQ(v, vStored) << acCase;
        cktest::WriteRecordSeed(acCase, iCheck, vStored);
    }
};

TEST_F(SurfaceRecordsTest, SelfIntersectionAndReversedNormal)
{
    // Two places of four reals each. The third text holds a value without an exact decimal form
    // and a large one; the fourth holds the most negative finite double and 5e-324, the smallest
    // positive one. Seventeen significant digits are enough to get each of them back unchanged.
    const std::vector<double> vPlace = {0.125, 0.5, 0.75, 0.25, -1.0 / 3.0, 1e300, -DBL_MAX, 5e-324};
    AX_ELEMENT* pzAttr = nullptr;
    // A count of 2 gives 1 + 2 * 2 = 5 texts. Even -DBL_MAX, with its sign and three-digit
    // exponent, takes 24 characters and so leaves one blank in its field of 25.
    ASSERT_EQ(0, ck_SetErrorSurfaceSelfIntersect(TSur(1), 2, vPlace.data(), &pzAttr));
    ExpectTexts("self-intersection", pzAttr, AX_CHECK_SURFACE_SELF_INTERSECT,
                {"    2", kQuarterHalf, kThreeQuarterQuarter,
                 "  -3.3333333333333331E-01  1.0000000000000001E+300",
                 " -1.7976931348623157E+308  4.9406564584124654E-324"});
    AX_ELEMENT* pzTSur = nullptr;
    int n = -1;
    Out<double> zValue;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSelfIntersect(pzAttr, &pzTSur, &n, &zValue.p));
    EXPECT_EQ(TSur(1), pzTSur);
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits(vPlace, zValue.Values(8)));

    // One place takes six reals, stored in pairs: (0.125, 0.5), (0.75, 0.25) and (2.5, -2.25).
    // With the count text that makes four texts.
    const std::vector<double> vNormal = {0.125, 0.5, 0.75, 0.25, 2.5, -2.25};
    // The same pointer is reused for the next record. Because a setter clears it first, the
    // attribute of the earlier record cannot pass for the new one.
    ASSERT_EQ(0, ck_SetErrorSurfaceReversedNormal(TSur(1), 1, vNormal.data(), &pzAttr));
    ExpectTexts("reversed normal", pzAttr, AX_CHECK_SURFACE_REVERSED_NORMAL,
                {"    1", kQuarterHalf, kThreeQuarterQuarter, "   2.5000000000000000E+00  -2.2500000000000000E+00"});
    Out<double> zNormal;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceReversedNormal(pzAttr, &pzTSur, &n, &zNormal.p));
    EXPECT_EQ(1, n);
    EXPECT_TRUE(SameBits(vNormal, zNormal.Values(6)));
}

TEST_F(SurfaceRecordsTest, CreasesWithAnEmptyDirection)
{
    const double adU[2] = {0.125, 0.75};
    const double adAngle[2] = {90.0, 12.5};
    AX_ELEMENT* pzAttr = nullptr;
    // Null V lists are accepted because their count is 0; a null list with entries would be
    // refused. The record then has 1 + 2 + 0 = 3 texts.
    ASSERT_EQ(0, ck_SetErrorSurfaceCrease(TSur(1), 2, adU, adAngle, 0, nullptr, nullptr, &pzAttr));
    ExpectTexts("crease", pzAttr, AX_CHECK_SURFACE_CREASE,
                {"    2    0", "   1.2500000000000000E-01   9.0000000000000000E+01",
                 "   7.5000000000000000E-01   1.2500000000000000E+01"});
    AX_ELEMENT* pzTSur = nullptr;
    // The counts start at -1 so that the 0 expected for V shows that the getter wrote it, rather
    // than being left over from the initial value.
    int nU = -1, nV = -1;
    Out<double> zU, zUAngle, zV, zVAngle;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceCrease(pzAttr, &pzTSur, &nU, &zU.p, &zUAngle.p, &nV, &zV.p, &zVAngle.p));
    EXPECT_EQ(2, nU);
    EXPECT_EQ(0, nV);
    EXPECT_TRUE(SameBits({0.125, 0.75}, zU.Values(2)));
    EXPECT_TRUE(SameBits({90.0, 12.5}, zUAngle.Values(2)));
    EXPECT_EQ(nullptr, zV.p) << "a count of 0 gives a null list";
    EXPECT_EQ(nullptr, zVAngle.p);
    // One list asked for.
    Out<double> zOnly;
    // The angle is the second real of each U text, so the getter has to work out the count and
    // read past the parameter although neither of them is asked for.
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceCrease(pzAttr, &pzTSur, nullptr, nullptr, &zOnly.p, nullptr, nullptr, nullptr));
    EXPECT_TRUE(SameBits({90.0, 12.5}, zOnly.Values(2)));
}

TEST_F(SurfaceRecordsTest, PlacesOfParallelDirectionsAndZeroNormals)
{
    // Pairs go in as two reals an entry but come back as one flat array, so one place is read
    // below as two values and two places as four.
    const double aadUv[1][2] = {{0.125, 0.75}};
    const double adAngle[1] = {2.5};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfaceUvParallel(TSur(1), 1, aadUv, adAngle, &pzAttr));
    ExpectTexts("uv parallel", pzAttr, AX_CHECK_SURFACE_UV_PARALLEL,
                {"    1", "   1.2500000000000000E-01   7.5000000000000000E-01   2.5000000000000000E+00"});
    AX_ELEMENT* pzTSur = nullptr;
    int n = -1;
    Out<double> zUv, zAngle;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceUvParallel(pzAttr, &pzTSur, &n, &zUv.p, &zAngle.p));
    EXPECT_EQ(1, n);
    EXPECT_TRUE(SameBits({0.125, 0.75}, zUv.Values(2)));
    EXPECT_TRUE(SameBits({2.5}, zAngle.Values(1)));

    // The -0.0 keeps its sign in the text, as "-0.0" followed by more zeros, and has to come back
    // with it. An ordinary == could not tell it from 0.0, which is why the arrays are not compared
    // that way.
    const double aadZero[2][2] = {{0.5, 0.25}, {-0.0, 1e300}};
    // 1e-7 has no exact binary form, so its 17 digits read 9.9999999999999995E-08. That is the
    // expected text and it still gives back the same double.
    const double adValue[2] = {1e-7, -DBL_MAX};
    ASSERT_EQ(0, ck_SetErrorSurfaceZeroNormal(TSur(1), 2, aadZero, adValue, &pzAttr));
    ExpectTexts("zero normal", pzAttr, AX_CHECK_SURFACE_ZERO_NORMAL,
                {"    2", "   5.0000000000000000E-01   2.5000000000000000E-01   9.9999999999999995E-08",
                 "  -0.0000000000000000E+00  1.0000000000000001E+300 -1.7976931348623157E+308"});
    Out<double> zZeroUv, zZeroValue;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceZeroNormal(pzAttr, &pzTSur, &n, &zZeroUv.p, &zZeroValue.p));
    EXPECT_EQ(2, n);
    EXPECT_TRUE(SameBits({0.5, 0.25, -0.0, 1e300}, zZeroUv.Values(4)));
    EXPECT_TRUE(SameBits({1e-7, -DBL_MAX}, zZeroValue.Values(2)));
    // The values are read also when the points are not asked for.
    Out<double> zValueOnly;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceZeroNormal(pzAttr, &pzTSur, nullptr, nullptr, &zValueOnly.p));
    EXPECT_TRUE(SameBits({1e-7, -DBL_MAX}, zValueOnly.Values(2)));
}

TEST_F(SurfaceRecordsTest, PatchListsAtTheFieldLimits)
{
    // Indices beyond the five places of "%5ld" keep a blank before them.
    const int32_t aiU[1] = {10000};
    const double adUWidth[1] = {0.125};
    const int32_t aiV[2] = {-1000, 3};
    const double adVWidth[2] = {2.5, -2.25};
    AX_ELEMENT* pzAttr = nullptr;
    // The counts 1 and 2 come first, then one U text and two V texts. Nothing in a text says which
    // direction it belongs to; the getter can tell only from the counts and the order.
    ASSERT_EQ(0, ck_SetErrorSurfaceNarrowPatch(TSur(1), 1, aiU, adUWidth, 2, aiV, adVWidth, &pzAttr));
    ExpectTexts("narrow patch", pzAttr, AX_CHECK_SURFACE_NARROW_PATCH,
                {"    1    2", " 10000   1.2500000000000000E-01", " -1000   2.5000000000000000E+00",
                 "    3  -2.2500000000000000E+00"});
    AX_ELEMENT* pzTSur = nullptr;
    int nU = -1, nV = -1;
    Out<int32_t> zU, zV;
    Out<double> zUWidth, zVWidth;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceNarrowPatch(pzAttr, &pzTSur, &nU, &zU.p, &zUWidth.p, &nV, &zV.p, &zVWidth.p));
    EXPECT_EQ(1, nU);
    EXPECT_EQ(2, nV);
    EXPECT_EQ(std::vector<int32_t>({10000}), zU.Values(1));
    EXPECT_EQ(std::vector<int32_t>({-1000, 3}), zV.Values(2));
    EXPECT_TRUE(SameBits({0.125}, zUWidth.Values(1)));
    EXPECT_TRUE(SameBits({2.5, -2.25}, zVWidth.Values(2)));

    // Here a text holds one index and no width. With the counts 2 and 1, the texts for 4 and 11
    // belong to U and the one for 9 to V.
    const int32_t aiRelU[2] = {4, 11};
    const int32_t aiRelV[1] = {9};
    ASSERT_EQ(0, ck_SetErrorSurfaceRelativelyNarrowPatch(TSur(1), 2, aiRelU, 1, aiRelV, &pzAttr));
    ExpectTexts("relatively narrow patch", pzAttr, AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH,
                {"    2    1", "    4", "   11", "    9"});
    Out<int32_t> zRelU, zRelV;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceRelativelyNarrowPatch(pzAttr, &pzTSur, &nU, &zRelU.p, &nV, &zRelV.p));
    EXPECT_EQ(std::vector<int32_t>({4, 11}), zRelU.Values(nU));
    EXPECT_EQ(std::vector<int32_t>({9}), zRelV.Values(nV));

    // 9999 and -999 are the widest values that still leave a blank in five places, so these texts
    // keep the plain "%5ld" layout. They are the counterpart of 10000 and -1000 above.
    const int32_t aiBadU[2] = {3, 9999}, aiBadV[2] = {12, -999}, aiDir[2] = {0, 1};
    const double adRatio[2] = {2.5, 12.5};
    // This record has no count text: the number of patches is the number of texts, so the two
    // texts stored here are read back as n = 2.
    ASSERT_EQ(0, ck_SetErrorSurfaceBadAspectPatch(TSur(1), 2, aiBadU, aiBadV, aiDir, adRatio, &pzAttr));
    ExpectTexts("bad aspect patch", pzAttr, AX_CHECK_SURFACE_BAD_ASPECT_PATCH,
                {"    3   12    0   2.5000000000000000E+00", " 9999 -999    1   1.2500000000000000E+01"});
    int n = -1;
    Out<int32_t> zBadU, zBadV, zDir;
    Out<double> zRatio;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceBadAspectPatch(pzAttr, &pzTSur, &n, &zBadU.p, &zBadV.p, &zDir.p, &zRatio.p));
    EXPECT_EQ(2, n);
    EXPECT_EQ(std::vector<int32_t>({3, 9999}), zBadU.Values(2));
    EXPECT_EQ(std::vector<int32_t>({12, -999}), zBadV.Values(2));
    EXPECT_EQ(std::vector<int32_t>({0, 1}), zDir.Values(2));
    EXPECT_TRUE(SameBits({2.5, 12.5}, zRatio.Values(2)));

    // A direction other than 0 means V, and the number itself is stored unchanged. The largest int
    // has ten digits and is written after one blank, so the text begins with 11 characters instead
    // of five.
    ASSERT_EQ(0, ck_SetErrorSurfaceBadAspect(TSur(1), 2147483647, -2.25, &pzAttr));
    ExpectTexts("bad aspect", pzAttr, AX_CHECK_SURFACE_BAD_ASPECT, {" 2147483647  -2.2500000000000000E+00"});
    int iDir = 0;
    double dRatio = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceBadAspect(pzAttr, &pzTSur, &iDir, &dRatio));
    EXPECT_EQ(2147483647, iDir);
    // Both -2.25 and its 17-digit text are exact, so an exact comparison is right here and needs
    // no tolerance.
    EXPECT_EQ(-2.25, dRatio);
}

TEST_F(SurfaceRecordsTest, UnusedPatchesInPlainIntegers)
{
    // The smallest 32-bit int is written as a difference because the literal 2147483648 does not
    // fit an int.
    const int32_t aiU[3] = {0, 1, -2147483647 - 1};
    AX_ELEMENT* pzAttr = nullptr;
    // The V count follows the U list instead of standing beside the U count, so its position
    // depends on nU: with three U entries it is text 4, counted from 0. The numbers are stored
    // without padding.
    ASSERT_EQ(0, ck_SetErrorSurfaceUnusedPatch(TSur(1), 3, aiU, 0, nullptr, &pzAttr));
    ExpectTexts("unused patch", pzAttr, AX_CHECK_SURFACE_UNUSED_PATCH, {"3", "0", "1", "-2147483648", "0"});
    AX_ELEMENT* pzTSur = nullptr;
    int nU = -1, nV = -1;
    Out<int32_t> zU, zV;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, &pzTSur, &nU, &zU.p, &nV, &zV.p));
    EXPECT_EQ(std::vector<int32_t>({0, 1, -2147483647 - 1}), zU.Values(nU));
    EXPECT_EQ(0, nV);
    EXPECT_EQ(nullptr, zV.p);
    // Unlike the crease and narrow patch setters, this one accepts two empty lists. It stores both
    // counts as 0, and the range getter relies on such records to report a whole direction as
    // unused.
    ASSERT_EQ(0, ck_SetErrorSurfaceUnusedPatch(TSur(1), 0, nullptr, 0, nullptr, &pzAttr));
    ExpectTexts("no unused patch", pzAttr, AX_CHECK_SURFACE_UNUSED_PATCH, {"0", "0"});
}

// Refused before anything is made: no record of the check afterwards.
TEST_F(SurfaceRecordsTest, RefusedSettersMakeNothing)
{
    QrvErrorLogScope zLog;
    // A reversed normal takes six reals, so this array must keep at least six entries for the row
    // that passes n = 1.
    const double ad[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const double aad[1][2] = {{0, 0}};
    const int32_t ai[2] = {0, 0};
    // This element belongs to a body, so the body lookup and the creation succeed and the setter
    // fails only when it relates the record. The two rows that use it therefore test the deletion
    // after a failure, not an early refusal.
    AX_ELEMENT* const pzVxe = axtest::BrepListOf(m_zCube.vVertex.at(0), AX_LIST_VERTEX_VXE).at(0);
    // Where both counts are 0 or less, as in the crease row with 0 and -1, the message is "No
    // crease parameter". "Illegal count" needs a negative count beside a positive one, as in -1
    // and 2, or a setter that allows empty lists. Each pair of setter and message occurs once in
    // the table, so a message logged for one row cannot satisfy another; new rows should keep to
    // that.
    const struct {
        const char* acCase;
        int32_t iCheck;
        // The setters take different arguments, so each row wraps its call and leaves only the
        // attribute output open. The lambdas capture by reference and are called while the arrays
        // above still exist.
        std::function<int(AX_ELEMENT**)> fSet;
        // The same fault can have another number in another setter: a failure to relate is 3 for
        // the bad aspect record but 4 for the reversed normal.
        int iCode;
        const char* acSetter;
        const char* acText;
    } aCase[] = {
        {"no self-intersection", AX_CHECK_SURFACE_SELF_INTERSECT,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceSelfIntersect(TSur(1), 0, ad, pp); }, 1,
         "ck_SetErrorSurfaceSelfIntersect", "No crease parameter"},
        {"no crease", AX_CHECK_SURFACE_CREASE,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceCrease(TSur(1), 0, ad, ad, -1, ad, ad, pp); }, 1,
         "ck_SetErrorSurfaceCrease", "No crease parameter"},
        {"no parallel place", AX_CHECK_SURFACE_UV_PARALLEL,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceUvParallel(TSur(1), 0, aad, ad, pp); }, 1,
         "ck_SetErrorSurfaceUvParallel", "No crease parameter"},
        {"no narrow patch", AX_CHECK_SURFACE_NARROW_PATCH,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceNarrowPatch(TSur(1), 0, ai, ad, 0, ai, ad, pp); }, 1,
         "ck_SetErrorSurfaceNarrowPatch", "No crease parameter"},
        {"no relatively narrow patch", AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceRelativelyNarrowPatch(TSur(1), 0, ai, 0, ai, pp); }, 1,
         "ck_SetErrorSurfaceRelativelyNarrowPatch", "No crease parameter"},
        {"no reversed normal", AX_CHECK_SURFACE_REVERSED_NORMAL,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceReversedNormal(TSur(1), -3, ad, pp); }, 1,
         "ck_SetErrorSurfaceReversedNormal", "normal vectors of the surface do not reverse"},
        {"no zero normal", AX_CHECK_SURFACE_ZERO_NORMAL,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceZeroNormal(TSur(1), 0, aad, ad, pp); }, 2,
         "ck_SetErrorSurfaceZeroNormal", "surface does not have uv parallel point"},
        {"zero normal without values", AX_CHECK_SURFACE_ZERO_NORMAL,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceZeroNormal(TSur(1), 1, aad, nullptr, pp); }, 1,
         "ck_SetErrorSurfaceZeroNormal", "null pointer"},
        {"negative count beside a positive one", AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceRelativelyNarrowPatch(TSur(1), -1, ai, 2, ai, pp); }, 1,
         "ck_SetErrorSurfaceRelativelyNarrowPatch", "Illegal count"},
        {"negative count of unused patches", AX_CHECK_SURFACE_UNUSED_PATCH,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceUnusedPatch(TSur(1), 0, ai, -2, ai, pp); }, 1,
         "ck_SetErrorSurfaceUnusedPatch", "Illegal count"},
        {"negative count of bad patches", AX_CHECK_SURFACE_BAD_ASPECT_PATCH,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceBadAspectPatch(TSur(1), -1, ai, ai, ai, ad, pp); }, 1,
         "ck_SetErrorSurfaceBadAspectPatch", "Illegal count"},
        {"a list missing", AX_CHECK_SURFACE_NARROW_PATCH,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceNarrowPatch(TSur(1), 1, ai, nullptr, 0, ai, ad, pp); }, 1,
         "ck_SetErrorSurfaceNarrowPatch", "NULL pointer"},
        {"unused patches missing", AX_CHECK_SURFACE_UNUSED_PATCH,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceUnusedPatch(TSur(1), 2, nullptr, 0, nullptr, pp); }, 1,
         "ck_SetErrorSurfaceUnusedPatch", "NULL pointer"},
        {"no surface", AX_CHECK_SURFACE_BAD_ASPECT,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceBadAspect(nullptr, 0, 1.0, pp); }, 1,
         "ck_SetErrorSurfaceBadAspect", "ax_GetElementBody"},
        // Made, then not relatable: deleted again.
        {"element without attributes", AX_CHECK_SURFACE_BAD_ASPECT,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceBadAspect(pzVxe, 0, 1.0, pp); }, 3,
         "ck_SetErrorSurfaceBadAspect", "ax_AttachAttribute"},
        {"element without attributes, with lists", AX_CHECK_SURFACE_REVERSED_NORMAL,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceReversedNormal(pzVxe, 1, ad, pp); }, 4,
         "ck_SetErrorSurfaceReversedNormal", "ax_AttachAttribute"},
    };
    for (const auto& c : aCase) {
        // The output starts as a valid element that is no record, so finding null afterwards
        // proves that the setter cleared it and did not just leave it alone.
        AX_ELEMENT* pzAttr = Face(0);
        EXPECT_EQ(c.iCode, c.fSet(&pzAttr)) << c.acCase;
        EXPECT_EQ(nullptr, pzAttr) << c.acCase;
        // This counts the records of the type in the whole body, so no row may succeed in making
        // one; a record left by an earlier row would fail the later rows of the same check.
        EXPECT_EQ(0, cktest::RecordCount(Body(), c.iCheck)) << c.acCase;
        EXPECT_TRUE(zLog.HasExact(c.acSetter, c.acText)) << c.acCase;
    }
}

// Records that do not fit their layout, made by hand, are refused by the
// getters; arrays asked for are null afterwards, counts read keep theirs.
TEST_F(SurfaceRecordsTest, GettersRefuseRecordsThatDoNotFit)
{
    QrvErrorLogScope zLog;
    const std::string strPair = kQuarterHalf;
    const std::string strReal = "   2.5000000000000000E+00";
    // The counts are chosen to miss the texts in different ways. For 113, a count of 3 needs 1 + 2
    // * 3 = 7 texts and there are 5. For 160, -1 and 2 add up to the one text present, so the sum
    // alone would accept them and the sign has to be tested too. For 161, a U count of 5 puts the
    // V count at text 6 of a record with three.
    const struct {
        const char* acCase;
        int32_t iCheck;
        std::vector<AX_ELEMENT*> vpz;
        std::vector<std::string> vText;
        int iCode;
        // A text that does not parse is reported with the format it should have had, so the
        // expected message in those rows is the format string itself.
        const char* acText;
    } aCase[] = {
        {"113 count 3 over five texts", AX_CHECK_SURFACE_SELF_INTERSECT, {TSur(1)},
         {"    3", strPair, strPair, strPair, strPair}, 34, "Inconsistent singular point number"},
        {"113 count alone", AX_CHECK_SURFACE_SELF_INTERSECT, {TSur(1)}, {"    1"}, 34, "Inconsistent data length"},
        {"113 on a face", AX_CHECK_SURFACE_SELF_INTERSECT, {Face(1)}, {"    1", strPair, strPair}, 24,
         "Illegal related element!"},
        {"113 on nothing", AX_CHECK_SURFACE_SELF_INTERSECT, {}, {"    1", strPair, strPair}, 22,
         "Illegal related element!"},
        {"113 a pair of one real", AX_CHECK_SURFACE_SELF_INTERSECT, {TSur(1)}, {"    1", strPair, strReal}, 42,
         "%25.16E%25.16E"},
        {"160 counts beyond the texts", AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, {TSur(1)},
         {"    1    1", "    4"}, 34, "Inconsistent crease number"},
        {"160 negative count that sums right", AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, {TSur(1)},
         {"   -1    2", "    4"}, 34, "Inconsistent crease number"},
        {"160 count text of one number", AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, {TSur(1)}, {"    1", "    4"},
         32, "%5ld%5ld"},
        {"119 U text not a number", AX_CHECK_SURFACE_NARROW_PATCH, {TSur(1)}, {"    1    0", "  abc"}, 43,
         "%5ld%25.16E"},
        {"122 without texts", AX_CHECK_SURFACE_BAD_ASPECT_PATCH, {TSur(1)}, {}, 32, "Illegal Data Length"},
        {"123 two texts", AX_CHECK_SURFACE_BAD_ASPECT, {TSur(1)}, {"    1" + strReal, "    1" + strReal}, 32,
         "Illegal Data Length"},
        {"161 count beyond the texts", AX_CHECK_SURFACE_UNUSED_PATCH, {TSur(1)}, {"5", "1", "0"}, 32,
         "Illegal data"},
        {"161 second count missing", AX_CHECK_SURFACE_UNUSED_PATCH, {TSur(1)}, {"1", "7"}, 32, "Illegal data"},
        {"210 count 2 over four texts", AX_CHECK_SURFACE_REVERSED_NORMAL, {TSur(1)},
         {"    2", strPair, strPair, strPair}, 34, "Inconsistent data length"},
        {"211 count alone", AX_CHECK_SURFACE_ZERO_NORMAL, {TSur(1)}, {"    1"}, 12, "Inconsistent data length"},
        {"211 on a face", AX_CHECK_SURFACE_ZERO_NORMAL, {Face(1)}, {"    1", strPair + strReal}, 7,
         "Illegal related element!"},
        {"211 of another check", AX_CHECK_SURFACE_CREASE, {TSur(1)}, {"    1    0", strPair}, 3,
         "Illegal attribute type!"},
    };
    for (const auto& c : aCase) {
        // The record is put together directly because the setters would refuse most of these
        // counts and elements or never write such texts.
        AX_ELEMENT* pzAttr = cktest::HandMadeRecord(Body(), c.iCheck, c.vpz, c.vText);
        cktest::WriteRecordSeed(std::string("bad ") + c.acCase, c.iCheck, c.vText);
        AX_ELEMENT* pzTSur = nullptr;
        // Every array output starts out pointing at a stale value.
        int32_t iStale = 0;
        double dStale = 0.0;
        // The outputs point at locals that were never allocated, so a getter must overwrite these
        // pointers without freeing or following what they hold.
        int32_t* api[3] = {&iStale, &iStale, &iStale};
        double* apd[2] = {&dStale, &dStale};
        std::vector<const void*> vGiven;
        // -7 marks a count that was not written; a value of 0 could also be a count that was read.
        int n1 = -7, n2 = -7;
        // -1 is no expected code, so a row whose check has no case below fails the comparison
        // instead of passing unnoticed.
        int iRc = -1;
        const char* acGetter = "";
        // The one crease record goes to the zero normal getter on purpose, to be refused for its
        // type. A row meant for the crease getter itself could not be added without changing this
        // mapping.
        switch (c.iCheck == AX_CHECK_SURFACE_CREASE ? AX_CHECK_SURFACE_ZERO_NORMAL : c.iCheck) {
        case AX_CHECK_SURFACE_SELF_INTERSECT:
            acGetter = "ck_GetErrorInfoSurfaceSelfIntersect";
            iRc = ck_GetErrorInfoSurfaceSelfIntersect(pzAttr, &pzTSur, &n1, &apd[0]);
            vGiven = {apd[0]};
            break;
        case AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH:
            acGetter = "ck_GetErrorInfoSurfaceRelativelyNarrowPatch";
            iRc = ck_GetErrorInfoSurfaceRelativelyNarrowPatch(pzAttr, &pzTSur, &n1, &api[0], &n2, &api[1]);
            vGiven = {api[0], api[1]};
            break;
        case AX_CHECK_SURFACE_NARROW_PATCH:
            acGetter = "ck_GetErrorInfoSurfaceNarrowPatch";
            iRc = ck_GetErrorInfoSurfaceNarrowPatch(pzAttr, &pzTSur, &n1, &api[0], &apd[0], &n2, &api[1], &apd[1]);
            vGiven = {api[0], apd[0], api[1], apd[1]};
            // The counts were read before the U text failed.
            EXPECT_EQ(1, n1);
            // These two expectations hold for the counts 1 and 0 of the present row; another
            // narrow patch row with different counts would fail here.
            EXPECT_EQ(0, n2);
            break;
        case AX_CHECK_SURFACE_BAD_ASPECT_PATCH:
            acGetter = "ck_GetErrorInfoSurfaceBadAspectPatch";
            iRc = ck_GetErrorInfoSurfaceBadAspectPatch(pzAttr, &pzTSur, &n1, &api[0], &api[1], &api[2], &apd[0]);
            vGiven = {api[0], api[1], api[2], apd[0]};
            break;
        case AX_CHECK_SURFACE_BAD_ASPECT: {
            acGetter = "ck_GetErrorInfoSurfaceBadAspect";
            // The ratio output is dStale itself, so the check for 0.0 after the switch also shows
            // that a refused record leaves this scalar alone. With no array outputs, vGiven stays
            // empty.
            iRc = ck_GetErrorInfoSurfaceBadAspect(pzAttr, &pzTSur, &n1, &dStale);
            EXPECT_EQ(-7, n1) << "a scalar output stays";
            break;
        }
        case AX_CHECK_SURFACE_UNUSED_PATCH:
            acGetter = "ck_GetErrorInfoSurfaceUnusedPatch2";
            iRc = ck_GetErrorInfoSurfaceUnusedPatch2(pzAttr, &pzTSur, &n1, &api[0], &n2, &api[1]);
            vGiven = {api[0], api[1]};
            break;
        case AX_CHECK_SURFACE_REVERSED_NORMAL:
            acGetter = "ck_GetErrorInfoSurfaceReversedNormal";
            iRc = ck_GetErrorInfoSurfaceReversedNormal(pzAttr, &pzTSur, &n1, &apd[0]);
            vGiven = {apd[0]};
            break;
        case AX_CHECK_SURFACE_ZERO_NORMAL:
            acGetter = "ck_GetErrorInfoSurfaceZeroNormal";
            iRc = ck_GetErrorInfoSurfaceZeroNormal(pzAttr, &pzTSur, &n1, &apd[0], &apd[1]);
            vGiven = {apd[0], apd[1]};
            break;
        }
        EXPECT_EQ(c.iCode, iRc) << c.acCase;
        EXPECT_TRUE(zLog.HasExact(acGetter, c.acText)) << c.acCase;
        // Refused for its kind or elements: outputs as they were; refused in
        // its values: every array output given is null.
        const bool bValuePhase = c.iCode != 3 && c.iCode != 7 && c.iCode != 22 && c.iCode != 24;
        // Codes 3, 7, 22 and 24 are the refusals for type or elements that occur in this table. A
        // row expecting another such code, for example 21 or 23, has to be added to the condition.
        // 12 cannot simply join them: it means the type in other getters but too few texts in the
        // zero normal one.
        for (const void* pv : vGiven) {
            if (bValuePhase) {
                EXPECT_EQ(nullptr, pv) << c.acCase;
            } else {
                EXPECT_TRUE(pv == &iStale || pv == &dStale) << c.acCase;
            }
        }
        // The pointers may be replaced, but nothing may be written through them to the values they
        // pointed at.
        EXPECT_EQ(0, iStale);
        EXPECT_EQ(0.0, dStale);
    }
    // A getter with no value output asked reads no text.
    AX_ELEMENT* pzBad = cktest::HandMadeRecord(Body(), AX_CHECK_SURFACE_CREASE, {TSur(1)}, {"garbage"});
    AX_ELEMENT* pzTSur = nullptr;
    EXPECT_EQ(0, ck_GetErrorInfoSurfaceCrease(pzBad, &pzTSur, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(TSur(1), pzTSur);
    // The surface output is the one that may not be null, and it is demanded even when no other
    // output is asked for.
    EXPECT_EQ(1, ck_GetErrorInfoSurfaceCrease(pzBad, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The first gap of unused patches, on a surface of order 4 with 10 control
// points in U (k + m - 2 = 12) and order 2 with 2 points in V.
TEST_F(SurfaceRecordsTest, RangeOfUnusedPatches)
{
    // Ten by two points of four reals each make 80 values, with the V index running fastest.
    std::vector<double> vCpt;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 2; ++j)
            vCpt.insert(vCpt.end(), {double(i), double(j), 0.01 * i * i + 0.1 * i * j, 1.0});
    // A knot vector has as many entries as points plus order: 10 + 4 = 14 in U and 2 + 2 = 4 in V.
    // The repeated end knots make the first and last spans empty, so only U spans 3 to 9 and V
    // span 1 have a length. These are the ranges k - 1 .. m - 1 that an empty list yields.
    const std::vector<double> vU = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7};
    const std::vector<double> vV = {0, 0, 1, 1};
    NF_SURFACE* pzNurbs = nullptr;
    ASSERT_EQ(0, nfStNURB(4, 2, 10, 2, vCpt.data(), vU.data(), vV.data(), &pzNurbs));
    AX_ELEMENT* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurSurface(TSur(1), &pzSurface));
    // The range getter takes order and point counts from the surface and not from the record, so
    // the cube's surface needs this geometry before the first record is read.
    ASSERT_EQ(0, ax_UpdateSurfGeometry2(pzSurface, pzNurbs, AX_UV_MODE_KEEP));
    nfFreNbf(&pzNurbs);

    // Row 1: L[3] = 5 is the first entry unlike its index, giving 3 - 1 = 2 to 5 - 1 = 4; the V
    // list is complete up to 2 + 2 - 2 = 2, so its outputs stay. Row 2: U stops at 3 instead of
    // 12, giving 3 + 1 = 4 to 10 - 1 = 9. Row 3: U starts at 3, giving 3 to 3 - 1 = 2, an end
    // below its start.
    const struct {
        const char* acCase;
        std::vector<int32_t> vU, vV;
        int aiExpected[4];
    } aCase[] = {
        {"gap inside the U list, full V list", {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 1, 2}, {2, 4, -7, -7}},
        {"U list short of the end, empty V list", {0, 1, 2, 3}, {}, {4, 9, 1, 1}},
        {"lists not from 0", {3, 12}, {1, 2}, {3, 2, 1, 0}},
        {"both empty", {}, {}, {3, 9, 1, 1}},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ck_SetErrorSurfaceUnusedPatch(TSur(1), static_cast<int>(c.vU.size()), c.vU.data(),
                                                   static_cast<int>(c.vV.size()), c.vV.data(), &pzAttr))
            << c.acCase;
        AX_ELEMENT* pzTSur = nullptr;
        // A complete list leaves its outputs alone, so -7 is itself the expected result for V in
        // the first row, and callers have to set the outputs beforehand.
        int ai[4] = {-7, -7, -7, -7};
        ASSERT_EQ(0, ck_GetErrorInfoSurfaceUnusedPatch(pzAttr, &pzTSur, &ai[0], &ai[1], &ai[2], &ai[3])) << c.acCase;
        EXPECT_EQ(TSur(1), pzTSur);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c.aiExpected[k], ai[k]) << c.acCase << ", output " << k;
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfaceUnusedPatch(TSur(1), 0, nullptr, 0, nullptr, &pzAttr));
    AX_ELEMENT* pzTSur = nullptr;
    int i = 0;
    // The record is valid and only the last output is null, so the refusal comes from the missing
    // output alone.
    EXPECT_EQ(1, ck_GetErrorInfoSurfaceUnusedPatch(pzAttr, &pzTSur, &i, &i, &i, nullptr));
    AX_ELEMENT* pzWrong = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfaceBadAspect(TSur(1), 0, 1.0, &pzWrong));
    // The list getter refuses this record for its type with a code of its own, but the range
    // getter reports every failure of that step as 1, the same number as for a null output.
    EXPECT_EQ(1, ck_GetErrorInfoSurfaceUnusedPatch(pzWrong, &pzTSur, &i, &i, &i, &i));
}

} // namespace
