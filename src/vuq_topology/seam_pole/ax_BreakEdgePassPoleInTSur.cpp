/*
 * Breaks the edges of a surface's faces where their curves run through a pole, that is, a boundary
 * of the surface collapsed to a point. The break entries read the pole data once, then go through
 * the faces and loops and ask ax_CheckEdgePassPole2 for the break parameters of each edge. That
 * check projects each pole onto the edge's curve, refines near hits, and drops those at a vertex
 * or with too short a piece beyond the pole. The check changes no topology and can be called
 * alone; only BreakInLoop breaks edges. The pole data also carries the caller's mode, which must
 * be set before the check runs.
 */
#include "vuq_topology/seam_pole/ax_BreakEdgePassPoleInTSur.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const char* const NAME = "BreakEdgePassingThroughPole";

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Norm(const double a[3])
{
    return std::sqrt(Dot(a, a));
}

// The derivative across the collapsed boundary, pointing into the surface,
// at fraction f along it.
int InwardVector(const double adTol[3], NF_SURFACE* pzSurface, int iFlag, double f, double adOut[3])
{
    // Sides 1 and 2 are the u0 and u1 boundaries, 3 and 4 the v0 and v1 ones. With u from 0 to 8,
    // v from 0 to 10, side 4 and f = 0.25, the derivatives are taken at u = 2, v = 10.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return 2;
    double p[3], du[3], dv[3];
    const double u = iFlag == 1 ? u0 : iFlag == 2 ? u1 : u0 + f * (u1 - u0);
    const double v = iFlag == 3 ? v0 : iFlag == 4 ? v1 : v0 + f * (v1 - v0);
    if (iFlag < 1 || iFlag > 4)
        return 1;
    if (ax_sfvect(adTol, 1, u, v, pzSurface, p, du, dv) != 0)
        return 3;
    // On a u boundary the way across is du, on a v boundary dv. At the upper ends, sides 2 and 4,
    // the growing parameter leaves the surface, so the sign is turned to point inward.
    const double* d = iFlag <= 2 ? du : dv;
    const double s = (iFlag == 2 || iFlag == 4) ? -1.0 : 1.0;
    for (int k = 0; k < 3; ++k)
        adOut[k] = s * d[k];
    return 0;
}

// Whether the curve really passes the pole at t, rather than ending at it
// with a piece too short to keep.
int BreakIsOK(const double adTol[3], NW_CURVE* pzCurve, double t, double dEndTol, NF_SURFACE* pzSurface, int iFlag,
              bool* pbOk)
{
    *pbOk = true;
    double p[3], d[3];
    if (ax_gtptvc(adTol, 1, t, pzCurve, p, d, nullptr) != 0)
        return 1;
    // At a pole the inward direction depends on where along the collapsed boundary it is taken, so
    // five positions are tried. The curve counts as leaving, or as entering, only if all five
    // agree.
    bool bAllOut = true, bAllIn = true;
    for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        double w[3];
        if (int iRc = InwardVector(adTol, pzSurface, iFlag, f, w); iRc != 0)
            return iRc;
        bAllOut = bAllOut && Dot(d, w) <= 0.0;
        bAllIn = bAllIn && -Dot(d, w) <= 0.0;
    }
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return 2;
    // Inward directions on both sides of the tangent mean the curve crosses the pole, so the break
    // stands whatever the piece lengths.
    if (!bAllOut && !bAllIn)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double L = 0.0;
    // A leaving curve is measured from the pole to its end, an entering one from its start to the
    // pole: the piece that lies beyond the pole. If both flags hold, as with a zero tangent, the
    // piece after t is measured.
    if (nwLenNbs(&zTol, bAllOut ? t : t0, bAllOut ? t1 : t, pzCurve, &L) != 0)
        return 3;
    // With dEndTol = 0.01 a piece of 0.015 is refused, since 0.02 > 0.015, and one of 0.03 is
    // kept.
    if (2.0 * dEndTol > L)
        *pbOk = false;
    return 0;
}

