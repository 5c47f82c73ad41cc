// The records of curve and surface shapes on a factory cube: the bytes each
// setter stores, what each getter reads back (values at the field limits,
// negative and wide), the refusals that make nothing, records deleted again
// when they cannot be related, the getters' refusal of records that do not
// fit, and the orders and degrees taken from the present geometry.
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

namespace {

using cktest::Out;
using cktest::SameBits;

// Adds to the shared record fixture a check of the stored record itself, run right after a setter.
// It pins the texts apart from what a getter makes of them: a setter and a getter that err in the
// same way would still pass a plain round trip.
class ShapeRecordsTest : public cktest::ErrorRecordFixture {
protected:
    // The stored texts against the hand-written ones, kept as a seed of the
    // value-text fuzz target.
    void ExpectTexts(const char* acCase, AX_ELEMENT* pzAttr, int32_t iCheck, AX_ELEMENT* pzElement,
                     const std::vector<std::string>& v)
    {
        // A fatal failure in here ends only this helper, before a null record is handed on to the
        // calls below; the calling test goes on with its next statement.
        ASSERT_NE(nullptr, pzAttr) << acCase;
        EXPECT_EQ(iCheck, cktest::TypeOf(pzAttr)) << acCase;
        // Compares the whole list, so a record related to nothing, or to a second element besides
        // the right one, fails as well.
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzElement}, cktest::RelatedOf(pzAttr)) << acCase;
        const std::vector<std::string> vStored = cktest::TextsOf(pzAttr);
        EXPECT_EQ(v, vStored) << acCase;
        // Writes what was stored, not what was expected, and does so even after a mismatch above,
        // because EXPECT does not stop the helper.
        cktest::WriteRecordSeed(acCase, iCheck, vStored);
    }
};

// A "%25.16E" field carries 17 significant digits, enough to restore any double exactly, so the
// values must come back bit for bit. They are picked to strain this: 1/3 has no finite binary
// form, -DBL_MAX has the widest text, and 5e-324 and -0.0 are easily lost.
TEST_F(ShapeRecordsTest, RadiiOfCurvatureRoundTrip)
{
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorCurveMinCurvatureRadius(Edge(2), 1.0 / 3.0, -DBL_MAX, &pzAttr));
    // The second real takes 24 characters with its sign and three-digit exponent, so even this one
    // keeps a blank in its 25 places and cannot touch the field before it.
    ExpectTexts("curve radius", pzAttr, AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, Edge(2),
                {"   3.3333333333333331E-01 -1.7976931348623157E+308"});
    AX_ELEMENT* pzEdge = nullptr;
    double dRadius = 0, dParam = 0;
    ASSERT_EQ(0, ck_GetErrorInfoCurveMinCurvatureRadius(pzAttr, &pzEdge, &dRadius, &dParam));
    EXPECT_EQ(Edge(2), pzEdge);
    EXPECT_TRUE(SameBits({1.0 / 3.0, -DBL_MAX}, {dRadius, dParam}));

    // 5e-324 is the smallest positive double; it prints as 4.94...E-324 and has to be read as that
    // same denormal, not as 0.
    ASSERT_EQ(0, ck_SetErrorSurfaceMinCurvatureRadius(TSur(1), 5e-324, -0.0, 0.125, &pzAttr));
    ExpectTexts("surface radius", pzAttr, AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, TSur(1),
                {"  4.9406564584124654E-324  -0.0000000000000000E+00   1.2500000000000000E-01"});
    AX_ELEMENT* pzTSur = nullptr;
    double dU = 1, dV = 1;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceMinCurvatureRadius(pzAttr, &pzTSur, &dRadius, &dU, &dV));
    EXPECT_EQ(TSur(1), pzTSur);
    // A comparison with == would take 0.0 for -0.0 and miss a lost sign.
    EXPECT_TRUE(SameBits({5e-324, -0.0, 0.125}, {dRadius, dU, dV}));
    // Only the element asked for: nothing else touched.
    dRadius = 7;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceMinCurvatureRadius(pzAttr, &pzTSur, nullptr, nullptr, nullptr));
    EXPECT_EQ(7, dRadius);
}

