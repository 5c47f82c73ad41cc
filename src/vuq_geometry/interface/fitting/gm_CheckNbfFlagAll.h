// Deciding the undetermined flags of a NURBS surface record and storing
// them: open/closed per direction (0 open, 1 closed, 2 periodic), then the
// pole flags, then the rational flags. Flags already decided stay. The
// kernel's names of the geometry routines gr_CheckNbfOpnCls,
// gr_CheckNbfOpnClsKeepPeriodic and gr_CheckNbfFlagAll, whose codes they
// return.
#ifndef GM_CHECK_NBF_FLAG_ALL_H
#define GM_CHECK_NBF_FLAG_ALL_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; dCloseTol is the distance
// within which opposite boundaries count as one. A periodic direction is
// stored and reported as closed (1). Outputs may be null.
int gm_CheckNbfOpnCls(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU, int* piV);
// The same, but a direction that was periodic (2) before the call is
// stored and reported as periodic again.
int gm_CheckNbfOpnClsKeepPeriodic(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU,
                                  int* piV);
// The states gm_CheckNbfOpnCls would report, without writing to the
// surface: undecided flags are decided on a copy. For callers that only
// borrow the surface. 0; 1 a flag unreadable; 2 no copy; 3 the check.
int gm_CheckNbfOpnClsQuery(const double adTol[3], double dCloseTol, const NF_SURFACE* pzSurface, int* piU,
                           int* piV);
// Open/closed, poles, rational. 0; 11, 12, 13 the stage that failed.
int gm_CheckNbfFlagAll(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface);

#endif
