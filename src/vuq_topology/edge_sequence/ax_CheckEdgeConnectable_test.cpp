// Whether and how two edges at a vertex connect.
#include "vuq_topology/edge_sequence/ax_CheckEdgeConnectable.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using tjtest::P3;

class CheckEdgeConnectableTest : public tjtest::TangentJoinFixture {
protected:
    int Check(AX_ELEMENT* pzVertex, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int bOneFaceUse, int* piType,
              int32_t aiSide[2], NW_CURVE** ppz)
    {
        AX_ELEMENT* apz[2] = {pzA, pzB};
        return ax_CheckEdgeConnectable2(pzVertex, apz, -1.0, 1, 0, 0, 1, 1, 0, bOneFaceUse, piType, aiSide, ppz);
    }
};

// The collinear edges connect continuously; the first ends and the second
// starts at the vertex; the joined curve is the straight line (0,0)-(3,0).
TEST_F(CheckEdgeConnectableTest, CollinearEdgesJoinIntoOneLine)
{
    NewStrip();
    int iType = -1;
    int32_t aiSide[2] = {-1, -1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 1, &iType, aiSide, &pz));
    EXPECT_EQ(AX_CONNECT_CONTINUOUS, iType);
    EXPECT_EQ(2, aiSide[0]);
    EXPECT_EQ(1, aiSide[1]);
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(2, pz->ncpnt);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 0.0), {0, 0, 0}), 1e-9);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 1.0), {3, 0, 0}), 1e-9);
    nwFreNbs(&pz);
    // In the other order the sides swap and the line runs the other way.
    ASSERT_EQ(0, Check(m_vVertex[1], m_vEdge[1], m_vEdge[0], 1, &iType, aiSide, &pz));
    EXPECT_EQ(1, aiSide[0]);
    EXPECT_EQ(2, aiSide[1]);
    ASSERT_NE(nullptr, pz);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 0.0), {3, 0, 0}), 1e-9);
    nwFreNbs(&pz);
}

TEST_F(CheckEdgeConnectableTest, SameEdgeTwiceDoesNotConnect)
{
    NewStrip();
    int iType = -1;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[0], 1, &iType, nullptr, &pz));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
    EXPECT_EQ(nullptr, pz);
}

TEST_F(CheckEdgeConnectableTest, RightAngleDoesNotConnect)
{
    NewStrip();
    int iType = -1;
    EXPECT_EQ(0, Check(m_vVertex[3], m_vEdge[2], m_vEdge[3], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
}

// Refusals: an edge with one uv-curve under the one-face-use flag, and a
// vertex that may not change.
TEST_F(CheckEdgeConnectableTest, RefusedConnections)
{
    NewStrip(true);
    int iType = -1;
    EXPECT_EQ(AX_CONNECT_REFUSED, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 1, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
    EXPECT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_CONTINUOUS, iType);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vVertex[1], AX_FORBID_TYPE_MARGINAL));
    EXPECT_EQ(AX_CONNECT_REFUSED, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
}

// Two edges in one face that do not follow each other in its loop.
TEST_F(CheckEdgeConnectableTest, NeighboursOnlyInTheLoop)
{
    NewStrip(true);
    int iType = -1;
    // Edges 0 (0,0)->(1,0) and 3 (3,-1)->(0,-1) share no vertex: the vertex
    // is no end of edge 3.
    EXPECT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[3], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(AX_CONNECT_NONE, iType);
}

TEST_F(CheckEdgeConnectableTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    int iType = 0;
    EXPECT_EQ(1, ax_CheckEdgeConnectable2(nullptr, nullptr, -1.0, 1, 0, 0, 1, 1, 0, 1, &iType, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CheckEdgeConnectable2", "NULL pointer"));
}


// Beside a corner where the surface's u and v directions run parallel, a
// healing step under switch 296 at 2 does not trust a boundary flag that
// differs between the two edges. The face below the edges is the bilinear
// patch of (1,0) (3,0) (2,0) (3,-1), whose corner (0, 0) at the vertex has
// both directions along x; the face above sets the common boundary.
struct UvParallelCase {
    const char* acName;
    bool bCornerPatch;
    int iCallingProcess, iConversion, iFlag1, iType;
};

class UvParallelCornerTest : public CheckEdgeConnectableTest,
                             public ::testing::WithParamInterface<UvParallelCase> {
protected:
    void SetUp() override
    {
        CheckEdgeConnectableTest::SetUp();
        ax_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, &m_iKeep);
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, m_iKeep);
        CheckEdgeConnectableTest::TearDown();
    }
    int m_iKeep = 0;
};

TEST_P(UvParallelCornerTest, FlagsBesideTheCorner)
{
    const UvParallelCase& z = GetParam();
    using uvtest::Line;
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, -1, 0}, {0, -1, 0}, {0, 1, 0}, {3, 1, 0}};
    if (z.bCornerPatch)
        m_vvBilinear = {{{1, 0, 0}, {3, 0, 0}, {2, 0, 0}, {3, -1, 0}}};
    NewBody(v,
            {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])}, {3, 4, Line(v[3], v[4])},
             {4, 0, Line(v[4], v[0])}, {0, 5, Line(v[0], v[5])}, {5, 6, Line(v[5], v[6])}, {6, 2, Line(v[6], v[2])}},
            {{{{{3, -1}, {2, -1}, {1, -1}, {0, -1}, {4, -1}}}}, {{{{0, 1}, {1, 1}, {7, -1}, {6, -1}, {5, -1}}}}});
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_vFace[0], AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(5u, vUvc.size());
    ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[2], z.iFlag1));  // edge 1 below
    ax_SetFlagCallingProcess(m_pzModel, z.iCallingProcess);
    ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, z.iConversion);
    int iType = -1;
    EXPECT_EQ(0, Check(m_vVertex[1], m_vEdge[0], m_vEdge[1], 0, &iType, nullptr, nullptr));
    EXPECT_EQ(z.iType, iType);
}

