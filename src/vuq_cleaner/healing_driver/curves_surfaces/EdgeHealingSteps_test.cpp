// Edge healing on faces, rough edge healing, vertex recalculation and the
// approximation steps, on the factory cube with a planted defect: an edge
// drifted off its faces, a vertex moved off its corner, an edge curve
// carrying needless knots; the clean cube stays as it was.
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateCreasedSurfaceAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateCurveIntoBezierAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateSurfaceIntoBezierAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_HealEdgeRoughlyAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_cvacbz.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_cvasbz.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_hlega2.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_stvxcd.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/factory/ax_MarkRemovableEdge.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using healtest::P3;

class EdgeHealingStepsTest : public healtest::HealBodyFixture {
protected:
    // Fitting tolerance 0.02, which raises model tolerance 0 to 0.04.
    void SetUp() override
    {
        HealBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.02));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        double dTol0 = 0.0;
        ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
        ASSERT_DOUBLE_EQ(0.04, dTol0);
        erClear();
    }
    AX_ELEMENT* BodyElement() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The model forms walk the loaded bodies.
    void MakeCurrentLoaded() const { ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1)); }
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    static int DistinctKnots(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        int n = -1;
        KutAxBlock<double> zKnot;
        EXPECT_EQ(0, gm_GetNbcKnots(1e-12, pz, &n, zKnot.Out()));
        return n;
    }
    // Edge's curve replaced by the cubic from its start to its end vertex
    // over [0, 1] with interior knots 0.2, 0.4, 0.6, 0.8: five spans of one
    // straight line (control points at the Greville abscissae).
    void GiveNeedlessKnots(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT *pV0 = nullptr, *pV1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pV0, &pV1));
        const P3 a = At(pV0), b = At(pV1);
        const std::vector<double> vKnot = {0, 0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1, 1, 1};
        std::vector<double> vCpnt;
        for (int i = 0; i < 8; ++i) {
            const double s = (vKnot[i + 1] + vKnot[i + 2] + vKnot[i + 3]) / 3.0;
            vCpnt.insert(vCpnt.end(), {a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), a[2] + s * (b[2] - a[2]), 1.0});
        }
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(4, 8, vCpnt.data(), vKnot.data(), 3, 0, &pz));
        geotest::CurvePtr p(pz);
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_UpdateCurveGeometry2(pCurve, p.get(), 1));
    }
};

// The patches of a trimmed surface's geometry.
int Patches(AX_ELEMENT* pTSur)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    int n[2] = {0, 0};
    for (int iDir : {0, 1}) {
        KutAxBlock<double> zKnot;
        EXPECT_EQ(0, gm_GetNbfKnots(1e-12, pz, iDir, &n[iDir], zKnot.Out()));
    }
    return (n[0] - 1) * (n[1] - 1);
}

// The trimmed surface's bilinear net carried as a bicubic of 3 x 3 patches
// over the same parameters (control points at the Greville abscissae), so
// that every point and every uv-curve stays where it was.
void GiveNeedlessPatches(AX_ELEMENT* pTSur)
{
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    ASSERT_EQ(2, pz->uord);
    ASSERT_EQ(2, pz->vord);
    const double u0 = pz->uknot[0], u1 = pz->uknot[3], v0 = pz->vknot[0], v1 = pz->vknot[3];
    auto Knots = [](double a, double b) {
        return std::vector<double>{a, a, a, a, a + (b - a) / 3, a + 2 * (b - a) / 3, b, b, b, b};
    };
    const std::vector<double> vU = Knots(u0, u1), vV = Knots(v0, v1);
    std::vector<double> vCpnt;
    for (int j = 0; j < 6; ++j) {
        const double t = ((vV[j + 1] + vV[j + 2] + vV[j + 3]) / 3 - v0) / (v1 - v0);
        for (int i = 0; i < 6; ++i) {
            const double s = ((vU[i + 1] + vU[i + 2] + vU[i + 3]) / 3 - u0) / (u1 - u0);
            const double w[4] = {(1 - s) * (1 - t), s * (1 - t), (1 - s) * t, s * t};
            for (int k = 0; k < 3; ++k)
                vCpnt.push_back(w[0] * pz->cpnt[k] + w[1] * pz->cpnt[4 + k] + w[2] * pz->cpnt[8 + k] +
                                w[3] * pz->cpnt[12 + k]);
            vCpnt.push_back(1.0);
        }
    }
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, nfStNURB(4, 4, 6, 6, vCpnt.data(), vU.data(), vV.data(), &pzNew));
    geotest::SurfacePtr p(pzNew);
    AX_ELEMENT* pSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
    ASSERT_EQ(0, ax_UpdateSurfGeometry2(pSurface, p.get(), AX_UV_MODE_KEEP));
}

