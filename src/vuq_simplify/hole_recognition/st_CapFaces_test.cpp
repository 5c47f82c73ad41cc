// Cap faces: the run split of convexity codes worked by hand, the runs of
// boundary loops of bodies built with the creators (a square through hole,
// whose rims are convex all round, and an open pocket, whose rim is broken
// by the riser it is cut from), the cap-record queries, and the reductions
// of wall groups on those bodies with their S-brep.
#include "vuq_simplify/hole_recognition/st_CapFaces.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/st_CalcDist2Plane.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_IsSFaceConnected2SFaceSet.h"
#include "vuq_simplify/hole_recognition/st_JudgeHoleWithIncompleteConvexBoundary.h"
#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Runs as indices of the loop before its rotation. The start is the first
// convex code after a concave one, looking from the second edge on.
struct SplitCase {
    // The name is printed with each failed expectation, as the cases share one loop.
    const char* acName;
    std::vector<int> vCode;
    int iRc;
    bool bTarget;
    int iStart, nConvex, nConcave;
    // Written in the order the split visits them, so a run that crosses the end of the loop reads
    // 3, 4, 0.
    std::vector<int> avConvex[2], avConcave[2];
};

// Undoes the rotation: position k becomes (iStart + k) modulo the loop length. With iStart 1 and
// five edges the positions 2, 3, 4 become 3, 4, 0.
std::vector<int> st_Original(const std::vector<int>& vRotated, int iStart, size_t n)
{
    std::vector<int> v;
    for (int k : vRotated)
        v.push_back(static_cast<int>((static_cast<size_t>(iStart) + static_cast<size_t>(k)) % n));
    return v;
}

TEST(CapFaceRuns, ConvexityCodesSplitIntoRuns)
{
    // In the case with two of each, index 2 is the first convex code after a concave one, so the
    // run at index 0 comes out as the second convex run. In the case with a third run the lists
    // still hold the first two runs of each kind, while the counts stay 0.
    const SplitCase aCase[] = {
        {"turn across the end", {1, 1, 2, 2}, 0, true, 0, 1, 1, {{0, 1}, {}}, {{2, 3}, {}}},
        {"turn inside", {2, 1, 1, 2}, 0, true, 1, 1, 1, {{1, 2}, {}}, {{3, 0}, {}}},
        {"two of each", {1, 2, 1, 2}, 0, true, 2, 2, 2, {{2}, {0}}, {{3}, {1}}},
        {"undetermined edges follow their run", {0, 1, 0, 2, 0}, 0, true, 1, 1, 1, {{1, 2}, {}}, {{3, 4, 0}, {}}},
        {"a third convex run", {1, 2, 1, 2, 1, 2}, 0, false, 2, 0, 0, {{2}, {4}}, {{3}, {5}}},
        {"convex only", {1, 1, 1}, -1, false, 0, 0, 0, {}, {}},
        {"concave only", {2, 2}, -1, false, 0, 0, 0, {}, {}},
        {"undetermined only", {0, 0, 0}, -1, false, 0, 0, 0, {}, {}},
        {"no edge", {}, -1, false, 0, 0, 0, {}, {}},
    };
    for (const SplitCase& c : aCase) {
        ST_CONVEX_RUNS z;
        ASSERT_EQ(c.iRc, st_SplitLoopByConvexity(c.vCode, &z)) << c.acName;
        EXPECT_EQ(c.bTarget, z.bTarget) << c.acName;
        EXPECT_EQ(c.nConvex, z.nConvex) << c.acName;
        EXPECT_EQ(c.nConcave, z.nConcave) << c.acName;
        // Without a turn there is no start and there are no runs to compare; the flag and the
        // counts were checked above.
        if (c.iRc != 0)
            continue;
        EXPECT_EQ(c.iStart, z.iStart) << c.acName;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(c.avConvex[k], st_Original(z.avConvex[k], z.iStart, c.vCode.size())) << c.acName << k;
            // Both lists are mapped back before comparing, which keeps the expected values
            // readable against the codes of the case.
            EXPECT_EQ(c.avConcave[k], st_Original(z.avConcave[k], z.iStart, c.vCode.size())) << c.acName << k;
        }
    }
}

// Taken by value, as the loop search wants a mutable array and the callers keep their groups
// const.
std::vector<std::vector<AX_ELEMENT*>> st_Loops(std::vector<AX_ELEMENT*> vFace)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    EXPECT_EQ(0, ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nLoop, &anSize,
                                                    &aapz));
    std::vector<std::vector<AX_ELEMENT*>> vv;
    // Each inner array is handed to st_Take; the outer array and the sizes remain and are freed
    // below.
    for (int i = 0; i < nLoop; ++i)
        vv.push_back(st_Take(anSize[i], aapz[i]));
    // ax_free takes the address of a plain pointer, hence the detour over pv for both arrays.
    void* pv = aapz;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    return vv;
}

