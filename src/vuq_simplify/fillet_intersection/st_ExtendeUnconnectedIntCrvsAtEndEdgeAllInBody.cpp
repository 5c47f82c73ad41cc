/*
 * Closes the gaps between intersection curves that reach the same fillet end edge from its two
 * faces, in three passes over a body. The first gathers the end edges of the fillet faces and
 * drops those lying in an end shared by several discontinuous fillet neighbours. The second finds
 * the curve ends at each remaining edge through the loops of the faces on it and has exactly two
 * of them extended to each other. The third gives up a fillet face when both its end edges are in
 * the set of failed edges and dominate its boundary. That set, complete only after the second
 * pass, links the two, so the passes must stay in this order.
 */
#include "vuq_simplify/fillet_intersection/st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_CleanFilletAttributeAndMarkAsFilletCorner.h"
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvAtFilletCornerAllInBody.h"
#include "vuq_simplify/fillet_intersection/st_RemoveIntCrv.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/edge_sequence/ax_GetEdgeArrayApxLength.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

// Copies the array into a vector and then frees it, so the caller's pointer dangles afterwards and
// must not be used or freed again. This makes the many early returns in the loops below leak-free,
// since only the vector is left to clean up.
template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    // A null array or a count of zero or less gives an empty vector, and the end pointer is never
    // formed from a null array with a nonzero offset.
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The face, the two side lists (start and end uv curve of each run) and
// the two end edges of a fillet face.
struct st_FilletFaceInfo {
    AX_ELEMENT* pzFace = nullptr;
    // Runs are stored flat: elements 2k and 2k+1 are the first and last uv curve of run k. Two
    // runs give four elements, and a run of a single uv curve holds the same pointer twice.
    std::vector<AX_ELEMENT*> avSide[2];
    // Either entry may be null when the fillet has no edge at that end, so users test each one
    // before using it.
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
};

// Fills the struct from the fillet-face attribute. False means that the query failed or that the
// attribute has no face; in the second case the sides and end edges are filled in nonetheless, so
// callers go by the result and not by the contents.
bool st_ReadInfo(AX_ELEMENT* pzFilletFace, st_FilletFaceInfo* pz)
{
    int an[2] = {0, 0};
    AX_ELEMENT** aap[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceAttr(pzFilletFace, &pz->pzFace, nullptr, nullptr, nullptr, nullptr, &an[0], &aap[0],
                                 &an[1], &aap[1], pz->apzEnd) != 0)
        return false;
    // The counts are numbers of runs, not of pointers: 3 runs on a side mean 6 uv curves to copy.
    for (int i = 0; i < 2; ++i)
        pz->avSide[i] = st_Take(2 * an[i], aap[i]);
    return pz->pzFace != nullptr;
}

// Raises an error instead of returning a code, so it may be called only inside a guarded body such
// as those below, where the error ends as return code 99.
AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

} // namespace

