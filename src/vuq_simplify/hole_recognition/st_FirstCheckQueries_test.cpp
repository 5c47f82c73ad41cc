// Queries of the first check on a block with a square through hole, built
// with the creators and given its S-brep: loop lengths, relations to the
// parent loops, reduced groups, inner S-loops, surrounding parents and
// walls, smooth touching and the slot attribute.
#include "vuq_simplify/hole_recognition/st_FirstCheckQueries.h"

#include "vuq_simplify/hole_recognition/sp_GetAllGeneralThroughSlotAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_HoleLocalAxis.h"
#include "vuq_simplify/hole_recognition/st_BuildTemporaryHoleAttributes.h"
#include "vuq_simplify/hole_recognition/st_CheckShapeOfFaceGroupBoundary.h"
#include "vuq_simplify/hole_recognition/st_DetectHoleTypeForOneConnectedFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_IsSFaceConnected2SFaceSet.h"
#include "vuq_simplify/hole_recognition/st_IsSurroundedByParentSFace.h"
#include "vuq_simplify/hole_recognition/st_IsSurroundedByWall.h"
#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using FcFaces = std::vector<AX_ELEMENT*>;
using FcLoop = std::vector<AX_ELEMENT*>;

// Turns the arrays of the boundary query into vectors. Each inner edge array is handed to st_Take,
// so just the outer array and the size array are released here. It uses EXPECT because a fatal
// ASSERT cannot be used in a function that returns a value.
std::vector<FcLoop> fc_Loops(FcFaces vFace)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    EXPECT_EQ(0, ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nLoop, &anSize,
                                                    &aapz));
    std::vector<FcLoop> vv;
    for (int i = 0; i < nLoop; ++i)
        vv.push_back(st_Take(anSize[i], aapz[i]));
    // ax_free is given the address of a void pointer, so both arrays go through the same local in
    // turn.
    void* pv = aapz;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    return vv;
}

// The start value of -1 cannot be a real length, so a call that fails without writing shows up in
// the comparison as well.
double fc_Length(const FcLoop& v)
{
    double d = -1.0;
    EXPECT_EQ(0, st_CalcLengthOfEdgeLoop(static_cast<int>(v.size()), v.data(), &d));
    return d;
}

// Same as fc_Length but through the overload that counts convex edges, judged against vFace.
double fc_ConvexLength(const FcLoop& v, const FcFaces& vFace)
{
    double d = -1.0;
    EXPECT_EQ(0, st_CalcLengthOfEdgeLoop(static_cast<int>(v.size()), v.data(), static_cast<int>(vFace.size()),
                                         vFace.data(), &d));
    return d;
}

