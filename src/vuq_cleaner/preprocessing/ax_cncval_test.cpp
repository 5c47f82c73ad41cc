// Connecting tangent curves through the entry points with fixed options.
#include "vuq_cleaner/preprocessing/ax_cncval.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using tjtest::P3;

class ConnectTangentCrvTest : public tjtest::TangentJoinFixture {
protected:
    void SetUp() override
    {
        TangentJoinFixture::SetUp();
        const char* ac = std::getenv(ENV);
        m_bHadEnv = ac != nullptr;
        if (m_bHadEnv)
            m_sEnv = ac;
        unsetenv(ENV);
    }
    void TearDown() override
    {
        if (m_bHadEnv)
            setenv(ENV, m_sEnv.c_str(), 1);
        else
            unsetenv(ENV);
        TangentJoinFixture::TearDown();
    }
    static int Count(_AX_BODY* pzBody, int iList) { return axtest::BrepCount(pzBody, iList); }

    // A line (-1, 0) -> (0, 0) continued by the quarter arc to (1, 1), whose
    // curvature jumps from 0 to 1 at (0, 0); faces below and above.
    _AX_BODY* NewLineAndArc()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{-1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 2, 0}, {1, 2, 0}};
        return NewBody(v,
                       {{0, 1, Line(v[0], v[1])}, {1, 2, tjtest::QuarterArc()}, {2, 3, Line(v[2], v[3])},
                        {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}, {0, 5, Line(v[0], v[5])},
                        {5, 6, Line(v[5], v[6])}, {6, 2, Line(v[6], v[2])}},
                       {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}}, {{{{0, -1}, {5, 1}, {6, 1}, {7, 1}, {1, -1}}}}});
    }

    // The unit circle as two free half circles between (1, 0) and (-1, 0).
    _AX_BODY* NewFreeCircle()
    {
        return NewBody({{1, 0, 0}, {-1, 0, 0}}, {{0, 1, tjtest::HalfCircle(true)}, {1, 0, tjtest::HalfCircle(false)}},
                       {});
    }

    // The same two half circles bounding a disc and, as its inner loop, a
    // square face around it.
    _AX_BODY* NewDiscInSquare()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{1, 0, 0}, {-1, 0, 0}, {-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
        return NewBody(v,
                       {{0, 1, tjtest::HalfCircle(true)}, {1, 0, tjtest::HalfCircle(false)}, {2, 3, Line(v[2], v[3])},
                        {3, 4, Line(v[3], v[4])}, {4, 5, Line(v[4], v[5])}, {5, 2, Line(v[5], v[2])}},
                       {{{{{0, 1}, {1, 1}}}}, {{{{2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{1, -1}, {0, -1}}}}});
    }

    static constexpr const char* ENV = "QRV_SKIP_CURVATURE_CHECK_IN_CONNECT_TAN_CRV";
    bool m_bHadEnv = false;
    std::string m_sEnv;
};

// The two collinear edges become one edge from (0, 0) to (3, 0), with an id
// above the former largest; the vertex between them goes and the body's
// topology holds.
TEST_F(ConnectTangentCrvTest, CollinearEdgesBecomeOneStraightEdge)
{
    _AX_BODY* pzBody = NewStrip();
    ASSERT_EQ(8, Count(pzBody, AX_LIST_BODY_EDGE));
    ASSERT_EQ(7, Count(pzBody, AX_LIST_BODY_VERTEX));
    int iFormerMax = 0;
    for (AX_ELEMENT* p : EdgesOf(pzBody))
        iFormerMax = std::max(iFormerMax, IdOf(p));
    AX_ELEMENT* pzMiddle = m_vVertex[1];
    ASSERT_EQ(0, ax_ConnectTangentCrvInBody(pzBody, 1));

    EXPECT_EQ(7, Count(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, Count(pzBody, AX_LIST_BODY_VERTEX));
    for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX))
        EXPECT_NE(pzMiddle, p);
    AX_ELEMENT* pzNew = NewestEdge(pzBody);
    EXPECT_EQ(iFormerMax + 1, IdOf(pzNew));
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzNew, &pzStart, &pzEnd));
    EXPECT_EQ(m_vVertex[0], pzStart);
    EXPECT_EQ(m_vVertex[2], pzEnd);
    // Straight from end to end: (0,0) at the start, (3,0) at the end, and
    // the points between on the x axis in order.
    const NW_CURVE* pz = CurveOf(pzNew);
    ASSERT_NE(nullptr, pz);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 0.0), {0, 0, 0}), 1e-9);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 1.0), {3, 0, 0}), 1e-9);
    EXPECT_EQ(2, pz->ncpnt);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 0.5), {1.5, 0, 0}), 1e-9);
    // Both faces hold the new edge once, in place of the two old ones.
    EXPECT_EQ(2u, axtest::BrepListOf(pzNew, AX_LIST_EDGE_UVC).size());
    for (AX_ELEMENT* pzFace : m_vFace)
        EXPECT_EQ(4u, UvcsOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0)).size());
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

