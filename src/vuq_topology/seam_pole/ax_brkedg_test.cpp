// Breaking edges whose UV curves do not run like the edge, and degenerate
// edges at poles.
#include "vuq_topology/seam_pole/ax_brkedg.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_rpledg.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/zb/zb_tolerance.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using uvtest::P3;

class EdgeBreakUvTest : public uvtest::UvFaceFixture {
protected:
    void MakeUv()
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], m_pFace));
        ASSERT_TRUE(HasUv(m_pFace));
    }
    // The square 0..4 on the plane x = 4u, y = 4v; edge 0 the bottom side,
    // with bReversed running from (4, 0, 0) back to the origin against the
    // loop.
    void NewSquare(bool bReversed = false)
    {
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({i, (i + 1) % 4, uvtest::Line(v[i], v[(i + 1) % 4])});
        if (bReversed) {
            nwFreNbs(&vEdge[0].pzCurve);
            vEdge[0] = {1, 0, uvtest::Line(v[1], v[0])};
        }
        m_pzBody = NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), v, vEdge,
                           {{{0, bReversed ? -1 : 1}, {1, 1}, {2, 1}, {3, 1}}});
        MakeUv();
    }
    static AX_ELEMENT* UvcOfEdge(AX_ELEMENT* pEdge) { return axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).at(0); }
    // The bottom side's UV curve given a quadratic 2D curve over [0, t1]
    // whose middle control point lies at the share f of the side.
    void ReshapeBottomUv(double f, double t1, double dLift = 0.0)
    {
        const double ad[12] = {0, dLift, 0, 1, f, dLift, 0, 1, 1, dLift, 0, 1};
        const double adKnot[6] = {0, 0, 0, t1, t1, t1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 2, 0, &pz));
        ASSERT_EQ(0, ax_AttachUvcGeometry(UvcOfEdge(m_vEdge[0]), pz, 1));
        nwFreNbs(&pz);
    }
    static std::array<double, 3> SurfacePoint(AX_ELEMENT* pUvc, const std::array<double, 2>& uv)
    {
        const NF_SURFACE* pz =
            axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetLoop()->GetFace()->GetTSurface()->GetSurface()
                ->GetSurfaceForVuqInternalUse();
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        std::array<double, 3> p = {0, 0, 0};
        EXPECT_EQ(0, nfGtPtVc(&zTol, 0, uv[0], uv[1], pz, p.data(), nullptr, nullptr));
        return p;
    }
    _AX_BODY* m_pzBody = nullptr;
};

double Gap(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

struct ShapeCase {
    const char* acName;
    double f, t1;
};

class EdgeBreakShapeTest : public EdgeBreakUvTest, public ::testing::WithParamInterface<ShapeCase> {};

// The bottom side broken at a quarter of its curve: (1, 0, 0). Its UV
// curve, parametrised unlike the edge, is broken where its image is that
// point, not at a quarter of its own range.
TEST_P(EdgeBreakShapeTest, UvCurveIsBrokenAtTheBreakPoint)
{
    const ShapeCase& z = GetParam();
    NewSquare();
    ReshapeBottomUv(z.f, z.t1);
    AX_ELEMENT* pFirst = nullptr;
    AX_ELEMENT* pSecond = nullptr;
    ASSERT_EQ(0, ax_Break1EdgeTo2(m_vEdge[0], 0.25, &pFirst, &pSecond));
    const std::array<double, 3> b = {1, 0, 0};
    const NW_CURVE* pzA = Curve2DOf(UvcOfEdge(pFirst));
    const NW_CURVE* pzB = Curve2DOf(UvcOfEdge(pSecond));
    ASSERT_NE(nullptr, pzA);
    ASSERT_NE(nullptr, pzB);
    EXPECT_LT(Gap(b, SurfacePoint(UvcOfEdge(pFirst), EndOf(pzA))), 1e-6);
    EXPECT_LT(Gap(b, SurfacePoint(UvcOfEdge(pSecond), StartOf(pzB))), 1e-6);
    EXPECT_LT(Gap({0, 0, 0}, SurfacePoint(UvcOfEdge(pFirst), StartOf(pzA))), 1e-9);
    EXPECT_LT(Gap({4, 0, 0}, SurfacePoint(UvcOfEdge(pSecond), EndOf(pzB))), 1e-9);
    EXPECT_LE(LoopGap(m_vLoop.at(0)), 1e-6);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

INSTANTIATE_TEST_SUITE_P(Shapes, EdgeBreakShapeTest,
                         ::testing::Values(ShapeCase{"SameRangeUnevenSpeed", 0.8, 1.0},
                                           ShapeCase{"OtherRange", 0.5, 2.0},
                                           ShapeCase{"OtherRangeUnevenSpeed", 0.1, 3.0}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             return std::string(info.param.acName);
                         });

// Both pieces keep the attributes related to the old edge.
TEST_F(EdgeBreakUvTest, PiecesKeepTheEdgesAttributes)
{
    NewSquare();
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 1, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &pAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_vEdge[0], pAttr));
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_Break1EdgeTo2(m_vEdge[0], 0.5, &apPiece[0], &apPiece[1]));
    for (AX_ELEMENT* pPiece : apPiece) {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetElmRelatedAttribute(pPiece, 1, &n, &ap));
        ASSERT_EQ(1, n);
        EXPECT_EQ(pAttr, ap[0]);
        void* pv = ap;
        ax_free(&pv);
    }
}

