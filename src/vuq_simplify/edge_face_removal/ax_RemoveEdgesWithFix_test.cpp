// Removal of edge chains from a face's loop with the gap closed again, on
// faces built with the kernel's creators and judged by their areas, edge
// counts and vertices.
#include "vuq_simplify/edge_face_removal/ax_RemoveEdgesWithFix.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_uv/ax_stfcpu.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class RemoveEdgesWithFixTest : public fetest::FaceExtensionFixture {
protected:
    void SetUp() override
    {
        fetest::FaceExtensionFixture::SetUp();
        // The UV tolerances a model read from a file carries.
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 1, 1e-9));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // From the face's mesh, which is made once and kept: measured only
    // after the change.
    static double Area(AX_ELEMENT* pzFace)
    {
        EXPECT_EQ(0, ax_stfcpu(pzFace));
        const double adMeshTol[2] = {0.0005, 2.0};
        double d = -1;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pzFace, &d));
        return d;
    }
    static int EdgeCount(AX_ELEMENT* pzFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzFace, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    static int LoopCount(AX_ELEMENT* pzFace)
    {
        int n = 0;
        EXPECT_EQ(0, ax_gnlpfc(pzFace, &n));
        return n;
    }
    static int32_t IdOf(AX_ELEMENT* pz)
    {
        int32_t iId = -1;
        EXPECT_EQ(0, ax_getidx(pz, &iId));
        return iId;
    }
    // By id: a handle of a deleted element must not be read.
    bool Exists(char cType, int32_t iId)
    {
        AX_ELEMENT* pz = nullptr;
        const bool b = ax_SearchElementByIdInBody(m_pzBody, cType, iId, &pz) == 0 && pz != nullptr;
        erClear();
        return b;
    }
    // The square [0,2]² with its corner (2,2) cut off by the chamfer edge
    // from (2,1) to (1,2): edges 0 bottom, 1 right, 2 chamfer, 3 top, 4 left.
    PolygonFace Chamfered() { return Polygon({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 2, 0}}); }
    double m_adTol[3] = {};
};

TEST_F(RemoveEdgesWithFixTest, AChamferIsClosedByTheContinuedNeighbours)
{
    PolygonFace z = Chamfered();
    EXPECT_EQ(0, ax_RemoveEdgesWithFix(m_adTol, 1, &z.vEdge[2]));
    // The right side and the top run on to the old corner and are joined
    // with their continuations: the full square.
    EXPECT_NEAR(4.0, Area(z.pFace), 1e-3);
    EXPECT_EQ(4, EdgeCount(z.pFace));
}

TEST_F(RemoveEdgesWithFixTest, AContinuationThatRunsIntoTheOtherNeighbourTrimsIt)
{
    // The right side, continued upwards from (4,2), meets the top edge from
    // (5,3) to (0,3) at (4,3): the top edge is cut there and its overhang
    // goes with the removed edge.
    PolygonFace z = Polygon({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {5, 3, 0}, {0, 3, 0}});
    EXPECT_EQ(0, ax_RemoveEdgesWithFix(m_adTol, 1, &z.vEdge[2]));
    EXPECT_NEAR(12.0, Area(z.pFace), 1e-3);
    EXPECT_EQ(4, EdgeCount(z.pFace));
}

TEST_F(RemoveEdgesWithFixTest, ACornerSharperThanTheAngleFallsBackToTheLine)
{
    PolygonFace z = Chamfered();
    // The continuations meet at 90°: with a limit of 100° the line between
    // the gap points closes the loop again, which is where the chamfer was.
    EXPECT_EQ(0, ax_RemoveEdgesWithFix(m_adTol, 100.0, 1, &z.vEdge[2]));
    EXPECT_NEAR(3.5, Area(z.pFace), 1e-3);
    EXPECT_EQ(5, EdgeCount(z.pFace));
}

