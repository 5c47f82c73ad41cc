/*
 * Repairs the geometry of a chain of neighbouring edges and of the vertices where they meet, then
 * optionally cleans up what the repair left too small. Each edge is repaired first, then the
 * vertices shared by consecutive edges and the chain's two open ends are refitted where edge ends
 * leave a gap, and last, by mode, short edges and degenerated faces are removed. These steps can
 * delete edges, so an edge table shared by the steps keeps ids beside handles and is looked up
 * anew after them. The edges must come in chain order, because only consecutive entries are tested
 * for a common vertex.
 */
#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"

#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod2.h"
#include "vuq_heal/primitives/edge_repair/hl_RepairOneEdge.h"
#include "vuq_heal/primitives/edge_repair/hl_TryToApproximateEdgeIntoLine.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const NAME = "ax_AdjustGeometryAroundEdges2";

// The chain's edges with their ids; an edge whose id no longer resolves
// after a destructive step is cleared.
struct EdgeTable {
    // The three vectors run in parallel, one entry per non-null input edge. A lost edge becomes
    // null instead of being erased, so that ids, tolerances and chain neighbours keep their
    // indices.
    std::vector<AX_ELEMENT*> vpzEdge;
    std::vector<int32_t> viId;
    // Repair tolerance of each edge; a negative value means that none was given and allows the
    // vertex retry in st_RepairEdge.
    std::vector<double> vdTol;

    // Looks up each remaining handle again by its id. Call it after any step that may delete edges
    // and before the handles are used again; an entry once cleared stays cleared.
    void Revalidate()
    {
        for (size_t i = 0; i < vpzEdge.size(); ++i) {
            if (vpzEdge[i] == nullptr)
                continue;
            AX_ELEMENT* pz = nullptr;
            if (ax_ckegid(viId[i], &pz) != 0 || pz == nullptr) {
                // A vanished edge is an expected outcome here, so the error left by the failed
                // lookup is dropped.
                erClear();
                vpzEdge[i] = nullptr;
                continue;
            }
            vpzEdge[i] = pz;
        }
    }
};

// Appends a vertex once, in order of first arrival. Null and duplicates count as success, and the
// duplicate test comes before the capacity test, so a full list still accepts a vertex it already
// holds.
int st_AddVertexNoOverlap(AX_ELEMENT* pzVertex, size_t nCapacity, std::vector<AX_ELEMENT*>* pvList)
{
    if (pzVertex == nullptr || std::find(pvList->begin(), pvList->end(), pzVertex) != pvList->end())
        return 0;
    if (pvList->size() >= nCapacity)
        return ax_Fail("st_AddVertexNoOverlap", 2, "exceed capacity");
    pvList->push_back(pzVertex);
    return 0;
}

// The first edge's start and end vertex where they are vertices of the
// second edge (up to two).
int st_GetCommonVertex(AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT* apzCommon[2], int* pnCommon)
{
    *pnCommon = 0;
    AX_ELEMENT *pzA0 = nullptr, *pzA1 = nullptr, *pzB0 = nullptr, *pzB1 = nullptr;
    if (ax_GetEdgeStartVertex(pzA, &pzA0) != 0 || ax_GetEdgeEndVertex(pzA, &pzA1) != 0 ||
        ax_GetEdgeStartVertex(pzB, &pzB0) != 0 || ax_GetEdgeEndVertex(pzB, &pzB1) != 0)
        return ax_Fail("st_GetCommonVertex", 1, "edge vertices");
    // With A running v0 -> v1 and B running v1 -> v2 the result is v1 alone; with B running v1 ->
    // v0 it is v0, v1 in A's order. A closed edge A has the same vertex at both ends and counts it
    // once. Entries beyond the count are not written.
    for (AX_ELEMENT* pz : {pzA0, pzA1})
        if (pz != nullptr && (pz == pzB0 || pz == pzB1) && (*pnCommon == 0 || apzCommon[0] != pz))
            apzCommon[(*pnCommon)++] = pz;
    return 0;
}