// Gives each test a model with an attribute index table, and helpers to build a block with a
// square hole and to pick its walls, rims and uprights. Face 0 is the bottom, face 1 the top and
// face 2 the front. The helpers that need S-faces work after Block has built the S-brep.
class FirstCheckQueryTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // The base fixture must come first, because the index table lives in the model it
        // provides.
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        // Undone in reverse order: the table is ended while the model that holds it can still be
        // used.
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::BrepBodyFixture::TearDown();
    }
    // Both the return code and the pointer are checked, since the product code treats a missing
    // S-face as a face to skip and a test would otherwise carry on with null.
    static AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        EXPECT_NE(nullptr, pzSFace);
        return pzSFace;
    }
    // The block with its S-brep; with bRelate the rims' faces are the
    // walls' parents, as the wall search relates them.
    rmtest::SquareHoleBlock Block(bool bRelate, const rmtest::SquareHoleSize& s = {})
    {
        // Each call makes a new body and points m_pzBody at it, so a test that builds a block per
        // case starts without marks from the case before.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, s);
        // The shell is checked before the S-brep is derived from it, so a badly built block is
        // reported as such and not as a wrong S-face.
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 0.2, 10.0, 20.0, 1,
                                                         1));
        if (!bRelate)
            return z;
        // Four walls times two rim faces gives eight relations, set on the S-faces and not on the
        // faces.
        for (AX_ELEMENT* pzWall : z.apzWall) {
            for (size_t iRim : {0, 1}) {
                EXPECT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.Face(iRim)), SFaceOf(pzWall)));
            }
        }
        return z;
    }
    // The edges of the first wall that bound neither rim.
    static FcLoop Uprights(const rmtest::SquareHoleBlock& z)
    {
        // Holds the edges of both rim faces, outlines included. A wall has four edges, two of them
        // on the rims, so the search below leaves the two uprights.
        FcLoop vRims;
        for (size_t iRim : {0, 1})
            for (const FcLoop& v : fc_Loops({z.Face(iRim)}))
                vRims.insert(vRims.end(), v.begin(), v.end());
        FcLoop vUpright;
        const std::vector<FcLoop> vWallLoop = fc_Loops({z.apzWall[0]});
        for (AX_ELEMENT* pzEdge : vWallLoop.at(0))
            if (std::find(vRims.begin(), vRims.end(), pzEdge) == vRims.end())
                vUpright.push_back(pzEdge);
        EXPECT_EQ(2u, vUpright.size());
        return vUpright;
    }
    static FcFaces Walls(const rmtest::SquareHoleBlock& z) { return FcFaces(z.apzWall.begin(), z.apzWall.end()); }
    // The walls' boundary loop on the rim face.
    static FcLoop RimLoop(const rmtest::SquareHoleBlock& z, size_t iRim)
    {
        // A rim face has two loops, its outline and the hole's rim. The outline shares no edge
        // with the walls, so looking up the first edge of each loop is enough to tell them apart.
        const std::vector<FcLoop> vLoop = fc_Loops({z.Face(iRim)});
        for (const FcLoop& v : vLoop) {
            for (const FcLoop& vWall : fc_Loops(Walls(z))) {
                // Returns the loop as the walls give it, not as the rim face gives it, since the
                // queries are run on the wall group.
                if (!v.empty() && std::find(vWall.begin(), vWall.end(), v[0]) != vWall.end())
                    return vWall;
            }
        }
        // Reaching this point means no loop matched; the empty result then fails the size checks
        // of tests that make them.
        ADD_FAILURE() << "no rim loop on face " << iRim;
        return {};
    }
    // The body of the latest Block call, for tests that pass the whole body to a query.
    _AX_BODY* m_pzBody = nullptr;
};

// Runs both length overloads over the same edge lists, so each row shows the full length next to
// its convex part.
TEST_F(FirstCheckQueryTest, LoopLengthsSumTheEdgesAndTheConvexOnes)
{
    const rmtest::SquareHoleBlock z = Block(false);
    const FcFaces vWall = Walls(z);
    const FcLoop vTopRim = RimLoop(z, 1);
    ASSERT_EQ(4u, vTopRim.size());
    struct Case {
        const char* acName;
        FcLoop vEdge;
        FcFaces vFace;
        double dLength, dConvex;
    };
    const std::vector<FcLoop> vTop = fc_Loops({z.Face(1)});
    ASSERT_EQ(2u, vTop.size());
    // Both loops of the top have four edges, so the length decides: the outline measures 36 and
    // the rim 12. The order in which the loops arrive does not matter.
    const FcLoop& vOuter = vTop[0].size() == 4 && std::fabs(fc_Length(vTop[0]) - 36.0) < 1e-6 ? vTop[0] : vTop[1];
    // The hole is 3 x 3 and 3 high. A wall's outline is 4 x 3 = 12, of which the two rim edges
    // make 6 convex; its two uprights alone make 6 and none of it convex.
    const Case aCase[] = {
        // A hole's rim is convex against its walls and against the top.
        {"the walls' top rim", vTopRim, vWall, 12.0, 12.0},
        {"the rim against the top", vTopRim, {z.Face(1)}, 12.0, 12.0},
        {"the top's outline", vOuter, {z.Face(1)}, 36.0, 36.0},
        // A wall's uprights are the hole's concave corners.
        {"one wall's outline", fc_Loops({z.apzWall[0]})[0], {z.apzWall[0]}, 12.0, 6.0},
        {"one wall's uprights", Uprights(z), {z.apzWall[0]}, 6.0, 0.0},
        {"no edge", {}, vWall, 0.0, 0.0},
    };
    for (const Case& c : aCase) {
        EXPECT_NEAR(c.dLength, fc_Length(c.vEdge), 1e-6) << c.acName;
        EXPECT_NEAR(c.dConvex, fc_ConvexLength(c.vEdge, c.vFace), 1e-6) << c.acName;
    }
    // A missing output pointer must be refused by both overloads, although the edges and faces are
    // good.
    EXPECT_EQ(99, st_CalcLengthOfEdgeLoop(4, vTopRim.data(), nullptr));
    EXPECT_EQ(99, st_CalcLengthOfEdgeLoop(4, vTopRim.data(), 4, vWall.data(), nullptr));
}