TEST_F(RemoveEdgesWithFixTest, TwoEdgesBecomeOneRoundCurve)
{
    PolygonFace z = Polygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    AX_ELEMENT* apzChain[2] = {z.vEdge[2], z.vEdge[1]}; // against loop order
    AX_ELEMENT* pzNew = nullptr;
    EXPECT_EQ(0, ax_RemoveEdgesWithRoundFix(m_adTol, 2, apzChain, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    // Triangle (0,0),(2,0),(0,2) plus 2/3 of the triangle under the
    // quadratic Bezier curve with its corner at (2,2).
    EXPECT_NEAR(2.0 + 4.0 / 3.0, Area(z.pFace), 2e-3);
    EXPECT_EQ(3, EdgeCount(z.pFace));
    EXPECT_EQ(99, ax_RemoveEdgesWithRoundFix(m_adTol, 1, apzChain, nullptr));
}

TEST_F(RemoveEdgesWithFixTest, WholeLoops)
{
    SquareFace zHoled = Square({0, 0, 0}, 2.0, true);
    ASSERT_EQ(2, LoopCount(zHoled.pFace));
    std::vector<AX_ELEMENT*> vHole(zHoled.vEdge.begin() + 4, zHoled.vEdge.end());
    std::vector<int32_t> vHoleId;
    for (AX_ELEMENT* pz : vHole)
        vHoleId.push_back(IdOf(pz));
    EXPECT_EQ(0, ax_RemoveEdgesWithFix(m_adTol, static_cast<int>(vHole.size()), vHole.data()));
    EXPECT_EQ(1, LoopCount(zHoled.pFace));
    for (int32_t iId : vHoleId)
        EXPECT_FALSE(Exists(AX_TYPE_EDGE, iId));
    EXPECT_NEAR(4.0, Area(zHoled.pFace), 1e-3);

    PolygonFace z = Polygon({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}});
    const int32_t iFace = IdOf(z.pFace);
    EXPECT_EQ(0, ax_RemoveEdgesWithFix(m_adTol, 3, z.vEdge.data()));
    EXPECT_FALSE(Exists(AX_TYPE_FACE, iFace));
}

TEST_F(RemoveEdgesWithFixTest, ChainsThatAreNoRunOfOneLoopAreRefused)
{
    PolygonFace z = Chamfered();
    // Bottom and chamfer are not next to each other.
    AX_ELEMENT* apzApart[2] = {z.vEdge[0], z.vEdge[2]};
    EXPECT_EQ(-1, ax_RemoveEdgesWithFix(m_adTol, 2, apzApart));
    PolygonFace zOther = Polygon({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}});
    AX_ELEMENT* apzTwoFaces[2] = {z.vEdge[0], zOther.vEdge[0]};
    EXPECT_EQ(-1, ax_RemoveEdgesWithFix(m_adTol, 2, apzTwoFaces));
    EXPECT_EQ(5, EdgeCount(z.pFace));
    for (AX_ELEMENT* pz : z.vEdge)
        EXPECT_TRUE(Exists(AX_TYPE_EDGE, IdOf(pz)));
    EXPECT_NEAR(3.5, Area(z.pFace), 1e-3);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_RemoveEdgesWithFix(m_adTol, 0, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_RemoveEdgesWithFix", "err input"));
}

TEST_F(RemoveEdgesWithFixTest, ChainOrderDoesNotMatter)
{
    PolygonFace z = Polygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}});
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(z.pFace, &pzLoop));
    AX_ELEMENT* apzForward[2] = {z.vEdge[1], z.vEdge[2]};
    AX_ELEMENT* apzBackward[2] = {z.vEdge[2], z.vEdge[1]};
    AX_ELEMENT* apzPair[2] = {};
    StUvcChain vA, vB;
    ASSERT_EQ(0, st_GetNeighbourUVCurve(2, apzForward, pzLoop, 0, apzPair, &vA));
    AX_ELEMENT* apzPairB[2] = {};
    ASSERT_EQ(0, st_GetNeighbourUVCurve(2, apzBackward, pzLoop, 0, apzPairB, &vB));
    EXPECT_EQ(vA, vB);
    EXPECT_EQ(apzPair[0], apzPairB[0]);
    EXPECT_EQ(apzPair[1], apzPairB[1]);
    ASSERT_EQ(2u, vA.size());
}

