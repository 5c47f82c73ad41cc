/*
 * Sorts each face of the body into fillet face, fillet corner or neither by its related
 * attributes, and for the first two records the value in the caller's map and marks the face
 * itself. The map is added to, not cleared, so entries from an earlier call stay unless the same
 * index is written again.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkAllFilletRelatedFacesInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// 1 for a fillet face, 2 for a fillet corner, 0 for neither; a query that
// fails counts as no attribute.
int st_FilletRelationOfFace(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
        return ST_FILLET_RELATED_FACE;
    // Cleared again so that nothing left by the first query can pass for a corner attribute. A
    // face with both attributes has already returned as a fillet face.
    pzAttr = nullptr;
    if (sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
        return ST_FILLET_RELATED_CORNER;
    return 0;
}

} // namespace

int st_MarkAllFilletRelatedFacesInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                       ST_FILLET_RELATION_MAP* pmapFilletMark)
{
    static const char* const acName = "st_MarkAllFilletRelatedFacesInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pmapFilletMark != nullptr);
        qfarr::ElementList zFace;
        if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, &zFace.n, zFace.a.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        for (int i = 0; i < zFace.Count(); ++i) {
            AX_ELEMENT* pzFace = zFace.a[i];
            int32_t iId = 0;
            // Without an index there is no map key, so this failure ends the pass; entries made
            // for earlier faces stay in the map.
            if (ax_getidx(pzFace, &iId) != 0)
                AX_RAISE("ax_getidx");
            const int iValue = st_FilletRelationOfFace(pzFace);
            if (iValue == 0)
                continue;
            (*pmapFilletMark)[iId] = iValue;
            // The map entry is already made at this point, so a face whose mark fails is still
            // listed.
            if (const int iRc = st_MarkFaceRelatedToFillet(pzOpt, pzFace, iValue))
                ax_ErrorClear(acName, iRc, "st_MarkFaceRelatedToFillet", ST_FILE, __LINE__);
        }
        return 0;
    });
}
