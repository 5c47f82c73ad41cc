// The flags of a face's surface: open (0), closed (1) or periodic (2) per
// direction, the pole flags (0 none, 1 start side, 2 end side, 3 both), the
// start parameter (direction 0 u, 1 v), the analytic-form type; and the
// number of uv-curves over the face's loops (a seam counts twice).
// Codes of the surface link: 110 trimmed surface, 120 surface, 130 its
// NURBS record (110 also for a null or wrong-kind face).
#ifndef AX_GET_FACE_CLOSE_FLAG_H
#define AX_GET_FACE_CLOSE_FLAG_H

#include "hdr/ax_ElementRecord.h"

// 140 u flag, 150 v flag.
int ax_GetFaceCloseFlag(AX_ELEMENT* pzFace, int* piUFlag, int* piVFlag);
// 140 the flags.
int ax_GetFacePoleFlag(AX_ELEMENT* pzFace, int* piUFlag, int* piVFlag);
// 140 the parameter (also for a direction other than 0 and 1).
int ax_GetFaceNbfStartParam(AX_ELEMENT* pzFace, int iDirection, double* pdParam);
// 130 also when the type cannot be read.
int ax_GetFaceType(AX_ELEMENT* pzFace, int* piType);
// 140 the type not set.
int ax_SetFaceType(AX_ELEMENT* pzFace, int iType);
// 110 the loops, 120 the uv-curves of a loop (or a null count).
int ax_GetFaceAllEdgeNum(AX_ELEMENT* pzFace, int* pnEdge);

#endif
