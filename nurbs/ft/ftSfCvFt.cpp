/*
 * Bends one boundary of a NURBS surface onto a curve. Both fitting entries start with Prepare,
 * which checks the arguments, sets the thread's tolerances and extracts the boundary; fitting,
 * knot insertion and replacement of the boundary points then follow, each step needing the result
 * of the one before. The helper functions can also be called alone and check their own arguments.
 * Intermediate records sit in owner structs, so an early return frees them, and a result is handed
 * over by copying the pointer out and clearing the owner.
 */
#include "nurbs/ft/ftSfCvFt.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/ft/ftAdjSrfBndToCrv.h"
#include "nurbs/ft/ftCCFit3.h"
#include "nurbs/ft/ftInsQcv.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cstdlib>
#include <utility>

using zb::Fail;

namespace {

// The callers make no null test of their own on the checked records, so these checks have to
// refuse null as well; the tests expect codes 1 and 2 for it.
inline bool st_SoundAny(const NW_CURVE* pz) { return nwIsSoundRecord(pz); }
inline bool st_SoundAny(const NF_SURFACE* pz) { return nfIsSoundRecord(pz); }

// Frees the curve at scope exit unless p was cleared at hand-over. Copying an owner would free the
// same record twice, so only its pointer may be moved.
struct CurveOwner {
    NW_CURVE* p = nullptr;
    ~CurveOwner() { nwFreNbs(&p); }
};

struct SurfaceOwner {
    NF_SURFACE* p = nullptr;
    ~SurfaceOwner() { nfFreNbf(&p); }
};

// The knot array filled by ftNwKnot is released with free, not with delete.
struct KnotOwner {
    double* p = nullptr;
    ~KnotOwner() { std::free(p); }
};



// Control point (i, j) of the boundary's row or column at running index k.
int32_t BoundaryIndex(const NF_SURFACE* s, int iFlag, int32_t k)
{
    // Control points are stored with u running fastest, so (i, j) sits at i + j * ucpnt. With
    // ucpnt = 6 and vcpnt = 5, flag 2 gives 5, 11, 17, 23, 29 and flag 4 gives 24 to 29. The
    // default serves flag 4, so callers must have checked the range 1 to 4 first.
    switch (iFlag) {
    case 1: return k * s->ucpnt;
    case 2: return s->ucpnt - 1 + k * s->ucpnt;
    case 3: return k;
    default: return k + (s->vcpnt - 1) * s->ucpnt;
    }
}

// Steps shared by both entries: checks, the call's tolerances, the boundary
// and its curve. Codes as the entries report them.
int Prepare(const char* acName, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, double dFitTol,
            const double adPair[2], int* piFlag, NW_CURVE** ppzBoundary, NF_SURFACE** ppzOut)
{
    // Cleared before the checks, so the caller finds null after a refusal.
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!st_SoundAny(pzSurface) || ppzOut == nullptr)
        return Fail(acName, 1, "No input NURBS surface ?");
    if (!st_SoundAny(pzCurve))
        return Fail(acName, 2, "No input NURBS curve ?");
    if (*piFlag < 0 || *piFlag > 4)
        return Fail(acName, 3, "boundary flag not 0-4.");
    // This changes the tolerances of the thread, so the caller's ThreadTolScope must already
    // exist.
    if (adPair == nullptr || nfSetTol(adPair, dFitTol) != 0)
        return Fail(acName, 4, "err in nfSetTol().");
    // The side found is written back through the pointer, so the later steps of the caller work
    // with 1 to 4 and no longer with 0.
    if (*piFlag == 0) {
        double d = 0;
        if (ftBdSrch(pzSurface, pzCurve, piFlag, &d) != 0)
            return Fail(acName, 6, "err in ftBdSrch().");
    }
    if (ftBdCurv(pzSurface, *piFlag, ppzBoundary) != 0)
        return Fail(acName, 7, "err in ftBdCurv().");
    return 0;
}

} // namespace

