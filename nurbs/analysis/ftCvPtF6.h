// Making one end of a NURBS curve meet a point: the end is trimmed back to
// the point's foot when the point lies over the curve, extended when it lies
// beyond, and finally moved onto the point by adding a difference curve
// whose control values are displacement vectors.
//
// fTrmDet: 1 the start, 2 the end. Every curve handed out is new (nwFreNbs).
// All return 0 or a positive code after one error-stack entry.
#ifndef NA_FT_CV_PT_F6_H
#define NA_FT_CV_PT_F6_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// 1 when the point is nearer to the start point, else 2; a closed curve
// (ends within pnttol) is code 4.
int ftEndDir(const NW_CURVE* pzCurve, const double adPoint[3], int* piEnd);

// Whether the chosen end can be cut back to the point's foot; *ppzTrimmed is
// the piece that keeps the other end (a point line when the foot is the far
// end of an open curve). Cuts shorter than dMinTrim are not made.
int ap_CheckTrimCurve(const ZB_TOL* pzTol, double dMinTrim, const NW_CURVE* pzCurve, int fTrmDet,
                      const double adPoint[3], int* piFound, NW_CURVE** ppzTrimmed, double* pdDist);

// Whether the end, once extended by about twice dLimit, can be cut back to
// the point; accepted when the cut ends within dLimit / 2 of it.
int ap_CheckTrimCurveExtended(const ZB_TOL* pzTol, double dMinTrim, const NW_CURVE* pzCurve, int fTrmDet,
                              const double adPoint[3], double dLimit, int* piFound, NW_CURVE** ppzCurve,
                              double* pdDist);

// Trim, or extend and trim; with iCheck a trim keeping under 1% of the
// curve's length is dropped. *piAdjusted 0 leaves *ppzCurve null.
int ftAdjustCurveToPnt(const ZB_TOL* pzTol, double dLimit, const NW_CURVE* pzCurve, int fTrmDet, int iCheck,
                       const double adPoint[3], int* piAdjusted, NW_CURVE** ppzCurve, double* pdDist);
int ftAdjustCurveToPntPlain(const ZB_TOL* pzTol, double dLimit, const NW_CURVE* pzCurve, int fTrmDet,
                            const double adPoint[3], int* piAdjusted, NW_CURVE** ppzCurve, double* pdDist);

// Difference curve (the curve's order and knots) that moves the chosen end
// onto the point: -1 when it already lies there (no curve). With iBlend the
// displacement is spread by a low-order blend concentrated at the end.
int ap_GetDiffCurve(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int fTrmDet, const double adPoint[3], int iBlend,
                    NW_CURVE** ppzDiff);

// Concentrates a blend towards the chosen end (cube of the value ratio).
int ap_ShiftCntrl(int fTrmDet, NW_CURVE* pzDiff);

// Each Cartesian control point moved by the displacement of the same index.
int ap_AddVectorToCurve(double dWeightFloor, const NW_CURVE* pzCurve, const NW_CURVE* pzDiff, NW_CURVE** ppzOut);

// fTrm 0 the end nearer to the point, 1 start, 2 end; adjust mode 0 none,
// 1 trim or extend first, 2 the same with the short-remainder check. Runs
// under the pair with fitting tolerance 2 pnttol, restored on every exit.
int ftCvPtF6(const NW_CURVE* pzCurve, int fTrm, const double adPoint[3], int iAdjust, int iBlend,
             const ZB_TOL* pzTol, NW_CURVE** ppzOut);
int ftCvPtF6Blend(const NW_CURVE* pzCurve, int fTrm, const double adPoint[3], int iAdjust, const ZB_TOL* pzTol,
                  NW_CURVE** ppzOut);
int ftCvPtF6BlendAdjust(const NW_CURVE* pzCurve, int fTrm, const double adPoint[3], const ZB_TOL* pzTol,
                        NW_CURVE** ppzOut);

} // extern "C"

#endif
