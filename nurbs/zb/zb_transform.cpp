/*
 * Applies 4 by 4 matrices and shifts to the control points of NURBS records in place, and inverts
 * square matrices. Points are handled in homogeneous form, coordinates times weight, so the matrix
 * acts on all four numbers at once. After a curve or surface moves, data cached for the old
 * position is dropped; only a curve under a suitable affine matrix keeps its analytic form, which
 * is then moved along with it.
 */
#include "nurbs/zb/zb_transform.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Row-major matrix times column vector. adOut must not overlap adV, since each row reads all of
// adV after earlier results are written; callers therefore use a local buffer.
void st_MtxPrd44(const double* adM, const double* adV, double* adOut)
{
    for (int r = 0; r < 4; ++r)
        adOut[r] = adM[4 * r] * adV[0] + adM[4 * r + 1] * adV[1] + adM[4 * r + 2] * adV[2] + adM[4 * r + 3] * adV[3];
}

// The fourth coordinate 1 lets the translation column act. The result is not divided by its own
// fourth value, which is right only for affine matrices; nwMtxNbs reaches this code with no
// others.
void MapPoint(const double* adM, ZB_CHANGE_HEADER* pzHeader, double* adP)
{
    double adV[4];
    const double adIn[4] = {adP[0], adP[1], adP[2], 1.0};
    st_MtxPrd44(adM, adIn, adV);
    for (int c = 0; c < 3; ++c)
        zbSetDoubleField(pzHeader, &adP[c], adV[c]);
}

// The fourth coordinate 0 leaves translation out, so a direction turns but does not shift.
void MapVector(const double* adM, ZB_CHANGE_HEADER* pzHeader, double* adD)
{
    double adV[4];
    const double adIn[4] = {adD[0], adD[1], adD[2], 0.0};
    st_MtxPrd44(adM, adIn, adV);
    for (int c = 0; c < 3; ++c)
        zbSetDoubleField(pzHeader, &adD[c], adV[c]);
}

// The analytic form follows a rigid motion: its placement moves, radii and
// ranges stay.
void MoveForm(const double* adM, int32_t iType, void* pForm)
{
    // The type decides the cast, so it must describe the form actually attached. Types without a
    // case keep their form unchanged.
    switch (iType) {
    case NW_TYPE_LINE: {
        NW_LINE* pz = static_cast<NW_LINE*>(pForm);
        MapPoint(adM, &pz->chghdr, pz->origin);
        MapVector(adM, &pz->chghdr, pz->dirvec);
        break;
    }
    case NW_TYPE_CIRCLE: {
        NW_CIRCLE* pz = static_cast<NW_CIRCLE*>(pForm);
        MapPoint(adM, &pz->chghdr, pz->origin);
        MapVector(adM, &pz->chghdr, pz->u_vec);
        MapVector(adM, &pz->chghdr, pz->v_vec);
        break;
    }
    case NW_TYPE_ELLIPSE: {
        NW_ELLIPSE* pz = static_cast<NW_ELLIPSE*>(pForm);
        MapPoint(adM, &pz->chghdr, pz->origin);
        MapVector(adM, &pz->chghdr, pz->u_vec);
        MapVector(adM, &pz->chghdr, pz->v_vec);
        break;
    }
    case NW_TYPE_PARABOLA: {
        NW_PARABOLA* pz = static_cast<NW_PARABOLA*>(pForm);
        MapPoint(adM, &pz->chghdr, pz->origin);
        MapVector(adM, &pz->chghdr, pz->u_vec);
        MapVector(adM, &pz->chghdr, pz->v_vec);
        break;
    }
    case NW_TYPE_HYPERBOLA: {
        NW_HYPERBOLA* pz = static_cast<NW_HYPERBOLA*>(pForm);
        MapPoint(adM, &pz->chghdr, pz->origin);
        MapVector(adM, &pz->chghdr, pz->u_vec);
        MapVector(adM, &pz->chghdr, pz->v_vec);
        break;
    }
    default:
        break;
    }
}

} // namespace

