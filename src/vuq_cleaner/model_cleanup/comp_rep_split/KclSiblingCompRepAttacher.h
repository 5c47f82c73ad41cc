// Places new comp reps beside an existing one in the occurrence trees:
// wherever the source comp rep is shown, the new one's component gets an
// instance with the same placement under the same parent. Can also put a
// new assembly between a comp rep and all its users. Failures are
// exceptions logged under the method's name; nothing is rolled back.
#ifndef KCL_SIBLING_COMP_REP_ATTACHER_H
#define KCL_SIBLING_COMP_REP_ATTACHER_H

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmCompRep;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

namespace vuq {

class KclSiblingCompRepAttacher {
public:
    // The appearances are those the source comp rep has now: later ones
    // (made by Attach or InsertAssembly) are not taken.
    explicit KclSiblingCompRepAttacher(const mox::KxmSmartPtr<mox::KxmCompRep>& pzSrcRep);

    void Attach(const mox::KxmSmartPtr<mox::KxmCompRep>& pzAttachee);
    // Every place that showed the comp rep shows the assembly, which shows
    // the comp rep; *ppzOcc (may be null) gets its occurrence there.
    static void InsertAssembly(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep,
                               const mox::KxmSmartPtr<mox::KxmOccTree>& pzAssmTree,
                               mox::KxmSmartPtr<mox::KxmOccurrence>* ppzOcc);

    const std::vector<mox::KxmSmartPtr<mox::KxmOccurrence>>& DerivedOccurrences() const { return m_vpzDerivedOcc; }

private:
    mox::KxmSmartPtr<mox::KxmCompRep> m_pzSrcRep;
    std::vector<mox::KxmSmartPtr<mox::KxmOccurrence>> m_vpzDerivedOcc;
};

// Every derived occurrence of every root occurrence that uses the comp rep.
void st_GetUsingDerivedOccList(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                               std::vector<mox::KxmSmartPtr<mox::KxmOccurrence>>* pvpzDerivedOcc);
// The first root occurrence that uses the comp rep, or null.
mox::KxmSmartPtr<mox::KxmOccurrence> st_GetFirstRootUsingOcc(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep);
// A new instance of the base occurrence under the root of the parent tree;
// under the model component the base's tree becomes a top tree instead.
mox::KxmSmartPtr<mox::KxmOccInst> st_AddBaseOccUnderRoot(const mox::KxmSmartPtr<mox::KxmOccTree>& pzParentTree,
                                                         const mox::KxmSmartPtr<mox::KxmOccurrence>& pzBaseOcc);

} // namespace vuq

#endif