// A UV curve that nowhere reaches the break point cannot be broken there:
// the edge is broken all the same and the UV curve's halves lose their 2D
// curves, to be made again from the edges.
TEST_F(EdgeBreakUvTest, UvCurveOffTheBreakPointLosesItsGeometry)
{
    NewSquare();
    ReshapeBottomUv(0.5, 1.0, 0.25);
    AX_ELEMENT* pFirst = nullptr;
    AX_ELEMENT* pSecond = nullptr;
    ASSERT_EQ(0, ax_Break1EdgeTo2(m_vEdge[0], 0.25, &pFirst, &pSecond));
    EXPECT_EQ(nullptr, Curve2DOf(UvcOfEdge(pFirst)));
    EXPECT_EQ(nullptr, Curve2DOf(UvcOfEdge(pSecond)));
    EXPECT_EQ(5, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(5, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    MakeUv();
    EXPECT_LE(LoopGap(m_vLoop.at(0)), 1e-6);
}

// The pole edge of the half sphere becomes two degenerate edges on the
// pole, without a new vertex; their UV curves split the pole's side.
TEST_F(EdgeBreakUvTest, DegenerateEdgeBecomesTwoDegenerateEdges)
{
    m_pzBody = NewHalfSphereFace(2.0);
    MakeUv();
    AX_ELEMENT* pPole = m_vEdge.at(2);
    const NW_CURVE* pz2D = Curve2DOf(UvcOfEdge(pPole));
    ASSERT_NE(nullptr, pz2D);
    const std::array<double, 2> uvStart = StartOf(pz2D), uvEnd = EndOf(pz2D);
    AX_ELEMENT* pVertex = nullptr;
    ASSERT_EQ(0, ax_GetEdgeStartVertex(pPole, &pVertex));
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_Break1EdgeTo2(pPole, 0.5, &apPiece[0], &apPiece[1]));
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    for (AX_ELEMENT* pPiece : apPiece) {
        AX_ELEMENT* pS = nullptr;
        AX_ELEMENT* pE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pPiece, &pS, &pE));
        EXPECT_EQ(pVertex, pS);
        EXPECT_EQ(pVertex, pE);
        AX_ELEMENT* pCurve = nullptr;
        int iDegen = 0;
        ASSERT_EQ(0, ax_GetEdgeCurve(pPiece, &pCurve));
        ASSERT_EQ(0, ax_GetCurveDegenFlag(pCurve, &iDegen));
        EXPECT_EQ(1, iDegen);
    }
    const NW_CURVE* pzA = Curve2DOf(UvcOfEdge(apPiece[0]));
    const NW_CURVE* pzB = Curve2DOf(UvcOfEdge(apPiece[1]));
    ASSERT_NE(nullptr, pzA);
    ASSERT_NE(nullptr, pzB);
    auto Near = [](const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return std::hypot(a[0] - b[0], a[1] - b[1]) < 1e-9;
    };
    EXPECT_TRUE(Near(uvStart, StartOf(pzA)));
    EXPECT_TRUE(Near(EndOf(pzA), StartOf(pzB)));
    EXPECT_TRUE(Near(uvEnd, EndOf(pzB)));
    EXPECT_FALSE(Near(uvStart, EndOf(pzA)));
    EXPECT_EQ(5u, UvcsOf(m_vLoop.at(0)).size());
    EXPECT_LE(LoopGap(m_vLoop.at(0)), 1e-6);
}

