/*
 * Takes the feature's plane as the pattern, then walks the S-faces connected to the given S-face
 * in list order and reports the plane position of the first that has the same axis and sign.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSFace2BeAligned2Neighbor.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_sbrep/ax_HandleSFace.h"

namespace {

struct StPlane {
    double adPnt[3] = {0, 0, 0};
    int eAxis = -1;
    int iSign = 0;
};

// Raises unless the axis is 0, 1 or 2, so the caller can index adPnt with it.
StPlane st_ReadPlane(AX_ELEMENT* pzSFace)
{
    StPlane z;
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    if (st_GetSFacePlaneData(pzSFace, z.adPnt, adBox, &z.eAxis, &z.iSign) != 0 || z.eAxis < 0 || z.eAxis > 2)
        AX_RAISE("GetSFacePlaneData");
    return z;
}

} // namespace

bool st_IsSFace2BeAligned2Neighbor(AX_ELEMENT* pzSFace, AX_ELEMENT* pzFeatureSFace, double* pdAlignedPos)
{
    return KXU_GUARD_RC("st_IsSFace2BeAligned2Neighbor", false, [&] {
        AX_CHECK(pdAlignedPos);
        const StPlane zFeature = st_ReadPlane(pzFeatureSFace);
        const std::vector<AX_ELEMENT*> vConnected =
            kspac::ReadElements("ax_GetSFaceAllConnectedSFaces", [&](int* pn, AX_ELEMENT*** pa) {
                return ax_GetSFaceAllConnectedSFaces(pzSFace, pn, pa);
            });
        for (AX_ELEMENT* pzOther : vConnected) {
            // These tests come before the plane is read, so an S-face passed over here needs no
            // plane data.
            if (pzOther == pzFeatureSFace || st_IsSFaceOfMovableSEdge(pzOther) || IsSFace4SmallFeature(pzOther) ||
                IsSFaceOfWallFaceGroup(pzOther))
                continue;
            const StPlane z = st_ReadPlane(pzOther);
            // Both must agree: next to a feature of axis 2 and sign 1, a neighbour of axis 2 and
            // sign -1 is skipped.
            if (z.eAxis == zFeature.eAxis && z.iSign == zFeature.iSign) {
                *pdAlignedPos = z.adPnt[z.eAxis];
                return true;
            }
        }
        return false;
    });
}