// Checks the 15 % rule on both sides of the limit, then the rule for loops without convex edges.
TEST_F(FirstCheckQueryTest, ALoopIsRelatedWhenAParentLoopHoldsFifteenPercentOfItsConvexLength)
{
    // A hole 1 x 5: its short rim edges are 1/12 of the rim, its long ones 5/12.
    rmtest::SquareHoleSize s;
    // The sides are 4 - 3 = 1 and 6.5 - 1.5 = 5, so the rim is 2 x (1 + 5) = 12 and the limit 0.15
    // x 12 = 1.8. A short edge falls below it and a long one lies above.
    s.a = 3, s.b = 4, s.c = 1.5, s.e = 6.5;
    const rmtest::SquareHoleBlock z = Block(false, s);
    const FcFaces vWall = Walls(z);
    const FcLoop vTopRim = RimLoop(z, 1);
    ASSERT_EQ(4u, vTopRim.size());
    AX_ELEMENT* pzShort = nullptr;
    AX_ELEMENT* pzLong = nullptr;
    // The conditional picks which pointer is assigned. The rim has two edges of each length and
    // the later one wins, which is fine as either will do.
    for (AX_ELEMENT* pzEdge : vTopRim)
        (std::fabs(fc_Length({pzEdge}) - 1.0) < 1e-6 ? pzShort : pzLong) = pzEdge;
    ASSERT_NE(nullptr, pzShort);
    ASSERT_NE(nullptr, pzLong);
    // Takes in the outlines of top and bottom as well as the rims, four loops in all; the outlines
    // share no edge with the hole's rim and so do not affect the best share.
    ST_PARENT_LOOPS zRims;
    for (size_t iRim : {0, 1})
        for (const FcLoop& v : fc_Loops({z.Face(iRim)}))
            zRims.m_vvEdge.push_back(v);
    ST_PARENT_LOOPS zShort, zLong, zBoth, zNone, zFront;
    zShort.m_vvEdge = {{pzShort}};
    zLong.m_vvEdge = {{pzLong}};
    // Shares are taken per parent loop, never summed over loops.
    zBoth.m_vvEdge = {{pzShort}, {pzShort}};
    // The front face does not touch the hole, so its loop shares nothing and the best share stays
    // 0.
    zFront.m_vvEdge = fc_Loops({z.Face(2)});
    struct Case {
        const char* acName;
        const ST_PARENT_LOOPS* pzParent;
        FcFaces vFace;
        bool bRelated;
    };
    // The row with two loops is the telling one: each holds 1 and fails against 1.8, but a sum
    // over both would be 2 and pass.
    const Case aCase[] = {
        {"the rims' loops", &zRims, vWall, true},
        {"a long edge, 5/12", &zLong, vWall, true},
        {"a short edge, 1/12", &zShort, vWall, false},
        {"a short edge in two loops", &zBoth, vWall, false},
        {"no parent loop", &zNone, vWall, false},
        {"the front's outline", &zFront, vWall, false},
    };
    for (const Case& c : aCase) {
        // Starts as the opposite of the expected answer, so a call that leaves the output alone
        // fails the test.
        bool b = !c.bRelated;
        ASSERT_EQ(0, st_IsRelated2ParentLoopEnough(*c.pzParent, 4, vTopRim.data(), static_cast<int>(c.vFace.size()),
                                                   c.vFace.data(), &b))
            << c.acName;
        EXPECT_EQ(c.bRelated, b) << c.acName;
    }
    // Without a convex edge a loop is related whatever the parents.
    const FcLoop vUpright = Uprights(z);
    // The uprights are concave against their wall, so the convex length is 0 and the answer is
    // true even with zNone, which has no loop.
    bool bUpright = false;
    ASSERT_EQ(0, st_IsRelated2ParentLoopEnough(zNone, static_cast<int>(vUpright.size()), vUpright.data(), 1,
                                               z.apzWall.data(), &bUpright));
    EXPECT_TRUE(bUpright);
    EXPECT_EQ(99, st_IsRelated2ParentLoopEnough(zRims, 4, vTopRim.data(), 4, vWall.data(), nullptr));
}

