// Deleting faces with the edges and vertices they leave unused.
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"

#include <gtest/gtest.h>

namespace {

class DeleteFaceAndLeftoversTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_CHECK_ALL_INDEX, 0);
        KernelBodyFixture::TearDown();
    }
};

// Deleting every face of a cube leaves no edge or vertex behind, also where a
// second cube numbers its elements alike and switch 116 CHECK_ALL_INDEX has
// id lookups search every body: the other cube stays whole.
TEST_F(DeleteFaceAndLeftoversTest, EveryFaceGoneLeavesNothingInItsOwnBodyOnly)
{
    for (int iAll : {0, 1}) {
        SCOPED_TRACE(iAll);
        axtest::BrepHandles zFirst;
        _AX_BODY* pzFirst = NewCubeBody({0, 0, 0}, 1.0, &zFirst);
        _AX_BODY* pzSecond = NewCubeBody({3, 0, 0}, 1.0);
        ax_SetSwitch(AX_SW_CHECK_ALL_INDEX, iAll);
        for (AX_ELEMENT* pzFace : zFirst.vFace)
            ASSERT_EQ(0, ax_dlfcal(0, pzFace));
        EXPECT_EQ(0, axtest::BrepCount(pzFirst, AX_LIST_BODY_EDGE));
        EXPECT_EQ(0, axtest::BrepCount(pzFirst, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, axtest::BrepCount(pzSecond, AX_LIST_BODY_EDGE));
        EXPECT_EQ(8, axtest::BrepCount(pzSecond, AX_LIST_BODY_VERTEX));
    }
}

TEST_F(DeleteFaceAndLeftoversTest, NullFaceIsRefused)
{
    EXPECT_EQ(1, ax_dlfcal(0, nullptr));
}

} // namespace
