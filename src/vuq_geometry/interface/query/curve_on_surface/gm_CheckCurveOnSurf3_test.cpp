// Curves on surfaces and pole flags, on planes whose parameter ranges are
// not the unit square.
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"

#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// The bilinear patch through four corners, u over [2, 5], v over [-1, 3].
NF_SURFACE* Patch(const double a00[3], const double a10[3], const double a01[3], const double a11[3])
{
    const double* ap[2][2] = {{a00, a01}, {a10, a11}};
    std::vector<double> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {ap[i][j][0], ap[i][j][1], ap[i][j][2], 1.0});
    const double adU[4] = {2, 2, 5, 5}, adV[4] = {-1, -1, 3, 3};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adU, adV, &pz));
    pz->uratflg = pz->vratflg = 0;
    return pz;
}

NW_CURVE* Arc(double dLift)
{
    const double adCpnt[12] = {0, 0, 0, 1, 0.5, 0.5, dLift, 1, 1, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
    return pz;
}

TEST(GmCheckCurveOnSurfTest, ACurveInThePlaneIsOnItAndALiftedOneIsNot)
{
    const double a[3] = {-1, -1, 0}, b[3] = {2, -1, 0}, c[3] = {-1, 2, 0}, d[3] = {2, 2, 0};
    NF_SURFACE* pzPlane = Patch(a, b, c, d);
    NW_CURVE* pzIn = Arc(0.0);
    NW_CURVE* pzOff = Arc(0.01);
    int bOn = -1;
    double dMax = -1.0;
    ASSERT_EQ(0, gm_CheckCurveOnSurf3(kTol, 1e-4, pzIn, pzPlane, nullptr, nullptr, &bOn, &dMax));
    EXPECT_EQ(bOn, 1);
    EXPECT_LT(dMax, 1e-9);
    ASSERT_EQ(0, gm_CheckCurveOnSurf3(kTol, 1e-4, pzOff, pzPlane, nullptr, nullptr, &bOn, &dMax));
    EXPECT_EQ(bOn, 0);
    // The walk ends at the first sample beyond the tolerance: t = 1/6 of
    // six per span, z = 2 t (1 - t) 0.01.
    EXPECT_NEAR(dMax, 2.0 * (1.0 / 6) * (5.0 / 6) * 0.01, 1e-9);
    EXPECT_EQ(1, gm_CheckCurveOnSurf3(kTol, 1e-4, nullptr, pzPlane, nullptr, nullptr, &bOn, nullptr));
    nwFreNbs(&pzIn);
    nwFreNbs(&pzOff);
    nfFreNbf(&pzPlane);
}

TEST(GmCheckNbfPoleTest, UndeterminedFlagsAreComputedAndStored)
{
    // The side u = start collapsed to the point (0, 0, 0).
    const double o[3] = {0, 0, 0}, b[3] = {1, -1, 0}, d[3] = {1, 1, 0};
    NF_SURFACE* pz = Patch(o, b, o, d);
    pz->upolflg = pz->vpolflg = -1;
    int iU = -5, iV = -5;
    ASSERT_EQ(0, gm_CheckNbfPole(kTol, pz, &iU, &iV));
    EXPECT_EQ(iU, 1);
    EXPECT_EQ(iV, 0);
    EXPECT_EQ(pz->upolflg, 1) << "stored on the surface";
    nfFreNbf(&pz);
}

} // namespace
