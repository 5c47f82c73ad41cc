// The companions of the gap recovery on the unit cube: vertex refinement of
// an edge and the one-face healing.
#include "vuq_heal/primitives/hl_RefineEdgeStartEndVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_heal/primitives/hl_HealEdgeOneFace.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

class RefineEdgeVertexTest : public axtest::BrepCubeFixture {
protected:
    static std::array<double, 3> Point(AX_ELEMENT* pVertex)
    {
        std::array<double, 3> a{9, 9, 9};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, a.data()));
        return a;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(RefineEdgeVertexTest, AVertexOffItsFacesComesBackAndACleanOneStays)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // Edge 9 runs from vertex 1 (0, 0, 0) to vertex 5 (0, 0, 1); vertex 1
    // is moved off its three faces.
    const std::array<double, 3> zOff{-0.003, -0.003, -0.003};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_zCube.vVertex[0], zOff.data()));
    ASSERT_EQ(0, hl_RefineEdgeStartEndVertex(adTol, m_zCube.vEdge[8], 0, 0, 0));
    const std::array<double, 3> a = Point(m_zCube.vVertex[0]);
    for (double d : a)
        EXPECT_NEAR(0.0, d, 1e-6);
    const std::array<double, 3> b = Point(m_zCube.vVertex[4]);
    EXPECT_NEAR(1.0, b[2], 1e-12);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    EXPECT_EQ(1, hl_RefineEdgeStartEndVertex(adTol, nullptr, 0, 0, 0));
}

TEST_F(RefineEdgeVertexTest, TheOneFaceHealingWaitsForItsGapCollection)
{
    // Collecting the gap-marked UV curves is not available yet: refused by
    // name, the face left alone.
    EXPECT_EQ(11, hl_HealEdgeOneFace(m_zCube.vFace[0], 1));
    EXPECT_TRUE(m_zLog.Has("hl_CollectGapMarkedUvcInFace", "not available"));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
}

} // namespace
