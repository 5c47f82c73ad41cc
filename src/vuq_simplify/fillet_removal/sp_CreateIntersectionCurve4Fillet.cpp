/*
 * Joins the edges along the sides of fillet faces, makes the intersection curves of fillet faces
 * as edges, and gathers the faces reached from a seed through shared edges. The joining first
 * collects vertex and face ids over the whole body and then looks each one up again, because the
 * joins edit the body in between. Both entry points for the curves lead into
 * st_CreateIntersectionCurveGeneral, which has the faces put in order, carries the end vertex of
 * one face's curves to the next, and runs two extension passes on the complete edge list. A
 * failure of one face or one join is logged and the loop goes on.
 */
#include "vuq_simplify/fillet_removal/sp_CreateIntersectionCurve4Fillet.h"

#include "vuq_simplify/fillet_intersection/sp_CreateIntersectionCurve4FilletFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"
#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"
#include "vuq_simplify/fillet_removal/st_ExtendIntersectionEdgeAtFilletCornerAllInBody.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// Raises instead of returning a code, so it belongs inside a KXU_GUARD_RC body such as the one in
// st_StoreVertexIdAtSide.
int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t iId = -1;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// The arrays a call hands back, freed on every way out.
struct FreeOnExit {
    // These are copies of the pointers, so the list has to be filled after the call that writes
    // them; filled earlier it would hold the nulls they start with.
    std::vector<void*> vp;
    ~FreeOnExit()
    {
        for (void* p : vp)
            ax_free(&p);
    }
};

} // namespace

// Each side of the fillet face is a list of parts, and each part a run of uv curves known by its
// first and last. Both sets are added to and not cleared, so one pair of sets can gather a whole
// body.
int st_StoreVertexIdAtSide(AX_ELEMENT* pzFilletFace, std::set<int32_t>* pzVertexIds, std::set<int32_t>* pzFaceIds)
{
    return KXU_GUARD_RC("st_StoreVertexIdAtSide", 99, [&] {
        AX_CHECK(pzVertexIds != nullptr && pzFaceIds != nullptr);
        AX_ELEMENT* pzFace = nullptr;
        int anPart[2] = {0, 0};
        AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        const int iRc = sp_GetInfoFilletFaceAttr(pzFilletFace, &pzFace, nullptr, nullptr, nullptr, nullptr, &anPart[0],
                                                 &aapzPart[0], &anPart[1], &aapzPart[1], apzEnd);
        // Set up before the return code is tested, so that arrays handed back by a failing call
        // are freed as well.
        FreeOnExit zFree;
        zFree.vp = {aapzPart[0], aapzPart[1]};
        if (iRc != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr");
        // Entered before the parts are read: if a part fails below, the caller still has this face
        // presumed again.
        pzFaceIds->insert(st_Id(pzFace));
        for (int iSide = 0; iSide < 2; ++iSide) {
            for (int iPart = 0; iPart < anPart[iSide]; ++iPart) {
                // Parts are stored as pairs: part 0 at entries 0 and 1, part 1 at entries 2 and 3.
                AX_ELEMENT* pzFirst = aapzPart[iSide][2 * iPart];
                AX_ELEMENT* pzLast = aapzPart[iSide][2 * iPart + 1];
                const std::vector<AX_ELEMENT*> vpzUvc =
                    st_Collect("ax_GetAllUvcBetween2Uvc", [&](int* pn, AX_ELEMENT*** papz) {
                        return ax_GetAllUvcBetween2Uvc(pzFirst, pzLast, pn, papz);
                    });
                // The vertices between the part's edges; not its two ends.
                for (size_t i = 0; i + 1 < vpzUvc.size(); ++i) {
                    // Three uv curves give two vertices and a single one gives none. The bound is
                    // written i + 1 < size() because size() - 1 would wrap round on an empty list.
                    AX_ELEMENT* pzVertex = nullptr;
                    if (ax_GetUvcInfoInLoop(vpzUvc[i], nullptr, nullptr, nullptr, &pzVertex, nullptr, nullptr) != 0 ||
                        pzVertex == nullptr)
                        AX_RAISE("ax_GetUvcInfoInLoop");
                    pzVertexIds->insert(st_Id(pzVertex));
                }
            }
        }
        return 0;
    });
}

// Works in two passes, ids first and edits after, so no handle from the attribute list is used
// once the first join has changed the body.
int st_ConnectFilletSideEdgesInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol)
{
    static const char* const acName = "st_ConnectFilletSideEdgesInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        const std::vector<AX_ELEMENT*> vpzAttr =
            st_Collect("sp_GetAllFilletFaceAttrInBody", [&](int* pn, AX_ELEMENT*** papz) {
                return sp_GetAllFilletFaceAttrInBody(pzBody, pn, papz);
            });
        std::set<int32_t> zVertexIds, zFaceIds;
        // A face that fails here is logged and passed over; ids it had already added stay in the
        // sets.
        for (AX_ELEMENT* pzAttr : vpzAttr)
            if (st_StoreVertexIdAtSide(pzAttr, &zVertexIds, &zFaceIds) != 0)
                ax_ErrorClear(acName, 1, "st_StoreVertexIdAtSide", __FILE__, __LINE__);
        _AX_BODY* pzBodyRecord = reinterpret_cast<_AX_BODY*>(pzBody);
        // The flag is the switch inverted: 1 while AX_SW_BREAK_CUSP_IN_UVC is 0, and 0 for every
        // other value.
        const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
        for (const int32_t iId : zVertexIds) {
            AX_ELEMENT* pzVertex = nullptr;
            // Earlier joins in this loop may have changed the body, so an id that finds no vertex
            // is skipped without a log entry.
            if (ax_SearchElementByIdInBody(pzBodyRecord, AX_TYPE_VERTEX, iId, &pzVertex) != 0 || pzVertex == nullptr)
                continue;
            int bConnected = 0;
            if (ax_Connect2Curves(pzVertex, 10.0, 1, 0, 1, 1, 1, 1, 0, bBuildUv, 0, &bConnected, nullptr) != 0)
                ax_ErrorClear(acName, 2, "ax_Connect2Curves", __FILE__, __LINE__);
        }
        // The joined faces' sides changed: their attributes are made again.
        for (const int32_t iId : zFaceIds) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(pzBodyRecord, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            int bFillet = 0;
            if (sp_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, &bFillet, nullptr, nullptr, nullptr) != 0)
                ax_ErrorClear(acName, 3, "sp_PresumeFaceToBeFillet", __FILE__, __LINE__);
        }
        return 0;
    });
}

