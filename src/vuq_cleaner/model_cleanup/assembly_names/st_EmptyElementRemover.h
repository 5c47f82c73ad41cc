// The remover of empty elements of the neutral-format-3 model shared by the
// body and model entries: it first collects every element that can go,
// post-order over the component structure, and then deletes them in a
// fixed order. Not an interface of its own.
#ifndef ST_EMPTY_ELEMENT_REMOVER_H
#define ST_EMPTY_ELEMENT_REMOVER_H

#include "vuq_qox3/model_walk/KelElementCollection.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <set>
#include <vector>

namespace mox {
class KxmComponent;
class KxmCompRep;
class KxmModel;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

namespace st_empty {

class EmptyElementRemover {
public:
    EmptyElementRemover(bool bKeepMeaningfulAttributes, bool bLoadUnloadedReps,
                        const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>& vzTopOccTree,
                        const mox::KxmSmartPtr<mox::KxmModel>& pzModel);
    virtual ~EmptyElementRemover() = default;

    // Post-order: the components below the root first; each root once.
    void CollectAllEmptyElement(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzRootOcc);
    bool CollectEmptyElementsBySearchingDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc,
                                                   bool bCheckChildren, vuq::KelElementCollection* pzEmptyElements);
    bool CheckRootOccurrenceIsRemovable(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc, bool bCheckChildren,
                                        vuq::KelElementCollection* pzEmptyElements);
    bool CheckDerivedOccurrenceIsRemovable(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc, bool bCheckChildren,
                                           vuq::KelElementCollection* pzEmptyElements);
    bool IsSelfAndAllEqualRepRemovable(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep);
    // Derived occurrences with their instances, roots (detaching top
    // trees), trees, comp reps, then the components left empty.
    void RemoveAllEmptyElement();

    const vuq::KelElementCollection& Removable() const { return removable; }

private:
    bool ChildrenAreRemovable(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) const;

    bool keepMeaningfulAttributes;
    bool loadUnloadedReps;
    std::set<mox::KxmSmartPtr<mox::KxmOccTree>> topOccTrees;
    std::set<mox::KxmSmartPtr<mox::KxmOccurrence>> visitedRootOccs;
    vuq::KelElementCollection removable;
    mox::KxmSmartPtr<mox::KxmModel> m_pzModel;
    // The roots whose collection is under way: a component that shows
    // itself again below is refused instead of recursing without end.
    std::set<mox::KxmSmartPtr<mox::KxmOccurrence>> m_setRootInProgress;
};

// A remover over the model's top component trees, which also go to
// *pvzTopOccTree. Throws "ax_GetModelQox3Model".
EmptyElementRemover st_CreateEmptyElementRemover(bool bKeepMeaningfulAttributes,
                                                 std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>* pvzTopOccTree,
                                                 bool bLoadUnloadedReps);

// No occurrence trees and no representations in the component's scope;
// with bKeepMeaningfulAttributes no attribute of a type with a meaning of
// its own on the component either.
bool st_IsEmptyComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp, bool bKeepMeaningfulAttributes);

} // namespace st_empty

#endif
