// One definition of the product model (a part, an assembly, the model
// itself, ...). It lives in the model's component list or in one of its
// temporary lists, owns its attributes and, through its component scope made
// on first use, its representations and occurrence trees. References to it
// are archived as the symbol "Component:<id>".
#ifndef KXM_COMPONENT_H
#define KXM_COMPONENT_H

#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmSymbolDefinable.h"

#include <cstdint>

class KxuString;

namespace mox {

class KxmCompRep;
class KxmComponentScope;
class KxmModel;
class KxmOccTree;

// Component types this layer knows; the kernel's element layer defines the others.
enum : int32_t { KXM_COMPONENT_TYPE_UNKNOWN = 0, KXM_COMPONENT_TYPE_MODEL = 4 };
// The id of the model component.
constexpr int32_t MODEL_COMPONENT_ID = 0;

class KxmComponent : public KxmElementOwner, public KxmSymbolDefinable {
    KXM_DECLARE_DYNCREATE(KxmComponent)

    // Membership in the model's component list or a temporary list; the list
    // holds a reference on the component.
    typedef KxmRUHNTo1<KxmComponent, KxmModel> ModelListRUH;
    typedef ModelListRUH::Ring ComponentListRUH;
    // The component holds its scope through this link.
    typedef KxmRUH1To1<KxmComponent, KxmComponentScope, KxmDefaultRUHObserver, KXM_RUH_HOLDING> ScopeRUH;

    // Id -1 (deleted until the model numbers it), no scope, no list.
    KxmComponent();
    // Releases the scope, then leaves the list.
    ~KxmComponent() noexcept override;

    // ---- Overrides ----
    // Element contents, the component's pointer symbol, then type and id;
    // reading (mode bit value 2) makes the element id the component id.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // True while the id is negative.
    bool IsDeletedObject() const override;
    // A component belongs to no element-owner scope.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Empties the scope (which stays linked), leaves the list, id and
    // element id -1.
    void OnDeleteElement() override;
    bool IsDirectlyReferable() const override;
    // The component scope.
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override;

    // ---- Symbol: references to a component travel as "Component:<id>" ----
    // KxmSymbolDefinable::Component.
    int32_t GetSymbolType() const override;
    // FormatSymbolNumber of the number.
    void OnGetSymbolPostfixFromId(KxuString& strPostfix, int32_t iId) const override;
    // FormatSymbolNumber of the component id.
    void OnGetSymbolPostfix(KxuString& strPostfix) const override;
    // "%d" of the number, in the current character-set mode.
    KxuString FormatSymbolNumber(int32_t nNumber) const;

    // ---- Type and id (set by the model) ----
    int32_t GetType() const { return m_eType; }
    int32_t GetComponentID() const { return m_nComponentId; }
    void SetType(int32_t eType);
    void SetComponentID(int32_t nId);

    // ---- Scope ----
    // Made in the component's family on first use and kept linked.
    KxmSmartPtr<KxmComponentScope> GetComponentScope();
    KxmSmartPtr<KxmOccTree> GetCurrentOccTree();
    void SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);
    // The scope's new tree (with a root occurrence on the representation when given).
    KxmSmartPtr<KxmOccTree> CreateOccTree(const KxmSmartPtr<KxmCompRep>& pzCompRep);
    // Null for an empty list; the scope is made when missing.
    KxmSmartPtr<KxmOccTree> GetFirstOccTree();
    KxmSmartPtr<KxmCompRep> GetFirstCompRep();

    // Whether the list holding the component is one of the temporary lists
    // of its session's model.
    bool IsTemporaryComponentForMoxInternalUse() const;

    // The kernel's element layer keeps its own record of the component here.
    void* GetElementLayerRecord() const { return m_pElementLayerRecord; }
    void SetElementLayerRecord(void* pRecord) { m_pElementLayerRecord = pRecord; }

    ModelListRUH& GetModelListRUHForMoxInternalUse() { return m_ruhModelList; }
    const ModelListRUH& GetModelListRUHForMoxInternalUse() const { return m_ruhModelList; }
    ScopeRUH& GetScopeRUHForMoxInternalUse() { return m_ruhComponentScope; }

private:
    ModelListRUH m_ruhModelList;
    ScopeRUH m_ruhComponentScope;
    int32_t m_eType;
    int32_t m_nComponentId;
    void* m_pElementLayerRecord;
};

using KxmComponentPtr = KxmSmartPtr<KxmComponent>;

} // namespace mox

#endif
