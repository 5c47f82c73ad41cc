// Getters of a B-rep curve (the holder of an edge's 3D NURBS curve), whose
// handle is the object header of its KxmBrepCurve, and the two setters of
// its record's type code and open/closed flag.
//
// Codes: 0 success; 1 null curve; 2 null output; 3 dummy index not 0 or 1;
// 99 when an exception reached the function (a handle whose object is gone
// included). Each failure leaves one record under the function's name.
#ifndef AX_GET_CURVE_DATA_H
#define AX_GET_CURVE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "nurbs/zb/zb_types.h"

// A deep copy of the curve's record that the caller frees (nwFreNbs); codes of
// ax_GetCurveGeometryPtr and nwCpyNbs passed on.
int ax_CopyCurveGeometry(AX_ELEMENT* pzCurve, NW_CURVE** ppzCopy);
int ax_GetCurveAllModifyNum(AX_ELEMENT* pzCurve, int* piNum);
int ax_GetCurveModifyNum(AX_ELEMENT* pzCurve, int* piNum);
// 0 and 1 as stored, anything else -1.
int ax_GetCurveDegenFlag(AX_ELEMENT* pzCurve, int* piFlag);
// Kind 0 layer (0 for 256 or more taken as unsigned, the absent layer too),
// 1 display, 2 pick, 3 line type, 4 line width, 5 legacy colour id, 6 and 7
// read 0. 1 null curve or value, 2 "Invalid index", kind 0 the layer
// getter's code, 99 when the colour id cannot be derived.
int ax_GetCurveDispAttr(AX_ELEMENT* pzCurve, int iKind, int* piValue);
int ax_GetCurveDummy(AX_ELEMENT* pzCurve, int iIndex, int* piValue);
// Null when the curve has no edge.
int ax_GetCurveEdge(AX_ELEMENT* pzCurve, AX_ELEMENT** ppzEdge);
// The point at the end (start) parameter: 1 "ax_GetCurveGeometryPtr Error"
// (a null curve included), 2 "nwGtPtVc Error" (a null tolerance or point
// included).
int ax_GetCurveEndPoint(const double adTol[3], AX_ELEMENT* pzCurve, double adPoint[3]);
int ax_GetCurveStartPoint(const double adTol[3], AX_ELEMENT* pzCurve, double adPoint[3]);
// The curve's own record (no copy); the curve is marked as changing unless
// the NURBS library reports changes itself.
int ax_GetCurveGeometryPtr(AX_ELEMENT* pzCurve, NW_CURVE** ppzGeometry);
// -1 when the curve has none; 99 for a stored layer below -1.
int ax_GetCurveLayer(AX_ELEMENT* pzCurve, int* piLayer);
// A copy the caller frees with ax_free; -1 (nothing allocated, no record)
// when the curve has no layer text.
int ax_GetCurveLayerText(AX_ELEMENT* pzCurve, char** ppacText);
int ax_GetCurveLength(AX_ELEMENT* pzCurve, double* pdLength);
int ax_GetCurveLengthType(AX_ELEMENT* pzCurve, int* piType);
// *pbOk 1 and the colour copied whole, else 0 and the colour untouched.
int ax_GetCurveMaterialColor(AX_ELEMENT* pzCurve, AX_MATERIAL_COLOR* pzColor, int* pbOk);
// *pbOk 1 when the colour carries an RGB part.
int ax_GetCurveMaterialColorRgb(AX_ELEMENT* pzCurve, double adValue[3], int* pbOk);
// The name of the curve's edge, as ax_GetEdgeNameProperty gives it.
int ax_GetCurveName(AX_ELEMENT* pzCurve, int nBuffer, int* piLength, char* acBuffer, int* pbOk);
int ax_GetCurveOpnCls(AX_ELEMENT* pzCurve, int* piFlag);
// 3 when the record is null.
int ax_GetCurveType(AX_ELEMENT* pzCurve, int* piType);
// The type code of the kernel interface: 1 "ax_GetCurveType Error", 2
// "ac_CnvTypZBtoAX Error".
int ax_GetCurveTypeAx(AX_ELEMENT* pzCurve, int* piType);
// Write the record's field; a change of value is first announced to the
// NURBS library unless the record is marked changed already. 1 null curve,
// the record getter's code, 2 null record.
int ax_SetCurveType(AX_ELEMENT* pzCurve, int iType);
int ax_SetCurveOpnCls(AX_ELEMENT* pzCurve, int iFlag);

#endif
