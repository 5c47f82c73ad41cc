// Hole candidates on planar bodies built by the kernel's builders with the
// S-brep built by the kernel; the general-hole relations are laid as the
// wall detection lays them (parent around the opening, child the wall).
#include "vuq_simplify/hole_recognition/st_HoleCandidate.h"

#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// A plate [0, 3]^2 x [0, 1] with the square through hole [1, 2]^2: faces 0
// bottom, 1-4 the sides, 5 top, 6-9 the hole walls (y = 1, x = 2, y = 2,
// x = 1).
steptest::Polyhedron CandidateThroughHolePlate()
{
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {0, 0, 1}, {3, 0, 1}, {3, 3, 1}, {0, 3, 1},
                 {1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {1, 2, 1}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}};
    z.vFace = {{{0, 3, 2, 1}, {{12, 13, 14, 15}}},
               {{0, 1, 5, 4}, {}},
               {{1, 2, 6, 5}, {}},
               {{2, 3, 7, 6}, {}},
               {{3, 0, 4, 7}, {}},
               {{4, 5, 6, 7}, {{8, 11, 10, 9}}},
               {{8, 9, 13, 12}, {}},
               {{9, 10, 14, 13}, {}},
               {{10, 11, 15, 14}, {}},
               {{11, 8, 12, 15}, {}}};
    return z;
}

class HoleCandidateTest : public steptest::StepFixture {
protected:
    // Builds the body's S-brep; every face must be an SFace of its own.
    void Sbrep(const steptest::BuiltBody& z)
    {
        m_zBody = z;
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.01, 1.0, 20.0, 1, 1));
        for (AX_ELEMENT* pzFace : z.vFace) {
            AX_ELEMENT* pzSFace = nullptr;
            ASSERT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr));
            ASSERT_EQ(1u, st_Take(n, apz).size()) << "one face per SFace";
        }
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_zBody.pzBody); }
    AX_ELEMENT* SFace(size_t iFace) const
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(m_zBody.Face(iFace), &pzSFace));
        return pzSFace;
    }
    void Relate(size_t iParent, std::initializer_list<size_t> liChild) const
    {
        for (size_t i : liChild)
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFace(iParent), SFace(i)));
    }
    st_ElementIdSet Faces(std::initializer_list<size_t> li) const
    {
        st_ElementIdSet set;
        for (size_t i : li)
            set.insert(m_zBody.Face(i));
        return set;
    }
    st_ElementIdSet SFaces(std::initializer_list<size_t> li) const
    {
        st_ElementIdSet set;
        for (size_t i : li)
            set.insert(SFace(i));
        return set;
    }

    steptest::BuiltBody m_zBody;
};

TEST_F(HoleCandidateTest, ABodyWithoutRelationsHasNoCandidate)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    Sbrep(steptest::AddPolyhedron(b, CandidateThroughHolePlate()));
    std::vector<ST_HOLE_CANDIDATE> vCandidate;
    EXPECT_EQ(0, st_BuildHoleCandidateRelation(Body(), &vCandidate));
    EXPECT_TRUE(vCandidate.empty());
}

// Top and bottom both parents of the four walls: T and B carry the walls'
// shared other parent, so their weights are the outer-loop lengths 12.
TEST_F(HoleCandidateTest, AThroughHoleIsOneCandidateWithBothOpenings)
{
    for (bool bReverse : {false, true}) {
        axtest::BrepBodyBuilder b = NewBuilder();
        Sbrep(steptest::AddPolyhedron(b, CandidateThroughHolePlate(), bReverse));
        Relate(5, {6, 7, 8, 9});
        Relate(0, {6, 7, 8, 9});
        std::vector<ST_HOLE_CANDIDATE> vCandidate;
        ASSERT_EQ(0, st_BuildHoleCandidateRelation(Body(), &vCandidate)) << bReverse;
        ASSERT_EQ(1u, vCandidate.size()) << bReverse;
        EXPECT_EQ(SFaces({0, 5}), vCandidate[0].m_zParentSFaceSet) << bReverse;
        EXPECT_EQ(Faces({6, 7, 8, 9}), vCandidate[0].m_zFaceSet) << bReverse;
    }
}

