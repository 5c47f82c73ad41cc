// Getters of a face: its trimmed surface and surface geometry, its loops
// (with the search for its outer loop), its face uses and the shells and
// volumes reached through them, its display data, name, legacy mesh,
// status fields, dummy fields and modification numbers. The handle is the
// face's object header. The functions that raise log "NULL pointer",
// "Index is out of range", "Invalid index" or the failed callee's name and
// return 99; the others give the codes noted.
#ifndef AX_GET_FACE_DATA_H
#define AX_GET_FACE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "nurbs/zb/zb_types.h"

struct AX_MESH;

// A copy of the surface of the face's trimmed surface, which the caller
// frees with nfFreNbf. Codes of ax_GetFaceTSur and ax_CopyTSurGeometry.
int ax_CopyFaceSurfGeometry(AX_ELEMENT* pzFace, NF_SURFACE** ppzCopy);
// The surface itself (no copy). Codes of ax_GetFaceTSur and
// ax_GetTSurGeometryPtr.
int ax_GetFaceSurfGeometryPtr(AX_ELEMENT* pzFace, NF_SURFACE** ppzGeometry);
int ax_GetFaceTSur(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTSur);
int ax_GetFaceNextOnTSur(AX_ELEMENT* pzFace, AX_ELEMENT** ppzNext);
int ax_GetFacePrevOnTSur(AX_ELEMENT* pzFace, AX_ELEMENT** ppzPrev);
int ax_GetFaceNextInBody(AX_ELEMENT* pzFace, AX_ELEMENT** ppzNext);
int ax_GetFacePrevInBody(AX_ELEMENT* pzFace, AX_ELEMENT** ppzPrev);

// The loops in face order; ppzLoops may be null for the count alone.
int ax_GetFaceAllLoop(AX_ELEMENT* pzFace, int* pnLoop, AX_ELEMENT*** ppzLoops);
// The number of loops.
int ax_gnlpfc(AX_ELEMENT* pzFace, int* pnLoop);
int ax_GetFaceFirstLoop(AX_ELEMENT* pzFace, AX_ELEMENT** ppzLoop);
// The loops whose type is not 2 (vertex loop), in face order, packed to the
// front of an array of the full loop count; ppzLoops may be null. 2 for
// every failure (short record).
int ax_GetFaceAllNonVertexLoop(AX_ELEMENT* pzFace, int* pnLoop, AX_ELEMENT*** ppzLoops);
// The outer loop: the first of type 0, else at the first loop of another
// type than 0, 1 and 2 the first inner loop before it (or that loop).
// 1 null output, 2 "ax_GetFaceFirstLoop", 3 "No loop", 11 "ax_GetLoopType",
// 13 "ax_GetLoopNextInFace", 21 "No outer loop".
int ax_GetFaceFirstOuterLoop(AX_ELEMENT* pzFace, AX_ELEMENT** ppzLoop);

// The face uses in face order; ppzTFaces may be null. 1 null face, 2 when
// the listing fails.
int ax_GetFaceAllTFace(AX_ELEMENT* pzFace, int* pnTFace, AX_ELEMENT*** ppzTFaces);
int ax_GetFaceFirstTFace(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTFace);
// The shell of each face use, in face-use order and not made unique (null
// for a use without shell). 1 null face or output, 2 null count, 3
// "ax_GetAllElement", 4 "ax_calloc", 5 "ax_GetTFaceShell" (the partly
// filled array stays with the caller).
int ax_GetFaceRelatedShell(AX_ELEMENT* pzFace, int* pnShell, AX_ELEMENT*** ppzShells);
// The volume of the shell of each face use; ppzVolumes may be null for the
// count alone. 1 null face, 2 null count, 3 "ax_GetAllElement", 4
// "ax_calloc", 5 "ax_GetTFaceShell", 6 "ax_GetShellVolume" (also for a use
// without shell); on failure nothing is handed out.
int ax_GetFaceRelatedVolume(AX_ELEMENT* pzFace, int* pnVolume, AX_ELEMENT*** ppzVolumes);

int ax_GetFaceModifyNum(AX_ELEMENT* pzFace, int* piNum);
int ax_GetFaceAllModifyNum(AX_ELEMENT* pzFace, int* piNum);
int ax_GetFaceTrimStatus(AX_ELEMENT* pzFace, int* piStatus);
int ax_GetFaceCreateStatus(AX_ELEMENT* pzFace, int* piStatus);
int ax_GetFaceDummy(AX_ELEMENT* pzFace, int iIndex, int* piValue);
// The display-attribute kinds of a face (from kind 4 on unlike a surface
// holder's); 6 and 7 read 0 and store nothing, any other kind is "Invalid
// index".
enum : int {
    AX_FACE_DISP_LAYER = 0,  // 0 for 256 or more taken as unsigned
    AX_FACE_DISP_DISPLAY = 1,
    AX_FACE_DISP_PICK = 2,
    AX_FACE_DISP_LINE_TYPE = 3,
    AX_FACE_DISP_COLOR_ID = 4,
    AX_FACE_DISP_TRANSPARENCY = 5,
    AX_FACE_DISP_LAST = 7
};
int ax_GetFaceDispAttr(AX_ELEMENT* pzFace, int iKind, int* piValue);
// -1 when the face has no layer.
int ax_GetFaceLayer(AX_ELEMENT* pzFace, int* piLayer);
// A copy that the caller frees with ax_free; -1 (no record, *ppacText
// untouched) when there is none.
int ax_GetFaceLayerText(AX_ELEMENT* pzFace, char** ppacText);
int ax_GetFaceMaterialColor(AX_ELEMENT* pzFace, AX_MATERIAL_COLOR* pzColor, int* pbOk);
int ax_GetFaceMaterialColorRgb(AX_ELEMENT* pzFace, double adValue[3], int* pbOk);
// *pbOk 1 only for a colour with an alpha part.
int ax_GetFaceOpacity(AX_ELEMENT* pzFace, double* pdValue, int* pbOk);
// Absent: *pbOk 0, nothing else written. Present: *pbOk 1, the byte length
// (when piLength is given) and the name cut at a character boundary into
// the buffer (when given with a non-zero size).
int ax_GetFaceName(AX_ELEMENT* pzFace, int nBuffer, int* piLength, char* acBuffer, int* pbOk);
// The legacy mesh (no copy), null when none.
int ax_GetFaceMesh(AX_ELEMENT* pzFace, AX_MESH** ppzMesh);

#endif
