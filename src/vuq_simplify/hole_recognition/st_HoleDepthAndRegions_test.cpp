// Depth, nested regions and circular regions on bodies built with the
// kernel's creators and given their S-brep: a plate 10 x 10 x 3 with
// square pockets (mostly one, [2, 8]^2, whose floor lies at z = f), the boss-in-pocket
// plate and the drilled plate. The general-hole relations are laid by hand
// (the rim's SFace the parent of the pocket walls' SFaces), as the wall
// detection would lay them.
#include "vuq_simplify/hole_recognition/st_HoleDepthAndRegions.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleTypeProperty.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct PocketPlate : steptest::BuiltBody {
    std::vector<AX_ELEMENT*> vWall; // per pocket y = a, x = b, y = b, x = a
    std::vector<AX_ELEMENT*> vFloor;
    AX_ELEMENT *pzTop = nullptr, *pzBottom = nullptr, *pzFloor = nullptr, *pzSide = nullptr; // first floor; side x = 0
};

// A square pocket [a, b]^2 with its floor at f; f = 0 is a through hole
// (no floor, the bottom holds the lower rim).
struct Pocket {
    double a, b, f;
};

// Faces: 0 bottom, 1 top with the rims, 2-5 sides y = 0, x = 10, y = 10,
// x = 0, then per pocket its four walls and its floor.
PocketPlate st_AddPocketPlate(axtest::BrepBodyBuilder& b, const std::vector<Pocket>& vPocket)
{
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}};
    steptest::PolyFace zTop = {{4, 5, 6, 7}, {}};
    steptest::PolyFace zBottom = {{0, 3, 2, 1}, {}};
    std::vector<steptest::PolyFace> vPocketFace;
    double dVolume = 300;
    for (const Pocket& p : vPocket) {
        const int k = static_cast<int>(z.vCorner.size());
        for (double h : {3.0, p.f}) {
            z.vCorner.push_back({p.a, p.a, h});
            z.vCorner.push_back({p.b, p.a, h});
            z.vCorner.push_back({p.b, p.b, h});
            z.vCorner.push_back({p.a, p.b, h});
        }
        const int r0 = k, r1 = k + 1, r2 = k + 2, r3 = k + 3, f0 = k + 4, f1 = k + 5, f2 = k + 6, f3 = k + 7;
        zTop.vvInner.push_back({r0, r3, r2, r1});
        vPocketFace.push_back({{f0, r0, r1, f1}, {}});
        vPocketFace.push_back({{f1, r1, r2, f2}, {}});
        vPocketFace.push_back({{f2, r2, r3, f3}, {}});
        vPocketFace.push_back({{f3, r3, r0, f0}, {}});
        if (p.f > 0)
            vPocketFace.push_back({{f0, f1, f2, f3}, {}});
        else
            zBottom.vvInner.push_back({f0, f1, f2, f3});
        dVolume -= (p.b - p.a) * (p.b - p.a) * (3 - p.f);
    }
    z.vFace = {zBottom, zTop, {{0, 1, 5, 4}, {}}, {{1, 2, 6, 5}, {}}, {{2, 3, 7, 6}, {}}, {{3, 0, 4, 7}, {}}};
    z.vFace.insert(z.vFace.end(), vPocketFace.begin(), vPocketFace.end());
    PocketPlate zOut;
    static_cast<steptest::BuiltBody&>(zOut) = steptest::AddPolyhedron(b, z);
    zOut.pzTop = zOut.Face(1);
    zOut.pzSide = zOut.Face(5);
    zOut.pzBottom = zOut.Face(0);
    size_t iFace = 6;
    for (const Pocket& p : vPocket) {
        for (size_t w = 0; w < 4; ++w)
            zOut.vWall.push_back(zOut.Face(iFace++));
        if (p.f > 0)
            zOut.vFloor.push_back(zOut.Face(iFace++));
    }
    zOut.pzFloor = zOut.vFloor.empty() ? nullptr : zOut.vFloor[0];
    EXPECT_NEAR(dVolume, steptest::VolumeOf(z), 1e-9);
    return zOut;
}

class HoleRegionTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::BrepBodyFixture::TearDown();
    }
    static void BuildSbrep(_AX_BODY* pzBody)
    {
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 10.0, 20.0, 1, 1));
    }
    static AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        EXPECT_NE(nullptr, pzSFace);
        return pzSFace;
    }
    // The parent's SFace made the general-hole parent of the children's.
    static void Relate(AX_ELEMENT* pzParent, const std::vector<AX_ELEMENT*>& vChild)
    {
        for (AX_ELEMENT* pzChild : vChild)
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(pzParent), SFaceOf(pzChild)));
    }
    PocketPlate Pockets(const std::vector<Pocket>& vPocket)
    {
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        PocketPlate z = st_AddPocketPlate(b, vPocket);
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        BuildSbrep(pzBody);
        Relate(z.pzTop, z.vWall);
        for (const Pocket& p : vPocket)
            if (p.f <= 0)
                Relate(z.pzBottom, z.vWall); // a through hole opens through both
        return z;
    }
    PocketPlate OnePocket(double f) { return Pockets({{2, 8, f}}); }
    static std::set<AX_ELEMENT*> SFacesOf(const std::vector<AX_ELEMENT*>& vFace)
    {
        std::set<AX_ELEMENT*> s;
        for (AX_ELEMENT* pzFace : vFace)
            s.insert(SFaceOf(pzFace));
        return s;
    }
    static std::vector<AX_ELEMENT*> Plus(std::vector<AX_ELEMENT*> v, std::initializer_list<AX_ELEMENT*> li)
    {
        v.insert(v.end(), li);
        return v;
    }
};

template <class S>
std::set<AX_ELEMENT*> st_Plain(const S& s)
{
    return std::set<AX_ELEMENT*>(s.begin(), s.end());
}

// A wall SFace is pure when outside the group it meets only its parent,
// convexly; one that also meets the floor or a wall outside the group
// only touches.
TEST_F(HoleRegionTest, PureAndTouchingWallsAndTheDepthWalls)
{
    const PocketPlate z = OnePocket(1);
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vGroup;
        std::vector<AX_ELEMENT*> vPure, vTouching, vDepth;
    };
    const std::vector<AX_ELEMENT*> vTwo = {z.vWall[0], z.vWall[1]};
    const Case aCase[] = {
        {"walls and floor", Plus(z.vWall, {z.pzFloor}), z.vWall, {}, z.vWall},
        {"walls, floor and a side", Plus(z.vWall, {z.pzFloor, z.pzSide}), z.vWall, {}, z.vWall},
        {"walls alone", z.vWall, {}, z.vWall, z.vWall},
        {"two walls", vTwo, {}, vTwo, vTwo},
        {"the floor", {z.pzFloor}, {}, {}, {}},
    };
    for (const Case& c : aCase) {
        st_ElementIdSet setPure, setTouching, setDepth;
        const int n = static_cast<int>(c.vGroup.size());
        ASSERT_EQ(0, st_GetPureWallFace(n, c.vGroup.data(), &setPure, &setTouching)) << c.acName;
        EXPECT_EQ(SFacesOf(c.vPure), st_Plain(setPure)) << c.acName;
        EXPECT_EQ(SFacesOf(c.vTouching), st_Plain(setTouching)) << c.acName;
        ASSERT_EQ(0, st_GetWallFace2CalculateDepth(n, c.vGroup.data(), &setDepth)) << c.acName;
        EXPECT_EQ(std::set<AX_ELEMENT*>(c.vDepth.begin(), c.vDepth.end()), st_Plain(setDepth)) << c.acName;
    }
    // The walls of a through hole meet both their parents, convexly.
    const PocketPlate zThrough = OnePocket(0);
    st_ElementIdSet setPure, setTouching;
    ASSERT_EQ(0, st_GetPureWallFace(4, zThrough.vWall.data(), &setPure, &setTouching));
    EXPECT_EQ(SFacesOf(zThrough.vWall), st_Plain(setPure));
    EXPECT_TRUE(setTouching.empty());

    EXPECT_EQ(99, st_GetPureWallFace(-1, nullptr, nullptr, nullptr));
    EXPECT_EQ(99, st_GetPureWallFace(2, nullptr, &setPure, &setTouching));
}

