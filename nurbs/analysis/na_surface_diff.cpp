/*
 * Evaluates position, derivatives up to second order and curvature of a NURBS surface at a
 * parameter pair. If the surface carries a polynomial form in plsurf, the parameters are mapped to
 * a patch and a local value there; otherwise the knot spans serve. Either way gives six
 * homogeneous 4-vectors, which one conversion divides by the weight into 3D vectors, and the
 * curvature functions build the two fundamental forms from these. The point and tangent functions
 * try nfSfVect first and fall back on nfGtPtVc, dropping the error entries of attempts that a
 * later one makes good.
 */
#include "nurbs/analysis/na_surface_diff.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_basis_diff.h"
#include "nurbs/analysis/na_sample_grid.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_poly.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vector.h"

#include <algorithm>

using namespace na;

namespace {

// Accepts null, so the clearing loops below can run before the arguments are checked.
inline void Zero3(double* a)
{
    if (a != nullptr)
        a[0] = a[1] = a[2] = 0.0;
}

// Copies the tolerances by value, so the evaluator gets a local record and not the thread's own.
ZB_TOL ThreadPair()
{
    const ZB_TOL* pz = zbGetThreadTol();
    return ZB_TOL{pz->pnttol, pz->undflw, pz->fittol};
}

using zb::Fail;

// The order, degree + 1, thus lies between 2 and ZB_MAXORD; nfPLdiffPatch hands that order to the
// patch evaluator.
bool BadDegree(int32_t d)
{
    return d < 1 || d > ZB_MAXORD - 1;
}

// Moves x onto [a, b] when it lies outside by less than e; false further out.
bool Snap(double e, double a, double b, double* x)
{
    // The distance must be strictly below e: on [0, 1] with e = 0.01, 1.005 becomes 1, while 1.02
    // is refused and left unchanged.
    if (*x < a) {
        if (!(a - *x < e))
            return false;
        *x = a;
    } else if (*x > b) {
        if (!(*x - b < e))
            return false;
        *x = b;
    }
    // A NaN fails both comparisons above and would count as inside; it is unequal to itself, so it
    // is refused here.
    return *x == *x;
}

inline bool Unit(const double* v, double dTol, double* out)
{
    return hxVecUnt(dTol, v, out) == 0;
}

} // namespace

