// Surfaces fitted to edge curves: the plane shortcut for plane starts, the
// three fitter trials on a cylinder patch whose edges moved off it, and the
// rule that picks one trial.
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves3.h"

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToCurves3_internal.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using hl_fit::TrialResult;

// No geometry is needed here, because the rule sees nothing but codes, surface flags and gaps. The
// rows pin the order of preference: in the first one trial 0 wins with a gap of 0.0005 although
// both later trials report 0.0001, since a converged trial within the tolerances ends the choice.
TEST(ChooseFitTrial, FixedRulePicksOneTrial)
{
    // Model tolerance 0.01, fit tolerance 0.001, margin 1e-6.
    const double kModel = 0.01, kFit = 0.001, kTol1 = 1e-6;
    // A row holds the three trials in the order they are run, each as code, surface flag and gap,
    // followed by the expected index and code. The code is expected separately because it can
    // differ from the trial's own: -2 with a gap of 0.005 is handed out as -100, while -2 with a
    // gap of 0.02 stays -2.
    const struct {
        const char* acName;
        TrialResult az[3];
        int iTrial, iRc;
    } azCase[] = {
        {"trial 0 converged", {{0, true, 0.0005}, {0, true, 0.0001}, {0, true, 0.0001}}, 0, 0},
        {"trial 0 too far, trial 1 converged", {{0, true, 0.02}, {0, true, 0.0008}, {0, true, 0.0001}}, 1, 0},
        {"all -100: smallest gap", {{-100, true, 0.005}, {-100, true, 0.003}, {-100, true, 0.004}}, 1, -100},
        {"all -100: trial 2 wins ties", {{-100, true, 0.003}, {-100, true, 0.003}, {-100, true, 0.003}}, 2, -100},
        {"all -100: trial 1 wins a tie with 0", {{-100, true, 0.003}, {-100, true, 0.003}, {-100, true, 0.004}}, 1,
         -100},
        {"-100 below the fit tolerance is taken", {{-100, true, 0.0009}, {0, true, 0.0001}, {0, true, 0.0}}, 0, -100},
        {"-2 in trial 0 is taken as -100", {{-2, true, 0.005}, {0, true, 0.0001}, {0, true, 0.0}}, 0, -100},
        {"rippled trial 0 is the fall-back", {{-3, true, 0.02}, {1, false, -1.0}, {5, false, -1.0}}, 0, -3},
        {"rippled trial 1 is the fall-back", {{2, false, -1.0}, {-3, true, 0.02}, {5, false, -1.0}}, 1, -3},
        {"nothing to do in trial 0", {{-1, false, -1.0}, {0, true, 0.0001}, {0, true, 0.0}}, 0, -1},
        {"trial 2 converged far off is still taken", {{3, false, -1.0}, {3, false, -1.0}, {0, true, 0.05}}, 2, 0},
        {"all failed: trial 0's code", {{21, false, -1.0}, {31, false, -1.0}, {41, false, -1.0}}, 0, 21},
        {"third-trial comparison: -100 of trial 0 kept",
         {{-100, true, 0.02}, {-100, true, 0.03}, {-3, true, 0.015}},
         0,
         -100},
        {"third-trial comparison: trial 2 closer", {{-2, true, 0.05}, {-2, true, 0.04}, {-2, true, 0.02}}, 2, -2},
        {"third-trial comparison: trial 1 closer", {{-2, true, 0.05}, {-2, true, 0.02}, {-3, true, 0.03}}, 1, -2},
        // A trial without a measured gap never beats one with a gap.
        {"unknown gap is not usable", {{-100, true, -1.0}, {-100, true, 0.003}, {-100, true, 0.004}}, 1, -100},
    };
    for (const auto& c : azCase) {
        // Names the row in a failure message, as the line number would be the same for all of
        // them.
        SCOPED_TRACE(c.acName);
        const hl_fit::TrialChoice z = hl_fit::ChooseTrial(c.az, kModel, kFit, kTol1);
        EXPECT_EQ(c.iTrial, z.iTrial);
        EXPECT_EQ(c.iRc, z.iRc);
    }
}

class SurfaceFitToCurvesTest : public fptest::CurvedFacesFixture {
protected:
    // The base fixture is set up first and torn down last, so the switch scope lives entirely
    // inside it.
    void SetUp() override
    {
        CurvedFacesFixture::SetUp();
        m_pzSwitch = std::make_unique<QrvSwitchScope>();
    }
    void TearDown() override
    {
        m_pzSwitch.reset();
        CurvedFacesFixture::TearDown();
    }

    // The largest gap over the curves, measured independently of the function under test. It
    // starts at 0, so an empty list gives 0. EXPECT is used because ASSERT can't stand in a
    // function that returns a value.
    double MaxGap(NF_SURFACE* pzSurface, const std::vector<NW_CURVE*>& v)
    {
        double dMax = 0.0;
        for (NW_CURVE* p : v) {
            double d = 0.0;
            EXPECT_EQ(0, gm_CheckCurveSurfMaxGap(m_adTol, p, pzSurface, nullptr, &d, nullptr, nullptr));
            dMax = std::max(dMax, d);
        }
        return dMax;
    }