// Heights along an axis turned down from the rim (origin z = 3, axis -z):
// a point at z has height 3 - z. The walls of a pocket with its floor at f
// span [0, 3 - f]; the plate's side x = 0 reaches 3.
TEST_F(HoleRegionTest, AFaceRisingAboveTheRimByMoreThanTheDepth)
{
    const ST_LOCAL_AXIS zAxis = {{0, 0, 3}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    struct Case {
        const char* acName;
        double f;
        bool bWithSide;
        bool bExpected;
    };
    const Case aCase[] = {
        {"deep pocket with the side", 1, true, false},    // 3 - 2 = 1 < depth 2
        {"shallow pocket with the side", 2.5, true, true}, // 3 - 0.5 > depth 0.5
        {"shallow pocket, walls and floor", 2.5, false, false},
        {"through hole with the side", 0, true, false}, // depth 3, the plate's thickness
    };
    for (const Case& c : aCase) {
        const PocketPlate z = OnePocket(c.f);
        ST_HEIGHT_RANGE zRange;
        ASSERT_EQ(0, st_UpdateHeightRange4Face(z.vWall[0], zAxis, &zRange)) << c.acName;
        EXPECT_TRUE(zRange.bValid);
        EXPECT_NEAR(0, zRange.dMin, 1e-9) << c.acName;
        EXPECT_NEAR(3 - c.f, zRange.dMax, 1e-9) << c.acName;
        std::vector<AX_ELEMENT*> vGroup = z.vWall;
        vGroup.insert(vGroup.end(), z.vFloor.begin(), z.vFloor.end());
        if (c.bWithSide)
            vGroup.push_back(z.pzSide);
        bool bAbove = !c.bExpected;
        ASSERT_EQ(0, st_CheckFaceExistenceAboveParent(static_cast<int>(vGroup.size()), vGroup.data(), zAxis, &bAbove))
            << c.acName;
        EXPECT_EQ(c.bExpected, bAbove) << c.acName;
    }
    const PocketPlate z = OnePocket(1);
    EXPECT_EQ(99, st_CheckFaceExistenceAboveParent(1, &z.pzFloor, zAxis, nullptr));
    // No wall group at all: nothing above.
    bool bAbove = true;
    ASSERT_EQ(0, st_CheckFaceExistenceAboveParent(1, &z.pzSide, zAxis, &bAbove));
    EXPECT_FALSE(bAbove);
}

// Two pockets, [1, 4]^2 down to z = 1 and [6, 9]^2 down to z = 2.5, seen
// along -z from z = 2 (height 2 - z): the walls span [-1, 1] and
// [-1, -0.5]. The reference is the group whose top is nearest height 0,
// the shallow one (depth 0.5): the deep one rises 1.5 above it. Taken
// from the higher top instead (depth 2) nothing would rise above.
TEST_F(HoleRegionTest, TheReferenceWallsAreThoseWhoseTopIsNearestTheOrigin)
{
    const PocketPlate z = Pockets({{1, 4, 1}, {6, 9, 2.5}});
    std::vector<AX_ELEMENT*> vGroup = z.vWall;
    vGroup.insert(vGroup.end(), z.vFloor.begin(), z.vFloor.end());
    st_ElementIdSet setDepth;
    ASSERT_EQ(0, st_GetWallFace2CalculateDepth(static_cast<int>(vGroup.size()), vGroup.data(), &setDepth));
    EXPECT_EQ(std::set<AX_ELEMENT*>(z.vWall.begin(), z.vWall.end()), st_Plain(setDepth));
    struct Case {
        const char* acName;
        double dOrigin;
        bool bExpected;
    };
    const Case aCase[] = {
        {"seen from z = 2", 2, true},
        // From z = 0.5 the deep pocket's top (-0.5) is the nearer: depth 2,
        // the shallow one lies lower.
        {"seen from z = 0.5", 0.5, false},
    };
    for (const Case& c : aCase) {
        const ST_LOCAL_AXIS zAxis = {{0, 0, c.dOrigin}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
        bool bAbove = !c.bExpected;
        ASSERT_EQ(0, st_CheckFaceExistenceAboveParent(static_cast<int>(vGroup.size()), vGroup.data(), zAxis, &bAbove))
            << c.acName;
        EXPECT_EQ(c.bExpected, bAbove) << c.acName;
    }
}

// Behind the pocket's floor loop lie the floor, the boss walls and the boss
// top. The region holds a hole when the floor's SFace has its (first)
// general-hole child among them.
TEST_F(HoleRegionTest, TheRegionBehindTheFloorLoop)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::BossInPocket z = steptest::AddBossInPocket(b);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    BuildSbrep(pzBody);
    std::vector<AX_ELEMENT*> vWall(z.apzPocketWall.begin(), z.apzPocketWall.end());
    std::vector<AX_ELEMENT*> vLoop;
    for (AX_ELEMENT* pzWall : vWall)
        vLoop.push_back(holetest::SharedEdge(pzWall, z.pzFloor));
    std::set<AX_ELEMENT*> sBehind(z.apzBossWall.begin(), z.apzBossWall.end());
    sBehind.insert(z.pzFloor);
    sBehind.insert(z.pzBossTop);

    const auto ask = [&](const std::vector<AX_ELEMENT*>& vGroup, bool* pb, st_ElementIdSet* ps) {
        return st_IsRegionWithHoleParentAndChild(static_cast<int>(vGroup.size()), vGroup.data(),
                                                 static_cast<int>(vLoop.size()), vLoop.data(), pb, ps);
    };
    bool bRegion = true;
    st_ElementIdSet setRegion;
    ASSERT_EQ(0, ask(vWall, &bRegion, &setRegion));
    EXPECT_FALSE(bRegion); // no relations yet
    EXPECT_EQ(sBehind, st_Plain(setRegion));

    Relate(z.pzFloor, {z.apzBossWall[0]});
    setRegion.clear();
    ASSERT_EQ(0, ask(vWall, &bRegion, &setRegion));
    EXPECT_TRUE(bRegion);
    EXPECT_EQ(sBehind, st_Plain(setRegion));

    // A region that runs into the group is none; what it reached is kept.
    setRegion.clear();
    ASSERT_EQ(0, ask(Plus(vWall, {z.pzBossTop}), &bRegion, &setRegion));
    EXPECT_FALSE(bRegion);
    std::set<AX_ELEMENT*> sReached(z.apzBossWall.begin(), z.apzBossWall.end());
    sReached.insert(z.pzFloor);
    EXPECT_EQ(sReached, st_Plain(setRegion));

    EXPECT_EQ(99, ask(vWall, nullptr, &setRegion));
}

// Only the first child counts: a floor whose first child is a pocket wall
// (outside the region) and whose second is a boss wall holds no hole.
TEST_F(HoleRegionTest, OnlyTheFirstChildMakesTheRegionAHole)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::BossInPocket z = steptest::AddBossInPocket(b);
    BuildSbrep(pzBody);
    std::vector<AX_ELEMENT*> vWall(z.apzPocketWall.begin(), z.apzPocketWall.end());
    std::vector<AX_ELEMENT*> vLoop;
    for (AX_ELEMENT* pzWall : vWall)
        vLoop.push_back(holetest::SharedEdge(pzWall, z.pzFloor));
    Relate(z.pzFloor, {z.apzPocketWall[0], z.apzBossWall[0]});
    int nChild = 0;
    AX_ELEMENT** apzChild = nullptr;
    ASSERT_EQ(0, st_GetSFaceGeneralHoleChild(SFaceOf(z.pzFloor), &nChild, &apzChild));
    const std::vector<AX_ELEMENT*> vChild = st_Take(nChild, apzChild);
    ASSERT_EQ(2u, vChild.size());
    ASSERT_EQ(SFaceOf(z.apzPocketWall[0]), vChild[0]);
    bool bRegion = true;
    st_ElementIdSet setRegion;
    ASSERT_EQ(0, st_IsRegionWithHoleParentAndChild(4, vWall.data(), 4, vLoop.data(), &bRegion, &setRegion));
    EXPECT_FALSE(bRegion);
    EXPECT_EQ(6u, setRegion.size());
    ASSERT_EQ(0, st_IsRegionWithHoleParentAndChild(0, nullptr, 0, nullptr, &bRegion, &setRegion));
    EXPECT_FALSE(bRegion);
}