// Refines the position of each end vertex first and then pulls the edge ends around it to that
// position, so the order of the two calls matters. A failure of either is only a warning, and the
// other steps still run.
int st_FitBothTerminalOfEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge)
{
    for (int iEnd = 1; iEnd <= 2; ++iEnd) {
        // The vertex is fetched inside the loop, so the end vertex is read after the work at the
        // start vertex has finished.
        AX_ELEMENT* pzVertex = nullptr;
        if ((iEnd == 1 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex)) != 0)
            return ax_Fail("st_FitBothTerminalOfEdge", 1, "edge vertices");
        if (pzVertex == nullptr)
            continue;
        if (hl_RefineVertexCod2(adTol, dTol, pzVertex, nullptr) != 0)
            ax_Warn("st_FitBothTerminalOfEdge", 2, "hl_RefineVertexCod2");
        if (hl_FitEdgeTermsToVertex(adTol, pzVertex, 0) != 0)
            ax_Warn("st_FitBothTerminalOfEdge", 3, "hl_FitEdgeTermsToVertex");
    }
    return 0;
}

// A vertex refitted when the edge ends around it leave a gap.
int st_RefitVertexWithGap(const double adTol[3], double dTol, AX_ELEMENT* pzVertex, int iGapCode, EdgeTable* pzTable)
{
    int bGap = 0;
    // The gap is measured against adTol[0], while dTol, the tolerance of the edge, only steers the
    // refinement below.
    if (ax_EdgeGapExistAroundVtx(adTol[0], pzVertex, &bGap) != 0)
        return ax_Fail(NAME, iGapCode, "ax_EdgeGapExistAroundVtx");
    if (bGap == 0)
        return 0;
    if (hl_RefineVertexCod2(adTol, dTol, pzVertex, nullptr) != 0)
        ax_Warn(NAME, iGapCode, "hl_RefineVertexCod2");
    if (hl_FitEdgeTermsToVertex(adTol, pzVertex, 0) != 0)
        ax_Warn(NAME, iGapCode, "hl_FitEdgeTermsToVertex");
    // Refitting can remove edges, so callers must test their table entries for null again after
    // this call.
    pzTable->Revalidate();
    return 0;
}

// Every distinct edge at the listed vertices, through their edge uses.
int st_CollectEdgeAroundVtx(const std::vector<AX_ELEMENT*>& vpzVertex, std::vector<AX_ELEMENT*>* pvEdge)
{
    for (AX_ELEMENT* pzVertex : vpzVertex) {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        if (ax_GetVertexAllEdge(pzVertex, &n, &ppz) != 0)
            return ax_Fail("st_CollectEdgeAroundVtx", 1, "ax_GetVertexAllEdge");
        for (int i = 0; i < n; ++i)
            if (ppz[i] != nullptr && std::find(pvEdge->begin(), pvEdge->end(), ppz[i]) == pvEdge->end())
                pvEdge->push_back(ppz[i]);
        // The list handed out for each vertex is released here; only the handles in it are kept.
        ax_free(reinterpret_cast<void**>(&ppz));
    }
    return 0;
}