TEST_F(ShapeRecordsTest, PatchGapsAtTheFieldLimits)
{
    // Indices beyond the five places of "%5ld" keep a blank before them.
    const int32_t aiDir[2] = {0, 1};
    // Two entries per gap: gap 0 has the rows 3 and 4, gap 1 the rows 10000 and -1000. Both of the
    // latter fill five places exactly, so without the extra blank the second text would begin "
    // 110000-1000" and its three integers could not be told apart.
    const int32_t aiPair[4] = {3, 4, 10000, -1000};
    const double adGap[2] = {0.125, -2.25};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfacePatchG0(TSur(1), 2, aiDir, aiPair, adGap, &pzAttr));
    ExpectTexts("patch G0", pzAttr, AX_CHECK_SURFACE_PATCH_G0, TSur(1),
                {"    0    3    4   1.2500000000000000E-01", "    1 10000 -1000  -2.2500000000000000E+00"});
    AX_ELEMENT* pzTSur = nullptr;
    int n = -1;
    Out<int32_t> zDir, zPair;
    Out<double> zGap;
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchG0(pzAttr, &pzTSur, &n, &zDir.p, &zPair.p, &zGap.p));
    EXPECT_EQ(2, n);
    EXPECT_EQ(std::vector<int32_t>({0, 1}), zDir.Values(2));
    EXPECT_EQ(std::vector<int32_t>({3, 4, 10000, -1000}), zPair.Values(4));
    EXPECT_TRUE(SameBits({0.125, -2.25}, zGap.Values(2)));

    // No gap: a record without texts, read back empty.
    ASSERT_EQ(0, ck_SetErrorSurfacePatchG0(TSur(1), 0, nullptr, nullptr, nullptr, &pzAttr));
    // The null lists pass because the count is 0; with a count of 1 a missing list is refused, as
    // FailedSettersLeaveNoRecord shows.
    ExpectTexts("patch G0 empty", pzAttr, AX_CHECK_SURFACE_PATCH_G0, TSur(1), {});
    Out<int32_t> zNoDir;
    // The count comes from the number of texts and the arrays are independent outputs, so two of
    // them may be left out.
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchG0(pzAttr, &pzTSur, &n, &zNoDir.p, nullptr, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, zNoDir.p);

    // G2: the stored direction 2 reads back as 1.
    const int aiG2Dir[2] = {2, 0};
    const double adParam[2] = {0.5, 0.75};
    const double adG2[2] = {1e-300, 12.5};
    ASSERT_EQ(0, ck_SetErrorSurfacePatchG2(TSur(1), 2, aiG2Dir, adParam, adG2, &pzAttr));
    // The text holds the 2 as it was given; the change to 1 happens only on reading. Whoever
    // compares stored texts with getter results has to allow for it.
    ExpectTexts("patch G2", pzAttr, AX_CHECK_SURFACE_PATCH_G2, TSur(1),
                {"    2   5.0000000000000000E-01  1.0000000000000000E-300",
                 "    0   7.5000000000000000E-01   1.2500000000000000E+01"});
    Out<int> zG2Dir;
    Out<double> zG2Param, zG2Gap;
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzTSur, &n, &zG2Dir.p, &zG2Param.p, &zG2Gap.p));
    EXPECT_EQ(2, n);
    EXPECT_EQ(std::vector<int>({1, 0}), zG2Dir.Values(2));
    EXPECT_TRUE(SameBits({0.5, 0.75}, zG2Param.Values(2)));
    EXPECT_TRUE(SameBits({1e-300, 12.5}, zG2Gap.Values(2)));
    Out<int> zDirOnly;
    // Without the count output the array still comes complete, but the caller must then know its
    // length from elsewhere.
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzTSur, nullptr, &zDirOnly.p, nullptr, nullptr));
    EXPECT_EQ(std::vector<int>({1, 0}), zDirOnly.Values(2));
}

