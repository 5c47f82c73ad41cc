// Wire-cut recognition of whole bodies built by the B-rep factory (see
// WireCutTestSupport.h): the through slot becomes one wire cut on its four
// walls, and a second run adds nothing; a plain box, a blind pocket and a
// slot closed by a plate get none, nor a slot on a cooling hole. Below, the
// height share of the corner edges that selects a wall, the parallel
// normal tests, free edges and the refreshed face boxes.
#include "vuq_simplify/hole_removal/qf_WireCutRecognition.h"
#include "vuq_simplify/hole_removal/qf_CheckHoleFeatures.h"

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "vuq_simplify/hole_removal/WireCutTestSupport.h"
#include "vuq_simplify/hole_removal/qf_FaceNormalAndSpan.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qfwirerec {

using namespace wctest;

const P3 ST_UP = {0, 0, 1};

class QfWireCutRecognitionTest : public WireCutFixture {
protected:
    // The faces of every wire cut of the body, one set per attribute.
    std::vector<QfElementSet> WireCuts() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, qf_GetBodyAllWireCut(Body(), &n, &apz));
        std::vector<QfElementSet> v;
        for (AX_ELEMENT* pzAttr : TakeList(n, apz)) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            EXPECT_EQ(0, qf_GetWireCutData(pzAttr, &nFace, &apzFace));
            const std::vector<AX_ELEMENT*> vFace = TakeList(nFace, apzFace);
            v.emplace_back(vFace.begin(), vFace.end());
        }
        return v;
    }
    // The UV curves of the face whose edges run along the direction.
    QfElementSet UvcsAlong(AX_ELEMENT* pzFace, const P3& dir) const
    {
        QfElementSet z;
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop));
        for (AX_ELEMENT* pzLoop : TakeList(nLoop, apzLoop)) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            EXPECT_EQ(0, ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc));
            for (AX_ELEMENT* pzUvc : TakeList(nUvc, apzUvc)) {
                AX_ELEMENT* pzEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                double adSpan[2] = {1, -1};
                EXPECT_EQ(0, qf_CalcEdgeSpanInOpeningDir(pzEdge, dir.data(), adSpan));
                if (adSpan[1] - adSpan[0] > 1e-6)
                    z.insert(pzUvc);
            }
        }
        return z;
    }
};

TEST_F(QfWireCutRecognitionTest, ABodyGetsAWireCutOnlyOnAnOpeningThroughIt)
{
    const struct {
        const char* acName;
        std::vector<Polyhedron> vPoly;
        std::vector<std::vector<int>> vvCut;
    } aCase[] = {
        {"through slot: its four walls",
         {SlotBlock(3, 7, 3.5, 4.5)},
         {{SLOT_WALL_X3, SLOT_WALL_X7, SLOT_WALL_Y35, SLOT_WALL_Y45}}},
        {"slot with a plate beside it", {SlotBlock(3, 7, 3.5, 4.5), Box({12, 2, -3}, {14, 6, -2})},
         {{SLOT_WALL_X3, SLOT_WALL_X7, SLOT_WALL_Y35, SLOT_WALL_Y45}}},
        {"slot closed below by a plate", {SlotBlock(3, 7, 3.5, 4.5), Box({2, 2, -3}, {8, 6, -2})}, {}},
        {"blind pocket", {PocketBlock()}, {}},
        {"plain box", {Box({0, 0, 0}, {10, 8, 4})}, {}},
    };
    QF_CHECK_OPTION zOpt{};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.vPoly);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_CheckAllGeneralHoleFeaturesInBody(&zOpt, Body()));
        std::vector<QfElementSet> vWant;
        for (const std::vector<int>& v : c.vvCut) {
            vWant.emplace_back();
            for (int i : v)
                vWant.back().insert(Face(i));
        }
        EXPECT_EQ(vWant, WireCuts());
        // A second run records nothing again.
        ASSERT_EQ(0, st_CheckAllGeneralHoleFeaturesInBody(&zOpt, Body()));
        EXPECT_EQ(vWant, WireCuts());
    }
}

