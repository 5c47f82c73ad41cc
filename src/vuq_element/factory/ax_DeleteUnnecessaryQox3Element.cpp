/*
 * Deletes occurrence trees once no occurrence derives from their root. The single and recursive
 * forms test one tree and null the caller's pointer when it goes; the recursive form then repeats
 * this for the trees shown below it. The set form decides for a whole list, where uses among the
 * listed trees do not count. Failures inside the guards come back as 99.
 */
#include "vuq_element/factory/ax_DeleteUnnecessaryQox3Element.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2Assembly.h"

#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>

using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace {

// A set, so a tree shown by several children is collected once.
typedef std::set<KxmSmartPtr<KxmOccTree>, st_IdentityLess> st_TreeSet;

// The trees shown below the occurrence: through the base of each child
// that is a root, and on down through configured children.
void st_CollectSubTrees(const KxmSmartPtr<KxmOccurrence>& pzOcc, st_TreeSet* psetTree)
{
    KXU_GUARD("st_CollectSubTrees", [&] {
        std::vector<KxmSmartPtr<mox::KxmOccInst>> vInst;
        for (const auto& pzInst : pzOcc->GetChildOccInstList())
            vInst.push_back(pzInst);
        for (const auto& pzInst : vInst) {
            const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
            if (pzChild.IsNull())
                continue;
            const KxmSmartPtr<KxmOccurrence> pzBase = pzChild->GetBaseOccurrence();
            if (!pzBase.IsNull() && pzBase->IsRoot())
                psetTree->insert(pzBase->GetOwnerOccTree());
            // Done whether or not the base was a root, so a configured child without a collected
            // tree is still searched.
            if (pzChild->IsConfigured())
                st_CollectSubTrees(pzChild, psetTree);
        }
    });
}

bool st_IsUsed(const KxmSmartPtr<KxmOccTree>& pzTree)
{
    return !pzTree->GetRootOccurrence()->GetDerivedOccurrenceList().IsEmpty();
}

} // namespace

int ax_DeleteUnnecessaryOccTreeRecursively(KxmSmartPtr<KxmOccTree>* ppzTree)
{
    static const char* const acName = "ax_DeleteUnnecessaryOccTreeRecursively";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(ppzTree != 0);
        const KxmSmartPtr<KxmOccTree> pzTree = *ppzTree;
        AX_CHECK(! pzTree.IsNull());
        if (st_IsUsed(pzTree))
            return 0;
        // Must come before the deletion, which removes the occurrences that lead to these trees.
        // Their own test comes after it, because until then the children just walked still count
        // as uses.
        st_TreeSet setSub;
        st_CollectSubTrees(pzTree->GetRootOccurrence(), &setSub);
        pzTree->DeleteElement();
        *ppzTree = KxmSmartPtr<KxmOccTree>();
        for (const auto& pzSub : setSub) {
            // An earlier pass may have deleted this tree already: if A shows B and C, and B shows
            // C too, handling B first also removes C.
            if (pzSub.IsNull() || pzSub->IsDeletedObject())
                continue;
            // Set entries are const and the call nulls its argument, so it gets a copy.
            KxmSmartPtr<KxmOccTree> pz = pzSub;
            if (ax_DeleteUnnecessaryOccTreeRecursively(&pz) != 0)
                AX_RAISE(acName);
        }
        return 0;
    });
}

int ax_DeleteUnnecessaryOccTree(KxmSmartPtr<KxmOccTree>* ppzTree)
{
    return KXU_GUARD_RC("ax_DeleteUnnecessaryOccTree", 99, [&] {
        AX_CHECK(ppzTree != 0);
        const KxmSmartPtr<KxmOccTree> pzTree = *ppzTree;
        AX_CHECK(! pzTree.IsNull());
        if (st_IsUsed(pzTree))
            return 0;
        pzTree->DeleteElement();
        *ppzTree = KxmSmartPtr<KxmOccTree>();
        return 0;
    });
}

int ax_DeleteUnnecessaryOccTreeSet(const std::vector<KxmSmartPtr<KxmOccTree>>& vpzTree)
{
    return KXU_GUARD_RC("ax_DeleteUnnecessaryOccTreeSet", 99, [&] {
        const st_TreeSet spzArgOccTree(vpzTree.begin(), vpzTree.end());
        // A repeated tree collapses in the set: for {A, A} the sizes are 1 and 2, and the call
        // fails before anything is deleted.
        AX_CHECK(spzArgOccTree.size() == vpzTree.size());
        std::vector<KxmSmartPtr<KxmOccTree>> vDelete;
        for (const auto& pzTree : vpzTree) {
            AX_CHECK(!pzTree.IsNull());
            // If B derives from A and both are listed, B does not keep A; an unlisted C deriving
            // from A does.
            bool bKeep = false;
            for (const auto& pzDerived : pzTree->GetRootOccurrence()->GetDerivedOccurrenceList())
                if (spzArgOccTree.count(pzDerived->GetOwnerOccTree()) == 0) {
                    bKeep = true;
                    break;
                }
            if (!bKeep)
                vDelete.push_back(pzTree);
        }
        // Deleting only after all decisions keeps the derived lists intact while they are read,
        // and a null entry late in the list leaves the earlier trees untouched.
        for (const auto& pzTree : vDelete)
            pzTree->DeleteElement();
        return 0;
    });
}