extern "C" int nwMtxNbs(const ZB_TOL* pzTol, const double adM[16], NW_CURVE* pzCurve)
{
    if (pzCurve == nullptr || adM == nullptr) {
        erPush("nwMtxNbs", 1, "NULL Input");
        return 1;
    }
    // First pass: every new point is worked out and checked, nothing stored,
    // so a refused matrix leaves the curve as it was.
    const int32_t n = pzCurve->ncpnt;
    const bool bRational = pzCurve->ratflg != 0;
    double adMin[3] = {0, 0, 0};
    double adMax[3] = {0, 0, 0};
    double adP[4], adQ[4];
    for (int32_t i = 0; i < n; ++i) {
        nwGetXYZW(pzCurve, i, adP);
        // Checked before the matrix is applied, because a point with no weight has no position to
        // move.
        if (std::fabs(adP[3]) < pzTol->undflw) {
            erPush("nwMtxNbs", 2, "Zero weight");
            return 2;
        }
        st_MtxPrd44(adM, adP, adQ);
        // Control-point box of the moved curve, as nwBoxNbs2 forms it.
        const double w = bRational ? adQ[3] : 1.0;
        // A matrix with a projective last row can bring a weight to zero; the check comes before
        // the division below.
        if (bRational && w > -pzTol->undflw && w < pzTol->undflw) {
            erPush("nwMtxNbs", 3, "nwBoxNbs2");
            return 3;
        }
        for (int c = 0; c < 3; ++c) {
            // In a plane curve z takes no part in the size of the box.
            const double x = (pzCurve->dim == 2 && c == 2) ? 0.0 : adQ[c] / w;
            // The first point starts both bounds, so the zeros they were declared with never
            // count.
            if (i == 0 || x < adMin[c])
                adMin[c] = x;
            if (i == 0 || x > adMax[c])
                adMax[c] = x;
        }
    }
    const double d = std::sqrt((adMax[0] - adMin[0]) * (adMax[0] - adMin[0]) + (adMax[1] - adMin[1]) * (adMax[1] - adMin[1]) +
                               (adMax[2] - adMin[2]) * (adMax[2] - adMin[2]));
    // The allowed matrix error shrinks with the size of the curve, as its effect on a point grows
    // with distance. With a point tolerance of 1e-4, a diagonal of 50 gives 1e-4 / 100 = 1e-6 and
    // one of 1000 gives 1e-7.
    const double dEps = pzTol->pnttol / std::max(100.0, d);
    int iAffine = 0;
    int iKind = 0;
    if (hxValidateTransformation(dEps, adM, &iAffine, &iKind) != 0) {
        erPush("nwMtxNbs", 4, "hxValidateTransformation");
        return 4;
    }
    // A matrix that is not affine never keeps the analytic form, whatever kind was reported.
    if (iAffine == 0)
        iKind = 0;

    // The points are worked out again instead of being buffered in the first pass, so no
    // allocation can fail halfway through.
    for (int32_t i = 0; i < n; ++i) {
        nwGetXYZW(pzCurve, i, adP);
        st_MtxPrd44(adM, adP, adQ);
        nwStXYZW(pzCurve, i, adQ);
    }
    // The curve may no longer be the shape its form describes, so the type and flags go back to -1
    // and the form is freed with the rest.
    if (iKind == 0) {
        zbSetIntField(&pzCurve->chghdr, &pzCurve->type, -1);
        zbSetIntField(&pzCurve->chghdr, &pzCurve->clsflg, -1);
        zbSetIntField(&pzCurve->chghdr, &pzCurve->plnflg, -1);
        if (nwFreeCachedData(pzCurve) != 0) {
            erPush("nwMtxNbs", 5, "nwFreeCachedData");
            return 5;
        }
        return 0;
    }
    // The 0 keeps the analytic form for MoveForm, while the polynomial form and the box, still at
    // the old position, are released.
    if (nwFreeCachedData2(pzCurve, 0) != 0) {
        erPush("nwMtxNbs", 6, "nwFreeCachedData2");
        return 6;
    }
    if (pzCurve->cvgeom != nullptr)
        MoveForm(adM, pzCurve->type, pzCurve->cvgeom);
    return 0;
}

extern "C" int nfMtxNbf(const ZB_TOL* pzTol, const double adM[16], NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr || adM == nullptr) {
        erPush("nfMtxNbf", 1, "NULL Input");
        return 1;
    }
    const size_t n = static_cast<size_t>(pzSurface->ucpnt) * static_cast<size_t>(pzSurface->vcpnt);
    // All weights are checked before the first write, so a refused surface is neither moved nor
    // marked.
    for (size_t k = 0; k < n; ++k) {
        if (std::fabs(pzSurface->cpnt[k * 4 + 3]) < pzTol->undflw) {
            erPush("nfMtxNbf", 2, "Zero weight");
            return 2;
        }
    }
    // One mark covers the whole loop, which then writes the points directly without comparing
    // values.
    zbMarkChanged(&pzSurface->chghdr);
    for (int32_t i = 0; i < pzSurface->ucpnt; ++i) {
        for (int32_t j = 0; j < pzSurface->vcpnt; ++j) {
            // The u index runs fastest: with 3 points in u, point i = 1, j = 2 is number 7 and
            // starts at double 28.
            double* adP = pzSurface->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * pzSurface->ucpnt) * 4;
            double adQ[4];
            st_MtxPrd44(adM, adP, adQ);
            std::memcpy(adP, adQ, sizeof(adQ));
        }
    }
    if (nfFreeCachedData(pzSurface) != 0) {
        erPush("nfMtxNbf", 3, "nfFreeCachedData");
        return 3;
    }
    return 0;
}

