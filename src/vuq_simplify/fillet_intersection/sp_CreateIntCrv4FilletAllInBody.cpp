/*
 * Computes the intersection curves of the fillet faces of a body, or of a given list of fillets,
 * and leaves them as attributes in the model. The entry points meet in st_CreateIntCrvGeneral,
 * which puts the faces of the fillets in chain order, has a face list prepared, extends the
 * surfaces around fillet corners and then walks the list. The end connector of one face can become
 * the start of the next, so the list order matters. A face that fails is marked as a fillet corner
 * and remembered by id; its fillet is deleted only after the passes at corners and end edges.
 * Trouble with a single face is a warning, whereas a failed preparation or later pass ends the
 * run.
 */
#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"

#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_intersection/sp_CreateIntersectionCurve4FilletFace.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/st_CleanFilletAttributeAndMarkAsFilletCorner.h"
#include "vuq_simplify/fillet_intersection/st_CleanGapAtConnectorAllInBody.h"
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvAtFilletCornerAllInBody.h"
#include "vuq_simplify/fillet_intersection/st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody.h"
#include "vuq_simplify/fillet_intersection/st_UpdateNbfOfAdjSrf4Uvc.h"
#include "vuq_simplify/fillet_recognition/fillets/KspAutoRestoreRecheckFilletCorner.h"
#include "vuq_simplify/fillet_recognition/fillets/KspTuneUnhealedBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceConnectedFacesOfSameFilletInOrder.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