// The start and end points of an edge.
std::array<double, 6> EndsOf(AX_ELEMENT* pEdge)
{
    AX_ELEMENT* apV[2] = {nullptr, nullptr};
    EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &apV[0], &apV[1]));
    std::array<double, 6> a{};
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(0, ax_GetVertexGeometry(apV[i], a.data() + 3 * i));
    return a;
}

// 0.2, 0.2, 0.6 on the side from (0,0,0) to (4,0,0): the repeated 0.2 is
// skipped and 0.6 falls at 0.5 of what is left, so the pieces end at x =
// 0.8 and 2.4.
TEST_F(EdgeBreakUvTest, BreakAtRepeatedParametersMakesThreePieces)
{
    NewSquare();
    double ad[3] = {0.2, 0.2, 0.6};
    AX_ELEMENT* pEdge = m_vEdge[0];
    int nPiece = 0;
    AX_ELEMENT** apPiece = nullptr;
    ASSERT_EQ(0, ax_brkedg3(&pEdge, 3, ad, -1.0, 0, &nPiece, &apPiece));
    EXPECT_EQ(nullptr, pEdge);
    ASSERT_EQ(3, nPiece);
    EXPECT_DOUBLE_EQ(0.2, ad[1]);
    const double adX[4] = {0.0, 0.8, 2.4, 4.0};
    for (int i = 0; i < 3; ++i) {
        const std::array<double, 6> a = EndsOf(apPiece[i]);
        EXPECT_NEAR(adX[i], a[0], 1e-9) << i;
        EXPECT_NEAR(adX[i + 1], a[3], 1e-9) << i;
        EXPECT_NEAR(0.0, std::hypot(a[1], a[4]), 1e-12) << i;
    }
    void* pv = apPiece;
    ax_free(&pv);
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(6u, UvcsOf(m_vLoop.at(0)).size());
    EXPECT_LE(LoopGap(m_vLoop.at(0)), 1e-6);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// An edge whose curve runs over [0, 2]: the parameters are the curve's
// own, so 0.4 and 1.2 end the pieces at x = 0.8 and 2.4 (the second one
// is not read on the [0, 1] of the first piece's remainder).
TEST_F(EdgeBreakUvTest, ParametersOfACurveOffTheUnitRange)
{
    NewSquare();
    AX_ELEMENT* pEdge = m_vEdge[0];
    axtest::BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()->SetCurveForVuqInternalUse(
        geotest::Line({0, 0, 0}, {4, 0, 0}, 0.0, 2.0).release());
    double ad[2] = {0.4, 1.2};
    int nPiece = 0;
    AX_ELEMENT** apPiece = nullptr;
    ASSERT_EQ(0, ax_brkedg3(&pEdge, 2, ad, -1.0, 0, &nPiece, &apPiece));
    ASSERT_EQ(3, nPiece);
    const double adX[4] = {0.0, 0.8, 2.4, 4.0};
    for (int i = 0; i < 3; ++i) {
        const std::array<double, 6> a = EndsOf(apPiece[i]);
        EXPECT_NEAR(adX[i], a[0], 1e-9) << i;
        EXPECT_NEAR(adX[i + 1], a[3], 1e-9) << i;
    }
    void* pv = apPiece;
    ax_free(&pv);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// No parameter: nothing happens, the caller's handle stays.
TEST_F(EdgeBreakUvTest, BreakAtNoParameterLeavesTheEdge)
{
    NewSquare();
    AX_ELEMENT* pEdge = m_vEdge[0];
    double d = 0.5;
    EXPECT_EQ(0, ax_brkedg3(&pEdge, 0, &d, -1.0, 0, nullptr, nullptr));
    EXPECT_EQ(m_vEdge[0], pEdge);
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

// The new elements take the ids above the body's largest, the thread's
// NURBS tolerances come back as they were, and an edge marked forbid-change
// of type 0 gives its mark to the new vertex.
TEST_F(EdgeBreakUvTest, PiecesTakeNewIdsAndTheThreadTolerancesStay)
{
    NewSquare();
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vEdge[0], AX_FORBID_TYPE_PLAIN));
    double adPair[2], dFit = 0.0;
    ASSERT_EQ(0, nfGetTol(adPair, &dFit));
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_Break1EdgeTo2(m_vEdge[0], 0.5, &apPiece[0], &apPiece[1]));
    double adPairAfter[2], dFitAfter = 0.0;
    ASSERT_EQ(0, nfGetTol(adPairAfter, &dFitAfter));
    EXPECT_EQ(adPair[0], adPairAfter[0]);
    EXPECT_EQ(adPair[1], adPairAfter[1]);
    EXPECT_EQ(dFit, dFitAfter);
    int32_t aiId[2] = {0, 0};
    ASSERT_EQ(0, ax_getidx(apPiece[0], &aiId[0]));
    ASSERT_EQ(0, ax_getidx(apPiece[1], &aiId[1]));
    EXPECT_EQ(5, aiId[0]);
    EXPECT_EQ(6, aiId[1]);
    AX_ELEMENT* pMid = nullptr;
    ASSERT_EQ(0, ax_GetEdgeEndVertex(apPiece[0], &pMid));
    int32_t iVertexId = 0;
    ASSERT_EQ(0, ax_getidx(pMid, &iVertexId));
    EXPECT_EQ(5, iVertexId);
    int bForbid = 0;
    ASSERT_EQ(0, ax_VertexIsForbidChange(pMid, &bForbid));
    EXPECT_EQ(1, bForbid);
}

