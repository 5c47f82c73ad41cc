// The uv curve of an edge on one side of a group of faces, looked for among
// the uv curves that lie on a face: the uv curves of temporary loops, which
// the recognition makes on the same edges, belong to neither side.
#ifndef ST_UVC_AT_SIDE_OF_FACES_H
#define ST_UVC_AT_SIDE_OF_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"

enum : int { ST_SIDE_INSIDE = 1, ST_SIDE_OUTSIDE = 2 };

// 0 with the first such uv curve, -1 with null when there is none, 99 when
// the edge cannot be read.
inline int st_GetUvcAtSideOfFaces(AX_ELEMENT* pzEdge, const st_ElementIdSet& zFaces, int iSide, AX_ELEMENT** ppzUvc)
{
    if (ppzUvc == nullptr || pzEdge == nullptr || (iSide != ST_SIDE_INSIDE && iSide != ST_SIDE_OUTSIDE))
        return 99;
    *ppzUvc = nullptr;
    int nUvc = 0;
    StAxArrayHolder<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvc.p) != 0)
        return 99;
    for (int i = 0; i < nUvc && zUvc.p != nullptr; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(zUvc.p[i], &pzFace) != 0)
            return 99;
        if (pzFace == nullptr)
            continue;
        if ((zFaces.count(pzFace) != 0) == (iSide == ST_SIDE_INSIDE)) {
            *ppzUvc = zUvc.p[i];
            return 0;
        }
    }
    return -1;
}

#endif
