/*
 * Runs the face group queries on a box body and compares each answer with tables of expected codes
 * and elements. The first tests work on faces, edges and uv-curves; the convexity tests then add
 * SEdges or a fillet strip, and the last ones walk a chain in which two degenerate SFaces lie
 * between A and B. Many out values start as something the right answer cannot be, so a call that
 * forgets to write them is noticed. Tests that rebuild the S-brep inside a loop clear the old one
 * first, because every round works on the same body.
 */
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck.h"
#include "vuq_simplify/hole_recognition/sp_GetNonDegenNeighborSFaceFromSTEdge.h"
#include "vuq_simplify/hole_recognition/sp_GetUvcAtGivenSideOfFaceGroup.h"

#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// As the largest allowed G2 deviation, infinity cannot be exceeded by a finite value, so in the
// cases using it the walk is stopped by something other than the curvature.
constexpr double ST_NO_G2 = std::numeric_limits<double>::infinity();

class FaceGroupQueryTest : public holetest::HoleSbrepFixture {};

// Edge 4 runs between the top (1) and the front (2); its uv-curves are the
// top's first (the top was made first).
TEST_F(FaceGroupQueryTest, TheUvCurveOnEachSideOfTheGroup)
{
    struct Case {
        const char* acName;
        std::vector<int> viFace;
        int iSide;
        int iRc;
        int iFaceOfUvc; // -1 no uv-curve
    };
    // The row with {2, 1} pins down which uv-curve wins when several qualify: face 1 is expected
    // although face 2 comes first in the group, so the order is that of the edge's uv-curves and
    // not that of the faces. An empty group has nothing inside, and everything counts as outside.
    const Case aCase[] = {
        {"top, inside", {1}, 1, 0, 1},
        {"top, outside", {1}, 2, 0, 2},
        {"front, inside", {2}, 1, 0, 2},
        {"front, outside", {2}, 2, 0, 1},
        {"both, inside gives the first", {2, 1}, 1, 0, 1},
        {"both, nothing outside", {1, 2}, 2, -1, -1},
        {"empty, nothing inside", {}, 1, -1, -1},
        {"empty, the first outside", {}, 2, 0, 1},
        {"a face away from the edge", {0}, 2, 0, 1},
    };
    for (const Case& c : aCase) {
        std::vector<AX_ELEMENT*> vFace;
        for (int i : c.viFace)
            vFace.push_back(Face(i));
        AX_ELEMENT* pzUvc = Edge(0); // anything not null
        EXPECT_EQ(c.iRc, sp_GetUvcAtGivenSideOfFaceGroup(Edge(4), static_cast<int>(vFace.size()), vFace.data(),
                                                         c.iSide, &pzUvc))
            << c.acName;
        // A return of -1 must come with a null uv-curve. The out value held Edge(0) before the
        // call, so a null here shows that it was written.
        EXPECT_EQ(c.iFaceOfUvc < 0 ? nullptr : UvcOn(4, c.iFaceOfUvc), pzUvc) << c.acName;
    }
}

// A temporary loop on the top ring gives edge 4 a third uv-curve, of no
// face: it lies on neither side of any group.
TEST_F(FaceGroupQueryTest, AUvCurveWithoutFaceIsOnNeitherSide)
{
    AX_ELEMENT* apzRing[4] = {Edge(4), Edge(5), Edge(6), Edge(7)};
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(4, apzRing, &pzLoop, nullptr));
    // The cases below rest on the loop having added exactly one uv-curve to the two that belong to
    // the top and the front.
    ASSERT_EQ(3u, UvcsOfEdge(4).size());
    struct Case {
        const char* acName;
        std::vector<int> viFace;
        int iSide;
        int iRc;
        int iFaceOfUvc;
    };
    // With both faces in the group, the loop's uv-curve is the only one left over. Outside must
    // still give -1, so having no face is not the same as having a face outside the group.
    const Case aCase[] = {
        {"both faces, outside", {1, 2}, 2, -1, -1},
        {"top, outside", {1}, 2, 0, 2},
        {"both faces, inside", {1, 2}, 1, 0, 1},
    };
    for (const Case& c : aCase) {
        std::vector<AX_ELEMENT*> vFace;
        for (int i : c.viFace)
            vFace.push_back(Face(i));
        AX_ELEMENT* pzUvc = nullptr;
        EXPECT_EQ(c.iRc, sp_GetUvcAtGivenSideOfFaceGroup(Edge(4), static_cast<int>(vFace.size()), vFace.data(),
                                                         c.iSide, &pzUvc))
            << c.acName;
        EXPECT_EQ(c.iFaceOfUvc < 0 ? nullptr : UvcOn(4, c.iFaceOfUvc), pzUvc) << c.acName;
    }
    // The loop is deleted again so that edge 4 does not keep its third uv-curve.
    EXPECT_EQ(0, ax_dellop(1, pzLoop));
}

