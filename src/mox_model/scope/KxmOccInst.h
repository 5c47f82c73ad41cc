// The joint between a parent occurrence and the child occurrence it places.
// The instance owns its child occurrence and carries the instance's
// properties. A derived instance reads every property it does not store
// itself from its base instance, and so on along the chain of bases; an
// instance that stores data of its own is configured, and configuring climbs
// to the root. A cancelled marker hides one inherited property.
#ifndef KXM_OCC_INST_H
#define KXM_OCC_INST_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmOccTreeRUH.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmElementOwnerScope;
class KxmOccTree;
class KxmOccTreeScope;

class KxmOccInst : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmOccInst)

    // ---- Relation ends ----
    // Membership in the tree scope's instance ring (which holds the instance).
    typedef KxmOccInstOwnerScopeRUH OwnerScopeRUH;
    // Membership in the parent occurrence's child ring (which holds the instance).
    typedef KxmOccurrence::ParentOccurrenceRUH ParentOccurrenceRUH;
    // The instance holds its child occurrence.
    typedef KxmOccurrence::ChildOccurrenceRUH ChildOccurrenceRUH;
    // The instances derived from this one; the ring holds each of them.
    typedef KxmRUH1ToN<KxmOccInst, KxmOccInst, KxmDefaultRUHObserver, KXM_RUH_OWNING> DerivedOccInstList;
    typedef DerivedOccInstList::Member BaseOccInstRUH;

    // Unconfigured, all links free.
    KxmOccInst();
    // Lets the model forget the instance, then frees derived ring, base,
    // child occurrence, parent and owner scope.
    ~KxmOccInst() override;

    // ---- Element overrides ----
    // Element contents, then the configured flag as one byte.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // An instance read without an id takes the scope's next instance number.
    void OnPostSerialize(KxmArchive& ar) override;
    // The tree scope, null when detached.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the child occurrence and the derived instances, then leaves
    // base, parent and scope.
    void OnDeleteElement() override;

    // ---- Property container overrides: inheritance from the base ----
    // Own value (a cancelled marker gives null), else the base's.
    const KxmPropertyValue* OnGetProperty(int32_t iCode) const override;
    // Afterwards the property is invisible here, cancelled when still inherited.
    bool OnRemoveProperty(int32_t iCode) override;
    // Cancelled markers of the source are copiable.
    bool IsCopiablePropertyFrom(const KxmPropertyKey& key,
                                const KxmPropertyContainer* pzSourceContainer) const override;
    // Configures, then the element's behaviour.
    void OnPropertyModified(int32_t iCode) override;
    // The keys shown: own and inherited, less the cancelled ones.
    void OnCollectAllPropertyKey(KxmPropertyKeySet* pzCollectedKeys) const override;
    bool OnIsEmptyPropertyContainer() const override;

    // ---- Accessors (null when the link is free) ----
    KxmSmartPtr<KxmOccTree> GetOwnerOccTree() const;
    KxmSmartPtr<KxmOccurrence> GetParentOccurrence() const;
    KxmSmartPtr<KxmOccurrence> GetChildOccurrence() const;
    KxmSmartPtr<KxmOccInst> GetBaseOccInst() const;
    bool IsConfigured() const { return m_bConfigured; }

    // ---- Configuration ----
    // Configures the parent occurrence (and so the path to the root) first.
    void Configure();
    // Unconfigures the child occurrence and drops every own value.
    void Unconfigure();
    // Deletes the instance after configuring its parent occurrence.
    void Prune();
    // Copies the other's stored values; configures when any was copied.
    int32_t CopyOccInstPropertiesFrom(const KxmSmartPtr<KxmOccInst>& pzOther);

    // ---- Cancelled properties ----
    void CancelProperty(const KxmPropertyKey& key);
    void CancelProperty(int32_t iCode);
    // Looks at the own stored values only.
    bool IsCancelledProperty(const KxmPropertyKey& key) const;
    bool IsCancelledProperty(int32_t iCode) const;

    // ---- Chain of bases ----
    KxmSmartPtr<KxmOccInst> GetOriginalOccInst() const;
    KxmSmartPtr<KxmOccInst> GetOriginalConfiguredOccInst() const;
    void SetBaseInstanceForVuqInternalUse(const KxmSmartPtr<KxmOccInst>& pNewBaseInst);

    // ---- Relation ends for the neighbouring classes ----
    OwnerScopeRUH& GetOwnerScopeRUHForMoxInternalUse() { return m_zOwnerScopeRUH; }
    const OwnerScopeRUH& GetOwnerScopeRUHForMoxInternalUse() const { return m_zOwnerScopeRUH; }
    ParentOccurrenceRUH& GetParentOccurrenceRUHForMoxInternalUse() { return m_zParentOccurrenceRUH; }
    ChildOccurrenceRUH& GetChildOccurrenceRUHForMoxInternalUse() { return m_zChildOccurrenceRUH; }
    BaseOccInstRUH& GetBaseOccInstRUHForMoxInternalUse() { return m_zBaseRUH; }
    const DerivedOccInstList& GetDerivedOccInstRUHListForMoxInternalUse() const { return m_zDerivedList; }
    // Readers restore the flag without announcing a change.
    void SetConfiguredForMoxInternalUse(bool bConfigured) { m_bConfigured = bConfigured; }

private:
    // The base's view of the code, without the error frame.
    const KxmPropertyValue* LookupInherited(int32_t iCode) const;
    void CollectShownKeys(KxmPropertyKeySet* pzCollectedKeys) const;
    bool IsCancelledCode(int32_t iCode) const;

    OwnerScopeRUH m_zOwnerScopeRUH;
    ParentOccurrenceRUH m_zParentOccurrenceRUH;
    ChildOccurrenceRUH m_zChildOccurrenceRUH;
    BaseOccInstRUH m_zBaseRUH;
    DerivedOccInstList m_zDerivedList;
    bool m_bConfigured;
};

using KxmOccInstPtr = KxmSmartPtr<KxmOccInst>;

} // namespace mox

#endif
