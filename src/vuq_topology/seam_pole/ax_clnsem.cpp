/*
 * Lays the seam edges of a closed face exactly onto the boundary curve of its surface, and answers
 * which edges or UV curves lie on a seam. The cleaning copies the boundary curves of the closed
 * directions, notes the seam edges of the outer loop by id and then treats them one after another.
 * For each edge it first inserts short edges where a neighbour would have to cross the closing
 * line, then fits the curve ends to the vertices, then measures the gap, and only then replaces
 * the curve and pulls vertices and neighbours along. The steps share one SeamCleanContext, whose
 * curves belong to a SeamCurves object in the body.
 */
#include "vuq_topology/seam_pole/ax_clnsem.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_gtcvep.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/seam_pole/ax_EdgeIsOnSeam.h"
#include "vuq_topology/seam_pole/ax_SplitVertex.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Values of the UV curve's boundary flag. Further down, 5 is grouped with the flags across v and 6
// with those across u.
enum : int { BND_SEAM_V = 5, BND_SEAM_U = 6 };

// The seam edges of a loop: an edge with two UV curves in the loop (with
// bSkipInner unless the pair is an inner seam of the face) and, unless
// bPairsOnly, an edge whose UV curve is flagged as lying on a seam.
int st_GetSeamEdgesInLoop2(const char* acName, AX_ELEMENT* pzLoop, bool bPairsOnly, bool bSkipInner, int* pnEdge,
                           AX_ELEMENT*** papzEdge)
{
    if (pnEdge == nullptr || papzEdge == nullptr || pzLoop == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    *papzEdge = nullptr;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(acName, 11, "ax_GetAllElement");
    // Runs parallel to vUvc: entry i is the edge of UV curve i, so an edge used twice shows up at
    // two indices.
    std::vector<AX_ELEMENT*> vEdgeOfUvc(vUvc.size(), nullptr), vSeam;
    for (size_t i = 0; i < vUvc.size(); ++i)
        if (ax_GetUvcEdge(vUvc[i], &vEdgeOfUvc[i]) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcEdge");
    for (size_t i = 0; i < vUvc.size(); ++i) {
        AX_ELEMENT* pzEdge = vEdgeOfUvc[i];
        // UV curves without an edge are passed over, and an edge already listed is not listed
        // again at its second UV curve.
        if (pzEdge == nullptr || std::find(vSeam.begin(), vSeam.end(), pzEdge) != vSeam.end())
            continue;
        bool bSeam = false;
        // Exactly two uses make a pair. An edge used once or three times can still qualify through
        // its boundary flag, but only without bPairsOnly.
        if (std::count(vEdgeOfUvc.begin(), vEdgeOfUvc.end(), pzEdge) == 2) {
            bSeam = true;
            if (bSkipInner) {
                const size_t j = static_cast<size_t>(
                    std::find(vEdgeOfUvc.begin() + static_cast<std::ptrdiff_t>(i) + 1, vEdgeOfUvc.end(), pzEdge) -
                    vEdgeOfUvc.begin());
                int bInner = 0;
                if (int iRc = ax_CheckEdgeIsInnerSeamRoughly(vUvc[i], vUvc[j], &bInner); iRc != 0)
                    ax_Warn(acName, iRc, "ax_CheckEdgeIsInnerSeamRoughly");
                else if (bInner != 0)
                    bSeam = false;
            }
        } else if (!bPairsOnly) {
            int iBnd = 0;
            // A flag that cannot be read counts as not on a seam instead of failing the search.
            bSeam = ax_GetUvcBndFlag(vUvc[i], &iBnd) == 0 && (iBnd == BND_SEAM_V || iBnd == BND_SEAM_U);
        }
        if (bSeam)
            vSeam.push_back(pzEdge);
    }
    // Success without seam edges leaves the count at 0 and the array null, so there is nothing to
    // free.
    if (vSeam.empty())
        return 0;
    void* pv = nullptr;
    // The array passes to the caller, who releases it with ax_free as st_clnsemBody does.
    if (ax_calloc(vSeam.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 13, "ax_calloc");
    std::copy(vSeam.begin(), vSeam.end(), static_cast<AX_ELEMENT**>(pv));
    *papzEdge = static_cast<AX_ELEMENT**>(pv);
    *pnEdge = static_cast<int>(vSeam.size());
    return 0;
}

} // namespace

// Lists only edges with two UV curves in the loop, and keeps inner seams, unlike the search that
// the cleaning makes. The caller owns the array.
int ax_GetSeamEdgesInLoop(AX_ELEMENT* pzLoop, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return st_GetSeamEdgesInLoop2("ax_GetSeamEdgesInLoop", pzLoop, true, false, pnEdge, papzEdge);
}

// ---- Seam-edge cleaning ----

namespace {

const char* const NAME_CLEAN = "ax_clnsem";

// What one cleaning call shares between its steps; nothing outlives it.
struct SeamCleanContext {
    // Zero until the body reads the model's tolerances; entry 3 is then set equal to entry 2. No
    // helper that takes the context may run before that.
    double adTol[4] = {0, 0, 0, 0};  // coincidence, underflow, fitting, fitting
    // Borrowed from the SeamCurves object in the body, so not freed through this struct. With one
    // closed direction only entry 0 is set, whichever side it came from.
    NW_CURVE* apzSeam[2] = {nullptr, nullptr};  // copies of the boundary curves on sides 1 and 3
    int nSeam = 0;
    bool bLoose = false;
};

struct SeamCurves {
    // Owned here and freed on every return of the body, which is why the body's early exits need
    // no cleanup of their own.
    NW_CURVE* apz[2] = {nullptr, nullptr};
    ~SeamCurves()
    {
        for (NW_CURVE*& pz : apz)
            if (pz != nullptr)
                nwFreNbs(&pz);
    }
};

using P3 = std::array<double, 3>;

double Dist3(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// In a knot vector of order k with n control points, the curve's range runs from knot k-1 to knot
// n. With order 4 and 7 control points these are the indices 3 and 7.
double StartParam(const NW_CURVE* pz)
{
    return pz->knot[pz->mord - 1];
}

double EndParam(const NW_CURVE* pz)
{
    return pz->knot[pz->ncpnt];
}

// Position only, derivative order 0; a non-zero return means that adP must not be used.
int CurvePoint(const double adTol[3], const NW_CURVE* pz, double t, double adP[3])
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwGtPtVc(&zTol, 0, t, pz, adP, nullptr, nullptr);
}

// A test that fails counts as open, so callers then treat the curve without the special handling
// of a closing point.
bool IsClosedNbc(const double adTol[3], NW_CURVE* pz)
{
    int iFlag = 0;
    return gm_CheckNbcOpnCls(adTol, adTol[2], pz, &iFlag) == 0 && (iFlag == 1 || iFlag == 2);
}

// Step 1: the boundary curves of the closed directions as copies; the
// surface keeps its own slot.
int stGetSeamOfSurface(AX_ELEMENT* pzFace, SeamCurves* pzCurves, int* pnSeam)
{
    const char* const acName = "stGetSeamOfSurface";
    *pnSeam = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
    int aiFlag[2] = {0, 0};
    if (ac_GetNbfOpnCls(pzSurface, 0, &aiFlag[0]) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &aiFlag[1]) != 0)
        return ax_Fail(acName, 2, "ac_GetNbfOpnCls");
    // Closure in u is matched with side 1 of the surface, closure in v with side 3.
    const int aiSide[2] = {1, 3};
    for (int k = 0; k < 2; ++k) {
        if (aiFlag[k] != 1 && aiFlag[k] != 2)
            continue;
        NW_CURVE* pzCopy = nullptr;
        int bDegenerate = 0;
        if (nfEdgeCv(pzSurface, aiSide[k], &pzCopy, &bDegenerate) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 3, "nfEdgeCv");
        // A boundary that collapses to a point is no seam to lay an edge on. A closed surface can
        // thus still end up with a count of 0, and the cleaning has nothing to do.
        if (bDegenerate != 0) {
            nwFreNbs(&pzCopy);
            continue;
        }
        // Packed without gaps, so the index is not the direction: with only v closed, the curve of
        // side 3 lands in entry 0.
        pzCurves->apz[(*pnSeam)++] = pzCopy;
    }
    return 0;
}

// Sample parameters: the start, then c points per knot span ending at its end.
std::vector<double> stGetSamplePoints(const double adTol[3], const NW_CURVE* pz)
{
    std::vector<double> v{StartParam(pz)};
    // A rational curve gets three times as many points per span: with order 4 that is 12 instead
    // of 4.
    const int c = pz->ratflg != 0 ? 3 * pz->mord : pz->mord;
    for (int i = pz->mord - 1; i < pz->ncpnt; ++i) {
        const double a = pz->knot[i], b = pz->knot[i + 1];
        // Repeated knots make spans of no length, which would only add the same point again.
        if (b - a <= adTol[1])
            continue;
        // Starting at 1 avoids repeating the end of the span before. A span from 0 to 1 with c = 4
        // gives 0.25, 0.5, 0.75 and 1.
        for (int j = 1; j <= c; ++j)
            v.push_back(a + (b - a) * j / c);
    }
    return v;
}

// Decides whether an edge is to be laid onto a seam curve, and onto which. *pbClean becomes 1 when
// some sample of the edge's curve is farther from the seam than the fitting tolerance and none is
// beyond the model's limit. With tolerance 0.01 and limit 0.1, distances 0, 0.05 and 0.02 give 1,
// distances 0, 0.005 and 0 give 0, and 0, 0.05 and 0.2 give 0.
int stCheckGap(const SeamCleanContext& z, AX_ELEMENT* pzEdge, int* pbClean, int* piSeam)
{
    const char* const acName = "stCheckGap";
    *pbClean = 0;
    *piSeam = 0;
    double dLimit = 0.0;
    if (ax_GetLimitOfMod(&dLimit) != 0)
        return ax_Fail(acName, 1, "ax_GetLimitOfMod");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeGeometryPtr");
    if (z.nSeam == 0)
        return ax_Fail(acName, 3, "Invalid seam_nbcp data");
    // With two seams the one nearer to the middle of the edge is measured; at equal distance it is
    // the second. With a single seam the index stays 0.
    if (z.nSeam == 2) {
        double adMid[3], d0 = 0.0, d1 = 0.0;
        if (CurvePoint(z.adTol, pzCurve, 0.5 * (StartParam(pzCurve) + EndParam(pzCurve)), adMid) != 0 ||
            ax_cvprp0(z.adTol, z.adTol[2], z.apzSeam[0], adMid, nullptr, nullptr, &d0) != 0 ||
            ax_cvprp0(z.adTol, z.adTol[2], z.apzSeam[1], adMid, nullptr, nullptr, &d1) != 0)
            return ax_Fail(acName, 4, "stSelectSeamToBeChecked");
        *piSeam = d1 > d0 ? 0 : 1;
    }
    NW_CURVE* pzSeam = z.apzSeam[*piSeam];
    const bool bClosed = IsClosedNbc(z.adTol, pzSeam);
    const std::vector<double> vT = stGetSamplePoints(z.adTol, pzCurve);
    double tPrev = 0.0;
    for (size_t i = 0; i < vT.size(); ++i) {
        double adP[3], d = 0.0;
        if (CurvePoint(z.adTol, pzCurve, vT[i], adP) != 0)
            return ax_Fail(acName, 5, "nwGtPtVc");
        // The first sample is projected without a starting value; later ones start from the
        // parameter found before and so follow the seam along. On a closed seam the first three
        // are projected freely, because a sample at the closing point may land on either end of
        // the range and would be a misleading start.
        const int iRc = (i == 0 || (bClosed && i < 3))
                            ? ax_cvprp0(z.adTol, z.adTol[2], pzSeam, adP, &tPrev, nullptr, &d)
                            : ax_cvprp1(z.adTol, z.adTol[2], pzSeam, adP, tPrev, &tPrev, nullptr, &d);
        if (iRc != 0)
            return ax_Fail(acName, 6, "ax_cvprp0");
        // An edge this far off is left as it is. The flag is put back to 0 because an earlier
        // sample may already have set it.
        if (d > dLimit) {
            *pbClean = 0;
            return 0;
        }
        if (d > z.adTol[2])
            *pbClean = 1;
    }
    return 0;
}

// Which end of a closed seam curve's range a projection onto its closing
// point means, judged from the edge curve's point at 0.9 of its range from
// that end.
int st_CheckParamOnClosedCurve(const SeamCleanContext& z, const NW_CURVE* pzCurve, const NW_CURVE* pzSeam,
                               bool bForce, double* pt0, double* pt1)
{
    // Corrects the two projected parameters in place; pt0 belongs to the start of the edge's curve
    // and pt1 to its end.
    const double a = StartParam(pzCurve), b = EndParam(pzCurve);
    const double s0 = StartParam(pzSeam), s1 = EndParam(pzSeam), sm = 0.5 * (s0 + s1);
    double adSeamStart[3];
    if (CurvePoint(z.adTol, pzSeam, s0, adSeamStart) != 0)
        return 1;
    double* apt[2] = {pt0, pt1};
    for (int k = 0; k < 2; ++k) {
        double adEnd[3];
        if (CurvePoint(z.adTol, pzCurve, k == 0 ? a : b, adEnd) != 0)
            return 1;
        // Without bForce an end is reconsidered only if it lies on the closing point, since
        // elsewhere its projection is not ambiguous.
        if (!bForce && Dist3(adEnd, adSeamStart) > z.adTol[2])
            continue;
        double adIn[3], tIn = 0.0;
        // The probe lies a tenth of the range inside the curve, counted from the end in question:
        // with a range of 0 to 10 it is at 1 for the start and at 9 for the end.
        if (CurvePoint(z.adTol, pzCurve, k == 0 ? 0.9 * a + 0.1 * b : 0.1 * a + 0.9 * b, adIn) != 0 ||
            ax_cvprp0(z.adTol, z.adTol[2], pzSeam, adIn, &tIn, nullptr, nullptr) != 0)
            return 1;
        // The half of the seam's range holding the probe decides. In a range of 0 to 1, an end
        // projected to 1 with its probe at 0.08 is set to 0, while an end already in the probe's
        // half stays untouched. With bForce the end is set to 0 or 1 in either case.
        if (tIn < sm && (*apt[k] >= sm || bForce))
            *apt[k] = s0;
        else if (tIn >= sm && (*apt[k] < sm || bForce))
            *apt[k] = s1;
    }
    return 0;
}

// The new curve geometry of an edge curve element, checked and with its
// analytic form attached.
int st_UpdateCurveGeometry(const SeamCleanContext& z, AX_ELEMENT* pzCurve, NW_CURVE* pzNew)
{
    // The replacement comes last, so a new curve that fails the check or the analytic step leaves
    // the edge's curve as it was. Both callers free pzNew afterwards, whatever the result.
    double tol0 = 0.0;
    if (ax_GetTolByIndex(0, &tol0) != 0)
        return ax_Fail("st_UpdateCurveGeometry", 1, "ax_GetTolByIndex");
    if (gm_CheckNbcFlagAll(z.adTol, tol0, pzNew) != 0)
        return ax_Fail("st_UpdateCurveGeometry", 2, "gm_CheckNbcFlagAll");
    if (gm_AttachAnalyticCurve(z.adTol, pzNew) != 0)
        return ax_Fail("st_UpdateCurveGeometry", 3, "gm_AttachAnalyticCurve");
    if (ax_ReplaceCurveGeometry(pzCurve, pzNew) != 0)
        return ax_Fail("st_UpdateCurveGeometry", 4, "ax_ReplaceCurveGeometry");
    return 0;
}

// The vertex-edge uses of a vertex as (edge, connection).
bool UsesOf(AX_ELEMENT* pzVertex, std::vector<std::pair<AX_ELEMENT*, int>>* pv)
{
    // The list is a snapshot: changes to the topology made while a caller walks through it do not
    // show up in it. Uses without an edge are left out, and after a false return the list may be
    // partly filled.
    std::vector<AX_ELEMENT*> vVxe;
    if (!st_topo::ListOf(pzVertex, AX_LIST_VERTEX_VXE, &vVxe))
        return false;
    pv->clear();
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzEdge = nullptr;
        int iConn = -1;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || ax_GetVxeConnection(pzVxe, &iConn) != 0)
            return false;
        if (pzEdge != nullptr)
            pv->emplace_back(pzEdge, iConn);
    }
    return true;
}

