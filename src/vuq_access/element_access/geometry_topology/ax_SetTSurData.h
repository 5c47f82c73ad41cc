// Setters of a trimmed surface. Failures as for the getters
// (ax_GetTSurData.h).
#ifndef AX_SET_TSUR_DATA_H
#define AX_SET_TSUR_DATA_H

#include "hdr/ax_ElementRecord.h"

struct AX_MESH;

// Both numbers up by one, then the trimmed-surface element-modify callbacks.
int ax_IncrementTSurModification(AX_ELEMENT* pzTSur);
// The resets go on to the surface holder; its result is not looked at.
int ax_ResetTSurModification(AX_ELEMENT* pzTSur);
int ax_ResetTSurAllModification(AX_ELEMENT* pzTSur);
int ax_SetTSurApxFlag(AX_ELEMENT* pzTSur, int iFlag);
int ax_SetTSurDummy(AX_ELEMENT* pzTSur, int iIndex, int iValue);
// The layer and layer text of the surface holder.
int ax_SetTSurLayer(AX_ELEMENT* pzTSur, int iLayer);
int ax_SetTSurLayerText(AX_ELEMENT* pzTSur, const char* acText);
// Stores the pointer; the old mesh is neither freed nor looked at. 1 null
// trimmed surface.
int ax_SetTSurMesh(AX_ELEMENT* pzTSur, AX_MESH* pzMesh);
// Frees the mesh and clears the pointer. 1 "ax_GetTSurMesh", 2
// "ax_FreeMeshData", 3 "ax_SetTSurMesh".
int ax_RemoveTSurMesh(AX_ELEMENT* pzTSur);
// ax_RemoveTSurMesh, then ax_SetTSurMesh; the mesh the trimmed surface
// holds already stays. 1 "ax_RemoveTSurMesh", 2
// "ax_SetTSurMesh".
int ax_UpdateTSurMesh(AX_ELEMENT* pzTSur, AX_MESH* pzMesh);

#endif
