#include "vuq_simplify/fillet_intersection/st_BuildSideUvcInfo.h"

#include "vuq_simplify/fillet_intersection/SideUvcTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sideuvctest;

// Expected record: the face and edge of its uv curve and its sign.
struct Rec {
    BoxFace eFace;
    int iEdge;
    int iSign;
};

// A face of a chain: its two side edges (one stretch each) and end edges.
struct ChainFace {
    BoxFace eFace;
    int iSide1, iSide2, iEnd1, iEnd2;
};

struct ChainCase {
    const char* acName;
    std::vector<ChainFace> vFace;
    std::vector<Rec> avSide[2];
    int bClosed;
};

class SideUvcChain : public SideUvcFixture {
protected:
    void Check(const ChainCase& c)
    {
        SCOPED_TRACE(c.acName);
        MakeBox({1, 1, 1});
        std::vector<BoxFace> vOrder;
        for (const ChainFace& f : c.vFace) {
            MakeFilletFace(f.eFace, {{f.iSide1, f.iSide1}}, {{f.iSide2, f.iSide2}}, f.iEnd1, f.iEnd2);
            vOrder.push_back(f.eFace);
        }
        AX_ELEMENT* pzFillet = MakeFillet(vOrder);
        SpSideUvcArray aSide[2];
        int bClosed = -1;
        ASSERT_EQ(0, st_BuildSideUvcInfo(pzFillet, aSide, &bClosed));
        EXPECT_EQ(c.bClosed, bClosed);
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(c.avSide[k].size(), aSide[k].size()) << "side " << k;
            for (size_t i = 0; i < aSide[k].size(); ++i) {
                const Rec& r = c.avSide[k][i];
                const SP_SIDE_UVC_INFO& z = aSide[k][i];
                EXPECT_EQ(UvcOn(r.eFace, r.iEdge), z.pzUvc) << "side " << k << " record " << i;
                EXPECT_EQ(r.iSign, z.iSign) << "side " << k << " record " << i;
                EXPECT_EQ(k == 0 ? 1 : 0, z.bFirstList) << "side " << k << " record " << i;
                EXPECT_EQ(0, z.bUseOpposite) << "every neighbour is a plain face";
                EXPECT_EQ(0, z.bAngleSet);
                EXPECT_EQ(-1.0, z.dStartAngle);
                EXPECT_EQ(-1.0, z.dEndAngle);
            }
        }
    }
};

// The chains run around the x axis; whatever the order of the faces or of
// their end edges, side 0 stays on the edges at x = 0 and side 1 at x = 1.
TEST_F(SideUvcChain, BothSidesRunAlongTheWholeFilletInOneDirection)
{
    const ChainCase aCase[] = {
        {"one face: its second list is reversed, never closed",
         {{FRONT, 8, 9, 0, 4}},
         {{{FRONT, 8, 1}}, {{FRONT, 9, -1}}},
         0},
        {"front-top-back entered at the far end edge of face 0",
         {{FRONT, 8, 9, 0, 4}, {TOP, 7, 5, 4, 6}, {BACK, 11, 10, 6, 2}},
         {{{FRONT, 8, -1}, {TOP, 7, -1}, {BACK, 11, -1}}, {{FRONT, 9, 1}, {TOP, 5, 1}, {BACK, 10, 1}}},
         0},
        {"back-top-front entered at the first end edge of face 0",
         {{BACK, 11, 10, 6, 2}, {TOP, 7, 5, 4, 6}, {FRONT, 8, 9, 0, 4}},
         {{{BACK, 11, 1}, {TOP, 7, 1}, {FRONT, 8, 1}}, {{BACK, 10, -1}, {TOP, 5, -1}, {FRONT, 9, -1}}},
         0},
        {"a ring around the box comes back to face 0's far end edge",
         {{FRONT, 8, 9, 0, 4}, {TOP, 7, 5, 4, 6}, {BACK, 11, 10, 6, 2}, {BOTTOM, 3, 1, 2, 0}},
         {{{FRONT, 8, -1}, {TOP, 7, -1}, {BACK, 11, -1}, {BOTTOM, 3, -1}},
          {{FRONT, 9, 1}, {TOP, 5, 1}, {BACK, 10, 1}, {BOTTOM, 1, 1}}},
         1},
    };
    for (const ChainCase& c : aCase) {
        Check(c);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(SideUvcChain, FacesThatShareNoEndEdgeFail)
{
    MakeBox({1, 1, 1});
    MakeFilletFace(FRONT, {{8, 8}}, {{9, 9}}, 0, 4);
    MakeFilletFace(BACK, {{11, 11}}, {{10, 10}}, 6, 2);
    AX_ELEMENT* pzFillet = MakeFillet({FRONT, BACK});
    SpSideUvcArray aSide[2];
    int bClosed = -1;
    EXPECT_EQ(99, st_BuildSideUvcInfo(pzFillet, aSide, &bClosed));
}

// Whether a record looks past the face across its edge: an open edge does,
// unless the face's opposite side is open as well.
TEST_F(SideUvcChain, OpenEdgesAreLookedPastUnlessTheOppositeSideIsOpenToo)
{
    const struct {
        const char* acName;
        unsigned uFaces;
        int bSide0, bSide1;
    } aCase[] = {
        {"closed box", axtest::BREP_CUBE_ALL, 0, 0},
        {"no left face", axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_LEFT, 1, 0},
        {"no right face", axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_RIGHT, 0, 1},
        {"neither", axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_LEFT & ~axtest::BREP_CUBE_RIGHT, 0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        MakeBox({1, 1, 1}, c.uFaces);
        MakeFilletFace(FRONT, {{8, 8}}, {{9, 9}}, 0, 4);
        AX_ELEMENT* pzFillet = MakeFillet({FRONT});
        SpSideUvcArray aSide[2];
        int bClosed = -1;
        ASSERT_EQ(0, st_BuildSideUvcInfo(pzFillet, aSide, &bClosed));
        ASSERT_EQ(1u, aSide[0].size());
        ASSERT_EQ(1u, aSide[1].size());
        EXPECT_EQ(c.bSide0, aSide[0][0].bUseOpposite);
        EXPECT_EQ(c.bSide1, aSide[1][0].bUseOpposite);
    }
}

// A stretch of several uv curves gives one record each, in loop order, the
// whole list reversed when it is kept backwards.
TEST_F(SideUvcChain, AStretchGivesARecordPerUvCurve)
{
    MakeBox({1, 1, 1});
    MakeFilletFace(FRONT, {{9, 0}}, {{4, 8}}, -1, -1);
    AX_ELEMENT* pzFillet = MakeFillet({FRONT});
    SpSideUvcArray aSide[2];
    int bClosed = -1;
    ASSERT_EQ(0, st_BuildSideUvcInfo(pzFillet, aSide, &bClosed));
    const int aiSide0[] = {9, 4, 8, 0};
    const int aiSide1[] = {8, 4};
    ASSERT_EQ(4u, aSide[0].size());
    ASSERT_EQ(2u, aSide[1].size());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(UvcOn(FRONT, aiSide0[i]), aSide[0][i].pzUvc) << i;
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(UvcOn(FRONT, aiSide1[i]), aSide[1][i].pzUvc) << i;
}

} // namespace
