// The gap-marked UV curves of a face.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; nothing is handed out.
#ifndef HL_COLLECT_GAP_MARKED_UVC_IN_FACE_H
#define HL_COLLECT_GAP_MARKED_UVC_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// *pnCount required; *pppzUvc (may be null) the caller frees with ax_free.
// 0; 1 "NULL output"; 11 the walk over the face's loops.
int hl_CollectGapMarkedUvcInFace(AX_ELEMENT* pzFace, int* pnCount, AX_ELEMENT*** pppzUvc);

#endif