// An edge marked forbid-change of type 1 is never broken.
TEST_F(EdgeBreakUvTest, ForbidChangeEdgeIsNotBroken)
{
    NewSquare();
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vEdge[0], AX_FORBID_TYPE_MARGINAL));
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    EXPECT_EQ(10, ax_Break1EdgeTo2(m_vEdge[0], 0.5, &apPiece[0], &apPiece[1]));
    EXPECT_EQ(nullptr, apPiece[0]);
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(4u, UvcsOf(m_vLoop.at(0)).size());
}

// A wire edge gains a group attribute that both pieces share.
TEST_F(EdgeBreakUvTest, WireEdgePiecesShareAGroupAttribute)
{
    NewSquare();
    AX_ELEMENT* pWire = nullptr;
    NW_CURVE* pzLine = uvtest::Line({0, 0, 1}, {4, 0, 1});
    ASSERT_EQ(0, ax_CreateEdge2(9, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 0, 4, pzLine->mord, pzLine->ncpnt, nullptr,
                                nullptr, pzLine, &pWire));
    nwFreNbs(&pzLine);
    AX_ELEMENT* apV[2] = {nullptr, nullptr};
    const double a0[3] = {0, 0, 1}, a1[3] = {4, 0, 1};
    ASSERT_EQ(0, ax_AddVertex(8, 0, 1, 1, 0, -1, a0, &apV[0]));
    ASSERT_EQ(0, ax_AddVertex(9, 0, 1, 1, 0, -1, a1, &apV[1]));
    ASSERT_EQ(0, ax_AttachVertexToEdge(pWire, apV[0], apV[1]));
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_Break1EdgeTo2(pWire, 0.5, &apPiece[0], &apPiece[1]));
    AX_ELEMENT* apGroup[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetElmRelatedAttribute(apPiece[i], 1000011, &n, &ap));
        ASSERT_EQ(1, n);
        apGroup[i] = ap[0];
        void* pv = ap;
        ax_free(&pv);
    }
    EXPECT_EQ(apGroup[0], apGroup[1]);
    EXPECT_NEAR(2.0, EndsOf(apPiece[0])[3], 1e-9);
}