// Edges shorter than model tolerance 5 removed with their vertices merged;
// the ids of their faces handed out, each once.
int st_CheckShortCurve(const std::vector<AX_ELEMENT*>& vpzEdge, std::vector<int32_t>* pviFaceId)
{
    static const char* const acName = "st_CheckShortCurve";
    double dLimit = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 5, &dLimit) != 0)
        return ax_Fail(acName, 1, "ax_GetModelTolerance");
    // Ids are gathered before anything is removed, because merging the vertices of one short edge
    // can take other edges of the list with it.
    std::vector<int32_t> viEdgeId;
    for (AX_ELEMENT* pz : vpzEdge) {
        int32_t iId = -1;
        viEdgeId.push_back(ax_getidx(pz, &iId) == 0 ? iId : -1);
    }
    for (int32_t iEdgeId : viEdgeId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (iEdgeId < 0 || ax_ckegid(iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        AX_ELEMENT* pzCurve = nullptr;
        int iDegen = 0;
        double dLength = 0.0;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            continue;
        // An edge whose curve is flagged as degenerated is kept, however short it is.
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) == 0 && iDegen == 1)
            continue;
        // An edge whose length can't be computed is kept, and so is one exactly at the limit: with
        // a limit of 0.01, a length of 0.01 stays and 0.009 goes.
        if (ax_clcvln(pzCurve, &dLength) != 0 || dLength >= dLimit)
            continue;
        // The faces must be read while the edge still exists. They are noted as ids, since the
        // handles may not survive the removals that follow.
        int nFace = 0;
        AX_ELEMENT** ppzFace = nullptr;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, &ppzFace) == 0) {
            for (int i = 0; i < nFace; ++i) {
                int32_t iFaceId = -1;
                if (ax_getidx(ppzFace[i], &iFaceId) == 0 &&
                    std::find(pviFaceId->begin(), pviFaceId->end(), iFaceId) == pviFaceId->end())
                    pviFaceId->push_back(iFaceId);
            }
            ax_free(reinterpret_cast<void**>(&ppzFace));
        }
        if (ax_RemoveEdgeAndMergeVertex(1, &pzEdge) != 0)
            ax_Warn(acName, 2, "ax_RemoveEdgeAndMergeVertex");
    }
    return 0;
}

// Spikes and degenerated faces removed from the faces that lost a short edge.
int st_CheckSliverFace(const std::vector<int32_t>& viFaceId)
{
    static const char* const acName = "st_CheckSliverFace";
    for (int32_t iId : viFaceId) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
            erClear();
            continue;
        }
        if (ax_RemoveSpikeUvcFromFace(&pzFace) != 0) {
            ax_Warn(acName, 1, "ax_RemoveSpikeUvcFromFace");
            continue;
        }
        // Removing spikes may have consumed the face, so it is looked up again by id before the
        // degeneration test.
        if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
            erClear();
            continue;
        }
        int bRemoved = 0;
        if (ax_RemoveDegeneratedFace(pzFace, &bRemoved) != 0)
            ax_Warn(acName, 2, "ax_RemoveDegeneratedFace");
    }
    return 0;
}

// Repair of one edge, with the vertex retry of a refused two-face repair.
int st_RepairEdge(const double adTol[3], AX_ELEMENT* pzEdge, double dTol)
{
    if (ax_GetSwitch(AX_SW_APP_CURVE_INTO_LINE, nullptr) == 2 &&
        hl_TryToApproximateEdgeIntoLine(adTol, pzEdge, 2.0, 2.0, 1) != 0)
        ax_Warn(NAME, 2, "hl_TryToApproximateEdgeIntoLine");
    // A positive result is an error and is only warned about; a negative one is a refusal, which
    // leads to the retry below.
    const int iRc = hl_RepairOneEdge2(adTol, dTol, pzEdge);
    if (iRc > 0)
        ax_Warn(NAME, 2, "hl_RepairOneEdge");
    // The retry is for edges without a tolerance of their own. With a given tolerance, a refusal
    // is accepted as it is.
    if (iRc >= 0 || dTol >= 0.0)
        return 0;
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0)
        return ax_Fail(NAME, 11, "edge vertices");
    bool bMoved = false;
    for (AX_ELEMENT* pzVertex : {pzStart, pzEnd}) {
        if (pzVertex == nullptr || (pzVertex == pzEnd && pzEnd == pzStart))
            continue;
        // The refinement reports no motion of its own: a success counts as a move.
        if (hl_RefineVertexCod(adTol, pzVertex) != 0) {
            erClear();
            continue;
        }
        bMoved = true;
        if (hl_FitEdgeTermsToVertex3(adTol, pzVertex, 0, 0, 1, 0, 0, 0, 0, 1) != 0)
            ax_Warn(NAME, 12, "hl_FitEdgeTermsToVertex3");
    }
    // Without a moved vertex the repair would face the same situation again, so it isn't repeated.
    if (!bMoved)
        return 0;
    // The second attempt runs with model tolerance 6 in place of the negative value. If it is
    // refused again, the edge stays as it is and the function still succeeds.
    double dRetry = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 6, &dRetry) != 0)
        return ax_Fail(NAME, 14, "ax_GetModelTolerance");
    if (hl_RepairOneEdge2(adTol, dRetry, pzEdge) > 0)
        ax_Warn(NAME, 13, "hl_RepairOneEdge");
    return 0;
}