// The quick hole feature check with only the wire-cut check on finds the
// through slot's wire cut on its four walls, and nothing on a second run.
TEST_F(QfWireCutRecognitionTest, TheFeatureCheckFindsTheSlotsWireCut)
{
    Build({SlotBlock(3, 7, 3.5, 4.5)});
    QF_CHECK_OPTION zOpt{};
    zOpt.dTol = 0.01;
    zOpt.dAngleTol = 5.0;
    zOpt.zWireCut = {1, 0.0};
    const std::vector<QfElementSet> vWant = {
        {Face(SLOT_WALL_X3), Face(SLOT_WALL_X7), Face(SLOT_WALL_Y35), Face(SLOT_WALL_Y45)}};
    for (int iRun = 0; iRun < 2; ++iRun) {
        SCOPED_TRACE(iRun == 0 ? "first run" : "second run");
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, qf_CheckHoleFeatures(&zOpt, Body()));
        EXPECT_EQ(vWant, WireCuts());
    }
}

TEST_F(QfWireCutRecognitionTest, ASlotOnACoolingHoleIsNoWireCut)
{
    BuildSlot();
    AX_ELEMENT* pzWall = Face(SLOT_WALL_Y35);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, &pzWall, &pzAttr));
    QF_CHECK_OPTION zOpt{};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_CheckAllGeneralHoleFeaturesInBody(&zOpt, Body()));
    EXPECT_TRUE(WireCuts().empty());
}

TEST_F(QfWireCutRecognitionTest, AWallIsSelectedByTheShareOfItsHeightItsCornersSpan)
{
    const struct {
        const char* acName;
        std::vector<Polyhedron> vPoly;
        int iFace;
        bool bCorners; // its vertical edges are wire-cut curves
        bool bNeighbour;
        std::vector<int> vAround;
        bool bYes;
    } aCase[] = {
        {"slot wall: its corners span its height", {SlotBlock(3, 7, 3.5, 4.5)}, SLOT_WALL_X3, true, false, {}, true},
        {"slot wall without wire-cut curves", {SlotBlock(3, 7, 3.5, 4.5)}, SLOT_WALL_X3, false, false, {}, false},
        {"neighbours in the set", {SlotBlock(3, 7, 3.5, 4.5)}, SLOT_WALL_X3, true, true,
         {SLOT_WALL_Y35, SLOT_WALL_Y45}, true},
        {"neighbours outside the set", {SlotBlock(3, 7, 3.5, 4.5)}, SLOT_WALL_X3, true, true, {SLOT_WALL_X7}, false},
        {"pocket wall: its lowest edge is a concave floor edge", {PocketBlock()}, SLOT_WALL_X3, true, false, {}, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.vPoly);
        const QfElementSet zUvcs = c.bCorners ? UvcsAlong(Face(c.iFace), ST_UP) : QfElementSet{};
        QfElementSet zAround;
        for (int i : c.vAround)
            zAround.insert(Face(i));
        EXPECT_EQ(c.bYes, st_IsFace4WireCutAttribute(Face(c.iFace), c.bNeighbour, zAround, zUvcs));
    }
}

TEST_F(QfWireCutRecognitionTest, TheCornerMustSpanMoreThanFourTenthsOfTheHeight)
{
    // The front y = 0 of a stepped prism, profile (0,0) (4,0) (4,h) (2,h)
    // (2,2.5) (0,2.5): only its step edge x = 2, z in [h, 2.5], counts as a
    // corner; the face spans [0, 2.5].
    const struct {
        const char* acName;
        double h;
        bool bYes;
    } aCase[] = {
        {"exactly 0.4 of the height", 1.5, false},
        {"0.44 of the height", 1.4, true},
        {"0.2 of the height", 2.0, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build({steptest::Prism({{0, 0}, {4, 0}, {4, c.h}, {2, c.h}, {2, 2.5}, {0, 2.5}}, 2)});
        AX_ELEMENT* pzFront = Face(6);
        QfElementSet zUvcs;
        for (AX_ELEMENT* pzUvc : UvcsAlong(pzFront, ST_UP)) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            double adZ[2] = {1, -1}, adX[2] = {1, -1};
            const P3 x = {1, 0, 0};
            ASSERT_EQ(0, qf_CalcEdgeSpanInOpeningDir(pzEdge, ST_UP.data(), adZ));
            ASSERT_EQ(0, qf_CalcEdgeSpanInOpeningDir(pzEdge, x.data(), adX));
            if (std::fabs(adX[0] - 2) < 1e-9)
                zUvcs.insert(pzUvc);
        }
        ASSERT_EQ(1u, zUvcs.size());
        EXPECT_EQ(c.bYes, st_IsFace4WireCutAttribute(pzFront, false, {}, zUvcs));
    }
}