TEST_F(ShapeRecordsTest, NarrowSurfaceByDirection)
{
    // The stored code is 1 for U plus 2 for V, hence 3 for both. The flags are truth values: the 7
    // in the last row counts like a 1.
    const struct {
        const char* acCase;
        int bU, bV;
        std::vector<std::string> vText;
    } aCase[] = {
        {"narrow in U", 1, 0, {"    1", "   1.2500000000000000E-01"}},
        {"narrow in V", 0, 1, {"    2", "  -2.5000000000000000E+00"}},
        {"narrow in both", 7, 1, {"    3", "   1.2500000000000000E-01  -2.5000000000000000E+00"}},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* pzAttr = nullptr;
        // Both widths are passed in each case, but only that of a narrow direction may reach text
        // 1: "narrow in V" stores -2.5 and drops the 0.125.
        ASSERT_EQ(0, ck_SetErrorSurfaceSmall(TSur(1), c.bU, c.bV, 0.125, -2.5, &pzAttr)) << c.acCase;
        ExpectTexts(c.acCase, pzAttr, AX_CHECK_SURFACE_SMALL, TSur(1), c.vText);
        AX_ELEMENT* pzTSur = nullptr;
        // The start values -1 and 9 are no possible results here, so an output that was left alone
        // can be told from one that was written.
        int bU = -1, bV = -1;
        double dU = 9, dV = 9;
        ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmall(pzAttr, &pzTSur, &bU, &bV, &dU, &dV)) << c.acCase;
        EXPECT_EQ(TSur(1), pzTSur);
        // Flags come back as 0 or 1, so the 7 given for U returns as 1.
        EXPECT_EQ(c.bU != 0 ? 1 : 0, bU) << c.acCase;
        EXPECT_EQ(c.bV != 0 ? 1 : 0, bV) << c.acCase;
        // The flag of a direction that is not narrow is set to 0, but its width output is not
        // touched: for "narrow in V" dU keeps its 9.
        EXPECT_EQ(c.bU != 0 ? 0.125 : 9.0, dU) << c.acCase;
        EXPECT_EQ(c.bV != 0 ? -2.5 : 9.0, dV) << c.acCase;
        // Without both flag outputs the texts are not read.
        bU = -1;
        ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmall(pzAttr, &pzTSur, &bU, nullptr, &dU, &dV)) << c.acCase;
        EXPECT_EQ(-1, bU);
    }
    // Both widths only when both outputs are given.
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfaceSmall(TSur(1), 1, 1, 0.5, 0.25, &pzAttr));
    AX_ELEMENT* pzTSur = nullptr;
    int bU = -1, bV = -1;
    double dU = 9;
    // With code 3 text 1 holds two reals, which are handed out as a pair or not at all. The
    // missing V output therefore also keeps dU at 9, while both flags are still set.
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmall(pzAttr, &pzTSur, &bU, &bV, &dU, nullptr));
    EXPECT_EQ(1, bU);
    EXPECT_EQ(1, bV);
    EXPECT_EQ(9, dU);
}

TEST_F(ShapeRecordsTest, AnalyticFormTwistAndInflection)
{
    AX_ELEMENT* pzAttr = nullptr;
    // A negative code is stored like any other; the setter does not judge the form it is given.
    ASSERT_EQ(0, ck_SetErrorSurfaceType(TSur(1), -1, &pzAttr));
    ExpectTexts("analytic surface", pzAttr, AX_CHECK_SURFACE_ANALYTIC, TSur(1), {"   -1"});
    AX_ELEMENT* pzTSur = nullptr;
    int iForm = 0;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceAnalytic(pzAttr, &pzTSur, &iForm));
    EXPECT_EQ(-1, iForm);

    // 9999 and -999 are the widest integers that still leave a blank in five places; the second
    // entries are the ends of the int32_t range. The lowest is written as a difference because the
    // literal 2147483648 does not fit an int.
    const int32_t aiU[2] = {9999, 2147483647};
    const int32_t aiV[2] = {-999, -2147483647 - 1};
    const double adAngle[2] = {179.5, 1.0 / 3.0};
    ASSERT_EQ(0, ck_SetErrorSurfaceTwist(TSur(1), 2, aiU, aiV, adAngle, &pzAttr));
    // In the second text the spans take 11 and 12 characters instead of 5 each, so the angle no
    // longer starts at column 10: a reader cannot cut these texts at fixed columns.
    ExpectTexts("twist", pzAttr, AX_CHECK_SURFACE_TWIST, TSur(1),
                {" 9999 -999   1.7950000000000000E+02", " 2147483647 -2147483648   3.3333333333333331E-01"});
    int n = -1;
    Out<int32_t> zU, zV;
    Out<double> zAngle;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceTwist(pzAttr, &pzTSur, &n, &zU.p, &zV.p, &zAngle.p));
    EXPECT_EQ(2, n);
    EXPECT_EQ(std::vector<int32_t>({9999, 2147483647}), zU.Values(2));
    EXPECT_EQ(std::vector<int32_t>({-999, -2147483647 - 1}), zV.Values(2));
    EXPECT_TRUE(SameBits({179.5, 1.0 / 3.0}, zAngle.Values(2)));

    // Five integers side by side: the wide ones keep their blank.
    ASSERT_EQ(0, ck_SetErrorSurfaceInflection(TSur(1), 12345, 0, -1000, 1, 9999, &pzAttr));
    ExpectTexts("surface inflection", pzAttr, AX_CHECK_SURFACE_INFLECTION, TSur(1),
                {" 12345    0 -1000    1 9999"});
    int nPatch = 0, iU = 0, iV = 0, iDir = 0, nMax = 0;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceInflection(pzAttr, &pzTSur, &nPatch, &iU, &iV, &iDir, &nMax));
    EXPECT_EQ(std::vector<int>({12345, 0, -1000, 1, 9999}), std::vector<int>({nPatch, iU, iV, iDir, nMax}));
}

