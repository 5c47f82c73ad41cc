// Boundary flags of the UV curves of every face set, in a body or in all
// loaded bodies; a face whose outer loop runs along a seam of its surface
// has its seams cleaned and its UV curves computed again.
#ifndef AX_SET_BND_FLAG_ALL_H
#define AX_SET_BND_FLAG_ALL_H

#include "hdr/ax_ElementRecord.h"

// st_SetBoundaryFlagToFace on every face (progress 0 to 100, failures
// logged), with the calculation tolerances whose third is half the larger
// of model tolerances 5 and 0 unless switch 44 UV_WRITE_SWITCH is set. 0;
// 1 null body; 11 the tolerances; the walk's code.
int ax_SetBndFlagInBody(AX_ELEMENT* pzBody);
int ax_SetBndFlagAll();

// 0; 1 null argument; 11 ax_SetBoundaryFlagToFace; 13 the seam scan; 14
// ax_CreateUVCurveOnFace (or its tolerances).
int st_SetBoundaryFlagToFace(void* pTol, AX_ELEMENT* pzFace);
// *pbFound 1 and -1 (which ends a scan) for a seam flag (5 or 6), else 0.
// 1 null argument; 11 ax_GetUvcBndFlag.
int st_CheckSeamBnd(AX_ELEMENT* pzUvc, int* pbFound);

#endif
