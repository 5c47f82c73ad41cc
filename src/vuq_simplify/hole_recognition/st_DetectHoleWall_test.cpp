// Hole walls found from the shape of the SLoops of bodies built with the
// kernel's builders and S-brep: a plate with a square through hole, a
// drilled plate, a pocket with a boss in its floor, the round-hole plate
// with a filleted edge, and a plain box. Then the loop-shape rules on
// hand-made oriented edges.
#include "vuq_simplify/hole_recognition/st_DetectHoleWall.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/HolePlateTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// What a face is to a hole after the detection: -1 nothing, 0 non-hole,
// 1 wall, 2 wall by an inner loop, 3 fringe.
int MarkOf(AX_ELEMENT* pzFace)
{
    int iType = -7;
    EXPECT_EQ(0, st_GetHoleSearchType(pzFace, &iType));
    if (iType == ST_SEARCH_WALL && st_IsWallByInnerLoop(pzFace))
        return ST_MARK_WALL_BY_INNER_LOOP;
    return iType;
}

AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzSFace = nullptr;
    EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
    return pzSFace;
}

std::set<AX_ELEMENT*> Related(int (*fn)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, fn(pzSFace, &n, &apz));
    const std::vector<AX_ELEMENT*> v = sbreptest::Take(n, apz);
    return std::set<AX_ELEMENT*>(v.begin(), v.end());
}

class HoleWallBodyTest : public attrtest::AttributeModelFixture {
protected:
    _AX_BODY* Body()
    {
        m_pzBody = AddBody(1);
        return m_pzBody;
    }

    // The S-brep, then the detection over the whole body.
    bool Detect()
    {
        AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
        EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.01, 1.0, 20.0, 1, 1));
        m_vFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE);
        bool bFound = false;
        EXPECT_EQ(0, st_DetectHoleWallByLocalSLoopShape(pzBody, &bFound));
        return bFound;
    }

    // Every face of the body whose mark is not the expected one, by index.
    void ExpectMarks(const std::map<AX_ELEMENT*, int>& mExpected, int iOthers, const char* acBody)
    {
        for (size_t i = 0; i < m_vFace.size(); ++i) {
            const auto it = mExpected.find(m_vFace[i]);
            EXPECT_EQ(it != mExpected.end() ? it->second : iOthers, MarkOf(m_vFace[i])) << acBody << " face " << i;
        }
    }

    std::vector<AX_ELEMENT*> FacesWithLoops(size_t nLoop) const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzFace : m_vFace)
            if (axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).size() == nLoop)
                v.push_back(pzFace);
        return v;
    }

    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

TEST_F(HoleWallBodyTest, TheWallsOfASquareThroughHoleHangUnderTopAndBottom)
{
    rmplate::PlateBuilder zBuilder(Body());
    std::vector<AX_ELEMENT*> vWall;
    ASSERT_TRUE(zBuilder.Build(1, &vWall));
    ASSERT_EQ(4u, vWall.size());
    EXPECT_TRUE(Detect());
    const std::vector<AX_ELEMENT*> vCap = FacesWithLoops(2);
    ASSERT_EQ(2u, vCap.size()) << "top and bottom carry the hole's rim";
    std::map<AX_ELEMENT*, int> mExpected;
    for (AX_ELEMENT* pzWall : vWall)
        mExpected[pzWall] = ST_MARK_WALL_BY_INNER_LOOP;
    for (AX_ELEMENT* pzCap : vCap)
        mExpected[pzCap] = ST_MARK_NON_HOLE;
    ExpectMarks(mExpected, ST_SEARCH_NONE, "square hole");
    std::set<AX_ELEMENT*> setWallSFace;
    for (AX_ELEMENT* pzWall : vWall)
        setWallSFace.insert(SFaceOf(pzWall));
    for (AX_ELEMENT* pzCap : vCap)
        EXPECT_EQ(setWallSFace, Related(st_GetSFaceGeneralHoleChild, SFaceOf(pzCap)));
    for (AX_ELEMENT* pzWall : vWall) {
        EXPECT_EQ(2u, Related(st_GetSFaceGeneralHoleParent, SFaceOf(pzWall)).size());
        EXPECT_TRUE(Related(st_GetSFaceGeneralHoleChild, SFaceOf(pzWall)).empty());
    }
}