TEST_F(RemoveEdgesWithFixTest, ANewBoundaryMustKeepTheLoopsOrientation)
{
    PolygonFace z = Polygon({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    // The parameter-plane points of the corners, from the edges' curves.
    auto uv = [&](AX_ELEMENT* pzEdge, bool bEnd) {
        AX_ELEMENT* pzUvc = nullptr;
        EXPECT_EQ(0, ax_GetEdgeFirstUvc(pzEdge, &pzUvc));
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D));
        StUvPoint a{}, b{};
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, pz2D, 0, a.data(), b.data(), nullptr, nullptr));
        return bEnd ? b : a;
    };
    const StUvPoint o = uv(z.vEdge[0], false), x = uv(z.vEdge[0], true), y = uv(z.vEdge[3], false);
    auto at = [&](double s, double t) {
        return StUvPoint{o[0] + s * (x[0] - o[0]) / 2 + t * (y[0] - o[0]) / 2,
                         o[1] + s * (x[1] - o[1]) / 2 + t * (y[1] - o[1]) / 2, 0.0};
    };
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(z.pFace, &pzLoop));
    AX_ELEMENT* apzChain[2] = {z.vEdge[1], z.vEdge[2]};
    AX_ELEMENT* apzPair[2] = {};
    StUvcChain vChain;
    ASSERT_EQ(0, st_GetNeighbourUVCurve(2, apzChain, pzLoop, 0, apzPair, &vChain));
    // The diagonal leaves a counter-clockwise triangle; a detour through
    // (-10,-10) turns the loop clockwise.
    EXPECT_TRUE(st_IsUVPointInSurface(m_adTol, z.pFace, {at(2, 0), at(0, 2)}, vChain));
    EXPECT_FALSE(st_IsUVPointInSurface(m_adTol, z.pFace, {at(2, 0), at(-10, -10), at(0, 2)}, vChain));
    // The diagonal crosses nothing but the replaced curves; across the
    // bottom edge it crosses.
    NW_CURVE* pzLine = nullptr;
    const StUvPoint a = at(2, 0), b = at(0, 2), c = at(1, -1), d = at(1, 1);
    ASSERT_EQ(0, gm_CreateLineNbc(a.data(), b.data(), &pzLine));
    const double adUvTol[3] = {1e-6, 1e-9, 0.0};
    const StUvPoint azContact[2] = {a, b};
    const std::set<AX_ELEMENT*> zSkip(vChain.begin(), vChain.end());
    EXPECT_FALSE(st_IsIntersectInFace(m_adTol, adUvTol, pzLine, z.pFace, zSkip, azContact));
    nwFreNbs(&pzLine);
    ASSERT_EQ(0, gm_CreateLineNbc(c.data(), d.data(), &pzLine));
    const StUvPoint azFar[2] = {d, d};
    EXPECT_TRUE(st_IsIntersectInFace(m_adTol, adUvTol, pzLine, z.pFace, zSkip, azFar));
    nwFreNbs(&pzLine);
}

TEST(ConnectingCurveLinesTest, CornerOfTwoTangentLines)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-4};
    struct Case {
        StUvPoint p0, d0, p1, d1;
        int iRc;
        StUvPoint x;
    };
    const Case aCase[] = {
        // Perpendicular tangents meet at the corner of the two edges.
        {{2, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, 0, {2, 2, 0}},
        // P1 + D1 on the first line: exactly that point.
        {{0, 0, 0}, {1, 0, 0}, {3, 1, 0}, {-1, -1, 0}, 0, {2, 0, 0}},
        // Parallel tangents (a U-shaped chain): no corner.
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, -1, {0, 0, 0}},
    };
    for (const Case& c : aCase) {
        const StUvPoint azP[2] = {c.p0, c.p1};
        const StUvPoint azD[2] = {c.d0, c.d1};
        StUvPoint x{};
        EXPECT_EQ(c.iRc, st_CalcIntersect2UVLines(adTol, azP, azD, &x));
        if (c.iRc == 0) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.x[k], x[k], 1e-12);
        }
    }
    const StUvPoint azP[2] = {};
    EXPECT_EQ(99, st_CalcIntersect2UVLines(adTol, azP, azP, nullptr));
}

} // namespace
