// Profiles in the x-z plane against the z axis: ends beyond the axis,
// inner parts that reach it, and profiles that stay on their side.
#include "vuq_geometry/interface/revolution/gm_CleanRevSurf.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The tolerance triple handed to the gm_ calls below. The -1e-15 offset in one row of the first
// test is smaller than each of the three values.
const double s_adTol[3] = {1e-6, 1e-13, 1e-5};

// A Bezier profile through the given (x, z) control points.
NW_CURVE* Profile(const std::vector<std::pair<double, double>>& points)
{
    // n points give a curve of order n, so degree n - 1. The knot vector is n zeros followed by n
    // ones, which makes 2n values, the control point count plus the order.
    const int n = static_cast<int>(points.size());
    std::vector<double> cpt, knots(n, 0.0);
    // y stays 0 and every weight is 1, so the curve is polynomial and lies in the x-z plane, where
    // x is the signed distance from the z axis.
    for (const auto& p : points)
        cpt.insert(cpt.end(), {p.first, 0.0, p.second, 1.0});
    // The end knots have full multiplicity, so the curve starts exactly at the first point, ends
    // exactly at the last one, and runs over the parameters 0 to 1.
    knots.insert(knots.end(), n, 1.0);
    NW_CURVE* pz = nullptr;
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value. The caller owns the curve and frees it with nwFreNbs.
    EXPECT_EQ(0, nwStNURB(n, n, cpt.data(), knots.data(), &pz));
    return pz;
}

// Nothing is added to the kernel model fixture. The class gives the suite its name, and the alias
// further down reuses it for the surface tests.
class GmCheckProfileCrossesAxisTest : public axtest::KernelModelFixture {};

TEST_F(GmCheckProfileCrossesAxisTest, CrossingsNearTheEndsAndInTheMiddle)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-4));
    const double o[3] = {0, 0, 0}, n[3] = {0, 0, 1};
    // The expected flag follows from x(t). With x control values 1, -1, 1 the middle is 0.25 - 0.5
    // + 0.25 = 0, a touch that counts as a crossing. With 1, -2, 1 it is -0.5. With 2, -0.5, 2 it
    // is 0.75, so a control point beyond the axis is not enough.
    struct Row {
        const char* name;
        std::vector<std::pair<double, double>> points;
        // A flag, not a count: the cubic row starts and ends at x = -0.5 and reaches 1.375 at its
        // middle, so it meets the axis twice and still expects 1.
        int iCrosses;
    } rows[] = {
        {"on one side", {{1, 0}, {2, 1}}, 0},
        {"start beyond the axis", {{-0.5, 0}, {2, 1}}, 1},
        {"end beyond the axis", {{2, 0}, {-0.5, 1}}, 1},
        {"start on the axis", {{0, 0}, {2, 1}}, 0},
        {"start just off the axis, beyond", {{-1e-15, 0}, {2, 1}}, 0},
        {"middle touches the axis", {{1, 0}, {-1, 1}, {1, 2}}, 1},
        {"middle passes the axis", {{1, 0}, {-2, 1}, {1, 2}}, 1},
        {"inner point beyond, curve stays", {{2, 0}, {-0.5, 1}, {2, 2}}, 0},
        {"cubic beyond at both ends", {{-0.5, 0}, {2, 0.3}, {2, 0.7}, {-0.5, 1}}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NW_CURVE* pz = Profile(row.points);
        // -1 is no valid answer, so a flag left unwritten fails the comparison.
        int iCrosses = -1;
        EXPECT_EQ(0, gm_CheckProfileCrossesAxis(s_adTol, pz, o, n, &iCrosses));
        EXPECT_EQ(row.iCrosses, iCrosses);
        nwFreNbs(&pz);
    }
    EXPECT_EQ(1, gm_CheckProfileCrossesAxis(s_adTol, nullptr, o, n, nullptr));
    // A profile on the axis has no side.
    NW_CURVE* pzOnAxis = Profile({{0, 0}, {0, 1}});
    // The flag must come back as 0 although the call reports 11, so it has to be written on this
    // failure too.
    int iCrosses = -1;
    EXPECT_EQ(11, gm_CheckProfileCrossesAxis(s_adTol, pzOnAxis, o, n, &iCrosses));
    EXPECT_EQ(0, iCrosses);
    nwFreNbs(&pzOnAxis);
}


