#include "vuq_cleaner/face_surface_repair/st_NarrowPatchAreaMove.h"

#include "vuq_cleaner/face_surface_repair/NarrowPatchTestSupport.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;
using namespace narrowtest;

// A bilinear plane strip z = 0, y in [0, 5], over the given x of its four
// u control columns at the u knots 0, 0.3, 0.6, 1.
NF_SURFACE* PlaneStrip(const std::vector<double>& vdX)
{
    std::vector<double> v;
    for (double x : vdX)
        v.insert(v.end(), {x, 0.0, 0.0, x, 5.0, 0.0});
    return MakeSurface(2, 2, 4, 2, v, {0, 0, 0.3, 0.6, 1, 1}, {0, 0, 1, 1});
}

// A bicubic piecewise Bezier net of 10 x 7 points: u segments over x 0 ..
// 4.5, 4.5 .. X(k) and X(k) .. 10, where the middle one widens from 0.01 on
// the row v = 0 (k = 0) to 0.5 on the row v = 1 (k = 6); two v segments, y =
// k, z = x^2 / 20 + 0.1 k.
NF_SURFACE* PartlyNarrowBicubic()
{
    std::vector<double> v;
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 7; ++k) {
            const double dEnd = 4.51 + 0.49 * k / 6.0;
            const double adX[10] = {0,
                                    1.5,
                                    3,
                                    4.5,
                                    4.5 + (dEnd - 4.5) / 3,
                                    4.5 + 2 * (dEnd - 4.5) / 3,
                                    dEnd,
                                    dEnd + (10 - dEnd) / 3,
                                    dEnd + 2 * (10 - dEnd) / 3,
                                    10};
            v.insert(v.end(), {adX[i], double(k), adX[i] * adX[i] / 20.0 + 0.1 * k});
        }
    return MakeSurface(4, 4, 10, 7, v, {0, 0, 0, 0, 0.45, 0.45, 0.45, 0.46, 0.46, 0.46, 1, 1, 1, 1},
                       {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1});
}

// The control point (i, k) of the net.
std::vector<double> Cpnt(const NF_SURFACE* pz, int i, int k)
{
    int32_t a[6];
    EXPECT_EQ(0, nfGetInt(pz, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]));
    std::vector<double> vP(4 * static_cast<size_t>(a[2]) * a[3]), vU(a[0] + a[2]), vV(a[1] + a[3]);
    EXPECT_EQ(0, nfGetDbl(pz, vP.data(), vU.data(), vV.data()));
    const size_t j = 4 * (static_cast<size_t>(i) * a[3] + k);
    return std::vector<double>(vP.begin() + j, vP.begin() + j + 4);
}

StPatchWidthMap MinWidths(const NF_SURFACE* pz, int eUV)
{
    StPatchWidthMap map;
    EXPECT_EQ(0, st_CreateMinPatchWidthMap(Tol(), eUV, pz, map));
    return map;
}

// ax_NormalizeCurve reads the current model's tolerances: the cube's model.
class NarrowPatchAreaMoveTest : public RepairStepCubeFixture {};

// The strip that is 0.01 to 0.05 wide along every knot line takes the 0.05
// it lacks at its thinnest line from the span before it.
TEST_F(NarrowPatchAreaMoveTest, TotallyNarrowSpansAreWidenedInPlace)
{
    SurfaceHolder zOld(TaperedStrip());
    SurfaceHolder zNew;
    ASSERT_EQ(0, st_MoveCpntTotallyAtNarrowPatch(Tol(), 0.06, zOld.p, &zNew.p));
    ASSERT_NE(nullptr, zNew.p);
    const StPatchWidthMap map = MinWidths(zNew.p, NF_U);
    EXPECT_NEAR(0.06, map.at(1).dWidth, 0.05 * 0.06);
    EXPECT_NEAR(3.95, map.at(0).dWidth, 0.05 * 0.06);
    EXPECT_NEAR(5.95, map.at(2).dWidth, 1e-12);
    int n = -1;
    StNarrowList lst;
    ASSERT_EQ(0, st_CheckTotallyNarrowPatchIn1Dir(Tol(), 0.055, NF_U, zNew.p, &n, lst));
    EXPECT_EQ(0, n);
    EXPECT_LT(IsoDeviation(zNew.p, zOld.p), 1e-9);
    SurfaceHolder zFresh(TaperedStrip());
    EXPECT_TRUE(SameSurface(zFresh.p, zOld.p));

    // The bicubic row: the narrow segment is widened, the shape kept.
    SurfaceHolder zBicubic(NarrowRowBicubic());
    SurfaceHolder zWide;
    ASSERT_EQ(0, st_MoveCpntTotallyAtNarrowPatch(Tol(), 0.06, zBicubic.p, &zWide.p));
    EXPECT_GT(MinWidths(zWide.p, NF_U).at(1).dWidth, 0.057);
    EXPECT_LT(IsoDeviation(zWide.p, zBicubic.p), Tol()[2]);
}

