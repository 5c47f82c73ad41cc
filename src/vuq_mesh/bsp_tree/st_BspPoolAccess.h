// The tree's reads of its polygon pool and of node planes, shared by the
// build, query and dump sources of KBspTree.
#ifndef ST_BSP_POOL_ACCESS_H
#define ST_BSP_POOL_ACCESS_H

#include "vuq_mesh/polygon/KBspPolygonPool.h"
#include "vuq_mesh/polygon/KPolygon.h"
#include "vuq_mesh/polygon/st_PolygonPlane.h"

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

// The plane of a pool polygon (the pool's own rule); false when it has none.
inline bool bspCalcPolygonPlane(double dTol, const KBspPolygonPool& zPool, int iPolygon, KBspPlane* pzPlane)
{
    return zPool.GetPolygonPlane(dTol, iPolygon, pzPlane);
}

} // namespace vuq

#endif