TEST_F(ShapeRecordsTest, InflectionsInOneArray)
{
    // Two spans of at most three inflections: 1 and 3 of them.
    const int32_t aiHead[4] = {2, 1, 5, 3};
    // Rows of three, the stride: aiHead gives span 2 one value and span 5 three, so the two zeros
    // after 0.25 are padding. They must not show up in the flat array, which has 1 + 3 = 4 values.
    const double adRow[6] = {0.25, 0, 0, 0.5, 0.625, -0.75};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorCurveInflection(Edge(1), 2, 3, aiHead, adRow, &pzAttr));
    AX_ELEMENT* pzEdge = nullptr;
    int nParam = -1, nMax = -1;
    Out<double> zParam;
    ASSERT_EQ(0, ck_GetErrorInfoCurveInflection2(pzAttr, &pzEdge, &nParam, &nMax, &zParam.p));
    EXPECT_EQ(Edge(1), pzEdge);
    EXPECT_EQ(4, nParam);
    EXPECT_EQ(3, nMax);
    EXPECT_TRUE(SameBits({0.25, 0.5, 0.625, -0.75}, zParam.Values(4)));

    // The largest count is sought among the spans, not taken from the stride: with no span it is 0
    // although a stride of 2 was given.
    ASSERT_EQ(0, ck_SetErrorCurveInflection(Edge(1), 0, 2, nullptr, nullptr, &pzAttr));
    Out<double> zNone;
    ASSERT_EQ(0, ck_GetErrorInfoCurveInflection2(pzAttr, &pzEdge, &nParam, &nMax, &zNone.p));
    EXPECT_EQ(0, nParam);
    EXPECT_EQ(0, nMax);
    EXPECT_EQ(nullptr, zNone.p);
}

// These records hold no numbers, so their getters have to ask the related surface each time. A
// geometry changed after the check would give other values than those the check saw.
TEST_F(ShapeRecordsTest, OrdersAndDegreesFromThePresentGeometry)
{
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(TSur(2), &pzSurface));
    int iOrderU = 0, iOrderV = 0, iRotation = -1;
    // The expected values are read from the surface itself, so the test does not depend on the
    // degrees the factory gives its faces.
    ASSERT_EQ(0, ac_GetNbfOrder(pzSurface, 0, &iOrderU));
    ASSERT_EQ(0, ac_GetNbfOrder(pzSurface, 1, &iOrderV));
    ASSERT_EQ(0, ac_GetNbfRotationParam(pzSurface, &iRotation));
    // Makes sure the surface gave a usable order; otherwise the comparisons below could agree on a
    // 0.
    ASSERT_GE(iOrderU, 2);

    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfaceMaxOrder(TSur(2), &pzAttr));
    ExpectTexts("max order", pzAttr, AX_CHECK_SURFACE_MAX_ORDER, TSur(2), {});
    int iU = -1, iV = -1;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceMaxOrder(pzAttr, &pzTSur, &iU, &iV));
    EXPECT_EQ(TSur(2), pzTSur);
    EXPECT_EQ(iOrderU, iU);
    EXPECT_EQ(iOrderV, iV);
    iU = -1;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceMaxOrder(pzAttr, &pzTSur, &iU, nullptr));
    EXPECT_EQ(-1, iU) << "both outputs or none";

    ASSERT_EQ(0, ck_SetErrorSurfacePlanarHighDegree(TSur(2), &pzAttr));
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePlanarHighDegree(pzAttr, &pzTSur, &iU, &iV));
    // Degree, not order: for the same surface this getter gives one less than the one above, so an
    // order of 2 becomes a degree of 1.
    EXPECT_EQ(iOrderU - 1, iU);
    EXPECT_EQ(iOrderV - 1, iV);

    ASSERT_EQ(0, ck_SetErrorSurfaceRevolutionHighDegree(TSur(2), &pzAttr));
    int iDir = -1;
    iU = iV = -1;
    // Each output stands alone here, unlike with the two getters before: leaving out the degree in
    // U still gives the direction and the degree in V.
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceRevolutionHighDegree(pzAttr, &pzTSur, &iDir, nullptr, &iV));
    // The getter reports only 0 or 1; whatever the surface gives other than 0 counts as V.
    EXPECT_EQ(iRotation == 0 ? 0 : 1, iDir);
    EXPECT_EQ(-1, iU);
    EXPECT_EQ(iOrderV - 1, iV);
}

