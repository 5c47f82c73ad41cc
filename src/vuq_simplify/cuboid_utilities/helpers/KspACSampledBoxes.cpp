// Bounding boxes of edges and faces from points sampled on their curves.
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <vector>

namespace Util {

// The box holds the three minima, then the three maxima, of the points sampled on the edge's
// curve. It encloses the samples, so a curved edge can reach slightly beyond it between two of
// them. 1 means no samples, with the box left untouched.
int CalculateEdgeMinMaxBoxByPassingPoints(AX_ELEMENT* pzEdge, double adBox[6])
{
    return KXU_GUARD_RC("CalculateEdgeMinMaxBoxByPassingPoints", 99, [&] {
        AX_CHECK(pzEdge && adBox);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        int iOrder = 0;
        if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
            AX_RAISE("ac_GetNbcOrder");
        int n = 0;
        double* adParam = nullptr;
        const int iSample = gm_SamplePointsOnCurve(adTol[1], pzCurve, iOrder, &n, &adParam);
        // Copied and freed before the status is checked, so a failed sampling leaks nothing.
        std::vector<double> vParam(adParam, adParam + (adParam != nullptr && n > 0 ? n : 0));
        void* pv = adParam;
        ax_free(&pv);
        if (iSample != 0)
            AX_RAISE("gm_SamplePointsOnCurve");
        if (vParam.empty())
            return 1;
        for (size_t i = 0; i < vParam.size(); ++i) {
            double adP[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, vParam[i], pzCurve, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            for (int k = 0; k < 3; ++k) {
                // The first point sets both corners, so whatever the caller had in the box does
                // not count.
                adBox[k] = i == 0 ? adP[k] : std::min(adBox[k], adP[k]);
                adBox[k + 3] = i == 0 ? adP[k] : std::max(adBox[k + 3], adP[k]);
            }
        }
        return 0;
    });
}

// Unites the boxes of the face's edges. A surface that bulges inside its loops, such as a dome
// over a circle, reaches beyond this box. 1 means the face has no edges.
int CalculateFaceSurfaceMinMaxBoxByLoop(AX_ELEMENT* pzFace, double adBox[6])
{
    return KXU_GUARD_RC("CalculateFaceSurfaceMinMaxBoxByLoop", 99, [&] {
        AX_CHECK(pzFace && adBox);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_CollectAllEdgeInFace(pzFace, &n, &apz) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        const std::vector<AX_ELEMENT*> vEdge(apz, apz + (apz != nullptr && n > 0 ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        if (vEdge.empty())
            return 1;
        for (size_t i = 0; i < vEdge.size(); ++i) {
            double adOne[6] = {0, 0, 0, 0, 0, 0};
            // An edge without samples, which returns 1, is an error here too: leaving it out would
            // make the box too small without notice.
            if (CalculateEdgeMinMaxBoxByPassingPoints(vEdge[i], adOne) != 0)
                AX_RAISE("CalculateEdgeMinMaxBoxByPassingPoints");
            for (int k = 0; k < 3; ++k) {
                // Written edge by edge, so after a failure the box may cover only the edges before
                // it.
                adBox[k] = i == 0 ? adOne[k] : std::min(adBox[k], adOne[k]);
                adBox[k + 3] = i == 0 ? adOne[k + 3] : std::max(adBox[k + 3], adOne[k + 3]);
            }
        }
        return 0;
    });
}

} // namespace Util