TEST_F(HoleWallBodyTest, TheDrilledWallIsTheOnlyWall)
{
    rmdrill::DrilledPlateBuilder zBuilder(Body());
    AX_ELEMENT* const pzHole = zBuilder.Build(0.5);
    ASSERT_NE(nullptr, pzHole);
    EXPECT_TRUE(Detect());
    const std::vector<AX_ELEMENT*> vCap = FacesWithLoops(2);
    ASSERT_EQ(2u, vCap.size());
    std::map<AX_ELEMENT*, int> mExpected = {{pzHole, ST_MARK_WALL_BY_INNER_LOOP}};
    for (AX_ELEMENT* pzCap : vCap) {
        mExpected[pzCap] = ST_MARK_NON_HOLE;
        EXPECT_EQ(std::set<AX_ELEMENT*>{SFaceOf(pzHole)}, Related(st_GetSFaceGeneralHoleChild, SFaceOf(pzCap)));
    }
    ExpectMarks(mExpected, ST_SEARCH_NONE, "drilled plate");
}

TEST_F(HoleWallBodyTest, APocketsWallsAreWallsAndTheBossInItsFloorIsAProtrusion)
{
    axtest::BrepBodyBuilder b(Body());
    const steptest::BossInPocket z = steptest::AddBossInPocket(b);
    EXPECT_TRUE(Detect());
    std::map<AX_ELEMENT*, int> mExpected = {{z.pzTop, ST_MARK_NON_HOLE}};
    std::set<AX_ELEMENT*> setPocket, setBoss;
    for (AX_ELEMENT* pzWall : z.apzPocketWall) {
        mExpected[pzWall] = ST_MARK_WALL_BY_INNER_LOOP;
        setPocket.insert(SFaceOf(pzWall));
    }
    for (AX_ELEMENT* pzWall : z.apzBossWall)
        setBoss.insert(SFaceOf(pzWall));
    // The floor only parents a protrusion: it stays unmarked, as do the
    // boss's walls, whose mark is a protrusion mark of its own.
    ExpectMarks(mExpected, ST_SEARCH_NONE, "pocket");
    EXPECT_EQ(setPocket, Related(st_GetSFaceGeneralHoleChild, SFaceOf(z.pzTop)));
    EXPECT_TRUE(Related(st_GetSFaceGeneralHoleChild, SFaceOf(z.pzFloor)).empty());
    EXPECT_EQ(setBoss, Related(st_GetSFaceProtrusionChild, SFaceOf(z.pzFloor)));
    EXPECT_TRUE(Related(st_GetSFaceProtrusionChild, SFaceOf(z.pzTop)).empty());
}

TEST_F(HoleWallBodyTest, AThroughSlotIsFoundFromTheRightTurnsOfTheCapsOuterLoops)
{
    // The slot's rim is part of the outer loop of the front and the back:
    // the loop turns right around it, and the wall marks are plain ones.
    for (bool bReverse : {false, true}) {
        axtest::BrepBodyBuilder b(Body());
        const steptest::SlottedBlock z = steptest::AddSlottedBlock(b, {}, bReverse);
        EXPECT_TRUE(Detect()) << bReverse;
        std::vector<AX_ELEMENT*> vCap;
        for (AX_ELEMENT* pzFace : m_vFace)
            if (axtest::BrepListOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size() == 8)
                vCap.push_back(pzFace);
        ASSERT_EQ(2u, vCap.size());
        const std::set<AX_ELEMENT*> setSlot = {SFaceOf(z.apzWall[0]), SFaceOf(z.apzWall[1]), SFaceOf(z.pzFloor)};
        std::map<AX_ELEMENT*, int> mExpected = {
            {z.apzWall[0], ST_MARK_WALL}, {z.apzWall[1], ST_MARK_WALL}, {z.pzFloor, ST_MARK_WALL}};
        for (AX_ELEMENT* pzCap : vCap) {
            mExpected[pzCap] = ST_MARK_NON_HOLE;
            EXPECT_EQ(setSlot, Related(st_GetSFaceGeneralHoleChild, SFaceOf(pzCap))) << bReverse;
        }
        ExpectMarks(mExpected, ST_SEARCH_NONE, bReverse ? "slot, reversed" : "slot");
    }
}

