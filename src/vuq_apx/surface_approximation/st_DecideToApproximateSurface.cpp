/*
 * Runs a fixed sequence of tests on a net and stops at the first one that requires approximation:
 * order limit, rational form, repeated interior knots, coincident control points. The number of
 * points is looked at last and gives the weaker answer, so it cannot hide a requirement. Switches
 * turn the tests on or off, and the tolerances come from the current model. When a read fails, its
 * code is returned and the decision stays at not needed.
 */
#include "vuq_apx/surface_approximation/st_DecideToApproximateSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/curve/gm_CheckCurveG2.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nfCkDgNf.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const char* const NAME = "DecideToApproximateSurface";
// Pi / 180. The model keeps the angle tolerance in degrees, while the curve check is given
// radians.
const double ST_RAD_PER_DEGREE = 0.017453292519943295;
// Above this many control points in a direction a net counts as heavy.
const int ST_MANY_CPT = 50;
// Index of the model tolerance that supplies the angle for the G2 check of the control rows.
const int ST_ROW_DEVIATION_ANGLE = 3;

// The control points of the row through the net in direction iDir at
// index iOther of the other direction, homogeneous.
std::vector<double> st_Row(const NF_SURFACE* pz, int iDir, int iOther)
{
    // Along u the points are adjacent in memory; along v they lie ucpnt points apart. With ucpnt =
    // 10, direction 1 and iOther = 3, the points taken are 3, 13, 23 and so on.
    const int n = iDir == 0 ? pz->ucpnt : pz->vcpnt;
    std::vector<double> v;
    v.reserve(static_cast<std::size_t>(n) * 4);
    for (int k = 0; k < n; ++k) {
        const int i = iDir == 0 ? k : iOther, j = iDir == 0 ? iOther : k;
        // The indices are widened before multiplying, so the offset of a large net is not computed
        // in int.
        const double* q = pz->cpnt + (static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * pz->ucpnt) * 4;
        v.insert(v.end(), q, q + 4);
    }
    return v;
}

// A rational direction whose every control row, taken as a curve with that
// direction's knots, is G2 within the distance tolerance: circular
// iso-lines, whose double knots are wanted.
int st_CheckCircularIsopara(const double adTol[3], int iDir, const NF_SURFACE* pz, int* pbMarked)
{
    // The mark is cleared first and set only after the last row has passed, so a failure on the
    // way also leaves the direction unmarked.
    static const char* const NAME_CIRC = "st_CheckCircularIsopara";
    *pbMarked = 0;
    double dAngle = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_ROW_DEVIATION_ANGLE, &dAngle))
        return ax_Fail(NAME_CIRC, iRc, "ax_GetModelTolerance");
    dAngle *= ST_RAD_PER_DEGREE;
    // One row is checked for each control point of the other direction, using this direction's
    // order and knots.
    const int nOther = iDir == 0 ? pz->vcpnt : pz->ucpnt;
    const int iOrd = iDir == 0 ? pz->uord : pz->vord;
    const double* pdKnot = iDir == 0 ? pz->uknot : pz->vknot;
    for (int k = 0; k < nOther; ++k) {
        const std::vector<double> vRow = st_Row(pz, iDir, k);
        na::CurveHolder zRow;
        if (const int iRc = nwStNURB(iOrd, static_cast<int>(vRow.size() / 4), vRow.data(), pdKnot, zRow.Out()))
            return ax_Fail(NAME_CIRC, iRc, "nwStNURB");
        // The row carries the net's weights, so its curve is marked rational before it is checked.
        zRow.Get()->ratflg = 1;
        int nCount = 0;
        double* pdRating = nullptr;
        if (const int iRc = gm_CheckCurveG2(adTol, dAngle, zRow.Get(), &nCount, nullptr, &pdRating, nullptr, nullptr))
            return ax_Fail(NAME_CIRC, iRc, "gm_CheckCurveG2");
        // The worst rating is picked out before the array is freed. A row without ratings keeps 0
        // and passes.
        double dWorst = 0.0;
        for (int m = 0; m < nCount && pdRating != nullptr; ++m)
            dWorst = std::max(dWorst, pdRating[m]);
        void* pFree = pdRating;
        ax_free(&pFree);
        // One row above the distance tolerance settles it: the direction is not circular, and that
        // is a result, not an error.
        if (dWorst > adTol[2])
            return 0;
    }
    *pbMarked = 1;
    return 0;
}

