/*
 * Turns a vertex shared by four faces into two vertices, each placed where three of the four
 * surfaces meet. The records first tell which face lies across from record 0's face and which
 * edges bound it; from that, two ways of grouping faces and edges are tried in turn. For a
 * grouping, Corner solves for the two points, FitEdge pulls the edge terminals to them, and
 * ax_SplitVertex2 changes the topology last. SavedCurves holds the old curves during this, so a
 * dropped grouping hands them back before the next one starts.
 */
#include "vuq_topology/face_division/st_SplitGapVertex.h"

#include "vuq_topology/seam_pole/ax_SplitVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_heal/primitives/vertex_terminal/hl_IsNeedToFitEdgeTerminalToCoord.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_vertex/pt_VertexTables.h"
#include "vuq_vertex/pt_ptfcmf.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr const char* kName = "st_SplitGapVertex";

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The curves an edge had before a grouping refitted it; put back unless
// the grouping ends in a split.
class SavedCurves {
public:
    SavedCurves() = default;
    // The entries own their curve copies, so a copied object would free the same curves twice.
    SavedCurves(const SavedCurves&) = delete;
    SavedCurves& operator=(const SavedCurves&) = delete;
    ~SavedCurves()
    {
        Restore();
    }
    // Takes ownership of pzCopy. Until MarkReplaced is called the entry is only freed, not written
    // back to the edge.
    void Add(AX_ELEMENT* pzEdge, NW_CURVE* pzCopy) { m_v.push_back({pzEdge, pzCopy}); }
    void Restore()
    {
        // Newest first: were an edge saved twice, its earliest curve would be the last one
        // written. A failure only warns, since this also runs from the destructor and has no code
        // to return.
        for (auto it = m_v.rbegin(); it != m_v.rend(); ++it)
            if (it->bReplaced && ax_ReplaceEdgeGeometry(it->pzEdge, it->pzCurve) != 0)
                ax_Warn(kName, 0, "ax_ReplaceEdgeGeometry Error");
        // Frees the copies and empties the list, so the destructor finds nothing to do after an
        // explicit Restore or Keep.
        Keep();
    }
    // Works on the newest entry, so it must follow the Add for the same edge with no other Add
    // between.
    void MarkReplaced() { m_v.back().bReplaced = true; }
    // For an edge that was saved but not replaced yet: the copy goes and the edge is not touched.
    // The list must not be empty.
    void DropLast()
    {
        nwFreNbs(&m_v.back().pzCurve);
        m_v.pop_back();
    }
    // The new curves stay.
    void Keep()
    {
        for (auto& z : m_v)
            nwFreNbs(&z.pzCurve);
        m_v.clear();
    }

private:
    struct Entry {
        AX_ELEMENT* pzEdge;
        NW_CURVE* pzCurve;
        // False while the edge still has its own curve, so that Restore does not rewrite an edge
        // that was not changed.
        bool bReplaced = false;
    };
    std::vector<Entry> m_v;
};

// Frees the face table on every return from Corner, the early error returns included.
struct FaceTableFree {
    PT_FACE_TABLE* pz = nullptr;
    ~FaceTableFree() { pt_FreeFaceTable(&pz); }
};

// Gives the face on the other side of an edge. This holds because the caller has checked that the
// edge has exactly two UV curves, so the next one is the other one. The two codes let the caller
// tell which edge failed.
int FaceOfNextUvc(AX_ELEMENT* pzUvc, int iNextCode, int iFaceCode, AX_ELEMENT** ppzFace)
{
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(kName, iNextCode, "ax_GetUvcNextInEdge Error");
    if (ax_GetUvcFace(pzNext, ppzFace) != 0)
        return ax_Fail(kName, iFaceCode, "ax_GetUvcFace Error");
    return 0;
}

