/*
 * Keeps the link from an element to the target it stands for in two forms: membership in the ring
 * of the target's alias, or a stored path made of m_pzPathRoot and m_strPathText. Switching to a
 * path drops the alias and puts the element in an owner's waiting list; once a search made for
 * attaching finds the alias, the element joins its ring. Ordinary archives carry the path and
 * search again after loading, while mementos carry the ring as well. The getters that search do
 * not attach the element, so that takes a separate call.
 */
#include "mox_model/scope/KxmImportedElementBase.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmSymbolDefinable.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>

namespace mox {

KXM_IMPLEMENT_RUNTIME_CLASS(KxmImportedElementBase, KxmElement)

KxmImportedElementBase::KxmImportedElementBase() : m_zScopeRUH(this), m_zAliasRUH(this) {}

// The hooks leave their rings and the node its list as they are destroyed.
KxmImportedElementBase::~KxmImportedElementBase() = default;

bool KxmImportedElementBase::IsAssyElement() const
{
    return false;
}

KxmSmartPtr<KxmOccurrence> KxmImportedElementBase::GetSpecifyingOcc() const
{
    return KxmSmartPtr<KxmOccurrence>();
}

KxmSmartPtr<KxmElementOwnerScope> KxmImportedElementBase::GetElementOwnerScope() const
{
    return m_zScopeRUH.GetPair();
}

KxmSmartPtr<KxmElementAlias> KxmImportedElementBase::GetReferredElementAlias_Raw() const
{
    return m_zAliasRUH.GetPair();
}

// Three stages, each tried only when the one before gave nothing: the attached alias, a search
// along the stored path, and a second search after loading the representation that should contain
// the target. Without a session, or when it does not load on demand, the first stage is all there
// is and the answer can be null.
KxmSmartPtr<KxmElementAlias> KxmImportedElementBase::GetReferredElementAlias() const
{
    return KXU_GUARD("KxmImportedElementBase::GetReferredElementAlias", [&] {
        KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredElementAlias_Raw();
        if (!pzAlias.IsNull())
            return pzAlias;
        const KxmModelSession* pSession = GetModelSessionPointer();
        if (pSession == nullptr || !pSession->IsLoadOnDemand())
            return pzAlias;
        const KxmAliasPath zPath = GetReferredAliasPath();
        pzAlias = zPath.FindAlias(nullptr);
        if (!pzAlias.IsNull())
            return pzAlias;
        // The owner's alias must be there even while the target's is not, because it leads to the
        // element whose contents are to be loaded.
        const KxmAliasPath zOwnerPath = zPath.GetOwnerPath();
        KXU_ASSERT(zOwnerPath.IsValid());
        const KxmSmartPtr<KxmElementAlias> pzOwnerAlias = zOwnerPath.FindAlias(nullptr);
        KXU_ASSERT(!pzOwnerAlias.IsNull());
        const KxmSmartPtr<KxmElement> pzFoundElem = pzOwnerAlias->GetLinkedElement();
        KXU_ASSERT(!pzFoundElem.IsNull());
        KxmSmartPtr<KxmCompRep> pzCompRep;
        if (pzFoundElem.DynamicCast(pzCompRep)) {
            // What the loading hands back goes after the second search.
            std::unique_ptr<KxmCompRepUnloadedData> pzUsedData;
            pzCompRep->LoadTemporaryFile(&pzUsedData);
            // Reached only when the loading did not throw, so a failed load does not clear the
            // unloaded data.
            if (pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE)
                pzCompRep->ClearUnloadedBrepData();
            pzAlias = zPath.FindAlias(nullptr);
        }
        return pzAlias;
    });
}

// Unlike GetReferredElementAlias this loads nothing, but it does change the element when the
// search succeeds. False means the alias is still absent and nothing was changed; an element with
// neither alias nor valid path throws.
bool KxmImportedElementBase::FindLoadedAlias()
{
    return KXU_GUARD("KxmImportedElementBase::FindLoadedAlias", [&] {
        if (!GetReferredElementAlias_Raw().IsNull())
            return true;
        const KxmAliasPath zPath = GetReferredAliasPath();
        if (!zPath.IsValid())
            KXU_THROW("!GetReferredElementAlias_Raw().IsNull()");
        const KxmSmartPtr<KxmElementAlias> pzAlias = zPath.FindAlias(nullptr);
        if (pzAlias.IsNull())
            return false;
        // The stored path stays as it is.
        pzAlias->AddReferringElement(KxmSmartPtr<KxmImportedElementBase>(this));
        // Attached first, then out of the waiting list: if attaching throws, the element is still
        // listed. Left listed after success, IsWaitingForUnloadedAlias would go on answering true.
        RemovePairOfReferredUnloadedAlias();
        return true;
    });
}

KxmSmartPtr<KxmElement> KxmImportedElementBase::GetReferredElement() const
{
    return KXU_GUARD("KxmImportedElementBase::GetReferredElement", [&] {
        const KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredElementAlias();
        if (pzAlias.IsNull())
            return KxmSmartPtr<KxmElement>();
        return pzAlias->GetLinkedElement();
    });
}

KxmAliasPath KxmImportedElementBase::GetReferredAliasPath() const
{
    return KxmAliasPath(m_pzPathRoot, m_strPathText);
}

KxmAliasPath KxmImportedElementBase::GetReferredElementAliasPath() const
{
    return KXU_GUARD("KxmImportedElementBase::GetReferredElementAliasPath", [&] {
        // The raw getter is enough: with no alias attached the stored path is the answer, and
        // nothing need be loaded to give it.
        const KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredElementAlias_Raw();
        if (!pzAlias.IsNull())
            return pzAlias->GetAliasPath();
        return GetReferredAliasPath();
    });
}

void KxmImportedElementBase::LeaveAlias()
{
    if (!m_zAliasRUH.IsAttached())
        return;
    // Marks this element and the alias changed.
    m_zAliasRUH.Detach(false);
}

void KxmImportedElementBase::SetReferredElementAlias(const KxmSmartPtr<KxmElementAlias>& pzAlias)
{
    KXU_GUARD("KxmImportedElementBase::SetReferredElementAlias", [&] {
        KXU_ASSERT(!pzAlias.IsNull());
        LeaveAlias();
        pzAlias->AddReferringElement(KxmSmartPtr<KxmImportedElementBase>(this));
        // Must follow the attaching: UpdateAliasPath drops the path only when it sees an alias,
        // and without one it demands a valid path.
        UpdateAliasPath();
    });
}

void KxmImportedElementBase::ReplaceAlias(const KxmSmartPtr<KxmElementAlias>& pzAlias)
{
    KXU_GUARD("KxmImportedElementBase::ReplaceAlias", [&] { SetReferredElementAlias(pzAlias); });
}

void KxmImportedElementBase::SetUnloadedElementAliasPath(const KxmAliasPath& zPath)
{
    KXU_GUARD("KxmImportedElementBase::SetUnloadedElementAliasPath", [&] {
        KXU_ASSERT(zPath.IsValid());
        // Stored before the alias is left, so a failure here leaves the element still attached.
        SetAliasPath(zPath);
        LeaveAlias();
    });
}

void KxmImportedElementBase::SetAliasPath(const KxmAliasPath& zPath)
{
    KXU_GUARD("KxmImportedElementBase::SetAliasPath", [&] {
        m_pzPathRoot = zPath.GetRootElement();
        PrepareChange();
        m_strPathText = zPath.GetPathText();
    });
}

void KxmImportedElementBase::UpdateAliasPath()
{
    KXU_GUARD("KxmImportedElementBase::UpdateAliasPath", [&] {
        if (!GetReferredElementAlias_Raw().IsNull()) {
            m_pzPathRoot = nullptr;
            PrepareChange();
            m_strPathText.clear();
            return;
        }
        KXU_ASSERT(GetReferredAliasPath().IsValid());
    });
}

void KxmImportedElementBase::RemovePairOfReferredUnloadedAlias()
{
    KXU_GUARD("KxmImportedElementBase::RemovePairOfReferredUnloadedAlias", [&] {
        KxmLinkedListBase* pList = GetLinkedList();
        if (pList == nullptr)
            return;
        // Only element owners' lists of waiting elements link these nodes.
        static_cast<KxmImportedElementList*>(pList)->Remove(this);
    });
}

void KxmImportedElementBase::SwitchToUnloadedAlias(const KxmAliasPath& zPath,
                                                   const KxmSmartPtr<KxmElementOwner>& pzOwner)
{
    SetUnloadedElementAliasPath(zPath);
    // A node belongs to one list at a time, so the former owner's list is left before the new
    // owner takes the element.
    RemovePairOfReferredUnloadedAlias();
    KXU_ASSERT(!pzOwner.IsNull());
    pzOwner->AddImportedElementOfReferredUnloadedAlias(KxmSmartPtr<KxmImportedElementBase>(this));
}

void KxmImportedElementBase::DetachFromElementOwner()
{
    KXU_GUARD("KxmImportedElementBase::DetachFromElementOwner", [&] {
        // Last: the ring's reference may be the one that keeps this element.
        if (m_zScopeRUH.IsAttached())
            m_zScopeRUH.Detach(false);
    });
}

void KxmImportedElementBase::OnDeleteElement()
{
    KXU_GUARD("KxmImportedElementBase::OnDeleteElement", [&] {
        // The caller holds the element through its own detaching.
        if (m_zScopeRUH.IsAttached())
            m_zScopeRUH.Detach(false);
        LeaveAlias();
        KxmElement::OnDeleteElement();
    });
}

// ---- Archive ----

void KxmImportedElementBase::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmImportedElementBase::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // A memento skips the refresh because SerializeRelations stores the alias ring itself; its
        // text is written as it stands, empty after SetReferredElementAlias.
        if (ar.IsStoring() && !ar.IsMementoMode()) {
            // An ordinary archive keeps the path: the alias is found again
            // through it after loading. The element then holds both.
            const KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredElementAlias_Raw();
            // An alias without a scope, or whose scope has no owner element, is not asked for its
            // path; the stored text then goes out unchanged.
            if (!pzAlias.IsNull() && !pzAlias->GetBelongingScope().IsNull() &&
                !pzAlias->GetBelongingScope()->GetOwnerElement().IsNull()) {
                const KxmAliasPath zPath = pzAlias->GetAliasPath();
                // SerializeSmartPtrs writes whatever root it finds in m_pzPathRoot, so a root
                // refreshed here reaches the archive only if that method runs afterwards.
                m_pzPathRoot = zPath.GetRootElement();
                m_strPathText = zPath.GetPathText();
            }
        }
        if (ar.IsStoring())
            ar.WriteString(m_strPathText);
        else
            ar.ReadString(m_strPathText);
    });
}

