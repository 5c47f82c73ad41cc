// Moves chosen child elements of one comp rep into another without losing
// topology, attributes or references: vertices that moving and staying
// edges share are duplicated, attributes are split between the two comp
// reps, and imported elements that referred to a moved element follow it.
// Failures are exceptions logged under the method's name; nothing is
// rolled back.
#ifndef KCL_COMP_REP_CHILD_ELEMENT_RELOCATOR_H
#define KCL_COMP_REP_CHILD_ELEMENT_RELOCATOR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_qox3/model_walk/KelOrderedElementSet.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmAttribute;
class KxmCompRep;
class KxmElement;
class KxmElementAlias;
} // namespace mox

namespace vuq {

using KelElementSet = KelOrderedElementSet<mox::KxmElement>;

class KclCompRepChildElementRelocator {
public:
    KclCompRepChildElementRelocator(const mox::KxmSmartPtr<mox::KxmCompRep>& pzSrcCompRep,
                                    const mox::KxmSmartPtr<mox::KxmCompRep>& pzDstCompRep);

    // A B-rep root takes along what leaves the body with it.
    void AddElement(const mox::KxmSmartPtr<mox::KxmElement>& pzRootElm);
    void AddQox2Element(AX_ELEMENT* pzQox2ChildElm);
    // Once, after every root was added.
    void Relocate();

    void DuplicateSharedElement();
    void DuplicateSharedVertex(const std::vector<AX_ELEMENT*>& vpzEdge);

    const KelElementSet& MovingElements() const { return m_ospzMovingElm; }

private:
    mox::KxmSmartPtr<mox::KxmCompRep> m_pzSrcCompRep;
    mox::KxmSmartPtr<mox::KxmCompRep> m_pzDstCompRep;
    KelElementSet m_ospzRootElm;
    KelElementSet m_ospzMovingElm;
    KelOrderedElementMap<mox::KxmElementAlias, mox::KxmElement> m_ompzAliasToElm;
};

// Which attributes of a comp rep relate only to moving elements (they move
// whole) and which to some (they are split).
class MovingAttributeCollector {
public:
    explicit MovingAttributeCollector(const mox::KxmSmartPtr<mox::KxmCompRep>& pzSrcCompRep);

    void CollectMovingAttributes(const KelElementSet& ospzMovingElm,
                                 std::vector<mox::KxmSmartPtr<mox::KxmAttribute>>* pupzMovingAttr,
                                 std::vector<mox::KxmSmartPtr<mox::KxmAttribute>>* pupzPartiallyMovingAttr);
    // True when the attribute moves whole.
    bool AddMovingAttributesIfNeeded(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr,
                                     const KelElementSet& ospzMovingElm,
                                     std::vector<mox::KxmSmartPtr<mox::KxmAttribute>>* pupzMovingAttr,
                                     std::vector<mox::KxmSmartPtr<mox::KxmAttribute>>* pupzPartiallyMovingAttr);

private:
    mox::KxmSmartPtr<mox::KxmCompRep> m_pzSrcCompRep;
    KelOrderedElementSet<mox::KxmAttribute> m_setVisited;
};

} // namespace vuq

#endif