TEST_F(FaceGroupQueryTest, ABadSideOrGroupIsRefused)
{
    AX_ELEMENT* apzFace[1] = {Face(1)};
    // 0 and 3 are the nearest values on either side of the valid range 1 to 2.
    for (int iSide : {0, 3}) {
        AX_ELEMENT* pzUvc = Edge(0);
        EXPECT_TRUE(sbreptest::Fails([&] { return sp_GetUvcAtGivenSideOfFaceGroup(Edge(4), 1, apzFace, iSide, &pzUvc); },
                                     "fSide==1 || fSide==2"))
            << iSide;
        // The refusal comes after the out value has been cleared: it held Edge(0) and must be null
        // even though the call failed.
        EXPECT_EQ(nullptr, pzUvc);
    }
    AX_ELEMENT* pzUvc = nullptr;
    EXPECT_TRUE(sbreptest::Fails([&] { return sp_GetUvcAtGivenSideOfFaceGroup(Edge(4), -1, apzFace, 1, &pzUvc); },
                                 nullptr));
    // A count of 2 with a null array is refused, whereas the empty group above is accepted with a
    // count of 0.
    EXPECT_TRUE(sbreptest::Fails([&] { return sp_GetUvcAtGivenSideOfFaceGroup(Edge(4), 2, nullptr, 1, &pzUvc); },
                                 nullptr));
    int fConvexity = 7;
    EXPECT_TRUE(sbreptest::Fails(
        [&] { return sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(Edge(4), 1, nullptr, &fConvexity); },
        nullptr));
    // The 7 set before the call must have become 0, so a caller that overlooks the failure reads
    // "undetermined" and no stale convexity.
    EXPECT_EQ(0, fConvexity);
    EXPECT_TRUE(sbreptest::Fails(
        [&] { return sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(Edge(4), 1, apzFace, nullptr); },
        "pfConvexity"));
}

// The strict check reads a measurement so: (sign, tangent, curvature signs).
TEST(FaceGroupConvexityTest, AMeasurementGivesTheGroupConvexity)
{
    struct Case {
        int iSign, bTangent, aiCurv[2], iExpected;
    };
    // A sign other than 0 settles the answer by itself: -1 gives 2 and 1 gives 1. With sign 0 and
    // no tangency the curvatures are ignored, as {1, 1} giving 0 shows. With tangency, a second
    // curvature sign of -1 gives 2 whatever the first is, {1, 1} gives 1, and the remaining rows
    // give 0. The order matters: {1, -1} is 2 but {-1, 1} is 0.
    const Case aCase[] = {
        {-1, 0, {0, 0}, 2}, {1, 0, {0, 0}, 1},  {0, 0, {1, 1}, 0},   {0, 1, {1, 1}, 1},   {0, 1, {0, -1}, 2},
        {0, 1, {1, -1}, 2}, {0, 1, {-1, 1}, 0}, {0, 1, {0, 0}, 0},   {0, 1, {-1, -1}, 2}, {0, 1, {1, 0}, 0},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.iExpected, st_GroupConvexityOfMeasure(c.iSign, c.bTangent, c.aiCurv))
            << c.iSign << " " << c.bTangent << " " << c.aiCurv[0] << " " << c.aiCurv[1];
}