// The direction form reports what it did; without totally narrow spans the
// driver hands out an unchanged copy.
TEST_F(NarrowPatchAreaMoveTest, NothingTotallyNarrowLeavesACopy)
{
    SurfaceHolder zOld(TaperedStrip());
    unsigned char bMoved = 9;
    SurfaceHolder zNew;
    ASSERT_EQ(0, st_MoveCpntAtNarrowPatch(Tol(), 0.03, NF_U, zOld.p, &bMoved, &zNew.p));
    EXPECT_EQ(0, bMoved);
    EXPECT_EQ(nullptr, zNew.p);
    ASSERT_EQ(0, st_MoveCpntAtNarrowPatch(Tol(), 0.06, NF_U, zOld.p, &bMoved, &zNew.p));
    EXPECT_EQ(1, bMoved);
    EXPECT_NE(nullptr, zNew.p);
    SurfaceHolder zCopy;
    ASSERT_EQ(0, st_MoveCpntTotallyAtNarrowPatch(Tol(), 0.03, zOld.p, &zCopy.p));
    EXPECT_TRUE(SameSurface(zOld.p, zCopy.p));
    EXPECT_NE(zOld.p, zCopy.p);
    EXPECT_EQ(99, st_MoveCpntAtNarrowPatch(Tol(), 0.06, NF_U, zOld.p, nullptr, &zNew.p));
}

// The boundary knot lines never move: a narrow first span takes its width
// forward from the span after it; a narrow last span is left (its neighbour
// below, now the center, lacks nothing).
TEST_F(NarrowPatchAreaMoveTest, BoundaryLinesStay)
{
    SurfaceHolder zFirst(PlaneStrip({0, 0.01, 4, 10}));
    SurfaceHolder zNew;
    ASSERT_EQ(0, st_MoveCpntTotallyAtNarrowPatch(Tol(), 0.06, zFirst.p, &zNew.p));
    const StPatchWidthMap map = MinWidths(zNew.p, NF_U);
    EXPECT_NEAR(0.06, map.at(0).dWidth, 0.05 * 0.06);
    EXPECT_NEAR(3.94, map.at(1).dWidth, 0.05 * 0.06);
    EXPECT_NEAR(6.0, map.at(2).dWidth, 1e-12);
    EXPECT_EQ(Point(zFirst.p, 0.0, 0.0), Point(zNew.p, 0.0, 0.0));
    EXPECT_EQ(Point(zFirst.p, 1.0, 1.0), Point(zNew.p, 1.0, 1.0));

    SurfaceHolder zLast(PlaneStrip({0, 4, 9.99, 10}));
    SurfaceHolder zSame;
    ASSERT_EQ(0, st_MoveCpntTotallyAtNarrowPatch(Tol(), 0.06, zLast.p, &zSame.p));
    EXPECT_TRUE(SameSurface(zLast.p, zSame.p));
}

