#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"

#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_attribute/MogCreateUserAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmElementOwner;
using mox::KxmSmartPtr;

namespace {

const int32_t AX_USER_ATTRIBUTE_TYPE = 23;
const int AX_USER_VALUE_TYPE_MAX = 5;
const char* const AX_REL_ELEM_KEY = "$RelElem";
const char* const AX_ILLEGAL_MODEL_TARGET = "Illegal element to attach model user attribute";

enum : int {
    AX_UA_NULL_KEY = 1,
    AX_UA_BAD_VALUE_TYPE = 2,
    AX_UA_NO_ID = 11,
    AX_UA_NO_ATTRIBUTE = 21,
    AX_UA_NO_DATA = 22,
};

enum : int {
    AX_MUA2_ELEMENT_TYPE = 1,
    AX_MUA2_ILLEGAL_TARGET = 2,
    AX_MUA2_CREATION = 3,
    AX_MUA2_ATTACHING = 5,
};

[[noreturn]] void st_Raise(const char* acText, const char* acFile, int iLine)
{
    throw KxuRuntimeError(acText, acFile, iLine);
}

AX_ELEMENT* st_HandleOf(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    return reinterpret_cast<AX_ELEMENT*>(pzAttr.GetObjectHeader());
}

KxmSmartPtr<KxmAttribute> st_Qox3Of(AX_ELEMENT* pzAttr)
{
    KxmAttribute* pz = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pz) != 0 || pz == nullptr)
        st_Raise("q3_GetAttributeQox3Attribute", __FILE__, __LINE__);
    return KxmSmartPtr<KxmAttribute>(pz);
}

// The value type is checked unsigned, so negative types are refused too.
bool st_IsValueType(int iType)
{
    return static_cast<unsigned>(iType) <= static_cast<unsigned>(AX_USER_VALUE_TYPE_MAX);
}

// Deletes a half-built attribute; a failure is recorded and goes no further.
void st_DeleteAttribute(const char* acName, AX_ELEMENT* pzAttr)
{
    if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
        ax_ErrorPushHere(acName, 99, "ax_delatr");
}

// A legacy attribute of type 23 under the owner with the owner's next id.
int st_CreateUserAttribute(AX_ELEMENT* pzOwner, int iType, const char* acKey, const char* acValue,
                           const char* acSubtype, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "st_CreateUserAttribute";
    if (acKey == nullptr)
        return ax_Fail(acName, AX_UA_NULL_KEY, "Null Pointer");
    if (!st_IsValueType(iType))
        return ax_Fail(acName, AX_UA_BAD_VALUE_TYPE, "Invaild Input");
    int iMaxId = 0;
    if (ax_MaxAttrIdOwner(pzOwner, &iMaxId) != 0)
        return ax_Fail(acName, AX_UA_NO_ID, "ax_MaxAttrIdOwner");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, AX_USER_ATTRIBUTE_TYPE, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, AX_UA_NO_ATTRIBUTE, "ax_CreateAttribute");
    const bool bWritten = KXU_GUARD_RC(acName, false, [&] {
        mox::MogSetUserAttributeData(st_Qox3Of(pzAttr), iType, acKey, acValue, acSubtype);
        return true;
    });
    if (!bWritten) {
        st_DeleteAttribute(acName, pzAttr);
        return ax_Fail(acName, AX_UA_NO_DATA, "MogSetUserAttributeData");
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

// A new attribute of type 23 made by the format-3 owner; deleted again
// when its data cannot be written.
KxmSmartPtr<KxmAttribute> st_CreateUserAttributeInQox3Owner(const KxmSmartPtr<KxmElementOwner>& pzOwner, int iType,
                                                            const char* acKey, const char* acValue,
                                                            const char* acSubtype)
{
    return KXU_GUARD("st_CreateUserAttributeInQox3Owner", [&] {
        if (acKey == nullptr)
            st_Raise("acKey != NULL", __FILE__, __LINE__);
        if (!st_IsValueType(iType))
            st_Raise("Invaild Input", __FILE__, __LINE__);
        if (pzOwner.IsNull())
            st_Raise("!pzOwner.IsNull()", __FILE__, __LINE__);
        KxmSmartPtr<KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        if (pzAttr.IsNull())
            st_Raise("!pzAttr.IsNull()", __FILE__, __LINE__);
        try {
            pzAttr->SetAttributeType(AX_USER_ATTRIBUTE_TYPE);
            mox::MogSetUserAttributeData(pzAttr, iType, acKey, acValue, acSubtype);
        } catch (...) {
            pzAttr->DeleteElement();
            throw;
        }
        return pzAttr;
    });
}

// Both body-model-assembly forms: the attribute is made in the target's
// property owner and numbered in the target's attribute list.
int st_CreateInPropertyOwner(const char* acName, bool bModelLevel, AX_ELEMENT* pzTarget, int iType,
                             const char* acKey, const char* acValue, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (acKey == nullptr)
            st_Raise("acKey != NULL", __FILE__, __LINE__);
        if (!st_IsValueType(iType))
            st_Raise("Invaild Input", __FILE__, __LINE__);
        KxmSmartPtr<KxmElement> pzOwner;
        if (ax_GetElementPropertyOwner(pzTarget, &pzOwner) != 0 || pzOwner.IsNull())
            st_Raise("ax_GetElementPropertyOwner", __FILE__, __LINE__);
        // Read before the creation: a body's comp rep enters the new
        // attribute at once, unnumbered (-1), and would be read as the
        // largest id of a body without attributes.
        int iMaxId = 0;
        if (ax_MaxAttrIdOwner(pzTarget, &iMaxId) != 0)
            st_Raise("ax_MaxAttrIdOwner", __FILE__, __LINE__);
        KxmSmartPtr<KxmAttribute> pzAttr;
        if (bModelLevel) {
            mox::MogCreateModelUserAttribute(pzOwner, iType, acKey, acValue, &pzAttr);
        } else {
            KxmSmartPtr<KxmElementOwner> pzElementOwner;
            pzOwner.DynamicCast(pzElementOwner);
            if (pzElementOwner.IsNull())
                st_Raise("ax_GetElementPropertyOwner", __FILE__, __LINE__);
            mox::MogCreateUserAttribute(pzElementOwner, iType, acKey, acValue, &pzAttr);
        }
        if (pzAttr.IsNull())
            st_Raise("!pzAttr.IsNull()", __FILE__, __LINE__);
        // ax_UpdateAttributeInfo deletes the attribute itself when it fails.
        if (ax_UpdateAttributeInfo(st_HandleOf(pzAttr), iMaxId + 1, pzTarget) != 0)
            st_Raise("ax_UpdateAttributeInfo", __FILE__, __LINE__);
        if (ppzAttr != nullptr)
            *ppzAttr = st_HandleOf(pzAttr);
        return 0;
    });
}

