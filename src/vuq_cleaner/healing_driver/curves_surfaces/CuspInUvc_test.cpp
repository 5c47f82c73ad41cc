#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCuspInUvcAll.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealCuspUvcOnBoundary.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_HealEdgeOnBoundaryAll.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_uv/ax_stfcpu.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using axtest::BrepListOf;
using degentest::P3;

// The unit cube whose top is split into the corner face x >= 0.5,
// y <= 0.5 and the rest by the edge from P1 (0.5, 0, 1) to P3 (1, 0.5, 1),
// whose curve is the polyline P1, M, P3 with M at the knot s.
struct CornerSplitBox {
    std::vector<AX_ELEMENT*> vFace;  // bottom, front, right, back, left, corner, rest
    AX_ELEMENT* pSplit = nullptr;
};

class CuspInUvcTest : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ax_ClearAllSwitch();
    }
    void TearDown() override
    {
        ax_ClearAllSwitch();
        RepairStepCubeFixture::TearDown();
    }

    // The edge's curve becomes the polyline through the points at the knots
    // (0, interior knots, 1).
    static void GivePolyline(AX_ELEMENT* pEdge, const std::vector<P3>& vPoint, const std::vector<double>& vInner)
    {
        std::vector<double> vCpnt, vKnot = {0.0, 0.0};
        for (const P3& p : vPoint)
            vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
        vKnot.insert(vKnot.end(), vInner.begin(), vInner.end());
        vKnot.insert(vKnot.end(), {1.0, 1.0});
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, static_cast<int32_t>(vPoint.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
        pz->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_ReplaceCurveGeometry(pCurve, pz));
        nwFreNbs(&pz);
    }

    CornerSplitBox CornerSplit(const P3& m, double s)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const std::vector<P3> vP = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0},   {0, 1, 0}, {0, 0, 1},
                                    {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0.5, 0, 1}, {1, 0.5, 1}};
        std::vector<AX_ELEMENT*> v;
        for (const P3& p : vP)
            v.push_back(b.AddVertex(p));
        auto edge = [&](int i, int j) { return b.AddLineEdge(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]); };
        AX_ELEMENT *e01 = edge(0, 1), *e12 = edge(1, 2), *e23 = edge(2, 3), *e30 = edge(3, 0);
        AX_ELEMENT *e04 = edge(0, 4), *e15 = edge(1, 5), *e26 = edge(2, 6), *e37 = edge(3, 7);
        AX_ELEMENT *e48 = edge(4, 8), *e85 = edge(8, 5), *e59 = edge(5, 9), *e96 = edge(9, 6);
        AX_ELEMENT *e67 = edge(6, 7), *e74 = edge(7, 4), *e89 = edge(8, 9);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        const std::vector<std::vector<axtest::BrepEdgeUse>> vLoop = {
            {{e30, -1}, {e23, -1}, {e12, -1}, {e01, -1}},            // bottom
            {{e01, 1}, {e15, 1}, {e85, -1}, {e48, -1}, {e04, -1}},  // front
            {{e12, 1}, {e26, 1}, {e96, -1}, {e59, -1}, {e15, -1}},  // right
            {{e23, 1}, {e37, 1}, {e67, -1}, {e26, -1}},              // back
            {{e30, 1}, {e04, 1}, {e74, -1}, {e37, -1}},              // left
            {{e59, 1}, {e89, -1}, {e85, 1}},                         // corner, its plane over the square
            {{e48, 1}, {e89, 1}, {e96, 1}, {e67, 1}, {e74, 1}},      // rest
        };
        CornerSplitBox z;
        for (const auto& vUses : vLoop)
            z.vFace.push_back(b.AddPlanarFace(pShell, vUses));
        z.pSplit = e89;
        GivePolyline(e89, {vP[8], m, vP[9]}, {s});
        return z;
    }

    static AX_ELEMENT* UvcOn(AX_ELEMENT* pEdge, AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* pUvc : BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* p = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pUvc, &p));
            if (p == pFace)
                return pUvc;
        }
        return nullptr;
    }
    static int FlagOf(AX_ELEMENT* pUvc)
    {
        int i = -99;
        EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &i));
        return i;
    }
    // Whether the body has a vertex at p.
    bool HasVertexAt(const P3& p) const
    {
        for (AX_ELEMENT* pVertex : BrepListOf(Body(), AX_LIST_BODY_VERTEX)) {
            const P3 q = degentest::VertexPoint(pVertex);
            if (std::fabs(q[0] - p[0]) + std::fabs(q[1] - p[1]) + std::fabs(q[2] - p[2]) < 1e-9)
                return true;
        }
        return false;
    }
    int Count(int iList) const { return static_cast<int>(BrepListOf(Body(), iList).size()); }
    static double OuterArea(AX_ELEMENT* pFace) { return degentest::LoopArea(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)); }
    static int OuterUses(AX_ELEMENT* pFace)
    {
        return static_cast<int>(BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
    }
    static P3 CurveAt(AX_ELEMENT* pEdge, double t)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        const double adTol[2] = {1e-4, 1e-12};
        P3 p = {-99, -99, -99};
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    }
    void ComputeUv(const std::vector<AX_ELEMENT*>& vFace) const
    {
        for (AX_ELEMENT* pFace : vFace)
            ASSERT_EQ(0, ax_stfcpu(pFace));
    }
};