// Runs the whole sequence on the table: fill, repair, refit, clean up. Mode 0 stops after the
// refit, 1 also removes short edges, and 2 also treats the faces those edges bordered.
int st_Adjust(const double adTol[3], double x, const double* adEdgeTol, int n, AX_ELEMENT** apzEdge, int iMode,
              EdgeTable* pzTable)
{
    for (int i = 0; i < n; ++i) {
        // Null entries are skipped, which makes their neighbours adjacent: A, null, B is treated
        // as the chain A, B.
        if (apzEdge[i] == nullptr)
            continue;
        int32_t iId = -1;
        if (ax_getidx(apzEdge[i], &iId) != 0)
            return ax_Fail(NAME, 2, "ax_getidx");
        pzTable->vpzEdge.push_back(apzEdge[i]);
        pzTable->viId.push_back(iId);
        // An edge tolerance is raised to at least adTol[1], and x replaces it when x is larger
        // than adTol[1]. With adTol[1] = 0.001, an edge value of 0.0005 becomes 0.001; x = 0.01
        // then gives 0.01, while x = -1 changes nothing.
        double dTol = adEdgeTol != nullptr ? std::max(adEdgeTol[i], adTol[1]) : -1.0;
        if (x > adTol[1])
            dTol = x;
        pzTable->vdTol.push_back(dTol);
    }
    const size_t nEdge = pzTable->vpzEdge.size();
    if (nEdge == 0)
        return 0;

    for (size_t i = 0; i < nEdge; ++i) {
        // The edge is looked up by id because the repair of an earlier one may have removed it;
        // the table itself is refreshed only after the loop.
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(pzTable->viId[i], &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        if (const int iRc = st_RepairEdge(adTol, pzEdge, pzTable->vdTol[i]))
            return iRc;
    }
    pzTable->Revalidate();

    std::vector<AX_ELEMENT*> vpzVertex;
    // An open chain of n edges has n + 1 vertices, for example 4 for 3 edges, and a closed one has
    // fewer.
    const size_t nCapacity = nEdge + 1;
    std::vector<AX_ELEMENT*>& vpz = pzTable->vpzEdge;
    // A single edge has no neighbour, so the pair loop below doesn't run for it. Both its ends are
    // fitted here without a gap test.
    if (nEdge == 1) {
        if (vpz[0] != nullptr) {
            if (st_FitBothTerminalOfEdge(adTol, pzTable->vdTol[0], vpz[0]) != 0)
                return ax_Fail(NAME, 21, "st_FitBothTerminalOfEdge");
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeStartVertex(vpz[0], &pzStart) != 0 || ax_GetEdgeEndVertex(vpz[0], &pzEnd) != 0)
                return ax_Fail(NAME, 22, "edge vertices");
            if (st_AddVertexNoOverlap(pzStart, nCapacity, &vpzVertex) != 0 ||
                st_AddVertexNoOverlap(pzEnd, nCapacity, &vpzVertex) != 0)
                return ax_Fail(NAME, 61, "st_AddVertexNoOverlap");
        }
    }
    for (size_t i = 0; i + 1 < nEdge; ++i) {
        if (vpz[i] == nullptr || vpz[i + 1] == nullptr)
            continue;
        AX_ELEMENT* apzCommon[2] = {nullptr, nullptr};
        int nCommon = 0;
        if (st_GetCommonVertex(vpz[i], vpz[i + 1], apzCommon, &nCommon) != 0)
            return ax_Fail(NAME, 22, "st_GetCommonVertex");
        for (int k = 0; k < nCommon; ++k) {
            if (st_AddVertexNoOverlap(apzCommon[k], nCapacity, &vpzVertex) != 0)
                return ax_Fail(NAME, 62, "st_AddVertexNoOverlap");
            if (const int iRc = st_RefitVertexWithGap(adTol, pzTable->vdTol[i], apzCommon[k], 23, pzTable))
                return iRc;
        }
        // The chain's open ends.
        for (int iSide = 0; iSide < 2; ++iSide) {
            const bool bFirst = iSide == 0;
            // The first pair handles the free end of the first edge and the last pair that of the
            // last edge; with two edges the one pair does both. Without a common vertex it is
            // unknown which end is free, so none is taken.
            if ((bFirst && i != 0) || (!bFirst && i + 2 != nEdge) || nCommon == 0)
                continue;
            AX_ELEMENT* pzEdge = bFirst ? vpz[i] : vpz[i + 1];
            // A refit just above may have cleared this entry.
            if (pzEdge == nullptr)
                continue;
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0)
                return ax_Fail(NAME, 22, "edge vertices");
            AX_ELEMENT* pzOther = pzStart == apzCommon[0] ? pzEnd : pzStart;
            if (st_AddVertexNoOverlap(pzOther, nCapacity, &vpzVertex) != 0)
                return ax_Fail(NAME, bFirst ? 63 : 64, "st_AddVertexNoOverlap");
            const double dTol = pzTable->vdTol[bFirst ? i : i + 1];
            if (const int iRc = st_RefitVertexWithGap(adTol, dTol, pzOther, bFirst ? 30 : 41, pzTable))
                return iRc;
        }
    }

    if (iMode >= 1) {
        // Vertices may have gone with a refit's edge removal: keep the live ones.
        std::vector<AX_ELEMENT*> vpzLive;
        for (AX_ELEMENT* pzVertex : vpzVertex) {
            int32_t iId = -1;
            AX_ELEMENT* pzFound = nullptr;
            // The id must lead back to the same handle; an id that fails or answers with another
            // vertex drops the entry.
            if (ax_getidx(pzVertex, &iId) == 0 && ax_ckvxid(iId, &pzFound) == 0 && pzFound == pzVertex)
                vpzLive.push_back(pzVertex);
            else
                erClear();
        }
        std::vector<AX_ELEMENT*> vpzAround;
        if (st_CollectEdgeAroundVtx(vpzLive, &vpzAround) != 0)
            return ax_Fail(NAME, 51, "st_CollectEdgeAroundVtx");
        std::vector<int32_t> viFaceId;
        if (st_CheckShortCurve(vpzAround, &viFaceId) != 0)
            return ax_Fail(NAME, 52, "st_CheckShortCurve");
        if (iMode >= 2 && st_CheckSliverFace(viFaceId) != 0)
            return ax_Fail(NAME, 53, "st_CheckSliverFace");
        // Removing short edges and faces may have taken chain edges too, and the caller reports
        // the survivors from this table.
        pzTable->Revalidate();
    }
    return 0;
}

