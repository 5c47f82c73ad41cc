/*
 * Gathers comparison attributes from three places: the model-wide list, the current occurrence
 * tree of each component, and the comp reps in each component's scope. A set of legacy handles
 * merges them, and the filtering functions then pick out the assembly structure attributes and
 * turn them back into format-3 objects. Each layer calls the one below and maps its failure to a
 * code of its own, so a returned code tells which step failed at that level only. The functions
 * work on the current model, which must have a format-3 session.
 */
#include "vuq_file/log/comparison/ax_GetRkdAllAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>

using mox::KxmSmartPtr;

namespace {

// The components of the current format-3 model; false without one.
bool st_CurrentComponents(std::vector<KxmSmartPtr<mox::KxmComponent>>& apzComponent)
{
    mox::KxmModelSessionPtr pzSession;
    // The order of the tests matters: the current model is checked before it is passed on, and
    // pzSession is looked at only after the call that fills it has succeeded.
    if (ax_GetModel() == nullptr || ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
        return false;
    KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
    if (pzModel.IsNull())
        return false;
    pzModel->CollectAllComponentInModel(&apzComponent);
    return true;
}

// Adds the legacy handles of the owner's attributes; false when one has none.
bool st_AddOwnedAttributes(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, std::set<AX_ELEMENT*>& setAttr)
{
    // A missing owner or scope means there is nothing to collect and counts as success, so a
    // component without a current occurrence tree does not fail the whole run. Only an attribute
    // without a legacy handle gives false.
    if (pzOwner.IsNull())
        return true;
    KxmSmartPtr<mox::KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
    if (pzScope.IsNull())
        return true;
    for (KxmSmartPtr<mox::KxmAttribute> pzAttr : pzScope->GetAttributeList()) {
        AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(pzAttr);
        if (pzHandle == nullptr)
            return false;
        setAttr.insert(pzHandle);
    }
    return true;
}

} // namespace

int st_GetAllCompRep(std::vector<KxmSmartPtr<mox::KxmCompRep>>& apzRep)
{
    static const char* const acName = "st_GetAllCompRep";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        std::vector<KxmSmartPtr<mox::KxmComponent>> apzComponent;
        if (!st_CurrentComponents(apzComponent))
            return ax_Fail(acName, 10, "ax_GetModelQox3Model");
        for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : apzComponent) {
            KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
            // Components without a scope are skipped, not reported. The same goes for list members
            // that are not a KxmCompRep, since the cast below filters them out.
            if (pzScope.IsNull())
                continue;
            for (const KxmSmartPtr<mox::KxmElementOwner>& pzOwner : pzScope->GetCompRepRUHList().CollectMembers()) {
                KxmSmartPtr<mox::KxmCompRep> pzRep;
                if (pzOwner.DynamicCast(pzRep))
                    apzRep.push_back(pzRep);
            }
        }
        return 0;
    });
}

// Collects into a local set and touches apzAttr only in the last step, so on any failure code the
// caller's list is as it was.
int ax_GetRkdAllAttribute(std::vector<AX_ELEMENT*>& apzAttr)
{
    static const char* const acName = "ax_GetRkdAllAttribute";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // Ordered by handle, each attribute once however many places hold it.
        std::set<AX_ELEMENT*> setAttr;
        int nAttr = 0;
        AX_ELEMENT** apzModelAttr = nullptr;
        if (ax_GetAllAttribute(&nAttr, &apzModelAttr) != 0)
            return ax_Fail(acName, 10, "ax_GetAllAttribute");
        for (int i = 0; i < nAttr; ++i)
            if (apzModelAttr[i] != nullptr)
                setAttr.insert(apzModelAttr[i]);
        // Only the array is released here; the handles copied into the set stay in use. Doing it
        // before the next steps means their early returns have nothing to free.
        if (apzModelAttr != nullptr)
            ax_free(reinterpret_cast<void**>(&apzModelAttr));

        std::vector<KxmSmartPtr<mox::KxmComponent>> apzComponent;
        if (!st_CurrentComponents(apzComponent))
            return ax_Fail(acName, 70, "ax_GetModelQox3Model");
        for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : apzComponent)
            if (!st_AddOwnedAttributes(pzComponent->GetCurrentOccTree(), setAttr))
                return ax_Fail(acName, 80, "KelElementCast::GetQox2Attribute");

        std::vector<KxmSmartPtr<mox::KxmCompRep>> apzRep;
        if (st_GetAllCompRep(apzRep) != 0)
            return ax_Fail(acName, 90, "st_GetAllCompRep");
        for (const KxmSmartPtr<mox::KxmCompRep>& pzRep : apzRep)
            if (!st_AddOwnedAttributes(pzRep, setAttr))
                return ax_Fail(acName, 100, "KelElementCast::GetQox2Attribute");

        // Appends after whatever the caller already had. The set removes duplicates among the
        // newly found handles, not against entries present before the call.
        apzAttr.insert(apzAttr.end(), setAttr.begin(), setAttr.end());
        return 0;
    });
}

// Asks each collected handle for its type and keeps the matching ones. Matches are appended as
// they are found, so after code 20 the list may already hold some of them.
int st_GetAsmStructAttr(std::vector<KxmSmartPtr<mox::KxmAttribute>>& apzAttr)
{
    static const char* const acName = "st_GetAsmStructAttr";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        std::vector<AX_ELEMENT*> apzAll;
        if (ax_GetRkdAllAttribute(apzAll) != 0)
            return ax_Fail(acName, 10, "ax_GetRkdAllAttribute");
        for (AX_ELEMENT* pzAttr : apzAll) {
            int iType = 0;
            if (ax_GetAttrType(pzAttr, &iType) != 0)
                return ax_Fail(acName, 20, "ax_GetAttrType");
            if (iType == AX_COMP_ASM_STRUCT_ATTR)
                apzAttr.push_back(vuq::KelElementCast::GetQox3Attribute(pzAttr));
        }
        return 0;
    });
}

int st_GetAllOccAsmCompAttr(std::vector<KxmSmartPtr<mox::KxmAttribute>>& apzAttr)
{
    static const char* const acName = "st_GetAllOccAsmCompAttr";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        apzAttr.clear();
        mox::KxmModelSessionPtr pzSession;
        // Tested up front so that a missing format-3 model gives 10. Without this check the same
        // condition would surface as 20, through the failure of st_GetAsmStructAttr.
        if (ax_GetModel() == nullptr || ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
            return ax_Fail(acName, 10, "ax_GetModelQox3Model");
        if (st_GetAsmStructAttr(apzAttr) != 0)
            return ax_Fail(acName, 20, "st_GetAsmStructAttr");
        return 0;
    });
}
