// Degree reduction of NURBS curves in Bezier form within an allowed
// deviation: each segment is lowered one degree at a time by a blend of the
// forward and backward recursions that keeps the first and last iAlpha
// control points, and split first where the estimated deviation of the step
// would exceed its share of the allowance.
#ifndef AX_REDUCE_BEZIER_CURVE_DEGREE_H
#define AX_REDUCE_BEZIER_CURVE_DEGREE_H

#include "vuq_apx/bezier_tools/ax_BezierSeg.h"

// adTol: distance, small tolerance, allowed deviation. iAlpha 2 keeps end
// points and end tangents, 3 also the second derivatives. On success *pbDone
// is 1 and *ppzResult a new curve in Bezier form of order targetOrder (or
// the Bezier-form approximation of a rational curve), or *pbDone is 0 when
// nothing needed doing. 0; 1 null; 11 gm_CheckNbcRational; 21 ac_GetNbcOrder;
// 12 mcApNb36; 13 nwMdfKnt on the approximation; 22 gm_IsBezierCrv; 23
// nwCpyNbs; 24 nwMdfKnt on the copy; 31 cutting; 32 a reduction step; 33
// joining; 34 ac_SetNbcType.
int ax_ReduceBezierCurveDegree(const double adTol[3], const NW_CURVE* pzCrv, int targetOrder, int iAlpha,
                               int* pbDone, NW_CURVE** ppzResult);

// One degree off every segment of a list, split where needed, in order. The
// input stays the caller's. 0; 1 null; 12 allocation; 21 a segment; 22 growth.
int ax_ReduceBezierCurveDegreeBy1(const double adTol[3], int targetOrder, int nSeg, AX_BEZIER_SEG* const* ppzSegs,
                                  int iAlpha, int* pnOut, AX_BEZIER_SEG*** pppzOut);

// One degree off one segment as one or more pieces. 0; 1 null; 2 the share
// of the allowance is below the small tolerance, or the step would move the
// segment's end points (fewer than 2 iAlpha points after it on a segment of
// full degree); 11 the split count; 12 the split; 13 allocation; 14 a piece.
int ax_ReduceBezierSegmentDegreeBy1(const double adTol[3], int targetOrder, const AX_BEZIER_SEG* pzSeg, int iAlpha,
                                    int* pnOut, AX_BEZIER_SEG*** pppzOut);

// Pieces k for one step within dStepTol; *pdEstimate (may be null) the
// estimated deviation of the unsplit step. 0; 1 null; 2 iAlpha not 2 or 3,
// or more pieces than AX_BEZIER_SPLIT_LIMIT; 11 the forward difference.
int ax_GetSplitNumOfBezierSegment(double dStepTol, const AX_BEZIER_SEG* pzSeg, int iAlpha, int* pk,
                                  double* pdEstimate);

// One step without error control; the new segment's dAllowance is 0.
// 0; 1 null; 2 iAlpha not 2 or 3; 11, 12 allocation.
int ax_DoReduceBezierSegmentDegree(const AX_BEZIER_SEG* pzSeg, int iAlpha, AX_BEZIER_SEG** ppzOut);

// The blend weight of the backward recursion for control point j of a step
// that ends with m points, and the factor that times the length of the
// highest forward difference bounds the deviation of a step from n points.
double ax_BezierBlendWeight(int iAlpha, int m, int j);
double ax_BezierSplitFactor(int iAlpha, int n);
// The weights of a step ending with m points, computed from the
// least-squares rule (iAlpha 2 or 3, 2 iAlpha <= m <= 25), and the largest
// deviation of that step per unit forward difference. false for other input.
bool ax_CalcBezierBlendRow(int iAlpha, int m, double adLambda[], double* pdDeviation);

#endif
