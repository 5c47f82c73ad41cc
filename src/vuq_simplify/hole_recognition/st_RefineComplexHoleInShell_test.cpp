// The refinement of complex holes on blocks built with the kernel's
// builders, whose S-brep is built by the kernel and whose general-hole
// marks are laid by hand: which small non-wall regions lose their non-hole
// mark, in either order of making. The fixtures are checked first.
#include "vuq_simplify/hole_recognition/st_RefineComplexHoleInShell.h"

#include "vuq_simplify/hole_recognition/GeneralHoleBlockTestSupport.h"
#include "vuq_simplify/hole_recognition/st_ClassifyDetectedHoleType.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "vuq_list/KliListType.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using ghtest::PocketBlock;

std::vector<AX_ELEMENT*> st_TakeArray(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// Marks: -1 none, else the stored "$GeneralHoleSearch" value.
enum : int { N = ST_MARK_NON_HOLE, W = ST_MARK_WALL, C = ST_MARK_CAP, X = -1 };

class RefineComplexHoleTest : public steptest::StepFixture {
protected:
    // Two pockets [2, 6] and [10, 14] x [2, 6], depth 2, in a 20 x 10 x 4
    // block; 16 faces (see GeneralHoleBlockTestSupport.h for their order).
    PocketBlock MakeTwoPockets(bool bReverse)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        ghtest::PocketBlockSize s;
        s.vX = {{2, 6}, {10, 14}};
        PocketBlock z = ghtest::AddPocketBlock(b, s, bReverse);
        EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody2(z.pzBody, 0.01, 10.0, 20.0, 1, 1));
        return z;
    }
    static void Mark(const PocketBlock& z, const std::vector<int>& viMark)
    {
        ASSERT_EQ(z.vFace.size(), viMark.size());
        for (size_t i = 0; i < viMark.size(); ++i) {
            AX_ELEMENT* pzFace = z.Face(i);
            ASSERT_EQ(0, st_RemoveNonHoleProperty(pzFace));
            int iRc = 0;
            switch (viMark[i]) {
            case N: iRc = st_SetNonHoleProperty(pzFace); break;
            case W: iRc = st_SetGeneralHoleWallProperty(pzFace); break;
            case C: iRc = st_SetGeneralHoleCapFaceProperty(pzFace); break;
            default: break;
            }
            ASSERT_EQ(0, iRc);
        }
    }
    static std::vector<int> Types(const PocketBlock& z)
    {
        std::vector<int> v;
        for (AX_ELEMENT* pzFace : z.vFace) {
            int iType = ST_SEARCH_NONE;
            EXPECT_EQ(0, st_GetHoleSearchType(pzFace, &iType));
            v.push_back(iType);
        }
        return v;
    }
    static AX_ELEMENT* Shell(const PocketBlock& z)
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(z.pzBody, AX_LIST_BODY_SHELL);
        EXPECT_EQ(1u, v.size());
        return v.empty() ? nullptr : v[0];
    }
    static AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        EXPECT_NE(nullptr, pzSFace);
        return pzSFace;
    }
    // The SEdge the two faces' SFaces share.
    static AX_ELEMENT* SEdgeBetween(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1)
    {
        AX_ELEMENT* pzOther = SFaceOf(pzFace1);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllSTEdgeInSFace(SFaceOf(pzFace0), &n, &apz));
        for (AX_ELEMENT* pzSTEdge : st_TakeArray(n, apz)) {
            AX_ELEMENT *pzPartner = nullptr, *pzNeighbor = nullptr, *pzSEdge = nullptr;
            EXPECT_EQ(0, ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbor));
            if (pzNeighbor == pzOther) {
                EXPECT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
                return pzSEdge;
            }
        }
        ADD_FAILURE() << "no shared SEdge";
        return nullptr;
    }
};

// The kernel's S-brep of the block: every face an SFace of its own, pocket
// rims convex, pocket feet concave.
TEST_F(RefineComplexHoleTest, ThePocketBlocksSbrepHasOneSFacePerFace)
{
    for (bool bReverse : {false, true}) {
        SCOPED_TRACE(bReverse);
        const PocketBlock z = MakeTwoPockets(bReverse);
        std::set<AX_ELEMENT*> setSFace;
        for (AX_ELEMENT* pzFace : z.vFace)
            setSFace.insert(SFaceOf(pzFace));
        EXPECT_EQ(16u, setSFace.size());
        int e = -1;
        EXPECT_EQ(0, ax_GetSEdgeConvexityType(SEdgeBetween(z.Face(1), z.vPocket[0].apzWall[0]), &e));
        EXPECT_EQ(AX_SEDGE_CONVEXITY_CONVEX, e);
        EXPECT_EQ(0, ax_GetSEdgeConvexityType(SEdgeBetween(z.vPocket[0].pzFloor, z.vPocket[0].apzWall[0]), &e));
        EXPECT_EQ(AX_SEDGE_CONVEXITY_CONCAVE, e);
    }
}