TEST_F(HoleCandidateTest, TheOuterLoopLengthIsWeightedBySharedParents)
{
    struct Case {
        const char* acName;
        std::vector<std::pair<size_t, std::vector<size_t>>> vRelation;
        size_t iSFace;
        double dWeight;
    };
    const Case aCase[] = {
        {"no children", {}, 5, -12.0},
        {"children with one parent", {{5, {6, 7, 8, 9}}}, 5, -12.0},
        {"one child with a second parent", {{5, {6, 7}}, {0, {6}}}, 5, -12.0},
        {"two children sharing the bottom", {{5, {6, 7}}, {0, {6, 7}}}, 5, 12.0},
        {"a wall: the inner loop is its only loop", {{5, {6}}, {0, {6}}}, 6, -4.0},
    };
    for (const Case& c : aCase) {
        axtest::BrepBodyBuilder b = NewBuilder();
        Sbrep(steptest::AddPolyhedron(b, CandidateThroughHolePlate()));
        for (const auto& r : c.vRelation)
            for (size_t i : r.second)
                ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFace(r.first), SFace(i))) << c.acName;
        double dWeight = 0.0;
        EXPECT_EQ(0, st_CalcOuterLoopLengthWithWeightByParent(SFace(c.iSFace), &dWeight)) << c.acName;
        EXPECT_NEAR(c.dWeight, dWeight, 1e-9) << c.acName;
    }
    EXPECT_EQ(99, st_CalcOuterLoopLengthWithWeightByParent(SFace(5), nullptr));
}

// The pocket of the boss-in-pocket block: the top is the parent of the four
// walls and the floor; the boss, not related, stays out.
TEST_F(HoleCandidateTest, APocketIsOneCandidateOfItsWallsAndFloor)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::BossInPocket z = steptest::AddBossInPocket(b);
    Sbrep(z);
    Relate(5, {6, 7, 8, 9, 10});
    std::vector<ST_HOLE_CANDIDATE> vCandidate;
    ASSERT_EQ(0, st_BuildHoleCandidateRelation(Body(), &vCandidate));
    ASSERT_EQ(1u, vCandidate.size());
    EXPECT_EQ(SFaces({5}), vCandidate[0].m_zParentSFaceSet);
    EXPECT_EQ(Faces({6, 7, 8, 9, 10}), vCandidate[0].m_zFaceSet);
}

// A parent whose only children are its brothers' (children of its own
// parent) gives a candidate without faces.
TEST_F(HoleCandidateTest, AParentWhoseChildrenAreBrothersGivesAnEmptyCandidate)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    Sbrep(steptest::AddPolyhedron(b, CandidateThroughHolePlate()));
    // The top is a child of the bottom and so a brother of the walls the
    // bottom holds.
    Relate(0, {5, 6});
    Relate(5, {6});
    std::vector<ST_HOLE_CANDIDATE> vCandidate;
    ASSERT_EQ(0, st_BuildHoleCandidateRelation(Body(), &vCandidate));
    // Both weigh -12, so either may start. From the bottom, the top is
    // accepted and the wall, whose parent the top then is, is not; from
    // the top, the wall is its brother.
    ASSERT_EQ(2u, vCandidate.size());
    for (const ST_HOLE_CANDIDATE& z : vCandidate) {
        ASSERT_EQ(1u, z.m_zParentSFaceSet.size());
        if (*z.m_zParentSFaceSet.begin() == SFace(0))
            EXPECT_EQ(Faces({5}), z.m_zFaceSet);
        else
            EXPECT_TRUE(z.m_zFaceSet.empty()) << "the top's only child is its brother";
    }
    EXPECT_NE(*vCandidate[0].m_zParentSFaceSet.begin(), *vCandidate[1].m_zParentSFaceSet.begin());
}

