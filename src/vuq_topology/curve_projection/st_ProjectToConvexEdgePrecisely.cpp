/*
 * Builds new isolated edges that copy a face's boundary between two vertices, to stand in for a
 * projected piece running along it. The main routine at the end finds a loop passing both
 * vertices, splits it into its two ways round, measures each way against the piece and copies the
 * edges of the nearer one. Measuring and copying both read a UV curve's direction, edge curve and
 * vertices through one helper, so they agree on what its start is. The new edges hang on the
 * boundary's existing vertices, which keeps the chain connected. The common-face lookup stands
 * apart and is not called here.
 */
#include "vuq_topology/curve_projection/st_ProjectToConvexEdgePrecisely.h"

#include "vuq_topology/curve_projection/st_MakeFittedNbc.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <iterator>

namespace {

// The vertices joined to the vertex by an edge shorter than adTol[2].
std::vector<AX_ELEMENT*> st_VerticesAcrossShortEdges(const double adTol[3], AX_ELEMENT* pzVertex)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int* aiConnection = nullptr;
    // A failure is not raised at once: the code first deals with both arrays, counting zero edges,
    // and raises only after aiConnection has been freed.
    const int iRc = ax_GetVertexAllEdge2(pzVertex, &nEdge, &apzEdge, &aiConnection);
    const std::vector<AX_ELEMENT*> vpzEdge = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
    std::vector<int> viConnection;
    if (aiConnection != nullptr && iRc == 0)
        viConnection.assign(aiConnection, aiConnection + nEdge);
    // ax_free takes the address of a void pointer, hence the detour through pv. The connection
    // values were copied above, so aiConnection must not be read from here on.
    void* pv = aiConnection;
    ax_free(&pv);
    if (iRc != 0)
        AX_RAISE("ax_GetVertexAllEdge2");
    std::vector<AX_ELEMENT*> vpzOther;
    for (size_t i = 0; i < vpzEdge.size(); ++i) {
        AX_ELEMENT* pzOther = nullptr;
        // A connection value of 2 means the vertex sits at the edge's end 2, so the other vertex
        // is at end 1. Any other value, or no connection array, asks for end 2.
        const int iOtherEnd = i < viConnection.size() && viConnection[i] == 2 ? 1 : 2;
        if (ax_GetEdgeVertex(vpzEdge[i], iOtherEnd, &pzOther) != 0)
            AX_RAISE("ax_GetEdgeVertex");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(vpzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        int bShort = 0;
        if (gm_IsShortCurve(adTol, adTol[2], pzCurve, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
            AX_RAISE("gm_IsShortCurve");
        // A vertex reached by two short edges is listed twice, which does no harm because the list
        // is only searched.
        if (bShort != 0 && pzOther != nullptr)
            vpzOther.push_back(pzOther);
    }
    return vpzOther;
}

} // namespace

void st_GetUvcRelatedData(AX_ELEMENT* pzUvc, int* piDirection, NW_CURVE** ppzEdgeNbc, AX_ELEMENT** ppzStartVertex,
                          AX_ELEMENT** ppzEndVertex)
{
    KXU_GUARD("st_GetUvcRelatedData", [&] {
        int iDirection = 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        if (piDirection != nullptr)
            *piDirection = iDirection;
        if (ppzEdgeNbc != nullptr && (ax_GetEdgeGeometryPtr(pzEdge, ppzEdgeNbc) != 0 || *ppzEdgeNbc == nullptr))
            AX_RAISE("ax_GetEdgeGeometryPtr");
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        // Turns edge order into loop order: for an edge from A to B with direction -1 the UV curve
        // starts at B and ends at A. The loop search and the copying below depend on this.
        if (iDirection == -1)
            std::swap(pzStart, pzEnd);
        if (ppzStartVertex != nullptr)
            *ppzStartVertex = pzStart;
        if (ppzEndVertex != nullptr)
            *ppzEndVertex = pzEnd;
    });
}

int st_CreateNewIsoEdgeForNbc(const double adTol[3], NW_CURVE* pzNbc, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                              AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_CreateNewIsoEdgeForNbc";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzNbc != nullptr && ppzEdge != nullptr);
        // The id is asked for anew on each call and the edge takes the next one, so 41 gives 42.
        int iId = 0;
        if (ax_mxegid2(&iId) != 0)
            AX_RAISE("ax_mxegid2");
        // The edge gets a curve of its own; the caller's stays untouched.
        grh::CurveHolder zCurve;
        // Both 0 and -1 count as success, provided a curve came back.
        const int iApprox = mcApNb36(adTol, pzNbc, &zCurve.p);
        if ((iApprox != 0 && iApprox != -1) || zCurve.p == nullptr) {
            // The failure is recorded but not fatal. The holder is emptied before the plain copy
            // is written into it, so a half-made approximation is not leaked.
            ax_ErrorPush(acName, iApprox, "mcApNb36", __FILE__, __LINE__);
            zCurve.Reset();
            if (nwCpyNbs(pzNbc, &zCurve.p) != 0)
                AX_RAISE("nwCpyNbs");
        }
        // Kept in a local so that *ppzEdge changes only when every step has succeeded; after 99 it
        // still holds what the caller put there.
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_AddEdge2(iId + 1, 0, 1, 1, -1, 0, 0, 1, -1, 0, 1, 0, 0, 0, nullptr, nullptr, zCurve.p, &pzEdge) != 0 ||
            pzEdge == nullptr)
            AX_RAISE("ax_AddEdge2");
        // The given vertices must be attached before the next call, which then has only the
        // missing ends to fill. With neither given, this step is skipped.
        if ((pzStart != nullptr || pzEnd != nullptr) && ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        if (ax_CreateVertexForEdge(adTol, pzEdge) != 0)
            AX_RAISE("ax_CreateVertexForEdge");
        *ppzEdge = pzEdge;
        return 0;
    });
}

