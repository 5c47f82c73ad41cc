// Healing an edge gap by recomputing the intersection of its two faces, on
// the unit cube: edge 0 runs from (0, 0, 0) to (1, 0, 0) between the
// bottom and the front face. Refusals leave every edge curve as it was; a
// curve is only ever replaced by one that still runs from vertex to vertex
// on both faces.
#include "vuq_heal/primitives/vertex_terminal/hl_HealEdgeWithGapByFittingToVertex.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/KliListType.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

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

// Each edge curve sampled at fifths.
std::vector<P3> Shape(const std::vector<AX_ELEMENT*>& vEdge)
{
    std::vector<P3> v;
    for (AX_ELEMENT* pEdge : vEdge)
        for (int i = 0; i <= 5; ++i)
            v.push_back(CurvePoint(pEdge, i / 5.0));
    return v;
}

// A cubic from a to b whose inner control points are pushed by dLift.
void ReplaceCurve(AX_ELEMENT* pEdge, const P3& a, const P3& b, const P3& dLift)
{
    std::vector<double> v;
    for (int i = 0; i < 4; ++i) {
        const double t = i / 3.0;
        const double k = (i == 1 || i == 2) ? 1.0 : 0.0;
        for (int c = 0; c < 3; ++c)
            v.push_back(a[c] + t * (b[c] - a[c]) + k * dLift[c]);
        v.push_back(1.0);
    }
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB(4, 4, v.data(), adKnot, &pz));
    na::CurveHolder zHold(pz);
    ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pEdge, pz));
}

class HealEdgeGapTest : public axtest::RepairStepCubeFixture {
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
    AX_ELEMENT* Edge0() const { return m_zCube.vEdge[0]; }
    std::vector<AX_ELEMENT*> Uvcs(AX_ELEMENT* pEdge) const
    {
        return axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC);
    }

    // Which of edge 0's vertices carry a gap mark towards each face.
    std::vector<int> Marks() const
    {
        std::vector<int> v;
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        EXPECT_EQ(0, ax_GetEdgeVertices(Edge0(), &apzVertex[0], &apzVertex[1]));
        for (AX_ELEMENT* pVertex : apzVertex)
            for (AX_ELEMENT* pFace : m_zCube.vFace) {
                int bFound = -1;
                EXPECT_EQ(0, ax_GetVertexSurfGap(pVertex, pFace, &bFound, nullptr, nullptr));
                v.push_back(bFound);
            }
        return v;
    }

    std::unique_ptr<QrvSwitchScope> m_pSwitches;
    double m_adTol[3] = {0, 0, 0};
};

struct RefusalCase {
    const char* name;
    int iSetup;  // 0 terminal beyond the faces, 1 full-boundary face kept, 2 one UV curve left
    int iExpected;
};

class HealEdgeGapRefusalTest : public HealEdgeGapTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HealEdgeGapRefusalTest, RefusedEdgeKeepsItsCurve)
{
    const RefusalCase& c = GetParam();
    switch (c.iSetup) {
    case 0:
        // The start terminal lies 0.1 beyond the u side of both faces.
        ReplaceCurve(Edge0(), {-0.1, 0, 0}, {1, 0, 0}, {0, 0, 0});
        break;
    case 1:
        ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel(), 1);
        ASSERT_EQ(0, ax_SetUvcBndFlag(Uvcs(Edge0()).at(1), 3));
        break;
    default:
        ASSERT_EQ(0, ax_deluvc(1, Uvcs(Edge0()).at(0)));
        break;
    }
    erClear();
    const std::vector<P3> vBefore = Shape({Edge0()});
    for (int bGoodBefore : {0, 1}) {
        EXPECT_EQ(c.iExpected, hl_HealEdgeWithGapByFittingToVertex(m_adTol, bGoodBefore, Edge0())) << bGoodBefore;
        const std::vector<P3> vAfter = Shape({Edge0()});
        for (size_t i = 0; i < vBefore.size(); ++i)
            EXPECT_LT(Dist(vBefore[i], vAfter[i]), 1e-12) << i;
    }
    EXPECT_EQ(c.iExpected > 0, TakeErrors() > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealEdgeGapRefusalTest,
                         ::testing::Values(RefusalCase{"TerminalBeyondFaces", 0, -1},
                                           RefusalCase{"FullBoundaryFaceKept", 1, -1},
                                           RefusalCase{"NotManifold", 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A clean edge and one drifted off its faces: whatever the answer, a
// replaced curve runs between the vertices on both planes y = 0 and z = 0,
// and any other answer leaves every edge of the cube as it was, without
// the vertex-surface gap marks measured on the way.
class HealEdgeGapResultTest : public HealEdgeGapTest, public ::testing::WithParamInterface<int> {};

TEST_P(HealEdgeGapResultTest, OnlyAnIntersectionCurveIsInstalled)
{
    const bool bDrifted = GetParam() != 0;
    if (bDrifted)
        ReplaceCurve(Edge0(), {0, 0, 0}, {1, 0, 0}, {0, 0.002, 0.002});
    erClear();
    const std::vector<P3> vBefore = Shape(m_zCube.vEdge);
    const std::vector<int> vMarksBefore = Marks();
    const int iRc = hl_HealEdgeWithGapByFittingToVertex(m_adTol, bDrifted ? 0 : 1, Edge0());
    const std::vector<P3> vAfter = Shape(m_zCube.vEdge);
    if (iRc == 0) {
        EXPECT_LT(Dist(CurvePoint(Edge0(), 0.0), {0, 0, 0}), m_adTol[0]);
        EXPECT_LT(Dist(CurvePoint(Edge0(), 1.0), {1, 0, 0}), m_adTol[0]);
        for (int i = 0; i <= 10; ++i) {
            const P3 p = CurvePoint(Edge0(), i / 10.0);
            EXPECT_LT(std::hypot(p[1], p[2]), m_adTol[2]) << i;
        }
    } else {
        for (size_t i = 0; i < vBefore.size(); ++i)
            EXPECT_LT(Dist(vBefore[i], vAfter[i]), 1e-12) << i;
        EXPECT_EQ(vMarksBefore, Marks());
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, HealEdgeGapResultTest, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param ? "Drifted" : "Clean"); });

TEST_F(HealEdgeGapTest, NullEdgeIsRefused)
{
    EXPECT_GT(hl_HealEdgeWithGapByFittingToVertex(m_adTol, 0, nullptr), 0);
    EXPECT_GT(TakeErrors(), 0);
}

} // namespace
