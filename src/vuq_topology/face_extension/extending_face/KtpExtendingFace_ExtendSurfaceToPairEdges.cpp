/*
 * Extends the surface under the face far enough to reach the edges of its paired extending faces.
 * A distance of zero or more is used as given; a negative one is replaced by a length measured to
 * the uv curves of the pairs' edges. The surface is then extended by twice that length, and a
 * surface of revolution that became closed on the way gets its seam adjusted. The open and closed
 * flags must therefore be read both before and after the extension.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"
#include "vuq_topology/face_extension/shell_extension/ax_ExtendSurfaceToShell.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_topology/face_extension/loop_face_tools/st_ExtendingFaceLoopTools.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

// Raises instead of returning null, so callers can use the surface unchecked.
NF_SURFACE* st_Surface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

void st_OpenClosedFlags(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int* piU, int* piV)
{
    if (gm_CheckNbfOpnCls(adTol, dTol, st_Surface(pzFace), piU, piV) != 0)
        AX_RAISE("gm_CheckNbfOpnCls");
}

} // namespace

// The method is const only towards this object: the surface of the face it points to is changed.
int KtpExtendingFace::ExtendSurfaceToPairEdges(const std::vector<const KtpExtendingFace*>& vpzPair, double dDist,
                                               bool bMode) const
{
    static const char* const NAME = "ExtendingFace::ExtendSurfaceToPairEdges";
    return KXU_GUARD_RC(NAME, 99, [&] {
        // A failure here is only logged as a warning, and the extension goes on.
        if (const int iRc = ax_trmsrf2(m_pzFace, 0))
            ax_Warn(NAME, iRc, "ax_trmsrf2");
        int nEdge0 = 0;
        exface::AxBlock<AX_ELEMENT*> zEdges0;
        GetEdges(&nEdge0, &zEdges0.p);
        // The face needs at least one edge of its own, even when the distance is given and no
        // measuring takes place.
        AX_CHECK(nEdge0 > 0);
        double adTol[3];
        exface::CalcTol(adTol);

        double dLength = dDist;
        // For example, 5.0 is kept as the length, while -1.0 only asks for measuring and its size
        // plays no part.
        if (dDist < 0.0) {
            std::vector<AX_ELEMENT*> vpzPairUvcs;
            for (const KtpExtendingFace* pzPair : vpzPair) {
                // Null entries among the pairs are passed over.
                if (pzPair == nullptr)
                    continue;
                int nEdge = 0;
                exface::AxBlock<AX_ELEMENT*> zEdges;
                pzPair->GetEdges(&nEdge, &zEdges.p);
                for (int i = 0; i < nEdge; ++i) {
                    AX_ELEMENT* pzUvc = nullptr;
                    if (ax_GetEdgeUvcCorresponding2Face(zEdges.p[i], pzPair->GetFace(), &pzUvc) != 0)
                        AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
                    // An edge without a uv curve on its face is left out; if none remains over all
                    // pairs, the check below fails.
                    if (pzUvc != nullptr)
                        vpzPairUvcs.push_back(pzUvc);
                }
            }
            AX_CHECK(!vpzPairUvcs.empty());
            if (ax_GetExtendSurfaceLengthToUvcs(m_pzFace, nEdge0, zEdges0.p, static_cast<int>(vpzPairUvcs.size()),
                                                vpzPairUvcs.data(), &dLength) != 0)
                AX_RAISE("ax_GetExtendSurfaceLengthToUvcs");
        }

        const double dTol0 = exface::ModelTol(0);
        const bool bRevolved = st_IsRevSurf(st_Surface(m_pzFace));
        int iU0 = 0, iV0 = 0;
        // Read before the extension, which may change whether the surface is closed.
        if (bRevolved)
            st_OpenClosedFlags(adTol, dTol0, m_pzFace, &iU0, &iV0);

        const int iMode = bMode ? 3 : 1;
        // Twice the length is asked for, so a length of 5.0 extends by 10.0.
        if (ax_ExtendUnderlyingSurfaceOfFaceEnough(adTol, m_pzFace, 2.0 * dLength, 0, 1, iMode, bMode ? 0 : 1) != 0)
            AX_RAISE("ax_ExtendUnderlyingSurfaceOfFaceEnough");

        // A surface of revolution that closed round its axis needs its seam
        // where the face can take it.
        if (bRevolved && (iU0 == 0 || iV0 == 0)) {
            int iU1 = 0, iV1 = 0;
            st_OpenClosedFlags(adTol, dTol0, m_pzFace, &iU1, &iV1);
            // Only a change from 0 to 1 in the same direction counts; a direction that was already
            // closed keeps its seam.
            if ((iU0 == 0 && iU1 == 1) || (iV0 == 0 && iV1 == 1)) {
                AX_ELEMENT* pzTSur = nullptr;
                if (ax_GetFaceTSur(m_pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                    AX_RAISE("ax_GetFaceTSur");
                // A seam that cannot be adjusted gives a warning only, and the method still
                // returns 0 with the surface extended.
                if (const int iRc = ax_AdjustSeamOfRevSrf2(&pzTSur, 1))
                    ax_Warn(NAME, iRc, "ax_AdjustSeamOfRevSrf2");
            }
        }
        return 0;
    });
}

} // namespace vuq
