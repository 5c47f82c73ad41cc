/*
 * Classifies a face with two attribute lookups, the fillet corner being asked for only when no
 * fillet face attribute is found. The optional kind is zeroed before the lookups, so a failed read
 * leaves 0 beside the answer false.
 */
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "mox_utility/base/KxuGuard.h"

bool sp_IsFaceRelated2Fillet(AX_ELEMENT* pzFace, int* piKind)
{
    return KXU_GUARD_RC("sp_IsFaceRelated2Fillet", false, [&] {
        if (piKind != nullptr)
            *piKind = 0;
        // A face that is both answers as a fillet face, the way the fillet
        // readers count it.
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr2(pzFace, 1, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr2");
        int iKind = pzAttr != nullptr ? SP_FILLET_RELATION_FACE : 0;
        if (iKind == 0) {
            // pzAttr is null at this point, so it can be reused for the second lookup.
            if (sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr) != 0)
                AX_RAISE("sp_GetRelatedFilletCornerAttr");
            iKind = pzAttr != nullptr ? SP_FILLET_RELATION_CORNER : 0;
        }
        if (piKind != nullptr)
            *piKind = iKind;
        return iKind != 0;
    });
}
