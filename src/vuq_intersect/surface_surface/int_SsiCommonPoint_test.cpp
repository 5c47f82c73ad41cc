// The common point of two surfaces on a plane across their curve, against
// closed forms: transversal and near-tangent crossings, and a root beyond a
// surface's border, which is told apart from a failure to converge.
#include "vuq_intersect/surface_surface/int_SsiCommonPoint.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace ssitest;

const P3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1};
const double kFit[3] = {1e-6, 1e-12, 1e-5};

IntSsiParamBox BoxOf(NF_SURFACE* s1, NF_SURFACE* s2)
{
    IntSsiParamBox z{};
    EXPECT_EQ(0, gm_GetSurfParamRange(s1, &z.adLo[0], &z.adHi[0], &z.adLo[1], &z.adHi[1]));
    EXPECT_EQ(0, gm_GetSurfParamRange(s2, &z.adLo[2], &z.adHi[2], &z.adLo[3], &z.adHi[3]));
    return z;
}

void UvOf(NF_SURFACE* pz, const P3& p, double adUv[2])
{
    double F[3], d = 0.0;
    int iStatus = 0;
    ASSERT_LE(nfSfPrp0(pz, p.data(), F, &adUv[0], &adUv[1], &d, &iStatus), 0);
}

TEST(SsiCommonPoint, MeetsTheCurveOnThePlane)
{
    const double R = 10.0;
    const struct {
        const char* acName;
        std::function<Surface()> fn1, fn2;
        P3 q, t;       // the plane through q across t
        P3 expect;     // the common point there
        int iRc;
    } azCase[] = {
        // Two planes crossing at right angles in the x axis.
        {"CrossingPlanes", [] { return FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 3.0)); },
         [] { return FromPlane(aptest::Plane({0, 0, 0}, kY, kX, 3.0)); }, {0.7, 0.2, 0.3}, kX, {0.7, 0, 0}, 0},
        // The sphere cut near its pole at an angle of 0.45 degrees: the
        // circle of radius rho = sqrt(R^2 - h^2) met by the plane y = 0.02.
        {"NearTangentCap", [=] { return FromSphere(aptest::Sphere({0, 0, 0}, kZ, kX, R)); },
         [] { return FromPlane(aptest::Plane({0, 0, 9.9997}, kZ, kX, 3.0)); }, {0.07, 0.02, 9.9997}, kY,
         {std::sqrt(R * R - 9.9997 * 9.9997 - 0.0004), 0.02, 9.9997}, 0},
        // The planes' line runs out of the second at x = 3: a plane across
        // it at x = 3.5 meets it beyond the border.
        {"BeyondTheBorder", [] { return FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 5.0)); },
         [] { return FromPlane(aptest::Plane({0, 0, 0}, kY, kX, 3.0)); }, {3.5, 0.1, 0.1}, kX, {}, 2},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Surface s1 = c.fn1(), s2 = c.fn2();
        ASSERT_TRUE(s1 && s2);
        double adUv[4];
        // Started from the feet of a point off the curve.
        const P3 p0 = {c.q[0] + 0.01, c.q[1] + 0.02, c.q[2] - 0.01};
        UvOf(s1.get(), p0, adUv);
        UvOf(s2.get(), p0, adUv + 2);
        const double adUv0[4] = {adUv[0], adUv[1], adUv[2], adUv[3]};
        double adPnt[3] = {-7, -7, -7};
        const int iRc = int_SsiCommonPointOnPlane(kFit, s1.get(), s2.get(), BoxOf(s1.get(), s2.get()), c.q.data(),
                                                  c.t.data(), 1e-9, 1.0, adUv, adPnt);
        ASSERT_EQ(c.iRc, iRc);
        if (iRc != 0) {
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(adUv0[j], adUv[j]) << "left as it was";
            EXPECT_EQ(-7, adPnt[0]);
            continue;
        }
        const P3 p = {adPnt[0], adPnt[1], adPnt[2]};
        EXPECT_LT(Dist(p, c.expect), 1e-8);
        EXPECT_LT(Gap(s1.get(), p), 1e-9);
        EXPECT_LT(Gap(s2.get(), p), 1e-9);
    }
}

} // namespace
