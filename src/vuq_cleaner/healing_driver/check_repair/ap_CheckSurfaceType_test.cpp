// The surface-type check on factory cubes: undetermined plane patches
// become planes, a bent patch only within the tolerance the switches and
// the environment allow, protected faces and marked continuity are kept.
#include "vuq_cleaner/healing_driver/check_repair/ap_CheckSurfaceType.h"

#include "vuq_cleaner/healing_driver/check_repair/ax_CheckSrfTypeInBody.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_kernel_env_test_support.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const ENV_RATIO = "JQ_RATIO_APP_INTO_ANALYTIC";

class SurfaceTypeCheckTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        m_zEnv.Unset(ENV_RATIO);
    }

    AX_ELEMENT* TopTSur() const { return m_zCube.vTSur[1]; }

    static NF_SURFACE* Geometry(AX_ELEMENT* pTSur)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        return pz;
    }
    static int TypeOf(AX_ELEMENT* pTSur)
    {
        int iType = -99;
        EXPECT_EQ(0, ac_GetNbfType(Geometry(pTSur), &iType));
        return iType;
    }

    // The top face (z = 1) on a biquadratic patch over the unit square whose
    // middle control point is lifted by h: the middle of the patch rises by
    // h / 4, its boundary stays in the plane.
    void BendTop(double h, int iType)
    {
        std::vector<double> vd;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                vd.insert(vd.end(), {0.5 * i, 0.5 * j, 1.0 + (i == 1 && j == 1 ? h : 0.0)});
        const std::vector<double> vdKnot = {0, 0, 0, 1, 1, 1};
        axtest::GiveSurface(TopTSur(), 3, 3, 3, 3, vd, vdKnot, vdKnot);
        ASSERT_EQ(0, ac_SetNbfType(Geometry(TopTSur()), iType));
    }

    QrvSwitchScope m_zSwitches;
    axtest::ScopedEnvironment m_zEnv;
    QrvErrorLogScope m_zLog;
};

// Every face of the factory cube is an undetermined bilinear patch; the
// check gives each the plane it lies on, except the protected one, and
// the visit logs nothing for it.
TEST_F(SurfaceTypeCheckTest, CubePatchesBecomeTheirPlanesExceptAProtectedFace)
{
    ASSERT_EQ(-1, TypeOf(m_zCube.vTSur[5]));
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_zCube.vFace[5]));
    const axtest::GeometrySnapshot zLeft = axtest::SnapSurface(Geometry(m_zCube.vTSur[5]));

    EXPECT_EQ(0, ax_CheckSrfTypeInBody(m_pzBody, 0, 127));
    EXPECT_EQ(0, QrvErrorLogScope::Count());

    // Outward normal axis and offset of each face, by the cube's face order.
    const struct {
        int iAxis;
        double dOffset;
    } azPlane[5] = {{2, 0.0}, {2, 1.0}, {1, 0.0}, {0, 1.0}, {1, 1.0}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        AX_ELEMENT* pTSur = m_zCube.vTSur[static_cast<size_t>(i)];
        ASSERT_EQ(NF_TYPE_PLANE, TypeOf(pTSur));
        const NF_PLANE* pzPlane = nullptr;
        ASSERT_EQ(0, ac_GetNbfConstPlane(Geometry(pTSur), &pzPlane));
        ASSERT_NE(nullptr, pzPlane);
        EXPECT_NEAR(1.0, std::fabs(pzPlane->n_vec[azPlane[i].iAxis]), 1e-9);
        EXPECT_NEAR(azPlane[i].dOffset, pzPlane->origin[azPlane[i].iAxis], 1e-9);
    }
    EXPECT_EQ(-1, TypeOf(m_zCube.vTSur[5]));
    EXPECT_TRUE(zLeft == axtest::SnapSurface(Geometry(m_zCube.vTSur[5])));
    EXPECT_EQ(AP_SRF_TYPE_RC_PROTECTED, ap_CheckSurfaceTypeOfTSur(m_zCube.vTSur[5], 0, 127));
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << "a protected surface is not an error";
}

