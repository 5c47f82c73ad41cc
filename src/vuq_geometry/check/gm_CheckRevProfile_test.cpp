// The profile of a surface of revolution must lie in one plane through its
// axis: profiles about the z axis, hand-placed control points.
#include "vuq_geometry/check/gm_CheckRevProfile.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The Bezier curve of order 3 through control points a, b, c.
NW_CURVE* Bezier(const geotest::Point3& a, const geotest::Point3& b, const geotest::Point3& c)
{
    const double adCpnt[12] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1, c[0], c[1], c[2], 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
    return pz;
}

// A surface carrying a revolution form about the z axis with the profile
// (its net is a stand-in: only the form is read).
geotest::SurfacePtr Revolution(NW_CURVE* pzProfile)
{
    geotest::SurfacePtr p = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    auto* pz = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
    pz->u_vec[0] = pz->v_vec[1] = pz->n_vec[2] = 1.0;
    pz->prfcrv = pzProfile;
    pz->topprm = 1.0;
    pz->endang = 2 * M_PI;
    EXPECT_EQ(0, ac_SetNbfType(p.get(), NF_TYPE_REVOLUTION));
    EXPECT_EQ(0, ac_UpdateNbfAnalytic(p.get(), pz));
    return p;
}

class CheckRevProfileTest : public axtest::KernelModelFixture {};

// Fitting tolerance 0.001. The bent profiles' middle control point is the
// farthest from the axis (2.5): the plane goes through it, and the ends at
// distance 2 lie 2 * 0.01 / 2.5 = 0.008 (out) or 2 * 0.001 / 2.5 = 0.0008
// (within) off it.
TEST_F(CheckRevProfileTest, ProfilePlaneThroughTheAxis)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    struct Case {
        const char* acName;
        NW_CURVE* (*pfProfile)();
        int iRc;
        int iFlag;
    };
    const Case aCase[] = {
        {"straight in the xz plane", [] { return geotest::Line({2, 0, 0}, {2, 0, 1}).release(); }, 0, 1},
        {"bent within the plane", [] { return Bezier({2, 0, 0}, {2.5, 0, 0.5}, {2, 0, 1}); }, 0, 1},
        {"bent 0.0008 off the plane", [] { return Bezier({2, 0, 0}, {2.5, 0.001, 0.5}, {2, 0, 1}); }, 0, 1},
        {"bent 0.008 off the plane", [] { return Bezier({2, 0, 0}, {2.5, 0.01, 0.5}, {2, 0, 1}); }, 0, 0},
        {"on the axis", [] { return geotest::Line({0, 0, 0}, {0, 0, 1}).release(); }, 21, -7},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr p = Revolution(c.pfProfile());
        int iFlag = -7;
        QrvErrorLogScope log;
        EXPECT_EQ(c.iRc, gm_CheckRevProfile(adTol, p.get(), &iFlag));
        EXPECT_EQ(c.iFlag, iFlag);
        if (c.iRc == 21) {
            EXPECT_TRUE(log.Has("gm_CheckRevProfile", "the profile completely lies on the axis?"));
        }
    }
    // Another type leaves the flag alone; a missing flag is the planarity
    // test's failure.
    geotest::SurfacePtr pCylinder = geotest::FullCylinder({0, 0, 0}, 2.0, 0.0, 1.0);
    int iFlag = -7;
    EXPECT_EQ(0, gm_CheckRevProfile(adTol, pCylinder.get(), &iFlag));
    EXPECT_EQ(-7, iFlag);
    geotest::SurfacePtr pLine = Revolution(geotest::Line({2, 0, 0}, {2, 0, 1}).release());
    QrvErrorLogScope log;
    EXPECT_EQ(22, gm_CheckRevProfile(adTol, pLine.get(), nullptr));
}

} // namespace
