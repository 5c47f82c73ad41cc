// An extra element that owns alien selections, transforms them when it is
// transformed and clones them when it is cloned.
#ifndef KXM_ALIEN_SELECTION_MANAGER_H
#define KXM_ALIEN_SELECTION_MANAGER_H

#include "mox_model/archive/KxmExtraElement.h"
#include "mox_model/scope/KxmAlienSelection.h"

namespace mox {

class KxmAlienSelectionManager : public KxmExtraElement {
    KXM_DECLARE_DYNCREATE(KxmAlienSelectionManager)

    KxmAlienSelectionManager();
    // The ring releases every selection.
    ~KxmAlienSelectionManager() override;

    void SerializeRelations(KxmArchive& ar) override;
    // Deletes the selections in ring order, then leaves the master.
    void OnDeleteElement() override;
    void OnTransform(double dZeroTol, const double* adMatrix) override;
    // A new manager in this family with a clone of every selection; the
    // caller attaches it. pzMap receives manager -> manager and selection -> clone.
    KxmSmartPtr<KxmExtraElement> OnCreateCloneInto(const KxmSmartPtr<KxmElementOwnerScope>& pzTargetScope,
                                                   KxmElementMap* pzMap) const override;

    // A new selection in this manager, bound when a selectable is given.
    KxmSmartPtr<KxmAlienSelection> CreateAlienSelection(KxmAlienSelectable* pzSelectable);

    KxmAlienSelectionListRUH& GetSelectionListForMoxInternalUse() { return m_zSelectionRUH; }
    const KxmAlienSelectionListRUH& GetSelectionList() const { return m_zSelectionRUH; }

private:
    KxmAlienSelectionListRUH m_zSelectionRUH;
};

using KxmAlienSelectionManagerPtr = KxmSmartPtr<KxmAlienSelectionManager>;

} // namespace mox

#endif