int st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody(double dDistTol, double dAngleTol, _AX_BODY* pzBody,
                                                   std::vector<mox::KxmAttribute*>* pvpzIntCrv,
                                                   std::set<int32_t>* psetFailedFace)
{
    static const char* const acName = "st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != 0 && psetFailedFace != 0);
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        if (sp_GetAllFilletFaceAttrInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nAttr, &apzAttr) != 0)
            return ax_Fail(acName, 11, "sp_GetAllFilletFaceAttrInBody");
        const std::vector<AX_ELEMENT*> vpzFilletFace = st_Take(nAttr, apzAttr);

        // Both sets are keyed by edge, so an end edge shared by two fillet faces is held once and
        // its curves are extended once.
        SP_END_EDGE_SET setEndEdge;
        SP_END_EDGE_SET setExcluded;
        for (AX_ELEMENT* pzFilletFace : vpzFilletFace) {
            st_FilletFaceInfo zInfo;
            if (!st_ReadInfo(pzFilletFace, &zInfo)) {
                ax_Fail(acName, 21, "sp_GetInfoFilletFaceAttr");
                continue;
            }
            for (AX_ELEMENT* pzEdge : zInfo.apzEnd)
                if (pzEdge != nullptr)
                    setEndEdge.insert(pzEdge);
            if (st_CheckFilletEndEdgeOutOfTarget(dAngleTol, pzFilletFace, &setExcluded) != 0)
                ax_Fail(acName, 22, "st_CheckFilletEndEdgeOutOfTarget");
        }
        // Exclusions are applied after all faces have been read. An edge excluded through one
        // fillet may be listed as an end edge by a later one, and erasing inside the loop would
        // let that face insert it again.
        for (AX_ELEMENT* pzEdge : setExcluded)
            setEndEdge.erase(pzEdge);

        SP_END_EDGE_SET setFailed;
        for (AX_ELEMENT* pzEdge : setEndEdge) {
            // The sign matters. A negative result means the two curves do not meet and counts
            // towards giving up a face, while a positive one is an error that is only logged. An
            // edge without exactly two curve ends gives 0 and so never counts as failed.
            const int iRc = st_ExtendUnconnectedIntCrvsAtEndEdge(dDistTol, pzEdge, pvpzIntCrv);
            if (iRc < 0)
                setFailed.insert(pzEdge);
            else if (iRc > 0)
                ax_Fail(acName, 31, "st_ExtendUnconnectedIntCrvsAtEndEdge");
        }

        for (AX_ELEMENT* pzFilletFace : vpzFilletFace) {
            int bFailed = 0;
            if (st_CheckFilletFaceFailedAtBothEnds(pzFilletFace, setFailed, &bFailed) != 0) {
                ax_Fail(acName, 41, "st_CheckFilletFaceFailedAtBothEnds");
                continue;
            }
            if (bFailed == 0)
                continue;
            // The face and its id are read before the attribute is cleaned, because the
            // failed-face set needs the id and the cleaning call needs the face. The curves are
            // removed first, while the fillet attribute can still lead to them.
            st_FilletFaceInfo zInfo;
            int32_t iId = -1;
            if (st_ReadInfo(pzFilletFace, &zInfo) && ax_getidx(zInfo.pzFace, &iId) == 0)
                psetFailedFace->insert(iId);
            if (st_RemoveIntCrv(pzFilletFace, pvpzIntCrv) != 0)
                ax_Fail(acName, 42, "st_RemoveIntCrv");
            // If the face could not be read, the short circuit skips the cleaning call and the
            // failure is logged instead.
            if (zInfo.pzFace == nullptr ||
                st_CleanFilletAttributeAndMarkAsFilletCorner(pzFilletFace, zInfo.pzFace) != 0)
                ax_Fail(acName, 43, "st_CleanFilletAttributeAndMarkAsFilletCorner");
        }
        return 0;
    });
}

int st_ExtendUnconnectedIntCrvsAtEndEdge(double dDistTol, AX_ELEMENT* pzEdge,
                                         std::vector<mox::KxmAttribute*>* pvpzIntCrv)
{
    static const char* const acName = "st_ExtendUnconnectedIntCrvsAtEndEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzEdge != 0);
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0)
            return ax_Fail(acName, 11, "ax_DoForAllWithData");
        std::vector<SP_INTCRV_TERMINAL> vzTerminal;
        // Each use of the edge contributes at most one curve end, and a use by a face without a
        // fillet attribute contributes none. An ordinary edge between two fillet faces therefore
        // gives up to two terminals.
        for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc))
            if (st_GetRelatedIntCrvAttrRelated2ThisFace(pzUvc, &vzTerminal) != 0)
                return ax_Fail(acName, 11, "ax_DoForAllWithData");
        // An edge between a fillet and a plain face yields one end at most, so there is nothing to
        // join. Returning 0 keeps such an edge out of the failed set.
        if (vzTerminal.size() != 2)
            return 0;
        // The connector itself is not used here. The lookup is a precondition: both ends must have
        // one before the extension starts changing curves.
        for (const SP_INTCRV_TERMINAL& z : vzTerminal) {
            mox::KxmAttribute* pzCon = nullptr;
            if (st_GetIntCrvTerminalConnector(z.pzIntCrv, z.bAtStart, &pzCon) != 0)
                return ax_Fail(acName, 12, "st_GetRelatedVertex");
        }
        const int iRc = st_ExtendIntCrvs(dDistTol, vzTerminal, -1.0, pvpzIntCrv, nullptr);
        // Any negative result becomes -1 and any positive one 13, which preserves the sign that
        // the body-level loop relies on.
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return ax_Fail(acName, 13, "ax_DoForAllWithData");
        return 0;
    });
}