// The cube's upright edge at the origin moved by (0.03, 0.04, 0), 0.03 and
// 0.04 off its faces (model tolerance 0 is 0.04, the fitting tolerance
// 0.02). The healing on faces brings it back onto its planes; the rough
// healing refits it between its vertices to within the fitting tolerance,
// on planes and on free-form faces alike. The corners stay, the shell stays
// closed and the volume 1.
TEST_F(EdgeHealingStepsTest, EdgeWithAGapIsHealedOntoItsFaces)
{
    struct Case {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fnRun;
        std::vector<bool> vPlanes;
        double dGapAfter;
    };
    const Case azCase[] = {
        {"ax_HealEdgeOnFaceInBody", ax_HealEdgeOnFaceInBody, {true}, 1e-9},
        {"ax_hlega2", [](AX_ELEMENT*) { return ax_hlega2(); }, {true}, 1e-9},
        {"ax_HealEdgeRoughlyInBody", ax_HealEdgeRoughlyInBody, {true, false}, 0.02},
        {"ax_HealEdgeRoughlyAll", [](AX_ELEMENT*) { return ax_HealEdgeRoughlyAll(); }, {true, false}, 0.02},
        {"st_HealEdgeRoughly", [this](AX_ELEMENT*) { return st_HealEdgeRoughly(m_zCube.vEdge[8]); }, {true, false},
         0.02},
    };
    for (const Case& c : azCase) {
        for (const bool bPlanes : c.vPlanes) {
            SCOPED_TRACE(std::string(c.acName) + (bPlanes ? " planes" : " free-form"));
            Cube(axtest::BREP_CUBE_ALL, bPlanes);
            MakeCurrentLoaded();
            AX_ELEMENT* pEdge = m_zCube.vEdge[8];
            std::vector<P3> vCorner;
            for (AX_ELEMENT* p : m_zCube.vVertex)
                vCorner.push_back(At(p));
            Drift(pEdge, {0.03, 0.04, 0.0});
            ASSERT_NEAR(0.04, SurfaceGap(pEdge), 1e-9);
            EXPECT_EQ(0, c.fnRun(BodyElement()));
            EXPECT_LT(SurfaceGap(pEdge), c.dGapAfter);
            for (size_t i = 0; i < vCorner.size(); ++i)
                EXPECT_LT(healtest::Dist(vCorner[i].data(), At(m_zCube.vVertex[i]).data()), 1e-12) << i;
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(1.0, degentest::ConvexVolume(BodyElement()), 1e-9);
            EXPECT_EQ(0, TakeErrors());
        }
    }
}

// A temporary edge that an earlier step marked removable goes in the
// clean-up with its two vertices merged into one: 11 edges and 7 vertices
// are left, and every face keeps its loop.
TEST_F(EdgeHealingStepsTest, EdgeMarkedRemovableGoesWithItsVerticesMerged)
{
    Cube();
    const int32_t iEdgeId = axtest::BrepIdOf(m_zCube.vEdge[8]);
    ASSERT_EQ(0, ax_MarkRemovableEdge(m_zCube.vEdge[8]));
    EXPECT_EQ(0, ax_HealEdgeOnFaceInBody(BodyElement()));
    EXPECT_EQ(0, TakeErrors());
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(BodyElement(), AX_LIST_BODY_EDGE);
    EXPECT_EQ(11u, vEdge.size());
    for (AX_ELEMENT* p : vEdge)
        EXPECT_NE(iEdgeId, axtest::BrepIdOf(p));
    EXPECT_EQ(7u, axtest::BrepListOf(BodyElement(), AX_LIST_BODY_VERTEX).size());
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(BodyElement(), AX_LIST_BODY_FACE);
    EXPECT_EQ(6u, vFace.size());
    for (AX_ELEMENT* p : vFace)
        EXPECT_EQ(1u, axtest::BrepListOf(p, AX_LIST_FACE_LOOP).size());
}

