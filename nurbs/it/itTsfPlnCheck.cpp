/*
 * Fits the plane section between two surface points by repeated splitting. For each piece a
 * parameter curve and a space curve are made and tested against the plane and against each other.
 * If they are refused, iso curves of the surface are intersected with the plane to find a point of
 * the section, and the two halves are fitted from start to end. Accepted pieces, and those for
 * which no split point turns up, are added to the patch. A depth counter shared by the whole
 * recursion bounds it, and errors from trial evaluations are dropped back to a mark so that a
 * failed attempt leaves none behind.
 */
#include "nurbs/it/itTsfPlnCheck.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/it/itTsfPlnIntersect.h"
#include "nurbs/it/itTsfPlnInternal.h"
#include "nurbs/it/itTsfPlnSegment.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace itpln;

const char kFitName[] = "itTsfPln/st_fit_cv";
constexpr double kPi = 3.14159265358979323846;

// The search state shared by the passes of search_split_pnt.
struct SplitSearch {
    // False until a candidate has been scored; dBest means nothing before that.
    bool bScored = false;
    double dBest = 0.0;
};

// Tries the middle of the range: the surface is cut there along u, v or both, and the crossings of
// those iso curves with the plane compete for the split point. Without a result the lower and then
// the upper half is searched. On entry *piFound must be 0.
void SearchRange(NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, const double adRange[2], const IT_PLANE_DATA* pzPln,
                 const double adTol[3], double dPcPnt, double dPcUfl, const double adBox[4], int* piFound,
                 double adUv[3], double adIso[2])
{
    // Ends the recursion. From [0, 1] the widths 1, 0.5, 0.25, 0.125 and 0.0625 are tried and
    // 0.03125 is refused. The test of *piFound also makes the upper half a no-op once the lower
    // one has succeeded.
    if (*piFound != 0 || adRange[1] - adRange[0] < 0.05)
        return;
    const double p = adTol[0];
    const int32_t nMark = zb::ErrorMark();
    double adSf[4];
    SurfaceRange(pzSrf, adSf);
    const double tm = 0.5 * (adRange[0] + adRange[1]);
    double M[3] = {0.0, 0.0, 0.0}, A[3], E[3], Pa[3], Pb[3];
    // A and E are the first and last poles of the whole curve, also while a part of the range is
    // searched, so distances and scores refer to the same chord at each level.
    if (nwCvVect(pzUvCv, tm, 0, M, nullptr) != 0 || !ControlUv(pzUvCv, 0, A) ||
        !ControlUv(pzUvCv, pzUvCv->ncpnt - 1, E) || nfSfVect(pzSrf, A[0], A[1], 0, Pa, nullptr, nullptr) != 0 ||
        nfSfVect(pzSrf, E[0], E[1], 0, Pb, nullptr, nullptr) != 0) {
        zb::DropErrorsTo(nMark);
        return;
    }
    // The curve may bulge out of the surface; clamping makes sure the iso curves are taken inside
    // its range.
    const double l = std::clamp(M[0], adSf[0], adSf[1]);
    const double m = std::clamp(M[1], adSf[2], adSf[3]);
    const double Du = std::min(std::fabs(l - A[0]), std::fabs(l - E[0]));
    const double Dv = std::min(std::fabs(m - A[1]), std::fabs(m - E[1]));
    const double c2 = (A[0] - E[0]) * (A[0] - E[0]) + (A[1] - E[1]) * (A[1] - E[1]);
    // An iso line within 1e-4 of an end would mostly find that end again, so its direction is left
    // out. For ends (0, 0) and (1, 0) with middle (0.5, 0), Du is 0.5 and Dv is 0: one pass, with
    // u constant.
    const int nPass = (Du > 1e-4 ? 1 : 0) + (Dv > 1e-4 ? 1 : 0);
    if (nPass > 0) {
        // -1 stands for no iso line and is what st_fit_cv tests for.
        adIso[0] = adIso[1] = -1.0;
        const bool bL = (l >= A[0] && l < E[0]) || (l < A[0] && l >= E[0]);
        const bool bM = (m >= A[1] && m < E[1]) || (m < A[1] && m >= E[1]);
        // The direction further from the ends goes first, unless just the other line separates the
        // two ends. With Du = 0.1 and Dv = 0.3 the u line still goes first if it alone lies
        // between them.
        bool bIsoU = Du >= Dv;
        if (bL && !bM && Du > 1e-4)
            bIsoU = true;
        else if (bM && !bL && Dv > 1e-4)
            bIsoU = false;
        SplitSearch zS;
        int nFirstKept = -1;
        const ZB_TOL zPair = {dPcPnt, dPcUfl, 2.0 * dPcPnt};
        for (int iPass = 0; iPass < nPass; ++iPass, bIsoU = !bIsoU) {
            const double dIso = bIsoU ? l : m;
            NW_CURVE* pzIso = nullptr;
            if (create_iso_cv(pzSrf, bIsoU ? 1 : 0, dIso, &pzIso) != 0 || pzIso == nullptr) {
                // A point found by the first pass remains valid when the second pass stops here.
                zb::DropErrorsTo(nMark);
                return;
            }
            int32_t nPnt = 0, iInPlane = 0;
            IT_PLANE_CURVE_POINT* pzPnt = nullptr;
            const int iRc = itPlnCrv(&zPair, pzPln->plane, pzIso, &nPnt, &pzPnt, &iInPlane);
            nwFreNbs(&pzIso);
            if (iRc != 0) {
                std::free(pzPnt);
                zb::DropErrorsTo(nMark);
                return;
            }
            // Crossings inside the box and away from both piece ends.
            int nKept = 0;
            // An iso curve lying in the plane has no single crossings, so its points are ignored.
            for (int32_t k = 0; iInPlane == 0 && k < nPnt; ++k) {
                IT_PLANE_CURVE_POINT& c = pzPnt[k];
                const double u = bIsoU ? l : c.t, v = bIsoU ? c.t : m;
                // Mind the two layouts: adBox is u low, v low, u high, v high, while adSf is u
                // low, u high, v low, v high. A point at Pa or Pb would leave one half without
                // length and the other as long as before.
                if (u < adBox[0] || u > adBox[2] || v < adBox[1] || v > adBox[3] || Dist3(c.pnt, Pa) <= p ||
                    Dist3(c.pnt, Pb) <= p)
                    continue;
                c.u = u;
                c.v = v;
                // Compacts in place; nKept never exceeds k, so no unread entry is overwritten.
                pzPnt[nKept++] = c;
            }
            for (int k = 0; k < nKept; ++k) {
                const double X[3] = {pzPnt[k].u, pzPnt[k].v, 0.0};
                if (iPass == 1) {
                    // A single crossing in the second pass beats whatever the first pass scored,
                    // unless that one had a single crossing too; then the scores decide.
                    if (nKept == 1 && nFirstKept != 1) {
                        *piFound = 1;
                        adUv[0] = X[0];
                        adUv[1] = X[1];
                        adUv[2] = 0.0;
                        adIso[0] = bIsoU ? dIso : -1.0;
                        adIso[1] = bIsoU ? -1.0 : dIso;
                        break;
                    }
                    // The reverse case: the first pass had one clear crossing, so several in the
                    // second cannot replace it.
                    if (nFirstKept == 1 && nKept > 1 && *piFound != 0)
                        break;
                }
                double s = 0.0;
                project_on_chord(A, E, X, nullptr, &s);
                // Among several crossings, those more than a tenth of the chord beyond either end
                // are passed over.
                if (nKept > 1 && (s < -0.1 || s > 1.1))
                    continue;
                // The lower the score, the better. dA is 0 for a point on the chord between the
                // ends and 1 where the angle is 0. With A = (0, 0), E = (1, 0), X = (0.5, 0.5) and
                // middle (0.5, 0), dA is 0.5, dD is 0.25 * 1.5 = 0.375, and the sum is 0.875.
                const double dA = 1.0 - st_CalcVertexAngle(A, E, X) / kPi;
                const double dd = (X[0] - l) * (X[0] - l) + (X[1] - m) * (X[1] - m);
                // A closed piece has no chord to scale by.
                const double dD = c2 > 0.0 ? dd / c2 * (std::max(s, 1.0 - s) + 1.0) : 0.0;
                if (!zS.bScored || dA + dD < zS.dBest) {
                    zS.bScored = true;
                    zS.dBest = dA + dD;
                    *piFound = 1;
                    adUv[0] = X[0];
                    adUv[1] = X[1];
                    adUv[2] = 0.0;
                    // The line is recorded just when it is crossed once. With several crossings
                    // the section may come back over it, so the halves must not be confined to its
                    // sides.
                    if (nKept == 1) {
                        adIso[0] = bIsoU ? dIso : -1.0;
                        adIso[1] = bIsoU ? -1.0 : dIso;
                    }
                }
            }
            std::free(pzPnt);
            if (iPass == 0)
                nFirstKept = nKept;
        }
    }
    if (*piFound == 0) {
        const double adLo[2] = {adRange[0], tm}, adHi[2] = {tm, adRange[1]};
        SearchRange(pzSrf, pzUvCv, adLo, pzPln, adTol, dPcPnt, dPcUfl, adBox, piFound, adUv, adIso);
        SearchRange(pzSrf, pzUvCv, adHi, pzPln, adTol, dPcPnt, dPcUfl, adBox, piFound, adUv, adIso);
    }
}

} // namespace

