/*
 * Decides in stages whether a curve coils, with the control polygon tested before anything is
 * sampled. Each sample then yields a curvature that feeds a running minimum and maximum and, on
 * request, is compared with an earlier sample serving as reference. The reference moves on with
 * each accepted sample, so the radius may change along the curve and still pass. The answer 0 is
 * stored before the tests, so an early successful return means no spiral.
 */
#include "gr_geometry/extension_vertex/gm_CheckNbcSpiral2.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdint>

namespace {

const double c_dPi = 3.14159265358979323846;
// pi -/+ 2 degrees: a second derivative turned about against the reference.
const double c_dFlipLow = 3.1066860685499065;
const double c_dFlipHigh = 3.1764992386296798;

double st_Dot(const double *a, const double *b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void st_Cross(const double *a, const double *b, double *c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// The polygon qualifies when an edge runs against the first edge and a later
// one with it again.
int st_CheckCpts(const NW_CURVE *pzCurve, double dWTol, bool *pbQualify) {
  const char *const acName = "st_CheckCpts";
  if (pzCurve == nullptr || pbQualify == nullptr)
    return GR_FAIL(acName, 1, "NULL pointer");
  *pbQualify = false;
  int n = 0;
  if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
    return GR_FAIL(acName, 6, "ac_GetNbcNumCpt");
  // Two points give a single edge, which has nothing to turn back against.
  if (n < 3)
    return 0;
  double adP0[3], adP1[3];
  if (ac_GetNbcCptOrd(dWTol, pzCurve, 0, adP0) != 0 ||
      ac_GetNbcCptOrd(dWTol, pzCurve, 1, adP1) != 0)
    return GR_FAIL(acName, 11, "ac_GetNbcCptOrd");
  const double adFirst[3] = {adP1[0] - adP0[0], adP1[1] - adP0[1],
                             adP1[2] - adP0[2]};
  bool bBack = false;
  double adPrev[3] = {adP1[0], adP1[1], adP1[2]};
  for (int i = 2; i < n; ++i) {
    double adP[3];
    if (ac_GetNbcCptOrd(dWTol, pzCurve, i, adP) != 0)
      return GR_FAIL(acName, 12, "ac_GetNbcCptOrd");
    const double adE[3] = {adP[0] - adPrev[0], adP[1] - adPrev[1],
                           adP[2] - adPrev[2]};
    // Only the sign counts, and an edge at right angles changes nothing. With first edge (1, 0,
    // 0), a later (-3, 0, 0) sets bBack and a following (3, 0, 0) qualifies the polygon.
    const double d = st_Dot(adE, adFirst);
    if (d < 0.0) {
      bBack = true;
    } else if (d > 0.0 && bBack) {
      *pbQualify = true;
      return 0;
    }
    for (int k = 0; k < 3; ++k)
      adPrev[k] = adP[k];
  }
  return 0;
}

// A curve point with its first two derivatives and curvature; k is valid only after st_Evaluate
// returned 0.
struct Sample {
  double P[3], D1[3], D2[3], k;
};

int st_Evaluate(const double adTol[3], const NW_CURVE *pzCurve, double t,
                Sample *pz) {
  const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
  if (nwCvDiff(&zTol, 2, t, pzCurve, pz->P, pz->D1, pz->D2) != 0)
    return 1;
  const double d1 = std::sqrt(st_Dot(pz->D1, pz->D1));
  // Curvature is not defined where the tangent vanishes.
  if (d1 < adTol[1])
    return 3;
  double adB[3];
  st_Cross(pz->D1, pz->D2, adB);
  // |D1 x D2| / |D1|^3 does not depend on the parameter's speed: a circle of radius 2 gives 0.5 on
  // any range.
  pz->k = std::sqrt(st_Dot(adB, adB)) / (d1 * d1 * d1);
  return 0;
}

// 1: the current sample continues the reference's arc within a quarter turn;
// -1: a nearly flat sample whose second derivative is turned about; 0 else.
int st_CheckCircular(const double adTol[3], const Sample &zCur,
                     const Sample &zRef, int *piAnswer) {
  const char *const acName = "st_CheckCircular";
  *piAnswer = 0;
  double adN[3], adU[3];
  // Normal of the plane in which the reference sample bends. Without a unit normal there is no
  // plane to compare with, and the answer stays 0.
  st_Cross(zRef.D2, zRef.D1, adN);
  if (hxVecUnt(adTol[1], adN, adU) != 0)
    return 0;
  const double adW[3] = {zCur.P[0] - zRef.P[0], zCur.P[1] - zRef.P[1],
                         zCur.P[2] - zRef.P[2]};
  // The current point may leave the reference's plane by up to 100 fitting tolerances, which lets
  // a gently rising coil pass.
  if (std::fabs(st_Dot(adW, adU)) > 100.0 * adTol[2])
    return 0;
  double a1 = 0.0, a2 = 0.0;
  if (hxVecRad2(adTol[1], zCur.D1, zRef.D2, zRef.D1, &a1) != 0)
    return GR_FAIL(acName, 11, "hxVecRad2");
  if (a1 < 0.0 || a1 > 0.5 * c_dPi)
    return 0;
  if (hxVecRad2(adTol[1], zCur.D2, zRef.D2, zRef.D1, &a2) != 0)
    return GR_FAIL(acName, 12, "hxVecRad2");
  // Angles run from the reference's second derivative toward its tangent. On a circle traversed
  // evenly and turned by 30 degrees, the tangent lies at 90 - 30 = 60 degrees and the second
  // derivative at 360 - 30 = 330, so both fall in the accepted quarters.
  if (a2 >= 1.5 * c_dPi && a2 <= 2.0 * c_dPi)
    *piAnswer = 1;
  else if (zCur.k < 0.01 && a2 > c_dFlipLow && a2 < c_dFlipHigh)
    *piAnswer = -1;
  return 0;
}

// Frees the sample parameters on every return path. Copying is deleted because two holders would
// free the same array.
struct ParamHolder {
  double *p = nullptr;
  ParamHolder() = default;
  ParamHolder(const ParamHolder &) = delete;
  ParamHolder &operator=(const ParamHolder &) = delete;
  ~ParamHolder() { ts_free(reinterpret_cast<void **>(&p)); }
};

} // namespace

int gm_CheckNbcSpiral2(const double adTol[3], const NW_CURVE *pzCurve,
                       int iCircular, int *pnSpiral) {
  const char *const acName = "gm_CheckNbcSpiral2";
  if (adTol == nullptr || pzCurve == nullptr || pnSpiral == nullptr)
    return GR_FAIL(acName, 1, "NULL pointer");
  *pnSpiral = 0;
  int iType = -1;
  if (ac_GetNbcType(pzCurve, &iType) != 0)
    return GR_FAIL(acName, 2, "ac_GetNbcType");
  if (iType != 0 && iType != -1)
    return 0;
  bool bQualify = false;
  if (st_CheckCpts(pzCurve, adTol[1], &bQualify) != 0)
    return GR_FAIL(acName, 3, "st_CheckCpts");
  if (!bQualify)
    return 0;
  int iOrder = 0, iRat = 0;
  if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || iOrder < 1)
    return GR_FAIL(acName, 11, "nwGetInt");
  if (ac_GetNbcRational(pzCurve, &iRat) != 0)
    return GR_FAIL(acName, 12, "ac_GetNbcRational");
  int32_t nSample = 0;
  ParamHolder zParam;
  // A rational curve asks for three times the density: order 3 passes 9 instead of 3.
  if (gr_SamplePointsOnCurve(adTol[1], pzCurve, iRat == 1 ? 3 * iOrder : iOrder,
                             &nSample, &zParam.p) != 0)
    return GR_FAIL(acName, 21, "gr_SamplePointsOnCurve");

  enum { UNDECIDED, CIRCULAR, NOT_CIRCULAR };
  // Without iCircular the state starts at NOT_CIRCULAR, which it never leaves, so only the
  // curvature ratio can make a spiral.
  int iState = iCircular != 0 ? UNDECIDED : NOT_CIRCULAR;
  int nTolerated = 0;
  Sample zRef{}, zCur{};
  double dMin = 0.0, dMax = 0.0;
  for (int32_t i = 0; i < nSample; ++i) {
    if (st_Evaluate(adTol, pzCurve, zParam.p[i], &zCur) != 0)
      return GR_FAIL(acName, 22, "gm_CalcNbcCurvature");
    // A straight stretch: not a spiral.
    if (zCur.k < adTol[1])
      return 0;
    // The first sample has no predecessor; it seeds both extremes and becomes the first reference.
    if (i == 0) {
      dMin = dMax = zCur.k;
      zRef = zCur;
      continue;
    }
    dMin = std::fmin(dMin, zCur.k);
    dMax = std::fmax(dMax, zCur.k);
    // The extremes are updated before this exit because the ratio test needs them from all
    // samples.
    if (iState == NOT_CIRCULAR)
      continue;
    int iAnswer = 0;
    if (st_CheckCircular(adTol, zCur, zRef, &iAnswer) != 0) {
      // A failed angle calculation only rules out the circular answer; the error is cleared and
      // the curvature test goes on.
      ts_ErrorClear(acName, 0, "st_CheckCircular", __FILE__, __LINE__);
      iState = NOT_CIRCULAR;
    } else if (iAnswer == 1) {
      zRef = zCur;
      iState = CIRCULAR;
      nTolerated = 0;
    } else if (iAnswer == -1 && iState != UNDECIDED && nTolerated < 3) {
      // Up to three turned samples are tolerated between two regular ones, but not before the
      // first regular one. The reference still advances, so the next sample is compared with this
      // one.
      ++nTolerated;
      zRef = zCur;
    } else {
      iState = NOT_CIRCULAR;
    }
  }
  // The largest curvature must stay below 1.5 times the smallest. Radii 1 to 6 give a ratio near 6
  // and need the circular answer. The check on dMin comes first to keep a zero out of the
  // division.
  const bool bEven = dMin > adTol[1] && std::fabs(dMax / dMin - 1.0) < 0.5;
  *pnSpiral = bEven || iState == CIRCULAR ? 1 : 0;
  return 0;
}

int gm_CheckNbcSpiral(const double adTol[3], const NW_CURVE *pzCurve,
                      int *pnSpiral) {
  return gm_CheckNbcSpiral2(adTol, pzCurve, 1, pnSpiral);
}
