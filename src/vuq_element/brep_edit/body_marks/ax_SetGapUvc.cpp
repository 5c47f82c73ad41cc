#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepEdge;
using mox::KxmBrepTEdge;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_GAP_RC_NULL_OUTPUT = 1,
    AX_GAP_RC_WALK = 11,
    AX_GAP_RC_EXCEPTION = 99,
};

// Positions of the marks in the model's meaning-code cache.
enum : int { AX_CACHED_GAP = 1, AX_CACHED_UV3D_GAP = 2 };

const char* const s_acHealStatusKey = "$HealStatus";

uint32_t st_CachedCode(int iIndex)
{
    int32_t iCode = 0;
    if (ax_GetModelCachedPropertyMeaningCode(ax_GetModel(), iIndex, &iCode) != 0)
        AX_RAISE("ax_GetModelCachedPropertyMeaningCode");
    return static_cast<uint32_t>(iCode);
}

KxmSmartPtr<KxmBrepTEdge> st_Uvc(AX_ELEMENT* pzUvc)
{
    return vuq::st_BrepOrRaise<KxmBrepTEdge>(pzUvc, "pzUvc != 0");
}

KxmSmartPtr<KxmBrepEdge> st_Edge(AX_ELEMENT* pzEdge)
{
    return vuq::st_BrepOrRaise<KxmBrepEdge>(pzEdge, "pzEdge != 0");
}

void st_Read(const KxmSmartPtr<KxmElement>& pzElement, uint32_t uCode, int* pbExist, int* piValue)
{
    int32_t iValue = AX_GAP_NONE;
    const bool bFound = !pzElement.IsNull() && mox::MogGetElementIntegerProperty(pzElement, uCode, &iValue);
    if (pbExist != nullptr)
        *pbExist = bFound ? 1 : 0;
    if (piValue != nullptr)
        *piValue = bFound ? iValue : AX_GAP_NONE;
}

void st_Write(const KxmSmartPtr<KxmElement>& pzElement, uint32_t uCode, int iValue)
{
    if (iValue == AX_GAP_NONE)
        mox::MogRemoveElementProperty(pzElement, uCode);
    else
        mox::MogSetElementIntegerProperty(pzElement, uCode, iValue);
}

int st_IsGapUvc(AX_ELEMENT* pzUvc, int64_t lFlag)
{
    int bExist = 0, iValue = AX_GAP_NONE;
    const int iRc = ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue);
    if (iRc != 0)
        return iRc;
    if (bExist != 0 && iValue == AX_GAP_FOUND) {
        *reinterpret_cast<int*>(lFlag) = 1;
        return -1; // found: the walk may stop
    }
    return 0;
}

} // namespace

int ax_GapIsMarkedToUvc(AX_ELEMENT* pzUvc, int* pbExist, int* piValue)
{
    return KXU_GUARD_RC("ax_GapIsMarkedToUvc", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        st_Read(st_Uvc(pzUvc), st_CachedCode(AX_CACHED_GAP), pbExist, piValue);
        return 0;
    });
}

int ax_SetGapUvc(AX_ELEMENT* pzUvc, int iValue, int* piOut)
{
    return KXU_GUARD_RC("ax_SetGapUvc", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        st_Write(st_Uvc(pzUvc), st_CachedCode(AX_CACHED_GAP), iValue);
        if (piOut != nullptr)
            *piOut = 0;
        return 0;
    });
}

int ax_JustMarkGapUvc(AX_ELEMENT* pzUvc, int* piOut)
{
    return ax_SetGapUvc(pzUvc, AX_GAP_FOUND, piOut);
}

int ax_RemoveGapUvcMark(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("ax_RemoveGapUvcMark", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        st_Write(st_Uvc(pzUvc), st_CachedCode(AX_CACHED_GAP), AX_GAP_NONE);
        return 0;
    });
}

