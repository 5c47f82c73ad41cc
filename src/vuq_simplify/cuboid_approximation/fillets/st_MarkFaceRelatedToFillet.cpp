/*
 * Stores an integer mark on the kernel face behind a handle and, for the fillet-face value only,
 * runs the divided-fillet check on the same face.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkDividedFilletAsNonFilletCorner.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

int st_MarkFaceRelatedToFillet(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace, int iValue)
{
    return KXU_GUARD_RC("st_MarkFaceRelatedToFillet", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
        if (pz.IsNull())
            AX_RAISE("NULL pointer");
        pz->SetIntegerProperty(mox::KxmPropertyKey(ST_KEY_FILLET_RELATED_FACE), iValue);
        // The mark is already stored here, so a failed check leaves it in place and the result
        // stays 0.
        if (iValue == ST_FILLET_RELATED_FACE)
            (void)st_MarkDividedFilletAsNonFilletCorner(pzOpt, pzFace);
        return 0;
    });
}
