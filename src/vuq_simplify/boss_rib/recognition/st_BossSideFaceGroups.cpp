/*
 * Tells which way a face's normal points, as a small code with -1 for undecided, by testing a
 * torus against its own axis and otherwise combining the surface's stored direction with the
 * face's orientation.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossSideFaceGroups.h"

#include "vuq_simplify/boss_rib/recognition/st_BossChecks.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"

namespace vuq_private_sp_CheckBoss_cpp {

int st_GetRevFaceNormalDirection(double dTol, double dAngleDeg, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_GetRevFaceNormalDirection";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_CHECK(pzFace != 0);
        NF_SURFACE* pzSurface = nullptr;
        KXU_CALL(acName, "ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        int iType = 0;
        KXU_CALL(acName, "ac_GetNbfType", ac_GetNbfType(pzSurface, &iType));
        // A torus is answered geometrically from its centre and axis, and this is the one branch
        // that uses dTol and dAngleDeg. Its result is returned as it comes, without the
        // orientation flip below.
        if (iType == 5) {
            void* pForm = nullptr;
            KXU_CALL(acName, "ac_GetNbfAnalytic", ac_GetNbfAnalytic(pzSurface, &pForm));
            double adCentre[3] = {0, 0, 0}, adAxis[3] = {0, 0, 0};
            KXU_CALL(acName, "ac_GetTorusAll",
                     ac_GetTorusAll(static_cast<const NF_TORUS*>(pForm), adCentre, nullptr, nullptr, adAxis, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr));
            return st_CheckFaceNormalDirectionAgainstAxis(dTol, dAngleDeg, pzFace, adCentre, adAxis);
        }
        int iNormal = -1;
        KXU_CALL(acName, "ac_GetNbfNormalDirection", ac_GetNbfNormalDirection(pzSurface, &iNormal));
        // An undecided surface direction must leave here, since no orientation can settle it.
        if (iNormal == -1)
            return -1;
        AX_ELEMENT* pzTFace = nullptr;
        KXU_CALL(acName, "ax_GetFaceFirstTFace", ax_GetFaceFirstTFace(pzFace, &pzTFace));
        KXU_CHECK(pzTFace != 0);
        int iDirection = 0;
        KXU_CALL(acName, "ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &iDirection));
        if (iDirection == 0)
            return -1;
        // A reversed face swaps the two codes, so 0 becomes 1 and 1 becomes 0; with any other
        // nonzero direction the surface's value stands.
        if (iDirection == -1 && (iNormal == 0 || iNormal == 1))
            return 1 - iNormal;
        return iNormal;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
