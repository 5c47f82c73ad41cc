/*
 * Fits the curve greedily. Coincident points are culled and each kept point gets a fixed parameter
 * from 0 to 1; the first curve passes through the two end points only. Each round projects the
 * remaining points onto the curve, and the farthest becomes a passing point of the next one, until
 * all lie within adTol[2]. A rejected curve is freed before the next is made, and the accepted one
 * goes to the caller.
 */
#include "vuq_geometry/interface/utility/gm_ApproximatePointsByCubicSplineCurve.h"

#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

double st_Distance(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The first point stays; a point closer than the tolerance to the last
// kept one goes, except the last, which replaces it.
std::vector<P3> st_CullCoincidentPoints(double dTol, int n, const double* ad)
{
    // Distances are measured from the last kept point, not from the direct predecessor, so a row
    // of tiny steps is thinned rather than lost. With a tolerance of 1 and points at 0, 0.6 and
    // 1.2, the middle one goes and 1.2 stays.
    std::vector<P3> v;
    for (int i = 0; i < n; ++i) {
        const P3 p = {ad[3 * i], ad[3 * i + 1], ad[3 * i + 2]};
        if (v.empty() || st_Distance(p, v.back()) > dTol)
            v.push_back(p);
        else if (i == n - 1 && i > 0)
            v.back() = p;
    }
    return v;
}

} // namespace

int gm_ApproximatePointsByCubicSplineCurve(const double adTol[3], int nPoint, const double* adPoints,
                                           NW_CURVE** ppzCurve)
{
    static const char* const acName = "gm_ApproximatePointsByCubicSplineCurve";
    if (adTol == nullptr || adPoints == nullptr || ppzCurve == nullptr || nPoint < 1)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzCurve = nullptr;
    const std::vector<P3> vP = st_CullCoincidentPoints(adTol[0], nPoint, adPoints);
    const int m = static_cast<int>(vP.size());
    // Centripetal parameters: the square root of each chord.
    std::vector<double> vdT(static_cast<size_t>(m), 0.0);
    // Chords of 4 and 1 give 0, 2, 3, which become 0, 2/3, 1 after the division below.
    for (int i = 1; i < m; ++i)
        vdT[static_cast<size_t>(i)] = vdT[static_cast<size_t>(i - 1)] + std::sqrt(st_Distance(vP[i], vP[i - 1]));
    const double dTotal = vdT.back();
    // Must come before the division by dTotal. A row that culls to a single point ends here.
    if (m < 2 || adTol[1] > dTotal)
        return ax_Fail(acName, -1, "degenerate point array");
    for (int i = 1; i < m - 1; ++i)
        vdT[static_cast<size_t>(i)] /= dTotal;
    vdT.back() = 1.0;

    // Indices into vP, kept ascending so that the parameters handed to the interpolation ascend
    // too.
    std::vector<int> viPass = {0, m - 1};
    for (int iRound = 0; iRound < m && static_cast<int>(viPass.size()) <= m; ++iRound) {
        std::vector<double> vdHom, vdParam;
        for (int i : viPass) {
            vdHom.insert(vdHom.end(), {vP[i][0], vP[i][1], vP[i][2], 1.0});
            vdParam.push_back(vdT[static_cast<size_t>(i)]);
        }
        NW_CURVE* pzCurve = nullptr;
        if (gm_InterpolatePointByCubicSpline(static_cast<int>(viPass.size()), vdHom.data(), vdParam.data(),
                                             &pzCurve) != 0 ||
            pzCurve == nullptr)
            return ax_Fail(acName, 31, "gm_InterpolatePointByCubicSpline");
        // Below any distance, so even a point lying exactly on the curve is recorded. iWorst
        // therefore stays -1 only when every point is a passing point, and the curve is then
        // accepted as it is.
        double dWorst = -1.0;
        int iWorst = -1;
        for (int i = 1; i < m - 1; ++i) {
            if (std::find(viPass.begin(), viPass.end(), i) != viPass.end())
                continue;
            double dParam = 0.0, dDist = 0.0;
            double adFoot[3];
            if (ax_cvprp1(adTol, adTol[2], pzCurve, vP[i].data(), vdT[static_cast<size_t>(i)], &dParam, adFoot,
                          &dDist) != 0) {
                nwFreNbs(&pzCurve);
                return ax_Fail(acName, 32, "ax_cvprp1");
            }
            if (dDist > dWorst) {
                dWorst = dDist;
                iWorst = i;
            }
        }
        if (iWorst < 0 || dWorst < adTol[2]) {
            *ppzCurve = pzCurve;
            return 0;
        }
        nwFreNbs(&pzCurve);
        // Inserted in order: {0, 10} with worst point 5 becomes {0, 5, 10}.
        viPass.insert(std::upper_bound(viPass.begin(), viPass.end(), iWorst), iWorst);
    }
    return ax_Fail(acName, -1, "cannot approximate the points");
}
