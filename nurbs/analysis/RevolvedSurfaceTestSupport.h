// Exact rational NURBS surfaces of revolution for the analytic-form
// calculations: cylinders, cones, spheres and tori built by revolving a line
// or an arc, in both rotation directions.
#ifndef REVOLVED_SURFACE_TEST_SUPPORT_H
#define REVOLVED_SURFACE_TEST_SUPPORT_H

#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>

namespace revtest {

using namespace evaltest;

inline const double kPair[2] = {1e-6, 1e-12};

inline CurvePtr Line(const V3& p, const V3& q)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p.data(), q.data(), &pz));
    return CurvePtr(pz);
}

// Arc about c of radius r in the plane (c, e1, e2), angles a0 to a1 (either
// way round).
inline CurvePtr Arc(const V3& c, const V3& e1, const V3& e2, double r, double a0, double a1)
{
    // Decreasing angles are increasing ones against -e2.
    const double s = a1 < a0 ? -1.0 : 1.0;
    a0 *= s;
    a1 *= s;
    const double u[3] = {r * e1[0], r * e1[1], r * e1[2]}, v[3] = {s * r * e2[0], s * r * e2[1], s * r * e2[2]};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, c.data(), u, v, a0, a1, &pz));
    return CurvePtr(pz);
}

// The profile turned about (o, axis) by the angle: u follows the profile,
// v turns (rotation direction 1).
inline SurfacePtr Revolve(const CurvePtr& profile, const V3& o, const V3& axis, double dAngle)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o.data(), axis.data(), dAngle, profile.get(), &pz));
    return SurfacePtr(pz);
}

// The same surface with u and v exchanged (rotation direction 0).
inline SurfacePtr Transpose(const SurfacePtr& s)
{
    const NF_SURFACE* p = s.get();
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(p->vord, p->uord, p->vcpnt, p->ucpnt, p->cpnt, p->vknot, p->uknot, &pz));
    return SurfacePtr(pz);
}

inline SurfacePtr InDirection(SurfacePtr s, int iRotDir)
{
    return iRotDir == 0 ? Transpose(s) : std::move(s);
}

// Half circles of radius r[j] about c[j] in planes z = const, the rows of a
// surface that is quadratic (non-rational) across them: u turns (rotation
// direction 0), v runs over the rows.
inline SurfacePtr Rows(const std::vector<V3>& vc, const std::vector<double>& vr)
{
    const double w = std::sqrt(0.5);
    const double aa[5][3] = {{1, 0, 1}, {1, 1, w}, {0, 1, 1}, {-1, 1, w}, {-1, 0, 1}};
    std::vector<V4> v;
    for (const auto& a : aa)
        for (size_t j = 0; j < vc.size(); ++j)
            v.push_back({vc[j][0] + vr[j] * a[0], vc[j][1] + vr[j] * a[1], vc[j][2], a[2]});
    const int32_t n = static_cast<int32_t>(vc.size());
    std::vector<double> vk(static_cast<size_t>(n), 0.0);
    vk.insert(vk.end(), static_cast<size_t>(n), 1.0);
    return MakeSurface(3, n, 5, n, v, {0, 0, 0, 0.5, 0.5, 1, 1, 1}, vk);
}

// A circular arc in the xz plane about c of radius r through the polar
// angles (from +z towards +x) of aPolar, one rational quadratic piece
// between each two, joined at the given knots.
inline CurvePtr PolarArcs(const V3& c, double r, const std::vector<double>& aPolar, const std::vector<double>& vJoint)
{
    auto pt = [&](double a, double s) { return V3{c[0] + s * r * std::sin(a), c[1], c[2] + s * r * std::cos(a)}; };
    std::vector<V4> v;
    for (size_t i = 0; i + 1 < aPolar.size(); ++i) {
        const double h = 0.5 * (aPolar[i + 1] - aPolar[i]);
        const V3 p0 = pt(aPolar[i], 1.0), p1 = pt(aPolar[i] + h, 1.0 / std::cos(h));
        if (i == 0)
            v.push_back({p0[0], p0[1], p0[2], 1});
        v.push_back({p1[0], p1[1], p1[2], std::cos(h)});
        const V3 p2 = pt(aPolar[i + 1], 1.0);
        v.push_back({p2[0], p2[1], p2[2], 1});
    }
    std::vector<double> vk = {0, 0, 0};
    for (double t : vJoint)
        vk.insert(vk.end(), {t, t});
    vk.insert(vk.end(), {1, 1, 1});
    return MakeCurve(3, v, vk, 3, 1);
}

inline double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace revtest

#endif
