/*
 * Joins two UV points of one shell by the shortest polyline over its mesh. The shells are compared
 * first, then the body is tessellated if the caller has no meshes, then both points are turned
 * into mesh points and the search runs. That order matters: the conversion raises on a face
 * without a mesh, and points on different shells must cost no tessellation.
 */
#include "vuq_topology/shell_path_extrusion/ax_CalcPolylineConnecting2PointsAlongShell.h"

#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

using namespace vuq_shell_path;

int ax_CalcPolylineConnecting2PointsAlongShell(AX_ELEMENT* pzStartFace, const double adStartUv[2],
                                               AX_ELEMENT* pzTargetFace, const double adTargetUv[2], double dChkLen,
                                               int bMeshReady, const double adMeshParam[2], int* pbConnectable,
                                               double* pdLength, int* pnPoint, double** ppadPoint)
{
    return KXU_GUARD_RC("ax_CalcPolylineConnecting2PointsAlongShell", ST_RC_EXCEPTION, [&] {
        AX_CHECK(adStartUv != 0);
        AX_CHECK(adTargetUv != 0);
        AX_CHECK(pbConnectable != 0);
        if (!st_CheckFacesOnSameShell(pzStartFace, pzTargetFace)) {
            *pbConnectable = 0;
            return 0;
        }
        // Meshing the start face's body also covers the target face, since both were just found to
        // lie on one shell.
        if (bMeshReady == 0)
            st_TessellateBodyOfFace(pzStartFace, adMeshParam);
        int aiPoly[2] = {-1, -1};
        double aadParam[2][2];
        st_ConvertNbfParam2PolyParam(pzStartFace, adStartUv, &aiPoly[0], aadParam[0]);
        st_ConvertNbfParam2PolyParam(pzTargetFace, adTargetUv, &aiPoly[1], aadParam[1]);
        std::vector<PassPoint> vzPassPnt;
        // No topology is passed in, so nothing is kept from one call to the next. The mode asks
        // for the shortest path and not merely the first connection.
        const int iRc =
            st_CalcGeodesicPathOnShell(-1.0, nullptr, pzStartFace, aiPoly[0], aadParam[0], pzTargetFace, aiPoly[1],
                                       aadParam[1], ST_MODE_SHORTEST, dChkLen, pbConnectable, pdLength, &vzPassPnt);
        if (iRc != 0 && iRc != ST_RC_OVER_MAX_LOOP)
            AX_RAISE("st_CalcGeodesicPathOnShell");
        // The count governs the array: without pnPoint no points are handed out, even when
        // ppadPoint is given.
        if (*pbConnectable && pnPoint != nullptr) {
            *pnPoint = static_cast<int>(vzPassPnt.size());
            if (ppadPoint != nullptr) {
                *ppadPoint = st_PassPointCoordinates(vzPassPnt);
            }
        }
        return iRc;
    });
}