// The same strip through the model-wide entry points.
TEST_F(ConnectTangentCrvTest, ModelWideDefaultJoinsEveryLoadedBody)
{
    _AX_BODY* pzFirst = NewStrip();
    _AX_BODY* pzSecond = NewStrip();
    ASSERT_EQ(0, ax_ConnectTangentCrvAllDefault());
    EXPECT_EQ(7, Count(pzFirst, AX_LIST_BODY_EDGE));
    EXPECT_EQ(7, Count(pzSecond, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzFirst, false));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzSecond, false));
}

struct ModeCase {
    const char* acName;
    int iMode;
    bool bJoined;
};

class ConnectTangentCrvModeTest : public ConnectTangentCrvTest, public ::testing::WithParamInterface<ModeCase> {};

// Mode 9 joins nothing; mode 0 without the full-circle flag and unknown
// modes are refused at every vertex ("Invalid flag"), and the walk still
// succeeds; modes 1 to 4 join.
TEST_P(ConnectTangentCrvModeTest, OnlyTangentModesJoin)
{
    _AX_BODY* pzBody = NewStrip();
    EXPECT_EQ(0, ax_ConnectTangentCrvInBody(pzBody, GetParam().iMode));
    EXPECT_EQ(GetParam().bJoined ? 7 : 8, Count(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

INSTANTIATE_TEST_SUITE_P(Modes, ConnectTangentCrvModeTest,
                         ::testing::Values(ModeCase{"Mode0", 0, false}, ModeCase{"Mode1", 1, true},
                                           ModeCase{"Mode2", 2, true}, ModeCase{"Mode3", 3, false},
                                           ModeCase{"Mode4", 4, false}, ModeCase{"Mode5", 5, false},
                                           ModeCase{"Mode9", 9, false}, ModeCase{"Negative", -1, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.acName); });

// Edges with exactly one uv-curve are never joined, whatever entry point.
TEST_F(ConnectTangentCrvTest, FreeEdgesAreNeverJoined)
{
    _AX_BODY* pzBody = NewStrip(true);
    const int nVertex = Count(pzBody, AX_LIST_BODY_VERTEX);
    for (int iMode : {1, 2, 3, 4})
        EXPECT_EQ(0, ax_ConnectTangentCrvInBody(pzBody, iMode));
    EXPECT_EQ(0, ax_ConnectEdgesForFullCircleInBody(pzBody));
    EXPECT_EQ(0, ax_ConnectTangentCrvAll(1));
    EXPECT_EQ(0, ax_ConnectTangentCrvAllDefault());
    EXPECT_EQ(5, Count(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(nVertex, Count(pzBody, AX_LIST_BODY_VERTEX));
    // The free-edge flag is what keeps them: without it they are joined.
    ASSERT_EQ(0, ax_ConnectTangentCrvInBody2(pzBody, 1, 0, 0));
    EXPECT_EQ(4, Count(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

// Mode 9 merges a vertex of the inner loop that coincides with a corner of
// the outer loop, and joins nothing.
TEST_F(ConnectTangentCrvTest, Mode9MergesCoincidentVerticesOfTheLoops)
{
    using uvtest::Line;
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}, {2, 1, 0}, {1, 2, 0}};
    _AX_BODY* pzBody =
        NewBody(v,
                {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])},
                 {4, 5, Line(v[4], v[5])}, {5, 6, Line(v[5], v[6])}, {6, 4, Line(v[6], v[4])}},
                {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{6, -1}, {5, -1}, {4, -1}}}}});
    ASSERT_EQ(7, Count(pzBody, AX_LIST_BODY_VERTEX));
    ASSERT_EQ(0, ax_ConnectTangentCrvInBody(pzBody, 9));
    EXPECT_EQ(6, Count(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(7, Count(pzBody, AX_LIST_BODY_EDGE));
    AX_ELEMENT* pzS = nullptr;
    AX_ELEMENT* pzE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge[4], &pzS, &pzE));
    AX_ELEMENT* pzCornerS = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge[0], &pzCornerS, &pzE));
    EXPECT_EQ(pzCornerS, pzS);
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

