/*
 * Supplies boundary curves of a surface, derives parameter tolerances and makes copies with knots
 * running from 0 to 1. nfwEdgeCv does the edge work: it takes a curve already cached on the work
 * surface or the surface, or has BuildEdge make one and caches it on the work surface. nfEdgeCv
 * and nfcEdgeCv wrap it in a temporary work surface; the first transfers the cache to the surface,
 * the second does not. nfParTol and nfNrmPrm stand apart from the edge cache.
 */
#include "nurbs/nf/nf_edge.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_record_checks.h"

#include <algorithm>
#include <cmath>

namespace {

using zb::Fail;

// The boundary-curve slot of an edge, on a surface or a work surface.
NW_CURVE** Slot(NF_WORK_SURF* pz, int iEdge)
{
    // Edge 1 maps to index 0 and edge 4 to index 3. Numbers outside 1 to 4 also land on 3, so
    // nfwEdgeCv checks the range before it asks for a slot.
    return &pz->bndcv[iEdge >= 1 && iEdge <= 4 ? iEdge - 1 : 3];
}

// Has to name the same edges in the same order as the work-surface slots. nfwEdgeCv reads through
// this slot and stores new curves in the other one.
NW_CURVE** Slot(NF_SURFACE* pz, int iEdge)
{
    switch (iEdge) {
    case 1:
        return &pz->u0bndcv;
    case 2:
        return &pz->u1bndcv;
    case 3:
        return &pz->v0bndcv;
    default:
        return &pz->v1bndcv;
    }
}

// The control row or column of the edge as a curve of the other direction.
int BuildEdge(const NF_SURFACE* s, int iEdge, NW_CURVE** ppzCurve)
{
    // Edges 1 and 2 lie at the ends of u and therefore run along v. With orders 3 by 2 and 4 by 2
    // points, edge 1 becomes a curve of order 2 with 2 points and edge 3 one of order 3 with 4
    // points.
    const bool bAlongV = iEdge == 1 || iEdge == 2;
    const int32_t ord = bAlongV ? s->vord : s->uord;
    const int32_t n = bAlongV ? s->vcpnt : s->ucpnt;
    const double* K = bAlongV ? s->vknot : s->uknot;
    // An unknown flag stays unknown in the curve rather than being guessed.
    const int32_t iRat = s->uratflg > 0 || s->vratflg > 0 ? 1 : (s->uratflg < 0 || s->vratflg < 0 ? -1 : 0);
    NW_CURVE* pz = nullptr;
    if (nwAlcNbs2(ord, n, 3, iRat, &pz) != 0)
        return 4;
    ZB_CHANGE_HEADER* h = &pz->chghdr;
    zbSetIntField(h, &pz->type, NW_TYPE_GENERAL);
    for (int32_t k = 0; k < n; ++k) {
        // The four values are copied as stored, weight included, so no division takes place.
        const double* q = nfBoundaryCpt(s, iEdge, k);
        for (int c = 0; c < 4; ++c)
            zbSetDoubleField(h, &pz->cpnt[static_cast<size_t>(k) * 4 + c], q[c]);
    }
    for (int32_t k = 0; k < ord + n; ++k)
        zbSetDoubleField(h, &pz->knot[k], K[k]);
    // The curve closes when the surface is closed in the direction the edge runs.
    zbSetIntField(h, &pz->clsflg, bAlongV ? s->vclsflg : s->uclsflg);
    // Without a polynomial form the curve is evaluated the general way.
    const int32_t nMark = zb::ErrorMark();
    // A failure is absorbed: the entries it pushed are dropped back to the mark, older ones stay,
    // and the edge still counts as built.
    if (ac_PrepareNbcPolynomial(pz) != 0)
        zb::DropErrorsTo(nMark);
    *ppzCurve = pz;
    return 0;
}

} // namespace