// A UV curve of the edge in no loop cannot be placed: the break is
// refused, the new edges and the new vertex go again and the old edge
// keeps its UV curves.
TEST_F(EdgeBreakUvTest, UvCurveInNoLoopRefusesTheBreak)
{
    NewSquare();
    AX_ELEMENT* pStray = nullptr;
    ASSERT_EQ(0, ax_adduv2(m_pTSur, m_vEdge[0], nullptr, 1, -1, 2, 2, 0, nullptr, nullptr, &pStray));
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    QrvErrorLogScope log;
    EXPECT_EQ(-1, ax_Break1EdgeTo2(m_vEdge[0], 0.5, &apPiece[0], &apPiece[1]));
    // The new vertex went with the new edges: nothing reads it afterwards.
    EXPECT_FALSE(log.HasName("ax_GetFirstElement"));
    EXPECT_FALSE(log.HasName("ax_GetVertexFirstVtxEdg"));
    EXPECT_FALSE(log.HasName("ax_delvtx"));
    EXPECT_EQ(nullptr, apPiece[0]);
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(4u, UvcsOf(m_vLoop.at(0)).size());
    AX_ELEMENT* pOwner = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(UvcsOf(m_vLoop.at(0)).at(0), &pOwner));
    EXPECT_EQ(m_vEdge[0], pOwner);
}

// The replacement alone refuses null input.
TEST_F(EdgeBreakUvTest, ReplacementRefusesNullInput)
{
    NewSquare();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* apNew[2] = {nullptr, nullptr};
    EXPECT_EQ(1, ax_rpledg(adTol, m_vEdge[0], apNew, nullptr, 0.5, 0));
    EXPECT_EQ(1, ax_rpledg(nullptr, m_vEdge[0], apNew, nullptr, 0.5, 0));
}

// The pieces' curves look like the old curve, the new vertex's point like
// the start vertex's point.
TEST_F(EdgeBreakUvTest, PiecesLookLikeTheOldEdge)
{
    NewSquare();
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[0], &pCurve));
    ASSERT_EQ(0, ax_SetCurveLayer(pCurve, 7));
    ASSERT_EQ(0, ax_SetCurveDispAttr(pCurve, AX_CURVE_DISP_LINE_TYPE, 3));
    AX_ELEMENT* pStart = nullptr;
    AX_ELEMENT* pPoint = nullptr;
    ASSERT_EQ(0, ax_GetEdgeStartVertex(m_vEdge[0], &pStart));
    ASSERT_EQ(0, ax_GetVertexPoint(pStart, &pPoint));
    ASSERT_EQ(0, ax_SetPointLayer(pPoint, 5));
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_Break1EdgeTo2(m_vEdge[0], 0.5, &apPiece[0], &apPiece[1]));
    for (AX_ELEMENT* pPiece : apPiece) {
        AX_ELEMENT* pPieceCurve = nullptr;
        int iLayer = 0, iLineType = 0;
        ASSERT_EQ(0, ax_GetEdgeCurve(pPiece, &pPieceCurve));
        ASSERT_EQ(0, ax_GetCurveLayer(pPieceCurve, &iLayer));
        ASSERT_EQ(0, ax_GetCurveDispAttr(pPieceCurve, AX_CURVE_DISP_LINE_TYPE, &iLineType));
        EXPECT_EQ(7, iLayer);
        EXPECT_EQ(3, iLineType);
    }
    AX_ELEMENT* pMid = nullptr;
    AX_ELEMENT* pMidPoint = nullptr;
    int iLayer = 0;
    ASSERT_EQ(0, ax_GetEdgeEndVertex(apPiece[0], &pMid));
    ASSERT_EQ(0, ax_GetVertexPoint(pMid, &pMidPoint));
    ASSERT_EQ(0, ax_GetPointLayer(pMidPoint, &iLayer));
    EXPECT_EQ(5, iLayer);
}

