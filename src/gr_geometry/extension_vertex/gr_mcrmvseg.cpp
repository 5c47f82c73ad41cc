/*
 * Finds the knot spans of a curve whose polyline length is below the fitting tolerance adTol[2],
 * and rebuilds the curve without them. The removal runs in passes: each one measures the spans of
 * a working copy, raises the knots at both ends of the short ones, drops knots and control points
 * by index and constructs a new curve. A pass that stops at a long run of short spans leaves the
 * rest to the next pass, which measures again on the new curve. On request a pass then takes
 * raised knots out again, checking against the curve as it was before any of these removals.
 * Holders own the intermediate curves and arrays, so an early return releases them.
 */
#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"

#include "gr_geometry/extension_vertex/gr_CompactShortSpans.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/construction/nwPosLen.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Passes are numbered from 0 and the test is "greater than", so 10001 passes can run before
// mcRmvSeg2 gives up with 15.
const int c_nMaxPass = 10000;

ZB_TOL st_Tol(const double adTol[3]) {
  return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

double st_Dist(const double *a, const double *b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) +
                   (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// Polyline length over [t0, t1]; once past the fitting tolerance the exact
// value no longer matters.
int st_CalSegLen(const double adTol[3], const NW_CURVE *pzCurve, int nStep,
                 double t0, double t1, double *pdLen) {
  const ZB_TOL zTol = st_Tol(adTol);
  double adPrev[3], adP[3], adD1[3];
  *pdLen = 0.0;
  if (const int iRc = ap_GtPtVc(&zTol, 0, t0, pzCurve, adPrev, adD1, nullptr))
    return GR_FAIL("st_CalSegLen", 10 * iRc + 1, "ap_GtPtVc");
  // The early stop means that a result above adTol[2] is only a partial sum. Callers may compare
  // it with the tolerance but must not use it as the length of a long span.
  for (int i = 1; i <= nStep && *pdLen <= adTol[2]; ++i) {
    // The last step takes t1 itself, and min keeps a rounded intermediate value from passing the
    // span's end.
    const double t = i == nStep ? t1 : std::min(t1, t0 + (t1 - t0) * i / nStep);
    if (const int iRc = ap_GtPtVc(&zTol, 0, t, pzCurve, adP, adD1, nullptr))
      return GR_FAIL("st_CalSegLen", 10 * iRc + 1, "ap_GtPtVc");
    *pdLen += st_Dist(adP, adPrev);
    std::copy(adP, adP + 3, adPrev);
  }
  return 0;
}

// Owns one array from the ts_ allocator. Copying is deleted because two holders would free the
// same block; to hand the array out, the owner copies p and then sets it to null.
struct ArrayHolder {
  void *p = nullptr;
  ArrayHolder() = default;
  ArrayHolder(const ArrayHolder &) = delete;
  ArrayHolder &operator=(const ArrayHolder &) = delete;
  ~ArrayHolder() { ts_free(&p); }
};

// Raises the continuity at the interior knots towards iCont by removing
// knots. A removal is kept only when the curve stays within the fitting
// tolerance at the removed knot and across every span the removal can
// change (the order's number of distinct spans on each side).
int st_MaintainContinuity(const double adTol[3], const NW_CURVE *pzCurve,
                          int iCont, NW_CURVE **ppzResult) {
  const char *const acName = "st_MaintainContinuity";
  const ZB_TOL zTol = st_Tol(adTol);
  grh::CurveHolder zCur;
  // Knots are removed from this copy, while pzCurve stays unchanged as the reference for each
  // distance test. Errors of successive removals are therefore measured in total, not step by
  // step.
  if (nwCpyNbs(pzCurve, &zCur.p) != 0)
    return GR_FAIL(acName, 11, "nwCpyNbs");
  int32_t m = 0;
  ArrayHolder zKnot;
  if (gr_GetNbcKnots(adTol[1], pzCurve, &m,
                     reinterpret_cast<double **>(&zKnot.p)) != 0)
    return GR_FAIL(acName, 12, "gr_GetNbcKnots");
  const double *D = static_cast<const double *>(zKnot.p);
  int k = 0;
  if (ac_GetNbcOrder(pzCurve, &k) != 0)
    return GR_FAIL(acName, 13, "ac_GetNbcOrder");
  const int p = k - 1;
  // The first and last distinct knots are left out, since they bound the curve's range.
  for (int32_t j = 1; j + 1 < m; ++j) {
    int32_t nMult = 0;
    if (nwSchMnt(&zTol, D[j], pzCurve, &nMult) != 0)
      return GR_FAIL(acName, 22, "nwSchMnt");
    // The window of spans to compare is p on each side, clipped to the table: with p = 3 and j = 1
    // it starts at distinct knot 0 and ends at 4 or at the last one.
    const int32_t jLow = std::max<int32_t>(0, j - p),
                  jHigh = std::min<int32_t>(m - 1, j + p);
    // iOrder is the continuity at the knot before the next removal, and each removal raises it by
    // one. For order 4 and multiplicity 3 it starts at 0, so iCont = 2 allows two removals and
    // leaves a single knot.
    for (int iOrder = k - nMult - 1; iOrder < iCont; ++iOrder) {
      grh::CurveHolder zKept;
      // nwRmvNt changes zCur in place, so the state before the removal has to be saved to be able
      // to go back.
      if (nwCpyNbs(zCur.p, &zKept.p) != 0)
        return GR_FAIL(acName, 24, "nwCpyNbc");
      int32_t iIndex = 0;
      if (nwRmvNt(&zTol, D[j], &iIndex, &zCur.p) != 0)
        return GR_FAIL(acName, 25, "nwRmvNt");
      bool bClose = true;
      for (int32_t s = jLow; s < jHigh && bClose; ++s) {
        for (int i = 0; i <= k && bClose; ++i) {
          // Each span is sampled at k + 1 parameters, both ends included; the end is taken from
          // the table to avoid rounding. Both curves are compared at equal parameters, which also
          // catches a shift along the curve.
          const double t = i == k ? D[s + 1] : D[s] + (D[s + 1] - D[s]) * i / k;
          double adA[3], adB[3], adD1[3];
          if (ap_GtPtVc(&zTol, 0, t, pzCurve, adA, adD1, nullptr) != 0)
            return GR_FAIL(acName, 23, "gr_gtptvc");
          if (ap_GtPtVc(&zTol, 0, t, zCur.p, adB, adD1, nullptr) != 0)
            return GR_FAIL(acName, 26, "gr_gtptvc");
          bClose = st_Dist(adA, adB) <= adTol[2];
        }
      }
      // A rejected removal restores the saved curve and ends the work on this knot only. Removals
      // already accepted here or at earlier knots stay.
      if (!bClose) {
        zCur.Reset();
        zCur.p = zKept.Release();
        break;
      }
    }
  }
  *ppzResult = zCur.Release();
  return 0;
}

// One pass: collapses the short spans up to the first run whose lengths add
// up to more than ten times the fitting tolerance. *piState: 0 none found,
// 1 all removed, 2 removed up to such a run.
int st_RemoveSequenceOfShortSegments(const double adTol[3],
                                     const NW_CURVE *pzCurve, int iKeep,
                                     NW_CURVE **ppzResult, int *piState) {
  const char *const acName = "st_RemoveSequenceOfShortSegments";
  const ZB_TOL zTol = st_Tol(adTol);
  *piState = 0;
  grh::CurveHolder zWork;
  if (nwCpyNbs(pzCurve, &zWork.p) != 0)
    return GR_FAIL(acName, 21, "nwCpyNbs");
  int32_t k = 0, nCpt = 0, nKnot = 0;
  if (nwGetInt(zWork.p, &k, &nCpt, &nKnot) != 0)
    return GR_FAIL(acName, 25, "nwGetInt");
  const int32_t p = k - 1;
  int32_t m = 0;
  ArrayHolder zValue, zMult;
  if (gr_GetNbcKnots2(adTol[1], zWork.p, &m,
                      reinterpret_cast<double **>(&zValue.p),
                      reinterpret_cast<int32_t **>(&zMult.p)) != 0 ||
      m < 2)
    return GR_FAIL(acName, 27, "gr_GetNbcKnots2");
  const double *D = static_cast<const double *>(zValue.p);
  // The multiplicities are copied because the raise step below updates them as knots are inserted.
  std::vector<int32_t> M(static_cast<const int32_t *>(zMult.p),
                         static_cast<const int32_t *>(zMult.p) + m);
  // Taken before any knot is raised, so it describes the incoming curve. It stays -1 when there is
  // no interior knot.
  int32_t nMaxMult = -1;
  for (int32_t j = 1; j + 1 < m; ++j)
    nMaxMult = std::max(nMaxMult, M[static_cast<size_t>(j)]);
  std::vector<double> L(static_cast<size_t>(m - 1));
  for (int32_t j = 0; j + 1 < m; ++j)
    if (st_CalSegLen(adTol, zWork.p, k, D[j], D[j + 1],
                     &L[static_cast<size_t>(j)]) != 0)
      return GR_FAIL(acName, 35, "st_CalSegLen");
  int iState = 0;
  // Index of the last span to be collapsed in this pass, itself included; by default that is the
  // last span of the curve.
  int32_t nLimit = m - 2;
  double dSum = 0.0;
  for (int32_t j = 0; j + 1 < m; ++j) {
    // The sum covers consecutive short spans only, as a long span resets it. With a tolerance of
    // 0.01 and spans of 0.009 from the start, eleven give 0.099 and the twelfth 0.108, which is
    // over 0.1: the pass then ends at j = 11 with state 2.
    if (L[static_cast<size_t>(j)] < adTol[2]) {
      dSum += L[static_cast<size_t>(j)];
      if (dSum > 10.0 * adTol[2]) {
        iState = 2;
        nLimit = j;
        break;
      }
      iState = 1;
    } else {
      dSum = 0.0;
    }
  }
  // Nothing is handed out here, so ppzResult keeps the caller's value.
  if (iState == 0)
    return 0;

  // Every short span becomes a Bezier piece; f is the first table index of
  // its start knot.
  std::vector<int32_t> vFirst;
  bool bReachesEnd = false;
  int iMinCont = -1;
  // Brings distinct knot j to multiplicity p and records the lowest continuity met before raising.
  // A single knot of a cubic has continuity 2 and gets two insertions; a knot already at p or more
  // is left alone and does not count.
  auto raise = [&](int32_t j, int iCodeIns) -> int {
    if (M[static_cast<size_t>(j)] >= p)
      return 0;
    const int iCont = p - M[static_cast<size_t>(j)];
    iMinCont = iMinCont < 0 ? iCont : std::min(iMinCont, iCont);
    for (int32_t r = M[static_cast<size_t>(j)]; r < p; ++r) {
      int32_t iIndex = 0;
      if (nwInsNt(&zTol, D[j], &iIndex, &zWork.p) != 0)
        return GR_FAIL(acName, iCodeIns, "nwInsNt");
    }
    // Neighbouring short spans share a knot; the updated entry keeps it from being raised twice.
    M[static_cast<size_t>(j)] = p;
    return 0;
  };
  // Going upwards matters: later insertions happen at or behind the end knot of the current span,
  // so the table indices already stored in vFirst stay valid.
  for (int32_t j = 0; j <= nLimit; ++j) {
    if (L[static_cast<size_t>(j)] >= adTol[2])
      continue;
    if (const int iRc = raise(j, 51))
      return iRc;
    if (const int iRc = raise(j + 1, 61))
      return iRc;
    int32_t iSeg = 0, nHere = 0;
    // The span index of the start knot is its last occurrence.
    if (j == 0) {
      vFirst.push_back(0);
    } else {
      // The first occurrence follows from the last one and the multiplicity: in 0, 0, 0, 0, .4,
      // .4, .4 the last index 6 and multiplicity 3 give 4.
      if (nwGetIs(&zTol, D[j], &iSeg, zWork.p) != 0)
        return GR_FAIL(acName, 45, "nwGetIs");
      if (nwSchMnt(&zTol, D[j], zWork.p, &nHere) != 0)
        return GR_FAIL(acName, 45, "nwGetIs");
      vFirst.push_back(iSeg - nHere + 1);
    }
    bReachesEnd = j == m - 2;
  }
  // Continuity that smoothing may aim for, no higher than the weakest interior knot had before the
  // pass. A cubic with single knots gives 2, one with a double knot 1. Without interior knots the
  // first term becomes k and the second decides; if no knot was raised the result is at most 0 and
  // smoothing is skipped.
  const int iCont = std::min(k - nMaxMult - 1, iMinCont < 0 ? 0 : iMinCont);

  // The insertions have added knots and points, so the sizes read at the start no longer apply.
  int32_t nQ = 0, nT = 0;
  if (nwGetInt(zWork.p, nullptr, &nQ, &nT) != 0)
    return GR_FAIL(acName, 65, "nwGetInt");
  std::vector<double> Q(4 * static_cast<size_t>(nQ)),
      T(static_cast<size_t>(nT));
  if (nwGetDbl(zWork.p, Q.data(), T.data()) != 0)
    return GR_FAIL(acName, 75, "nwGetDbl");
  std::vector<int32_t> vKnotKept, vPointKept;
  // Works on indices alone and returns which knots and points to keep; the values are then copied
  // unchanged, four doubles per point.
  gr_CompactShortSpans(k, nT, nQ, vFirst, bReachesEnd, vKnotKept, vPointKept);
  std::vector<double> vT, vQ;
  for (int32_t i : vKnotKept)
    vT.push_back(T[static_cast<size_t>(i)]);
  for (int32_t i : vPointKept)
    vQ.insert(vQ.end(), &Q[4 * static_cast<size_t>(i)],
              &Q[4 * static_cast<size_t>(i)] + 4);
  const int32_t nNew = static_cast<int32_t>(vQ.size() / 4);
  // A curve of order k needs at least k control points and exactly nNew + k knots, so anything
  // else is refused before construction.
  if (nNew < k || static_cast<int32_t>(vT.size()) != nNew + k)
    return GR_FAIL(acName, 80, "Curve would be short. (w_Ctrl < iOrder)");
  grh::CurveHolder zNew;
  if (nwStNURB(k, nNew, vQ.data(), vT.data(), &zNew.p) != 0)
    return GR_FAIL(acName, 81, "nwStNURB");
  if (iKeep == 1 && iCont > 0) {
    NW_CURVE *pzSmooth = nullptr;
    if (st_MaintainContinuity(adTol, zNew.p, iCont, &pzSmooth) != 0) {
      // Failed smoothing does not fail the pass: the error is cleared and the collapsed curve is
      // used with its raised knots.
      ts_ErrorClear(acName, 0, "st_MaintainContinuity", __FILE__, __LINE__);
    } else {
      zNew.Reset();
      zNew.p = pzSmooth;
    }
  }
  *ppzResult = zNew.Release();
  *piState = iState;
  return 0;
}

} // namespace

int mcCheckShortSegment2(const double adTol[3], const NW_CURVE *pzCurve,
                         int *pnCount, int **ppiSpan, double **ppdLength) {
  const char *const acName = "mcCheckShortSegment2";
  if (adTol == nullptr || pzCurve == nullptr || pnCount == nullptr)
    return GR_FAIL(acName, 1, "NULL pointer");
  *pnCount = 0;
  int32_t k = 0, n = 0;
  if (nwGetInt(pzCurve, &k, &n, nullptr) != 0 || k < 1 || n < k)
    return GR_FAIL(acName, 11, "nwGetInt");
  // There are n - k + 1 table spans between knots k - 1 and n, an upper limit for the count, so
  // the arrays cannot overflow.
  const size_t nSpan = static_cast<size_t>(n - k + 1);
  ArrayHolder zSpan, zLen;
  if (ppiSpan != nullptr && ts_calloc(nSpan, sizeof(int), &zSpan.p) != 0)
    return GR_FAIL(acName, 12, "ts_calloc");
  if (ppdLength != nullptr && ts_calloc(nSpan, sizeof(double), &zLen.p) != 0)
    return GR_FAIL(acName, 13, "ts_calloc");
  double dPrev = 0.0;
  if (ac_GetNbcStartParam(pzCurve, &dPrev) != 0)
    return GR_FAIL(acName, 21, "ac_GetNbcStartParam");
  int nCount = 0;
  for (int32_t j = k - 1; j < n; ++j) {
    double dNext = 0.0;
    if (ac_GetNbcKnot(pzCurve, j + 1, &dNext) != 0)
      return GR_FAIL(acName, 22, "ac_GetNbcKnot");
    // dPrev stays where it is when a span is skipped, so tiny steps add up until they reach
    // adTol[1]. After a repeated knot, j is the index of its last occurrence.
    if (dNext - dPrev < adTol[1])
      continue;
    double dLen = 0.0;
    if (st_CalSegLen(adTol, pzCurve, k, dPrev, dNext, &dLen) != 0)
      return GR_FAIL(acName, 23, "st_CalSegLen");
    if (dLen < adTol[2]) {
      // Entries are packed from the front; those behind the final count remain zero from
      // ts_calloc.
      if (zSpan.p != nullptr)
        static_cast<int *>(zSpan.p)[nCount] = j;
      if (zLen.p != nullptr)
        static_cast<double *>(zLen.p)[nCount] = dLen;
      ++nCount;
    }
    dPrev = dNext;
  }
  *pnCount = nCount;
  // The arrays go to the caller even when the count is 0, and must then be freed as well. Clearing
  // the holder keeps its destructor from freeing them first.
  if (ppiSpan != nullptr) {
    *ppiSpan = static_cast<int *>(zSpan.p);
    zSpan.p = nullptr;
  }
  if (ppdLength != nullptr) {
    *ppdLength = static_cast<double *>(zLen.p);
    zLen.p = nullptr;
  }
  return 0;
}

int mcCheckShortSegment(const double adTol[3], const NW_CURVE *pzCurve,
                        int *pnCount, int **ppiSpan) {
  if (const int iRc =
          mcCheckShortSegment2(adTol, pzCurve, pnCount, ppiSpan, nullptr))
    return GR_FAIL("mcCheckShortSegment", iRc, "mcCheckShortSegment2");
  return 0;
}

int mcRmvSeg2(const double adTol[3], const NW_CURVE *pzCurve,
              int iKeepContinuity, NW_CURVE **ppzResult) {
  const char *const acName = "mcRmvSeg2";
  if (adTol == nullptr || pzCurve == nullptr)
    return GR_FAIL(acName, 11, "NULL pointer");
  // zWork is the input of the next pass, zDone the result of the latest successful one.
  grh::CurveHolder zWork, zDone;
  if (nwCpyNbs(pzCurve, &zWork.p) != 0) {
    ts_ErrorPush(acName, 0, "nwCpyNbs", __FILE__, __LINE__);
    return 11;
  }
  for (int nPass = 0;; ++nPass) {
    if (nPass > c_nMaxPass)
      return GR_FAIL(acName, 15, "Too many sequences of short segments");
    NW_CURVE *pzPass = nullptr;
    int iState = 0;
    if (st_RemoveSequenceOfShortSegments(adTol, zWork.p, iKeepContinuity,
                                         &pzPass, &iState) != 0)
      return GR_FAIL(acName, 25, "st_RemoveSequenceOfShortSegments");
    // Finding nothing in the first pass means the input had no short span. In a later pass it
    // means that zDone is already the final curve.
    if (iState == 0) {
      if (nPass == 0)
        return -1;
      break;
    }
    zDone.Reset();
    zDone.p = pzPass;
    if (iState == 1)
      break;
    if (iState != 2)
      return GR_FAIL(acName, 45, "Unexpected case");
    zWork.Reset();
    // The next pass gets a copy because zDone must survive as the result if that pass finds
    // nothing more.
    if (nwCpyNbs(zDone.p, &zWork.p) != 0)
      return GR_FAIL(acName, 35, "nwCpyNbs");
  }
  // With a null ppzResult the curve stays in zDone and goes away with it.
  if (ppzResult != nullptr)
    *ppzResult = zDone.Release();
  return 0;
}

int mcRmvSeg(const double adTol[3], const NW_CURVE *pzCurve,
             NW_CURVE **ppzResult) {
  return mcRmvSeg2(adTol, pzCurve, 0, ppzResult);
}
