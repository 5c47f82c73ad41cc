// Setters of a uv-geometry holder. The holder owns both curves: every
// record passed in is copied, never adopted, and the record a setter
// replaces is freed.
//
// Result codes as the getters (ax_GetUVGeomData.h).
#ifndef AX_SET_UV_GEOM_DATA_H
#define AX_SET_UV_GEOM_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_access/element_access/geometry_topology/ax_LengthType.h"

#include <cstdint>


// Stored without preparing the change. 99 "NULL pointer".
int ax_SetUvg3DLength(AX_ELEMENT* pzUVGeom, double dLength);
// AX_LEN_PASS_PT fails "eLenType != AX_LEN_PASS_PT" (99) and keeps the old
// type.
int ax_SetUvg3DLengthType(AX_ELEMENT* pzUVGeom, int iType);
// Index 0 or 1, else 99 "Index is out of range".
int ax_SetUvgDummy(AX_ELEMENT* pzUVGeom, int iIndex, int iValue);
// Makes pzCurve two-dimensional, the form a uv geometry holds, in place:
// when it is not yet, or when its rational flag is undetermined, the flag is
// set from the weights and each point keeps (u, v), with its weight when
// rational. Short records: 1 null curve; the callees' codes as below.
int ax_MakeUvCurve2D(NW_CURVE* pzCurve);
// Makes pzCurve two-dimensional (ax_MakeUvCurve2D) and stores a copy as the
// uv curve; the 3D curve and its length stay. Short records: 1 null holder,
// 2 null curve; the callees' codes with their names ("ac_GetNbcDimension",
// "ac_GetNbcRational", "ax_GetTol", "nwStRatF", "nwMdDmRtCp").
int ax_UpdateUvg2DGeometryInKeeping3D(AX_ELEMENT* pzUVGeom, NW_CURVE* pzCurve);
// Replaces the 3D curve by a copy of pzCurve, or removes it (null), and
// resets the length (type 0, length -1.0). 1 null holder (short record).
int ax_UpdateUvg3DGeometry(AX_ELEMENT* pzUVGeom, const NW_CURVE* pzCurve);
// ax_UpdateUvg2DGeometryInKeeping3D, then ax_UpdateUvg3DGeometry with null;
// a failure of the second keeps the new uv curve.
int ax_UpdateUvgGeometry(AX_ELEMENT* pzUVGeom, NW_CURVE* pzCurve);

#endif
