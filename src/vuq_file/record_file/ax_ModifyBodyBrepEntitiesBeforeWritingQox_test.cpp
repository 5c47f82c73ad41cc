// Preparing a body before it is written into a version-3 member.
#include "vuq_file/record_file/ax_ModifyBodyBrepEntitiesBeforeWritingQox.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmCompRep.h"

#include <gtest/gtest.h>

namespace {

class ModifyBeforeWritingTest : public rectest::RecordFileFixture {
protected:
    // Looks the first surface up afresh on each call, so a test sees the state after the
    // preparation. at(0) throws when the body has no surface, which fails the test instead of
    // reading past the list.
    const NF_SURFACE* SurfaceOf(_AX_BODY* pzBody)
    {
        AX_ELEMENT* pzTSur = axtest::BrepListOf(pzBody, AX_LIST_BODY_TSUR).at(0);
        return axtest::BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface()->GetSurfaceForVuqInternalUse();
    }
};

TEST_F(ModifyBeforeWritingTest, WithTheSwitchesOffOnlyTheIdsChange)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Plane);
    // Both bits are set beforehand; finding them still set afterwards shows that the clearing step
    // was skipped along with the surfaces.
    CompRepOf(pzBody)->SetPreprocessedFlag(true, 1 | 2);
    // The second vertex gets an id out of sequence, 40, so that its return to 2 proves the
    // numbering ran.
    ASSERT_EQ(0, ax_setidx(axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX)[1], 40));
    EXPECT_EQ(0, ax_ModifyBodyBrepEntitiesBeforeWritingQox(pzBody));
    EXPECT_EQ(nullptr, SurfaceOf(pzBody)->sfgeom) << "no surface touched";
    EXPECT_TRUE(CompRepOf(pzBody)->GetPreprocessedFlag(1));
    EXPECT_TRUE(CompRepOf(pzBody)->GetPreprocessedFlag(2));
    EXPECT_EQ(2, axtest::BrepIdOf(axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX)[1])) << "sequential ids";
}

TEST_F(ModifyBeforeWritingTest, AFormSwitchPreparesTheSurfacesAndClearsThePreprocessedBits)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Plane);
    CompRepOf(pzBody)->SetPreprocessedFlag(true, 1 | 2 | 4);
    // A single form switch is enough to start the surface preparation. Bit 4 was set above to show
    // that only bits 1 and 2 are cleared.
    ax_SetSwitch(AX_SW_NON_LIMIT_PLANE, 1);
    EXPECT_EQ(0, ax_ModifyBodyBrepEntitiesBeforeWritingQox(pzBody));
    EXPECT_NE(nullptr, SurfaceOf(pzBody)->sfgeom) << "the plane form attached";
    EXPECT_FALSE(CompRepOf(pzBody)->GetPreprocessedFlag(1));
    EXPECT_FALSE(CompRepOf(pzBody)->GetPreprocessedFlag(2));
    EXPECT_TRUE(CompRepOf(pzBody)->GetPreprocessedFlag(4)) << "other bits stay";
}

} // namespace
