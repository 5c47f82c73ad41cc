/*
 * Binds version-2 body records to the mox entities behind them: comp rep, component and
 * occurrence. ax_addbdy looks for the id first and otherwise builds the whole chain for an empty
 * body; ax_AddBodyForQox3Element starts from an existing comp rep and has a record allocated only
 * for a polygon representation. Both end with the same links, body to occurrence and component
 * back to body, and that back link is how a later request finds the body again. Inner failures are
 * raised as exceptions, which the guard at the entry of a function turns into its return code.
 */
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"

#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_InitializeBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_BodyQox3Entity.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_ADDBDY_RC_QOX3 = 1, AX_ADDBDY_RC_NULL = 2, AX_ADDBDY_RC_EXCEPTION = 99 };

// A part component (type 3) holds a new body.
const int32_t AX_PART_COMPONENT = 3;

// Raises instead of returning null, so callers can chain on the result. It therefore has to be
// called inside a guard, as its callers here do.
mox::KxmSmartPtr<mox::KxmBody> st_KxmBodyOf(_AX_BODY* pzBody)
{
    mox::KxmSmartPtr<mox::KxmBody> pz;
    if (ax_GetBodyKxmBody(pzBody, &pz) != 0 || pz.IsNull())
        AX_RAISE("ax_GetBodyKxmBody");
    return pz;
}

// Id (0 or below stored as 0), type, loaded.
int st_InitBody(_AX_BODY* pzBody, int iId, int iBodyType)
{
    // The chain stops at the first setter that fails, so later values stay unset. An id of -4, for
    // example, is stored as 0.
    if (ax_setidx(pzBody, iId > 0 ? iId : 0) != 0 || ax_SetBodyType(pzBody, iBodyType) != 0 ||
        ax_SetBodyLoadF(pzBody, 1) != 0)
        return 1;
    return 0;
}

} // namespace

int ax_ResetBodyElements(_AX_BODY* pzBody)
{
    // A handle of another kind is refused with the same code and text as a null one, before any
    // list is touched.
    if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
        return ax_Fail("ax_ResetBodyElements", 1, "NULL pointer");
    if (ax_InitializeBody(pzBody, 1) != 0)
        return ax_Fail("ax_ResetBodyElements", 1, "ax_InitializeBody");
    return 0;
}

int ax_AllocateAndInitBodyForQox3CompRep(const KxmSmartPtr<mox::KxmCompRep>& pzRep, _AX_BODY** ppzBody, int bUnlinked,
                                         int iId)
{
    static const char* const acName = "ax_AllocateAndInitBodyForQox3CompRep";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADDBDY_RC_EXCEPTION), [&] {
        AX_CHECK(!pzRep.IsNull());
        AX_CHECK(ppzBody != 0);
        *ppzBody = nullptr;
        // Work goes on in a local pointer; the caller's output stays null until the body is
        // complete and listed.
        _AX_BODY* pzBody = nullptr;
        if (ax_AllocateBody(&pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_AllocateBody");
        // Tells the handler below how far the body got, because a listed body has to be removed in
        // a different way from a loose one.
        bool bInList = false;
        try {
            // The link is set before ax_InitializeBody, which receives the same flag and so is
            // told whether the body has a comp rep.
            if (bUnlinked == 0)
                st_KxmBodyOf(pzBody)->SetPairCompRep(pzRep);
            if (ax_InitializeBody(pzBody, bUnlinked) != 0)
                AX_RAISE("ax_InitializeBody");
            int iBodyId = iId;
            // The maximum is taken before the new body joins the list, so it does not count
            // itself. With 5 as the largest id the new one gets 6; a given id of 40 is used
            // unchanged.
            if (iBodyId <= 0) {
                int iMax = 0;
                if (ax_mxbdid(&iMax) != 0)
                    AX_RAISE("ax_mxbdid");
                iBodyId = iMax + 1;
            }
            if (st_InitBody(pzBody, iBodyId, -1) != 0)
                AX_RAISE("st_InitBody");
            // Joining the list comes last, so the model does not list a body that still lacks its
            // id, type or load flag.
            if (ax_PushBack(pzBody, ax_GetModel(), AX_LIST_MODEL_BODY) != 0)
                AX_RAISE("ax_PushBack");
            bInList = true;
        } catch (...) {
            // Out of the model again, whatever was reached.
            if (bInList)
                ax_DeleteQox2BodyCompulsory(&pzBody);
            else {
                mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
                // The KxmBody is fetched directly and not through st_KxmBodyOf, because a raise
                // here would skip the two frees below and replace the original error. The record
                // itself is freed last, since the steps before it still need it.
                if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) == 0 && !pzKxmBody.IsNull())
                    pzKxmBody->SetPairCompRep(nullptr);
                ax_FreeIndexInBody(pzBody);
                ax_FreeBody(&pzBody);
            }
            // Passed on so that the guard reports 99.
            throw;
        }
        *ppzBody = pzBody;
        return 0;
    });
}

