// Joining two edges at a vertex where they continue each other.
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using tjtest::P3;

class Connect2CurvesTest : public tjtest::TangentJoinFixture {
protected:
    // The middle vertex of the strip, as the tangent steps join it.
    int Join(AX_ELEMENT* pzVertex, int iKind, int* pbConnected, AX_ELEMENT** ppzNew = nullptr)
    {
        return ax_Connect2Curves(pzVertex, -1.0, iKind, 0, 1, 1, 0, 0, 0, 1, 1, pbConnected, ppzNew);
    }
    static P3 SurfacePoint(AX_ELEMENT* pzUvc, double s)
    {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D));
        EXPECT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface));
        if (pz2D == nullptr || pzSurface == nullptr)
            return {1e9, 1e9, 1e9};
        double t0 = 0, t1 = 0;
        EXPECT_EQ(0, ac_GetNbcParamRange(pz2D, &t0, &t1));
        const P3 uv = tjtest::PointAt(pz2D, t0 + s * (t1 - t0));
        const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
        P3 p = {0, 0, 0};
        EXPECT_EQ(0, nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurface, p.data(), nullptr, nullptr));
        return p;
    }
};

struct FlagCase {
    const char* acName;
    int iKind, bCirclePair, iResult;
};

class Connect2CurvesFlagTest : public Connect2CurvesTest, public ::testing::WithParamInterface<FlagCase> {};

// Kinds 1 to 4 want the circle-pair flag clear, kind 0 wants it
// set, kind 9 does nothing; other combinations are refused and nothing
// changes.
TEST_P(Connect2CurvesFlagTest, KindAndCirclePairFlag)
{
    _AX_BODY* pzBody = NewStrip();
    QrvErrorLogScope zLog;
    int bConnected = -1;
    EXPECT_EQ(GetParam().iResult, ax_Connect2Curves(m_vVertex[1], -1.0, GetParam().iKind, GetParam().bCirclePair, 1,
                                                    1, 0, 0, 0, 1, 1, &bConnected, nullptr));
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    if (GetParam().iResult != 0) {
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Invalid flag"));
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, Connect2CurvesFlagTest,
                         ::testing::Values(FlagCase{"TangentWithCirclePair", 1, 1, 102},
                                           FlagCase{"CircleWithoutPair", 0, 0, 101},
                                           FlagCase{"NegativeWithoutPair", -3, 0, 101},
                                           FlagCase{"NegativeWithPair", -3, 1, 102},
                                           FlagCase{"UnknownKind", 5, 0, 101},
                                           FlagCase{"UnknownKindWithPair", 7, 1, 102},
                                           FlagCase{"NoneKind", 9, 0, 0}, FlagCase{"NoneKindWithPair", 9, 1, 0},
                                           FlagCase{"CircleOnLines", 0, 1, 0}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.acName); });

// A vertex of three edges is left alone.
TEST_F(Connect2CurvesTest, VertexOfThreeEdgesIsLeftAlone)
{
    _AX_BODY* pzBody = NewStrip();
    int bConnected = -1;
    EXPECT_EQ(0, Join(m_vVertex[0], 1, &bConnected));
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
}

// Two edges folding back at the vertex do not continue each other.
TEST_F(Connect2CurvesTest, PerpendicularCornerIsNotJoined)
{
    _AX_BODY* pzBody = NewStrip();
    int bConnected = -1;
    // (3, -1) joins edges 2 and 3 at a right angle.
    EXPECT_EQ(0, ax_Connect2Curves(m_vVertex[3], -1.0, 1, 0, 1, 1, 0, 0, 0, 1, 0, &bConnected, nullptr));
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
}

