// Elements kept out of simplification (1000068): the mark of a body or an
// assembly belongs to the current model, any other to the element's body.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

const char* const ST_KEY_STRONG = "$IsStrongConstraint";

mox::KxmSmartPtr<mox::KxmAttribute> st_Object(AX_ELEMENT* pzAttr)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    if (pz.IsNull())
        AX_RAISE("!pzAttribute.IsNull()");
    return pz;
}

} // namespace

int sp_SetNonTargetElement(AX_ELEMENT* pzElement, int bIsStrong)
{
    return KXU_GUARD_RC("sp_SetNonTargetElement", 99, [&] {
        int iType = 0;
        if (!sprec::GetElementType(pzElement, &iType))
            AX_RAISE("ax_GetElementType");
        AX_ELEMENT* pzOwner = nullptr;
        if (iType == AX_TYPE_BODY || iType == AX_TYPE_ASSEMBLY) {
            pzOwner = reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
        } else {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
                AX_RAISE("ax_GetElementBody");
            pzOwner = pzBody;
        }
        if (pzOwner == nullptr)
            AX_RAISE("ax_GetModel");
        int iMaxId = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdOwner");
        sprec::st_NewAttr zAttr;
        if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_NON_TARGET_ELEMENT, pzOwner, zAttr.Out()) != 0 ||
            zAttr.Get() == nullptr)
            AX_RAISE("ax_CreateAttribute");
        if (ax_AttachAttribute(pzElement, zAttr.Get()) != 0)
            AX_RAISE("ax_AttachAttribute");
        st_Object(zAttr.Get())->SetBoolProperty(mox::KxmPropertyKey(ST_KEY_STRONG), bIsStrong != 0);
        zAttr.Release();
        return 0;
    });
}

int sp_IsNonTargetElement(AX_ELEMENT* pzElement, int* pbIsNonTarget, int* pbIsStrong)
{
    return KXU_GUARD_RC("sp_IsNonTargetElement", 99, [&] {
        if (pbIsNonTarget == nullptr)
            AX_RAISE("pbIsNonTarget");
        std::vector<AX_ELEMENT*> vpz;
        if (!sprec::GetRelated(pzElement, SP_ATTR_TYPE_NON_TARGET_ELEMENT, &vpz))
            AX_RAISE("ax_GetElmRelatedAttribute");
        bool bStrong = false;
        for (AX_ELEMENT* pzAttr : vpz) {
            bool bValue = true;
            if (!st_Object(pzAttr)->GetBoolProperty(mox::KxmPropertyKey(ST_KEY_STRONG), &bValue))
                bValue = true;
            bStrong = bStrong || bValue;
        }
        *pbIsNonTarget = vpz.empty() ? 0 : 1;
        if (pbIsStrong != nullptr)
            *pbIsStrong = bStrong ? 1 : 0;
        return 0;
    });
}

int sp_RemoveAllNonTargetElementAttr()
{
    return KXU_GUARD_RC("sp_RemoveAllNonTargetElementAttr", 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllAttributeType(SP_ATTR_TYPE_NON_TARGET_ELEMENT, &n, &apz) != 0)
            AX_RAISE("ax_GetAllAttributeType");
        std::vector<AX_ELEMENT*> vpz;
        for (int i = 0; apz != nullptr && i < n; ++i)
            vpz.push_back(apz[i]);
        void* pv = apz;
        ax_free(&pv);
        for (AX_ELEMENT* pzAttr : vpz) {
            if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
                AX_RAISE("ax_delatr");
        }
        return 0;
    });
}