// Refused before anything is made, or made and not relatable (a vertex use
// takes no attribute): no record of the check afterwards.
TEST_F(ShapeRecordsTest, FailedSettersLeaveNoRecord)
{
    // The log scope spans the whole table, so each row names a pair of setter and text that no
    // other row has. A repeated pair could be met by the entry of an earlier row.
    QrvErrorLogScope zLog;
    // A vertex use belongs to a body, so the setter gets as far as making the record and fails
    // only on relating it, with code 3. These rows test the deletion; the others stop before the
    // creation.
    AX_ELEMENT* const pzVxe = axtest::BrepListOf(m_zCube.vVertex.at(0), AX_LIST_VERTEX_VXE).at(0);
    // Valid lists with enough entries for a count of 1, so that a row is refused for the one thing
    // it gets wrong and not for its other arguments.
    const int32_t ai[2] = {0, 0};
    const int aiDir[1] = {0};
    const double ad[2] = {0, 0};
    const struct {
        const char* acCase;
        int32_t iCheck;
        // Brings setters with different parameters to one form. The lambdas refer to the locals
        // above and may run only while this test does.
        std::function<int(AX_ELEMENT**)> fSet;
        int iCode;
        const char* acSetter;
        const char* acText;
    } aCase[] = {
        {"neither direction narrow", AX_CHECK_SURFACE_SMALL,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceSmall(TSur(1), 0, 0, 1, 1, pp); }, -1,
         "ck_SetErrorSurfaceSmall", "Either direction must be narrow"},
        {"no twist", AX_CHECK_SURFACE_TWIST,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceTwist(TSur(1), 0, ai, ai, ad, pp); }, 1,
         "ck_SetErrorSurfaceTwist", "No twist parameter"},
        {"no G2 boundary", AX_CHECK_SURFACE_PATCH_G2,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfacePatchG2(TSur(1), 0, aiDir, ad, ad, pp); }, 4,
         "ck_SetErrorSurfacePatchG2", "NULL pointer"},
        {"negative gap count", AX_CHECK_SURFACE_PATCH_G0,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfacePatchG0(TSur(1), -1, ai, ai, ad, pp); }, 1,
         "ck_SetErrorSurfacePatchG0", "Illegal count"},
        {"gaps missing", AX_CHECK_SURFACE_PATCH_G0,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfacePatchG0(TSur(1), 1, ai, ai, nullptr, pp); }, 1,
         "ck_SetErrorSurfacePatchG0", "NULL pointer"},
        {"radius of no edge", AX_CHECK_CURVE_MIN_CURVATURE_RADIUS,
         [&](AX_ELEMENT** pp) { return ck_SetErrorCurveMinCurvatureRadius(nullptr, 1, 2, pp); }, 1,
         "ck_SetErrorCurveMinCurvatureRadius", "ax_GetElementBody"},
        {"narrow vertex use", AX_CHECK_SURFACE_SMALL,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceSmall(pzVxe, 1, 0, 1, 1, pp); }, 3,
         "ck_SetErrorSurfaceSmall", "ax_AttachAttribute"},
        {"analytic vertex use", AX_CHECK_SURFACE_ANALYTIC,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceType(pzVxe, 1, pp); }, 3, "ck_SetErrorSurfaceType",
         "ax_AttachAttribute"},
        {"inflection of a vertex use", AX_CHECK_SURFACE_INFLECTION,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceInflection(pzVxe, 1, 1, 1, 1, 1, pp); }, 3,
         "ck_SetErrorSurfaceInflection", "ax_AttachAttribute"},
        {"revolution of a vertex use", AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE,
         [&](AX_ELEMENT** pp) { return ck_SetErrorSurfaceRevolutionHighDegree(pzVxe, pp); }, 3,
         "ck_SetErrorSurfaceRevolutionHighDegree", "ax_AttachAttribute"},
    };
    for (const auto& c : aCase) {
        // Starts from a non-null pointer, since only then does the null afterwards prove that the
        // setter cleared its output before refusing.
        AX_ELEMENT* pzAttr = Face(0);
        EXPECT_EQ(c.iCode, c.fSet(&pzAttr)) << c.acCase;
        EXPECT_EQ(nullptr, pzAttr) << c.acCase;
        // Counts over the whole body, so a record left behind would also fail later rows of the
        // same check.
        EXPECT_EQ(0, cktest::RecordCount(Body(), c.iCheck)) << c.acCase;
        EXPECT_TRUE(zLog.HasExact(c.acSetter, c.acText)) << c.acCase;
    }
}