// Covers the removal, the choice of the largest part, the tie, null entries and the empty results.
TEST_F(FirstCheckQueryTest, AReducedGroupIsTheLargestConnectedRest)
{
    const rmtest::SquareHoleBlock z = Block(false);
    const auto& w = z.apzWall; // x = a, x = b, y = c, y = e
    struct Case {
        const char* acName;
        FcFaces vGroup;
        FcFaces vRemove;
        FcFaces vExpected; // in element-id order
    };
    // Walls 2 and 3 both touch wall 1, so they stay joined to it when wall 0 goes. With walls 0
    // and 1 gone, 2 and 3 are two parts of one face each, and the first in group order wins.
    const Case aCase[] = {
        {"one wall out", Walls(z), {w[0]}, {w[1], w[2], w[3]}},
        {"two opposite walls out: the first of the two", {w[2], w[3], w[0], w[1]}, {w[0], w[1]}, {w[2]}},
        {"a null entry is skipped", {w[0], nullptr, w[2]}, {}, {w[0], w[2]}},
        {"every wall out", Walls(z), Walls(z), {}},
        {"no face", {}, {}, {}},
    };
    for (const Case& c : aCase) {
        const st_ElementIdSet setRemove(c.vRemove.begin(), c.vRemove.end());
        // Both outputs start with wrong values, a count of -1 and a pointer that is not null and
        // is not meant to be read. The empty cases thus prove that the function itself writes 0
        // and null.
        int n = -1;
        AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
        ASSERT_EQ(0, st_GetReducedFaceSet(static_cast<int>(c.vGroup.size()), c.vGroup.data(), setRemove, &n, &apz))
            << c.acName;
        // An empty result comes with no array, so there is nothing to take over.
        if (c.vExpected.empty()) {
            EXPECT_EQ(0, n) << c.acName;
            EXPECT_EQ(nullptr, apz) << c.acName;
            continue;
        }
        // The returned array belongs to the caller; st_Take turns it into a vector here.
        FcFaces vGot = st_Take(n, apz);
        // Compared as sets, because the test is about which faces remain and not about their
        // order.
        const st_ElementIdSet setGot(vGot.begin(), vGot.end()), setExpected(c.vExpected.begin(), c.vExpected.end());
        EXPECT_EQ(setExpected, setGot) << c.acName;
    }
    // The three refusals are a missing output, a negative count, and a positive count without an
    // array.
    int n = 0;
    EXPECT_EQ(99, st_GetReducedFaceSet(4, w.data(), st_ElementIdSet(), &n, nullptr));
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(99, st_GetReducedFaceSet(-1, w.data(), st_ElementIdSet(), &n, &apz));
    EXPECT_EQ(99, st_GetReducedFaceSet(2, nullptr, st_ElementIdSet(), &n, &apz));
}

