// Fixtures of the interpolation and part-builder tests: passing-point
// tables made from short lists, and a 2D curve evaluated at a parameter.
#ifndef UV_INTERP_TEST_SUPPORT_H
#define UV_INTERP_TEST_SUPPORT_H

#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uv_pass_table.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// Own namespace: other parameter-curve fixtures define tables of their own.
namespace uvinterptest {

// Named one by one: the whole namespace would bring its tables too.
using namespace evaltest;
using uvtest::At;
using uvtest::CircleKnots;
using uvtest::CirclePoints;
using uvtest::Cylinder;
using uvtest::kPi;
using uvtest::Plane;
using uvtest::Sphere;
using uvtest::UvTest;

struct TableFree {
    void operator()(UV_PASS_TABLE* p) const { uvFrePassTable(&p); }
};
using TablePtr = std::unique_ptr<UV_PASS_TABLE, TableFree>;

// The square [0, a] x [0, a] in z = 0 with u = x and v = y over [0, a].
inline SurfacePtr SquarePlane(double a)
{
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, a, 0, 1}, {a, 0, 0, 1}, {a, a, 0, 1}}, {0, 0, a, a},
                       {0, 0, a, a});
}

// One point: curve parameter t, interpolation parameter s, (u, v), part kind.
struct Pt {
    double t, s, u, v;
    int32_t kind = UV_PART_ZERO;
};

inline TablePtr MakeTable(const NF_SURFACE* pzSurface, const std::vector<Pt>& vPt, const NW_CURVE* pzCurve = nullptr)
{
    UV_PASS_TABLE* pz = nullptr;
    EXPECT_EQ(0, uvAlcPassTable(static_cast<int64_t>(vPt.size()), &pz));
    pz->npnt = static_cast<int32_t>(vPt.size());
    pz->srfp = const_cast<NF_SURFACE*>(pzSurface);
    pz->crvp = const_cast<NW_CURVE*>(pzCurve);
    for (size_t k = 0; k < vPt.size(); ++k) {
        UV_PASS_POINT* p = uvPassPoint(pz, static_cast<int32_t>(k));
        p->t = vPt[k].t;
        p->s = vPt[k].s;
        p->u = vPt[k].u;
        p->v = vPt[k].v;
        p->apxstate = UV_APX_FINE;
        p->partkind = vPt[k].kind;
    }
    return TablePtr(pz);
}

// (u, v) of a 2D curve at s, and optionally its derivative.
inline std::array<double, 2> UvOf(const NW_CURVE* pzCurve, double s, std::array<double, 2>* pDeriv = nullptr)
{
    double p[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    EXPECT_EQ(0, nwCvVect(pzCurve, s, pDeriv != nullptr ? 1 : 0, p, d));
    if (pDeriv != nullptr)
        *pDeriv = {d[0], d[1]};
    return {p[0], p[1]};
}

// Control point i of a 2D curve.
inline std::array<double, 2> Cpt(const NW_CURVE* pzCurve, int32_t i)
{
    double ad[4];
    nwGetXYZW(pzCurve, i, ad);
    return {ad[0] / ad[3], ad[1] / ad[3]};
}

} // namespace uvinterptest

#endif