// The flag handed to ax_SplitVertex3: 0 as soon as one of the two switches is non-zero, 1 when
// both are 0.
int AvoidanceFlag()
{
    return (ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr) != 0 ||
            ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr) != 0)
               ? 0
               : 1;
}

// After a seam edge has moved to adNew, looks at the other on-seam edge at the same vertex. If its
// curve ends too far from adNew, the vertex is split between the two points. The first such edge
// found settles the matter and later ones are not looked at.
int stCheckLooseSeamConnected(const SeamCleanContext& z, AX_ELEMENT* pzVertex, const double adNew[3],
                              AX_ELEMENT* pzEdge)
{
    const char* const acName = "stCheckLooseSeamConnected";
    std::vector<std::pair<AX_ELEMENT*, int>> vUse;
    if (!UsesOf(pzVertex, &vUse))
        return ax_Fail(acName, 11, "stScanAllVxe");
    for (const auto& zUse : vUse) {
        if (zUse.first == pzEdge)
            continue;
        int bOn = 0;
        if (ax_EdgeIsOnSeam(zUse.first, &bOn) != 0)
            return ax_Fail(acName, 11, "ax_EdgeIsOnSeam");
        if (bOn == 0)
            continue;
        // Connection 1 means the edge starts at this vertex and 2 that it ends there; the curve
        // end is chosen by it, so no other value can be handled.
        if (zUse.second != 1 && zUse.second != 2)
            return ax_Fail(acName, 12, "illegal connection flag");
        NW_CURVE* pzOther = nullptr;
        double adOther[3];
        if (ax_GetEdgeGeometryPtr(zUse.first, &pzOther) != 0 || pzOther == nullptr ||
            CurvePoint(z.adTol, pzOther, zUse.second == 1 ? StartParam(pzOther) : EndParam(pzOther), adOther) != 0)
            return ax_Fail(acName, 11, "stScanAllVxe");
        double tol0 = 0.0, tol5 = 0.0;
        if (ax_GetTolByIndex(0, &tol0) != 0 || ax_GetTolByIndex(5, &tol5) != 0)
            return ax_Fail(acName, 1, "ax_GetTolByIndex");
        // A gap within the larger of the two tolerances can stay inside one vertex.
        if (Dist3(adNew, adOther) <= std::max(tol0, tol5))
            return 0;
        const int iRc =
            ax_SplitVertex3(pzVertex, adNew, adOther, AvoidanceFlag(), 0, nullptr, nullptr, nullptr);
        if (iRc > 0)
            return ax_Fail(acName, 13, "ax_SplitVertex3");
        // A negative code is a refused split, not a failure. Its error entries are cleared so that
        // they do not look like an error of the cleaning.
        if (iRc < 0)
            erClear();
        return 0;
    }
    return 0;
}

