#include "vuq_simplify/hole_recognition/st_FringeFaces.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_GetFaceAndFringesFromSFace.h"
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class FringeBetweenSFacesTest : public holetest::DegenerateChainFixture {
protected:
    st_ElementIdSet Faces(std::initializer_list<int> li) const
    {
        st_ElementIdSet set;
        for (int i : li)
            set.insert(Face(i));
        return set;
    }
};

// The top as a strip between the front's and the back's SFaces.
TEST_F(FringeBetweenSFacesTest, AStripBetweenTwoSFacesOfTheSetIsFringe)
{
    AX_ELEMENT* const pzFront = NewSFace({2});
    AX_ELEMENT* const pzBack = NewSFace({4});
    AX_ELEMENT* const pzStrip = NewStrip({1}, {{4, 1}}, {{6, 1}}, {}, {}, AX_SEDGE_CONVEXITY_CONVEX);
    Use(pzFront, pzStrip, AX_SBREP_DIR_ALONG, {{4, 2}});
    Use(pzBack, pzStrip, AX_SBREP_DIR_AGAINST, {{6, 4}});
    struct Case {
        const char* acName;
        st_ElementIdSet setSFace;
        st_ElementIdSet setFringe;
    };
    const Case aCase[] = {
        {"front and back", {pzFront, pzBack}, Faces({1})},
        {"front alone", {pzFront}, {}},
        {"none", {}, {}},
    };
    for (const Case& c : aCase) {
        st_ElementIdSet setFringe, setDegen;
        EXPECT_EQ(0, sp_GetFringeFacesBetweenSFaces(c.setSFace, &setFringe, &setDegen)) << c.acName;
        EXPECT_EQ(c.setFringe, setFringe) << c.acName;
        EXPECT_TRUE(setDegen.empty()) << c.acName;
    }
    std::vector<AX_ELEMENT*> vFace{Face(5)}; // appended to, not cleared
    EXPECT_EQ(0, sp_GetFaceAndFringesFromSFace({pzFront}, &vFace));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(5), Face(1), Face(2)}), vFace);
    EXPECT_TRUE(sbreptest::Fails([&] { return sp_GetFaceAndFringesFromSFace({pzFront}, nullptr); },
                                 "pvParentFaces != 0"));
}

// Through the degenerate SFaces D1, D2 from the top's SFace A to the
// bottom's B: the three strips are fringe when both ends are in the set.
TEST_F(FringeBetweenSFacesTest, StripsThroughDegenerateSFacesAreFringeBetweenTheSet)
{
    Build(AX_SEDGE_CONVEXITY_CONVEX, false);
    struct Case {
        const char* acName;
        st_ElementIdSet setSFace;
        st_ElementIdSet setFringe, setDegen;
    };
    const Case aCase[] = {
        {"both ends", {m_pzA, m_pzB}, Faces({2, 3, 4}), {m_pzD1, m_pzD2}},
        {"one end: the walk ends outside", {m_pzA}, {}, {}},
        {"the other end", {m_pzB}, {}, {}},
    };
    for (const Case& c : aCase) {
        st_ElementIdSet setFringe, setDegen;
        EXPECT_EQ(0, sp_GetFringeFacesBetweenSFaces(c.setSFace, &setFringe, &setDegen)) << c.acName;
        EXPECT_EQ(c.setFringe, setFringe) << c.acName;
        EXPECT_EQ(c.setDegen, setDegen) << c.acName;
    }
    // The faces of A and B take the strips between them in.
    st_ElementIdSet setFace = Faces({0, 1});
    st_ElementIdSet setFringe;
    EXPECT_EQ(0, st_AddInternalFringeFaces2FaceSet(&setFace, &setFringe));
    EXPECT_EQ(Faces({2, 3, 4}), setFringe);
    EXPECT_EQ(Faces({0, 1, 2, 3, 4}), setFace);
    // A degenerate SFace is bordered by the strips on its SLoop.
    std::vector<AX_ELEMENT*> vFace;
    EXPECT_EQ(0, sp_GetFaceAndFringesFromSFace({m_pzD1}, &vFace));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(2), Face(3)}), vFace);
}

