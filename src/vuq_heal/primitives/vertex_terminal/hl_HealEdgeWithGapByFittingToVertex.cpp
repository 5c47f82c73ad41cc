/*
 * Replaces an edge's curve with a recomputed intersection of the surfaces of its two faces when
 * the present curve lies off either of them by more than adTol[2]. st_Heal first collects the
 * curve, surfaces and foot parameters in EdgeData and turns down edges that cannot or need not be
 * healed. It then asks st_Recalc for a curve at growing fitting tolerances, and the first one
 * obtained goes to st_Install, which validates it before touching the edge. Throughout, 0 means a
 * curve was installed and -1 a refusal that leaves the edge's curve alone. Gap marks set on the
 * way survive only with result 0.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_HealEdgeWithGapByFittingToVertex.h"

#include "vuq_heal/primitives/edge_repair/hl_ValidateReplacingEdgeGeom.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using na::CurveHolder;

const char* const NAME = "hl_HealEdgeWithGapByFittingToVertex";

// *pbOut 1 when the point lies beyond a side of the surface's parameter
// rectangle by more than t0, measured along the outward surface direction.
int st_IsPntOutOfSurface(const double adTol[3], double t0, const double adPoint[3], const NF_SURFACE* pzSurface,
                         const double adUv[2], int* pbOut)
{
    static const char* const acName = "st_IsPntOutOfSurface";
    *pbOut = 0;
    double u = adUv[0], v = adUv[1];
    int iSide = 0;
    if (gm_SfPrp1(pzSurface, adPoint, adUv[0], adUv[1], nullptr, &u, &v, nullptr, &iSide) != 0)
        return ax_Fail(acName, 11, "gm_SfPrp1");
    // No side reported means the foot lies inside the parameter rectangle, so the point cannot be
    // beyond it.
    if (iSide == 0)
        return 0;
    if (iSide < 1 || iSide > 4)
        return ax_Fail(acName, 21, "Illegal value for fBnd");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 22, "gm_GetSurfParamRange");
    // The foot is put exactly on the reported side, 1 and 2 being the u limits and 3 and 4 the v
    // limits, so that S below is a point of the boundary.
    switch (iSide) {
    case 1: u = u0; break;
    case 2: u = u1; break;
    case 3: v = v0; break;
    default: v = v1; break;
    }
    double S[3], Su[3], Sv[3];
    if (nfSfVect(pzSurface, u, v, 3, S, Su, Sv) != 0)
        return ax_Fail(acName, 23, "nfSfVect");
    // A point that practically coincides with the boundary is not outside, whatever direction the
    // small remainder has.
    if (gm_CalcPointDistance(adPoint, S) <= adTol[2])
        return 0;
    const double* d = iSide <= 2 ? Su : Sv;
    const double dLen = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Without a usable derivative there is no outward direction to measure along; the point then
    // counts as not outside.
    if (!(dLen > 0.0))
        return 0;
    // The derivative points towards growing parameters, which is inward at the lower sides 1 and
    // 3, hence the sign change. With Su = (2, 0, 0) at side 1 and the point 0.5 before S in x,
    // dOut is -1 and the signed distance 1 / 2 = 0.5, which is then compared with t0.
    const double dSign = (iSide == 1 || iSide == 3) ? -1.0 : 1.0;
    double dOut = 0.0;
    for (int k = 0; k < 3; ++k)
        dOut += (adPoint[k] - S[k]) * d[k];
    *pbOut = dSign * dOut / dLen > t0 ? 1 : 0;
    return 0;
}

// What the healing works on, read once.
struct EdgeData {
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
    // Seeds: the start vertex's foot parameters on both surfaces.
    double adSeed[4] = {0, 0, 0, 0};
};

// One recomputation with the fitting tolerance dFit: 0 with zNew set, a
// negative answer (nothing kept), or the recomputation's positive code.
int st_Recalc(const double adTol[3], double dFit, const EdgeData& z, CurveHolder& zNew, double* pdGap)
{
    // Only the third tolerance is varied between attempts; the first two stay the caller's.
    const double adTry[3] = {adTol[0], adTol[1], dFit};
    NW_CURVE* pzNew = nullptr;
    double dGap = 0.0;
    const int iRc = int_ReCalcIntSplSpl2(adTry, z.pzCurve, z.apzSurface[0], z.apzSurface[1], &z.adSeed[0],
                                         &z.adSeed[2], 1, 0, &pzNew, &dGap);
    // On any failure a partly built curve is released here and zNew and *pdGap keep their former
    // values, so a caller can go on to another tolerance with what it already has.
    if (iRc != 0) {
        nwFreNbs(&pzNew);
        // Two points closer than the tolerance: the curve is no answer.
        if (iRc == -400)
            erClear();
        return iRc;
    }
    if (pzNew == nullptr)
        return -1;
    zNew.Reset(pzNew);
    if (pdGap != nullptr)
        *pdGap = dGap;
    return 0;
}

// The validated curve replaces the edge's; -1 when it is rejected.
int st_Install(const double adTol[3], const EdgeData& z, CurveHolder& zNew)
{
    int iExtend = 0, iRough = 0;
    ax_GetSwitch(AX_SW_EXTEND_SURF, &iExtend);
    ax_GetSwitch(AX_SW_HEAL_EDGE_ROUGHLY, &iRough);
    int bReject = 0;
    // Validation comes before the replacement, so a rejected curve leaves the edge as it was. The
    // extend switch is passed inverted: the sixth argument is 1 when the switch is 0.
    if (hl_ValidateReplacingEdgeGeom(adTol, z.pzEdge, zNew.Get(), 1, iExtend == 0 ? 1 : 0, iRough != 0 ? 1 : 0,
                                     &bReject) != 0)
        return ax_Fail(NAME, 45, "hl_ValidateReplacingEdgeGeom");
    if (bReject)
        return -1;
    if (ax_ReplaceEdgeGeometry(z.pzEdge, zNew.Get()) != 0)
        return ax_Fail(NAME, 46, "ax_ReplaceEdgeGeometry");
    return 0;
}

// Relaxing the tolerance in quarter steps towards the gap, then tightening
// a first-step result by halving while that still succeeds.
int st_StepTolerance(const double adTol[3], double t0, double g, const EdgeData& z)
{
    double L = 0.0;
    if (ax_GetLimitOfMod(&L) != 0) {
        ax_Warn(NAME, 0, "ax_GetLimitOfMod");
        // Without a modification limit the search goes on with a substitute: for adTol[2] = 0.001
        // it is 0.1, and it never exceeds 1.
        L = std::min(100.0 * adTol[2], 1.0);
    }
    const double f = adTol[2];
    for (int i = 1; i <= 3; ++i) {
        // The steps are a quarter, half and three quarters of the way from adTol[2] to the gap g;
        // g itself is not tried. With adTol[2] = 0.001 and g = 0.041 they are 0.011, 0.021 and
        // 0.031. Steps below t0 are skipped, and the first one above L ends the search.
        const double T = f + (g - f) * i / 4.0;
        if (T < t0)
            continue;
        if (T > L)
            break;
        CurveHolder zNew;
        const int iRc = st_Recalc(adTol, T, z, zNew, nullptr);
        if (iRc > 0)
            return ax_Fail(NAME, 45, "int_ReCalcIntSplSpl2");
        if (iRc != 0)
            continue;
        // A first step that succeeds well above t0 may be looser than needed. With t0 = 0.001 and
        // T = 0.011 the halving tries 0.0055, 0.00275 and 0.001375 and stops before 0.0006875,
        // which is below t0. The first refusal ends it, and zNew still holds the tightest curve
        // found, because each attempt works in its own zTight.
        if (i == 1 && T > 10.0 * t0) {
            for (double T2 = T / 2.0; T2 >= t0; T2 /= 2.0) {
                CurveHolder zTight;
                const int iTight = st_Recalc(adTol, T2, z, zTight, nullptr);
                if (iTight > 0)
                    return ax_Fail(NAME, 46, "int_ReCalcIntSplSpl2");
                if (iTight < 0)
                    break;
                zNew.Reset(zTight.Release());
            }
        }
        return st_Install(adTol, z, zNew);
    }
    return -1;
}

// The vertex-surface gap marks measured for this call: they go again
// unless a new curve was installed, so that a refusal leaves the model as
// it was.
class MeasuredGapMarks {
public:
    MeasuredGapMarks() = default;
    // A copy would clear the same marks a second time from its own destructor.
    MeasuredGapMarks(const MeasuredGapMarks&) = delete;
    MeasuredGapMarks& operator=(const MeasuredGapMarks&) = delete;
    ~MeasuredGapMarks()
    {
        // Unless Done saw a 0, the marks are cleared, also when the call is left by an exception.
        // A mark that cannot be cleared gives a warning and the others are still tried.
        if (m_bKeep)
            return;
        for (const auto& z : m_vPair)
            if (ax_ClearVtxSurfGapAttr(z.first, z.second) != 0)
                ax_Warn(NAME, 0, "ax_ClearVtxSurfGapAttr");
    }
    void Add(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace) { m_vPair.emplace_back(pzVertex, pzFace); }
    // The result of the call: 0 keeps the marks.
    int Done(int iRc)
    {
        m_bKeep = iRc == 0;
        return iRc;
    }

private:
    std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> m_vPair;
    bool m_bKeep = false;
};

int st_Heal(const double adTol[3], int bGoodBefore, AX_ELEMENT* pzEdge, MeasuredGapMarks& zMarks);

} // namespace

int hl_HealEdgeWithGapByFittingToVertex(const double adTol[3], int bGoodBefore, AX_ELEMENT* pzEdge)
{
    MeasuredGapMarks zMarks;
    // All the returns of st_Heal pass through Done here, so none of them has to deal with the
    // marks itself.
    return zMarks.Done(st_Heal(adTol, bGoodBefore, pzEdge, zMarks));
}

namespace {

int st_Heal(const double adTol[3], int bGoodBefore, AX_ELEMENT* pzEdge, MeasuredGapMarks& zMarks)
{
    if (adTol == nullptr || pzEdge == nullptr)
        return ax_Fail(NAME, 2, "NULL pointer");
    double t0 = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        return ax_Fail(NAME, 1, "ax_GetTolByIndex");
    std::vector<AX_ELEMENT*> vUvc;
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &n, &apz) != 0)
            return ax_Fail(NAME, 2, "ax_GetEdgeAllUvc");
        // The list is copied and the array freed at once, so that the many early returns below
        // have nothing to release.
        vUvc.assign(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
    }
    // The intersection needs exactly two surfaces, so an edge with one uv curve or with more than
    // two is an error, not a refusal.
    if (vUvc.size() != 2)
        return ax_Fail(NAME, 3, "not manifold edge");
    if (ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel()) != 0) {
        for (AX_ELEMENT* pzUvc : vUvc) {
            int iFlag = 0;
            if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
                return ax_Fail(NAME, 4, "ax_GetUvcBndFlag");
            // A face spanning a whole side of its surface is kept as it is.
            if (iFlag >= 1 && iFlag <= 4)
                return -1;
        }
    }

    EdgeData z;
    z.pzEdge = pzEdge;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0 || apzVertex[0] == nullptr ||
        apzVertex[1] == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeVertices");
    if (ax_GetEdgeGeometryPtr(pzEdge, &z.pzCurve) != 0 || z.pzCurve == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeGeometryPtr");
    // These are the ends of the curve itself, not the vertex positions; the tests of the terminals
    // below use them, while the vertices supply the parameters to start from.
    double aadEnd[2][3];
    if (gm_GetNbcTerminals(adTol, z.pzCurve, 0, aadEnd[0], aadEnd[1], nullptr, nullptr) != 0)
        return ax_Fail(NAME, 13, "gm_GetNbcTerminals");
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    for (int f = 0; f < 2; ++f) {
        if (ax_GetUvcFace(vUvc[f], &apzFace[f]) != 0 || apzFace[f] == nullptr)
            return ax_Fail(NAME, 14, "ax_GetUvcFace");
        if (ax_GetUvcSurfaceGeometryPtr(vUvc[f], &z.apzSurface[f]) != 0 || z.apzSurface[f] == nullptr)
            return ax_Fail(NAME, 15, "ax_GetUvcSurfaceGeometryPtr");
    }

    // Foot parameters per vertex (start, end) and surface; a terminal
    // beyond a surface side cannot be reached by the intersection.
    double aadUv[2][4];
    for (int iv = 0; iv < 2; ++iv) {
        for (int f = 0; f < 2; ++f) {
            int bFound = 0;
            double dGap = 0.0;
            // Each row holds u, v on the first surface and then u, v on the second; the end vertex
            // on the second surface is at aadUv[1][2] and [3].
            double* adUv = &aadUv[iv][2 * f];
            if (ax_GetVertexSurfGap(apzVertex[iv], apzFace[f], &bFound, &dGap, adUv) != 0)
                return ax_Fail(NAME, 21, "ax_GetVertexSurfGap");
            if (!bFound) {
                if (ax_SetVertexSurfGap(apzVertex[iv], apzFace[f], &dGap, adUv) != 0)
                    return ax_Fail(NAME, 22, "ax_SetVertexSurfGap");
                // Only marks set by this call are registered; one found already present must
                // outlive a refusal.
                zMarks.Add(apzVertex[iv], apzFace[f]);
            }
            int bOut = 0;
            if (st_IsPntOutOfSurface(adTol, t0, aadEnd[iv], z.apzSurface[f], adUv, &bOut) != 0)
                return ax_Fail(NAME, 23, "st_IsPntOutOfSurface");
            if (bOut)
                return -1;
        }
    }
    std::copy(aadUv[0], aadUv[0] + 4, z.adSeed);

    // An edge already on both faces within the fitting tolerance has no
    // gap to heal: a recomputed curve would only replace it by its like and
    // drop its uv-geometry.
    double dGapNow = 0.0;
    // The larger of the two gaps counts, and the loop stops as soon as one surface exceeds the
    // tolerance. With adTol[2] = 0.001, gaps of 0.0004 and 0.003 let the healing go on.
    for (int f = 0; f < 2 && dGapNow <= adTol[2]; ++f) {
        double dGap = 0.0;
        if (gm_CheckCurveSurfMaxGap(adTol, z.pzCurve, z.apzSurface[f], &z.adSeed[2 * f], &dGap, nullptr, nullptr) !=
            0)
            return ax_Fail(NAME, 42, "gm_CheckCurveSurfMaxGap");
        dGapNow = std::max(dGapNow, dGap);
    }
    if (dGapNow <= adTol[2])
        return -1;

    if (bGoodBefore) {
        // Each terminal must sit about as far from one surface as from the
        // other: otherwise the intersection runs elsewhere.
        for (int iv = 0; iv < 2; ++iv) {
            double adUv[4];
            // The iteration gets a copy, so the measured foot parameters stay unchanged.
            std::copy(aadUv[iv], aadUv[iv] + 4, adUv);
            double adPoint[3], adDev[2] = {0.0, 0.0};
            if (mcItePntFirst(adTol, aadEnd[iv], nullptr, z.apzSurface[0], z.apzSurface[1], adUv, adPoint, adDev) !=
                0)
                return ax_Fail(NAME, 31, "mcItePntFirst");
            const double d0 = adDev[0], d1 = adDev[1];
            // Two deviations below adTol[2] pass whatever their ratio; otherwise neither may be
            // more than twice the other. Against 0.004, a deviation of 0.007 passes and 0.009 is
            // refused.
            const bool bClose = d0 < adTol[2] && d1 < adTol[2];
            const bool bBalanced = d0 <= 2.0 * d1 && d1 <= 2.0 * d0;
            if (!bClose && !bBalanced)
                return -1;
        }
    }

    CurveHolder zNew;
    double g = 0.0;
    const int iFirst = st_Recalc(adTol, adTol[2], z, zNew, &g);
    if (iFirst > 0)
        return ax_Fail(NAME, 41, "int_ReCalcIntSplSpl2");
    // With bGoodBefore 0 this single attempt at adTol[2] decides; the wider tolerances below are
    // for edges that were good before.
    if (!bGoodBefore)
        return iFirst == 0 ? st_Install(adTol, z, zNew) : -1;

    double dEdgeGap = 0.0;
    if (ax_CheckGapOfEdge(pzEdge, 0, 0.0, &dEdgeGap) != 0)
        return ax_Fail(NAME, 42, "ax_CheckGapOfEdge");
    // If the first attempt failed, g is still 0 here and the edge's own measured gap alone decides
    // how far the tolerance may be relaxed.
    g = std::max(g, dEdgeGap);
    if (iFirst == 0)
        return st_Install(adTol, z, zNew);
    // dCurrent is the widest tolerance tried so far, so that no attempt repeats one or goes below
    // it. For t0 = 0.01 and adTol[2] = 0.001 the attempts are 0.001, 0.005 and 0.01; for adTol[2]
    // = 0.008 the middle one is left out.
    double dCurrent = adTol[2];
    if (0.5 * t0 > dCurrent) {
        const int iRc = st_Recalc(adTol, 0.5 * t0, z, zNew, nullptr);
        if (iRc > 0)
            return ax_Fail(NAME, 43, "int_ReCalcIntSplSpl2");
        if (iRc == 0)
            return st_Install(adTol, z, zNew);
        dCurrent = 0.5 * t0;
    }
    // Too small a gap to need a wider tolerance.
    if (g < 0.5 * t0)
        return -1;
    if (t0 > dCurrent) {
        const int iRc = st_Recalc(adTol, t0, z, zNew, nullptr);
        if (iRc > 0)
            return ax_Fail(NAME, 44, "int_ReCalcIntSplSpl2");
        if (iRc == 0)
            return st_Install(adTol, z, zNew);
    }
    // The remaining steps lie between adTol[2] and g, and those below t0 are skipped, so a gap
    // under t0 has nothing more to try.
    if (g < t0)
        return -1;
    return st_StepTolerance(adTol, t0, g, z);
}

} // namespace
