/*
 * Measures how much of the turn around an axis is left open by the boundary between two face sets.
 * The edges shared by zInner and the rest of zOuter are sampled one by one, the angles of each
 * edge become one continuous range, and the widest gap between the collected ranges is returned.
 */
#include "vuq_simplify/boss_rib/recognition/st_CalcBoundaryEdgeAngleOfFaces.h"

#include "vuq_simplify/boss_rib/recognition/st_BossRootSupport.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

using namespace rootdetail;

double st_CalcBoundaryEdgeAngleOfFaces(const double adTol[3], const st_AxisData* pzAxis, const st_FaceSet& zInner,
                                       const st_FaceSet& zOuter)
{
    return KXU_GUARD("st_CalcBoundaryEdgeAngleOfFaces", [&]() -> double {
        KXU_CHECK(pzAxis != nullptr);
        st_FaceSet zOther;
        // Faces held by both sets are left out here, so that edges inside zInner are not taken for
        // its boundary.
        for (AX_ELEMENT* pzFace : zOuter)
            if (zInner.count(pzFace) == 0)
                zOther.insert(pzFace);
        std::vector<AX_ELEMENT*> vEdges;
        st_GetCommonEdgesOfFaceSets(zInner, zOther, vEdges);
        st_AngleRangeSet zRanges;
        for (AX_ELEMENT* pzEdge : vEdges) {
            const st_EdgeSamples zSamples(adTol, pzEdge);
            double dMin = ST_TWO_PI, dMax = 0.0, dOffset = 0.0, dPrev = 0.0;
            bool bFirst = true;
            for (const double t : zSamples.vParam) {
                double adP[3] = {0, 0, 0}, dAngle = -1.0;
                zSamples.Eval(adTol, t, adP, nullptr);
                pzAxis->GetCylindricalCoord(adTol[1], adP, nullptr, nullptr, &dAngle);
                // A point on the axis has no angle to add.
                if (dAngle < 0.0)
                    continue;
                // Keeps the angle continuous where the edge crosses the zero direction: samples at
                // 6.2 and then 0.1 differ by -6.1, so 2pi is added and the second counts as about
                // 6.38. This needs neighbouring samples less than half a turn apart.
                if (!bFirst) {
                    if (dAngle - dPrev > M_PI)
                        dOffset -= ST_TWO_PI;
                    else if (dAngle - dPrev < -M_PI)
                        dOffset += ST_TWO_PI;
                }
                bFirst = false;
                dPrev = dAngle;
                dMin = std::min(dMin, dAngle + dOffset);
                dMax = std::max(dMax, dAngle + dOffset);
            }
            // An edge with no sample off the axis still holds the start values, which would be the
            // inverted range 2pi to 0.
            if (!bFirst)
                st_AddAngleRange(zRanges, adTol[1], dMin, dMax);
        }
        return st_GetMaxAngleGap(zRanges);
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
