/*
 * Gathers the faces belonging to the S-edges of type 1 around an S-face. They are merged in a set,
 * so a face reached from two S-edges is counted once.
 */
#include "vuq_simplify/cuboid_utilities/plane_validation/st_GetSFaceAllFilletFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/KspACPlaneValidationSupport.h"

#include <set>

using namespace vuq::pvd;

int st_GetSFaceAllFilletFaces(AX_ELEMENT* pzSFace, int* pnFillet, AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("st_GetSFaceAllFilletFaces", 99, [&] {
        if (pnFillet == nullptr)
            throw KxuRuntimeError("pnFillet", __FILE__, __LINE__);
        std::set<AX_ELEMENT*> setFace;
        for (AX_ELEMENT* pzSEdge : st_SFaceSEdges(pzSFace)) {
            int eType = -1;
            if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
                AX_RAISE("ax_GetSEdgeType");
            if (eType != 1)
                continue;
            StElementArray zFace;
            if (st_GetSEdgeFaces(pzSEdge, zFace) != 0)
                AX_RAISE("ax_GetSEdgeAllFace");
            setFace.insert(zFace.apz, zFace.apz + zFace.n);
        }
        *pnFillet = static_cast<int>(setFace.size());
        // The count is already written here, so a caller that passes null for the array gets just
        // the number and has nothing to free.
        if (papzFace == nullptr)
            return 0;
        *papzFace = st_HandOut(setFace);
        return 0;
    });
}