// The top against the rest at its front edge 4, a convex right angle: the
// S-brep decides where it knows, the measurement where it does not.
TEST_F(FaceGroupQueryTest, TheSbrepDecidesTheConvexityBeforeTheMeasurement)
{
    struct Case {
        const char* acName;
        int eSEdgeConvexity; // -2 no S-brep
        int iPlain, iStrict;
    };
    // Where iPlain is 0 the S-brep has no clear answer, and iStrict is then 1 because the
    // measurement finds the convex right angle. The concave row keeps the two sources apart: the
    // geometry alone would give 1, so a 2 from the strict check can only come from the SEdge.
    const Case aCase[] = {
        {"no S-brep", -2, 0, 1},
        {"convex SEdge", AX_SEDGE_CONVEXITY_CONVEX, 1, 1},
        {"concave SEdge overrides the geometry", AX_SEDGE_CONVEXITY_CONCAVE, 2, 2},
        {"mixed SEdge", AX_SEDGE_CONVEXITY_MIXED, 0, 1},
        {"unknown SEdge", AX_SEDGE_CONVEXITY_UNKNOWN, 0, 1},
        {"smooth SEdge", AX_SEDGE_CONVEXITY_SMOOTH, 0, 1},
    };
    for (const Case& c : aCase) {
        ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 1)) << c.acName;
        if (c.eSEdgeConvexity != -2) {
            // The SEdges are built anew in each round and only the one at edge 4 gets the
            // convexity under test.
            const sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
            ASSERT_EQ(0, ax_SetSEdgeConvexityType(z.mapSEdge.at(Edge(4)), c.eSEdgeConvexity));
        }
        AX_ELEMENT* apzFace[1] = {Face(1)};
        int fConvexity = -7;
        EXPECT_EQ(0, st_CheckConvexityBetweenFacesAtOneEdge(Edge(4), 1, apzFace, &fConvexity)) << c.acName;
        EXPECT_EQ(c.iPlain, fConvexity) << c.acName;
        fConvexity = -7;
        EXPECT_EQ(0, sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(Edge(4), 1, apzFace, &fConvexity))
            << c.acName;
        EXPECT_EQ(c.iStrict, fConvexity) << c.acName;
    }
}

// The front as a fillet strip of convexity 2 beside the top along edge 4,
// with the uprights 8 and 9 at its terminals: the strip's SEdge gives the
// convexity at its side, nothing at its terminal.
TEST_F(FaceGroupQueryTest, AStripOutsideTheGroupGivesItsConvexityAtItsSide)
{
    // Edges 4 and 0 are passed as the two side trims of the strip and edges 8 and 9 as its
    // terminals, each paired with the front, face 2.
    NewStrip({2}, {{4, 2}}, {{0, 2}}, {{8, 2}}, {{9, 2}}, AX_SEDGE_CONVEXITY_CONCAVE);
    struct Case {
        const char* acName;
        int iFace, iEdge, iExpected;
    };
    const Case aCase[] = {
        {"top at the strip's side", 1, 4, 2},
        {"bottom at the strip's other side", 0, 0, 2},
        {"left at the strip's terminal", 5, 8, 0},
        {"front itself: the outside is the top", 2, 4, 0},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* apzFace[1] = {Face(c.iFace)};
        int fConvexity = -7;
        EXPECT_EQ(0, st_CheckConvexityBetweenFacesAtOneEdge(Edge(c.iEdge), 1, apzFace, &fConvexity)) << c.acName;
        EXPECT_EQ(c.iExpected, fConvexity) << c.acName;
    }
    // Starts as true because the expected answer is false. Edge 8 is now a terminal trim of a
    // second strip, and being a trimming edge is not enough to be at its side.
    bool bSide = true;
    EXPECT_EQ(0, st_IsEdgeAtSideOfSEdge(Edge(8), NewStrip({2}, {{4, 2}}, {}, {{8, 2}}, {}, 1), &bSide));
    EXPECT_FALSE(bSide);
}

class DegenerateChainTest : public holetest::DegenerateChainFixture {};

TEST_F(DegenerateChainTest, TwoDegenerateSFacesAreCrossedInOrder)
{
    Build(AX_SEDGE_CONVEXITY_CONVEX, false);
    // Both outs start as an edge, which is neither the SFace nor the STEdge expected.
    AX_ELEMENT* pzSTEdge = Edge(0);
    AX_ELEMENT* pzSFace = Edge(0);
    std::vector<AX_ELEMENT*> vSEdge;
    ASSERT_EQ(0, sp_GetNonDegenNeighborSFaceFromSTEdge(m_pzStart, 1, ST_NO_G2, &pzSTEdge, &pzSFace, &vSEdge));
    EXPECT_EQ(m_pzB, pzSFace);
    EXPECT_EQ(m_pzEnd, pzSTEdge);
    // The SEdge of the STEdge the walk starts from, E0, is not in the list; it holds only those
    // crossed afterwards, in walking order.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pzE1, m_pzE2}), vSEdge);
    // The trimming edges the crossing followed.
    st_ElementIdSet setEdge;
    ASSERT_EQ(0, st_GetSEdgeTrimmingEdges(m_pzE1, &setEdge));
    EXPECT_EQ((st_ElementIdSet{Edge(9), Edge(10)}), setEdge);
}