// The split edge of the cube's top, a polyline: turning at the corner M
// (0.5, 0.5, 1) both its UV curves have a cusp there, one break (the two
// parameters are one) and the corner face becomes the square of area 0.25
// with four uses. Running near the diagonal through M (0.76, 0.24, 1), it
// turns by 4.6 degrees, no kink below AngleTol4BreakingUvc (10), but its
// knot is only C0: the knot-continuity test (bit 4) breaks it at M, and the
// corner face becomes the quadrilateral of area 0.125 - 0.005. Vertices 10
// -> 11, edges 15 -> 16; the shell stays closed, the volume and the top's
// area stay 1.
TEST_F(CuspInUvcTest, BodyFormBreaksSplitEdgeAtItsCusp)
{
    struct Case {
        const char* acName;
        P3 m;
        int iSwitch;
        bool bBreak;
        double dCorner;
        int nCornerUses;
    };
    const Case aCase[] = {
        {"corner, kink test", {0.5, 0.5, 1}, 1, true, 0.25, 4},
        {"corner, knot continuity", {0.5, 0.5, 1}, 5, true, 0.25, 4},
        {"corner, boundary repair only", {0.5, 0.5, 1}, 2, false, 0.125, 3},
        {"diagonal, kink test", {0.76, 0.24, 1}, 1, false, 0.125, 3},
        {"diagonal, knot continuity", {0.76, 0.24, 1}, 5, true, 0.12, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const CornerSplitBox z = CornerSplit(c.m, 0.5);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ax_SetSwitch(AX_SW_BREAK_CUSP_IN_UVC, c.iSwitch);
        EXPECT_EQ(0, ax_BreakCuspInUvcInBody(Body(), 1, 0, 0));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(c.bBreak ? 11 : 10, Count(AX_LIST_BODY_VERTEX));
        EXPECT_EQ(c.bBreak ? 16 : 15, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(c.bBreak, HasVertexAt(c.m));
        EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(c.dCorner, OuterArea(z.vFace[5]), 1e-12);
        EXPECT_NEAR(1.0 - c.dCorner, OuterArea(z.vFace[6]), 1e-12);
        EXPECT_EQ(c.nCornerUses, OuterUses(z.vFace[5]));
        EXPECT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
    }
}

// The model form reaches the body; switch 95 DIVIDE_SELFINT_FACE at 5
// is held at 2 for the division of the faces around the pieces and is 5
// again afterwards.
TEST_F(CuspInUvcTest, ModelFormWithFaceDivisionPutsSwitch95Back)
{
    CornerSplit({0.5, 0.5, 1}, 0.5);
    ax_SetSwitch(AX_SW_BREAK_CUSP_IN_UVC, 1);
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 5);
    EXPECT_EQ(0, ax_BreakCuspInUvcAll(1, 0, 1));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(5, ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr));
    EXPECT_EQ(16, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(HasVertexAt({0.5, 0.5, 1}));
}

// A break whose pieces keep showing cusps ends: at the depth limit the edge
// is left whole with its record; one level above it the edge breaks and
// its cusp-free pieces pass.
TEST_F(CuspInUvcTest, NestedBreaksStopAtTheDepthLimit)
{
    const CornerSplitBox z = CornerSplit({0.5, 0.5, 1}, 0.5);
    ComputeUv({z.vFace[5], z.vFace[6]});
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(AX_BREAK_CUSP_TOO_DEEP, st_BreakCuspInUvc4Edge(z.pSplit, 1, 0, AX_BREAK_CUSP_MAX_DEPTH));
        EXPECT_TRUE(zLog.HasName("ax_BreakCuspInUvc4Edge"));
    }
    EXPECT_EQ(15, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, st_BreakCuspInUvc4Edge(z.pSplit, 1, 0, AX_BREAK_CUSP_MAX_DEPTH - 1));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(16, Count(AX_LIST_BODY_EDGE));
    EXPECT_TRUE(HasVertexAt({0.5, 0.5, 1}));
}

