// Optimisation of fillet faces for the S-brep: the breaking of fillet faces
// where the faces along a side change, and whether it made faces.
#include "vuq_simplify/fillet_recognition/fillets/sp_OptimizeAllFilletFacesInBody4SBrepCreation.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiAdjacentFacesInBody.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_MaxFaceId(AX_ELEMENT* pzBody, const char* acName)
{
    int32_t iMax = 0;
    KXU_CALL(acName, "ax_GetBodyMaxElementIndex",
             ax_GetBodyMaxElementIndex(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, &iMax));
    return iMax;
}

} // namespace

int sp_OptimizeAllFilletFacesInBody4SBrepCreation(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId,
                                                  double dTol, double dMaxRadius, double dAngleTol, int* pbChanged)
{
    static const char* const acName = "sp_OptimizeAllFilletFacesInBody4SBrepCreation";
    if (pbChanged != nullptr)
        *pbChanged = 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        const int iBefore = pbChanged != nullptr ? st_MaxFaceId(pzBody, acName) : 0;
        KXU_CALL(acName, "sp_BreakFilletFacesWithMultiAdjacentFacesInBody",
                 sp_BreakFilletFacesWithMultiAdjacentFacesInBody(pzBody, pnFillet, paiFilletId, dTol, dMaxRadius,
                                                                 dAngleTol));
        if (pbChanged != nullptr)
            *pbChanged = st_MaxFaceId(pzBody, acName) > iBefore ? 1 : 0;
        return 0;
    });
}