namespace {

// Lets a body go to the functions that take a general element. Only the pointer type changes, not
// the address.
AX_ELEMENT* AsElement(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// The arrays of the prepared face list, freed on every way out.
struct PreparedFaces {
    // Length of apzFace and aiDirection; aiFlag is read with the same index when it is there.
    int n = 0;
    AX_ELEMENT** apzFace = nullptr;
    int* aiDirection = nullptr;
    // May stay null, and then no face continues from the one before it. Nonzero at i allows face i
    // to start at the last end connector.
    int* aiFlag = nullptr;
    int nCorner = 0;
    AX_ELEMENT** apzCorner = nullptr;
    PreparedFaces() = default;
    // A copy would free the same four arrays a second time.
    PreparedFaces(const PreparedFaces&) = delete;
    PreparedFaces& operator=(const PreparedFaces&) = delete;
    ~PreparedFaces()
    {
        // ax_free wants the address of a void pointer, so it works on the loop's copy. The members
        // keep their old values, which does not matter as the object ends here.
        for (void* pv : {static_cast<void*>(apzFace), static_cast<void*>(aiDirection), static_cast<void*>(aiFlag),
                         static_cast<void*>(apzCorner)})
            ax_free(&pv);
    }
};

// A face whose computation failed gives up what it made before the failure:
// its curves, and the connectors they alone held.
void GiveUpCurves(int n, mox::KxmAttribute** apzIntCrv)
{
    // The warnings are logged under the caller's name, so 31 and 32 must stay different from the
    // numbers st_CreateIntCrvGeneral uses itself.
    static const char* const acName = "st_CreateIntCrvGeneral";
    for (int i = 0; i < n && apzIntCrv != nullptr; ++i) {
        mox::KxmAttribute* pzIntCrv = apzIntCrv[i];
        if (pzIntCrv == nullptr)
            continue;
        mox::KxmAttribute *pzStart = nullptr, *pzEnd = nullptr;
        // The connectors are reached through the curve and must be read before it is deleted. If
        // that fails the curve still goes, but its connectors are left alone.
        const bool bConnectors = sp_GetConnectorsFromFilletIntCrv(pzIntCrv, &pzStart, &pzEnd) == 0;
        // The address of a local copy is passed, so the array entry keeps its old pointer; the
        // caller may only free the array afterwards. If the deletion fails, the curve still holds
        // its connectors and they are not tried.
        if (sp_DeleteFilletIntCrv(&pzIntCrv) != 0) {
            ax_Warn(acName, 31, "sp_DeleteFilletIntCrv");
            continue;
        }
        if (!bConnectors)
            continue;
        // A connector still related to other curves answers -1 and stays.
        for (mox::KxmAttribute* pzCon : {pzStart, pzEnd}) {
            // With curves P to Q and Q to R, the first round deletes P while Q stays, being held
            // by the second curve; the second round then takes Q and R. A start connector handed
            // over from the previous face stays in the same way, as that face's curve holds it.
            if (pzCon != nullptr && sp_DeleteFilletIntCrvConnector(&pzCon) > 0)
                ax_Warn(acName, 32, "sp_DeleteFilletIntCrvConnector");
            // A closed curve has one connector at both ends; without this stop it would be deleted
            // twice.
            if (pzEnd == pzStart)
                break;
        }
    }
}

} // namespace

// Handles all fillets of the body and hands back no list: the curves are found afterwards as
// attributes in the body. Nonzero bRecheck recalculates the fillet corners first.
int sp_CreateIntCrv4FilletAllInBody2(_AX_BODY* pzBody, double dDistTol, double dTol2, double dAngleTol, int bRecheck)
{
    static const char* const acName = "sp_CreateIntCrv4FilletAllInBody2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        // Made whether or not a recheck is wanted, and declared outside the condition so that it
        // lives until the curves are computed. Moving it into the if would run its destructor
        // before the computation.
        vuq::KspAutoRestoreRecheckFilletCorner zRecheck(AsElement(pzBody), dDistTol, dTol2, dAngleTol);
        if (bRecheck != 0)
            zRecheck.RecalcCorner();
        // The -1 stands for all fillets of the body, not for an empty list.
        if (st_CreateIntCrvGeneral(dDistTol, dTol2, dAngleTol, pzBody, -1, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("st_CreateIntCrvGeneral");
        return 0;
    });
}

// The same computation without recalculating the corners beforehand.
int sp_CreateIntCrv4FilletAllInBody(_AX_BODY* pzBody, double dDistTol, double dTol2, double dAngleTol)
{
    return sp_CreateIntCrv4FilletAllInBody2(pzBody, dDistTol, dTol2, dAngleTol, 0);
}

// Handles the given fillets and returns their curves in an array the caller has to free. The body
// is taken from the first fillet alone, so the others must belong to the same one.
int sp_CreateIntCrv4Fillet(double dDistTol, double dTol2, double dAngleTol, int nFillet,
                           AX_ELEMENT* const* apzFillet, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv)
{
    static const char* const acName = "sp_CreateIntCrv4Fillet";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (papzIntCrv != nullptr)
            *papzIntCrv = nullptr;
        // An empty list is answered here with success and count 0. Passed on, a negative count
        // would be taken as a request for every fillet in the body.
        if (nFillet <= 0) {
            if (pnIntCrv != nullptr)
                *pnIntCrv = 0;
            return 0;
        }
        _AX_BODY* pzBody = nullptr;
        if (apzFillet == nullptr || ax_GetElementBody(apzFillet[0], &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 11, "ax_GetElementBody");
        if (st_CreateIntCrvGeneral(dDistTol, dTol2, dAngleTol, pzBody, nFillet, apzFillet, pnIntCrv, papzIntCrv) != 0)
            return ax_Fail(acName, 12, "st_CreateIntCrvGeneral");
        return 0;
    });
}