TEST_F(FringeBetweenSFacesTest, TheSideLengthOfAStripIsTheMeanOfItsSides)
{
    struct Case {
        const char* acName;
        std::initializer_list<Trim> liSide0, liSide1;
        double dExpected;
    };
    const Case aCase[] = {
        {"one edge each side", {{4, 2}}, {{0, 2}}, 1.0},
        {"two edges and one", {{4, 2}, {9, 2}}, {{0, 2}}, 1.5},
        {"one side empty", {{4, 2}}, {}, 0.5},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* const pzStrip = NewStrip({2}, c.liSide0, c.liSide1, {}, {}, AX_SEDGE_CONVEXITY_CONVEX);
        double dLength = -1.0;
        EXPECT_EQ(0, st_CalcAverageSideLengthOfSEdge(pzStrip, &dLength)) << c.acName;
        EXPECT_NEAR(c.dExpected, dLength, 1e-9) << c.acName;
    }
    // A sharp SEdge has no sides.
    AX_ELEMENT* pzSharp = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzSharp));
    double dLength = -1.0;
    EXPECT_EQ(0, st_CalcAverageSideLengthOfSEdge(pzSharp, &dLength));
    EXPECT_EQ(0.0, dLength);
    // Marking a strip marks its faces.
    EXPECT_EQ(0, st_SetFringeProperty4FacesOfSEdge(NewStrip({3, 4}, {}, {}, {}, {}, 1)));
    for (int i : {3, 4}) {
        int iType = -7;
        EXPECT_EQ(0, st_GetHoleSearchType(Face(i), &iType));
        EXPECT_EQ(ST_SEARCH_FRINGE, iType);
    }
}

// The cube's faces meet at right angles: no edge is G1, so nothing is
// grown around a group, whatever lies beyond.
TEST_F(FringeBetweenSFacesTest, NoFringeGrowsAcrossSharpEdges)
{
    NewStrip({2}, {{4, 2}}, {{0, 2}}, {{8, 2}}, {{9, 2}}, AX_SEDGE_CONVEXITY_CONVEX);
    ASSERT_EQ(0, st_SetGeneralHoleFringeProperty(Face(3)));
    EXPECT_FALSE(st_IsEdgeBetweenG1ContinuousFaces(Edge(4)));
    st_ElementIdSet setFace = Faces({1});
    EXPECT_EQ(0, st_AddFringeFaces4FinalAttributeCreation(&setFace));
    EXPECT_EQ(Faces({1}), setFace);
}

// The group of all faces but the bottom, ringed from the bottom edges:
// fringe faces at the boundary are peeled off round by round.
TEST_F(FringeBetweenSFacesTest, FringeFacesArePeeledOffTheBoundary)
{
    struct Case {
        const char* acName;
        std::vector<int> viFringe;
        std::vector<int> viLeft;
    };
    const Case aCase[] = {
        {"nothing marked", {}, {1, 2, 3, 4, 5}},
        {"the front", {2}, {1, 3, 4, 5}},
        {"one layer", {2, 3, 4, 5}, {1}},
        {"two layers", {1, 2, 3, 4, 5}, {}},
        {"the top behind unmarked sides", {1}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : aCase) {
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(0, st_RemoveGeneralHoleFringeProperty(Face(i)));
        for (int i : c.viFringe)
            ASSERT_EQ(0, st_SetGeneralHoleFringeProperty(Face(i)));
        AX_ELEMENT* apzGroup[5] = {Face(1), Face(2), Face(3), Face(4), Face(5)};
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, st_ExcludeFringeFaceAtAllBoundary(5, apzGroup, &n, &apz)) << c.acName;
        std::vector<AX_ELEMENT*> vExpected;
        for (int i : c.viLeft)
            vExpected.push_back(Face(i));
        EXPECT_EQ(vExpected, sbreptest::Take(n, apz)) << c.acName;
    }
}

