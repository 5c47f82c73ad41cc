/*
 * Keeps a component's type and id and links it to two neighbours: the model's component list, of
 * which it is a member, and a component scope that holds its occurrence trees and representations.
 * The scope is made on first demand, and the tree and representation methods pass through
 * GetComponentScope to reach it. Deleting empties the scope but keeps the link, leaves the list
 * and sets the id to -1, which is also how a deleted component is recognised.
 */
#include "mox_model/object/KxmComponent.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"

#include <string>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmComponent, KxmElementOwner)

KxmComponent::KxmComponent()
    : m_ruhModelList(this), m_ruhComponentScope(this), m_nComponentId(-1), m_pElementLayerRecord(nullptr)
{
    // The creator sets the type.
    m_eType = KXM_COMPONENT_TYPE_UNKNOWN;
}

// The hooks unlink themselves: the scope link first (declared last), then the
// list membership.
KxmComponent::~KxmComponent() noexcept = default;

// Reading must follow the order of writing: base contents, symbol, type, id. An id of -1 is
// written as an unsigned number and becomes -1 again through the cast on reading.
void KxmComponent::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmComponent::SerializeContents", [&] {
        KxmElementOwner::SerializeContents(ar);
        // Writing registers the symbol with the archive's table; reading maps
        // the symbol read to this component, so that symbols of the same
        // archive find it.
        ar.SerializePointerSymbol(static_cast<KxmSymbolDefinable*>(this));
        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_eType));
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_nComponentId));
        } else {
            m_eType = static_cast<int32_t>(ar.ReadCompactUInt32());
            m_nComponentId = static_cast<int32_t>(ar.ReadCompactUInt32());
        }
        // The element id held by the base is not read here as a value of its own but set again
        // from the component id, so the two agree after a load.
        if ((ar.GetMode() & KxmArchive::MODE_LOAD) != 0) {
            PrepareChange();
            SetElementIdForMoxInternalUse(m_nComponentId);
        }
    });
}

void KxmComponent::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmComponent::SerializeRelations", [&] {
        KxmElementOwner::SerializeRelations(ar);
        m_ruhModelList.Serialize(ar);
        // The holding side: writes the scope's record and, later, the pairing.
        m_ruhComponentScope.Serialize(ar);
    });
}

// A negative id stands for deletion. As the constructor sets -1, a new component counts as deleted
// too until it gets an id from SetComponentID or a load.
bool KxmComponent::IsDeletedObject() const
{
    return m_nComponentId < 0;
}

// Gives a null pointer, since a component's place is the model's list and not an element owner
// scope.
KxmSmartPtr<KxmElementOwnerScope> KxmComponent::GetElementOwnerScope() const
{
    return KxmSmartPtr<KxmElementOwnerScope>();
}

void KxmComponent::OnDeleteElement()
{
    KXU_GUARD("KxmComponent::OnDeleteElement", [&] {
        // The scope is emptied but stays linked, so that undo finds it again.
        if (m_ruhComponentScope.IsPaired()) {
            KxmSmartPtr<KxmComponentScope> pzScope = m_ruhComponentScope.GetPair();
            pzScope->OnDeleteElement();
        }
        // Releasing the list's reference may end the component: keep it alive.
        KxmSmartPtr<KxmComponent> pzSelf(this);
        // Leaving the list comes after the scope has been emptied and while pzSelf holds a
        // reference. Without that reference the member writes below could touch a destroyed
        // object.
        m_ruhModelList.Detach(true);
        PrepareChange();
        m_nComponentId = -1;
        PrepareChange();
        SetElementIdForMoxInternalUse(-1);
        KxmElementOwner::OnDeleteElement();
    });
}

bool KxmComponent::IsDirectlyReferable() const
{
    return true;
}

