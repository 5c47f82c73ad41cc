// Elements that stand for objects selected in another model. The owner of
// such an object implements KxmAlienSelectable and binds it to a selection;
// the selection keeps the object's name text so that it can be stored and
// bound again, and forwards archiving, transformation and cloning.
#ifndef KXM_ALIEN_SELECTION_H
#define KXM_ALIEN_SELECTION_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuString.h"

#include <string>

namespace mox {

class KxmAlienSelection;
class KxmAlienSelectionManager;
class KxmArchive;

// A manager's selections; the ring holds each of them, in creation order.
using KxmAlienSelectionListRUH =
    KxmRUH1ToN<KxmAlienSelectionManager, KxmAlienSelection, KxmDefaultRUHObserver, KXM_RUH_OWNING>;
using KxmAlienSelectionManagerRUH = KxmAlienSelectionListRUH::Member;

// Implemented outside the object model. Bound to at most one selection;
// neither side holds a reference on the other.
class KxmAlienSelectable {
public:
    KxmAlienSelectable() = default;
    KxmAlienSelectable(const KxmAlienSelectable&) = delete;
    KxmAlienSelectable& operator=(const KxmAlienSelectable&) = delete;
    // A selectable that goes away while bound leaves its selection unbound
    // (without notification), so that no selection keeps a dangling pointer.
    virtual ~KxmAlienSelectable();

    // The text (bytes in the current character-set mode) naming the object.
    virtual std::string OnGetSelectionText() = 0;
    // The selection has let go of this selectable.
    virtual void OnUnbind(KxmAlienSelection* pzSelection) = 0;
    // Stores or loads the selectable's own data, before the selection's
    // contents. Loading, it is called only when a selectable is bound; it
    // must not read past what it wrote.
    virtual void OnSerialize(KxmArchive& ar) = 0;
    // The selection was transformed.
    virtual void OnTransform(double dZeroTol, const double* adMatrix) = 0;
    // A clone of the bound selection was made; the clone is not bound.
    virtual void OnClone(const KxmSmartPtr<KxmAlienSelection>& pzClone) = 0;

    KxmAlienSelection* GetSelection() const { return m_pzSelection; }

private:
    friend class KxmAlienSelection;
    KxmAlienSelection* m_pzSelection = nullptr;
};

class KxmAlienSelection : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmAlienSelection)

    KxmAlienSelection();
    // Unbinds (a failure is logged, never passed on).
    ~KxmAlienSelection() override;

    // The bound selectable's data in a sized block (skipped by a reader with
    // nothing bound), the element's contents, then the text.
    void SerializeContents(KxmArchive& ar) override;
    // The manager hook travels in memento archives only.
    void SerializeRelations(KxmArchive& ar) override;
    // The manager's own scope, null without a manager.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Unbinds and leaves the manager.
    void OnDeleteElement() override;

    // Throws "pzSelectable != NULL" and, when another selection holds it,
    // "pzSelectable->m_pzSelection == NULL"; takes the selectable's text.
    void Bind(KxmAlienSelectable* pzSelectable);
    // The text stays.
    void Unbind();
    // Appends the selection to that ring; throws "pzRUH != NULL".
    void SetManager(KxmAlienSelectionListRUH* pzRUH);
    // An unbound copy with this selection's text in that manager.
    KxmSmartPtr<KxmAlienSelection> CreateCloneInto(const KxmSmartPtr<KxmAlienSelectionManager>& pzManager);
    // The properties, the post-transform hook, then the selectable.
    void Transform(double dZeroTol, const double* adMatrix);

    const KxuString& GetText() const { return m_strText; }
    KxmAlienSelectable* GetSelectable() const { return m_pzSelectable; }
    KxmSmartPtr<KxmAlienSelectionManager> GetManager() const { return m_zManagerRUH.GetPair(); }
    KxmAlienSelectionManagerRUH& GetManagerRUHForMoxInternalUse() { return m_zManagerRUH; }

private:
    friend class KxmAlienSelectable;

    KxmAlienSelectionManagerRUH m_zManagerRUH;
    KxuString m_strText;
    KxmAlienSelectable* m_pzSelectable;
};

using KxmAlienSelectionPtr = KxmSmartPtr<KxmAlienSelection>;

} // namespace mox

#endif
