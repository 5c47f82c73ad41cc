// Setters of a B-rep curve: modification numbers, flags, length, dummy
// fields and the property-backed display data. Codes as in ax_GetCurveData.h;
// the increment runs the curve's element-modify callbacks (kind 2).
#ifndef AX_SET_CURVE_DATA_H
#define AX_SET_CURVE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_LengthType.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// Both numbers up by 1, then the callbacks (their result not looked at).
int ax_IncrementCurveModification(AX_ELEMENT* pzCurve);
// The modify number to 0; the all-modify number stays.
int ax_ResetCurveModification(AX_ELEMENT* pzCurve);
// Both numbers to 0.
int ax_ResetCurveAllModification(AX_ELEMENT* pzCurve);
int ax_RemoveCurveMaterialColor(AX_ELEMENT* pzCurve);
// 0 and 1 stored as given, anything else as -1.
int ax_SetCurveDegenFlag(AX_ELEMENT* pzCurve, int iFlag);
// The kinds of ax_GetCurveDispAttr: kind 0 a negative layer removes it;
// kinds 1 to 4 refuse a negative value (99, nothing written); kind 5 stores
// the colour of the legacy colour id; 6 and 7 store nothing. 1 null curve,
// 2 "Invalid index", kind 0 the layer setter's code.
int ax_SetCurveDispAttr(AX_ELEMENT* pzCurve, int iKind, int iValue);
// 2 "Index is out of range" for an index not 0 or 1.
int ax_SetCurveDummy(AX_ELEMENT* pzCurve, int iIndex, int iValue);
// 0 or more stores; a negative layer removes the property.
int ax_SetCurveLayer(AX_ELEMENT* pzCurve, int iLayer);
// A null text removes the layer text.
int ax_SetCurveLayerText(AX_ELEMENT* pzCurve, const char* acText);
int ax_SetCurveLength(AX_ELEMENT* pzCurve, double dLength);
// AX_LEN_PASS_PT is refused (99) and the old type kept.
int ax_SetCurveLengthType(AX_ELEMENT* pzCurve, int iType);
int ax_SetCurveMaterialColor(AX_ELEMENT* pzCurve, const AX_MATERIAL_COLOR* pzColor);
// Names the curve's edge (ax_SetEdgeNameProperty).
int ax_SetCurveName(AX_ELEMENT* pzCurve, const char* acName);

#endif