// Refits the ends of the edges at the vertex that are not on a seam, so that they follow it to
// adPoint. On-seam edges are passed over, being the business of stCheckLooseSeamConnected.
int stModifyRelatedEdges(const SeamCleanContext& z, AX_ELEMENT* pzVertex, const double adPoint[3],
                         AX_ELEMENT* pzEdge)
{
    const char* const acName = "stModifyRelatedEdges";
    std::vector<std::pair<AX_ELEMENT*, int>> vUse;
    if (!UsesOf(pzVertex, &vUse))
        return ax_Fail(acName, 1, "vertex-edge uses");
    for (const auto& zUse : vUse) {
        if (zUse.first == pzEdge)
            continue;
        int bOn = 0;
        if (ax_EdgeIsOnSeam(zUse.first, &bOn) != 0)
            return ax_Fail(acName, 1, "ax_EdgeIsOnSeam");
        if (bOn != 0)
            continue;
        if (zUse.second != 1 && zUse.second != 2)
            return ax_Fail(acName, 2, "Invalid connection flag");
        // Read anew for each use, so an edge listed here with both of its ends has its second end
        // fitted on the curve that the first fit produced.
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzGeom = nullptr;
        if (ax_GetEdgeCurve(zUse.first, &pzCurve) != 0 || pzCurve == nullptr ||
            ax_GetEdgeGeometryPtr(zUse.first, &pzGeom) != 0 || pzGeom == nullptr)
            return ax_Fail(acName, 3, "ax_getcrv");
        NW_CURVE* pzNew = nullptr;
        // Only the end at this vertex gets a target point; null for the other end names no target
        // there.
        if (ax_ftcvvx3(z.adTol, pzGeom, zUse.second == 1 ? adPoint : nullptr, zUse.second == 2 ? adPoint : nullptr,
                       1 + (z.bLoose ? 1 : 0), 1, 0, 0, &pzNew) != 0 ||
            pzNew == nullptr)
            return ax_Fail(acName, 4, "ax_ftcvvx3");
        const int iRc = st_UpdateCurveGeometry(z, pzCurve, pzNew);
        // Freed before the result is looked at, so that success and failure both release it.
        nwFreNbs(&pzNew);
        if (iRc != 0)
            return ax_Fail(acName, 5, "st_UpdateCurveGeometry");
    }
    return 0;
}