// An interior knot of direction iDir more often than allowed.
int st_KnotTooMultiple(const NF_SURFACE* pz, int iDir, int nAllowed, double dUvTol, int* pbFound)
{
    *pbFound = 0;
    // Knots are compared in parameter space, so the UV tolerance fills all three slots.
    const ZB_TOL zTol{dUvTol, dUvTol, dUvTol};
    const int iOrd = iDir == 0 ? pz->uord : pz->vord;
    const int nKnot = iOrd + (iDir == 0 ? pz->ucpnt : pz->vcpnt);
    const double* pdKnot = iDir == 0 ? pz->uknot : pz->vknot;
    // The first and last iOrd knots are the clamped ends and are left out. At order 4 with 10
    // points there are 14 knots, and indices 4 to 9 are visited.
    for (int k = iOrd; k < nKnot - iOrd;) {
        int32_t nMult = 0;
        if (const int iRc = nfSchMnt(&zTol, iDir, pdKnot[k], pz, &nMult))
            return ax_Fail(NAME, iRc, "nfSchMnt");
        if (nMult > nAllowed) {
            *pbFound = 1;
            return 0;
        }
        // Steps over the whole run of equal knots, so each run is judged once. The minimum step of
        // 1 keeps the loop moving when the search counts no match.
        k += std::max<int32_t>(nMult, 1);
    }
    return 0;
}

// Two consecutive control points, weights divided out, closer than dTol
// along a row or column that is not a collapsed boundary.
bool st_HasCoincidentControlPoints(const NF_SURFACE* pz, const int aiDegen[4], double dTol)
{
    // Distances are meant in space, so the weight is divided out. A weight of zero is replaced by
    // 1 to avoid dividing by zero.
    auto Point = [pz](int i, int j, double p[3]) {
        const double* q = pz->cpnt + (static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * pz->ucpnt) * 4;
        const double w = std::fabs(q[3]) > 0.0 ? q[3] : 1.0;
        for (int k = 0; k < 3; ++k)
            p[k] = q[k] / w;
    };
    auto Close = [&](int i0, int j0, int i1, int j1) {
        double a[3], b[3];
        Point(i0, j0, a);
        Point(i1, j1, b);
        // The comparison is strict: points exactly dTol apart are not coincident, and a tolerance
        // of 0 finds no pair.
        return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) < dTol;
    };
    // Neighbours along u, one row per v index. Flags 2 and 3 stand for the first and last of these
    // rows; on a collapsed boundary the points coincide by construction, so such a row must not
    // count.
    for (int j = 0; j < pz->vcpnt; ++j) {
        if ((j == 0 && aiDegen[2]) || (j == pz->vcpnt - 1 && aiDegen[3]))
            continue;
        for (int i = 0; i + 1 < pz->ucpnt; ++i)
            if (Close(i, j, i + 1, j))
                return true;
    }
    // Neighbours along v, one column per u index, where flags 0 and 1 exempt the first and last
    // column.
    for (int i = 0; i < pz->ucpnt; ++i) {
        if ((i == 0 && aiDegen[0]) || (i == pz->ucpnt - 1 && aiDegen[1]))
            continue;
        for (int j = 0; j + 1 < pz->vcpnt; ++j)
            if (Close(i, j, i, j + 1))
                return true;
    }
    return false;
}

}  // namespace

