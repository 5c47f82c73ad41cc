#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

namespace {

const char* const UVC_KEY[2] = {"$OUPUvc0", "$OUPUvc1"};

mox::KxmAttribute* st_Qox3(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pz = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pz) != 0 || pz == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return pz;
}

std::string st_ParamKey(int iId, int eCon)
{
    AX_CHECK(iId == 0 || iId == 1);
    AX_CHECK(eCon == SP_OUP_TERMINAL_START || eCon == SP_OUP_TERMINAL_END);
    return std::string("$OUPParam") + (iId == 0 ? "0" : "1") + (eCon == SP_OUP_TERMINAL_START ? "S" : "E");
}

AX_ELEMENT* st_ReadUvc(mox::KxmAttribute* pzQox3, const char* acKey)
{
    int n = 0;
    mox::KxmElement** apz = nullptr;
    const int iRc = q3_GetAttributeElementProperty(pzQox3, acKey, &n, &apz);
    StAxArrayHolder<mox::KxmElement*> zHold(iRc < 0 ? nullptr : apz);
    if (iRc > 0)
        AX_RAISE("q3_GetAttributeElementProperty");
    if (iRc < 0 || n != 1 || apz == nullptr)
        AX_RAISE("NUmber of related element shall be 1");
    AX_ELEMENT* const pzUvc = vuq::KacElementCast::GetQox2PointerForAttrUse(mox::KxmSmartPtr<mox::KxmElement>(apz[0]));
    AX_CHECK(pzUvc != nullptr);
    return pzUvc;
}

} // namespace

int sp_CreateOppositeUvcPairAttr(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateOppositeUvcPairAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzUvc0 && pzUvc1);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzUvc0, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        AX_ELEMENT* const pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        spbridge::NewAttribute zNew(acName);
        if (ax_CreateAttribute(iMaxId + 1, AX_SP_OPPOSITE_UVC_PAIR, pzOwner, &zNew.pzAttr) != 0 ||
            zNew.pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        mox::KxmAttribute* const pzQox3 = st_Qox3(zNew.pzAttr);
        AX_ELEMENT* const apzUvc[2] = {pzUvc0, pzUvc1};
        for (int i = 0; i < 2; ++i) {
            mox::KxmSmartPtr<mox::KxmElement> pzUse = vuq::KacElementCast::GetElementForAttrUse(apzUvc[i], true);
            if (pzUse.IsNull() ||
                q3_SetAttributeElementProperty(pzQox3, KEL_PROPTYPE_ELEMENT, UVC_KEY[i], pzUse.Get()) != 0)
                AX_RAISE("q3_SetAttributeElementProperty");
        }
        AX_ELEMENT* const pzAttr = zNew.Release();
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

int sp_GetInfoOppositeUvcPairAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc0, AX_ELEMENT** ppzUvc1)
{
    return KXU_GUARD_RC("sp_GetInfoOppositeUvcPairAttr", 99, [&] {
        AX_CHECK(pzAttr != nullptr);
        int eAttrType = 0;
        if (ax_GetAttrType(pzAttr, &eAttrType) != 0)
            AX_RAISE("ax_GetAttrType");
        AX_CHECK(eAttrType == AX_SP_OPPOSITE_UVC_PAIR);
        mox::KxmAttribute* const pzQox3 = st_Qox3(pzAttr);
        AX_ELEMENT** const appzOut[2] = {ppzUvc0, ppzUvc1};
        for (int i = 0; i < 2; ++i)
            if (appzOut[i] != nullptr)
                *appzOut[i] = st_ReadUvc(pzQox3, UVC_KEY[i]);
        return 0;
    });
}

int sp_SetOppositeUvcPairTerminalParam(AX_ELEMENT* pzAttr, int iId, int eCon, double dParam)
{
    return KXU_GUARD_RC("sp_SetOppositeUvcPairTerminalParam", 99, [&] {
        const std::string strKey = st_ParamKey(iId, eCon);
        st_Qox3(pzAttr)->SetFloatingPointProperty(mox::KxmPropertyKey(strKey.c_str()), dParam);
        return 0;
    });
}

int sp_GetOppositeUvcPairTerminalParam(AX_ELEMENT* pzAttr, int iId, int eCon, double* pdParam)
{
    return KXU_GUARD_RC("sp_GetOppositeUvcPairTerminalParam", 99, [&] {
        AX_CHECK(pdParam);
        *pdParam = -1.0;
        const std::string strKey = st_ParamKey(iId, eCon);
        double d = 0.0;
        if (!st_Qox3(pzAttr)->GetFloatingPointProperty(mox::KxmPropertyKey(strKey.c_str()), &d))
            return -1;
        *pdParam = d;
        return 0;
    });
}