// The step wall of a stepped block touches the upper top convexly along d
// and the lower top, not its own parent, concavely along d; its boundary
// is 2 d + 2 (H - h). The bottom is the candidate's other wall, child of
// both tops, so that the lower top joins the candidate.
TEST_F(HoleCandidateTest, AStepWallBetweenParentsIsDroppedWhenItsConvexShareIsSmall)
{
    struct Case {
        const char* acName;
        steptest::SteppedBlockSize zSize;
        bool bDropped;
    };
    // Convex shares: 1 / 12 (dropped), 1 / 4 (kept).
    const Case aCase[] = {
        {"a tall step", {4, 1, 6, 2, 1}, true},
        {"a step as high as deep", {4, 2, 4, 2, 2}, false},
    };
    for (const Case& c : aCase) {
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::SteppedBlock z = steptest::AddSteppedBlock(b, c.zSize);
        Sbrep(z);
        Relate(4, {0, 3}); // upper top: the bottom and the step wall
        Relate(2, {0});    // lower top: the bottom
        bool bBetween = false;
        ST_HOLE_CANDIDATE zProbe;
        zProbe.m_zParentSFaceSet = SFaces({2, 4});
        EXPECT_EQ(0, st_IsConvexConcaveFaceBetweenParents(SFace(3), zProbe, &bBetween)) << c.acName;
        EXPECT_EQ(c.bDropped, bBetween) << c.acName;
        std::vector<ST_HOLE_CANDIDATE> vCandidate;
        ASSERT_EQ(0, st_BuildHoleCandidateRelation(Body(), &vCandidate)) << c.acName;
        ASSERT_EQ(1u, vCandidate.size()) << c.acName;
        EXPECT_EQ(SFaces({2, 4}), vCandidate[0].m_zParentSFaceSet) << c.acName;
        EXPECT_EQ(c.bDropped ? Faces({0}) : Faces({0, 3}), vCandidate[0].m_zFaceSet) << c.acName;
    }
}

// The step wall's neighbours: the two tops (d each) and the front and back
// (H - h each); the bottom is not a neighbour.
TEST_F(HoleCandidateTest, AWallIsSurroundedWhenThreeQuartersOfItsBoundaryAreRelated)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b, {4, 1, 4, 2, 1});
    Sbrep(z);
    // Boundary 2 + 2 * 3 = 8: tops 2 (25 %), with front 5 (62.5 %), with
    // front and back 8.
    struct Case {
        const char* acName;
        std::initializer_list<size_t> liRelated;
        bool bSurrounded;
    };
    const Case aCase[] = {
        {"the tops", {2, 4}, false},
        {"the tops and the front", {2, 4, 6}, false},
        {"all neighbours", {2, 4, 6, 7}, true},
        {"the front, the back and a top: 7 of 8", {4, 6, 7}, true},
        {"the back and one top: 4 of 8", {4, 7}, false},
    };
    for (const Case& c : aCase) {
        bool bSurrounded = !c.bSurrounded;
        EXPECT_EQ(0, st_IsSurroundedByRelatedSFace(SFace(3), SFaces(c.liRelated), &bSurrounded)) << c.acName;
        EXPECT_EQ(c.bSurrounded, bSurrounded) << c.acName;
    }
    // A related neighbour that is the wall's own child does not count.
    Relate(3, {6, 7});
    bool bSurrounded = true;
    EXPECT_EQ(0, st_IsSurroundedByRelatedSFace(SFace(3), SFaces({2, 4, 6, 7}), &bSurrounded));
    EXPECT_FALSE(bSurrounded);
    EXPECT_EQ(99, st_IsSurroundedByRelatedSFace(SFace(3), SFaces({2}), nullptr));
}

TEST_F(HoleCandidateTest, STEdgeLengthsAndSharedSLoops)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    Sbrep(steptest::AddPolyhedron(b, CandidateThroughHolePlate()));
    // Every STEdge of a wall is a unit line.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSFaceAllSLoop(SFace(6), &n, &apz));
    const std::vector<AX_ELEMENT*> vSLoop = st_Take(n, apz);
    ASSERT_EQ(1u, vSLoop.size());
    ASSERT_EQ(0, ax_GetSLoopAllSTEdge(vSLoop[0], &n, &apz));
    const std::vector<AX_ELEMENT*> vSTEdge = st_Take(n, apz);
    ASSERT_EQ(4u, vSTEdge.size());
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        double dLength = 0.0;
        EXPECT_EQ(0, st_CalcSTEdgeLength(pzSTEdge, &dLength));
        EXPECT_NEAR(1.0, dLength, 1e-9);
    }
    EXPECT_EQ(99, st_CalcSTEdgeLength(vSTEdge[0], nullptr));
    struct Case {
        const char* acName;
        size_t iA, iB;
        size_t nCommonSEdge;
    };
    const Case aCase[] = {
        {"the top and a wall: one SEdge", 5, 6, 1},
        {"two walls: one SEdge", 6, 7, 1},
        {"the top and the bottom: none", 5, 0, 0},
        {"the top and a side: one", 5, 1, 1},
    };
    for (const Case& c : aCase) {
        st_ElementIdSet setA, setB;
        EXPECT_EQ(0, st_CollectSEdgeInSFace(SFace(c.iA), &setA)) << c.acName;
        EXPECT_EQ(0, st_CollectSEdgeInSFace(SFace(c.iB), &setB)) << c.acName;
        size_t nCommon = 0;
        for (AX_ELEMENT* pz : setA)
            nCommon += setB.count(pz);
        EXPECT_EQ(c.nCommonSEdge, nCommon) << c.acName;
        bool bMultiple = true;
        EXPECT_EQ(0, st_CountCommonSLoopBetweenSFace(SFace(c.iA), SFace(c.iB), &bMultiple)) << c.acName;
        EXPECT_FALSE(bMultiple) << c.acName;
    }
    st_ElementIdSet setTop;
    EXPECT_EQ(0, st_CollectSEdgeInSFace(SFace(5), &setTop));
    EXPECT_EQ(8u, setTop.size()) << "outer and hole SLoops";
}