TEST_F(FringeBetweenSFacesTest, TheTargetFacesArePeeledFromTheBoundaryInwards)
{
    struct Case {
        const char* acName;
        int iSelection;
        bool bSidesFringe, bTopFringe;
        int iTopSFaces;      // 0 none, 1 one, 2 two
        bool bTopHasChild;
        int iRc;
        std::vector<int> viExcluded;
    };
    const Case aCase[] = {
        {"fringe, two layers", 3, true, true, 0, false, 0, {1, 2, 3, 4, 5}},
        {"fringe, one layer", 3, true, false, 0, false, 0, {2, 3, 4, 5}},
        {"fringe, none", 3, false, true, 0, false, 0, {}},
        {"parents: the top's SFace has children", 1, false, false, 1, true, 0, {1, 2, 3, 4, 5}},
        {"childless: the top's SFace has children", 2, false, false, 1, true, 0, {2, 3, 4, 5}},
        {"childless: the top's SFace has none", 2, false, false, 1, false, 0, {1, 2, 3, 4, 5}},
        {"the top in two SFaces", 1, false, false, 2, false, ST_EXCLUDE_SEVERAL_SFACES, {2, 3, 4, 5}},
    };
    const std::vector<AX_ELEMENT*> vBoundary{Edge(0), Edge(1), Edge(2), Edge(3)};
    for (const Case& c : aCase) {
        ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 1)) << c.acName;
        for (int i = 0; i < 6; ++i) {
            const bool bFringe = i == 1 ? c.bTopFringe : c.bSidesFringe;
            ASSERT_EQ(0, bFringe ? st_SetGeneralHoleFringeProperty(Face(i)) : st_RemoveGeneralHoleFringeProperty(Face(i)));
        }
        for (int k = 0; k < c.iTopSFaces; ++k) {
            AX_ELEMENT* const pzTop = NewSFace({1});
            if (c.bTopHasChild) {
                ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, NewSFace({0})));
            }
        }
        st_ElementIdSet setExcluded;
        EXPECT_EQ(c.iRc, st_ExcludeTargerFacesFromBoundary(Faces({1, 2, 3, 4, 5}), vBoundary, &setExcluded,
                                                           c.iSelection))
            << c.acName;
        st_ElementIdSet setExpected;
        for (int i : c.viExcluded)
            setExpected.insert(Face(i));
        EXPECT_EQ(setExpected, setExcluded) << c.acName;
    }
    st_ElementIdSet setExcluded;
    EXPECT_TRUE(sbreptest::Fails(
        [&] { return st_ExcludeTargerFacesFromBoundary(Faces({1, 2}), vBoundary, &setExcluded, 5); },
        "Invalid flag value"));
}

// The front (outer loop of four unit edges) against groups around it.
TEST_F(FringeBetweenSFacesTest, ACornerFaceIsIncludedWhenEnoughOfItsLoopBordersTheGroup)
{
    struct Case {
        const char* acName;
        std::initializer_list<int> liGroup;
        int iIgnored; // -1 none
        bool bIncluded;
    };
    const Case aCase[] = {
        {"one of four edges", {1}, -1, false},
        {"two of four edges", {1, 3}, -1, true},
        {"one of three, the right ignored", {1, 3}, 3, true},
        {"one of three, the left ignored", {1}, 5, true},
        {"none", {0}, 0, false},
        {"all four", {0, 1, 3, 5}, -1, true},
    };
    for (const Case& c : aCase) {
        bool bIncluded = !c.bIncluded;
        EXPECT_EQ(0, st_IsFringeFace2BeIncluded(Face(2), Faces(c.liGroup), c.iIgnored < 0 ? nullptr : Face(c.iIgnored),
                                                &bIncluded))
            << c.acName;
        EXPECT_EQ(c.bIncluded, bIncluded) << c.acName;
    }
}