// Every operation of these steps leaves the clean cube as it was, once the
// marks of what the healers measure have been made.
TEST_F(EdgeHealingStepsTest, CleanCubeIsLeftAsItWas)
{
    struct Case {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fnRun;
    };
    const Case azCase[] = {
        {"ax_HealEdgeOnFaceInBody", ax_HealEdgeOnFaceInBody},
        {"ax_HealEdgeRoughlyInBody", ax_HealEdgeRoughlyInBody},
        {"ax_RecalcVertexCodInBody", ax_RecalcVertexCodInBody},
        {"ax_ApproximateSurfInBody", ax_ApproximateSurfInBody},
        {"ax_ApproximateCrvInBody", [this](AX_ELEMENT* p) { return ax_ApproximateCrvInBody(m_adTol, p, 0); }},
        {"ax_ApproximateCreasedSurfaceInBody", ax_ApproximateCreasedSurfaceInBody},
        {"ax_ApproximateCurveIntoBezierInBody", ax_ApproximateCurveIntoBezierInBody},
        {"ax_ApproximateSurfaceIntoBezierInBody", ax_ApproximateSurfaceIntoBezierInBody},
        {"surfaces into Bezier with a gap limit",
         [](AX_ELEMENT* p) { return st_ApproximateSurfaceIntoBezierInBody(p, -1.0, 0.01); }},
    };
    for (const Case& c : azCase) {
        for (const bool bPlanes : {true, false}) {
            SCOPED_TRACE(std::string(c.acName) + (bPlanes ? " planes" : " free-form"));
            Cube(axtest::BREP_CUBE_ALL, bPlanes);
            MeasureHealMarks();
            const axtest::BrepArchiveBytes vBefore = Archive();
            EXPECT_EQ(0, c.fnRun(BodyElement()));
            EXPECT_TRUE(vBefore == Archive());
            EXPECT_EQ(0, TakeErrors());
        }
    }
}

// An edge with one uv-curve (the free edge of an open box) is never
// touched by the rough healing, whatever its gap.
TEST_F(EdgeHealingStepsTest, RoughHealingLeavesEdgesWithoutTwoFaces)
{
    Cube(axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT), true);
    AX_ELEMENT* pEdge = m_zCube.vEdge[8];
    Drift(pEdge, {0.0, 0.05, 0.0});
    ASSERT_EQ(1u, UvcsOf(pEdge).size());
    const int nBefore = ModifyNumber(pEdge);
    EXPECT_EQ(0, st_HealEdgeRoughly(pEdge));
    EXPECT_EQ(nBefore, ModifyNumber(pEdge));
    EXPECT_NEAR(0.05, SurfaceGap(pEdge), 1e-9);
}

// The corner at the origin moved to (0.004, -0.003, 0.002): its position is
// recalculated from its three edges and faces, the planes x = 0, y = 0,
// z = 0, back to (0, 0, 0). A corner marked not to change stays where it
// was, and the walk still succeeds.
TEST_F(EdgeHealingStepsTest, VertexMovedOffItsEdgesIsRecalculated)
{
    for (const bool bForbid : {false, true}) {
        SCOPED_TRACE(bForbid ? "forbidden" : "free");
        Cube();
        MakeCurrentLoaded();
        AX_ELEMENT* pVertex = m_zCube.vVertex[0];
        ASSERT_EQ((P3{0, 0, 0}), At(pVertex));
        const P3 p = {0.004, -0.003, 0.002};
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pVertex, p.data()));
        if (bForbid) {
            ASSERT_EQ(0, ax_MarkForbidChangeElement(pVertex, 1));
            EXPECT_EQ(-100, st_RecalcCodOfVtx(pVertex));
        }
        EXPECT_EQ(0, ax_stvxcd());
        EXPECT_EQ(0, TakeErrors());
        const P3 q = At(pVertex);
        if (bForbid) {
            EXPECT_EQ(p, q);
        } else {
            EXPECT_NEAR(0.0, q[0], 1e-9);
            EXPECT_NEAR(0.0, q[1], 1e-9);
            EXPECT_NEAR(0.0, q[2], 1e-9);
        }
        EXPECT_EQ((P3{1, 0, 0}), At(m_zCube.vVertex[1]));
    }
}