// Compares one end of the edge's curve with the vertex position: connection 1 is the curve's
// start, 2 its end. It only ever sets the flag, so the caller must clear it first.
int st_EdgeGapAtUse(double dTol, const double adAt[3], AX_ELEMENT* pzEdge, int iConnection, int* pbGap)
{
    if (iConnection != 1 && iConnection != 2)
        return ax_Fail("ax_EdgeGapExistAroundVtx", 24, "Illegal connection flag");
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzNbc = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0 ||
        pzNbc == nullptr)
        return ax_Fail("ax_EdgeGapExistAroundVtx", 22, "edge curve");
    double dStart = 0.0, dEnd = 0.0, adP[3] = {0, 0, 0};
    if (gm_GetCurveParamRange(pzNbc, &dStart, &dEnd) != 0 ||
        nwCvVect(pzNbc, iConnection == 1 ? dStart : dEnd, 0, adP, nullptr) != 0)
        return ax_Fail("ax_EdgeGapExistAroundVtx", 23, "nwCvVect");
    const double d = std::sqrt((adP[0] - adAt[0]) * (adP[0] - adAt[0]) + (adP[1] - adAt[1]) * (adP[1] - adAt[1]) +
                               (adP[2] - adAt[2]) * (adP[2] - adAt[2]));
    // A distance equal to the tolerance is no gap. A curve end at (1, 0, 0.002) and a vertex at
    // (1, 0, 0) are 0.002 apart, which is a gap for 0.001 but not for 0.002.
    if (d > dTol)
        *pbGap = 1;
    return 0;
}

} // namespace