    // The cross product of the two first derivatives at the middle of the parameter range. It
    // isn't scaled to unit length, so callers may use its direction and the ratios of its
    // components, not its size.
    void MidNormal(NF_SURFACE* pz, double adN[3])
    {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        double p[3], du[3], dv[3];
        ASSERT_EQ(0, ax_sfvect(m_adTol, 1, 0.5 * (u0 + u1), 0.5 * (v0 + v1), pz, p, du, dv));
        adN[0] = du[1] * dv[2] - du[2] * dv[1];
        adN[1] = du[2] * dv[0] - du[0] * dv[2];
        adN[2] = du[0] * dv[1] - du[1] * dv[0];
    }

    // Held by pointer because a plain member would be constructed before SetUp and would outlive
    // TearDown.
    std::unique_ptr<QrvSwitchScope> m_pzSwitch;
};

// The rectangle (x0, y0) - (x1, y1) at height z as four lines.
std::vector<geotest::CurvePtr> Rectangle(double x0, double y0, double x1, double y1, double z)
{
    // Each line starts where the one before it ends and the last one returns to the first corner,
    // so the four form a closed loop like a face's edges.
    std::vector<geotest::CurvePtr> v;
    v.push_back(geotest::Line({x0, y0, z}, {x1, y0, z}));
    v.push_back(geotest::Line({x1, y0, z}, {x1, y1, z}));
    v.push_back(geotest::Line({x1, y1, z}, {x0, y1, z}));
    v.push_back(geotest::Line({x0, y1, z}, {x0, y0, z}));
    return v;
}

// The pointers are borrowed: v has to outlive the returned vector.
std::vector<NW_CURVE*> Raw(const std::vector<geotest::CurvePtr>& v)
{
    std::vector<NW_CURVE*> vp;
    for (const auto& p : v)
        vp.push_back(p.get());
    return vp;
}

// A start that already fits is reported by code 0 together with a null surface, so a caller can't
// take 0 alone as a sign that there is something to install.
TEST_F(SurfaceFitToCurvesTest, PlaneStartThatFitsGivesNoSurface)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(0, ac_SetNbfType(pzPlane.get(), NF_TYPE_PLANE));
    // Within the plane, 0.0004 above it (below the fitting tolerance 0.001).
    const auto vCurve = Rectangle(0.1, 0.1, 0.9, 0.8, 0.0004);
    const auto vp = Raw(vCurve);
    NF_SURFACE* pzOut = nullptr;
    // The 5.0 makes sure that the -1.0 expected below was written by the call and isn't just the
    // initial value.
    double dStart = -1.0, dNew = 5.0;
    ASSERT_EQ(0, hl_CalcSurfaceFitToCurves3(m_adTol, 0.005, -1.0, pzPlane.get(), int(vp.size()), vp.data(), 0, 0,
                                            &pzOut, nullptr, &dStart, &dNew, nullptr));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_NEAR(0.0004, dStart, 1e-7);
    EXPECT_EQ(-1.0, dNew);
}

TEST_F(SurfaceFitToCurvesTest, PlaneStartGetsAPlaneOverTheCurvesFacingItsWay)
{
    // The curves leave the unit square on the side x = 1 and lie 0.2 above
    // it: a plane through them, its normal turned as the start's.
    const auto vCurve = Rectangle(0.2, 0.1, 1.6, 0.7, 0.2);
    const auto vp = Raw(vCurve);
    // Both orientations are tried, since a plane built from the curves alone could face either
    // way.
    for (double dSign : {1.0, -1.0}) {
        SCOPED_TRACE(dSign);
        // Swapping the two axes turns the normal over: x cross y gives +z, y cross x gives -z.
        geotest::SurfacePtr pzPlane = dSign > 0 ? geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0})
                                                : geotest::Plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
        ASSERT_EQ(0, ac_SetNbfType(pzPlane.get(), NF_TYPE_PLANE));
        NF_SURFACE* pzOut = nullptr;
        double dStart = -1.0, dNew = -1.0;
        ASSERT_EQ(0, hl_CalcSurfaceFitToCurves3(m_adTol, 0.005, -1.0, pzPlane.get(), int(vp.size()), vp.data(), 0,
                                                0, &pzOut, nullptr, &dStart, &dNew, nullptr));
        // The holder takes the surface before the assertion, so a failing test still frees it.
        geotest::SurfacePtr zOut(pzOut);
        ASSERT_NE(nullptr, pzOut);
        // Only a lower bound: the curves lie 0.2 above the plane, but those past x = 1 are farther
        // from the bounded square, up to sqrt(0.6 * 0.6 + 0.2 * 0.2), about 0.63, at x = 1.6.
        EXPECT_GT(dStart, 0.2 - 1e-6);
        EXPECT_LT(dNew, m_adTol[2]);
        EXPECT_LT(MaxGap(pzOut, vp), m_adTol[2]);
        double adN[3];
        MidNormal(pzOut, adN);
        EXPECT_GT(dSign * adN[2], 0.0);
        // The normal isn't of unit length, so the bound on its x part is scaled by its z part.
        EXPECT_NEAR(0.0, adN[0], 1e-9 * std::fabs(adN[2]));
    }
}

