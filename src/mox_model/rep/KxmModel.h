// The root content object of a model session: the ordered component list
// (with the model component, id 0, in front), the counter new component ids
// come from, temporary component lists filed by root key, and the attach
// data of occurrence trees shown under the model's root occurrence.
#ifndef KXM_MODEL_H
#define KXM_MODEL_H

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mox {

class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;

class KxmModel : public KxmObject {
    KXM_DECLARE_DYNCREATE(KxmModel)

    typedef KxmComponent::ComponentListRUH ComponentListRUH;

    // Empty; the model component is made on first use.
    KxmModel();
    // Detaches the component list (front first), then the temporary lists.
    ~KxmModel() override;

    // ---- Overrides ----
    // Object contents, then the counter, then the hatching patterns.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // Rebuilds the attach data.
    void OnPostSerialize(KxmArchive& ar) override;
    // True while the component list is empty.
    bool IsDeletedObject() const override;
    // Appends one smart pointer per component, in list order (undo).
    virtual void OnGetRelatedObjects(std::vector<KxmSmartPtr<KxmObject>>& vecObjects);
    // Detaches the components until the list is empty (undo).
    virtual void OnDetachAllRelations();

    // ---- Components ----
    // The component of id 0, made (type model, in front, with one
    // representation and one tree on it) on first use.
    KxmSmartPtr<KxmComponent> GetModelComponentForVuqInternalUse();
    // A new component of any known type, appended, with the next free id above the counter.
    KxmSmartPtr<KxmComponent> CreateComponent(int32_t eType);
    // Number of components other than the model component; fills the vector
    // (cleared first) when given.
    int32_t CollectAllComponentInModel(std::vector<KxmSmartPtr<KxmComponent>>* pvecComponent);
    // First component of the list with the id, null when none.
    KxmSmartPtr<KxmComponent> LookupComponentByID(int32_t nId);
    static bool IsModelComponent(const KxmSmartPtr<KxmComponent>& pzComponent);
    // Throws on a repeated id.
    void VerifyComponentID();
    // Gives the mapped components their ids and numbers the others around them.
    void RestoreComponentID(const std::map<int32_t, KxmSmartPtr<KxmComponent>>& mpIdToComponent);
    // Appends the component; a colliding id is replaced by the first free id
    // above max(counter, id), which becomes the counter.
    void AttachComponent(const KxmSmartPtr<KxmComponent>& pzAttachedComp);
    uint64_t GetComponentCount() const { return m_ruhComponentList.GetSize(); }
    const ComponentListRUH& GetComponentRUHList() const { return m_ruhComponentList; }
    int32_t GetLastComponentIdForMoxInternalUse() const { return m_nLastComponentId; }

    // ---- Current occurrence tree ----
    KxmSmartPtr<KxmOccTree> GetCurrentOccTree();
    // The tree must be one of the model component's; a change empties the attach data.
    void SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);

    // ---- Attach data ----
    // Shows the tree under the root occurrence of the current tree; nothing
    // when it is shown already.
    void AttachOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);
    // Deletes the showing instance with its child occurrence; nothing for a
    // tree that is not attached.
    void DetachOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);
    // The trees shown under the current tree's root, one per instance in
    // sibling order (a tree shown twice comes twice); without a vector their
    // number. Nothing is made when the model has no current root.
    int32_t CollectTopComponentOccTree(std::vector<KxmSmartPtr<KxmOccTree>>* pvecOccTree);
    // The instances under the current tree's root, in sibling order: the
    // i-th shows the i-th tree of CollectTopComponentOccTree.
    int32_t CollectTopOccInst(std::vector<KxmSmartPtr<KxmOccInst>>* pvecOccInst);
    // Null when the tree is not attached.
    KxmSmartPtr<KxmOccInst> GetModelTopOccInstFor(const KxmSmartPtr<KxmOccTree>& pzOccTree);
    void AddAttachOccTreeData(const KxmSmartPtr<KxmOccTree>& pzOccTree, const KxmSmartPtr<KxmOccInst>& pzOccInst);
    void RemoveAttachOccTreeData(const KxmSmartPtr<KxmOccInst>& pzOccInst);
    void ClearAttachOccTreeData();
    void RecreateAttachOccTreeDataForVuqInternalUse();

    // ---- Temporary components ----
    // Made empty on first use.
    ComponentListRUH* GetTempCompRuhList(const char* pcRootKey);
    // A model-type component is made once per key (id 0, in front); others
    // always anew (id 1, at the end). The counter is not touched.
    KxmSmartPtr<KxmComponent> CreateTemporaryComponent(const char* pcRootKey, int32_t eType);
    // The list's model-type component, made like the model component when missing.
    KxmSmartPtr<KxmComponent> GetModelTemporaryComponent(const char* pcRootKey);
    // Moves a temporary component into the model (AttachComponent).
    void ChangeTemporaryComponentToPermanent(const KxmSmartPtr<KxmComponent>& pzComponent);
    void DeleteTemporaryComponent(const KxmSmartPtr<KxmComponent>& pzComponent);
    // Deletes the members last to first, then drops the list.
    void DeleteTemporaryComponentByRootKey(const char* pcRootKey);
    void DeleteAllTemporaryComponent();
    bool IsTemporaryComponentList(const ComponentListRUH* pList) const;

    // ---- Hatching patterns ----
    const KxmHatchingPatternContainer& GetHatchingPatternContainer() const { return m_zHatchingPatternContainer; }
    // Announces the model first.
    KxmHatchingPatternContainer& ModifyHatchingPatternContainer();
    // The container record; a loading archive whose mode has bit 1 set reads
    // past it when bWithoutRestore is set.
    void SerializeHatchingPatterns(KxmArchive& ar, bool bWithoutRestore);
    // The patterns as pointer symbols; without a table one is made from the
    // container.
    void SerializeHatchingPatternsAsSymbol(KxmArchive& ar, const KxmPointerSymbolTablePtr& pzSymbolTable);

    // ---- Contents as a whole ----
    // Empties the model with change records, so that undo restores it.
    void DeleteElement();
    // Takes over the components, counter and attach data of another model of
    // the same session (the one an archive has read).
    void CopyModelContentsFromForInternalUse(const KxmSmartPtr<KxmModel>& pzModel);
    // Moves everything into pzModel: model-level data into its model
    // component, the other components into its list (renumbered on collision).
    void MoveComponentForMoxInternalUse(const KxmSmartPtr<KxmModel>& pzModel);

