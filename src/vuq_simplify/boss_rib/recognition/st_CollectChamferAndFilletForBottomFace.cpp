/*
 * Grows a set of bottom fillets and chamfers outward from given start faces, ring after ring,
 * until a ring comes back empty.
 */
#include "vuq_simplify/boss_rib/recognition/st_CollectChamferAndFilletForBottomFace.h"

#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq_private_sp_CheckBoss_cpp {

void st_CollectChamferAndFilletForBottomFace(const double adTol[3], double dAngleTol, double dFilletTol,
                                             double dConvexAngle, double dFilletLength, double dChamferLength,
                                             const st_AxisData& zAxis, const st_FaceSet& zStartFaces,
                                             st_FaceSet* pzCheckedFaceSet, st_FaceSet* pzCollectedFaceSet)
{
    KXU_GUARD("st_CollectChamferAndFilletForBottomFace", [&] {
        KXU_CHECK(pzCheckedFaceSet != 0);
        KXU_CHECK(pzCollectedFaceSet != 0);
        const st_IsChamferOrFilletOnBottom zOnBottom(adTol, dAngleTol, dFilletTol, dConvexAngle, dFilletLength,
                                                     dChamferLength, zAxis);
        // The start faces are not put into the checked set here, so the caller should have them
        // there if they must not be found again.
        st_FaceSet zFront = zStartFaces;
        while (!zFront.empty()) {
            st_FaceSet zNext;
            st_CollectConnectedFacesIf(adTol, zFront, *pzCheckedFaceSet, zOnBottom, &zNext, nullptr);
            // Each ring goes into the checked set before the next search, so a face enters only
            // one ring and the loop ends once no new face fits.
            pzCollectedFaceSet->insert(zNext.begin(), zNext.end());
            pzCheckedFaceSet->insert(zNext.begin(), zNext.end());
            zFront.swap(zNext);
        }
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