INSTANTIATE_TEST_SUITE_P(
    Corner, UvParallelCornerTest,
    ::testing::Values(UvParallelCase{"HealingNearCorner", true, AX_CALLING_HEAL, 2, 12, AX_CONNECT_NONE},
                      UvParallelCase{"NotHealing", true, AX_CALLING_NONE, 2, 12, AX_CONNECT_CONTINUOUS},
                      UvParallelCase{"OtherConversion", true, AX_CALLING_HEAL, 1, 12, AX_CONNECT_CONTINUOUS},
                      UvParallelCase{"NoParallelCorner", false, AX_CALLING_HEAL, 2, 12, AX_CONNECT_CONTINUOUS},
                      UvParallelCase{"NoRealFlag", true, AX_CALLING_HEAL, 2, 0, AX_CONNECT_CONTINUOUS}),
    [](const ::testing::TestParamInfo<UvParallelCase>& info) { return std::string(info.param.acName); });


// The stretch in both orders of the edges: the long edge (0,0)-(1,0) is
// taken over the short one, which bends off by 2.3 degrees (above the
// one-degree limit) and is shorter than model tolerance 5 but not than
// twice model tolerance 0. The joined curve runs from the first edge's far
// end to the second's and ends exactly at the short edge's far end.
TEST_F(CheckEdgeConnectableTest, StretchReachesTheShortEdgesFarEnd)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.1));
    const P3 v2 = {1.05, 0.002, 0};
    NewOneFaceStrip(v2);
    for (bool bSwap : {false, true}) {
        AX_ELEMENT* apz[2] = {m_vEdge[bSwap ? 1 : 0], m_vEdge[bSwap ? 0 : 1]};
        int iType = -1;
        int32_t aiSide[2] = {-1, -1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_CheckEdgeConnectable2(m_vVertex[1], apz, 1.0, 1, 0, 0, 1, 1, 0, 0, &iType, aiSide, &pz));
        EXPECT_EQ(AX_CONNECT_STRETCH, iType) << bSwap;
        ASSERT_NE(nullptr, pz);
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
        const P3 pStart = tjtest::PointAt(pz, t0), pEnd = tjtest::PointAt(pz, t1);
        EXPECT_LT(tjtest::Distance(bSwap ? pEnd : pStart, {0, 0, 0}), 1e-6) << bSwap;
        EXPECT_LT(tjtest::Distance(bSwap ? pStart : pEnd, v2), 1e-12) << bSwap;
        nwFreNbs(&pz);
    }
}

// ---- The face conditions on the strip ----

class FaceConditionTest : public CheckEdgeConnectableTest {
protected:
    // The uv-curve of the edge in the face.
    static AX_ELEMENT* UvcIn(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
    {
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pz = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pz));
            if (pz == pzFace)
                return pzUvc;
        }
        ADD_FAILURE() << "no uv-curve in the face";
        return nullptr;
    }
    // Edges 0 and 1 at vertex 1 of the strip (faces 0 below, 1 above).
    int Bad(int bSense, int iMode, int bNoSeam, int* piRc)
    {
        int bBad = -1;
        *piRc = st_CheckFaceCondition(m_vVertex[1], m_vEdge[0], m_vEdge[1], bSense, iMode, bNoSeam, &bBad);
        return bBad;
    }
};

struct FlagCase {
    const char* acName;
    int aiLower[2], aiUpper[2]; // flags of edges 0 and 1 in the face below, above
    int bSense, iMode, bBad;
};

