/*
 * Looks up the orientation sign of a face through its first face use. Failure and a missing face
 * use both come back as 0, so a caller cannot tell them apart by the value. When passed on to
 * st_ProjectPointOntoFaces, 0 acts like 1, because only -1 reverses the normal there.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_GetFaceFirstTFaceDirection.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"

int st_GetFaceFirstTFaceDirection(AX_ELEMENT* pzFace)
{
    return KxuLogReturn("st_GetFaceFirstTFaceDirection", 0, "src/vuq_simplify/sp_ApproximateBodyIntoCuboids",
                        __LINE__, [&] {
                            AX_ELEMENT* pzTFace = nullptr;
                            if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
                                AX_RAISE("ax_GetFaceFirstTFace");
                            // Having no face use is a normal outcome here, so it returns without
                            // raising.
                            if (pzTFace == nullptr)
                                return 0;
                            int iDir = 0;
                            if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
                                AX_RAISE("ax_GetTFaceDirection");
                            return iDir;
                        });
}
