// The parabola and hyperbola sections of a cone, which the plane-cone
// dispatch hands on: built from the classification's record through the
// reference ends, lying on the cone and the plane.
#include "vuq_intersect/analytic_plane/int_IntAnal_PlnConSub.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace aptest;

const P3 kZ = {0, 0, 1}, kX = {1, 0, 0};

TEST(PlaneConeConics, ParabolaAndHyperbolaThroughTheReferenceEnds)
{
    const double a = M_PI / 6, t = std::tan(a);
    const NF_CONE cone = Cone({0, 0, 0}, kZ, kX, a, 1.0, 4.0);
    struct Case {
        const char* acName;
        double dTilt;  // of the plane through (0, 0, 3) about x
        double p0, p1; // azimuths of the reference ends on their generators
        int iType;
    };
    const Case aCase[] = {
        {"parallel to a generator", 60 * M_PI / 180, -0.5, 0.8, 3},
        {"steeper than the generators", 75 * M_PI / 180, 0.2, -0.5, 6},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        const double sb = std::sin(k.dTilt), cb = std::cos(k.dTilt);
        const NF_PLANE pl = Plane({0, 0, 3}, {0, -sb, cb}, kX);
        // The generator of azimuth p meets the plane at distance s from the apex.
        auto G = [&](double p) {
            const double s = 3 * cb / (cb * std::cos(a) - sb * std::sin(a) * std::sin(p));
            return P3{s * std::sin(a) * std::cos(p), s * std::sin(a) * std::sin(p), s * std::cos(a)};
        };
        INT_PLNCON_DATA zData{};
        const P3 ps = G(k.p0), pe = G(k.p1), pm = G(0.5 * (k.p0 + k.p1));
        std::memcpy(zData.Ps, ps.data(), sizeof zData.Ps);
        std::memcpy(zData.Pe, pe.data(), sizeof zData.Pe);
        std::memcpy(zData.Pm, pm.data(), sizeof zData.Pm);
        int iType = -1;
        ASSERT_EQ(0, int_TypePlnCon(kTol, &pl, &cone, &zData, &iType));
        ASSERT_EQ(k.iType, iType);
        CurveHolder out;
        int iStatus = 9;
        ASSERT_EQ(0, iType == 3 ? int_IntPlnCon_ParabolaCase(kTol, &zData, &out.p, &iStatus)
                                : int_IntPlnCon_HyperbolaCase(kTol, &zData, &out.p, &iStatus));
        EXPECT_EQ(1, iStatus);
        ASSERT_NE(nullptr, out.p);
        ExpectNear(ps, At(out.p, 0.0), 1e-7, "start");
        ExpectNear(pe, At(out.p, 1.0), 1e-7, "end");
        for (const double s : {0.2, 0.5, 0.8}) {
            const P3 p = At(out.p, s);
            EXPECT_NEAR(std::fabs(p[2]) * t, std::hypot(p[0], p[1]), 1e-7);
            EXPECT_NEAR(0.0, -sb * p[1] + cb * (p[2] - 3), 1e-9);
        }
    }
}

} // namespace
