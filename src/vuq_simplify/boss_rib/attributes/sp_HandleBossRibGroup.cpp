#include "vuq_simplify/boss_rib/attributes/sp_HandleBossRibGroup.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/st_BossRibAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_ATTRIBUTE_TYPE = AX_TYPE_ATTRIBUTE;

// The body owning the attribute; raises "ax_GetAttrOwner", "owner is not
// body".
AX_ELEMENT* st_OwnerBody(AX_ELEMENT* pzAttr)
{
    unsigned char cOwnerType = 0;
    AX_ELEMENT* pzOwner = nullptr;
    if (pzAttr == nullptr || ax_GetAttrOwner(pzAttr, &cOwnerType, &pzOwner) != 0)
        AX_RAISE("ax_GetAttrOwner");
    if (cOwnerType != AX_TYPE_BODY || pzOwner == nullptr)
        AX_RAISE("owner is not body");
    return pzOwner;
}

// A group of the type in the body, attached to the members in order; the
// group goes again when an attachment fails.
AX_ELEMENT* st_CreateGroup(AX_ELEMENT* pzBody, int iType, const std::vector<AX_ELEMENT*>& vMember)
{
    stbossrib::HalfMade zUndo;
    AX_ELEMENT* pzGroup = stbossrib::CreateInBody(pzBody, iType);
    zUndo.Hold(pzGroup);
    for (AX_ELEMENT* pzMember : vMember)
        if (ax_AttachAttribute(pzMember, pzGroup) != 0)
            AX_RAISE("ax_AttachAttribute");
    zUndo.Release();
    return pzGroup;
}

std::vector<AX_ELEMENT*> st_Members(int n, AX_ELEMENT** apz)
{
    AX_CHECK(n >= 0 && (n == 0 || apz != 0));
    return n == 0 ? std::vector<AX_ELEMENT*>() : std::vector<AX_ELEMENT*>(apz, apz + n);
}

// The group's members after the type checks.
std::vector<AX_ELEMENT*> st_GroupMembers(AX_ELEMENT* pzGroup)
{
    std::vector<AX_ELEMENT*> v = stbossrib::Attached(pzGroup);
    for (AX_ELEMENT* pz : v) {
        const int eElemType = stbossrib::ElementTypeOf(pz);
        AX_CHECK(eElemType == AX_ATTRIBUTE_TYPE);
    }
    return v;
}

} // namespace

int sp_CreateRibGroupAttr(int nRib, AX_ELEMENT** apzRib, AX_ELEMENT** ppzGroup)
{
    return KXU_GUARD_RC("sp_CreateRibGroupAttr", 99, [&] {
        if (ppzGroup != nullptr)
            *ppzGroup = nullptr;
        const std::vector<AX_ELEMENT*> vRib = st_Members(nRib, apzRib);
        if (vRib.empty())
            return 0;
        AX_ELEMENT* pzGroup = st_CreateGroup(st_OwnerBody(vRib[0]), AX_SP_RIB_GROUP, vRib);
        if (ppzGroup != nullptr)
            *ppzGroup = pzGroup;
        return 0;
    });
}

int sp_CreateBossRibGroupAttr(int nBoss, AX_ELEMENT** apzBoss, int nRibGroup, AX_ELEMENT** apzRibGroup,
                              AX_ELEMENT** ppzGroup)
{
    return KXU_GUARD_RC("sp_CreateBossRibGroupAttr", 99, [&] {
        if (ppzGroup != nullptr)
            *ppzGroup = nullptr;
        AX_CHECK(nBoss != 0 || nRibGroup != 0);
        std::vector<AX_ELEMENT*> vMember = st_Members(nBoss, apzBoss);
        const std::vector<AX_ELEMENT*> vRibGroup = st_Members(nRibGroup, apzRibGroup);
        vMember.insert(vMember.end(), vRibGroup.begin(), vRibGroup.end());
        AX_ELEMENT* pzGroup = st_CreateGroup(st_OwnerBody(vMember[0]), AX_SP_BOSS_RIB_GROUP, vMember);
        if (ppzGroup != nullptr)
            *ppzGroup = pzGroup;
        return 0;
    });
}

