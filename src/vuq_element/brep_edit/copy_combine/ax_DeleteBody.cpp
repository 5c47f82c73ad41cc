#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"

#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/copy_combine/ax_IsEmptyBody.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_FreePreviewInBody.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_DELBDY_RC_NULL = 1,
    AX_DELBDY_RC_EMPTY_TEST = 11,
    AX_DELBDY_RC_INSTANCE_TEST = 12,
    AX_DELBDY_RC_LIST = 13,
    AX_DELBDY_RC_INDEX = 15,
    AX_DELBDY_RC_PREVIEW = 16,
    AX_DELBDY_RC_QOX3 = 17,
    AX_DELBDY_RC_EXCEPTION = 99,
};

KxmSmartPtr<mox::KxmCompRep> st_CompRepOf(_AX_BODY* pzBody)
{
    KxmSmartPtr<mox::KxmCompRep> pzRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
        AX_RAISE("ax_GetBodyQox3CompRep");
    return pzRep;
}

// 0 to delete; -1 not empty (only when not compulsory and with a comp
// rep); -2 an assembly instance uses it; 11, 12 a test failed.
int st_VerifyBodyEmptyToBeDeleted(const char* acName, _AX_BODY* pzBody, bool bCompulsory)
{
    if (!bCompulsory && !st_CompRepOf(pzBody).IsNull()) {
        int bEmpty = 0;
        if (ax_IsEmptyBody(pzBody, &bEmpty) != 0)
            return ax_Fail(acName, AX_DELBDY_RC_EMPTY_TEST, "ax_IsEmptyBody");
        if (!bEmpty)
            return AX_DELETE_BODY_NOT_EMPTY;
    }
    int nInstance = 0;
    AX_ELEMENT** apzInstance = nullptr;
    if (ax_GetBodyInstances(pzBody, &nInstance, &apzInstance) != 0)
        return ax_Fail(acName, AX_DELBDY_RC_INSTANCE_TEST, "ax_GetBodyInstances");
    void* pv = apzInstance;
    ax_free(&pv);
    return nInstance > 0 ? static_cast<int>(AX_DELETE_BODY_IN_USE) : 0;
}

// Whether the record still stands in the model's body list (compared as
// an address only).
bool st_IsBodyOfModel(const _AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(ax_GetModel(), AX_LIST_MODEL_BODY, &n, &apz) != 0)
        return false;
    bool bFound = false;
    for (int i = 0; i < n && !bFound; ++i)
        bFound = static_cast<const void*>(apz[i]) == static_cast<const void*>(pzBody);
    void* pv = apz;
    ax_free(&pv);
    return bFound;
}

// The comp rep, its component and the body no longer point at each other.
void st_DetachBodyQox3CompRep(_AX_BODY* pzBody)
{
    const KxmSmartPtr<mox::KxmCompRep> pzRep = st_CompRepOf(pzBody);
    if (pzRep.IsNull())
        return;
    const KxmSmartPtr<mox::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
    if (!pzComponent.IsNull() && pzComponent->GetElementLayerRecord() == pzBody)
        pzComponent->SetElementLayerRecord(nullptr);
    // A comp rep that still held the record would hold it freed.
    if (pzRep->GetBodyForVuqInternalUse() == pzBody)
        pzRep->SetBodyForVuqInternalUse(nullptr, nullptr);
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) == 0 && !pzKxmBody.IsNull())
        pzKxmBody->SetPairCompRep(nullptr);
}