// A negative nFillet means all fillets of the body; otherwise apzFillet holds that many. Both
// outputs may be null, but the array is filled only if the count is asked for too. On a failure
// the curves made so far are not taken back.
int st_CreateIntCrvGeneral(double dDistTol, double dTol2, double dAngleTol, _AX_BODY* pzBody, int nFillet,
                           AX_ELEMENT* const* apzFillet, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv)
{
    static const char* const acName = "st_CreateIntCrvGeneral";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (papzIntCrv != nullptr)
            *papzIntCrv = nullptr;
        if (pzBody == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        AX_ELEMENT* const pzBodyElm = AsElement(pzBody);
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        {
            // Has a block of its own, so it is destroyed before the faces are ordered and does not
            // last through the computation.
            vuq::KspTuneUnhealedBody4Fillet zTune(pzBodyElm, dDistTol, dTol2, dAngleTol, true);
            zTune.Execute();
        }
        // Comes before the preparation, so that the face list is drawn from fillets whose faces
        // are already in chain order.
        if (st_OrderFacesInFilletInBody(pzBody, adTol, dAngleTol, nFillet, apzFillet) != 0)
            return ax_Fail(acName, 10, "st_OrderFacesInFilletInBody");
        PreparedFaces zPrepared;
        // An empty list is fine: the loop is skipped and the later passes still run. A list with
        // entries needs faces and directions, while the flags may be missing.
        if (sp_PrepareFilletInfo4Removal(pzBodyElm, nFillet, apzFillet, dDistTol, dTol2, dAngleTol, 1, &zPrepared.n,
                                         &zPrepared.apzFace, &zPrepared.aiDirection, &zPrepared.nCorner,
                                         &zPrepared.apzCorner, &zPrepared.aiFlag) != 0 ||
            zPrepared.n < 0 ||
            (zPrepared.n > 0 && (zPrepared.apzFace == nullptr || zPrepared.aiDirection == nullptr)))
            return ax_Fail(acName, 11, "sp_PrepareFilletInfo4Removal");
        // Done before any curve is computed, so that the intersections already meet the extended
        // neighbour surfaces. A failure costs only the extension, hence the warning.
        if (st_ExtendSurfaceAroundFilletCornerAllInBody(pzBody) != 0)
            ax_Warn(acName, 99, "st_ExtendSurfaceAroundFilletCornerAllInBody");

        std::vector<mox::KxmAttribute*> vpzIntCrv;
        // Ids rather than pointers, because the faces are looked up again after passes that work
        // on the body; one that is no longer found is passed over.
        std::set<int32_t> setFailedFace;
        AX_ELEMENT* pzPrevFillet = nullptr;
        mox::KxmAttribute* pzLastCon = nullptr;
        const int n = zPrepared.n;
        for (int i = 0; i < n; ++i) {
            // Only the answer 99 ends the run, and it does so as a failure.
            if (ax_UpdateProgressOfList(i, n, 0, 80) == 99)
                return ax_Fail(acName, 99, "ax_UpdateProgressOfList");
            if (ax_GetDebugLevel() > 3) {
                char acText[128];
                std::snprintf(acText, sizeof acText, " /Calculating intersection curves/ %" PRId32 "/%" PRId32,
                              static_cast<int32_t>(i + 1), static_cast<int32_t>(n));
                ax_ShowMessageString(0, 4, acText);
            }
            // The prepared list holds fillet face attributes, not faces; the face itself is
            // fetched from the attribute below.
            AX_ELEMENT* const pzFilletFace = zPrepared.apzFace[i];
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletFaceAttr(pzFilletFace, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0) {
                ax_Warn(acName, 2, "sp_GetInfoFilletFaceAttr");
                continue;
            }
            AX_ELEMENT* pzFillet = nullptr;
            if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) != 0) {
                ax_Warn(acName, 3, "sp_GetRelatedFilletAttr");
                continue;
            }
            // Take f0 and f1 of one fillet and f2 of another, with flags 0, 1, 1. f1 starts at the
            // end connector of f0, but f2 starts without one despite its flag, as the fillet
            // changed. If f0 failed, the connector is null and f1 starts afresh as well.
            const bool bContinue = pzFillet == pzPrevFillet && zPrepared.aiFlag != nullptr && zPrepared.aiFlag[i] != 0;
            mox::KxmAttribute* const pzStartCon = bContinue ? pzLastCon : nullptr;
            // Despite the names, these receive the number and the array of curves made for this
            // face.
            int nFace = 0;
            mox::KxmAttribute** apzFace = nullptr;
            mox::KxmAttribute* pzEndCon = nullptr;
            const int iRc = sp_CreateIntCrv4FilletFace(adTol, dDistTol, dAngleTol, pzFilletFace, pzStartCon,
                                                       zPrepared.aiDirection[i], &nFace, &apzFace, &pzEndCon);
            if (iRc == 0) {
                pzLastCon = pzEndCon;
                for (int k = 0; k < nFace && apzFace != nullptr; ++k)
                    if (apzFace[k] != nullptr)
                        vpzIntCrv.push_back(apzFace[k]);
            } else {
                ax_Warn(acName, iRc, "sp_CreateIntCrv4FilletFace");
                // The next face must not start at a connector of a failed one, which may be
                // deleted just below.
                pzLastCon = nullptr;
                // The curves of a failed face never enter vpzIntCrv, so the later passes and the
                // caller do not meet deleted ones.
                GiveUpCurves(nFace, apzFace);
                AX_ELEMENT* pzFailed = nullptr;
                if (sp_GetInfoFilletFaceAttr(pzFilletFace, &pzFailed, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr) != 0 ||
                    pzFailed == nullptr) {
                    ax_Warn(acName, 4, "sp_GetInfoFilletFaceAttr");
                } else {
                    // The face is about to become a corner, so its neighbours get the extension
                    // that the existing corners got before the loop.
                    if (st_ExtendSurfaceOfNeighborFaces(pzFailed) != 0)
                        ax_Warn(acName, 5, "st_ExtendSurfaceOfNeighborFaces");
                    int32_t iId = 0;
                    // Read before the attributes are changed. Without an id the face cannot be
                    // found again at the end, and its fillet is then not deleted on its account.
                    const bool bId = ax_getidx(pzFailed, &iId) == 0;
                    if (st_CleanFilletAttributeAndMarkAsFilletCorner(pzFilletFace, pzFailed) != 0)
                        ax_Warn(acName, 6, "st_CleanFilletAttributeAndMarkAsFilletCorner");
                    if (bId)
                        setFailedFace.insert(iId);
                    else
                        ax_Warn(acName, 7, "ax_getidx");
                }
            }
            // Frees just the array, after success and failure alike; the curves are attributes of
            // the model and live on.
            void* pv = apzFace;
            ax_free(&pv);
            pzPrevFillet = pzFillet;
        }

        if (st_ExtendIntCrvAtFilletCornerAllInBody(dDistTol, pzBody, &vpzIntCrv) != 0)
            return ax_Fail(acName, 12, "st_ExtendIntCrvAtFilletCornerAllInBody");
        // The switch governs both steps: without the extension at end edges the gaps at connectors
        // are not cleaned either. The set of failed faces goes in by address, so it must not be
        // evaluated before this pass.
        if (sp_GetFilletSwitchExtendAtEndEdge() != 0) {
            if (st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody(dDistTol, dAngleTol, pzBody, &vpzIntCrv,
                                                               &setFailedFace) != 0)
                return ax_Fail(acName, 13, "st_ExtendeUnconnectedIntCrvsAtEndEdgeAllInBody");
            if (st_CleanGapAtConnectorAllInBody(adTol, dDistTol, 0, pzBody, &vpzIntCrv) != 0)
                return ax_Fail(acName, 14, "st_CleanGapAtConnectorAllInBody");
        }

        if (!setFailedFace.empty()) {
            // The deletion waits until here because the face list may still hold other faces of
            // the same fillet while the loop runs. If two faces of one fillet failed, the first
            // deletes it, and a second lookup that yields no fillet is simply skipped.
            for (int32_t iId : setFailedFace) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                    continue;
                AX_ELEMENT* pzFillet = nullptr;
                if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) != 0 || pzFillet == nullptr)
                    continue;
                if (ax_delatr(&pzFillet) != 0)
                    ax_Warn(acName, 8, "ax_delatr");
            }
            // Runs once after the deletions, not per fillet, and only if some face failed.
            if (sp_CheckFilletInBody(pzBodyElm, dAngleTol) != 0)
                ax_Warn(acName, 9, "sp_CheckFilletInBody");
        }

        // Without curves the count is 0 and the array stays null. The count is set before the
        // allocation, so on a failure it says nothing about the array.
        if (pnIntCrv != nullptr) {
            *pnIntCrv = static_cast<int>(vpzIntCrv.size());
            if (papzIntCrv != nullptr && !vpzIntCrv.empty()) {
                void* pv = nullptr;
                if (ax_calloc(vpzIntCrv.size(), sizeof(mox::KxmAttribute*), &pv) != 0 || pv == nullptr)
                    return ax_Fail(acName, 21, "ax_calloc");
                mox::KxmAttribute** apzOut = static_cast<mox::KxmAttribute**>(pv);
                // Copies the pointers only: the caller owns the array, not the curves in it.
                for (size_t k = 0; k < vpzIntCrv.size(); ++k)
                    apzOut[k] = vpzIntCrv[k];
                *papzIntCrv = apzOut;
            }
        }
        return 0;
    });
}

