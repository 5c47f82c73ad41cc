#include "vuq_cleaner/face_surface_repair/st_NarrowPatchExtend.h"

#include "vuq_cleaner/face_surface_repair/NarrowPatchTestSupport.h"
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchAreaMove.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;
using namespace narrowtest;

constexpr double kX = 0.011;

// The plane z = 0 over y in [0, 5], bilinear, its three u control columns
// at x 0, dNarrow and 10 on the row y = 0 and at 0, dNarrowAtTop and 10 on
// y = 5: the first u span is dNarrow wide at v = 0.
NF_SURFACE* EndNarrowPlane(double dNarrow, double dNarrowAtTop)
{
    std::vector<double> v;
    const double adX[3][2] = {{0, 0}, {dNarrow, dNarrowAtTop}, {10, 10}};
    for (const auto& x : adX)
        v.insert(v.end(), {x[0], 0.0, 0.0, x[1], 5.0, 0.0});
    return MakeSurface(2, 2, 3, 2, v, {0, 0, dNarrow / 10.0, 1, 1}, {0, 0, 1, 1});
}

double Width(const NF_SURFACE* pz, int iSpan)
{
    int n = 0;
    StNarrowList lst;
    StPatchWidthMap map;
    EXPECT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), kX, NF_V, 0.0, pz, &n, lst, map));
    return map.count(iSpan) ? map.at(iSpan).dWidth : -1.0;
}

class NarrowPatchExtendTest : public RepairStepCubeFixture {};

// A first u span 0.004 wide lacks 0.007: the surface is extended at u start
// by 2 x + 1.2 x 0.007 as a new patch, the knot line moves into it by the
// deficit, and trimming the added patch back leaves the plane with a first
// span x wide, reaching 0.007 beyond the old start.
TEST_F(NarrowPatchExtendTest, NarrowEndSpanIsExtendedMovedAndTrimmedBack)
{
    const struct {
        const char* acName;
        double dTop;
        bool bTotally;
    } aCase[] = {{"totally", 0.004, true}, {"partially", 0.5, false}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        SurfaceHolder zOld(EndNarrowPlane(0.004, c.dTop));
        SurfaceHolder zExt;
        unsigned char abU[2] = {9, 9}, abV[2] = {9, 9};
        if (c.bTotally)
            ASSERT_EQ(0, st_ExtendSurfTotallyAtEndPoint(Tol(), kX, zOld.p, &zExt.p, abU, abV));
        else
            ASSERT_EQ(0, st_ExtendSurfPartiallyAtEndPoint(Tol(), kX, zOld.p, &zExt.p, abU, abV));
        EXPECT_EQ(1, abU[0]);
        EXPECT_EQ(0, abU[1]);
        EXPECT_EQ(0, abV[0]);
        EXPECT_EQ(0, abV[1]);
        const double dAdded = 2 * kX + 1.2 * 0.007;
        const std::vector<double> p = Point(zExt.p, 0.0, 0.0);
        // Along a slanted knot line the partial deficit is a little larger.
        EXPECT_NEAR(-dAdded, p[0], 1e-4);
        EXPECT_NEAR(0.0, p[2], 1e-9);
        EXPECT_NEAR(dAdded, Width(zExt.p, 0), 1e-4);
        EXPECT_NEAR(0.004, Width(zExt.p, 1), 1e-4);
        if (!c.bTotally)
            continue;
        SurfaceHolder zMoved, zTrim;
        ASSERT_EQ(0, st_MoveCpntTotallyAtNarrowPatch(Tol(), kX, zExt.p, &zMoved.p));
        ASSERT_EQ(0, st_TrimAdditionalPatch(Tol(), abU, abV, zMoved.p, zOld.p, &zTrim.p));
        const std::vector<double> q = Point(zTrim.p, 0.0, 0.0), r = Point(zTrim.p, 1.0, 1.0);
        EXPECT_NEAR(-0.007, q[0], 0.05 * kX);
        EXPECT_NEAR(0.0, q[1], 1e-9);
        EXPECT_NEAR(10.0, r[0], 1e-9);
        EXPECT_NEAR(5.0, r[1], 1e-9);
        EXPECT_NEAR(kX, Width(zTrim.p, 0), 0.05 * kX);
        for (double u : {0.0, 0.3, 0.7, 1.0})
            EXPECT_NEAR(0.0, Point(zTrim.p, u, 0.5)[2], 1e-9);
    }
}

