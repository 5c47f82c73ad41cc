#include "vuq_cleaner/repair_steps/ax_MakeGeomPeriodicAll.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/heal_helper/ax_HandlePeriodicFailure.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

const std::vector<double> kCubicU = {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1};
const std::vector<double> kLinear = {0, 0, 1, 1};

// A tube around the z axis: six points per ring in u (the seam at (1, 0)
// with tangent (0, 1) at both ends), rings at z = 0 and 1 in v. dGap moves
// the last point of the upper ring along x.
std::vector<double> Tube(double dGap)
{
    const double xy[6][2] = {{1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 0}};
    std::vector<double> v;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {xy[i][0] + (i == 5 && j == 1 ? dGap : 0.0), xy[i][1], double(j)});
    return v;
}

// A square tube of degree 1 around the unit cube's sides, z = 0 and 1 in v,
// its seam at the middle of the front side; dGap moves the last point of
// the upper ring along x. The right side x = 1 is the span [2/7, 3/7].
std::vector<double> SquareTube(double dGap)
{
    const double xy[8][2] = {{0.5, 0}, {0.75, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0.25, 0}, {0.5, 0}};
    std::vector<double> v;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {xy[i][0] + (i == 7 && j == 1 ? dGap : 0.0), xy[i][1], double(j)});
    return v;
}

class MakeGeomPeriodicTest : public BrepCubeFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* TSur(int i) const { return m_zCube.vTSur[i]; }
    NF_SURFACE* Geom(int i) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(TSur(i), &pz));
        return pz;
    }
    static void Point(NF_SURFACE* pz, int iU, int iV, double* p) { ASSERT_EQ(0, ac_GetNbfCptOrd(1e-12, pz, iU, iV, p)); }
};

// A clean body (planes only) comes out of the body entry byte for byte.
TEST_F(MakeGeomPeriodicTest, CleanBodyArchiveUnchanged)
{
    const BrepArchiveBytes vBefore = BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_MakeGeomPeriodicInBody(Body(), 0));
    EXPECT_EQ(vBefore, BodyArchive(m_pzBody));
}

// Seam rows that already meet, and seam rows 0.001 apart at one of two
// cross indices: the first is left alone, the second closed exactly with a
// tangent-continuous seam; the new surface counts as closed.
TEST_F(MakeGeomPeriodicTest, AlmostClosedSurfaceIsClosedExactly)
{
    struct Case {
        double dGap;
        bool bChanged;
    } const aCase[] = {{0.0, false}, {5e-6, false}, {0.001, true}};
    // A trimmed surface without faces: the cube's faces do not lie on the
    // tube, so none of them could be given UV curves on it.
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pLone = zBuilder.AddPlaneTSur({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
    auto Lone = [pLone] {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pLone, &pz));
        return pz;
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dGap);
        GiveSurface(pLone, 4, 2, 6, 2, Tube(c.dGap), kCubicU, kLinear);
        const GeometrySnapshot zBefore = SnapSurface(Lone());
        erClear();
        EXPECT_EQ(0, st_MakeSurfacePeriodic(pLone, 0));
        int32_t nEntry = -1;
        ASSERT_EQ(0, erGetNum(&nEntry));
        EXPECT_EQ(0, nEntry);
        if (!c.bChanged) {
            EXPECT_EQ(zBefore, SnapSurface(Lone()));
            continue;
        }
        NF_SURFACE* pz = Lone();
        for (int j = 0; j < 2; ++j) {
            double a[3], b[3], p1[3], pn2[3];
            Point(pz, 0, j, a), Point(pz, 5, j, b), Point(pz, 1, j, p1), Point(pz, 4, j, pn2);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(a[k], b[k]) << j;
            // End tangent parallel to the start tangent.
            const double t0[3] = {p1[0] - a[0], p1[1] - a[1], p1[2] - a[2]};
            const double t1[3] = {b[0] - pn2[0], b[1] - pn2[1], b[2] - pn2[2]};
            const double cx = t0[1] * t1[2] - t0[2] * t1[1], cy = t0[2] * t1[0] - t0[0] * t1[2],
                         cz = t0[0] * t1[1] - t0[1] * t1[0];
            EXPECT_LT(std::sqrt(cx * cx + cy * cy + cz * cz), 1e-12) << j;
            EXPECT_GT(t0[0] * t1[0] + t0[1] * t1[1] + t0[2] * t1[2], 0.0);
        }
        int iFlag = -2;
        ASSERT_EQ(0, ac_GetNbfOpnCls(pz, 0, &iFlag));
        EXPECT_TRUE(iFlag == 1 || iFlag == -1) << iFlag;
    }
}