int st_DeleteQox2Body(const char* acName, _AX_BODY** ppzBody, bool bCompulsory)
{
    if (ppzBody == nullptr || *ppzBody == nullptr || (*ppzBody)->m_eTypeSelf != AX_TYPE_BODY)
        return ax_Fail(acName, AX_DELBDY_RC_NULL, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELBDY_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = *ppzBody;
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0) {
            erClear();
            pzCurrent = nullptr;
        }
        int iRc = st_VerifyBodyEmptyToBeDeleted(acName, pzBody, bCompulsory);
        if (iRc != 0)
            return iRc;
        if (!KXU_GUARD_RC(acName, false, [&] {
                st_DetachBodyQox3CompRep(pzBody);
                return true;
            }))
            return ax_Fail(acName, 11, "st_DetachBodyQox3CompRep");
        if (ax_RemoveBodyTempDataFiles(pzBody) != 0)
            ax_Warn(acName, 0, "ax_RemoveBodyTempDataFiles");
        int fEmpty = 0;
        if (ax_RemoveFromList(pzBody, AX_LIST_MODEL_BODY, &fEmpty) != 0)
            return ax_Fail(acName, AX_DELBDY_RC_LIST, "ax_RemoveFromList");
        // Its primitives and histories go with it.
        if (ax_FreeBodyPrimitivesAndHistories(pzBody) != 0)
            return ax_Fail(acName, AX_DELBDY_RC_INDEX, "ax_FreeBodyPrimitivesAndHistories");
        if (ax_FreeIndexInBody(pzBody) != 0)
            return ax_Fail(acName, AX_DELBDY_RC_INDEX, "ax_FreeIndexInBody");
        if (ax_FreePreviewInBody(pzBody) != 0)
            return ax_Fail(acName, AX_DELBDY_RC_PREVIEW, "ax_FreePreviewInBody");
        if (ax_DeleteBodyQox3Element(pzBody) != 0)
            return ax_Fail(acName, AX_DELBDY_RC_QOX3, "ax_DeleteBodyQox3Element");
        ax_FreeBody(ppzBody);
        *ppzBody = nullptr;
        if (pzCurrent == pzBody) {
            AX_ELEMENT* pzFirst = nullptr;
            if (!fEmpty && ax_GetFirstElement(ax_GetModel(), AX_LIST_MODEL_BODY, &pzFirst) == 0 && pzFirst != nullptr)
                ax_SetCurrentBody(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzFirst)));
            else {
                // No body left: no current body, and no current body id.
                ax_ClearCurrentBodyForVuqInternalUse();
                *ax_GetCurrentBodyIdPtr() = 0;
            }
        }
        return 0;
    });
}

int st_DeleteBody(const char* acName, _AX_BODY** ppzBodyIn, bool bCompulsory)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELBDY_RC_EXCEPTION), [&] {
        AX_CHECK(ppzBodyIn != 0);
        AX_CHECK(*ppzBodyIn != 0);
        _AX_BODY* pzBody = *ppzBodyIn;
        AX_CHECK(pzBody->m_eTypeSelf == AX_TYPE_BODY);
        int iRc = st_VerifyBodyEmptyToBeDeleted(acName, pzBody, bCompulsory);
        if (iRc != 0) {
            ax_Warn(acName, iRc, iRc == AX_DELETE_BODY_IN_USE ? "used by an assembly instance"
                                       : iRc == AX_DELETE_BODY_NOT_EMPTY ? "not empty"
                                                                          : "st_VerifyBodyEmptyToBeDeleted");
            return iRc;
        }
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent == nullptr) {
            erClear();
            ax_SetCurrentBody(pzBody);
        }
        if ((iRc = ax_ElmDependentAttr(pzBody)) != 0)
            return ax_Fail(acName, iRc, "ax_ElmDependentAttr");
        const KxmSmartPtr<mox::KxmCompRep> pzRep = st_CompRepOf(pzBody);
        if (pzRep.IsNull()) {
            if ((iRc = st_DeleteQox2Body(acName, ppzBodyIn, bCompulsory)) != 0)
                return iRc;
            return 0;
        }
        const int32_t eType = pzRep->GetCompRepType();
        const KxmSmartPtr<mox::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
        if (!pzComponent.IsNull())
            pzComponent->DeleteElement();
        else
            pzRep->DeleteElement();
        if (eType == mox::KxmCompRep::POLYGON_REP_TYPE) {
            if ((iRc = st_DeleteQox2Body(acName, ppzBodyIn, true)) != 0)
                return iRc;
        } else if (st_IsBodyOfModel(pzBody)) {
            // The binding did not take the body along: it is still there.
            AX_RAISE("the body was not deleted with its comp rep");
        }
        *ppzBodyIn = nullptr;
        return 0;
    });
}

} // namespace

int ax_DeleteBody(_AX_BODY** ppzBody)
{
    return st_DeleteBody("ax_DeleteBody", ppzBody, false);
}

int ax_DeleteBodyCompulsory(_AX_BODY** ppzBody)
{
    return st_DeleteBody("ax_DeleteBodyCompulsory", ppzBody, true);
}

int ax_DeleteQox2Body(_AX_BODY** ppzBody)
{
    return st_DeleteQox2Body("ax_DeleteQox2Body", ppzBody, false);
}

int ax_DeleteQox2BodyCompulsory(_AX_BODY** ppzBody)
{
    return st_DeleteQox2Body("ax_DeleteQox2BodyCompulsory", ppzBody, true);
}