TEST_F(HoleWallBodyTest, ARibFromTheEdgeIsAProtrusionOfThePlateTopAndABendOfTheFront)
{
    // The plate top's loop runs round the rib's foot across concave edges:
    // the three rib walls are its protrusions. The front, one face with the
    // rib's end, turns right at the two foot corners: on its own loop the
    // plate top and the rib's side walls bend round like a rim across
    // convex edges, so the local shape alone takes them as walls of it.
    axtest::BrepBodyBuilder b(Body());
    const steptest::URibPlate z = steptest::AddURibPlate(b);
    AX_ELEMENT* const pzFront = z.Face(1);
    EXPECT_TRUE(Detect());
    ExpectMarks({{pzFront, ST_MARK_NON_HOLE},
                 {z.pzPlateTop, ST_MARK_WALL},
                 {z.apzWall[0], ST_MARK_WALL},
                 {z.apzWall[2], ST_MARK_WALL}},
                ST_SEARCH_NONE, "rib");
    const std::set<AX_ELEMENT*> setRib = {SFaceOf(z.apzWall[0]), SFaceOf(z.apzWall[1]), SFaceOf(z.apzWall[2])};
    EXPECT_EQ(setRib, Related(st_GetSFaceProtrusionChild, SFaceOf(z.pzPlateTop)));
    EXPECT_TRUE(Related(st_GetSFaceGeneralHoleChild, SFaceOf(z.pzPlateTop)).empty());
    const std::set<AX_ELEMENT*> setFrontChild = {SFaceOf(z.pzPlateTop), SFaceOf(z.apzWall[0]), SFaceOf(z.apzWall[2])};
    EXPECT_EQ(setFrontChild, Related(st_GetSFaceGeneralHoleChild, SFaceOf(pzFront)));
}

TEST_F(HoleWallBodyTest, ABossAloneAndAPlainBoxHaveNoWall)
{
    struct Case {
        const char* acName;
        bool bBoss;
    };
    for (const Case& c : {Case{"boss", true}, Case{"box", false}}) {
        axtest::BrepBodyBuilder b(Body());
        steptest::Polyhedron zPoly;
        std::vector<AX_ELEMENT*> vBossWall;
        if (c.bBoss) {
            // A 4 x 4 x 1 plate with a 2 x 2 x 1 boss on its top.
            zPoly.vCorner = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1},
                             {1, 1, 1}, {3, 1, 1}, {3, 3, 1}, {1, 3, 1}, {1, 1, 2}, {3, 1, 2}, {3, 3, 2}, {1, 3, 2}};
            zPoly.vFace = {{{0, 3, 2, 1}, {}}, {{0, 1, 5, 4}, {}},   {{1, 2, 6, 5}, {}},   {{2, 3, 7, 6}, {}},
                           {{3, 0, 4, 7}, {}}, {{4, 5, 6, 7}, {{8, 11, 10, 9}}},
                           {{8, 9, 13, 12}, {}}, {{9, 10, 14, 13}, {}}, {{10, 11, 15, 14}, {}}, {{11, 8, 12, 15}, {}},
                           {{12, 13, 14, 15}, {}}};
        } else {
            zPoly = steptest::Prism({{0, 0}, {3, 0}, {3, 1}, {0, 1}}, 2);
        }
        const steptest::BuiltBody z = steptest::AddPolyhedron(b, zPoly);
        EXPECT_FALSE(Detect()) << c.acName;
        ExpectMarks({}, ST_SEARCH_NONE, c.acName);
        if (c.bBoss) {
            std::set<AX_ELEMENT*> setBoss;
            for (size_t i = 6; i < 10; ++i)
                setBoss.insert(SFaceOf(z.Face(i)));
            EXPECT_EQ(setBoss, Related(st_GetSFaceProtrusionChild, SFaceOf(z.Face(5))));
        }
    }
}

