/*
 * Replaces a body's polygon mesh by deleting the old volumes and then hanging the new one into the
 * body's comp rep. Each step has its own guard, so an exception inside a step reaches the update
 * as a nonzero code and is reported as 1 or 2, not as 99.
 */
#include "vuq_access/element_access/body_model/ax_RemoveBodyMeshN.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/st_BodyMeshVolumes.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <vector>

using mox::KxmSmartPtr;

int ax_RemoveBodyMeshN(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveBodyMeshN", 99, [&] {
        // The volumes are gathered first and deleted afterwards, so the search is over before the
        // model changes. A body without mesh gives an empty list and 0.
        std::vector<KxmSmartPtr<mox::KxmPolygonVolume>> vecVolume;
        if (st_access::GetBodyMeshVolumes(pzBody, &vecVolume) != 0) {
            ax_ErrorPush("ax_RemoveBodyMeshN", 1, "ax_GetBodyMeshN", __FILE__, __LINE__);
            return 1;
        }
        for (const KxmSmartPtr<mox::KxmPolygonVolume>& pzVolume : vecVolume)
            pzVolume->DeleteElement();
        return 0;
    });
}

int ax_SetBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume* pzMesh)
{
    return KXU_GUARD_RC("ax_SetBodyMeshN", 99, [&] {
        if (pzBody == nullptr || pzMesh == nullptr) {
            ax_ErrorPush("ax_SetBodyMeshN", 1, "NULL pointer", __FILE__, __LINE__);
            return 1;
        }
        KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0) {
            ax_ErrorPush("ax_SetBodyMeshN", 2, "ax_GetBodyQox3CompRep", __FILE__, __LINE__);
            return 2;
        }
        // The look-up can succeed and still find no comp rep; the assertion ends that case with 99
        // before the pointer is used.
        KXU_ASSERT(!pzCompRep.IsNull());
        const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume(pzMesh);
        // Attached before the unlock, so the mesh has an owner by the time its lock is given up.
        pzCompRep->GetCompRepScope()->AddChildElement(pzVolume);
        if (ax_UnlockElement(pzVolume) != 0) {
            erPush("ax_SetBodyMeshN", 3, "ax_UnlockElement");
            return 3;
        }
        return 0;
    });
}

int ax_UpdateBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume* pzMesh)
{
    return KXU_GUARD_RC("ax_UpdateBodyMeshN", 99, [&] {
        // Without a new mesh the old one is kept.
        if (pzMesh == nullptr) {
            ax_ErrorPush("ax_UpdateBodyMeshN", 2, "ax_SetBodyMeshN", __FILE__, __LINE__);
            return 2;
        }
        // From here on the old mesh is gone. A 2 returned further down therefore differs from the
        // 2 above, where the body was left unchanged.
        if (ax_RemoveBodyMeshN(pzBody) != 0) {
            ax_ErrorPush("ax_UpdateBodyMeshN", 1, "ax_RemoveBodyMeshN", __FILE__, __LINE__);
            return 1;
        }
        if (ax_SetBodyMeshN(pzBody, pzMesh) != 0) {
            ax_ErrorPush("ax_UpdateBodyMeshN", 2, "ax_SetBodyMeshN", __FILE__, __LINE__);
            return 2;
        }
        return 0;
    });
}