int st_GetCommonFace(AX_ELEMENT* apzVtx[2], AX_ELEMENT** ppzCommonFace, AX_ELEMENT* apzRefFace[2])
{
    return KXU_GUARD_RC("st_GetCommonFace", 99, [&] {
        KXU_ASSERT(apzVtx != 0);
        KXU_ASSERT(ppzCommonFace != 0);
        KXU_ASSERT(apzRefFace != 0);
        st_ElementIdSet azFace[2];
        for (int i = 0; i < 2; ++i) {
            const std::vector<AX_ELEMENT*> vpzFace = st_Collect("ax_GetVertexAllFace", [&](int* pn, AX_ELEMENT*** ppz) {
                return ax_GetVertexAllFace(apzVtx[i], pn, ppz);
            });
            // On -1 *ppzCommonFace is left unwritten, while apzRefFace[0] may already be set if it
            // is the second vertex that has no faces.
            if (vpzFace.empty())
                return -1;
            // This is the first face in the order the query lists them, not the one with the
            // smallest id.
            apzRefFace[i] = vpzFace.front();
            azFace[i].insert(vpzFace.begin(), vpzFace.end());
        }
        std::vector<AX_ELEMENT*> vpzCommon;
        // The intersection needs the same ordering as the sets, hence the explicit comparator.
        // Faces 3, 7, 9 and 7, 9, 12 share 7 and 9, and the front one, 7, is returned.
        std::set_intersection(azFace[0].begin(), azFace[0].end(), azFace[1].begin(), azFace[1].end(),
                              std::back_inserter(vpzCommon), KelCompareIdElementPtr());
        *ppzCommonFace = vpzCommon.empty() ? nullptr : vpzCommon.front();
        return 0;
    });
}

