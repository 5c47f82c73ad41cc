/*
 * Runs the seam creation on a cube, whose plane faces must come out unchanged and unmarked, and
 * tests the count of outer loops on each face.
 */
#include "vuq_cleaner/preprocessing/ax_CreateSeamAll.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_SeamedInfoOfFace.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class CreateSeamAllTest : public BrepBodyFixture {};

// Plane faces need no seam in either mode: nothing changes and no face is
// marked as seamed.
TEST_F(CreateSeamAllTest, FacesOfACubeStayInBothModes)
{
    // Mode 2 is neither of the two known modes; it must return 0 and leave the body alone as well.
    for (int iMode : {0, 1, 2}) {
        SCOPED_TRACE(iMode);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const BrepHandles zCube = AddCube(zBuilder);
        EXPECT_EQ(0, ax_CreateSeamInBody3(pzBody, iMode, -1.0, 0));
        EXPECT_EQ(6u, BrepListOf(pzBody, AX_LIST_BODY_FACE).size());
        for (AX_ELEMENT* pFace : zCube.vFace) {
            int iHas = -1;
            EXPECT_EQ(0, ax_CheckFaceHas2OuterLoops(pFace, &iHas));
            EXPECT_EQ(0, iHas);
            int bMarked = -1, iStatus = -1;
            ASSERT_EQ(0, ax_SeamedInfoOfFaceIsMarked(pFace, &bMarked, &iStatus));
            EXPECT_EQ(0, bMarked);
        }
    }
    // The output pointer is tested first, so the null face is not reached.
    EXPECT_EQ(1, ax_CheckFaceHas2OuterLoops(nullptr, nullptr));
}

}  // namespace
