/*
 * Casts the handle to a model element and removes the one property that S-edges, ST-edges, S-faces
 * and faces share for this id.
 */
#include "vuq_simplify/cuboid_utilities/st_ClearSTEdgeEdgeIdInApxBody.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

int st_ClearSTEdgeEdgeIdInApxBody(AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("st_ClearSTEdgeEdgeIdInApxBody", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmElement> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(pzElement);
        // Must come before the removal, which goes through this pointer; the raise ends in the
        // guard's 99.
        if (pz.IsNull())
            AX_RAISE("NULL pointer");
        pz->RemoveProperty(mox::KxmPropertyKey(ST_KEY_ID_IN_APX_BODY));
        return 0;
    });
}