extern "C" int ftBdSrch(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piFlag, double* pdDist)
{
    static const char* const kName = "ftBdSrch";
    if (!st_SoundAny(pzSurface) || piFlag == nullptr || pdDist == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    if (!st_SoundAny(pzCurve))
        return Fail(kName, 2, "No input NURBS curve ?");
    const NF_SURFACE* s = pzSurface;
    // Ends of the parameter ranges (the knot ends of a clamped surface).
    const double u0 = s->uknot[s->uord - 1], u1 = s->uknot[s->ucpnt];
    const double v0 = s->vknot[s->vord - 1], v1 = s->vknot[s->vcpnt];
    const double um = 0.5 * (u0 + u1), vm = 0.5 * (v0 + v1);
    // Both corners and the middle of each side, in the order of flags 1 to 4. A corner belongs to
    // two sides, so the middle point is what tells neighbouring sides apart.
    const double aadUV[4][3][2] = {{{u0, v0}, {u0, vm}, {u0, v1}},
                                   {{u1, v0}, {u1, vm}, {u1, v1}},
                                   {{u0, v0}, {um, v0}, {u1, v0}},
                                   {{u0, v1}, {um, v1}, {u1, v1}}};
    // The best side is kept in locals and written out after the fourth, so a failed evaluation or
    // projection leaves both outputs as they were.
    int iBest = 0;
    double dBestSum = 0, dBestMax = 0;
    for (int b = 0; b < 4; ++b) {
        double dSum = 0, dMax = 0;
        for (int p = 0; p < 3; ++p) {
            double adP[3], adFoot[3], t = 0, d = 0;
            int iEnd = 0;
            // The codes tell the side as well: 3, 5, 7, 9 for the evaluation and 4, 6, 8, 10 for
            // the projection.
            if (nfSfVect(s, aadUV[b][p][0], aadUV[b][p][1], 0, adP, nullptr, nullptr) != 0)
                return Fail(kName, 3 + 2 * b, "err in nfSfVect().");
            if (nwCvPrp0(pzCurve, adP, adFoot, &t, &d, &iEnd) != 0)
                return Fail(kName, 4 + 2 * b, "err in nwCvPrp0().");
            dSum += d;
            dMax = d > dMax ? d : dMax;
        }
        // The sum chooses the side and the maximum is only reported. Distances 0, 0, 3 (sum 3)
        // beat 1.1, 1.1, 1.1 (sum 3.3) and report 3. The strict comparison keeps the earlier side
        // on a tie.
        if (b == 0 || dSum < dBestSum)
            iBest = b, dBestSum = dSum, dBestMax = dMax;
    }
    *piFlag = iBest + 1;
    *pdDist = dBestMax;
    return 0;
}

extern "C" int ftBdCurv(const NF_SURFACE* pzSurface, int iFlag, NW_CURVE** ppzOut)
{
    static const char* const kName = "ftBdCurv";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!st_SoundAny(pzSurface) || ppzOut == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    if (iFlag < 1 || iFlag > 4)
        return Fail(kName, 2, "boundary flag not 1-4.");
    const NF_SURFACE* s = pzSurface;
    // A side of constant u runs along v, so it takes its order, count, knots and closure flag from
    // v; flags 3 and 4 take them from u.
    const bool bAlongV = iFlag <= 2;
    const int32_t k = bAlongV ? s->vord : s->uord, n = bAlongV ? s->vcpnt : s->ucpnt;
    CurveOwner zOut;
    if (nwAlcNbs2(k, n, -1, -1, &zOut.p) != 0)
        return Fail(kName, 2 + iFlag, "err in nwAlcNbs2().");
    // The weight is copied with the coordinates, so a rational surface gives a rational curve. The
    // row is the surface's edge only where the knots across it are clamped.
    for (int32_t i = 0; i < n; ++i)
        nwStXYZW(zOut.p, i, &s->cpnt[4 * static_cast<size_t>(BoundaryIndex(s, iFlag, i))]);
    const double* adKnot = bAlongV ? s->vknot : s->uknot;
    for (int32_t i = 0; i < k + n; ++i)
        zOut.p->knot[i] = adKnot[i];
    zOut.p->clsflg = bAlongV ? s->vclsflg : s->uclsflg;
    *ppzOut = zOut.p;
    zOut.p = nullptr;
    return 0;
}

extern "C" int ftDplSf2(const NF_SURFACE* pzSurface, const NW_CURVE* pzBoundary, int iFlag, const double adPair[2],
                        NF_SURFACE** ppzOut, NW_CURVE** ppzBoundary)
{
    static const char* const kName = "ftDplSf2";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (ppzBoundary != nullptr)
        *ppzBoundary = nullptr;
    if (!st_SoundAny(pzSurface) || ppzOut == nullptr || adPair == nullptr)
        return Fail(kName, 1, "No input NUBUS surface ?");
    if (!st_SoundAny(pzBoundary) || ppzBoundary == nullptr)
        return Fail(kName, 2, "No input NUBUS curve ?");
    if (iFlag < 1 || iFlag > 4)
        return Fail(kName, 3, "strange boundary flag (1).");
    // The third tolerance is the thread's current fit tolerance, so the result depends on what was
    // set before the call.
    const ZB_TOL zTol = {adPair[0], adPair[1], zbGetFitTol()};
    const bool bU = pzSurface->uord < 4, bV = pzSurface->vord < 4;
    SurfaceOwner zS;
    CurveOwner zB;
    // With nothing to raise, both inputs are copied so that the caller owns the results in either
    // case. This boundary is the curve passed in, whereas the other branch reads it from the
    // raised surface.
    if (!bU && !bV) {
        if (nfCpyNURBS(pzSurface, &zS.p) != 0)
            return Fail(kName, 11, "err in ft_cpysrf().");
        if (nwCpyNURBS(pzBoundary, &zB.p) != 0)
            return Fail(kName, 12, "err in ft_cpycrv().");
    } else {
        // Orders 2 by 3 become 4 by 3 here and 4 by 4 below. The codes name the path: 4, 5, 6 when
        // both orders are raised, 7 and 8 for u alone, 9 and 10 for v alone.
        if (bU && nfDupNbf(&zTol, 0, 4, pzSurface, &zS.p) != 0)
            return Fail(kName, bV ? 4 : 7, "err in zkDupNbf().");
        if (bV) {
            SurfaceOwner zRaised;
            if (nfDupNbf(&zTol, 1, 4, bU ? zS.p : pzSurface, &zRaised.p) != 0)
                return Fail(kName, bU ? 5 : 9, "err in zkDupNbf().");
            // The finished surface moves to zS; the u-raised one, if there was any, is freed with
            // zRaised at the end of the block.
            std::swap(zS.p, zRaised.p);
        }
        if (ftBdCurv(zS.p, iFlag, &zB.p) != 0)
            return Fail(kName, bU && bV ? 6 : bU ? 8 : 10, "err in ft_bdcurv().");
    }
    *ppzOut = zS.p;
    *ppzBoundary = zB.p;
    zS.p = nullptr;
    zB.p = nullptr;
    return 0;
}

extern "C" int ftMvCptF(const NF_SURFACE* pzSurface, int iFlag, const NW_CURVE* pzCurve, NF_SURFACE** ppzOut)
{
    static const char* const kName = "ftMvCptF";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!st_SoundAny(pzSurface) || ppzOut == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    if (iFlag < 1 || iFlag > 4)
        return Fail(kName, 2, "boundary flag not 1-4.");
    if (!st_SoundAny(pzCurve))
        return Fail(kName, 3, "No input NURBS curve ?");
    const NF_SURFACE* s = pzSurface;
    // Order and count are compared but the knots are not. The caller has to make them agree, or
    // the new row will not trace the curve.
    if (iFlag <= 2 && (pzCurve->mord != s->vord || pzCurve->ncpnt != s->vcpnt))
        return Fail(kName, 4, "given curve not boundary?");
    if (iFlag >= 3 && (pzCurve->mord != s->uord || pzCurve->ncpnt != s->ucpnt))
        return Fail(kName, 5, "given curve not boundary?");
    SurfaceOwner zCopy;
    if (nfCpyNURBS(s, &zCopy.p) != 0)
        return Fail(kName, 6, "err in nfCpyNURBS().");
    for (int32_t k = 0; k < pzCurve->ncpnt; ++k)
        nwGetXYZW(pzCurve, k, &zCopy.p->cpnt[4 * static_cast<size_t>(BoundaryIndex(zCopy.p, iFlag, k))]);
    *ppzOut = zCopy.p;
    zCopy.p = nullptr;
    return 0;
}

extern "C" int ftSfCvFt(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, double dFitTol, const double adPair[2],
                        int iFlag, NF_SURFACE** ppzOut)
{
    static const char* const kName = "ftSfCvFt";
    // Must stand before Prepare, which changes the tolerances; its destructor puts them back on
    // every return path.
    na::ThreadTolScope zRestore;
    CurveOwner zB, zF;
    const int iRc = Prepare(kName, pzSurface, pzCurve, dFitTol, adPair, &iFlag, &zB.p, ppzOut);
    if (iRc != 0)
        return iRc;
    if (ftCCFit3(pzCurve, zB.p, dFitTol, adPair, &zF.p) != 0)
        return Fail(kName, 8, "err in ftCCFit2().");
    int32_t nKnot = 0;
    KnotOwner zKnot;
    // The list holds what the fitted curve has beyond the boundary and may be empty when the
    // boundary already fits.
    if (ftNwKnot(zB.p, zF.p, &nKnot, &zKnot.p) != 0)
        return Fail(kName, 9, "err in ftNwKnot().");
    // 1 refines the knots along v and 2 those along u, unlike nfDupNbf above, which takes 0 for u
    // and 1 for v. Prepare leaves a flag of 1 to 4, so 0 is only a guard.
    const int iDir = iFlag == 1 || iFlag == 2 ? 1 : iFlag == 3 || iFlag == 4 ? 2 : 0;
    if (iDir == 0)
        return Fail(kName, 21, "internal error.");
    SurfaceOwner zRefined;
    if (ftInsQsf(pzSurface, iDir, nKnot, zKnot.p, &zRefined.p) != 0)
        return Fail(kName, 10, "err in ftInsQsf().");
    // The row now has as many control points as the fitted curve, which ftMvCptF insists on.
    if (ftMvCptF(zRefined.p, iFlag, zF.p, ppzOut) != 0)
        return Fail(kName, 11, "err in ftMvCptF().");
    return 0;
}

extern "C" int ftSfCvF5(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, double dFitTol, const double adPair[2],
                        int iFlag, NF_SURFACE** ppzOut)
{
    static const char* const kName = "ftSfCvF5";
    na::ThreadTolScope zRestore;
    CurveOwner zB, zB4, zF;
    const int iRc = Prepare(kName, pzSurface, pzCurve, dFitTol, adPair, &iFlag, &zB.p, ppzOut);
    if (iRc != 0)
        return iRc;
    SurfaceOwner zS4;
    if (ftDplSf2(pzSurface, zB.p, iFlag, adPair, &zS4.p, &zB4.p) != 0)
        return Fail(kName, 8, "err in ftDplSf2().");
    // The polynomial form is prepared ahead of the fit if the curve has none. Failure is
    // tolerated: the entries added since the mark are dropped and the fit goes on without it.
    if (zB4.p->plcurv == nullptr) {
        const int32_t nMark = zb::ErrorMark();
        if (ac_PrepareNbcPolynomial(zB4.p) != 0)
            zb::DropErrorsTo(nMark);
    }
    if (ftCCFit3(pzCurve, zB4.p, dFitTol, adPair, &zF.p) != 0)
        return Fail(kName, 9, "err in ftCCFit2().");
    int32_t nKnot = 0;
    KnotOwner zKnot;
    if (ftNwKnot(zB4.p, zF.p, &nKnot, &zKnot.p) != 0)
        return Fail(kName, 10, "err in ftNwKnot().");
    const int iDir = iFlag == 1 || iFlag == 2 ? 1 : iFlag == 3 || iFlag == 4 ? 2 : 0;
    if (iDir == 0)
        return Fail(kName, 21, "internal error.");
    SurfaceOwner zRefined;
    // The raised surface is refined, not the input, because the knots were found against the
    // raised boundary.
    if (ftInsQsf(zS4.p, iDir, nKnot, zKnot.p, &zRefined.p) != 0)
        return Fail(kName, 11, "err in ftInsQsf().");
    // The boundary moved through the iso-curve ends is preferred; its
    // entries stay on the stack when the row replacement has to serve.
    if (ftAdjSrfBndToCrv(adPair, zRefined.p, iFlag, zF.p, ppzOut) == 0)
        return 0;
    // This can succeed with entries still on the error stack, so callers must judge by the return
    // code.
    if (ftMvCptF(zRefined.p, iFlag, zF.p, ppzOut) != 0)
        return Fail(kName, 12, "err in ftMvCptF().");
    return 0;
}
