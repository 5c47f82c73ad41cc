/*
 * Finds, for a batch of points on faces, the path over the shell's mesh to the nearest of a set of
 * target edges. The entry function checks its arrays and clears the outputs, then sends the points
 * one at a time through a helper that turns a UV point into a mesh point and runs the search. The
 * mesh topology and the edge cache live for the whole call and are shared by its searches. The
 * helper has its own guard, so a failure at one point comes back as a code and the loop goes on.
 */
#include "vuq_topology/shell_path_extrusion/ax_CalcGeodesicPathFromPointsToEdges.h"

#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq_shell_path {

int st_CalcGeodesicPathFromPointToEdges(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, PolyEdgeBrepEdgeCache& mapCache,
                                        double dChkLen, AX_ELEMENT* pzFace, const double adUv[2],
                                        const EdgeSet& setTargetEdge, std::vector<PassPoint>* pvzPassPnt)
{
    return KXU_GUARD_RC("st_CalcGeodesicPathFromPointToEdges", ST_RC_EXCEPTION, [&] {
        AX_CHECK(adUv != 0);
        int iPoly = -1;
        double adParam[2] = {0, 0};
        st_ConvertNbfParam2PolyParam(pzFace, adUv, &iPoly, adParam);
        const int iRc = st_CalcGeodesicPathOnShell(pzTopology, mapCache, pzFace, iPoly, adParam, setTargetEdge, dChkLen,
                                                   pvzPassPnt);
        if (iRc != 0 && iRc != ST_RC_OVER_MAX_LOOP)
            AX_RAISE("st_CalcGeodesicPathOnShell");
        return iRc;
    });
}

}  // namespace vuq_shell_path

using namespace vuq_shell_path;

int ax_CalcGeodesicPathFromPointsToEdges(double dChkLen, int nPoint, AX_ELEMENT** apzFace, const double (*azParam)[2],
                                         int nTargetEdge, AX_ELEMENT** apzTargetEdge, int* anPassPoint,
                                         double** aazPassPoint)
{
    static const char* const acName = "ax_CalcGeodesicPathFromPointsToEdges";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        // These checks come before any output is written, so a refused call leaves the caller's
        // arrays as they were.
        AX_CHECK(apzFace && azParam && apzTargetEdge && anPassPoint && aazPassPoint);
        AX_CHECK(nPoint >= 0 && nTargetEdge >= 0);
        const EdgeSet setTarget(apzTargetEdge, apzTargetEdge + nTargetEdge);
        // Faces loaded and edges related for one point serve the next.
        vuq::KmsMeshTopologyWithSaddleInfo zTopology;
        PolyEdgeBrepEdgeCache mapCache;
        // Cleared for the whole batch before the first search, so a point skipped below already
        // reads as "no path".
        for (int i = 0; i < nPoint; ++i) {
            anPassPoint[i] = 0;
            aazPassPoint[i] = nullptr;
        }
        for (int i = 0; i < nPoint; ++i) {
            std::vector<PassPoint> vzPassPnt;
            const int iRc = st_CalcGeodesicPathFromPointToEdges(&zTopology, mapCache, dChkLen, apzFace[i], azParam[i],
                                                                setTarget, &vzPassPnt);
            // A search stopped at its window limit still counts: the path it has so far is handed
            // out, and the call returns 0 all the same.
            if (iRc != 0 && iRc != ST_RC_OVER_MAX_LOOP) {
                ax_Warn(acName, iRc, "st_CalcGeodesicPathFromPointToEdges");
                continue;
            }
            if (vzPassPnt.empty())
                continue;
            aazPassPoint[i] = st_PassPointCoordinates(vzPassPnt);
            anPassPoint[i] = static_cast<int>(vzPassPnt.size());
        }
        return 0;
    });
}
