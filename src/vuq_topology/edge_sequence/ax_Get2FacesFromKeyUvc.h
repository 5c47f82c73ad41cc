// The two faces that meet a work loop at the start corner of a uv-curve.
#ifndef AX_GET_2_FACES_FROM_KEY_UVC_H
#define AX_GET_2_FACES_FROM_KEY_UVC_H

#include "hdr/ax_ElementRecord.h"

// apzFace[0] the face of the partner (next uv-curve on the edge) of the
// uv-curve before the key in its loop, apzFace[1] that of the key's
// partner; null where a partner lies in a loop without face. 0; 1 "NULL
// pointer"; 11 ax_GetUvcPrevInLoop; 12 ax_GetUvcNextInEdge; 13
// ax_GetUvcFace.
int ax_Get2FacesFromKeyUvc(AX_ELEMENT* pzKey, AX_ELEMENT* apzFace[2]);

#endif