struct RefineCase {
    const char* acWhat;
    // faces: bottom, top, front, right, back, left, pocket 1 walls x = a,
    // x = b, y = c, y = e, floor, pocket 2 likewise
    std::vector<int> viMark;
    std::vector<int> viAfter; // search types afterwards
    double dDiameter;
};

TEST_F(RefineComplexHoleTest, SmallRegionsBetweenWallsLoseTheirNonHoleMark)
{
    const RefineCase azCase[] = {
        {"one connected group changes nothing",
         {N, N, N, N, N, N, N, N, N, N, N, N, N, N, N, N},
         {N, N, N, N, N, N, N, N, N, N, N, N, N, N, N, N}, 100},
        // Groups of 6, 1 and 1 S-faces: the limit is 4, the bulk is not tested.
        {"floors between walls open, the bulk keeps its mark",
         {N, N, N, N, N, N, W, W, W, W, N, W, W, W, W, N},
         {N, N, N, N, N, N, W, W, W, W, X, W, W, W, W, X}, 100},
        {"when every group passes nothing changes",
         {W, W, W, W, W, W, W, W, W, W, N, W, W, W, W, N},
         {W, W, W, W, W, W, W, W, W, W, N, W, W, W, W, N}, 100},
        // Three groups of one: the bottom's only loop is convex.
        {"two of three groups pass",
         {N, W, W, W, W, W, W, W, W, W, N, W, W, W, W, N},
         {N, W, W, W, W, W, W, W, W, W, X, W, W, W, W, X}, 100},
        // Groups {bottom}, {wall x = a, floor 1}, {floor 2}: limit 2.
        {"two SFaces with one boundary loop do not pass",
         {N, W, W, W, W, W, N, W, W, W, N, W, W, W, W, N},
         {N, W, W, W, W, W, N, W, W, W, N, W, W, W, W, X}, 100},
        // Groups {bottom}, the ring of pocket 1's walls, pocket 2 whole:
        // 1 + 4 + 5, limit 6. The ring's foot runs along concave SEdges to
        // a floor that is no cap.
        {"a ring of walls over its floor is walled in",
         {N, W, W, W, W, W, N, N, N, N, W, N, N, N, N, N},
         {N, W, W, W, W, W, X, X, X, X, W, N, N, N, N, N}, 100},
        // Groups: the ring (4) and floor 2 (1), limit 3: the ring, which
        // passes when it is tested (above), is too large to be tested.
        {"a group above the share is not tested",
         {W, W, W, W, W, W, N, N, N, N, W, W, W, W, W, N},
         {W, W, W, W, W, W, N, N, N, N, W, W, W, W, W, X}, 100},
        // The foot leads to a cap; the rim (4 sqrt 2 across) is longer than
        // the limit, so it is not judged.
        {"a ring over a cap with a rim above the limit stays",
         {N, W, W, W, W, W, N, N, N, N, C, N, N, N, N, N},
         {N, W, W, W, W, W, N, N, N, N, C, N, N, N, N, N}, 5},
        // The rim is convex and the walls' normals turn a full circle
        // toward its axis: a rounding rim.
        {"a ring over a cap with a rounding rim opens",
         {N, W, W, W, W, W, N, N, N, N, C, N, N, N, N, N},
         {N, W, W, W, W, W, X, X, X, X, C, N, N, N, N, N}, 100},
    };
    for (bool bReverse : {false, true})
        for (const RefineCase& c : azCase) {
            SCOPED_TRACE(std::string(c.acWhat) + (bReverse ? ", reversed" : ""));
            const PocketBlock z = MakeTwoPockets(bReverse);
            Mark(z, c.viMark);
            double dDiameter = c.dDiameter;
            EXPECT_EQ(0, st_RefineComplexHoleInShell(Shell(z), reinterpret_cast<int64_t>(&dDiameter)));
            EXPECT_EQ(c.viAfter, Types(z));
        }
}

// The body's refinement hands each shell the address of its diameter: the
// rounding rim of the ring is judged under 100, not under 5.
TEST_F(RefineComplexHoleTest, TheBodysRefinementPassesTheDiameterToEveryShell)
{
    const std::vector<int> vi = {N, W, W, W, W, W, N, N, N, N, C, N, N, N, N, N};
    for (double d : {100.0, 5.0}) {
        SCOPED_TRACE(d);
        const PocketBlock z = MakeTwoPockets(false);
        Mark(z, vi);
        EXPECT_EQ(0, st_RefineComplexHole(reinterpret_cast<AX_ELEMENT*>(z.pzBody), d));
        const int iRing = d > 10 ? X : N;
        EXPECT_EQ((std::vector<int>{N, W, W, W, W, W, iRing, iRing, iRing, iRing, C, N, N, N, N, N}), Types(z));
    }
}