// Checks the count of inner S-loops and the decision built on it with the same faces, so a wrong
// count and a wrong comparison can be told apart.
TEST_F(FirstCheckQueryTest, InnerSLoopsDecideWhetherSeveralParentsAreAllowed)
{
    const rmtest::SquareHoleBlock z = Block(false);
    struct Case {
        const char* acName;
        FcFaces vFace;
        int nInternal;
        int nLoop;
        bool bAllow;
    };
    // The decision is nLoop > nInternal + 1. Top and bottom give 4 > 3, so true; the top alone
    // gives 2 > 2, the front 1 > 1 and no face 0 > 1, all false.
    const Case aCase[] = {
        // The walls' two rims are boundary loops no inner S-loop explains.
        {"the walls", Walls(z), 0, 2, true},
        {"the top with its hole", {z.Face(1)}, 1, 2, false},
        {"the top twice counts once", {z.Face(1), z.Face(1)}, 1, 2, false},
        {"top and bottom", {z.Face(1), z.Face(0)}, 2, 4, true},
        {"the front", {z.Face(2)}, 0, 1, false},
        {"no face", {}, 0, 0, false},
    };
    for (const Case& c : aCase) {
        int n = -1;
        ASSERT_EQ(0, st_GetNumberOfInternalSLoop(static_cast<int>(c.vFace.size()), c.vFace.data(), &n)) << c.acName;
        EXPECT_EQ(c.nInternal, n) << c.acName;
        // The loop count comes from the table and is not measured, so the rule is tested apart
        // from the boundary search.
        bool b = !c.bAllow;
        ASSERT_EQ(0, st_IsFaceGroup2AllowMultipleParent4RoundingShapeEvaluation(static_cast<int>(c.vFace.size()),
                                                                                c.vFace.data(), c.nLoop, &b))
            << c.acName;
        EXPECT_EQ(c.bAllow, b) << c.acName;
    }
    EXPECT_EQ(99, st_GetNumberOfInternalSLoop(1, z.apzWall.data(), nullptr));
    EXPECT_EQ(99, st_IsFaceGroup2AllowMultipleParent4RoundingShapeEvaluation(1, z.apzWall.data(), 2, nullptr));
}

// Runs the same walls and rims with and without the parent relation, so the relation is what makes
// the difference for the top rim.
TEST_F(FirstCheckQueryTest, AGroupIsSurroundedByItsParentsAcrossItsRim)
{
    struct Case {
        const char* acName;
        bool bRelate;
        size_t iRim;
        bool bSurrounded;
    };
    const Case aCase[] = {
        {"related, top rim", true, 1, true},
        {"related, bottom rim", true, 0, true},
        // The rim faces meet the walls at sharp edges: no smooth way round.
        {"unrelated", false, 1, false},
    };
    for (const Case& c : aCase) {
        // A new block per case is needed, as the relations set for one row would otherwise still
        // be there in the unrelated one.
        const rmtest::SquareHoleBlock z = Block(c.bRelate);
        const FcFaces vWall = Walls(z);
        const FcLoop vRim = RimLoop(z, c.iRim);
        bool b = !c.bSurrounded;
        ASSERT_EQ(0, st_IsSurroundedByParentSFace(4, vWall.data(), static_cast<int>(vRim.size()), vRim.data(), &b))
            << c.acName;
        EXPECT_EQ(c.bSurrounded, b) << c.acName;
        // The missing output must be refused whatever the relation, so this is repeated for each
        // row.
        EXPECT_EQ(99, st_IsSurroundedByParentSFace(4, vWall.data(), static_cast<int>(vRim.size()), vRim.data(), nullptr));
    }
}

// Puts the plain touching test beside the smooth one. On this block the plain answer varies with
// the neighbor while the smooth one has to stay false.
TEST_F(FirstCheckQueryTest, TouchingAcrossASmoothSEdgeNeedsOne)
{
    const rmtest::SquareHoleBlock z = Block(false);
    // The S-face of the wall at x = a. Wall 2, at y = c, meets it at an upright and the top meets
    // it at the rim, while wall 1 lies opposite and shares no edge with it.
    AX_ELEMENT* const pzWall = SFaceOf(z.apzWall[0]);
    struct Case {
        const char* acName;
        FcFaces vSFace;
        bool bTouching;
    };
    const Case aCase[] = {
        {"the next wall", {SFaceOf(z.apzWall[2])}, true},
        {"the top", {SFaceOf(z.Face(1))}, true},
        {"the opposite wall", {SFaceOf(z.apzWall[1])}, false},
        {"no S-face", {}, false},
    };
    for (const Case& c : aCase) {
        // The plain test sees the touch; every edge of the block is sharp.
        bool bPlain = !c.bTouching;
        ASSERT_EQ(0, st_IsSFaceConnected2SFaceSet(pzWall, st_ElementIdSet(c.vSFace.begin(), c.vSFace.end()), &bPlain))
            << c.acName;
        EXPECT_EQ(c.bTouching, bPlain) << c.acName;
        // Starts as true so that the expected false must come from the call.
        bool bSmooth = true;
        ASSERT_EQ(0, st_IsSFaceConnected2SFaceGroupWithG1ContinuousSEdge(pzWall, static_cast<int>(c.vSFace.size()),
                                                                         c.vSFace.data(), &bSmooth))
            << c.acName;
        EXPECT_FALSE(bSmooth) << c.acName;
    }
    // The output is checked before the empty array can lead to an early good return, so a null
    // output gives 99 here too.
    EXPECT_EQ(99, st_IsSFaceConnected2SFaceGroupWithG1ContinuousSEdge(pzWall, 0, nullptr, nullptr));
    bool b = false;
    // A count of 2 with no array must be refused before the array is read.
    EXPECT_EQ(99, st_IsSFaceConnected2SFaceGroupWithG1ContinuousSEdge(pzWall, 2, nullptr, &b));
}

