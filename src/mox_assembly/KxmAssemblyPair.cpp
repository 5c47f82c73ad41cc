/*
 * Finds the partner of an element in a structure pair. A pair kind is first turned into the
 * session's meaning code, and the two lookups then use such a code to step through the generic
 * relation list, one from slave to master, the other from master to slave. They keep no state.
 */
#include "mox_assembly/KxmAssemblyPair.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"

namespace mox {

int32_t MogGetAssemblyPairMeaningCode(const KxmObject& zObject, KxmAssemblyPairKind eKind)
{
    KxmModelSession* pSession = zObject.GetModelSessionPointer();
    KXU_ASSERT(pSession != NULL);
    switch (eKind) {
    case KXM_PAIR_OCCURRENCE_ASSEMBLY:
        return pSession->GetConnectOccurrenceAssemblyMeaningCode();
    case KXM_PAIR_COMPREP_BODY:
        return pSession->GetConnectComprepBodyMeaningCode();
    case KXM_PAIR_OCCTREE_BODY:
        return pSession->GetConnectOcctreeBodyMeaningCode();
    case KXM_PAIR_OCCINST_ASMINST:
        return pSession->GetConnectOccinstAsminstMeaningCode();
    }
    // Each enumerator returns above, so only a value cast from outside the enumeration gets here.
    KXU_THROW("unknown pair kind");
}

KxmSmartPtr<KxmElement> MogGetFirstPairMaster(const KxmElement& zSlave, int32_t iCode)
{
    // An element may have no relation list yet; that counts as having no pair, so the result is
    // null and not an error.
    const KxmGenericRUHList* pList = zSlave.GetGenericRUHListPointer();
    KxmGenericRUHListRelation* pRelation = pList != nullptr ? pList->GetFirstSlaveRelation(iCode) : nullptr;
    return pRelation != nullptr ? pRelation->GetMasterElement() : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> MogGetFirstPairSlave(const KxmElement& zMaster, int32_t iCode)
{
    const KxmGenericRUHList* pList = zMaster.GetGenericRUHListPointer();
    KxmGenericRUHListRelation* pRelation = pList != nullptr ? pList->GetFirstMasterRelation(iCode) : nullptr;
    return pRelation != nullptr ? pRelation->GetSlaveElement() : KxmSmartPtr<KxmElement>();
}

} // namespace mox