// The new edge is handed out with the next free id and the attributes of
// both old edges; in each face its uv-curve's 2D curve, joined from the
// two old ones, runs on the surface from (0, 0) to (3, 0).
TEST_F(Connect2CurvesTest, NewEdgeCarriesAttributesAndJoinedUvCurves)
{
    _AX_BODY* pzBody = NewStrip();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (AX_ELEMENT* pzFace : m_vFace)
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace));
    AX_ELEMENT* apzAttr[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, ax_CreateAttribute(-1, 1, reinterpret_cast<AX_ELEMENT*>(pzBody), &apzAttr[i]));
        ASSERT_EQ(0, ax_AttachAttribute(m_vEdge[i], apzAttr[i]));
    }
    int bConnected = 0;
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, Join(m_vVertex[1], 1, &bConnected, &pzNew));
    ASSERT_EQ(1, bConnected);
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(9, IdOf(pzNew));
    int nAttr = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzNew, 1, &nAttr, &apz));
    EXPECT_EQ(2, nAttr);
    void* pv = apz;
    ax_free(&pv);
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzNew, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vUvc.size());
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iDir = 0;
        ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
        // The 2D curve runs along the edge, from its start (0, 0).
        EXPECT_LT(tjtest::Distance(SurfacePoint(pzUvc, 0.0), {0, 0, 0}), 1e-6) << iDir;
        EXPECT_LT(tjtest::Distance(SurfacePoint(pzUvc, 0.5), {1.5, 0, 0}), 1e-6) << iDir;
        EXPECT_LT(tjtest::Distance(SurfacePoint(pzUvc, 1.0), {3, 0, 0}), 1e-6) << iDir;
    }
    int iDir0 = 0, iDir1 = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(vUvc[0], &iDir0));
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(vUvc[1], &iDir1));
    EXPECT_EQ(-1, iDir0 * iDir1);
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

// An edge with one uv-curve is refused only when asked to.
TEST_F(Connect2CurvesTest, OneFaceUseRefusedOnlyWhenAsked)
{
    _AX_BODY* pzBody = NewStrip(true);
    int bConnected = -1;
    EXPECT_EQ(0, ax_Connect2Curves(m_vVertex[1], -1.0, 1, 0, 1, 1, 0, 0, 0, 1, 1, &bConnected, nullptr));
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(5, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, ax_Connect2Curves(m_vVertex[1], -1.0, 1, 0, 1, 1, 0, 0, 0, 1, 0, &bConnected, nullptr));
    EXPECT_EQ(1, bConnected);
    EXPECT_EQ(4, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

struct BoundaryCase {
    const char* acName;
    int fU, fW, fB, fA;  // the joined halves and their neighbours in the lower face
    int iExpected;
    int bBuildUv;  // 0: no 2D curve, the side is judged on the edge's curve
};

class Connect2CurvesBoundaryTest : public Connect2CurvesTest, public ::testing::WithParamInterface<BoundaryCase> {};

// The lower face lies on the plane whose side v = 1 (side 2) runs from its
// corner 4 (3, 0) to corner 3 (0, 0), just where the two joined edges lie.
// Halves flagged 12 (partly on side 2) that together span it give flag 2,
// with or without a joined 2D curve; equal side flags stay; inner halves
// give 0.
TEST_P(Connect2CurvesBoundaryTest, JoinedUvCurveFlag)
{
    const BoundaryCase& z = GetParam();
    const std::array<P3, 3> azPlane = {P3{0, -1, 0}, P3{3, 0, 0}, P3{0, 1, 0}};
    _AX_BODY* pzBody = NewStrip(false, &azPlane);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (AX_ELEMENT* pzFace : m_vFace)
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace));
    // The lower face's loop: edge 3, 2, 1, 0, 4 (all reversed).
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(axtest::BrepListOf(m_vFace[0], AX_LIST_FACE_LOOP).at(0));
    ASSERT_EQ(5u, vUvc.size());
    ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[1], z.fB));
    ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[2], z.fW));
    ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[3], z.fU));
    ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[4], z.fA));
    int bConnected = 0;
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, ax_Connect2Curves(m_vVertex[1], -1.0, 1, 0, 1, 1, 0, 0, 0, z.bBuildUv, 1, &bConnected, &pzNew));
    ASSERT_EQ(1, bConnected);
    for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzNew, AX_LIST_EDGE_UVC)) {
        AX_ELEMENT* pzLoop = nullptr;
        ASSERT_EQ(0, ax_GetUvcLoop(pzUvc, &pzLoop));
        if (pzLoop != axtest::BrepListOf(m_vFace[0], AX_LIST_FACE_LOOP).at(0))
            continue;
        int iFlag = -5;
        ASSERT_EQ(0, ax_GetUvcBndFlag(pzUvc, &iFlag));
        EXPECT_EQ(z.iExpected, iFlag);
    }
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

