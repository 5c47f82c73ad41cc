/*
 * Removes what is empty around a body, working from the component that owns its representation.
 * For one body, the occurrence trees in the scope of that component are searched for empty
 * elements, and the deletion follows only when all the trees have been searched. The run over the
 * whole model first notes the ids of the bodies and then handles them one by one, since a removal
 * can invalidate element pointers read earlier.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CheckAndRemoveEmptyBodyAll.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_EmptyElementRemover.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

int q3_CheckAndRemoveEmptyBody(_AX_BODY** ppzBody, int bKeepMeaningfulAttributes)
{
    return KXU_GUARD_RC("q3_CheckAndRemoveEmptyBody", 99, [&] {
        if (ppzBody == nullptr || *ppzBody == nullptr)
            AX_RAISE("NULL input");
        // Declared ahead of the remover, which is given its address, so that it is destroyed after
        // it.
        std::vector<KxmSmartPtr<mox::KxmOccTree>> vzTop;
        st_empty::EmptyElementRemover zRemover =
            st_empty::st_CreateEmptyElementRemover(bKeepMeaningfulAttributes != 0, &vzTop, false);
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(*ppzBody, &pzRep) != 0 || pzRep.IsNull())
            AX_RAISE("ax_GetBodyQox3CompRep");
        const KxmSmartPtr<mox::KxmComponent> pzComp = pzRep->GetOwnerComponent();
        KXU_ASSERT(! pzComp.IsNull());
        // The trees are gathered into a list of their own first; owners in the scope that are no
        // occurrence trees are left out.
        std::vector<KxmSmartPtr<mox::KxmOccTree>> vzTree;
        for (const auto& pzOwner : pzComp->GetComponentScope()->GetOccTreeRUHList().CollectMembers()) {
            KxmSmartPtr<mox::KxmOccTree> pzTree;
            if (pzOwner.DynamicCast(pzTree) && !pzTree.IsNull())
                vzTree.push_back(pzTree);
        }
        for (const KxmSmartPtr<mox::KxmOccTree>& pzTree : vzTree)
            zRemover.CollectAllEmptyElement(pzTree->GetRootOccurrence());
        zRemover.RemoveAllEmptyElement();
        // Deleting the comp rep frees the body.
        if (pzRep->IsDeletedObject())
            *ppzBody = nullptr;
        return 0;
    });
}

int q3_CheckAndRemoveEmptyBodyAll(int bKeepMeaningfulAttributes)
{
    static const char* const NAME = "q3_CheckAndRemoveEmptyBodyAll";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetModelAllBody(ax_GetModel(), &n, &ppz) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelAllBody");
    // Removing one body can take others with it (a component and its
    // trees): each body is looked up again by id before its turn.
    std::vector<int32_t> viId;
    for (AX_ELEMENT* pz : st_Take(n, ppz)) {
        int32_t iId = 0;
        if (ax_getidx(pz, &iId) != 0)
            return ax_Fail(NAME, 1, "ax_getidx");
        viId.push_back(iId);
    }
    for (int32_t iId : viId) {
        _AX_BODY* pzBody = nullptr;
        // The list is read anew for each id. With ids 5, 7 and 9, if removing 5 takes 7 along, 7
        // is no longer found and is passed over, and 9 is still handled through a fresh pointer.
        if (ax_GetModelAllBody(ax_GetModel(), &n, &ppz) != 0)
            return ax_Fail(NAME, 1, "ax_GetModelAllBody");
        for (AX_ELEMENT* pz : st_Take(n, ppz)) {
            int32_t i = 0;
            // An element whose id cannot be read counts as no match here, whereas in the first
            // loop the same failure ends the run.
            if (ax_getidx(pz, &i) == 0 && i == iId)
                pzBody = reinterpret_cast<_AX_BODY*>(pz);
        }
        if (pzBody == nullptr)
            continue;
        if (q3_CheckAndRemoveEmptyBody(&pzBody, bKeepMeaningfulAttributes) != 0)
            return ax_Fail(NAME, 11, "q3_CheckAndRemoveEmptyBody");
    }
    return 0;
}