// Checks that refused calls leave no attribute behind, then that one good call makes exactly one
// slot whose axis can be read back.
TEST_F(FirstCheckQueryTest, ASlotAttributeCarriesItsExtentAndAxis)
{
    const rmtest::SquareHoleBlock z = Block(false);
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    // Asks the body anew on each call, so the same lambda serves before and after the slot is
    // made.
    const auto fc_Slots = [&] {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllGeneralThroughSlotAttrInBody(pzBody, &n, &apz));
        return st_Take(n, apz);
    };
    const FcFaces vWall = Walls(z);
    // No face: refused before anything is made.
    EXPECT_EQ(99, st_CreateSlotAttr(0, vWall.data(), 4.0, ST_LOCAL_AXIS{}));
    EXPECT_EQ(99, st_CreateSlotAttr(4, nullptr, 4.0, ST_LOCAL_AXIS{}));
    // Both refused calls must have stopped before an attribute was made, or the count of 1 below
    // would be wrong too.
    EXPECT_TRUE(fc_Slots().empty());

    // The three origin values differ, so a mix-up of components would show when they are read
    // back.
    const ST_LOCAL_AXIS zAxis = {{4.5, 3.5, 3.0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    ASSERT_EQ(0, st_CreateSlotAttr(4, vWall.data(), 4.25, zAxis));
    const FcFaces vSlot = fc_Slots();
    ASSERT_EQ(1u, vSlot.size());
    // The slot must hold one axis, and the read below asks for it by index 0.
    int nAxis = 0;
    ASSERT_EQ(0, sp_GetHoleLocalAxisNumber(vSlot[0], &nAxis));
    ASSERT_EQ(1, nAxis);
    double adO[3], adX[3], adY[3], adZ[3];
    ASSERT_EQ(0, sp_GetHoleLocalAxisProperty(vSlot[0], 0, adO, adX, adY, adZ));
    // Compared almost to the last bit, because the values are stored and read back, not computed.
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(zAxis.m_adOrigin[k], adO[k]);
        EXPECT_DOUBLE_EQ(zAxis.m_adAxisZ[k], adZ[k]);
    }
}

// Marks the neighbors of the top in steps and asks again after each one, so the order of the steps
// is part of the test.
TEST_F(FirstCheckQueryTest, AFaceIsSurroundedByWallsWhenEveryNeighbourIsOne)
{
    const rmtest::SquareHoleBlock z = Block(false);
    AX_ELEMENT* const pzTop = z.Face(1);
    const FcFaces vNeighbor = st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetFaceAllConnectedFaces(pzTop, pn, papz);
    });
    ASSERT_EQ(8u, vNeighbor.size()); // four sides and four walls
    EXPECT_FALSE(st_IsSurroundedByWall(pzTop));
    // Marks four of the eight neighbors. The outer sides are still unmarked, so the top must not
    // count as surrounded yet.
    for (AX_ELEMENT* pzWall : z.apzWall)
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzWall));
    EXPECT_FALSE(st_IsSurroundedByWall(pzTop));
    // Covers all eight neighbors, so the four hole walls get the mark a second time, which must do
    // no harm.
    for (AX_ELEMENT* pzFace : vNeighbor)
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
    EXPECT_TRUE(st_IsSurroundedByWall(pzTop));
    // A fringe neighbour is not a wall.
    ASSERT_EQ(0, st_SetGeneralHoleFringeProperty(vNeighbor[0]));
    // One neighbor that is no longer a wall is enough to turn the answer back to false.
    EXPECT_FALSE(st_IsSurroundedByWall(pzTop));
}

