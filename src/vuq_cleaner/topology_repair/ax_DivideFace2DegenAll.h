// Faces with two degenerate points divided between them.
#ifndef AX_DIVIDE_FACE2_DEGEN_ALL_H
#define AX_DIVIDE_FACE2_DEGEN_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0 divided or left alone; AX_RC_FORBID_CHANGE for a forbid-change face;
// 11 the division failed.
int st_CheckAndDivideFace(AX_ELEMENT* pzFace);

int ax_DivideFace2DegenAll();
// Every face of the body, in the body made current meanwhile.
int ax_DivideFace2DegenInBody(AX_ELEMENT* pzBody);

#endif