// A narrow span inside the range, or one whose deficit is within rec0,
// extends nothing.
TEST_F(NarrowPatchExtendTest, InnerOrTinyDeficitIsNotExtended)
{
    SurfaceHolder zInner(TaperedStrip());
    unsigned char bExtended = 7, ab[2] = {7, 7};
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, st_ExtendSurfAtEndPoint(Tol(), 0.06, NF_U, zInner.p, &bExtended, ab, &pzNew));
    EXPECT_EQ(0, bExtended);
    EXPECT_EQ(nullptr, pzNew);

    // Deficit below rec0 = 1e-6 at the start.
    SurfaceHolder zTiny(EndNarrowPlane(kX - 5e-7, kX - 5e-7));
    ASSERT_EQ(0, st_ExtendSurfAtEndPoint(Tol(), kX, NF_U, zTiny.p, &bExtended, ab, &pzNew));
    EXPECT_EQ(0, bExtended);
    EXPECT_EQ(0, ab[0]);
    EXPECT_EQ(nullptr, pzNew);

    SurfaceHolder zCopy;
    unsigned char abU[2] = {9, 9}, abV[2] = {9, 9};
    ASSERT_EQ(0, st_ExtendSurfTotallyAtEndPoint(Tol(), 0.06, zInner.p, &zCopy.p, abU, abV));
    EXPECT_TRUE(SameSurface(zInner.p, zCopy.p));
    EXPECT_EQ(0, abU[0] + abU[1] + abV[0] + abV[1]);

    // No flag: a plain copy.
    const unsigned char abNone[2] = {0, 0};
    SurfaceHolder zSame;
    ASSERT_EQ(0, st_TrimAdditionalPatch(Tol(), abNone, abNone, zInner.p, nullptr, &zSame.p));
    EXPECT_TRUE(SameSurface(zInner.p, zSame.p));
    EXPECT_EQ(0, TakeErrors());
}

// An old corner up to rec1 on the trimmed side still counts as kept, one
// farther within rec2 of the trimming line too; beyond, the trim is refused.
TEST_F(NarrowPatchExtendTest, TrimParameterKeepsCornersOnOrNearTheLine)
{
    SurfaceHolder z(EndNarrowPlane(5.0, 5.0));  // u = 0.5 at x = 5
    const double adUv[2] = {0.0, 0.0};
    const struct {
        double x;
        int iSide;
        unsigned char bValid;
    } aCase[] = {{5.5, 0, 1}, {5.0, 0, 1}, {5.0 - 1e-4, 0, 1}, {4.9, 0, 0}, {4.9, 1, 1}, {5.1, 1, 0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.x * 10 + c.iSide);
        const double adP[3] = {c.x, 1.0, 0.0};
        unsigned char bValid = 9;
        ASSERT_EQ(0, st_ValidateTrimParameter(Tol(), z.p, adUv, adP, NF_U, 0.5, c.iSide, &bValid));
        EXPECT_EQ(c.bValid, bValid);
    }
    // Bad input: a refusal with a record, never a crash.
    unsigned char bValid = 0, ab[2] = {0, 0};
    const double adP[3] = {0, 0, 0};
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(99, st_ValidateTrimParameter(Tol(), z.p, adUv, adP, 2, 0.5, 0, &bValid));
    EXPECT_EQ(99, st_ExtendSurfPartiallyAtEndPointIn1Dir(Tol(), kX, NF_U, 0.5, z.p, &bValid, ab, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_LT(0, TakeErrors());
}

}  // namespace