// Goes from the uv curve to its face, to that face's fillet attribute, to the fillet's curves and
// to the surfaces beside each curve. A curve belongs to the edge when the edge directly precedes
// or follows the stretch of the fillet's loop that the curve's adjacent surface borders. At most
// one terminal is appended per call.
int st_GetRelatedIntCrvAttrRelated2ThisFace(AX_ELEMENT* pzUvc, std::vector<SP_INTCRV_TERMINAL>* pvzTerminal)
{
    static const char* const acName = "st_GetRelatedIntCrvAttrRelated2ThisFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzUvc != 0 && pvzTerminal != 0);
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 13, "ax_GetUvcFace");
        AX_ELEMENT* pzFilletFace = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzFilletFace) != 0)
            return ax_Fail(acName, 14, "sp_GetRelatedFilletFaceAttr");
        if (pzFilletFace == nullptr)
            return 0;
        int nCrv = 0;
        mox::KxmAttribute** apzCrv = nullptr;
        if (sp_GetIntCrvFromFilletFace(pzFilletFace, &nCrv, &apzCrv, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "sp_GetIntCrvFromFilletFace");
        for (mox::KxmAttribute* pzCrv : st_Take(nCrv, apzCrv)) {
            int nAdj = 0;
            mox::KxmAttribute** apzAdj = nullptr;
            if (sp_GetFilletIntCrvInfo(pzCrv, nullptr, nullptr, nullptr, nullptr, nullptr, &nAdj, &apzAdj, nullptr,
                                       nullptr, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 22, "sp_GetFilletIntCrvInfo");
            for (mox::KxmAttribute* pzAdj : st_Take(nAdj, apzAdj)) {
                AX_ELEMENT* apzAdjUvc[4] = {nullptr, nullptr, nullptr, nullptr};
                if (sp_GetFilletAdjacentSurfaceInfo(pzAdj, nullptr, nullptr, nullptr, nullptr, nullptr, apzAdjUvc,
                                                    nullptr) != 0)
                    return ax_Fail(acName, 23, "sp_GetFilletAdjacentSurfaceInfo");
                AX_ELEMENT* pzAdjFace = nullptr;
                if (apzAdjUvc[0] == nullptr || ax_GetUvcFace(apzAdjUvc[0], &pzAdjFace) != 0)
                    return ax_Fail(acName, 52, "ax_GetUvcFace");
                // The four uv curves form two pairs, 0 with 1 and 2 with 3. The pair wanted lies
                // on the neighbouring face; if uv curve 0 is already on the fillet face, the
                // second pair is taken, because the partner search below skips the uv curve it
                // starts from.
                AX_ELEMENT* apzPair[2] = {apzAdjUvc[0], apzAdjUvc[1]};
                if (pzAdjFace == pzFace) {
                    if (apzAdjUvc[2] == nullptr || apzAdjUvc[3] == nullptr)
                        return 0;
                    apzPair[0] = apzAdjUvc[2];
                    apzPair[1] = apzAdjUvc[3];
                }
                AX_ELEMENT* apzPartner[2] = {nullptr, nullptr};
                for (int i = 0; i < 2; ++i) {
                    if (apzPair[i] == nullptr)
                        return 0;
                    // Crosses the shared edge from the neighbour's uv curve to the fillet face's
                    // own use of it. With no such use the search ends with 0 and no terminal.
                    const int iRc = st_FindUvcRelated2ThisFace(apzPair[i], pzFace, &apzPartner[i]);
                    if (iRc < 0)
                        return 0;
                    if (iRc > 0)
                        return ax_Fail(acName, 51, "st_FindUvcRelated2ThisFace");
                }
                // The partners bound a stretch of the fillet's loop, and the edges just outside it
                // are the candidates. In a loop e4 e5 e6 e7 with both partners on e5, the step
                // back gives e4 and the step forward e6, so a search for e6 matches and one for e7
                // does not.
                AX_ELEMENT* pzPrev = nullptr;
                if (ax_GetUvcPrevInLoop(apzPartner[0], &pzPrev) != 0 || pzPrev == nullptr)
                    return ax_Fail(acName, 31, "ax_GetUvcPrevInLoop");
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetUvcNextInLoop(apzPartner[1], &pzNext) != 0 || pzNext == nullptr)
                    return ax_Fail(acName, 32, "ax_GetUvcNextInLoop");
                AX_ELEMENT* pzPrevEdge = nullptr;
                AX_ELEMENT* pzNextEdge = nullptr;
                if (ax_GetUvcEdge(pzPrev, &pzPrevEdge) != 0 || ax_GetUvcEdge(pzNext, &pzNextEdge) != 0)
                    return ax_Fail(acName, 24, "ax_GetUvcEdge");
                if (pzPrevEdge != pzEdge && pzNextEdge != pzEdge)
                    continue;
                int bAtStart = 0;
                const int iJudge = st_JudgeEdgeLocationWrtFilletFace(pzCrv, pzEdge, 0, &bAtStart);
                if (iJudge > 0)
                    return ax_Fail(acName, 41, "sp_GetInfoFilletFaceIntersectionEdge");
                // A negative verdict also ends as 41, but without a log entry from here. Guessing
                // an end instead could extend the curve at the wrong side.
                if (iJudge < 0)
                    return 41;
                // The flag is reduced to 0 or 1, and returning at the first match keeps the limit
                // of one terminal per use of the edge.
                pvzTerminal->push_back({pzCrv, static_cast<uint8_t>(bAtStart != 0 ? 1 : 0)});
                return 0;
            }
        }
        return 0;
    });
}

