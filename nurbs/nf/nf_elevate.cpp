/*
 * Raises the order of a surface in one direction by treating each line of control points in that
 * direction as a homogeneous curve and elevating the curves one by one. nfDupNbf first has
 * nfMdfKnt prepare the knots, then runs nfDu1Nbf once per missing order, freeing each intermediate
 * surface. The caller's result pointer is written only after everything has succeeded, and the
 * caller then owns the surface.
 */
#include "nurbs/nf/nf_elevate.h"

#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cstring>

namespace {

// Index of the first double of point a on line l, where a counts along the elevated direction. The
// u index runs fastest in storage: with 3 points in u, a = 1 and l = 2 give (1 + 2 * 3) * 4 = 28
// for u and (2 + 1 * 3) * 4 = 20 for v.
size_t Offset(bool bU, int32_t nUCpnt, int32_t a, int32_t l)
{
    return bU ? (static_cast<size_t>(a) + static_cast<size_t>(l) * nUCpnt) * 4
              : (static_cast<size_t>(l) + static_cast<size_t>(a) * nUCpnt) * 4;
}

} // namespace

extern "C" int nfDu1Nbf(const ZB_TOL* pzTol, int iDir, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    if (pzSurface == nullptr) {
        erPush("nfDu1Nbf", 1, "illegal inputs ( srfp == NULL )");
        return 1;
    }
    if (ppzResult == nullptr || *ppzResult != nullptr) {
        erPush("nfDu1Nbf", 2, "illegal inputs ( *srfpp != NULL )");
        return 2;
    }
    const bool bU = iDir == 0;
    const int32_t o = bU ? pzSurface->uord : pzSurface->vord;
    const int32_t c = bU ? pzSurface->ucpnt : pzSurface->vcpnt;
    const int32_t nLines = bU ? pzSurface->vcpnt : pzSurface->ucpnt;
    const double* adKnot = bU ? pzSurface->uknot : pzSurface->vknot;
    // A piecewise Bezier direction of order o has segments * (o - 1) + 1 points, and each segment
    // gains one. Order 4 with 7 points gives 6 / 3 = 2 segments and 9 points afterwards. Order 1
    // would divide by zero and counts as no segment.
    const int32_t nSeg = o > 1 ? (c - 1) / (o - 1) : 0;
    NF_SURFACE* pzNew = nullptr;
    if (nfAlcNbf(pzSurface->uord + (bU ? 1 : 0), pzSurface->vord + (bU ? 0 : 1), pzSurface->ucpnt + (bU ? nSeg : 0),
                 pzSurface->vcpnt + (bU ? 0 : nSeg), &pzNew) != 0) {
        erPush("nfDu1Nbf", 3, "err in nfAlcNbf()");
        return 3;
    }
    NW_CURVE* pzScratch = nullptr;
    if (nwAlcNbs2(o, c, -1, -1, &pzScratch) != 0) {
        nfFreNbf(&pzNew);
        erPush("nfDu1Nbf", 4, "err in nwAlcNbs2()");
        return 4;
    }
    // The lines differ in their points alone, so the scratch curve gets its knots once and is
    // refilled with points in the loop.
    std::memcpy(pzScratch->knot, adKnot, sizeof(double) * static_cast<size_t>(o + c));
    if (bU)
        std::memcpy(pzNew->vknot, pzSurface->vknot, sizeof(double) * static_cast<size_t>(pzSurface->vord + pzSurface->vcpnt));
    else
        std::memcpy(pzNew->uknot, pzSurface->uknot, sizeof(double) * static_cast<size_t>(pzSurface->uord + pzSurface->ucpnt));
    NW_CURVE* pzResult = nullptr;
    for (int32_t l = 0; l < nLines; ++l) {
        for (int32_t a = 0; a < c; ++a)
            std::memcpy(pzScratch->cpnt + static_cast<size_t>(a) * 4, pzSurface->cpnt + Offset(bU, pzSurface->ucpnt, a, l),
                        4 * sizeof(double));
        // Drops the previous line's result; the last one outlives the loop because its knots are
        // still needed.
        nwFreNbs(&pzResult);
        if (nwDu1Nbs(pzTol, pzScratch, &pzResult) != 0) {
            nwFreNbs(&pzScratch);
            nfFreNbf(&pzNew);
            erPush("nfDu1Nbf", 5, "err in nwDu1Nbs()");
            return 5;
        }
        for (int32_t a = 0; a < pzResult->ncpnt; ++a)
            std::memcpy(pzNew->cpnt + Offset(bU, pzNew->ucpnt, a, l), pzResult->cpnt + static_cast<size_t>(a) * 4,
                        4 * sizeof(double));
    }
    // The lines share one knot vector, so the elevated knots of the last line serve the whole
    // surface.
    if (pzResult != nullptr)
        std::memcpy(bU ? pzNew->uknot : pzNew->vknot, pzResult->knot,
                    sizeof(double) * static_cast<size_t>(pzResult->mord + pzResult->ncpnt));
    nwFreNbs(&pzResult);
    nwFreNbs(&pzScratch);
    *ppzResult = pzNew;
    return 0;
}

extern "C" int nfDupNbf(const ZB_TOL* pzTol, int iDir, int32_t iTargetOrder, const NF_SURFACE* pzSurface,
                        NF_SURFACE** ppzResult)
{
    if (pzSurface == nullptr) {
        erPush("nfDupNbf", 1, "illegal inputs ( srfp == NULL )");
        return 1;
    }
    if (ppzResult == nullptr || *ppzResult != nullptr) {
        erPush("nfDupNbf", 2, "illegal inputs ( *srfpp != NULL )");
        return 2;
    }
    const bool bU = iDir == 0;
    const int32_t o = bU ? pzSurface->uord : pzSurface->vord;
    // Returns success with *ppzResult still null, so a caller must test the pointer as well as the
    // code.
    if (iTargetOrder == o)
        return 0;
    if (iTargetOrder < o) {
        erPush("nfDupNbf", 3, "target order < current order");
        return 3;
    }
    NF_SURFACE* pzCurrent = nullptr;
    if (nfMdfKnt(pzTol, bU ? 0 : 1, pzSurface, &pzCurrent) != 0) {
        erPush("nfDupNbf", 4, "err in nfMdfKnt()");
        return 4;
    }
    // Going from order 3 to 5 builds order 4 first. The source is freed once its successor exists,
    // and on failure it is the one surface left to free.
    for (int32_t k = o; k < iTargetOrder; ++k) {
        NF_SURFACE* pzNext = nullptr;
        if (nfDu1Nbf(pzTol, iDir, pzCurrent, &pzNext) != 0) {
            nfFreNbf(&pzCurrent);
            erPush("nfDupNbf", 5, "err in nfDu1Nbf()");
            return 5;
        }
        nfFreNbf(&pzCurrent);
        pzCurrent = pzNext;
    }
    *ppzResult = pzCurrent;
    return 0;
}
