// Elements of the format-3 model gathered by the clean-up walks before
// anything is deleted: five sets, each element held once (by identity).
// The collection holds counted references and deletes nothing.
#ifndef KEL_ELEMENT_COLLECTION_H
#define KEL_ELEMENT_COLLECTION_H

#include "mox_model/object/KxmSmartPtr.h"

#include <set>

namespace mox {
class KxmComponent;
class KxmCompRep;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

namespace vuq {

class KelElementCollection {
public:
    using ComponentSet = std::set<mox::KxmSmartPtr<mox::KxmComponent>>;
    using CompRepSet = std::set<mox::KxmSmartPtr<mox::KxmCompRep>>;
    using OccTreeSet = std::set<mox::KxmSmartPtr<mox::KxmOccTree>>;
    using OccurrenceSet = std::set<mox::KxmSmartPtr<mox::KxmOccurrence>>;

    KelElementCollection() = default;
    virtual ~KelElementCollection() = default;

    void AddComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp);
    void AddCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep);
    void AddOccTree(const mox::KxmSmartPtr<mox::KxmOccTree>& pzOccTree);
    // Throws "pzOcc->IsRoot()" for a derived occurrence.
    void AddRootOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
    // Throws "!pzOcc->IsRoot()" for a root occurrence.
    void AddDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);

    // A null argument throws ("! pzComp.IsNull()" and the like).
    bool FindComponent(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp) const;
    bool FindCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep) const;
    bool FindOccTree(const mox::KxmSmartPtr<mox::KxmOccTree>& pzOccTree) const;
    bool FindRootOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) const;
    bool FindDerivedOcc(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) const;

    // Every element of the other's five sets into this one's.
    void Merge(const KelElementCollection& zOther);

    const ComponentSet& GetComponents() const { return m_setComponent; }
    const CompRepSet& GetCompReps() const { return m_setCompRep; }
    const OccTreeSet& GetOccTrees() const { return m_setOccTree; }
    const OccurrenceSet& GetRootOccs() const { return m_setRootOcc; }
    const OccurrenceSet& GetDerivedOccs() const { return m_setDerivedOcc; }

private:
    ComponentSet m_setComponent;
    CompRepSet m_setCompRep;
    OccTreeSet m_setOccTree;
    OccurrenceSet m_setRootOcc;
    OccurrenceSet m_setDerivedOcc;
};

} // namespace vuq

#endif
