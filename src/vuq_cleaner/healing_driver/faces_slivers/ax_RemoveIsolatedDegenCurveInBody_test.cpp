/*
 * Tests the removal of isolated degenerate edges on a cube body to which loose edges are added.
 * Edges are marked through their curve's flag, the body or model form is run, and the edges and
 * vertices left are compared with the expected ones.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveIsolatedDegenCurveInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

class RemoveIsolatedDegenCurveTest : public axtest::RepairStepCubeFixture {
protected:
    static void MarkDegenerate(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        // The removal reads this flag and does not measure the curve, so an edge of normal length
        // can be marked as well.
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    }
    std::set<int32_t> EdgeIds(AX_ELEMENT* pBody) const
    {
        std::set<int32_t> set;
        // Collecting the ids in a set makes the comparison independent of the order of the list.
        for (AX_ELEMENT* p : BrepListOf(pBody, AX_LIST_BODY_EDGE))
            set.insert(BrepIdOf(p));
        return set;
    }
};

// Only an edge that is both degenerate and without uv-curves goes: a
// degenerate edge of a face and a sound isolated edge stay.
TEST_F(RemoveIsolatedDegenCurveTest, OnlyDegenerateEdgesWithoutUseGo)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pA = zBuilder.AddVertex({5, 0, 0});
    AX_ELEMENT* pB = zBuilder.AddVertex({5, 1e-9, 0});
    AX_ELEMENT* pC = zBuilder.AddVertex({6, 0, 0});
    AX_ELEMENT* pDegenerate = zBuilder.AddLineEdge(pA, pB);  // id 13
    AX_ELEMENT* pSound = zBuilder.AddLineEdge(pA, pC);       // id 14
    ASSERT_EQ(13, BrepIdOf(pDegenerate));
    ASSERT_EQ(14, BrepIdOf(pSound));
    MarkDegenerate(pDegenerate);
    // This cube edge is used by faces, so it has uv-curves and must survive although it is now
    // degenerate.
    MarkDegenerate(m_zCube.vEdge[0]);

    EXPECT_EQ(0, ax_RemoveIsolatedDegenCurveInBody(Body()));
    std::set<int32_t> setExpected;
    for (int32_t i = 1; i <= 12; ++i)
        setExpected.insert(i);
    // Ids 1 to 12 are the cube's edges; 13 is the one expected to be missing. Vertex A stays
    // because edge 14 still ends there, so 8 + 3 vertices become 10.
    setExpected.insert(14);
    EXPECT_EQ(setExpected, EdgeIds(Body()));
    // Vertex B had no other use and went with the edge.
    EXPECT_EQ(10u, BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(RemoveIsolatedDegenCurveTest, ModelFormAndNullBody)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    // Joins two vertices the cube already has, so the removal takes the edge count from 13 back to
    // 12 and leaves all 8 vertices.
    AX_ELEMENT* pDegenerate = zBuilder.AddLineEdge(m_zCube.vVertex[0], m_zCube.vVertex[6]);
    MarkDegenerate(pDegenerate);
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    EXPECT_EQ(0, ax_RemoveIsolatedDegenCurve());
    EXPECT_EQ(12u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(8u, BrepListOf(Body(), AX_LIST_BODY_VERTEX).size());

    EXPECT_EQ(1, ax_RemoveIsolatedDegenCurveInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

} // namespace