// Adds the attribute index table and S-brep helpers to the body fixture. Tests of marks, relations
// and SFaces build on it.
class CapFaceBodyTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the table belongs to the model used on the
        // next line; the tear-down goes the other way round.
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        // The table is ended while the model that holds it still exists.
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::BrepBodyFixture::TearDown();
    }
    static void BuildSbrep(_AX_BODY* pzBody)
    {
        // An ASSERT in a helper leaves only the helper, so a test goes on after a failure here and
        // its later expectations fail as well.
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 10.0, 20.0, 1, 1));
    }
    static AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
    {
        // EXPECT is used since ASSERT cannot stand in a function that returns a value.
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        EXPECT_NE(nullptr, pzSFace);
        return pzSFace;
    }
    // The S-brep is optional because the run split is tested on the bare body, while marks by
    // SFace and parent relations need it.
    rmtest::SquareHoleBlock SquareHole(bool bSbrep)
    {
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b);
        // A hole built with a wrong face would make later failures hard to read, so the shell is
        // tested first.
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        if (bSbrep) {
            // SFaces exist only after this step, so the relations can be set only below it.
            BuildSbrep(pzBody);
            // The rims' faces are the walls' parents, as the wall search
            // relates them.
            for (AX_ELEMENT* pzWall : z.apzWall)
                for (size_t iRim : {0, 1})
                    EXPECT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.Face(iRim)), SFaceOf(pzWall)));
        }
        return z;
    }
    std::vector<AX_ELEMENT*> Walls(const rmtest::SquareHoleBlock& z) const
    {
        // A fresh vector each time, which the tests may extend or reorder freely.
        return std::vector<AX_ELEMENT*>(z.apzWall.begin(), z.apzWall.end());
    }
};

// The counts start at -1, so a 0 found later was written by the call and is no leftover.
struct LoopRuns {
    int iRc = 0;
    bool bTarget = false;
    int nConvex = -1, nConcave = -1;
    // The loop as the call left it, to be compared with the order before.
    std::vector<AX_ELEMENT*> vLoop;
    std::vector<AX_ELEMENT*> avConvex[2], avConcave[2];
};

// Works on its own copies, because the split rotates the edges in place; the caller's loop keeps
// the order from before.
LoopRuns st_Runs(std::vector<AX_ELEMENT*> vLoop, std::vector<AX_ELEMENT*> vGroup)
{
    LoopRuns z;
    z.vLoop = vLoop;
    // The run lists are handed over empty, as the split appends to them.
    z.iRc = st_GetConvexEdgeArrays(static_cast<int>(z.vLoop.size()), z.vLoop.data(), static_cast<int>(vGroup.size()),
                                   vGroup.data(), &z.bTarget, &z.nConvex, z.avConvex, &z.nConcave, z.avConcave);
    return z;
}

// Both rims of a square through hole are convex all round: no turn, no run.
TEST_F(CapFaceBodyTest, AThroughHolesRimsAreConvexAllRound)
{
    // Built without S-brep: the split is given edges and faces only.
    const rmtest::SquareHoleBlock z = SquareHole(false);
    const std::vector<std::vector<AX_ELEMENT*>> vvLoop = st_Loops(Walls(z));
    ASSERT_EQ(2u, vvLoop.size());
    for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop) {
        ASSERT_EQ(4u, vLoop.size());
        const LoopRuns r = st_Runs(vLoop, Walls(z));
        // Four convex codes hold no change from concave to convex, so the answer is -1 and the
        // counts are set to 0.
        EXPECT_EQ(-1, r.iRc);
        EXPECT_FALSE(r.bTarget);
        EXPECT_EQ(0, r.nConvex);
        EXPECT_EQ(0, r.nConcave);
        EXPECT_EQ(vLoop, r.vLoop); // not rotated
        for (int k = 0; k < 2; ++k) {
            EXPECT_TRUE(r.avConvex[k].empty());
            EXPECT_TRUE(r.avConcave[k].empty());
        }
    }
}

// The open pocket's walls (x = a, y = e, x = b) meet the upper top and the
// riser convexly and the floor (the lower top) concavely: one convex run of
// five edges, then one concave run of the three floor edges; the loop is
// rotated to start on the convex edge after the floor.
TEST_F(CapFaceBodyTest, AnOpenPocketsRimSplitsIntoOneRunOfEach)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    const std::vector<AX_ELEMENT*> vGroup(z.apzWall.begin(), z.apzWall.end());
    const std::vector<std::vector<AX_ELEMENT*>> vvLoop = st_Loops(vGroup);
    // The walls form an open strip, so there is one loop: five edges against the upper top and the
    // riser and three against the floor, eight in all.
    ASSERT_EQ(1u, vvLoop.size());
    ASSERT_EQ(8u, vvLoop[0].size());
    // The floor edges are found from the geometry, independently of the convexity check, and serve
    // as the expected concave run.
    std::set<AX_ELEMENT*> setFloorEdge;
    for (AX_ELEMENT* pzWall : vGroup)
        setFloorEdge.insert(holetest::SharedEdge(pzWall, z.pzLowerTop));
    // Three different edges, one for each wall; a set would hide a repeated one.
    ASSERT_EQ(3u, setFloorEdge.size());

    const LoopRuns r = st_Runs(vvLoop[0], vGroup);
    ASSERT_EQ(0, r.iRc);
    EXPECT_TRUE(r.bTarget);
    EXPECT_EQ(1, r.nConvex);
    EXPECT_EQ(1, r.nConcave);
    EXPECT_EQ(5u, r.avConvex[0].size());
    // Compared as a set, since the direction in which the loop is traversed is not part of the
    // expectation.
    EXPECT_EQ(setFloorEdge, std::set<AX_ELEMENT*>(r.avConcave[0].begin(), r.avConcave[0].end()));
    EXPECT_TRUE(r.avConvex[1].empty());
    EXPECT_TRUE(r.avConcave[1].empty());
    // The rotated loop: the convex run, then the concave one, in loop order.
    std::vector<AX_ELEMENT*> vRuns = r.avConvex[0];
    // Joined together, the two runs must give the whole rotated loop, which shows that no edge is
    // lost, repeated or out of order.
    vRuns.insert(vRuns.end(), r.avConcave[0].begin(), r.avConcave[0].end());
    EXPECT_EQ(r.vLoop, vRuns);
    // The rotation may change the order but not the edges themselves.
    EXPECT_EQ(std::set<AX_ELEMENT*>(vvLoop[0].begin(), vvLoop[0].end()),
              std::set<AX_ELEMENT*>(r.vLoop.begin(), r.vLoop.end()));
    // The loop starts on a convex edge and ends on a floor edge, so the place of the turn is
    // checked from both sides.
    EXPECT_EQ(0u, setFloorEdge.count(r.vLoop.front()));
    EXPECT_EQ(1u, setFloorEdge.count(r.vLoop.back()));
}