// Creates in the owner, relates the element under "$RelElem"; the
// attribute is deleted again on any failure after it exists.
int st_CreateRelatedInOwner(const char* acName, const KxmSmartPtr<KxmElementOwner>& pzOwner,
                            const KxmSmartPtr<KxmElement>& pzRelated, int iType, const char* acKey,
                            const char* acValue, const char* acSubtype, AX_ELEMENT** ppzAttr)
{
    AX_ELEMENT* pzMade = nullptr;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        KxmSmartPtr<KxmAttribute> pzAttr;
        try {
            pzAttr = st_CreateUserAttributeInQox3Owner(pzOwner, iType, acKey, acValue, acSubtype);
        } catch (...) {
            st_Raise("st_CreateUserAttributeInQox3Owner", __FILE__, __LINE__);
        }
        pzMade = st_HandleOf(pzAttr);
        pzAttr->InsertElementProperty(AX_REL_ELEM_KEY, pzRelated);
        return 0;
    });
    if (iRc != 0) {
        st_DeleteAttribute(acName, pzMade);
        return iRc;
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzMade;
    return 0;
}

} // namespace

int ax_CreateUserAttribute(AX_ELEMENT* pzTarget, int iType, const char* acKey, const char* acValue,
                           AX_ELEMENT** ppzAttr)
{
    return st_CreateInPropertyOwner("ax_CreateUserAttribute", false, pzTarget, iType, acKey, acValue, ppzAttr);
}

int ax_CreateModelUserAttribute(AX_ELEMENT* pzTarget, int iType, const char* acKey, const char* acValue,
                                AX_ELEMENT** ppzAttr)
{
    return st_CreateInPropertyOwner("ax_CreateModelUserAttribute", true, pzTarget, iType, acKey, acValue, ppzAttr);
}

