// Swept bridge faces closing the gap between two planar faces built with
// the kernel's creators: the sides become edges of two faces each, the
// new faces are planes in the shell of their neighbours, and the cases the
// filling refuses or merges.
#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceBySweptFace.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_uv/ax_cllpar.h"

#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Results are read back from the model, through ids, loops, shells and attribute owners, so that a
// filling which answers 0 without changing the body does not pass.
class SweptBridgeFaceTest : public bridgetest::BridgeFixture {
protected:
    // A fatal assertion here keeps the test body from running, so no test works with tolerances
    // that were not read.
    void SetUp() override
    {
        BridgeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value. An
    // id that is not found leaves a null entry, so the size of the result equals the number of ids
    // and proves nothing about them by itself.
    std::vector<AX_ELEMENT*> Faces(const std::vector<int32_t>& viId)
    {
        std::vector<AX_ELEMENT*> v;
        for (int32_t iId : viId) {
            AX_ELEMENT* pz = nullptr;
            EXPECT_EQ(0, ax_cmoxid(iId, &pz));
            v.push_back(pz);
        }
        return v;
    }
    // Gives the first related shell, or null for a face without one. The copy into a void pointer
    // is there because ax_free takes the address of such a pointer.
    static AX_ELEMENT* ShellOf(AX_ELEMENT* pzFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceRelatedShell(pzFace, &n, &apz));
        AX_ELEMENT* const pz = n > 0 ? apz[0] : nullptr;
        void* pv = apz;
        ax_free(&pv);
        return pz;
    }
    // The start value -2 differs from the type 1 the test expects, so a query that writes nothing
    // cannot pass for a plane.
    static int SurfaceType(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        int iType = -2;
        EXPECT_EQ(0, ac_GetNbfType(pz, &iType));
        return iType;
    }
    static double LoopOrientation(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
        double d = 0.0;
        EXPECT_EQ(0, ax_cllpar(4, pzLoop, &d));
        return d;
    }
    // Counts owners over the whole body, so a record left behind on any piece shows up, not just
    // one on the bridge the test holds.
    size_t Count(int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return static_cast<size_t>(n);
    }
    // Zero until SetUp has read the tolerances.
    double m_adTol[3] = {};
};

// Side 0 in two edges facing one edge of side 1 (split under the inner
// vertex): two bands; every edge along the gap is used twice, the rung
// between the bands twice and the end rungs once; the faces are planes
// turning the way of their loops, in the shell of their neighbours.
TEST_F(SweptBridgeFaceTest, TheGapBetweenFacingFreeEdgesIsClosed)
{
    // Both rounds end with the same demand, that the lower and upper face share a shell, whatever
    // the flag given to Gap.
    for (bool bOneShell : {true, false}) {
        SCOPED_TRACE(bOneShell);
        const GapBody z = Gap({0, 1, 2}, {0, 2}, 0.5, bOneShell);
        AX_ELEMENT* pzBridge = Bridge(z);
        std::vector<int32_t> viFace;
        ASSERT_EQ(0, sp_FillBridgeFaceBySweptFace(m_adTol, 0.01, 1, &pzBridge, &viFace));
        const std::vector<AX_ELEMENT*> vFace = Faces(viFace);
        ASSERT_EQ(2u, vFace.size());
        EXPECT_EQ(0u, Count(AX_SP_BRIDGE_FACE));
        // A set, so that the rung shared by both faces counts once: two loops of four edges give 8
        // entries but 7 distinct edges.
        std::set<AX_ELEMENT*> szEdge;
        for (AX_ELEMENT* pzFace : vFace) {
            EXPECT_EQ(1, SurfaceType(pzFace));
            EXPECT_GE(LoopOrientation(pzFace), 0.0);
            EXPECT_EQ(ShellOf(z.pLower), ShellOf(pzFace));
            AX_ELEMENT* pzLoop = nullptr;
            ASSERT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
            int n = 0;
            AX_ELEMENT** apzEdge = nullptr;
            ASSERT_EQ(0, ax_GetLoopAllEdge(pzLoop, &n, &apzEdge));
            EXPECT_EQ(4, n);
            szEdge.insert(apzEdge, apzEdge + n);
            void* pv = apzEdge;
            ax_free(&pv);
        }
        int nAlong = 0, nRungTwice = 0, nRungOnce = 0;
        for (AX_ELEMENT* p : szEdge) {
            AX_ELEMENT *pA = nullptr, *pB = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(p, &pA, &pB));
            // The sides run along x at constant y, so only an edge that crosses the gap has ends
            // with different y.
            const bool bRung = axtest::BrepBodyBuilder::PointOf(pA)[1] != axtest::BrepBodyBuilder::PointOf(pB)[1];
            if (!bRung) {
                ++nAlong;
                EXPECT_EQ(2, bridgetest::UvcCount(p));
                continue;
            }
            int bWork = 0;
            EXPECT_EQ(0, sp_IsFilletWorkEdge(p, &bWork));
            EXPECT_EQ(1, bWork);
            (bridgetest::UvcCount(p) == 2 ? nRungTwice : nRungOnce) += 1;
        }
        // The 7 edges are accounted for in full: two along each side after the split of side 1,
        // one rung between the bands, and one at each end.
        EXPECT_EQ(4, nAlong);
        EXPECT_EQ(1, nRungTwice);
        EXPECT_EQ(2, nRungOnce);
        EXPECT_EQ(ShellOf(z.pLower), ShellOf(z.pUpper));
    }
}