// Records that do not fit, made by hand: refused with the element output
// as it was (kind and type) or with the value outputs as they were.
TEST_F(ShapeRecordsTest, GettersRefuseRecordsThatDoNotFit)
{
    QrvErrorLogScope zLog;
    // Exactly one field of 25 characters. Doubled it is a correct text for 136, so in the row with
    // two texts only their number is wrong; for 145 the same doubling is one real short.
    const std::string strReal = "   2.5000000000000000E+00";
    const struct {
        const char* acCase;
        int32_t iCheck;
        std::vector<AX_ELEMENT*> vpz;
        std::vector<std::string> vText;
        int iCode;
        const char* acText;
        // Tells how far the getter comes: the type (12) and the related element (24) are checked
        // before the element output is set, the texts (32 and above) after it.
        bool bElementSet;
    } aCase[] = {
        {"136 of another check", AX_CHECK_CURVE_SHORT, {nullptr}, {strReal}, 12, "Illegal attribute type!", false},
        {"136 two texts", AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, {nullptr}, {strReal + strReal, strReal + strReal},
         32, "Invalid data length", true},
        {"137 on a face", AX_CHECK_SURFACE_PATCH_G0, {nullptr}, {}, 24, "Illegal related element!", false},
        {"138 without texts", AX_CHECK_SURFACE_PATCH_G2, {nullptr}, {}, 32, "No Gap error", true},
        {"139 one text", AX_CHECK_SURFACE_SMALL, {nullptr}, {"    1"}, 32, "Data length must be 2", true},
        {"139 direction code 4", AX_CHECK_SURFACE_SMALL, {nullptr}, {"    4", strReal}, 34, "Invalid flag", true},
        {"139 width not a number", AX_CHECK_SURFACE_SMALL, {nullptr}, {"    1", "  abc"}, 33, "%25.16E", true},
        {"141 two texts", AX_CHECK_SURFACE_ANALYTIC, {nullptr}, {"    1", "    2"}, 32, "Illegal Data Length", true},
        {"143 without texts", AX_CHECK_SURFACE_TWIST, {nullptr}, {}, 32, "Invalid data length", true},
        {"144 not a number", AX_CHECK_SURFACE_INFLECTION, {nullptr}, {"    1    2    x    4    5"}, 33,
         "%5ld%5ld%5ld%5ld%5ld", true},
        {"145 a real too few", AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, {nullptr}, {strReal + strReal}, 33,
         "%25.16E%25.16E%25.16E", true},
    };
    for (const auto& c : aCase) {
        // Null stands for the trimmed surface (an edge for 136); 137 is
        // made on a face.
        AX_ELEMENT* const pzOn = c.iCheck == AX_CHECK_SURFACE_PATCH_G0
                                     ? Face(1)
                                     : (c.iCheck == AX_CHECK_CURVE_SHORT ||
                                                c.iCheck == AX_CHECK_CURVE_MIN_CURVATURE_RADIUS
                                            ? Edge(1)
                                            : TSur(1));
        // Written past the setters, which would refuse some of these, such as a twist record
        // without texts.
        AX_ELEMENT* pzAttr = cktest::HandMadeRecord(Body(), c.iCheck, {pzOn}, c.vText);
        // A volume is never the right element for these checks, so finding it afterwards proves
        // that the output was not written.
        AX_ELEMENT* pzElement = Volume();
        int iRc = -100;
        double dA = 7, dB = 7, dC = 7;
        int iA = 7, iB = 7, iC = 7, iD = 7, iE = 7;
        int n = 7;
        Out<int32_t> zI1, zI2;
        Out<double> zD1;
        Out<int> zG2;
        Out<double> zG2P, zG2G;
        switch (c.iCheck) {
        case AX_CHECK_CURVE_SHORT:
        // Both records go to the getter of 136; the one of the other check must already fail on
        // its type.
        case AX_CHECK_CURVE_MIN_CURVATURE_RADIUS:
            iRc = ck_GetErrorInfoCurveMinCurvatureRadius(pzAttr, &pzElement, &dA, &dB);
            EXPECT_EQ(7, dA) << c.acCase;
            break;
        case AX_CHECK_SURFACE_PATCH_G0:
            iRc = ck_GetErrorInfoSurfacePatchG0(pzAttr, &pzElement, &n, &zI1.p, &zI2.p, &zD1.p);
            break;
        case AX_CHECK_SURFACE_PATCH_G2:
            iRc = ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzElement, &n, &zG2.p, &zG2P.p, &zG2G.p);
            EXPECT_EQ(nullptr, zG2.p) << c.acCase;
            break;
        case AX_CHECK_SURFACE_SMALL:
            iRc = ck_GetErrorInfoSurfaceSmall(pzAttr, &pzElement, &iA, &iB, &dA, &dB);
            // In the row with the unreadable width the direction code 1 is fine, yet the flag
            // keeps its 7: nothing is handed out until both texts have been read.
            EXPECT_EQ(7, iA) << c.acCase;
            EXPECT_EQ(7, dA) << c.acCase;
            break;
        case AX_CHECK_SURFACE_ANALYTIC:
            iRc = ck_GetErrorInfoSurfaceAnalytic(pzAttr, &pzElement, &iA);
            EXPECT_EQ(7, iA) << c.acCase;
            break;
        case AX_CHECK_SURFACE_TWIST:
            iRc = ck_GetErrorInfoSurfaceTwist(pzAttr, &pzElement, &n, &zI1.p, &zI2.p, &zD1.p);
            EXPECT_EQ(nullptr, zI1.p) << c.acCase;
            break;
        case AX_CHECK_SURFACE_INFLECTION:
            // The text yields 1 and 2 before the x stops it, but neither may show: the first three
            // outputs hold their preset values, and the direction and the largest count keep their
            // 7.
            iRc = ck_GetErrorInfoSurfaceInflection(pzAttr, &pzElement, &iA, &iB, &iC, &iD, &iE);
            // No patch named.
            EXPECT_EQ(std::vector<int>({0, -1, -1, 7, 7}), std::vector<int>({iA, iB, iC, iD, iE})) << c.acCase;
            break;
        case AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS:
            iRc = ck_GetErrorInfoSurfaceMinCurvatureRadius(pzAttr, &pzElement, &dA, &dB, &dC);
            // Two of the three reals can be read, the radius among them; it is still held back
            // because the text as a whole fails.
            EXPECT_EQ(7, dA) << c.acCase;
            break;
        default:
            // A check added to the table needs its own branch above. FAIL leaves the whole test,
            // so the rows after it would not run.
            FAIL() << c.acCase;
        }
        EXPECT_EQ(c.iCode, iRc) << c.acCase;
        EXPECT_EQ(c.bElementSet ? pzOn : Volume(), pzElement) << c.acCase;
        // The log carries the name of the getter that was called. For the record of the other
        // check this is not the getter its own layout names, hence the exception.
        EXPECT_TRUE(zLog.HasExact(c.iCheck == AX_CHECK_CURVE_SHORT
                                      ? "ck_GetErrorInfoCurveMinCurvatureRadius"
                                      : st_ErrorRecordLayout(c.iCheck).acGetter,
                                  c.acText))
            << c.acCase;
    }
}

} // namespace
