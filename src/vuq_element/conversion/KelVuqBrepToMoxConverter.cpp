/*
 * Prepares a comp rep in two stages. AdaptCompRep first sorts the polygon volumes by set type and
 * has KelPolygonVolumeConverter convert or combine them, and after that, only when serializing, it
 * cuts the attribute relations that lead out. The two public entry points differ only in the flag
 * they pass, so the polygon stage is the same for a move and a save. In both stages the affected
 * objects are gathered into vectors before anything is changed. The class has no state of its own,
 * and everything happens on the comp rep passed in.
 */
#include "vuq_element/conversion/KelVuqBrepToMoxConverter.h"

#include "vuq_polygon/KelPolygonVolumeConverter.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmGenericRUHListIterator.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <vector>

namespace vuq {

namespace {

using mox::KxmElement;
using mox::KxmSmartPtr;

// A relation to cut: its master, its slave and its code.
struct st_Relation {
    KxmSmartPtr<KxmElement> pzMaster;
    KxmSmartPtr<KxmElement> pzSlave;
    // Needed together with both ends for the cut, because RemoveRelation is given the slave and
    // the code.
    int32_t iCode;
};

bool st_IsOwnedBy(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    // A null element has no owner, so it counts as foreign.
    if (pzElement.IsNull())
        return false;
    const KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzElement->GetElementOwner();
    // Ownership is decided by the identity in the object headers, not by comparing the smart
    // pointers. An element without an owner is not owned by the comp rep either.
    return !pzOwner.IsNull() &&
           pzOwner.GetObjectHeader()->GetIdentity() == pzCompRep.GetObjectHeader()->GetIdentity();
}

// The attribute's relations, from the side asked for, whose other end lies
// outside the comp rep; collected first, since cutting changes the lists.
void st_CollectForeign(const KxmSmartPtr<mox::KxmAttribute>& pzAttribute,
                       const KxmSmartPtr<mox::KxmCompRep>& pzCompRep, bool bMaster, std::vector<st_Relation>* pv)
{
    // The pointer may be null, which means the attribute has no relations to collect.
    mox::KxmGenericRUHList* pList = pzAttribute->GetGenericRUHListPointer();
    if (pList == nullptr)
        return;
    // Exactly one of the two flags is true in each call: with bMaster true they are (true, false)
    // and select relations where the attribute is master, otherwise (false, true). The begin
    // iterator must get the same pair, or the loop would not meet this end.
    const mox::KxmGenericRUHListIterator itEnd =
        mox::KxmGenericRUHListIterator::GetEndIterator(pList, bMaster, !bMaster, 0);
    for (mox::KxmGenericRUHListIterator it =
             mox::KxmGenericRUHListIterator::GetWholeBeginIterator(pList, bMaster, !bMaster);
         it != itEnd; ++it) {
        const KxmSmartPtr<KxmElement> pzOther = *it;
        if (st_IsOwnedBy(pzOther, pzCompRep))
            continue;
        const KxmSmartPtr<KxmElement> pzSelf(pzAttribute.Get());
        // The pair is stored by role and not by side, so the caller can cut either kind through
        // pzMaster without knowing which call found it.
        pv->push_back(bMaster ? st_Relation{pzSelf, pzOther, it.GetCurrentMeaningCode()}
                              : st_Relation{pzOther, pzSelf, it.GetCurrentMeaningCode()});
    }
}

} // namespace

KelVuqBrepToMoxConverter::~KelVuqBrepToMoxConverter() = default;

void KelVuqBrepToMoxConverter::AdaptCompRepToMoxBeforeSerialize(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    KXU_GUARD("KelVuqBrepToMoxConverter::AdaptCompRepToMoxBeforeSerialize", [&] { AdaptCompRep(pzCompRep, true); });
}

void KelVuqBrepToMoxConverter::AdaptCompRepToMoxBeforeMoveModel(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    KXU_GUARD("KelVuqBrepToMoxConverter::AdaptCompRepToMoxBeforeMoveModel", [&] { AdaptCompRep(pzCompRep, false); });
}

void KelVuqBrepToMoxConverter::AdaptCompRep(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep, bool bBeforeSerialize)
{
    KXU_GUARD("KelVuqBrepToMoxConverter::AdaptCompRep", [&] {
        if (pzCompRep.IsNull())
            throw KxuRuntimeError("!pzCompRep.IsNull()", __FILE__, __LINE__);
        const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
        KXU_ASSERT(!pzScope.IsNull());
        // The archive stores polygon volumes with default sets: a single
        // mesh-set volume is converted in place, any other mix is combined
        // into one default-set volume.
        std::vector<KxmSmartPtr<mox::KxmPolygonVolume>> vpzDefault, vpzMesh;
        // This loop only sorts. Converting or combining waits until it is done, since that may
        // change the child list being walked. A volume of any other set type enters neither vector
        // and has no say in the choice below.
        const mox::KxmCompRepChildElementListRUH& zChildren = pzScope->GetChildElementList();
        for (auto it = zChildren.Begin(); it != zChildren.End(); ++it) {
            mox::KxmCompRepChildElement* pChild = it.GetRawObject();
            if (pChild == nullptr || !pChild->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmPolygonVolume)))
                continue;
            KxmSmartPtr<mox::KxmPolygonVolume> pzVolume(static_cast<mox::KxmPolygonVolume*>(pChild));
            if (pzVolume->GetPolygonSetType() == mox::KxmPolygonVolume::DEFAULT_TYPE)
                vpzDefault.push_back(pzVolume);
            else if (pzVolume->GetPolygonSetType() == mox::KxmPolygonVolume::MESH_N_TYPE)
                vpzMesh.push_back(pzVolume);
        }
        // One mesh volume and no default volume takes the first branch. Two mesh volumes, one of
        // each kind, or two default volumes are combined. A single default volume (1 > 1 is false)
        // or no volume at all leaves the comp rep as it is.
        if (vpzDefault.empty() && vpzMesh.size() == 1)
            AdaptPolygonVolume(vpzMesh.front());
        else if (!vpzMesh.empty() || vpzDefault.size() > 1)
            KelPolygonVolumeConverter().CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(pzCompRep);
        // A move ends here with all relations intact; what follows is for serializing only.
        if (!bBeforeSerialize)
            return;
        // The smart pointers are copied out so that cutting relations does not happen while the
        // scope's own attribute list is being iterated.
        std::vector<KxmSmartPtr<mox::KxmAttribute>> vpzAttribute;
        for (KxmSmartPtr<mox::KxmAttribute> pz : pzScope->GetAttributeList())
            vpzAttribute.push_back(pz);
        for (const KxmSmartPtr<mox::KxmAttribute>& pzAttribute : vpzAttribute) {
            if (pzAttribute.IsNull())
                continue;
            std::vector<st_Relation> vzForeign;
            st_CollectForeign(pzAttribute, pzCompRep, true, &vzForeign);
            st_CollectForeign(pzAttribute, pzCompRep, false, &vzForeign);
            // For a relation found from the slave side the master is the foreign element, so the
            // list changed here belongs to an object outside the comp rep.
            for (const st_Relation& z : vzForeign)
                z.pzMaster->GetGenericRUHList()->RemoveRelation(z.pzSlave, z.iCode);
        }
    });
}

void KelVuqBrepToMoxConverter::AdaptPolygonVolume(const KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume)
{
    KXU_GUARD("KelVuqBrepToMoxConverter::AdaptPolygonVolume", [&] {
        if (pzPolygonVolume.IsNull())
            throw KxuRuntimeError("!pzPolygonVolume.IsNull()", __FILE__, __LINE__);
        // A volume without a mesh set is left untouched, so calling this on an already converted
        // volume does no harm.
        if (pzPolygonVolume->GetMeshNPolygonSet() != nullptr)
            KelPolygonVolumeConverter().ConvertMeshNPolygonSetToDefaultPolygonSet(pzPolygonVolume);
    });
}

} // namespace vuq
