// Placing a vertex on its pole: on the upper half sphere of radius 1, whose
// meridian cut runs up to a degenerate edge at the pole (0, 0, 1), the pole
// vertex pushed a little off goes back onto the pole; one far down the
// sphere is not dragged there; one on the pole only gets its status. Two
// faces sharing a degenerate edge have their surfaces refitted to the
// vertex's target.
#include "vuq_heal/primitives/vertex_terminal/hl_CalcVtxCodFromSurfacePoles.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCodOnDgn.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

using P3 = std::array<double, 3>;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class PoleVertexTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        m_pSwitches = std::make_unique<QrvSwitchScope>();
        NewHalfSphereFace(1.0);
        // The pole edge's UV curve covers the v-maximum side.
        for (AX_ELEMENT* pUvc : UvcsOf(m_vLoop.at(0))) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            if (pEdge == m_vEdge.at(2)) {
                ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 2));
            }
        }
        ASSERT_EQ(0, ax_GetEdgeStartVertex(m_vEdge.at(2), &m_pPole));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    void TearDown() override
    {
        m_pSwitches.reset();
        erClear();
        UvFaceFixture::TearDown();
    }
    P3 At(AX_ELEMENT* p) const
    {
        P3 q = {-9, -9, -9};
        EXPECT_EQ(0, ax_GetVertexGeometry(p, q.data()));
        return q;
    }
    std::unique_ptr<QrvSwitchScope> m_pSwitches;
    AX_ELEMENT* m_pPole = nullptr;
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(PoleVertexTest, PolePositionIsTheSurfacesPole)
{
    const P3 p = {0.003, 0.0, 1.002};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_pPole, p.data()));
    int nDegen = -1, nContrib = -1;
    P3 q = {-9, -9, -9};
    int* aiFlag = nullptr;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, hl_CalcVtxCodFromSurfacePoles(m_pPole, &nDegen, nullptr, q.data(), &nContrib, &aiFlag, nullptr,
                                               &apzFace));
    EXPECT_EQ(1, nDegen);
    ASSERT_EQ(1, nContrib);
    EXPECT_LT(Dist(q, {0, 0, 1}), 1e-12);
    EXPECT_EQ(2, aiFlag[0]);
    EXPECT_EQ(m_pFace, apzFace[0]);
    void* pv = aiFlag;
    ax_free(&pv);
    pv = apzFace;
    ax_free(&pv);
}

struct PoleCase {
    const char* acName;
    P3 p;          // where the pole vertex is put
    int bForbid;
    int bOnPole;   // modified flag expected
    bool bMoves;   // ends on the pole
};

class PoleVertexCaseTest : public PoleVertexTest, public ::testing::WithParamInterface<PoleCase> {};

TEST_P(PoleVertexCaseTest, VertexGoesOntoItsPoleWhenHarmless)
{
    const PoleCase& z = GetParam();
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_pPole, z.p.data()));
    if (z.bForbid) {
        ASSERT_EQ(0, ax_MarkForbidChangeElement(m_pPole, 1));
    }
    int bModified = -1;
    ASSERT_EQ(0, hl_RefineVertexCodOnDgn(m_adTol, m_pPole, &bModified));
    EXPECT_EQ(z.bOnPole, bModified);
    EXPECT_LT(Dist(At(m_pPole), z.bMoves ? P3{0, 0, 1} : z.p), 1e-12);
    if (z.bOnPole) {
        int iStatus = -1;
        ASSERT_EQ(0, ax_GetVertexStatus(m_pPole, &iStatus));
        EXPECT_EQ(2, iStatus);
    }
}

// The sphere's bounding box over the face (from a 4 x 4 grid) is 2.5
// across; a vertex at latitude 0.2 would move about 1.36 along the surface,
// more than half of it, one at latitude 0.7 about 0.87.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoleVertexCaseTest,
    ::testing::Values(PoleCase{"NearPole", {0.003, 0.0, 1.002}, 0, 1, true},
                      PoleCase{"OnPole", {0.0, 0.0, 1.0}, 0, 1, true},
                      PoleCase{"FarDownTheSphere", {std::cos(0.2), 0.0, std::sin(0.2)}, 0, 0, false},
                      PoleCase{"HalfwayDownTheSphere", {std::cos(0.7), 0.0, std::sin(0.7)}, 0, 1, true},
                      PoleCase{"Forbidden", {0.003, 0.0, 1.002}, 1, 0, false}),
    [](const ::testing::TestParamInfo<PoleCase>& info) { return std::string(info.param.acName); });