// The parameter of the curve nearest the point: sampled, then narrowed.
int NearestParameter(const double adTol[3], NW_CURVE* pzCurve, const double adPoint[3], double* pt, double* pd,
                     double adFoot[3])
{
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return 1;
    // A distance cannot be negative, so -1 marks a point that could not be evaluated.
    auto dist = [&](double t, double* p) {
        double q[3];
        if (ax_gtptvc(adTol, 0, t, pzCurve, q, nullptr, nullptr) != 0)
            return -1.0;
        if (p != nullptr)
            std::copy(q, q + 3, p);
        return Distance(q, adPoint);
    };
    const int n = 128;
    double tBest = t0, dBest = HUGE_VAL;
    // The 129 samples include both ends. The strict comparison below keeps the first of several
    // equally near samples.
    for (int i = 0; i <= n; ++i) {
        const double t = t0 + (t1 - t0) * i / n, d = dist(t, nullptr);
        if (d < 0.0)
            return 2;
        if (d < dBest)
            dBest = d, tBest = t;
    }
    // The window reaches one sample step to each side of the best sample, cut off at the curve's
    // ends. On a range 0 to 128 with the best sample at 40 it is 39 to 41; with the best at 0 it
    // is 0 to 1.
    double a = std::max(t0, tBest - (t1 - t0) / n), b = std::min(t1, tBest + (t1 - t0) / n);
    // Each pass drops the third next to the farther inner point, so the window shrinks to two
    // thirds. This relies on a single minimum inside the window; the pass limit ends the loop if
    // the tolerance is too fine to reach.
    for (int i = 0; i < 200 && b - a > adTol[1]; ++i) {
        const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
        if (dist(m1, nullptr) < dist(m2, nullptr))
            b = m2;
        else
            a = m1;
    }
    *pt = 0.5 * (a + b);
    *pd = dist(*pt, adFoot);
    return *pd < 0.0 ? 2 : 0;
}

// The pole projected onto the curve: the library's projection, or the
// sampled search where the library gives no answer.
int ProjectPole(const double adTol[3], double dPoleTol, NW_CURVE* pzCurve, const double adPoint[3], double* pt,
                double* pd, double adFoot[3])
{
    // The error count is noted first so that a refused projection, which the search below makes up
    // for, leaves no entry on the error stack.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (ax_cvprp0(adTol, dPoleTol, pzCurve, adPoint, pt, adFoot, pd) == 0)
        return 0;
    erClearTo(nKeep);
    return NearestParameter(adTol, pzCurve, adPoint, pt, pd, adFoot);
}

// The projection refined from t under a tenth of the coincidence
// tolerance; the first answer stays when the library refuses.
void RefinePole(const double adTol[3], NW_CURVE* pzCurve, const double adPoint[3], double* pt, double* pd,
                double adFoot[3])
{
    const double adFine[3] = {0.1 * adTol[0], adTol[1], adTol[2]};
    double t = *pt, d = *pd, adNear[3];
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (ax_cvprp1(adFine, adFine[0], pzCurve, adPoint, *pt, &t, adNear, &d) != 0) {
        erClearTo(nKeep);
        return;
    }
    // A refined point farther away than the first is ignored, so parameter, distance and foot
    // change together or not at all.
    if (d <= *pd) {
        *pt = t;
        *pd = d;
        std::copy(adNear, adNear + 3, adFoot);
    }
}

// What one run hands down to every loop: the distance within which a curve meets a pole, the
// tolerance for the break itself, and the surface's poles with the caller's mode.
struct BreakData {
    double dPoleTol;
    double dBreakTol;
    AX_DEGEN_INFO zInfo;
};

// Gathers the loop's edges before breaking any, so the walk does not depend on a list that breaks
// may change. An edge used by two UV curves of the loop, such as a seam, is entered once and so
// checked once.
int BreakInLoop(AX_ELEMENT* pzLoop, BreakData* pz)
{
    std::vector<AX_ELEMENT*> vUvc, vEdge;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail("BreakEdgePassPoleInLoop", 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return ax_Fail("BreakEdgePassPoleInLoop", 2, "ax_GetUvcEdge");
        if (pzEdge != nullptr && std::find(vEdge.begin(), vEdge.end(), pzEdge) == vEdge.end())
            vEdge.push_back(pzEdge);
    }
    for (AX_ELEMENT* pzEdge : vEdge) {
        int n = 0;
        double adParam[AX_MAX_POLE] = {0.0, 0.0};
        const int iRc = ax_CheckEdgePassPole2(pz->dPoleTol, pzEdge, &pz->zInfo, &n, adParam, nullptr);
        // A positive code is a failure and stops the run. A negative one means the poles of this
        // surface could not be measured, and the edge is passed over like one without hits.
        if (iRc > 0)
            return ax_Fail("BreakEdgePassPoleInLoop", iRc, "ax_CheckEdgePassPole2");
        if (iRc < 0 || n == 0)
            continue;
        // The break gets the address of a copy, so whatever it writes there leaves the gathered
        // list alone.
        AX_ELEMENT* pzSlot = pzEdge;
        if (int iRc = ax_brkedg2(&pzSlot, n, adParam, pz->dBreakTol, nullptr, nullptr); iRc != 0)
            return ax_Fail("BreakEdgePassPoleInLoop", iRc, "ax_brkedg2");
    }
    return 0;
}

} // namespace

