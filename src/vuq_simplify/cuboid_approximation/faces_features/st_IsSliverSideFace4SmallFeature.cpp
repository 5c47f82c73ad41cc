/*
 * Decides whether the S-face across an STEdge is a narrow strip leading to an S-face level with
 * the caller's own. The own plane is read first, then the neighbour found, and its faces are
 * tested for width before its boundary is walked. Cheap refusals return false early; a boundary
 * STEdge that passes the whole chain of tests ends the walk with true. The helpers raise on a
 * failed kernel call, and the guard round the body turns that into false.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSliverSideFace4SmallFeature.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"

#include <cmath>

namespace {

struct StPlane {
    double adPnt[3] = {0, 0, 0};
    int eAxis = -1;
    int iSign = 0;
};

// Raises unless the S-face gives a plane with an axis of 0 to 2, so callers may index adPnt with
// eAxis unchecked.
StPlane st_ReadPlane(AX_ELEMENT* pzSFace)
{
    StPlane z;
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    if (st_GetSFacePlaneData(pzSFace, z.adPnt, adBox, &z.eAxis, &z.iSign) != 0 || z.eAxis < 0 || z.eAxis > 2)
        AX_RAISE("GetSFacePlaneData");
    return z;
}

AX_ELEMENT* st_Across(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT *pzPartner = nullptr, *pzSFace = nullptr;
    if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzSFace) != 0)
        AX_RAISE("ax_GetSTEdgeNeighborSFace");
    return pzSFace;
}

AX_ELEMENT* st_SEdgeOf(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzSEdge = nullptr;
    if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0)
        AX_RAISE("ax_GetSTEdgeSEdge");
    return pzSEdge;
}

} // namespace

bool st_IsSliverSideFace4SmallFeature(double dTol, AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzSFace, int iConvexity)
{
    return KXU_GUARD_RC("st_IsSliverSideFace4SmallFeature", false, [&] {
        AX_CHECK(pzSTEdge != nullptr && pzSFace != nullptr);
        const StPlane zOwn = st_ReadPlane(pzSFace);
        AX_ELEMENT* const pzNeighborSFace = st_Across(pzSTEdge);
        if (pzNeighborSFace == nullptr)
            return false;
        AX_ELEMENT* const pzE0 = st_SEdgeOf(pzSTEdge);

        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        int* aiDir = nullptr;
        const int iFace = ax_GetSFaceAllFace(pzNeighborSFace, &nFace, &apzFace, &aiDir);
        void* pvDir = aiDir;
        // The directions are not needed. Both arrays are dealt with before iFace is tested, so
        // that a failed call leaves nothing allocated.
        ax_free(&pvDir);
        const std::vector<AX_ELEMENT*> vFace = kspac::TakeElements(nFace, apzFace);
        if (iFace != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        for (AX_ELEMENT* pzFace : vFace) {
            int bSliver = 0;
            if (ax_IsSliverFace(dTol, pzFace, &bSliver) != 0)
                AX_RAISE("ax_IsSliverFace");
            if (bSliver == 0)
                return false;
        }

        const std::vector<AX_ELEMENT*> vSLoop = kspac::ReadElements("ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** pa) {
            return ax_GetSFaceAllSLoop(pzNeighborSFace, pn, pa);
        });
        // With a second loop the S-face has an inner boundary and is no simple strip.
        if (vSLoop.size() != 1)
            return false;
        const std::vector<AX_ELEMENT*> vSTEdge = kspac::ReadElements(
            "ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetSLoopAllSTEdge(vSLoop[0], pn, pa); });
        for (AX_ELEMENT* pzAround : vSTEdge) {
            AX_ELEMENT* const pzM = st_Across(pzAround);
            if (pzM == nullptr || IsSFaceOfWallFaceGroup(pzM))
                continue;
            AX_ELEMENT* const pzSEdge = st_SEdgeOf(pzAround);
            // The S-edge the caller came through would lead straight back to its own side.
            if (pzSEdge == pzE0)
                continue;
            int eConvexity = 0;
            if (ax_GetSEdgeConvexityType(pzSEdge, &eConvexity) != 0)
                AX_RAISE("ax_GetSEdgeConvexityType");
            // Types other than 1 and 2 are passed over, as is the caller's own type: with
            // iConvexity 1, just the S-edges of type 2 go on.
            if ((eConvexity != 1 && eConvexity != 2) || eConvexity == iConvexity)
                continue;
            AX_ELEMENT* const pzSFaceOfSF = pzSFace;
            AX_CHECK(pzSFaceOfSF != pzNeighborSFace);
            const StPlane zM = st_ReadPlane(pzM);
            // Level means the same axis, the same facing and a plane position closer than dTol.
            // With dTol 0.5 and the own plane at 10.0, a plane at 10.4 counts and one at 10.5 does
            // not.
            if (zM.eAxis == zOwn.eAxis && zM.iSign == zOwn.iSign &&
                std::fabs(zM.adPnt[zOwn.eAxis] - zOwn.adPnt[zOwn.eAxis]) < dTol)
                return true;
        }
        return false;
    });
}
