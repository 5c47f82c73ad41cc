/*
 * Builds a coarse UV polyline for an edge by projecting its 3D control points one at a time in
 * loop order, each search starting from the result before it. The parameters are unwrapped across
 * closed directions, so a curve may leave the surface's range instead of jumping back. Once a
 * curve is made, its loop end stays in a thread-local reference, from which the next call with a
 * nonzero mode goes on; the curves of a loop therefore have to be mapped in loop order on one
 * thread. ax_SetRoughUvReference replaces or clears that reference between calls.
 */
#include "vuq_uv/ax_mkpar2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_mkpar2";
enum : int { AX_RC_EXCEPTION = 99 };
// Projections farther than this many distance tolerances are searched
// over the whole surface.
const double TRUST_FACTOR = 100.0;

// The reference a mapping leaves for the next one on this thread.
struct Reference {
    bool bSet = false;
    double adUv[2] = {0.0, 0.0};
};
thread_local Reference g_zReference;

bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// x moved by whole periods of [lo, hi] nearest to the target.
double NearestPeriod(double x, double target, double lo, double hi)
{
    // With the range 0 to 10, x = 1 and target 9 the quotient 0.8 rounds to 1 and the result is
    // 11, which lies outside the range; an empty range leaves x as it is.
    const double p = hi - lo;
    return p > 0.0 ? x + p * std::round((target - x) / p) : x;
}

