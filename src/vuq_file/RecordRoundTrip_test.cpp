// Bodies written as record text, read back and written again give the
// same bytes: the cube and one face on every surface kind, with and
// without UV curves and their 3D curves.
#include "vuq_file/RecordReadFixtureTestSupport.h"

#include "vuq_env/ax_SwitchId.h"
#include "vuq_env/ax_switch.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

namespace {

using rectest::PatchKind;

class RecordRoundTripTest : public readtest::RecordReadFixture {};

TEST_F(RecordRoundTripTest, TheCubeBlockReadsBackToTheSameBytes)
{
    _AX_BODY* pzBody = NewCubeBody();
    TypeCubeEdgesAsLines();
    std::string strFirst, strSecond;
    BlockRoundTrip(pzBody, &strFirst, &strSecond, "cube_block");
    EXPECT_EQ(strFirst, strSecond);
}

struct PatchCase {
    const char* acName;
    PatchKind eKind;
    bool bUv;
    bool bUv3d;
    // The analytic surface record kinds (402 to 408) in place of 401.
    bool bForms = false;
    // The surface record code the block holds.
    int32_t iSurfaceRecord = AX_RECORD_NURBS_SURFACE;
};

class PatchRoundTripTest : public readtest::RecordReadFixture, public ::testing::WithParamInterface<PatchCase> {};

TEST_P(PatchRoundTripTest, ThePatchBlockReadsBackToTheSameBytes)
{
    const PatchCase& z = GetParam();
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, z.bUv ? 1 : 0);
    ax_SetSwitch(AX_SW_UV3D_WRITE_SWITCH, z.bUv3d ? 1 : 0);
    if (z.bForms)
        for (int iSwitch : {AX_SW_NON_LIMIT_PLANE, AX_SW_SPHERE_FORM, AX_SW_TORUS_FORM, AX_SW_CYLINDER_FORM,
                            AX_SW_CONE_FORM, AX_SW_REVOLVE_FORM, AX_SW_TABCYL_FORM})
            ax_SetSwitch(iSwitch, 1);
    _AX_BODY* pzBody = NewPatchBody(z.eKind);
    std::string strFirst, strSecond;
    BlockRoundTrip(pzBody, &strFirst, &strSecond, (std::string("patch_") + z.acName).c_str());
    EXPECT_EQ(strFirst, strSecond);
    char acHead[24];
    std::snprintf(acHead, sizeof(acHead), "       1%8d", static_cast<int>(z.iSurfaceRecord));
    EXPECT_NE(std::string::npos, strFirst.find(std::string("     400       1\n") + acHead)) << strFirst;
}

const PatchCase s_azPatch[] = {
    {"Plane", PatchKind::Plane, false, false},     {"Cylinder", PatchKind::Cylinder, false, false},
    {"Cone", PatchKind::Cone, false, false},       {"Sphere", PatchKind::Sphere, false, false},
    {"Torus", PatchKind::Torus, false, false},     {"Nurbs", PatchKind::Nurbs, false, false},
    {"PlaneUv", PatchKind::Plane, true, false},    {"SphereUv", PatchKind::Sphere, true, false},
    {"NurbsUv3d", PatchKind::Nurbs, true, true},   {"CylinderUv3d", PatchKind::Cylinder, true, true},
    // The writer has no records of revolution yet (403 to 408): those are
    // read from golden text only.
    {"PlaneForms", PatchKind::Plane, false, false, true, AX_RECORD_PLANE},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PatchRoundTripTest, ::testing::ValuesIn(s_azPatch),
                         [](const ::testing::TestParamInfo<PatchCase>& z) { return std::string(z.param.acName); });

} // namespace
