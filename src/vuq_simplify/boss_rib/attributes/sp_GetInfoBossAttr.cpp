/*
 * Reads back what is stored on boss and boss-step attributes: the attached faces, the measures and
 * face lists kept as keyed properties, and the linked step attributes. The public readers run
 * their bodies under KXU_GUARD_RC with 99 as the result for a raised error, while expected
 * failures return their own codes. sp_GetInfoBossAttr2 builds on sp_GetInfoBossAttr, which checks
 * the type before any property is read. Element lists are gathered in a vector first and passed to
 * the caller by HandOut as the last step.
 */
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/st_BossRibAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

bool st_IsBossType(int iType)
{
    return iType == AX_SP_BOSS || iType == AX_SP_BOSS_STEP;
}

// The type of a boss or boss step, asserted.
void st_CheckBoss(AX_ELEMENT* pzSpBoss)
{
    AX_CHECK(pzSpBoss != 0);
    const int eType = stbossrib::TypeOf(pzSpBoss);
    AX_CHECK(eType == AX_SP_BOSS || eType == AX_SP_BOSS_STEP);
}

// A property that is not stored gives -1 without raising, so callers can tell a missing measure
// from misuse; a null attribute, a wrong type or a null output fails in AX_CHECK instead.
int st_GetBossFloatingPointProperty(AX_ELEMENT* pzSpBoss, const char* acKey, double* pd)
{
    st_CheckBoss(pzSpBoss);
    AX_CHECK(pd != 0);
    return stbossrib::Qox3(pzSpBoss)->GetFloatingPointProperty(acKey, pd) ? 0 : -1;
}

int st_GetBossFloatingPointProperty3(AX_ELEMENT* pzSpBoss, const char* acKey, double ad[3])
{
    st_CheckBoss(pzSpBoss);
    AX_CHECK(ad != 0);
    return stbossrib::Qox3(pzSpBoss)->GetFloatingPoint3Property(acKey, ad) ? 0 : -1;
}

int st_GetBossFaces(AX_ELEMENT* pzSpBoss, const char* acKey, int* pnFace, AX_ELEMENT*** papzFace)
{
    AX_CHECK(pzSpBoss != 0);
    AX_CHECK(pnFace != 0);
    // Cleared before ReadList, which may raise on a face that is gone; the caller is then left
    // with null and not with an old pointer.
    if (papzFace != nullptr)
        *papzFace = nullptr;
    stbossrib::HandOut(stbossrib::ReadList(pzSpBoss, acKey), pnFace, papzFace);
    return 0;
}

} // namespace

int sp_GetInfoBossAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    const char* acName = "sp_GetInfoBossAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The count is zero on every failure below, but the array pointer is not written before
        // HandOut, so a caller may use or free it only after a result of 0.
        if (pnFace != nullptr)
            *pnFace = 0;
        int iType = 0;
        if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, SP_BOSS_INFO_TYPE_QUERY_FAILED, "ax_GetAttrType");
        if (!st_IsBossType(iType))
            return ax_Fail(acName, SP_BOSS_INFO_ILLEGAL_TYPE, "Illegal attribute type!");
        // With neither output wanted the call is a pure type test: the attached faces are not
        // read, so a deleted one goes unnoticed here.
        if (pnFace == nullptr && papzFace == nullptr)
            return 0;
        std::vector<AX_ELEMENT*> vFace;
        // Caught here and not left to the guard, so that the caller gets 21 with the message of
        // the exception and not the general 99.
        try {
            vFace = stbossrib::Attached(pzAttr);
        } catch (KxuException& e) {
            // A boss whose faces are gone is no empty boss.
            return ax_Fail(acName, SP_BOSS_INFO_ELEMENTS_FAILED, e.GetMessage());
        }
        stbossrib::HandOut(vFace, pnFace, papzFace);
        return 0;
    });
}