// Expects the rim of a square hole to be judged round and not a slot, for both rims and with or
// without related parents.
TEST_F(FirstCheckQueryTest, ASquareHolesRimIsRoundAroundItsAxis)
{
    struct Case {
        const char* acName;
        bool bRelate;
        size_t iRim;
    };
    // The walls' normals turn a full circle around the vertical along either rim.
    const Case aCase[] = {{"related, top rim", true, 1}, {"related, bottom rim", true, 0}, {"unrelated", false, 1}};
    for (const Case& c : aCase) {
        const rmtest::SquareHoleBlock z = Block(c.bRelate);
        // The list is a copy, so swapping its first and last wall changes the order given to the
        // check and not the block.
        FcFaces vWall = Walls(z);
        // The group's order must not matter.
        std::swap(vWall[0], vWall[3]);
        const FcLoop vRim = RimLoop(z, c.iRim);
        // Both flags start as the opposite of what is expected, so each must be written by the
        // call.
        bool bRound = false, bSlot = true;
        st_ElementIdSet setBreaking;
        ST_LOCAL_AXIS zAxis = {};
        ASSERT_EQ(0, st_CheckShapeOfFaceGroupBoundary(4, vWall.data(), static_cast<int>(vRim.size()), vRim.data(),
                                                      true, &bRound, &bSlot, &setBreaking, &zAxis))
            << c.acName;
        EXPECT_TRUE(bRound) << c.acName;
        EXPECT_FALSE(bSlot) << c.acName;
        // The axis may point up or down, so just the size of its vertical part is compared.
        EXPECT_NEAR(1.0, std::fabs(zAxis.m_adAxisZ[2]), 1e-6) << c.acName;
        // The first output is given and the other three are null, and the call must be refused.
        EXPECT_EQ(99, st_CheckShapeOfFaceGroupBoundary(4, vWall.data(), static_cast<int>(vRim.size()), vRim.data(),
                                                       true, &bRound, nullptr, nullptr, nullptr));
    }
}

// Drives the check of one connected group with the wall marks, the parent loops and the size limit
// changed in turn, so each row fails or passes for one reason.
TEST_F(FirstCheckQueryTest, TheFirstCheckWeighsTheRimsAgainstTheParentsAndTheSize)
{
    // The 3 x 3 hole's rims reach across their diagonal, 3 sqrt 2.
    struct Case {
        const char* acName;
        bool bMark;
        std::vector<size_t> vParentRim;
        double dDiameter;
        bool bHole;
    };
    // The diagonal is about 4.243. Limits of 5.0 and 4.5 let the hole pass, 4.0 rejects it, and
    // 0.0 sets no limit, so the last two rows must fail for the missing parents or the missing
    // marks.
    const Case aCase[] = {
        {"both rims, no size limit", true, {0, 1}, 0.0, true},
        {"both rims within the size", true, {0, 1}, 5.0, true},
        {"rims wider than the size", true, {0, 1}, 4.0, false},
        {"one rim related, the other not", true, {1}, 4.5, true},
        {"no parent loop", true, {}, 0.0, false},
        {"no wall mark", false, {0, 1}, 0.0, false},
    };
    for (const Case& c : aCase) {
        const rmtest::SquareHoleBlock z = Block(true);
        if (c.bMark) {
            for (AX_ELEMENT* pzWall : z.apzWall) {
                ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzWall));
            }
        }
        // Each rim face adds two loops, its outline and the rim, so both faces together give four
        // parent loops.
        std::vector<FcLoop> vParent;
        for (size_t iRim : c.vParentRim)
            for (const FcLoop& v : fc_Loops({z.Face(iRim)}))
                vParent.push_back(v);
        // The query takes the loops as parallel arrays of counts, edge pointers and lengths, with
        // entry i describing the same loop in each. The edge pointers refer into vParent, which
        // must stay alive and unchanged until the call is done.
        std::vector<int> vnEdge;
        std::vector<AX_ELEMENT* const*> vapzEdge;
        std::vector<double> vLength;
        for (const FcLoop& v : vParent) {
            vnEdge.push_back(static_cast<int>(v.size()));
            vapzEdge.push_back(v.data());
            vLength.push_back(fc_Length(v));
        }
        FcFaces vWall = Walls(z);
        // Passed by address along with the walls, so it is built afresh for each case.
        st_ElementIdSet setCandidate(vWall.begin(), vWall.end());
        bool bHole = !c.bHole, bSlot = false;
        ASSERT_EQ(0, st_DetectHoleTypeForOneConnectedFaces(static_cast<int>(vParent.size()), vnEdge.data(),
                                                           vapzEdge.data(), vLength.data(), 4, vWall.data(),
                                                           c.dDiameter, 0, &setCandidate, &bHole, &bSlot))
            << c.acName;
        EXPECT_EQ(c.bHole, bHole) << c.acName;
        EXPECT_FALSE(bSlot) << c.acName;
        // The wall array is handed over in writable form; this makes sure that no entry has been
        // set to null.
        for (AX_ELEMENT* pzWall : vWall)
            EXPECT_NE(nullptr, pzWall) << c.acName;
        // A missing hole output must be refused even when there are no parent loops.
        EXPECT_EQ(99, st_DetectHoleTypeForOneConnectedFaces(0, nullptr, nullptr, nullptr, 4, vWall.data(), 0.0, 0,
                                                            &setCandidate, nullptr, &bSlot));
    }
}

