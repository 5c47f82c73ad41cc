/*
 * Swaps one attribute for another: it creates the corner attribute on the face, then deletes the
 * fillet-face attribute, and undoes the creation if that deletion fails.
 */
#include "vuq_simplify/fillet_intersection/st_CleanFilletAttributeAndMarkAsFilletCorner.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int st_CleanFilletAttributeAndMarkAsFilletCorner(AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CleanFilletAttributeAndMarkAsFilletCorner";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFilletFace != 0 && pzFace != 0);
        // The corner mark comes first, so that a failure never leaves the face
        // with neither attribute.
        AX_ELEMENT* pzCorner = nullptr;
        if (sp_CreateFilletCornerAttr(pzFace, &pzCorner) != 0)
            AX_RAISE("sp_CreateFilletCornerAttr");
        AX_ELEMENT* pzDelete = pzFilletFace;
        if (ax_delatr(&pzDelete) != 0) {
            // A failed undo is no more than a warning, because the raise below already reports the
            // deletion that led to it. The null test covers a creation that succeeded without
            // handing back an attribute.
            if (pzCorner != nullptr && ax_delatr(&pzCorner) != 0)
                ax_Warn(acName, 12, "ax_delatr");
            AX_RAISE("ax_delatr");
        }
        return 0;
    });
}