// A quarter turn about the z axis of the profile.
NF_SURFACE* Revolved(const NW_CURVE* pzProfile)
{
    // u is the x axis, so the profile's own plane is the start of the turn, and positive x is the
    // side the surface lies on.
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_REVOLUTION* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateRevolution(o, u, v, n, 0.0, std::acos(-1.0) / 2, 0.0, 1.0, pzProfile, &pzForm));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, gm_CnvRevolutionToNURB(0, pzForm, &pz));
    // The form is released once the surface exists. The tests go on using the surface alone, which
    // the caller frees with nfFreNbf.
    nfFreGeo(reinterpret_cast<void**>(&pzForm));
    return pz;
}

// Reads the profile out of the form the surface carries and returns x at eleven even parameters.
// With the axis on z and the profile in the x-z plane, a negative value means a point beyond the
// axis.
std::vector<double> ProfileX(const NF_SURFACE* pz)
{
    void* pForm = nullptr;
    EXPECT_EQ(0, ac_GetNbfAnalytic(pz, &pForm));
    // The cast does not check the type, so pass only a surface that carries a revolution. The form
    // is read in place and not freed here.
    const NW_CURVE* c = static_cast<const NF_REVOLUTION*>(pForm)->prfcrv;
    const ZB_TOL z = {1e-7, 1e-14, 1e-6};
    std::vector<double> x;
    // The steps run from 0.0 to 1.0 inclusive, so the first and last entries are the profile's
    // ends. A profile with another parameter range would need other steps.
    for (int i = 0; i <= 10; ++i) {
        double p[3];
        EXPECT_EQ(0, nwGtPtVc(&z, 0, i / 10.0, c, p, nullptr, nullptr));
        x.push_back(p[0]);
    }
    return x;
}

using GmCleanRevSurfTest = GmCheckProfileCrossesAxisTest;

TEST_F(GmCleanRevSurfTest, ProfilesAreCutTrimmedOrGiveUpTheirForm)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-4));
    // The cut row has x = -0.5 + 2.5t, which is zero at t = 0.2. The middle row has x = (1 -
    // 2t)^2, which touches the axis at t = 0.5. The mirror row has x = 2t - 1 and z = 4t(1 - t),
    // so its halves on either side of t = 0.5 are mirror images and one of them is enough.
    struct Row {
        const char* name;
        std::vector<std::pair<double, double>> points;
        unsigned uiStatus;
        int iTypeAfter;   // of the input surface
        double dMinX;     // of the new profile (status 1 and 2)
    } rows[] = {
        {"clean", {{1, 0}, {2, 1}}, 0, NF_TYPE_REVOLUTION, 0},
        {"start beyond the axis: cut", {{-0.5, 0}, {2, 1}}, 1, NF_TYPE_REVOLUTION, 0.0},
        {"crossing in the middle: form dropped", {{1, 0}, {-1, 1}, {1, 2}}, 0, 0, 0},
        {"mirror halves: trimmed", {{-1, 0}, {0, 2}, {1, 0}}, 2, NF_TYPE_REVOLUTION, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NW_CURVE* pzProfile = Profile(row.points);
        NF_SURFACE* pz = Revolved(pzProfile);
        // 9 is a status no row expects, so an unwritten status shows up.
        unsigned uiStatus = 9;
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, gm_CleanRevSurf(s_adTol, pz, &uiStatus, &pzNew));
        EXPECT_EQ(row.uiStatus, uiStatus);
        // A new surface comes back exactly when the status is not 0. The dropped form therefore
        // has status 0 and shows only in the type of the input.
        EXPECT_EQ(uiStatus != 0, pzNew != nullptr);
        int iType = -5;
        // The type is read from the input surface after the call, because the call may take the
        // form away from that very surface.
        ASSERT_EQ(0, ac_GetNbfType(pz, &iType));
        EXPECT_EQ(row.iTypeAfter, iType);
        if (pzNew != nullptr) {
            void* pForm = nullptr;
            ASSERT_EQ(0, ac_GetNbfAnalytic(pzNew, &pForm));
            const NF_REVOLUTION* r = static_cast<const NF_REVOLUTION*>(pForm);
            // The new profile runs over 0 to 1 again, even where only the stretch from t = 0.2
            // onward was kept. ProfileX relies on that range.
            EXPECT_EQ(0.0, r->botprm);
            EXPECT_EQ(1.0, r->topprm);
            const std::vector<double> x = ProfileX(pzNew);
            for (double d : x)
                EXPECT_GE(d, row.dMinX - 1e-6);
            // The side of the face is the frame's u direction.
            EXPECT_NEAR(1.0, r->u_vec[0], 1e-9);
        }
        nfFreNbf(&pzNew);
        nfFreNbf(&pz);
        nwFreNbs(&pzProfile);
    }
}