// On failure *ppzBody is left as the caller had it, unlike in the allocation above, which nulls it
// first. On success the body is also the current one.
int ax_addbdy(int iId, int iBodyType, int /*iIgnored*/, _AX_BODY** ppzBody)
{
    static const char* const acName = "ax_addbdy";
    if (ppzBody == nullptr)
        return ax_Fail(acName, AX_ADDBDY_RC_NULL, "NULL pointer");
    // An id of 0 or below is no id: it names no body to give back.
    AX_ELEMENT* pzFound = nullptr;
    // A body that is found is returned unchanged: iBodyType is not applied to it.
    if (iId > 0 && ax_SearchElementById(0, AX_TYPE_BODY, iId, &pzFound) == 0 && pzFound != nullptr) {
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzFound));
        ax_SetCurrentBody(pzBody);
        *ppzBody = pzBody;
        return 0;
    }
    // Both are declared outside the guarded block so that the clean-up after a failure can see how
    // much was made.
    _AX_BODY* pzBody = nullptr;
    KxmSmartPtr<mox::KxmComponent> pzComponent;
    const bool bMade = KXU_GUARD_RC(acName, false, [&] {
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.Get() == nullptr)
            AX_RAISE("ax_GetModelQox3Model");
        const KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
        AX_CHECK(!pzModel.IsNull());
        pzComponent = pzModel->CreateComponent(AX_PART_COMPONENT);
        const KxmSmartPtr<mox::KxmCompRep> pzRep = vuq::KelCompRepImpl::CreateBrep(0);
        // The B-rep comp rep comes with its body already, so the body is fetched here and not
        // allocated.
        pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        AX_CHECK(pzBody != 0);
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
        const KxmSmartPtr<mox::KxmOccTree> pzTree = pzComponent->CreateOccTree(pzRep);
        AX_CHECK(!pzTree.IsNull());
        st_KxmBodyOf(pzBody)->SetPairOccurrence(pzTree->GetRootOccurrence());
        pzBody->pzQox3Entity->iRequireToCnvAttributeToV2 = 1;
        // The tree is attached to the model only once body and root occurrence are paired, so an
        // earlier failure leaves no tree in the model.
        pzModel->AttachOccTree(pzTree);
        // This back link lets ax_AddBodyForQox3Element recognise the component later and return
        // this body.
        pzComponent->SetElementLayerRecord(pzBody);
        return true;
    });
    if (!bMade) {
        // A half-made body leaves nothing behind: the component takes its
        // comp rep and, through the binding, the body along.
        if (!pzComponent.IsNull())
            KXU_GUARD_CLEAR(acName, "KxmElement::DeleteElement", [&] { pzComponent->DeleteElement(); });
        else if (pzBody != nullptr)
            ax_DeleteQox2BodyCompulsory(&pzBody);
        return ax_Fail(acName, AX_ADDBDY_RC_QOX3, "Failed to allocate QOX3 entities.");
    }
    if (st_InitBody(pzBody, iId, iBodyType) != 0)
        return ax_Fail(acName, AX_ADDBDY_RC_NULL, "st_InitBody");
    ax_SetCurrentBody(pzBody);
    *ppzBody = pzBody;
    return 0;
}

int ax_AddBodyForQox3Element(const KxmSmartPtr<mox::KxmCompRep>& pzRep, const KxmSmartPtr<mox::KxmOccurrence>& pzOcc,
                             _AX_BODY** ppzBody)
{
    static const char* const acName = "ax_AddBodyForQox3Element";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ADDBDY_RC_EXCEPTION), [&] {
        AX_CHECK(!pzRep.IsNull());
        AX_CHECK(!pzOcc.IsNull());
        AX_CHECK(ppzBody != 0);
        const KxmSmartPtr<mox::KxmOccurrence> pzOrgOcc = pzOcc->GetOriginalOccurrence();
        // The checks come before any allocation or linking, so a refused call changes nothing.
        // They also keep a body from being paired with an occurrence of a component other than the
        // comp rep's own.
        AX_CHECK(pzOrgOcc == pzOcc->GetOriginalConfiguredOccurrence());
        const KxmSmartPtr<mox::KxmComponent> pzComp = pzRep->GetOwnerComponent();
        AX_CHECK(!pzComp.IsNull());
        AX_CHECK(pzComp == pzOrgOcc->GetComponent());
        AX_ELEMENT* pzLinked = static_cast<AX_ELEMENT*>(pzComp->GetElementLayerRecord());
        // The component's record may be of another kind, so its type is tested before the cast;
        // only a body ends the call here.
        if (pzLinked != nullptr && pzLinked->m_eTypeSelf == AX_TYPE_BODY) {
            *ppzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzLinked));
            return 0;
        }
        _AX_BODY* pzBody = nullptr;
        if (pzRep->GetCompRepType() == mox::KxmCompRep::POLYGON_REP_TYPE) {
            // Linked, and with id 0, which asks for the next free number after the largest one.
            if (ax_AllocateAndInitBodyForQox3CompRep(pzRep, &pzBody, 0, 0) != 0)
                AX_RAISE("ax_AllocateAndInitBodyForQox3CompRep");
        } else {
            pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        }
        AX_CHECK(pzBody != 0);
        // Paired with the original occurrence, even when the caller passed one derived from it.
        st_KxmBodyOf(pzBody)->SetPairOccurrence(pzOrgOcc);
        pzComp->SetElementLayerRecord(pzBody);
        // The attributes are collected first, so creating the version-2 ones does not happen in
        // the middle of a walk over the scope's list.
        std::vector<KxmSmartPtr<mox::KxmAttribute>> vzAttr;
        for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : pzRep->OnGetChildScope()->GetAttributeList())
            vzAttr.push_back(pzAttr);
        // Ids follow list order from 1: index 0 gives id 1, index 1 gives id 2.
        for (size_t i = 0; i < vzAttr.size(); ++i)
            if (ax_CreateAttributeForQox3Attribute(static_cast<int>(i) + 1, vzAttr[i], pzBody, nullptr) != 0)
                AX_RAISE("ax_CreateAttributeForQox3Attribute");
        *ppzBody = pzBody;
        return 0;
    });
}
