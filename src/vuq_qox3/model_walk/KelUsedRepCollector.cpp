#include "vuq_qox3/model_walk/KelUsedRepCollector.h"

#include "vuq_element/annotation/KelEnumComponentType.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace vuq {

mox::KxmSmartPtr<mox::KxmCompRep> KelGetOwnRepresentation(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    return pzOcc->GetUsedCompRepRUHForMoxInternalUse().GetPair();
}

std::vector<mox::KxmSmartPtr<mox::KxmOccurrence>> KelUsingOccurrences(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    std::vector<mox::KxmSmartPtr<mox::KxmOccurrence>> v;
    const mox::KxmCompRep::UsingOccurrenceRing& zUsers = pzRep->GetUsingOccurrenceRUHForMoxInternalUse();
    for (auto it = zUsers.Begin(); it != zUsers.End(); ++it) {
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzUser = *it;
        if (!pzUser.IsNull() && !pzUser->IsDeletedObject())
            v.push_back(pzUser);
    }
    return v;
}

bool KelUsedRepCollector::OnOccurrenceFound(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("KelUsedRepCollector::OnOccurrenceFound", [&] {
        KXU_ASSERT(!pzOcc.IsNull());
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = KelGetOwnRepresentation(pzOcc);
        if (pzRep.IsNull())
            return true;
        const mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzRep->GetOwnerComponent();
        KXU_ASSERT(! pzComp.IsNull());
        if (partsOnly && pzComp->GetType() != KEL_COMPONENT_TYPE_PART)
            return true;
        // A list, not a set: the callers rely on the order of first use.
        if (std::find(usedReps.begin(), usedReps.end(), pzRep) == usedReps.end())
            usedReps.push_back(pzRep);
        return true;
    });
}

} // namespace vuq
