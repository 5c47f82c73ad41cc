// A side of a rectangle split into two collinear edges is replaced by one
// edge: in one face (a free run) or in both faces that share it.
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyUvcOnSameFaceBy1Edge.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P2 = std::array<double, 2>;
using P3 = std::array<double, 3>;

// Offers two neighbouring rectangles in z = 0 and helpers that find an edge's use on a given face
// and count a face's uv-curves, so that a test can name a run by its edges.
class SimplifyUvcTest : public shapetest::ElementShapesFixture {
protected:
    // The rectangle [0, 4] x [0, 2] whose bottom side runs A -> M -> B
    // through M = (2, 0, 0); with bShared also the rectangle [0, 4] x [-2, 0]
    // below it, using the two bottom edges the other way.
    void Build(bool bShared)
    {
        // Starts a new body and sets the members again, so a test can build repeatedly without
        // clearing anything.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* A = b.AddVertex({0, 0, 0});
        AX_ELEMENT* M = b.AddVertex({2, 0, 0});
        AX_ELEMENT* B = b.AddVertex({4, 0, 0});
        AX_ELEMENT* C = b.AddVertex({4, 2, 0});
        AX_ELEMENT* D = b.AddVertex({0, 2, 0});
        m_e1 = b.AddLineEdge(A, M);
        m_e2 = b.AddLineEdge(M, B);
        m_e3 = b.AddLineEdge(B, C);
        // The plane's parameters go from 0 to 1 over 4 in x and 2 in y, so M at x = 2 has u = 0.5.
        const std::vector<fptest::UvcUse> vUp = {{m_e1, 1, {0, 0}, {0.5, 0}, 0},
                                                 {m_e2, 1, {0.5, 0}, {1, 0}, 0},
                                                 {m_e3, 1, {1, 0}, {1, 1}, 0},
                                                 {b.AddLineEdge(C, D), 1, {1, 1}, {0, 1}, 0},
                                                 {b.AddLineEdge(D, A), 1, {0, 1}, {0, 0}, 0}};
        m_pUp = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 2, 0}), vUp);
        // Reset because an earlier build may have left a lower face of another body here.
        m_pDown = nullptr;
        if (!bShared)
            return;
        AX_ELEMENT* E = b.AddVertex({0, -2, 0});
        AX_ELEMENT* G = b.AddVertex({4, -2, 0});
        m_e6 = b.AddLineEdge(E, G);
        // The plane starts at y = -2, so the shared side lies at v = 1. It is passed from B to A,
        // which puts m_e2 before m_e1, both with sense -1; the partner run therefore has to be
        // collected in reverse.
        const std::vector<fptest::UvcUse> vDown = {{m_e6, 1, {0, 0}, {1, 0}, 0},
                                                   {b.AddLineEdge(G, B), 1, {1, 0}, {1, 1}, 0},
                                                   {m_e2, -1, {1, 1}, {0.5, 1}, 0},
                                                   {m_e1, -1, {0.5, 1}, {0, 1}, 0},
                                                   {b.AddLineEdge(A, E), 1, {0, 1}, {0, 0}, 0}};
        m_pDown = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0, -2, 0}, {4, 0, 0}, {0, 2, 0}), vDown);
    }
    // Null when the edge is not used on that face. Should it be used there more than once, the
    // last use found is returned.
    static AX_ELEMENT* UseOn(AX_ELEMENT* pEdge, AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** pp = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(pEdge, &n, &pp));
        AX_ELEMENT* pOn = nullptr;
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* pF = nullptr;
            if (ax_GetUvcFace(pp[i], &pF) == 0 && pF == pFace)
                pOn = pp[i];
        }
        ax_free(reinterpret_cast<void**>(&pp));
        return pOn;
    }
    // Adds up the loops, so the uv-curves of inner loops count too.
    static int UvcCount(AX_ELEMENT* pFace)
    {
        int nLoop = 0, nAll = 0;
        AX_ELEMENT** ppLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllLoop(pFace, &nLoop, &ppLoop));
        for (int i = 0; i < nLoop; ++i) {
            int n = 0;
            EXPECT_EQ(0, ax_GetLoopAllUVc(ppLoop[i], &n, nullptr));
            nAll += n;
        }
        ax_free(reinterpret_cast<void**>(&ppLoop));
        return nAll;
    }

    // m_e1 and m_e2 are the two halves of the split side. m_e3 lies on the upper face only and
    // m_e6 on the lower one only, which makes them wrong ends for a shared run.
    AX_ELEMENT *m_e1 = nullptr, *m_e2 = nullptr, *m_e3 = nullptr, *m_e6 = nullptr;
    AX_ELEMENT *m_pUp = nullptr, *m_pDown = nullptr;
};

