// Recomputing the open/closed flags (u and v) of the surfaces of a body's
// trimmed surfaces. Mode 1: only flags that are unknown (-1); 2: also
// unless both directions carry a non-zero flag; 3: always; other modes do
// nothing.
#ifndef AX_RESET_SUR_CLOSED_FLAG_H
#define AX_RESET_SUR_CLOSED_FLAG_H

#include "hdr/ax_ElementRecord.h"

// The work of one surface: the third tolerance is the coincidence
// tolerance, which the closedness test uses.
struct ST_CLOSED_FLAG_WORK {
    int iOnlyIfNotBoth;
    int iForce;
    double adTol[3];
};

// 0; the failing callee's code (pushed): ax_GetTol, ax_GetModelTolerance,
// or the walk's result.
int ax_ResetSurClosedFlagInBody(AX_ELEMENT* pzBody, long lMode);
int ax_ResetSurClosedFlag(long lMode);
// 11 ax_GetTSurGeometryPtr, 12/13 ac_GetNbfOpnCls (u, v), 21/22
// ac_SetNbfCloseFlag (u, v), 23 gm_SetNbfCloseFlag.
int st_ResetCloseFlagOfTSur(AX_ELEMENT* pzTSur, int64_t lWork);

#endif
