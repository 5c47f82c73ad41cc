/*
 * Makes comp reps of type brep with a body bound to them, and moves the whole contents of one comp
 * rep into another. A new comp rep is given its type name, then its body, then the shared
 * operation, and a body that cannot be bound is deleted again. A move checks its arguments, loads
 * what is unloaded, moves the body's elements, the other children, the attributes and the aliases
 * in that order, and then unloads what it loaded. The list of loaded comp reps lives in a local
 * guard object, so a normal return and an exception both end in the unloading.
 */
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"

#include "vuq_element/brep_edit/body_marks/BodyOperation.h"
#include "vuq_element/brep_edit/copy_combine/ax_CombineAllBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <vector>

using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

// The version in which comp reps loaded for a move go back to their files.
const KutVersionInfo s_zUnloadVersion(3, 4, 0, 0);

// Loads an unloaded comp rep; true when it was unloaded. The data it came
// from stays with it, so that it can be written back the same way.
bool st_LoadIfUnloaded(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    // A comp rep that was loaded before the move gives false, so the caller does not register it
    // for unloading and it stays loaded.
    if (pzRep->IsLoadedInVuq())
        return false;
    std::unique_ptr<mox::KxmCompRepUnloadedData> pzData;
    pzRep->LoadTemporaryFile(&pzData);
    // Loading may hand back no data; then there is nothing to keep with the comp rep, but it still
    // counts as loaded here.
    if (pzData != nullptr)
        pzRep->StoreBrepDataAfterLoading(pzData);
    return true;
}

// Throwing form of the unloading, for Finish(); the guard's destructor calls the kernel function
// directly because it must not throw.
void st_UnloadAgain(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    if (ax_UnloadToTemporaryFileImpl(pzRep, s_zUnloadVersion) != 0)
        AX_RAISE("ax_UnloadToTemporaryFileImpl");
}

// The comp reps a move loaded for its work go back to their files on every
// way out, in the order they were loaded: Finish() throws the first failure
// (the others are still unloaded), after an exception a failure is only
// logged so that the first exception goes on.
class st_UnloadAgainGuard {
public:
    st_UnloadAgainGuard() = default;
    // A copy would hold the same comp reps and unload them a second time.
    st_UnloadAgainGuard(const st_UnloadAgainGuard&) = delete;
    st_UnloadAgainGuard& operator=(const st_UnloadAgainGuard&) = delete;
    ~st_UnloadAgainGuard()
    {
        // After a complete Finish() the list is empty and this loop does nothing. Otherwise it
        // holds the comp reps that Finish() never reached.
        for (const KxmSmartPtr<KxmCompRep>& pzRep : m_vzRep) {
            const int iRc = ax_UnloadToTemporaryFileImpl(pzRep, s_zUnloadVersion);
            if (iRc != 0)
                ax_ErrorClear("KelCompRepImpl::MoveAllContentsOfCompRep", iRc, "ax_UnloadToTemporaryFileImpl",
                              __FILE__, __LINE__);
        }
    }
    void Add(const KxmSmartPtr<KxmCompRep>& pzRep) { m_vzRep.push_back(pzRep); }
    void Finish()
    {
        while (!m_vzRep.empty()) {
            // Held by value, because the erase below destroys the list's own pointer while the
            // comp rep is still needed.
            const KxmSmartPtr<KxmCompRep> pzRep = m_vzRep.front();
            // Taken off the list before the unloading, so that a comp rep whose unloading throws
            // is not tried again by the destructor. With two comp reps and a failure on the first,
            // the destructor finds just the second.
            m_vzRep.erase(m_vzRep.begin());
            st_UnloadAgain(pzRep);
        }
    }

private:
    std::vector<KxmSmartPtr<KxmCompRep>> m_vzRep;
};

} // namespace

KxmSmartPtr<KxmCompRep> KelCompRepImpl::CreateBrep(int iBodyId)
{
    return KXU_GUARD("KelCompRepImpl::CreateBrep", [&] {
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.Get() == nullptr)
            AX_RAISE("ax_GetModelQox3Model");
        KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        AX_CHECK(!pzRep.IsNull());
        pzRep->PrepareChange();
        pzRep->SetCompRepTypeName("brep");
        _AX_BODY* pzBody = nullptr;
        // From here on the body is in the model's list, so a later failure has to take it out
        // explicitly; dropping the smart pointer is not relied on for that.
        if (ax_AllocateAndInitBodyForQox3CompRep(pzRep, &pzBody, 0, iBodyId) != 0)
            AX_RAISE("ax_AllocateAndInitBodyForQox3CompRep");
        try {
            SetBodyAndBodyOperation(pzRep, pzBody);
        } catch (...) {
            // The body joined the model's list: it leaves it again.
            ax_DeleteQox2BodyCompulsory(&pzBody);
            throw;
        }
        return pzRep;
    });
}