TEST_F(CapFaceBodyTest, BadArgumentsOfTheRunSplitAreRefused)
{
    // Starting values that differ from the cleared ones, so that the last expectations can tell
    // whether clearing took place.
    bool bTarget = true;
    int nConvex = 5, nConcave = 5;
    std::vector<AX_ELEMENT*> av0[2], av1[2];
    // The first two calls lack an output and are refused before anything is cleared; bTarget and
    // the counts still hold their starting values.
    EXPECT_EQ(99, st_GetConvexEdgeArrays(0, nullptr, 0, nullptr, nullptr, &nConvex, av0, &nConcave, av1));
    EXPECT_EQ(99, st_GetConvexEdgeArrays(0, nullptr, 0, nullptr, &bTarget, nullptr, av0, &nConcave, av1));
    // From here on the outputs are complete. The negative count and the missing edge array are
    // refused only after clearing, which leaves false and two zeros.
    EXPECT_EQ(99, st_GetConvexEdgeArrays(-1, nullptr, 0, nullptr, &bTarget, &nConvex, av0, &nConcave, av1));
    EXPECT_EQ(99, st_GetConvexEdgeArrays(3, nullptr, 0, nullptr, &bTarget, &nConvex, av0, &nConcave, av1));
    EXPECT_FALSE(bTarget);
    EXPECT_EQ(0, nConvex);
    EXPECT_EQ(0, nConcave);
}

// A record with just the cap flag and the normals set, which is what the query for the cap normals
// reads.
ST_ROUND_SHAPE_CHECK_FOR_EDGE st_Record(bool bCap, std::vector<std::array<double, 3>> vNormal)
{
    ST_ROUND_SHAPE_CHECK_FOR_EDGE z;
    z.m_bCapFace = bCap;
    for (const std::array<double, 3>& a : vNormal) {
        ST_ROUND_SHAPE_SAMPLE s;
        for (int k = 0; k < 3; ++k)
            s.m_adNormal[k] = a[static_cast<size_t>(k)];
        z.m_zSamples.push_back(s);
    }
    return z;
}

TEST(CapFaceRecord, TheCapNormalsComeFromTheFirstCapRecordInReverse)
{
    struct Case {
        const char* acName;
        std::vector<ST_ROUND_SHAPE_CHECK_FOR_EDGE> vRecord;
        int iRc;
        std::array<double, 6> adNormal;
    };
    // A value no case writes, so the negative answers can be shown to leave the output alone.
    const std::array<double, 6> adUntouched = {7, 7, 7, 7, 7, 7};
    // The case with three samples has a good cap record behind the bad one: the answer is still
    // -2, because the search ends at the first cap.
    const Case aCase[] = {
        {"no record", {}, -1, adUntouched},
        {"no cap record", {st_Record(false, {{1, 0, 0}, {0, 1, 0}})}, -1, adUntouched},
        {"two samples", {st_Record(false, {{0, 0, 1}}), st_Record(true, {{1, 0, 0}, {0, 1, 0}})}, 0,
         {0, 1, 0, 1, 0, 0}},
        {"first cap with three samples",
         {st_Record(true, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), st_Record(true, {{1, 0, 0}, {0, 1, 0}})}, -2,
         adUntouched},
        {"first cap with one sample", {st_Record(true, {{1, 0, 0}})}, -2, adUntouched},
    };
    for (const Case& c : aCase) {
        ST_ROUND_SHAPE_CHECK zData;
        zData.m_zEdges = c.vRecord;
        // Refilled for each case, so one case's normals cannot pass for the next one's.
        std::array<double, 6> ad = adUntouched;
        EXPECT_EQ(c.iRc, st_GetNormalOfCapFace(zData, ad.data())) << c.acName;
        EXPECT_EQ(c.adNormal, ad) << c.acName;
    }
    // Without records the answer would be -1; the missing output is refused first and gives 99.
    EXPECT_EQ(99, st_GetNormalOfCapFace(ST_ROUND_SHAPE_CHECK(), nullptr));
}

