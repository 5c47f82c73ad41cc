// Merging coincident vertices of the loops of a face.
#include "vuq_topology/illegal_face/ax_MergeVertexInFace.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tjtest::P3;

class MergeVertexInFaceTest : public tjtest::TangentJoinFixture {
protected:
    // The square (0,0)..(4,4) with an inner triangle whose first corner
    // lies at d from the square's corner (0, 0).
    _AX_BODY* NewTouchingTriangle(const P3& d)
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, d, {2, 1, 0}, {1, 2, 0}};
        return NewBody(v,
                       {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                        {3, 0, Line(v[3], v[0])}, {4, 5, Line(v[4], v[5])}, {5, 6, Line(v[5], v[6])},
                        {6, 4, Line(v[6], v[4])}},
                       {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{6, -1}, {5, -1}, {4, -1}}}}});
    }
    static double Tolerance0()
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 0, &d));
        return d;
    }
};

struct GapCase {
    const char* acName;
    double adFactor[3];  // of model tolerance 0, per coordinate
    bool bMerged;
};

class MergeVertexGapTest : public MergeVertexInFaceTest, public ::testing::WithParamInterface<GapCase> {};

// At exactly the tolerance the vertices merge; above it in any coordinate,
// or farther than it in distance, they stay apart.
TEST_P(MergeVertexGapTest, MergedWithinModelTolerance)
{
    const double t = Tolerance0();
    ASSERT_GT(t, 0.0);
    const GapCase& z = GetParam();
    _AX_BODY* pzBody = NewTouchingTriangle({z.adFactor[0] * t, z.adFactor[1] * t, z.adFactor[2] * t});
    ASSERT_EQ(0, ax_MergeVertexInFace(m_vFace[0]));
    EXPECT_EQ(z.bMerged ? 6 : 7, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    AX_ELEMENT* pzS = nullptr;
    AX_ELEMENT* pzE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge[4], &pzS, &pzE));
    EXPECT_EQ(z.bMerged, pzS == m_vVertex[0]);
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

INSTANTIATE_TEST_SUITE_P(Gaps, MergeVertexGapTest,
                         ::testing::Values(GapCase{"Same", {0, 0, 0}, true}, GapCase{"AtTolerance", {1, 0, 0}, true},
                                           GapCase{"AboveInX", {1.01, 0, 0}, false},
                                           GapCase{"AboveInY", {0, -1.01, 0}, false},
                                           GapCase{"DiagonalBeyond", {0.8, 0.8, 0}, false},
                                           GapCase{"DiagonalWithin", {0.6, 0.6, 0}, true}),
                         [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.acName); });

// A vertex on an edge marked as the border of a trial body stays.
TEST_F(MergeVertexInFaceTest, ForbidChangeEdgeKeepsItsVertex)
{
    _AX_BODY* pzBody = NewTouchingTriangle({0, 0, 0});
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vEdge[4], AX_FORBID_TYPE_MARGINAL));
    ASSERT_EQ(0, ax_MergeVertexInFace(m_vFace[0]));
    EXPECT_EQ(7, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
}

// A vertex that carries the vertex marker keeps its identity, whichever
// loop it is on.
TEST_F(MergeVertexInFaceTest, MarkedVertexIsNotMerged)
{
    for (int iMarked : {0, 4}) {
        _AX_BODY* pzBody = NewTouchingTriangle({0, 0, 0});
        AX_ELEMENT* apz[1] = {m_vVertex[iMarked]};
        ASSERT_EQ(0, ax_CreateAttributeWithRelElm(1000047, 1, apz, nullptr));
        ASSERT_EQ(0, ax_MergeVertexInFace(m_vFace[0]));
        EXPECT_EQ(7, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX)) << iMarked;
    }
}

// One loop: nothing to merge with, even with coincident vertices in it.
TEST_F(MergeVertexInFaceTest, SingleLoopFaceIsUnchanged)
{
    _AX_BODY* pzBody = NewStrip(true);
    const int n = axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX);
    ASSERT_EQ(0, ax_MergeVertexInFace(m_vFace[0]));
    EXPECT_EQ(n, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
}

// A cylinder face cut open along its seam with two seam edges: the start
// vertices of the bottom circle's two ends coincide at (1, 0, 0) but lie on
// the two sides of the seam (u = 0 and u = 2 pi), and so stay apart; the
// same loop on a plane, where no seam divides them, merges them.
TEST_F(MergeVertexInFaceTest, SeamSidesStayApart)
{
    using uvtest::Line;
    const double h = 2.0;
    const std::vector<P3> v = {{1, 0, 0}, {1, 0, 0}, {1, 0, h}, {1, 0, h}};
    _AX_BODY* pzBody = NewFace(uvtest::FullCylinder(1.0, h), v,
                               {{0, 1, uvtest::Circle(1.0, 0)}, {1, 3, Line(v[1], v[3])},
                                {2, 3, uvtest::Circle(1.0, h)}, {0, 2, Line(v[0], v[2])}},
                               {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, adTol[2], m_pFace));
    ASSERT_TRUE(HasUv(m_pFace));
    ASSERT_EQ(0, ax_MergeVertexIn2Loop(m_vLoop[0], m_vLoop[0]));
    EXPECT_EQ(4, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
}

TEST_F(MergeVertexInFaceTest, CoincidentVerticesOfOneLoopMergeOffSeams)
{
    using uvtest::Line;
    // (0,0) -> (2,0) -> (2,2) -> (0,2) -> (0,0)' with the last corner a
    // second vertex at the first one's point, closed by a zero-length edge.
    const std::vector<P3> v = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    _AX_BODY* pzBody = NewBody(v,
                               {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                                {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}},
                               {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}}});
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_vFace[0], AX_LIST_FACE_LOOP);
    ASSERT_EQ(0, ax_MergeVertexIn2Loop(vLoop.at(0), vLoop.at(0)));
    EXPECT_EQ(4, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
}

TEST_F(MergeVertexInFaceTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_MergeVertexInFace(nullptr));
    EXPECT_EQ(1, ax_MergeVertexIn2Loop(nullptr, nullptr));
}

} // namespace