void KelCompRepImpl::SetBodyAndBodyOperation(const KxmSmartPtr<KxmCompRep>& pzCompRep, _AX_BODY* pzBody)
{
    KXU_GUARD("KelCompRepImpl::SetBodyAndBodyOperation", [&] {
        // Only the comp rep is checked; the body pointer is passed on as it is.
        AX_CHECK(!pzCompRep.IsNull());
        pzCompRep->SetBodyForVuqInternalUse(pzBody, BodyOperation::Instance());
    });
}

void KelCompRepImpl::MoveAllContentsOfCompRep(const KxmSmartPtr<KxmCompRep>& pzFromRep,
                                              const KxmSmartPtr<KxmCompRep>& pzToRep)
{
    KXU_GUARD("KelCompRepImpl::MoveAllContentsOfCompRep", [&] {
        if (pzFromRep.IsNull())
            AX_RAISE("! pzFromRep.IsNull()");
        if (pzToRep.IsNull())
            AX_RAISE("! pzToRep.IsNull()");
        // With one comp rep on both sides there is nothing to move, and returning here also avoids
        // loading it.
        if (pzFromRep == pzToRep)
            return;
        // Checked before the guard exists, so a refusal loads nothing. Only a B-rep source demands
        // a B-rep target; a source of another type may go into either.
        if (pzFromRep->GetCompRepType() == KxmCompRep::BREP_TYPE && pzToRep->GetCompRepType() != KxmCompRep::BREP_TYPE)
            AX_RAISE("pzToRep->GetCompRepType() == KelCompRep::BREP_TYPE");
        // Whatever happens below, what was unloaded is unloaded again.
        st_UnloadAgainGuard zUnload;
        if (st_LoadIfUnloaded(pzFromRep))
            zUnload.Add(pzFromRep);
        if (st_LoadIfUnloaded(pzToRep))
            zUnload.Add(pzToRep);

        if (pzFromRep->GetCompRepType() == KxmCompRep::BREP_TYPE) {
            // The bodies are fetched after the loading above. A null body is therefore found late,
            // and the guard then unloads again what was loaded.
            _AX_BODY* pzBodyFrom = KelElementCast::GetQox2Body(pzFromRep);
            _AX_BODY* pzBodyTo = KelElementCast::GetQox2Body(pzToRep);
            if (pzBodyFrom == nullptr || pzBodyTo == nullptr)
                AX_RAISE("pzBodyFrom != 0 && pzBodyTo != 0");
            if (ax_MoveElementsFromBodyToBody(pzBodyFrom, pzBodyTo) != 0)
                AX_RAISE("ax_MoveElementsFromBodyToBody");
        }

        // Gathered in a list of its own first, because removing a child changes the scope being
        // walked. B-rep elements are left out: they belong to the body move above.
        std::vector<KxmSmartPtr<mox::KxmCompRepChildElement>> vzOther;
        for (const KxmSmartPtr<mox::KxmCompRepChildElement>& pzChild :
             pzFromRep->GetCompRepScope()->GetChildElementList().CollectMembers())
            if (!pzChild.IsNull() && !pzChild->IsBrepElement())
                vzOther.push_back(pzChild);
        const KxmSmartPtr<mox::KxmCompRepScope> pzToScope = pzToRep->GetCompRepScope();
        for (const KxmSmartPtr<mox::KxmCompRepChildElement>& pzChild : vzOther) {
            // Each child leaves its old scope before it joins the new one, so it is never entered
            // in both.
            pzChild->RemoveFromOwnerCompRepScope();
            pzToScope->AddChildElement(pzChild);
        }

        // The same two passes as for the children: detaching while walking the attribute list
        // would change it underfoot.
        std::vector<KxmSmartPtr<mox::KxmAttribute>> vzAttr;
        for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : pzFromRep->OnGetChildScope()->GetAttributeList())
            vzAttr.push_back(pzAttr);
        const KxmSmartPtr<mox::KxmElementOwnerScope> pzToOwnerScope = pzToRep->OnGetChildScope();
        for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : vzAttr) {
            pzAttr->DetachFromElementOwner();
            pzToOwnerScope->AddAttribute(pzAttr);
        }

        pzToRep->MoveElementAliasForVuqInternalUse(KxmSmartPtr<mox::KxmElementOwner>(pzFromRep));

        // Called as the last step so that a failed unloading reaches the caller as an exception;
        // left to the destructor it would only be logged.
        zUnload.Finish();
    });
}

} // namespace vuq
