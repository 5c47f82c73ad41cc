/*
 * Settles the fillet marks of a body's faces in one pass, sorting them by their relation to
 * fillets and leaving the verdict on divided fillet faces to
 * st_MarkDividedFilletAsNonFilletCorner.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_MarkNonFilletFace2BeNonFilletAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkDividedFilletAsNonFilletCorner.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"

int st_MarkNonFilletFace2BeNonFilletAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC("st_MarkNonFilletFace2BeNonFilletAllInBody", 99, [&] {
        AX_CHECK(pzBody != nullptr);
        qfarr::ElementList zFace;
        if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), 12, &zFace.n, zFace.a.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        for (int i = 0; i < zFace.Count(); ++i) {
            AX_ELEMENT* const pzFace = zFace.a[i];
            // The broad test comes first, so that a face tied to a fillet in some other way
            // reaches the continue and does not get the forced non-fillet mark.
            if (IsFilletRelatedFace(pzFace)) {
                int iKind = 0;
                // iKind counts only after a true result, hence the order of the two conditions.
                if (sp_IsFaceRelated2Fillet(pzFace, &iKind) && iKind == SP_FILLET_RELATION_FACE)
                    st_MarkDividedFilletAsNonFilletCorner(pzOpt, pzFace);
                continue;
            }
            sp_MarkForcedNonFilletFace(pzFace);
        }
        return 0;
    });
}