// The bent top patch deviates from its plane by h / 4. The tolerance is
// the fitting tolerance (0.001) for tol -1, the given one otherwise, and
// with switch 240 at least model tolerance 0 (0.01) times the ratio.
TEST_F(SurfaceTypeCheckTest, ToleranceFollowsTheArgumentSwitch240AndTheRatio)
{
    const struct {
        const char* acName;
        double dDeviation;
        double dTol;
        int iSwitch240;
        const char* acRatio;  // null: unset
        bool bPlane;
    } azCases[] = {
        {"fitting tolerance, within", 0.0004, -1.0, 0, nullptr, true},
        {"fitting tolerance, beyond", 0.004, -1.0, 0, nullptr, false},
        {"given tolerance", 0.004, 0.006, 0, nullptr, true},
        {"switch 240, default ratio 0.5", 0.004, -1.0, 1, nullptr, true},
        {"switch 240, beyond 0.005", 0.008, -1.0, 1, nullptr, false},
        {"switch 240, ratio 0.2", 0.004, -1.0, 1, "0.2", false},
        {"switch 240, ratio 0.9", 0.008, -1.0, 1, "0.9", true},
        {"switch 240, ratio 0 keeps 0.5", 0.004, -1.0, 1, "0", true},
        {"switch 240, negative ratio keeps 0.5", 0.004, -1.0, 1, "-3", true},
        {"switch 240, no number keeps 0.5", 0.004, -1.0, 1, "half", true},
        {"switch 240, trailing text keeps 0.5", 0.004, -1.0, 1, "0.2abc", true},
        {"switch 240, a second number keeps 0.5", 0.004, -1.0, 1, "0.2 0.3", true},
        {"switch 240, blanks around the ratio", 0.004, -1.0, 1, " 0.2\t\n", false},
        {"switch 240, ratio only raises the tolerance", 0.004, 0.006, 1, "0.1", true},
        {"without switch 240 the ratio is not read", 0.004, -1.0, 0, "0.9", false},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        ax_SetSwitch(AX_SW_APP_SURFACE_INTO_ANALYTIC, c.iSwitch240);
        if (c.acRatio != nullptr)
            m_zEnv.Set(ENV_RATIO, c.acRatio);
        else
            m_zEnv.Unset(ENV_RATIO);
        BendTop(4.0 * c.dDeviation, NF_TYPE_GENERAL);
        const axtest::GeometrySnapshot zBefore = axtest::SnapSurface(Geometry(TopTSur()));
        AP_SURFACE_TYPE_CHECK zParams;
        zParams.tol = c.dTol;
        EXPECT_EQ(0, ap_CheckSurfaceType(TopTSur(), &zParams));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        if (c.bPlane) {
            EXPECT_EQ(NF_TYPE_PLANE, TypeOf(TopTSur()));
        } else {
            EXPECT_EQ(NF_TYPE_GENERAL, TypeOf(TopTSur()));
            EXPECT_TRUE(zBefore == axtest::SnapSurface(Geometry(TopTSur())));
        }
    }
}

// The top patch lies flat but the edge it shares with the front face is
// marked tangent-continuous: under switch 160 the plane, square to the
// front face, is not taken and the patch keeps its geometry and its code.
TEST_F(SurfaceTypeCheckTest, MarkedContinuityKeepsTheSurfaceUnderSwitch160)
{
    for (const int iSwitch160 : {1, 0}) {
        SCOPED_TRACE(iSwitch160);
        ax_SetSwitch(AX_SW_KEEP_G1_CONTINUITY, iSwitch160);
        BendTop(0.0, NF_TYPE_GENERAL);
        ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_zCube.vEdge[4], 1));
        const axtest::GeometrySnapshot zBefore = axtest::SnapSurface(Geometry(TopTSur()));
        EXPECT_EQ(0, ap_CheckSurfaceTypeOfTSur(TopTSur(), 0, 127));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
        if (iSwitch160 == 1) {
            EXPECT_EQ(NF_TYPE_GENERAL, TypeOf(TopTSur()));
            EXPECT_TRUE(zBefore == axtest::SnapSurface(Geometry(TopTSur())));
        } else {
            EXPECT_EQ(NF_TYPE_PLANE, TypeOf(TopTSur()));
        }
    }
}

// Bad arguments are refused with their code and one record under the
// check's name; the surface is left alone.
TEST_F(SurfaceTypeCheckTest, BadArgumentsAreRefused)
{
    const struct {
        const char* acName;
        bool bNull;
        int iMode;
        int iMask;
        int iCode;
    } azCases[] = {
        {"null trimmed surface", true, 0, 127, AP_SRF_TYPE_RC_NULL},
        {"mode 2", false, 2, 127, AP_SRF_TYPE_RC_MODE},
        {"mode -1", false, -1, 127, AP_SRF_TYPE_RC_MODE},
        {"mask 128", false, 1, 128, AP_SRF_TYPE_RC_MASK},
        {"negative mask", false, 0, -1, AP_SRF_TYPE_RC_MASK},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iCode, ap_CheckSurfaceTypeOfTSur(c.bNull ? nullptr : TopTSur(), c.iMode, c.iMask));
        EXPECT_EQ(1, QrvErrorLogScope::Count());
        EXPECT_TRUE(QrvErrorLogScope::HasName("ap_CheckSurfaceType"));
        erClear();
        EXPECT_EQ(-1, TypeOf(TopTSur()));
    }
    EXPECT_EQ(AP_SRF_TYPE_RC_NULL, ap_CheckSurfaceType(TopTSur(), nullptr));
    erClear();
    EXPECT_EQ(1, ax_CheckSrfTypeInBody(nullptr, 0, 127));
}

// A failing surface is logged and the body's other surfaces still get
// their planes; the model form reaches every loaded body.
TEST_F(SurfaceTypeCheckTest, ModelFormVisitsEveryLoadedBodyAndGoesOnAfterAFailure)
{
    _AX_BODY* pzSecond = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzSecond);
    const axtest::BrepHandles zSecond = axtest::AddCube(zBuilder, {3, 0, 0});
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    ASSERT_EQ(0, ax_SetBodyLoadF(pzSecond, 1));

    // Mode 1 with a mask above 127 fails on every surface: logged, not returned.
    EXPECT_EQ(0, ax_CheckSrfTypeAll(1, 200));
    EXPECT_EQ(-1, TypeOf(TopTSur()));
    EXPECT_EQ(-1, TypeOf(zSecond.vTSur[1]));

    EXPECT_EQ(0, ax_ckstal());
    for (const axtest::BrepHandles* pz : {static_cast<const axtest::BrepHandles*>(&m_zCube), &zSecond})
        for (AX_ELEMENT* pTSur : pz->vTSur)
            EXPECT_EQ(NF_TYPE_PLANE, TypeOf(pTSur));
}

} // namespace
