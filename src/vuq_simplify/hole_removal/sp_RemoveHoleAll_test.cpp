// The edge-length step of sums over edge lists, on edges of a built body.
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

class AddEdgeLengthTest : public axtest::BrepBodyFixture {};

TEST_F(AddEdgeLengthTest, AddsTheLengthOfEachEdgeCurve)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    AX_ELEMENT* pz3 = b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({3, 4, 0}));
    AX_ELEMENT* pz2 = b.AddLineEdge(b.AddVertex({0, 0, 1}), b.AddVertex({0, 0, 3}));
    EXPECT_NEAR(5.0, ax_AddEdgeLength(0.0, pz3), 1e-9);
    EXPECT_NEAR(8.5, ax_AddEdgeLength(1.5, pz3) + ax_AddEdgeLength(0.0, pz2), 1e-9);
    double dSum = 0.0;
    for (AX_ELEMENT* pz : {pz3, pz2, pz3})
        dSum = ax_AddEdgeLength(dSum, pz);
    EXPECT_NEAR(12.0, dSum, 1e-9);
}

// An edge that cannot be measured leaves the sum as it was and is logged.
TEST_F(AddEdgeLengthTest, AFailureLeavesTheSumUnchanged)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(2.5, ax_AddEdgeLength(2.5, nullptr));
    EXPECT_TRUE(zLog.HasName("ax_AddEdgeLength"));
}

} // namespace
