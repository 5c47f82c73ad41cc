#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsSEdge4SFacesAlignment.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include <cmath>

bool st_IsSEdge4SFacesAlignment(double dMaxStep, double dMinStep, AX_ELEMENT* pzSEdge)
{
    return KXU_GUARD_RC("st_IsSEdge4SFacesAlignment", false, [&] {
        const std::vector<AX_ELEMENT*> vSTEdge = kspac::ReadElements(
            "ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetSEdgeAllSTEdge(pzSEdge, pn, pa); });
        if (vSTEdge.size() != 2)
            return false;
        double adPos[2] = {0, 0};
        int aeAxis[2] = {-1, -1}, aiSign[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetSTEdgeSFace(vSTEdge[static_cast<size_t>(i)], &pzSFace) != 0 || pzSFace == nullptr)
                AX_RAISE("ax_GetSTEdgeSFace");
            double adPnt[3] = {0, 0, 0}, adBox[6] = {0, 0, 0, 0, 0, 0};
            if (st_GetSFacePlaneData(pzSFace, adPnt, adBox, &aeAxis[i], &aiSign[i]) != 0 || aeAxis[i] < 0 ||
                aeAxis[i] > 2)
                AX_RAISE("st_GetSFacePlaneData");
            adPos[i] = adPnt[aeAxis[i]];
        }
        if (aeAxis[0] != aeAxis[1] || aiSign[0] != aiSign[1])
            return false;
        const double d = std::fabs(adPos[0] - adPos[1]);
        return dMinStep <= d && d <= dMaxStep;
    });
}