// UV curves flagged as lying on a surface boundary are not kink-tested:
// the edge stays whole.
TEST_F(CuspInUvcTest, UvCurvesOnABoundaryAreNotTested)
{
    const CornerSplitBox z = CornerSplit({0.5, 0.5, 1}, 0.5);
    ComputeUv({z.vFace[5], z.vFace[6]});
    for (AX_ELEMENT* pUvc : BrepListOf(z.pSplit, AX_LIST_EDGE_UVC))
        ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 3));
    EXPECT_EQ(0, ax_BreakCuspInUvc4Edge(z.pSplit, 1, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(15, Count(AX_LIST_BODY_EDGE));
}

// The clean cube under every treatment, with face division: once its UV
// curves are computed as the cusp breaking first computes them, nothing
// changes.
TEST_F(CuspInUvcTest, CleanCubeIsLeftAsItWas)
{
    ASSERT_EQ(0, ax_CalculateUVInBody(m_pzBody, AX_UV_CALC_ALL_FACES, 1, 0, 0));
    const axtest::BrepArchiveBytes vBefore = Archive();
    ax_SetSwitch(AX_SW_BREAK_CUSP_IN_UVC, 7);
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 1);
    EXPECT_EQ(0, ax_BreakCuspInUvcInBody(Body(), 1, 1, 1));
    EXPECT_EQ(0, ax_BreakCuspInUvcAll(0, 0, 0));
    EXPECT_EQ(0, ax_HealCuspUvcOnBoundaryInBody(Body()));
    EXPECT_EQ(0, ax_HealEdgeOnBoundaryInBody(Body()));
    EXPECT_EQ(0, ax_HealEdgeOnBoundaryAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(1, ax_BreakCuspInUvcInBody(nullptr, 0, 0, 0));
    EXPECT_EQ(1, ax_HealCuspUvcOnBoundaryInBody(nullptr));
    EXPECT_EQ(1, ax_HealEdgeOnBoundaryInBody(nullptr));
    EXPECT_EQ(3, TakeErrors());
}

// The cube's front top edge (0, 0, 1) .. (1, 0, 1), a polyline through M
// (the fitting tolerance raised to model tolerance 0, 0.01, so that its
// UV curves can be made): with M = (0.5, 0.004, 1) its UV curve on the top
// has a cusp of 0.92 degrees (above AngleTol4CheckingBoundary, 0.5) and
// lies within model tolerance 0 of the top's side v = 0, so the edge takes
// that side's straight piece and the UV curve the side's flag: 1 for the
// whole side, 11 for part of it when the top's surface reaches on to
// x = 2. With M = (0.5, 0.004, 0.996) its UV curve on the front has a cusp
// too: the edge is left alone.
TEST_F(CuspInUvcTest, EdgeAlongABoundaryTakesTheBoundarysPiece)
{
    struct Case {
        const char* acName;
        P3 m;
        bool bWideTop;
        bool bHealed;
        int iFlag;
    };
    const Case aCase[] = {
        {"whole side", {0.5, 0.004, 1}, false, true, 1},
        {"part of the side", {0.5, 0.004, 1}, true, true, 11},
        {"cusps on both faces", {0.5, 0.004, 0.996}, false, false, 0},
    };
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.01));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        AX_ELEMENT* pEdge = m_zCube.vEdge[4];
        AX_ELEMENT* pTop = m_zCube.vFace[1];
        AX_ELEMENT* pFront = m_zCube.vFace[2];
        if (c.bWideTop)
            axtest::GiveSurface(m_zCube.vTSur[1], 2, 2, 2, 2, {0, 0, 1, 0, 1, 1, 2, 0, 1, 2, 1, 1}, {0, 0, 1, 1},
                                {0, 0, 1, 1});
        GivePolyline(pEdge, {{0, 0, 1}, c.m, {1, 0, 1}}, {0.5});
        ComputeUv({pTop, pFront});
        ASSERT_EQ(0, ax_SetUvcBndFlag(UvcOn(pEdge, pTop), 0));
        ASSERT_EQ(0, ax_SetUvcBndFlag(UvcOn(pEdge, pFront), 0));
        EXPECT_EQ(0, ax_HealCuspUvcOnBoundary4Edge(pEdge));
        EXPECT_EQ(0, TakeErrors());
        const P3 q = CurveAt(pEdge, 0.5);
        const P3 want = c.bHealed ? P3{0.5, 0, 1} : c.m;
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(want[k], q[k], 1e-12) << k;
        EXPECT_EQ(c.iFlag, FlagOf(UvcOn(pEdge, pTop)));
        EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// Before approximation: the cube's front top edge, a polyline through
// (0.5, 0.004, 1) whose UV curve on the top is flagged as lying on the
// top's whole side v = 0. Approximated as switch 7 APPROXIMATE_CRV asks, it
// would leave that side by more than the fitting tolerance, so the edge is
// healed onto the side: straight through (0.5, 0, 1). Without the
// approximation nothing would move it, and it stays.
TEST_F(CuspInUvcTest, EdgeOnABoundaryIsHealedBeforeApproximation)
{
    for (const int iApproximate : {0, 1}) {
        SCOPED_TRACE(iApproximate);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        AX_ELEMENT* pEdge = m_zCube.vEdge[4];
        const P3 m = {0.5, 0.004, 1};
        GivePolyline(pEdge, {{0, 0, 1}, m, {1, 0, 1}}, {0.5});
        ASSERT_EQ(0, ax_SetUvcBndFlag(UvcOn(pEdge, m_zCube.vFace[1]), 1));
        ASSERT_EQ(0, ax_SetUvcBndFlag(UvcOn(pEdge, m_zCube.vFace[2]), 2));
        ax_SetSwitch(AX_SW_APPROXIMATE_CRV, iApproximate);
        EXPECT_EQ(0, ax_HealEdgeOnBoundaryInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        const P3 q = CurveAt(pEdge, 0.5);
        const P3 want = iApproximate != 0 ? P3{0.5, 0, 1} : m;
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(want[k], q[k], 1e-9) << k;
        EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

}  // namespace