// The pocket's wall marks and its pocket attribute come off the faces that
// a hole takes over; other marks stay.
TEST_F(HoleRegionTest, AdditionalFacesLoseTheirPocketAndWallMarks)
{
    const PocketPlate z = OnePocket(1);
    const std::vector<AX_ELEMENT*> vPocket = Plus(z.vWall, {z.pzFloor});
    AX_ELEMENT* pzPocket = nullptr;
    ASSERT_EQ(0, sp_CreateGeneralPocketHoleAttr(static_cast<int>(vPocket.size()), vPocket.data(), 6.0, &pzPocket));
    ASSERT_EQ(0, st_SetGeneralHoleWallProperty(z.vWall[0]));
    ASSERT_EQ(0, st_SetGeneralHoleFringeProperty(z.pzFloor));
    const st_ElementIdSet setFace = {z.vWall[0], z.pzFloor, z.pzTop};
    ASSERT_EQ(0, st_RemoveHoleAttrInAdditionalFaces(setFace));
    int iType = 7;
    ASSERT_EQ(0, st_GetHoleSearchType(z.vWall[0], &iType));
    EXPECT_EQ(ST_SEARCH_NONE, iType);
    ASSERT_EQ(0, st_GetHoleSearchType(z.pzFloor, &iType));
    EXPECT_EQ(ST_SEARCH_FRINGE, iType);
    // The wall's SFace left its parent.
    int nParent = -1;
    ASSERT_EQ(0, st_GetSFaceGeneralHoleParent(SFaceOf(z.vWall[0]), &nParent, nullptr));
    EXPECT_EQ(0, nParent);
    for (AX_ELEMENT* pzFace : vPocket) {
        AX_ELEMENT* pzFound = z.pzTop;
        ASSERT_EQ(0, sp_GetRelatedGeneralPocketHoleAttr(pzFace, &pzFound));
        EXPECT_EQ(nullptr, pzFound);
    }
    int nAttr = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetAllGeneralPocketHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(z.pzBody), &nAttr, &apz));
    EXPECT_EQ(0, nAttr);
    st_Take(nAttr, apz);
}

