// Check 190 "Large Face Gap (UV)": along an edge, the UV-3D curves of two
// of its UV curves (the faces' boundaries as their surfaces trace them)
// stand further apart than the threshold (strictly). The check may prepare
// the UV-3D curves it measures.
#ifndef CK_CHECK_UV3D_GAP_H
#define CK_CHECK_UV3D_GAP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// One record (ck_SetErrorUv3dGap) per pair of UV curves whose gap exceeds
// the threshold; *pbFound 1 when one was made. 0; 1 null edge or found
// flag; 2 a negative threshold ("Invalid threshold (dTolGap < 0.0)") or
// the selection; 10 the degenerate test; 11 the UV curves; 21 a pair (the
// pairs before it keep their records).
int ck_CheckUv3dGap(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound);

// Check 190 over the edges of the body (progress 0 to 100; a failing edge
// is logged and the walk goes on). 1 null body; else the walk's code.
int ck_CheckUv3dGapInBody(AX_ELEMENT* pzBody, double dThreshold);

// 0; 1 null attribute or stream; 11 the record; 21, 22 an id; 31, 32, 33
// the identification of the edge, face 1, face 2 (forms 1 and 2).
int ck_WriteLogUv3dGap(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