extern "C" {

int nfSfDiff(const NF_SURFACE* pzSrf, double u, double v, double adS[3], double adSu[3], double adSv[3],
             double adSuu[3], double adSvv[3], double adSuv[3])
{
    // This order, with the mixed derivative last, is also the layout of Q and P. Clearing first
    // means that a failed call leaves zeros and not old values.
    double* const aOut[6] = {adS, adSu, adSv, adSuu, adSvv, adSuv};
    for (double* p : aOut)
        Zero3(p);
    if (pzSrf == nullptr)
        return Fail("nfSfDiff", 1, "No input NURBS surface ?");
    double Q[24], P[18];
    int32_t iURat = pzSrf->uratflg, iVRat = pzSrf->vratflg;
    if (pzSrf->plsurf != nullptr) {
        if (nfPLdiff(pzSrf, u, v, Q) != 0)
            return Fail("nfSfDiff", 2, "err in nfPLdiff()");
        // The polynomial form has rational flags of its own, which replace those of the surface
        // here.
        iURat = pzSrf->plsurf->uratflg;
        iVRat = pzSrf->plsurf->vratflg;
    } else {
        // Both forms take a parameter within undflw outside the range as
        // the range end, so the result does not depend on a cached form.
        if (pzSrf->uknot != nullptr && pzSrf->vknot != nullptr && pzSrf->uord >= 1 && pzSrf->vord >= 1 &&
            pzSrf->ucpnt >= pzSrf->uord && pzSrf->vcpnt >= pzSrf->vord) {
            // The valid range runs from knot[ord - 1] to knot[cpnt], so from knot 3 to knot 6 for
            // order 4 with 6 control points. Snap's result is not used: a parameter further out
            // goes to nfDBdiff unchanged.
            const double e = zbGetUflTol();
            Snap(e, pzSrf->uknot[pzSrf->uord - 1], pzSrf->uknot[pzSrf->ucpnt], &u);
            Snap(e, pzSrf->vknot[pzSrf->vord - 1], pzSrf->vknot[pzSrf->vcpnt], &v);
        }
        if (nfDBdiff(pzSrf, u, v, Q, Q + 4, Q + 8, Q + 12, Q + 16, Q + 20) != 0)
            return Fail("nfSfDiff", 3, "err in nfDBdiff()");
    }
    if (st_ConvertQToP(pzSrf->uord, pzSrf->vord, iURat, iVRat, Q, P) != 0)
        return Fail("nfSfDiff", 4, "err in st_ConvertQToP()");
    // The results are copied only now, after each step has succeeded, so no partly filled set gets
    // out.
    for (int m = 0; m < 6; ++m)
        Copy3(aOut[m], P + 3 * m);
    return 0;
}

// Does the work of nfSfDiff for a patch or knot span already known, so there is no search and no
// snapping. Failures are filed under nfSfDiff with the same codes; the texts of codes 2 and 3 name
// the patch routines.
int nfSfDiffPatch(const NF_SURFACE* pzSrf, int32_t iu, int32_t iv, double uu, double vv, double adS[3],
                  double adSu[3], double adSv[3], double adSuu[3], double adSvv[3], double adSuv[3])
{
    double* const aOut[6] = {adS, adSu, adSv, adSuu, adSvv, adSuv};
    for (double* p : aOut)
        Zero3(p);
    if (pzSrf == nullptr)
        return Fail("nfSfDiff", 1, "No input NURBS surface ?");
    double Q[24], P[18];
    if (pzSrf->plsurf != nullptr) {
        if (nfPLdiffPatch(pzSrf, iu, iv, uu, vv, Q) != 0)
            return Fail("nfSfDiff", 2, "err in nfPLdiffPatch()");
    } else if (nfDBdiffPatch(pzSrf, iu, iv, uu, vv, Q, Q + 4, Q + 8, Q + 12, Q + 16, Q + 20) != 0) {
        return Fail("nfSfDiff", 3, "err in nfDBdiffPatch()");
    }
    if (st_ConvertQToP(pzSrf->uord, pzSrf->vord, pzSrf->uratflg, pzSrf->vratflg, Q, P) != 0)
        return Fail("nfSfDiff", 4, "err in st_ConvertQToP()");
    for (int m = 0; m < 6; ++m)
        Copy3(aOut[m], P + 3 * m);
    return 0;
}

// Each group of four in adQ holds three coordinates multiplied by the weight, then the weight or
// its derivative. The arrays must not overlap, because Q is read again after parts of P are
// written.
int st_ConvertQToP(int32_t uord, int32_t vord, int32_t uratflg, int32_t vratflg, const double adQ[24],
                   double adP[18])
{
    const double w = adQ[3];
    // The negated comparison refuses a NaN weight along with one near zero. It applies to
    // non-rational input too, although nothing is divided by the weight there.
    if (!(std::fabs(w) >= zbGetUflTol()))
        return Fail("st_ConvertQToP", 1, "zero weight.");
    const double *Q = adQ, *Qu = adQ + 4, *Qv = adQ + 8, *Quu = adQ + 12, *Qvv = adQ + 16, *Quv = adQ + 20;
    double *P = adP, *Pu = adP + 3, *Pv = adP + 6, *Puu = adP + 9, *Pvv = adP + 12, *Puv = adP + 15;
    if (uratflg != 0 || vratflg != 0) {
        for (int k = 0; k < 3; ++k) {
            P[k] = Q[k] / w;
            // Follows from Q = w P, whose derivative is Qu = w Pu + wu P, with wu in Qu[3]. For Q
            // = 4, w = 2, Qu = 3 and wu = 1, P is 2 and Pu is (3 - 1 * 2) / 2 = 0.5.
            Pu[k] = (Qu[k] - Qu[3] * P[k]) / w;
            Pv[k] = (Qv[k] - Qv[3] * P[k]) / w;
        }
        for (int k = 0; k < 3; ++k) {
            // Differentiating again gives the term 2 wu Pu; in the mixed derivative it splits into
            // wu Pv + wv Pu. The first derivatives are reused, so they must be finished by now.
            Puu[k] = (Quu[k] - Quu[3] * P[k] - 2.0 * Qu[3] * Pu[k]) / w;
            Pvv[k] = (Qvv[k] - Qvv[3] * P[k] - 2.0 * Qv[3] * Pv[k]) / w;
            Puv[k] = (Quv[k] - Quv[3] * P[k] - Qu[3] * Pv[k] - Qv[3] * Pu[k]) / w;
        }
    } else {
        // The source steps by 4 and the target by 3, which drops the weight column.
        for (int m = 0; m < 6; ++m)
            Copy3(adP + 3 * m, adQ + 4 * m);
    }
    if (uord == 2)
        Zero3(Puu);
    if (vord == 2)
        Zero3(Pvv);
    return 0;
}

// Finds the patch that holds (u, v) and the position inside it from 0 to 1: u = 3 in a patch from
// 2 to 4 gives 0.5. The four outputs are written together at the end, so a failure leaves them
// alone.
int nfGetIsPol(const NF_SURFACE* pzSrf, double u, double v, int32_t* piU, int32_t* piV, double* pdUU, double* pdVV)
{
    static const char* const kName = "nfPLdiff";
    if (pzSrf == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    if (piU == nullptr || piV == nullptr)
        return Fail(kName, 2, "uidx or vidx is NULL");
    if (pdUU == nullptr || pdVV == nullptr)
        return Fail(kName, 3, "uu or vv is NULL");
    const NF_POLYSURFACE* pol = pzSrf->plsurf;
    if (pol == nullptr || pol->pch == nullptr)
        return Fail(kName, 4, "surface without polynomials.");
    if (BadDegree(pol->udeg))
        return Fail(kName, 5, "u degree out of range.");
    if (BadDegree(pol->vdeg))
        return Fail(kName, 6, "v degree out of range.");
    if (pol->useg <= 0)
        return Fail(kName, 7, "No patches in u ?");
    if (pol->vseg <= 0)
        return Fail(kName, 8, "No patches in v ?");
    const double e = zbGetUflTol();
    const int32_t nu = pol->useg, nv = pol->vseg;
    // The u index runs fastest: with 3 patches in u, At(1, 2) is element 1 + 2 * 3 = 7. The cast
    // makes the product 64 bits wide where size_t is.
    auto At = [&](int32_t i, int32_t j) -> const NF_POLYPATCH& { return pol->pch[i + static_cast<size_t>(j) * nu]; };
    // Ranges in u are read from the first row and ranges in v from the first column, so the
    // patches must form a grid with common breakpoints.
    if (!Snap(e, At(0, 0).ubgn, At(nu - 1, 0).uend, &u))
        return Fail(kName, 9, "given u out of range.");
    if (!Snap(e, At(0, 0).vbgn, At(0, nv - 1).vend, &v))
        return Fail(kName, 10, "given v out of range.");
    int32_t lower = 0, upper = nu, mid = nu / 2;
    // Bisection that stops when one patch is left. With 3 patches and u in the last, (lower,
    // upper, mid) goes (0, 3, 1), (1, 3, 2), (2, 3, 2) and yields 2. A u on an inner boundary
    // belongs to the patch that begins there; the end of the whole range stays in the last patch
    // with local value 1.
    while (lower != mid) {
        if (u >= At(mid, 0).ubgn)
            lower = mid;
        else
            upper = mid;
        mid = (lower + upper) / 2;
    }
    const int32_t iu = lower;
    lower = 0, upper = nv, mid = nv / 2;
    while (lower != mid) {
        if (v >= At(0, mid).vbgn)
            lower = mid;
        else
            upper = mid;
        mid = (lower + upper) / 2;
    }
    const int32_t iv = lower;
    const NF_POLYPATCH& pu = At(iu, 0);
    const NF_POLYPATCH& pv = At(0, iv);
    // The patch width is the divisor below, so a width under e or a NaN must stop here.
    if (!(pu.uend - pu.ubgn >= e))
        return Fail(kName, 11, "u parameter range degenerated?");
    if (!(pv.vend - pv.vbgn >= e))
        return Fail(kName, 12, "v parameter range degenerated?");
    *piU = iu;
    *piV = iv;
    *pdUU = (u - pu.ubgn) / (pu.uend - pu.ubgn);
    *pdVV = (v - pv.vbgn) / (pv.vend - pv.vbgn);
    return 0;
}

// Shares the name nfPLdiff with nfGetIsPol on the error stack but numbers its errors differently:
// 7 is a bad u index here and a missing patch count there, so read the text with the code.
int nfPLdiffPatch(const NF_SURFACE* pzSrf, int32_t iu, int32_t iv, double uu, double vv, double adQ[24])
{
    static const char* const kName = "nfPLdiff";
    if (pzSrf == nullptr || adQ == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    const NF_POLYSURFACE* pol = pzSrf->plsurf;
    if (pol == nullptr || pol->pch == nullptr)
        return Fail(kName, 2, "surface without polynomials.");
    if (BadDegree(pol->udeg))
        return Fail(kName, 3, "u degree out of range.");
    if (BadDegree(pol->vdeg))
        return Fail(kName, 4, "v degree out of range.");
    if (pol->useg <= 0)
        return Fail(kName, 5, "No patches in u ?");
    if (pol->vseg <= 0)
        return Fail(kName, 6, "No patches in v ?");
    if (iu < 0 || iu >= pol->useg)
        return Fail(kName, 7, "u index out of range.");
    if (iv < 0 || iv >= pol->vseg)
        return Fail(kName, 8, "v index out of range.");
    const double e = zbGetUflTol();
    // The tolerance applies to the local scale from 0 to 1, not to the surface's own parameters.
    // What it lets through is clamped below before evaluation.
    if (!(uu >= -e && uu <= 1.0 + e))
        return Fail(kName, 9, "uu is out of range.");
    if (!(vv >= -e && vv <= 1.0 + e))
        return Fail(kName, 10, "vv is out of range.");
    const NF_POLYPATCH& p = pol->pch[iu + static_cast<size_t>(iv) * pol->useg];
    const double du = p.uend - p.ubgn, dv = p.vend - p.vbgn;
    if (!(du >= e))
        return Fail(kName, 11, "u parameter range degenerated?");
    if (!(dv >= e))
        return Fail(kName, 12, "v parameter range degenerated?");
    uu = std::min(1.0, std::max(0.0, uu));
    vv = std::min(1.0, std::max(0.0, vv));
    const int iRational = pol->uratflg != 0 || pol->vratflg != 0;
    // The chain rule brings in 1 / du for each derivative in u, as uu covers the patch width du in
    // one unit: for a patch 2 wide the factors are 0.5 for Su and 0.25 for Suu. The evaluator's
    // code is returned as it is, with no entry added here.
    return nfEvalPolyPatch(&p, iRational, pol->udeg + 1, pol->vdeg + 1, uu, vv, 1.0 / du, 1.0 / (du * du), 1.0 / dv,
                           1.0 / (du * dv), 1.0 / (dv * dv), adQ, adQ + 4, adQ + 8, adQ + 12, adQ + 16, adQ + 20);
}

// Code 2 means the patch search failed and code 3 the evaluation.
int nfPLdiff(const NF_SURFACE* pzSrf, double u, double v, double adQ[24])
{
    if (pzSrf == nullptr)
        return Fail("nfPLdiff", 1, "No input NURBS surface ?");
    int32_t iu = 0, iv = 0;
    double uu = 0.0, vv = 0.0;
    if (nfGetIsPol(pzSrf, u, v, &iu, &iv, &uu, &vv) != 0)
        return Fail("nfPLdiff", 2, "error in nfGetIsPol()");
    if (nfPLdiffPatch(pzSrf, iu, iv, uu, vv, adQ) != 0)
        return Fail("nfPLdiff", 3, "error in nfPLdiffPatch()");
    return 0;
}

// With iSnap set, a parameter moves only if it lies less than dSnapTol outside; without it, any
// distance is clamped. On a range 0 to 1 with tolerance 0.01, 1.02 stays in the first mode and
// becomes 1 in the second. The result is 0 whether or not something moved; piSnapped tells which.
int st_SnapSfParam(const double adPair[2], const NF_SURFACE* pzSrf, int iSnap, double dSnapTol, double* pdU,
                   double* pdV, int* piSnapped)
{
    (void)adPair;
    // Cleared before the range lookup, so it reads 0 after a failure too.
    if (piSnapped != nullptr)
        *piSnapped = 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (pdU == nullptr || pdV == nullptr || gn_GetSurfParamRange(pzSrf, &u0, &u1, &v0, &v1) != 0)
        return 1;
    bool bMoved = false;
    auto Move = [&](double* x, double a, double b) {
        double y = *x;
        if (iSnap) {
            if (y < a && a - y < dSnapTol)
                y = a;
            else if (y > b && y - b < dSnapTol)
                y = b;
        } else {
            y = std::min(b, std::max(a, y));
        }
        if (y != *x) {
            *x = y;
            bMoved = true;
        }
    };
    Move(pdU, u0, u1);
    Move(pdV, v0, v1);
    if (piSnapped != nullptr)
        *piSnapped = bMoved ? 1 : 0;
    return 0;
}

// Makes up to three attempts: nfSfVect as asked, nfSfVect with corrected parameters, then
// nfGtPtVc. A reqflg of 0 asks for the point alone, 1 adds Su, 2 adds Sv and 3 adds both.
int st_PolynomialSfVect(const double adPair[2], int iSnap, double dSnapTol, const NF_SURFACE* pzSrf, double u,
                        double v, int reqflg, double adP[3], double adSu[3], double adSv[3])
{
    // Local results, so that only what the request names reaches the caller
    // whichever evaluator answers.
    double p[3] = {0, 0, 0}, du[3] = {0, 0, 0}, dv[3] = {0, 0, 0};
    auto Hand = [&] {
        Copy3(adP, p);
        if (reqflg == 1 || reqflg == 3)
            Copy3(adSu, du);
        if (reqflg == 2 || reqflg == 3)
            Copy3(adSv, dv);
        return 0;
    };
    // Marks the error stack on entry, so that entries from failed attempts can be dropped without
    // touching the caller's earlier ones.
    const int32_t nMark = ErrorMark();
    if (nfSfVect(pzSrf, u, v, reqflg, p, du, dv) == 0)
        return Hand();
    int iSnapped = 0;
    // The correction changes the local u and v, so nfGtPtVc below also works with the moved
    // values. If nothing moved, a second try with the same input is skipped.
    if (st_SnapSfParam(adPair, pzSrf, iSnap, dSnapTol, &u, &v, &iSnapped) == 0 && iSnapped) {
        DropErrorsTo(nMark);
        if (nfSfVect(pzSrf, u, v, reqflg, p, du, dv) == 0)
            return Hand();
    }
    DropErrorsTo(nMark);
    // This check can wait until here because adPair is first read for nfGtPtVc; a null adPair does
    // not matter when nfSfVect has answered.
    if (adPair == nullptr || pzSrf == nullptr || reqflg < 0 || reqflg > 3)
        return Fail("st_PolynomialSfVect", 1, "nfGtPtVc");
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    const int iRet = nfGtPtVc(&zTol, reqflg, u, v, pzSrf, p, du, dv);
    if (iRet != 0)
        return Fail("st_PolynomialSfVect", iRet, "nfGtPtVc");
    return Hand();
}

// Takes the surface non-const because the polynomial form is prepared on it before the evaluation.
int gn_sfvect2(const double adPair[2], int reqflg, int iSnap, double dSnapTol, double u, double v, NF_SURFACE* pzSrf,
               double adP[3], double adSu[3], double adSv[3])
{
    const int32_t nMark = ErrorMark();
    int iRet = 0;
    if (pzSrf != nullptr && ac_PrepareNbfPolynomial(pzSrf) == 0) {
        iRet = st_PolynomialSfVect(adPair, iSnap, dSnapTol, pzSrf, u, v, reqflg, adP, adSu, adSv);
    } else {
        // A failed preparation is not reported, since nfGtPtVc may still answer.
        DropErrorsTo(nMark);
        double p[3], du[3] = {0, 0, 0}, dv[3] = {0, 0, 0};
        if (adPair == nullptr || pzSrf == nullptr || reqflg < 0 || reqflg > 3) {
            iRet = 1;
        } else {
            const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
            iRet = nfGtPtVc(&zTol, reqflg, u, v, pzSrf, p, du, dv);
        }
        // p holds nothing before nfGtPtVc succeeds, so the outputs are written only on 0.
        if (iRet == 0) {
            Copy3(adP, p);
            if (reqflg == 1 || reqflg == 3)
                Copy3(adSu, du);
            if (reqflg == 2 || reqflg == 3)
                Copy3(adSv, dv);
        }
    }
    if (iRet != 0)
        return Fail("gn_sfvect2", iRet, "nfGtPtVc");
    return 0;
}

// Uses snap mode with adPair[1] as the distance. A null adPair gives distance 0, which moves
// nothing because the test is strict.
int gn_sfvect(const double adPair[2], int reqflg, double u, double v, NF_SURFACE* pzSrf, double adP[3],
              double adSu[3], double adSv[3])
{
    return gn_sfvect2(adPair, reqflg, 1, adPair != nullptr ? adPair[1] : 0.0, u, v, pzSrf, adP, adSu, adSv);
}

// Takes the surface const and therefore prepares no polynomial form, unlike gn_sfvect2; otherwise
// both run the same attempts.
int gnc_sfvect(const double adPair[2], int reqflg, int iSnap, double dSnapTol, double u, double v,
               const NF_SURFACE* pzSrf, double adP[3], double adSu[3], double adSv[3])
{
    const int iRet = st_PolynomialSfVect(adPair, iSnap, dSnapTol, pzSrf, u, v, reqflg, adP, adSu, adSv);
    if (iRet != 0)
        return Fail("gnc_sfvect", iRet, "st_PolynomialSfVect");
    return 0;
}

int nfSfDiffData(const NF_SURFACE* pzSrf, double u, double v, NF_DIFF_DATA* pzData)
{
    if (pzData == nullptr) {
        erPush("nfSfDiff", 1, "No input NURBS surface ?");
        return 1;
    }
    return nfSfDiff(pzSrf, u, v, pzData->S, pzData->Su, pzData->Sv, pzData->Suu, pzData->Svv, pzData->Suv);
}

// The four outputs are required whatever reqflg asks for. A refused argument and a failed
// evaluation both give code 1.
int nfSfPVc2(const NF_POLYSURFACE* pzPol, double u, double v, int reqflg, double adPnt[3], double adDu[3],
             double adDv[3], double adDuv[3])
{
    const ZB_TOL zTol = ThreadPair();
    if (pzPol == nullptr || adPnt == nullptr || adDu == nullptr || adDv == nullptr || adDuv == nullptr ||
        nfGtPtVP(&zTol, pzPol, u, v, reqflg, adPnt, adDu, adDv, adDuv) != 0) {
        erPush("nfSfPVc2", 1, "nfGtPtVP");
        return 1;
    }
    return 0;
}

int nfEvalSurfacePoint(const double adPair[2], const NF_SURFACE* pzSrf, double u, double v, double adPnt[3])
{
    if (adPair == nullptr || pzSrf == nullptr || adPnt == nullptr) {
        erPush("nfEvalSurfacePoint", 1, "NULL pointer");
        return 1;
    }
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    // Request 0 is for the point alone, hence the null derivative outputs.
    if (nfGtPtVc(&zTol, 0, u, v, pzSrf, adPnt, nullptr, nullptr) != 0) {
        erPush("nfEvalSurfacePoint", 2, "nfGtPtVc");
        return 2;
    }
    return 0;
}

// Returns 0, -1 at a singular point, or a positive code with an error entry. Curvature signs
// follow the normal Su x Sv, so swapping u and v flips them. adPair and the derivative vectors are
// read without a null check; callers must supply them.
int st_CalcNbfCurvatureFromDerivatives(const double adPair[2], const double adSu[3], const double adSv[3],
                                       const double adSuu[3], const double adSvv[3], const double adSuv[3],
                                       int iDirType, const double adDir[3], double adNormal[3], double adDir1[3],
                                       double adDir2[3], double* pdK1, double* pdK2, double* pdH, double* pdK,
                                       double* pdKn)
{
    static const char* const kName = "st_CalcNbfCurvatureFromDerivatives";
    const double e = adPair[1];
    double n[3], c[3];
    Cross(adSu, adSv, c);
    // The -1 comes before any output is written and pushes no entry. These length tests also keep
    // the later divisions by lu and lv away from zero.
    if (Norm(adSu) < e || Norm(adSv) < e || !Unit(c, e, n))
        return -1;
    Copy3(adNormal, n);
    // E, F, G are the coefficients of the first fundamental form and L, M, N those of the second.
    const double E = Dot(adSu, adSu), F = Dot(adSu, adSv), G = Dot(adSv, adSv);
    const double L = Dot(n, adSuu), M = Dot(n, adSuv), N = Dot(n, adSvv);
    const double D1 = E * G - F * F, D2 = L * N - M * M;
    // These zeros stand when D1 is below e: the point is then reported as flat, with return 0.
    double k1 = 0.0, k2 = 0.0, H = 0.0, K = 0.0;
    if (D1 >= e) {
        // The principal curvatures solve D1 k^2 - B k + D2 = 0. For E = G = 1, F = M = 0, L = 2
        // and N = 4, B is 6, D2 is 8 and disc is 4, so k1 = 2, k2 = 4, H = 3 and K = 8.
        const double B = L * G - 2.0 * M * F + N * E;
        const double disc = B * B - 4.0 * D1 * D2;
        // Setting a small or negative disc to zero makes both roots exactly the same number, which
        // the k1 == k2 test below relies on.
        const double root = disc < e ? 0.0 : std::sqrt(disc);
        k1 = (B - root) / (2.0 * D1);
        k2 = (B + root) / (2.0 * D1);
        if (k1 > k2)
            std::swap(k1, k2);
        H = B / (2.0 * D1);
        K = D2 / D1;
    }
    if (adDir1 != nullptr || adDir2 != nullptr) {
        double d[2][3];
        if (k1 == k2) {
            // Umbilic or flat: every direction is principal.
            if (hxCalcLocalAxisSystemFromNormalVector(e, n, d[0], d[1]) != 0) {
                erPush(kName, 21, "hxCalcLocalAxisSystemFromNormalVector");
                return 21;
            }
        } else {
            const double ak[2] = {k1, k2};
            for (int i = 0; i < 2; ++i) {
                const double k = ak[i];
                double w[3];
                // Takes the direction from the second row of the eigenvalue system, (M - F k) P +
                // (N - G k) Q = 0.
                for (int j = 0; j < 3; ++j)
                    w[j] = (N - G * k) * adSu[j] + (F * k - M) * adSv[j];
                // That row can vanish. With E = G = 1, F = M = 0, L = 2 and N = 4, k = 4 gives (0,
                // 0), and the first row then gives (0, -2), a direction along Sv. Codes 22 and 23
                // tell which of k1 and k2 found no direction.
                if (!Unit(w, e, d[i])) {
                    for (int j = 0; j < 3; ++j)
                        w[j] = (F * k - M) * adSu[j] + (L - E * k) * adSv[j];
                    if (!Unit(w, e, d[i])) {
                        erPush(kName, static_cast<uint32_t>(22 + i), "Primary curvature calculation failed.");
                        return 22 + i;
                    }
                }
            }
        }
        Copy3(adDir1, d[0]);
        Copy3(adDir2, d[1]);
    }
    // Written after the directions, so codes 21 to 23 leave these scalars unset, although the
    // normal is already out.
    Put(pdK1, k1);
    Put(pdK2, k2);
    Put(pdH, H);
    Put(pdK, K);
    // iDirType says how to read adDir: 1 as the components (P, Q) along Su and Sv, 2 as a 3D
    // vector, 3 as a 3D vector to be crossed with the normal. An unknown type is noticed only when
    // pdKn is given, and by then the other results are written.
    if (pdKn != nullptr && iDirType != 0) {
        double P = 0.0, Q = 0.0;
        if (iDirType == 1) {
            P = adDir[0];
            Q = adDir[1];
        } else if (iDirType == 2 || iDirType == 3) {
            // For type 3, adDir x n is at right angles to both, so it is the tangent direction of
            // a section whose plane has adDir as its normal.
            double d[3];
            if (iDirType == 2)
                Copy3(d, adDir);
            else
                Cross(adDir, n, d);
            // (P, Q) with P Su + Q Sv the tangent-plane part of d: the
            // separate projections onto Su and Sv hold only where they are
            // orthogonal, so they serve only a degenerate first form.
            const double pu = Dot(d, adSu), pv = Dot(d, adSv);
            // With Su = (1, 0, 0), Sv = (1, 1, 0) and d = (0, 1, 0), E = F = 1, G = 2 and D1 = 1,
            // so P = -1 and Q = 1, and -Su + Sv is d again.
            if (D1 >= e) {
                P = (G * pu - F * pv) / D1;
                Q = (E * pv - F * pu) / D1;
            } else {
                const double lu = Norm(adSu), lv = Norm(adSv);
                P = (pu / lu) / lu;
                Q = (pv / lv) / lv;
            }
        } else {
            erPush(kName, 11, "Invalid flag");
            return 11;
        }
        // Dividing by the first form cancels the length of the direction, so adDir need not be a
        // unit vector. One that vanishes in the tangent plane gives 0.
        const double I1 = E * P * P + 2.0 * F * P * Q + G * Q * Q;
        *pdKn = I1 < e ? 0.0 : (L * P * P + 2.0 * M * P * Q + N * Q * Q) / I1;
    }
    return 0;
}

int nfCurvat3(const double adPair[2], const NF_SURFACE* pzSrf, const double adUV[2], int iDirType,
              const double adDir[3], double adNormal[3], double adDir1[3], double adDir2[3], double* pdK1,
              double* pdK2, double* pdH, double* pdK, double* pdKn)
{
    NF_DIFF_DATA z;
    if (adPair == nullptr || adUV == nullptr || nfSfDiffData(pzSrf, adUV[0], adUV[1], &z) != 0) {
        erPush("nfCurvat3", 1, "nfSfDiff");
        return 1;
    }
    const int iRet = st_CalcNbfCurvatureFromDerivatives(adPair, z.Su, z.Sv, z.Suu, z.Svv, z.Suv, iDirType, adDir,
                                                        adNormal, adDir1, adDir2, pdK1, pdK2, pdH, pdK, pdKn);
    // Positive codes become 2 here, with the detail left in the earlier entry; -1 for a singular
    // point passes through without an entry.
    if (iRet > 0) {
        erPush("nfCurvat3", 2, "st_CalcNbfCurvatureFromDerivatives");
        return 2;
    }
    return iRet;
}

// Null direction outputs make the shared routine skip the principal directions, so codes 21 to 23
// cannot arise.
int nfCurvat2(const double adPair[2], const NF_SURFACE* pzSrf, const double adUV[2], int iDirType,
              const double adDir[3], double adNormal[3], double* pdK1, double* pdK2, double* pdH, double* pdK,
              double* pdKn)
{
    return nfCurvat3(adPair, pzSrf, adUV, iDirType, adDir, adNormal, nullptr, nullptr, pdK1, pdK2, pdH, pdK, pdKn);
}

// aiPatch holds the u and v index and adLocal the position inside that piece. The preparation must
// come first, because nfSfDiffPatch chooses its evaluator by whether plsurf is set.
int nfPatchCurvat(const double adPair[2], NF_SURFACE* pzSrf, const int32_t aiPatch[2], const double adLocal[2],
                  int iDirType, const double adDir[3], double adNormal[3], double* pdK1, double* pdK2, double* pdH,
                  double* pdK, double* pdKn)
{
    static const char* const kName = "nfPatchCurvat";
    if (pzSrf != nullptr) {
        // Without a polynomial form the knot spans serve.
        const int32_t nMark = ErrorMark();
        if (ac_PrepareNbfPolynomial(pzSrf) != 0)
            DropErrorsTo(nMark);
    }
    NF_DIFF_DATA z;
    // The null tests must stay ahead of the call, whose arguments already read from these arrays.
    if (adPair == nullptr || aiPatch == nullptr || adLocal == nullptr ||
        nfSfDiffPatch(pzSrf, aiPatch[0], aiPatch[1], adLocal[0], adLocal[1], z.S, z.Su, z.Sv, z.Suu, z.Svv,
                      z.Suv) != 0)
        return Fail(kName, 11, "nfSfDiffPatch");
    const int iRet = st_CalcNbfCurvatureFromDerivatives(adPair, z.Su, z.Sv, z.Suu, z.Svv, z.Suv, iDirType, adDir,
                                                        adNormal, nullptr, nullptr, pdK1, pdK2, pdH, pdK, pdKn);
    if (iRet > 0)
        return Fail(kName, 21, "st_CalcNbfCurvatureFromDerivatives");
    // Either 0 or -1 by now; a singular point is left to the caller without an entry.
    return iRet;
}

// Gives the two principal curvatures with tolerances from the zbGet functions. Unlike the routine
// above, it reports a singular point or a degenerate first form as an error. The outputs are set
// to 0 first, so they hold 0 after any failure.
int nfCurvat(const NF_SURFACE* pzSrf, double u, double v, double* pdLarger, double* pdSmaller)
{
    static const char* const kName = "nfCurvat";
    Put(pdLarger, 0.0);
    Put(pdSmaller, 0.0);
    if (pzSrf == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    NF_DIFF_DATA z;
    if (nfSfDiffData(pzSrf, u, v, &z) != 0)
        return Fail(kName, 2, "err in nfSfDiff()");
    const double e = zbGetUflTol(), p = zbGetPrmTol();
    double c[3], n[3];
    Cross(z.Su, z.Sv, c);
    // Su x Sv vanishes where the tangents are parallel or one has no length; there is no normal
    // then.
    if (!(Norm(c) >= e) || !Unit(c, e, n))
        return Fail(kName, 3, "sigular point on surface.");
    const double E = Dot(z.Su, z.Su), F = Dot(z.Su, z.Sv), G = Dot(z.Sv, z.Sv);
    const double L = Dot(n, z.Suu), M = Dot(n, z.Suv), N = Dot(n, z.Svv);
    const double D1 = E * G - F * F;
    if (!(std::fabs(D1) >= e))
        return Fail(kName, 4, "quadratic equation not created?");
    // Scaled so that k^2 + b k + cc = 0: -b is the sum of the two curvatures and cc their product.
    // Curvatures 2 and 4 give b = -6, cc = 8 and disc = 4.
    const double b = -(L * G - 2.0 * M * F + N * E) / D1, cc = (L * N - M * M) / D1;
    double disc = b * b - 4.0 * cc;
    // Equal curvatures make disc zero in theory, and rounding can push it slightly below. Down to
    // -p it counts as zero; beyond that it is an error.
    if (disc < 0.0) {
        if (!(disc > -p))
            return Fail(kName, 5, "imaginary curvature ?");
        disc = 0.0;
    }
    const double root = std::sqrt(disc);
    // Larger goes by signed value, not by size: of -3 and 1, pdLarger gets 1.
    Put(pdLarger, (-b + root) / 2.0);
    Put(pdSmaller, (-b - root) / 2.0);
    return 0;
}

} // extern "C"
