// UV-3D curves too far from the UV curves they image are removed.
#ifndef AX_RESET_BAD_UV3D_H
#define AX_RESET_BAD_UV3D_H

#include "hdr/ax_ElementRecord.h"

int ax_ResetBadUv3dAll();
int ax_ResetBadUv3dInBody(AX_ELEMENT* pzBody);
// 5 tolerances, 11 the edge's UV curves or the gap.
int st_ResetBadUv3dInEdge(AX_ELEMENT* pzEdge);
// Removed beyond dFactor x the distance tolerance; *pbWarn set beyond 0.02
// x it. 5 tolerances, 11 the distance check.
int st_ResetBadUv3d(AX_ELEMENT* pzUvc, double dFactor, int* pbWarn);

#endif
