// Getters of a uv-curve (the use of an edge in a loop), whose handle is the
// object header of its KxmBrepTEdge: its relations, flags, status, dummy
// fields, the rings of uv-curves of its edge and of its loop (circular:
// the first follows the last), and the 2D curve, 3D curve and surface that
// belong to it, as pointers or as copies the caller frees.
//
// Codes: 0 success; 1 null uv-curve (and, where noted, null output); 2 null
// output; 99 when an exception reached the function (also for every
// argument fault of the throwing members).
#ifndef AX_GET_UV_CRV_DATA_H
#define AX_GET_UV_CRV_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// The geometry status; when it is not 0 a copy of (a pointer to) the 2D
// curve. 3 null output, 4 no UV geometry element although the status is
// not 0; the output is null first.
int ax_CopyUvc2DCurveGeometry(AX_ELEMENT* pzUvc, int* piStatus, NW_CURVE** ppzCopy);
int ax_GetUvc2DCurveGeometryPtr(AX_ELEMENT* pzUvc, int* piStatus, NW_CURVE** ppzGeometry);
// The status and, when it is not 0, the 2D and 3D curve pointers each when
// asked (both null first). 4 no UV geometry element.
int ax_GetUvcUVGeomDataPtr(AX_ELEMENT* pzUvc, int* piStatus, NW_CURVE** ppz2D, NW_CURVE** ppz3D);
// The curve of the uv-curve's edge: a copy, or a pointer.
int ax_GetUvc3DCurveGeometry(AX_ELEMENT* pzUvc, NW_CURVE** ppzCopy);
int ax_GetUvc3DCurveGeometryPtr(AX_ELEMENT* pzUvc, NW_CURVE** ppzGeometry);
// The degenerate flag of the curve of the uv-curve's edge.
int ax_GetUvcCurveDegenFlag(AX_ELEMENT* pzUvc, int* piFlag);
int ax_GetUvcBndFlag(AX_ELEMENT* pzUvc, int* piFlag);
// The sense in which the loop runs along the uv-curve's edge.
enum : int { AX_DIR_AGAINST = -1, AX_DIR_UNKNOWN = 0, AX_DIR_FORWARD = 1 };
int ax_GetUvcDirectionFlag(AX_ELEMENT* pzUvc, int* piFlag);
int ax_GetUvcSeamFlag(AX_ELEMENT* pzUvc, int* piFlag);
int ax_GetUvcGeomStatus(AX_ELEMENT* pzUvc, int* piStatus);
// 99 for an index not 0 or 1.
int ax_GetUvcDummy(AX_ELEMENT* pzUvc, int iIndex, int* piValue);
// Null when none; 1 for either null argument.
int ax_GetUvcEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge);
int ax_GetUvcLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzLoop);
// The face of the uv-curve's loop, null when the loop has none; 1 for
// either null argument, 2 "Loop pointer is NULL" without loop.
int ax_GetUvcFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace);
int ax_GetUvcGeom(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzUVGeom);
int ax_GetUvcTSur(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzTSur);
// Ring navigation; null when the uv-curve lies in no such ring.
int ax_GetUvcNextInEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNext);
int ax_GetUvcPrevInEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev);
int ax_GetUvcNextInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNext);
int ax_GetUvcPrevInLoop(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPrev);
// The surface of the uv-curve's trimmed surface: a copy, or a pointer (the
// uv-curve must lie in a loop: 3 "NULL pointer" otherwise).
int ax_GetUvcSurfaceGeometry(AX_ELEMENT* pzUvc, NF_SURFACE** ppzCopy);
int ax_GetUvcSurfaceGeometryPtr(AX_ELEMENT* pzUvc, NF_SURFACE** ppzGeometry);

#endif