void KxmImportedElementBase::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmImportedElementBase::SerializeRelations", [&] {
        // The scope's ring places the element in an ordinary archive, and the
        // stored path finds the alias again.
        KxmElement::SerializeRelations(ar);
        m_zScopeRUH.Serialize(ar);
        // Storing and loading must agree on the mode, because this test decides whether the alias
        // hook is serialized at all.
        if (ar.IsMementoMode())
            m_zAliasRUH.Serialize(ar);
    });
}

void KxmImportedElementBase::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmImportedElementBase::OnPostSerialize", [&] {
        KxmElement::OnPostSerialize(ar);
        // Archives call this after reading objects back.
        if (!ar.IsLoading())
            return;
        if (!ar.IsMementoMode()) {
            if (m_pzPathRoot.IsNull())
                return;
            // Starts as true so that the element waits only when the search itself reports an
            // unloaded owner. A target missing from a loaded owner is not waited for; the element
            // just keeps its path.
            bool bOwnerLoaded = true;
            const KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredAliasPath().FindAlias(&bOwnerLoaded);
            if (!pzAlias.IsNull()) {
                SetReferredElementAlias(pzAlias);
            } else if (!bOwnerLoaded) {
                // The search stopped in an unloaded representation: wait with
                // the root, which outlives the representation's loading.
                KxmSmartPtr<KxmElementOwner> pzRootOwner;
                m_pzPathRoot.DynamicCast(pzRootOwner);
                if (!pzRootOwner.IsNull())
                    pzRootOwner->AddImportedElementOfReferredUnloadedAlias(KxmSmartPtr<KxmImportedElementBase>(this));
            }
            return;
        }
        // The ring came back with SerializeRelations, so nothing is left to find; the rest handles
        // an element that has only its path.
        if (m_zAliasRUH.IsAttached())
            return;
        const KxmAliasPath zPath = GetReferredAliasPath();
        const KxmSmartPtr<KxmElementAlias> pzAlias = zPath.FindAlias(nullptr);
        if (!pzAlias.IsNull()) {
            // Joins the ring directly, so the path stays stored, where SetReferredElementAlias
            // would clear it.
            pzAlias->AddReferringElement(KxmSmartPtr<KxmImportedElementBase>(this));
            RemovePairOfReferredUnloadedAlias();
            return;
        }
        // A node already in a list must not be inserted a second time; CheckInsert would throw.
        if (IsWaitingForUnloadedAlias())
            return;
        // Here the element waits with the owner that the owner path leads to, not with the path
        // root as after an ordinary load.
        const KxmAliasPath zOwnerPath = zPath.GetOwnerPath();
        KXU_ASSERT(zOwnerPath.IsValid());
        const KxmSmartPtr<KxmElementAlias> pzOwnerAlias = zOwnerPath.FindAlias(nullptr);
        KXU_ASSERT(!pzOwnerAlias.IsNull());
        const KxmSmartPtr<KxmElement> pzFoundElem = pzOwnerAlias->GetLinkedElement();
        KxmSmartPtr<KxmElementOwner> pzFoundOwner;
        // The cast also fills pzFoundOwner, so this check has to be evaluated for the next line to
        // work.
        KXU_ASSERT(pzFoundElem.DynamicCast(pzFoundOwner));
        pzFoundOwner->AddImportedElementOfReferredUnloadedAlias(KxmSmartPtr<KxmImportedElementBase>(this));
    });
}