INSTANTIATE_TEST_SUITE_P(Flags, Connect2CurvesBoundaryTest,
                         ::testing::Values(BoundaryCase{"PartsSpanningSide2", 12, 12, 4, 3, 2, 1},
                                           BoundaryCase{"PartsSpanningSide2Without2D", 12, 12, 4, 3, 2, 0},
                                           BoundaryCase{"NeighbourOnTheSameSide", 12, 12, 12, 3, 12, 1},
                                           BoundaryCase{"NeighbourInside", 12, 12, 0, 3, 12, 1},
                                           BoundaryCase{"WholeSide", 2, 2, 4, 3, 2, 1},
                                           BoundaryCase{"Inside", 0, 0, 4, 3, 0, 1}),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) {
                             return std::string(info.param.acName);
                         });

// The continuity mark of the faces along the edge goes over only when both
// old edges had it.
TEST_F(Connect2CurvesTest, ContinuityMarkNeedsBothEdges)
{
    for (int nMarked : {1, 2}) {
        NewStrip();
        for (int i = 0; i < nMarked; ++i)
            ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_vEdge[i], 1));
        int bConnected = 0;
        AX_ELEMENT* pzNew = nullptr;
        ASSERT_EQ(0, Join(m_vVertex[1], 1, &bConnected, &pzNew));
        ASSERT_EQ(1, bConnected);
        int iMark = 0;
        ASSERT_EQ(0, ax_GetEdgeOfGXContinuousFaces(pzNew, &iMark));
        EXPECT_EQ(nMarked == 2 ? 1 : -1, iMark) << nMarked;
    }
}

// What the join callback saw, and whether it turns the join down.
struct CallbackLog {
    int nCall = 0;
    int32_t aiSide[2] = {0, 0};
    bool bReject = false;
};

int OnConnect(AX_ELEMENT* apzOld[2], const int32_t aiSide[2], AX_ELEMENT* pzNew, void* pUser, int* pbReject)
{
    auto* pz = static_cast<CallbackLog*>(pUser);
    ++pz->nCall;
    pz->aiSide[0] = aiSide[0];
    pz->aiSide[1] = aiSide[1];
    *pbReject = pz->bReject ? 1 : 0;
    return apzOld != nullptr && pzNew != nullptr ? 0 : 1;
}

class Connect2CurvesCallbackTest : public Connect2CurvesTest {
protected:
    void TearDown() override
    {
        ax_SetOnConnectTanCrvCBFunc(nullptr, nullptr);
        Connect2CurvesTest::TearDown();
    }
};

// A callback that turns the join down leaves the old edges in place; one
// that accepts sees the sides (the first edge ends, the second starts at
// the vertex) and the join goes on.
TEST_F(Connect2CurvesCallbackTest, RejectKeepsTheOldEdges)
{
    _AX_BODY* pzBody = NewStrip();
    CallbackLog zLog;
    zLog.bReject = true;
    ax_SetOnConnectTanCrvCBFunc(OnConnect, &zLog);
    int bConnected = -1;
    EXPECT_EQ(0, Join(m_vVertex[1], 1, &bConnected));
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(1, zLog.nCall);
    EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(2u, axtest::BrepListOf(m_vEdge[0], AX_LIST_EDGE_UVC).size());
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));

    zLog.bReject = false;
    EXPECT_EQ(0, Join(m_vVertex[1], 1, &bConnected));
    EXPECT_EQ(1, bConnected);
    EXPECT_EQ(2, zLog.nCall);
    EXPECT_EQ(2, zLog.aiSide[0]);
    EXPECT_EQ(1, zLog.aiSide[1]);
    EXPECT_EQ(7, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

// Isolated edges: the two free half circles become one closed edge when
// the kind allows a closed result; edges with uv-curves are a failure.
TEST_F(Connect2CurvesTest, IsolatedEdges)
{
    _AX_BODY* pzCircle =
        NewBody({{1, 0, 0}, {-1, 0, 0}}, {{0, 1, tjtest::HalfCircle(true)}, {1, 0, tjtest::HalfCircle(false)}}, {});
    AX_ELEMENT* pzVertex = m_vVertex[0];
    int bModified = -1;
    EXPECT_EQ(0, ax_ConnectTangentIsolatedEdges(pzVertex, 1, 0, &bModified, nullptr));
    EXPECT_EQ(0, bModified);
    EXPECT_EQ(2, axtest::BrepCount(pzCircle, AX_LIST_BODY_EDGE));
    AX_ELEMENT* pzNew = nullptr;
    EXPECT_EQ(0, ax_ConnectTangentIsolatedEdges(pzVertex, 2, 0, &bModified, &pzNew));
    EXPECT_EQ(1, bModified);
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(1, axtest::BrepCount(pzCircle, AX_LIST_BODY_EDGE));
    const NW_CURVE* pz = CurveOf(pzNew);
    for (int i = 0; i <= 16; ++i) {
        const P3 p = tjtest::PointAt(pz, i / 16.0);
        EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-7);
    }

    NewStrip();
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_ConnectTangentIsolatedEdges(m_vVertex[1], 1, 0, &bModified, nullptr));
    EXPECT_EQ(99, ax_ConnectTangentIsolatedEdges(m_vVertex[1], 1, 0, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "mod_flagp != 0"));
    EXPECT_EQ(0, ax_ConnectTangentIsolatedEdges(m_vVertex[0], 1, 0, &bModified, nullptr));
}