// Replaces the faces of each fillet by the chain found from its first face, attached in chain
// order. A negative nFillet takes all fillets of the body, 0 does nothing, and null entries in the
// list are skipped.
int st_OrderFacesInFilletInBody(_AX_BODY* pzBody, const double adTol[3], double dAngleTol, int nFillet,
                                AX_ELEMENT* const* apzFillet)
{
    static const char* const acName = "st_OrderFacesInFilletInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<AX_ELEMENT*> vpzFillet;
        if (nFillet < 0) {
            int nAll = 0;
            AX_ELEMENT** apzAll = nullptr;
            if (sp_GetAllFilletAttrInBody(AsElement(pzBody), &nAll, &apzAll) != 0)
                AX_RAISE("sp_GetAllFilletAttrInBody");
            vpzFillet = rmfaces::TakeArray(nAll, apzAll);
        } else if (nFillet > 0) {
            if (apzFillet == nullptr)
                AX_RAISE("NULL pointer");
            vpzFillet.assign(apzFillet, apzFillet + nFillet);
        }
        for (AX_ELEMENT* pzFillet : vpzFillet) {
            if (pzFillet == nullptr)
                continue;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            if (sp_GetInfoFilletAttr(pzFillet, &nFace, &apzFace) != 0)
                AX_RAISE("sp_GetInfoFilletAttr");
            // Kept before the faces are detached: it supplies the start of the chain and the way
            // back if no chain is found.
            const std::vector<AX_ELEMENT*> vpzFace = rmfaces::TakeArray(nFace, apzFace);
            // Without a first face there is nothing to start a chain from, so the fillet stays as
            // it is.
            if (vpzFace.empty() || vpzFace[0] == nullptr)
                continue;
            // The fillet lets go of its faces first: the chain search takes
            // a face that is in a fillet already for done.
            int nUse = 0;
            AX_ELEMENT** apzUse = nullptr;
            if (ax_GetAllElement(pzFillet, AX_LIST_ATTRIBUTE_RELELEM, &nUse, &apzUse) != 0)
                AX_RAISE("ax_GetAllElement");
            // The uses are collected into an array first, since deleting them while walking the
            // fillet's own list would change that list underfoot.
            for (AX_ELEMENT* pzUse : rmfaces::TakeArray(nUse, apzUse))
                if (ax_delatu(pzUse) != 0)
                    AX_RAISE("ax_delatu");
            int nChain = 0;
            AX_ELEMENT** apzChain = nullptr;
            const int iChain =
                sp_GetFaceConnectedFacesOfSameFilletInOrder(adTol, dAngleTol, vpzFace[0], &nChain, &apzChain);
            // After a failed search the count is taken as 0, so that whatever the array holds is
            // not read as a chain.
            std::vector<AX_ELEMENT*> vpzChain = rmfaces::TakeArray(iChain == 0 ? nChain : 0, apzChain);
            // Without a chain the fillet keeps the faces it had, in their old
            // order, rather than none.
            if (iChain != 0 || vpzChain.empty()) {
                for (AX_ELEMENT* pzOld : vpzFace)
                    if (pzOld != nullptr && ax_AttachAttribute(pzOld, pzFillet) != 0)
                        AX_RAISE("ax_AttachAttribute");
                // Raised only once the old faces are back. Fillets handled earlier keep their new
                // order; later ones are not touched. A search that succeeds with an empty chain
                // goes on to the next fillet instead.
                if (iChain != 0)
                    AX_RAISE("sp_GetFaceConnectedFacesOfSameFilletInOrder");
                continue;
            }
            // The order of attaching carries the order of the chain. The fillet ends with exactly
            // these faces, even if they are not the set it had before.
            for (AX_ELEMENT* pzChainFace : vpzChain)
                if (ax_AttachAttribute(pzChainFace, pzFillet) != 0)
                    AX_RAISE("ax_AttachAttribute");
        }
        return 0;
    });
}

