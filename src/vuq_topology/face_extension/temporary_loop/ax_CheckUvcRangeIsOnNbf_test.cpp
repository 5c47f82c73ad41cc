// The bottom circle of the seamed cylinder against the cylinder it lies on
// and against the plane of its disc.
#include "vuq_topology/face_extension/temporary_loop/ax_CheckUvcRangeIsOnNbf.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UvcRangeOnSurfaceTest : public shapetest::ElementShapesFixture {};

// A whole loop that goes once round a closed surface jumps by its period
// between its first and last parameters: it does not count as lying on
// it. On the open plane of its disc the same loop does.
TEST_F(UvcRangeOnSurfaceTest, WholeLoopRoundACylinderIsNotOnIt)
{
    BuildSeamCylinder();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstOuterLoop(m_pBottom, &pLoop));
    const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(pLoop);
    ASSERT_EQ(1u, vUvc.size());
    NF_SURFACE *pzSide = nullptr, *pzDisc = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pSide, &pzSide));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pBottom, &pzDisc));
    int iOn = -1;
    ASSERT_EQ(0, ax_CheckUvcRangeIsOnNbf(adTol, 0.01, vUvc[0], vUvc[0], pzSide, &iOn));
    EXPECT_EQ(AX_RANGE_NOT_ON_SURFACE, iOn);
    ASSERT_EQ(0, ax_CheckUvcRangeIsOnNbf2(adTol, 0.01, -1.0, vUvc[0], vUvc[0], pzDisc, &iOn));
    EXPECT_EQ(AX_RANGE_ON_SURFACE, iOn);
    erClear();
}

} // namespace