// Replaces the edge's curve with the piece of the seam curve between the projections of its ends,
// running the same way as before. Then it moves the vertices to the new ends and lets the
// neighbours follow. pzSeam is the context's copy, so the flag reset below does not touch the
// surface.
int stCleanSeamEdge(const SeamCleanContext& z, AX_ELEMENT* pzEdge, NW_CURVE* pzSeam)
{
    const char* const acName = "stCleanSeamEdge";
    // Resets the open/closed flag so that the test on the next line decides from the geometry.
    ac_SetNbcOpnCls(pzSeam, -1);
    const bool bClosed = IsClosedNbc(z.adTol, pzSeam);
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzGeom = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetEdgeGeometryPtr(pzEdge, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 1, "ax_getcrv");
    double adP0[3], adP1[3];
    // Read before the curve is replaced: these old ends fix which piece of the seam is cut out.
    if (ax_gtcvep(pzCurve, adP0, adP1) != 0)
        return ax_Fail(acName, 2, "ax_gtcvep");
    double t0 = 0.0, t1 = 0.0;
    if (ax_cvprp0(z.adTol, z.adTol[2], pzSeam, adP0, &t0, nullptr, nullptr) != 0 ||
        ax_cvprp0(z.adTol, z.adTol[2], pzSeam, adP1, &t1, nullptr, nullptr) != 0)
        return ax_Fail(acName, 3, "ax_cvprp0");
    // On a closed seam the closing point has two parameters, so a projected end may sit at the
    // wrong end of the range and select the wrong piece.
    if (bClosed) {
        if (st_CheckParamOnClosedCurve(z, pzGeom, pzSeam, false, &t0, &t1) != 0)
            return ax_Fail(acName, 4, "st_CheckParamOnClosedCurve");
        double adMid[3], tm = 0.0;
        if (CurvePoint(z.adTol, pzGeom, 0.5 * (StartParam(pzGeom) + EndParam(pzGeom)), adMid) != 0 ||
            ax_cvprp0(z.adTol, z.adTol[2], pzSeam, adMid, &tm, nullptr, nullptr) != 0)
            return ax_Fail(acName, 5, "ax_cvprp0");
        // The middle of the edge must fall between the two ends. With t0 0.02, t1 0.98 and tm 0.5
        // the piece stands; with t0 0.2, t1 0.3 and tm 0.7 both ends are forced to the ends of the
        // range. Only an ascending pair is checked this way.
        if (t0 < t1 && (tm < t0 || tm > t1) &&
            st_CheckParamOnClosedCurve(z, pzGeom, pzSeam, true, &t0, &t1) != 0)
            return ax_Fail(acName, 4, "st_CheckParamOnClosedCurve");
    }
    // Ends that fall on one parameter leave nothing to cut out, so this fails before any geometry
    // has changed.
    if (std::fabs(t1 - t0) <= z.adTol[1])
        return ax_Fail(acName, 6, "empty seam piece");
    const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
    NW_CURVE* pzPiece = nullptr;
    // The piece is cut with ascending bounds; a descending pair is put right by the reversal that
    // follows.
    if (nwTrmNbs(&zTol, std::min(t0, t1), std::max(t0, t1), pzSeam, &pzPiece) != 0 || pzPiece == nullptr)
        return ax_Fail(acName, 7, "nwTrmNbs");
    // The new curve has to start at the edge's start. With t0 0.8 and t1 0.3 the piece from 0.3 to
    // 0.8 is cut and then turned round, so that it begins at the seam's point for 0.8.
    if (t0 > t1) {
        NW_CURVE* pzRev = nullptr;
        const int iRc = nwRevNbs(pzPiece, &pzRev);
        nwFreNbs(&pzPiece);
        if (iRc != 0 || pzRev == nullptr)
            return ax_Fail(acName, 8, "nwRevNbs");
        pzPiece = pzRev;
    }
    if (nwStdKnt(&zTol, pzPiece) != 0) {
        nwFreNbs(&pzPiece);
        return ax_Fail(acName, 8, "nwStdKnt");
    }
    ac_SetNbcDimension(pzPiece, 3);
    const int iRc = st_UpdateCurveGeometry(z, pzCurve, pzPiece);
    nwFreNbs(&pzPiece);
    if (iRc != 0)
        return ax_Fail(acName, 9, "st_UpdateCurveGeometry");
    // The ends are read from the new curve and not taken from adP0 and adP1, because the vertices
    // must lie on the curve that the edge has now.
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    double adS[3], adE[3];
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || ax_gtcvep(pzCurve, adS, adE) != 0)
        return ax_Fail(acName, 10, "vertices");
    if ((pzStart != nullptr && ax_ReplaceVertexGeometry(pzStart, adS) != 0) ||
        (pzEnd != nullptr && ax_ReplaceVertexGeometry(pzEnd, adE) != 0))
        return ax_Fail(acName, 11, "ax_ReplacePointGeometry");
    AX_ELEMENT* apzV[2] = {pzStart, pzEnd};
    const double* apdP[2] = {adS, adE};
    for (int k = 0; k < 2; ++k) {
        // An edge that starts and ends at one vertex is handled once, with the start point.
        if (apzV[k] == nullptr || (k == 1 && apzV[1] == apzV[0]))
            continue;
        // The on-seam neighbour comes first, as it may split the vertex; the remaining edges are
        // then fitted from a fresh list of uses.
        if (stCheckLooseSeamConnected(z, apzV[k], apdP[k], pzEdge) != 0)
            return ax_Fail(acName, 12, "stCheckLooseSeamConnected");
        if (stModifyRelatedEdges(z, apzV[k], apdP[k], pzEdge) != 0)
            return ax_Fail(acName, 13, "stModifyRelatedEdges");
    }
    return 0;
}