class FaceConditionFlagTest : public FaceConditionTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FaceConditionFlagTest, BoundaryFlags)
{
    const FlagCase& z = GetParam();
    NewStrip();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, ax_SetUvcBndFlag(UvcIn(m_vEdge[i], m_vFace[0]), z.aiLower[i]));
        ASSERT_EQ(0, ax_SetUvcBndFlag(UvcIn(m_vEdge[i], m_vFace[1]), z.aiUpper[i]));
    }
    int iRc = -1;
    EXPECT_EQ(z.bBad, Bad(z.bSense, z.iMode, 0, &iRc));
    EXPECT_EQ(0, iRc);
}

INSTANTIATE_TEST_SUITE_P(
    Strip, FaceConditionFlagTest,
    ::testing::Values(
        // Inside both faces: equal flags 0 share a side unless the sense flag
        // asks for a real one, which only the normal mode needs.
        FlagCase{"InsideCounts", {0, 0}, {0, 0}, 0, 0, 0}, FlagCase{"InsideWithSense", {0, 0}, {0, 0}, 1, 0, 1},
        FlagCase{"InsideWithSenseShortMode", {0, 0}, {0, 0}, 1, 1, 0},
        FlagCase{"InsideWithSenseShortEdge", {0, 0}, {0, 0}, 1, 2, 0},
        FlagCase{"SameRealSide", {2, 2}, {0, 0}, 1, 0, 0},
        // Two sides of the rectangle: refused, but not in mode 1.
        FlagCase{"Sides2And3", {2, 3}, {0, 0}, 0, 0, 1}, FlagCase{"Sides2And3ShortMode", {2, 3}, {0, 0}, 0, 1, 0},
        FlagCase{"Sides2And3ShortEdge", {2, 3}, {0, 0}, 0, 2, 1},
        FlagCase{"SideAndInside", {1, 0}, {0, 0}, 0, 0, 1},
        FlagCase{"TwoOuterSides", {11, 13}, {0, 0}, 0, 0, 1},
        // An outer side beside the inside: the next use decides.
        FlagCase{"OuterSideAndInside", {0, 12}, {0, 0}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.acName); });

// Edge 0 (two faces) and edge 4 (the lower face only) meet at vertex 0:
// the topology is refused with both ids; in one face, edges 0 and 2 do not
// follow each other.
TEST_F(FaceConditionTest, TopologyThatCannotJoin)
{
    NewStrip();
    QrvErrorLogScope zLog;
    int bBad = -1;
    EXPECT_EQ(22, st_CheckFaceCondition(m_vVertex[0], m_vEdge[0], m_vEdge[4], 0, 0, 0, &bBad));
    EXPECT_EQ(1, bBad);
    const std::string strText =
        "Illegal topology !! edge(" + std::to_string(IdOf(m_vEdge[0])) + "," + std::to_string(IdOf(m_vEdge[4])) + ")";
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CheckFaceCondition", strText.c_str())) << strText;
    EXPECT_EQ(20, st_CheckFaceCondition(m_vVertex[0], m_vEdge[0], m_vEdge[4], 0, 0, 0, nullptr));

    NewStrip(true);
    bBad = -1;
    EXPECT_EQ(0, st_CheckFaceCondition(m_vVertex[1], m_vEdge[0], m_vEdge[2], 0, 0, 0, &bBad));
    EXPECT_EQ(1, bBad);
}

// The face below on a surface closed in u whose seam, the iso line u = 0,
// runs from vertex 1 (1, 0) to (1, -1): a seam only once the face has
// create status 3, and then no join unless the seam test is off.
TEST_F(FaceConditionTest, VertexOnASeam)
{
    // Order 2 in u over three columns, the last the first again.
    const double ad[] = {1, 0, 0, 1, 1, -1, 0, 1, 2, 0, 1, 1, 2, -1, 1, 1, 1, 0, 0, 1, 1, -1, 0, 1};
    const double adU[5] = {0, 0, 0.5, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 3, 2, ad, adU, adV, &pz));
    geotest::SetFlags(pz, 0);
    pz->uclsflg = pz->vclsflg = -1;
    m_vzOwnSurface.clear();
    m_vzOwnSurface.emplace_back(pz);
    NewStrip();
    int iRc = -1, bOn = -1;
    EXPECT_EQ(0, ax_CheckVertexIsOnSeam(m_vVertex[1], m_vFace[0], &bOn));
    EXPECT_EQ(0, bOn);
    EXPECT_EQ(0, Bad(0, 0, 0, &iRc));
    ASSERT_EQ(0, ax_SetFaceCreateStatus(m_vFace[0], 3));
    EXPECT_EQ(0, ax_CheckVertexIsOnSeam(m_vVertex[1], m_vFace[0], &bOn));
    EXPECT_EQ(1, bOn);
    EXPECT_EQ(0, ax_CheckVertexIsOnSeam(m_vVertex[0], m_vFace[0], &bOn));
    EXPECT_EQ(0, bOn);
    EXPECT_EQ(1, Bad(0, 0, 0, &iRc));
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(0, Bad(0, 0, 1, &iRc));
    EXPECT_EQ(0, iRc);
}