TEST(CapFaceRecord, SimilarTouchNeedsNearPlanesAndCloseNormals)
{
    // The function reads only the middle entry, as the tolerance of the angle.
    const double adTol[3] = {0.01, 1e-12, 0.001};
    // Pi over 180, which lets the cases on both sides of the 30 degree limit be written in
    // degrees.
    const double dDeg = std::acos(-1.0) / 180;
    struct Case {
        const char* acName;
        std::array<double, 6> adPoint, adNormal;
        int iRc;
        bool bSimilar;
    };
    // For the normal of length 3 the product is 0.15 * 3 = 0.45, and divided by 3 it is 0.15
    // again, within 0.2; without the scaling the case would fail. An offset across the normals
    // does not count, as it lies in both planes. The zero normal passes the distances and fails at
    // the angle.
    const Case aCase[] = {
        {"0.15 apart, parallel", {0, 0, 0, 0.15, 0, 0}, {1, 0, 0, 1, 0, 0}, 0, true},
        {"0.25 apart, parallel", {0, 0, 0, 0.25, 0, 0}, {1, 0, 0, 1, 0, 0}, 0, false},
        {"0.25 apart across the normals", {0, 0, 0, 0, 0.25, 0}, {1, 0, 0, 1, 0, 0}, 0, true},
        {"0.25 apart, the second plane only", {0, 0, 0, 0.25, 0, 0}, {1, 0, 0, 0, 1, 0}, 0, false},
        {"29 degrees", {0, 0, 0, 0, 0, 0}, {1, 0, 0, std::cos(29 * dDeg), std::sin(29 * dDeg), 0}, 0, true},
        {"31 degrees", {0, 0, 0, 0, 0, 0}, {1, 0, 0, std::cos(31 * dDeg), std::sin(31 * dDeg), 0}, 0, false},
        {"a normal of length 3", {0, 0, 0, 0.15, 0, 0}, {3, 0, 0, 1, 0, 0}, 0, true},
        {"a zero normal", {0, 0, 0, 0.15, 0, 0}, {0, 0, 0, 1, 0, 0}, 99, false},
    };
    for (const Case& c : aCase) {
        // Started with the opposite of the expected value, so a call that writes nothing fails the
        // test.
        bool bSimilar = !c.bSimilar;
        EXPECT_EQ(c.iRc, st_IsSimilarLocationOfCapFaceTouch(adTol, c.adPoint.data(), c.adNormal.data(), &bSimilar))
            << c.acName;
        EXPECT_EQ(c.bSimilar, bSimilar) << c.acName;
    }
    const double ad[6] = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(99, st_IsSimilarLocationOfCapFaceTouch(adTol, ad, ad, nullptr));
}

TEST(CapFaceRecord, DistanceToAPlane)
{
    // Seen from the plane's point this is (1, 2, 2). The product with (0, 0, 2) is 4, and divided
    // by the length 2 it is 2.
    const double adPoint[3] = {1, 2, 3};
    const double adOrigin[3] = {0, 0, 1};
    const double adUp[3] = {0, 0, 2};
    const double adZero[3] = {0, 0, 0};
    EXPECT_DOUBLE_EQ(2.0, st_CalcDist2Plane(adPoint, adOrigin, adUp));
    // Without a normal, or with a zero one, there is no plane to measure from and the distance is
    // 0, not an error.
    EXPECT_DOUBLE_EQ(0.0, st_CalcDist2Plane(adPoint, adOrigin, nullptr));
    EXPECT_DOUBLE_EQ(0.0, st_CalcDist2Plane(adPoint, adOrigin, adZero));
}

// The square hole's walls have the top (1) and bottom (0) for parents.
TEST_F(CapFaceBodyTest, CapsAwayFromTheParentsKeepTheirDownwardSamples)
{
    // The S-brep is needed here, since connection is decided between SFaces.
    const rmtest::SquareHoleBlock z = SquareHole(true);
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vParent;
        AX_ELEMENT *pzCap0, *pzCap1;
        bool bFlagged;
    };
    AX_ELEMENT* pzTop = z.Face(1);
    AX_ELEMENT* pzFront = z.Face(2);
    // Walls 0 and 1 lie opposite each other. Both border the top but not the front, so the parent
    // alone decides whether those two caps count as connected.
    const Case aCase[] = {
        {"no parent", {nullptr, nullptr}, z.apzWall[0], z.apzWall[1], true},
        {"the first cap borders the top", {SFaceOf(pzTop)}, z.apzWall[0], z.apzWall[1], false},
        {"the second cap borders the top", {nullptr, SFaceOf(pzTop)}, pzFront, z.apzWall[2], false},
        {"neither cap borders the front", {SFaceOf(pzFront)}, z.apzWall[0], z.apzWall[1], true},
        {"the top borders the front", {SFaceOf(pzFront)}, z.apzWall[0], pzTop, false},
    };
    for (const Case& c : aCase) {
        ST_ROUND_SHAPE_CHECK zData;
        // One record for each entry, also for a null parent, so that the case without parents
        // still has records to be flagged.
        for (AX_ELEMENT* pzParent : c.vParent) {
            ST_ROUND_SHAPE_CHECK_FOR_EDGE zRecord;
            zRecord.m_pzParentSFace = pzParent;
            zData.m_zEdges.push_back(zRecord);
        }
        ASSERT_EQ(0, st_IsCapFaceConnected2Parent(c.pzCap0, c.pzCap1, &zData)) << c.acName;
        // The flag goes to every record or to none, whichever parent a cap borders.
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : zData.m_zEdges)
            EXPECT_EQ(c.bFlagged, zRecord.m_bNoDownwardExclusion) << c.acName;
    }
    // A missing record list is refused, whatever the caps are.
    EXPECT_EQ(99, st_IsCapFaceConnected2Parent(pzTop, pzFront, nullptr));
}

