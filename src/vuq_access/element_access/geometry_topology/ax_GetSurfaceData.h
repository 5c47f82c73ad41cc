// Getters of a surface holder: the NURBS geometry of one trimmed surface
// and the display data kept with it. The handle is the holder's object
// header. Every function returns 99 with a record under its own name when
// an argument is null or a callee fails ("NULL pointer", "Index is out of
// range", or the callee's name), unless a code is given.
#ifndef AX_GET_SURFACE_DATA_H
#define AX_GET_SURFACE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "nurbs/zb/zb_types.h"

// A deep copy that the caller frees with nfFreNbf; null for a holder
// without geometry.
int ax_CopySurfGeometry(AX_ELEMENT* pzSurface, NF_SURFACE** ppzCopy);
int ax_GetSurfModifyNum(AX_ELEMENT* pzSurface, int* piNum);
int ax_GetSurfAllModifyNum(AX_ELEMENT* pzSurface, int* piNum);
// The display-attribute kinds of a surface holder; 6 and 7 read 0 and
// store nothing, any other kind is "Invalid index".
enum : int {
    AX_SURF_DISP_LAYER = 0,  // 0 for 256 or more taken as unsigned
    AX_SURF_DISP_DISPLAY = 1,
    AX_SURF_DISP_PICK = 2,
    AX_SURF_DISP_LINE_TYPE = 3,
    AX_SURF_DISP_TRANSPARENCY = 4,
    AX_SURF_DISP_COLOR_ID = 5,
    AX_SURF_DISP_LAST = 7
};
int ax_GetSurfDispAttr(AX_ELEMENT* pzSurface, int iKind, int* piValue);
int ax_GetSurfDummy(AX_ELEMENT* pzSurface, int iIndex, int* piValue);
// The faces of the holder's trimmed surface; ppzFaces may be null. 1
// "ax_GetSurfTSur", 2 "ax_GetTSurfAllFace" (also without trimmed surface).
int ax_GetSurfFaceNum(AX_ELEMENT* pzSurface, int* pnFace, AX_ELEMENT*** ppzFaces);
// The holder's own record (no copy); the holder is marked as changing.
int ax_GetSurfGeometryPtr(AX_ELEMENT* pzSurface, NF_SURFACE** ppzGeometry);
// -1 when the holder has no layer.
int ax_GetSurfLayer(AX_ELEMENT* pzSurface, int* piLayer);
// A copy that the caller frees with ax_free; -1 (no record, *ppacText
// untouched) when there is no layer text.
int ax_GetSurfLayerText(AX_ELEMENT* pzSurface, char** ppacText);
// *pbOk 0 and the record untouched without colour.
int ax_GetSurfMaterialColor(AX_ELEMENT* pzSurface, AX_MATERIAL_COLOR* pzColor, int* pbOk);
int ax_GetSurfMaterialColorRgb(AX_ELEMENT* pzSurface, double adValue[3], int* pbOk);
// *pbOk 1 only for a colour with an alpha part.
int ax_GetSurfOpacity(AX_ELEMENT* pzSurface, double* pdValue, int* pbOk);
// Null when the holder belongs to no trimmed surface.
int ax_GetSurfTSur(AX_ELEMENT* pzSurface, AX_ELEMENT** ppzTSur);
// The analytic-form type code of the geometry (0 plain NURBS, 1 plane ...).
int ax_GetSurfType(AX_ELEMENT* pzSurface, int* piType);

#endif