TEST_F(SurfaceFitToCurvesTest, CylinderStartIsBentOntoMovedEdges)
{
    // The edges of a quarter cylinder of radius 2.05 around a start of
    // radius 2: the handed-out gap is the surface's own gap after the knot
    // removal, within the fit tolerance when the fit converged.
    const double kFit = 0.005;
    std::vector<geotest::CurvePtr> vCurve;
    vCurve.push_back(geotest::Arc({0, 0, 0}, 2.05, 0, M_PI / 2, 1));
    vCurve.push_back(geotest::Line({0, 2.05, 0}, {0, 2.05, 1}));
    vCurve.push_back(geotest::Arc({0, 0, 1}, 2.05, M_PI / 2, 0, 1));
    vCurve.push_back(geotest::Line({2.05, 0, 1}, {2.05, 0, 0}));
    const auto vp = Raw(vCurve);
    // The result has to meet the same conditions with the quality switch off and on.
    for (int iQuality : {0, 1}) {
        SCOPED_TRACE(iQuality);
        ax_SetSwitch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY, iQuality);
        geotest::SurfacePtr pzStart = geotest::CylinderPatch({0, 0, 0}, 2.0, 0, M_PI / 2, 0, 1);
        ASSERT_EQ(0, ac_SetNbfType(pzStart.get(), NF_TYPE_GENERAL));
        NF_SURFACE *pzOut = nullptr, *pzSecond = nullptr;
        double dStart = -1.0, dNew = -1.0;
        const int iRc = hl_CalcSurfaceFitToCurves3(m_adTol, kFit, -1.0, pzStart.get(), int(vp.size()), vp.data(), 0,
                                                   0, &pzOut, &pzSecond, &dStart, &dNew, nullptr);
        geotest::SurfacePtr zOut(pzOut), zSecond(pzSecond);
        // A fit that stops short still hands out a surface, so its codes are accepted here; the
        // strict bound kFit is checked further down for code 0 only.
        ASSERT_TRUE(iRc == 0 || iRc == GM_FIT_NOT_CONVERGED || iRc == GM_FIT_SMALL_PATCH) << iRc;
        ASSERT_NE(nullptr, pzOut);
        // The start has radius 2 and the edges 2.05, so its gap to them is 0.05.
        EXPECT_NEAR(0.05, dStart, 1e-3);
        EXPECT_NEAR(MaxGap(pzOut, vp), dNew, 1e-4);
        if (iRc == 0) {
            EXPECT_LE(dNew, kFit);
        }
        // Whatever the code, the new surface has to be closer to the edges than the start was.
        EXPECT_LT(dNew, 0.05);
        // The short form hands out the same fit.
        NF_SURFACE* pzShort = nullptr;
        double dShort = -1.0;
        // Called with the same start and curves, the short form has to return the same code, and a
        // gap equal to 1e-9.
        EXPECT_EQ(iRc, hl_CalcSurfaceFitToCurves(m_adTol, kFit, pzStart.get(), int(vp.size()), vp.data(), 0,
                                                 &pzShort, &dShort));
        geotest::SurfacePtr zShort(pzShort);
        EXPECT_NEAR(dNew, dShort, 1e-9);
    }
}

// Three refusals in turn: no place for the result, no start surface, and a null entry inside the
// curve list.
TEST_F(SurfaceFitToCurvesTest, NullArgumentsAreRefused)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const auto vCurve = Rectangle(0.1, 0.1, 0.9, 0.8, 0.0);
    auto vp = Raw(vCurve);
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(1, hl_CalcSurfaceFitToCurves3(m_adTol, 0.005, -1.0, pzPlane.get(), 4, vp.data(), 0, 0, nullptr,
                                            nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, hl_CalcSurfaceFitToCurves3(m_adTol, 0.005, -1.0, nullptr, 4, vp.data(), 0, 0, &pzOut, nullptr,
                                            nullptr, nullptr, nullptr));
    // The null stands in the third place, so looking at the array pointer or its first entry
    // wouldn't be enough to pass.
    vp[2] = nullptr;
    EXPECT_EQ(1, hl_CalcSurfaceFitToCurves3(m_adTol, 0.005, -1.0, pzPlane.get(), 4, vp.data(), 0, 0, &pzOut,
                                            nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, pzOut);
}

} // namespace
