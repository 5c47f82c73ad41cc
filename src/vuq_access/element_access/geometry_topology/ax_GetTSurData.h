// Getters of a trimmed surface: the surface holder it binds, the faces cut
// out of it, its modification numbers, flags and legacy mesh. The handle
// is the trimmed surface's object header. The functions that raise log
// "NULL pointer", "Index is out of range" or the failed callee's name and
// return 99; the others give the codes noted.
#ifndef AX_GET_TSUR_DATA_H
#define AX_GET_TSUR_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct AX_MESH;

// A deep copy of the holder's geometry (free with nfFreNbf); null when the
// holder has none. Codes of ax_GetTSurSurface and ax_CopySurfGeometry.
int ax_CopyTSurGeometry(AX_ELEMENT* pzTSur, NF_SURFACE** ppzCopy);
// The faces on the trimmed surface (list type 2); ppzFaces may be null.
int ax_GetTSurAllFace(AX_ELEMENT* pzTSur, int* pnFace, AX_ELEMENT*** ppzFaces);
int ax_GetTSurFirstFace(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFace);
int ax_GetTSurModifyNum(AX_ELEMENT* pzTSur, int* piNum);
int ax_GetTSurAllModifyNum(AX_ELEMENT* pzTSur, int* piNum);
int ax_GetTSurApxFlag(AX_ELEMENT* pzTSur, int* piFlag);
int ax_GetTSurDummy(AX_ELEMENT* pzTSur, int iIndex, int* piValue);
// The holder's own record (no copy). Codes of ax_GetTSurSurface and
// ax_GetSurfGeometryPtr.
int ax_GetTSurGeometryPtr(AX_ELEMENT* pzTSur, NF_SURFACE** ppzGeometry);
// The layer and layer text of the surface holder (-1 when none).
int ax_GetTSurLayer(AX_ELEMENT* pzTSur, int* piLayer);
int ax_GetTSurLayerText(AX_ELEMENT* pzTSur, char** ppacText);
// The mesh pointer (no copy). 1 null trimmed surface, 2 null output.
int ax_GetTSurMesh(AX_ELEMENT* pzTSur, AX_MESH** ppzMesh);
// The surface holder; null (result 0) when there is none.
int ax_GetTSurSurface(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzSurface);
// Neighbours in the body's list of trimmed surfaces (list type 10).
int ax_GetTSurNextInBody(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzNext);
int ax_GetTSurPrevInBody(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzPrev);

#endif
