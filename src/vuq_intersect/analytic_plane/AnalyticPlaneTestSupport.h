// Test support of the exact plane intersections: form records on the stack,
// curve evaluation and owned curves.
#ifndef ANALYTIC_PLANE_TEST_SUPPORT_H
#define ANALYTIC_PLANE_TEST_SUPPORT_H

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace aptest {

using P3 = std::array<double, 3>;

// The third value is what the int_Cr functions compare a curve's extent with: passed to
// int_CrLine, a parameter span of 0.0005 is below 1e-3 and counts as short.
const double kTol[3] = {1e-6, 1e-12, 1e-3};

// Owns one curve: pass &p as the output of a builder, and the curve is freed at the end of the
// scope, even when a failed ASSERT leaves the test early. Copying is disabled because two holders
// would free the same curve. Fill a holder once, since a second result would overwrite the pointer
// to the first.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// Needs a vector of non-zero length, as the length is the divisor: (3, 0, 4) has length 5 and
// gives (0.6, 0, 0.8).
inline P3 Unit(P3 v)
{
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / l, v[1] / l, v[2] / l};
}
inline P3 Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A plane record with unit normal n and u axis u (v = n x u).
inline NF_PLANE Plane(P3 o, P3 n, P3 u, double dHalf = 5.0)
{
    NF_PLANE z{};
    z.type = NF_TYPE_PLANE;
    // n and u are scaled but not made perpendicular, so the caller must pass them so; otherwise v
    // is shorter than 1. For n = (0, 0, 2) and u = (3, 0, 0), v is (0, 1, 0).
    n = Unit(n);
    u = Unit(u);
    const P3 v = Cross(n, u);
    for (int i = 0; i < 3; ++i) {
        z.origin[i] = o[i];
        z.u_vec[i] = u[i];
        z.v_vec[i] = v[i];
        z.n_vec[i] = n[i];
    }
    z.ubgn = z.vbgn = -dHalf;
    z.uend = z.vend = dHalf;
    return z;
}

// Point at fraction s of the parameter range (0 start, 1 end).
inline P3 At(const NW_CURVE* pz, double s, P3* pTangent = nullptr)
{
    double t0 = 0.0, t1 = 0.0;
    EXPECT_EQ(0, gm_GetCurveParamRange(pz, &t0, &t1));
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    P3 p{}, d{};
    // On a range from 2 to 6, s = 0.25 evaluates at parameter 3. EXPECT does not stop the test, so
    // a failed evaluation is recorded and the function still returns a point.
    EXPECT_EQ(0, nwGtPtVc(&zTol, 1, t0 + s * (t1 - t0), pz, p.data(), d.data(), nullptr));
    if (pTangent != nullptr)
        *pTangent = d;
    return p;
}

inline void ExpectNear(const P3& want, const P3& got, double dTol, const char* acWhat)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(want[i], got[i], dTol) << acWhat << " coordinate " << i;
}

// Axis frames: u across the axis n, v = n x u.
inline void Frame(const P3& o, P3 n, P3 u, double* adO, double* adU, double* adV, double* adN)
{
    n = Unit(n);
    u = Unit(u);
    const P3 v = Cross(n, u);
    for (int i = 0; i < 3; ++i)
        adO[i] = o[i], adU[i] = u[i], adV[i] = v[i], adN[i] = n[i];
}
inline NF_CYLINDER Cylinder(P3 o, P3 n, P3 u, double r, double hb, double ht, double a0 = 0.0,
                            double a1 = 2 * M_PI)
{
    NF_CYLINDER z{};
    z.type = NF_TYPE_CYLINDER;
    Frame(o, n, u, z.origin, z.u_vec, z.v_vec, z.n_vec);
    z.rad = r, z.bgnang = a0, z.endang = a1, z.botheight = hb, z.topheight = ht;
    return z;
}
// The apex goes into the record's origin field.
inline NF_CONE Cone(P3 apex, P3 n, P3 u, double dApx, double hb, double ht, double a0 = 0.0, double a1 = 2 * M_PI)
{
    NF_CONE z{};
    z.type = NF_TYPE_CONE;
    Frame(apex, n, u, z.origin, z.u_vec, z.v_vec, z.n_vec);
    z.apxang = dApx, z.bgnang = a0, z.endang = a1, z.botheight = hb, z.topheight = ht;
    return z;
}
// The defaults describe the whole sphere: topang 0 to botang pi, and a full turn about n. Here the
// top angle is the smaller one, the reverse of Torus.
inline NF_SPHERE Sphere(P3 c, P3 n, P3 u, double r, double dTop = 0.0, double dBot = M_PI, double a0 = 0.0,
                        double a1 = 2 * M_PI)
{
    NF_SPHERE z{};
    z.type = NF_TYPE_SPHERE;
    Frame(c, n, u, z.origin, z.u_vec, z.v_vec, z.n_vec);
    z.rad = r, z.bgnang = a0, z.endang = a1, z.topang = dTop, z.botang = dBot;
    return z;
}

// A whole torus: major radius R about the axis n, tube radius r.
inline NF_TORUS Torus(P3 o, P3 n, P3 u, double R, double r)
{
    NF_TORUS z{};
    z.type = NF_TYPE_TORUS;
    Frame(o, n, u, z.origin, z.u_vec, z.v_vec, z.n_vec);
    // The tube angle runs from -pi at botang to pi at topang, a full turn like the one about the
    // axis.
    z.majrad = R, z.minrad = r, z.bgnang = 0.0, z.endang = 2 * M_PI, z.topang = M_PI, z.botang = -M_PI;
    return z;
}

} // namespace aptest

#endif