TEST_F(HoleWallBodyTest, TheFilletedPlateHasOnlyItsRoundHoleAsWall)
{
    rhplate::RoundHolePlateBuilder zBuilder(Body());
    std::vector<AX_ELEMENT*> vHole;
    ASSERT_TRUE(zBuilder.Build(2, &vHole));
    ASSERT_EQ(2u, vHole.size());
    EXPECT_TRUE(Detect());
    const std::vector<AX_ELEMENT*> vCap = FacesWithLoops(3);
    ASSERT_EQ(2u, vCap.size()) << "top and bottom carry both rims";
    std::map<AX_ELEMENT*, int> mExpected;
    std::set<AX_ELEMENT*> setHole;
    for (AX_ELEMENT* pzWall : vHole) {
        mExpected[pzWall] = ST_MARK_WALL_BY_INNER_LOOP;
        setHole.insert(SFaceOf(pzWall));
    }
    for (AX_ELEMENT* pzCap : vCap) {
        mExpected[pzCap] = ST_MARK_NON_HOLE;
        EXPECT_EQ(setHole, Related(st_GetSFaceGeneralHoleChild, SFaceOf(pzCap)));
    }
    // The fillet rounds a convex outer edge: it bounds no hole, and the
    // end faces beside it meet no concave edge, so no wall pair is found.
    ExpectMarks(mExpected, ST_SEARCH_NONE, "filleted plate");
}

// The shape of each SLoop of an SFace: per record its neighbour and the
// class of its oriented edges (all alike in these bodies).
std::vector<std::pair<AX_ELEMENT*, int>> ShapeOf(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzSFace, bool* pbInner)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    int* aeDir = nullptr;
    EXPECT_EQ(0, ax_GetSFaceAllFace(pzSFace, &nFace, &apzFace, &aeDir));
    const std::vector<AX_ELEMENT*> vFace = sbreptest::Take(nFace, apzFace);
    const std::vector<int> vDir(aeDir, aeDir + nFace);
    void* pv = aeDir;
    ax_free(&pv);
    ST_SLOOP_SHAPE shape;
    EXPECT_EQ(0, st_GetSLoopAllEdgeWithDirection(pzSLoop, nFace, vFace.data(), vDir.data(), &shape));
    std::vector<std::pair<AX_ELEMENT*, int>> v;
    *pbInner = !shape.empty();
    for (const ST_STEDGE_SHAPE& r : shape) {
        EXPECT_EQ(1u, r.m_vecOrientedEdge.size());
        for (const ST_ORIENTED_EDGE& oe : r.m_vecOrientedEdge) {
            v.emplace_back(r.pzNeighbor, oe.iShapeClass);
            if (oe.iInnerLoop != 1)
                *pbInner = false;
        }
    }
    return v;
}

std::vector<AX_ELEMENT*> SLoopsOf(AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &n, &apz));
    return sbreptest::Take(n, apz);
}

