/*
 * Fills in missing part names by climbing from a part to the assemblies that show it. The entry
 * point collects the components of the current model, passes over those that are not parts or
 * already have a name, and asks one ParentNameSearch for each of the rest. The search goes from a
 * component to its root occurrences, from a root to the occurrences derived from it, and from
 * those to the root of the tree that holds the parent, until a name turns up or the model
 * component is reached. The search object is shared by the whole run, so branches found empty for
 * one part are skipped for the next.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyAssemblyNameToPart.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_element/annotation/KelEnumComponentType.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <string>
#include <vector>

using mox::KxmComponent;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;
using namespace st_names;

namespace {

// The search walks up through the assemblies that show a component: the
// occurrences on the way down from the start are kept so that a structure
// that shows itself is refused instead of followed for ever, and those
// that gave nothing are not asked twice.
class ParentNameSearch {
public:
    // Recursive step of the climb; pzOcc must be a root occurrence. A component with a name
    // answers with it at once, otherwise the parents are tried in list order and the first name
    // found wins. An empty string means that no way up from here has a name.
    std::string FromRoot(const KxmSmartPtr<KxmOccurrence>& pzOcc)
    {
        return KXU_GUARD("st_GetParentAssemblyName", [&] {
            AX_CHECK(! pzOcc.IsNull());
            AX_CHECK(pzOcc->IsRoot());
            const KxmSmartPtr<KxmComponent> pzComp = pzOcc->GetComponent();
            AX_CHECK(! pzComp.IsNull());
            // Tested before the name, so a name on the model component itself is never handed to a
            // part.
            if (pzComp->GetType() == KEL_COMPONENT_TYPE_MODEL)
                return std::string();
            std::string strName = st_GetNameProperty(pzComp.Get());
            if (!strName.empty())
                return strName;
            // If nameless assemblies A and B both hang under nameless C, the climb through A
            // records C as empty and the climb through B stops here.
            if (m_setEmpty.count(pzOcc.Get()) != 0)
                return std::string();
            // The set holds just the chain from the start down to this call, so a failed insert
            // means that the occurrence has been reached from itself. Without the test the
            // recursion would not end.
            if (!m_setPath.insert(pzOcc.Get()).second)
                AX_RAISE("assembly structure shows itself");
            std::vector<KxmSmartPtr<KxmOccurrence>> vzDerived;
            for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzOcc->GetDerivedOccurrenceList())
                vzDerived.push_back(pzDerived);
            for (const KxmSmartPtr<KxmOccurrence>& pzDerived : vzDerived) {
                const KxmSmartPtr<KxmOccInst> pzDerivedParentInst = pzDerived->GetParentOccInst();
                AX_CHECK(! pzDerivedParentInst.IsNull());
                const KxmSmartPtr<KxmOccurrence> pzDerivedParentOcc = pzDerivedParentInst->GetParentOccurrence();
                AX_CHECK(! pzDerivedParentOcc.IsNull());
                // An instance may hang below an inner occurrence of its
                // parent's tree: the tree's root stands for the same
                // component.
                const KxmSmartPtr<KxmOccTree> pzTree = pzDerivedParentOcc->GetOwnerOccTree();
                AX_CHECK(! pzTree.IsNull());
                strName = FromRoot(pzDerivedParentOcc->IsRoot() ? pzDerivedParentOcc : pzTree->GetRootOccurrence());
                if (!strName.empty())
                    break;
            }
            // Leaving the path again lets a second branch reach the same occurrence without being
            // taken for a loop.
            m_setPath.erase(pzOcc.Get());
            if (strName.empty())
                m_setEmpty.insert(pzOcc.Get());
            return strName;
        });
    }

    // Tries the component's trees in order and returns the first name found above one of their
    // root occurrences. Occurrences that are not roots are passed over because FromRoot refuses
    // them.
    std::string FromComponent(const KxmSmartPtr<KxmComponent>& pzComp)
    {
        return KXU_GUARD("st_GetComponentParentAssemblyName", [&] {
            AX_CHECK(! pzComp.IsNull());
            for (const KxmSmartPtr<KxmOccTree>& pzTree : st_ScopeTrees(pzComp)) {
                std::vector<KxmSmartPtr<KxmOccurrence>> vzOcc;
                for (const KxmSmartPtr<KxmOccurrence>& pzOcc : pzTree->GetOccTreeScope()->GetOccurrenceList())
                    vzOcc.push_back(pzOcc);
                for (const KxmSmartPtr<KxmOccurrence>& pzOcc : vzOcc) {
                    if (!pzOcc->IsRoot())
                        continue;
                    const std::string strName = FromRoot(pzOcc);
                    if (!strName.empty())
                        return strName;
                }
            }
            return std::string();
        });
    }

private:
    // Identity only; never iterated.
    std::set<const KxmOccurrence*> m_setPath, m_setEmpty;
};

} // namespace

// The shared search lives for one call only, since its sets hold bare pointers to occurrences and
// do not keep them alive.
int q3_CopyAssemblyNameToPart()
{
    return KXU_GUARD_RC("q3_CopyAssemblyNameToPart", 99, [&] {
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        std::vector<KxmSmartPtr<KxmComponent>> vzComp;
        pzSession->GetModel()->CollectAllComponentInModel(&vzComp);
        ParentNameSearch zSearch;
        for (const KxmSmartPtr<KxmComponent>& pzComp : vzComp) {
            if (pzComp.IsNull() || !st_IsPartType(pzComp->GetType()))
                continue;
            if (!st_IsNameEmpty(pzComp.Get()))
                continue;
            // The property is written whatever the search returns, so a part with no named
            // assembly above it gets an empty "$Name".
            pzComp->SetTextProperty("$Name", zSearch.FromComponent(pzComp));
        }
        return 0;
    });
}