int MakePolyline(const double adTol[3], int iMode, AX_ELEMENT* pzUvc, NW_CURVE** ppz2D, int* piSeam)
{
    NW_CURVE* pz3D = nullptr;
    NF_SURFACE* s = nullptr;
    int iFlag = 0, iDir = 1;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr || ax_GetUvcBndFlag(pzUvc, &iFlag) != 0 ||
        ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME, 2, "ax_GetUvc3DCurveGeometryPtr");
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME, 3, "nfSetTol");
    if (ac_PrepareNbfPolynomial(s) != 0)
        ax_Warn(NAME, 0, "ac_PrepareNbfPolynomial");
    double r[4];
    int aiClosed[2] = {0, 0};
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0 || ac_GetNbfOpnCls(s, 0, &aiClosed[0]) != 0 ||
        ac_GetNbfOpnCls(s, 1, &aiClosed[1]) != 0)
        return ax_Fail(NAME, 4, "gm_GetSurfParamRange");
    vuq::st_SurfaceProjection zProject;
    if (!zProject.Init(adTol, s))
        return ax_Fail(NAME, 4, "uvMkPar3");
    const int n = pz3D->ncpnt;
    const bool bReversed = iDir != 1;
    const bool bContinue = iMode != 0 && g_zReference.bSet;
    std::vector<double> vUv(2 * static_cast<size_t>(n));
    double adPrev[2] = {g_zReference.adUv[0], g_zReference.adUv[1]};
    for (int k = 0; k < n; ++k) {
        // Loop order, so that each point follows the one before it.
        const int i = bReversed ? n - 1 - k : k;
        double ad[4] = {0, 0, 0, 1};
        if (nwGetXYZW(pz3D, i, ad) != 0)
            return ax_Fail(NAME, 4, "nwGetXYZW");
        const double w = pz3D->ratflg != 0 ? ad[3] : 1.0;
        if (!(w != 0.0))
            return ax_Fail(NAME, 4, "nwGetXYZW");
        const double p[3] = {ad[0] / w, ad[1] / w, ad[2] / w};
        const bool bNear = k > 0 || bContinue;
        double u = bNear ? adPrev[0] : zProject.MidU(), v = bNear ? adPrev[1] : zProject.MidV(), d = 0.0;
        if (!zProject.Project(p, TRUST_FACTOR * adTol[2], &u, &v, &d))
            return ax_Fail(NAME, 4, "uvMkPar3");
        // Flags 11 to 14 name the same sides as 1 to 4. The projected value across the side gives
        // way to the exact limit, which removes the projection's error there.
        switch (iFlag > 10 ? iFlag - 10 : iFlag) {
        case 1: v = r[2]; break;
        case 2: v = r[3]; break;
        case 3: u = r[0]; break;
        case 4: u = r[1]; break;
        default: break;
        }
        // Has to follow the step to the side, which puts the value back into the base range: with
        // v from 0 to 10, a side value of 0 after a point at 10 becomes 10 again. Neighbouring
        // points are taken to lie at most half a period apart.
        if (bNear) {
            if (IsClosed(aiClosed[0]))
                u = NearestPeriod(u, adPrev[0], r[0], r[1]);
            if (IsClosed(aiClosed[1]))
                v = NearestPeriod(v, adPrev[1], r[2], r[3]);
        }
        // Stored at the edge's index although visited in loop order: with four points reversed,
        // the first one visited goes to slot 3, and adPrev ends on slot 0, the loop end.
        vUv[2 * static_cast<size_t>(i)] = u;
        vUv[2 * static_cast<size_t>(i) + 1] = v;
        adPrev[0] = u;
        adPrev[1] = v;
    }
    // A fresh curve in a closed direction goes into the period that holds
    // its middle point within the range, taken as half open.
    if (!bContinue && n > 0) {
        const size_t m = static_cast<size_t>(n / 2);
        for (int k = 0; k < 2; ++k) {
            if (!IsClosed(aiClosed[k]))
                continue;
            const double lo = r[2 * k], p = r[2 * k + 1] - lo;
            // For the range 0 to 10 a middle value of 12 gives the shift -10, one of -3 gives +10,
            // and exactly 10 gives -10, so that it lands on 0.
            const double dShift = p > 0.0 ? -p * std::floor((vUv[2 * m + k] - lo) / p) : 0.0;
            if (dShift == 0.0)
                continue;
            for (int i = 0; i < n; ++i)
                vUv[2 * static_cast<size_t>(i) + k] += dShift;
            // The reference has to move with the points, or the next curve would continue a whole
            // period away from this one's end.
            adPrev[k] += dShift;
        }
    }
    // On a side of a closed direction: a seam candidate.
    *piSeam = 0;
    for (int k = 0; k < 2 && *piSeam == 0; ++k) {
        if (!IsClosed(aiClosed[k]))
            continue;
        const double lo = r[2 * k], hi = r[2 * k + 1], p = hi - lo;
        bool bLo = true, bHi = true;
        for (int i = 0; i < n; ++i) {
            const double x = vUv[2 * static_cast<size_t>(i) + k];
            // In the range 0 to 10 the value 9.9999 maps to -0.0001, so points at either side, or
            // whole periods off, pass the test against lo. A single point away from the side rules
            // the direction out.
            const double y = x - p * std::floor((x - lo) / p + 0.5);  // the copy nearest lo
            bLo = bLo && std::fabs(y - lo) <= adTol[1] + 1e-9 * p;
            bHi = bHi && std::fabs(x - hi) <= adTol[1] + 1e-9 * p;
        }
        if (bLo || bHi) {
            const double x0 = vUv[static_cast<size_t>(k)];
            const bool bAtHi = std::fabs(x0 - hi) < std::fabs(x0 - lo);
            *piSeam = k == 0 ? (bAtHi ? AX_ROUGH_SEAM_U_MAX : AX_ROUGH_SEAM_U_MIN)
                             : (bAtHi ? AX_ROUGH_SEAM_V_MAX : AX_ROUGH_SEAM_V_MIN);
        }
    }
    std::vector<double> vCpnt, vKnot = {0.0, 0.0};
    for (int i = 0; i < n; ++i)
        vCpnt.insert(vCpnt.end(), {vUv[2 * static_cast<size_t>(i)], vUv[2 * static_cast<size_t>(i) + 1], 0.0, 1.0});
    // Inner knots by repeated steps, as stored rough curves have them.
    const double dStep = n > 1 ? 1.0 / (n - 1) : 0.0;
    double dKnot = 0.0;
    for (int i = 1; i < n - 1; ++i)
        vKnot.push_back(dKnot += dStep);
    vKnot.insert(vKnot.end(), {1.0, 1.0});
    NW_CURVE* pz = nullptr;
    if (n < 2 || nwStNURB2(2, n, vCpnt.data(), vKnot.data(), 2, pz3D->ratflg != 0 ? 1 : 0, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 5, "nwStNURB2");
    *ppz2D = pz;
    // Written last, so a mapping that fails keeps the earlier reference for the next call.
    g_zReference.bSet = true;
    g_zReference.adUv[0] = adPrev[0];
    g_zReference.adUv[1] = adPrev[1];
    return 0;
}

} // namespace

int ax_mkpar2(const double adTol[3], int iMode, AX_ELEMENT* pzUvc, NW_CURVE** ppz2D, int* piPoleCode,
              int* piSeamCode)
{
    int iSeam = 0;
    const int iRc = KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzUvc == nullptr || ppz2D == nullptr || *ppz2D != nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return MakePolyline(adTol, iMode, pzUvc, ppz2D, &iSeam);
    });
    if (piPoleCode != nullptr)
        *piPoleCode = 0;
    if (piSeamCode != nullptr)
        *piSeamCode = iSeam;
    return iRc;
}

int ax_SetRoughUvReference(const NW_CURVE* pz2D, int iDir, int* pbSet)
{
    st_uv::Uv uv{};
    if (pbSet == nullptr)
        return 1;
    *pbSet = 0;
    // Cleared before the curve is read: a null curve or an unreadable terminal still returns 0,
    // but the next mapping then starts afresh.
    g_zReference.bSet = false;
    if (pz2D == nullptr || !st_uv::TerminalOf(pz2D, iDir, true, &uv))
        return 0;
    g_zReference.bSet = true;
    g_zReference.adUv[0] = uv[0];
    g_zReference.adUv[1] = uv[1];
    *pbSet = 1;
    return 0;
}