TEST_F(CapFaceBodyTest, AnSFaceBordersASetAcrossItsSTEdges)
{
    const rmtest::SquareHoleBlock z = SquareHole(true);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        std::vector<AX_ELEMENT*> vSetFace;
        bool bConnected;
    };
    // In the third case the wall's neighbour is in the set together with the side x = 10 or
    // another outer side it does not need: one neighbour is enough. The opposite wall shares no
    // edge, and an empty set connects nothing.
    const Case aCase[] = {
        {"a wall and the top", z.apzWall[0], {z.Face(1)}, true},
        {"a wall and the front", z.apzWall[0], {z.Face(2)}, false},
        {"a wall and the next wall", z.apzWall[0], {z.apzWall[2], z.Face(3)}, true},
        {"a wall and the opposite wall", z.apzWall[0], {z.apzWall[1]}, false},
        {"the empty set", z.Face(1), {}, false},
    };
    for (const Case& c : aCase) {
        st_ElementIdSet setSFace;
        for (AX_ELEMENT* pzFace : c.vSetFace)
            setSFace.insert(SFaceOf(pzFace));
        // Turned round beforehand, so the answer must come from the call.
        bool bConnected = !c.bConnected;
        ASSERT_EQ(0, st_IsSFaceConnected2SFaceSet(SFaceOf(c.pzFace), setSFace, &bConnected)) << c.acName;
        EXPECT_EQ(c.bConnected, bConnected) << c.acName;
    }
    // The output is required even though an empty set would make the answer plain.
    EXPECT_EQ(99, st_IsSFaceConnected2SFaceSet(SFaceOf(z.Face(1)), st_ElementIdSet(), nullptr));
}

// Groups that the reduction must leave alone: count and entries unchanged,
// and the walls keep their marks.
TEST_F(CapFaceBodyTest, GroupsWithoutOneLargeFaceAreNotReduced)
{
    const rmtest::SquareHoleBlock z = SquareHole(true);
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vGroup;
    };
    // The bottom gives the group one SFace that is not pure; the front then adds a second one.
    std::vector<AX_ELEMENT*> vWallsAndBottom = Walls(z);
    vWallsAndBottom.push_back(z.Face(0));
    std::vector<AX_ELEMENT*> vWallsBottomAndFront = vWallsAndBottom;
    vWallsBottomAndFront.push_back(z.Face(2));
    // Each case stops at a different test. Walls alone have no touching SFace. With the bottom the
    // group has two loops, but so has its pure part, the walls, where one is asked for. With the
    // front there are two touching SFaces. A single side has one loop instead of two.
    const Case aCase[] = {
        {"all pure", Walls(z)},                                  // no touching SFace
        {"the pure part has two loops", vWallsAndBottom},        // the walls alone: both rims
        {"two touching SFaces", vWallsBottomAndFront},
        {"one face", {z.Face(2)}},
    };
    for (const Case& c : aCase) {
        // The marks are set beforehand, because the test must see that they are kept.
        for (AX_ELEMENT* pzFace : c.vGroup)
            ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
        std::vector<AX_ELEMENT*> vGroup = c.vGroup;
        int nFace = static_cast<int>(vGroup.size());
        // The parent-loop arguments, the diameter, the pass and the candidate set are not read, so
        // empty values will do.
        ASSERT_EQ(0, st_SetTooLargeFaceAsCapFace(0, nullptr, nullptr, nullptr, 1.0, 0, st_ElementIdSet(), &nFace,
                                                 vGroup.data()))
            << c.acName;
        EXPECT_EQ(static_cast<int>(c.vGroup.size()), nFace) << c.acName;
        EXPECT_EQ(c.vGroup, vGroup) << c.acName;
        for (AX_ELEMENT* pzFace : c.vGroup) {
            int iType = ST_SEARCH_NONE;
            ASSERT_EQ(0, st_GetHoleSearchType(pzFace, &iType));
            EXPECT_EQ(ST_SEARCH_WALL, iType) << c.acName;
            // The cases share the walls, so each one takes its marks off again for the next.
            ASSERT_EQ(0, st_RemoveGeneralHoleWallProperty(pzFace));
        }
    }
    // A count without its array, then neither of them; both are refused with 99.
    int nFace = 1;
    EXPECT_EQ(99, st_SetTooLargeFaceAsCapFace(0, nullptr, nullptr, nullptr, 1.0, 0, st_ElementIdSet(), &nFace,
                                              nullptr));
    EXPECT_EQ(99, st_SetTooLargeFaceAsCapFace(0, nullptr, nullptr, nullptr, 1.0, 0, st_ElementIdSet(), nullptr,
                                              nullptr));
}

// A plate [0, 10]^2 x [0, 3] with an inverted pyramid pocket: the rim
// [3, 7]^2 on the top, the apex at (5, 5, 1). Faces: 0 bottom, 1 top, 2-5
// sides y = 0, x = 10, y = 10, x = 0, 6-9 the walls.
steptest::BuiltBody st_AddPyramidPocketPlate(axtest::BrepBodyBuilder& b)
{
    steptest::Polyhedron z;
    // Corners 0 to 3 lie at the bottom, 4 to 7 at the top, 8 to 11 on the rim of the pocket, and
    // 12 is the apex.
    z.vCorner = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 3}, {10, 0, 3}, {10, 10, 3},
                 {0, 10, 3}, {3, 3, 3},  {7, 3, 3},  {7, 7, 3},   {3, 7, 3}, {5, 5, 1}};
    // Each face is an outer loop and a list of inner ones. Seen from outside the body the outer
    // loops run counter-clockwise and the rim in the top clockwise, so 8, 11, 10, 9 must not be
    // reordered.
    z.vFace = {{{0, 3, 2, 1}, {}},  {{4, 5, 6, 7}, {{8, 11, 10, 9}}},
               {{0, 1, 5, 4}, {}},  {{1, 2, 6, 5}, {}},
               {{2, 3, 7, 6}, {}},  {{3, 0, 4, 7}, {}},
               {{12, 8, 9}, {}},    {{12, 9, 10}, {}},
               {{12, 10, 11}, {}},  {{12, 11, 8}, {}}};
    // The plate has 10 * 10 * 3 = 300; the pocket takes away a pyramid of base 4 * 4 and height 2,
    // which is 32 / 3.
    EXPECT_NEAR(300.0 - 32.0 / 3.0, steptest::VolumeOf(z), 1e-9);
    return steptest::AddPolyhedron(b, z);
}