// ---- Edges stepping over the seam ----

// An edge end at the vertex whose curve stops short of it and whose UV
// curve on a seam side would have to cross the surface's closing line to
// reach it gets a short edge of its own: the vertex is split between its
// point and the curve end.
struct StepOverRecord {
    AX_ELEMENT* pzSeamEdge;
    AX_ELEMENT* pzVertex;
    // Entry 0 belongs to the old vertex point and entry 1 to the curve end; the sign test on the
    // split direction relies on this order.
    AX_ELEMENT* apzNew[2];  // at the vertex point, at the curve end
    AX_ELEMENT* pzNewEdge;
    // Unit vector pointing from the curve end's side towards the vertex point's side; zero until
    // the split has been made.
    double adSplitDir[3];
};

// The (u, v) step that moves the surface point at adUv by the 3D vector,
// least squares on the two first derivatives. false at a degenerate point.
bool UvStep(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], const double adV[3], double adStep[2])
{
    double adP[3], adSu[3], adSv[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adP, adSu, adSv, nullptr) != 0)
        return false;
    auto Dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    // Normal equations of the least squares fit. With Su = (2,0,0), Sv = (0,1,0) and the vector
    // (1,1,5), a is 4, b 0, c 1 and d 4, and the step becomes (0.5, 1). The part of 5 along the
    // normal has no effect.
    const double a = Dot(adSu, adSu), b = Dot(adSu, adSv), c = Dot(adSv, adSv);
    const double d = a * c - b * b;
    // Measured against a * c, so that long derivative vectors do not hide nearly parallel ones. It
    // also catches a derivative that vanishes, as at a pole, and avoids the division by zero.
    if (std::fabs(d) <= adTol[1] * std::max(1.0, a * c))
        return false;
    const double r = Dot(adV, adSu), s = Dot(adV, adSv);
    adStep[0] = (r * c - s * b) / d;
    adStep[1] = (s * a - r * b) / d;
    return true;
}

// Whether the edge's end (iConnection) reaches the vertex only across the
// seam of one of its UV curves: the curve's end lies at one bound of the
// range across that seam and the vector from the curve end to the vertex
// point (adV) points out of the range there. 0; 1 "Couldn't calculate UV
// curve"; 2 the UV curve's data.
int st_CheckIfStepOverSeam(const SeamCleanContext& z, AX_ELEMENT* pzEdge, int iConnection, const double adV[3],
                           bool* pbStepOver)
{
    const char* const acName = "st_CheckIfStepOverSeam";
    *pbStepOver = false;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return ax_Fail(acName, 2, "ax_GetAllElement");
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iBnd = 0;
        if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
            return ax_Fail(acName, 2, "ax_GetUvcBndFlag");
        // The flags sort the curve by the direction in which the closing line would be crossed;
        // ax_UvcIsOnSeam uses the same two groups, and both places must change together. A curve
        // in neither group cannot step over and is passed over.
        const bool bAcrossV = iBnd == 1 || iBnd == 2 || iBnd == 5 || iBnd == 11 || iBnd == 12;
        const bool bAcrossU = iBnd == 3 || iBnd == 4 || iBnd == 6 || iBnd == 13 || iBnd == 14;
        if (!bAcrossU && !bAcrossV)
            continue;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        // A missing 2D curve is worth one attempt: the face's UV curves are calculated and the
        // pointer is asked for again. Only if that yields nothing is it an error.
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr) {
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0 ||
                pzFace == nullptr || ax_stfcpu(pzFace) != 0 || ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 ||
                pz2D == nullptr)
                return ax_Fail(acName, 1, "Couldn't calculate UV curve");
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 2, "ax_GetUvcSurfaceGeometryPtr");
        // The 2D curve runs like its edge's curve.
        double adEnd[3];
        if (CurvePoint(z.adTol, pz2D, iConnection == 1 ? StartParam(pz2D) : EndParam(pz2D), adEnd) != 0)
            return ax_Fail(acName, 2, "nwGtPtVc");
        double adStep[2] = {0, 0};
        // At a degenerate point no step can be worked out, so this UV curve gives no verdict and
        // the next one is tried.
        if (!UvStep(z.adTol, pzSurface, adEnd, adV, adStep))
            continue;
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 2, "gm_GetSurfParamRange");
        const int k = bAcrossV ? 1 : 0;
        const double x = adEnd[k], lo = k == 0 ? u0 : v0, hi = k == 0 ? u1 : v1, s = adStep[k];
        // The nearer bound is the one tested, the lower one if both are equally far.
        const bool bNearLo = std::fabs(x - lo) <= std::fabs(x - hi);
        // The step must lead outwards. In a v range of 0 to 1, an end at v = 1 with a step of
        // +0.02 steps over the seam, while -0.02 leads back into the range and does not.
        if ((bNearLo && s < -z.adTol[1]) || (!bNearLo && s > z.adTol[1])) {
            *pbStepOver = true;
            return 0;
        }
    }
    return 0;
}

// The tangent of an edge's curve leaving its end iConnection, unit; false
// when it has none.
bool LeavingTangent(const double adTol[3], AX_ELEMENT* pzEdge, int iConnection, double adT[3])
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return false;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adP[3], adD[3];
    if (nwGtPtVc(&zTol, 1, iConnection == 1 ? StartParam(pz) : EndParam(pz), pz, adP, adD, nullptr) != 0)
        return false;
    const double d = std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]);
    // A vanishing derivative has no direction, and dividing by its length would spoil the result.
    if (d <= adTol[1])
        return false;
    // The derivative follows the curve's parameter, so at the far end it points out of the edge
    // and is turned round. A line from (0,0,0) to (1,0,0) gives (1,0,0) at end 1 and (-1,0,0) at
    // end 2.
    for (int i = 0; i < 3; ++i)
        adT[i] = (iConnection == 1 ? adD[i] : -adD[i]) / d;
    return true;
}