int st_FindUvcRelated2ThisFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFace, AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "st_FindUvcRelated2ThisFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzUvc != 0 && pzFace != 0 && ppzUvc != 0);
        *ppzUvc = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetEdgeAllUvc(st_EdgeOf(pzUvc), &n, &apz) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        for (AX_ELEMENT* pzOther : st_Take(n, apz)) {
            AX_ELEMENT* pzOtherFace = nullptr;
            // The uv curve must not find itself. Asked for the face it lies on, it gives -1 unless
            // that face uses the edge a second time, as at a seam, where the other use is
            // returned.
            if (pzOther == pzUvc)
                continue;
            if (ax_GetUvcFace(pzOther, &pzOtherFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            if (pzOtherFace == pzFace) {
                *ppzUvc = pzOther;
                return 0;
            }
        }
        return -1;
    });
}

int st_GetIntCrvTerminalConnector(mox::KxmAttribute* pzIntCrv, int bAtStart, mox::KxmAttribute** ppzConnector)
{
    static const char* const acName = "st_GetIntCrvTerminalConnector";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzIntCrv != 0 && ppzConnector != 0);
        *ppzConnector = nullptr;
        mox::KxmAttribute* pzStartRel = nullptr;
        mox::KxmAttribute* pzEndRel = nullptr;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   &pzStartRel, &pzEndRel, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvInfo");
        mox::KxmAttribute* pzRel = bAtStart != 0 ? pzStartRel : pzEndRel;
        // A missing relation is an error and not an empty answer: a curve connected only at its
        // start gives 0 for the start and 11 for the end.
        if (pzRel == nullptr)
            return ax_Fail(acName, 11, bAtStart != 0 ? "$StartConnectorRel" : "$EndConnectorRel");
        if (sp_GetFilletIntCrvConnectorRelInfo(pzRel, ppzConnector, nullptr, nullptr) != 0 || *ppzConnector == nullptr)
            return ax_Fail(acName, 12, "sp_GetFilletIntCrvConnectorRelInfo");
        return 0;
    });
}

