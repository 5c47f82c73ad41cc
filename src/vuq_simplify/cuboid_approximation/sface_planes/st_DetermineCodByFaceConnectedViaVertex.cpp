/*
 * Finds where a plane across a given axis should lie by borrowing the position of an existing face
 * near the edges. It goes from edges to their end vertices, from those to all faces touching them,
 * and keeps the planar faces whose axis matches. The face with the longest first loop wins, and
 * one coordinate of its surface is the result.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_DetermineCodByFaceConnectedViaVertex.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_RemoveFilletCornerAttrInRelatedFace.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/face_shell_check/ax_CalculateLoopLength.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

} // namespace

int st_DetermineCodByFaceConnectedViaVertex(int nEdge, AX_ELEMENT* const* apzEdge, int eAxis, double* pdCod)
{
    static const char* const acName = "st_DetermineCodByFaceConnectedViaVertex";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        // The output is checked and zeroed ahead of the other arguments, so a caller reads 0 after
        // a return of -1 or a later failure.
        if (pdCod == nullptr)
            AX_RAISE("pdLargestVal");
        *pdCod = 0.0;
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        // Vertices and faces by element id, so that ties between equally
        // long loops do not follow where the faces lie in memory.
        ST_FACE_ID_SET setVertex;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            Must(ax_GetEdgeVertices(apzEdge[i], &pzStart, &pzEnd), "ax_GetEdgeVertices");
            // An end without a vertex is skipped. The set drops duplicates, so a corner shared by
            // two edges is queried once.
            for (AX_ELEMENT* pz : {pzStart, pzEnd})
                if (pz != nullptr)
                    setVertex.insert(pz);
        }
        ST_FACE_ID_SET setFace;
        for (AX_ELEMENT* pzVertex : setVertex) {
            qfarr::ElementList zFace;
            Must(ax_GetVertexAllFace(pzVertex, &zFace.n, zFace.a.Out()), "ax_GetVertexAllFace");
            for (int i = 0; i < zFace.Count(); ++i)
                setFace.insert(zFace.a[i]);
        }
        AX_ELEMENT* pzBest = nullptr;
        double dBest = 0.0;
        for (AX_ELEMENT* pzFace : setFace) {
            int eFaceAxis = -1;
            const int iRc = GetFacePlaneDataFromNbf(pzFace, &eFaceAxis, nullptr, nullptr);
            // Only a positive code is an error to be cleared. A negative one merely rules the face
            // out, and in both cases the search goes on with the next face.
            if (iRc > 0)
                ax_ErrorClear(acName, iRc, "GetFacePlaneDataFromNbf", ST_FILE, __LINE__);
            if (iRc != 0 || eFaceAxis != eAxis)
                continue;
            AX_ELEMENT* pzLoop = nullptr;
            Must(ax_GetFaceFirstLoop(pzFace, &pzLoop), "ax_GetFaceFirstLoop");
            double dLength = 0.0;
            Must(ax_CalculateLoopLength(pzLoop, &dLength), "ax_CalculateLoopLength");
            // The strict comparison keeps the earlier face on a tie: lengths 6, 10, 10 select the
            // second. Only the first loop is measured, so further loops of a face add nothing.
            if (pzBest == nullptr || dLength > dBest) {
                pzBest = pzFace;
                dBest = dLength;
            }
        }
        // With no edges both sets stay empty and the result is -1, not an error.
        if (pzBest == nullptr)
            return -1;
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzBest, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        double dWTol = 0.0;
        Must(ax_GetTolByIndex(1, &dWTol), "ax_GetTolByIndex");
        double adCpt[3] = {0, 0, 0};
        // One control point is enough, since all points of a plane across the axis share that
        // coordinate. For the top of a box reaching z = 1, axis 2 reads 1.0.
        Must(ac_GetNbfCptOrd(dWTol, pzSurface, 0, 0, adCpt), "ac_GetNbfCptOrd");
        *pdCod = adCpt[eAxis];
        return 0;
    });
}