int sp_GetInfoBossAttr2(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, AX_ELEMENT** ppzVolume,
                        double* pdHeight, double* pdRootDiameter, double* pdTopAreaHalfWidth, double* pdTaperAngle,
                        double* pdHoleDepth, double* pdHoleRootDiameter, double adAxisOrigin[3],
                        double adAxisDir[3])
{
    const char* acName = "sp_GetInfoBossAttr2";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Any failure of the first reader comes back as 11: a wrong type, 12 inside, is 11 here.
        // Once this has passed, the face array belongs to the caller, who must free it even when a
        // later step returns 21 or -1.
        if (sp_GetInfoBossAttr(pzAttr, pnFace, papzFace) != 0)
            return ax_Fail(acName, SP_BOSS_INFO_TYPE_QUERY_FAILED, "sp_GetInfoBossAttr");
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = stbossrib::Qox3(pzAttr);
        // Missing values are only noted, and reading goes on: with the height stored and the taper
        // angle not, pdHeight is filled and the result is -1.
        bool bMissing = false;
        if (ppzVolume != nullptr) {
            *ppzVolume = nullptr;
            std::vector<mox::KxmSmartPtr<mox::KxmElement>> vEntry;
            int32_t n = 0;
            pzQox3->GetElementPropertyAsElement(SP_KEY_BOSS_REL_VOLUME, &n, &vEntry);
            // The number of entries decides. One entry must be alive and convertible, or the call
            // ends with 21; with several, none is picked, the volume stays null and the result
            // becomes -1.
            if (vEntry.size() == 1) {
                if (vEntry[0].IsNull() || vEntry[0]->IsDeletedObject() ||
                    q3_GetElementQox2Element(vEntry[0].Get(), ppzVolume) != 0 || *ppzVolume == nullptr) {
                    *ppzVolume = nullptr;
                    return ax_Fail(acName, SP_BOSS_INFO_ELEMENTS_FAILED, "q3_GetElementQox2Element");
                }
            } else if (vEntry.size() > 1) {
                bMissing = true;
            } else {
                // A volume written and deleted since is no volume never given.
                try {
                    // When this check passes, no volume was ever stored, and that does not count
                    // as missing: the result can be 0 with a null volume, so callers must test the
                    // pointer.
                    stbossrib::CheckNoneGone(pzAttr, SP_KEY_BOSS_REL_VOLUME, 0);
                } catch (KxuException& e) {
                    return ax_Fail(acName, SP_BOSS_INFO_ELEMENTS_FAILED, e.GetMessage());
                }
            }
        }
        const struct {
            const char* acKey;
            double* pd;
        } azValue[] = {{SP_KEY_BOSS_HEIGHT, pdHeight},
                       {SP_KEY_BOSS_ROOT_DIAMETER, pdRootDiameter},
                       {SP_KEY_BOSS_TOP_AREA_HALF_WIDTH, pdTopAreaHalfWidth},
                       {SP_KEY_BOSS_TAPER_ANGLE, pdTaperAngle},
                       {SP_KEY_BOSS_HOLE_DEPTH, pdHoleDepth},
                       {SP_KEY_BOSS_HOLE_ROOT_DIAMETER, pdHoleRootDiameter}};
        // The null test comes first, so a measure nobody asked for can be absent without turning
        // the result into -1.
        for (const auto& z : azValue)
            if (z.pd != nullptr && !pzQox3->GetFloatingPointProperty(z.acKey, z.pd))
                bMissing = true;
        if (adAxisOrigin != nullptr && !pzQox3->GetFloatingPoint3Property(SP_KEY_BOSS_AXIS_ORIGIN, adAxisOrigin))
            bMissing = true;
        if (adAxisDir != nullptr && !pzQox3->GetFloatingPoint3Property(SP_KEY_BOSS_AXIS_DIR, adAxisDir))
            bMissing = true;
        return bMissing ? -1 : 0;
    });
}

int sp_GetBossTopDiameter(AX_ELEMENT* pzAttr, double* pdTopDiameter)
{
    return KXU_GUARD_RC("sp_GetBossTopDiameter", 99, [&] {
        return st_GetBossFloatingPointProperty(pzAttr, SP_KEY_BOSS_TOP_DIAMETER, pdTopDiameter);
    });
}

int sp_GetBossTopPointOnAxis(AX_ELEMENT* pzAttr, double adTopPoint[3])
{
    return KXU_GUARD_RC("sp_GetBossTopPointOnAxis", 99, [&] {
        return st_GetBossFloatingPointProperty3(pzAttr, SP_KEY_BOSS_TOP_POINT_ON_AXIS, adTopPoint);
    });
}

int sp_GetBossTopFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("sp_GetBossTopFaces", 99,
                        [&] { return st_GetBossFaces(pzAttr, SP_KEY_BOSS_TOP_FACES, pnFace, papzFace); });
}

int sp_GetBossHoleFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("sp_GetBossHoleFaces", 99,
                        [&] { return st_GetBossFaces(pzAttr, SP_KEY_BOSS_HOLE_FACES, pnFace, papzFace); });
}

int sp_GetBossRootFringeFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("sp_GetBossFringeFaces", 99,
                        [&] { return st_GetBossFaces(pzAttr, SP_KEY_BOSS_ROOT_FRINGE_FACES, pnFace, papzFace); });
}

int sp_GetBossTipFringeFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("sp_GetBossFringeFaces", 99,
                        [&] { return st_GetBossFaces(pzAttr, SP_KEY_BOSS_TIP_FRINGE_FACES, pnFace, papzFace); });
}

int sp_GetBossStepAttr(AX_ELEMENT* pzAttr, int* pnStepAttr, AX_ELEMENT*** papzStepAttr)
{
    return KXU_GUARD_RC("sp_GetBossStepAttr", 99, [&] {
        AX_CHECK(pnStepAttr != 0);
        AX_CHECK(papzStepAttr != 0);
        *pnStepAttr = 0;
        *papzStepAttr = nullptr;
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = stbossrib::Qox3(pzAttr);
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> vEntry;
        int32_t n = 0;
        pzQox3->GetElementPropertyAsElement(SP_KEY_BOSS_STEP_ATTR, &n, &vEntry);
        std::vector<AX_ELEMENT*> vStep;
        for (const mox::KxmSmartPtr<mox::KxmElement>& pz : vEntry) {
            mox::KxmSmartPtr<mox::KxmAttribute> pzStep;
            // One bad entry fails the whole read. Skipping it would move the later steps up, and
            // their position in the array would no longer match the step order.
            if (pz.IsNull() || pz->IsDeletedObject() || !pz.DynamicCast(pzStep))
                AX_RAISE("element of the list is gone");
            AX_ELEMENT* pzLegacy = vuq::KelElementCast::GetQox2Attribute(pzStep);
            if (pzLegacy == nullptr)
                AX_RAISE("GetQox2Attribute");
            vStep.push_back(pzLegacy);
        }
        // The loop can judge only the entries the query returned. This check is given the number
        // that came through, so that a step missing from the returned list is noticed too.
        stbossrib::CheckNoneGone(pzAttr, SP_KEY_BOSS_STEP_ATTR, vStep.size());
        stbossrib::HandOut(vStep, pnStepAttr, papzStepAttr);
        return 0;
    });
}