// The step's entries under the names of the healing step close an almost
// closed trimmed surface of the body, for the body and for every loaded
// body.
TEST_F(MakeGeomPeriodicTest, StepEntriesCloseTheBodysSurfaces)
{
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pLone = zBuilder.AddPlaneTSur({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
    for (const bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        GiveSurface(pLone, 4, 2, 6, 2, Tube(0.001), kCubicU, kLinear);
        erClear();
        EXPECT_EQ(0, bModel ? ax_MakeGeomClosedExactlyAll(0) : ax_MakeGeomClosedExactlyInBody(Body(), 0));
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pLone, &pz));
        for (int j = 0; j < 2; ++j) {
            double a[3], b[3];
            Point(pz, 0, j, a), Point(pz, 5, j, b);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(a[k], b[k]) << j;
        }
    }
    EXPECT_EQ(1, ax_MakeGeomClosedExactlyInBody(nullptr, 0));
    erClear();
}

// Closing replaces the surface, which takes the UV curves of the face on it
// away: they are computed again and lie on the face's edges.
TEST_F(MakeGeomPeriodicTest, ClosingGivesTheFaceItsUvCurvesAgain)
{
    const std::vector<double> vdKnot = {0, 0, 1.0 / 7, 2.0 / 7, 3.0 / 7, 4.0 / 7, 5.0 / 7, 6.0 / 7, 1, 1};
    GiveSurface(TSur(3), 2, 2, 8, 2, SquareTube(0.001), vdKnot, kLinear);
    AX_ELEMENT* pFace = m_zCube.vFace[3];
    AX_ELEMENT* pOwn = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pOwn));
    ASSERT_EQ(TSur(3), pOwn);
    ASSERT_EQ(0, ax_stfcpu(pFace));
    ASSERT_TRUE(FaceUvcsLieOnEdges(m_zCube, pFace, 1e-6));
    const GeometrySnapshot zBefore = SnapSurface(Geom(3));
    erClear();
    EXPECT_EQ(0, st_MakeSurfacePeriodic(TSur(3), 0));
    EXPECT_FALSE(zBefore == SnapSurface(Geom(3)));
    EXPECT_TRUE(FaceUvcsLieOnEdges(m_zCube, pFace, 1e-6));
}

// Two rows in the closing direction cannot be closed: "cannot be closed
// surface" and 1, the net kept; the step walks on past a failed surface.
TEST_F(MakeGeomPeriodicTest, TwoRowsCannotBeClosed)
{
    const std::vector<double> v = {0, 1, 0, 1, 1, 0, 2, 1, 0, 0, 1.001, 0, 1, 1, 0, 2, 1.001, 0};
    GiveSurface(TSur(0), 2, 2, 2, 3, v, kLinear, {0, 0, 0.5, 1, 1});
    const GeometrySnapshot zBefore = SnapSurface(Geom(0));
    const double adTol[3] = {1e-7, 1e-15, 1e-3};
    EXPECT_EQ(1, st_ModifySurfaceBoundary(adTol, 0, 2, 3, 0, Geom(0)));
    erClear();
    EXPECT_EQ(zBefore, SnapSurface(Geom(0)));
    EXPECT_EQ(0, ax_MakeGeomPeriodicInBody(Body(), 0));
    erClear();
    EXPECT_EQ(zBefore, SnapSurface(Geom(0)));
}

// A sphere-like net with poles at both ends of v: the pole lines are passed
// over when measuring (one apart pair is enough) and collapsed to row 0's
// point when closing.
TEST_F(MakeGeomPeriodicTest, PoleLinesArePassedOverAndCollapsed)
{
    // 4 rows in u, 4 cross indices in v; cross indices 0 and 3 are poles
    // (their points spread a little so that only the pass-over keeps them
    // out of the measure), cross index 1 is 0.001 apart, 2 coincides.
    std::vector<double> v;
    const double xy[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double z = j == 0 ? -1 : j == 3 ? 1 : (j == 1 ? -0.3 : 0.3);
            const double r = (j == 0 || j == 3) ? 0.0 : 1.0;
            const double dGap = i == 3 && j == 1 ? 0.001 : 0.0;
            v.insert(v.end(), {r * xy[i][0] + (j == 0 || j == 3 ? 0.01 * i : 0.0), r * xy[i][1] + dGap, z});
        }
    GiveSurface(TSur(0), 2, 2, 4, 4, v, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1});
    const double adTol[3] = {1e-7, 1e-15, 1e-3};
    int bAlmost = 0;
    double dGap = 0.0;
    ASSERT_EQ(0, st_IsSurfaceIntersectingBoundaries(adTol, 1e-5, Geom(0), 0, 4, 4, 3, &bAlmost, &dGap));
    EXPECT_EQ(1, bAlmost);
    EXPECT_NEAR(0.001, dGap, 1e-12);
    ASSERT_EQ(0, st_ModifySurfaceBoundary(adTol, 0, 4, 4, 3, Geom(0)));
    for (int j : {0, 3}) {
        double p0[3];
        Point(Geom(0), 0, j, p0);
        for (int i = 1; i < 4; ++i) {
            double p[3];
            Point(Geom(0), i, j, p);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(p0[k], p[k]) << i << " " << j;
        }
    }
    double a[3], b[3];
    Point(Geom(0), 0, 1, a), Point(Geom(0), 3, 1, b);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(a[k], b[k]);
}

