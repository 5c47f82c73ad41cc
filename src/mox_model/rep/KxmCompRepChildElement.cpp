#include "mox_model/rep/KxmCompRepChildElement.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>

namespace mox {

KXM_IMPLEMENT_RUNTIME_CLASS(KxmCompRepChildElement, KxmElement)

namespace {

// Transforms the properties of every element reached from the start once,
// however many paths of the walk lead to it.
class TransformPropertiesVisitor {
public:
    TransformPropertiesVisitor(double dZeroTol, const double* adTransform)
        : m_dZeroTol(dZeroTol), m_adTransform(adTransform)
    {
    }

    void DoOperation(KxmElement* pElement)
    {
        OnPreOperation();
        KxmCompRepBackNetNode::WalkUpToDown(pElement, [&](KxmElement* p) { return OnElementOperation(p); });
    }

private:
    void OnPreOperation()
    {
        KXU_GUARD("TransformPropertiesVisitor::OnPreOperation", [&] { m_setVisited.clear(); });
    }

    bool OnElementOperation(KxmElement* pElement)
    {
        return KXU_GUARD("TransformPropertiesVisitor::OnElementOperation", [&] {
            if (!m_setVisited.insert(pElement).second)
                return false;
            pElement->TransformProperties(m_dZeroTol, m_adTransform);
            pElement->OnPostTransformProperties(m_dZeroTol, m_adTransform);
            return true;
        });
    }

    double m_dZeroTol;
    const double* m_adTransform;
    std::set<const KxmElement*> m_setVisited;
};

} // namespace

KxmCompRepChildElement::KxmCompRepChildElement() : KxmElement(), m_zOwnerScopeRUH(this) {}

// The hook's own destructor leaves the list quietly.
KxmCompRepChildElement::~KxmCompRepChildElement() = default;

void KxmCompRepChildElement::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRepChildElement::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        // Queued for the delayed phase: the scope's child list names this hook.
        m_zOwnerScopeRUH.Serialize(ar);
    });
}

bool KxmCompRepChildElement::CanHavePersistId() const
{
    return true;
}

KxmSmartPtr<KxmElementOwnerScope> KxmCompRepChildElement::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmCompRepChildElement::GetElementOwnerScope", [&] {
        return KxmSmartPtr<KxmElementOwnerScope>(GetOwnerCompRepScopePointer());
    });
}

KxmCompRepScope* KxmCompRepChildElement::GetOwnerCompRepScopePointer() const
{
    const KxmCompRepChildElementListRUH* pList = m_zOwnerScopeRUH.GetPairRUH();
    return pList != nullptr ? pList->GetOwner() : nullptr;
}

void KxmCompRepChildElement::OnDeleteElement()
{
    KXU_GUARD("KxmCompRepChildElement::OnDeleteElement", [&] {
        RemoveFromOwnerCompRepScope();
        KxmElement::OnDeleteElement();
    });
}

void KxmCompRepChildElement::OnTransform(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmCompRepChildElement::OnTransform", [&] {
        TransformPropertiesVisitor zVisitor(dZeroTol, adTransform);
        zVisitor.DoOperation(this);
    });
}

KxmSmartPtr<KxmCompRepChildElement> KxmCompRepChildElement::OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>&,
                                                                              KxmElementMap*)
{
    return KXU_GUARD("KxmCompRepChildElement::OnCreateCloneInto", [&]() -> KxmSmartPtr<KxmCompRepChildElement> {
        KXU_THROW("not implemented");
    });
}

bool KxmCompRepChildElement::IsBrepElement() const
{
    return false;
}

KxmSmartPtr<KxmCompRep> KxmCompRepChildElement::GetOwnerCompRep() const
{
    return KXU_GUARD("KxmCompRepChildElement::GetOwnerCompRep", [&] {
        KxmCompRepScope* pScope = GetOwnerCompRepScopePointer();
        if (pScope == nullptr)
            return KxmSmartPtr<KxmCompRep>();
        // The comp-rep link pairs the scope with a representation only.
        const KxmSmartPtr<KxmElementOwner> pzOwner = pScope->OnGetOwnerElement();
        return KxmSmartPtr<KxmCompRep>(pzOwner.GetObjectHeader());
    });
}

void KxmCompRepChildElement::RemoveFromOwnerCompRepScope()
{
    KXU_GUARD("KxmCompRepChildElement::RemoveFromOwnerCompRepScope", [&] {
        // Announces element and scope, unlinks, sends event 9 and releases
        // the list's reference last.
        m_zOwnerScopeRUH.Detach(true);
    });
}

KxmSmartPtr<KxmCompRepChildElement> KxmCompRepChildElement::CreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                                            KxmElementMap* pzCloneListener)
{
    return KXU_GUARD("KxmCompRepChildElement::CreateCloneInto", [&] {
        KXU_ASSERT(!pzNewOwner.IsNull());
        return OnCreateCloneInto(pzNewOwner, pzCloneListener);
    });
}

void KxmCompRepChildElement::Transform(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmCompRepChildElement::Transform", [&] { OnTransform(dZeroTol, adTransform); });
}

} // namespace mox
