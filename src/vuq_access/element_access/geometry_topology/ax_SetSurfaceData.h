// Setters of a surface holder, among them the geometry replacement that
// keeps the flags the new record leaves open. Failures as for the getters
// (ax_GetSurfaceData.h): 99 with a record unless a code is given.
#ifndef AX_SET_SURFACE_DATA_H
#define AX_SET_SURFACE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "nurbs/zb/zb_types.h"

// Both numbers up by one, then the surface's element-modify callbacks.
int ax_IncrementSurfModification(AX_ELEMENT* pzSurface);
int ax_ResetSurfModification(AX_ELEMENT* pzSurface);
int ax_ResetSurfAllModification(AX_ELEMENT* pzSurface);
int ax_RemoveSurfMaterialColor(AX_ELEMENT* pzSurface);
// Kinds as ax_GetSurfDispAttr; a negative display, pick or line type is
// refused before anything is written; kinds 6 and 7 store nothing.
int ax_SetSurfDispAttr(AX_ELEMENT* pzSurface, int iKind, int iValue);
int ax_SetSurfDummy(AX_ELEMENT* pzSurface, int iIndex, int iValue);
// 0 or more stores; negative removes the layer.
int ax_SetSurfLayer(AX_ELEMENT* pzSurface, int iLayer);
// A null text removes the layer text.
int ax_SetSurfLayerText(AX_ELEMENT* pzSurface, const char* acText);
int ax_SetSurfMaterialColor(AX_ELEMENT* pzSurface, const AX_MATERIAL_COLOR* pzColor);
// Replaces the geometry by a copy of pzGeometry (the caller keeps its
// record), keeping the old record's flags where the new one leaves them
// at -1. 1 null holder, 2 null geometry.
int ax_UpdateSurfGeometryWithOrgUv(AX_ELEMENT* pzSurface, const NF_SURFACE* pzGeometry);
// The replacement itself; bKeep 0 takes the new record as it is. A
// replaced (not a first) geometry raises the modification numbers of the
// holder and of every face of its trimmed surface. 3 "NULL pointer" when
// the holder has no geometry afterwards, 99 "SetGeometry" when storing
// fails.
int ax_UpdateSurfGeometryWithOrgUv2(AX_ELEMENT* pzSurface, const NF_SURFACE* pzGeometry, int bKeep);

#endif
