/*
 * Turns points and NURBS curves about an axis in space. Both public functions normalize the axis
 * with UnitAxis and apply Turn, once for a point and for each control point of a copied curve.
 * Turning the control points with their weights kept turns the whole curve, because a rotation is
 * an affine map.
 */
#include "vuq_geometry/interface/query/surface/gm_RotateNbs.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstddef>

namespace {

const char* const NAME = "gm_RotateNbs";

bool UnitAxis(const double adAxis[3], double n[3])
{
    const double d = std::sqrt(adAxis[0] * adAxis[0] + adAxis[1] * adAxis[1] + adAxis[2] * adAxis[2]);
    // Negated so that a NaN length fails too; n is then left unwritten.
    if (!(d > 1e-300))
        return false;
    for (int k = 0; k < 3; ++k)
        n[k] = adAxis[k] / d;
    return true;
}

// Rodrigues' formula about the unit axis n through o.
void Turn(const double o[3], const double n[3], double c, double s, const double p[3], double q[3])
{
    // For o = 0, n = (0, 0, 1), p = (1, 0, 0) and a quarter turn, d is 0 and x is (0, 1, 0), so q
    // becomes (0, 1, 0).
    const double v[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
    const double d = v[0] * n[0] + v[1] * n[1] + v[2] * n[2];
    const double x[3] = {n[1] * v[2] - n[2] * v[1], n[2] * v[0] - n[0] * v[2], n[0] * v[1] - n[1] * v[0]};
    for (int k = 0; k < 3; ++k)
        q[k] = o[k] + v[k] * c + x[k] * s + n[k] * d * (1.0 - c);
}

} // namespace

void gm_RotatePointAboutAxis(const double adPoint[3], const double adAxis[3], double dAngle, const double p[3],
                             double adOut[3])
{
    double n[3] = {0, 0, 1};
    // There is no code to return, so an unusable axis leaves the point where it was.
    if (!UnitAxis(adAxis, n)) {
        for (int k = 0; k < 3; ++k)
            adOut[k] = p[k];
        return;
    }
    const double q0[3] = {p[0], p[1], p[2]};
    Turn(adPoint, n, std::cos(dAngle), std::sin(dAngle), q0, adOut);
}

int gm_RotateNbs(const NW_CURVE* pzCurve, const double adPoint[3], const double adAxis[3], double dAngle,
                 NW_CURVE** ppzResult)
{
    if (ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzResult = nullptr;
    if (pzCurve == nullptr || adPoint == nullptr || adAxis == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double n[3];
    if (!UnitAxis(adAxis, n) || pzCurve->dim == 2)
        return ax_Fail(NAME, 2, "invalid axis");
    NW_CURVE* pzNew = nullptr;
    if (nwCpyNbs(pzCurve, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 3, "nwCpyNbs");
    nwFreeCachedData2(pzNew, 1);
    pzNew->type = 0;
    const double c = std::cos(dAngle), s = std::sin(dAngle);
    for (int32_t i = 0; i < pzNew->ncpnt; ++i) {
        double* q = pzNew->cpnt + static_cast<std::size_t>(i) * 4;
        // Stored as (w x, w y, w z, w): turn the point, weigh it again.
        const double w = q[3] != 0.0 ? q[3] : 1.0;
        const double p[3] = {q[0] / w, q[1] / w, q[2] / w};
        double r[3];
        Turn(adPoint, n, c, s, p, r);
        for (int k = 0; k < 3; ++k)
            q[k] = r[k] * w;
    }
    *ppzResult = pzNew;
    return 0;
}
