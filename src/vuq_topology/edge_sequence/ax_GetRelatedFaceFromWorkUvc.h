// The related face of a work uv-curve: the face of the next uv-curve on
// its edge, which a work loop laid along free edges meets there.
#ifndef AX_GET_RELATED_FACE_FROM_WORK_UVC_H
#define AX_GET_RELATED_FACE_FROM_WORK_UVC_H

#include "hdr/ax_ElementRecord.h"

// *ppzFace the partner's face (null when the partner's loop has none);
// *ppzPartner (may be null) the partner. 0; 2 "Internal error" (null face
// output or uv-curve); 11 ax_GetUvcNextInEdge; 13 ax_GetUvcFace; -1
// "Internal error" when the edge has no other uv-curve, which callers take
// as the absence of a related face.
int ax_GetRelatedFaceFromWorkUvc(AX_ELEMENT* pzWork, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzPartner);

#endif
