// The tree's reads of its polygon pool and of node planes, shared by the
// build, query and dump sources of KBspTree.
#ifndef ST_BSP_POOL_ACCESS_H
#define ST_BSP_POOL_ACCESS_H

#include "vuq_mesh/polygon/KBspPolygonPool.h"
#include "vuq_mesh/polygon/KPolygon.h"

#include "hdr/ax_ElementRecord.h"

#include <cmath>
#include <cstdint>

namespace vuq {

inline int bspPoolPolygonCount(const KBspPolygonPool& zPool)
{
    return zPool.GetPolygonCount();
}

inline int bspPoolVertexCount(const KBspPolygonPool& zPool, int iPolygon)
{
    return zPool.GetPolygonVertexCount(iPolygon);
}

// Valid until the pool or the polygon's face gets more points.
inline const double* bspPoolVertex(const KBspPolygonPool& zPool, int iPolygon, int k)
{
    return zPool.GetPolygonVertex(iPolygon, k).data();
}

inline const KBspPolygonNormal& bspPoolNormal(const KBspPolygonPool& zPool, int iPolygon)
{
    return zPool.GetPolygonNormal(iPolygon);
}

// The face element of a polygon; null without a tessellation.
inline AX_ELEMENT* bspPoolFaceElement(const KBspPolygonPool& zPool, int iPolygon)
{
    if (!zPool.IsTessellated())
        return nullptr;
    const int32_t iFace = zPool.GetPolygon(iPolygon).iFace;
    if (iFace < 0 || iFace >= zPool.GetFaceCount() || zPool.GetPolygonFace(iFace) == nullptr)
        return nullptr;
    return zPool.GetPolygonFace(iFace)->GetFace();
}

inline double bspSignedDistance(const KBspPlane& zPlane, const double* p)
{
    return zPlane.adNormal[0] * p[0] + zPlane.adNormal[1] * p[1] + zPlane.adNormal[2] * p[2] - zPlane.dD;
}

// The plane of a pool polygon from the longest cross product of its cyclic
// vertex triples (the first of equal ones) longer than dTol; false when no
// triple counts.
inline bool bspCalcPolygonPlane(double dTol, const KBspPolygonPool& zPool, int iPolygon, KBspPlane* pzPlane)
{
    const int n = bspPoolVertexCount(zPool, iPolygon);
    double dBest = -1.0;
    double adBest[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const double* a = bspPoolVertex(zPool, iPolygon, i);
        const double* b = bspPoolVertex(zPool, iPolygon, (i + 1) % n);
        const double* c = bspPoolVertex(zPool, iPolygon, (i + 2) % n);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double l = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        if (l > dTol && l > dBest) {
            dBest = l;
            for (int j = 0; j < 3; ++j)
                adBest[j] = w[j] / l;
        }
    }
    if (dBest < 0.0)
        return false;
    for (int j = 0; j < 3; ++j)
        pzPlane->adNormal[j] = adBest[j];
    const double* v0 = bspPoolVertex(zPool, iPolygon, 0);
    pzPlane->dD = adBest[0] * v0[0] + adBest[1] * v0[1] + adBest[2] * v0[2];
    return true;
}

} // namespace vuq

#endif