class CircularRegionTest : public HoleRegionTest {
protected:
    void Build()
    {
        m_pzBody = NewBody();
        rmdrill::DrilledPlateBuilder zBuilder(m_pzBody);
        m_pzHoleFace = zBuilder.Build(0.5);
        ASSERT_NE(nullptr, m_pzHoleFace);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        m_vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        ASSERT_EQ(7u, m_vFace.size());
        m_pzTop = m_vFace[1];
        m_pzBottom = m_vFace[2];
        ASSERT_EQ(0, sp_CreateHoleAttr(1, &m_pzHoleFace, m_adD, m_adT, &m_pzHole));
        ASSERT_EQ(0, st_SetHoleTypeProperty(m_pzHole, SP_HOLE_TYPE_THROUGH));
    }
    std::vector<AX_ELEMENT*> Holes() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &n, &apz));
        return st_Take(n, apz);
    }
    // The attribute holds exactly the faces with the plate's diameters,
    // terminals and type.
    void ExpectHole(AX_ELEMENT* pzHole, const std::set<AX_ELEMENT*>& sFace) const
    {
        double adD[2] = {0, 0}, adT[6] = {0, 0, 0, 0, 0, 0};
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, sp_GetInfoHoleAttr(pzHole, &n, &apz, adD, adT));
        const std::vector<AX_ELEMENT*> v = st_Take(n, apz);
        EXPECT_EQ(sFace, std::set<AX_ELEMENT*>(v.begin(), v.end()));
        for (int k = 0; k < 2; ++k)
            EXPECT_DOUBLE_EQ(m_adD[k], adD[k]);
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(m_adT[k], adT[k]);
        int iType = -1;
        EXPECT_EQ(0, st_GetHoleTypeProperty(pzHole, &iType));
        EXPECT_EQ(SP_HOLE_TYPE_THROUGH, iType);
        for (AX_ELEMENT* pzFace : sFace) {
            AX_ELEMENT* pzFound = nullptr;
            EXPECT_EQ(0, sp_GetRelatedHoleAttr(pzFace, &pzFound));
            EXPECT_EQ(pzHole, pzFound);
        }
    }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT *m_pzHoleFace = nullptr, *m_pzTop = nullptr, *m_pzBottom = nullptr, *m_pzHole = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
    const double m_adD[2] = {1, 1};
    const double m_adT[6] = {0, 0, 0, 0, 0, 1};
};

