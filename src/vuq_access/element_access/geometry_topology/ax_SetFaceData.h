// Setters of a face. Failures as for the getters (ax_GetFaceData.h).
#ifndef AX_SET_FACE_DATA_H
#define AX_SET_FACE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

struct AX_MESH;

// Both numbers up by one, then the face's element-modify callbacks.
int ax_IncrementFaceModification(AX_ELEMENT* pzFace);
int ax_ResetFaceModification(AX_ELEMENT* pzFace);
int ax_ResetFaceAllModification(AX_ELEMENT* pzFace);
int ax_SetFaceTrimStatus(AX_ELEMENT* pzFace, int iStatus);
int ax_SetFaceCreateStatus(AX_ELEMENT* pzFace, int iStatus);
int ax_SetFaceDummy(AX_ELEMENT* pzFace, int iIndex, int iValue);
// Makes the loop, which must belong to the face, its first loop.
int ax_SetFaceFirstLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop);
// Kinds as ax_GetFaceDispAttr; a negative display, pick or line type is
// refused before anything is written; kinds 4 and 5 keep the other half of
// the legacy colour pair.
int ax_SetFaceDispAttr(AX_ELEMENT* pzFace, int iKind, int iValue);
// 0 or more stores; negative removes the layer.
int ax_SetFaceLayer(AX_ELEMENT* pzFace, int iLayer);
// A null text removes the layer text.
int ax_SetFaceLayerText(AX_ELEMENT* pzFace, const char* acText);
int ax_SetFaceMaterialColor(AX_ELEMENT* pzFace, const AX_MATERIAL_COLOR* pzColor);
int ax_RemoveFaceMaterialColor(AX_ELEMENT* pzFace);
int ax_SetFaceName(AX_ELEMENT* pzFace, const char* acName);
// Stores the pointer; the old mesh is neither freed nor looked at.
int ax_SetFaceMesh(AX_ELEMENT* pzFace, AX_MESH* pzMesh);
// Frees the mesh and clears the pointer. 1 "ax_GetFaceMesh", 2
// "ax_FreeMeshData", 3 "ax_SetFaceMesh".
int ax_RemoveFaceMesh(AX_ELEMENT* pzFace);
// Frees the old mesh, then stores the new one; the mesh the face holds
// already stays. 1 when the removal fails, 2 when the store fails.
int ax_UpdateFaceMesh(AX_ELEMENT* pzFace, AX_MESH* pzMesh);

#endif