// Covers the free and the shared run with the same geometry; the new edge has to come out the same
// in both.
TEST_F(SimplifyUvcTest, RunBecomesOneEdgeInEveryFaceItBounds)
{
    for (bool bShared : {false, true}) {
        Build(bShared);
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        int bChanged = 0;
        AX_ELEMENT* pNew = nullptr;
        ASSERT_EQ(0, ax_SimplifyUvcOnSameFaceBy1Edge(adTol, UseOn(m_e1, m_pUp), UseOn(m_e2, m_pUp), &bChanged, &pNew))
            << bShared;
        EXPECT_EQ(1, bChanged);
        ASSERT_NE(nullptr, pNew);
        // Five uv-curves less two, plus the new one, make four; the lower face also starts with
        // five.
        EXPECT_EQ(4, UvcCount(m_pUp));
        int nUse = 0;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(pNew, &nUse, nullptr));
        // The shared run must end in one edge used by both faces, not in one edge for each.
        EXPECT_EQ(bShared ? 2 : 1, nUse);
        if (bShared) {
            EXPECT_EQ(4, UvcCount(m_pDown));
        }
        // The new edge runs from A to B along the old side.
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pNew, &pz));
        P3 a{}, b{};
        // The ends are read in the direction of the curve, so a curve running from B to A would
        // fail although it covers the same side.
        ASSERT_EQ(0, gm_GetNbcTerminals(adTol, pz, 0, a.data(), b.data(), nullptr, nullptr));
        const P3 A{0, 0, 0}, B{4, 0, 0};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(A[k], a[k], 1e-6) << bShared;
            EXPECT_NEAR(B[k], b[k], 1e-6) << bShared;
        }
    }
    // Empties the error stack so that entries left by the calls do not reach later tests.
    erClear();
}

// A run of one uv-curve on a face with a hole: the edge is replaced by a
// new one along the same side, the loops keep their sizes.
TEST_F(SimplifyUvcTest, SingleUvcRunOnAFaceWithAHole)
{
    BuildPlateWithHole();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* pFace = m_zShape.vFace.at(0);
    AX_ELEMENT* pOld = m_zShape.vEdge.at(0);
    AX_ELEMENT* pUvc = UseOn(pOld, pFace);
    int bChanged = 0;
    AX_ELEMENT* pNew = nullptr;
    // The same uv-curve is given as first and last, the smallest run there can be.
    ASSERT_EQ(0, ax_SimplifyUvcOnSameFaceBy1Edge(adTol, pUvc, pUvc, &bChanged, &pNew));
    EXPECT_EQ(1, bChanged);
    ASSERT_NE(nullptr, pNew);
    // One uv-curve goes and one comes, so the total over both loops stays 8.
    EXPECT_EQ(8, UvcCount(pFace));
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pNew, &pz));
    P3 a{}, b{};
    ASSERT_EQ(0, gm_GetNbcTerminals(adTol, pz, 0, a.data(), b.data(), nullptr, nullptr));
    const P3 A{0, 0, 0}, B{3, 0, 0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(A[k], a[k], 1e-6);
        EXPECT_NEAR(B[k], b[k], 1e-6);
    }
    erClear();
}

// The refusals come from the checks made before the body is touched, so both faces must keep their
// five uv-curves.
TEST_F(SimplifyUvcTest, RunOverOtherFacesIsRefusedUnchanged)
{
    Build(true);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // Starts at -1 so that the 0 expected below shows that the call itself reset the flag.
    int bChanged = -1;
    AX_ELEMENT* pNew = nullptr;
    // The last uv-curve lies on the other face; the last has no partner.
    EXPECT_EQ(-1, ax_SimplifyUvcOnSameFaceBy1Edge(adTol, UseOn(m_e1, m_pUp), UseOn(m_e6, m_pDown), &bChanged, &pNew));
    EXPECT_EQ(0, bChanged);
    // m_e1 has a partner on the lower face, which makes the run shared; m_e3 has none, so the last
    // uv-curve is refused although it lies on the right face.
    EXPECT_EQ(-1, ax_SimplifyUvcOnSameFaceBy1Edge(adTol, UseOn(m_e1, m_pUp), UseOn(m_e3, m_pUp), &bChanged, &pNew));
    EXPECT_EQ(nullptr, pNew);
    EXPECT_EQ(5, UvcCount(m_pUp));
    EXPECT_EQ(5, UvcCount(m_pDown));
    // The run itself would be accepted, so the 1 comes from the null flag alone.
    EXPECT_EQ(1, ax_SimplifyUvcOnSameFaceBy1Edge(adTol, UseOn(m_e1, m_pUp), UseOn(m_e2, m_pUp), nullptr, &pNew));
    erClear();
}

} // namespace
