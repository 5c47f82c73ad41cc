// Placing a vertex on its pole: on the upper half sphere of radius 1, whose
// meridian cut runs up to a degenerate edge at the pole (0, 0, 1), the pole
// vertex pushed a little off goes back onto the pole; one far down the
// sphere is not dragged there; one on the pole only gets its status.
#include "vuq_heal/primitives/hl_CalcVtxCodFromSurfacePoles.h"
#include "vuq_heal/primitives/hl_RefineVertexCod.h"
#include "vuq_heal/primitives/hl_RefineVertexCodOnDgn.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_utility/ax_Memory.h"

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

} // namespace
