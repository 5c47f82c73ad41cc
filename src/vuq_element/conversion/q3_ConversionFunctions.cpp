/*
 * Offers model-wide operations that separate components by their occurrences. Two of the steps are
 * handed on to the conversion functions under an exception guard. For unsharing by group, each
 * given occurrence is first marked with its group index as a property, then the groups are checked
 * against each other, and the conversion runs while the marks are set. A local object takes the
 * marks off the whole model again, whether the call succeeds or fails.
 */
#include "vuq_element/conversion/q3_ConversionFunctions.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace {

const char* const s_acShareGroupKey = "$ShareGroupId";

// An unknown property type means that the occurrence carries no mark; the group index itself is
// not read here.
bool st_HasShareGroup(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return pzOcc->OnGetPropertyTypeForVuqInternalUse(mox::KxmPropertyKey(s_acShareGroupKey)) !=
           mox::KXM_PROPTYPE_UNKNOWN;
}

// Clears the mark on one occurrence and then goes down through its child instances. A null
// occurrence raises.
void st_RemoveShareGroupProperty(const KxmSmartPtr<KxmOccurrence>& pzOccurrence)
{
    KXU_GUARD("st_RemoveShareGroupProperty", [&] {
        if (pzOccurrence.IsNull())
            AX_RAISE("! pzOccurrence.IsNull()");
        pzOccurrence->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acShareGroupKey));
        // The occurrence's own mark is already gone here; an omitted child list is not walked.
        if (pzOccurrence->IsChildOccInstListOmitted())
            return;
        // Copied first, so the recursion works on held references and not on the live list.
        std::vector<KxmSmartPtr<mox::KxmOccInst>> vInst;
        for (const auto& pzInst : pzOccurrence->GetChildOccInstList())
            vInst.push_back(pzInst);
        for (const auto& pzInst : vInst)
            st_RemoveShareGroupProperty(pzInst->GetChildOccurrence());
    });
}

void st_RemoveShareGroupPropertyInModel(mox::KxmModelSession* pzModel)
{
    KXU_GUARD("st_RemoveShareGroupPropertyInModel", [&] {
        AX_CHECK(pzModel != 0);
        std::vector<KxmSmartPtr<mox::KxmComponent>> vComp;
        pzModel->GetModel()->CollectAllComponentInModel(&vComp);
        // The model's own component is added by hand so that its trees are covered as well.
        vComp.push_back(pzModel->GetModel()->GetModelComponentForVuqInternalUse());
        for (const auto& pzComp : vComp) {
            if (pzComp.IsNull())
                continue;
            for (const auto& pzOwner : pzComp->GetComponentScope()->GetOccTreeRUHList().CollectMembers()) {
                KxmSmartPtr<mox::KxmOccTree> pzTree;
                // Owners that are not occurrence trees are skipped.
                if (pzOwner.DynamicCast(pzTree) && !pzTree.IsNull())
                    st_RemoveShareGroupProperty(pzTree->GetRootOccurrence());
            }
        }
    });
}

} // namespace

int q3_UnconfigureTreeAndSeparateComponentAll(mox::KxmModelSession* pzModel)
{
    return KXU_GUARD_RC("q3_UnconfigureTreeAndSeparateComponentAll", 99, [&] {
        const mox::KxmModelSessionPtr pzHeld(pzModel);
        return ax_UnconfigureAndSeparateComponentInModel(pzModel);
    });
}

int q3_UnshareComponentByGroupInModel(mox::KxmModelSession* pzModel, KxmOccurrence*** apzGroup, const int32_t* anCount,
                                      int32_t nGroup)
{
    return KXU_GUARD_RC("q3_UnshareComponentByGroupInModel", 99, [&] {
        AX_CHECK(pzModel != 0);
        const mox::KxmModelSessionPtr pzHeld(pzModel);
        // With no groups the arrays may be null, and the conversion still runs.
        AX_CHECK(nGroup <= 0 || (apzGroup != 0 && anCount != 0));
        // The marks go again on every way out.
        struct Remover {
            // Declared after pzHeld and so destroyed before it, which keeps the session referenced
            // while the marks are removed. It stands ahead of the first marking, so a failure in a
            // later group also clears the earlier ones.
            mox::KxmModelSession* pz;
            ~Remover() { KXU_GUARD_CLEAR("q3_UnshareComponentByGroupInModel", "st_RemoveShareGroupPropertyInModel", [&] { st_RemoveShareGroupPropertyInModel(pz); }); }
        } zRemover{pzModel};
        std::vector<KxmSmartPtr<KxmOccurrence>> vAll;
        for (int32_t i = 0; i < nGroup; ++i) {
            AX_CHECK(anCount[i] >= 0 && (anCount[i] == 0 || apzGroup[i] != 0));
            std::vector<KxmSmartPtr<KxmOccurrence>> vMember;
            for (int32_t j = 0; j < anCount[i]; ++j) {
                AX_CHECK(apzGroup[i][j] != 0);
                vMember.push_back(KxmSmartPtr<KxmOccurrence>(apzGroup[i][j]));
            }
            // Each member is compared with the first of its group, before that group is marked.
            // Different groups may lie in different trees.
            for (const auto& pzMember : vMember)
                if (pzMember->GetOwnerOccTree() != vMember.front()->GetOwnerOccTree())
                    AX_RAISE("Each member in a group should have same owner OccTree.");
            // The value is the group's position in the argument, so members of the third group get
            // 2.
            for (const auto& pzMember : vMember)
                pzMember->SetIntegerProperty(mox::KxmPropertyKey(s_acShareGroupKey), i);
            vAll.insert(vAll.end(), vMember.begin(), vMember.end());
        }
        // Runs only after all groups are marked, so an ancestor in a later group is found too.
        // Looking upward is enough: if A and its descendant C are both given, the walk from C
        // meets A. Siblings pass.
        for (const auto& pzMember : vAll) {
            for (KxmSmartPtr<mox::KxmOccInst> pzInst = pzMember->GetParentOccInst(); !pzInst.IsNull();) {
                const KxmSmartPtr<KxmOccurrence> pzParent = pzInst->GetParentOccurrence();
                if (pzParent.IsNull())
                    break;
                if (st_HasShareGroup(pzParent))
                    AX_RAISE("Parent or child of each occurrence shouldn't exist in argument.");
                pzInst = pzParent->GetParentOccInst();
            }
        }
        // The return value is computed before zRemover is destroyed, so the marks are still in
        // place during this call.
        return st_UnconfigureTreeAndSeparateComponentInModel(pzModel, false, true);
    });
}
