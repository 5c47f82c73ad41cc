#include "vuq_apx/ax_RemoveSmallSegment.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

class RemoveSmallSegmentTest : public BrepBodyFixture {};

// A bent polyline from (0,0,0) to (1,0,0) whose middle leg of length
// dLength runs over the span [0.4, 0.6]. A short segment is never taken
// for repaired: the curve stays and the call does not answer 0.
TEST_F(RemoveSmallSegmentTest, OnlyCurvesWithoutShortSegmentsCountAsDone)
{
    BrepBodyBuilder zBuilder(NewBody());
    const BrepHandles zCube = AddCube(zBuilder);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Case {
        const char* acName;
        double dLength;
        bool bDone;
    } const aCase[] = {
        {"the cube's line", -1.0, true},
        {"middle leg well above the distance tolerance", 0.2, true},
        {"middle leg below the distance tolerance", 0.1 * adTol[2], false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzEdge = zCube.vEdge[0];
        if (c.dLength > 0.0) {
            const double adCpnt[16] = {0, 0, 0, 1, 0.4, 0.2, 0, 1, 0.4 + c.dLength, 0.2, 0, 1, 1, 0, 0, 1};
            const double adKnot[6] = {0, 0, 0.4, 0.6, 1, 1};
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, nwStNURB2(2, 4, adCpnt, adKnot, 3, 0, &pz));
            ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pzEdge, pz));
            nwFreNbs(&pz);
        }
        NW_CURVE *pzBefore = nullptr, *pzAfter = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzBefore));
        const int nBefore = pzBefore->ncpnt;
        EXPECT_EQ(c.bDone, ax_RemoveSmallSegment(adTol, pzEdge) == 0);
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzAfter));
        if (!c.bDone) {
            EXPECT_EQ(pzBefore, pzAfter);
            EXPECT_EQ(nBefore, pzAfter->ncpnt);
        }
    }
    EXPECT_NE(0, ax_RemoveSmallSegment(adTol, nullptr));
}

}  // namespace
