#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/qox3_interface/q3_CastElement.h"

#include "mox_attribute/MogGetUserAttributeData.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_USER_ATTR = 23 };

const char* const s_acRelElem = "$RelElem";

// The attribute behind the handle; null for null, another kind or a
// deleted attribute, which the user-attribute reads refuse.
KxmSmartPtr<KxmAttribute> st_AttributeOf(AX_ELEMENT* pzAttr)
{
    KxmSmartPtr<KxmAttribute> pzQox3Attr;
    if (pzAttr == nullptr || ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0 || pzQox3Attr.IsNull() ||
        pzQox3Attr->IsDeletedObject())
        return KxmSmartPtr<KxmAttribute>();
    return pzQox3Attr;
}

// Frees what a failed read may have made.
struct st_Texts {
    char* pcKey = nullptr;
    char* pcValue = nullptr;
    char* pcSubtype = nullptr;
    ~st_Texts()
    {
        MogFreeMemory(&pcKey);
        MogFreeMemory(&pcValue);
        MogFreeMemory(&pcSubtype);
    }
};

int st_GetData(AX_ELEMENT* pzAttr, int* piType, char** ppcKey, char** ppcValue, char** ppcSubtype, bool bSubtype)
{
    return KXU_GUARD_RC("ax_GetUserAttributeData", 99, [&] {
        const KxmSmartPtr<KxmAttribute> pzQox3Attr = st_AttributeOf(pzAttr);
        if (pzQox3Attr.IsNull())
            KXU_THROW("This attribute is not USER_ATTR");
        int32_t iType = 0;
        st_Texts zTexts;
        if (bSubtype) {
            mox::MogGetUserAttributeData(pzQox3Attr, piType != nullptr ? &iType : nullptr,
                                         ppcKey != nullptr ? &zTexts.pcKey : nullptr,
                                         ppcValue != nullptr ? &zTexts.pcValue : nullptr,
                                         ppcSubtype != nullptr ? &zTexts.pcSubtype : nullptr);
        } else {
            mox::MogGetUserAttributeData(pzQox3Attr, piType != nullptr ? &iType : nullptr,
                                         ppcKey != nullptr ? &zTexts.pcKey : nullptr,
                                         ppcValue != nullptr ? &zTexts.pcValue : nullptr);
        }
        if (piType != nullptr)
            *piType = iType;
        // Handed over only now that everything was read.
        auto fnHandOver = [](char** ppcOut, char*& pcText) {
            if (ppcOut != nullptr) {
                *ppcOut = pcText;
                pcText = nullptr;
            }
        };
        fnHandOver(ppcKey, zTexts.pcKey);
        fnHandOver(ppcValue, zTexts.pcValue);
        if (bSubtype)
            fnHandOver(ppcSubtype, zTexts.pcSubtype);
        return 0;
    });
}

} // namespace

int ax_GetElementUserAttribute(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetElmRelatedAttribute2(pzElement, AX_USER_ATTR, pnAttr, papzAttr);
}

int q3_GetElementUserAttribute(mox::KxmElement* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("q3_GetElementUserAttribute", 99, [&] {
        return ax_GetQox3ElementRelatedAttribute(pzElement, AX_USER_ATTR, s_acRelElem, pnAttr, papzAttr);
    });
}

int q3_GetElementUserAttribute2(mox::KxmElement* pzElement, int bWithReferences, int* pnAttr,
                                AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("q3_GetElementUserAttribute2", 99, [&] {
        return ax_GetQox3ElementRelatedAttribute2(pzElement, AX_USER_ATTR, s_acRelElem, bWithReferences, pnAttr,
                                                  papzAttr);
    });
}

int q3_GetOccInstUserAttribute(mox::KxmOccInst* pzOccInst, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("q3_GetOccInstUserAttribute", 99, [&] {
        KXU_ASSERT(pzOccInst != 0);
        const KxmSmartPtr<mox::KxmOccurrence> pzParent = pzOccInst->GetParentOccurrence();
        if (pzParent.IsNull() || !pzParent->IsRoot())
            KXU_THROW("target OccInst is not child of root occurrence");
        mox::KxmElement* pzElement = q3_CastOccInstToElement(pzOccInst);
        KXU_ASSERT(pzElement != 0);
        return ax_GetQox3ElementRelatedAttribute(pzElement, AX_USER_ATTR, s_acRelElem, pnAttr, papzAttr);
    });
}

int ax_GetInstanceUserAttribute(AX_ELEMENT* pzInstance, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("ax_GetInstanceUserAttribute", 99, [&] {
        KxmSmartPtr<mox::KxmOccInst> pzOccInst;
        if (ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst) != 0)
            KXU_THROW("ax_GetInstanceQox3OccInst");
        if (pzOccInst.IsNull())
            KXU_THROW("!pzOccInst.IsNull()");
        return q3_GetOccInstUserAttribute(pzOccInst.Get(), pnAttr, papzAttr);
    });
}

int ax_GetUserAttributeData(AX_ELEMENT* pzAttr, int* piType, char** ppcKey, char** ppcValue)
{
    return st_GetData(pzAttr, piType, ppcKey, ppcValue, nullptr, false);
}

int ax_GetUserAttributeData2(AX_ELEMENT* pzAttr, int* piType, char** ppcKey, char** ppcValue, char** ppcSubtype)
{
    return st_GetData(pzAttr, piType, ppcKey, ppcValue, ppcSubtype, true);
}

int ax_ModifyUserAttributeData(AX_ELEMENT* pzAttr, const char* acKey, int iType, const char* acValue,
                               const char* acSubtype)
{
    const KxmSmartPtr<KxmAttribute> pzQox3Attr = st_AttributeOf(pzAttr);
    // The data as they were, put back when the rewrite fails half-way.
    std::vector<std::string> vstrBefore;
    const int iRc = KXU_GUARD_RC("ax_ModifyUserAttributeData", 99, [&] {
        if (!pzQox3Attr.IsNull())
            pzQox3Attr->GetAllQox2PropertyAsQox2DataFormat(&vstrBefore);
        mox::MogModifyUserAttributeData(pzQox3Attr, acKey, iType, acValue, acSubtype);
        return 0;
    });
    if (iRc != 0 && !pzQox3Attr.IsNull()) {
        KXU_GUARD_CLEAR("ax_ModifyUserAttributeData", "restoring the user attribute data", [&] {
            std::vector<std::string> vstrNow;
            pzQox3Attr->GetAllQox2PropertyAsQox2DataFormat(&vstrNow);
            if (vstrNow != vstrBefore)
                pzQox3Attr->SetAllQox2PropertyByQox2DataFormat(vstrBefore);
        });
    }
    return iRc;
}
