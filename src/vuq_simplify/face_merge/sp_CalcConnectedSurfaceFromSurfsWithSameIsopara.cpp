/*
 * Joins two NURBS surfaces that meet along an iso-parameter curve of the second into one surface.
 * The second is cut at that curve and the part on the connected side is kept. When the two
 * boundaries match only in shape, a chain of helpers first raises both surfaces to common orders,
 * pairs parameters along the joint, moves the knots to common values and copies the first's
 * boundary control points to the second. The joined surface must then pass a closure check and a
 * self-intersection check before spare knots are removed and a kind is set. The work runs on
 * copies, and the result reaches the caller only at the end.
 */
#include "vuq_simplify/face_merge/sp_CalcConnectedSurfaceFromSurfsWithSameIsopara.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_eval_entries.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nfConNbf.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_simplify/face_merge/sp_AreConnectableSurfacesWithSameIsopara.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using na::SurfaceHolder;

const char* const s_acName = "sp_CalcConnectedSurfaceFromSurfsWithSameIsopara";

// Analytic kinds that carry no form.
enum : int { ST_KIND_UNKNOWN = -1, ST_KIND_GENERAL = 0 };

using StPair = std::array<double, 2>;

// The direction (0 u, 1 v) a boundary runs in.
int st_RunDir(int iBnd)
{
    // Boundaries 1 and 2 hold u constant, so the curve along them runs in v; 3 and 4 hold v
    // constant and run in u. SP_BND_U_MAX gives 1, for example. The comparison relies on the
    // numeric order of the enum.
    return iBnd <= SP_BND_U_MAX ? 1 : 0;
}

// The surface with its orders raised to the targets (a copy when they stay).
int st_RaiseOrders(const ZB_TOL& zTol, const NF_SURFACE* pzS, int32_t iU, int32_t iV, SurfaceHolder* pzOut)
{
    // The copy is made even when no order changes, so the caller's surface stays untouched and the
    // holder owns a surface of its own on success.
    if (nfCpyNbf(pzS, pzOut->Out()) != 0 || pzOut->Get() == nullptr)
        return ax_Fail("st_AdjustSurfaceOrder", 21, "nfCpyNbf");
    const int32_t aiTarget[2] = {iU, iV};
    for (int iDir = 0; iDir < 2; ++iDir) {
        const int32_t iNow = iDir == 0 ? pzOut->Get()->uord : pzOut->Get()->vord;
        // Orders are only raised: a target at or below the present order leaves that direction as
        // it is.
        if (aiTarget[iDir] <= iNow)
            continue;
        // The raise reads from pzOut, so its result goes to a second holder and replaces the
        // source only once it has succeeded.
        SurfaceHolder zUp;
        if (nfDupNbf(&zTol, iDir, aiTarget[iDir], pzOut->Get(), zUp.Out()) != 0 || zUp.Get() == nullptr)
            return ax_Fail("st_AdjustSurfaceOrder", 22, "nfDupNbf");
        pzOut->Reset(zUp.Release());
    }
    return 0;
}