private:
    // The root occurrence of the model component's current tree; null when
    // the component, the tree or its root is missing. Makes nothing.
    KxmSmartPtr<KxmOccurrence> FindCurrentRootOccurrence();
    // A component made through the model's family with type, id and element id set.
    KxmSmartPtr<KxmComponent> NewComponent(int32_t eType, int32_t nId);
    // Renumbering of a component entering pList: the first id above
    // max(counter, id) that no member of pList has.
    static int32_t FirstFreeIdAbove(const ComponentListRUH& zList, int32_t nFloor);
    static void SetComponentAndElementId(KxmComponent* pComponent, int32_t nId);

    ComponentListRUH m_ruhComponentList;
    std::map<std::string, std::unique_ptr<ComponentListRUH>> m_mpzTemporaryComponentList;
    int32_t m_nLastComponentId;
    std::map<KxmSmartPtr<KxmOccTree>, KxmSmartPtr<KxmOccInst>> m_mpzAttachedOccTree;
    std::map<KxmSmartPtr<KxmOccInst>, KxmSmartPtr<KxmOccTree>> m_mpzAttachedOccInst;
    KxmHatchingPatternContainer m_zHatchingPatternContainer;
};

using KxmModelPtr = KxmSmartPtr<KxmModel>;

} // namespace mox

#endif