// The outputs are written at the very end, so on every failing return they hold what the caller
// put there, except that *papzEdge is already null when the allocation fails.
int st_CreateIntersectionCurveGeneral(double dTol, double dMaxRadius, double dAngleTol, AX_ELEMENT* pzBody,
                                      int nFillet, AX_ELEMENT* const* apzFillet, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    static const char* const acName = "st_CreateIntersectionCurveGeneral";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        int nOrdered = 0, nCorner = 0;
        AX_ELEMENT** apzOrdered = nullptr;
        AX_ELEMENT** apzCorner = nullptr;
        int* aiDirection = nullptr;
        FreeOnExit zFree;
        // nFillet and apzFillet go through unchanged, which is how the -1 and null of the
        // whole-body call reach the preparation.
        const int iPrepared = sp_PrepareFilletInfo4Removal(pzBody, nFillet, apzFillet, dTol, dMaxRadius, dAngleTol, 1,
                                                           &nOrdered, &apzOrdered, &aiDirection, &nCorner, &apzCorner,
                                                           nullptr);
        zFree.vp = {apzOrdered, aiDirection, apzCorner};
        if (iPrepared != 0)
            return ax_Fail(acName, 11, "sp_PrepareFilletInfo4Removal");
        std::vector<AX_ELEMENT*> vpzEdge;
        AX_ELEMENT* pzPrevEnd = nullptr;  // the end vertex of the previous face's curves
        for (int i = 0; i < nOrdered; ++i) {
            // The faces take the progress from 0 to 80; the answer 99 is the user's interruption
            // and ends the run.
            if (ax_UpdateProgressOfList(i, nOrdered, 0, 80) == 99)
                return ax_Fail(acName, 99, "ax_UpdateProgressOfList");
            int nFaceEdge = 0;
            AX_ELEMENT** apzFaceEdge = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            // Without a direction array each face gets direction 0.
            const int iRc =
                sp_CreateIntersectionCurve4FilletFace(adTol, dTol, dAngleTol, apzOrdered[i], pzPrevEnd,
                                                      aiDirection != nullptr ? aiDirection[i] : 0, &nFaceEdge,
                                                      &apzFaceEdge, &pzEnd);
            // Taken over before the return code is looked at, so the array is not lost when the
            // face failed.
            const std::vector<AX_ELEMENT*> vpzFaceEdge = st_Take(nFaceEdge, apzFaceEdge);
            if (iRc != 0) {
                ax_ErrorClear(acName, 2, "sp_CreateIntersectionCurve4FilletFace", __FILE__, __LINE__);
                // A failed face adds no edges and leaves pzPrevEnd alone: if the second of three
                // faces fails, the third is given the end vertex of the first.
                continue;
            }
            pzPrevEnd = pzEnd;
            vpzEdge.insert(vpzEdge.end(), vpzFaceEdge.begin(), vpzFaceEdge.end());
        }
        // Both extensions take the list by address and work over the whole body, so they come
        // after the last face and before the list is copied out; corners go first, end edges
        // second.
        if (st_ExtendIntersectionEdgeAtFilletCornerAllInBody(pzBody, &vpzEdge) != 0)
            return ax_Fail(acName, 12, "st_ExtendIntersectionEdgeAtFilletCornerAllInBody");
        if (st_ExtendeUnconnectedIntersectionEdgeAtEndEdgeAllInBody(pzBody, &vpzEdge) != 0)
            return ax_Fail(acName, 13, "st_ExtendeUnconnectedIntersectionEdgeAtEndEdgeAllInBody");
        if (pnEdge != nullptr) {
            // The array is handed out only together with a count; a caller passing a null pnEdge
            // gets neither.
            if (papzEdge != nullptr) {
                *papzEdge = nullptr;
                // An empty result is a null array with count 0, which also avoids allocating zero
                // bytes.
                if (!vpzEdge.empty()) {
                    void* pv = nullptr;
                    if (ax_calloc(vpzEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                        return ax_Fail(acName, 21, "ax_calloc");
                    *papzEdge = static_cast<AX_ELEMENT**>(pv);
                    std::copy(vpzEdge.begin(), vpzEdge.end(), *papzEdge);
                }
            }
            *pnEdge = static_cast<int>(vpzEdge.size());
        }
        return 0;
    });
}