TEST_F(RefineComplexHoleTest, NoDiameterFailsAndChangesNothing)
{
    const PocketBlock z = MakeTwoPockets(false);
    const std::vector<int> vi = {N, N, N, N, N, N, W, W, W, W, N, W, W, W, W, N};
    Mark(z, vi);
    EXPECT_EQ(99, st_RefineComplexHoleInShell(Shell(z), 0));
    EXPECT_EQ(vi, Types(z));
}

// The far side of the SEdge between the top and pocket 1's wall x = a,
// seen from the top.
TEST_F(RefineComplexHoleTest, TheFarSideOfAnSEdgeIsAWallOrACap)
{
    struct Case {
        int iWallMark;
        bool bWall, bCap;
    };
    const PocketBlock z = MakeTwoPockets(false);
    AX_ELEMENT* pzWall = z.vPocket[0].apzWall[0];
    AX_ELEMENT* pzSEdge = SEdgeBetween(z.Face(1), pzWall);
    AX_ELEMENT* apzTop[] = {SFaceOf(z.Face(1))};
    for (const Case& c : {Case{W, true, false}, Case{C, false, true}, Case{N, false, false}, Case{X, false, false}}) {
        SCOPED_TRACE(c.iWallMark);
        std::vector<int> vi(16, N);
        vi[6] = c.iWallMark;
        Mark(z, vi);
        bool bWall = !c.bWall, bCap = !c.bCap;
        EXPECT_EQ(0, st_IsSEdgeBetweenSFaceGroupAndWall(1, apzTop, pzSEdge, &bWall));
        EXPECT_EQ(c.bWall, bWall);
        EXPECT_EQ(0, st_IsSEdgeBetweenSFaceGroupAndCap(1, apzTop, pzSEdge, &bCap));
        EXPECT_EQ(c.bCap, bCap);
    }
    // An SEdge the group does not use, and missing answers.
    AX_ELEMENT* apzBottom[] = {SFaceOf(z.Face(0))};
    bool b = false;
    EXPECT_EQ(99, st_IsSEdgeBetweenSFaceGroupAndWall(1, apzBottom, pzSEdge, &b));
    EXPECT_EQ(99, st_IsSEdgeBetweenSFaceGroupAndCap(1, apzBottom, pzSEdge, &b));
    EXPECT_EQ(99, st_IsSEdgeBetweenSFaceGroupAndWall(1, apzTop, pzSEdge, nullptr));
    EXPECT_EQ(99, st_IsSEdgeBetweenSFaceGroupAndCap(-1, apzTop, pzSEdge, &b));
}

// One pocket wall (x = a) as the group: its S-loop runs along the top
// (convex), its two neighbouring walls and the floor (concave). With the
// floor left out of the body its foot is a free boundary, and neither
// concave-loop test may answer yes.
TEST_F(RefineComplexHoleTest, AFreeBoundaryInALoopAnswersNoToBothConcaveTests)
{
    for (bool bOpen : {false, true}) {
        SCOPED_TRACE(bOpen ? "floor left out" : "closed");
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::Polyhedron zPoly = ghtest::PocketBlockPolyhedron({});
        if (bOpen)
            zPoly.vFace.pop_back();
        const steptest::BuiltBody z = steptest::AddPolyhedron(b, zPoly);
        EXPECT_EQ(!bOpen, static_cast<bool>(axtest::CheckClosedShell(z.pzBody)));
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(z.pzBody, 0.01, 10.0, 20.0, 1, 1));
        for (AX_ELEMENT* pzFace : z.vFace)
            ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
        AX_ELEMENT* apzGroup[] = {SFaceOf(z.Face(6))};
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        ASSERT_EQ(0, ax_GetBoundaySEdgeLoopsOfConnectedSFaces(1, apzGroup, &nLoop, &anSize, &aapzLoop));
        ASSERT_EQ(1, nLoop);
        const std::vector<AX_ELEMENT*> vLoop = st_TakeArray(anSize[0], aapzLoop[0]);
        void* pv = aapzLoop;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
        ASSERT_EQ(4u, vLoop.size());
        const int n = static_cast<int>(vLoop.size());
        bool bAny = bOpen, bAll = bOpen;
        EXPECT_EQ(0, st_IsLoopWithAnyConcaveSEdges(n, vLoop.data(), &bAny));
        EXPECT_EQ(!bOpen, bAny);
        EXPECT_EQ(0, st_IsLoopWithAllConcaveSEdges(1, apzGroup, n, vLoop.data(), &bAll));
        EXPECT_EQ(!bOpen, bAll);
        bool bWall = bOpen;
        EXPECT_EQ(0, st_MarkParentSFaceBetweenWallFacesAsWall(1, apzGroup, &bWall));
        EXPECT_EQ(!bOpen, bWall);
    }
}

} // namespace
