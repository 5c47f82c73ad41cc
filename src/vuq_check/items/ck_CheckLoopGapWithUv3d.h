// Check 192 "Large Edge Gap (UV)": along each loop, the end of one UV
// curve and the start of the next non-degenerate one, both taken on the
// face's surface through the UV curves' own geometry (their UV-3D curves,
// or their 2D curves mapped onto the surface), stand further apart than the
// threshold (strictly). The check never computes UV geometry.
#ifndef CK_CHECK_LOOP_GAP_WITH_UV3D_H
#define CK_CHECK_LOOP_GAP_WITH_UV3D_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// One record (ck_SetErrorLoopGapWithUv3d) per gap; *pbFound 1 when one was
// recorded. A UV curve that cannot be measured (one without 2D geometry
// among them) is logged and passed over. 0; 1 null loop or found flag
// ("NULL pointer"); 2 the selection test; 11 the UV curves of the loop.
int ck_CheckLoopGapWithUv3d(AX_ELEMENT* pzLoop, double dThreshold, int* pbFound);

// Check 192 over every loop of every face of the body (progress 0 to 100;
// a failing loop is logged and the walk goes on). 1 null body; else the
// walk's code (99 interrupted).
int ck_CheckLoopGapWithUv3dInBody(AX_ELEMENT* pzBody, double dThreshold);

// 0; 1 null attribute ("NULL pointer"); 2 null stream ("NULL file
// pointer"); 3 the record; 21 the loop's face; 22 its id; 23 a vertex or
// edge id. Form 2 as 109's.
int ck_WriteLogLoopGapWithUv3d(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
