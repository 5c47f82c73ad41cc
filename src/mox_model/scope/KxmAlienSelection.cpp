/*
 * Ties an element to an object of another model through a pair of raw pointers, one on each side,
 * and keeps that object's name as text. Bind sets both pointers and Unbind clears both; the
 * destructors also clear the partner's pointer, so neither side is left pointing at a dead one.
 * While bound, archiving, cloning and transforming are passed on to the selectable. Independently
 * of this, the hook m_zManagerRUH places the selection in a manager's ring, from which it gets its
 * scope.
 */
#include "mox_model/scope/KxmAlienSelection.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/scope/KxmAlienSelectionManager.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

// The pointers are cleared here directly, without OnUnbind: the derived part that implements it is
// already destroyed when this destructor runs.
KxmAlienSelectable::~KxmAlienSelectable()
{
    if (m_pzSelection != nullptr) {
        m_pzSelection->m_pzSelectable = nullptr;
        m_pzSelection = nullptr;
    }
}

KXM_IMPLEMENT_DYNCREATE(KxmAlienSelection, KxmElement)

KxmAlienSelection::KxmAlienSelection() : m_zManagerRUH(this), m_pzSelectable(nullptr) {}

KxmAlienSelection::~KxmAlienSelection()
{
    // Unbind calls the selectable's own code, which may throw, and an exception leaving a
    // destructor would end the program.
    KXU_GUARD_CLEAR("KxmAlienSelection::~KxmAlienSelection", "unexpected exception", [&] { Unbind(); });
}

void KxmAlienSelection::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmAlienSelection::SerializeContents", [&] {
        {
            // The selectable's data in a block of its own: a reader with
            // nothing bound (another session, or the new object an undo
            // makes) skips it. Mementos are framed too for that reason.
            KxmArchiveSizedBlock zBlock(ar, true);
            // The block is there whether or not a selectable is bound, so storing and loading
            // agree on the layout; with nothing bound it is stored empty.
            if (m_pzSelectable != nullptr) {
                m_pzSelectable->OnSerialize(ar);
            }
            zBlock.End();
        }
        KxmElement::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar << m_strText;
        } else {
            ar >> m_strText;
        }
    });
}

void KxmAlienSelection::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmAlienSelection::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        m_zManagerRUH.Serialize(ar);
    });
}

KxmSmartPtr<KxmElementOwnerScope> KxmAlienSelection::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmAlienSelection::GetElementOwnerScope", [&] {
        const KxmSmartPtr<KxmAlienSelectionManager> pzManager = m_zManagerRUH.GetPair();
        if (pzManager.IsNull()) {
            return KxmSmartPtr<KxmElementOwnerScope>();
        }
        return pzManager->GetElementOwnerScope();
    });
}

void KxmAlienSelection::OnDeleteElement()
{
    KXU_GUARD("KxmAlienSelection::OnDeleteElement", [&] {
        // Unbinding comes before the detach, so the selectable is notified while the selection can
        // still reach its manager and scope.
        Unbind();
        // The member-side detach marks both sides changed and drops the
        // ring's reference; DeleteElement's pin keeps this selection alive.
        if (m_zManagerRUH.IsAttached()) {
            m_zManagerRUH.Detach(false);
        }
        KxmElement::OnDeleteElement();
    });
}

void KxmAlienSelection::Bind(KxmAlienSelectable* pzSelectable)
{
    KXU_GUARD("KxmAlienSelection::Bind", [&] {
        KXU_ASSERT(pzSelectable != NULL);
        // This has to precede the assertion below, which would reject a selectable already bound
        // to this very selection. The text is not fetched again in this case.
        if (pzSelectable == m_pzSelectable) {
            return;
        }
        // Checked before Unbind, so that a refused call leaves the present binding in place.
        KXU_ASSERT(pzSelectable->m_pzSelection == NULL);
        Unbind();
        m_pzSelectable = pzSelectable;
        pzSelectable->m_pzSelection = this;
        // The new text is complete before the member is touched, so a failure while fetching or
        // converting it leaves the old text. PrepareChange precedes the assignment, as it does in
        // CreateCloneInto.
        KxuString strText(pzSelectable->OnGetSelectionText(), KxuString::GetCurrentCharSetMode());
        PrepareChange();
        m_strText = std::move(strText);
    });
}

void KxmAlienSelection::Unbind()
{
    KXU_GUARD("KxmAlienSelection::Unbind", [&] {
        // The local copy is needed because the member is null by the time the selectable is
        // notified.
        KxmAlienSelectable* pzSelectable = m_pzSelectable;
        if (pzSelectable == nullptr) {
            return;
        }
        // Both links go first, so that a throwing notification leaves no half binding.
        pzSelectable->m_pzSelection = nullptr;
        m_pzSelectable = nullptr;
        pzSelectable->OnUnbind(this);
    });
}

void KxmAlienSelection::SetManager(KxmAlienSelectionListRUH* pzRUH)
{
    KXU_GUARD("KxmAlienSelection::SetManager", [&] {
        KXU_ASSERT(pzRUH != NULL);
        pzRUH->Insert(nullptr, &m_zManagerRUH);
    });
}

KxmSmartPtr<KxmAlienSelection> KxmAlienSelection::CreateCloneInto(const KxmSmartPtr<KxmAlienSelectionManager>& pzManager)
{
    return KXU_GUARD("KxmAlienSelection::CreateCloneInto", [&] {
        KXU_ASSERT(!pzManager.IsNull());
        // Made without a selectable, since the bound one may belong to a single selection. As no
        // Bind then supplies the text, it is copied by hand, and before OnClone, which thus
        // receives a clone that already has its name.
        KxmSmartPtr<KxmAlienSelection> pzClone = pzManager->CreateAlienSelection(nullptr);
        pzClone->PrepareChange();
        pzClone->m_strText = m_strText;
        if (m_pzSelectable != nullptr) {
            m_pzSelectable->OnClone(pzClone);
        }
        return pzClone;
    });
}

void KxmAlienSelection::Transform(double dZeroTol, const double* adMatrix)
{
    KXU_GUARD("KxmAlienSelection::Transform", [&] {
        TransformProperties(dZeroTol, adMatrix);
        OnPostTransformProperties(dZeroTol, adMatrix);
        if (m_pzSelectable != nullptr) {
            m_pzSelectable->OnTransform(dZeroTol, adMatrix);
        }
    });
}

} // namespace mox