// Edge 0 of the cube carried as a cubic of five spans of one straight line:
// the data reduction makes it one Bezier segment on the same line; the
// other eleven edges are single lines that cannot be reduced. Spans
// before: 11 + 5 = 16, after: 12.
TEST_F(EdgeHealingStepsTest, CurveWithNeedlessKnotsBecomesOneBezierSegment)
{
    Cube();
    MakeCurrentLoaded();
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    GiveNeedlessKnots(pEdge);
    ASSERT_EQ(6, DistinctKnots(pEdge));
    const P3 a = At(m_zCube.vVertex[0]), b = At(m_zCube.vVertex[1]);
    int nRatio = 0, nCount = 0;
    {
        msgtest::MessageCapture zMessages(2);
        EXPECT_EQ(0, ax_ApproximateCurveIntoBezierAll());
        nRatio = msgtest::MessageCapture::Count("[ApxCrv] org:16.000000, new:12.000000, ratio:0.750000");
        nCount = msgtest::MessageCapture::Count("[AppCrv] iNumEdgeApp:1, iNumEdge:12");
    }
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(2, DistinctKnots(pEdge));
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    EXPECT_EQ(4, pz->mord);
    for (int i = 0; i <= 20; ++i) {
        const P3 q = CurvePoint(pEdge, i / 20.0);
        EXPECT_LT(std::hypot(q[1] - a[1], q[2] - a[2]), 0.02) << i;
    }
    EXPECT_LT(healtest::Dist(CurvePoint(pEdge, 0.0).data(), a.data()), 1e-9);
    EXPECT_LT(healtest::Dist(CurvePoint(pEdge, 1.0).data(), b.data()), 1e-9);
    EXPECT_EQ(1, nRatio);
    EXPECT_EQ(1, nCount);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// One face of the free-form cube carried as 3 x 3 patches of its plane:
// the data reduction makes it one patch, with the gap guard on and off; no
// edge gets a gap. Patches before: 5 + 9 = 14, after: 6.
TEST_F(EdgeHealingStepsTest, SurfaceWithNeedlessKnotsBecomesOnePatch)
{
    for (const double dGapLimit : {-1.0, 0.01}) {
        SCOPED_TRACE(dGapLimit);
        Cube(axtest::BREP_CUBE_ALL, false);
        AX_ELEMENT* pTSur = m_zCube.vTSur[0];
        GiveNeedlessPatches(pTSur);
        ASSERT_EQ(9, Patches(pTSur));
        int nRatio = 0, nCount = 0;
        {
            msgtest::MessageCapture zMessages(2);
            EXPECT_EQ(0, st_ApproximateSurfaceIntoBezierInBody(BodyElement(), -1.0, dGapLimit));
            nRatio = msgtest::MessageCapture::Count("[AppSrf] org:14.000000, new:6.000000, ratio:0.428571");
            nCount = msgtest::MessageCapture::Count("[AppSrf] iNumSurfApp:1, iNumTSur:6");
        }
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(1, Patches(pTSur));
        EXPECT_EQ(1, nRatio);
        EXPECT_EQ(1, nCount);
        for (AX_ELEMENT* pEdge : m_zCube.vEdge) {
            int bTooLarge = -1;
            EXPECT_EQ(0, st_CheckUvCurveGap(m_adTol, pEdge, 1e-6, &bTooLarge));
            EXPECT_EQ(0, bTooLarge);
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// No edges, no trimmed surfaces: nothing to report.
TEST_F(EdgeHealingStepsTest, EmptyBodyGivesNoReport)
{
    m_pzBody = NewBody();
    msgtest::MessageCapture zMessages(2);
    EXPECT_EQ(0, ax_ApproximateCurveIntoBezierInBody(BodyElement()));
    EXPECT_EQ(0, ax_ApproximateSurfaceIntoBezierInBody(BodyElement()));
    EXPECT_EQ(0, msgtest::MessageCapture::Count("[App"));
    EXPECT_EQ(0, msgtest::MessageCapture::Count("[Apx"));
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(EdgeHealingStepsTest, NullArguments)
{
    Cube();
    EXPECT_EQ(1, ax_cvacbz(nullptr, 0));
    EXPECT_EQ(1, ax_cvasbz(nullptr, 0));
    EXPECT_EQ(1, ax_ApproximateCrvInBody(nullptr, BodyElement(), 0));
    EXPECT_EQ(1, st_ApproximateOneSrf(m_zCube.vTSur[0], nullptr));
    EXPECT_EQ(1, st_ApproximateOneEdge(m_zCube.vEdge[0], nullptr));
    EXPECT_EQ(1, st_CheckUvCurveGap(m_adTol, m_zCube.vEdge[0], 0.01, nullptr));
    EXPECT_EQ(11, ax_HealEdgeOnFaceInBody(nullptr));
    TakeErrors();
}

}  // namespace
