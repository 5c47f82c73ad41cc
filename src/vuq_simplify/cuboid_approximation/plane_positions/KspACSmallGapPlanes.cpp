/*
 * Turns the trial planes of a body into sorted lists with a thickness for each plane. One call
 * fills the lists; a second, made per list afterwards, sorts it, stores the closest planes and
 * returns the thicknesses. The returned vector runs parallel to the sorted list, so it matches
 * only while that list is not reordered. Failed calls are raised as exceptions, not returned as
 * codes.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACSmallGapPlanes.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetFaceThicknessData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreatePlanesWithoutFillingHole.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include <algorithm>

namespace vuq {

ST_PLANE_VALIDATION_DATA_SFACE* st_AsSFaceItem(ST_PLANE_VALIDATION_DATA* pzItem)
{
    return pzItem != nullptr && pzItem->GetType() == ST_PVD_TYPE_SFACE
               ? static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(pzItem)
               : nullptr;
}

void st_MakeSmallGapPlaneLists(_AX_BODY* pzBody, _AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                               StPlaneItems& zItem)
{
    if (st_CreatePlanesWithoutFillingHole(pzBody, pzApxBody, pzOpt, zItem.av) != 0)
        AX_RAISE("st_CreatePlanesWithoutFillingHole");
}

std::vector<double> st_PrepareSmallGapAxis(ST_PLANE_ITEMS& vItem, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                           bool bWallIsThin)
{
    std::stable_sort(vItem.begin(), vItem.end(), st_IsLowerPlane);
    // The sort has to come first, because close planes are recorded as indexes into the list.
    if (st_StoreClosestPlaneInfo(pzOpt->m_dTolDeviation, false, vItem, 0, false, false, false) != 0)
        AX_RAISE("st_StoreClosestPlaneInfo");
    std::vector<double> vThickness(vItem.size(), pzOpt->m_dTolGap);
    for (size_t i = 0; i < vItem.size(); ++i) {
        ST_PLANE_VALIDATION_DATA_SFACE* q = st_AsSFaceItem(vItem[i]);
        if (q == nullptr)
            continue;
        // Wall faces are not measured: the entry becomes 0 or stays at m_dTolGap, depending on
        // bWallIsThin.
        if (IsSFaceOfWallFaceGroup(q->m_pzSFace)) {
            if (bWallIsThin)
                vThickness[i] = 0.0;
            continue;
        }
        StOwnedArray<AX_ELEMENT*> zFace;
        if (ax_GetSFaceAllFace(q->m_pzSFace, &zFace.n, &zFace.ap, nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        // The start value of -1 marks "nothing measured". With m_dTolGap 0.5, faces of 0.2 and 0.8
        // give 0.8, while an S-face without faces keeps 0.5.
        double dThickness = -1.0;
        for (AX_ELEMENT* pzFace : zFace)
            dThickness = std::max(dThickness, st_GetFaceThicknessData(pzFace));
        if (dThickness > 0.0)
            vThickness[i] = dThickness;
    }
    return vThickness;
}

} // namespace vuq
