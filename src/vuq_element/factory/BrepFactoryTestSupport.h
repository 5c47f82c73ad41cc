// Test support of the B-rep factory and the full-boundary face: surfaces of
// revolution about the z axis with hand-checkable parameterisations, and
// faces built the way operations build them (factory and full-boundary
// face), with the helpers to look at what came out.
//
//   Revolved(profile, ...)  the profile arc (radial distance, z) turned a
//                           full turn about z in u over [0, 1]; the profile
//                           runs in v over [0, 1].
//   Sphere(r)               poles at v = 0 (south) and v = 1 (north),
//                           closed in u, seam in the plane y = 0, x > 0.
//   Torus(R, r)             closed in u and v.
//   FactoryTSur(surface)    an isolated trimmed surface of the current body.
#ifndef BREP_FACTORY_TEST_SUPPORT_H
#define BREP_FACTORY_TEST_SUPPORT_H

#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace bftest {

// The profile is an arc of centre (cx, cz) and radius r in the (radial, z)
// half plane, from angle b0 to b1, in nSeg segments.
inline geotest::SurfacePtr Revolved(double cx, double cz, double r, double b0, double b1, int nSeg)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
    geotest::ArcNet({cx, cz, 0}, r, b0, b1, nSeg, &vV, &vKnotV);
    std::vector<double> v;
    for (const auto& a : vU)       // u
        for (const auto& p : vV)   // v fastest; weighted: (w rad, w z, w)
            v.insert(v.end(), {a[0] * p[0], a[1] * p[0], a[2] * p[1], a[2] * p[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int32_t>(vU.size()), static_cast<int32_t>(vV.size()), v.data(),
                          vKnotU.data(), vKnotV.data(), &pz));
    if (pz != nullptr) {
        pz->uclsflg = 1;
        pz->vclsflg = std::fabs(std::fabs(b1 - b0) - 2.0 * M_PI) < 1e-12 ? 1 : 0;
        pz->upolflg = 0;
        pz->vpolflg = 0;
        pz->uratflg = pz->vratflg = 1;
    }
    return geotest::SurfacePtr(pz);
}

inline geotest::SurfacePtr Sphere(double r)
{
    geotest::SurfacePtr p = Revolved(0, 0, r, -M_PI / 2, M_PI / 2, 2);
    if (p)
        p->vpolflg = 3;
    return p;
}

inline geotest::SurfacePtr Torus(double R, double r)
{
    return Revolved(R, 0, r, 0, 2.0 * M_PI, 4);
}

inline AX_ELEMENT* FactoryTSur(const geotest::SurfacePtr& p)
{
    vuq::KelBrepFactory f;
    return f.CreateTSurfaceWithPrototype(p.get(), nullptr, nullptr);
}

// One UV curve as the loop holds it.
struct UvcLook {
    AX_ELEMENT* pEdge;
    int iDirection;
    int iBoundary;
    std::array<double, 4> adEnds; // (u, v) at the start and the end of the 2D line
};

inline UvcLook LookAt(AX_ELEMENT* pUvc)
{
    UvcLook z{nullptr, 0, 0, {-9, -9, -9, -9}};
    EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &z.pEdge));
    EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &z.iDirection));
    EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &z.iBoundary));
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
    if (pz2D != nullptr && pz2D->ncpnt >= 2) {
        double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
        EXPECT_EQ(0, ac_GetNbcCptOrd(1e-12, pz2D, 0, a));
        EXPECT_EQ(0, ac_GetNbcCptOrd(1e-12, pz2D, pz2D->ncpnt - 1, b));
        z.adEnds = {a[0], a[1], b[0], b[1]};
    }
    return z;
}

inline std::array<AX_ELEMENT*, 2> EndsOf(AX_ELEMENT* pEdge)
{
    std::array<AX_ELEMENT*, 2> a = {nullptr, nullptr};
    EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &a[0], &a[1]));
    return a;
}

inline std::array<double, 3> PointOf(AX_ELEMENT* pVertex)
{
    std::array<double, 3> p = {-9, -9, -9};
    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
    return p;
}

} // namespace bftest

#endif
