// The gap marks of healing, kept as integer properties of the object-model
// elements behind the handles so that the curve-on-surface test is not
// repeated: "$Gap" on a uv-curve (1 its edge leaves the face's surface, 0
// checked without gap), "$Uv3dGap" on an edge and "$HealStatus" on a
// uv-curve (states of the healing steps). Absent means not checked / none.
//
// A setter given -1 removes the mark; a reader gives whether the mark
// exists and its value, -1 for a missing one. Every function returns 0, or
// 99 for a null, wrong-kind or deleted handle ("pzUvc != 0", "pzEdge != 0")
// or any other exception, logged under its own name.
#ifndef AX_SET_GAP_UVC_H
#define AX_SET_GAP_UVC_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_GAP_NONE = -1,
    AX_GAP_CHECKED = 0,
    AX_GAP_FOUND = 1,
};

// Both outputs may be null.
int ax_GapIsMarkedToUvc(AX_ELEMENT* pzUvc, int* pbExist, int* piValue);
// *piOut, when given, receives 0.
int ax_SetGapUvc(AX_ELEMENT* pzUvc, int iValue, int* piOut);
// ax_SetGapUvc(uvc, 1, out).
int ax_JustMarkGapUvc(AX_ELEMENT* pzUvc, int* piOut);
int ax_RemoveGapUvcMark(AX_ELEMENT* pzUvc);

// Both outputs may be null.
int ax_GetGapUv3d(AX_ELEMENT* pzEdge, int* pbExist, int* piValue);
int ax_SetGapUv3d(AX_ELEMENT* pzEdge, int iValue);
// The same on the uv-curve's edge: without an edge the reader reports no
// mark and the setter changes nothing.
int ax_GetGapUv3dViaUvc(AX_ELEMENT* pzUvc, int* pbExist, int* piValue);
int ax_SetGapUv3dViaUvc(AX_ELEMENT* pzUvc, int iValue);

// Both outputs are required ("pbExist != 0", "peStatus != 0").
int ax_HealStatusIsMarkedToUvc(AX_ELEMENT* pzUvc, int* pbExist, int* peStatus);
int ax_SetHealStatusToUvc(AX_ELEMENT* pzUvc, int eStatus);
int ax_RemoveHealStatusOfUvc(AX_ELEMENT* pzUvc);

// *pbFlag 1 when a uv-curve of the edge carries gap mark 1, else 0. 0; 1
// null output ("NULL pointer"); 11 the edge's uv-curves cannot be walked
// (also a null, wrong-kind or deleted edge).
int ax_IsEdgeWithGapAttrFromSurface(AX_ELEMENT* pzEdge, int* pbFlag);

#endif
