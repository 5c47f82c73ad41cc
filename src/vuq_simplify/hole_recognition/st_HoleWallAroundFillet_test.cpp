// Walls met at the end of a fillet SEdge, and the clean-up of walls with
// too many children, on S-brep laid by hand over the unit cube: the SFace
// P on the top meets W1 (right) across a sharp SEdge S1; W1's loop goes on
// across S2 to W2 (bottom), whose loop runs along the fillet strip F, a
// strip on the front that the bottom meets at the cube's convex edge 0.
#include "vuq_simplify/hole_recognition/st_HoleWallAroundFillet.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

constexpr int ST_NOT_STORED = -9;

class WallAroundFilletTest : public holetest::HoleSbrepFixture {
protected:
    AX_ELEMENT* NewSharp(int iEdge, int eConvexity) const
    {
        AX_ELEMENT* pzSEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzSEdge));
        AX_ELEMENT* const pzEdge = Edge(iEdge);
        const int eDir = AX_SBREP_DIR_ALONG;
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByEdge(pzSEdge, 1, &pzEdge, &eDir));
        if (eConvexity != ST_NOT_STORED) {
            EXPECT_EQ(0, ax_SetSEdgeConvexityType(pzSEdge, eConvexity));
        }
        return pzSEdge;
    }

    struct Layout {
        int eS1 = AX_SEDGE_CONVEXITY_CONVEX;
        int eS2 = AX_SEDGE_CONVEXITY_CONCAVE;
        bool bUnknownBeforeS2 = false; // W1's loop reaches S2 only past an SEdge of unknown convexity
        int iFilletFace = 2;           // the strip's face; 2 is the one across the bottom's edge 0
    };

    void Build(const Layout& z)
    {
        m_pzP = NewSFace({1});
        m_pzW1 = NewSFace({3});
        m_pzW2 = NewSFace({0});
        AX_ELEMENT* const pzOther = NewSFace({4});
        m_pzF = NewStrip({z.iFilletFace}, {}, {}, {}, {}, AX_SEDGE_CONVEXITY_CONVEX);
        AX_ELEMENT* const pzS1 = NewSharp(5, z.eS1);
        AX_ELEMENT* const pzS2 = NewSharp(1, z.eS2);
        m_pzA = Use(m_pzP, pzS1);
        Use(m_pzW1, pzS1, AX_SBREP_DIR_AGAINST);
        if (z.bUnknownBeforeS2) {
            // [T1, U, S2, X]: the previous STEdge (X) is convex, the next (U)
            // unknown, so the one past U decides.
            AX_ELEMENT* const pzU = NewSharp(10, ST_NOT_STORED);
            Use(m_pzW1, pzU);
            Use(pzOther, pzU, AX_SBREP_DIR_AGAINST);
            Use(m_pzW1, pzS2);
            AX_ELEMENT* const pzX = NewSharp(9, AX_SEDGE_CONVEXITY_CONVEX);
            Use(m_pzW1, pzX);
            Use(pzOther, pzX, AX_SBREP_DIR_AGAINST);
        } else {
            Use(m_pzW1, pzS2);
        }
        m_pzT2 = Use(m_pzW2, pzS2, AX_SBREP_DIR_AGAINST);
        Use(m_pzW2, m_pzF, AX_SBREP_DIR_ALONG, {{0, 0}});
    }

    AX_ELEMENT *m_pzP = nullptr, *m_pzW1 = nullptr, *m_pzW2 = nullptr, *m_pzF = nullptr;
    AX_ELEMENT *m_pzA = nullptr, *m_pzT2 = nullptr;
};

TEST_F(WallAroundFilletTest, TheWallPairNeedsAConvexStartAConcaveTurnAndTheFillet)
{
    struct Case {
        const char* acName;
        Layout zLayout;
        bool bWall;
    };
    const Case aCase[] = {
        {"convex, then concave, touching the fillet", {}, true},
        {"the second SEdge convex", {AX_SEDGE_CONVEXITY_CONVEX, AX_SEDGE_CONVEXITY_CONVEX, false, 2}, false},
        {"the second SEdge smooth", {AX_SEDGE_CONVEXITY_CONVEX, AX_SEDGE_CONVEXITY_SMOOTH, false, 2}, false},
        {"the first SEdge concave", {AX_SEDGE_CONVEXITY_CONCAVE, AX_SEDGE_CONVEXITY_CONCAVE, false, 2}, false},
        {"an unknown SEdge stepped over", {AX_SEDGE_CONVEXITY_CONVEX, AX_SEDGE_CONVEXITY_CONCAVE, true, 2}, true},
        {"the second wall away from the fillet", {AX_SEDGE_CONVEXITY_CONVEX, AX_SEDGE_CONVEXITY_CONCAVE, false, 4},
         false},
    };
    for (const Case& c : aCase) {
        Build(c.zLayout);
        bool bWall = !c.bWall;
        AX_ELEMENT* apzWall[2] = {nullptr, nullptr};
        EXPECT_EQ(0, st_IsWallAroundFillet(m_pzF, m_pzA, &bWall, apzWall)) << c.acName;
        EXPECT_EQ(c.bWall, bWall) << c.acName;
        if (c.bWall) {
            EXPECT_EQ(m_pzW1, apzWall[0]) << c.acName;
            EXPECT_EQ(m_pzW2, apzWall[1]) << c.acName;
        }
    }
}