// Both surfaces raised to common orders, the directions along the joint
// paired with each other.
int st_AdjustSurfaceOrder(const ZB_TOL& zTol, const NF_SURFACE* pzS0, int iBnd0, const NF_SURFACE* pzS1, int iBnd1,
                          SurfaceHolder* pzOut0, SurfaceHolder* pzOut1)
{
    int32_t u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (nfGetInt(pzS0, &u0, &v0, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail("st_AdjustSurfaceOrder", 11, "nfGetInt");
    if (nfGetInt(pzS1, &u1, &v1, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail("st_AdjustSurfaceOrder", 12, "nfGetInt");
    int32_t tu0 = 0, tv0 = 0, tu1 = 0, tv1 = 0;
    // The direction along the joint must get one order on both sides, and so must the direction
    // across it. If the first surface has orders (4, 3) and joins at u max, and the second has (3,
    // 5) and joins at v min, the joint runs in v on the first and in u on the second. Then u0 is
    // paired with v1 and v0 with u1, and the targets become (5, 3) and (3, 5).
    if (st_RunDir(iBnd0) == st_RunDir(iBnd1)) {
        tu0 = tu1 = std::max(u0, u1);
        tv0 = tv1 = std::max(v0, v1);
    } else {
        tu0 = tv1 = std::max(u0, v1);
        tv0 = tu1 = std::max(v0, u1);
    }
    if (int iRc = st_RaiseOrders(zTol, pzS0, tu0, tv0, pzOut0))
        return iRc;
    return st_RaiseOrders(zTol, pzS1, tu1, tv1, pzOut1);
}

// The distinct knot values of a curve; a closed curve with only its ends
// gains the middle value.
int st_GetKnotArrayLongerThan3IfClosed(const double adTol[3], double dTol, NW_CURVE* pzCurve,
                                       std::vector<double>* pv)
{
    int n = 0;
    double* pd = nullptr;
    if (gm_GetNbcKnots(adTol[1], pzCurve, &n, &pd) != 0)
        return ax_Fail("st_GetKnotArrayLongerThan3IfClosed", 1, "gm_GetNbcKnots");
    pv->assign(pd, pd + (pd != nullptr && n > 0 ? n : 0));
    // The values are already copied into the vector, so the array is released here, before the
    // size check can return. ax_free takes the address of a void pointer, hence the local.
    void* pvMem = pd;
    ax_free(&pvMem);
    if (pv->size() < 2)
        return ax_Fail("st_GetKnotArrayLongerThan3IfClosed", 2, "too few knots");
    int iCls = 0;
    if (gm_CheckNbcOpnCls(adTol, dTol, pzCurve, &iCls) != 0)
        return ax_Fail("st_GetKnotArrayLongerThan3IfClosed", 3, "gm_CheckNbcOpnCls");
    // Both ends of a closed curve are the same point, which makes a poor place to begin
    // projecting. With {0, 1} the caller's starting index 2 / 2 = 1 would be that seam; with {0,
    // 0.5, 1} the index 3 / 2 = 1 is the middle value.
    if ((iCls == 1 || iCls == 2) && pv->size() <= 2)
        *pv = {pv->front(), 0.5 * (pv->front() + pv->back()), pv->back()};
    return 0;
}

// The parameter on B of the point A(t), searched from a start when there is
// one and globally when that lands farther than dTol.
int st_ProjectPointOnCrvOntoPair(const double adTol[3], double dTol, NW_CURVE* pzA, double t, NW_CURVE* pzB,
                                 bool bStart, double dStart, double* pdS)
{
    static const char* const acName = "st_ProjectPointOnCrvOntoPair";
    double adP[3], adFoot[3], dDist = 0.0;
    if (ax_gtptvc(adTol, 0, t, pzA, adP, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_gtptvc");
    if (bStart) {
        // The search from a start keeps successive feet on the same stretch of the curve. Its foot
        // counts only within dTol; otherwise the global search below overwrites both the parameter
        // and the distance.
        if (ax_cvprp1(adTol, adTol[2], pzB, adP, dStart, pdS, adFoot, &dDist) != 0)
            return ax_Fail(acName, 22, "ax_cvprp1");
        if (dDist <= dTol)
            return 0;
    }
    if (ax_cvprp0(adTol, adTol[2], pzB, adP, pdS, adFoot, &dDist) != 0)
        return ax_Fail(acName, bStart ? 23 : 21, "ax_cvprp0");
    return 0;
}

// A search that fails counts as "no knot", so the caller sees no error from here.
bool st_IsKnot(const ZB_TOL& zTol, NW_CURVE* pzCurve, double t)
{
    int32_t nMult = 0;
    return nwSchMnt(&zTol, t, pzCurve, &nMult) == 0 && nMult > 0;
}

// Neighbouring pairs whose points on B0 coincide become one where each
// curve offers a value to keep (a knot of it before a value that is none).
int st_MergeTooCloseParameters(const double adTol[3], NW_CURVE* pzB0, NW_CURVE* pzB1, const std::vector<StPair>& v,
                               std::vector<StPair>* pvOut)
{
    static const char* const acName = "st_MergeTooCloseParameters";
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    pvOut->clear();
    if (v.empty())
        return 0;
    NW_CURVE* const apzCurve[2] = {pzB0, pzB1};
    // Set when the pair just looked at was merged with its successor. The next round would take
    // that successor as its p again, so it is skipped. For pairs A, B, C, D with A and B merged,
    // round 2 (B, C) is skipped and round 3 compares C with D.
    bool bPrevMerged = false;
    for (size_t i = 1; i < v.size(); ++i) {
        const StPair& p = v[i - 1];
        const StPair& c = v[i];
        if (bPrevMerged) {
            bPrevMerged = false;
            continue;
        }
        double adP[3], adC[3];
        if (ax_gtptvc(adTol, 0, p[0], pzB0, adP, nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, c[0], pzB0, adC, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "ax_gtptvc");
        const double dGap =
            std::sqrt((adP[0] - adC[0]) * (adP[0] - adC[0]) + (adP[1] - adC[1]) * (adP[1] - adC[1]) +
                      (adP[2] - adC[2]) * (adP[2] - adC[2]));
        StPair zMerged = {0.0, 0.0};
        int nChosen = 0;
        // Two pairs this close would later become two breaks with a sliver of a segment between
        // them. The merge still needs a choice on both curves, because losing a knot of either
        // would upset the knot count checked when the surface is rebuilt.
        if (dGap < adTol[0]) {
            for (int k = 0; k < 2; ++k) {
                // The two values may come from different pairs. With p = (0.5, 0.49) and c =
                // (0.501, 0.5), where 0.5 is a knot on both curves and the other values are not,
                // the result is (0.5, 0.5). Two knots merge only when they agree within adTol[1];
                // where neither value is a knot nothing is chosen and the pairs stay apart.
                const bool bP = st_IsKnot(zTol, apzCurve[k], p[k]);
                const bool bC = st_IsKnot(zTol, apzCurve[k], c[k]);
                if (bP && !bC) {
                    zMerged[k] = p[k];
                    ++nChosen;
                } else if (bC && !bP) {
                    zMerged[k] = c[k];
                    ++nChosen;
                } else if (bP && bC && std::fabs(p[k] - c[k]) < adTol[1]) {
                    zMerged[k] = p[k];
                    ++nChosen;
                }
            }
        }
        if (nChosen == 2) {
            pvOut->push_back(zMerged);
            bPrevMerged = true;
        } else {
            pvOut->push_back(p);
        }
    }
    // The loop writes the earlier pair of each comparison, so the last pair is still due here
    // unless it has just gone into a merge.
    if (!bPrevMerged)
        pvOut->push_back(v.back());
    return 0;
}

// The common values: the mean of both curves' values where the second
// curve's run the same way throughout, the first curve's otherwise.
void st_ReparameterizeCommonParam(const std::vector<StPair>& v, std::vector<StPair>* pvCommon, bool* pbReversed)
{
    // The ends decide whether the second curve runs with or against the first. The pairs arrive
    // sorted by the first curve's value, and v must not be empty.
    const StPair& F = v.front();
    const StPair& L = v.back();
    const bool bIncreasing = L[1] > F[1];
    bool bMonotone = true;
    // Equal neighbours still pass as monotone. If the second curve's values turn back anywhere,
    // their mean with the first's could lose its order, so the first curve's ascending values are
    // used alone.
    for (size_t i = 1; i < v.size(); ++i)
        if (bIncreasing ? v[i][1] < v[i - 1][1] : v[i][1] > v[i - 1][1])
            bMonotone = false;
    pvCommon->clear();
    for (const StPair& p : v) {
        // A falling second curve is mirrored within its own ends before averaging, and the common
        // value is mirrored back for it. With pairs (0, 1), (0.3, 0.6), (1, 0) the middle one
        // gives t1 = 1 - 0.6 + 0 = 0.4, h = 0.35 and the common pair (0.35, 0.65).
        const double t1 = bIncreasing ? p[1] : F[1] - p[1] + L[1];
        const double h = bMonotone ? 0.5 * (p[0] + t1) : p[0];
        pvCommon->push_back({h, bIncreasing ? h : F[1] - h + L[1]});
    }
    *pbReversed = !bIncreasing;
}

// Pairs of parameters of the same points on both boundary curves, at the
// knots of either, and their common values.
int st_BuildAdjustableParametersByBoundaryCurves(const double adTol[3], double dTol, NW_CURVE* pzB0, NW_CURVE* pzB1,
                                                 std::vector<StPair>* pvPairs, std::vector<StPair>* pvCommon,
                                                 bool* pbReversed)
{
    static const char* const acName = "st_BuildAdjustableParametersByBoundaryCurves";
    std::vector<double> vK0, vK1;
    if (st_GetKnotArrayLongerThan3IfClosed(adTol, dTol, pzB0, &vK0) != 0)
        return ax_Fail(acName, 11, "st_GetKnotArrayLongerThan3IfClosed");
    if (st_GetKnotArrayLongerThan3IfClosed(adTol, dTol, pzB1, &vK1) != 0)
        return ax_Fail(acName, 12, "st_GetKnotArrayLongerThan3IfClosed");
    std::vector<StPair> v;
    // From the middle outwards, each projection starting at the last foot.
    const int p = static_cast<int>(vK0.size());
    // Only the first projection searches globally; the later ones start at the neighbouring foot.
    // With five knots the order is 2, 3, 4 and then 1, 0, where the second run goes back to the
    // foot of knot 2 kept in dMiddle.
    double dPrev = 0.0, dMiddle = 0.0;
    bool bStart = false;
    for (int i = p / 2; i < p; ++i) {
        double s = 0.0;
        if (st_ProjectPointOnCrvOntoPair(adTol, dTol, pzB0, vK0[i], pzB1, bStart, dPrev, &s) != 0)
            return ax_Fail(acName, 21, "st_ProjectPointOnCrvOntoPair");
        v.push_back({vK0[i], s});
        if (i == p / 2)
            dMiddle = s;
        dPrev = s;
        bStart = true;
    }
    dPrev = dMiddle;
    for (int i = p / 2 - 1; i >= 0; --i) {
        double s = 0.0;
        if (st_ProjectPointOnCrvOntoPair(adTol, dTol, pzB0, vK0[i], pzB1, true, dPrev, &s) != 0)
            return ax_Fail(acName, 21, "st_ProjectPointOnCrvOntoPair");
        v.push_back({vK0[i], s});
        dPrev = s;
    }
    double dSame = 1e-13;
    // Parameter distance within which a knot of the second curve counts as already paired; 1e-13
    // is used when the query fails.
    if (ax_GetTolByIndex(1, &dSame) != 0)
        dSame = 1e-13;
    const int q = static_cast<int>(vK1.size());
    // Pairs an inner knot of the second curve with its foot on the first. A knot already hit by an
    // earlier pair adds nothing, since a duplicate would ask for the same break twice, but its
    // partner still becomes the start of the next search. pdStart is therefore both input and
    // output.
    auto addInner = [&](int i, bool bHaveStart, double* pdStart) -> int {
        for (const StPair& z : v)
            if (std::fabs(z[1] - vK1[i]) <= dSame) {
                *pdStart = z[0];
                return 0;
            }
        double t = 0.0;
        if (st_ProjectPointOnCrvOntoPair(adTol, dTol, pzB1, vK1[i], pzB0, bHaveStart, *pdStart, &t) != 0)
            return ax_Fail(acName, 32, "st_ProjectPointOnCrvOntoPair");
        v.push_back({t, vK1[i]});
        *pdStart = t;
        return 0;
    };
    double dStart = 0.0, dMiddleStart = 0.0;
    bool bHave = false;
    // The same walk from the middle outwards, now over the second curve's knots 1 to q - 2. Its
    // two end knots are left out because the end pairs are pinned to its range further down. With
    // q = 2 neither loop runs.
    for (int i = q / 2; i <= q - 2; ++i) {
        if (i < 1)
            continue;
        if (addInner(i, bHave, &dStart) != 0)
            return 32;
        if (i == q / 2)
            dMiddleStart = dStart;
        bHave = true;
    }
    dStart = dMiddleStart;
    for (int i = q / 2 - 1; i >= 1; --i) {
        if (addInner(i, bHave, &dStart) != 0)
            return 32;
        bHave = true;
    }
    // The pairs were collected from the middle outwards and from two curves; the merge and the
    // common values below need them ascending along the first curve.
    std::stable_sort(v.begin(), v.end(), [](const StPair& a, const StPair& b) { return a[0] < b[0]; });
    double s1 = 0.0, e1 = 0.0;
    if (ac_GetNbcParamRange(pzB1, &s1, &e1) != 0)
        return ax_Fail(acName, 23, "ac_GetNbcParamRange");
    // A projected end meets the second curve's end only to within the projection's accuracy. The
    // exact range values are put in its place, swapped when the curves run against each other, so
    // that the end pairs match the end knots of the surface and no extra break arises beside them.
    if (v.back()[1] > v.front()[1]) {
        v.front()[1] = s1;
        v.back()[1] = e1;
    } else {
        v.front()[1] = e1;
        v.back()[1] = s1;
    }
    if (st_MergeTooCloseParameters(adTol, pzB0, pzB1, v, pvPairs) != 0)
        return ax_Fail(acName, 24, "st_MergeTooCloseParameters");
    // One pair alone can remain after merging, and it spans no interval to lay knots on.
    if (pvPairs->size() < 2)
        return ax_Fail(acName, 41, "st_ReparameterizeCommonParam");
    st_ReparameterizeCommonParam(*pvPairs, pvCommon, pbReversed);
    return 0;
}

// The surface with a Bezier break at every pair's value along the boundary,
// the breaks then moved to the common values; the control points stay.
int st_AdjustSurfaceByReparametrizedKnots(const double adTol[3], const NF_SURFACE* pzS, int iBnd,
                                          const std::vector<StPair>& vPairs, const std::vector<StPair>& vCommon,
                                          int iIndex, bool bReversed, SurfaceHolder* pzOut)
{
    static const char* const acName = "st_AdjustSurfaceByReparametrizedKnots";
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    const int iDir = st_RunDir(iBnd);
    SurfaceHolder zWork;
    if (nfCpyNbf(pzS, zWork.Out()) != 0 || zWork.Get() == nullptr)
        return ax_Fail(acName, 12, "nfCpyNbf");
    // A value that is already a knot is left alone; otherwise it is inserted once, and nfMdfKnt
    // below brings it to the multiplicity of a Bezier break.
    for (const StPair& z : vPairs) {
        int32_t nMult = 0;
        if (nfSchMnt(&zTol, iDir, z[iIndex], zWork.Get(), &nMult) != 0)
            return ax_Fail(acName, 22, "nfSchMnt");
        if (nMult > 0)
            continue;
        // nfInsNt works through a pointer to the pointer, so the surface leaves the holder for the
        // call. It goes back before the return code is looked at, which keeps it owned on failure
        // too.
        NF_SURFACE* pzIns = zWork.Release();
        int32_t iKnot = 0;
        // This call counts directions from 1, the other knot calls here from 0, hence iDir + 1.
        const int iRc = nfInsNt(&zTol, iDir + 1, z[iIndex], &iKnot, &pzIns);
        zWork.Reset(pzIns);
        if (iRc != 0)
            return ax_Fail(acName, 23, "nfInsNt");
    }
    SurfaceHolder zBezier;
    if (nfMdfKnt(&zTol, iDir, zWork.Get(), zBezier.Out()) != 0 || zBezier.Get() == nullptr)
        return ax_Fail(acName, 24, "nfMdfKnt");
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0;
    if (nfGetInt(zBezier.Get(), &iUOrd, &iVOrd, &nU, &nV, nullptr, nullptr) != 0)
        return ax_Fail(acName, 31, "nfGetInt");
    const int32_t k = iDir == 0 ? iUOrd : iVOrd;
    const int32_t m = iDir == 0 ? nU : nV;
    const int32_t n = static_cast<int32_t>(vCommon.size());
    // In Bezier form the two end breaks appear k times and the n - 2 inner ones k - 1 times,
    // together n * (k - 1) + 2 knots. Order 4 with 3 breaks gives 4 + 3 + 4 = 11, so m is 7.
    // Another total means that the surface's breaks are not exactly the pairs, and the new knots
    // would not fit its control points.
    if (k + m != n * (k - 1) + 2)
        return ax_Fail(acName, 33, "internal inconsistency of knot number");
    std::vector<double> vKnot;
    for (int32_t j = 0; j < n; ++j) {
        // Knots must ascend. When reversed, the second surface's common values fall along the
        // pairs, so they are read from the back.
        const int32_t f = bReversed ? n - 1 - j : j;
        const int32_t nRepeat = (j == 0 || j == n - 1) ? k : k - 1;
        vKnot.insert(vKnot.end(), static_cast<size_t>(nRepeat), vCommon[static_cast<size_t>(f)][iIndex]);
    }
    // Between full breaks each segment depends on its own control points alone, so moving the
    // breaks changes the speed along the boundary and not the shape. This is why the Bezier form
    // had to come first.
    if (nfSetDbl(zBezier.Get(), nullptr, iDir == 0 ? vKnot.data() : nullptr, iDir == 1 ? vKnot.data() : nullptr) != 0)
        return ax_Fail(acName, 35, "nfSetDbl");
    pzOut->Reset(zBezier.Release());
    return 0;
}

// The joining control points of the second surface made those of the
// first's boundary.
int st_ForceBoundary4Connection2BeSame(const double adTol[3], NF_SURFACE* pzS0, int iBnd0, NF_SURFACE* pzS1,
                                       int iBnd1, bool bReversed)
{
    static const char* const acName = "st_ForceBoundary4Connection2BeSame";
    static_cast<void>(adTol);
    NW_CURVE* pzB = nullptr;
    int bDegen = 0;
    // Both surfaces must already have common orders and breaks here. The second one is changed in
    // place, the first is only read.
    if (ac_GetNbfBndCrv(pzS0, iBnd0, &pzB, &bDegen) != 0 || pzB == nullptr)
        return ax_Fail(acName, 11, "ac_GetNbfBndCrv");
    int n = 0;
    if (ac_GetNbcNumCpt(pzB, &n) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcNumCpt");
    int32_t iUOrd = 0, iVOrd = 0, mu = 0, mv = 0;
    if (nfGetInt(pzS1, &iUOrd, &iVOrd, &mu, &mv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 13, "nfGetInt");
    std::vector<double> vCpt(4 * static_cast<size_t>(mu) * static_cast<size_t>(mv));
    if (nfGetDbl(pzS1, vCpt.data(), nullptr, nullptr) != 0)
        return ax_Fail(acName, 15, "nfGetDbl");
    // A boundary of constant u carries one control point per v index, and one of constant v
    // carries one per u index. A different count means that the earlier steps did not bring both
    // sides to the same layout.
    if (iBnd1 <= SP_BND_U_MAX && n != mv)
        return ax_Fail(acName, 21, "internal inconsistency");
    if (iBnd1 >= SP_BND_V_MIN && n != mu)
        return ax_Fail(acName, 22, "internal inconsistency");
    for (int i = 0; i < n; ++i) {
        // Point i of the first's boundary meets point h of the second's, counted from the other
        // end when the two run in opposite directions.
        const int h = bReversed ? n - 1 - i : i;
        double adHom[4];
        if (ac_GetNbcCptHom(pzB, i, adHom) != 0)
            return ax_Fail(acName, 31, "ac_GetNbcCptHom");
        size_t iAt = 0;
        // The net is stored with v running fastest, four numbers to a point. With mu = 3, mv = 4
        // and h = 1, u max gives point 2 * 4 + 1 = 9, and v max gives 2 * 4 - 1 = 7, the last
        // point of row 1.
        switch (iBnd1) {
        case SP_BND_U_MIN: iAt = static_cast<size_t>(h); break;
        case SP_BND_U_MAX: iAt = static_cast<size_t>((mu - 1) * mv + h); break;
        case SP_BND_V_MIN: iAt = static_cast<size_t>(h * mv); break;
        case SP_BND_V_MAX: iAt = static_cast<size_t>((h + 1) * mv - 1); break;
        default: return ax_Fail(acName, 32, "illegal boundary flag");
        }
        std::copy(adHom, adHom + 4, vCpt.begin() + static_cast<std::ptrdiff_t>(4 * iAt));
    }
    if (nfSetDbl(pzS1, vCpt.data(), nullptr, nullptr) != 0)
        return ax_Fail(acName, 41, "nfSetDbl");
    return 0;
}

// Brings both surfaces to common orders and Bezier breaks along the joint
// and makes their joining control points the same.
int st_AdjustBoundaryOfNbf4Connection(const double adTol[3], double dTol, NF_SURFACE* pzS0, int iBnd0,
                                      NF_SURFACE* pzS1, int iIsoDir, int iConnect, SurfaceHolder* pzOut0,
                                      SurfaceHolder* pzOut1)
{
    static const char* const acName = "st_AdjustBoundaryOfNbf4Connection";
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    // The part kept below the iso value touches the joint with its upper end, the part kept above
    // with its lower end. A part below a curve of constant u therefore joins at its u max
    // boundary.
    const int iBnd1 = iIsoDir == SP_ISO_CONST_U ? (iConnect == SP_CONNECT_BELOW ? SP_BND_U_MAX : SP_BND_U_MIN)
                                                : (iConnect == SP_CONNECT_BELOW ? SP_BND_V_MAX : SP_BND_V_MIN);
    SurfaceHolder zS0, zS1;
    if (st_AdjustSurfaceOrder(zTol, pzS0, iBnd0, pzS1, iBnd1, &zS0, &zS1) != 0)
        return ax_Fail(acName, 11, "st_AdjustSurfaceOrder");
    SurfaceHolder zB0, zB1;
    // The breaks are raised only along the joint, and after the orders, because the multiplicity
    // of a full break depends on the order. The boundary curves are taken from these surfaces, so
    // their knots are the breaks that the pairs must cover.
    if (nfMdfKnt(&zTol, st_RunDir(iBnd0), zS0.Get(), zB0.Out()) != 0 || zB0.Get() == nullptr)
        return ax_Fail(acName, 12, "st_IncreaseKnotMultiplicityInOneParam");
    if (nfMdfKnt(&zTol, st_RunDir(iBnd1), zS1.Get(), zB1.Out()) != 0 || zB1.Get() == nullptr)
        return ax_Fail(acName, 13, "st_IncreaseKnotMultiplicityInOneParam");
    NW_CURVE* pzC0 = nullptr;
    NW_CURVE* pzC1 = nullptr;
    int bDegen0 = 0, bDegen1 = 0;
    if (ac_GetNbfBndCrv(zB0.Get(), iBnd0, &pzC0, &bDegen0) != 0 || pzC0 == nullptr)
        return ax_Fail(acName, 12, "ac_GetNbfBndCrv");
    if (ac_GetNbfBndCrv(zB1.Get(), iBnd1, &pzC1, &bDegen1) != 0 || pzC1 == nullptr)
        return ax_Fail(acName, 13, "ac_GetNbfBndCrv");
    // A boundary shrunk to a point has no course along which parameters could be paired.
    if (bDegen0 != 0 || bDegen1 != 0)
        return ax_Fail(acName, 1, "don't connect surfaces at degenerate boundary");
    std::vector<StPair> vPairs, vCommon;
    bool bReversed = false;
    if (st_BuildAdjustableParametersByBoundaryCurves(adTol, dTol, pzC0, pzC1, &vPairs, &vCommon, &bReversed) != 0)
        return ax_Fail(acName, 21, "st_BuildAdjustableParametersByBoundaryCurves");
    // Index 0 picks the first surface's value from each pair and index 1 the second's. The first's
    // values ascend in any case, so only the second call passes the reversal on.
    if (st_AdjustSurfaceByReparametrizedKnots(adTol, zB0.Get(), iBnd0, vPairs, vCommon, 0, false, pzOut0) != 0)
        return ax_Fail(acName, 22, "st_AdjustSurfaceByReparametrizedKnots");
    if (st_AdjustSurfaceByReparametrizedKnots(adTol, zB1.Get(), iBnd1, vPairs, vCommon, 1, bReversed, pzOut1) != 0)
        return ax_Fail(acName, 23, "st_AdjustSurfaceByReparametrizedKnots");
    if (st_ForceBoundary4Connection2BeSame(adTol, pzOut0->Get(), iBnd0, pzOut1->Get(), iBnd1, bReversed) != 0)
        return ax_Fail(acName, 24, "st_ForceBoundary4Connection2BeSame");
    return 0;
}

// Directions (0 to 2) in which a surface is closed; its flags are decided
// on a copy, so the caller's surface keeps its own.
int st_CountClosedDirections(const double adTol[3], double dTol, const NF_SURFACE* pzS, int* pnClosed)
{
    SurfaceHolder zCopy;
    if (nfCpyNbf(pzS, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return ax_Fail("st_CountClosedDirections", 21, "nfCpyNbf");
    // The caller's distance replaces the third tolerance, so closure is judged by the same dTol as
    // the joint.
    const double adDivTol[3] = {adTol[0], adTol[1], dTol};
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsForDiv(adDivTol, zCopy.Get(), &iU, &iV) != 0)
        return ax_Fail("st_CountClosedDirections", 21, "gm_CheckNbfOpnClsForDiv");
    *pnClosed = ((iU == 1 || iU == 2) ? 1 : 0) + ((iV == 1 || iV == 2) ? 1 : 0);
    return 0;
}

// The join in the order the connection asks: the part of the second surface
// first when it lies below the joint.
int st_Join(const ZB_TOL& zTol, int iConnect, const NF_SURFACE* pzFirst, const NF_SURFACE* pzKept,
            SurfaceHolder* pzJoined)
{
    if (iConnect == SP_CONNECT_BELOW)
        return nfConNbf(&zTol, pzKept, pzFirst, pzJoined->Out());
    return nfConNbf(&zTol, pzFirst, pzKept, pzJoined->Out());
}

}  // namespace

// Returns 0 with a new surface that the caller owns. Pairs that cannot be joined give
// SP_CONNECTED_SURFACE_REFUSED or SP_CONNECTED_SURFACE_SELF_INTERSECTING rather than an error, and
// *ppzResult is then null, as it is set to null before the work starts.
int sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(const double adTol[3], double dTol, NF_SURFACE* pzSrf0,
                                                    NF_SURFACE* pzSrf1, int iBnd, int iIsoDir, double dIsoParam,
                                                    int iConnect, int iFit, NF_SURFACE** ppzResult)
{
    return KXU_GUARD_RC(s_acName, 99, [&]() -> int {
        if (adTol == nullptr || pzSrf0 == nullptr || pzSrf1 == nullptr || ppzResult == nullptr)
            return ax_Fail(s_acName, 1, "NULL pointer");
        *ppzResult = nullptr;
        // The first surface lies on the second and adds nothing to it, so a copy of the second is
        // already the joined surface.
        if (iConnect == SP_CONNECT_ON) {
            if (nfCpyNbf(pzSrf1, ppzResult) != 0 || *ppzResult == nullptr)
                return ax_Fail(s_acName, 1, "nfCpyNbf");
            return 0;
        }
        if (iConnect != SP_CONNECT_BELOW && iConnect != SP_CONNECT_ABOVE)
            return SP_CONNECTED_SURFACE_REFUSED;
        if (iIsoDir != SP_ISO_CONST_U && iIsoDir != SP_ISO_CONST_V)
            return ax_Fail(s_acName, 2, "Illegal UV flag");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gn_GetSurfParamRange(pzSrf1, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(s_acName, 2, "gn_GetSurfParamRange");
        const double dLo = iIsoDir == SP_ISO_CONST_U ? u0 : v0;
        const double dHi = iIsoDir == SP_ISO_CONST_U ? u1 : v1;

        // The NURBS routines below read the thread's tolerances.
        NfThreadTolGuard zTolGuard;
        if (nfSetTol(adTol, adTol[2]) != 0)
            return ax_Fail(s_acName, 2, "nfSetTol");

        // The part of the second surface beyond the common curve.
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        SurfaceHolder zBelow, zAbove, zKept;
        // The part on the other side stays in its holder and is released with it. A split that
        // fails or yields no part on the wanted side is judged by the parameter range below.
        if (nfBrkNb2(&zTol, iIsoDir, dIsoParam, pzSrf1, zBelow.Out(), zAbove.Out()) == 0 &&
            (iConnect == SP_CONNECT_BELOW ? zBelow.Get() : zAbove.Get()) != nullptr) {
            zKept.Reset(iConnect == SP_CONNECT_BELOW ? zBelow.Release() : zAbove.Release());
        } else {
            // The length of the parameter range on the wanted side. For a range of 0 to 1 and the
            // value 0, "above" gives 1 and all of the surface is kept, while "below" gives 0 and
            // there is nothing to join.
            const double dGap = iConnect == SP_CONNECT_BELOW ? dIsoParam - dLo : dHi - dIsoParam;
            if (std::fabs(dGap) < adTol[1] || dGap < 0.0) {
                erClear();
                return SP_CONNECTED_SURFACE_REFUSED;
            }
            // The curve is an end of the second surface: all of it is kept.
            erClear();
            if (nfCpyNbf(pzSrf1, zKept.Out()) != 0 || zKept.Get() == nullptr)
                return ax_Fail(s_acName, 11, "nfCpyNbf");
        }
        if (ax_NormalizeSurface(zKept.Get()) != 0)
            ax_Warn(s_acName, 0, "ax_NormalizeSurface");
        if (ac_PrepareNbfPolynomial(zKept.Get()) != 0)
            ax_Warn(s_acName, 0, "ac_PrepareNbfPolynomial");
        // A part of an analytic surface is of the same kind as the whole, so the kind is passed on
        // to it. Failures are ignored here because the kinds are read again, with checks, before
        // the result gets its own.
        int iKind1 = ST_KIND_UNKNOWN;
        if (ac_GetNbfType(pzSrf1, &iKind1) == 0 && iKind1 != ST_KIND_UNKNOWN && iKind1 != ST_KIND_GENERAL)
            ac_SetNbfType(zKept.Get(), iKind1);

        SurfaceHolder zFirst;
        // The preparation and the fit change this copy. The original is still needed for the
        // second join attempt and for the closure count.
        if (nfCpyNbf(pzSrf0, zFirst.Out()) != 0 || zFirst.Get() == nullptr)
            return ax_Fail(s_acName, 21, "nfCpyNbf");
        if (ac_PrepareNbfPolynomial(zFirst.Get()) != 0)
            ax_Warn(s_acName, 0, "ac_PrepareNbfPolynomial");
        // With iFit set the boundary curves share only their shape, so their orders, knots and
        // control points may differ and have to be matched before the join.
        if (iFit != 0) {
            SurfaceHolder zFirstAdj, zKeptAdj;
            if (st_AdjustBoundaryOfNbf4Connection(adTol, dTol, zFirst.Get(), iBnd, zKept.Get(), iIsoDir, iConnect,
                                                  &zFirstAdj, &zKeptAdj) != 0)
                return ax_Fail(s_acName, 22, "st_AdjustBoundaryOfNbf4Connection");
            zFirst.Reset(zFirstAdj.Release());
            zKept.Reset(zKeptAdj.Release());
        }

        // The join may leave the surfaces up to both fit tolerances and the
        // caller's distance apart.
        const ZB_TOL zJoinTol = {2.0 * adTol[2] + dTol, adTol[1], adTol[2]};
        SurfaceHolder zJoined;
        if (st_Join(zJoinTol, iConnect, zFirst.Get(), zKept.Get(), &zJoined) != 0 || zJoined.Get() == nullptr) {
            // A join whose boundaries lie apart is no join either.
            erClear();
            // The second attempt takes the first surface as the caller gave it, without
            // preparation or fit, against the same kept part. Errors of the first attempt are
            // cleared so that they do not outlast a join that succeeds.
            if (st_Join(zJoinTol, iConnect, pzSrf0, zKept.Get(), &zJoined) != 0 || zJoined.Get() == nullptr) {
                erClear();
                return SP_CONNECTED_SURFACE_REFUSED;
            }
        }

        int nClosed0 = 0, nClosedJoined = 0;
        if (st_CountClosedDirections(adTol, dTol, pzSrf0, &nClosed0) != 0 ||
            st_CountClosedDirections(adTol, dTol, zJoined.Get(), &nClosedJoined) != 0)
            return ax_Fail(s_acName, 21, "gm_CheckNbfOpnClsForDiv");
        // A join that closes a direction which was open on the first surface is refused: two half
        // cylinders forming a full one go from 0 to 1. Lengthening a full cylinder along its axis
        // stays at 1 and passes.
        if (nClosedJoined > nClosed0)
            return SP_CONNECTED_SURFACE_REFUSED;

        int bSelfInt = 0;
        double adUv[4] = {0, 0, 0, 0};
        if (gm_CheckSelfIntSurf2(adTol, dTol, zJoined.Get(), &bSelfInt, adUv) != 0) {
            // A surface not known to be free of self-intersection is not
            // handed out as if it were.
            ax_Warn(s_acName, 0, "gm_CheckSelfIntSurf2_opt");
            return SP_CONNECTED_SURFACE_REFUSED;
        }
        if (bSelfInt != 0)
            return SP_CONNECTED_SURFACE_SELF_INTERSECTING;

        int nURemoved = 0, nVRemoved = 0;
        SurfaceHolder zReduced;
        if (ax_RemoveKnotsFromSurface(adTol, zJoined.Get(), &nURemoved, &nVRemoved, zReduced.Out()) != 0)
            return ax_Fail(s_acName, 23, "ax_RemoveKnotsFromSurface");
        // The reduced surface takes over only when knots were in fact removed; otherwise the
        // joined one is kept as it is.
        if ((nURemoved > 0 || nVRemoved > 0) && zReduced.Get() != nullptr)
            zJoined.Reset(zReduced.Release());

        int iKind0 = 0;
        if (ac_GetNbfType(pzSrf0, &iKind0) != 0)
            return ax_Fail(s_acName, 31, "ac_GetNbfType");
        if (ac_GetNbfType(pzSrf1, &iKind1) != 0)
            return ax_Fail(s_acName, 32, "ac_GetNbfType");
        // A kind is set only when both surfaces agree on a known one. The general kind is taken
        // over directly. An analytic kind must be found again on the joined surface, since two
        // cylinders of different radius share a kind but do not form one cylinder. If it is not
        // found, or the search fails, the surface is still returned, without a kind being set
        // here.
        if (iKind0 == iKind1 && iKind0 != ST_KIND_UNKNOWN) {
            int iFound = ST_KIND_UNKNOWN;
            if (iKind0 != ST_KIND_GENERAL) {
                const ZB_TOL zApTol = {adTol[0], adTol[1], adTol[2]};
                if (nfApNfAn(&zApTol, adTol[2], zJoined.Get(), &iFound, nullptr, nullptr, nullptr) != 0) {
                    ax_Warn(s_acName, 0, "nfApNfAn");
                    iFound = ST_KIND_UNKNOWN;
                }
            }
            if ((iKind0 == ST_KIND_GENERAL || iFound == iKind0) && ac_SetNbfType(zJoined.Get(), iKind0) != 0)
                return ax_Fail(s_acName, 33, "ac_SetNbfType");
        }
        *ppzResult = zJoined.Release();
        return 0;
    });
}