// Returns 0 with the break parameters in rising order, -1 when mode 2 finds no usable measure at a
// pole, or a positive code. The count is cleared before the other checks and set only at the end,
// so a caller sees 0 hits after any result but success. The array adParam needs room for one value
// per pole; aiFlag may be null.
int ax_CheckEdgePassPole2(double dPoleTol, AX_ELEMENT* pzEdge, const AX_DEGEN_INFO* pzInfo, int* pn,
                          double* adParam, int* aiFlag)
{
    static const char* const NAME_CHECK = "ax_CheckEdgePassPole2";
    if (pn == nullptr)
        return ax_Fail(NAME_CHECK, 1, "NULL pointer");
    *pn = 0;
    if (adParam == nullptr || pzInfo == nullptr)
        return ax_Fail(NAME_CHECK, 2, "NULL pointer");
    // The callers' parameter arrays hold one value per pole of a surface,
    // which has two at most.
    if (pzInfo->nPole < 0 || pzInfo->nPole > AX_MAX_POLE)
        return ax_Fail(NAME_CHECK, 11, "illegal pole count");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_CHECK, 3, "ax_GetTol");
    double dCoincOrg = 0.0;
    ax_GetModelTolCoincOrg(ax_GetModel(), &dCoincOrg);
    // The shortest piece worth keeping is judged by the larger of the two tolerances, so it is
    // never below the pole distance.
    const double dEndTol = std::max(dCoincOrg, dPoleTol);
    AX_ELEMENT* pzCurveElement = nullptr;
    int iDegen = 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr ||
        ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
        return ax_Fail(NAME_CHECK, 4, "ax_GetEdgeCurve");
    // A degenerate curve has no length to split, so it reports no hits.
    if (iDegen == 1)
        return 0;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_CHECK, 5, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(NAME_CHECK, 6, "ax_GetEdgeVertices");
    // A missing vertex keeps an infinite coordinate, so its distance to any foot is infinite and
    // the vertex test below cannot match it.
    double adS[3] = {HUGE_VAL, 0, 0}, adE[3] = {HUGE_VAL, 0, 0};
    if ((pzStart != nullptr && ax_GetVertexGeometry(pzStart, adS) != 0) ||
        (pzEnd != nullptr && ax_GetVertexGeometry(pzEnd, adE) != 0))
        return ax_Fail(NAME_CHECK, 7, "ax_GetVertexGeometry");

    // Hits are collected here first, so a failure at a later pole leaves the caller's arrays
    // untouched.
    std::vector<std::pair<double, int>> vFound;
    for (int i = 0; i < pzInfo->nPole; ++i) {
        const int iFlag = pzInfo->aiSide[i];
        double t = 0.0, d = 0.0, adFoot[3];
        if (int iRc = ProjectPole(adTol, dPoleTol, pzCurve, pzInfo->adPole[i], &t, &d, adFoot); iRc != 0)
            return ax_Fail(NAME_CHECK, 11, "ax_cvprp0");
        // Mode 2 also takes a pole missed by less than 5 % of the surface's
        // reach across the collapsed boundary.
        double dNorm = 0.0;
        if (pzInfo->iCallerValue == 2) {
            if (iFlag < 1 || iFlag > 4)
                return ax_Fail(NAME_CHECK, 10, "illegal position flag");
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0, w[3];
            if (gm_GetSurfParamRange(pzInfo->pzSurface, &u0, &u1, &v0, &v1) != 0 ||
                InwardVector(adTol, pzInfo->pzSurface, iFlag, 0.0, w) != 0)
                return ax_Fail(NAME_CHECK, 12, "ax_sfvect");
            // The length of the derivative times the parameter range estimates the reach. A
            // derivative of length 2 over a range of 5 gives 10, so a miss of 0.4 is taken (0.04)
            // and one of 0.6 is not (0.06).
            dNorm = Norm(w) * (iFlag <= 2 ? u1 - u0 : v1 - v0);
            // A surface that does not move off its pole has no relative
            // measure there.
            if (!(dNorm > adTol[1])) {
                // Ends the check for the whole edge, including hits already found at another pole.
                // The errors are cleared because this is not treated as a failure.
                erClear();
                return -1;
            }
        }
        // Outside mode 2 dNorm is 0, which turns the relative test off and also keeps the division
        // from being reached.
        auto IsCandidate = [&](double dDist) { return dDist < dPoleTol || (dNorm > 0.0 && dDist / dNorm < 0.05); };
        if (!IsCandidate(d))
            continue;
        // The candidate refined under a tenth of the coincidence tolerance;
        // it must pass the same test again.
        RefinePole(adTol, pzCurve, pzInfo->adPole[i], &t, &d, adFoot);
        if (!IsCandidate(d))
            continue;
        // A pole already on a vertex needs no break.
        if (Distance(adFoot, adS) < dPoleTol || Distance(adFoot, adE) < dPoleTol)
            continue;
        bool bOk = true;
        if (int iRc = BreakIsOK(adTol, pzCurve, t, dEndTol, pzInfo->pzSurface, iFlag, &bOk); iRc != 0)
            return ax_Fail(NAME_CHECK, 13, "BreakIsOK");
        if (bOk)
            vFound.emplace_back(t, iFlag);
    }
    // Poles come in the surface's order, not the curve's. Sorting pairs by parameter keeps each
    // side number with its own hit.
    std::sort(vFound.begin(), vFound.end());
    for (size_t i = 0; i < vFound.size(); ++i) {
        adParam[i] = vFound[i].first;
        if (aiFlag != nullptr)
            aiFlag[i] = vFound[i].second;
    }
    *pn = static_cast<int>(vFound.size());
    return 0;
}

