#include "vuq_heal/primitives/hl_FitSurfToBndCrv.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

// The one point every control point of the curve lies at (within the
// coincidence tolerance), in Cartesian form; false when there is none.
bool st_CurvePoint(double dTol, const NW_CURVE* pz, double adPoint[3])
{
    // Only planar (2D) curves store fewer than four numbers a point; a curve
    // made without naming its dimension (-1) is a space curve.
    if (pz == nullptr || pz->ncpnt < 1 || pz->cpnt == nullptr || pz->dim == 2)
        return false;
    for (int i = 0; i < pz->ncpnt; ++i) {
        const double* c = pz->cpnt + i * 4;
        const double w = pz->ratflg != 0 ? c[3] : 1.0;
        if (!(w > 0.0))
            return false;
        const double p[3] = {c[0] / w, c[1] / w, c[2] / w};
        if (i == 0) {
            for (int k = 0; k < 3; ++k)
                adPoint[k] = p[k];
            continue;
        }
        const double d = std::hypot(std::hypot(p[0] - adPoint[0], p[1] - adPoint[1]), p[2] - adPoint[2]);
        if (d > dTol)
            return false;
    }
    return true;
}

} // namespace

int hl_FitSurfToBndCrv(const double adTol[3], const NF_SURFACE* pzSurface, NW_CURVE* const apzCurve[4],
                       NF_SURFACE** ppzNew)
{
    static const char* const acName = "hl_FitSurfToBndCrv";
    if (ppzNew == nullptr || pzSurface == nullptr || adTol == nullptr || apzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double aadPoint[4][3];
    for (int k = 0; k < 4; ++k)
        if (apzCurve[k] != nullptr && !st_CurvePoint(adTol[0], apzCurve[k], aadPoint[k]))
            return AX_NOT_AVAILABLE(acName);
    NF_SURFACE* pzNew = nullptr;
    if (nfCpyNbf(pzSurface, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 2, "nfCpyNbf");
    pzNew->type = 0;
    // The control points are kept in weighted form (x w, y w, z w, w).
    const int nU = pzNew->ucpnt;
    const int nV = pzNew->vcpnt;
    for (int k = 0; k < 4; ++k) {
        if (apzCurve[k] == nullptr)
            continue;
        const bool bAlongU = k < 2;  // a v boundary runs along u
        const int nRow = bAlongU ? nU : nV;
        for (int m = 0; m < nRow; ++m) {
            const int i = bAlongU ? m : (k == 2 ? 0 : nU - 1);
            const int j = bAlongU ? (k == 0 ? 0 : nV - 1) : m;
            double* c = pzNew->cpnt + (i + j * nU) * 4;
            const double w = c[3];
            for (int a = 0; a < 3; ++a)
                c[a] = aadPoint[k][a] * w;
        }
    }
    *ppzNew = pzNew;
    return 0;
}
