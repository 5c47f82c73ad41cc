// Fitting the edge terminals at a vertex: on the unit cube a corner moved
// off its edges' ends draws the three edges after it, each staying a line
// from its other, untouched end; a clean corner changes nothing.
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsInFace.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

using P3 = std::array<double, 3>;

P3 CurvePoint(AX_ELEMENT* pEdge, double s)  // s in [0, 1] over the curve's range
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    P3 p = {-9, -9, -9};
    if (pz == nullptr)
        return p;
    const double t0 = pz->knot[pz->mord - 1];
    const double t1 = pz->knot[pz->ncpnt];
    const double adTol[2] = {1e-7, 1e-14};
    EXPECT_EQ(0, ax_gtptvc(adTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
    return p;
}

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class FitEdgeTermsTest : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        m_pSwitches = std::make_unique<QrvSwitchScope>();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    void TearDown() override
    {
        m_pSwitches.reset();
        RepairStepCubeFixture::TearDown();
    }
    // Vertex 7 of the cube (1, 1, 1) is where edges 5 (from 6 at (1, 0, 1)),
    // 6 (to 8 at (0, 1, 1)) and 10 (from 3 at (1, 1, 0)) meet.
    AX_ELEMENT* Corner() const { return m_zCube.vVertex[6]; }
    void MoveCorner(const P3& p) { ASSERT_EQ(0, ax_ReplaceVertexGeometry(Corner(), p.data())); }

    std::unique_ptr<QrvSwitchScope> m_pSwitches;
    double m_adTol[3] = {0, 0, 0};
};

// Edge index, the parameter of its end at the corner, its other end.
struct CornerEdge {
    int iEdge;
    double sCorner;
    P3 pFar;
};
const CornerEdge kCornerEdges[3] = {{5, 1.0, {1, 0, 1}}, {6, 0.0, {0, 1, 1}}, {10, 1.0, {1, 1, 0}}};

struct FitCase {
    const char* acName;
    int iRoute;  // 0 the vertex form, 1 the full form, 2 through the top face
};

class FitEdgeTermsRouteTest : public FitEdgeTermsTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitEdgeTermsRouteTest, MovedCornerDrawsItsEdgesStraight)
{
    const P3 q = {1.004, 0.997, 1.0};
    MoveCorner(q);
    switch (GetParam().iRoute) {
    case 0: ASSERT_EQ(0, hl_FitEdgeTermsToVertex(m_adTol, Corner(), 0)); break;
    case 1: ASSERT_EQ(0, hl_FitEdgeTermsToVertex3(m_adTol, Corner(), 0, 0, 1, 0, 0, 0, 0, 1)); break;
    default: ASSERT_EQ(0, hl_FitEdgeTermsInFace(m_zCube.vFace[1])); break;
    }
    EXPECT_EQ(0, TakeErrors());
    for (const CornerEdge& c : kCornerEdges) {
        AX_ELEMENT* pEdge = m_zCube.vEdge[c.iEdge];
        SCOPED_TRACE(c.iEdge);
        EXPECT_LT(Dist(CurvePoint(pEdge, c.sCorner), q), 1e-9);
        EXPECT_LT(Dist(CurvePoint(pEdge, 1.0 - c.sCorner), c.pFar), 1e-9);
        // Still straight: the middle halfway between the ends.
        const P3 m = {(q[0] + c.pFar[0]) / 2, (q[1] + c.pFar[1]) / 2, (q[2] + c.pFar[2]) / 2};
        EXPECT_LT(Dist(CurvePoint(pEdge, 0.5), m), 1e-9);
    }
    // Edges away from the corner keep their ends.
    EXPECT_LT(Dist(CurvePoint(m_zCube.vEdge[0], 0.0), {0, 0, 0}), 1e-12);
    EXPECT_LT(Dist(CurvePoint(m_zCube.vEdge[0], 1.0), {1, 0, 0}), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Routes, FitEdgeTermsRouteTest,
                         ::testing::Values(FitCase{"VertexForm", 0}, FitCase{"FullForm", 1},
                                           FitCase{"FaceForm", 2}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.acName);
                         });

TEST_F(FitEdgeTermsTest, CleanCubeKeepsItsArchive)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    for (AX_ELEMENT* pVertex : m_zCube.vVertex)
        ASSERT_EQ(0, hl_FitEdgeTermsToVertex(m_adTol, pVertex, 1));
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        ASSERT_EQ(0, hl_FitEdgeTermsInFace(pFace));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(zBefore, Archive());
}

