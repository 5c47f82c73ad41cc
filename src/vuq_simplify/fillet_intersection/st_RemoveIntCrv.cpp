/*
 * Works in two passes: the first collects the curves, their connectors and whether each branch
 * curve is shared, the second deletes or detaches. The passes must not be mixed, because a deleted
 * curve can no longer be asked for its connectors and each deletion lowers the count of curves at
 * a connector. Connectors come last, since one can go only when no curve relation holds it any
 * more.
 */
#include "vuq_simplify/fillet_intersection/st_RemoveIntCrv.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    // A null array or a count of zero or less gives an empty range, so ap is not read.
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// Looks for the pointer value alone and does not read the attribute behind it; a curve missing
// from the list is no error.
void st_EraseFirst(std::vector<mox::KxmAttribute*>* pv, mox::KxmAttribute* pz)
{
    if (pv == nullptr)
        return;
    const auto it = std::find(pv->begin(), pv->end(), pz);
    if (it != pv->end())
        pv->erase(it);
}

// The linear search keeps duplicates out, so a connector between two curves, as C1 in C0 -> C1 ->
// C2, is handed to the deletion once and not again after it is gone.
void st_AddOnce(std::vector<mox::KxmAttribute*>* pv, mox::KxmAttribute* pz)
{
    if (pz != nullptr && std::find(pv->begin(), pv->end(), pz) == pv->end())
        pv->push_back(pz);
}

} // namespace

int st_RemoveIntCrv(AX_ELEMENT* pzFilletFace, std::vector<mox::KxmAttribute*>* pvpzIntCrv)
{
    static const char* const acName = "st_RemoveIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFilletFace != 0);
        int nSimple = 0;
        int nBranch = 0;
        mox::KxmAttribute** apzSimple = nullptr;
        mox::KxmAttribute** apzBranch = nullptr;
        if (sp_GetIntCrvFromFilletFace(pzFilletFace, &nSimple, &apzSimple, &nBranch, &apzBranch) != 0)
            AX_RAISE("sp_GetIntCrvFromFilletFace");
        const std::vector<mox::KxmAttribute*> vpzSimple = st_Take(nSimple, apzSimple);
        const std::vector<mox::KxmAttribute*> vpzBranch = st_Take(nBranch, apzBranch);

        // Every query runs before the first change.
        std::vector<mox::KxmAttribute*> vpzCon;
        for (mox::KxmAttribute* pzCrv : vpzSimple) {
            mox::KxmAttribute* apzEnd[2] = {nullptr, nullptr};
            // A simple curve whose connectors cannot be read is still deleted below; it just adds
            // no connector to the cleanup.
            if (sp_GetConnectorsFromFilletIntCrv(pzCrv, &apzEnd[0], &apzEnd[1]) == 0) {
                st_AddOnce(&vpzCon, apzEnd[0]);
                st_AddOnce(&vpzCon, apzEnd[1]);
            }
        }
        std::vector<bool> vbShared;
        AX_ELEMENT* pzCrv2 = nullptr;
        for (mox::KxmAttribute* pzCrv : vpzBranch) {
            mox::KxmAttribute* pzStart = nullptr;
            mox::KxmAttribute* pzEnd = nullptr;
            if (sp_GetConnectorsFromFilletIntCrv(pzCrv, &pzStart, &pzEnd) != 0)
                AX_RAISE("sp_GetConnectorsFromFilletIntCrv");
            // The count includes the branch curve itself: 1 means it is alone at its end, 2 that
            // one other curve meets it there.
            int nAtEnd = 0;
            if (sp_GetFilletIntCrvsFromConnector(pzEnd, &nAtEnd, nullptr) != 0)
                AX_RAISE("sp_GetFilletIntCrvsFromConnector");
            vbShared.push_back(nAtEnd >= 2);
            if (nAtEnd >= 2) {
                // Tried here and repeated below, so that a curve that cannot be converted fails
                // the call while nothing has changed yet.
                if (q3_GetAttributeQox2Attribute(pzCrv, &pzCrv2) != 0 || pzCrv2 == nullptr)
                    AX_RAISE("q3_GetAttributeQox2Attribute");
            } else {
                st_AddOnce(&vpzCon, pzStart);
                st_AddOnce(&vpzCon, pzEnd);
            }
        }

        for (mox::KxmAttribute* pzCrv : vpzSimple) {
            st_EraseFirst(pvpzIntCrv, pzCrv);
            mox::KxmAttribute* pzDelete = pzCrv;
            if (sp_DeleteFilletIntCrv(&pzDelete) != 0)
                ax_Fail(acName, 11, "sp_DeleteFilletIntCrv");
        }
        for (size_t i = 0; i < vpzBranch.size(); ++i) {
            mox::KxmAttribute* pzCrv = vpzBranch[i];
            if (vbShared[i]) {
                AX_ELEMENT* pzOut = pzFilletFace;
                // One element goes out and none comes in, which drops the face. The curve keeps
                // its connectors and its place in the running list.
                if (q3_GetAttributeQox2Attribute(pzCrv, &pzCrv2) != 0 || pzCrv2 == nullptr ||
                    ax_ReplaceElementPropertyWithKey(pzCrv2, "$FilletFaceAtSide", 1, &pzOut, 0, nullptr) != 0)
                    AX_RAISE("ax_ReplaceElementPropertyWithKey");
                continue;
            }
            st_EraseFirst(pvpzIntCrv, pzCrv);
            mox::KxmAttribute* pzDelete = pzCrv;
            if (sp_DeleteFilletIntCrv(&pzDelete) != 0)
                ax_Fail(acName, 12, "sp_DeleteFilletIntCrv");
        }
        // A connector whose every curve went would dangle; one that still holds
        // a relation answers -1 and stays.
        for (mox::KxmAttribute* pzCon : vpzCon) {
            mox::KxmAttribute* pzDelete = pzCon;
            if (sp_DeleteFilletIntCrvConnector(&pzDelete) > 0)
                ax_Fail(acName, 13, "sp_DeleteFilletIntCrvConnector");
        }
        return 0;
    });
}