// The corner where the three faces' surfaces meet, found from the vertex
// point. *pbFound 0 when there is none on all three surfaces.
int Corner(double dTol0, AX_ELEMENT* pzVertex, const double adV[3], AX_ELEMENT* const apzFace[3], double adCorner[3],
           bool* pbFound)
{
    *pbFound = false;
    FaceTableFree zTable;
    if (pt_alcftb(3, &zTable.pz) != 0 || zTable.pz == nullptr)
        return ax_Fail(kName, 31, "pt_alcftb Error");
    NF_SURFACE* apzSurface[3] = {nullptr, nullptr, nullptr};
    // Each row gets the surface, the face and a starting spot on it: the near point, its
    // parameters and its gap. pt_ptfcmf2 works from these rows.
    for (int i = 0; i < 3; ++i) {
        PT_FACE_ROW& r = zTable.pz->azRow[i];
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(apzFace[i], &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(kName, 32, "ax_GetFaceTSur Error");
        if (ax_GetTSurSurface(pzTSur, &r.pzSurface) != 0)
            return ax_Fail(kName, 33, "ax_GetTSurSurface Error");
        if (ax_GetTSurGeometryPtr(pzTSur, &apzSurface[i]) != 0 || apzSurface[i] == nullptr)
            return ax_Fail(kName, 34, "ax_GetTSurGeometryPtr Error");
        r.pzFace = apzFace[i];
        int bStored = 0;
        double dGap = 0.0, adUv[2] = {0, 0};
        if (ax_GetVertexSurfGap(pzVertex, apzFace[i], &bStored, &dGap, adUv) != 0)
            return ax_Fail(kName, 35, "ax_GetVertexSurfGap Error");
        // A gap stored for this vertex and face comes with its parameters, so the near point is
        // evaluated there and no search is needed.
        if (bStored != 0) {
            if (nfSfVect(apzSurface[i], adUv[0], adUv[1], 0, r.adNear, nullptr, nullptr) != 0)
                return ax_Fail(kName, 36, "nfSfVect Error");
            r.u = adUv[0];
            r.v = adUv[1];
            r.dOldGap = dGap;
        } else {
            // A search over the whole surface, then a local projection from it.
            if (ax_stptos(apzSurface[i], adV, r.adNear, &r.u, &r.v, &r.dOldGap) != 0)
                return ax_Fail(kName, 37, "ax_stptos Error");
            if (gm_SfPrp1(apzSurface[i], adV, r.u, r.v, r.adNear, &r.u, &r.v, &r.dOldGap, nullptr) != 0)
                return ax_Fail(kName, 38, "gm_SfPrp1 Error");
        }
    }
    // Positive results are errors; a negative one, like no convergence, means these three surfaces
    // give no corner and the grouping is dropped without an error.
    int bConverged = 0;
    int iRc = pt_ptfcmf2(zTable.pz, adV, 0, adCorner, &bConverged);
    if (iRc > 0)
        return ax_Fail(kName, 41, "pt_ptfcmf2 Error");
    // Up to 20 further rounds, each starting from the last result, so 21 calls at the most. A
    // negative result ends the loop at once.
    for (int k = 0; k < 20 && iRc == 0 && bConverged == 0; ++k) {
        // A copy, because adCorner is also the output of the same call.
        const double adFrom[3] = {adCorner[0], adCorner[1], adCorner[2]};
        iRc = pt_ptfcmf2(zTable.pz, adFrom, 1, adCorner, &bConverged);
        if (iRc > 0)
            return ax_Fail(kName, 42, "pt_ptfcmf2 Error");
    }
    if (iRc < 0 || bConverged == 0)
        return 0;
    // Convergence alone is not trusted: the corner must lie within dTol0 of each surface, measured
    // afresh. The codes run from 43 to 45 with the face.
    for (int i = 0; i < 3; ++i) {
        double dDist = 0.0;
        if (ax_stptos(apzSurface[i], adCorner, nullptr, nullptr, nullptr, &dDist) != 0)
            return ax_Fail(kName, 43 + i, "ax_stptos Error");
        if (dDist > dTol0)
            return 0;
    }
    *pbFound = true;
    return 0;
}

// Whether a record terminal lies within dTol0 of the point.
bool HasTerminalNear(const double p[3], double dTol0, int nInfo, LOOP_INFO** ppzInfo)
{
    // Either end of a record counts, and a distance of exactly dTol0 still counts as near.
    for (int k = 0; k < nInfo; ++k)
        if (Distance(p, ppzInfo[k]->adFirstPoint) <= dTol0 || Distance(p, ppzInfo[k]->adSecondPoint) <= dTol0)
            return true;
    return false;
}

// Fits the edge's terminal at the vertex to the corner where it must move,
// keeping the old curve in pzSaved. *pbRefused when the fit would pull the
// edge off one of its faces; *pbUnknown when its terminal at the vertex is
// not known.
int FitEdge(const double adTol[3], double dTol0, AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge, const double adCorner[3],
            SavedCurves* pzSaved, bool* pbRefused, bool* pbUnknown)
{
    *pbRefused = false;
    *pbUnknown = false;
    int bInvalid = 0, iSide = 0;
    if (ax_CheckEdgeVtxConnection(pzEdge, pzVertex, &bInvalid, &iSide) != 0)
        return ax_Fail(kName, 51, "ax_CheckEdgeVtxConnection Error");
    // Side 1 is the edge's start and side 2 its end, as the next lines use them. Without one of
    // these there is no telling which terminal to move.
    if (bInvalid != 0 || (iSide != 1 && iSide != 2)) {
        *pbUnknown = true;
        return 0;
    }
    // One of the two targets is null, so the fit is asked to move the end at the vertex and gets
    // no target for the far end.
    const double* adStart = iSide == 1 ? adCorner : nullptr;
    const double* adEnd = iSide == 2 ? adCorner : nullptr;
    int bNeed = 0;
    if (hl_IsNeedToFitEdgeTerminalToCoord(adTol, adTol[2], pzEdge, adStart, adEnd, 0, &bNeed) != 0)
        return ax_Fail(kName, 52, "hl_IsNeedToFitEdgeTerminalToCoord Error");
    // The terminal is already good enough for the corner; the edge keeps its curve and needs no
    // saved entry.
    if (bNeed == 0)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    NW_CURVE* pzCopy = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || nwCpyNbs(pzCurve, &pzCopy) != 0)
        return ax_Fail(kName, 53, "nwCpyNbs Error");
    // Saved before the fit, so every later return leaves the copy to the guard. The entry is still
    // unmarked, and a failure in the fit therefore does not rewrite the edge.
    pzSaved->Add(pzEdge, pzCopy);
    NW_CURVE* pzFitted = nullptr;
    if (ax_ftcvvx(adTol, pzCopy, adStart, adEnd, &pzFitted) != 0 || pzFitted == nullptr) {
        nwFreNbs(&pzFitted);
        return ax_Fail(kName, 54, "ax_ftcvvx Error");
    }
    // Frees the fitted curve on every way out, also after it has been given to the edge.
    struct Free {
        NW_CURVE* pz;
        ~Free() { nwFreNbs(&pz); }
    } zFitted{pzFitted};
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return ax_Fail(kName, 55, "ax_GetEdgeAllUvc Error");
    // The list is copied so that the allocated array can be freed here, ahead of the many returns
    // below. A negative count is treated as zero.
    std::vector<AX_ELEMENT*> vUvc(ppzUvc, ppzUvc + std::max(nUvc, 0));
    void* pv = ppzUvc;
    ax_free(&pv);
    if (vUvc.size() != 2)
        return ax_Fail(kName, 55, "the edge has not two faces");
    const int bKeepBoundary = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel());
    for (AX_ELEMENT* pzUvc : vUvc) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(kName, 56, "ax_GetUvcSurfaceGeometryPtr Error");
        // g1 is the old curve's gap to this face's surface, g2 the fitted curve's.
        double g1 = 0.0, g2 = 0.0;
        if (gm_CheckCurveSurfMaxGap(adTol, pzCopy, pzSurface, nullptr, &g1, nullptr, nullptr) != 0)
            return ax_Fail(kName, 57, "gm_CheckCurveSurfMaxGap Error");
        // The fit may not make a gap worse than it was, but may use dTol0 in full. With dTol0 0.01
        // and g1 0.03 the limit is 0.03, so g2 0.025 passes; with g1 0.002 it is 0.01, and g2
        // 0.012 is refused.
        const double dLimit = std::max(g1, dTol0);
        if (gm_CheckCurveSurfMaxGap3(adTol, dLimit, -1.0, zFitted.pz, pzSurface, nullptr, 0, &g2, nullptr, nullptr,
                                     nullptr) != 0)
            return ax_Fail(kName, 58, "gm_CheckCurveSurfMaxGap3 Error");
        bool bRefuse = g2 > dLimit;
        // A stricter case for models that keep full boundary faces: when both gaps exceed dTol0,
        // as with 0.03 and 0.025 above, a UV curve with boundary flag 1 to 4 is refused even
        // though the fit is within the limit.
        if (!bRefuse && bKeepBoundary != 0 && g1 > dTol0 && g2 > dTol0) {
            int iFlag = 0;
            if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
                return ax_Fail(kName, 60, "ax_GetUvcBndFlag Error");
            bRefuse = iFlag >= 1 && iFlag <= 4;
        }
        if (bRefuse) {
            // This edge has not been replaced yet, so dropping its copy is enough. Edges fitted
            // earlier in the grouping are put back by the caller's guard.
            pzSaved->DropLast();
            *pbRefused = true;
            return 0;
        }
    }
    // Reached only after both faces accepted the fit, so a refusal by the second face cannot leave
    // the edge changed.
    if (ax_ReplaceEdgeGeometry(pzEdge, zFitted.pz) != 0)
        return ax_Fail(kName, 61, "ax_ReplaceEdgeGeometry Error");
    pzSaved->MarkReplaced();
    return 0;
}

} // namespace

