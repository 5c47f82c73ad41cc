// Getters of a uv-geometry holder (the curves of one uv-curve: its curve in
// the face surface's uv space and a cached 3D curve with its length).
//
// Result codes: 0; 1 for a null holder (or one whose object is gone); 2 for
// a null output; 99 when an exception reached the function (also for a
// handle of another kind, "Invalid Type"). Records of the coded failures go
// without source position where a declaration says "short".
#ifndef AX_GET_UV_GEOM_DATA_H
#define AX_GET_UV_GEOM_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// A deep copy of the 3D curve (the caller frees it with nwFreNbs); null
// when there is none. 99 "NULL pointer" for a null holder or output.
int ax_CopyUvg3DGeometry(AX_ELEMENT* pzUVGeom, NW_CURVE** ppzCopy);
// A deep copy of the uv curve; short records; the copy's code (comment
// "nwCpyNbs", also for a holder without uv curve) or that of the dimension
// and rational-flag queries is passed on.
int ax_CopyUvgGeometry(AX_ELEMENT* pzUVGeom, NW_CURVE** ppzCopy);
// The holder's own records (no copy), prepared for change unless the NURBS
// library has a geometry-change hook. For the uv curve its dimension and
// rational flag are queried too, so a holder without uv curve gives the
// null curve and the query's code. Short records.
int ax_GetUvg3DGeometryPtr(AX_ELEMENT* pzUVGeom, NW_CURVE** ppzCurve);
int ax_GetUvgGeometryPtr(AX_ELEMENT* pzUVGeom, NW_CURVE** ppzCurve);
// The 3D length (-1.0: not computed) and its type (0 initially).
int ax_GetUvg3DLength(AX_ELEMENT* pzUVGeom, double* pdLength);
int ax_GetUvg3DLengthType(AX_ELEMENT* pzUVGeom, int* piType);
// Dummy value 0 or 1: short records; 3 "Index is out of range".
int ax_GetUvgDummy(AX_ELEMENT* pzUVGeom, int iIndex, int* piValue);
// The handle of the owning uv-curve, null when there is none. 99 "NULL
// pointer" for a null holder or output.
int ax_GetUvgUVCrv(AX_ELEMENT* pzUVGeom, AX_ELEMENT** ppzUvc);

#endif