// Narrow only along v = 0: every row of the net moves its knots by the
// deficit times a weight falling from 1 at v = 0 to 0 at v = 1; the rows
// beside a patch-boundary row follow it (positions 0 0 3 3 3 6 6).
TEST_F(NarrowPatchAreaMoveTest, PartlyNarrowRowsMoveTaperingFromTheBoundary)
{
    SurfaceHolder zOld(PartlyNarrowBicubic());
    int n = -1;
    StNarrowList lst;
    StPatchWidthMap map;
    ASSERT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), 0.06, NF_V, 0.0, zOld.p, &n, lst, map));
    ASSERT_EQ((StNarrowList{1}), lst);

    SurfaceHolder zNew;
    ASSERT_EQ(0, st_MoveCpntPartiallyAtNarrowPatch(Tol(), 0.06, zOld.p, &zNew.p));
    ASSERT_NE(nullptr, zNew.p);
    StNarrowList lstAfter;
    StPatchWidthMap mapAfter;
    ASSERT_EQ(0, st_CheckShortSegmentOnIsoCurve(Tol(), 0.05, NF_V, 0.0, zNew.p, &n, lstAfter, mapAfter));
    EXPECT_EQ(0, n);
    EXPECT_NEAR(0.06, mapAfter.at(1).dLength, 0.1 * 0.06);

    // The start of the narrow segment (column 3) on each row moves back
    // along the row by the deficit (about 0.05, within the row tolerance
    // 0.1 x), by half of it, or not at all.
    std::vector<double> vMove;
    for (int k = 0; k < 7; ++k) {
        const std::vector<double> a = Cpnt(zOld.p, 3, k), b = Cpnt(zNew.p, 3, k);
        vMove.push_back(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
        EXPECT_LT(b[0], a[0] + 1e-12);
    }
    EXPECT_NEAR(vMove[0], vMove[1], 1e-12);
    EXPECT_NEAR(vMove[2], vMove[3], 1e-12);
    EXPECT_NEAR(vMove[3], vMove[4], 1e-12);
    EXPECT_NEAR(0.05, vMove[0], 0.1 * 0.06 + 0.001);
    EXPECT_NEAR(0.025, vMove[2], 0.1 * 0.06 + 0.001);
    for (int k : {5, 6})
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Cpnt(zOld.p, i, k), Cpnt(zNew.p, i, k)) << i << " " << k;
    EXPECT_LT(IsoDeviation(zNew.p, zOld.p), Tol()[2]);

    // Nothing here is narrow along every knot line.
    SurfaceHolder zCopy;
    ASSERT_EQ(0, st_MoveCpntTotallyAtNarrowPatch(Tol(), 0.06, zOld.p, &zCopy.p));
    EXPECT_TRUE(SameSurface(zOld.p, zCopy.p));
}

TEST_F(NarrowPatchAreaMoveTest, RefusedArguments)
{
    SurfaceHolder z(TaperedStrip());
    SurfaceHolder zNew;
    const StPatchWidthMap map = MinWidths(z.p, NF_U);
    // An area without its center.
    EXPECT_EQ(99, st_MoveCpntAtNarrowPatch(Tol(), 0.06, NF_U, map, {{1, 1}}, {}, z.p, &zNew.p));
    EXPECT_EQ(99, st_MoveCpntToAvoidNarrowPatch(Tol(), 0.06, NF_U, 0.5, map, {}, {}, z.p, &zNew.p));
    EXPECT_EQ(99, st_MoveCpntPartiallyAtNarrowPatchIn1Dir(Tol(), 0.06, 2, z.p, &zNew.p));
    EXPECT_EQ(99, st_MoveCpntPartiallyAtNarrowPatch(Tol(), 0.06, nullptr, &zNew.p));
    EXPECT_EQ(99, st_MoveCpntTotallyAtNarrowPatch(Tol(), 0.06, z.p, nullptr));
    EXPECT_EQ(nullptr, zNew.p);
    TakeErrors();
}

// The faces of the clean cube: nothing is narrow, both drivers hand back
// the surfaces as they were.
TEST_F(NarrowPatchAreaMoveTest, CleanCubeSurfacesComeBackUnchanged)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double x = 1.1 * ax_GetTolAvoidSmallPatchBoundary(ax_GetModel());
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        SurfaceHolder zTotally, zPartly;
        ASSERT_EQ(0, st_MoveCpntTotallyAtNarrowPatch(adTol, x, pz, &zTotally.p));
        ASSERT_EQ(0, st_MoveCpntPartiallyAtNarrowPatch(adTol, x, pz, &zPartly.p));
        EXPECT_TRUE(SameSurface(pz, zTotally.p));
        EXPECT_TRUE(SameSurface(pz, zPartly.p));
    }
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