TEST_F(CircularRegionTest, AGroupCoveringTheRoundHoleIsItsRegion)
{
    Build();
    BuildSbrep(m_pzBody);
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vGroup;
        bool bSubset, bCircular;
    };
    const Case aCase[] = {
        {"the hole", {m_pzHoleFace}, true, true},
        {"caps after the hole", {m_pzHoleFace, m_pzTop, m_pzBottom}, false, true},
        {"caps before the hole", {m_pzTop, m_pzBottom, m_pzHoleFace}, false, true},
        {"caps alone", {m_pzTop, m_pzBottom}, false, false},
    };
    for (const Case& c : aCase) {
        const int n = static_cast<int>(c.vGroup.size());
        EXPECT_EQ(c.bSubset, st_IsSubsetOfCircularHole(n, c.vGroup.data())) << c.acName;
        bool bCircular = !c.bCircular;
        AX_ELEMENT* pzFound = nullptr;
        ASSERT_EQ(0, st_IsCircularHoleRegion(n, c.vGroup.data(), &bCircular, &pzFound)) << c.acName;
        EXPECT_EQ(c.bCircular, bCircular) << c.acName;
        EXPECT_EQ(c.bCircular ? m_pzHole : nullptr, pzFound) << c.acName;
    }
    // A wall with a parent that the round hole does not hold spoils it.
    Relate(m_vFace[3], {m_pzTop});
    const std::vector<AX_ELEMENT*> vGroup = {m_pzHoleFace, m_pzTop, m_pzBottom};
    bool bCircular = true;
    ASSERT_EQ(0, st_IsCircularHoleRegion(3, vGroup.data(), &bCircular, nullptr));
    EXPECT_FALSE(bCircular);
    EXPECT_EQ(99, st_IsCircularHoleRegion(3, vGroup.data(), nullptr, nullptr));
    EXPECT_FALSE(st_IsSubsetOfCircularHole(-1, nullptr));
}

TEST_F(CircularRegionTest, TheRoundHoleIsRebuiltOverTheWholeRegion)
{
    Build();
    const std::vector<AX_ELEMENT*> vGroup = {m_pzHoleFace, m_pzTop, m_pzBottom};
    AX_ELEMENT* pzHole = m_pzHole;
    ASSERT_EQ(0, st_ModifyCircularHoleRegion(&pzHole, 3, vGroup.data()));
    ASSERT_NE(nullptr, pzHole);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzHole}, Holes());
    ExpectHole(pzHole, {m_pzHoleFace, m_pzTop, m_pzBottom});

    // A hole without a type is rebuilt without one.
    AX_ELEMENT* pzUntyped = nullptr;
    ASSERT_EQ(0, sp_CreateHoleAttr(1, &m_vFace[3], m_adD, m_adT, &pzUntyped));
    ASSERT_EQ(0, st_ModifyCircularHoleRegion(&pzUntyped, 2, &m_vFace[3]));
    int iType = 7;
    EXPECT_EQ(-2, st_GetHoleTypeProperty(pzUntyped, &iType));
    EXPECT_EQ(2u, Holes().size());
}

// A rebuild that cannot make the new attribute (a face of another body)
// keeps the old one whole.
TEST_F(CircularRegionTest, AFailedRebuildKeepsTheRoundHole)
{
    Build();
    _AX_BODY* pzOther = NewBody();
    axtest::BrepBodyBuilder b(pzOther);
    const steptest::PlainBox zBox = steptest::AddPlainBox(b);
    const std::vector<AX_ELEMENT*> vGroup = {m_pzHoleFace, zBox.Face(0)};
    AX_ELEMENT* pzHole = m_pzHole;
    EXPECT_EQ(99, st_ModifyCircularHoleRegion(&pzHole, 2, vGroup.data()));
    EXPECT_EQ(m_pzHole, pzHole);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzHole}, Holes());
    ExpectHole(m_pzHole, {m_pzHoleFace});
    EXPECT_EQ(99, st_ModifyCircularHoleRegion(nullptr, 1, &m_pzHoleFace));
}

} // namespace
