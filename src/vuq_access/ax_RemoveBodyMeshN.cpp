/*
 * Deletes the polygon volumes found in the scope of a body's comp rep. The work has two phases:
 * the helper walks the child list and gathers smart pointers to the volumes, then the public
 * function deletes each gathered element. Every non-zero helper result, whether 1, 3 or 99,
 * reaches the caller as 1, so 99 is left for an exception during the removal itself.
 */
#include "vuq_access/ax_RemoveBodyMeshN.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

// The polygon volumes of the body's mesh, held; 0, or non-zero when the mesh
// cannot be read. Several volumes together form the mesh, so removing it
// removes them all.
int st_GetBodyMeshVolumes(_AX_BODY* pzBody, std::vector<KxmSmartPtr<mox::KxmPolygonVolume>>* pvecVolume)
{
    return KXU_GUARD_RC("ax_GetBodyMeshN", 99, [&] {
        if (pzBody == nullptr) {
            ax_ErrorPush("ax_GetBodyMeshN", 1, "NULL pointer", __FILE__, __LINE__);
            return 1;
        }
        KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0) {
            ax_ErrorPush("ax_GetBodyMeshN", 3, "ax_GetBodyQox3CompRep", __FILE__, __LINE__);
            return 3;
        }
        KXU_ASSERT(!pzCompRep.IsNull());
        // The output vector stays empty here, so the removal that follows has nothing to do and
        // succeeds.
        if (pzCompRep->GetCompRepType() != mox::KxmCompRep::BREP_TYPE)
            return 0;
        const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
        KXU_ASSERT(!pzScope.IsNull());
        const mox::KxmCompRepChildElementListRUH& zList = pzScope->GetChildElementList();
        for (auto it = zList.Begin(); it != zList.End(); ++it) {
            mox::KxmCompRepChildElement* pChild = it.GetRawObject();
            // The kind test is what makes the static_cast below valid, as the list can hold
            // children of other kinds.
            if (pChild != nullptr && pChild->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmPolygonVolume)))
                pvecVolume->push_back(KxmSmartPtr<mox::KxmPolygonVolume>(static_cast<mox::KxmPolygonVolume*>(pChild)));
        }
        return 0;
    });
}

} // namespace

int ax_RemoveBodyMeshN(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveBodyMeshN", 99, [&] {
        std::vector<KxmSmartPtr<mox::KxmPolygonVolume>> vecVolume;
        if (st_GetBodyMeshVolumes(pzBody, &vecVolume) != 0) {
            ax_ErrorPush("ax_RemoveBodyMeshN", 1, "ax_GetBodyMeshN", __FILE__, __LINE__);
            return 1;
        }
        // Deleting only after the walk has ended keeps the child list from changing under its own
        // iterator.
        for (const KxmSmartPtr<mox::KxmPolygonVolume>& pzVolume : vecVolume)
            pzVolume->DeleteElement();
        return 0;
    });
}