// The pyramid's walls are pure (they meet only their parent, the top,
// outside the group); with the front, a touching SFace, the
// group has two loops and its pure part one, so the pure part goes to the
// judgement. Its rim is convex all round, which the judgement refuses with
// its negative code: the group and its marks stay as they were.
TEST_F(CapFaceBodyTest, AFailedJudgementLeavesTheGroupAsItWas)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::BuiltBody z = st_AddPyramidPocketPlate(b);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    BuildSbrep(pzBody);
    // The four triangles that meet in the apex; together they have the rim as their one loop.
    const std::vector<AX_ELEMENT*> vWall = {z.Face(6), z.Face(7), z.Face(8), z.Face(9)};
    for (AX_ELEMENT* pzWall : vWall)
        ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.Face(1)), SFaceOf(pzWall)));
    // The front meets its parent, the bottom, and other faces: not pure,
    // but touching.
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.Face(0)), SFaceOf(z.Face(2))));
    // Five faces in five SFaces, four pure and one touching, which is the mix the reduction looks
    // for.
    std::vector<AX_ELEMENT*> vGroup = vWall;
    vGroup.push_back(z.Face(2));
    // The rim and the outline of the front, which meets none of the walls. Together with the
    // single loop of the walls this takes the group past both loop tests.
    ASSERT_EQ(2u, st_Loops(vGroup).size());
    ASSERT_EQ(1u, st_Loops(vWall).size());
    for (AX_ELEMENT* pzFace : vGroup)
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
    // Kept for comparison, as the reduction would write into the group itself.
    const std::vector<AX_ELEMENT*> vBefore = vGroup;
    int nFace = static_cast<int>(vGroup.size());
    // The second argument names the step expected to fail, so that a failure at an earlier step
    // does not pass for this one.
    EXPECT_TRUE(sbreptest::Fails(
        [&] {
            return st_SetTooLargeFaceAsCapFace(0, nullptr, nullptr, nullptr, 1.0, 0, st_ElementIdSet(), &nFace,
                                               vGroup.data());
        },
        "st_JudgeHoleWithIncompleteConvexBoundary"));
    // The failure is raised before the first mark is erased and before the part is copied back,
    // hence five faces, the old order and all wall marks.
    EXPECT_EQ(5, nFace);
    EXPECT_EQ(vBefore, vGroup);
    for (AX_ELEMENT* pzFace : vGroup) {
        int iType = ST_SEARCH_NONE;
        ASSERT_EQ(0, st_GetHoleSearchType(pzFace, &iType));
        EXPECT_EQ(ST_SEARCH_WALL, iType);
    }
}

// The related faces of a loop are the group's faces along it; a group of
// two loops keeps every face.
TEST_F(CapFaceBodyTest, RelatedFacesAroundALoopAndTwoLoopGroupsKeepTheirFaces)
{
    const rmtest::SquareHoleBlock z = SquareHole(true);
    // The four walls and the bottom form a cup, whose loops are the rim in the top and the outer
    // outline of the bottom.
    std::vector<AX_ELEMENT*> vGroup = Walls(z);
    vGroup.push_back(z.Face(0));
    const std::vector<std::vector<AX_ELEMENT*>> vvLoop = st_Loops(vGroup);
    ASSERT_EQ(2u, vvLoop.size());
    for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop) {
        st_ElementIdSet setFace;
        ASSERT_EQ(0, st_StoreRelatedFaceAroundLoop(static_cast<int>(vLoop.size()), vLoop.data(),
                                                   static_cast<int>(vGroup.size()), vGroup.data(), &setFace));
        // The top rim runs along the walls, the outer bottom edge along
        // the bottom.
        const std::set<AX_ELEMENT*> setPlain(setFace.begin(), setFace.end());
        // The order of the loops is not assumed; the loop without the bottom among its faces is
        // the rim.
        const bool bTopRim = setPlain.count(z.Face(0)) == 0;
        EXPECT_EQ(bTopRim ? std::set<AX_ELEMENT*>(z.apzWall.begin(), z.apzWall.end())
                          : std::set<AX_ELEMENT*>{z.Face(0)},
                  setPlain);
    }
    // Marked as an accepted hole would be before the reduction is called.
    for (AX_ELEMENT* pzFace : vGroup)
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
    std::vector<AX_ELEMENT*> vCopy = vGroup;
    // Two loops are too few for a face shared between several holes, so the copy must come back
    // unchanged.
    ASSERT_EQ(0, st_ExcludeCapFaceUnderMultipleHole(static_cast<int>(vCopy.size()), vCopy.data()));
    EXPECT_EQ(vGroup, vCopy);
    st_ElementIdSet setFace;
    // Refused in turn: one edge without an array, no set to fill, and two faces without an array.
    EXPECT_EQ(99, st_StoreRelatedFaceAroundLoop(1, nullptr, 0, nullptr, &setFace));
    EXPECT_EQ(99, st_StoreRelatedFaceAroundLoop(0, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(99, st_ExcludeCapFaceUnderMultipleHole(2, nullptr));
}

// A plate [0, 10] x [0, 4] x [0, 1] with square through holes [2, 4] and
// [6, 8] x [1, 3]. Faces: 0 bottom, 1 top, 2-5 sides, then the four walls
// of each hole.
struct TwoHolePlate : steptest::BuiltBody {
    // The walls by hole, so that a case can take one hole without the other.
    std::vector<AX_ELEMENT*> avWall[2];
};

TwoHolePlate st_AddTwoHolePlate(axtest::BrepBodyBuilder& b)
{
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}, {0, 0, 1}, {10, 0, 1}, {10, 4, 1}, {0, 4, 1}};
    steptest::PolyFace zBottom = {{0, 3, 2, 1}, {}};
    steptest::PolyFace zTop = {{4, 5, 6, 7}, {}};
    std::vector<steptest::PolyFace> vWall;
    for (double x0 : {2.0, 6.0}) {
        // The index of the hole's first corner: 8 for the first hole and 16 for the second.
        // Corners k to k + 3 lie at the bottom and k + 4 to k + 7 above them.
        const int k = static_cast<int>(z.vCorner.size());
        for (double h : {0.0, 1.0}) {
            z.vCorner.push_back({x0, 1, h});
            z.vCorner.push_back({x0 + 2, 1, h});
            z.vCorner.push_back({x0 + 2, 3, h});
            z.vCorner.push_back({x0, 3, h});
        }
        // The two rims run in opposite directions, each against the outer loop of its own face, as
        // a hole in a face needs.
        zBottom.vvInner.push_back({k, k + 1, k + 2, k + 3});
        zTop.vvInner.push_back({k + 4, k + 7, k + 6, k + 5});
        for (int i = 0; i < 4; ++i) {
            // The fourth wall closes the ring, going from corner 3 back to corner 0.
            const int j = (i + 1) % 4;
            vWall.push_back({{k + i, k + 4 + i, k + 4 + j, k + j}, {}});
        }
    }
    // The order fixes the face numbers used later: bottom 0, top 1, sides 2 to 5, and the walls
    // from 6 on.
    z.vFace = {zBottom, zTop, {{0, 1, 5, 4}, {}}, {{1, 2, 6, 5}, {}}, {{2, 3, 7, 6}, {}}, {{3, 0, 4, 7}, {}}};
    z.vFace.insert(z.vFace.end(), vWall.begin(), vWall.end());
    // The plate has 10 * 4 * 1 = 40, and each hole takes away 2 * 2 * 1 = 4.
    EXPECT_NEAR(40.0 - 8.0, steptest::VolumeOf(z), 1e-9);
    TwoHolePlate zOut;
    // Only the base part is assigned; the lists of walls are filled just below.
    static_cast<steptest::BuiltBody&>(zOut) = steptest::AddPolyhedron(b, z);
    // Faces 6 to 9 go to the first hole and 10 to 13 to the second, as i / 4 is 0 for the first
    // four.
    for (size_t i = 0; i < 8; ++i)
        zOut.avWall[i / 4].push_back(zOut.Face(6 + i));
    return zOut;
}