TEST_F(WallAroundFilletTest, TheSecondWallTouchesTheFilletAcrossAConvexEdge)
{
    Build({});
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeAllFace(m_pzF, &nFace, &apzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr));
    const std::vector<AX_ELEMENT*> vFillet = sbreptest::Take(nFace, apzFace);
    ASSERT_EQ(1u, vFillet.size());
    bool bSecond = false;
    EXPECT_EQ(0, st_IsRelated2FilletWithConvexSEdge(m_pzT2, 1, vFillet.data(), &bSecond));
    EXPECT_TRUE(bSecond);
    // Another face in the fillet's place: nothing touches it.
    AX_ELEMENT* const pzBack = Face(4);
    EXPECT_EQ(0, st_IsRelated2FilletWithConvexSEdge(m_pzT2, 1, &pzBack, &bSecond));
    EXPECT_FALSE(bSecond);
    // The neighbours of T2 in W2's loop of two: the fillet's use both ways.
    AX_ELEMENT* apzNeighbour[2] = {nullptr, nullptr};
    EXPECT_EQ(0, st_GetSTEdgeNeighborInSLoop(m_pzT2, apzNeighbour));
    EXPECT_NE(nullptr, apzNeighbour[0]);
    EXPECT_EQ(apzNeighbour[0], apzNeighbour[1]);
}

// P's loop as a shape of two records: the fillet's use and A. Each record
// has one oriented edge of two samples; the fillet's terminal samples turn
// as given, and the chords meet at right angles unless bTangent.
ST_SLOOP_SHAPE FilletLoopShape(AX_ELEMENT* pzFilletUse, AX_ELEMENT* pzA, int iTurn, int iInnerLoop, bool bTangent)
{
    ST_SLOOP_SHAPE shape(2);
    shape[0].pzSTEdge = pzFilletUse;
    shape[1].pzSTEdge = pzA;
    for (int i = 0; i < 2; ++i) {
        ST_ORIENTED_EDGE oe;
        oe.iInnerLoop = iInnerLoop;
        oe.vSample.resize(2);
        oe.vSample[0].iConvexity = oe.vSample[1].iConvexity = i == 0 ? iTurn : ST_TURN_CONVEX;
        oe.m_vecDirVecBetweenSamplePoint.push_back(i == 0 || bTangent ? std::array<double, 3>{1, 0, 0}
                                                                       : std::array<double, 3>{0, 1, 0});
        shape[static_cast<size_t>(i)].m_vecOrientedEdge.push_back(oe);
    }
    return shape;
}

TEST_F(WallAroundFilletTest, BothWallsOfTheFilletsEndAreMarkedAndCollected)
{
    struct Case {
        const char* acName;
        int iTurn, iInnerLoop;
        bool bTangent;
        bool bNeighbourIsChild; // the SFace across the fillet already a child
        bool bWall;
    };
    const Case aCase[] = {
        {"a convex turn at the fillet's ends", ST_TURN_CONVEX, 0, false, false, true},
        {"a concave turn, not tangent", ST_TURN_CONCAVE, 0, false, false, false},
        {"a concave turn, tangent", ST_TURN_CONCAVE, 0, true, false, true},
        {"an inner loop", ST_TURN_CONVEX, 1, false, false, false},
        {"the fillet's neighbour already a child", ST_TURN_CONVEX, 0, false, true, false},
    };
    for (const Case& c : aCase) {
        Build({});
        AX_ELEMENT* const pzFilletUse = Use(m_pzP, m_pzF);
        ASSERT_EQ(0, st_RemoveNonHoleProperty(Face(3)));
        ASSERT_EQ(0, st_SetNonHoleProperty(Face(3)));
        ASSERT_EQ(0, st_RemoveNonHoleProperty(Face(0)));
        ST_SLOOP_SHAPE shape = FilletLoopShape(pzFilletUse, m_pzA, c.iTurn, c.iInnerLoop, c.bTangent);
        shape[0].pzNeighbor = m_pzW2;
        bool bFound = false;
        st_ElementIdSet setChild;
        if (c.bNeighbourIsChild)
            setChild.insert(m_pzW2);
        EXPECT_EQ(0, st_DetectHoleWallRelated2Fillet(nullptr, shape, &bFound, &setChild)) << c.acName;
        EXPECT_EQ(c.bWall, bFound) << c.acName;
        int iW1 = -7, iW2 = -7;
        EXPECT_EQ(0, st_GetHoleSearchType(Face(3), &iW1));
        EXPECT_EQ(0, st_GetHoleSearchType(Face(0), &iW2));
        EXPECT_EQ(c.bWall ? ST_SEARCH_WALL : ST_SEARCH_NON_HOLE, iW1) << c.acName;
        EXPECT_EQ(c.bWall ? ST_SEARCH_WALL : ST_SEARCH_NONE, iW2) << c.acName;
        st_ElementIdSet setExpected;
        if (c.bWall || c.bNeighbourIsChild)
            setExpected.insert(m_pzW2);
        if (c.bWall)
            setExpected.insert(m_pzW1);
        EXPECT_EQ(setExpected, setChild) << c.acName;
    }
}

