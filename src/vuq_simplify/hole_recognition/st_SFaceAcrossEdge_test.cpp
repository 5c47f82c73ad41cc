#include "vuq_simplify/hole_recognition/st_SFaceAcrossEdge.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SFaceAcrossEdgeTest : public holetest::DegenerateChainFixture {
protected:
    // The STEdge of the SEdge whose SLoop lies in the SFace.
    static AX_ELEMENT* STEdgeIn(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSEdgeAllSTEdge(pzSEdge, &n, &apz));
        for (AX_ELEMENT* pzSTEdge : sbreptest::Take(n, apz)) {
            AX_ELEMENT* pz = nullptr;
            EXPECT_EQ(0, ax_GetSTEdgeSFace(pzSTEdge, &pz));
            if (pz == pzSFace)
                return pzSTEdge;
        }
        return nullptr;
    }
    AX_ELEMENT* SharpSEdge(int iEdge) const
    {
        AX_ELEMENT* pzSEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzSEdge));
        AX_ELEMENT* pzEdge = Edge(iEdge);
        const int aeDir[1] = {AX_SBREP_DIR_ALONG};
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByEdge(pzSEdge, 1, &pzEdge, aeDir));
        return pzSEdge;
    }
    struct Across {
        int iRc = -7;
        AX_ELEMENT *pzSFace = nullptr, *pzFace = nullptr, *pzSTEdge = nullptr;
    };
    Across Ask(int iEdge, std::vector<int> viGroup, AX_ELEMENT* pzOwn = nullptr) const
    {
        std::vector<AX_ELEMENT*> vFace;
        for (int i : viGroup)
            vFace.push_back(Face(i));
        Across z;
        z.iRc = st_GetSFaceAtAnotherSide(Edge(iEdge), static_cast<int>(vFace.size()), vFace.data(), pzOwn,
                                         &z.pzSFace, &z.pzFace, &z.pzSTEdge);
        return z;
    }
};

// The box S-brep: one SFace per face, one sharp SEdge per edge.
TEST_F(SFaceAcrossEdgeTest, TheNeighbourSFaceAcrossASharpEdge)
{
    const sbreptest::BoxSbrep zBox = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    AX_ELEMENT* const pzFront = zBox.mapSFace.at(Face(2));
    const AX_ELEMENT* const pzExpected = STEdgeIn(zBox.mapSEdge.at(Edge(4)), pzFront);
    for (AX_ELEMENT* pzOwn : {static_cast<AX_ELEMENT*>(nullptr), zBox.mapSFace.at(Face(1))}) {
        const Across z = Ask(4, {1}, pzOwn);
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(pzFront, z.pzSFace);
        EXPECT_EQ(Face(2), z.pzFace);
        EXPECT_EQ(pzExpected, z.pzSTEdge);
        AX_ELEMENT* pzSTEdge = nullptr;
        EXPECT_EQ(0, st_FindSTEdgeRelated2Edge(pzFront, Edge(4), &pzSTEdge));
        EXPECT_EQ(pzExpected, pzSTEdge);
    }
    AX_ELEMENT* pzSTEdge = Edge(0);
    EXPECT_EQ(-1, st_FindSTEdgeRelated2Edge(pzFront, Edge(6), &pzSTEdge));
    EXPECT_EQ(Edge(0), pzSTEdge);
}

TEST_F(SFaceAcrossEdgeTest, WithoutAnOwnSFaceOrAnSEdgeNothingIsAcross)
{
    struct Case {
        const char* acName;
        bool bOwnSFace;
        int iRc;
    };
    const Case aCase[] = {
        {"no S-brep at all", false, -1},
        {"an own SFace, no SEdge along the edge", true, 0},
    };
    for (const Case& c : aCase) {
        ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 1)) << c.acName;
        if (c.bOwnSFace)
            NewSFace({1});
        QrvErrorLogScope zLog;
        const Across z = Ask(4, {1});
        EXPECT_EQ(c.iRc, z.iRc) << c.acName;
        EXPECT_EQ(nullptr, z.pzSFace) << c.acName;
        EXPECT_EQ(nullptr, z.pzFace) << c.acName;
    }
    AX_ELEMENT* apzFace[1] = {Face(1)};
    EXPECT_TRUE(sbreptest::Fails(
        [&] { return st_GetSFaceAtAnotherSide(Edge(4), 1, apzFace, nullptr, nullptr, nullptr, nullptr); },
        "ppzSFaceAnotherSide"));
}

// The front as a strip between the top's SFace and the bottom's: from the
// top across edge 4 the strip leads to the bottom.
TEST_F(SFaceAcrossEdgeTest, AStripOnTheOtherSideLeadsToItsOtherSFace)
{
    AX_ELEMENT* const pzTop = NewSFace({1});
    AX_ELEMENT* const pzBottom = NewSFace({0});
    AX_ELEMENT* const pzStrip = NewStrip({2}, {{4, 2}}, {{0, 2}}, {}, {}, AX_SEDGE_CONVEXITY_CONVEX);
    Use(pzTop, pzStrip, AX_SBREP_DIR_ALONG, {{4, 1}});
    AX_ELEMENT* const pzBottomUse = Use(pzBottom, pzStrip, AX_SBREP_DIR_AGAINST, {{0, 0}});
    const Across z = Ask(4, {1});
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(pzBottom, z.pzSFace);
    EXPECT_EQ(Face(0), z.pzFace);
    EXPECT_EQ(pzBottomUse, z.pzSTEdge);
}

