// A flat plate in z = 0 round the square hole [1, 2]^2: the bottom strip F
// whose hole side is split at (1.5, 1), the squares G and H at the sides,
// and above either the top strip K or, for a wire frame, two wire edges
// over (1.5, 2.5). All faces on one plane reaching over the hole.
#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyFreeEdgeArray.h"

#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Point = std::array<double, 3>;

// Each test builds the plate, hands the hole's edges to the simplification as a closed loop and
// compares what comes back with what is left in the body. Edges that may be deleted are asked for
// by id and not by pointer.
class SimplifyPlateHole : public shapetest::ElementShapesFixture {
protected:
    // Starts a new body but appends to m_vFace and m_vHoleId, so a test that builds twice has to
    // clear them first. m_vTop is assigned afresh in both branches.
    void Build(bool bWireTop)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        auto V = [&](double x, double y) { return b.AddVertex({x, y, 0}); };
        AX_ELEMENT *p00 = V(0, 0), *p30 = V(3, 0), *p31 = V(3, 1), *p21 = V(2, 1), *p11 = V(1, 1), *p01 = V(0, 1),
                   *p12 = V(1, 2), *p02 = V(0, 2), *p32 = V(3, 2), *p22 = V(2, 2), *p15 = V(1.5, 1);
        auto E = [&](AX_ELEMENT* a, AX_ELEMENT* c) { return b.AddLineEdge(a, c); };
        AX_ELEMENT *a = E(p00, p30), *bb = E(p30, p31), *c = E(p31, p21), *g0 = E(p01, p11), *f5 = E(p01, p00);
        hb1 = E(p11, p15), hb2 = E(p15, p21), hr = E(p21, p22), hl = E(p11, p12);
        AX_ELEMENT *g2 = E(p12, p02), *g3 = E(p02, p01), *b2 = E(p31, p32), *h2 = E(p22, p32);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        // F's loop passes the hole side from (2, 1) over (1.5, 1) to (1, 1), against the way hb2
        // and hb1 were drawn, hence their sense -1. It has seven uv-curves.
        m_vFace.push_back(b.AddPlanarFace(pShell, {{a, 1}, {bb, 1}, {c, 1}, {hb2, -1}, {hb1, -1}, {g0, -1}, {f5, 1}}));
        m_vFace.push_back(b.AddPlanarFace(pShell, {{g0, 1}, {hl, 1}, {g2, 1}, {g3, 1}}));
        m_vFace.push_back(b.AddPlanarFace(pShell, {{c, -1}, {b2, 1}, {h2, -1}, {hr, -1}}));
        if (bWireTop) {
            // The wire edges are in no face and detour over (1.5, 2.5), so a straight replacement
            // from (2, 2) to (1, 2) can be told from them.
            AX_ELEMENT* pMid = b.AddVertex({1.5, 2.5, 0});
            m_vTop = {E(p22, pMid), E(pMid, p12)};
        } else {
            AX_ELEMENT *p33 = V(3, 3), *p03 = V(0, 3);
            AX_ELEMENT* ht = E(p12, p22);
            m_vFace.push_back(b.AddPlanarFace(
                pShell, {{g2, -1}, {ht, 1}, {h2, 1}, {E(p32, p33), 1}, {E(p33, p03), 1}, {E(p03, p02), 1}}));
            m_vTop = {ht};
        }
        // The planes run from -1 to 4 in x and y, past the plate's 0 to 3, so the hole and the
        // wire vertex at y = 2.5 lie within each face's surface.
        for (AX_ELEMENT* pFace : m_vFace) {
            AX_ELEMENT* pTSur = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
            geotest::SurfacePtr pz = geotest::Plane({-1, -1, 0}, {5, 0, 0}, {0, 5, 0});
            ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pz.get()));
        }
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTole));
        // Loop order round the hole: (1, 1), (1.5, 1), (2, 1), (2, 2), (1, 2) and back. hl, and ht
        // where there is one, were drawn the other way round; only their place in the list follows
        // the loop. That makes five edges with K and six with the wire top.
        m_vHole = {hb1, hb2, hr};
        m_vHole.insert(m_vHole.end(), m_vTop.begin(), m_vTop.end());
        m_vHole.push_back(hl);
        // The ids are read while the edges still exist, since the call may delete them;
        // m_vHoleId[i] belongs to m_vHole[i].
        for (AX_ELEMENT* pEdge : m_vHole) {
            int32_t iId = 0;
            ASSERT_EQ(0, ax_getidx(pEdge, &iId));
            m_vHoleId.push_back(iId);
        }
    }

    // Owns the returned array and releases it at the end of the scope. It is handed on by pointer,
    // because a copy would release the same array again.
    struct Out {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ~Out()
        {
            void* pv = ap;
            ax_free(&pv);
        }
        std::vector<AX_ELEMENT*> Edges() const { return std::vector<AX_ELEMENT*>(ap, ap + (ap != nullptr ? n : 0)); }
    };
    int Simplify(int bKeep, int bWireFrame, Out* pz)
    {
        return ax_SimplifyFreeEdgeArray2(m_adTole, static_cast<int>(m_vHole.size()), m_vHole.data(), bKeep,
                                         bWireFrame, 0, &pz->n, &pz->ap);
    }
    // Asks by id whether the hole edge at that index is still in the body. Looking up a deleted
    // edge may log an error, so the log is cleared afterwards.
    bool Exists(size_t iHole)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckegid(m_vHoleId.at(iHole), &p) == 0 && p != nullptr;
        QrvErrorLogScope::Clear();
        return b;
    }
    static Point PointOf(AX_ELEMENT* pVertex)
    {
        Point p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    static std::array<Point, 2> Ends(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT *pS = nullptr, *pE = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
        return {PointOf(pS), PointOf(pE)};
    }
    static int UvcCount(AX_ELEMENT* pEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &n));
        return n;
    }

    // The faces are stored in the order F, G, H and, without a wire top, K.
    std::vector<AX_ELEMENT*> m_vFace, m_vTop, m_vHole;
    std::vector<int32_t> m_vHoleId;
    AX_ELEMENT *hb1 = nullptr, *hb2 = nullptr, *hr = nullptr, *hl = nullptr;
    double m_adTole[3] = {0, 0, 0};
};