// The halves of a UV curve take its place in the loop's running order and
// carry its side as a part side (11 to 14); a seam or interior flag is to
// be computed again.
struct HalfCase {
    const char* acName;
    bool bReversed;
    int iBnd, iHalfBnd;
};

class EdgeBreakHalfTest : public EdgeBreakUvTest, public ::testing::WithParamInterface<HalfCase> {};

TEST_P(EdgeBreakHalfTest, HalvesFollowTheLoopAndKeepTheSide)
{
    const HalfCase& z = GetParam();
    NewSquare(z.bReversed);
    ASSERT_EQ(0, ax_SetUvcBndFlag(UvcOfEdge(m_vEdge[0]), z.iBnd));
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_Break1EdgeTo2(m_vEdge[0], 0.25, &apPiece[0], &apPiece[1]));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(5u, vUvc.size());
    // The loop runs from the origin along the bottom either way: the piece
    // at the origin comes first.
    AX_ELEMENT* pzAtOrigin = z.bReversed ? apPiece[1] : apPiece[0];
    AX_ELEMENT* pzOther = z.bReversed ? apPiece[0] : apPiece[1];
    const size_t i = static_cast<size_t>(std::find(vUvc.begin(), vUvc.end(), UvcOfEdge(pzAtOrigin)) - vUvc.begin());
    ASSERT_LT(i, vUvc.size());
    EXPECT_EQ(UvcOfEdge(pzOther), vUvc[(i + 1) % vUvc.size()]);
    for (AX_ELEMENT* pPiece : apPiece) {
        int iBnd = 0, iDir = 0;
        ASSERT_EQ(0, ax_GetUvcBndFlag(UvcOfEdge(pPiece), &iBnd));
        ASSERT_EQ(0, ax_GetUvcDirectionFlag(UvcOfEdge(pPiece), &iDir));
        EXPECT_EQ(z.iHalfBnd, iBnd);
        EXPECT_EQ(z.bReversed ? -1 : 1, iDir);
    }
    EXPECT_LE(LoopGap(m_vLoop.at(0)), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Halves, EdgeBreakHalfTest,
                         ::testing::Values(HalfCase{"AlongWholeSide", false, 1, 11},
                                           HalfCase{"AgainstWholeSide", true, 1, 11},
                                           HalfCase{"PartSide", false, 13, 13},
                                           HalfCase{"Seam", false, 5, -1},
                                           HalfCase{"Interior", true, 0, -1}),
                         [](const ::testing::TestParamInfo<HalfCase>& info) {
                             return std::string(info.param.acName);
                         });

// With switch 48 on, halves whose side is to be computed again get it at
// once: the bottom halves lie on v = v-start, each a part of it.
TEST_F(EdgeBreakUvTest, BoundaryFlagSwitchComputesTheHalvesSides)
{
    NewSquare();
    ASSERT_EQ(0, ax_SetUvcBndFlag(UvcOfEdge(m_vEdge[0]), 0));
    ax_SetSwitch(AX_SW_SET_BOUNDARY_FLAG, 1);
    AX_ELEMENT* apPiece[2] = {nullptr, nullptr};
    const int iRc = ax_Break1EdgeTo2(m_vEdge[0], 0.25, &apPiece[0], &apPiece[1]);
    ax_SetSwitch(AX_SW_SET_BOUNDARY_FLAG, 0);
    ASSERT_EQ(0, iRc);
    for (AX_ELEMENT* pPiece : apPiece) {
        int iBnd = 0;
        ASSERT_EQ(0, ax_GetUvcBndFlag(UvcOfEdge(pPiece), &iBnd));
        EXPECT_EQ(11, iBnd);
    }
}

} // namespace