// Extends the neighbours of every fillet corner in the body. A corner that fails is logged and the
// rest still get their turn; only failing to list the corners fails the whole step.
int st_ExtendSurfaceAroundFilletCornerAllInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_ExtendSurfaceAroundFilletCornerAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nCorner = 0;
        AX_ELEMENT** apzCorner = nullptr;
        if (sp_GetAllFilletCornerAttrInBody(AsElement(pzBody), &nCorner, &apzCorner) != 0)
            return ax_Fail(acName, 11, "sp_GetAllFilletCornerAttrInBody");
        for (AX_ELEMENT* pzCorner : rmfaces::TakeArray(nCorner, apzCorner)) {
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletCornerAttr(pzCorner, &pzFace) != 0 || pzFace == nullptr) {
                ax_Warn(acName, 12, "sp_GetInfoFilletCornerAttr");
                continue;
            }
            if (st_ExtendSurfaceOfNeighborFaces(pzFace) != 0)
                ax_Warn(acName, 13, "st_ExtendSurfaceOfNeighborFaces");
        }
        return 0;
    });
}

// Works out one width from the face and extends its neighbours by it, edge by edge.
int st_ExtendSurfaceOfNeighborFaces(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ExtendSurfaceOfNeighborFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dWidth = 0.0;
        if (sp_CalcWidthOfNbf(adTol, pzFace, -1, &dWidth) != 0)
            AX_RAISE("sp_CalcWidthOfNbf");
        AX_ELEMENT* pzLoop = nullptr;
        // Only the edges of the first loop are followed; neighbours across inner loops are left
        // alone.
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("no outer loop");
        // The callback takes an integer as its data, so the address of the width travels in it.
        // That holds because the walk is over before dWidth goes out of scope.
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_ExtendSurfaceOfNeighborFaceAtUvc, 0,
                                reinterpret_cast<int64_t>(&dWidth)) != 0)
            AX_RAISE("ax_DoForAllWithData");
        return 0;
    });
}