// The two bottom edges become one edge of F from (2, 1) to (1, 1), in F's
// loop; runs of one edge stay. Without the keep flag the replaced edges
// go, with it they stay (without uv-curves).
TEST_F(SimplifyPlateHole, TheSplitSideBecomesOneEdgeOfItsFace)
{
    for (const int bKeep : {0, 1}) {
        SCOPED_TRACE(bKeep);
        // Without this the second pass would still find the faces and ids of the first body at the
        // front of the lists.
        m_vFace.clear(), m_vHole.clear(), m_vHoleId.clear();
        Build(false);
        Out z;
        ASSERT_EQ(0, Simplify(bKeep, 0, &z));
        const std::vector<AX_ELEMENT*> v = z.Edges();
        // Five edges go in and the bottom pair becomes one, which leaves four. The new edge takes
        // the pair's place at the front.
        ASSERT_EQ(4u, v.size());
        EXPECT_EQ(hr, v[1]);
        EXPECT_EQ(m_vTop[0], v[2]);
        EXPECT_EQ(hl, v[3]);
        // The new edge follows F's loop and not the order of the hole, so it starts at (2, 1).
        const std::array<Point, 2> p = Ends(v[0]);
        EXPECT_EQ((Point{2, 1, 0}), p[0]);
        EXPECT_EQ((Point{1, 1, 0}), p[1]);
        EXPECT_EQ(1, UvcCount(v[0])) << "F's";
        // Seven uv-curves less the two replaced, plus the new one.
        EXPECT_EQ(6u, shapetest::UvcsOf(shapetest::LoopsOf(m_vFace[0]).at(0)).size());
        EXPECT_EQ(bKeep != 0, Exists(0));
        EXPECT_EQ(bKeep != 0, Exists(1));
        for (size_t i = 2; i < m_vHole.size(); ++i)
            EXPECT_TRUE(Exists(i)) << i;
    }
}

// With the wire-frame flag the two wire edges become one straight edge on
// the plate's plane, and go unless kept; without the flag they stay.
TEST_F(SimplifyPlateHole, WireRunsBecomeStraightEdges)
{
    // Six edges go in. The bottom pair becomes one in each case, giving five; with the wire-frame
    // flag the two wire edges become one as well, giving four. bWireLeft tells whether the old
    // wire edges are still in the body.
    const struct {
        int bWireFrame, bKeep;
        size_t nOut;
        bool bWireLeft;
    } aCase[] = {{1, 0, 4, false}, {1, 1, 4, true}, {0, 0, 5, true}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.bWireFrame * 10 + c.bKeep);
        m_vFace.clear(), m_vHole.clear(), m_vHoleId.clear();
        Build(true);
        Out z;
        ASSERT_EQ(0, Simplify(c.bKeep, c.bWireFrame, &z));
        const std::vector<AX_ELEMENT*> v = z.Edges();
        ASSERT_EQ(c.nOut, v.size());
        if (c.bWireFrame) {
            // Index 2 is the top, after the new bottom edge and hr. Its ends come in the order of
            // the hole loop.
            const std::array<Point, 2> p = Ends(v[2]);
            EXPECT_EQ((Point{2, 2, 0}), p[0]);
            EXPECT_EQ((Point{1, 2, 0}), p[1]);
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(v[2], &pz));
            double S[3], E[3];
            ASSERT_EQ(0, gm_GetNbcTerminals(m_adTole, pz, 0, S, E, nullptr, nullptr));
            EXPECT_NEAR(0.0, S[2], 1e-9);
            // From (2, 2) to (1, 2) the ends are 1 apart; a wire edge kept by mistake would end at
            // (1.5, 2.5).
            EXPECT_NEAR(1.0, std::hypot(E[0] - S[0], E[1] - S[1]), 1e-9);
        }
        // Indices 3 and 4 of the hole are the two wire edges.
        EXPECT_EQ(c.bWireLeft, Exists(3));
        EXPECT_EQ(c.bWireLeft, Exists(4));
    }
}

// The loop itself is valid, so the missing array pointer is the one reason to refuse. The shorter
// function is called, yet the log entry is expected under the name of the longer one.
TEST_F(SimplifyPlateHole, NullOutputsAreRefused)
{
    Build(false);
    QrvErrorLogScope zLog;
    int n = 0;
    EXPECT_EQ(1, ax_SimplifyFreeEdgeArray(m_adTole, static_cast<int>(m_vHole.size()), m_vHole.data(), 0, &n,
                                          nullptr));
    EXPECT_TRUE(zLog.Has("ax_SimplifyFreeEdgeArray2", "NULL pointer"));
}

} // namespace