int ax_GetGapUv3d(AX_ELEMENT* pzEdge, int* pbExist, int* piValue)
{
    return KXU_GUARD_RC("ax_GetGapUv3d", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        st_Read(st_Edge(pzEdge), st_CachedCode(AX_CACHED_UV3D_GAP), pbExist, piValue);
        return 0;
    });
}

int ax_SetGapUv3d(AX_ELEMENT* pzEdge, int iValue)
{
    return KXU_GUARD_RC("ax_SetGapUv3d", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        st_Write(st_Edge(pzEdge), st_CachedCode(AX_CACHED_UV3D_GAP), iValue);
        return 0;
    });
}

int ax_GetGapUv3dViaUvc(AX_ELEMENT* pzUvc, int* pbExist, int* piValue)
{
    return KXU_GUARD_RC("ax_GetGapUv3dViaUvc", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        const uint32_t uCode = st_CachedCode(AX_CACHED_UV3D_GAP);
        st_Read(st_Uvc(pzUvc)->GetEdge(), uCode, pbExist, piValue);
        return 0;
    });
}

int ax_SetGapUv3dViaUvc(AX_ELEMENT* pzUvc, int iValue)
{
    return KXU_GUARD_RC("ax_SetGapUv3dViaUvc", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        const uint32_t uCode = st_CachedCode(AX_CACHED_UV3D_GAP);
        KxmSmartPtr<KxmBrepEdge> pzEdge = st_Uvc(pzUvc)->GetEdge();
        if (!pzEdge.IsNull())
            st_Write(pzEdge, uCode, iValue);
        return 0;
    });
}

int ax_HealStatusIsMarkedToUvc(AX_ELEMENT* pzUvc, int* pbExist, int* peStatus)
{
    return KXU_GUARD_RC("ax_HealStatusIsMarkedToUvc", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        AX_CHECK(pbExist != 0);
        AX_CHECK(peStatus != 0);
        KxmSmartPtr<KxmBrepTEdge> pz = st_Uvc(pzUvc);
        int32_t iValue = AX_GAP_NONE;
        const bool bFound = pz->GetIntegerProperty(mox::KxmPropertyKey(s_acHealStatusKey), &iValue);
        *pbExist = bFound ? 1 : 0;
        *peStatus = bFound ? iValue : AX_GAP_NONE;
        return 0;
    });
}

int ax_SetHealStatusToUvc(AX_ELEMENT* pzUvc, int eStatus)
{
    return KXU_GUARD_RC("ax_SetHealStatusToUvc", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        KxmSmartPtr<KxmBrepTEdge> pz = st_Uvc(pzUvc);
        if (eStatus == AX_GAP_NONE)
            pz->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acHealStatusKey));
        else
            pz->SetIntegerProperty(mox::KxmPropertyKey(s_acHealStatusKey), eStatus);
        return 0;
    });
}

int ax_RemoveHealStatusOfUvc(AX_ELEMENT* pzUvc)
{
    return KXU_GUARD_RC("ax_RemoveHealStatusOfUvc", static_cast<int>(AX_GAP_RC_EXCEPTION), [&] {
        st_Uvc(pzUvc)->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acHealStatusKey));
        return 0;
    });
}

int ax_IsEdgeWithGapAttrFromSurface(AX_ELEMENT* pzEdge, int* pbFlag)
{
    static const char* const acName = "ax_IsEdgeWithGapAttrFromSurface";
    if (pbFlag == nullptr)
        return ax_Fail(acName, AX_GAP_RC_NULL_OUTPUT, "NULL pointer");
    *pbFlag = 0;
    if (vuq::st_BrepOf<KxmBrepEdge>(pzEdge).IsNull())
        return ax_Fail(acName, AX_GAP_RC_WALK, "ax_DoForAllWithData");
    int bFlag = 0;
    // Mode 1: the first mark 1 (-1) or failure (positive) ends the walk.
    const int iRc = ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_IsGapUvc, 1, reinterpret_cast<int64_t>(&bFlag));
    if (iRc > 0)
        return ax_Fail(acName, AX_GAP_RC_WALK, "ax_DoForAllWithData");
    *pbFlag = bFlag;
    return 0;
}