TEST_F(HoleWallBodyTest, TheSlotsRimIsTheRightTurnOfTheFrontsLoop)
{
    axtest::BrepBodyBuilder b(Body());
    const steptest::SlottedBlock z = steptest::AddSlottedBlock(b);
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.01, 1.0, 20.0, 1, 1));
    const std::set<AX_ELEMENT*> setSlot = {SFaceOf(z.apzWall[0]), SFaceOf(z.apzWall[1]), SFaceOf(z.pzFloor)};
    int nCap = 0;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
        AX_ELEMENT* const pzSFace = SFaceOf(pzFace);
        const std::vector<AX_ELEMENT*> vSLoop = SLoopsOf(pzSFace);
        ASSERT_EQ(1u, vSLoop.size());
        bool bInner = true;
        const auto vShape = ShapeOf(vSLoop[0], pzSFace, &bInner);
        EXPECT_FALSE(bInner);
        if (vShape.size() != 8) {
            // Every other face is a rectangle: four left turns.
            EXPECT_EQ(4u, vShape.size());
            for (const auto& e : vShape)
                EXPECT_EQ(ST_TURN_CONVEX, e.second);
            continue;
        }
        // A cap: the three edges round the slot turn right, the five
        // others left.
        ++nCap;
        std::set<AX_ELEMENT*> setRight;
        int nLeft = 0;
        for (const auto& e : vShape) {
            if (e.second == ST_TURN_CONCAVE)
                setRight.insert(e.first);
            else if (e.second == ST_TURN_CONVEX)
                ++nLeft;
        }
        EXPECT_EQ(setSlot, setRight);
        EXPECT_EQ(5, nLeft);
    }
    EXPECT_EQ(2, nCap);
}

TEST_F(HoleWallBodyTest, AWallMustMeetTheRimOnItsOuterLoop)
{
    axtest::BrepBodyBuilder b(Body());
    const steptest::BossInPocket z = steptest::AddBossInPocket(b);
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.01, 1.0, 20.0, 1, 1));
    // The STEdge of the face's SFace towards the other face.
    auto stedge = [](AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo) -> AX_ELEMENT* {
        for (AX_ELEMENT* pzSLoop : SLoopsOf(SFaceOf(pzFrom))) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
            for (AX_ELEMENT* pzSTEdge : sbreptest::Take(n, apz)) {
                AX_ELEMENT* pzPartner = nullptr;
                AX_ELEMENT* pzSFace = nullptr;
                EXPECT_EQ(0, ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzSFace));
                if (pzSFace == SFaceOf(pzTo))
                    return pzSTEdge;
            }
        }
        ADD_FAILURE() << "no STEdge between the faces";
        return nullptr;
    };
    struct Case {
        const char* acName;
        AX_ELEMENT *pzFrom, *pzTo;
        bool bOuter;
    };
    const Case aCase[] = {
        {"the top seen from a pocket wall: the rim is its inner loop", z.apzPocketWall[0], z.pzTop, false},
        {"the floor seen from a pocket wall", z.apzPocketWall[0], z.pzFloor, true},
        {"the floor seen from the boss: its inner loop", z.apzBossWall[1], z.pzFloor, false},
        {"a pocket wall seen from the top: one loop", z.pzTop, z.apzPocketWall[2], true},
    };
    for (const Case& c : aCase) {
        bool bOuter = !c.bOuter;
        EXPECT_EQ(0, st_IsConnectingAtOuterLoop(stedge(c.pzFrom, c.pzTo), c.pzTo, &bOuter)) << c.acName;
        EXPECT_EQ(c.bOuter, bOuter) << c.acName;
    }
    // The rim of the pocket is an inner loop of the top: its walls need no
    // turn to be walls.
    for (AX_ELEMENT* pzSLoop : SLoopsOf(SFaceOf(z.pzTop))) {
        bool bInner = false;
        const auto vShape = ShapeOf(pzSLoop, SFaceOf(z.pzTop), &bInner);
        ASSERT_EQ(4u, vShape.size());
        for (const auto& e : vShape)
            EXPECT_EQ(bInner ? ST_TURN_CONCAVE : ST_TURN_CONVEX, e.second);
    }
}

// ---- Loop-shape rules on hand-made oriented edges ----

ST_ORIENTED_EDGE EdgeWithConvexities(std::initializer_list<int> liConvexity)
{
    ST_ORIENTED_EDGE e;
    for (int i : liConvexity) {
        ST_LOOP_SAMPLE s;
        s.iConvexity = i;
        e.vSample.push_back(s);
    }
    return e;
}

