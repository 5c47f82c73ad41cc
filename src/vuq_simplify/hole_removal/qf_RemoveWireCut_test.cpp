// Wire cuts removed on polyhedra built with the kernel's builders: the body
// closed again and grown by the cut's volume worked by hand.
#include "vuq_simplify/hole_removal/qf_RemoveWireCut.h"

#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WireCutRemovalTest : public steptest::StepFixture {};

// Edges of the body with other than two face uses.
int BadEdgeCount(_AX_BODY* pzBody)
{
    int n = 0;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        int nFace = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &nFace, &apz));
        st_Take(nFace, apz);
        n += nFace != 2 ? 1 : 0;
    }
    return n;
}

size_t FaceCount(_AX_BODY* pzBody)
{
    return axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size();
}

// A square through hole in the middle: each rim runs along one outer face,
// so no bridge is made and the face removal closes both rims alone.
TEST_F(WireCutRemovalTest, AClosedCutIsRemovedByTheFillAlone)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SquareHoleSize s;
    const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, s);
    const double dSolid = s.L * s.D * s.H;
    const double dCut = (s.b - s.a) * (s.e - s.c) * s.H;
    ASSERT_NEAR(dSolid - dCut, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(4, z.apzWall.data(), &pzAttr));
    const double adColor[3] = {0, 0, 0};
    ASSERT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
    EXPECT_EQ(6u, FaceCount(z.pzBody));
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
    EXPECT_NEAR(dSolid, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
}

} // namespace
