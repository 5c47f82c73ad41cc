// Recomputing the pole flags (u and v) of the surfaces of a body's trimmed
// surfaces, keeping the control points at each pole coinciding. Mode 0 and
// 1: only flags that are unknown (-1); 2: also unless both directions carry
// a non-zero flag; 3: always.
#ifndef AX_RESET_SUR_POLE_FLAG_H
#define AX_RESET_SUR_POLE_FLAG_H

#include "hdr/ax_ElementRecord.h"

struct ST_POLE_FLAG_WORK {
    int iOnlyIfNotBoth;
    int iForce;
    int iMaintainDegen;
    int iCheckAlmostPole;
    double adTol[3];
};

// 0; 1 null tol or body ("null pointer"); 2 mode above 3 ("invalid
// input"); 11 the walk failed.
int ax_ResetSurPoleFlagInBody(const double adTol[3], long lMode, long lMaintainDegen, long lCheckAlmostPole,
                              AX_ELEMENT* pzBody);
// Every loaded body, with switches 96, 126 and 210.
int ax_ResetSurPoleFlag(const double adTol[3]);
// 10 ax_GetTSurGeometryPtr, 11 ac_GetNbfType, 12/25/31 ac_GetNbfPoleFlags,
// 21/22 ac_SetNbfPoleFlag, 23 ax_GetModelTolerance, 24 gm_SetNbfPoleFlag,
// 26/32 gm_MaintainDegenCpt2.
int st_ResetPoleFlagOfTSur(AX_ELEMENT* pzTSur, int64_t lWork);

#endif