// The top alone lies along all three of its loops and is taken out; where
// the hole walls make each rim's faces its own, nothing is.
TEST_F(CapFaceBodyTest, AFaceAlongTheRimsOfSeveralHolesIsExcluded)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const TwoHolePlate z = st_AddTwoHolePlate(b);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    AX_ELEMENT* pzTop = z.Face(1);
    // Takes the first list by value and returns it extended, so the lists of the plate stay as
    // they are.
    auto plus = [](std::vector<AX_ELEMENT*> v, const std::vector<AX_ELEMENT*>& vMore) {
        v.insert(v.end(), vMore.begin(), vMore.end());
        return v;
    };
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vGroup;
        size_t nLoop;
        std::vector<AX_ELEMENT*> vExcluded;
    };
    // The top alone lies along its outline and both rims, so two other loops always have it. With
    // one hole's walls it lies along the outline and the other rim only: the loop is covered, but
    // the count is 1, short of 2. With both holes' walls the three loops share no face and none is
    // covered.
    const Case aCase[] = {
        {"the top", {pzTop}, 3, {pzTop}},
        {"the top and both holes' walls", plus(plus({pzTop}, z.avWall[0]), z.avWall[1]), 3, {}},
        {"the top and one hole's walls", plus({pzTop}, z.avWall[0]), 3, {}},
        {"one hole's walls", z.avWall[0], 2, {}},
    };
    for (const Case& c : aCase) {
        // The loop count is checked first, since a group with fewer than three loops would be left
        // alone for another reason.
        ASSERT_EQ(c.nLoop, st_Loops(c.vGroup).size()) << c.acName;
        for (AX_ELEMENT* pzFace : c.vGroup)
            ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
        std::vector<AX_ELEMENT*> vGroup = c.vGroup;
        ASSERT_EQ(0, st_ExcludeCapFaceUnderMultipleHole(static_cast<int>(vGroup.size()), vGroup.data())) << c.acName;
        ASSERT_EQ(c.vGroup.size(), vGroup.size());
        for (size_t i = 0; i < vGroup.size(); ++i) {
            const bool bExcluded = std::find(c.vExcluded.begin(), c.vExcluded.end(), c.vGroup[i]) != c.vExcluded.end();
            // An excluded face leaves a null in its place, so the others keep their index and the
            // size of the group does not change.
            EXPECT_EQ(bExcluded ? nullptr : c.vGroup[i], vGroup[i]) << c.acName << " " << i;
            int iType = ST_SEARCH_NONE;
            ASSERT_EQ(0, st_GetHoleSearchType(c.vGroup[i], &iType));
            // Array and marks must agree: the wall mark is gone just where the entry is null.
            EXPECT_EQ(bExcluded ? ST_SEARCH_NONE : ST_SEARCH_WALL, iType) << c.acName << " " << i;
            // The cases share faces, so the marks are taken off before the next one sets its own;
            // the call is also expected to return 0 for a face already stripped.
            ASSERT_EQ(0, st_RemoveGeneralHoleWallProperty(c.vGroup[i]));
        }
    }
}

