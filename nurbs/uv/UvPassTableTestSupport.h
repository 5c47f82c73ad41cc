// Passing-point tables built by hand for the pole and seam tests: points
// given by (u, v), their sides and curve parameters, and the header's pole
// and seam data; a torus closed both ways.
#ifndef UV_PASS_TABLE_TEST_SUPPORT_H
#define UV_PASS_TABLE_TEST_SUPPORT_H

#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uv_pass_table.h"

#include <memory>
#include <vector>

namespace uvtest {

// Torus about z with radii R and r: u round the tube, v round the axis; both
// closed over [0, 1].
inline SurfacePtr Torus(double R, double r)
{
    // The outer loop walks the tube circle (u) and the inner one the circle about the axis (v), so
    // v runs fastest, the same order that Plane uses; 9 x 9 points result.
    std::vector<V4> v;
    for (const V4& m : CirclePoints(1.0))
        for (const V4& c : CirclePoints(1.0)) {
            // The tube point serves as distance from the axis and height: with R = 3 and r = 1, m
            // = (1, 0) lies 4 from the axis at height 0. The weights of the two circles multiply,
            // which keeps both directions exact circles.
            const double x = R + r * m[0];
            v.push_back({x * c[0], x * c[1], r * m[1], m[3] * c[3]});
        }
    SurfacePtr pz = MakeSurface(3, 3, 9, 9, v, CircleKnots(), CircleKnots());
    pz->uratflg = pz->vratflg = 1;
    return pz;
}

// uvFrePassTable wants the address of the pointer, so the deleter passes that of its own
// parameter.
struct TableFree {
    void operator()(UV_PASS_TABLE* p) const { uvFrePassTable(&p); }
};
using TablePtr = std::unique_ptr<UV_PASS_TABLE, TableFree>;

// A t of 0 counts as not given, see MakeTable.
struct Pt {
    double u = 0;
    double v = 0;
    int32_t seam = 0;
    int32_t pole = 0;
    double t = 0;
};

// The defaults describe a surface with neither pole nor seam, every range being [0, 1].
struct Head {
    int32_t upole = 0;
    int32_t vpole = 0;
    double urange[2] = {0, 1};
    double vrange[2] = {0, 1};
    int32_t useam = 0;
    int32_t vseam = 0;
    double useamrange[2] = {0, 1};
    double vseamrange[2] = {0, 1};
};

// Points with t = their index unless given; xyz the surface point.
inline TablePtr MakeTable(NF_SURFACE* pzSrf, const Head& h, const std::vector<Pt>& vPt, NW_CURVE* pzCrv = nullptr)
{
    UV_PASS_TABLE* pz = nullptr;
    EXPECT_EQ(0, uvAlcPassTable(static_cast<int64_t>(vPt.size()), &pz));
    // Owned from here on, so that leaving early still frees the table.
    TablePtr t(pz);
    pz->npnt = static_cast<int32_t>(vPt.size());
    pz->srfp = pzSrf;
    pz->crvp = pzCrv;
    pz->upole = h.upole;
    pz->vpole = h.vpole;
    pz->useam = h.useam;
    pz->vseam = h.vseam;
    for (int k = 0; k < 2; ++k) {
        pz->urange[k] = h.urange[k];
        pz->vrange[k] = h.vrange[k];
        pz->useamrange[k] = h.useamrange[k];
        pz->vseamrange[k] = h.vseamrange[k];
    }
    for (size_t i = 0; i < vPt.size(); ++i) {
        UV_PASS_POINT* p = uvPassPoint(pz, static_cast<int32_t>(i));
        p->u = vPt[i].u;
        p->v = vPt[i].v;
        p->seamside = vPt[i].seam;
        p->poleside = vPt[i].pole;
        // Point 3 with t = 0 gets 3.0; a parameter of exactly 0 is thus possible for the first
        // point alone.
        p->t = vPt[i].t != 0 ? vPt[i].t : static_cast<double>(i);
        p->apxstate = UV_APX_FINE;
        // Taken from the surface at the same (u, v), which keeps the two descriptions of the point
        // in agreement.
        const V3 S = At(pzSrf, p->u, p->v);
        for (int k = 0; k < 3; ++k)
            p->xyz[k] = S[k];
    }
    return t;
}

// One column of the table in point order, read up to the current npnt, so a test can compare it
// with a single expected list.
inline std::vector<double> Us(const UV_PASS_TABLE* pz)
{
    std::vector<double> v;
    for (int32_t i = 0; i < pz->npnt; ++i)
        v.push_back(uvPassPoint(pz, i)->u);
    return v;
}

inline std::vector<double> Vs(const UV_PASS_TABLE* pz)
{
    std::vector<double> v;
    for (int32_t i = 0; i < pz->npnt; ++i)
        v.push_back(uvPassPoint(pz, i)->v);
    return v;
}

inline std::vector<int32_t> SeamSides(const UV_PASS_TABLE* pz)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < pz->npnt; ++i)
        v.push_back(uvPassPoint(pz, i)->seamside);
    return v;
}

inline std::vector<int32_t> PoleSides(const UV_PASS_TABLE* pz)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < pz->npnt; ++i)
        v.push_back(uvPassPoint(pz, i)->poleside);
    return v;
}

// MakeTable does not set partkind; the values come from the allocation or from the code under
// test.
inline std::vector<int32_t> Kinds(const UV_PASS_TABLE* pz)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < pz->npnt; ++i)
        v.push_back(uvPassPoint(pz, i)->partkind);
    return v;
}

// Like partkind, poleentry is not filled in by MakeTable.
inline std::vector<int32_t> Entries(const UV_PASS_TABLE* pz)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < pz->npnt; ++i)
        v.push_back(uvPassPoint(pz, i)->poleentry);
    return v;
}

} // namespace uvtest

#endif
