/*
 * Settles the convexity of a face group at an edge in two stages. A definite answer from
 * st_CheckConvexityBetweenFacesAtOneEdge is returned as it is. Otherwise the tolerances are read,
 * ax_CheckConvexConcave2 measures the edge, and st_GroupConvexityOfMeasure turns its sign,
 * tangency and side curvature signs into the group's value.
 */
#include "vuq_simplify/hole_recognition/sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"

namespace {

// The model tolerance holding the angle tolerance in degrees.
constexpr int ST_TOL_INDEX_ANGLE = 3;

} // namespace

int sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT** apzFace,
                                                          int* pfConvexity)
{
    return KXU_GUARD_RC("sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck", 99, [&] {
        AX_CHECK(pfConvexity);
        *pfConvexity = ST_GROUP_CONVEXITY_NONE;
        // An empty group may come without an array; a negative count or a missing array raises and
        // ends as 99, with the result already at none.
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        int fConvexity = ST_GROUP_CONVEXITY_NONE;
        // A failing S-brep check is an error and does not fall back to the measurement.
        if (st_CheckConvexityBetweenFacesAtOneEdge(pzEdge, nFace, apzFace, &fConvexity) != 0)
            AX_RAISE("st_CheckConvexityBetweenFacesAtOneEdge");
        if (fConvexity != ST_GROUP_CONVEXITY_NONE) {
            *pfConvexity = fConvexity;
            return 0;
        }
        // A failed measurement is no error: the convexity stays undetermined.
        double adTol[3] = {0, 0, 0};
        double dAngle = 0.0;
        if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(ST_TOL_INDEX_ANGLE, &dAngle) != 0)
            return 0;
        int iSign = 0;
        int bTangent = 0;
        int aiCurvSign[2] = {0, 0};
        if (ax_CheckConvexConcave2(adTol, dAngle, pzEdge, &iSign, nullptr, &bTangent, aiCurvSign) != 0)
            return 0;
        *pfConvexity = st_GroupConvexityOfMeasure(iSign, bTangent, aiCurvSign);
        return 0;
    });
}
