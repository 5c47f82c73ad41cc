// How far apart two curves run: samples of one projected onto the other,
// the smallest and largest distance with the parameter pairs where they
// occur, one-sided or in both directions.
//
// Both curves are copied and re-parametrised to [0, 1]; every parameter
// handed out refers to those ranges. Samples per span: 0 means 1, a
// negative a means |a| x the sampled curve's order, doubled for a really
// rational curve. A negative sub-step length means none; a negative
// distance limit none. Projection choice 1 projects every sample globally;
// any other value locally from the previous foot (globally where a span
// bends by more than a radian). A pair is (parameter on curve 1, parameter
// on curve 2).
#ifndef GM_CALC_MIN_MAX_GAP_BETWEEN_CURVES_H
#define GM_CALC_MIN_MAX_GAP_BETWEEN_CURVES_H

#include "nurbs/zb/zb_types.h"

// Result codes.
enum : int {
    GM_GAP_RC_INVALID = 11,
    GM_GAP_RC_COPY = 12,
    GM_GAP_RC_NORMALIZE = 13,
    GM_GAP_RC_ORDER = 14,
    GM_GAP_RC_KNOTS = 15,
    GM_GAP_RC_PROJECT = 16,
    GM_GAP_RC_PASS_1 = 20,
    GM_GAP_RC_PASS_2 = 21,
    GM_GAP_RC_RATIONAL = 31,
};

// Selections of the two-sided forms.
enum : int { GM_GAP_SELECT_MIN_SMALLER = 0, GM_GAP_SELECT_MIN_LARGER = 1 };
enum : int { GM_GAP_SELECT_MAX_LARGER = 0, GM_GAP_SELECT_MAX_SMALLER = 1 };

// One-sided, from curve 1 to curve 2. The pair outputs are required, the
// others may be null. *pbWithin: 1 when every sample stayed within the
// limit (without a limit: when the maximum does not exceed the fitting
// tolerance); the pass ends at the first sample beyond the limit.
int gm_CalcMinMaxDistFromCurveToCurve3(const double adTol[3], double dLimit, const NW_CURVE* pzCurve1,
                                       const NW_CURVE* pzCurve2, int iSamples, double dSubStep, int iProjection,
                                       double adMinPair[2], double adMaxPair[2], double* pdMin, double* pdMax,
                                       int* pbWithin);
int gm_CalcMinMaxDistFromCurveToCurve2(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                       int iSamples, double dSubStep, double adMinPair[2], double adMaxPair[2],
                                       double* pdMin, double* pdMax);
int gm_CalcMinMaxDistFromCurveToCurve(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                      int iSamples, double adMinPair[2], double adMaxPair[2], double* pdMin,
                                      double* pdMax);

// Two-sided: both passes, the minimum and maximum chosen by the selections
// (another value leaves that output unwritten); *piWithin the number of
// passes within (0, 1, 2). Every output may be null.
int gm_CalcMinMaxGapBetweenCurves(const double adTol[3], double dLimit, const NW_CURVE* pzCurve1,
                                  const NW_CURVE* pzCurve2, int iSamples, int iMinSelect, int iMaxSelect,
                                  double dSubStep, int iProjection, double adMinPair[2], double adMaxPair[2],
                                  double* pdMin, double* pdMax, int* piWithin);
// As the full form, the flag then 1 when both passes were within, else 0.
int gm_CalcMinMaxGapBetweenCurves3(const double adTol[3], double dLimit, const NW_CURVE* pzCurve1,
                                   const NW_CURVE* pzCurve2, int iSamples, int iMinSelect, int iMaxSelect,
                                   double dSubStep, int iProjection, double adMinPair[2], double adMaxPair[2],
                                   double* pdMin, double* pdMax, int* pbWithin);
int gm_CalcMinMaxGapBetweenCurves2(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                   int iSamples, int iMinSelect, int iMaxSelect, double dSubStep,
                                   double adMinPair[2], double adMaxPair[2], double* pdMin, double* pdMax);
int gm_CalcMinMaxGapBetweenCurves1(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                   int iSamples, int iMinSelect, int iMaxSelect, double adMinPair[2],
                                   double adMaxPair[2], double* pdMin, double* pdMax);

#endif