TEST(LoopShapeClassTest, TheSampleTurnsGiveTheEdgeClass)
{
    struct Case {
        const char* acName;
        std::initializer_list<int> liConvexity;
        int iStrict, iLoose; // the class after a strict and after a non-strict pass
    };
    const Case aCase[] = {
        {"a concave start", {2, 0, 0}, 2, 2},
        {"a concave end", {0, 1, 2}, 2, 2},
        {"a convex inner sample", {0, 1, 0}, 0, 1},
        {"a convex start, the rest concave", {1, 2, 2}, 2, 2},
        {"a convex start, one undetermined after concave", {1, 2, 0}, 0, 1},
        {"a convex start alone", {1}, 0, 1},
        {"a concave inner sample", {0, 2, 0}, 2, 2},
        {"nothing determined", {0, 0, 0}, 0, 0},
    };
    for (const Case& c : aCase) {
        ST_ORIENTED_EDGE e = EdgeWithConvexities(c.liConvexity);
        EXPECT_EQ(0, st_CheckLoopShapeConvexity4Edge(&e, true));
        EXPECT_EQ(c.iStrict, e.iShapeClass) << c.acName;
        ST_ORIENTED_EDGE f = EdgeWithConvexities(c.liConvexity);
        EXPECT_EQ(0, st_CheckLoopShapeConvexity4Edge(&f, false));
        EXPECT_EQ(c.iLoose, f.iShapeClass) << c.acName;
    }
}

// Three samples on the plane z = 0 with the normal +z: a straight chord
// along x, then one turned by the angle (left for a positive one).
ST_ORIENTED_EDGE BentEdge(double dDegrees)
{
    const double a = dDegrees * M_PI / 180.0;
    const double aadPoint[3][3] = {{0, 0, 0}, {1, 0, 0}, {1 + std::cos(a), std::sin(a), 0}};
    ST_ORIENTED_EDGE e;
    for (const auto& p : aadPoint) {
        ST_LOOP_SAMPLE s;
        std::copy(p, p + 3, s.adPoint);
        s.adNormal[2] = 1.0;
        e.vSample.push_back(s);
    }
    for (size_t k = 0; k + 1 < e.vSample.size(); ++k) {
        const double* p = e.vSample[k].adPoint;
        const double* q = e.vSample[k + 1].adPoint;
        e.m_vecDirVecBetweenSamplePoint.push_back({q[0] - p[0], q[1] - p[1], q[2] - p[2]});
    }
    return e;
}

TEST(LoopShapeClassTest, ATurnAboutTheNormalIsClassifiedPastFiveDegrees)
{
    struct Case {
        double dDegrees;
        int iMiddle;
    };
    const Case aCase[] = {{4.0, 0}, {6.0, 1}, {-6.0, 2}, {90.0, 1}, {-90.0, 2}, {177.0, 0}};
    const double adTol[3] = {1e-6, 1e-9, 1e-6};
    for (const Case& c : aCase) {
        ST_ORIENTED_EDGE e = BentEdge(c.dDegrees);
        EXPECT_EQ(0, st_CalculateConvexityWithinOneOrientedEdge(adTol, &e));
        EXPECT_EQ(c.iMiddle, e.vSample[1].iConvexity) << c.dDegrees;
        EXPECT_EQ(0, e.vSample[0].iConvexity) << c.dDegrees;
    }
}

TEST(LoopShapeClassTest, AnEmptyShapeIsRefusedWhereItMustBe)
{
    ST_SLOOP_SHAPE shape;
    EXPECT_EQ(-1, st_CalculateDirectionVectorsOfSLoop(&shape));
    bool bInner = true;
    EXPECT_EQ(99, st_IsInnerLoopOfOneFace(shape, &bInner));
    EXPECT_FALSE(bInner);
}

} // namespace
