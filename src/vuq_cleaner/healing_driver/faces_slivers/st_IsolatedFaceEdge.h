// Edge curves of isolated faces: for one UV curve of an old face, the 3D
// curve of the new face's own edge. Either the old edge curve is copied and
// its ends fitted to the new vertices, or the curve is taken from the face's
// surface (a side curve of its parameter rectangle, or the old curve
// projected onto it).
#ifndef ST_ISOLATED_FACE_EDGE_H
#define ST_ISOLATED_FACE_EDGE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_record.h"

#include <memory>

// A curve of the NURBS library, freed with nwFreNbs.
struct st_NbcFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_NbcFree>;

// Each output that is asked for (may be null), in this order: the edge, the
// edge's curve element, its degenerate flag, the boundary flag, the edge's
// 3D curve (the curve's own record), the geometry status, the direction
// flag (ax_getdir). 0; 11 or 12 the edge; 13 the curve; 11 the degenerate
// flag; 12 the boundary flag; 13 the 3D curve; 14 the status; 15 ax_getdir.
int st_GetUvcData(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzEdgeCurve, int* piDegenerate,
                  int* piBoundary, NW_CURVE** ppz3D, int* piGeomStatus, int* piDirection);

// adTol: the calculation tolerances. pzStartVertex and pzEndVertex are the
// new vertices in loop order. *ppzCurve (nwFreNbs) runs along the UV
// curve's edge; *pbNone 1 and no curve when none can be made (the caller
// drops the edge). 0; the failing step's code.
int st_CopyEdgeGeometry(const double adTol[3], int bUseUv3d, AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface,
                        AX_ELEMENT* pzStartVertex, AX_ELEMENT* pzEndVertex, NW_CURVE** ppzCurve, int* pbNone);

#endif