// The end iConnection of the edge leaves pzFrom for pzTo, which the new
// edge joins to pzFrom: in each of the edge's two loops the new edge's UV
// curve either drops out (the loop ran from the new edge straight into
// this edge) or comes in between this edge and the neighbour that stays at
// pzFrom. 1 "Two edges are not adjacent"; 2 "bad topology to modify
// vertex connection (free edge)"; 3 "bad topology to modify vertex
// connection (non-mani edge)"; 4 the moves.
int st_ModifyEdgeVtxConnection(AX_ELEMENT* pzEdge, int iConnection, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                               AX_ELEMENT* pzNewEdge)
{
    const char* const acName = "st_ModifyEdgeVtxConnection";
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return ax_Fail(acName, 4, "ax_GetAllElement");
    // The rearrangement is worked out for an edge with exactly two UV curves, and any other number
    // is refused before anything changes.
    if (vUvc.size() < 2)
        return ax_Fail(acName, 2, "bad topology to modify vertex connection (free edge)");
    if (vUvc.size() > 2)
        return ax_Fail(acName, 3, "bad topology to modify vertex connection (non-mani edge)");
    AX_ELEMENT *pzNewStart = nullptr, *pzNewEnd = nullptr;
    if (ax_GetEdgeVertices(pzNewEdge, &pzNewStart, &pzNewEnd) != 0)
        return ax_Fail(acName, 4, "ax_GetEdgeVertices");
    // Decide every loop's change before any is made.
    struct Change {
        AX_ELEMENT* pzDrop = nullptr;   // the new edge's UV curve to remove
        AX_ELEMENT* pzAfter = nullptr;  // insert the new edge's UV curve after this
        AX_ELEMENT* pzTSur = nullptr;
        int iDir = 0;
    };
    std::vector<Change> vChange;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || (iDir != 1 && iDir != -1))
            return ax_Fail(acName, 4, "ax_GetUvcDirectionFlag");
        // True when the moving end is where the loop enters this UV curve: the edge's start when
        // run forwards, its end when run backwards. The neighbour concerned is then the previous
        // UV curve, otherwise the next.
        const bool bAtLoopStart = (iDir == 1) == (iConnection == 1);
        AX_ELEMENT* pzNeighbour = nullptr;
        if ((bAtLoopStart ? ax_GetUvcPrevInLoop(pzUvc, &pzNeighbour) : ax_GetUvcNextInLoop(pzUvc, &pzNeighbour)) !=
                0 ||
            pzNeighbour == nullptr)
            return ax_Fail(acName, 1, "Two edges are not adjacent");
        AX_ELEMENT* pzNeighbourEdge = nullptr;
        int iNeighbourDir = 0;
        if (ax_GetUvcEdge(pzNeighbour, &pzNeighbourEdge) != 0 || pzNeighbourEdge == nullptr ||
            ax_GetUvcDirectionFlag(pzNeighbour, &iNeighbourDir) != 0)
            return ax_Fail(acName, 1, "Two edges are not adjacent");
        Change zc;
        // The loop already passes over the new edge next to this one. Once this edge ends at pzTo,
        // that stretch would be a detour, so it drops out.
        if (pzNeighbourEdge == pzNewEdge) {
            zc.pzDrop = pzNeighbour;
        } else {
            // The neighbour must meet this edge at pzFrom.
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            if (ax_GetEdgeVertices(pzNeighbourEdge, &pzS, &pzE) != 0)
                return ax_Fail(acName, 4, "ax_GetEdgeVertices");
            // The neighbour's vertex that faces this edge: its loop end if it comes before, its
            // loop start if it comes after. Direction -1 swaps start and end vertex.
            AX_ELEMENT* pzMeet = bAtLoopStart ? (iNeighbourDir == 1 ? pzE : pzS) : (iNeighbourDir == 1 ? pzS : pzE);
            if (pzMeet != pzFrom)
                return ax_Fail(acName, 1, "Two edges are not adjacent");
            if (ax_GetUvcTSur(pzUvc, &zc.pzTSur) != 0 || zc.pzTSur == nullptr)
                return ax_Fail(acName, 4, "ax_GetUvcTSur");
            // In loop order the new edge runs from pzFrom to pzTo before
            // this edge, from pzTo to pzFrom after it.
            const AX_ELEMENT* pzFirst = bAtLoopStart ? pzFrom : pzTo;
            zc.pzAfter = bAtLoopStart ? pzNeighbour : pzUvc;
            // With a new edge from A to B, and this edge moving from A to B, the new UV curve gets
            // direction 1 before this edge and -1 after it.
            zc.iDir = pzNewStart == pzFirst ? 1 : -1;
        }
        vChange.push_back(zc);
    }
    // Both UV curves running into one neighbour (the edge a seam of one
    // loop) leave no second loop to take the new edge.
    if (vChange.size() == 2 && ((vChange[0].pzDrop != nullptr && vChange[0].pzDrop == vChange[1].pzDrop) ||
                                (vChange[0].pzAfter != nullptr && vChange[0].pzAfter == vChange[1].pzAfter)))
        return ax_Fail(acName, 1, "Two edges are not adjacent");
    // The old vertex-edge use has to go before the same end is attached to pzTo. Nothing has been
    // altered up to here, but a failure from this point on leaves the change half made.
    AX_ELEMENT* pzVxe = nullptr;
    if ((iConnection == 1 ? ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) : ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe)) != 0 ||
        pzVxe == nullptr || ax_dlvxeg2(&pzVxe, 0) != 0 ||
        (iConnection == 1 ? ax_AttachVertexToEdge(pzEdge, pzTo, nullptr)
                          : ax_AttachVertexToEdge(pzEdge, nullptr, pzTo)) != 0)
        return ax_Fail(acName, 4, "ax_AttachVertexToEdge");
    for (const Change& zc : vChange) {
        if (zc.pzDrop != nullptr) {
            AX_ELEMENT* pzDrop = zc.pzDrop;
            if (ax_deluv2(1, 1, pzDrop) != 0)
                return ax_Fail(acName, 4, "ax_deluv2");
            continue;
        }
        AX_ELEMENT* pzNew = nullptr;
        // The new UV curve lies on the same trimmed surface as the one it adjoins and belongs to
        // no loop until it is inserted, hence the two calls in this order.
        if (ax_adduv2(zc.pzTSur, pzNewEdge, nullptr, zc.iDir, -1, 2, 2, 0, nullptr, nullptr, &pzNew) != 0 ||
            pzNew == nullptr || ax_InsertAfterUvc(zc.pzAfter, pzNew) != 0)
            return ax_Fail(acName, 4, "ax_InsertAfterUvc");
    }
    return 0;
}

// After the split, the edges at the two new vertices that leave towards
// the other side of the split direction move over: an edge leaving along
// it belongs at the first vertex, one leaving against it at the second.
int st_CheckAndModifyEdgeVtxConnection(const SeamCleanContext& z, const StepOverRecord& zr)
{
    const char* const acName = "st_CheckAndModifyEdgeVtxConnection";
    for (int k = 0; k < 2; ++k) {
        // Both vertices are needed, one to leave and one to go to.
        if (zr.apzNew[k] == nullptr || zr.apzNew[1 - k] == nullptr)
            continue;
        // Read again for the second vertex, so edges moved in the first pass are listed there.
        // They are not moved back: they left with a negative product, and the second pass moves
        // only positive ones.
        std::vector<std::pair<AX_ELEMENT*, int>> vUse;
        if (!UsesOf(zr.apzNew[k], &vUse))
            return ax_Fail(acName, 1, "vertex-edge uses");
        for (const auto& zUse : vUse) {
            if (zUse.first == zr.pzSeamEdge || zUse.first == zr.pzNewEdge)
                continue;
            double adT[3];
            // An edge without a usable tangent shows no side and stays where the split put it.
            if (!LeavingTangent(z.adTol, zUse.first, zUse.second, adT))
                continue;
            const double d = adT[0] * zr.adSplitDir[0] + adT[1] * zr.adSplitDir[1] + adT[2] * zr.adSplitDir[2];
            // Products within the tolerance of zero leave the edge in place, as it then runs
            // neither along nor against the split direction.
            const bool bMove = (k == 1 && d > z.adTol[1]) || (k == 0 && d < -z.adTol[1]);
            if (bMove && st_ModifyEdgeVtxConnection(zUse.first, zUse.second, zr.apzNew[k], zr.apzNew[1 - k],
                                                    zr.pzNewEdge) != 0)
                return ax_Fail(acName, 2, "st_ModifyEdgeVtxConnection");
        }
    }
    return 0;
}