int st_SplitGapVertex(const double adTol[3], double dTol, double dTol0, AX_ELEMENT* pzVertex, int nInfo,
                      LOOP_INFO** ppzInfo, int* pbSplit, int32_t aiVertexId[2])
{
    if (pbSplit == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    *pbSplit = 0;
    // Not an error: callers may pass any vertex, and one without four records is left alone with
    // *pbSplit 0.
    if (nInfo != 4 || ppzInfo == nullptr || pzVertex == nullptr)
        return 0;
    for (int k = 0; k < 4; ++k) {
        const LOOP_INFO* pz = ppzInfo[k];
        // The pairing below needs two different edges in every record.
        if (pz->pzFirstEdge == pz->pzSecondEdge)
            return 0;
        int n1 = 0, n2 = 0;
        if (ax_GetEdgeNumUvc(pz->pzFirstEdge, &n1) != 0)
            return ax_Fail(kName, 11, "ax_GetEdgeNumUvc Error");
        if (ax_GetEdgeNumUvc(pz->pzSecondEdge, &n2) != 0)
            return ax_Fail(kName, 12, "ax_GetEdgeNumUvc Error");
        // Two UV curves per edge are what FaceOfNextUvc relies on, and FitEdge fails on an edge
        // that has another number.
        if (n1 != 2 || n2 != 2)
            return 0;
    }
    AX_ELEMENT* pzF0 = ppzInfo[0]->pzFace;
    AX_ELEMENT* pzFA = nullptr;
    AX_ELEMENT* pzFB = nullptr;
    // pzFA lies across record 0's first edge and pzFB across its second, so these two are the
    // neighbours of pzF0 at the vertex.
    int iRc = FaceOfNextUvc(ppzInfo[0]->pzFirstUvc, 13, 14, &pzFA);
    if (iRc == 0)
        iRc = FaceOfNextUvc(ppzInfo[0]->pzSecondUvc, 15, 16, &pzFB);
    if (iRc != 0)
        return iRc;
    // The groupings need separate surfaces; a face met twice would leave a corner with fewer than
    // three.
    if (pzFA == pzF0 || pzFB == pzF0 || pzFB == pzFA)
        return 0;
    AX_ELEMENT* pzFC = nullptr;
    AX_ELEMENT* pzE3 = nullptr;
    AX_ELEMENT* pzE4 = nullptr;
    // The first record whose face is no neighbour of pzF0 gives the opposite face pzFC. Its edge
    // shared with pzFA becomes pzE3 and its other edge pzE4, whichever order the record has them
    // in.
    for (int k = 1; k < 4 && pzFC == nullptr; ++k) {
        const LOOP_INFO* pz = ppzInfo[k];
        if (pz->pzFace == pzFA || pz->pzFace == pzFB)
            continue;
        pzFC = pz->pzFace;
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetUvcFromFaceAndEdge(pzFA, pz->pzFirstEdge, &pzUvc) == 0 && pzUvc != nullptr) {
            pzE3 = pz->pzFirstEdge;
            pzE4 = pz->pzSecondEdge;
        } else {
            // A lookup that finds nothing is an ordinary answer here, so its error must not stay
            // on the stack.
            erClear();
            pzUvc = nullptr;
            if (ax_GetUvcFromFaceAndEdge(pzFA, pz->pzSecondEdge, &pzUvc) == 0 && pzUvc != nullptr) {
                pzE3 = pz->pzSecondEdge;
                pzE4 = pz->pzFirstEdge;
            } else {
                erClear();
            }
        }
    }
    // Also ends the case where pzF0 itself comes round a second time, or where neither edge of
    // pzFC borders pzFA.
    if (pzFC == nullptr || pzE3 == nullptr || pzFC == pzF0 || pzFC == pzFA || pzFC == pzFB)
        return 0;
    double adV[3] = {0, 0, 0};
    if (ax_GetVertexGeometry(pzVertex, adV) != 0)
        return ax_Fail(kName, 21, "ax_GetVertexGeometry Error");
    int32_t iVertexId = 0;
    // The id is taken now because after a split attempt the pointer may no longer name a living
    // vertex; the id can still be looked up.
    if (ax_getidx(pzVertex, &iVertexId) != 0)
        return ax_Fail(kName, 22, "ax_getidx Error");

    // Around the vertex pzE1 parts pzF0 from pzFA, pzE2 pzF0 from pzFB, and pzE3 pzFC from pzFA.
    AX_ELEMENT* const pzE1 = ppzInfo[0]->pzFirstEdge;
    AX_ELEMENT* const pzE2 = ppzInfo[0]->pzSecondEdge;
    // Row c of the faces gives a corner's three surfaces, and row c of the edges the two edges
    // that move to it.
    struct Grouping {
        AX_ELEMENT* aapzFace[2][3];
        AX_ELEMENT* aapzEdge[2][2];
    };
    // The first grouping keeps pzF0 and pzFC in both corners, the second pzFA and pzFB. The line
    // between the two corners thus follows the two surfaces they share. pzE1, for one, goes to the
    // corner that has both of its faces, pzF0 and pzFA, in either grouping.
    const Grouping azGrouping[2] = {{{{pzF0, pzFC, pzFA}, {pzF0, pzFC, pzFB}}, {{pzE1, pzE3}, {pzE2, pzE4}}},
                                    {{{pzFA, pzFB, pzF0}, {pzFA, pzFB, pzFC}}, {{pzE1, pzE2}, {pzE3, pzE4}}}};
    for (const Grouping& g : azGrouping) {
        double aadCorner[2][3];
        bool bDrop = false;
        // Stops at the first corner that is not found, and the second may then stay unset.
        for (int c = 0; c < 2 && !bDrop; ++c) {
            bool bFound = false;
            if ((iRc = Corner(dTol0, pzVertex, adV, g.aapzFace[c], aadCorner[c], &bFound)) != 0)
                return iRc;
            bDrop = !bFound;
        }
        // bDrop is asked first, as the distance would otherwise read an unset corner. Four planes
        // through one point give two equal corners, distance 0, and the grouping is dropped.
        if (bDrop || Distance(aadCorner[0], aadCorner[1]) < dTol)
            continue;
        // Both corners must already have a terminal nearby; if just one has, the split still goes
        // ahead.
        if (HasTerminalNear(aadCorner[0], dTol0, nInfo, ppzInfo) && HasTerminalNear(aadCorner[1], dTol0, nInfo, ppzInfo))
            continue;

        // Every failure and every end before the split puts the old curves
        // back (the guard's destructor).
        SavedCurves zSaved;
        // The guard lives for one pass of the loop, so a dropped grouping has its curves back
        // before Corner and FitEdge run for the next.
        bool bRefused = false;
        for (int c = 0; c < 2 && !bRefused; ++c)
            for (int e = 0; e < 2 && !bRefused; ++e) {
                bool bUnknown = false;
                if ((iRc = FitEdge(adTol, dTol0, pzVertex, g.aapzEdge[c][e], aadCorner[c], &zSaved, &bRefused,
                                   &bUnknown)) != 0)
                    return iRc;
                // Ends the whole call, not just this grouping: the other one uses the same four
                // edges and would meet the same unknown terminal.
                if (bUnknown)
                    return 0;
            }
        if (bRefused)
            continue;

        AX_ELEMENT* pzNew1 = nullptr;
        AX_ELEMENT* pzNew2 = nullptr;
        AX_ELEMENT* pzNewEdge = nullptr;
        // A positive result is an error, a negative one a refusal. Zero counts as a split only if
        // at least one new element came back.
        iRc = ax_SplitVertex2(pzVertex, aadCorner[0], aadCorner[1], 1, &pzNew1, &pzNew2, &pzNewEdge);
        if (iRc > 0)
            return ax_Fail(kName, 71, "ax_SplitVertex2 Error");
        if (iRc < 0)
            erClear();
        if (iRc == 0 && (pzNew1 != nullptr || pzNew2 != nullptr || pzNewEdge != nullptr)) {
            // From here the fitted curves belong to the new vertices. Keep must come before the
            // terminal fit, or a failure there would put old curves on a split vertex.
            zSaved.Keep();
            *pbSplit = 1;
            for (AX_ELEMENT* pzNew : {pzNew1, pzNew2})
                if (pzNew != nullptr && hl_FitEdgeTermsToVertex(adTol, pzNew, 0) != 0)
                    return ax_Fail(kName, 72, "hl_FitEdgeTermsToVertex Error");
            // The split is done, so an id that cannot be read is only a warning, and that entry is
            // not reported as a failure.
            if (aiVertexId != nullptr) {
                if (pzNew1 != nullptr && ax_getidx(pzNew1, &aiVertexId[0]) != 0)
                    ax_Warn(kName, 0, "ax_getidx Error");
                if (pzNew2 != nullptr && ax_getidx(pzNew2, &aiVertexId[1]) != 0)
                    ax_Warn(kName, 0, "ax_getidx Error");
            }
            return 0;
        }
        // No split was reported, so the old vertex should still be found by its id. If it is gone,
        // the old curves no longer fit the model and the new ones stay, with *pbSplit still 0. If
        // it is there, the guard restores and the next grouping is tried.
        AX_ELEMENT* pzStill = nullptr;
        if (ax_ckvxid(iVertexId, &pzStill) != 0 || pzStill == nullptr) {
            zSaved.Keep();
            ax_Warn(kName, 0, "vertex is splitted unexpectedly");
            return 0;
        }
    }
    return 0;
}