int DecideToApproximateSurface(NF_SURFACE* pzSurface, int* piDecision)
{
    if (pzSurface == nullptr || piDecision == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *piDecision = ST_APX_NOT_NEEDED;
    // A nonzero order limit also turns the decision on. With a limit of 4 and no approximation
    // switch, a cubic net passes this test and still goes through the ones below.
    const int iLimit = ax_GetSwitch(AX_SW_APX_LMT_SRF_ORD, nullptr);
    if (iLimit != 0 && (pzSurface->uord > iLimit || pzSurface->vord > iLimit)) {
        *piDecision = ST_APX_REQUIRED;
        return 0;
    }
    if (iLimit == 0 && ax_GetSwitch(AX_SW_APPROXIMATE_SRF, nullptr) == 0)
        return 0;

    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(NAME, iRc, "ax_GetTol");
    int iRatU = 0, iRatV = 0;
    if (const int iRc = gm_CheckNbfRational(adTol, pzSurface, &iRatU, &iRatV))
        return ax_Fail(NAME, iRc, "gm_CheckNbfRational");
    if (ax_GetSwitch(AX_SW_APPROXIMATE_RATIONAL_GENERAL_SURFACE, nullptr) == 1 && (iRatU != 0 || iRatV != 0)) {
        *piDecision = ST_APX_REQUIRED;
        return 0;
    }

    // With as many points as the order in both directions there are no interior knots, so the knot
    // test has nothing to look at.
    const bool bBezierPatch = pzSurface->ucpnt == pzSurface->uord && pzSurface->vcpnt == pzSurface->vord;
    if ((ax_GetSwitch(AX_SW_NO_CHK_KNOT_DUP, nullptr) & 1) == 0 && !bBezierPatch) {
        const int c = ax_GetSwitch(AX_SW_REQUIRED_SRF_CONTINUITY, nullptr);
        const bool bPermitCircular = ax_GetSwitch(AX_SW_PERMIT_CIRCULAR_ISOPARA, nullptr) == 1;
        for (int iDir = 0; iDir < 2; ++iDir) {
            const int iOrd = iDir == 0 ? pzSurface->uord : pzSurface->vord;
            // A knot of multiplicity m leaves continuity order - 1 - m, which gives the count
            // allowed for continuity c. A switch value of 0 means C2, so order 4 allows 1, and c =
            // 1 allows 2. At order 2 the default would be -1; it is raised to 0, and then every
            // interior knot is too many.
            const int nAllowed = std::max(c != 0 ? iOrd - 1 - c : iOrd - 3, 0);
            if (bPermitCircular && (iDir == 0 ? iRatU : iRatV) != 0) {
                // A failing circularity check is only logged. The mark is then still 0, so the
                // direction goes through the normal knot test. A marked direction skips it, since
                // its double knots are wanted.
                int bMarked = 0;
                if (st_CheckCircularIsopara(adTol, iDir, pzSurface, &bMarked) != 0)
                    ax_Warn(NAME, 3, "st_CheckCircularIsopara");
                if (bMarked)
                    continue;
            }
            double dUvTol = adTol[1];
            if (const int iRc = ax_GetModelUVTolerance(ax_GetModel(), iDir, &dUvTol))
                return ax_Fail(NAME, iRc, "ax_GetModelUVTolerance");
            // An unset UV tolerance would find no knot equal to itself.
            if (dUvTol <= 0.0)
                dUvTol = adTol[1];
            int bFound = 0;
            if (const int iRc = st_KnotTooMultiple(pzSurface, iDir, nAllowed, dUvTol, &bFound))
                return iRc;
            if (bFound) {
                *piDecision = ST_APX_REQUIRED;
                return 0;
            }
        }
    }

    if ((ax_GetSwitch(AX_SW_NO_CHK_CPT_DUP, nullptr) & 1) == 0) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // Filled in the order u start, u end, v start, v end, which is how the coincidence test
        // reads the flags.
        int aiDegen[4] = {0, 0, 0, 0};
        if (const int iRc = nfCkDgNf(&zTol, pzSurface, &aiDegen[0], &aiDegen[1], &aiDegen[2], &aiDegen[3]))
            return ax_Fail(NAME, iRc, "nfCkDgNf");
        double dCoinc = 0.0;
        if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dCoinc))
            return ax_Fail(NAME, iRc, "ax_GetModelTolerance");
        if (st_HasCoincidentControlPoints(pzSurface, aiDegen, dCoinc)) {
            *piDecision = ST_APX_REQUIRED;
            return 0;
        }
    }

    // Only the lowest bit of the switch turns this test off. The limit is exclusive: 50 points
    // pass, 51 count as many.
    if ((ax_GetSwitch(AX_SW_IGNORE_MANY_CPT, nullptr) & 1) == 0 &&
        (pzSurface->ucpnt > ST_MANY_CPT || pzSurface->vcpnt > ST_MANY_CPT))
        *piDecision = ST_APX_MANY_CPT;
    return 0;
}
