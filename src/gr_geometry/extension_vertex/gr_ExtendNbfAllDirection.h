// Extension of a surface at every boundary that can be extended, one after
// the other with the extension driver, the result refused when it folds or
// (for NURBS-like surfaces) intersects itself; and a form that retries
// with shorter lengths.
#ifndef GR_EXTEND_NBF_ALL_DIRECTION_H
#define GR_EXTEND_NBF_ALL_DIRECTION_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// adTol: point coincidence, underflow, fitting; dTolDist, dTolAngle
// (degrees): model tolerances 0 and 3. The work is done on a copy: the
// caller's *ppzSurface is freed and replaced by the extended surface only
// when the extension is accepted, and is otherwise left untouched (its
// cached flags included). *piExtended 1 when at least one boundary was
// extended; *piOk 1 when the result was accepted. Extended 1 with ok 0
// says the extension was made and refused (a fold, or a self-intersection
// when bCheckSelfInt is set and the surface is NURBS-like: type -1, 0, 6,
// 7 or 9); the refusal is also logged. 0 in every non-failure case; 1
// "NULL pointer"; 11 the copy; 13 ac_GetNbfType; 14
// gr_CheckNbfOpnClsForDiv; 15 gr_CheckNbfPole; 16 the extension ratios.
int gr_ExtendNbfAllDirection2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                              double dTolAngle, NF_SURFACE** ppzSurface, double dLength, int bCheckSelfInt,
                              int* piExtended, int* piOk);
// With the self-intersection check.
int gr_ExtendNbfAllDirection(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                             double dTolAngle, NF_SURFACE** ppzSurface, double dLength, int* piExtended, int* piOk);
// Tries the lengths dLength, dLength / 2 and 2 dTolDist (the last as soon
// as it exceeds the current length) until one is accepted; *pdUsedLength
// (may be null) receives the accepted length. The caller's surface is
// replaced only by an accepted extension. 0; 1 "NULL pointer"; failed
// tries are logged and end in 0.
int gr_ExtendNbfAllDirectionWithRetly(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                                      double dTolAngle, NF_SURFACE** ppzSurface, double dLength, int* piExtended,
                                      int* piOk, double* pdUsedLength);

#endif