// With trimming, sides that do not overlap leave no bridge and no face.
TEST_F(SweptBridgeFaceTest, ABridgeWithoutOverlapIsDropped)
{
    const GapBody z = Gap({0, 1, 2}, {0, 2}, 0.5);
    AX_ELEMENT* pzBridge = nullptr;
    // Both sides are given direction -1 and side 1 only its first edge, unlike the test with
    // meeting ends, which pairs -1 with 1.
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr(z.vSide0, -1), SideAttr({z.vSide1[0]}, -1), &pzBridge));
    std::vector<int32_t> viFace;
    ASSERT_EQ(0, sp_FillBridgeFaceBySweptFace(m_adTol, 0.01, 1, &pzBridge, &viFace));
    // Clearing the record also resets the caller's pointer, so it must not be used as a bridge
    // afterwards.
    EXPECT_EQ(nullptr, pzBridge);
    EXPECT_TRUE(viFace.empty());
    EXPECT_EQ(0u, Count(AX_SP_BRIDGE_FACE));
    // The side edge still has only the UV curve of its own face: nothing was attached or stitched
    // to it.
    EXPECT_EQ(1, bridgetest::UvcCount(z.vSide1[0]));
}

// An edge that already joins two rung vertices on the same line is used.
TEST_F(SweptBridgeFaceTest, AnExistingStraightRungIsUsed)
{
    const GapBody z = Gap({0, 2}, {0, 2}, 0.5);
    // Made before the filling and used by no face, so the single UV curve found on it later must
    // come from the new face.
    AX_ELEMENT* const pzRung = Edge(z.vSide0Vertex.back(), z.vSide1Vertex.back());
    AX_ELEMENT* pzBridge = Bridge(z);
    int nFace = -1;
    ASSERT_EQ(0, sp_FillBridgeFaceBySweptFace2(m_adTol, 0.01, &pzBridge, &nFace, nullptr));
    EXPECT_EQ(1, nFace);
    EXPECT_EQ(1, bridgetest::UvcCount(pzRung));
    // Starts at 1 so that the expected 0 has to be written by the query. Only rungs the filling
    // creates are marked, so a reused edge stays unmarked.
    int bWork = 1;
    EXPECT_EQ(0, sp_IsFilletWorkEdge(pzRung, &bWork));
    EXPECT_EQ(0, bWork);
}

// The outputs of the exported form may be left out.
TEST_F(SweptBridgeFaceTest, TheExportedFormHandsOutTheIds)
{
    // Three vertices on each side give two pieces, hence two ids.
    const GapBody z = Gap({0, 1, 2}, {0, 1, 2}, 0.5);
    AX_ELEMENT* pzBridge = Bridge(z);
    int nFace = -1;
    int32_t* aiFace = nullptr;
    ASSERT_EQ(0, sp_FillBridgeFaceBySweptFace2(m_adTol, 0.01, &pzBridge, &nFace, &aiFace));
    ASSERT_EQ(2, nFace);
    ASSERT_NE(nullptr, aiFace);
    EXPECT_EQ(2u, Faces({aiFace[0], aiFace[1]}).size());
    void* pv = aiFace;
    ax_free(&pv);
    // A second gap further along x keeps this run apart from the first. With both outputs left
    // out, the second UV curve on the side edge is what shows that a face was made.
    const GapBody z2 = Gap({5, 6}, {5, 6}, 0.5);
    AX_ELEMENT* pzOther = Bridge(z2);
    EXPECT_EQ(0, sp_FillBridgeFaceBySweptFace2(m_adTol, 0.01, &pzOther, nullptr, nullptr));
    EXPECT_EQ(2, bridgetest::UvcCount(z2.vSide0[0]));
}

