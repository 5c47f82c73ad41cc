// The records behind a B-rep element, raised where the model has none:
// callers walk topology that must carry them.
#ifndef ST_GEOMETRY_OF_H
#define ST_GEOMETRY_OF_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

// A failed read and a null curve raise alike, so callers can use the result without a null test of
// their own. The curve is not copied here: the pointer returned is the one the getter gave.
inline NW_CURVE* st_CurveOf(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pzCurve;
}

inline NF_SURFACE* st_SurfaceOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pzSurface;
}

inline AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

// Only the return code is tested, unlike in the pointer look-ups: the flag is handed on as the
// getter left it, and AX_DIR_UNKNOWN is just its value before the read.
inline int st_DirectionOf(AX_ELEMENT* pzUvc)
{
    int iDir = AX_DIR_UNKNOWN;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        AX_RAISE("ax_GetUvcDirectionFlag");
    return iDir;
}

// The direction of the face's first trimmed face against its surface.
inline int st_TFaceDirectionOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTFace = nullptr;
    // Further trimmed faces of the face are not looked at, so the answer must not be taken as
    // theirs.
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
        AX_RAISE("ax_GetFaceFirstTFace");
    int iDir = 0;
    if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
        AX_RAISE("ax_GetTFaceDirection");
    return iDir;
}

#endif