// The front as a strip with its ends at the uprights 8 (the left beyond)
// and 9 (the right beyond): a loose patch beyond an end joins as fringe.
TEST_F(FringeBetweenSFacesTest, LoosePatchesAtAStripsEndsJoinAsFringe)
{
    struct Case {
        const char* acName;
        int iRightState; // -1 nothing, 0 non-hole mark, 1 wall mark, 3 fringe mark, 9 an SFace
        bool bRightJoins;
    };
    const Case aCase[] = {
        {"loose", -1, true},      {"non-hole", 0, true},       {"wall", 1, false},
        {"fringe-marked", 3, false}, {"in an SFace", 9, false},
    };
    for (const Case& c : aCase) {
        ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 1)) << c.acName;
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(0, st_RemoveGeneralHoleWallProperty(Face(i)));
        NewStrip({2}, {{0, 2}}, {{4, 2}}, {{8, 2}}, {{9, 2}}, AX_SEDGE_CONVEXITY_CONVEX);
        int iMarkRc = 0;
        if (c.iRightState == 0)
            iMarkRc = st_SetNonHoleProperty(Face(3));
        else if (c.iRightState == 1)
            iMarkRc = st_SetGeneralHoleWallProperty(Face(3));
        else if (c.iRightState == 3)
            iMarkRc = st_SetGeneralHoleFringeProperty(Face(3));
        ASSERT_EQ(0, iMarkRc) << c.acName;
        if (c.iRightState == 9)
            NewSFace({3});
        st_ElementIdSet setFace = Faces({1});
        EXPECT_EQ(0, st_AddCornerFaceAtTerminalEdgesAsFringe(Face(2), &setFace)) << c.acName;
        EXPECT_EQ(c.bRightJoins ? Faces({1, 3, 5}) : Faces({1, 5}), setFace) << c.acName;
        int iType = -7;
        EXPECT_EQ(0, st_GetHoleSearchType(Face(5), &iType));
        EXPECT_EQ(ST_SEARCH_FRINGE, iType) << c.acName;
    }
}

// The group {front, right, left, top} with the front a strip along the
// bottom edge 0 and the right in an SFace: at edge 0 the strip goes with
// the loose patch at its left end; at its end edge 8 nothing goes.
TEST_F(FringeBetweenSFacesTest, AStripAlongTheBoundaryGoesWithItsLooseEndPatches)
{
    NewStrip({2}, {{0, 2}}, {{4, 2}}, {{8, 2}}, {{9, 2}}, AX_SEDGE_CONVEXITY_CONVEX);
    NewSFace({3});
    AX_ELEMENT* apzGroup[4] = {Face(2), Face(3), Face(5), Face(1)};
    struct Case {
        const char* acName;
        int iEdge;
        std::set<int> setExcluded;
    };
    const Case aCase[] = {
        {"along the strip's side", 0, {0, 2}},
        {"at the strip's end", 8, {}},
    };
    for (const Case& c : aCase) {
        std::set<int> setExcluded;
        EXPECT_EQ(0, st_StoreFace2BeExcluded(Edge(c.iEdge), 4, apzGroup, 0, &setExcluded)) << c.acName;
        EXPECT_EQ(c.setExcluded, setExcluded) << c.acName;
    }
    // A loose face goes whatever the edge.
    std::set<int> setExcluded;
    EXPECT_EQ(0, st_StoreFace2BeExcluded(Edge(3), 4, apzGroup, 2, &setExcluded));
    EXPECT_EQ((std::set<int>{2}), setExcluded);
    EXPECT_TRUE(sbreptest::Fails([&] { return st_StoreFace2BeExcluded(Edge(3), 4, apzGroup, 4, &setExcluded); },
                                 nullptr));
}

// Taking the four sides off the open box {top, sides} leaves the top ring
// as the top's new boundary; taking the front alone leaves no closed loop
// of the rest inside the front's loop.
TEST_F(FringeBetweenSFacesTest, TheBoundaryBetweenWhatIsLeftAndWhatWasTaken)
{
    const std::vector<AX_ELEMENT*> vOld{Edge(0), Edge(1), Edge(2), Edge(3)};
    std::vector<AX_ELEMENT*> vNew;
    EXPECT_EQ(0, st_GetBoundaryOf2FaceGroups(Faces({1}), Faces({2, 3, 4, 5}), vOld, &vNew));
    EXPECT_EQ((st_ElementIdSet{Edge(4), Edge(5), Edge(6), Edge(7)}), st_ElementIdSet(vNew.begin(), vNew.end()));
    EXPECT_EQ(4u, vNew.size());
    vNew.clear();
    EXPECT_EQ(0, st_GetBoundaryOf2FaceGroups(Faces({1, 3, 4, 5}), Faces({2}), vOld, &vNew));
    EXPECT_TRUE(vNew.empty());
}

} // namespace