int st_GetDistUvcToRefCrv(const double adTol[3], NW_CURVE* pzRefNbc, AX_ELEMENT* pzUvc, int* pbCalc, double* pdDist)
{
    return KXU_GUARD_RC("st_GetDistUvcToRefCrv", 99, [&] {
        KXU_ASSERT(pbCalc != 0);
        KXU_ASSERT(pdDist != 0);
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            AX_RAISE("ax_CheckUvcDegen");
        // Still a success, but *pdDist is not written, so a caller must look at *pbCalc before
        // using it.
        if (bDegen != 0) {
            *pbCalc = 0;
            return 0;
        }
        int iDirection = 0;
        NW_CURVE* pzEdgeNbc = nullptr;
        st_GetUvcRelatedData(pzUvc, &iDirection, &pzEdgeNbc, nullptr, nullptr);
        double a = 0.0, b = 0.0;
        if (gm_GetCurveParamRange(pzEdgeNbc, &a, &b) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        double dDist = 0.0;
        // With a range of 0 to 4 and direction -1 the samples are at 4 and 2. The UV curve's end
        // is not sampled, because along a way it is the start of the next one. The middle is that
        // of the parameter range, not of the length.
        for (const double t : {iDirection == -1 ? b : a, 0.5 * (a + b)}) {
            double adPoint[3];
            if (ax_gtptvc(adTol, 0, t, pzEdgeNbc, adPoint, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            double d = 0.0;
            if (ax_cvprp0(adTol, adTol[2], pzRefNbc, adPoint, nullptr, nullptr, &d) != 0)
                AX_RAISE("ax_cvprp0");
            dDist = std::max(dDist, d);
        }
        *pdDist = dDist;
        *pbCalc = 1;
        return 0;
    });
}

void st_ProjectToConvexEdgePrecisely(const double adTol[3], NW_CURVE* pzNbc, AX_ELEMENT* pzFirstVertex,
                                     AX_ELEMENT* pzSecondVertex, AX_ELEMENT* pzFace,
                                     std::vector<AX_ELEMENT*>* pvecpzEdge)
{
    KXU_GUARD("st_ProjectToConvexEdgePrecisely", [&] {
        KXU_ASSERT(pvecpzEdge != nullptr);
        // Vertices a short edge away from the first, asked for only when a
        // loop does not pass the first vertex itself.
        std::vector<AX_ELEMENT*> vpzAcross;
        // The flag tells that the lookup has been made; an empty list cannot, since a vertex may
        // have no short edges.
        bool bAcross = false;
        // The first loop that passes both vertices, and the UV curves that
        // start at them.
        std::vector<AX_ELEMENT*> vpzUvc;
        AX_ELEMENT* pzFirstUvc = nullptr;
        AX_ELEMENT* pzEndUvc = nullptr;
        const std::vector<AX_ELEMENT*> vpzLoop = st_Collect(
            "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetFaceAllLoop(pzFace, pn, ppz); });
        for (AX_ELEMENT* pzLoop : vpzLoop) {
            vpzUvc = st_Collect("ax_GetLoopAllUVc",
                                [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetLoopAllUVc(pzLoop, pn, ppz); });
            std::vector<AX_ELEMENT*> vpzStart;
            // Reset for each loop, so that both matches come from the same loop and belong to the
            // UV curves now in vpzUvc.
            pzFirstUvc = pzEndUvc = nullptr;
            for (AX_ELEMENT* pzUvc : vpzUvc) {
                AX_ELEMENT* pzStart = nullptr;
                st_GetUvcRelatedData(pzUvc, nullptr, nullptr, &pzStart, nullptr);
                // vpzStart runs parallel to vpzUvc, so an index found in one is valid in the
                // other.
                vpzStart.push_back(pzStart);
                // If the loop passes a vertex more than once, the first UV curve starting there is
                // kept.
                if (pzFirstUvc == nullptr && pzStart == pzFirstVertex)
                    pzFirstUvc = pzUvc;
                if (pzEndUvc == nullptr && pzStart == pzSecondVertex)
                    pzEndUvc = pzUvc;
            }
            if (pzFirstUvc == nullptr) {
                if (!bAcross)
                    vpzAcross = st_VerticesAcrossShortEdges(adTol, pzFirstVertex);
                bAcross = true;
                // Takes the first match in loop order, not the nearest vertex. Only the first
                // vertex has this fallback; the second must itself lie on the loop.
                for (size_t i = 0; i < vpzStart.size() && pzFirstUvc == nullptr; ++i)
                    if (std::find(vpzAcross.begin(), vpzAcross.end(), vpzStart[i]) != vpzAcross.end())
                        pzFirstUvc = vpzUvc[i];
            }
            if (pzFirstUvc != nullptr && pzEndUvc != nullptr)
                break;
        }
        // Reached without a match when the face has no loops or when no loop passes both vertices;
        // pointers left from the last loop then fail one of these two checks.
        KXU_ASSERT(pzFirstUvc != 0);
        KXU_ASSERT(pzEndUvc != 0);

        // Way 1 from the first UV curve up to the end one, way 2 from the end
        // one round to the first, each in loop order.
        const size_t n = vpzUvc.size();
        const size_t iFirst = static_cast<size_t>(std::find(vpzUvc.begin(), vpzUvc.end(), pzFirstUvc) - vpzUvc.begin());
        const size_t iEnd = static_cast<size_t>(std::find(vpzUvc.begin(), vpzUvc.end(), pzEndUvc) - vpzUvc.begin());
        std::vector<AX_ELEMENT*> avpzWay[2];
        // The index wraps at the loop's end. With n = 5, iFirst = 3 and iEnd = 1 this way takes 3,
        // 4, 0 and the other takes 1, 2, so together they cover the loop once. If iFirst equals
        // iEnd both ways stay empty and the abCalc assertion below stops the run.
        for (size_t i = iFirst; i != iEnd; i = (i + 1) % n)
            avpzWay[0].push_back(vpzUvc[i]);
        for (size_t i = iEnd; i != iFirst; i = (i + 1) % n)
            avpzWay[1].push_back(vpzUvc[i]);
        bool abCalc[2] = {false, false};
        double adDist[2] = {0.0, 0.0};
        for (int w = 0; w < 2; ++w)
            for (AX_ELEMENT* pzUvc : avpzWay[w]) {
                int bCalc = 0;
                double d = 0.0;
                if (st_GetDistUvcToRefCrv(adTol, pzNbc, pzUvc, &bCalc, &d) != 0)
                    AX_RAISE("st_GetDistUvcToRefCrv");
                // A way is rated by its worst sample; degenerate UV curves add nothing to it.
                if (bCalc != 0) {
                    abCalc[w] = true;
                    adDist[w] = std::max(adDist[w], d);
                }
            }
        KXU_ASSERT(abCalc[0] || abCalc[1]);
        // Way 1 is index 0. It wins with 0.02 against 0.5, but a tie goes to way 2. A way made up
        // only of degenerate UV curves cannot win, as its distance of 0.0 was never measured.
        const bool bWay1 = abCalc[0] && (!abCalc[1] || adDist[0] < adDist[1]);

        std::vector<AX_ELEMENT*> vpzChain;
        for (AX_ELEMENT* pzUvc : avpzWay[bWay1 ? 0 : 1]) {
            // Each copy has to run from the first vertex towards the second. On way 1 that means
            // reversing the curves with direction -1, on way 2 those with direction 1.
            int iDirection = 0;
            NW_CURVE* pzEdgeNbc = nullptr;
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            st_GetUvcRelatedData(pzUvc, &iDirection, &pzEdgeNbc, &pzStart, &pzEnd);
            // Way 1 runs each UV curve in its own sense, way 2 against it.
            const bool bReverse = (iDirection == -1) == bWay1;
            grh::CurveHolder zCopy;
            if ((bReverse ? nwRevNbs(pzEdgeNbc, &zCopy.p) : nwCpyNbs(pzEdgeNbc, &zCopy.p)) != 0 || zCopy.p == nullptr)
                AX_RAISE(bReverse ? "nwRevNbs" : "nwCpyNbs");
            AX_ELEMENT* pzEdge = nullptr;
            // On way 2 the vertices are swapped to match the turned curve. If the first UV curve
            // was found across a short edge, the chain starts at that neighbouring vertex instead
            // of pzFirstVertex.
            if (st_CreateNewIsoEdgeForNbc(adTol, zCopy.p, bWay1 ? pzStart : pzEnd, bWay1 ? pzEnd : pzStart, &pzEdge) !=
                0)
                AX_RAISE("st_CreateNewIsoEdgeForNbc");
            vpzChain.push_back(pzEdge);
        }
        // Way 2 was walked from the second vertex to the first. Its edges already point the right
        // way, so only their order is turned: copies of 1, 2 become 2, 1.
        if (!bWay1)
            std::reverse(vpzChain.begin(), vpzChain.end());
        // Appended only once the whole chain exists, so a raise on the way leaves the caller's
        // list as it was.
        pvecpzEdge->insert(pvecpzEdge->end(), vpzChain.begin(), vpzChain.end());
    });
}