TEST_F(Connect2CurvesTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    int bConnected = 0;
    EXPECT_EQ(1, Join(nullptr, 1, &bConnected));
    EXPECT_EQ(1, ax_Connect2Curves(nullptr, -1.0, 1, 0, 1, 1, 0, 0, 0, 1, 1, nullptr, nullptr));
}


// A join that fails while the uv-curves are made leaves the body as it was:
// no new edge, the old edges with both their uv-curves, every loop as
// before. The face above lists edge 0 between edges 5 and 7, so edge 1
// does not follow it there; without the face check the join gets as far as
// the uv-curves.
TEST_F(Connect2CurvesTest, FailedUvCurvesLeaveTheBodyAsItWas)
{
    using uvtest::Line;
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, -1, 0}, {0, -1, 0}, {0, 1, 0}, {3, 1, 0}};
    _AX_BODY* pzBody = NewBody(v,
                               {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                                {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}, {0, 5, Line(v[0], v[5])},
                                {5, 6, Line(v[5], v[6])}, {6, 2, Line(v[6], v[2])}},
                               {{{{{3, -1}, {2, -1}, {1, -1}, {0, -1}, {4, -1}}}},
                                {{{{0, 1}, {7, -1}, {1, 1}, {6, -1}, {5, -1}}}}});
    const auto vvBefore = LoopEdgeIds(pzBody);
    const int nVertex = axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX);
    QrvErrorLogScope zLog;
    int bConnected = -1;
    AX_ELEMENT* pzNew = nullptr;
    EXPECT_EQ(71, ax_Connect2Curves(m_vVertex[1], -1.0, 1, 0, 1, 1, 0, 1, 0, 1, 1, &bConnected, &pzNew));
    EXPECT_EQ(0, bConnected);
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_TRUE(QrvErrorLogScope::Has("st_Cre2EdgUVC", "Illegal topology!!"));
    const std::vector<AX_ELEMENT*> vEdge = EdgesOf(pzBody);
    ASSERT_EQ(8u, vEdge.size());
    for (size_t i = 0; i < vEdge.size(); ++i)
        EXPECT_EQ(static_cast<int>(i) + 1, IdOf(vEdge[i]));
    EXPECT_EQ(nVertex, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(2u, axtest::BrepListOf(m_vEdge[0], AX_LIST_EDGE_UVC).size());
    EXPECT_EQ(2u, axtest::BrepListOf(m_vEdge[1], AX_LIST_EDGE_UVC).size());
    EXPECT_EQ(vvBefore, LoopEdgeIds(pzBody));
    EXPECT_EQ(2u, axtest::BrepListOf(m_vVertex[1], AX_LIST_VERTEX_VXE).size());
}

// A short edge that bends off by 2.3 degrees (above the angle limit of one
// degree) and is shorter than model tolerance 5, but not than twice model
// tolerance 0: the long edge is stretched to the short one's far end.
TEST_F(Connect2CurvesTest, ShortEdgeIsTakenOverByTheLongOne)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.1));
    const P3 v2 = {1.05, 0.002, 0};
    _AX_BODY* pzBody = NewOneFaceStrip(v2);
    ASSERT_EQ(5, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    const int nVertex = axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX);
    int bConnected = -1;
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, ax_Connect2Curves(m_vVertex[1], 1.0, 1, 0, 1, 1, 0, 0, 0, 1, 0, &bConnected, &pzNew));
    ASSERT_EQ(1, bConnected);
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(6, IdOf(pzNew));
    EXPECT_EQ(4, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(nVertex - 1, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzNew, &pzStart, &pzEnd));
    EXPECT_EQ(m_vVertex[0], pzStart);
    EXPECT_EQ(m_vVertex[2], pzEnd);
    const NW_CURVE* pz = CurveOf(pzNew);
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, t0), {0, 0, 0}), 1e-6);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, t1), v2), 1e-6);
    // The short edge lay on it: (1, 0) is 0.002 / 1.05 from the chord.
    for (int i = 0; i <= 8; ++i) {
        const double s = i / 8.0;
        const P3 p = tjtest::PointAt(pz, t0 + s * (t1 - t0));
        EXPECT_LT(std::fabs(p[1] * 1.05 - p[0] * 0.002), 0.01 * 1.05) << s;
    }
    ASSERT_EQ(1u, axtest::BrepListOf(pzNew, AX_LIST_EDGE_UVC).size());
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