// Hands out the same scope as GetComponentScope, so merely asking for the child scope creates it
// if there is none yet.
KxmSmartPtr<KxmElementOwnerScope> KxmComponent::OnGetChildScope()
{
    return KXU_GUARD("KxmComponent::OnGetChildScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(GetComponentScope()); });
}

int32_t KxmComponent::GetSymbolType() const
{
    return KxmSymbolDefinable::Component;
}

KxuString KxmComponent::FormatSymbolNumber(int32_t nNumber) const
{
    std::string strNumber;
    mog_sprintf(strNumber, "%d", static_cast<int>(nNumber));
    // Tagged with the current character set mode, so the digits are taken in the mode the process
    // runs in.
    return KxuString(strNumber, KxuString::GetCurrentCharSetMode());
}

void KxmComponent::OnGetSymbolPostfixFromId(KxuString& strPostfix, int32_t iId) const
{
    strPostfix = FormatSymbolNumber(iId);
}

void KxmComponent::OnGetSymbolPostfix(KxuString& strPostfix) const
{
    KXU_GUARD("KxmComponent::OnGetSymbolPostfix", [&] { strPostfix = FormatSymbolNumber(m_nComponentId); });
}

// PrepareChange comes before the write; the other setter and the deletion keep the same order.
void KxmComponent::SetType(int32_t eType)
{
    PrepareChange();
    m_eType = eType;
}

void KxmComponent::SetComponentID(int32_t nId)
{
    PrepareChange();
    m_nComponentId = nId;
}

// Creates the scope on the first call and pairs it with this component; later calls find the pair
// and return the same scope. This is why the method and those built on it are not const.
KxmSmartPtr<KxmComponentScope> KxmComponent::GetComponentScope()
{
    return KXU_GUARD("KxmComponent::GetComponentScope", [&] {
        if (!m_ruhComponentScope.IsPaired()) {
            KxmSmartPtr<KxmComponentScope> pzScope = MogCreateObject<KxmComponentScope>(GetObjectFamily());
            KXU_ASSERT(!pzScope.IsNull());
            m_ruhComponentScope.Set(&pzScope->GetOwnerRUHForMoxInternalUse());
        }
        return m_ruhComponentScope.GetPair();
    });
}

KxmSmartPtr<KxmOccTree> KxmComponent::GetCurrentOccTree()
{
    return KXU_GUARD("KxmComponent::GetCurrentOccTree", [&] { return GetComponentScope()->GetCurrentOccTree(); });
}

void KxmComponent::SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree)
{
    KXU_GUARD("KxmComponent::SetCurrentOccTree", [&] { GetComponentScope()->SetCurrentOccTree(pzOccTree); });
}

KxmSmartPtr<KxmOccTree> KxmComponent::CreateOccTree(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD("KxmComponent::CreateOccTree", [&] { return GetComponentScope()->CreateOccTree(pzCompRep); });
}

KxmSmartPtr<KxmOccTree> KxmComponent::GetFirstOccTree()
{
    // Returns null when the list is empty. Asking a component without a scope still creates one,
    // whose list is then searched.
    return KXU_GUARD("KxmComponent::GetFirstOccTree", [&] {
        const KxmComponentScope::OccTreeMemberRUH* pRUH =
            GetComponentScope()->GetOccTreeRUHList().GetFirstRUH();
        if (pRUH == nullptr)
            return KxmSmartPtr<KxmOccTree>();
        return KxmSmartPtr<KxmOccTree>(pRUH->GetOwner()->GetObjectHeader());
    });
}

KxmSmartPtr<KxmCompRep> KxmComponent::GetFirstCompRep()
{
    return KXU_GUARD("KxmComponent::GetFirstCompRep", [&] {
        const KxmComponentScope::CompRepMemberRUH* pRUH =
            GetComponentScope()->GetCompRepRUHList().GetFirstRUH();
        if (pRUH == nullptr)
            return KxmSmartPtr<KxmCompRep>();
        return KxmSmartPtr<KxmCompRep>(pRUH->GetOwner()->GetObjectHeader());
    });
}

bool KxmComponent::IsTemporaryComponentForMoxInternalUse() const
{
    return KXU_GUARD("KxmComponent::IsTemporaryComponentForMoxInternalUse", [&] {
        KxmModelSession* pSession = GetModelSessionPointer();
        KXU_ASSERT(pSession != NULL);
        KxmSmartPtr<KxmModel> pzModel = pSession->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        // Compares the list that this component is linked to with the model's temporary one. A
        // component in no list, such as one detached by deletion, gives false.
        const ComponentListRUH* pList = m_ruhModelList.GetPairRUH();
        return pList != nullptr && pzModel->IsTemporaryComponentList(pList);
    });
}

} // namespace mox
