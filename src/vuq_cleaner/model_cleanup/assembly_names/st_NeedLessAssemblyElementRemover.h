// Removal of the components, comp reps, occurrence trees and occurrences of
// the format-3 model that nothing reaches any more after its structure
// changed. The essential elements are what a chosen set of top trees
// reaches; the candidates what every top tree and the excluded roots reach,
// less the essential ones. Shared by the flattening, the comp-rep combining
// and the component replacement.
#ifndef ST_NEED_LESS_ASSEMBLY_ELEMENT_REMOVER_H
#define ST_NEED_LESS_ASSEMBLY_ELEMENT_REMOVER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_qox3/model_walk/KelElementCollection.h"

#include <cstdint>

namespace mox {
class KxmComponent;
class KxmCompRep;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

namespace vuq {

class st_NeedLessAssemblyElementRemover {
public:
    enum Mode : int32_t {
        ST_MODE_ONE_TREE = 0,  // essential: what the given tree reaches
        ST_MODE_EXCLUDED = 1,  // essential: the top trees, not through the excluded roots
        ST_MODE_TOP_PARTS = 2, // essential: the top trees of part components
    };
    // Mode 0 with the tree; with a null tree, mode 2.
    explicit st_NeedLessAssemblyElementRemover(const mox::KxmSmartPtr<mox::KxmOccTree>& pzTree);
    // Mode 1: the root occurrences of both trees are excluded (the same tree
    // may be given twice).
    st_NeedLessAssemblyElementRemover(const mox::KxmSmartPtr<mox::KxmOccTree>& pzTreeA,
                                      const mox::KxmSmartPtr<mox::KxmOccTree>& pzTreeB);
    virtual ~st_NeedLessAssemblyElementRemover();

    // Collects and deletes; deletions already done stay after a failure.
    void RemoveAllNeedLessAssmElem();

private:
    void CollectAllNeedLessAssmElemCandidates();
    void CollectNeedLessAssmElemByRootOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzRootOcc,
                                          KelElementCollection* pzNeedLessElementCandidates);
    void CollectNeedLessAssmElemByDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzDerivedOcc,
                                             KelElementCollection* pzNeedLessElementCandidates);
    void CollectAllEssentialAssmElem();
    void CollectEssentialAssmElemByRootOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzRootOcc,
                                           KelElementCollection* pzEssentialElements);
    void CollectEssentialAssmElemByDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzDerivedOcc,
                                              KelElementCollection* pzEssentialElements);

    int32_t m_eMode;
    mox::KxmSmartPtr<mox::KxmOccTree> m_pzTree;
    KelOrderedElementSet<mox::KxmOccurrence> m_zExcludedRootOccs;
    // Each set in first-insertion order.
    KelElementCollection m_zEssential;
    KelElementCollection m_zCandidates;
};

} // namespace vuq

#endif