// Edge 1 is straight but of order 3: the joined curve, a line-typed curve
// of order 3, comes back as the exact two-point line (0,0) -> (3,0). The
// neighbours at both far vertices meet it at right angles, so the exact
// line spoils no tangency.
TEST_F(Connect2CurvesTest, StraightCurveOfOrderThreeBecomesAnExactLine)
{
    const double ad[12] = {1, 0, 0, 1, 1.5, 0, 0, 1, 3, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzEdge1 = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pzEdge1));
    _AX_BODY* pzBody = NewOneFaceStrip({3, 0, 0}, pzEdge1);
    int bConnected = -1;
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, ax_Connect2Curves(m_vVertex[1], -1.0, 1, 0, 1, 1, 0, 0, 0, 1, 0, &bConnected, &pzNew));
    ASSERT_EQ(1, bConnected);
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(6, IdOf(pzNew));
    const NW_CURVE* pz = CurveOf(pzNew);
    EXPECT_EQ(2, pz->mord);
    EXPECT_EQ(2, pz->ncpnt);
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, t0), {0, 0, 0}), 1e-9);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, t1), {3, 0, 0}), 1e-9);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, t0 + 0.5 * (t1 - t0)), {1.5, 0, 0}), 1e-9);
    EXPECT_EQ(4, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}


// The same rule when the exact line would cost a tangency: edge 1 rises by
// half the fitting tolerance and comes down steeply into (3,0), so the
// joined curve is line-typed, but it runs on three angle tolerances below
// the x axis there, as the wire edge that goes on from (3,0) does. The line would meet
// that edge at a kink: the joined curve of order 3 stays.
TEST_F(Connect2CurvesTest, ExactLineThatWouldBreakTangencyIsNotTaken)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    double dAngle = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(3, &dAngle));
    const double dDrop = adTol[2], dRad = 3.0 * dAngle * M_PI / 180.0;
    const double xm = 3.0 - dDrop / std::tan(dRad);
    ASSERT_GT(xm, 1.5);
    const double ad[12] = {1, 0, 0, 1, xm, dDrop, 0, 1, 3, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzEdge1 = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pzEdge1));
    const P3 v3 = {3.0 + std::cos(dRad), -std::sin(dRad), 0};
    _AX_BODY* pzBody = NewBody({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, v3},
                               {{0, 1, uvtest::Line({0, 0, 0}, {1, 0, 0})}, {1, 2, pzEdge1},
                                {2, 3, uvtest::Line({3, 0, 0}, v3)}},
                               {});
    int bConnected = -1;
    AX_ELEMENT* pzNew = nullptr;
    ASSERT_EQ(0, ax_Connect2Curves(m_vVertex[1], -1.0, 1, 0, 1, 0, 0, 1, 0, 1, 0, &bConnected, &pzNew));
    ASSERT_EQ(1, bConnected);
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(4, IdOf(pzNew));
    EXPECT_EQ(2, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    const NW_CURVE* pz = CurveOf(pzNew);
    EXPECT_EQ(3, pz->mord);
    EXPECT_GT(pz->ncpnt, 2);
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, t0), {0, 0, 0}), 1e-9);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, t1), {3, 0, 0}), 1e-9);
    // Still along the neighbour where it ends.
    const P3 pNear = tjtest::PointAt(pz, t1 - 1e-6 * (t1 - t0));
    const double dDir = std::atan2(pNear[1], 3.0 - pNear[0]);
    EXPECT_NEAR(dRad, dDir, 0.1 * dRad);
    int iType = -1;
    ASSERT_EQ(0, ac_GetNbcType(pz, &iType));
    EXPECT_NE(1, iType);
}

} // namespace