extern "C" int nvMtxNbv(const ZB_TOL* /*pzTol*/, const double adM[16], NV_VOLUME* pzVolume)
{
    if (pzVolume == nullptr || adM == nullptr) {
        erPush("nvMtxNbv", 1, "volp == NULL");
        return 1;
    }
    for (int32_t u = 0; u < pzVolume->ucpnt; ++u) {
        for (int32_t v = 0; v < pzVolume->vcpnt; ++v) {
            for (int32_t w = 0; w < pzVolume->wcpnt; ++w) {
                // Here u runs fastest, then v, then w: in a 2 by 2 by 3 volume, u = 1, v = 0, w =
                // 2 gives (2 * 2 + 0) * 2 + 1 = 9.
                const size_t k = (static_cast<size_t>(w) * pzVolume->vcpnt + v) * pzVolume->ucpnt + u;
                double* adP = pzVolume->cpnt + k * 4;
                double adQ[4];
                // The 4 by 4 matrix times a 4 by 1 column goes into a local buffer, so the point
                // is not overwritten while it is still being read.
                hxMtxPrd(4, 4, 1, adM, adP, adQ);
                std::memcpy(adP, adQ, sizeof(adQ));
            }
        }
    }
    return 0;
}

extern "C" int nwMovNbs(const ZB_TOL* /*pzTol*/, NW_CURVE* pzCurve, const double adVec[3])
{
    if (pzCurve == nullptr || adVec == nullptr) {
        erPush("nwMovNbs", 1, "illegal inputs ( crvp )");
        return 1;
    }
    // A plane curve ignores the third component of the shift.
    const int nCoord = pzCurve->dim == 2 ? 2 : 3;
    double adP[4];
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        nwGetXYZW(pzCurve, i, adP);
        // Stored coordinates carry the weight, so the shift must too. With weight 0.5 a stored x
        // of 1 means 2; a shift of 3 adds 1.5, and 2.5 / 0.5 = 5.
        for (int c = 0; c < nCoord; ++c)
            adP[c] += adP[3] * adVec[c];
        nwStXYZW(pzCurve, i, adP);
    }
    // Even a pure shift drops the analytic form here; it is not moved along as in nwMtxNbs.
    if (nwFreeCachedData(pzCurve) != 0) {
        erPush("nwMovNbs", 2, "error in nwFreeCachedData()");
        return 2;
    }
    return 0;
}

// Gauss-Jordan elimination with row pivoting that builds the inverse in the same row-major n by n
// array. Rows {0, 2} and {4, 0} are swapped, reduced to the diagonal 0.25 and 0.5, and the final
// column swap gives {0, 0.25} and {0.5, 0}.
extern "C" int nwInvMat(const ZB_TOL* pzTol, double* adA, int32_t n)
{
    if (adA == nullptr || n < 1) {
        erPush("nwInvMat", 1, "err_01");
        return 1;
    }
    // Remembers the row exchanged at each step, as the exchanges have to be undone on the columns
    // at the end.
    std::vector<int32_t> viPivot;
    try {
        viPivot.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        erPush("nwInvMat", 1, "err_01");
        return 1;
    }
    auto at = [adA, n](int32_t r, int32_t c) -> double& { return adA[static_cast<size_t>(r) * n + c]; };
    for (int32_t k = 0; k < n; ++k) {
        int32_t iPivot = k;
        double dBest = std::fabs(at(k, k));
        for (int32_t r = k + 1; r < n; ++r) {
            if (std::fabs(at(r, k)) > dBest) {
                dBest = std::fabs(at(r, k));
                iPivot = r;
            }
        }
        // The test for exact zero still catches a singular matrix when the underflow tolerance is
        // itself zero.
        if (dBest == 0.0 || dBest < pzTol->undflw) {
            erPush("nwInvMat", 2, "err=02");
            return 2;
        }
        viPivot[static_cast<size_t>(k)] = iPivot;
        if (iPivot != k)
            for (int32_t c = 0; c < n; ++c)
                std::swap(at(k, c), at(iPivot, c));
        const double dPivot = at(k, k);
        // The pivot, saved in dPivot, is replaced by 1 before the division, so its place ends up
        // holding 1 / pivot, an entry of the inverse.
        at(k, k) = 1.0;
        for (int32_t c = 0; c < n; ++c)
            at(k, c) /= dPivot;
        for (int32_t r = 0; r < n; ++r) {
            if (r == k)
                continue;
            const double f = at(r, k);
            // The factor is saved first; clearing the entry lets the subtraction leave the
            // inverse's value where the eliminated one stood.
            at(r, k) = 0.0;
            for (int32_t c = 0; c < n; ++c)
                at(r, c) -= f * at(k, c);
        }
    }
    // Row exchanges of the input become column exchanges of the inverse, undone last to first. The
    // last step has no lower row to exchange with, so the loop starts at n - 2 and does nothing
    // for n = 1.
    for (int32_t k = n - 2; k >= 0; --k) {
        const int32_t p = viPivot[static_cast<size_t>(k)];
        if (p != k)
            for (int32_t r = 0; r < n; ++r)
                std::swap(at(r, k), at(r, p));
    }
    return 0;
}