// Looks at the two gaps in the face's loop, from the end of each side to the beginning of the
// other. With sides e4 and e5 in the loop e4 e5 e6 e7, the first gap is empty and the second holds
// e6 and e7; if these border two different discontinuous fillets, both are excluded.
int st_CheckFilletEndEdgeOutOfTarget(double dAngleTol, AX_ELEMENT* pzFilletFace, SP_END_EDGE_SET* psetExcluded)
{
    static const char* const acName = "st_CheckFilletEndEdgeOutOfTarget";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFilletFace != 0 && psetExcluded != 0);
        st_FilletFaceInfo zInfo;
        if (!st_ReadInfo(pzFilletFace, &zInfo))
            AX_RAISE("sp_GetInfoFilletFaceAttr");
        for (int i = 0; i < 2; ++i) {
            const std::vector<AX_ELEMENT*>& vThis = zInfo.avSide[i];
            const std::vector<AX_ELEMENT*>& vOther = zInfo.avSide[1 - i];
            if (vThis.empty() || vOther.empty())
                continue;
            AX_ELEMENT* pzFirst = nullptr;
            // Degenerate uv curves are stepped over, so an end that has collapsed to a point
            // counts as having no edge.
            if (ax_GetNonDegenUvcNextInLoop(vThis.back(), &pzFirst) != 0 || pzFirst == nullptr)
                AX_RAISE("ax_GetNonDegenUvcNextInLoop");
            // The sides touch here. Without this test the last uv curve would be the end of this
            // side, and the walk from first to last would run round the loop through the sides
            // themselves.
            if (pzFirst == vOther.front())
                continue;
            AX_ELEMENT* pzLast = nullptr;
            if (ax_GetNonDegenUvcPrevInLoop(vOther.front(), &pzLast) != 0 || pzLast == nullptr)
                AX_RAISE("ax_GetNonDegenUvcPrevInLoop");
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 1, &nUvc, &apzUvc) != 0)
                AX_RAISE("ax_GetAllUvcBetween2Uvc");
            const std::vector<AX_ELEMENT*> vpzEnd = st_Take(nUvc, apzUvc);
            // One uv curve has one face across its edge, so it cannot reach the two distinct
            // neighbours required below.
            if (vpzEnd.size() < 2)
                continue;
            std::vector<AX_ELEMENT*> vpzAdjacent;
            for (AX_ELEMENT* pzUvc : vpzEnd) {
                int bDiscont = 0;
                AX_ELEMENT* pzAdjacent = nullptr;
                if (st_GetAdjacentG1DiscontFilletFace(dAngleTol, zInfo.pzFace, pzUvc, &bDiscont, &pzAdjacent) != 0)
                    AX_RAISE("st_GetAdjacentG1DiscontFilletFace");
                // Neighbours are counted once each: two end edges against the same fillet face
                // make one entry, and the gap is then kept.
                if (bDiscont != 0 && pzAdjacent != nullptr &&
                    std::find(vpzAdjacent.begin(), vpzAdjacent.end(), pzAdjacent) == vpzAdjacent.end())
                    vpzAdjacent.push_back(pzAdjacent);
            }
            // The whole gap is excluded, including uv curves whose own neighbour is a plain face
            // or meets smoothly.
            if (vpzAdjacent.size() > 1)
                for (AX_ELEMENT* pzUvc : vpzEnd)
                    psetExcluded->insert(st_EdgeOf(pzUvc));
        }
        return 0;
    });
}