// Called per uvc of the loop, with lWidth holding the address of a double. A neighbour that shares
// two edges with the face comes up twice, once for each edge.
int st_ExtendSurfaceOfNeighborFaceAtUvc(AX_ELEMENT* pzUvc, int64_t lWidth)
{
    static const char* const acName = "st_ExtendSurfaceOfNeighborFaceAtUvc";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const double* const pdWidth = reinterpret_cast<const double*>(lWidth);
        if (pdWidth == nullptr)
            AX_RAISE("NULL pointer");
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
            AX_RAISE("ax_GetUvcNextInEdge");
        // An edge without a second uvc has no neighbour; answering 0 lets the walk go on. Where
        // more than two meet, just the next one is followed.
        if (pzPartner == nullptr || pzPartner == pzUvc)
            return 0;
        AX_ELEMENT* pzNeighbor = nullptr;
        if (ax_GetUvcFace(pzPartner, &pzNeighbor) != 0 || pzNeighbor == nullptr)
            AX_RAISE("ax_GetUvcFace");
        // Fillet faces and fillet corners are not extended, only the faces around them. This also
        // covers a seam, where the partner leads back to the starting face: the callers here pass
        // a corner or a fillet face, which these tests turn away.
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzNeighbor, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        if (pzAttr != nullptr)
            return 0;
        if (sp_GetRelatedFilletCornerAttr(pzNeighbor, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletCornerAttr");
        if (pzAttr != nullptr)
            return 0;
        if (ax_stfcpu(pzNeighbor) != 0)
            AX_RAISE("ax_stfcpu");
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int bProhibited = 0;
        int abDetail[4] = {0, 0, 0, 0};
        // If the question cannot be answered the face counts as not prohibited. The details are
        // cleared too, as the failed call may have filled some of them.
        if (sp_IsFaceProhibited2BeExtended(pzNeighbor, &bProhibited, abDetail) != 0) {
            ax_Warn(acName, 1, "sp_IsFaceProhibited2BeExtended");
            bProhibited = 0;
            for (int& b : abDetail)
                b = 0;
        }
        // The partner, not pzUvc, is passed: it is the one that lies on the neighbour, so the
        // extension goes out over the shared edge.
        AX_ELEMENT* const apzUvc[1] = {pzPartner};
        if (sp_ExtendSurfaceOufOfUvcs3(adTol, dTol0, pzNeighbor, 1, apzUvc, *pdWidth, 1, 1, bProhibited ? 2 : 0,
                                       abDetail, nullptr) != 0)
            AX_RAISE("sp_ExtendSurfaceOufOfUvcs3");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzNeighbor, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("no outer loop");
        // The surface serves the whole face, so after the extension the update goes round the
        // neighbour's first loop and not just to the shared edge.
        if (ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_UpdateNbfOfAdjSrf4Uvc, 0) != 0)
            AX_RAISE("st_UpdateNbfOfAdjSrf4Uvc");
        return 0;
    });
}