// Side ends closer than the tolerance are merged: the band has an empty
// rung and its face three edges.
TEST_F(SweptBridgeFaceTest, MeetingSideEndsLeaveAnEmptyRung)
{
    AX_ELEMENT* const s0 = Vertex({0, 0, 0});
    AX_ELEMENT* const e0 = Vertex({2, 0, 0});
    AX_ELEMENT* const s1 = Vertex({0, 0.5, 0});
    // This end lies 0.005 above e0, below the 0.01 passed to the filling, so the two are merged;
    // the starts are 0.5 apart and get a real rung.
    AX_ELEMENT* const e1 = Vertex({2, 0.005, 0});
    // Drawn from e0 to s0 to suit the loop of the lower face, and therefore given to the bridge
    // with -1, so that both sides run from x = 0 to x = 2.
    AX_ELEMENT* const pzSide0 = Edge(e0, s0);
    AX_ELEMENT* const pzSide1 = Edge(s1, e1);
    AX_ELEMENT* const a = Vertex({0, -1, 0});
    AX_ELEMENT* const b = Vertex({2, -1, 0});
    AX_ELEMENT* const pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    PlanarFace({{Edge(a, b), 1}, {Edge(b, e0), 1}, {pzSide0, 1}, {Edge(s0, a), 1}}, pShell);
    AX_ELEMENT* const c = Vertex({2, 1, 0});
    AX_ELEMENT* const d = Vertex({0, 1, 0});
    PlanarFace({{pzSide1, 1}, {Edge(e1, c), 1}, {Edge(c, d), 1}, {Edge(d, s1), 1}}, pShell);
    AX_ELEMENT* pzBridge = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr({pzSide0}, -1), SideAttr({pzSide1}, 1), &pzBridge));
    std::vector<int32_t> viFace;
    ASSERT_EQ(0, sp_FillBridgeFaceBySweptFace(m_adTol, 0.01, 0, &pzBridge, &viFace));
    const std::vector<AX_ELEMENT*> vFace = Faces(viFace);
    ASSERT_EQ(1u, vFace.size());
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(vFace[0], &pzLoop));
    int n = 0;
    ASSERT_EQ(0, ax_gnuvlp(pzLoop, &n));
    // Two side edges and the one rung at x = 0.
    EXPECT_EQ(3, n);
    EXPECT_EQ(2, bridgetest::UvcCount(pzSide0));
    EXPECT_EQ(2, bridgetest::UvcCount(pzSide1));
}

// Sides that coincide are stitched into one edge instead of a face.
TEST_F(SweptBridgeFaceTest, CoincidentSidesAreStitched)
{
    // Zero width puts the two sides on the same line, so the comparison of the side edges takes
    // the stitching branch.
    const GapBody z = Gap({0, 2}, {0, 2}, 0.0, false);
    AX_ELEMENT* pzBridge = Bridge(z);
    std::vector<int32_t> viFace;
    ASSERT_EQ(0, sp_FillBridgeFaceBySweptFace(m_adTol, 0.01, 0, &pzBridge, &viFace));
    EXPECT_TRUE(viFace.empty());
    EXPECT_EQ(0u, Count(AX_SP_BRIDGE_FACE));
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(z.pLower, &pzLoop));
    int n = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllEdge(pzLoop, &n, &apzEdge));
    // Stitching may replace side edges, so the test does not rely on those it built: it searches
    // the lower face's present loop for edges with two UV curves and expects exactly one.
    int nShared = 0;
    for (int i = 0; i < n; ++i)
        nShared += bridgetest::UvcCount(apzEdge[i]) == 2 ? 1 : 0;
    void* pv = apzEdge;
    ax_free(&pv);
    EXPECT_EQ(1, nShared);
}

// Side edges of no face give the band no shell: it is logged and left.
TEST_F(SweptBridgeFaceTest, ABandWithoutNeighbourFacesFails)
{
    AX_ELEMENT* const a = Vertex({0, 0, 0});
    AX_ELEMENT* const b = Vertex({1, 0, 0});
    AX_ELEMENT* const c = Vertex({0, 1, 0});
    AX_ELEMENT* const d = Vertex({1, 1, 0});
    AX_ELEMENT* pzBridge = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr({Edge(a, b)}, 1), SideAttr({Edge(c, d)}, 1), &pzBridge));
    QrvErrorLogScope zLog;
    std::vector<int32_t> viFace;
    // The answer is 0 although no face was made: a band that cannot be closed does not change the
    // return code, so a caller has to look at the id list.
    ASSERT_EQ(0, sp_FillBridgeFaceBySweptFace(m_adTol, 0.01, 0, &pzBridge, &viFace));
    EXPECT_TRUE(viFace.empty());
    // Records are cleared while the bands are gathered, so they are gone even when the face fails
    // afterwards.
    EXPECT_EQ(0u, Count(AX_SP_BRIDGE_FACE));
}

// Covers the preconditions checked on entry: a null bridge in both forms, and a null id list.
TEST_F(SweptBridgeFaceTest, RefusesWhatIsNoBridge)
{
    QrvErrorLogScope zLog;
    std::vector<int32_t> viFace;
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(99, sp_FillBridgeFaceBySweptFace(m_adTol, 0.01, 1, &pzNone, &viFace));
    // This bridge is a valid one, so the 99 that follows can only come from the null list.
    AX_ELEMENT* pzBridge = Bridge(Gap({0, 1}, {0, 1}, 0.5));
    EXPECT_EQ(99, sp_FillBridgeFaceBySweptFace(m_adTol, 0.01, 1, &pzBridge, nullptr));
    EXPECT_EQ(99, sp_FillBridgeFaceBySweptFace2(m_adTol, 0.01, &pzNone, nullptr, nullptr));
}

} // namespace