TEST_F(FitEdgeTermsTest, ForbiddenEdgeKeepsItsTerminal)
{
    const P3 q = {1.004, 1.0, 1.0};
    MoveCorner(q);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_zCube.vEdge[10], 1));
    ASSERT_EQ(0, hl_FitEdgeTermsToVertex(m_adTol, Corner(), 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_LT(Dist(CurvePoint(m_zCube.vEdge[10], 1.0), {1, 1, 1}), 1e-12);
    EXPECT_LT(Dist(CurvePoint(m_zCube.vEdge[5], 1.0), q), 1e-9);
    EXPECT_LT(Dist(CurvePoint(m_zCube.vEdge[6], 0.0), q), 1e-9);
}

// Corner (1, 1, 1) pulled to 0.01 from (1, 0, 1): edge 5 between them is
// then shorter than model tolerance 5; only the remove flag 1 takes it out,
// merging (1, 0, 1) into the corner and drawing the edges that ended there
// onto the corner too.
class ShortEdgeRemovalTest : public FitEdgeTermsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShortEdgeRemovalTest, EdgeMadeShortIsRemovedOnlyWhenAsked)
{
    const int bRemove = GetParam();
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.02));
    MoveCorner({1.0, 0.01, 1.0});
    ASSERT_EQ(0, hl_FitEdgeTermsToVertex(m_adTol, Corner(), bRemove));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(bRemove == 1 ? 11u : 12u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(bRemove == 1 ? 7u : 8u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size());
    P3 q = {-9, -9, -9};
    ASSERT_EQ(0, ax_GetVertexGeometry(Corner(), q.data()));
    int nUse = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int* aiConnection = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllEdge2(Corner(), &nUse, &apzEdge, &aiConnection));
    // Edges 5, 6 and 10; after the removal 6, 10 and 4, 9 of the merged vertex.
    EXPECT_EQ(bRemove == 1 ? 4 : 3, nUse);
    for (int i = 0; i < nUse; ++i)
        EXPECT_LT(Dist(CurvePoint(apzEdge[i], aiConnection[i] == 1 ? 0.0 : 1.0), q), 1e-9);
    void* pv = apzEdge;
    ax_free(&pv);
    pv = aiConnection;
    ax_free(&pv);
}

INSTANTIATE_TEST_SUITE_P(RemoveFlag, ShortEdgeRemovalTest, ::testing::Values(0, 1, 2));

// The same removal in a cube that is not the current body: the vertices
// and edges the removal finds again by id are the cube's own, its shell
// stays closed, and the current body, a cube with the same ids, keeps its
// bytes. Archives also carry the session's relation names, which the first
// removal adds to: one removal beforehand keeps the bytes comparable.
TEST_F(FitEdgeTermsTest, EdgeMadeShortIsRemovedInABodyThatIsNotCurrent)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.02));
    const P3 q = {1.0, 0.01, 1.0};
    {
        _AX_BODY* pzFirst = NewBody();
        axtest::BrepBodyBuilder b(pzFirst);
        AX_ELEMENT* pCorner = axtest::AddCube(b).vVertex[6];
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pCorner, q.data()));
        ASSERT_EQ(0, hl_FitEdgeTermsToVertex(m_adTol, pCorner, 1));
        ASSERT_EQ(0, TakeErrors());
    }
    _AX_BODY* pzCurrent = NewBody();
    axtest::BrepBodyBuilder b(pzCurrent);
    axtest::AddCube(b);
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(pzCurrent);
    MoveCorner(q);
    ASSERT_EQ(0, hl_FitEdgeTermsToVertex(m_adTol, Corner(), 1));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(11u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(7u, axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    int nUse = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int* aiConnection = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllEdge2(Corner(), &nUse, &apzEdge, &aiConnection));
    EXPECT_EQ(4, nUse);
    void* pv = apzEdge;
    ax_free(&pv);
    pv = aiConnection;
    ax_free(&pv);
    const axtest::BrepArchiveBytes vAfter = axtest::BodyArchive(pzCurrent);
    EXPECT_TRUE(vBefore == vAfter) << axtest::BrepArchiveDifference(vBefore, vAfter);
    EXPECT_TRUE(axtest::CheckClosedShell(pzCurrent));
}

TEST_F(FitEdgeTermsTest, NullVertexIsRefused)
{
    EXPECT_NE(0, hl_FitEdgeTermsToVertex(m_adTol, nullptr, 0));
    EXPECT_GT(TakeErrors(), 0);
}

} // namespace