int st_GetAdjacentG1DiscontFilletFace(double dAngleTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc,
                                      int* pbIsG1DiscontEnd, AX_ELEMENT** ppzAdjacentFace)
{
    static const char* const acName = "st_GetAdjacentG1DiscontFilletFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The output pointers are checked before they are cleared. Clearing them ahead of the
        // other checks means that each early return of 0 below already reads as no discontinuous
        // fillet.
        if (!(pbIsG1DiscontEnd && ppzAdjacentFace))
            AX_RAISE("pbIsG1DiscontEnd && ppzAdjacentFace");
        *pbIsG1DiscontEnd = 0;
        *ppzAdjacentFace = nullptr;
        AX_CHECK(pzFace != 0 && pzUvc != 0);
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
        AX_ELEMENT* pzNeighbor = nullptr;
        if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
            AX_RAISE("sp_GetFaceNeighborAboutEdge");
        if (pzNeighbor == nullptr)
            return 0;
        AX_ELEMENT* pzNeighborFillet = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzNeighbor, &pzNeighborFillet) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        if (pzNeighborFillet == nullptr)
            return 0;
        st_FilletFaceInfo zInfo;
        if (!st_ReadInfo(pzNeighborFillet, &zInfo))
            AX_RAISE("sp_GetInfoFilletFaceAttr");
        // Expands each run of the neighbour's sides into its uv curves to see whether the edge is
        // among them. A list with fewer than two entries is skipped, as r + 1 stays unsigned and
        // never wraps.
        for (const std::vector<AX_ELEMENT*>& vSide : zInfo.avSide)
            for (size_t r = 0; r + 1 < vSide.size(); r += 2) {
                int nUvc = 0;
                AX_ELEMENT** apzUvc = nullptr;
                if (ax_GetAllUvcBetween2Uvc2(vSide[r], vSide[r + 1], 1, &nUvc, &apzUvc) != 0)
                    AX_RAISE("ax_GetAllUvcBetween2Uvc2");
                for (AX_ELEMENT* pzSideUvc : st_Take(nUvc, apzUvc))
                    if (st_EdgeOf(pzSideUvc) == pzEdge)
                        return 0;  // the two fillets meet side to side
            }
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dMin = 0.0;
        double dMax = 0.0;
        if (ax_CheckAngleBetweenSurfaces2(adTol, dAngleTol, pzEdge, &dMin, nullptr, nullptr, &dMax, nullptr,
                                          nullptr) != 0)
            AX_RAISE("ax_CheckAngleBetweenSurfaces2");
        // The factor converts radians to degrees, the unit of the tolerance. An angle of 1.5708
        // becomes about 90, which against a tolerance of 10 is discontinuous. The negated
        // comparison makes an angle equal to the tolerance, or one that is not a number, count as
        // discontinuous too.
        if (!(dMax * 57.29577951308232 < dAngleTol)) {
            *pbIsG1DiscontEnd = 1;
            *ppzAdjacentFace = pzNeighbor;
        }
        return 0;
    });
}

int st_CheckFilletFaceFailedAtBothEnds(AX_ELEMENT* pzFilletFace, const SP_END_EDGE_SET& setFailed, int* pbIsFailed)
{
    static const char* const acName = "st_CheckFilletFaceFailedAtBothEnds";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbIsFailed == nullptr)
            AX_RAISE("pbIsFailed");
        *pbIsFailed = 0;
        AX_CHECK(pzFilletFace != 0);
        st_FilletFaceInfo zInfo;
        if (!st_ReadInfo(pzFilletFace, &zInfo))
            AX_RAISE("sp_GetInfoFilletFaceAttr");
        // A missing end edge counts as not failed, so a fillet with only one end edge is never
        // given up.
        for (AX_ELEMENT* pzEdge : zInfo.apzEnd)
            if (pzEdge == nullptr || setFailed.count(pzEdge) == 0)
                return 0;
        double dEndLength = 0.0;
        for (AX_ELEMENT* pzEdge : zInfo.apzEnd) {
            AX_ELEMENT* pzCurve = nullptr;
            double dLength = 0.0;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ax_clcvln(pzCurve, &dLength) != 0)
                AX_RAISE("ax_clcvln");
            dEndLength += dLength;
        }
        // Only this loop is measured, so the edges of further loops, such as holes, do not raise
        // the threshold.
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(zInfo.pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInLoop");
        const std::vector<AX_ELEMENT*> vpzEdge = st_Take(nEdge, apzEdge);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The comparison is strict. End edges of 6 and 6 with sides of 4 and 4 give 12 against
        // half of 20, so the face is given up; with all four edges at 5 the sum of 10 equals the
        // half and the face is kept.
        double dLoopLength = 0.0;
        if (ax_GetEdgeArrayApxLength(adTol, static_cast<int>(vpzEdge.size()), vpzEdge.data(), &dLoopLength) != 0)
            AX_RAISE("ax_GetEdgeArrayApxLength");
        *pbIsFailed = dEndLength > 0.5 * dLoopLength ? 1 : 0;
        return 0;
    });
}
