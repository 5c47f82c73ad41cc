// Seams over a whole body, through the pre-processing's body walk.
#include "vuq_cleaner/preprocessing/ax_CreateSeamAll.h"

#include "vuq_element/brep_edit/face_geometry/ax_SeamedInfoOfFace.h"
#include "vuq_seam/SeamTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace axtest;

class CreateSeamInBodyTest : public BrepBodyFixture {};

} // namespace

// The cylinder of a closed band-and-discs body gets its seam in mode 0; in
// mode 1 it is not taken (one outer loop), so nothing changes.
TEST_F(CreateSeamInBodyTest, TheCylinderOfABodyIsSeamedInMode0Only)
{
    for (int iMode : {0, 1}) {
        SCOPED_TRACE(iMode);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const seamtest::CylinderBand z = seamtest::AddCylinderBand(zBuilder, true);
        EXPECT_EQ(0, ax_CreateSeamInBody3(pzBody, iMode, -1.0, 0));
        const std::vector<AX_ELEMENT*> vFace = BrepListOf(pzBody, AX_LIST_BODY_FACE);
        ASSERT_EQ(3u, vFace.size());
        const bool bSeamed = std::find(vFace.begin(), vFace.end(), z.pFace) == vFace.end();
        EXPECT_EQ(iMode == 0, bSeamed);
        EXPECT_EQ(iMode == 0 ? 5u : 4u, BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
        for (AX_ELEMENT* pFace : vFace) {
            int bMarked = -1, iStatus = -1;
            ASSERT_EQ(0, ax_SeamedInfoOfFaceIsMarked(pFace, &bMarked, &iStatus));
            EXPECT_EQ(0, bMarked);
        }
    }
}

