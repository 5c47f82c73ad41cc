// The unit square A = [0, 1]^2 at z = 0 pulled onto the square B whose
// left side lies at x = 1 + gap: A's right edge becomes B's left edge.
#include "vuq_topology/volume_cut/face_set/ax_AlignEdgesAndSurfaceToEdges.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

class AlignEdgesTest : public shapetest::ElementShapesFixture {
protected:
    void Build(double dGap)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        const double x = 1.0 + dGap;
        AX_ELEMENT* a0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* a1 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* a2 = b.AddVertex({1, 1, 0});
        AX_ELEMENT* a3 = b.AddVertex({0, 1, 0});
        m_pBottomA = b.AddLineEdge(a0, a1);
        m_pMoving = b.AddLineEdge(a1, a2);
        m_pLeftA = b.AddLineEdge(a3, a0);
        fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                                 {{m_pBottomA, 1, {0, 0}, {1, 0}, 0},
                                  {m_pMoving, 1, {1, 0}, {1, 1}, 0},
                                  {b.AddLineEdge(a2, a3), 1, {1, 1}, {0, 1}, 0},
                                  {m_pLeftA, 1, {0, 1}, {0, 0}, 0}});
        AX_ELEMENT* b0 = b.AddVertex({x, 0, 0});
        AX_ELEMENT* b1 = b.AddVertex({2, 0, 0});
        AX_ELEMENT* b2 = b.AddVertex({2, 1, 0});
        AX_ELEMENT* b3 = b.AddVertex({x, 1, 0});
        m_pTarget = b.AddLineEdge(b3, b0);
        fptest::AddFaceOnSurface(b, pShell, geotest::Plane({x, 0, 0}, {2 - x, 0, 0}, {0, 1, 0}),
                                 {{b.AddLineEdge(b0, b1), 1, {0, 0}, {1, 0}, 0},
                                  {b.AddLineEdge(b1, b2), 1, {1, 0}, {1, 1}, 0},
                                  {b.AddLineEdge(b2, b3), 1, {1, 1}, {0, 1}, 0},
                                  {m_pTarget, 1, {0, 1}, {0, 0}, 0}});
    }
    static void Ends(AX_ELEMENT* pEdge, P3* pS, P3* pE)
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        ASSERT_EQ(0, gm_GetNbcTerminals(adTol, pz, 0, pS->data(), pE->data(), nullptr, nullptr));
    }

    AX_ELEMENT *m_pBottomA = nullptr, *m_pMoving = nullptr, *m_pLeftA = nullptr, *m_pTarget = nullptr;
};

TEST_F(AlignEdgesTest, MovingEdgeBecomesTheTargetAndItsFaceFollows)
{
    const struct {
        const char* acName;
        double dGap;
    } azCase[] = {{"AGapToClose", 0.1}, {"NoGap", 0.0}};
    for (const auto& c : azCase) {
        Build(c.dGap);
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
        ASSERT_EQ(0, ax_AlignEdgesAndSurfaceToEdges(adTol, 1, &m_pMoving, &m_pTarget, 0, nullptr, 0, nullptr, 0.5))
            << c.acName;
        EXPECT_EQ(nEdge - 1, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size()) << c.acName;
        int nUse = 0;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(m_pTarget, &nUse, nullptr));
        EXPECT_EQ(2, nUse) << c.acName;
        // The bottom edge now reaches the target; the far side, beyond the
        // movement range, stays.
        P3 s{}, e{};
        Ends(m_pBottomA, &s, &e);
        EXPECT_NEAR(0.0, s[0], 1e-6) << c.acName;
        EXPECT_NEAR(1.0 + c.dGap, e[0], 1e-4) << c.acName;
        Ends(m_pLeftA, &s, &e);
        EXPECT_NEAR(0.0, s[0], 1e-9) << c.acName;
        EXPECT_NEAR(0.0, e[0], 1e-9) << c.acName;
    }
    erClear();
}

TEST_F(AlignEdgesTest, RefusedInputChangesNothing)
{
    Build(0.1);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    EXPECT_EQ(-1, ax_AlignEdgesAndSurfaceToEdges(adTol, 1, nullptr, &m_pTarget, 0, nullptr, 0, nullptr, 0.5));
    EXPECT_EQ(-1, ax_AlignEdgesAndSurfaceToEdges(adTol, 1, &m_pMoving, nullptr, 0, nullptr, 0, nullptr, 0.5));
    EXPECT_EQ(-2, ax_AlignEdgesAndSurfaceToEdges(adTol, 1, &m_pMoving, &m_pTarget, -1, nullptr, 0, nullptr, 0.5));
    // Two moving edges that do not meet.
    AX_ELEMENT* apMoving[2] = {m_pMoving, m_pLeftA};
    AX_ELEMENT* apTarget[2] = {m_pTarget, m_pTarget};
    EXPECT_EQ(21, ax_AlignEdgesAndSurfaceToEdges(adTol, 2, apMoving, apTarget, 0, nullptr, 0, nullptr, 0.5));
    EXPECT_EQ(nEdge, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    erClear();
}

} // namespace