TEST_F(WallAroundFilletTest, AWallWithAParentAndMoreThanTwentyChildrenIsNoWall)
{
    struct Case {
        const char* acName;
        int nChild;
        bool bParent;
        bool bStaysWall;
    };
    const Case aCase[] = {
        {"twenty children", 20, true, true},
        {"twenty-one children", 21, true, false},
        {"twenty-one children, no parent", 21, false, true},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* const pzParent = NewSFace({1});
        AX_ELEMENT* const pzWall = NewSFace({3});
        ASSERT_EQ(0, st_RemoveGeneralHoleWallProperty(Face(3)));
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(Face(3)));
        if (c.bParent) {
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzParent, pzWall));
        }
        for (int i = 0; i < c.nChild; ++i)
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzWall, NewSFace({})));
        EXPECT_EQ(0, st_AvoidTooComplexChild(pzWall)) << c.acName;
        int iType = -7;
        EXPECT_EQ(0, st_GetHoleSearchType(Face(3), &iType));
        EXPECT_EQ(c.bStaysWall ? ST_SEARCH_WALL : ST_SEARCH_NONE, iType) << c.acName;
        int nParent = -1, nChild = -1;
        EXPECT_EQ(0, st_GetSFaceGeneralHoleParent(pzWall, &nParent, nullptr));
        EXPECT_EQ(0, st_GetSFaceGeneralHoleChild(pzWall, &nChild, nullptr));
        EXPECT_EQ(c.bParent && c.bStaysWall ? 1 : 0, nParent) << c.acName;
        EXPECT_EQ(c.nChild, nChild) << c.acName << ": the children keep their relation";
    }
}

} // namespace

namespace {

// Loops that give no shape: an SLoop without STEdges is examined without
// error; one whose uv-curve lies on a face of another SFace cannot be
// built, fails alone and leaves the SFace's other loops examined.
TEST_F(WallAroundFilletTest, ALoopWithoutShapeFindsNothingAndAForeignUvcFailsOnlyItsLoop)
{
    AX_ELEMENT* const pzTop = NewSFace({1});
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    int* aeDir = nullptr;
    ASSERT_EQ(0, ax_GetSFaceAllFace(pzTop, &nFace, &apzFace, &aeDir));
    const std::vector<AX_ELEMENT*> vFace = sbreptest::Take(nFace, apzFace);
    const std::vector<int> vDir(aeDir, aeDir + nFace);
    void* pv = aeDir;
    ax_free(&pv);
    int nSLoop = 0;
    AX_ELEMENT** apzSLoop = nullptr;
    ASSERT_EQ(0, ax_GetSFaceAllSLoop(pzTop, &nSLoop, &apzSLoop));
    const std::vector<AX_ELEMENT*> vSLoop = sbreptest::Take(nSLoop, apzSLoop);
    ASSERT_EQ(1u, vSLoop.size());
    ST_SLOOP_SHAPE shape;
    EXPECT_EQ(0, st_GetSLoopAllEdgeWithDirection(vSLoop[0], nFace, vFace.data(), vDir.data(), &shape));
    EXPECT_TRUE(shape.empty());
    bool bFound = true;
    EXPECT_EQ(0, st_DetectHoleWallAroundSFace(pzTop, &bFound));
    EXPECT_FALSE(bFound);

    // The use of an SEdge along the right face's edge 5 put in the top's loop.
    AX_ELEMENT* const pzSEdge = NewSharp(5, AX_SEDGE_CONVEXITY_CONVEX);
    Use(pzTop, pzSEdge, AX_SBREP_DIR_ALONG, {{5, 3}});
    EXPECT_EQ(-1, st_GetSLoopAllEdgeWithDirection(vSLoop[0], nFace, vFace.data(), vDir.data(), &shape));
    bool bLoopFound = true;
    st_ElementIdSet setChild, setProtrusion;
    EXPECT_EQ(99, st_DetectHoleWallAroundSLoop(vSLoop[0], nFace, vFace.data(), vDir.data(), &bLoopFound, &setChild,
                                               &setProtrusion));
    EXPECT_TRUE(setChild.empty());
    EXPECT_EQ(0, st_DetectHoleWallAroundSFace(pzTop, &bFound));
    EXPECT_FALSE(bFound);
}

} // namespace