// Splits the vertex between its point and the curve end; the split
// direction is the part of (vertex point - curve end) across the new
// edge's start. 0, also when the split was refused; 1 the split failed; 2
// the new edge's curve; 3 moving edge ends.
int st_InsertEdgeAndModifyTopology(const SeamCleanContext& z, AX_ELEMENT* pzSeamEdge, AX_ELEMENT* pzVertex,
                                   const double adPoint[3], const double adEnd[3])
{
    const char* const acName = "st_InsertEdgeAndModifyTopology";
    StepOverRecord zr{pzSeamEdge, pzVertex, {nullptr, nullptr}, nullptr, {0, 0, 0}};
    // The vertex point is passed first and the curve end second, which fixes the meaning of the
    // two entries of apzNew.
    const int iRc = ax_SplitVertex3(pzVertex, adPoint, adEnd, AvoidanceFlag(), 0, &zr.apzNew[0], &zr.apzNew[1],
                                    &zr.pzNewEdge);
    if (iRc > 0)
        return ax_Fail(acName, 1, "ax_SplitVertex3");
    // A refused split leaves the vertex to the ordinary end fit; the error entries are cleared,
    // since the caller sees success.
    if (iRc < 0 || zr.pzNewEdge == nullptr) {
        erClear();
        return 0;
    }
    double adT[3];
    if (!LeavingTangent(z.adTol, zr.pzNewEdge, 1, adT))
        return ax_Fail(acName, 2, "new edge");
    double adD[3] = {adPoint[0] - adEnd[0], adPoint[1] - adEnd[1], adPoint[2] - adEnd[2]};
    // Takes away the part along the new edge. With a difference of (3,4,0) and a tangent of
    // (1,0,0), 3 is removed and (0,4,0) remains, which makes the split direction (0,1,0).
    const double dAlong = adD[0] * adT[0] + adD[1] * adT[1] + adD[2] * adT[2];
    for (int i = 0; i < 3; ++i)
        adD[i] -= dAlong * adT[i];
    const double dLength = std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]);
    // A new edge straight from the vertex point to the curve end leaves no
    // direction across it: the split has placed every edge end already.
    if (dLength <= z.adTol[1])
        return 0;
    for (int i = 0; i < 3; ++i)
        zr.adSplitDir[i] = adD[i] / dLength;
    if (st_CheckAndModifyEdgeVtxConnection(z, zr) != 0)
        return ax_Fail(acName, 3, "st_CheckAndModifyEdgeVtxConnection");
    return 0;
}

// One edge end at a seam-edge vertex: *pbDone once an edge stepping over
// the seam got its short edge (the visit of the vertex ends there). 1
// "vertex-edge connection status is unknown"; 2 tolerances and geometry;
// 3 the step-over test; 4 the insertion.
int st_InsertEdgeToAvoidStepOverSeam(const SeamCleanContext& z, AX_ELEMENT* pzSeamEdge, AX_ELEMENT* pzVertex,
                                     AX_ELEMENT* pzEdge, int iConnection, bool* pbDone)
{
    const char* const acName = "st_InsertEdgeToAvoidStepOverSeam";
    *pbDone = false;
    // The seam edge itself is what the others are measured against and gets no short edge here.
    if (pzEdge == pzSeamEdge)
        return 0;
    double dTol5 = 0.0, dTol9 = 0.0, adPoint[3];
    if (ax_GetTolByIndex(5, &dTol5) != 0 || ax_GetTolByIndex(9, &dTol9) != 0 ||
        ax_GetVertexGeometry(pzVertex, adPoint) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    if (iConnection != 1 && iConnection != 2)
        return ax_Fail(acName, 1, "vertex-edge connection status is unknown");
    NW_CURVE* pzCurve = nullptr;
    double adEnd[3];
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        CurvePoint(z.adTol, pzCurve, iConnection == 1 ? StartParam(pzCurve) : EndParam(pzCurve), adEnd) != 0)
        return ax_Fail(acName, 2, "edge curve");
    // An end this near to the vertex counts as reaching it, and the end fit can close what is
    // left.
    if (Dist3(adEnd, adPoint) < std::max(dTol5, dTol9))
        return 0;
    const double adV[3] = {adPoint[0] - adEnd[0], adPoint[1] - adEnd[1], adPoint[2] - adEnd[2]};
    bool bStepOver = false;
    if (st_CheckIfStepOverSeam(z, pzEdge, iConnection, adV, &bStepOver) != 0)
        return ax_Fail(acName, 3, "st_CheckIfStepOverSeam");
    if (!bStepOver)
        return 0;
    *pbDone = true;
    // *pbDone is already true, so the visit ends even if the split is refused inside.
    if (st_InsertEdgeAndModifyTopology(z, pzSeamEdge, pzVertex, adPoint, adEnd) != 0)
        return ax_Fail(acName, 4, "st_InsertEdgeAndModifyTopology");
    return 0;
}

// The visit of a seam-edge vertex with four edge ends: over a snapshot of
// its uses, until one edge got its short edge. A failure is reported and
// ends the visit; the cleaning goes on.
void st_AvoidStepOverSeamAtVertex(const SeamCleanContext& z, AX_ELEMENT* pzSeamEdge, AX_ELEMENT* pzVertex)
{
    std::vector<std::pair<AX_ELEMENT*, int>> vUse;
    // Any other number of edge ends, or uses that cannot be read, skips the visit without a
    // message.
    if (!UsesOf(pzVertex, &vUse) || vUse.size() != 4)
        return;
    for (const auto& zUse : vUse) {
        bool bDone = false;
        if (st_InsertEdgeToAvoidStepOverSeam(z, pzSeamEdge, pzVertex, zUse.first, zUse.second, &bDone) != 0) {
            ax_Warn(NAME_CLEAN, 0, "st_InsertEdgeToAvoidStepOverSeam");
            return;
        }
        // The insertion has changed the uses at the vertex, so the rest of the snapshot may no
        // longer hold.
        if (bDone)
            return;
    }
}