TEST_F(PoleVertexTest, RefinementPlacesOnThePoleWhenSwitchedOn)
{
    ax_SetSwitch(AX_SW_FIT_VTX_ON_DGN, 1);
    const P3 p = {0.003, 0.0, 1.002};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_pPole, p.data()));
    int bMoved = -1;
    ASSERT_EQ(0, hl_RefineVertexCod(m_adTol, m_pPole, &bMoved));
    EXPECT_EQ(1, bMoved);
    EXPECT_LT(Dist(At(m_pPole), {0, 0, 1}), 1e-12);
}

// Two plane faces on bilinear surfaces whose u-minimum sides collapse at
// the origin, side by side (O A B and O B C), sharing the degenerate edge at
// O: two contributions, so each surface is refitted to collapse onto the
// target. With the modify flag 0 the vertex stays at P and the surfaces
// follow it; with 1 the vertex goes onto the pole and the surfaces stay
// collapsed there.
class PoleVertexTwoFacesTest : public tjtest::TangentJoinFixture {
protected:
    void NewFan()
    {
        using uvtest::Line;
        const P3 o = {0, 0, 0}, a = {1, -1, 0}, b = {1, 1, 0}, c = {-1, 1, 0};
        m_vvBilinear = {{o, a, o, b}, {o, b, o, c}};
        const std::vector<P3> v = {o, a, b, c};
        NewBody(v,
                {{0, 1, Line(o, a)}, {1, 2, Line(a, b)}, {2, 0, Line(b, o)}, {2, 3, Line(b, c)},
                 {3, 0, Line(c, o)}, {0, 0, Line(o, o)}},
                {{{{{0, 1}, {1, 1}, {2, 1}, {5, 1}}}}, {{{{5, 1}, {2, -1}, {3, 1}, {4, 1}}}}});
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[5], &pzCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(m_vEdge[5], AX_LIST_EDGE_UVC))
            ASSERT_EQ(0, ax_SetUvcBndFlag(pzUvc, 3));
        for (AX_ELEMENT* pzFace : m_vFace) {
            NF_SURFACE* pz = Surface(pzFace);
            ASSERT_NE(nullptr, pz);
            pz->upolflg = pz->vpolflg = -1;
        }
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    static NF_SURFACE* Surface(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzTSur = nullptr;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pzFace, &pzTSur));
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
        return pz;
    }
    // The surface's u-minimum side at v.
    static P3 SideAt(AX_ELEMENT* pzFace, double v)
    {
        P3 p = {-9, -9, -9};
        EXPECT_EQ(0, nfSfVect(Surface(pzFace), 0.0, v, 0, p.data(), nullptr, nullptr));
        return p;
    }
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(PoleVertexTwoFacesTest, SurfacesAreRefittedToTheTarget)
{
    QrvErrorLogScope zLog;
    const P3 p = {0.003, 0.0, 0.002};
    for (int bModify : {0, 1}) {
        SCOPED_TRACE(bModify);
        NewFan();
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_vVertex[0], p.data()));
        int nDegen = -1, nContrib = -1;
        P3 q = {-9, -9, -9};
        ASSERT_EQ(0, hl_CalcVtxCodFromSurfacePoles(m_vVertex[0], &nDegen, nullptr, q.data(), &nContrib));
        EXPECT_EQ(1, nDegen);
        EXPECT_EQ(2, nContrib);
        EXPECT_LT(Dist(q, {0, 0, 0}), 1e-12);

        int bModified = -1;
        ASSERT_EQ(0, hl_RefineVertexCodOnDgn2(m_adTol, m_vVertex[0], bModify, &bModified));
        EXPECT_EQ(1, bModified);
        const P3 target = bModify ? P3{0, 0, 0} : p;
        int32_t iStatus = -1;
        ASSERT_EQ(0, ax_GetVertexStatus(m_vVertex[0], &iStatus));
        EXPECT_EQ(2, iStatus);
        P3 at = {-9, -9, -9};
        ASSERT_EQ(0, ax_GetVertexGeometry(m_vVertex[0], at.data()));
        EXPECT_LT(Dist(at, target), 1e-12);
        for (AX_ELEMENT* pzFace : m_vFace)
            for (double v : {0.0, 0.5, 1.0})
                EXPECT_LT(Dist(SideAt(pzFace, v), target), 1e-9) << v;
        // The far corners stay.
        P3 b = {-9, -9, -9};
        ASSERT_EQ(0, nfSfVect(Surface(m_vFace[0]), 1.0, 1.0, 0, b.data(), nullptr, nullptr));
        EXPECT_LT(Dist(b, {1, 1, 0}), 1e-12);
    }
    int32_t n = -1;
    EXPECT_EQ(0, erGetNum(&n));
    EXPECT_EQ(0, n);
}

} // namespace
