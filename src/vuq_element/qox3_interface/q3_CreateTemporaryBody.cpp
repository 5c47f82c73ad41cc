/*
 * Builds a part component with one new B-rep body under a root key among the model's temporary
 * components, and deletes whatever such a key holds. Both entry points check their arguments, then
 * fetch the current model and work inside a guard that reports a raised failure as 99. Creation
 * refuses a key that already has members, because its rollback deletes everything under the key.
 * That rollback and the delete entry point share st_DeleteUnder, so bodies and components go in
 * the same order on both paths.
 */
#include "vuq_element/qox3_interface/q3_CreateTemporaryBody.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { Q3_TEMP_RC_ARGUMENT = 1, Q3_TEMP_RC_KEY_IN_USE = 2, Q3_TEMP_RC_EXCEPTION = 99 };

const int32_t Q3_PART_COMPONENT = 3;

// Raises instead of returning null, so callers use the result unchecked but must call it inside
// their guard.
KxmSmartPtr<mox::KxmModel> st_CurrentModel()
{
    mox::KxmModelSessionPtr pzSession;
    if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.Get() == nullptr)
        AX_RAISE("ax_GetModelQox3Model");
    const KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
    AX_CHECK(!pzModel.IsNull());
    return pzModel;
}

// The B-rep bodies of the components under the key.
std::vector<_AX_BODY*> st_BodiesUnder(mox::KxmModel* pzModel, const char* acRootKey)
{
    // Collected into a vector first, so that st_DeleteUnder does not walk the component list while
    // its deletes change it.
    std::vector<_AX_BODY*> vpzBody;
    for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : pzModel->GetTempCompRuhList(acRootKey)->CollectMembers()) {
        // This is the link that q3_CreateTemporaryBody stores near its end. A component without
        // one, or with a record of another type, is passed over here and left to the delete by
        // root key.
        AX_ELEMENT* pzLinked = static_cast<AX_ELEMENT*>(pzComponent->GetElementLayerRecord());
        if (pzLinked != nullptr && pzLinked->m_eTypeSelf == AX_TYPE_BODY)
            vpzBody.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzLinked)));
    }
    return vpzBody;
}

// Bodies first, so that the model's body list loses them; then whatever is
// left under the key, and the key itself.
void st_DeleteUnder(mox::KxmModel* pzModel, const char* acRootKey)
{
    // Read before any delete, since a delete changes which body is current. A failed query counts
    // as no current body.
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0)
        pzCurrent = nullptr;
    bool bWasCurrent = false;
    for (_AX_BODY* pzBody : st_BodiesUnder(pzModel, acRootKey)) {
        // Compared before the delete, and kept once true: if the second of three bodies is
        // current, the third does not reset the flag.
        bWasCurrent = bWasCurrent || pzBody == pzCurrent;
        _AX_BODY* p = pzBody;
        if (ax_DeleteBodyCompulsory(&p) != 0)
            AX_RAISE("ax_DeleteBodyCompulsory");
    }
    pzModel->DeleteTemporaryComponentByRootKey(acRootKey);
    // The delete makes another body current; none is, as none was chosen.
    if (bWasCurrent)
        ax_ClearCurrentBodyForVuqInternalUse();
}

} // namespace

int q3_CreateTemporaryBody(const char* acRootKey, _AX_BODY** ppzPart)
{
    static const char* const acName = "q3_CreateTemporaryBody";
    // Cleared ahead of the argument check, so every failure leaves the caller a null body, not an
    // old pointer.
    if (ppzPart != nullptr)
        *ppzPart = nullptr;
    if (acRootKey == nullptr || acRootKey[0] == '\0' || ppzPart == nullptr)
        return ax_Fail(acName, Q3_TEMP_RC_ARGUMENT, "NULL pointer");
    bool bKeyInUse = false;
    const int iRc = KXU_GUARD_RC(acName, static_cast<int>(Q3_TEMP_RC_EXCEPTION), [&] {
        const KxmSmartPtr<mox::KxmModel> pzModel = st_CurrentModel();
        // Must stay outside the try block: the rollback there would delete the components that
        // already use the key.
        if (pzModel->GetTempCompRuhList(acRootKey)->GetFirstRUH() != nullptr) {
            bKeyInUse = true;
            // The cast keeps the lambda's return type int, in line with its final return.
            return static_cast<int>(Q3_TEMP_RC_KEY_IN_USE);
        }
        try {
            const KxmSmartPtr<mox::KxmComponent> pzComponent =
                pzModel->CreateTemporaryComponent(acRootKey, Q3_PART_COMPONENT);
            const KxmSmartPtr<mox::KxmCompRep> pzRep = vuq::KelCompRepImpl::CreateBrep(0);
            _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
            AX_CHECK(pzBody != 0);
            pzComponent->GetComponentScope()->AddRepresentation(pzRep);
            // The component file of the part needs its tree; the model does not get it.
            const KxmSmartPtr<mox::KxmOccTree> pzTree = pzComponent->CreateOccTree(pzRep);
            AX_CHECK(!pzTree.IsNull());
            KxmSmartPtr<mox::KxmBody> pzKxmBody;
            if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0 || pzKxmBody.IsNull())
                AX_RAISE("ax_GetBodyKxmBody");
            pzKxmBody->SetPairOccurrence(pzTree->GetRootOccurrence());
            // From here on the rollback finds the body through this link and deletes it as a body,
            // before the component goes.
            pzComponent->SetElementLayerRecord(pzBody);
            // With a largest id of 12 the new body gets 13.
            int iMax = 0;
            if (ax_mxbdid(&iMax) != 0)
                AX_RAISE("ax_mxbdid");
            if (ax_setidx(pzBody, iMax + 1) != 0 || ax_SetBodyType(pzBody, -1) != 0 || ax_SetBodyLoadF(pzBody, 1) != 0)
                AX_RAISE("ax_setidx");
            *ppzPart = pzBody;
        } catch (...) {
            // The cleanup has a guard of its own, and the bare throw then passes the original
            // exception to the outer guard.
            KXU_GUARD_CLEAR(acName, "st_DeleteUnder", [&] { st_DeleteUnder(pzModel.Get(), acRootKey); });
            throw;
        }
        return 0;
    });
    if (bKeyInUse)
        return ax_Fail(acName, Q3_TEMP_RC_KEY_IN_USE, "root key in use");
    return iRc;
}

// Works on whatever the key holds, one component or several, whether or not q3_CreateTemporaryBody
// made them.
int q3_DeleteTemporaryComponent(const char* acRootKey)
{
    static const char* const acName = "q3_DeleteTemporaryComponent";
    if (acRootKey == nullptr)
        return ax_Fail(acName, Q3_TEMP_RC_ARGUMENT, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(Q3_TEMP_RC_EXCEPTION), [&] {
        const KxmSmartPtr<mox::KxmModel> pzModel = st_CurrentModel();
        // An unknown key gets an empty list here, which the delete drops again.
        st_DeleteUnder(pzModel.Get(), acRootKey);
        return 0;
    });
}
