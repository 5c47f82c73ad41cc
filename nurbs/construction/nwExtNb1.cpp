/*
 * Lengthens a curve in two ways that share no state. nwExtNb1 evaluates the end point and tangent,
 * builds a separate straight line and joins it, passing on a failed step's code as 10 e plus a
 * step digit. nwExtNb3 copies the curve, then moves the end knots and recomputes the nearby
 * control points in that copy, leaving the input untouched.
 */
#include "nurbs/construction/nwExtNb1.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <vector>

namespace {

int Push(int iCode, const char* acComment)
{
    erPush("nwExtNb1", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

} // namespace

extern "C" {

int nwExtNb1(const ZB_TOL* pzTol, int iEnd, double dLen, const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (ppzResult != nullptr)
        *ppzResult = nullptr;
    if (pzTol == nullptr || pzCurve == nullptr || ppzResult == nullptr || !(dLen >= 0.0))
        return Push(1, "ER_INPUT");
    const bool bStart = iEnd == 1;
    double P[3], D[3];
    if (const int e = nwGtPtVc(pzTol, 1, bStart ? 0.0 : 1.0, pzCurve, P, D, nullptr))
        return Push(10 * e + 3, "ER_GTPTVC");
    const double dD = hxVecNrm(pzTol->undflw, D, D);
    if (!(dD >= pzTol->pnttol))
        return Push(2, "ER_VLEN");
    // The start tangent points into the curve, so the sign turns V outwards there. Tangent (0.6,
    // 0.8, 0) and dLen 2.5 give V = (-1.5, -2, 0) at the start.
    const double s = bStart ? -dLen : dLen;
    const double V[3] = {s * D[0], s * D[1], s * D[2]};
    NW_CURVE* pzLine = nullptr;
    if (const int e = nwCvLnNb(pzTol, 1, P, V, &pzLine)) {
        if (pzLine != nullptr)
            nwFreNbs(&pzLine);
        return Push(10 * e + 4, "ER_CVLNNB");
    }
    NW_CURVE* pzJoined = nullptr;
    const int e = bStart ? nwConNbs(pzTol, pzLine, pzCurve, &pzJoined) : nwConNbs(pzTol, pzCurve, pzLine, &pzJoined);
    nwFreNbs(&pzLine);
    if (e != 0) {
        if (pzJoined != nullptr)
            nwFreNbs(&pzJoined);
        return Push(10 * e + 5, "ER_CONNBS");
    }
    *ppzResult = pzJoined;
    return 0;
}

int nwExtNb3(const ZB_TOL* pzTol, int iEnd, double x, const NW_CURVE* pzCurve, NW_CURVE** ppzResult)
{
    if (ppzResult != nullptr)
        *ppzResult = nullptr;
    if (pzTol == nullptr || pzCurve == nullptr || ppzResult == nullptr || !(x >= 0.0))
        return 1;
    const int32_t nMark = zb::ErrorMark();
    NW_CURVE* pz = nullptr;
    if (const int e = nwCpyNbs(pzCurve, &pz)) {
        zb::DropErrorsTo(nMark);
        return 10 * e + 4;
    }
    const int32_t k = pz->mord, n = pz->ncpnt;
    std::vector<double> a;
    if (!zb::Resize(a, static_cast<size_t>(k))) {
        nwFreNbs(&pz);
        return 2;
    }
    const int32_t nc = zb::Components(pz);
    double* U = pz->knot;
    auto Pt = [&](int32_t i) { return pz->cpnt + static_cast<size_t>(i) * nc; };
    const double eps = pzTol->undflw;
    // The control points are rewritten in place; the copy carries no cached
    // data that would still describe the old curve.
    if (iEnd == 1) {
        if (U[k - 1] - U[k] + eps > x) {
            nwFreNbs(&pz);
            return 3;
        }
        a[0] = 0.0;
        // The factors need the old knots, so they are computed before the shift below. For a
        // Bezier span from 0 to 1 with x = 0.5 each is (1 + 0.5) / 1 = 1.5; with x = 0 each is 1
        // and the points stay put.
        for (int32_t i = 1; i < k; ++i)
            a[i] = (U[k + i - 1] - (U[i] - x)) / (U[k + i - 1] - U[k - 1]);
        for (int32_t i = 0; i < k; ++i)
            U[i] -= x;
        // Round r moves points r down to 0, each along the line through its right neighbour. The
        // descending d matters, because the next p uses the q just moved. On an order-2 line from
        // 0 to 1 with factor 1.5, point 0 becomes 1 - (1 - 0) * 1.5 = -0.5.
        for (int32_t r = 0; r <= k - 2; ++r)
            for (int32_t d = r + 1; d >= 1; --d) {
                double* p = Pt(d - 1);
                const double* q = Pt(d);
                for (int32_t c = 0; c < nc; ++c)
                    p[c] = q[c] - (q[c] - p[c]) * a[d];
            }
    } else {
        if (U[n - 1] - U[n] + eps > x) {
            nwFreNbs(&pz);
            return 3;
        }
        a[0] = 0.0;
        for (int32_t i = 1; i < k; ++i)
            a[i] = (x + U[n + i - 1] - U[n - k + i]) / (U[n] - U[n - k + i]);
        for (int32_t i = n; i < n + k; ++i)
            U[i] += x;
        // Mirror of the start: l rises, because here the next p uses the left neighbour just
        // moved.
        for (int32_t r = 0; r <= k - 2; ++r)
            for (int32_t l = k - r - 1; l <= k - 1; ++l) {
                const int32_t f = n - k + l;
                double* p = Pt(f);
                const double* q = Pt(f - 1);
                for (int32_t c = 0; c < nc; ++c)
                    p[c] = q[c] + (p[c] - q[c]) * a[l];
            }
    }
    nwFreeCachedData(pz);
    zb::DropErrorsTo(nMark);
    *ppzResult = pz;
    return 0;
}

} // extern "C"