TEST_F(QfWireCutRecognitionTest, NormalsParallelToTheOpeningEitherWay)
{
    BuildSlot();
    const double dTol = M_PI / 180;
    const struct {
        const char* acName;
        int iFace;
        bool bYes;
    } aCase[] = {
        {"top, along", SLOT_TOP, true},
        {"bottom, against", SLOT_BOTTOM, true},
        {"a wall", SLOT_WALL_X3, false},
        {"a side", SLOT_FRONT, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bYes, qf_IsFaceWithNormalParallel2Vector(dTol, ST_UP.data(), Face(c.iFace)));
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_GetFaceSFace(Face(c.iFace), &pzSFace));
        EXPECT_EQ(c.bYes, qf_IsSFaceWithNormalParallel2Vector(dTol, ST_UP.data(), pzSFace));
    }
    QrvErrorLogScope zLog;
    EXPECT_FALSE(qf_IsSFaceWithNormalParallel2Vector(dTol, ST_UP.data(), nullptr));
}

TEST_F(QfWireCutRecognitionTest, FacesOfAClosedBodyHaveNoFreeEdge)
{
    BuildSlot();
    EXPECT_TRUE(st_IsFacesWithoutFreeEdge(Faces({SLOT_WALL_X3, SLOT_WALL_Y35})));
    EXPECT_TRUE(st_IsFacesWithoutFreeEdge({}));
    // An open box: the five faces leave the rim of the missing top free.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    Polyhedron zOpen = Box({0, 0, 0}, {1, 1, 1});
    zOpen.vFace.erase(zOpen.vFace.begin() + 1);
    const steptest::BuiltBody z = steptest::AddPolyhedron(zBuilder, zOpen);
    const QfElementSet zSides(z.vFace.begin() + 1, z.vFace.end());
    EXPECT_FALSE(st_IsFacesWithoutFreeEdge(zSides));
    EXPECT_TRUE(st_IsFacesWithoutFreeEdge(QfElementSet{z.vFace[0]}));
}

TEST_F(QfWireCutRecognitionTest, EveryFaceBoxIsReplacedByTheBoxOfItsMesh)
{
    BuildSlot();
    const double aadStale[2][3] = {{100, 100, 100}, {101, 101, 101}};
    ASSERT_EQ(0, ax_SetFaceMinMaxBoxProperty(Face(SLOT_WALL_X3), aadStale));
    ASSERT_EQ(0, st_PrepareMinMaxBox4FaceAllInBody(Body()));
    double aadBox[2][3] = {};
    ASSERT_EQ(0, ax_GetFaceMinMaxBoxProperty(Face(SLOT_WALL_X3), aadBox));
    const double aadWant[2][3] = {{3, 3.5, 0}, {3, 4.5, 4}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(aadWant[i][k], aadBox[i][k], 1e-6) << i << " " << k;
}

TEST_F(QfWireCutRecognitionTest, AFilletIsAddedOnlyBetweenAFaceAndAWallOfTheOpening)
{
    // The plate's rounded edge joins its top (across the opening) and its
    // back y = 1 (a wall): seen from the top the fillet leads to a wall and
    // counts; seen from the wall it leads to the top and does not.
    m_pzBody = NewBody();
    rhplate::RoundHolePlateBuilder zBuilder(m_pzBody);
    std::vector<AX_ELEMENT*> vHole;
    ASSERT_TRUE(zBuilder.Build(1, &vHole));
    // wall, fillet, top, bottom, front, back, the ends x = 0 and x = 1
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
    ASSERT_EQ(8u, vFace.size());
    ASSERT_EQ(zBuilder.Fillet(), vFace[1]);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.01, 1.0, 20.0, 1, 1));
    const struct {
        const char* acName;
        size_t iFace;
        QfElementSet zWant;
    } aCase[] = {
        {"top: the fillet leads to the back wall", 2, {vFace[1]}},
        {"back wall: the fillet leads to the top", 5, {}},
        {"front: no fillet", 4, {}},
        {"bottom: no fillet", 3, {}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_GetFaceSFace(vFace[c.iFace], &pzSFace));
        ASSERT_NE(nullptr, pzSFace);
        QfElementSet zOut;
        ASSERT_EQ(0, st_AddFilletFaceAroundSFace(pzSFace, &zOut));
        EXPECT_EQ(c.zWant, zOut);
    }
}

} // namespace qfwirerec