TEST_F(CapFaceBodyTest, FringeMarksWithNoFacesChangeNothing)
{
    const rmtest::SquareHoleBlock z = SquareHole(true);
    // The top and the bottom stand in as the faces on the two paths between the caps.
    const std::vector<AX_ELEMENT*> avPath[2] = {{z.Face(1)}, {z.Face(0)}};
    // One face marked and one not, so that a change in either direction would show.
    ASSERT_EQ(0, st_SetGeneralHoleCapFaceProperty(z.Face(1)));
    // With a count of 0 the function returns before it looks at the paths, so the null array is
    // accepted.
    EXPECT_EQ(0, st_SetFringeProperty2FacesAmongWallAndCap(0, nullptr, 0, avPath));
    int iType = ST_SEARCH_NONE;
    ASSERT_EQ(0, st_GetHoleSearchType(z.Face(0), &iType));
    EXPECT_EQ(ST_SEARCH_NONE, iType);
    ASSERT_EQ(0, st_GetHoleSearchType(z.Face(1), &iType));
    EXPECT_EQ(ST_SEARCH_CAP, iType);
    // Plane faces meeting at sharp edges hold no fringe between them.
    const std::vector<AX_ELEMENT*> vWall = Walls(z);
    // Now there are walls, and both paths join them in the search. The shell is closed, but
    // without fillets there is nothing to mark.
    EXPECT_EQ(0, st_SetFringeProperty2FacesAmongWallAndCap(4, vWall.data(), 1, avPath));
    for (AX_ELEMENT* pzFace : z.vFace) {
        ASSERT_EQ(0, st_GetHoleSearchType(pzFace, &iType));
        EXPECT_NE(ST_SEARCH_FRINGE, iType);
    }
}

// A loop without edges has no concave-to-convex turn: the negative code
// of the run split, nothing judged, no attribute.
TEST(CapFaceJudgement, ALoopWithoutEdgesIsNoTarget)
{
    // Started as true, with a non-null attribute below, so that the test can see both being reset.
    bool bHole = true;
    AX_ELEMENT* pzAttr = reinterpret_cast<AX_ELEMENT*>(&bHole);
    // Only the sign is expected. The set of path faces may be left out, as the null at the end
    // shows.
    EXPECT_LT(st_JudgeHoleWithIncompleteConvexBoundary(0, nullptr, 0, nullptr, -1.0, 0, nullptr, false, &bHole,
                                                       &pzAttr, nullptr),
              0);
    EXPECT_FALSE(bHole);
    EXPECT_EQ(nullptr, pzAttr);
}

} // namespace

namespace {

// The degenerate chain: the bottom (0, SFace B) and the top (1, SFace A)
// joined by fillet strips on faces 2, 3 and 4.
class CapFringeTest : public holetest::DegenerateChainFixture {};

TEST_F(CapFringeTest, FacesBetweenWallsAndCapsBecomeFringeUnlessMarked)
{
    // Built anew for the test, with convex joints in the chain that links the two large faces.
    Build(AX_SEDGE_CONVEXITY_CONVEX, false);
    struct Case {
        const char* acName;
        std::vector<int> viGroup;
        std::vector<int> aviPath[2];
        std::vector<int> viFringe;
    };
    // The group and both paths are searched as one set, so it makes no difference where the top is
    // named. In the last case the bottom stands alone, has no partner across the strips, and
    // nothing is marked.
    const Case aCase[] = {
        {"wall and a cap path", {0}, {{1}, {}}, {2, 4}},
        {"the other path", {0}, {{}, {1}}, {2, 4}},
        {"both in the group", {0, 1}, {{}, {}}, {2, 4}},
        {"no path to the other side", {0}, {{}, {}}, {}},
    };
    for (const Case& c : aCase) {
        // Face 3 is already a cap, face 4 a non-hole face.
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(0, st_RemoveGeneralHoleFringeProperty(Face(i)));
        // Set again for every case. The cap mark must outlast the fringe pass, while the non-hole
        // mark of face 4 may be replaced.
        ASSERT_EQ(0, st_SetGeneralHoleCapFaceProperty(Face(3)));
        ASSERT_EQ(0, st_SetNonHoleProperty(Face(4)));
        std::vector<AX_ELEMENT*> vGroup;
        for (int i : c.viGroup)
            vGroup.push_back(Face(i));
        // At most one of the two paths is filled in these cases; an empty path adds nothing.
        std::vector<AX_ELEMENT*> avPath[2];
        for (int k = 0; k < 2; ++k)
            for (int i : c.aviPath[k])
                avPath[k].push_back(Face(i));
        ASSERT_EQ(0, st_SetFringeProperty2FacesAmongWallAndCap(static_cast<int>(vGroup.size()), vGroup.data(), 1,
                                                              avPath))
            << c.acName;
        for (int i = 0; i < 6; ++i) {
            int iType = ST_SEARCH_NONE;
            ASSERT_EQ(0, st_GetHoleSearchType(Face(i), &iType));
            const bool bFringe = std::find(c.viFringe.begin(), c.viFringe.end(), i) != c.viFringe.end();
            // Fringe is asked for first, because face 4 is expected as fringe where the pass
            // reaches it and as non-hole only where it does not.
            const int iExpected = bFringe ? ST_SEARCH_FRINGE
                                  : i == 3 ? ST_SEARCH_CAP
                                  : i == 4 ? ST_SEARCH_NON_HOLE
                                           : ST_SEARCH_NONE;
            EXPECT_EQ(iExpected, iType) << c.acName << " face " << i;
        }
    }
}

} // namespace