TEST_F(DegenerateChainTest, TheWalkStopsWhereItMayNotGoOn)
{
    struct Case {
        const char* acName;
        int eConvexityE1;
        bool bCycle;
        int bCheckConvexity;
        double dMaxG2;
        bool bFound;
    };
    // A walk that stops is not an error: the code stays 0 and both outs become null. The first two
    // rows differ only in the convexity check, so that check alone must be what stops the walk at
    // E1.
    const Case aCase[] = {
        {"other convexity, checked", AX_SEDGE_CONVEXITY_CONCAVE, false, 1, ST_NO_G2, false},
        {"other convexity, unchecked", AX_SEDGE_CONVEXITY_CONCAVE, false, 0, ST_NO_G2, true},
        // Planes meet without curvature jump: a tight G2 bound lets them by.
        {"planes pass a tight G2 check", AX_SEDGE_CONVEXITY_CONVEX, false, 1, 1e-9, true},
        {"a cycle of degenerate SFaces", AX_SEDGE_CONVEXITY_CONVEX, true, 1, ST_NO_G2, false},
    };
    for (const Case& c : aCase) {
        ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 1)) << c.acName;
        Build(c.eConvexityE1, c.bCycle);
        AX_ELEMENT* pzSTEdge = Edge(0);
        AX_ELEMENT* pzSFace = Edge(0);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_GetNonDegenNeighborSFaceFromSTEdge(m_pzStart, c.bCheckConvexity, c.dMaxG2, &pzSTEdge,
                                                           &pzSFace, nullptr))
            << c.acName;
        EXPECT_EQ(c.bFound ? m_pzB : nullptr, pzSFace) << c.acName;
        EXPECT_EQ(c.bFound ? m_pzEnd : nullptr, pzSTEdge) << c.acName;
    }
}

// Walks the same chain from the other end, so the SEdges come out in reverse order and the last
// STEdge is the one the forward walk started from.
TEST_F(DegenerateChainTest, ARealNeighbourIsTheAnswerAtOnce)
{
    Build(AX_SEDGE_CONVEXITY_CONVEX, false);
    AX_ELEMENT* pzSFace = nullptr;
    AX_ELEMENT* pzSTEdge = nullptr;
    std::vector<AX_ELEMENT*> vSEdge;
    ASSERT_EQ(0, sp_GetNonDegenNeighborSFaceFromSTEdge(m_pzEnd, 1, ST_NO_G2, &pzSTEdge, &pzSFace, &vSEdge));
    // Across E2 from B lies D2, then D1 through E1, then A through E0.
    EXPECT_EQ(m_pzA, pzSFace);
    EXPECT_EQ(m_pzStart, pzSTEdge);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pzE1, m_pzE0}), vSEdge);
}

// Strips side by side: from edge 4 along the front to the right, the back
// and over edge 2 to the bottom's SFace.
TEST_F(DegenerateChainTest, FilletStripsAreFollowedSideBySideToAnSFace)
{
    Build(AX_SEDGE_CONVEXITY_CONVEX, false);
    struct Case {
        const char* acName;
        int iEdge;
        bool bSetCheck;
        bool bBInSet;
        int iRc;
        bool bArrives;
        size_t nTracked;
    };
    // The strip the walk starts from counts as tracked, hence 3 for front, right and back, and 1
    // when edge 8 is at no side and the walk never leaves the front. With the set check on and the
    // bottom missing from the set, all three strips are still passed before the dead end is
    // reported.
    const Case aCase[] = {
        {"no set check", 4, false, false, 0, true, 3},
        {"the bottom in the set", 4, true, true, 0, true, 3},
        {"the bottom not in the set", 4, true, false, ST_TRACK_DEAD_END, false, 3},
        {"an edge at no side", 8, false, false, 0, false, 1},
    };
    for (const Case& c : aCase) {
        st_ElementIdSet setSFace;
        if (c.bBInSet)
            setSFace.insert(m_pzB);
        AX_ELEMENT* pzSFace = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        st_ElementIdSet setTracked;
        EXPECT_EQ(c.iRc, st_TrackConsequtiveFilletSEdgeSideBySide(Edge(c.iEdge), m_pzE0, c.bSetCheck, &setSFace,
                                                                  &pzSFace, &setTracked, &pzEdge))
            << c.acName;
        // A return of 0 does not by itself mean arrival: the last row returns 0 with a null SFace,
        // so callers have to look at both.
        EXPECT_EQ(c.bArrives ? m_pzB : nullptr, pzSFace) << c.acName;
        EXPECT_EQ(c.bArrives ? Edge(2) : nullptr, pzEdge) << c.acName;
        EXPECT_EQ(c.nTracked, setTracked.size()) << c.acName;
    }
}

} // namespace
