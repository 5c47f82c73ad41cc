// Setters of a B-rep point, and the point's vertex. Every change of the
// position raises the modification numbers, which runs the element-modify
// callbacks of kind 0. Codes as in ax_GetPointData.h.
#ifndef AX_SET_POINT_DATA_H
#define AX_SET_POINT_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// Null when the point has none; 1 null point (no record).
int ax_GetPointVertex(AX_ELEMENT* pzPoint, AX_ELEMENT** ppzVertex);
int ax_IncrementPointModification(AX_ELEMENT* pzPoint);
int ax_ResetPointModification(AX_ELEMENT* pzPoint);
int ax_ResetPointAllModification(AX_ELEMENT* pzPoint);
int ax_RemovePointMaterialColor(AX_ELEMENT* pzPoint);
// The kinds of ax_GetPointDispAttr; a negative value of kinds 1 to 3 is
// refused (99, nothing written).
int ax_SetPointDispAttr(AX_ELEMENT* pzPoint, int iKind, int iValue);
// 2 for an index not 0 or 1 (no record).
int ax_SetPointDummy(AX_ELEMENT* pzPoint, int iIndex, int iValue);
// Moves the point and raises its numbers; above debug level 5 the change
// is reported through the message callback.
int ax_SetPointGeometry(AX_ELEMENT* pzPoint, const double adXyz[3]);
int ax_SetPointLayer(AX_ELEMENT* pzPoint, int iLayer);
int ax_SetPointLayerText(AX_ELEMENT* pzPoint, const char* acText);
int ax_SetPointMaterialColor(AX_ELEMENT* pzPoint, const AX_MATERIAL_COLOR* pzColor);
// Names the point's vertex.
int ax_SetPointName(AX_ELEMENT* pzPoint, const char* acName);

#endif
