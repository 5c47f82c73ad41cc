// Joining faces of one plane that share edges, on factory-built squares.
#include "vuq_topology/curve_projection/ax_ConnectMultiFaces.h"

#include "vuq_topology/curve_projection/ConnectFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace connecttest;

class ConnectMultiFacesTest : public ConnectFacesFixture {
protected:
    // The edge ids of the face's loops in loop order.
    static std::vector<int> LoopIds(AX_ELEMENT* pFace)
    {
        std::vector<int> v;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                v.push_back(axtest::BrepIdOf(pEdge));
            }
        return v;
    }
};

// Faces of one plane merged pair by pair while two of them share an edge
// only they use: a row of three squares (the outer two touch the middle
// one) and a 2 x 2 grid, with and without joining the edges that become
// collinear; a square apart comes back as it is.
TEST_F(ConnectMultiFacesTest, EdgeConnectedFacesBecomeOne)
{
    const struct {
        const char* acName;
        std::vector<std::vector<Point3>> vvFace;  // the last one apart
        int bNonManifold, bJoin;
        double dArea;
        size_t nUvc;  // of the merged face's one loop
    } aCase[] = {
        {"RowJoined", {Box(0, 0, 2, 2), Box(4, 0, 6, 2), Box(2, 0, 4, 2), Box(0, 5, 1, 6)}, 1, 1, 12, 4},
        {"RowUnjoined", {Box(0, 0, 2, 2), Box(4, 0, 6, 2), Box(2, 0, 4, 2), Box(0, 5, 1, 6)}, 1, 0, 12, 8},
        {"GridJoined", {Box(0, 0, 1, 1), Box(1, 0, 2, 1), Box(0, 1, 1, 2), Box(1, 1, 2, 2), Box(5, 5, 6, 6)}, 0, 1,
         4, 4},
        {"GridUnjoined", {Box(0, 0, 1, 1), Box(1, 0, 2, 1), Box(0, 1, 1, 2), Box(1, 1, 2, 2), Box(5, 5, 6, 6)}, 0, 0,
         4, 8},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewCase();
        duptest::FactoryFaces f(nullptr);
        AX_ELEMENT* pA = f.Face(kO, kU, kV, c.vvFace[0]);
        std::vector<AX_ELEMENT*> vFace = {pA};
        for (size_t i = 1; i < c.vvFace.size(); ++i)
            vFace.push_back(f.FaceOn(pA, kO, kU, kV, c.vvFace[i]));
        AX_ELEMENT* const pLone = vFace.back();
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_ConnectMultiFaces(static_cast<int>(vFace.size()), vFace.data(), c.bNonManifold, c.bJoin,
                                          SurfaceOf(pA), &n, &ap));
        ASSERT_EQ(2, n);
        EXPECT_NEAR(c.dArea, Area(ap[0]), 1e-6);
        EXPECT_EQ(pLone, ap[1]);
        EXPECT_LT(axtest::BrepIdOf(ap[0]), axtest::BrepIdOf(ap[1]));
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(ap[0], AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(c.nUvc, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
        EXPECT_EQ(2u, Count(AX_LIST_BODY_FACE));
        // The merged face's edges and the lone square's: nothing else.
        EXPECT_EQ(c.nUvc + 4, Count(AX_LIST_BODY_EDGE));
        void* pv = ap;
        ax_free(&pv);
    }
}

// Faces of a shell merge in it; faces that share no edge, and faces whose
// shared edge a third face uses under the non-manifold option 0, come back
// unchanged.
TEST_F(ConnectMultiFacesTest, OnlyFacesAloneOnASharedEdgeMerge)
{
    const struct {
        const char* acName;
        bool bInShell;
        bool bThirdFace;  // a wall on the shared edge x = 2
        bool bApart;      // the second square away from the first
        int bNonManifold;
        size_t nOut;
    } aCase[] = {
        {"InAShell", true, false, false, 1, 1},
        {"Apart", false, false, true, 1, 2},
        {"ThirdFaceOnTheEdge", false, true, false, 0, 2},
        {"ThirdFaceMovedOff", false, true, false, 1, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewCase();
        duptest::FactoryFaces f(c.bInShell ? m_pShell : nullptr);
        AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 2, 2));
        AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, c.bApart ? Box(3, 0, 5, 2) : Box(2, 0, 4, 2));
        AX_ELEMENT* pWall = nullptr;
        if (c.bThirdFace)
            pWall = f.Face({2, 0, 0}, {0, 10, 0}, {0, 0, 10}, {{2, 0, 0}, {2, 2, 0}, {2, 2, 2}, {2, 0, 2}});
        const std::vector<std::vector<int>> vvBefore = {LoopIds(pA), LoopIds(pB)};
        std::vector<AX_ELEMENT*> vFace = {pA, pB};
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_ConnectMultiFaces(2, vFace.data(), c.bNonManifold, 1, SurfaceOf(pA), &n, &ap));
        const std::vector<AX_ELEMENT*> vOut(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        ASSERT_EQ(c.nOut, vOut.size());
        if (c.nOut == 2) {
            EXPECT_EQ(vFace, vOut);
            EXPECT_EQ(vvBefore, (std::vector<std::vector<int>>{LoopIds(pA), LoopIds(pB)}));
            continue;
        }
        EXPECT_EQ(pA, vOut[0]);
        EXPECT_NEAR(8.0, Area(vOut[0]), 1e-6);
        if (c.bInShell) {
            EXPECT_EQ(1u, axtest::BrepListOf(m_pShell, AX_LIST_SHELL_TFACE).size());
        }
        if (pWall != nullptr) {
            // The wall keeps an edge of its own where the faces met.
            EXPECT_EQ(4u, LoopIds(pWall).size());
        }
    }
}

TEST_F(ConnectMultiFacesTest, MissingArgumentsAreRefused)
{
    duptest::FactoryFaces f(nullptr);
    AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 2, 2));
    AX_ELEMENT* apFace[1] = {pA};
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_ConnectMultiFaces(0, apFace, 1, 1, SurfaceOf(pA), &n, &ap));
    EXPECT_EQ(99, ax_ConnectMultiFaces(1, apFace, 1, 1, nullptr, &n, &ap));
    EXPECT_EQ(99, ax_ConnectMultiFaces(1, apFace, 1, 1, SurfaceOf(pA), nullptr, &ap));
    EXPECT_TRUE(zLog.HasName("ax_ConnectMultiFaces"));
    EXPECT_EQ(1u, Count(AX_LIST_BODY_FACE));
}

} // namespace
