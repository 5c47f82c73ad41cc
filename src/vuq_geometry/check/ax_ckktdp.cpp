#include "vuq_geometry/check/ax_ckktdp.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <vector>

namespace {

// The control point i as a 3D point.
void PointOf(const std::vector<double>& v, int i, double p[3])
{
    const double w = v[4 * i + 3] != 0.0 ? v[4 * i + 3] : 1.0;
    for (int k = 0; k < 3; ++k)
        p[k] = v[4 * i + k] / w;
}

} // namespace

// At a knot of multiplicity order - 1 the control point there lies on the
// curve, and the legs of the control polygon beside it give the directions
// into and out of the knot.
int ax_ckktdp(const double adTol[3], double dAngleDeg, const NW_CURVE* pzCurve, int* pnCusp)
{
    static const char* const NAME = "ax_ckktdp";
    if (adTol == nullptr || pzCurve == nullptr || pnCusp == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnCusp = 0;
    int32_t k = 0, n = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &k, &n, &nKnot) != 0 || k < 2 || n < k)
        return ax_Fail(NAME, 2, "nwGetInt");
    std::vector<double> vPoint(4 * static_cast<size_t>(n)), vKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, vPoint.data(), vKnot.data()) != 0)
        return ax_Fail(NAME, 2, "nwGetDbl");
    if (dAngleDeg <= 0.0 && ax_GetTolByIndex(3, &dAngleDeg) != 0)
        return ax_Fail(NAME, 2, "ax_GetTolByIndex");
    const double dCos = std::cos(dAngleDeg * M_PI / 180.0);
    for (int i = k; i < n;) {
        int j = i;
        while (j + 1 < n && std::fabs(vKnot[j + 1] - vKnot[i]) <= adTol[1])
            ++j;
        const int nMult = j - i + 1;
        // Control point j - (k - 1) lies on the curve at the knot.
        if (nMult >= k - 1) {
            const int c = j - (k - 1);
            if (c >= 1 && c + 1 < n) {
                double a[3], b[3], q[3];
                PointOf(vPoint, c - 1, a);
                PointOf(vPoint, c, b);
                PointOf(vPoint, c + 1, q);
                double u[3], v[3], lu = 0.0, lv = 0.0, dot = 0.0;
                for (int m = 0; m < 3; ++m) {
                    u[m] = b[m] - a[m];
                    v[m] = q[m] - b[m];
                    lu += u[m] * u[m];
                    lv += v[m] * v[m];
                    dot += u[m] * v[m];
                }
                lu = std::sqrt(lu);
                lv = std::sqrt(lv);
                // A vanishing leg is a vanishing derivative on that side:
                // the direction there is unknown, and the knot counts.
                if (lu <= adTol[1] || lv <= adTol[1] || dot / (lu * lv) < dCos)
                    ++*pnCusp;
            }
        }
        i = j + 1;
    }
    return 0;
}