TEST_F(GmCleanRevSurfTest, OtherSurfacesAndUnknownTurnsAreLeft)
{
    NW_CURVE* pzProfile = Profile({{-0.5, 0}, {2, 1}});
    NF_SURFACE* pz = Revolved(pzProfile);
    // The surface keeps its revolution type but loses the direction that carries the turn. Its
    // profile starts beyond the axis, so the missing direction is what keeps it from being cut.
    ASSERT_EQ(0, ac_SetNbfRotationParam(pz, -1));
    unsigned uiStatus = 9;
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(19, gm_CleanRevSurf(s_adTol, pz, &uiStatus, &pzNew));
    EXPECT_EQ(0u, uiStatus);
    EXPECT_EQ(nullptr, pzNew);
    // Without an analytic type the same surface is no longer an error: the call returns 0 and
    // makes nothing.
    ASSERT_EQ(0, ac_SetNbfType(pz, 0));
    EXPECT_EQ(0, gm_CleanRevSurf(s_adTol, pz, &uiStatus, &pzNew));
    EXPECT_EQ(0u, uiStatus);
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(1, gm_CleanRevSurf(s_adTol, pz, nullptr, &pzNew));
    nfFreNbf(&pz);
    nwFreNbs(&pzProfile);
}


// Both ends beyond the axis: without face points both are cut off (status
// 1); with face points between the two crossings the profile is trimmed to
// the stretch the face uses (status 2). Either way the new profile keeps to
// the face side.
TEST_F(GmCleanRevSurfTest, FacePointsChooseTheStretch)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-4));
    // x(t) = -0.5 + 6t(1 - t), which is zero near t = 0.092 and t = 0.908 and reaches 1 at t =
    // 0.5. z is 3t.
    NW_CURVE* pzProfile = Profile({{-0.5, 0}, {1.5, 1}, {1.5, 2}, {-0.5, 3}});
    const ZB_TOL z = {1e-6, 1e-13, 1e-5};
    double p[3];
    ASSERT_EQ(0, nwGtPtVc(&z, 0, 0.5, pzProfile, p, nullptr, nullptr));
    // The profile point turned by a third of the quarter turn; u the angle.
    const double a = std::acos(-1.0) / 6;
    // The profile point at t = 0.5 is (1, 0, 1.5). Turned by 30 degrees about z it becomes about
    // (0.866, 0.5, 1.5), a point on the surface between the two crossings.
    const double adPoints[3] = {p[0] * std::cos(a), p[0] * std::sin(a), p[2]};
    const double adUv[2] = {1.0 / 3.0, 0.5};
    // The same arrays are passed both times, and only the count tells the call whether to use the
    // point.
    for (int nPoints : {0, 1}) {
        SCOPED_TRACE(nPoints);
        NF_SURFACE* pz = Revolved(pzProfile);
        unsigned uiStatus = 9;
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, gm_CleanRevSurfWithPoint(s_adTol, pz, nPoints, adPoints, adUv, &uiStatus, &pzNew));
        EXPECT_EQ(nPoints == 0 ? 1u : 2u, uiStatus);
        ASSERT_NE(nullptr, pzNew);
        const std::vector<double> x = ProfileX(pzNew);
        // Both ends of the new profile must sit on the axis, so each outer piece is gone whichever
        // status was returned.
        EXPECT_NEAR(0.0, x.front(), 1e-5);
        EXPECT_NEAR(0.0, x.back(), 1e-5);
        for (double d : x)
            EXPECT_GE(d, -1e-5);
        nfFreNbf(&pzNew);
        nfFreNbf(&pz);
    }
    nwFreNbs(&pzProfile);
}