int ax_CreateModelUserAttribute2(AX_ELEMENT* pzTarget, int iType, const char* acKey, const char* acValue,
                                 const char* acSubtype, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_CreateModelUserAttribute2";
    char cType = 0;
    if (ax_GetElementType(pzTarget, &cType) != 0)
        return ax_Fail(acName, AX_MUA2_ELEMENT_TYPE, "ax_GetElementType");
    const int iTargetType = static_cast<unsigned char>(cType);
    if (iTargetType != AX_TYPE_BODY && iTargetType != AX_TYPE_MODEL && iTargetType != AX_TYPE_ASSEMBLY)
        return ax_Fail(acName, AX_MUA2_ILLEGAL_TARGET, AX_ILLEGAL_MODEL_TARGET);
    AX_ELEMENT* pzAttr = nullptr;
    if (st_CreateUserAttribute(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), iType, acKey, acValue, acSubtype,
                               &pzAttr) != 0)
        return ax_Fail(acName, AX_MUA2_CREATION, "st_CreateUserAttribute");
    // The model owns the attribute already; bodies and assemblies get it
    // attached.
    if (iTargetType != AX_TYPE_MODEL && ax_AttachAttribute(pzTarget, pzAttr) != 0) {
        st_DeleteAttribute(acName, pzAttr);
        return ax_Fail(acName, AX_MUA2_ATTACHING, "ax_AttachAttribute");
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

int ax_CreateElementUserAttribute(AX_ELEMENT* pzElement, int iType, const char* acKey, const char* acValue,
                                  const char* acSubtype, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_CreateElementUserAttribute";
    KxmSmartPtr<KxmElement> pzForAttrUse;
    KxmSmartPtr<KxmElementOwner> pzOwner;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            st_Raise("ax_GetElementType", __FILE__, __LINE__);
        switch (static_cast<unsigned char>(cType)) {
        case AX_TYPE_VERTEX:
        case AX_TYPE_EDGE:
        case AX_TYPE_TSUR:
        case AX_TYPE_FACE:
        case AX_TYPE_VOLUME:
        case AX_TYPE_ATTRIBUTE: break;
        default: st_Raise("not supported element type", __FILE__, __LINE__);
        }
        pzForAttrUse = vuq::KacElementCast::GetElementForAttrUse(pzElement, true);
        if (pzForAttrUse.IsNull())
            st_Raise("KacElementCast::GetElementForAttrUse", __FILE__, __LINE__);
        pzOwner = pzForAttrUse->GetElementOwner();
        if (pzOwner.IsNull())
            st_Raise("GetElementOwner", __FILE__, __LINE__);
        return 0;
    });
    if (iRc != 0)
        return iRc;
    return st_CreateRelatedInOwner(acName, pzOwner, pzForAttrUse, iType, acKey, acValue, acSubtype, ppzAttr);
}

int q3_CreateComponentUserAttribute(mox::KxmComponent* pzComp, int iType, const char* acKey, const char* acValue,
                                    const char* acSubtype, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "q3_CreateComponentUserAttribute";
    AX_ELEMENT* pzMade = nullptr;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        if (pzComp == nullptr)
            st_Raise("pzComp", __FILE__, __LINE__);
        const int32_t eType = pzComp->GetType();
        if (eType == KEL_COMPONENT_TYPE_MODEL)
            st_Raise(AX_ILLEGAL_MODEL_TARGET, __FILE__, __LINE__);
        if (st_CreateUserAttribute(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), iType, acKey, acValue, acSubtype,
                                   &pzMade) != 0)
            st_Raise("st_CreateUserAttribute", __FILE__, __LINE__);
        KxmSmartPtr<KxmAttribute> pzAttr = st_Qox3Of(pzMade);
        if (eType == KEL_COMPONENT_TYPE_ASSEMBLY || eType == KEL_COMPONENT_TYPE_PART)
            pzAttr->InsertElementProperty(AX_REL_ELEM_KEY, KxmSmartPtr<KxmElement>(pzComp));
        return 0;
    });
    if (iRc != 0) {
        st_DeleteAttribute(acName, pzMade);
        return iRc;
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzMade;
    return 0;
}

int q3_CreateOccInstUserAttribute(mox::KxmOccInst* pzOccInst, int iType, const char* acKey, const char* acValue,
                                  const char* acSubtype, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "q3_CreateOccInstUserAttribute";
    KxmSmartPtr<KxmElementOwner> pzOwner;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        if (pzOccInst == nullptr)
            st_Raise("pzOccInst", __FILE__, __LINE__);
        if (!pzOccInst->GetBaseOccInst().IsNull())
            st_Raise("target OccInst is not child of root occurrence", __FILE__, __LINE__);
        pzOwner = pzOccInst->GetElementOwner();
        return 0;
    });
    if (iRc != 0)
        return iRc;
    return st_CreateRelatedInOwner(acName, pzOwner, KxmSmartPtr<KxmElement>(pzOccInst), iType, acKey, acValue,
                                   acSubtype, ppzAttr);
}

int ax_CreateInstanceUserAttribute(AX_ELEMENT* pzInstance, int iType, const char* acKey, const char* acValue,
                                   const char* acSubtype, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_CreateInstanceUserAttribute";
    KxmSmartPtr<mox::KxmOccInst> pzOccInst;
    if (ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst) != 0 || pzOccInst.IsNull())
        return ax_Fail(acName, 99, "ax_GetInstanceQox3OccInst");
    return q3_CreateOccInstUserAttribute(pzOccInst.Get(), iType, acKey, acValue, acSubtype, ppzAttr);
}
