/*
 * Keeps alien selections in an owning ring and applies to them what happens to the manager itself.
 * CreateAlienSelection is the way in, also for clones, and appends to the ring, so creation order
 * carries over to copies. Deleting and transforming walk the ring and end in the selections' own
 * methods, which inform the selectables bound to them.
 */
#include "mox_model/scope/KxmAlienSelectionManager.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmAlienSelectionManager, KxmExtraElement)

KxmAlienSelectionManager::KxmAlienSelectionManager() : m_zSelectionRUH(this) {}

KxmAlienSelectionManager::~KxmAlienSelectionManager() = default;

void KxmAlienSelectionManager::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmAlienSelectionManager::SerializeRelations", [&] {
        KxmExtraElement::SerializeRelations(ar);
        m_zSelectionRUH.Serialize(ar);
    });
}

void KxmAlienSelectionManager::OnDeleteElement()
{
    KXU_GUARD("KxmAlienSelectionManager::OnDeleteElement", [&] {
        // The selections are deleted first, each unbinding its selectable and leaving the ring,
        // before the base class takes the manager itself apart.
        m_zSelectionRUH.DeleteAllMembers();
        KxmExtraElement::OnDeleteElement();
    });
}

void KxmAlienSelectionManager::OnTransform(double dZeroTol, const double* adMatrix)
{
    KXU_GUARD("KxmAlienSelectionManager::OnTransform", [&] {
        KxmExtraElement::OnTransform(dZeroTol, adMatrix);
        // The vector is a snapshot of counted pointers: the loop calls selectables' code, and a
        // ring changed by it neither disturbs the iteration nor frees a selection still to come.
        const std::vector<KxmSmartPtr<KxmAlienSelection>> vzSelections = m_zSelectionRUH.CollectMembers();
        for (const KxmSmartPtr<KxmAlienSelection>& pzSelection : vzSelections) {
            pzSelection->Transform(dZeroTol, adMatrix);
        }
    });
}

KxmSmartPtr<KxmExtraElement> KxmAlienSelectionManager::OnCreateCloneInto(const KxmSmartPtr<KxmElementOwnerScope>&,
                                                                          KxmElementMap* pzMap) const
{
    return KXU_GUARD("KxmAlienSelectionManager::OnCreateCloneInto", [&] {
        KxmSmartPtr<KxmAlienSelectionManager> pzNew = MogCreateObject<KxmAlienSelectionManager>(GetObjectFamily());
        KXU_ASSERT(!pzNew.IsNull());
        if (pzMap != nullptr) {
            // The map takes pointers to non-const elements, hence the cast; this method does not
            // change the manager.
            pzMap->InsertElement(KxmSmartPtr<KxmElement>(const_cast<KxmAlienSelectionManager*>(this)), pzNew);
        }
        const std::vector<KxmSmartPtr<KxmAlienSelection>> vzSelections = m_zSelectionRUH.CollectMembers();
        // Ring order is kept because each clone is appended. Unbound selections are cloned too,
        // with whatever text they hold.
        for (const KxmSmartPtr<KxmAlienSelection>& pzSelection : vzSelections) {
            KxmSmartPtr<KxmAlienSelection> pzClone = pzSelection->CreateCloneInto(pzNew);
            if (pzMap != nullptr) {
                pzMap->InsertElement(pzSelection, pzClone);
            }
        }
        return KxmSmartPtr<KxmExtraElement>(pzNew);
    });
}

KxmSmartPtr<KxmAlienSelection> KxmAlienSelectionManager::CreateAlienSelection(KxmAlienSelectable* pzSelectable)
{
    return KXU_GUARD("KxmAlienSelectionManager::CreateAlienSelection", [&] {
        KxmSmartPtr<KxmAlienSelection> pzSelection = MogCreateObject<KxmAlienSelection>(GetObjectFamily());
        KXU_ASSERT(!pzSelection.IsNull());
        // The ring comes first, so a selectable asked for its text during Bind can already reach
        // the manager through its selection.
        pzSelection->SetManager(&m_zSelectionRUH);
        if (pzSelectable != nullptr) {
            pzSelection->Bind(pzSelectable);
        }
        return pzSelection;
    });
}

} // namespace mox
