// Test support of the planar offsets: curves held by owning pointers, their
// points, and the exact offset that a result must follow.
//
//   Line(a, b)              the segment as an order-2 NURBS over [0, 1]
//   Arc(c, r, a0, a1)       the arc of radius r about c in z = 0, counter-
//                           clockwise about +z, as the exact NURBS carrying
//                           its circle form (type 3)
//   Parabola()              y = x^2 for x in [-1, 1], a quadratic without
//                           form; its smallest radius of curvature is 1/2
//   ExactOffset(c, f, d, n) the point of c at the fraction f of its range
//                           moved by d along unit(T x n)
#ifndef OFFSET_CURVE_TEST_SUPPORT_H
#define OFFSET_CURVE_TEST_SUPPORT_H

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ofstest {

const double PI = 3.14159265358979323846;

using CurvePtr = geotest::CurvePtr;
using P3 = std::array<double, 3>;

inline CurvePtr Line(const P3& a, const P3& b)
{
    return geotest::Line(a, b);
}

inline CurvePtr Arc(const P3& c, double r, double a0, double a1)
{
    const double X[3] = {1, 0, 0}, Y[3] = {0, 1, 0};
    NW_CIRCLE* pzCircle = nullptr;
    EXPECT_EQ(0, ac_CreateCircle(c.data(), X, Y, r, a0, a1, &pzCircle));
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, gm_CnvCircleToNURB(pzCircle, &pz));
    void* pv = pzCircle;
    nwFreGeo(&pv);
    return CurvePtr(pz);
}

inline CurvePtr Parabola()
{
    const double ad[12] = {-1, 1, 0, 1, 0, -1, 0, 1, 1, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pz));
    return CurvePtr(pz);
}

inline double StartParam(const NW_CURVE* pz) { return pz->knot[pz->mord - 1]; }
inline double EndParam(const NW_CURVE* pz) { return pz->knot[pz->ncpnt]; }

inline P3 PointAt(const NW_CURVE* pz, double t, P3* pDerivative = nullptr)
{
    const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    P3 p = {0, 0, 0}, d = {0, 0, 0};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 1, t, pz, p.data(), d.data(), nullptr));
    if (pDerivative != nullptr)
        *pDerivative = d;
    return p;
}
inline P3 PointAtFraction(const NW_CURVE* pz, double f)
{
    return PointAt(pz, StartParam(pz) + f * (EndParam(pz) - StartParam(pz)));
}
inline P3 StartOf(const NW_CURVE* pz) { return PointAt(pz, StartParam(pz)); }
inline P3 EndOf(const NW_CURVE* pz) { return PointAt(pz, EndParam(pz)); }

inline double Norm(const P3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
inline double Distance(const P3& a, const P3& b) { return Norm({a[0] - b[0], a[1] - b[1], a[2] - b[2]}); }

inline void ExpectNear(const P3& expected, const P3& actual, double dTol)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(expected[k], actual[k], dTol) << "coordinate " << k;
}

inline P3 ExactOffset(const NW_CURVE* pz, double f, double d, const P3& n)
{
    P3 T;
    const P3 p = PointAt(pz, StartParam(pz) + f * (EndParam(pz) - StartParam(pz)), &T);
    const double dn = Norm(n);
    const P3 u = {n[0] / dn, n[1] / dn, n[2] / dn};
    P3 c = {T[1] * u[2] - T[2] * u[1], T[2] * u[0] - T[0] * u[2], T[0] * u[1] - T[1] * u[0]};
    const double dc = Norm(c);
    return {p[0] + d * c[0] / dc, p[1] + d * c[1] / dc, p[2] + d * c[2] / dc};
}

// The distance from p to the curve: the nearest of 200 samples, refined by
// a projection from there.
inline double DistanceToCurve(const NW_CURVE* pz, const P3& p)
{
    double tBest = StartParam(pz), dBest = 1e300;
    for (int i = 0; i <= 200; ++i) {
        const double t = StartParam(pz) + i / 200.0 * (EndParam(pz) - StartParam(pz));
        const double d = Distance(PointAt(pz, t), p);
        if (d < dBest)
            dBest = d, tBest = t;
    }
    double adFoot[3], t = 0, d = 0;
    int iEnd = 0;
    if (nwCvPrp1(pz, p.data(), tBest, adFoot, &t, &d, &iEnd) == 0)
        dBest = std::min(dBest, d);
    return dBest;
}

} // namespace ofstest

#endif