int sp_GetBossRibGroupRelatedAttr(AX_ELEMENT* pzGroup, int* pnBoss, AX_ELEMENT*** papzBoss, int* pnRibGroup,
                                  AX_ELEMENT*** papzRibGroup)
{
    return KXU_GUARD_RC("sp_GetBossRibGroupRelatedAttr", 99, [&] {
        const int eAttrType = stbossrib::TypeOf(pzGroup);
        AX_CHECK(eAttrType == AX_SP_BOSS_RIB_GROUP);
        std::vector<AX_ELEMENT*> vBoss, vRibGroup;
        for (AX_ELEMENT* pz : st_GroupMembers(pzGroup)) {
            const int iType = stbossrib::TypeOf(pz);
            if (iType == AX_SP_BOSS)
                vBoss.push_back(pz);
            else if (iType == AX_SP_RIB_GROUP)
                vRibGroup.push_back(pz);
            else
                AX_RAISE("invalid attribute type");
        }
        AX_ELEMENT** apzBoss = nullptr;
        AX_ELEMENT** apzRibGroup = nullptr;
        stbossrib::HandOut(vBoss, nullptr, papzBoss != nullptr ? &apzBoss : nullptr);
        try {
            stbossrib::HandOut(vRibGroup, nullptr, papzRibGroup != nullptr ? &apzRibGroup : nullptr);
        } catch (...) {
            st_Take(0, apzBoss);
            throw;
        }
        if (pnBoss != nullptr)
            *pnBoss = static_cast<int>(vBoss.size());
        if (papzBoss != nullptr)
            *papzBoss = apzBoss;
        if (pnRibGroup != nullptr)
            *pnRibGroup = static_cast<int>(vRibGroup.size());
        if (papzRibGroup != nullptr)
            *papzRibGroup = apzRibGroup;
        return 0;
    });
}

int sp_GetRibGroupChildRibAttr(AX_ELEMENT* pzGroup, int* pnRib, AX_ELEMENT*** papzRib)
{
    return KXU_GUARD_RC("sp_GetRibGroupChildRibAttr", 99, [&] {
        int eAttrType = stbossrib::TypeOf(pzGroup);
        AX_CHECK(eAttrType == AX_SP_RIB_GROUP);
        const std::vector<AX_ELEMENT*> vRib = st_GroupMembers(pzGroup);
        for (AX_ELEMENT* pz : vRib) {
            eAttrType = stbossrib::TypeOf(pz);
            AX_CHECK(eAttrType == AX_SP_RIB);
        }
        stbossrib::HandOut(vRib, pnRib, papzRib);
        return 0;
    });
}

int st_GetBossAndRibFromBossRibGroup(AX_ELEMENT* pzGroup, std::vector<AX_ELEMENT*>* pvBoss,
                                     std::vector<AX_ELEMENT*>* pvRib)
{
    return KXU_GUARD_RC("st_GetBossAndRibFromBossRibGroup", 99, [&] {
        AX_CHECK(pvBoss != 0);
        AX_CHECK(pvRib != 0);
        int nBoss = 0, nRibGroup = 0;
        AX_ELEMENT** apzBoss = nullptr;
        AX_ELEMENT** apzRibGroup = nullptr;
        if (sp_GetBossRibGroupRelatedAttr(pzGroup, &nBoss, &apzBoss, &nRibGroup, &apzRibGroup) != 0)
            AX_RAISE("sp_GetBossRibGroupRelatedAttr");
        const std::vector<AX_ELEMENT*> vBoss = st_Take(nBoss, apzBoss);
        const std::vector<AX_ELEMENT*> vRibGroup = st_Take(nRibGroup, apzRibGroup);
        std::vector<AX_ELEMENT*> vRib;
        for (AX_ELEMENT* pzRibGroup : vRibGroup) {
            int nRib = 0;
            AX_ELEMENT** apzRib = nullptr;
            if (sp_GetRibGroupChildRibAttr(pzRibGroup, &nRib, &apzRib) != 0)
                AX_RAISE("sp_GetRibGroupChildRibAttr");
            const std::vector<AX_ELEMENT*> v = st_Take(nRib, apzRib);
            vRib.insert(vRib.end(), v.begin(), v.end());
        }
        // The caller's lists grow only when the whole group was read.
        pvBoss->insert(pvBoss->end(), vBoss.begin(), vBoss.end());
        pvRib->insert(pvRib->end(), vRib.begin(), vRib.end());
        return 0;
    });
}

int sp_GetAllRibGroupInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, AX_SP_RIB_GROUP, pnAttr, papzAttr);
}

int sp_GetAllBossRibGroupInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, AX_SP_BOSS_RIB_GROUP, pnAttr, papzAttr);
}

int sp_GetRelatedRibGroupAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    // Without a match nothing is written to the array: a caller's old
    // pointer would be freed twice.
    if (papzAttr != nullptr)
        *papzAttr = nullptr;
    return ax_GetElmRelatedAttribute(pzElement, AX_SP_RIB_GROUP, pnAttr, papzAttr);
}

int sp_GetRelatedBossRibGroupAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    // Without a match nothing is written to the array: a caller's old
    // pointer would be freed twice.
    if (papzAttr != nullptr)
        *papzAttr = nullptr;
    return ax_GetElmRelatedAttribute(pzElement, AX_SP_BOSS_RIB_GROUP, pnAttr, papzAttr);
}