int FitEndsAtVertex(const SeamCleanContext& z, AX_ELEMENT* pzVertex, int iMode)
{
    const int iRc = hl_FitEdgeTermsToVertex3(z.adTol, pzVertex, 0, 0, iMode, 0, 0, 0, 0, 1);
    // Only this one code is turned into success; every other non-zero result goes back to the body
    // and ends the cleaning.
    if (iRc == AX_RC_NOT_AVAILABLE) {
        // The end fit is not in this build: the cleaning itself still runs.
        ax_Warn(NAME_CLEAN, iRc, "hl_FitEdgeTermsToVertex3");
        return 0;
    }
    return iRc;
}

// Runs the steps in a fixed order and stops at the first error, with codes 1 to 4 for the
// preparation and 11 to 15 for the work on an edge. Edges finished before an error keep their new
// geometry.
int st_clnsemBody(AX_ELEMENT* pzFace, int bLoose)
{
    if (pzFace == nullptr)
        return ax_Fail(NAME_CLEAN, 1, "NULL pointer");
    SeamCleanContext z;
    z.bLoose = bLoose != 0;
    SeamCurves zCurves;
    if (stGetSeamOfSurface(pzFace, &zCurves, &z.nSeam) != 0)
        return ax_Fail(NAME_CLEAN, 2, "stGetSeamOfSurface");
    // Without a closed direction, or with only collapsed boundaries, there is no seam and the face
    // is left alone.
    if (z.nSeam == 0)
        return 0;
    z.apzSeam[0] = zCurves.apz[0];
    z.apzSeam[1] = zCurves.apz[1];
    AX_ELEMENT* pzLoop = nullptr;
    // A face without an outer loop has no seam edges to clean and counts as done, not as failed.
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
        erClear();
        return 0;
    }
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    // Takes flagged single edges as well as pairs and asks for inner seams to be skipped.
    if (st_GetSeamEdgesInLoop2(NAME_CLEAN, pzLoop, false, true, &nEdge, &apzEdge) != 0)
        return ax_Fail(NAME_CLEAN, 3, "st_GetSeamEdgesInLoop2");
    // The seam edges by id: a vertex split on the way makes new vertices
    // and may take edges away.
    std::vector<int32_t> vEdgeId;
    bool bIds = true;
    for (int i = 0; i < nEdge; ++i) {
        int32_t iId = 0;
        // Once one id has failed no further ones are asked for. The failure is reported only after
        // the array has been freed, so that it is not leaked.
        bIds = bIds && ax_getidx(apzEdge[i], &iId) == 0;
        vEdgeId.push_back(iId);
    }
    void* pv = apzEdge;
    ax_free(&pv);
    if (!bIds)
        return ax_Fail(NAME_CLEAN, 3, "ax_getidx");
    if (vEdgeId.empty())
        return 0;
    // Fills the tolerances that the helpers called in the loop below work with; the steps above do
    // without them.
    if (ax_GetModelCalcTolerances(ax_GetModel(), z.adTol) != 0)
        return ax_Fail(NAME_CLEAN, 4, "ax_GetModelCalcTolerances");
    z.adTol[3] = z.adTol[2];
    for (int32_t iEdgeId : vEdgeId) {
        AX_ELEMENT* pzEdge = nullptr;
        // An edge that disappeared while an earlier one was treated is passed over, and the error
        // entry from the lookup is cleared.
        if (ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(NAME_CLEAN, 11, "ax_GetEdgeVertices");
        if (pzStart != nullptr) {
            st_AvoidStepOverSeamAtVertex(z, pzEdge, pzStart);
            // The visit may have split the vertex, so both ends are read again before they are
            // used.
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                return ax_Fail(NAME_CLEAN, 11, "ax_GetEdgeVertices");
        }
        if (pzStart != nullptr && FitEndsAtVertex(z, pzStart, 1) != 0)
            return ax_Fail(NAME_CLEAN, 12, "hl_FitEdgeTermsToVertex3");
        // An edge closed on one vertex was already visited at its start.
        if (pzEnd != nullptr && pzEnd != pzStart) {
            st_AvoidStepOverSeamAtVertex(z, pzEdge, pzEnd);
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                return ax_Fail(NAME_CLEAN, 11, "ax_GetEdgeVertices");
        }
        if (pzEnd != nullptr && pzEnd != pzStart && FitEndsAtVertex(z, pzEnd, 1 + (z.bLoose ? 1 : 0)) != 0)
            return ax_Fail(NAME_CLEAN, 13, "hl_FitEdgeTermsToVertex3");
        int bClean = 0, iSeam = 0;
        // Measured after the insertion and the fit, because both can change the edge's ends and
        // with them the distance to the seam.
        if (stCheckGap(z, pzEdge, &bClean, &iSeam) != 0)
            return ax_Fail(NAME_CLEAN, 14, "stCheckGap");
        if (bClean != 0 && stCleanSeamEdge(z, pzEdge, z.apzSeam[iSeam]) != 0)
            return ax_Fail(NAME_CLEAN, 15, "stCleanSeamEdge");
    }
    return 0;
}

} // namespace

// The body's codes end at 15, so the guard's 99 stands apart from them.
int ax_clnsem(AX_ELEMENT* pzFace, int bLoose)
{
    return KXU_GUARD_RC(NAME_CLEAN, 99, [&] { return st_clnsemBody(pzFace, bLoose); });
}

// With bLoose set, the mode given to ax_ftcvvx3 for neighbouring edges rises from 1 to 2.
int ax_clnsem1(AX_ELEMENT* pzFace)
{
    return ax_clnsem(pzFace, 1);
}

// A UV curve is on a seam when its boundary flag names a side whose direction is closed. Flag 3 on
// a surface closed in u gives 1, but on a surface closed only in v it gives 0. On a failure after
// the pointer test the output is 0, so the return code has to be checked to tell it from a plain
// no.
int ax_UvcIsOnSeam(AX_ELEMENT* pzUvc, int* pbOnSeam)
{
    const char* const acName = "ax_UvcIsOnSeam";
    if (pbOnSeam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbOnSeam = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvcSurfaceGeometryPtr");
    int iU = 0, iV = 0, iBnd = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(acName, 22, "ac_GetNbfOpnCls");
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
        return ax_Fail(acName, 23, "ax_GetUvcBndFlag");
    const bool bAcrossU = iBnd == 3 || iBnd == 4 || iBnd == 6 || iBnd == 13 || iBnd == 14;
    const bool bAcrossV = iBnd == 1 || iBnd == 2 || iBnd == 5 || iBnd == 11 || iBnd == 12;
    *pbOnSeam = ((iU == 1 || iU == 2) && bAcrossU) || ((iV == 1 || iV == 2) && bAcrossV) ? 1 : 0;
    return 0;
}
