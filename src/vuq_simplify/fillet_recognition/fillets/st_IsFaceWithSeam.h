// Whether a face of a closed surface has a seam: a closed surface whose
// first loop runs along seam uv curves, unless poles close it so that its
// other edges still form exactly one loop. The fillet-corner tests reject
// such faces. Codes: 0; 1 ax_GetTol; 11 surface; 12 gm_CheckNbfOpnCls; 21
// ax_GetFaceFirstLoop; 22 "no outer loop"; 23 ax_CreateSeamIndexTable; 24
// gm_CheckNbfPole; 25 ax_CollectAllEdgeInFace; 26 ax_getidx; 27
// ax_GetEdgeCurve; 28 ax_GetCurveDegenFlag; 31 ax_ClassifyEdgesIntoEdgeLoops.
#ifndef ST_IS_FACE_WITH_SEAM_H
#define ST_IS_FACE_WITH_SEAM_H

#include "hdr/ax_ElementRecord.h"

int st_IsFaceWithSeam(AX_ELEMENT* pzFace, int* pbHasSeam);

#endif