// A cone's net in its low-order form stays; raised to cubic both ways it is
// recomputed from the form.
TEST_F(GmCleanRevSurfTest, AConeNetIsRecomputedUnlessLowOrder)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-4));
    NF_CONE zCone{};
    zCone.type = NF_TYPE_CONE;
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k)
        zCone.origin[k] = 0.0, zCone.u_vec[k] = x[k], zCone.v_vec[k] = y[k], zCone.n_vec[k] = n[k];
    zCone.apxang = 0.3, zCone.bgnang = 0.0, zCone.endang = 1.0, zCone.botheight = 1.0, zCone.topheight = 2.0;
    NF_SURFACE* pzLow = nullptr;
    ASSERT_EQ(0, gm_CnvConeToNURB(0, 1, &zCone, &pzLow));
    int iU = 0, iV = 0;
    ASSERT_EQ(0, ac_GetNbfOrder(pzLow, 0, &iU));
    ASSERT_EQ(0, ac_GetNbfOrder(pzLow, 1, &iV));
    // Guards the premise of the first half: neither order is above 3 and at least one is 2, as for
    // straight rulings. Without it the unchanged result below would prove nothing.
    ASSERT_TRUE(iU <= 3 && iV <= 3 && (iU == 2 || iV == 2));
    unsigned uiStatus = 9;
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(0, gm_CleanRevSurf(s_adTol, pzLow, &uiStatus, &pzNew));
    EXPECT_EQ(0u, uiStatus);
    EXPECT_EQ(nullptr, pzNew);

    const ZB_TOL z = {1e-6, 1e-13, 1e-5};
    NF_SURFACE* pzU = nullptr;
    NF_SURFACE* pzHigh = nullptr;
    // Order 4 is cubic. The raise goes through one direction at a time, so pzU is an intermediate
    // surface that needs its own release.
    ASSERT_EQ(0, nfDupNbf(&z, 0, 4, pzLow, &pzU));
    ASSERT_EQ(0, nfDupNbf(&z, 1, 4, pzU, &pzHigh));
    // The raised surface is given the cone type and the turn direction explicitly, since the call
    // acts on both: type 0 is left alone and an unknown direction is refused.
    ASSERT_EQ(0, ac_SetNbfType(pzHigh, NF_TYPE_CONE));
    ASSERT_EQ(0, ac_SetNbfRotationParam(pzHigh, pzLow->rotprm));
    EXPECT_EQ(0, gm_CleanRevSurf(s_adTol, pzHigh, &uiStatus, &pzNew));
    EXPECT_EQ(1u, uiStatus);
    ASSERT_NE(nullptr, pzNew);
    ASSERT_EQ(0, ac_GetNbfOrder(pzNew, 0, &iU));
    ASSERT_EQ(0, ac_GetNbfOrder(pzNew, 1, &iV));
    EXPECT_TRUE(iU <= 3 && iV <= 3 && (iU == 2 || iV == 2));
    nfFreNbf(&pzNew);
    nfFreNbf(&pzHigh);
    nfFreNbf(&pzU);
    nfFreNbf(&pzLow);
}

} // namespace