// Two tangent half circles between the same two vertices: mode 1 keeps
// them apart, mode 2 makes them one closed edge; the full-circle entry
// joins the free pair without uv-curves into the full circle.
TEST_F(ConnectTangentCrvTest, HalfCirclesBetweenTheSameVertices)
{
    _AX_BODY* pzDisc = NewDiscInSquare();
    ASSERT_EQ(0, ax_ConnectTangentCrvInBody(pzDisc, 1));
    EXPECT_EQ(6, Count(pzDisc, AX_LIST_BODY_EDGE));
    ASSERT_EQ(0, ax_ConnectEdgesForFullCircleInBody(pzDisc));
    EXPECT_EQ(6, Count(pzDisc, AX_LIST_BODY_EDGE));
    ASSERT_EQ(0, ax_ConnectTangentCrvInBody(pzDisc, 2));
    EXPECT_EQ(5, Count(pzDisc, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzDisc, false));

    _AX_BODY* pzFree = NewFreeCircle();
    ASSERT_EQ(0, ax_ConnectTangentCrvInBody(pzFree, 1));
    EXPECT_EQ(2, Count(pzFree, AX_LIST_BODY_EDGE));
    ASSERT_EQ(0, ax_ConnectEdgesForFullCircleInBody(pzFree));
    ASSERT_EQ(1, Count(pzFree, AX_LIST_BODY_EDGE));
    EXPECT_EQ(1, Count(pzFree, AX_LIST_BODY_VERTEX));
    AX_ELEMENT* pzCircle = EdgesOf(pzFree).at(0);
    AX_ELEMENT* pzS = nullptr;
    AX_ELEMENT* pzE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzCircle, &pzS, &pzE));
    EXPECT_EQ(pzS, pzE);
    // Every point on the unit circle, and the circle visited all round.
    const NW_CURVE* pz = CurveOf(pzCircle);
    ASSERT_NE(nullptr, pz);
    bool abQuadrant[4] = {false, false, false, false};
    for (int i = 0; i <= 40; ++i) {
        const P3 p = tjtest::PointAt(pz, i / 40.0);
        EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-7);
        EXPECT_NEAR(0.0, p[2], 1e-9);
        abQuadrant[(p[0] >= 0 ? 0 : 1) + (p[1] >= 0 ? 0 : 2)] = true;
    }
    for (bool b : abQuadrant)
        EXPECT_TRUE(b);
}

struct EnvCase {
    const char* acName;
    const char* acValue;  // null: not set
    bool bJoined;
};

class ConnectTangentCrvEnvTest : public ConnectTangentCrvTest, public ::testing::WithParamInterface<EnvCase> {};

// A line continued tangentially by an arc is not curvature-continuous: it
// is joined only when the curvature check is switched off by the variable
// set to exactly 1.
TEST_P(ConnectTangentCrvEnvTest, CurvatureCheckOffOnlyForOne)
{
    if (GetParam().acValue != nullptr)
        setenv(ENV, GetParam().acValue, 1);
    _AX_BODY* pzBody = NewLineAndArc();
    ASSERT_EQ(0, ax_ConnectTangentCrvInBody(pzBody, 1));
    EXPECT_EQ(GetParam().bJoined ? 7 : 8, Count(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
    if (GetParam().bJoined) {
        const NW_CURVE* pz = CurveOf(NewestEdge(pzBody));
        ASSERT_NE(nullptr, pz);
        EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 0.0), {-1, 0, 0}), 1e-7);
        EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 1.0), {1, 1, 0}), 1e-7);
        // It passes through the old vertex (0, 0).
        double dBest = 1e9;
        for (int i = 0; i <= 2000; ++i)
            dBest = std::min(dBest, tjtest::Distance(tjtest::PointAt(pz, i / 2000.0), {0, 0, 0}));
        EXPECT_LT(dBest, 2e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ConnectTangentCrvEnvTest,
                         ::testing::Values(EnvCase{"Unset", nullptr, false}, EnvCase{"One", "1", true},
                                           EnvCase{"Zero", "0", false}, EnvCase{"Two", "2", false},
                                           EnvCase{"Text", "yes", false}),
                         [](const ::testing::TestParamInfo<EnvCase>& info) { return std::string(info.param.acName); });

TEST_F(ConnectTangentCrvTest, NullBodyIsRefused)
{
    EXPECT_EQ(1, ax_ConnectTangentCrvInBody2(nullptr, 1, 0, 1));
    EXPECT_EQ(1, ax_ConnectTangentCrvInBody(nullptr, 1));
    EXPECT_EQ(1, ax_ConnectEdgesForFullCircleInBody(nullptr));
}

} // namespace