// The face below on a patch whose side u = 0 collapses into vertex 1: no
// join there, also without the seam test; vertex 0, a unit away, is no
// pole.
TEST_F(FaceConditionTest, VertexAtAPole)
{
    geotest::SurfacePtr zPatch = tjtest::Bilinear({{1, 0, 0}, {3, 0, 0}, {1, 0, 0}, {3, -1, 0}});
    zPatch->upolflg = zPatch->vpolflg = -1;
    m_vzOwnSurface.clear();
    m_vzOwnSurface.push_back(std::move(zPatch));
    NewStrip();
    int bOn = -1, iRc = -1;
    EXPECT_EQ(0, st_CheckVertexIsOnPole(m_vVertex[1], m_vFace[0], &bOn));
    EXPECT_EQ(1, bOn);
    EXPECT_EQ(0, st_CheckVertexIsOnPole(m_vVertex[0], m_vFace[0], &bOn));
    EXPECT_EQ(0, bOn);
    EXPECT_EQ(0, st_CheckVertexIsOnPole(m_vVertex[1], m_vFace[1], &bOn));
    EXPECT_EQ(0, bOn);
    EXPECT_EQ(1, Bad(0, 0, 1, &iRc));
    EXPECT_EQ(0, iRc);
}

// A cylinder face whose seam is split in two at mid height: each piece is
// used twice by the face, upwards on one side and downwards on the other,
// and at the middle vertex each use meets the use of the other piece on
// its own side. Pieces whose meeting uses lie on one side of the parameter
// rectangle join into the whole seam; pieces on crossed sides do not.
TEST_F(FaceConditionTest, SplitSeamJoinsWhereItsUsesMeet)
{
    struct Case {
        const char* acName;
        int aiLow[2], aiHigh[2];  // flags of each piece's upward, downward use
        int bBad;
    };
    const Case aCase[] = {
        {"each side its own flag", {2, 4}, {2, 4}, 0},
        {"pieces on crossed sides", {2, 4}, {4, 2}, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const double r = 1.0, h = 2.0;
        NewFace(uvtest::FullCylinder(r, h), {{r, 0, 0}, {r, 0, h / 2}, {r, 0, h}},
                {{0, 0, uvtest::Circle(r, 0)},
                 {0, 1, uvtest::Line({r, 0, 0}, {r, 0, h / 2})},
                 {1, 2, uvtest::Line({r, 0, h / 2}, {r, 0, h})},
                 {2, 2, uvtest::Circle(r, h)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, -1}, {2, -1}, {1, -1}}});
        for (int e : {1, 2})
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(m_vEdge[e], AX_LIST_EDGE_UVC)) {
                int iDir = 0;
                ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
                const int* aiFlag = e == 1 ? c.aiLow : c.aiHigh;
                ASSERT_EQ(0, ax_SetUvcBndFlag(pzUvc, aiFlag[iDir > 0 ? 0 : 1]));
            }
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzMiddle = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge[1], &pzStart, &pzMiddle));
        int bBad = -1;
        EXPECT_EQ(0, st_CheckFaceCondition(pzMiddle, m_vEdge[1], m_vEdge[2], 0, 0, 0, &bBad));
        EXPECT_EQ(c.bBad, bBad);
        int iType = -1;
        int32_t aiSide[2] = {0, 0};
        NW_CURVE* pzJoined = nullptr;
        EXPECT_EQ(0, Check(pzMiddle, m_vEdge[1], m_vEdge[2], 0, &iType, aiSide, &pzJoined));
        EXPECT_EQ(c.bBad ? AX_CONNECT_NONE : AX_CONNECT_CONTINUOUS, iType);
        if (pzJoined != nullptr) {
            double t0 = 0.0, t1 = 0.0;
            ASSERT_EQ(0, ac_GetNbcParamRange(pzJoined, &t0, &t1));
            EXPECT_LT(tjtest::Distance(tjtest::PointAt(pzJoined, t0), {r, 0, 0}), 1e-9);
            EXPECT_LT(tjtest::Distance(tjtest::PointAt(pzJoined, t1), {r, 0, h}), 1e-9);
            nwFreNbs(&pzJoined);
        }
        erClear();
    }
}

} // namespace