// Mutually parent and child SFaces that share one SLoop keep their faces.
TEST_F(HoleCandidateTest, AMutualChildTouchingAtOneSLoopKeepsItsFaces)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    Sbrep(steptest::AddPolyhedron(b, CandidateThroughHolePlate()));
    Relate(5, {6, 7, 8, 9});
    Relate(6, {5});
    ST_HOLE_CANDIDATE zCandidate;
    zCandidate.m_zParentSFaceSet = SFaces({5});
    zCandidate.m_zFaceSet = Faces({6, 7, 8, 9});
    EXPECT_EQ(0, st_CheckGrandChildIsCurrentParent(&zCandidate, SFaces({6, 7, 8, 9})));
    EXPECT_EQ(Faces({6, 7, 8, 9}), zCandidate.m_zFaceSet);
}

TEST_F(HoleCandidateTest, RelationQueriesReadChildren)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    Sbrep(steptest::AddPolyhedron(b, CandidateThroughHolePlate()));
    Relate(5, {6, 7});
    Relate(0, {6});
    struct Case {
        const char* acName;
        size_t iSFace;
        std::initializer_list<size_t> liSet;
        bool bParent;
    };
    const Case aCase[] = {
        {"the top over its wall", 5, {6, 9}, true},
        {"the top over unrelated faces", 5, {8, 9}, false},
        {"a wall has no children", 6, {5, 0}, false},
        {"the bottom over the empty set", 0, {}, false},
    };
    for (const Case& c : aCase) {
        bool bParent = !c.bParent;
        EXPECT_EQ(0, st_IsParentOfFaces(SFace(c.iSFace), SFaces(c.liSet), &bParent)) << c.acName;
        EXPECT_EQ(c.bParent, bParent) << c.acName;
        EXPECT_EQ(c.bParent, st_IsParentOfAnotherCurrentParent(SFace(c.iSFace), SFaces(c.liSet))) << c.acName;
    }
    EXPECT_EQ(99, st_IsParentOfFaces(SFace(5), SFaces({6}), nullptr));
    st_ElementIdSet setBrother;
    EXPECT_EQ(0, st_CollectBrotherSFace(SFace(6), &setBrother));
    EXPECT_EQ(SFaces({6, 7}), setBrother) << "the children of the top and of the bottom";
}

