// The UV curve nearest to a UV point of the square face (2, 2) .. (8, 8) on
// the plane x = 10 u, y = 10 v, whose sides are edges 0 (bottom), 1
// (right), 2 (top) and 3 (left).
#include "vuq_topology/curve_projection/ax_FindNearestEdgeInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include <gtest/gtest.h>

namespace {

class FindNearestEdgeTest : public looptest::LoopFaceFixture {};

TEST_F(FindNearestEdgeTest, NearestSideAndItsFoot)
{
    NewPlaneFace({looptest::Rect(2, 2, 8, 8)}, false);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Case {
        double u, v;
        int iEdge;
        double dDistance, uFoot, vFoot;
    };
    const Case azCases[] = {
        {0.5, 0.21, 0, 0.01, 0.5, 0.2},  // just above the bottom
        {0.9, 0.5, 1, 0.1, 0.8, 0.5},    // outside, right of the face
        {0.4, 0.75, 2, 0.05, 0.4, 0.8},  // below the top
        {0.1, 0.4, 3, 0.1, 0.2, 0.4},    // left of the face
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.iEdge);
        const double adUv[2] = {c.u, c.v};
        AX_ELEMENT* pzUvc = nullptr;
        double d = -1.0, adFoot[2] = {0, 0}, dWork = 1.0;
        ASSERT_EQ(0, ax_FindNearestEdgeInFace(adTol, m_pFace, adUv, 1, &pzUvc, &d, adFoot, nullptr, &dWork));
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        EXPECT_EQ(pzEdge, m_vEdge.at(static_cast<size_t>(c.iEdge)));
        EXPECT_NEAR(d, c.dDistance, 1e-9);
        EXPECT_NEAR(adFoot[0], c.uFoot, 1e-9);
        EXPECT_NEAR(adFoot[1], c.vFoot, 1e-9);
    }
}

} // namespace