int ax_CheckEdgePassPole(AX_ELEMENT* pzEdge, const AX_DEGEN_INFO* pzInfo, int* pn, double* adParam)
{
    double d0 = 0.0, d6 = 0.0;
    if (int iRc = ax_GetTolByIndex(0, &d0); iRc != 0)
        return ax_Fail("ax_CheckEdgePassPole", iRc, "ax_GetTolByIndex");
    // A tolerance at index 6 that cannot be read is no failure; the one at index 0 then serves
    // alone. Otherwise the larger counts: 0.001 and 0.01 give 0.01.
    if (ax_GetTolByIndex(6, &d6) != 0)
        d6 = d0;
    return ax_CheckEdgePassPole2(std::max(d0, d6), pzEdge, pzInfo, pn, adParam, nullptr);
}

// The operation itself; the interface function guards it.
static int st_BreakEdgePassingThroughPoleBody(AX_ELEMENT* pzTSur, double dTol1, double dTol2, int iMode)
{
    BreakData z{};
    double d6 = 0.0, d5 = 0.0, adTol[3];
    if (pzTSur == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(6, &d6) != 0 || ax_GetTolByIndex(5, &d5) != 0)
        return ax_Fail(NAME, 1, "ax_GetTolByIndex");
    // Zero or negative arguments select the model's tolerances, index 6 for meeting a pole and
    // index 5 for the break. Both are read beforehand, so a failed read is an error even if the
    // caller gave values.
    z.dPoleTol = dTol1 > 0.0 ? dTol1 : d6;
    z.dBreakTol = dTol2 > 0.0 ? dTol2 : d5;
    if (int iRc = ax_GetTSurDegenInfo(pzTSur, &z.zInfo); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetTSurDegenInfo");
    // Without poles no edge can pass one, so the faces are not visited.
    if (z.zInfo.nPole == 0)
        return 0;
    // Set after the pole data is read, so that reading cannot overwrite it. Value 2 adds the
    // relative distance test; other values leave only the absolute one.
    z.zInfo.iCallerValue = iMode;
    std::vector<AX_ELEMENT*> vFace, vLoop;
    if (!st_topo::ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(NAME, 2, "ax_DoForAllWithData");
    // An edge shared by two faces of the surface can be reached again here. A pole that has become
    // a vertex of the edge is then passed over by the vertex test.
    for (AX_ELEMENT* pzFace : vFace) {
        if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
            return ax_Fail("BreakEdgePassPoleInFace", 1, "ax_GetAllElement");
        for (AX_ELEMENT* pzLoop : vLoop)
            if (int iRc = BreakInLoop(pzLoop, &z); iRc != 0)
                return ax_Fail("BreakEdgePassPoleInFace", iRc, "BreakEdgePassPoleInLoop");
    }
    return 0;
}

int ax_BreakEdgePassPoleInTSur2(AX_ELEMENT* pzTSur, int iMode)
{
    // The value -1.0 is not a tolerance; being not above zero it selects the model's own.
    return BreakEdgePassingThroughPole(pzTSur, -1.0, -1.0, iMode);
}

int ax_BreakEdgePassPoleInTSur(AX_ELEMENT* pzTSur)
{
    // Mode 1 takes only poles closer to the curve than the pole tolerance.
    return ax_BreakEdgePassPoleInTSur2(pzTSur, 1);
}

int BreakEdgePassingThroughPole(AX_ELEMENT* pzTSur, double dTol1, double dTol2, int iMode)
{
    // All three break entries come through here, so the guard covers each of them.
    return KXU_GUARD_RC("BreakEdgePassingThroughPole", 99,
                        [&] { return st_BreakEdgePassingThroughPoleBody(pzTSur, dTol1, dTol2, iMode); });
}
