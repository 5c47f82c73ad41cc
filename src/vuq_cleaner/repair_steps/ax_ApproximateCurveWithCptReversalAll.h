// Edge curves whose control polygon folds back get an approximation whose
// polygon does not: tried first at the approximation tolerance, then from a
// large tolerance halved while the result stays free of reversal, never
// below the approximation tolerance.
#ifndef AX_APPROXIMATE_CURVE_WITH_CPT_REVERSAL_ALL_H
#define AX_APPROXIMATE_CURVE_WITH_CPT_REVERSAL_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "nurbs/zb/zb_types.h"

// The body entry for every loaded body of the current model. 0, or the
// walk's own failure code.
int ax_ApproximateCurveWithCptReversalAll();
// Every edge of the body, progress 0 to 100. 0; 1 null body; else the walk's
// code; 99 exception.
int ax_ApproximateCurveWithCptReversalInBody(AX_ELEMENT* pzBody);
// 0 replaced or left alone; -100 a forbid-change edge with a reversal; 1
// tolerances; 11 to 14 edge curve, degenerate flag, geometry, control-point
// count; 15 the forbid-change mark; 21 reversal test; 22 the approximation;
// 23 reversal test of the new curve; 24 replacement failed or refused for
// continuity; 99 exception.
int st_ApproximateCurveWithCptReversal(AX_ELEMENT* pzEdge);
// *ppzResult (the caller's) the reversal-free approximation, *pbLarge 1 when
// it came from the enlarged tolerance. 0 with a result; -1 none within the
// rules (no record); 1 null input; 11, 12 first approximation and its test;
// 21, 22, 23 model tolerances 8, 0 and the control-point count; 24, 25 the
// trial approximation and its test.
int st_ApxNbcUsingLargeTol(const double adTol[3], NW_CURVE* pzCurve, int32_t nReversal, NW_CURVE** ppzResult,
                           int* pbLarge);

#endif