extern "C" {

// A requested copy belongs to the caller, while the curve it was taken from stays in its cache
// slot. Both outputs are optional; with neither, the call just fills the cache.
int nfwEdgeCv(NF_WORK_SURF* pzWorkNbf, int iEdge, NW_CURVE** ppzCopy, int* piDegenerate)
{
    static const char* const kName = "nfwEdgeCv";
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (piDegenerate != nullptr)
        *piDegenerate = 0;
    if (pzWorkNbf == nullptr)
        return Fail(kName, 1, "illegal inputs ( pzWorkNbf == NULL )");
    NF_SURFACE* s = pzWorkNbf->srf;
    if (s == nullptr)
        return Fail(kName, 2, "illegal inputs ( srfp == NULL )");
    if (iEdge < 1 || iEdge > 4)
        return Fail(kName, 3, "invalid edgflg (should be 1-4)");
    // The work surface takes precedence. A curve found on the surface is used from there and not
    // entered in the work slot.
    NW_CURVE* pzCurve = *Slot(pzWorkNbf, iEdge);
    if (pzCurve == nullptr)
        pzCurve = *Slot(s, iEdge);
    if (pzCurve != nullptr) {
        if (ppzCopy != nullptr && nwCpyNbs(pzCurve, ppzCopy) != 0)
            return Fail(kName, 11, "err in nwCpyNbs()");
    } else {
        // The array checks must come first, since BuildEdge reads them unchecked. A null array and
        // a failed build share code 4.
        if (s->cpnt == nullptr || s->uknot == nullptr || s->vknot == nullptr || BuildEdge(s, iEdge, &pzCurve) != 0)
            return Fail(kName, 4, "err in nwAlcNbs2()");
        *Slot(pzWorkNbf, iEdge) = pzCurve;
        // The new curve is already in the work slot, so a failed copy does not lose it and a later
        // call finds it there.
        if (ppzCopy != nullptr && nwCpyNbs(pzCurve, ppzCopy) != 0)
            return Fail(kName, 14, "err in nwCpyNbs()");
    }
    // Tested on the cached curve, so the answer is available without a copy. If the test fails,
    // the copy is freed so that no curve comes with an error code.
    if (piDegenerate != nullptr && nwCvDegn(pzCurve, piDegenerate) != 0) {
        if (ppzCopy != nullptr)
            nwFreNbs(ppzCopy);
        return Fail(kName, 15, "err in nwCvDegn()");
    }
    return 0;
}

int nfEdgeCv(NF_SURFACE* pzSurface, int iEdge, NW_CURVE** ppzCopy, int* piDegenerate)
{
    NF_WORK_SURF zWork;
    nfwInitWorkSurf(pzSurface, &zWork);
    if (nfwEdgeCv(&zWork, iEdge, ppzCopy, piDegenerate) != 0) {
        nfwFreeWorkSurf(&zWork);
        return Fail("nfEdgeCv", 1, "err in nfwEdgeCv()");
    }
    // The transfer has to precede the release of the work surface that holds the curve. Its result
    // is kept so that the release happens on success and failure alike.
    const int iRet = nfwTransferCache(&zWork, pzSurface);
    nfwFreeWorkSurf(&zWork);
    if (iRet != 0) {
        if (ppzCopy != nullptr)
            nwFreNbs(ppzCopy);
        return Fail("nfEdgeCv", 2, "err in nfwAtcInfo()");
    }
    return 0;
}

// Without the transfer a newly built curve serves this call alone, so an edge the surface does not
// hold is built again next time.
int nfcEdgeCv(NF_SURFACE* pzSurface, int iEdge, NW_CURVE** ppzCopy, int* piDegenerate)
{
    NF_WORK_SURF zWork;
    nfwInitWorkSurf(pzSurface, &zWork);
    const int iRet = nfwEdgeCv(&zWork, iEdge, ppzCopy, piDegenerate);
    nfwFreeWorkSurf(&zWork);
    if (iRet != 0)
        return Fail("nfcEdgeCv", 1, "err in nfwEdgeCv()");
    return 0;
}

// Divides the point tolerance by the largest first-derivative length found at nine interior
// points, at quarters of the knot range. With a largest length of 10, a point tolerance of 1e-6
// gives 1e-7; the zero tolerance is the lower bound.
int nfParTol(const NF_SURFACE* pzSurface, double* pdUTol, double* pdVTol)
{
    static const char* const kName = "nfParTol";
    const NF_SURFACE* s = pzSurface;
    if (s == nullptr || s->uknot == nullptr || s->vknot == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL )");
    const double u0 = s->uknot[0], u1 = s->uknot[s->uord + s->ucpnt - 1];
    const double v0 = s->vknot[0], v1 = s->vknot[s->vord + s->vcpnt - 1];
    double dMu = 0.0, dMv = 0.0;
    for (double fu : {0.25, 0.5, 0.75}) {
        for (double fv : {0.25, 0.5, 0.75}) {
            double P[3], Su[3], Sv[3];
            if (nfSfVect(s, u0 + fu * (u1 - u0), v0 + fv * (v1 - v0), 3, P, Su, Sv) != 0)
                return Fail(kName, 2, "err in nfSfVect()");
            dMu = std::max(dMu, std::sqrt(Su[0] * Su[0] + Su[1] * Su[1] + Su[2] * Su[2]));
            dMv = std::max(dMv, std::sqrt(Sv[0] * Sv[0] + Sv[1] * Sv[1] + Sv[2] * Sv[2]));
        }
    }
    // The maximum is zero only if no sample had a usable derivative, and the division below would
    // then fail. Both directions are checked even when just one result is wanted.
    if (dMu == 0.0)
        return Fail(kName, 3, "Surface degenerate in u.");
    if (dMv == 0.0)
        return Fail(kName, 4, "Surface degenerate in v.");
    const double dUnder = zbGetZeroTol(), dPnt = zbGetPntTol();
    if (pdUTol != nullptr)
        *pdUTol = std::max(dUnder, dPnt / dMu);
    if (pdVTol != nullptr)
        *pdVTol = std::max(dUnder, dPnt / dMv);
    return 0;
}

// Maps the knots linearly, so 2, 2, 2, 3, 4, 4, 4 becomes 0, 0, 0, 0.5, 1, 1, 1. The input is left
// unchanged and the caller owns the result.
int nfNrmPrm(const NF_SURFACE* pzSurface, NF_SURFACE** ppzNormalised)
{
    static const char* const kName = "nfNrmPrm";
    if (ppzNormalised != nullptr)
        *ppzNormalised = nullptr;
    const NF_SURFACE* s = pzSurface;
    if (s == nullptr || ppzNormalised == nullptr || s->uknot == nullptr || s->vknot == nullptr ||
        s->cpnt == nullptr)
        return Fail(kName, 1, "illegal inputs ( srfp == NULL )");
    const int32_t nU = s->uord + s->ucpnt, nV = s->vord + s->vcpnt;
    const double du = s->uknot[nU - 1] - s->uknot[0], dv = s->vknot[nV - 1] - s->vknot[0];
    // The range tests are written as a negated comparison, so a NaN range is refused as well.
    const double e = zbGetZeroTol();
    // An empty range is refused even under a zero tolerance: it would divide
    // by zero.
    if (!(std::fabs(du) >= e && du != 0.0))
        return Fail(kName, 2, "u knot are degenerated");
    if (!(std::fabs(dv) >= e && dv != 0.0))
        return Fail(kName, 3, "v knot are degenerated");
    NF_SURFACE* pz = nullptr;
    if (nfAlcNbf(s->uord, s->vord, s->ucpnt, s->vcpnt, &pz) != 0)
        return Fail(kName, 4, "err in nfAlcNbf()");
    ZB_CHANGE_HEADER* h = &pz->chghdr;
    for (int32_t k = 0; k < nU; ++k)
        zbSetDoubleField(h, &pz->uknot[k], (s->uknot[k] - s->uknot[0]) / du);
    for (int32_t k = 0; k < nV; ++k)
        zbSetDoubleField(h, &pz->vknot[k], (s->vknot[k] - s->vknot[0]) / dv);
    // Control points are copied as they are, since a linear change of parameter does not alter the
    // shape. The flags are not carried over here.
    const size_t nPoint = static_cast<size_t>(s->ucpnt) * static_cast<size_t>(s->vcpnt) * 4;
    for (size_t k = 0; k < nPoint; ++k)
        zbSetDoubleField(h, &pz->cpnt[k], s->cpnt[k]);
    *ppzNormalised = pz;
    return 0;
}

} // extern "C"
