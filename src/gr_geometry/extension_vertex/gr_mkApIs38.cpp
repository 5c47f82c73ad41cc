/*
 * Samples a source curve at n = nKnot - 6 places, takes its directions at both ends, and turns
 * them into the control points of a new cubic. The points, the scaled tangents and the new knots
 * go to gr_mcCrNb00, which solves for the controls. Both public functions run the same routine and
 * differ only in whether a vanishing end tangent is an error. The controls are written by the last
 * step, so earlier failures leave the caller's array untouched.
 */
#include "gr_geometry/extension_vertex/gr_mkApIs38.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

namespace {

double st_Dist(const double *a, const double *b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) +
                   (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

int st_Interpolate(const char *acName, bool bStrict, const double adTol[3],
                   NW_CURVE *pzCurve, int nKnot, const double *adParam,
                   const double *adKnot, double *adControls) {
  // Of the k - 4 control points of a cubic, two are taken up by the end tangents, which leaves k -
  // 6 points to pass through: k = 8 gives 2 points and 4 controls. The knots may be null only in
  // that two-point case.
  const int n = nKnot - 6;
  if (adTol == nullptr || pzCurve == nullptr || adParam == nullptr ||
      adControls == nullptr || n < 2 || (adKnot == nullptr && n > 2))
    return GR_FAIL(acName, 1, "NULL pointer");
  int32_t iOrder = 0, nCpt = 0, nSrcKnot = 0;
  if (const int iRc = nwGetInt(pzCurve, &iOrder, &nCpt, &nSrcKnot))
    return GR_FAIL(acName, gr_ComposeCode(iRc, 100, 6), "nwGetInt");
  std::vector<double> vSrcKnot, vPts;
  try {
    vSrcKnot.assign(static_cast<size_t>(nSrcKnot), 0.0);
    vPts.assign(3 * static_cast<size_t>(n), 0.0);
  } catch (const std::bad_alloc &) {
    return GR_FAIL(acName, 1, "ts_calloc");
  }
  if (const int iRc = nwGetDbl(pzCurve, nullptr, vSrcKnot.data()))
    return GR_FAIL(acName, gr_ComposeCode(iRc, 100, 7), "nwGetDbl");
  // The source's own range is read from its knots, so the end values in adParam are not used. With
  // order 4 and 6 control points these are entries 3 and 6 of ten.
  const double t0 = vSrcKnot[static_cast<size_t>(iOrder - 1)],
               t1 = vSrcKnot[static_cast<size_t>(nCpt)];
  double adT0[3] = {0, 0, 0}, adT1[3] = {0, 0, 0};
  if (const int iRc = gr_gtptvc(adTol, 1, t0, pzCurve, &vPts[0], adT0, nullptr))
    return GR_FAIL(acName, gr_ComposeCode(iRc, 100, 3), "gr_gtptvc");
  // Entries j + 3 for j = 1 .. n - 2 are adParam[4] to adParam[k - 5]; for n = 2 the loop does not
  // run.
  for (int j = 1; j + 1 < n; ++j)
    if (const int iRc =
            gr_gtptvc(adTol, 0, adParam[j + 3], pzCurve,
                      &vPts[3 * static_cast<size_t>(j)], nullptr, nullptr))
      return GR_FAIL(acName, gr_ComposeCode(iRc, 100, 3), "gr_gtptvc");
  double *pLast = &vPts[3 * static_cast<size_t>(n - 1)];
  if (const int iRc = gr_gtptvc(adTol, 1, t1, pzCurve, pLast, adT1, nullptr))
    return GR_FAIL(acName, gr_ComposeCode(iRc, 100, 9), "gr_gtptvc");
  // A tangent below the underflow tolerance stays as it is (zero in practice).
  const bool bShort0 = hxVecNrm(adTol[1], adT0, adT0) == 0.0;
  const bool bShort1 = hxVecNrm(adTol[1], adT1, adT1) == 0.0;
  if (bStrict && (bShort0 || bShort1))
    return GR_FAIL(acName, 11, "zero end tangent");
  // For n = 2 both distances are the same chord. Coincident neighbouring samples give length 0 and
  // so a zero end tangent.
  const double d0 = st_Dist(&vPts[3], &vPts[0]), d1 = st_Dist(pLast, pLast - 3);
  for (int k = 0; k < 3; ++k) {
    adT0[k] *= d0;
    adT1[k] *= d1;
  }
  if (const int iRc =
          gr_mcCrNb00(adTol[1], n, adKnot, vPts.data(), adT0, adT1, adControls))
    return GR_FAIL(acName, gr_ComposeCode(iRc, 100, 10), "gr_mcCrNb00");
  return 0;
}

} // namespace

int gr_mkApIs38(const double adTol[3], NW_CURVE *pzCurve, int nKnot,
                const double *adParam, const double *adKnot,
                double *adControls) {
  return st_Interpolate("gr_mkApIs38", false, adTol, pzCurve, nKnot, adParam,
                        adKnot, adControls);
}

int gr_InterpolateAtParams(const double adTol[3], NW_CURVE *pzCurve, int nKnot,
                           const double *adParam, const double *adKnot,
                           double *adControls) {
  return st_Interpolate("gr_InterpolateAtParams", true, adTol, pzCurve, nKnot,
                        adParam, adKnot, adControls);
}
