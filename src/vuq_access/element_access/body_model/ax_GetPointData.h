// Getters of a B-rep point (the holder of a vertex's position), whose handle
// is the object header of its KxmBrepPoint.
//
// Codes: 0 success; 1 null point; 99 when an exception reached the function
// (also every argument fault of the throwing members). The plain field
// getters return their codes without a record.
#ifndef AX_GET_POINT_DATA_H
#define AX_GET_POINT_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

int ax_GetPointAllModifyNum(AX_ELEMENT* pzPoint, int* piNum);
int ax_GetPointModifyNum(AX_ELEMENT* pzPoint, int* piNum);
// Kind 0 layer (0 for 256 or more taken as unsigned, the absent layer too),
// 1 display, 2 pick, 3 symbol, 4 legacy colour id, 5 to 7 read 0. 1 "NULL
// pointer", 2 "Invalid index", kind 0 the layer getter's code.
int ax_GetPointDispAttr(AX_ELEMENT* pzPoint, int iKind, int* piValue);
// 2 for an index not 0 or 1 (no record).
int ax_GetPointDummy(AX_ELEMENT* pzPoint, int iIndex, int* piValue);
int ax_GetPointGeometry(AX_ELEMENT* pzPoint, double adXyz[3]);
// -1 when absent; 99 for a stored layer below -1.
int ax_GetPointLayer(AX_ELEMENT* pzPoint, int* piLayer);
// A copy the caller frees with ax_free; -1 (no record, *ppacText
// untouched) when absent.
int ax_GetPointLayerText(AX_ELEMENT* pzPoint, char** ppacText);
int ax_GetPointMaterialColor(AX_ELEMENT* pzPoint, AX_MATERIAL_COLOR* pzColor, int* pbOk);
int ax_GetPointMaterialColorRgb(AX_ELEMENT* pzPoint, double adValue[3], int* pbOk);
// The name of the point's vertex.
int ax_GetPointName(AX_ELEMENT* pzPoint, int nBuffer, int* piLength, char* acBuffer, int* pbOk);

#endif