// The filleted round-hole plate (faces: the hole wall, the fillet, top,
// bottom, front, back, the ends): with the top and the back walls of one
// candidate, the fillet strip between them joins its faces, and nothing
// crosses the sharp edges.
TEST_F(HoleCandidateTest, TheFringeBetweenWallsJoinsTheWallRegion)
{
    _AX_BODY* pzBody = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    rhplate::RoundHolePlateBuilder zBuilder(pzBody);
    ASSERT_TRUE(zBuilder.Build(1, nullptr));
    steptest::BuiltBody z;
    z.pzBody = pzBody;
    z.vFace = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE);
    ASSERT_EQ(8u, z.vFace.size());
    ASSERT_EQ(zBuilder.Fillet(), z.Face(1));
    m_zBody = z;
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.01, 1.0, 20.0, 1, 1));
    struct Case {
        const char* acName;
        std::initializer_list<size_t> liWall;
        std::initializer_list<size_t> liFace;
    };
    const Case aCase[] = {
        {"the top and the back: the fillet between", {2, 5}, {1, 2, 5}},
        {"the top and the hole wall: nothing between", {0, 2}, {0, 2}},
        {"the front and the back: nothing between", {4, 5}, {4, 5}},
    };
    for (const Case& c : aCase) {
        // The bottom holds the walls: a parent beside neither of them.
        ASSERT_EQ(0, st_RemoveSFaceGeneralHoleSearchRelation(SFace(2))) << c.acName;
        for (size_t i : {0, 4, 5})
            ASSERT_EQ(0, st_RemoveSFaceGeneralHoleSearchRelation(SFace(i))) << c.acName;
        Relate(3, c.liWall);
        std::vector<ST_HOLE_CANDIDATE> vCandidate;
        ASSERT_EQ(0, st_BuildHoleCandidateRelation(Body(), &vCandidate)) << c.acName;
        ASSERT_EQ(1u, vCandidate.size()) << c.acName;
        EXPECT_EQ(SFaces({3}), vCandidate[0].m_zParentSFaceSet) << c.acName;
        EXPECT_EQ(Faces(c.liFace), vCandidate[0].m_zFaceSet) << c.acName;
    }
}

// Candidates start from positive weights by decreasing length, then from
// negative ones by decreasing length: the sides x = 0 (4) and x = 3 (2)
// weigh +8 (their two walls share them), the top -12 and the front (1) -8.
TEST_F(HoleCandidateTest, CandidatesFollowTheWeightOrder)
{
    for (bool bReverse : {false, true}) {
        axtest::BrepBodyBuilder b = NewBuilder();
        Sbrep(steptest::AddPolyhedron(b, CandidateThroughHolePlate(), bReverse));
        Relate(4, {6, 7});
        Relate(2, {6, 7});
        Relate(1, {9});
        Relate(5, {8});
        std::vector<ST_HOLE_CANDIDATE> vCandidate;
        ASSERT_EQ(0, st_BuildHoleCandidateRelation(Body(), &vCandidate)) << bReverse;
        ASSERT_EQ(3u, vCandidate.size()) << bReverse;
        EXPECT_EQ(SFaces({2, 4}), vCandidate[0].m_zParentSFaceSet) << bReverse;
        EXPECT_EQ(Faces({6, 7}), vCandidate[0].m_zFaceSet) << bReverse;
        EXPECT_EQ(SFaces({5}), vCandidate[1].m_zParentSFaceSet) << bReverse;
        EXPECT_EQ(Faces({8}), vCandidate[1].m_zFaceSet) << bReverse;
        EXPECT_EQ(SFaces({1}), vCandidate[2].m_zParentSFaceSet) << bReverse;
        EXPECT_EQ(Faces({9}), vCandidate[2].m_zFaceSet) << bReverse;
    }
}

// A round through hole whose wall is one SFace under the top and the
// bottom (faces: the hole, the top, the bottom, the sides): both weigh
// minus their outer loop, 8; whichever starts, the other joins in the
// second step and is not started again.
TEST_F(HoleCandidateTest, ARoundThroughHoleIsOneCandidateWhicheverOpeningStarts)
{
    _AX_BODY* pzBody = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    rmdrill::DrilledPlateBuilder zBuilder(pzBody);
    ASSERT_NE(nullptr, zBuilder.Build(0.3));
    steptest::BuiltBody z;
    z.pzBody = pzBody;
    z.vFace = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE);
    ASSERT_EQ(7u, z.vFace.size());
    Sbrep(z);
    Relate(1, {0});
    Relate(2, {0});
    for (size_t i : {1, 2}) {
        double dWeight = 0.0;
        EXPECT_EQ(0, st_CalcOuterLoopLengthWithWeightByParent(SFace(i), &dWeight)) << i;
        EXPECT_NEAR(-8.0, dWeight, 1e-9) << i;
    }
    std::vector<ST_HOLE_CANDIDATE> vCandidate;
    ASSERT_EQ(0, st_BuildHoleCandidateRelation(Body(), &vCandidate));
    ASSERT_EQ(1u, vCandidate.size());
    EXPECT_EQ(SFaces({1, 2}), vCandidate[0].m_zParentSFaceSet);
    EXPECT_EQ(Faces({0}), vCandidate[0].m_zFaceSet);
}

} // namespace
