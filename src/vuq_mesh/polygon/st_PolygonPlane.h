// The plane rule shared by pool polygons and face loops.
#ifndef VUQ_MESH_ST_POLYGON_PLANE_H
#define VUQ_MESH_ST_POLYGON_PLANE_H

#include "vuq_mesh/polygon/KPolygon.h"

#include "vecmath/hx_vector.h"

#include <cstdint>

namespace vuq {

// Over the n cyclic vertex triples (v[i], v[i+1], v[i+2]) the first one
// whose cross product is longest, and longer than dTol, gives the unit
// normal; dD = normal . v[0]. false (plane untouched) when none counts.
// vertex(i) returns the i-th point.
template <class F>
bool st_PlaneOfVertices(double dTol, int32_t n, F&& vertex, KBspPlane* pzPlane)
{
    double dBest = 0;
    double adBest[3] = {0, 0, 0};
    bool bFound = false;
    for (int32_t i = 0; i < n; ++i) {
        const KPoint3& a = vertex(i);
        const KPoint3& b = vertex((i + 1) % n);
        const KPoint3& c = vertex((i + 2) % n);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        double adUnit[3] = {0, 0, 0};
        const double dLen = hxVecNrm(1e-12, w, adUnit);
        if (dLen > dTol && dLen > dBest) {
            dBest = dLen;
            bFound = true;
            for (int k = 0; k < 3; ++k)
                adBest[k] = adUnit[k];
        }
    }
    if (!bFound)
        return false;
    const KPoint3& v0 = vertex(0);
    for (int k = 0; k < 3; ++k)
        pzPlane->adNormal[k] = adBest[k];
    pzPlane->dD = adBest[0] * v0[0] + adBest[1] * v0[1] + adBest[2] * v0[2];
    return true;
}

} // namespace vuq

#endif