// A seam gap above 0.0015 is not closed: a face that does not close on
// itself gets its base surface trimmed, and its trimmed surface carries
// the periodic-surface failure mark.
TEST_F(MakeGeomPeriodicTest, WideGapMarksTheFaceInstead)
{
    GiveSurface(TSur(0), 4, 2, 6, 2, Tube(0.002), kCubicU, kLinear);
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    AX_ELEMENT* pOwn = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pOwn));
    ASSERT_EQ(TSur(0), pOwn);
    erClear();
    EXPECT_EQ(0, st_MakeSurfacePeriodic(TSur(0), 0));
    erClear();
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pOwn));
    EXPECT_EQ(1u, MarksOf(pOwn, AX_ATTR_TYPE_PERIODIC_FAILURE).size());
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pOwn, &pz));
    double a[3], b[3];
    Point(pz, 0, 1, a), Point(pz, pz->ucpnt - 1, 1, b);
    EXPECT_GT(std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]), 1e-4);
}

// A lone trimmed surface that cannot be closed is broken at the middle of
// its closing direction: two marked pieces, which meet there, replace it.
TEST_F(MakeGeomPeriodicTest, LoneTrimmedSurfaceIsBrokenIntoMarkedPieces)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pLone = zBuilder.AddPlaneTSur({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
    GiveSurface(pLone, 4, 2, 6, 2, Tube(0.002), kCubicU, kLinear);
    int32_t iId = 0;
    ASSERT_EQ(0, ax_getidx(pLone, &iId));
    const std::vector<AX_ELEMENT*> vBefore = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR);
    erClear();
    EXPECT_EQ(0, st_MakeSurfacePeriodic(pLone, 0));
    erClear();
    AX_ELEMENT* pAgain = nullptr;
    EXPECT_FALSE(ax_SearchTSurById(iId, &pAgain) == 0 && pAgain != nullptr);
    erClear();
    std::vector<AX_ELEMENT*> vNew;
    for (AX_ELEMENT* p : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR))
        if (std::find(vBefore.begin(), vBefore.end(), p) == vBefore.end())
            vNew.push_back(p);
    ASSERT_EQ(2u, vNew.size());
    for (AX_ELEMENT* p : vNew)
        EXPECT_EQ(1u, MarksOf(p, AX_ATTR_TYPE_PERIODIC_FAILURE).size());
    NF_SURFACE *pz0 = nullptr, *pz1 = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(vNew[0], &pz0));
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(vNew[1], &pz1));
    double a[3], b[3];
    Point(pz0, pz0->ucpnt - 1, 0, a), Point(pz1, 0, 0, b);
    EXPECT_NEAR(0.0, std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]), 1e-6);
}

// A forbid-change trimmed surface is passed over with -100 and no record.
TEST_F(MakeGeomPeriodicTest, ForbidChangeIsPassedOver)
{
    GiveSurface(TSur(0), 4, 2, 6, 2, Tube(0.001), kCubicU, kLinear);
    MarkAllForbidChange(m_zCube);
    const GeometrySnapshot zBefore = SnapSurface(Geom(0));
    erClear();
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_MakeSurfacePeriodic(TSur(0), 0));
    int32_t nEntry = -1;
    ASSERT_EQ(0, erGetNum(&nEntry));
    EXPECT_EQ(0, nEntry);
    EXPECT_EQ(zBefore, SnapSurface(Geom(0)));
}