int sp_CreateIntersectionCurve4Fillet(double dTol, double dMaxRadius, double dAngleTol, int nFillet,
                                      AX_ELEMENT* const* apzFillet, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    static const char* const acName = "sp_CreateIntersectionCurve4Fillet";
    // This has to return here: a count below 0 passed on would mean every fillet of the body to
    // st_CreateIntersectionCurveGeneral. *papzEdge is not touched on this way out.
    if (nFillet < 1) {
        if (pnEdge != nullptr)
            *pnEdge = 0;
        return 0;
    }
    if (apzFillet == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    // The body is taken from the first fillet alone, so all the fillets handed in have to belong
    // to that one body.
    if (ax_GetElementBody(apzFillet[0], &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    if (st_CreateIntersectionCurveGeneral(dTol, dMaxRadius, dAngleTol, reinterpret_cast<AX_ELEMENT*>(pzBody), nFillet,
                                          apzFillet, pnEdge, papzEdge) != 0)
        return ax_Fail(acName, 12, "st_CreateIntersectionCurveGeneral");
    return 0;
}

int sp_CreateIntersectionCurve4FilletInBody(double dTol, double dMaxRadius, double dAngleTol, AX_ELEMENT* pzBody,
                                            int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return st_CreateIntersectionCurveGeneral(dTol, dMaxRadius, dAngleTol, pzBody, -1, nullptr, pnEdge, papzEdge);
}

// A breadth-first walk: the frontier holds the edges of the faces added in the last round. With
// faces seed, A and B in a row, round one adds A, round two adds B, and round three adds nothing
// and leaves the frontier empty.
int st_CollectTopologicallyConnectedFaces(AX_ELEMENT* pzBody, AX_ELEMENT* pzSeed, std::set<AX_ELEMENT*>* pzFaces)
{
    return KXU_GUARD_RC("st_CollectTopologicallyConnectedFaces", 99, [&] {
        AX_CHECK(pzFaces != nullptr && pzSeed != nullptr);
        // The set doubles as the visited mark. Faces the caller left in it are not walked through,
        // so it should come in empty if the whole connected part is wanted.
        pzFaces->insert(pzSeed);
        std::vector<AX_ELEMENT*> vpzFrontier = st_Collect(
            "ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzSeed, pn, papz); });
        int nBodyFace = 0;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nBodyFace, nullptr) != 0)
            AX_RAISE("ax_GetAllElement");
        // Each round adds a face or ends, so the body's face count bounds it.
        for (int iRound = 0; iRound < nBodyFace && !vpzFrontier.empty(); ++iRound) {
            std::vector<AX_ELEMENT*> vpzNext;
            for (AX_ELEMENT* pzEdge : vpzFrontier) {
                for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetEdgeAllFace(pzEdge, pn, papz);
                     })) {
                    // An edge may stand in the frontier twice, once from each of its faces; this
                    // test makes the repeat harmless.
                    if (!pzFaces->insert(pzFace).second)
                        continue;
                    const std::vector<AX_ELEMENT*> vpzEdge =
                        st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                            return ax_CollectAllEdgeInFace(pzFace, pn, papz);
                        });
                    vpzNext.insert(vpzNext.end(), vpzEdge.begin(), vpzEdge.end());
                }
            }
            vpzFrontier.swap(vpzNext);
        }
        return 0;
    });
}
