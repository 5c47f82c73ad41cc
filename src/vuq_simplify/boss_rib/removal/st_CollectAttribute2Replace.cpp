/*
 * Starts from the bosses, ribs, general steps and grooves related to face A and keeps those whose
 * face lists place A, and mostly B, in the required roles. The four kinds are handled
 * independently and one after the other, each inserting straight into the caller's set. Earlier
 * contents stay, and a raise in a later kind returns 99 with the attributes found so far still in
 * the set.
 */
#include "vuq_simplify/boss_rib/removal/st_CollectAttribute2Replace.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGrooveAttr.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

namespace {

// Surface form codes as ac_GetNbfType returns them; either one makes face A count as planar.
constexpr int kPlane = 1;
constexpr int kInfinitePlane = 8;

} // namespace

int st_CollectAttribute2Replace(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, st_ElementIdSet* psetAttr)
{
    return KXU_GUARD_RC("st_CollectAttribute2Replace", 99, [&]() -> int {
        AX_CHECK(psetAttr != nullptr);
        const bossrib::Elements vBoss = bossrib::RelatedBosses(pzFaceA);
        // The surface of A is read only when A has a boss, so a face without one cannot fail on
        // its geometry.
        if (!vBoss.empty()) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFaceA, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            int iForm = 0;
            if (ac_GetNbfType(pzSurface, &iForm) != 0)
                AX_RAISE("ac_GetNbfType");
            // Only a boss that lists B: the replacement appends the new
            // face, which would make a face outside the boss one of its
            // faces.
            if (iForm != kPlane && iForm != kInfinitePlane)
                for (AX_ELEMENT* pzBoss : vBoss)
                    if (bossrib::Contains(bossrib::BossFaces(pzBoss), pzFaceB))
                        psetAttr->insert(pzBoss);
        }
        for (AX_ELEMENT* pzRib : bossrib::RelatedRibs(pzFaceA)) {
            const bossrib::RibFaces z = bossrib::ReadRib(pzRib);
            // Both halves are needed. With A a side wall and B the spine top, the rib is taken;
            // with A the top itself it is not, even though the spine holds B.
            if (!bossrib::Contains(z.vSpine, pzFaceA) && bossrib::Contains(z.vSpine, pzFaceB))
                psetAttr->insert(pzRib);
        }
        const bossrib::Elements vStep = st_Collect("sp_GetRelatedGeneralStepAttr", [&](int* pn, AX_ELEMENT*** papz) {
            return sp_GetRelatedGeneralStepAttr(pzFaceA, pn, papz);
        });
        for (AX_ELEMENT* pzStep : vStep) {
            const bossrib::Elements vWall = st_Collect("sp_GetInfoGeneralStepAttr", [&](int* pn, AX_ELEMENT*** papz) {
                return sp_GetInfoGeneralStepAttr(pzStep, pn, papz, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr);
            });
            // B plays no part here: a step with A among its walls is taken whatever B is.
            if (bossrib::Contains(vWall, pzFaceA))
                psetAttr->insert(pzStep);
        }
        const bossrib::Elements vGroove = st_Collect("sp_GetRelatedGrooveAttr", [&](int* pn, AX_ELEMENT*** papz) {
            return sp_GetRelatedGrooveAttr(pzFaceA, pn, papz);
        });
        for (AX_ELEMENT* pzGroove : vGroove) {
            int an[2] = {0, 0};
            AX_ELEMENT** aapz[2] = {nullptr, nullptr};
            const int iRc = sp_GetInfoGrooveAttr(pzGroove, &an[0], &aapz[0], &an[1], &aapz[1], nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
            // Both arrays are handed over before the return code is tested, with count 0 on
            // failure, so the raise below does not skip them.
            const bossrib::Elements vWall = st_Take(iRc == 0 ? an[0] : 0, aapz[0]);
            const bossrib::Elements vBottom = st_Take(iRc == 0 ? an[1] : 0, aapz[1]);
            if (iRc != 0)
                AX_RAISE("sp_GetInfoGrooveAttr");
            // The roles are not interchangeable: A must be a wall and B a bottom of the same
            // groove. Two grooves sharing wall A but with different bottoms are thus told apart by
            // B.
            if (bossrib::Contains(vWall, pzFaceA) && bossrib::Contains(vBottom, pzFaceB))
                psetAttr->insert(pzGroove);
        }
        return 0;
    });
}