// Across the degenerate SFaces of the chain, from the top to the bottom.
TEST_F(SFaceAcrossEdgeTest, StripsEndingInADegenerateSFaceAreFollowed)
{
    Build(AX_SEDGE_CONVEXITY_CONVEX, false);
    const Across z = Ask(4, {1});
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(m_pzB, z.pzSFace);
    EXPECT_EQ(Face(0), z.pzFace);
    EXPECT_EQ(m_pzEnd, z.pzSTEdge);
}

// An SFace of the right and the front across the top's sharp edges 4 and
// 5: the face across is the one on the edge's other side, not the nearest.
TEST_F(SFaceAcrossEdgeTest, AcrossASharpSEdgeTheFaceIsTheOneOnTheOtherSide)
{
    AX_ELEMENT* const pzTop = NewSFace({1});
    AX_ELEMENT* const pzSides = NewSFace({3, 2});
    for (int iEdge : {4, 5}) {
        AX_ELEMENT* const pzSEdge = SharpSEdge(iEdge);
        Use(pzTop, pzSEdge, AX_SBREP_DIR_ALONG, {{iEdge, 1}});
        Use(pzSides, pzSEdge, AX_SBREP_DIR_AGAINST, {{iEdge, iEdge == 4 ? 2 : 3}});
    }
    struct Case {
        int iEdge, iFaceAcross;
    };
    for (const Case& c : {Case{4, 2}, Case{5, 3}}) {
        const Across z = Ask(c.iEdge, {1});
        EXPECT_EQ(0, z.iRc) << c.iEdge;
        EXPECT_EQ(pzSides, z.pzSFace) << c.iEdge;
        EXPECT_EQ(Face(c.iFaceAcross), z.pzFace) << c.iEdge;
    }
    // Edges are sampled at their knots but the last: the front at (0,0,0),
    // (1,0,0), (0,0,1), the right at (1,0,0), (1,1,0), (1,0,1). From the
    // ends (0,0,1), (1,0,1) of edge 4 both come within 1: the tie keeps the
    // earlier face, the right.
    AX_ELEMENT* pzFace = nullptr;
    EXPECT_EQ(0, st_GetFaceInSFaceNearestFromEdge(Edge(4), pzSides, &pzFace));
    EXPECT_EQ(Face(3), pzFace);
}

TEST_F(SFaceAcrossEdgeTest, TheNearestFaceIsMeasuredFromTheEdgeEnds)
{
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    // From the ends (0,0,0) and (1,0,0) of edge 0 the top's nearest corner
    // (0,0,1) or (1,0,1) lies 1 + sqrt 2 away.
    const double adStart[3] = {0, 0, 0}, adEnd[3] = {1, 0, 0};
    double dDist = 0.0;
    EXPECT_EQ(0, st_GetShortestLengthFromTerminal(adTol, Face(1), adStart, adEnd, &dDist));
    EXPECT_NEAR(1.0 + std::sqrt(2.0), dDist, 1e-9);
    // Edge 6 (top, back) is nearer the back than the front.
    AX_ELEMENT* const pzFrontBack = NewSFace({2, 4});
    AX_ELEMENT* pzFace = nullptr;
    EXPECT_EQ(0, st_GetFaceInSFaceNearestFromEdge(Edge(6), pzFrontBack, &pzFace));
    EXPECT_EQ(Face(4), pzFace);
    EXPECT_EQ(-1, st_GetFaceInSFaceNearestFromEdge(Edge(6), NewSFace({}), &pzFace));
    EXPECT_EQ(nullptr, pzFace);
}

TEST_F(SFaceAcrossEdgeTest, TheSenseOfAFaceInItsSFaceOrStrip)
{
    AX_ELEMENT* pzAgainst = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzAgainst));
    AX_ELEMENT* apzFace[2] = {Face(1), Face(5)};
    const int aeDir[2] = {AX_SBREP_DIR_ALONG, AX_SBREP_DIR_AGAINST};
    ASSERT_EQ(0, ax_UpdateSFaceBrep(pzAgainst, 2, apzFace, aeDir));
    NewStrip({2}, {}, {}, {}, {}, AX_SEDGE_CONVEXITY_CONVEX);
    NewSFace({3});
    NewSFace({3});
    struct Case {
        const char* acName;
        int iFace, iRc, eDir;
    };
    const Case aCase[] = {
        {"along in its SFace", 1, 0, AX_SBREP_DIR_ALONG},
        {"against in its SFace", 5, 0, AX_SBREP_DIR_AGAINST},
        {"in a strip", 2, 0, AX_SBREP_DIR_ALONG},
        {"in two SFaces, no strip", 3, -1, 0},
        {"in nothing", 4, -1, 0},
    };
    for (const Case& c : aCase) {
        int eDir = 7;
        EXPECT_EQ(c.iRc, st_GetFaceDirectionFromSFace(Face(c.iFace), &eDir)) << c.acName;
        EXPECT_EQ(c.eDir, eDir) << c.acName;
    }
}

} // namespace