// Hands out the input edges that still exist afterwards, in chain order, whether or not they were
// altered. Both outputs are optional and are reset first, so a failure leaves a count of 0 and a
// null array.
int ax_AdjustGeometryAroundEdges2(const double adTol[3], double x, const double* adEdgeTol, int n,
                                  AX_ELEMENT** apzEdge, int iMode, int* pnChanged, AX_ELEMENT*** pppzChanged)
{
    if (pnChanged != nullptr)
        *pnChanged = 0;
    if (pppzChanged != nullptr)
        *pppzChanged = nullptr;
    if (adTol == nullptr || n < 0 || (n > 0 && apzEdge == nullptr))
        return ax_Fail(NAME, 1, "NULL pointer");
    EdgeTable zTable;
    int iRc = 0;
    try {
        iRc = st_Adjust(adTol, x, adEdgeTol, n, apzEdge, iMode, &zTable);
    } catch (const std::bad_alloc&) {
        return ax_Fail(NAME, 1, "allocation");
    }
    if (iRc != 0)
        return iRc;
    std::vector<AX_ELEMENT*> vpzLeft;
    for (AX_ELEMENT* pz : zTable.vpzEdge)
        if (pz != nullptr)
            vpzLeft.push_back(pz);
    if (pnChanged != nullptr)
        *pnChanged = static_cast<int>(vpzLeft.size());
    // The array comes from ax_calloc and passes to the caller. With no edge left it stays null and
    // the count is 0.
    if (pppzChanged != nullptr && !vpzLeft.empty()) {
        AX_ELEMENT** ppz = nullptr;
        if (ax_calloc(vpzLeft.size(), sizeof(AX_ELEMENT*), reinterpret_cast<void**>(&ppz)) != 0) {
            if (pnChanged != nullptr)
                *pnChanged = 0;
            return ax_Fail(NAME, 3, "ax_calloc");
        }
        std::copy(vpzLeft.begin(), vpzLeft.end(), ppz);
        *pppzChanged = ppz;
    }
    return 0;
}

// Passing x = -1 and no edge tolerances gives the edges the tolerance -1, so a refused repair gets
// its vertex retry.
int ax_AdjustGeometryAroundEdges(const double adTol[3], int n, AX_ELEMENT** apzEdge, int iMode)
{
    return ax_AdjustGeometryAroundEdges2(adTol, -1.0, nullptr, n, apzEdge, iMode, nullptr, nullptr);
}

// Sets the flag to 1 when at least one edge end at the vertex lies farther than dTol from it. A
// vertex without edges has no gap.
int ax_EdgeGapExistAroundVtx(double dTol, AX_ELEMENT* pzVertex, int* pbGap)
{
    static const char* const acName = "ax_EdgeGapExistAroundVtx";
    if (pbGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbGap = 0;
    double adAt[3] = {0, 0, 0};
    if (ax_GetVertexGeometry(pzVertex, adAt) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexGeometry");
    int nEdge = 0;
    AX_ELEMENT** ppzEdge = nullptr;
    int* piConnection = nullptr;
    if (ax_GetVertexAllEdge2(pzVertex, &nEdge, &ppzEdge, &piConnection) != 0)
        return ax_Fail(acName, 12, "ax_GetVertexAllEdge2");
    int iRc = 0;
    // The search ends at the first gap, so edges after it are not examined.
    for (int i = 0; i < nEdge && *pbGap == 0; ++i)
        if (st_EdgeGapAtUse(dTol, adAt, ppzEdge[i], piConnection[i], pbGap) != 0) {
            iRc = ax_Fail(acName, 12, "edge use");
            break;
        }
    // Both arrays are released on this common path, also after a failed edge use.
    ax_free(reinterpret_cast<void**>(&ppzEdge));
    ax_free(reinterpret_cast<void**>(&piConnection));
    return iRc;
}