// The healing step runs only while its switch is set.
TEST_F(MakeGeomPeriodicTest, HealingStepFollowsSwitch)
{
    for (int iSwitch : {0, 1}) {
        GiveSurface(TSur(0), 4, 2, 6, 2, Tube(0.001), kCubicU, kLinear);
        const GeometrySnapshot zBefore = SnapSurface(Geom(0));
        ax_SetSwitch(AX_SW_MAKE_GEOM_PERIODIC, iSwitch);
        EXPECT_EQ(0, Exec_MakeGeomClosedExactlyAll(HealStepTarget{10, Body()}));
        EXPECT_EQ(iSwitch == 0, zBefore == SnapSurface(Geom(0)));
    }
    ax_SetSwitch(AX_SW_MAKE_GEOM_PERIODIC, 0);
}

// The edge pass: a closed edge whose curve ends 1e-4 from its vertex with
// end tangents 0.5 degrees apart gets both ends on the vertex with one
// tangent direction; an edge between two vertices keeps its curve.
TEST_F(MakeGeomPeriodicTest, ClosedEdgeCurveIsClosedAtItsVertex)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepPoint3 v = {3, 0, 0};
    AX_ELEMENT* pVertex = zBuilder.AddVertex(v);
    AX_ELEMENT* pLoopEdge = zBuilder.AddLineEdge(pVertex, pVertex);
    const double a = 0.5 * M_PI / 180;
    const double adP[7][3] = {{3, 0, 1e-4}, {3, 0.5, 0}, {2.5, 1, 0}, {1.5, 0, 0},
                              {2.5, -1, 0}, {3 - 0.5 * std::sin(a), -0.5 * std::cos(a), 0}, {3, 0, 0}};
    std::vector<double> vd;
    for (const auto& p : adP)
        vd.insert(vd.end(), {p[0], p[1], p[2], 1.0});
    const double adKnot[11] = {0, 0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 7, vd.data(), adKnot, 3, 0, &pz));
    pz->type = NW_TYPE_GENERAL;
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pLoopEdge, &pCurve));
    ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pz));
    nwFreNbs(&pz);
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzLine));
    const GeometrySnapshot zLine = SnapCurve(pzLine);

    erClear();
    EXPECT_EQ(0, ax_MakeEdgeGeomPeriodicInBody(Body()));
    erClear();
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzLine));
    EXPECT_EQ(zLine.vdData, SnapCurve(pzLine).vdData);

    NW_CURVE* pzNew = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pLoopEdge, &pzNew));
    const double adTol[3] = {1e-7, 1e-15, 1e-3};
    double p0[3], p1[3], t0[3], t1[3];
    ASSERT_EQ(0, gm_GetNbcTerminals(adTol, pzNew, 1, p0, p1, t0, t1));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(v[k], p0[k], 1e-12);
        EXPECT_NEAR(v[k], p1[k], 1e-12);
    }
    const double c[3] = {t0[1] * t1[2] - t0[2] * t1[1], t0[2] * t1[0] - t0[0] * t1[2], t0[0] * t1[1] - t0[1] * t1[0]};
    const double n0 = std::sqrt(t0[0] * t0[0] + t0[1] * t0[1] + t0[2] * t0[2]);
    const double n1 = std::sqrt(t1[0] * t1[0] + t1[1] * t1[1] + t1[2] * t1[2]);
    EXPECT_LT(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / (n0 * n1), 1e-9);
    EXPECT_GT(t0[0] * t1[0] + t0[1] * t1[1] + t0[2] * t1[2], 0.0);
}

}  // namespace

namespace {

// A seamless face that closes on a surface too wide open to be closed
// exactly: with the trim option the close test trims the face onto a
// trimmed surface of its own, and the given trimmed surface goes with its
// geometry. The break then works on the face's new surface (and is refused
// by that service for now) instead of reading the surface that went.
TEST_F(MakeGeomPeriodicTest, ClosedFaceTrimmedByTheCloseTestIsBrokenOnItsNewSurface)
{
    // tol1 = 0.005: the 0.002 seam counts as closed for the face, not for
    // the exact closing (0.0015).
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.5));
    GiveSurface(TSur(0), 4, 2, 6, 2, Tube(0.002), kCubicU, kLinear);
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    ax_SetSwitch(AX_SW_TRIM_SURFACE, 1);
    erClear();
    EXPECT_EQ(54, st_MakeSurfacePeriodic(TSur(0), 1));
    erClear();
    ax_SetSwitch(AX_SW_TRIM_SURFACE, 0);
    AX_ELEMENT* pOwn = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pOwn));
    ASSERT_NE(nullptr, pOwn);
    EXPECT_NE(TSur(0), pOwn);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pOwn, &pz));
    double a[3], b[3];
    Point(pz, 0, 1, a), Point(pz, pz->ucpnt - 1, 1, b);
    EXPECT_NEAR(0.002, std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]), 1e-9);
}

}  // namespace