extern "C" {

// Compares the step (u, v), taken into space as T, with the section direction M = (Su x Sv) x
// plane normal. Nothing is normalised, so dThr applies to a product that grows with the vector
// lengths. For Su = (1, 0, 0), Sv = (0, 0, 1) and normal (0, 0, 1), M is (-1, 0, 0); the step (1,
// 0) gives -1, which is against for a dThr below 1. Where the surface touches the plane M vanishes
// and the result is undecided.
int st_CalcDirectionCode(double dThr, const double adNormal[3], const double adSu[3], const double adSv[3],
                         const double adUv[3])
{
    double T[3], N[3], M[3];
    for (int k = 0; k < 3; ++k)
        T[k] = adUv[0] * adSu[k] + adUv[1] * adSv[k];
    N[0] = adSu[1] * adSv[2] - adSu[2] * adSv[1];
    N[1] = adSu[2] * adSv[0] - adSu[0] * adSv[2];
    N[2] = adSu[0] * adSv[1] - adSu[1] * adSv[0];
    M[0] = N[1] * adNormal[2] - N[2] * adNormal[1];
    M[1] = N[2] * adNormal[0] - N[0] * adNormal[2];
    M[2] = N[0] * adNormal[1] - N[1] * adNormal[0];
    const double d = Dot3(M, T);
    if (d > dThr)
        return IT_DIR_ALONG;
    if (d < -dThr)
        return IT_DIR_AGAINST;
    return IT_DIR_UNDECIDED;
}

// The angle at V between the directions to A and E, from 0 to pi, in the (u, v) plane; third
// components are ignored. If V coincides with an end the result is 0, which the split search rates
// worst.
double st_CalcVertexAngle(const double adA[3], const double adE[3], const double adV[3])
{
    const double a[2] = {adA[0] - adV[0], adA[1] - adV[1]};
    const double e[2] = {adE[0] - adV[0], adE[1] - adV[1]};
    const double la = std::hypot(a[0], a[1]), le = std::hypot(e[0], e[1]);
    if (la == 0.0 || le == 0.0)
        return 0.0;
    // Rounding can push the quotient just past 1, where acos has no value.
    const double c = std::clamp((a[0] * e[0] + a[1] * e[1]) / (la * le), -1.0, 1.0);
    return std::acos(c);
}

// Shortens the iso curve to the stretch between the ends of the parameter curve. The curve is
// replaced in place; if a break fails, *ppzIso still holds a curve, possibly already cut at its
// upper end.
int st_TrimIsoCv(NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, int iIsoU, const double adTol[3], NW_CURVE** ppzIso)
{
    static const char kName[] = "st_TrimIsoCv";
    if (pzSrf == nullptr || pzUvCv == nullptr || ppzIso == nullptr || *ppzIso == nullptr || pzUvCv->ncpnt < 1)
        return zb::Fail(kName, 1, "null pointer");
    na::ThreadTolScope zKeep;
    const double adPair[2] = {adTol[0] / 2.0, adTol[1]};
    nfSetTol(adPair, adTol[2] / 2.0);
    const ZB_TOL zTol = {adPair[0], adPair[1], adTol[2] / 2.0};
    double adSf[4];
    SurfaceRange(pzSrf, adSf);
    const int k = iIsoU != 0 ? 1 : 0;  // the parameter the iso curve runs with
    // The range comes as u low, u high, v low, v high, so k = 1 reads entries 2 and 3.
    const double lo = adSf[2 * k], hi = adSf[2 * k + 1];
    double at[2];
    int n = 0;
    for (int iEnd = 0; iEnd < 2; ++iEnd) {
        double X[3];
        if (!ControlUv(pzUvCv, iEnd == 0 ? 0 : pzUvCv->ncpnt - 1, X))
            return zb::Fail(kName, 2, "zero weight");
        // An end on or near the border of the range needs no cut, as the iso curve stops there by
        // itself.
        if (!(X[k] > lo + 1e-4 && X[k] < hi - 1e-4))
            continue;
        double S[3], F[3], t = 0.0, d = 0.0;
        int iEndFlg = 0;
        if (const int iRc = nfSfVect(pzSrf, X[0], X[1], 0, S, nullptr, nullptr))
            return iRc;
        // The cut parameter comes from projecting the surface point of this end onto the iso
        // curve.
        if (const int iRc = nwCvPrp0(*ppzIso, S, F, &t, &d, &iEndFlg))
            return iRc;
        at[n++] = t;
    }
    if (n == 2 && at[0] > at[1])
        std::swap(at[0], at[1]);
    // Which side of each cut to keep: with one cut, the side the other end lies on.
    const NW_CURVE* c = *ppzIso;
    const double t0 = c->knot[c->mord - 1], t1 = c->knot[c->ncpnt];
    double tLo = t0, tHi = t1;
    if (n == 2) {
        tLo = at[0];
        tHi = at[1];
    } else if (n == 1) {
        // ControlUv has already succeeded for both ends in the loop above. Example: range 0 to 1,
        // ends at 0 and 0.4. The cut belongs to the second end, the other end is lower, so tHi
        // becomes the cut and the lower part is kept.
        double X0[3], X1[3];
        ControlUv(pzUvCv, 0, X0);
        ControlUv(pzUvCv, pzUvCv->ncpnt - 1, X1);
        const bool bFirstCut = X0[k] > lo + 1e-4 && X0[k] < hi - 1e-4;
        const double dCut = bFirstCut ? X0[k] : X1[k], dOther = bFirstCut ? X1[k] : X0[k];
        // Iso curves run with the surface parameter.
        if (dOther > dCut)
            tLo = at[0];
        else
            tHi = at[0];
    }
    // A cut at either end of the curve is skipped, since it would split off an empty piece.
    if (tHi < t1 - zTol.undflw && tHi > t0 + zTol.undflw) {
        NW_CURVE *pzA = nullptr, *pzB = nullptr;
        if (const int iRc = nwBrkNb2(&zTol, tHi, *ppzIso, &pzA, &pzB))
            return iRc;
        nwFreNbs(&pzB);
        nwFreNbs(ppzIso);
        *ppzIso = pzA;
    }
    // Read again because the upper cut may have freed the curve behind c. tLo is used unchanged,
    // which relies on the break keeping the parameters.
    const NW_CURVE* c2 = *ppzIso;
    if (tLo > c2->knot[c2->mord - 1] + zTol.undflw && tLo < c2->knot[c2->ncpnt] - zTol.undflw) {
        NW_CURVE *pzA = nullptr, *pzB = nullptr;
        if (const int iRc = nwBrkNb2(&zTol, tLo, *ppzIso, &pzA, &pzB))
            return iRc;
        nwFreNbs(&pzA);
        nwFreNbs(ppzIso);
        *ppzIso = pzB;
    }
    return 0;
}

// Returns 1 if the piece can be kept, 0 if it should be split. Missing input and failed surface or
// curve evaluations count as 0. The samples at 0.1 to 0.9 presume a parameter curve running over
// [0, 1].
int check_inter_cv(NF_SURFACE* pzSrf, const IT_PLANE_DATA* pzPln, const NW_CURVE* pzXyzCv, const NW_CURVE* pzUvCv,
                   int iLineFlg, const double adTol[3], int* piErr)
{
    if (piErr != nullptr)
        *piErr = 0;
    if (pzSrf == nullptr || pzPln == nullptr || pzXyzCv == nullptr || pzUvCv == nullptr)
        return 0;
    const double p = adTol[0], z = adTol[1], f = adTol[2], d = f / 2.0;
    const int32_t nMark = zb::ErrorMark();
    double adSf[4];
    SurfaceRange(pzSrf, adSf);
    // Entry 0 is unused, so P[i] belongs to parameter 0.1 * i.
    double P[10][3];
    bool bOnPlane = true;
    for (int i = 1; i <= 9; ++i) {
        double X[3] = {0.0, 0.0, 0.0};
        if (nwCvVect(pzUvCv, 0.1 * i, 0, X, nullptr) != 0) {
            zb::DropErrorsTo(nMark);
            return 0;
        }
        if (X[0] < adSf[0] || X[0] > adSf[1] || X[1] < adSf[2] || X[1] > adSf[3])
            return 0;
        if (nfSfVect(pzSrf, X[0], X[1], 0, P[i], nullptr, nullptr) != 0) {
            zb::DropErrorsTo(nMark);
            return 0;
        }
        if (plane_dist(pzPln, P[i], d, nullptr) == 0)
            bOnPlane = false;
    }
    if (!bOnPlane)
        return 0;
    // For a straight iso piece the plane test is enough; the space curve is not compared.
    if (iLineFlg == IT_SEG_ISO_U || iLineFlg == IT_SEG_ISO_V)
        return 1;
    na::ThreadTolScope zKeep;
    // The point tolerance must not exceed the allowed distance d: with p = 0.01 and f = 0.008, p /
    // 2 is 0.005 but d is 0.004, so 0.004 is set.
    const double adPair[2] = {std::min(p / 2.0, d), z};
    nfSetTol(adPair, d);
    int iResult = 1;
    for (int i = 2; i <= 8; i += 2) {
        double F[3], t = 0.0, dist = 0.0;
        int iEnd = 0;
        const int32_t nTry = zb::ErrorMark();
        // The first projection starts from the same parameter on the space curve. If it fails or
        // ends too far away, the one without a start value decides.
        if (nwCvPrp1(pzXyzCv, P[i], 0.1 * i, F, &t, &dist, &iEnd) != 0 || dist > d) {
            zb::DropErrorsTo(nTry);
            if (nwCvPrp0(pzXyzCv, P[i], F, &t, &dist, &iEnd) != 0) {
                zb::DropErrorsTo(nTry);
                // A failed projection ends the comparison with the piece still accepted; a
                // measured distance above d is what refuses it.
                break;
            }
        }
        if (dist > d) {
            iResult = 0;
            break;
        }
    }
    return iResult;
}

// Does nothing when *piFound is already set. A split point that cannot be evaluated on the surface
// is withdrawn again, so a found point comes with a valid adPnt.
void search_split_pnt(NF_SURFACE* pzSrf, const NW_CURVE* pzUvCv, const double adRange[2], const IT_PLANE_DATA* pzPln,
                      const double adTol[3], double dPcPnt, double dPcUfl, const double adBox[4], int* piFound,
                      double adUv[3], double adPnt[3], double adIso[2])
{
    if (pzSrf == nullptr || pzUvCv == nullptr || adRange == nullptr || pzPln == nullptr || piFound == nullptr ||
        *piFound != 0 || pzUvCv->ncpnt < 1)
        return;
    SearchRange(pzSrf, pzUvCv, adRange, pzPln, adTol, dPcPnt, dPcUfl, adBox, piFound, adUv, adIso);
    if (*piFound != 0) {
        const int32_t nMark = zb::ErrorMark();
        if (nfSfVect(pzSrf, adUv[0], adUv[1], 0, adPnt, nullptr, nullptr) != 0) {
            zb::DropErrorsTo(nMark);
            *piFound = 0;
        }
    }
}

// Fits one piece and calls itself for the halves. Pieces added before a failure stay on the patch.
// A half that stops at the depth limit returns 100, which its parent reports as 1.
int st_fit_cv(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, int iLineOk, int iOnBoundary, const double adTol[3],
              double dPcPnt, double dPcUfl, double dDistTol, const double adUv0[3], const double adUv1[3],
              const double adP0[3], const double adP1[3], const double adSu0[3], const double adSv0[3],
              const double adSu1[3], const double adSv1[3], const double adBox[4], int* piDepth, int* piDirCode)
{
    if (pzPatch == nullptr || pzPatch->surf == nullptr || piDepth == nullptr || piDirCode == nullptr)
        return zb::Fail(kFitName, 3, "null pointer");
    if (*piDepth >= IT_FIT_MAX_DEPTH)
        return 100;
    // Counts down again on each return, so both halves of a split start from the same depth.
    struct Depth {
        int* p;
        explicit Depth(int* q) : p(q) { ++*p; }
        ~Depth() { --*p; }
    } zDepth(piDepth);
    NF_SURFACE* s = pzPatch->surf;
    const double z = adTol[1];

    double T0[3], T1[3];
    int iLine = IT_SEG_CUBIC;
    // T0, T1 and the line kind come out of this call and are needed by create_ms_cv and the check,
    // hence the order.
    NW_CURVE* pzUv = create_ps_cv(s, pzPln, adUv0, adUv1, adP0, adP1, adSu0, adSv0, adSu1, adSv1, iLineOk,
                                  iOnBoundary, adTol, dPcPnt, dPcUfl, dDistTol, T0, T1, &iLine, piDirCode);
    if (pzUv == nullptr)
        return zb::Fail(kFitName, 4, "error in create_ps_cv()");
    NW_CURVE* pzXyz = create_ms_cv(s, adP0, T0, adP1, T1, pzUv, iLine, adTol);
    if (pzXyz == nullptr) {
        nwFreNbs(&pzUv);
        return zb::Fail(kFitName, 5, "error in create_ms_cv()");
    }
    int iErr = 0;
    const int iOk = check_inter_cv(s, pzPln, pzXyz, pzUv, iLine, adTol, &iErr);
    if (iErr != 0) {
        nwFreNbs(&pzUv);
        nwFreNbs(&pzXyz);
        return 100;
    }
    int iFound = 0;
    double adUvS[3] = {0.0, 0.0, 0.0}, adPS[3] = {0.0, 0.0, 0.0}, adIso[2] = {-1.0, -1.0};
    if (iOk == 0) {
        const double adRange[2] = {pzUv->knot[0], pzUv->knot[pzUv->mord + pzUv->ncpnt - 1]};
        search_split_pnt(s, pzUv, adRange, pzPln, adTol, dPcPnt, dPcUfl, adBox, &iFound, adUvS, adPS, adIso);
    }
    // Once add_inter_cv succeeds the patch holds both curves; until then they are freed here.
    if (iFound == 0) {
        // Accepted, or no better point to split at: keep the piece.
        if (add_inter_cv(pzPatch, pzUv, pzXyz) != 0) {
            nwFreNbs(&pzUv);
            nwFreNbs(&pzXyz);
            return zb::Fail(kFitName, 5, "error in add_inter_cv()");
        }
        return 0;
    }
    nwFreNbs(&pzUv);
    nwFreNbs(&pzXyz);
    double Su[3], Sv[3], S[3];
    // The same point and derivatives end the first half and start the second, so the two meet
    // exactly.
    if (nfSfVect(s, adUvS[0], adUvS[1], 3, S, Su, Sv) != 0)
        return zb::Fail(kFitName, 2, "error in nfSfVect()");

    // Each half stays on its side of the iso line that gave the split point.
    double adBox1[4] = {adBox[0], adBox[1], adBox[2], adBox[3]};
    double adBox2[4] = {adBox[0], adBox[1], adBox[2], adBox[3]};
    // Confines the halves when the piece clearly crosses the iso line. From u = 0.2 to 0.8 with
    // the line at 0.5 and a box of 0 to 1, the first half gets 0 to 0.5 and the second 0.5 to 1.
    auto Confine = [&](int k, double dIso) {
        // k 0: u (box entries 0 and 2), 1: v (entries 1 and 3).
        if (dIso == -1.0 || !(adBox[k] < dIso - z))
            return false;
        if (adUv0[k] < dIso - z && adUv1[k] > dIso + z) {
            adBox1[k + 2] = dIso;
            adBox2[k] = dIso;
            return true;
        }
        // The piece runs downwards, so the first half takes the upper part of the box.
        if (adUv0[k] > dIso + z && adUv1[k] < dIso - z) {
            adBox1[k] = dIso;
            adBox2[k + 2] = dIso;
            return true;
        }
        return false;
    };
    if (!Confine(0, adIso[0]))
        Confine(1, adIso[1]);
    // The halves are fitted with the line option off. The first is finished before the second
    // starts, which keeps the pieces in order along the section and carries the direction code
    // forward.
    if (st_fit_cv(pzPatch, pzPln, 0, iOnBoundary, adTol, dPcPnt, dPcUfl, dDistTol, adUv0, adUvS, adP0, S, adSu0,
                  adSv0, Su, Sv, adBox1, piDepth, piDirCode) != 0 ||
        st_fit_cv(pzPatch, pzPln, 0, iOnBoundary, adTol, dPcPnt, dPcUfl, dDistTol, adUvS, adUv1, S, adP1, Su, Sv,
                  adSu1, adSv1, adBox2, piDepth, piDirCode) != 0)
        return zb::Fail(kFitName, 1, "error in st_fit_cv()");
    return 0;
}

} // extern "C"
