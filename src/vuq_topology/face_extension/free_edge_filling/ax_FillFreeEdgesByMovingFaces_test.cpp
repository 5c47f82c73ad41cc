// A slot of width 0.1 between the rectangle A = [0, 10] x [0, 1] and the
// U-shaped face B around it, both at z = 0: the free edges of the slot run
// on exactly two faces.
#include "vuq_topology/face_extension/free_edge_filling/ax_FillFreeEdgesByMovingFaces.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds the two faces and the slot's chain. The pointers refer to elements of the body that Build
// creates, so a test has to call Build first.
class FillFreeEdgesTest : public shapetest::ElementShapesFixture {
protected:
    void Build()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* a0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* a1 = b.AddVertex({10, 0, 0});
        AX_ELEMENT* a2 = b.AddVertex({10, 1, 0});
        AX_ELEMENT* a3 = b.AddVertex({0, 1, 0});
        // Created ahead of the face because the chain needs it as well.
        AX_ELEMENT* eTop = b.AddLineEdge(a2, a3);
        // A over [0, 10] x [0, 1] as uv [0, 1]^2.
        m_pA = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 1, 0}),
                                        {{b.AddLineEdge(a0, a1), 1, {0, 0}, {1, 0}, 0},
                                         {b.AddLineEdge(a1, a2), 1, {1, 0}, {1, 1}, 0},
                                         {eTop, 1, {1, 1}, {0, 1}, 0},
                                         {b.AddLineEdge(a3, a0), 1, {0, 1}, {0, 0}, 0}});
        // B over [-1, 11] x [1, 2] as uv [0, 1]^2 (u = (x + 1) / 12, v = y - 1).
        auto uv = [](double x, double y) { return std::array<double, 2>{(x + 1) / 12, y - 1}; };
        // The notch corners at y = 1.1 lie 0.1 above A's upper edge, which makes the slot's width.
        // In B's parameters (0, 1.1) becomes (1/12, 0.1).
        AX_ELEMENT* b0 = b.AddVertex({0, 1.1, 0});
        AX_ELEMENT* b1 = b.AddVertex({10, 1.1, 0});
        AX_ELEMENT* b2 = b.AddVertex({11, 1, 0});
        AX_ELEMENT* b3 = b.AddVertex({11, 2, 0});
        AX_ELEMENT* b4 = b.AddVertex({-1, 2, 0});
        AX_ELEMENT* b5 = b.AddVertex({-1, 1, 0});
        // eL and eR end at A's own vertices a3 and a2, so the four free edges form a closed chain
        // although the faces share no edge.
        AX_ELEMENT* eL = b.AddLineEdge(a3, b0);
        AX_ELEMENT* eBottom = b.AddLineEdge(b0, b1);
        AX_ELEMENT* eR = b.AddLineEdge(b1, a2);
        m_pB = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-1, 1, 0}, {12, 0, 0}, {0, 1, 0}),
                                        {{b.AddLineEdge(b5, a3), 1, uv(-1, 1), uv(0, 1), 0},
                                         {eL, 1, uv(0, 1), uv(0, 1.1), 0},
                                         {eBottom, 1, uv(0, 1.1), uv(10, 1.1), 0},
                                         {eR, 1, uv(10, 1.1), uv(10, 1), 0},
                                         {b.AddLineEdge(a2, b2), 1, uv(10, 1), uv(11, 1), 0},
                                         {b.AddLineEdge(b2, b3), 1, uv(11, 1), uv(11, 2), 0},
                                         {b.AddLineEdge(b3, b4), 1, uv(11, 2), uv(-1, 2), 0},
                                         {b.AddLineEdge(b4, b5), 1, uv(-1, 2), uv(-1, 1), 0}});
        // In chain order: a2 to a3, b0, b1 and back to a2. The first edge lies on A and the other
        // three on B, so the face test splits them one to three.
        m_vChain = {eTop, eL, eBottom, eR};
    }
    // An edge is free when exactly one uv-curve uses it. Before the filling this holds for the 4
    // edges of A and the 8 of B, 12 in total.
    int FreeEdges() const
    {
        int n = 0;
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            int nUse = 0;
            EXPECT_EQ(0, ax_GetEdgeAllUvc(p, &nUse, nullptr));
            n += nUse == 1 ? 1 : 0;
        }
        return n;
    }

    AX_ELEMENT *m_pA = nullptr, *m_pB = nullptr;
    std::vector<AX_ELEMENT*> m_vChain;
};

TEST_F(FillFreeEdgesTest, SlotBetweenTwoFacesCloses)
{
    Build();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const int nFree = FreeEdges();
    // Expected to bring the 12 free edges down to 8.
    ASSERT_EQ(0, ax_FillFreeEdgesByMovingFaces(adTol, 4, m_vChain.data()));
    // Only the outer boundary stays free: the slot's edges now bound both
    // faces.
    EXPECT_EQ(nFree - 4, FreeEdges());
    erClear();
}

TEST_F(FillFreeEdgesTest, TotalEdgeLengthOfFaces)
{
    Build();
    double d = -1;
    ASSERT_EQ(0, ax_CalcTotalEdgeLengthOfFace(m_pA, &d));
    // The perimeter of the 10 by 1 rectangle, 2 * (10 + 1).
    EXPECT_NEAR(22.0, d, 1e-9);
    AX_ELEMENT* ap[2] = {m_pA, m_pB};
    ASSERT_EQ(0, ax_CalcTotalEdgeLengthOfFaces(2, ap, &d));
    // The terms follow B's boundary in the order in which Build adds its edges and come to 26.2,
    // so the total is 48.2.
    EXPECT_NEAR(22.0 + (1 + 0.1 + 10 + 0.1 + 1 + 1 + 12 + 1), d, 1e-9);
    // No faces, so the null array is allowed and the previous result is overwritten with 0.
    ASSERT_EQ(0, ax_CalcTotalEdgeLengthOfFaces(0, nullptr, &d));
    EXPECT_EQ(0.0, d);
    // A null output is refused with code 1 by both functions.
    EXPECT_EQ(1, ax_CalcTotalEdgeLengthOfFace(m_pA, nullptr));
    EXPECT_EQ(1, ax_CalcTotalEdgeLengthOfFaces(2, ap, nullptr));
    erClear();
}

} // namespace
