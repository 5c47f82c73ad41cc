/*
 * Checks the face set queries, the predicates and the face collectors of the boss recognition on
 * small solids whose answers can be worked out by hand. The main body is a plate carrying two
 * bosses; its fixture looks up the edges between named faces once, and the tests then ask tables
 * of cases about those faces and edges. The first group of tests covers queries on sets, groups,
 * extents and fillet sides; the second passes predicates to the collectors and checks which faces
 * and edges come back. Outputs are often filled beforehand, which shows whether a call clears,
 * appends to or leaves alone what it is given. Failing calls are checked twice, by the exception
 * and by what the error log recorded, so a log scope is opened before them.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"

#include "vuq_simplify/boss_rib/recognition/BossRecognitionTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"
#include "vuq_simplify/fillet_intersection/ThreeFilletCornerTestSupport.h"
#include "vuq_simplify/framework/sp_BossRecognitionSettings.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;
using bossrec::BossFaces;

// The start value of a minimum over nothing; its negative is that of a maximum. The row without
// edges expects both.
const double kInf = std::numeric_limits<double>::infinity();

// The plate with two bosses and the edges between its faces by name.
class BossFaceSetTest : public bossrec::BossPlateFixture {
protected:
    // The order matters: Common() walks the body and takes faces from m_vBoss, so the edges can be
    // looked up only after the base set-up and BuildPlate(2) have run.
    void SetUp() override
    {
        BossPlateFixture::SetUp();
        BuildPlate(2);
        for (size_t i = 0; i < 2; ++i) {
            m_apRoot[i] = Common(m_pPlateTop, m_vBoss[i].pFillet);
            m_apWaist[i] = Common(m_vBoss[i].pFillet, m_vBoss[i].pWall);
            m_apRim[i] = Common(m_vBoss[i].pWall, m_vBoss[i].pTop);
            // Passing the same face twice asks for the seam, the edge along which a closed face
            // meets itself.
            m_apFilletSeam[i] = Common(m_vBoss[i].pFillet, m_vBoss[i].pFillet);
            m_apWallSeam[i] = Common(m_vBoss[i].pWall, m_vBoss[i].pWall);
        }
    }
    // The one edge whose faces are these two (the same twice: the seam).
    AX_ELEMENT* Common(AX_ELEMENT* pA, AX_ELEMENT* pB)
    {
        AX_ELEMENT* pFound = nullptr;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            EXPECT_EQ(0, ax_GetEdgeAllFace(pEdge, &n, &ap));
            // An edge between two faces matches in either order of its face list. A seam lists its
            // face once, so it is found with n == 1 and only when pA == pB: Common(wall, wall)
            // skips the waist and the rim, which have n == 2 with a different second face.
            const bool bHit = (n == 2 && ((ap[0] == pA && ap[1] == pB) || (ap[0] == pB && ap[1] == pA))) ||
                              (pA == pB && n == 1 && ap[0] == pA);
            // The array belongs to the caller and is released in each round. The comparison is
            // finished before that, because bHit reads ap.
            ax_free(reinterpret_cast<void**>(&ap));
            if (bHit) {
                // A second matching edge would make the name ambiguous, so it is reported instead
                // of silently replacing the first.
                EXPECT_EQ(nullptr, pFound);
                pFound = pEdge;
            }
        }
        // This failure does not stop the test: a null edge is returned and stored, and later uses
        // of that edge fail as a consequence.
        EXPECT_NE(nullptr, pFound);
        return pFound;
    }
    // The three faces of the first boss from the plate upwards. The plate top is not among them,
    // so a test that wants the region to reach it adds it.
    st_FaceSet Boss0() const
    {
        return {m_vBoss[0].pFillet, m_vBoss[0].pWall, m_vBoss[0].pTop};
    }
    // Index i of these arrays goes with m_vBoss[i]. Going up a boss the order is root (plate to
    // fillet), waist (fillet to wall) and rim (wall to top).
    AX_ELEMENT* m_apRoot[2] = {};
    AX_ELEMENT* m_apWaist[2] = {};
    AX_ELEMENT* m_apRim[2] = {};
    AX_ELEMENT* m_apFilletSeam[2] = {};
    AX_ELEMENT* m_apWallSeam[2] = {};
};

TEST_F(BossFaceSetTest, NeighboursAcrossEdgesAndWithinSets)
{
    const BossFaces& b = m_vBoss[0];
    struct Case {
        const char* acName;
        AX_ELEMENT *pFace, *pEdge, *pNeighbour;
    };
    // The null in the last row is only a marker. The rim has two faces, neither of them the plate
    // bottom, and which of the two is returned depends on the edge's own face order.
    const Case aCase[] = {
        {"wall over its waist", b.pWall, m_apWaist[0], b.pFillet},
        {"fillet over the waist", b.pFillet, m_apWaist[0], b.pWall},
        {"wall over its rim", b.pWall, m_apRim[0], b.pTop},
        {"fillet over its root", b.pFillet, m_apRoot[0], m_pPlateTop},
        {"plate top over the second root", m_pPlateTop, m_apRoot[1], m_vBoss[1].pFillet},
        {"wall over its seam: no other face", b.pWall, m_apWallSeam[0], nullptr},
        {"a face not on the edge: its first face", m_pPlateBottom, m_apRim[0], nullptr},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pNeighbour = st_GetFaceNeighbor(c.pFace, c.pEdge);
        // The face is tested as well as the null, because the seam row also expects null and there
        // it is the real answer.
        if (c.pNeighbour == nullptr && c.pFace == m_pPlateBottom)
            EXPECT_TRUE(pNeighbour == b.pWall || pNeighbour == b.pTop) << c.acName;
        else
            EXPECT_EQ(c.pNeighbour, pNeighbour) << c.acName;
    }
    // The waist joins the fillet and the wall. Only the fillet is in the first set, so it is
    // returned; the second set holds neither face and gives null.
    EXPECT_EQ(b.pFillet, st_GetEdgeConnectedFaceInSet(m_apWaist[0], Set({b.pFillet, b.pTop})));
    EXPECT_EQ(nullptr, st_GetEdgeConnectedFaceInSet(m_apWaist[0], Set({b.pTop, m_pPlateTop})));
}

TEST_F(BossFaceSetTest, ConnectedFacesAreOneRingAroundTheStartFaces)
{
    const BossFaces& b = m_vBoss[0];
    struct Case {
        const char* acName;
        st_FaceSet zStart, zExcluded, zExpected;
        size_t nEdge;
    };
    // The ring of the plate top is its four sides and the two root fillets. Each is reached over
    // an edge of its own, hence six edges in the table.
    st_FaceSet zPlateRing(m_vSide.begin(), m_vSide.end());
    zPlateRing.insert({m_vBoss[0].pFillet, m_vBoss[1].pFillet});
    const Case aCase[] = {
        {"the wall", {b.pWall}, {}, {b.pFillet, b.pTop}, 2},
        {"the wall, its top excluded", {b.pWall}, {b.pTop}, {b.pFillet}, 1},
        // Joined start faces take each other in unless excluded.
        // The waist reaches both, so it stands for both in the edge set.
        {"wall and fillet", {b.pWall, b.pFillet}, {}, {b.pWall, b.pFillet, b.pTop, m_pPlateTop}, 3},
        {"wall and fillet, themselves excluded", {b.pWall, b.pFillet}, {b.pWall, b.pFillet}, {b.pTop, m_pPlateTop}, 2},
        {"the plate top", {m_pPlateTop}, {}, zPlateRing, 6},
        {"nothing", {}, {}, {}, 0},
    };
    for (const Case& c : aCase) {
        // Both outputs start with an element that does not belong to the result, so a call that
        // failed to clear them would return one too many.
        st_FaceSet zOut = {m_pPlateBottom};
        st_EdgeSet zEdges = {m_apRim[1]};
        st_CollectConnectedFaces(m_adTol, c.zStart, c.zExcluded, &zOut, &zEdges);
        EXPECT_EQ(c.zExpected, zOut) << c.acName;
        EXPECT_EQ(c.nEdge, zEdges.size()) << c.acName;
        // Leaving out the edge set must not change which faces are found.
        st_FaceSet zAlone;
        st_CollectConnectedFaces(m_adTol, c.zStart, c.zExcluded, &zAlone, nullptr);
        EXPECT_EQ(c.zExpected, zAlone) << c.acName << " without edges";
    }
    st_EdgeSet zEdges;
    st_FaceSet zOut;
    st_CollectConnectedFaces(m_adTol, {b.pWall}, {}, &zOut, &zEdges);
    EXPECT_EQ((st_EdgeSet{m_apWaist[0], m_apRim[0]}), zEdges);
}

TEST_F(BossFaceSetTest, SharedEdgesAndJoinedSets)
{
    const BossFaces &b0 = m_vBoss[0], &b1 = m_vBoss[1];
    // The vector starts with an unrelated edge to show that results are appended: it has to stay
    // at index 0, with the two roots behind it.
    std::vector<AX_ELEMENT*> vEdges = {m_apRim[1]};
    st_GetCommonEdgesOfFaceSets(Set({m_pPlateTop}), Set({b1.pFillet, b0.pFillet, b0.pWall}), vEdges);
    std::vector<AX_ELEMENT*> vRoots = {m_apRoot[0], m_apRoot[1]};
    // The roots are expected in ascending element id, although the second set was written with the
    // second boss first. Sorting the expected pair keeps the test independent of the order in
    // which the fixture created the edges.
    std::sort(vRoots.begin(), vRoots.end(), KelCompareIdElementPtr());
    ASSERT_EQ(3u, vEdges.size());
    EXPECT_EQ(m_apRim[1], vEdges[0]);
    EXPECT_EQ(vRoots[0], vEdges[1]);
    EXPECT_EQ(vRoots[1], vEdges[2]);
    // A face in both sets shares all its edges, its seam once.
    vEdges.clear();
    // The three edges are waist, rim and seam. The waist counts although the fillet is in neither
    // set, because the wall itself is in both.
    st_GetCommonEdgesOfFaceSets(Set({b0.pWall}), Set({b0.pWall, b0.pTop}), vEdges);
    EXPECT_EQ(3u, vEdges.size());
    vEdges.clear();
    st_GetCommonEdgesOfFaceSets({}, Set({b0.pWall}), vEdges);
    EXPECT_TRUE(vEdges.empty());

    struct Case {
        const char* acName;
        st_FaceSet zA, zB;
        bool bJoined;
    };
    // Being joined takes a shared edge, not membership of the same boss: top and fillet are
    // separated by the wall. In the mixed rows one touching pair is enough, the second top with
    // the second wall.
    const Case aCase[] = {
        {"top and fillet of one boss", {b0.pTop}, {b0.pFillet}, false},
        {"top and wall", {b0.pTop}, {b0.pWall}, true},
        {"the first wall with the second top, against the second fillet", {b0.pWall, b1.pTop}, {b1.pFillet}, false},
        {"the first wall with the second top, against the second wall", {b0.pWall, b1.pTop}, {b1.pWall}, true},
        {"an empty set", {}, {b0.pWall}, false},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(c.bJoined, st_IsConnectedFaceSets(c.zA, c.zB)) << c.acName;
        // The relation has to hold with the sets exchanged, also when one of them is empty.
        EXPECT_EQ(c.bJoined, st_IsConnectedFaceSets(c.zB, c.zA)) << c.acName;
    }
}

TEST_F(BossFaceSetTest, TheOneJoinedSideGroupIsFoundOrNone)
{
    st_SideFaceGroupList lGroups;
    lGroups.emplace_back(m_adTol[1], 1e-6, m_vBoss[0].pWall, Axis(0));
    lGroups.emplace_back(m_adTol[1], 1e-6, m_vBoss[0].pFillet, Axis(0));
    lGroups.emplace_back(m_adTol[1], 1e-6, m_vBoss[1].pWall, Axis(1));
    // The iterators are taken after the last group has been appended, and the table keeps them as
    // the expected answers.
    const auto itWall0 = lGroups.begin(), itFillet0 = std::next(itWall0), itWall1 = std::next(itFillet0);
    const int iFilletSense = itFillet0->m_iTorusSense;
    // The fillet rows need a sense other than 0. With 0, excluding the sense and excluding its
    // negative would be the same request, and also the same as the 0 used in the rows that exclude
    // nothing.
    ASSERT_NE(0, iFilletSense);
    // The two windows meet at 0.55, between the mid-heights of the fillet and the walls: 0.5 falls
    // only in the first and 0.8 only in the second.
    const double adLow[2] = {0.0, 0.55}, adHigh[2] = {0.55, 2.0};
    struct Case {
        const char* acName;
        st_FaceSet zFaces;
        int iExcludedSense;
        const double* adWindow;
        st_SideFaceGroupList::iterator itExpected;
    };
    // The end of the list stands for two different outcomes, no suitable group and more than one.
    // A window or an excluded sense is applied before the count, so wall and fillet together are
    // ambiguous without a window but give the fillet with adLow.
    const Case aCase[] = {
        {"the first wall", {m_vBoss[0].pWall}, 0, nullptr, itWall0},
        {"a wall and another face", {m_vBoss[1].pWall, m_vBoss[1].pTop}, 0, nullptr, itWall1},
        {"two groups touched", {m_vBoss[0].pWall, m_vBoss[1].pWall}, 0, nullptr, lGroups.end()},
        {"the fillet", {m_vBoss[0].pFillet}, 0, nullptr, itFillet0},
        {"the fillet of the excluded sense", {m_vBoss[0].pFillet}, iFilletSense, nullptr, lGroups.end()},
        {"the fillet, the other sense excluded", {m_vBoss[0].pFillet}, -iFilletSense, nullptr, itFillet0},
        // Mid-heights: fillet 0.5, walls 0.8.
        {"two touched, one in the window", {m_vBoss[0].pWall, m_vBoss[0].pFillet}, 0, adLow, itFillet0},
        {"the wall outside the window", {m_vBoss[0].pWall}, 0, adLow, lGroups.end()},
        {"the wall inside the window", {m_vBoss[0].pWall}, 0, adHigh, itWall0},
        {"no face of a group", {m_pPlateTop}, 0, nullptr, lGroups.end()},
    };
    for (const Case& c : aCase) {
        // Starting at begin() shows that end() is really written when nothing is found; an
        // untouched iterator would name the first wall.
        st_SideFaceGroupList::iterator it = lGroups.begin();
        st_FindConnectedFaceGroup(it, c.zFaces, &lGroups, c.iExcludedSense, c.adWindow);
        EXPECT_TRUE(c.itExpected == it) << c.acName;
    }
    const QrvErrorLogScope zLog;
    st_SideFaceGroupList::iterator it;
    EXPECT_THROW(st_FindConnectedFaceGroup(it, {m_vBoss[0].pWall}, nullptr, 0, nullptr), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzFaceGroupList != 0"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_FindConnectedFaceGroup"));
}

TEST_F(BossFaceSetTest, ExtentsOfFacesAndEdgesAroundTheAxis)
{
    // Heights are measured from the plate bottom at 0: the plate top lies at t and the boss top at
    // h. The root circle has radius R + r at height t, the waist R at t + r, and the rim R at h.
    const double t = m_d.dThickness, r = m_d.dFillet, R = m_d.dRadius, h = m_d.dTop;
    struct Case {
        const char* acName;
        int iSense;
        st_EdgeSet zEdges;
        double dCoord, dRadius;
    };
    // The sense picks the lowest (-1) or highest (1) coordinate, and 0 acts like 1. The radius is
    // the largest one whatever the sense: root and rim give R + r even when the coordinate h comes
    // from the rim, whose radius is only R.
    const Case aCase[] = {
        {"root and rim, lowest", -1, {m_apRoot[0], m_apRim[0]}, t, R + r},
        {"root and rim, highest", 1, {m_apRoot[0], m_apRim[0]}, h, R + r},
        {"root and rim, sense 0", 0, {m_apRoot[0], m_apRim[0]}, h, R + r},
        {"the fillet's seam, lowest", -1, {m_apFilletSeam[0]}, t, R + r},
        {"the wall's seam", 1, {m_apWallSeam[0]}, h, R},
        {"no edge", -1, {}, kInf, -kInf},
    };
    for (const Case& c : aCase) {
        double dCoord = 0.0, dRadius = 0.0;
        st_GetRadiusFromEdgeSet(m_adTol, 0.01, Axis(0), c.iSense, c.zEdges, &dCoord, &dRadius);
        // The difference of two equal infinities is not a number and fits no tolerance, so these
        // rows are compared exactly.
        if (std::isinf(c.dCoord)) {
            EXPECT_EQ(c.dCoord, dCoord) << c.acName;
            EXPECT_EQ(c.dRadius, dRadius) << c.acName;
            continue;
        }
        EXPECT_NEAR(c.dCoord, dCoord, 1e-9) << c.acName;
        EXPECT_NEAR(c.dRadius, dRadius, 1e-6) << c.acName;
    }
    // Around the second boss' axis the first root circle reaches from
    // S - (R + r) to S + (R + r).
    double dRadius = 0.0;
    // The coordinate output may be null when only the radius is wanted.
    st_GetRadiusFromEdgeSet(m_adTol, 0.01, Axis(1), 1, {m_apRoot[0]}, nullptr, &dRadius);
    EXPECT_NEAR(m_d.dCell + R + r, dRadius, 1e-3);

    double adAxial[2] = {7, 7}, adRadial[2] = {7, 7};
    // An empty set leaves the ranges as they were, here at 7, whereas an empty edge set above
    // yields infinities. A caller has to initialise the ranges if the set can be empty.
    st_GetMinMaxCylindricalCodOfFaceSet(m_adTol[1], Axis(0), {}, adAxial, adRadial);
    EXPECT_EQ(7.0, adAxial[0]);
    EXPECT_EQ(7.0, adRadial[1]);
    st_GetMinMaxCylindricalCodOfFaceSet(m_adTol[1], Axis(0), Boss0(), adAxial, adRadial);
    EXPECT_NEAR(t, adAxial[0], 1e-9);
    EXPECT_NEAR(h, adAxial[1], 1e-9);
    // The top is a disc that covers the axis, yet the smallest radius is R and not 0: the points
    // are taken from the loops of the faces, and the loop of the top is the rim.
    EXPECT_NEAR(R, adRadial[0], 1e-6);
    EXPECT_NEAR(R + r, adRadial[1], 1e-6);
    // The range form over the wall and the top alone.
    const std::vector<AX_ELEMENT*> v = {m_vBoss[0].pWall, m_vBoss[0].pTop, m_vBoss[0].pFillet};
    // The end of the range is exclusive, so the fillet in third place is left out. That raises the
    // lower end from t to t + r, the height of the waist, and reduces the largest radius from R +
    // r to R.
    st_GetFacesMinMaxCylindricalCod(m_adTol[1], Axis(0), v.begin(), v.begin() + 2, adAxial, adRadial);
    EXPECT_NEAR(t + r, adAxial[0], 1e-9);
    EXPECT_NEAR(h, adAxial[1], 1e-9);
    EXPECT_NEAR(R, adRadial[1], 1e-6);
}

TEST_F(BossFaceSetTest, VerticesNormalsSurfaceKindsAndSenses)
{
    st_ElementIdSet zVertices;
    st_GetFacesAllVertex(Set({m_vBoss[0].pWall, m_vBoss[0].pTop}), &zVertices);
    EXPECT_EQ(2u, zVertices.size());  // the waist's and the rim's
    // The set is added to, not cleared: the two vertices found before stay, and the plate top
    // brings its four corners and one vertex on each root circle, eight in total.
    st_GetFacesAllVertex(Set({m_pPlateTop}), &zVertices);
    EXPECT_EQ(2u + 4u + 2u, zVertices.size());

    double adNormal[3] = {0, 0, 0};
    // Evaluated on the rim at parameter 0, with the top as the face. The rim also bounds the wall,
    // so the face has to be given to decide whose normal is meant; the top's points straight up.
    ASSERT_EQ(0, st_GetCurveFaceNormalVector(m_adTol, 0.0, m_apRim[0], m_vBoss[0].pTop, adNormal));
    EXPECT_NEAR(0.0, adNormal[0], 1e-9);
    EXPECT_NEAR(0.0, adNormal[1], 1e-9);
    EXPECT_NEAR(1.0, adNormal[2], 1e-9);

    struct Kind {
        AX_ELEMENT* pFace;
        bool bRevolution;
    };
    // The walls and the fillets count as surfaces of revolution, the flat faces do not, and that
    // includes the round top of the boss.
    for (const Kind& k : {Kind{m_vBoss[0].pWall, true}, Kind{m_vBoss[1].pFillet, true}, Kind{m_vBoss[0].pTop, false},
                          Kind{m_pPlateTop, false}, Kind{m_vSide[0], false}})
        EXPECT_EQ(k.bRevolution, st_IsFaceRevolutionNbf(k.pFace));

    struct Cmp {
        bool bFlip;
        int iSense;
        double u, w;
        bool bLess;
    };
    // With the flip, sense 1 orders ascending and -1 descending; without it the two are exchanged,
    // and 0 orders ascending. Equal values give false in both directions, as a strict ordering for
    // sorting requires.
    for (const Cmp& c : {Cmp{true, 1, 1, 2, true}, Cmp{true, -1, 1, 2, false}, Cmp{false, -1, 1, 2, true},
                         Cmp{false, 1, 1, 2, false}, Cmp{false, 0, 1, 2, true}, Cmp{true, 1, 2, 2, false},
                         Cmp{false, 1, 2, 2, false}})
        EXPECT_EQ(c.bLess, st_CompareInSense(c.bFlip, c.iSense, c.u, c.w)) << c.bFlip << c.iSense << c.u << c.w;
}

TEST_F(BossFaceSetTest, AnEdgeOnOneSideOfAFilletGivesTheOtherSide)
{
    // The fillet's loop: root, seam, waist, seam.
    AX_ELEMENT* pLoop = axtest::BrepListOf(m_vBoss[0].pFillet, AX_LIST_FACE_LOOP).at(0);
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vUvc.size());
    std::map<AX_ELEMENT*, AX_ELEMENT*> mUvcOf;
    AX_ELEMENT* apEdge[4];
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(0, ax_GetUvcEdge(vUvc[i], &apEdge[i]));
    }
    // Root and waist occur once in the loop, so the search is unambiguous; the seam occurs twice
    // and could not be located this way. A missing edge gives index 4, which the assertions below
    // catch before it is used.
    const size_t iRoot = static_cast<size_t>(std::find(apEdge, apEdge + 4, m_apRoot[0]) - apEdge);
    const size_t iWaist = static_cast<size_t>(std::find(apEdge, apEdge + 4, m_apWaist[0]) - apEdge);
    ASSERT_LT(iRoot, 4u);
    ASSERT_LT(iWaist, 4u);
    // The loop is cyclic: if the root is use 3, the use after it is 0.
    AX_ELEMENT* pAfterRoot = vUvc[(iRoot + 1) % 4];
    // Side 0 the waist alone; side 1 from the root on to the seam after it.
    AX_ELEMENT* aSide0[2] = {vUvc[iWaist], vUvc[iWaist]};
    AX_ELEMENT* aSide1[2] = {vUvc[iRoot], pAfterRoot};
    const int anSide[2] = {1, 1};
    AX_ELEMENT* const* const apSide[2] = {aSide0, aSide1};
    struct Case {
        const char* acName;
        AX_ELEMENT* pEdge;
        bool bSide;
        st_EdgeSet zOther;
    };
    // The answer is the set of edges of the side opposite to the one holding the asked edge. The
    // seam belongs to side 1 here, as its last edge, so it gives the waist just as the root does.
    const Case aCase[] = {
        {"the waist", m_apWaist[0], true, {m_apRoot[0], m_apFilletSeam[0]}},
        {"the root", m_apRoot[0], true, {m_apWaist[0]}},
        {"the seam", m_apFilletSeam[0], true, {m_apWaist[0]}},
        {"an edge of another face", m_apRim[0], false, {m_apRim[1]}},
    };
    for (const Case& c : aCase) {
        // On a hit the previous content is replaced. For an edge on neither side the set is left
        // alone, which is why the last row expects the second rim to be still there.
        st_EdgeSet zOther = {m_apRim[1]};
        EXPECT_EQ(c.bSide, st_IsSideEdgeOfFilletOrChamfer(c.pEdge, anSide, apSide, &zOther)) << c.acName;
        EXPECT_EQ(c.zOther, zOther) << c.acName;
        EXPECT_EQ(c.bSide, st_IsSideEdgeOfFilletOrChamfer(c.pEdge, anSide, apSide, nullptr)) << c.acName;
    }
    // An edge on both sides is on neither.
    AX_ELEMENT* aBoth[2] = {vUvc[iWaist], vUvc[(iWaist + 1) % 4]};
    AX_ELEMENT* const* const apBoth[2] = {aSide0, aBoth};
    EXPECT_FALSE(st_IsSideEdgeOfFilletOrChamfer(m_apWaist[0], anSide, apBoth, nullptr));

    // A chain whose last use is not on its loop comes round to its start.
    const QrvErrorLogScope zLog;
    // A use from the loop of the boss top. Walking on from the root never meets it, so the walk
    // has to notice that it is back at its start and fail, or it would go round forever.
    AX_ELEMENT* pForeign = axtest::BrepListOf(axtest::BrepListOf(m_vBoss[0].pTop, AX_LIST_FACE_LOOP).at(0),
                                              AX_LIST_LOOP_UVC).at(0);
    AX_ELEMENT* aLost[2] = {vUvc[iRoot], pForeign};
    AX_ELEMENT* const* const apLost[2] = {aSide0, aLost};
    EXPECT_THROW(st_IsSideEdgeOfFilletOrChamfer(m_apRoot[0], anSide, apLost, nullptr), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzUvcCurr != pzStartUvc"));
}

// Predicates and collectors on the plate.
class BossCollectorTest : public BossFaceSetTest {};

TEST_F(BossCollectorTest, TangentAndSharpEdgesAreToldApart)
{
    const double d = 1.0;
    struct Case {
        const char* acName;
        AX_ELEMENT* pEdge;
        int iConvexity;
        bool bAccepted;
    };
    // Convexity 0 asks for a tangent edge, 1 for a sharp convex one and -1 for a sharp concave
    // one. The rim is asked for all three and passes only as convex.
    const Case aCase[] = {
        {"waist, tangent", m_apWaist[0], 0, true},
        {"root, tangent", m_apRoot[1], 0, true},
        {"rim, tangent", m_apRim[0], 0, false},
        {"rim, convex", m_apRim[0], 1, true},
        {"rim, concave", m_apRim[0], -1, false},
        {"a plate edge, convex", Common(m_pPlateTop, m_vSide[0]), 1, true},
        {"a plate edge, tangent", Common(m_pPlateTop, m_vSide[0]), 0, false},
    };
    for (const Case& c : aCase) {
        const st_IsG1ContinuousEdge zIs{{m_adTol[0], m_adTol[1], m_adTol[2]}, d, c.iConvexity};
        // The face is passed as null because this predicate judges the edge alone.
        EXPECT_EQ(c.bAccepted, zIs(nullptr, c.pEdge)) << c.acName;
    }
    // The neighbours of the wall over tangent edges, and over convex ones.
    const st_IsG1ContinuousEdge zTangent{{m_adTol[0], m_adTol[1], m_adTol[2]}, d, 0};
    const st_IsG1ContinuousEdge zConvex{{m_adTol[0], m_adTol[1], m_adTol[2]}, d, 1};
    st_FaceSet zOut;
    st_EdgeSet zEdges;
    // The wall has three edges: the seam leads nowhere, the waist is tangent and leads to the
    // fillet, the rim is convex and leads to the top. The two predicates therefore split its
    // neighbours between them, and the same output sets can be used for both calls.
    st_CollectConnectedFacesIf(m_adTol, Set({m_vBoss[0].pWall}), {}, zTangent, &zOut, &zEdges);
    EXPECT_EQ(Set({m_vBoss[0].pFillet}), zOut);
    EXPECT_EQ(st_EdgeSet{m_apWaist[0]}, zEdges);
    st_CollectConnectedFacesIf(m_adTol, Set({m_vBoss[0].pWall}), {}, zConvex, &zOut, &zEdges);
    EXPECT_EQ(Set({m_vBoss[0].pTop}), zOut);
    EXPECT_EQ(st_EdgeSet{m_apRim[0]}, zEdges);

    // The sharp edges of a chamfer or fillet bottom: more than one, none
    // tangent, none concave.
    const st_IsChamferOrFilletOnBottom zBottom(m_adTol, 20.0, 0.0, d, 10.0, 10.0, Axis(0));
    struct List {
        const char* acName;
        std::vector<AX_ELEMENT*> v;
        bool bConvex;
    };
    // The order in the list does not matter: one tangent edge spoils it whether it comes first or
    // last. The two rims belong to different bosses, so the edges need not be connected.
    const List aList[] = {
        {"empty", {}, false},
        {"one sharp edge", {m_apRim[0]}, false},
        {"two sharp edges", {m_apRim[0], m_apRim[1]}, true},
        {"two sharp and a tangent edge", {m_apRim[0], m_apRim[1], m_apWaist[0]}, false},
        {"a tangent edge first", {m_apRoot[0], m_apRim[0], m_apRim[1]}, false},
    };
    for (const List& l : aList)
        EXPECT_EQ(l.bConvex, zBottom.IsConvexEdges(l.v)) << l.acName;
}

TEST_F(BossCollectorTest, PlanesVerticalToTheAxisAreThoseFacingAlongIt)
{
    const double up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    const double t = m_d.dThickness, h = m_d.dTop;
    {
        // These predicates are not const, because they keep the range of axial levels of the faces
        // they have accepted so far.
        st_IsVerticalPlaneToAxis zUp(m_adTol, 1.0, up);
        st_IsVerticalPlaneToAxis zDown(m_adTol, 1.0, down);
        // Without a mesh the face is given one, and keeps it.
        ASSERT_EQ(0, ax_RemoveFaceMesh(m_vBoss[0].pTop));
        EXPECT_TRUE(zUp(m_vBoss[0].pTop, nullptr));
        AX_MESH* pzMesh = nullptr;
        ASSERT_EQ(0, ax_GetFaceMesh(m_vBoss[0].pTop, &pzMesh));
        EXPECT_NE(nullptr, pzMesh);
        EXPECT_FALSE(zDown(m_vBoss[0].pTop, nullptr));
        EXPECT_TRUE(zDown(m_pPlateBottom, nullptr));
        EXPECT_FALSE(zUp(m_vBoss[0].pWall, nullptr));
        EXPECT_FALSE(zUp(m_vBoss[0].pFillet, nullptr));
        EXPECT_FALSE(zUp(m_vSide[0], nullptr));
        // Wall, fillet and side were refused and left the range alone, so after the one accepted
        // face both ends are h. The plate top accepted next pulls only the minimum down to t.
        EXPECT_NEAR(h, zUp.m_dMinAxial, 1e-9);
        EXPECT_NEAR(h, zUp.m_dMaxAxial, 1e-9);
        EXPECT_TRUE(zUp(m_pPlateTop, nullptr));
        EXPECT_NEAR(t, zUp.m_dMinAxial, 1e-9);
        EXPECT_NEAR(h, zUp.m_dMaxAxial, 1e-9);
        // Down the levels are measured along the direction.
        EXPECT_NEAR(0.0, zDown.m_dMaxAxial, 1e-9);
        // An excluded face is refused although it is flat and faces the right way.
        zUp.m_zExcludedFaces.insert(m_vBoss[1].pTop);
        EXPECT_FALSE(zUp(m_vBoss[1].pTop, nullptr));
    }
    {
        // Over the plane z = t: the plate's top lies on it, not above.
        const double adAtTop[3] = {5, 5, t}, adBelow[3] = {5, 5, t - 0.01};
        // The face has to lie above the plane of the given point, not on it. Lowering the point by
        // 0.01 is enough for the plate top to be accepted.
        st_IsParallelPlaneOverPlane zOverTop(m_adTol, 1.0, adAtTop, up);
        EXPECT_FALSE(zOverTop(m_pPlateTop, nullptr));
        EXPECT_TRUE(zOverTop(m_vBoss[0].pTop, nullptr));
        st_IsParallelPlaneOverPlane zOverBelow(m_adTol, 1.0, adBelow, up);
        EXPECT_TRUE(zOverBelow(m_pPlateTop, nullptr));
        // Without a point the reference level is 0.
        st_IsParallelPlaneOverPlane zOverOrigin(m_adTol, 1.0, nullptr, up);
        EXPECT_EQ(0.0, zOverOrigin.m_dReferenceLevel);
        EXPECT_FALSE(zOverOrigin(m_pPlateBottom, nullptr));
    }
    // The tops joined to the walls, and those above the plate.
    st_IsVerticalPlaneToAxis zUp(m_adTol, 1.0, up);
    st_FaceSet zOut;
    // The walls contribute the two tops, and the first fillet contributes the plate top over its
    // root. Wall and fillet also find each other over the waist but are refused as not flat.
    st_CollectConnectedFacesIf(m_adTol, Set({m_vBoss[0].pWall, m_vBoss[1].pWall, m_vBoss[0].pFillet}), {}, zUp,
                               &zOut, nullptr);
    EXPECT_EQ(Set({m_vBoss[0].pTop, m_vBoss[1].pTop, m_pPlateTop}), zOut);
    const double adAtTop[3] = {0, 0, t};
    st_IsParallelPlaneOverPlane zOver(m_adTol, 1.0, adAtTop, up);
    // The same seeds with the level added: the plate top lies at the reference height itself and
    // drops out.
    st_CollectConnectedFacesIf(m_adTol, Set({m_vBoss[0].pWall, m_vBoss[1].pWall, m_vBoss[0].pFillet}), {}, zOver,
                               &zOut, nullptr);
    EXPECT_EQ(Set({m_vBoss[0].pTop, m_vBoss[1].pTop}), zOut);
}

TEST_F(BossCollectorTest, EdgesNearTheAxisHaveBothEndsWithinTheLimit)
{
    const double r = m_d.dFillet, R = m_d.dRadius;
    // The fillet's seam runs from the plate (R + r) up to the wall (R).
    struct Case {
        const char* acName;
        AX_ELEMENT* pEdge;
        double dLimit;
        bool bNear;
    };
    // The limits are not treated alike at the two ends: a start exactly at the limit still counts
    // as near, an end exactly at it does not. The wall's seam has both ends at R, so with the
    // limit R it is refused because of its end, and 1e-6 more lets it through.
    const Case aCase[] = {
        {"fillet seam, limit beyond both", m_apFilletSeam[0], R + r + 0.01, true},
        {"fillet seam, its start at the limit", m_apFilletSeam[0], R + r, true},
        {"fillet seam, limit between its ends", m_apFilletSeam[0], R + r / 2, false},
        {"wall seam, its end at the limit", m_apWallSeam[0], R, false},
        {"wall seam, limit beyond", m_apWallSeam[0], R + 1e-6, true},
        {"the other boss' seam", m_apWallSeam[1], R + 1e-6, false},
    };
    for (const Case& c : aCase) {
        const st_IsNearEdgeFromAxis zNear(m_adTol, c.dLimit, Axis(0));
        EXPECT_EQ(c.bNear, zNear(nullptr, c.pEdge)) << c.acName;
    }
    const QrvErrorLogScope zLog;
    const st_IsNearEdgeFromAxis zNear(m_adTol, 1.0, Axis(0));
    // The edge is required here. The region growing asks its predicate without an edge, so this
    // predicate suits the collectors that go by edges but not that one.
    EXPECT_THROW(zNear(m_vBoss[0].pWall, nullptr), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzEdge != 0"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_IsNearEdgeFromAxis"));
}

TEST_F(BossCollectorTest, ARegionGrowsThroughAcceptedFacesOnly)
{
    const BossFaces& b = m_vBoss[0];
    // Membership of one boss and the plate top: from the boss top down to
    // the plate top and no further.
    st_FaceSet zAllowed = Boss0();
    zAllowed.insert(m_pPlateTop);
    st_IsInFaceSet zIn{{m_adTol[0], m_adTol[1], m_adTol[2]}, zAllowed};
    st_FaceSet zChecked, zCollected;
    // One face is added per round: top, wall, fillet, plate top. The next round offers the sides
    // and the second fillet, all are refused, and the growth ends. Refused faces are not marked as
    // checked, which is why both sets come out equal.
    st_CollectConnectedFacesRecursivelyIf(m_adTol, Set({b.pTop}), zIn, &zChecked, &zCollected);
    EXPECT_EQ(zAllowed, zCollected);
    EXPECT_EQ(zAllowed, zChecked);
    // Not in the set: everything else, reached from the plate bottom.
    st_NotPredicate<st_IsInFaceSet> zOut{zIn};
    zChecked.clear();
    // The boss top is put in beforehand and cannot be reached from the plate bottom. It has to be
    // among the expected faces because the collected set is added to, not cleared.
    zCollected = {b.pTop};
    st_CollectConnectedFacesRecursivelyIf(m_adTol, Set({m_pPlateBottom}), zOut, &zChecked, &zCollected);
    st_FaceSet zRest(m_vSide.begin(), m_vSide.end());
    zRest.insert({m_pPlateBottom, b.pTop, m_vBoss[1].pFillet, m_vBoss[1].pWall, m_vBoss[1].pTop});
    // The plate top is refused, so the second boss is reached only through
    // faces that are not in the allowed set: it is not reached at all.
    zRest.erase(m_vBoss[1].pFillet);
    zRest.erase(m_vBoss[1].pWall);
    zRest.erase(m_vBoss[1].pTop);
    EXPECT_EQ(zRest, zCollected);
    // An empty seed set leaves both sets as they were; planes facing up
    // from the walls: the walls are refused at once.
    const st_FaceSet zBefore = zCollected;
    st_CollectConnectedFacesRecursivelyIf(m_adTol, {}, zOut, &zChecked, &zCollected);
    EXPECT_EQ(zBefore, zCollected);
    const double up[3] = {0, 0, 1};
    st_IsVerticalPlaneToAxis zUp(m_adTol, 1.0, up);
    zChecked.clear();
    zCollected.clear();
    // Both seeds are refused in the first round, so the growth stops before it looks at any
    // neighbour, and the tops next to the walls are not found.
    st_CollectConnectedFacesRecursivelyIf(m_adTol, Set({b.pWall, m_vBoss[1].pWall}), zUp, &zChecked, &zCollected);
    EXPECT_TRUE(zCollected.empty());
    // The seeds need not be connected. Both are accepted, and their neighbours, walls, fillets and
    // sides, are refused in the second round.
    st_CollectConnectedFacesRecursivelyIf(m_adTol, Set({b.pTop, m_pPlateTop}), zUp, &zChecked, &zCollected);
    EXPECT_EQ(Set({b.pTop, m_pPlateTop}), zCollected);

    const QrvErrorLogScope zLog;
    EXPECT_THROW(st_CollectConnectedFacesRecursivelyIf(m_adTol, Set({b.pTop}), zUp, nullptr, &zCollected),
                 KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzCheckedFaceSet != 0"));
}

// Counts the faces it is asked about.
struct CountingPredicate {
    int n = 0;
    bool operator()(AX_ELEMENT*, AX_ELEMENT*)
    {
        ++n;
        // Accepting each face makes the count depend only on which questions the collector asks.
        return true;
    }
};

TEST_F(BossCollectorTest, ConvexNeighboursWithAllTheirEdgesOrEachOnce)
{
    const BossFaces& b = m_vBoss[0];
    const double d = 1.0;
    struct Case {
        const char* acName;
        int iConvex;
        st_FaceSet zSeeds, zExcluded, zExpected;
    };
    st_FaceSet zSides(m_vSide.begin(), m_vSide.end());
    st_FaceSet zBox = zSides;
    zBox.insert({m_pPlateTop, m_pPlateBottom});
    // With tangent edges taken directly, the fillet is a neighbour of the wall for either
    // convexity, and only the top over the convex rim depends on it. The plate top likewise
    // reaches its sides over convex edges and the fillets over tangent ones.
    const Case aCase[] = {
        {"the wall, convex or tangent", 1, {b.pWall}, {}, {b.pFillet, b.pTop}},
        {"the wall, concave or tangent", -1, {b.pWall}, {}, {b.pFillet}},
        {"the wall, its fillet excluded", 1, {b.pWall}, {b.pFillet}, {b.pTop}},
        {"the four sides", 1, zSides, {}, zBox},
        {"the plate top", 1, {m_pPlateTop}, {}, [&] {
             st_FaceSet z = zSides;
             z.insert({b.pFillet, m_vBoss[1].pFillet});
             return z;
         }()},
    };
    for (const Case& c : aCase) {
        st_FaceSet zOut = {m_pPlateBottom};
        // The list is filled beforehand and must come back empty: it is cleared at the start, and
        // the step over a fillet is not taken when tangent edges are accepted directly.
        std::vector<AX_ELEMENT*> vFillet = {b.pFillet};
        st_AcceptAnyFace zAny;
        st_CollectConnectedFacesWithConvexityOverFilletIf(m_adTol, 0.0, d, 10.0, c.iConvex, true, c.zSeeds,
                                                          c.zExcluded, zAny, nullptr, &zOut, &vFillet);
        EXPECT_EQ(c.zExpected, zOut) << c.acName;
        EXPECT_TRUE(vFillet.empty()) << c.acName;
    }
    // The box's sides reach the top and the bottom over four edges each,
    // and each other over the four vertical edges: with an edge set every
    // one of those twelve edges is asked about and kept, without one each
    // face only until it is taken.
    CountingPredicate zWithEdges, zWithout;
    st_FaceSet zOut;
    std::vector<AX_ELEMENT*> vFillet;
    st_EdgeSet zEdges;
    st_CollectConnectedFacesWithConvexityOverFilletIf(m_adTol, 0.0, d, 10.0, 1, true, zSides, {}, zWithEdges, &zEdges,
                                                      &zOut, &vFillet);
    EXPECT_EQ(zBox, zOut);
    EXPECT_EQ(12u, zEdges.size());
    // Four sides with four edges each give 16 questions. The distinct edges are four at the top,
    // four at the bottom and four vertical ones, which makes 12.
    EXPECT_EQ(16, zWithEdges.n);  // each vertical edge from both sides
    st_CollectConnectedFacesWithConvexityOverFilletIf(m_adTol, 0.0, d, 10.0, 1, true, zSides, {}, zWithout, nullptr,
                                                      &zOut, &vFillet);
    EXPECT_EQ(zBox, zOut);
    // One question for each face of the box. Without an edge set a face already collected is
    // skipped before its edge is classified, so it is not asked about again from the next side.
    EXPECT_EQ(6, zWithout.n);

    const QrvErrorLogScope zLog;
    st_AcceptAnyFace zAny;
    // Convexity 0 is refused by the first check, before the outputs are cleared.
    EXPECT_THROW(st_CollectConnectedFacesWithConvexityOverFilletIf(m_adTol, 0.0, d, 10.0, 0, true, zSides, {}, zAny,
                                                                   nullptr, &zOut, &vFillet),
                 KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("fConvexForCheck == 1 || fConvexForCheck == -1"));
}

// Reads the convexity flag whenever it is asked.
struct FlagRecorder {
    std::vector<int>* pv;
    bool operator()(AX_ELEMENT*, AX_ELEMENT*)
    {
        // The flag is read during the call, since it is put back before the collector returns. The
        // vector belongs to the test and must outlive the recorder.
        pv->push_back(sp_GetSimpConvexFlag());
        return true;
    }
};

TEST_F(BossCollectorTest, TheConvexityFlagIsSetForTheFilletStepAndGivenBack)
{
    // Over a tangent edge without taking it directly, the neighbour is
    // judged as a fillet under the flag of the asked convexity (2 for
    // concave); whatever the judgement gives, or if it fails, the flag is
    // back afterwards and a failure is recorded under the collectors.
    const QrvErrorLogScope zLog;
    for (int iConvex : {-1, 1}) {
        SCOPED_TRACE(iConvex);
        ASSERT_EQ(0, sp_SetSimpConvexFlag(0));
        std::vector<int> vFlag;
        FlagRecorder zRecord{&vFlag};
        st_FaceSet zOut;
        std::vector<AX_ELEMENT*> vFillet;
        // Both outcomes are allowed, a result or a failure inside the fillet check. What has to
        // hold in either case is that the flag is 0 afterwards.
        try {
            st_CollectConnectedFacesWithConvexityOverFilletIf(m_adTol, 0.0, 1.0, 10.0, iConvex, false,
                                                              Set({m_vBoss[0].pWall}), {}, zRecord, nullptr, &zOut,
                                                              &vFillet);
            // A flag of 0 is also valid, because a sharp edge is judged outside the fillet step.
            // Asked for convex, the rim leads to the top and its question is recorded with 0;
            // asked for concave, the question about the plate top is recorded with 2.
            for (int iFlag : vFlag)
                EXPECT_TRUE(iFlag == 0 || iFlag == (iConvex == 1 ? 1 : 2)) << iFlag;
            // The concave fillet at the root is crossed to the plate's top
            // only when concave faces are asked for; convex, the wall's top.
            if (iConvex == -1) {
                // The wall reaches the fillet over the tangent waist, the opposite side of the
                // fillet is the root, and behind the root lies the plate top. The fillet is listed
                // separately and is not a collected face.
                EXPECT_EQ(Set({m_pPlateTop}), zOut);
                EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vBoss[0].pFillet}, vFillet);
            } else {
                EXPECT_EQ(Set({m_vBoss[0].pTop}), zOut);
                EXPECT_TRUE(vFillet.empty());
            }
        } catch (const KxuException&) {
            EXPECT_TRUE(QrvErrorLogScope::HasName("st_GetEdgeConnectedFacesOverFilletIf"));
            EXPECT_TRUE(QrvErrorLogScope::HasName("st_CollectConnectedFacesWithConvexityOverFilletIf"));
        }
        EXPECT_EQ(0, sp_GetSimpConvexFlag());
        // The log is emptied after each round so that names recorded in one round cannot satisfy
        // the checks of the next.
        QrvErrorLogScope::Clear();
    }
    // The fillet predicates switch the flag for their call alone.
    ASSERT_EQ(0, sp_SetSimpConvexFlag(0));
    const st_IsChamferOrFilletOnBottom zBottom(m_adTol, 20.0, 0.0, 1.0, 10.0, 10.0, Axis(0));
    const st_IsConvexChamferOrFillet zConvex(m_adTol, 0.0, 1.0, 10.0, 10.0);
    // The root fillet is a concave fillet at the bottom reached over either
    // of its sides; over its seam, no side, it is none; it is never a
    // convex fillet.
    struct Case {
        AX_ELEMENT* pEdge;
        bool bBottom;
    };
    for (const Case& c : {Case{m_apRoot[0], true}, Case{m_apWaist[0], true}, Case{m_apFilletSeam[0], false}}) {
        try {
            EXPECT_EQ(c.bBottom, zBottom(m_vBoss[0].pFillet, c.pEdge));
        } catch (const KxuException&) {
            EXPECT_TRUE(QrvErrorLogScope::HasName("st_IsChamferOrFilletOnBottom"));
        }
        EXPECT_EQ(0, sp_GetSimpConvexFlag());
        try {
            EXPECT_FALSE(zConvex(m_vBoss[0].pFillet, c.pEdge));
        } catch (const KxuException&) {
            EXPECT_TRUE(QrvErrorLogScope::HasName("st_IsConvexChamferOrFillet"));
        }
        EXPECT_EQ(0, sp_GetSimpConvexFlag());
    }
    QrvErrorLogScope::Clear();
    // The edge is needed to tell from which side the fillet is reached, so a missing one is an
    // error and not a refusal.
    EXPECT_THROW(zConvex(m_vBoss[0].pFillet, nullptr), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzEdge != 0"));
    EXPECT_THROW(zBottom(nullptr, m_apRoot[0]), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzFace != 0"));
    EXPECT_EQ(0, sp_GetSimpConvexFlag());
}

TEST_F(BossCollectorTest, SeedsAreWalkedInElementIdOrder)
{
    st_FaceSet zSet;
    for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
        zSet.insert(p);
    // The vector holds a face already, which would make it one longer than the set if the copy
    // were appended.
    std::vector<AX_ELEMENT*> v = {m_pPlateTop};
    st_CopySetToVectorAndSort(zSet, v);
    ASSERT_EQ(zSet.size(), v.size());
    for (size_t i = 1; i < v.size(); ++i)
        EXPECT_LT(KelCompareIdElementPtr::IdOf(v[i - 1]), KelCompareIdElementPtr::IdOf(v[i]));
}

// The sphere corner of the box with three fillets.
class BossSphereTest : public bossrec::BossPlateFixture {};

TEST_F(BossSphereTest, OnlyTheSphereCornerIsASphere)
{
    // The plate is not built here; the body is a new one holding the box alone, so the walk over
    // its faces below meets no boss.
    m_pzBody = NewBody();
    const fic3::ThreeFilletCorner z = fic3::ThreeFilletCornerBuilder(m_pzBody).Build(2.0, 1.5, 1.0, 0.25);
    ASSERT_NE(nullptr, z.pCorner);
    NF_SURFACE* pzNbf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pCorner, &pzNbf));
    // The corner's geometry is prepared before the predicate is built and asked: first its type is
    // set, then the analytic surface is attached.
    ASSERT_EQ(0, ac_SetNbfType(pzNbf, 4));
    ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pzNbf));
    const st_IsSphere zIs{{m_adTol[0], m_adTol[1], m_adTol[2]}};
    int nSphere = 0;
    for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
        const bool bSphere = zIs(pFace, nullptr);
        EXPECT_EQ(pFace == z.pCorner, bSphere);
        // A sphere must not count as a surface of revolution at the same time, and the other way
        // round, or a face would fall into both kinds.
        EXPECT_FALSE(st_IsFaceRevolutionNbf(pFace) && bSphere);
        nSphere += bSphere ? 1 : 0;
    }
    // The count makes sure that the corner was among the faces walked; the comparison in the loop
    // would also hold if it were missing.
    EXPECT_EQ(1, nSphere);
    // Grown from a fillet through spheres: the fillet is refused, nothing
    // is collected; from the corner: the corner alone.
    st_FaceSet zChecked, zCollected;
    st_CollectConnectedFacesRecursivelyIf(m_adTol, Set({z.apFillet[0]}), zIs, &zChecked, &zCollected);
    EXPECT_TRUE(zCollected.empty());
    // Refusing one seed does not stop the growth from the other. The neighbours of the corner are
    // looked at in the second round and refused. The two sets can be used again because the call
    // before left them empty.
    st_CollectConnectedFacesRecursivelyIf(m_adTol, Set({z.pCorner, z.apFillet[1]}), zIs, &zChecked, &zCollected);
    EXPECT_EQ(Set({z.pCorner}), zCollected);
}

}  // namespace
