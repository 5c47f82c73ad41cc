// Deciding the undetermined flags of a NURBS surface record and storing
// them: open/closed per direction (0 open, 1 closed, 2 periodic), then the
// pole flags, then the rational flags. Flags already decided stay.
#ifndef GM_CHECK_NBF_FLAG_ALL_H
#define GM_CHECK_NBF_FLAG_ALL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; dCloseTol is the distance
// within which opposite boundaries count as one. A periodic direction is
// stored and reported as closed (1). Outputs may be null. 0; 1 null
// arguments; 2 the decision failed.
int gm_CheckNbfOpnCls(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU, int* piV);
// The same, but a direction that was periodic (2) before the call is
// stored and reported as periodic again. 0; 1 null arguments; 3 the
// decision failed; 21, 22 the periodic flag of u, v not restored.
int gm_CheckNbfOpnClsKeepPeriodic(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU,
                                  int* piV);

// Open/closed (periodic kept), poles, rational. 0; 1 null arguments; 11,
// 12, 13 the stage that failed.
int gm_CheckNbfFlagAll(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface);

#endif
