// Re-deciding the flags of a surface: periodic directions stay periodic,
// decided pole flags stay.
#include "vuq_file/record_file/gm_SetNbfFlags.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include <gtest/gtest.h>

namespace {

const double s_adTol[3] = {1e-6, 1e-12, 1e-3};

TEST(SurfaceFlagTest, APeriodicDirectionStaysPeriodic)
{
    NF_SURFACE* pz = rectest::MakePatch(rectest::PatchKind::Nurbs);
    ASSERT_NE(nullptr, pz);
    // The bump is open in both directions; u claims to be periodic.
    pz->uclsflg = 2;
    pz->vclsflg = -1;
    EXPECT_EQ(0, gm_SetNbfCloseFlag(s_adTol, pz));
    EXPECT_EQ(2, pz->uclsflg);
    EXPECT_EQ(0, pz->vclsflg) << "decided from the geometry";
    nfFreNbf(&pz);
}

TEST(SurfaceFlagTest, PoleFlagsAreDecidedOnlyWhereUnknown)
{
    NF_SURFACE* pz = rectest::MakePatch(rectest::PatchKind::Sphere);
    ASSERT_NE(nullptr, pz);
    pz->upolflg = 0;
    pz->vpolflg = 0;
    EXPECT_EQ(0, gm_SetNbfPoleFlag(s_adTol, pz));
    EXPECT_EQ(0, pz->vpolflg) << "a decided flag is left alone";
    pz->vpolflg = -1;
    EXPECT_EQ(0, gm_SetNbfPoleFlag(s_adTol, pz));
    EXPECT_EQ(2, pz->vpolflg) << "the pole at the end of v";
    EXPECT_EQ(0, pz->upolflg);
    nfFreNbf(&pz);
}

} // namespace
