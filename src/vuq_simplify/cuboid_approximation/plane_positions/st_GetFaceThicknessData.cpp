/*
 * Reads the mid-face thickness records related to a face and keeps the largest mean; the guard
 * turns a failed call into the same -1 that a face without records gives, so only the log tells
 * them apart.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetFaceThicknessData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/heal_helper/ax_HandleMidFaceThicknessInfo.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"

#include <algorithm>

double st_GetFaceThicknessData(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_GetFaceThicknessData", -1.0, [&] {
        AX_CHECK(pzFace != nullptr);
        vuq::StOwnedArray<AX_ELEMENT*> zAttr;
        if (ax_GetFaceRelatedThicknessInfo(pzFace, &zAttr.n, &zAttr.ap) != 0)
            AX_RAISE("ax_GetFaceRelatedThicknessInfo");
        // Stays -1 when the loop finds no record; means of 0.4 and 0.7 give 0.7.
        double dThickness = -1.0;
        for (AX_ELEMENT* pzAttr : zAttr) {
            // A record's thickness is its mean; minimum and maximum only bound it.
            double dMean = 0.0;
            if (ax_GetMidFaceThicknessInfo(pzAttr, nullptr, nullptr, nullptr, nullptr, &dMean) != 0)
                AX_RAISE("ax_GetMidFaceThicknessInfo");
            dThickness = std::max(dThickness, dMean);
        }
        return dThickness;
    });
}