// Runs the pass over a whole body with one candidate and looks at the marks it leaves on the walls
// and on a face outside the candidate.
TEST_F(FirstCheckQueryTest, APassMarksPassingGroupsAndUnmarksFailingOnes)
{
    struct Case {
        const char* acName;
        double dDiameter;
        bool bPassed;
    };
    // The limits lie on either side of the rim's diagonal of about 4.243, so the size alone
    // decides between the two rows.
    const Case aCase[] = {{"within the size", 5.0, true}, {"wider than the size", 4.0, false}};
    for (const Case& c : aCase) {
        const rmtest::SquareHoleBlock z = Block(true);
        for (AX_ELEMENT* pzWall : z.apzWall) {
            ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzWall));
        }
        // A parent marked as a wall although no candidate holds it.
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(z.Face(1)));
        // The candidate pairs the S-faces of bottom and top as parents with the four walls as
        // faces. The top is thus known as a parent but is not in the face set.
        ST_HOLE_CANDIDATE zCandidate;
        zCandidate.m_zParentSFaceSet = {SFaceOf(z.Face(0)), SFaceOf(z.Face(1))};
        zCandidate.m_zFaceSet = st_ElementIdSet(z.apzWall.begin(), z.apzWall.end());
        std::vector<ST_HOLE_CANDIDATE> vCandidate = {zCandidate};
        ASSERT_EQ(0, st_BuildTemporaryHoleAttributes(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &vCandidate,
                                                     c.dDiameter, 0))
            << c.acName;
        for (AX_ELEMENT* pzWall : z.apzWall) {
            // The start value of -7 is neither 0 nor 1, the values compared below, so a type that
            // was not written is noticed.
            int iType = -7;
            ASSERT_EQ(0, st_GetHoleSearchType(pzWall, &iType));
            bool bPassed = !c.bPassed;
            ASSERT_EQ(0, st_IsFacePassedFirstCheck(pzWall, &bPassed));
            EXPECT_EQ(c.bPassed, bPassed) << c.acName;
            // A wall that passed has type 1; for one that failed, the test just asks for something
            // other than 1.
            EXPECT_EQ(c.bPassed, iType == 1) << c.acName << " type " << iType;
        }
        // The wall mark put on the top before the pass must be gone in both rows, since no
        // candidate holds that face.
        int iTop = -7;
        ASSERT_EQ(0, st_GetHoleSearchType(z.Face(1), &iTop));
        EXPECT_EQ(0, iTop) << c.acName;
    }
    // A null candidate list must be refused.
    EXPECT_EQ(99, st_BuildTemporaryHoleAttributes(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, 0.0, 0));
}

} // namespace