void KxmImportedElementBase::SerializeSmartPtrs(KxmArchive& ar)
{
    KXU_GUARD("KxmImportedElementBase::SerializeSmartPtrs", [&] {
        KxmObject::SerializeSmartPtrs(ar);
        // Mementos refer to the root component; ordinary archives name it by
        // its pointer symbol, so it need not be inside the archive.
        if (ar.IsStoring()) {
            // Only a component can be named outside the archive.
            KxmSmartPtr<KxmComponent> pzComponent;
            if (!m_pzPathRoot.IsNull() && !m_pzPathRoot.DynamicCast(pzComponent))
                KXU_THROW("false");
            if (ar.IsMementoMode())
                ar.WriteXmObject(KxmSmartPtr<KxmObject>(m_pzPathRoot.GetObjectHeader()));
            else
                ar.WritePointerAsSymbol(pzComponent.IsNull() ? nullptr : static_cast<KxmSymbolDefinable*>(pzComponent.Get()));
            return;
        }
        if (!ar.IsMementoMode()) {
            KxmSymbolDefinable* pSymbol = ar.ReadPointerAsSymbol();
            // Any other symbol leaves the root untouched; if that is null, OnPostSerialize returns
            // without a search.
            if (pSymbol != nullptr && pSymbol->GetSymbolType() == KxmSymbolDefinable::Component) {
                KxmComponent* pComponent = dynamic_cast<KxmComponent*>(pSymbol);
                if (pComponent != nullptr)
                    m_pzPathRoot = KxmSmartPtr<KxmElementOwner>(pComponent);
            }
            return;
        }
        KxmSmartPtr<KxmObject> pObject;
        ar.ReadXmObject(pObject);
        KxmSmartPtr<KxmElementOwner> rpObject;
        pObject.DynamicCast(rpObject);
        // A null object means that no root was stored and is accepted; an object that is no
        // element owner is refused.
        KXU_ASSERT(!rpObject.IsNull() || pObject.IsNull());
        m_pzPathRoot = rpObject;
    });
}

} // namespace mox
