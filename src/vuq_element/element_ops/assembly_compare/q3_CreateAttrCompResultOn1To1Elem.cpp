/*
 * Writes one attribute comparison result as a new attribute on an owner, so that the getters can
 * later rebuild the same result from its named properties. The public functions differ only in the
 * attribute type and the name used for errors, and each passes through one shared creator. That
 * creator checks its input, makes the attribute, writes the common properties and lets a switch on
 * the result type choose the value properties. If a step fails, the new attribute is deleted
 * again. The polygon variant adds a number and points once the shared part has succeeded.
 */
#include "vuq_element/element_ops/assembly_compare/q3_CreateAttrCompResultOn1To1Elem.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

using mox::KxmSmartPtr;

namespace {

// Builds the full property name, so "layer" becomes "$rkd-attr-comp-result-layer". The getter file
// has its own copy of this prefix, and both must stay identical or stored values are no longer
// found. The suffixes "type" and "corre-id" would collide with properties the shared creator
// writes under their full names.
std::string st_Key(const char* acSuffix)
{
    return std::string("$rkd-attr-comp-result-") + acSuffix;
}

// The array behind ad must hold at least n doubles. The getters compare the stored length with the
// one they expect, so changing n here makes the read fail.
void st_Array(mox::KxmAttribute& z, const char* acSuffix, const double* ad, int32_t n)
{
    const mox::KxmEnumPropertyType eType(mox::KXM_PROPTYPE_FLOATING_ARRAY);
    z.SetFloatingPointArrayProperty(st_Key(acSuffix).c_str(), ad, n, &eType);
}

// A null element writes no property at all. The getter takes the absent property as a null element
// and not as an error.
void st_Element(mox::KxmAttribute& z, const char* acSuffix, mox::KxmElement* pzElement)
{
    if (pzElement != nullptr)
        z.InsertElementProperty(st_Key(acSuffix).c_str(), KxmSmartPtr<mox::KxmElement>(pzElement));
}

// Result types whose only value is one text. Both ranges include their ends, so 113 and 117 are
// text types while 114 to 116 are not matched here. The getter repeats this condition, and a type
// added on one side only could be written but not read.
bool st_IsTextType(int32_t eType)
{
    return (eType >= 100 && eType <= 113) || (eType >= 117 && eType <= 136) ||
           eType == KRK_ATTR_RESULT_TYPE_SPOT_WELD_TYPE || eType == KRK_ATTR_RESULT_TYPE_SPOT_WELD_TEMPLATE;
}

// The values of the result type; false for a type that is not supported.
bool st_WriteValues(mox::KxmAttribute& z, const KRK_COMP_ATTR_RESULT& r)
{
    // The flags are not stored themselves. Where a case tests one, a cleared flag leaves the
    // property out, and the getter turns that absence back into a cleared flag.
    const bool bValid = r.m_bValid != 0;
    const bool bValid2 = r.m_bValid2 != 0;
    switch (r.m_eType) {
    case KRK_ATTR_RESULT_TYPE_NO_CORRE:
        z.SetTextProperty(st_Key("text").c_str(), r.m_strText);
        return true;
    case KRK_ATTR_RESULT_TYPE_COLOR:
        if (bValid)
            st_Array(z, "color-rgba01", r.m_adValue, 4);
        return true;
    case KRK_ATTR_RESULT_TYPE_VISIBLE:
        z.SetIntegerProperty(st_Key("visible").c_str(), r.m_iValue);
        return true;
    // The layer number travels in m_iValue2, not in m_iValue as the other single integers do.
    case KRK_ATTR_RESULT_TYPE_LAYER:
        if (bValid)
            z.SetIntegerProperty(st_Key("layer").c_str(), r.m_iValue2);
        return true;
    case KRK_ATTR_RESULT_TYPE_NAME:
        if (bValid)
            z.SetTextProperty(st_Key("name").c_str(), r.m_strText);
        return true;
    case KRK_ATTR_RESULT_TYPE_MATRIX:
        if (bValid)
            st_Array(z, "matrix", r.m_adValue, 16);
        return true;
    case KRK_ATTR_RESULT_TYPE_ACTIVE:
        z.SetIntegerProperty(st_Key("active").c_str(), r.m_iValue);
        return true;
    case KRK_ATTR_RESULT_TYPE_PMI_TYPE:
        z.SetIntegerProperty(st_Key("pmi-type").c_str(), r.m_iValue);
        return true;
    // Nine values are split over two properties: indices 0 to 5 go to "ref-plane-uv" and 6 to 8 to
    // "ref-plane-org".
    case KRK_ATTR_RESULT_TYPE_REF_PLANE:
        st_Array(z, "ref-plane-uv", r.m_adValue, 6);
        st_Array(z, "ref-plane-org", r.m_adValue + 6, 3);
        return true;
    case KRK_ATTR_RESULT_TYPE_REL_ELEM:
        st_Element(z, "rel-elem", r.m_pzRelElem);
        return true;
    // The first three doubles are the point and the fourth, m_adValue[3], is the ratio.
    case KRK_ATTR_RESULT_TYPE_DISP_PL:
        st_Array(z, "disp-pl-pnt", r.m_adValue, 3);
        z.SetFloatingPointProperty(st_Key("disp-pl-ratio").c_str(), r.m_adValue[3]);
        return true;
    case KRK_ATTR_RESULT_TYPE_USER_ATTR:
        if (bValid)
            z.SetTextProperty(st_Key("text").c_str(), r.m_strText);
        if (bValid2)
            z.SetTextProperty(st_Key("text2").c_str(), r.m_strText2);
        return true;
    case KRK_ATTR_RESULT_TYPE_GDT_ROW:
        if (bValid)
            z.SetIntegerProperty(st_Key("int").c_str(), r.m_iValue);
        return true;
    // Here m_bValid guards the integer and m_bValid2 the text, so either can be stored without the
    // other.
    case KRK_ATTR_RESULT_TYPE_GDT_TYPE:
    case KRK_ATTR_RESULT_TYPE_GDT_VALUE:
        if (bValid)
            z.SetIntegerProperty(st_Key("int").c_str(), r.m_iValue);
        if (bValid2)
            z.SetTextProperty(st_Key("text").c_str(), r.m_strText);
        return true;
    case KRK_ATTR_RESULT_TYPE_SPOT_WELD_DIAMETER:
        if (bValid)
            z.SetFloatingPointProperty(st_Key("float").c_str(), r.m_adValue[0]);
        return true;
    case KRK_ATTR_RESULT_TYPE_SPOT_WELD_XYZ:
    case KRK_ATTR_RESULT_TYPE_SPOT_WELD_NORMAL:
    case KRK_ATTR_RESULT_TYPE_CAMERA_TRANSFORMATION_VEC:
    case KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION:
    case KRK_ATTR_RESULT_TYPE_NOTE_COORDINATE:
        if (bValid)
            st_Array(z, "float3", r.m_adValue, 3);
        return true;
    // Shares the "matrix" key with the 16-value matrix type. The stored result type tells the
    // getter which length to demand.
    case KRK_ATTR_RESULT_TYPE_CAMERA_ROTATION_MATRIX:
    case KRK_ATTR_RESULT_TYPE_CAMERA_CLIPPING_PLANE:
        if (bValid)
            st_Array(z, "matrix", r.m_adValue, 9);
        return true;
    // The set number comes from m_iValue2 because m_iValue already holds the visibility. In the
    // element colour case below it comes from m_iValue.
    case KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_VISIBILITY:
    case KRK_ATTR_RESULT_TYPE_CAMERA_PMI_VISIBILITY:
        z.SetIntegerProperty(st_Key("visible").c_str(), r.m_iValue);
        z.SetIntegerProperty(st_Key("set-num").c_str(), r.m_iValue2);
        st_Element(z, "rel-elem", r.m_pzRelElem);
        return true;
    case KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_COLOR:
        st_Array(z, "color-rgb", r.m_adValue, 3);
        z.SetIntegerProperty(st_Key("set-num").c_str(), r.m_iValue);
        st_Element(z, "rel-elem", r.m_pzRelElem);
        st_Element(z, "occ", r.m_pzOcc);
        return true;
    default:
        break;
    }
    // Reached only by types without a case of their own, so a case above wins over the ranges.
    if (st_IsTextType(r.m_eType)) {
        if (bValid)
            z.SetTextProperty(st_Key("text").c_str(), r.m_strText);
        return true;
    }
    return false;
}

// Shared body of the public creators. Exceptions thrown inside the guard become 99, while the
// codes 10 and 20 are returned as they are. acName is the public function's name, so that errors
// are reported under the function the caller used.
int st_CreateAttrCompResultOn1To1Elem(const char* acName, int iAttrType, int iCorreId, int iTargetType,
                                      const KxmSmartPtr<mox::KxmElement>& pzElem,
                                      const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, const KRK_COMP_ATTR_RESULT& r,
                                      KxmSmartPtr<mox::KxmAttribute>* ppzAttr)
{
    const int iRc = KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (!(iCorreId > 0))
            throw KxuRuntimeError("iCorreID > 0", __FILE__, __LINE__);
        if (pzOwner.IsNull())
            throw KxuRuntimeError("pzAttrOwner != 0", __FILE__, __LINE__);
        if (pzElem.IsNull())
            throw KxuRuntimeError("pzElem != 0", __FILE__, __LINE__);
        if (ppzAttr == nullptr)
            throw KxuRuntimeError("ppzAttr != 0", __FILE__, __LINE__);
        // Emptied before creation, so that code 10 leaves the caller with a null pointer.
        ppzAttr->Release();
        const KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        if (pzAttr.IsNull())
            return ax_Fail(acName, 10, "MogCreateObject");
        *ppzAttr = pzAttr;
        // The caller's pointer already refers to the attribute at this point. The cleanup after
        // the guard relies on that to find an attribute whose properties are only partly written.
        pzAttr->SetAttributeType(iAttrType);
        pzAttr->SetIntegerProperty("$rkd-attr-comp-result-corre-id", iCorreId);
        pzAttr->SetIntegerProperty("$rkd-attr-comp-1to1-elem-type", iTargetType);
        pzAttr->SetIntegerProperty("$rkd-attr-comp-result-type", r.m_eType);
        pzAttr->InsertElementProperty("$rkd-attr-comp-1to1-elem", pzElem);
        // -1 means that no side is set and is not stored; the getter gives -1 back when the
        // property is absent.
        if (r.m_iIsSource != -1)
            pzAttr->SetIntegerProperty("$rkd-attr-comp-is-source", r.m_iIsSource);
        // An unsupported type is noticed only after the common properties are written, so code 20
        // depends on the cleanup below.
        if (!st_WriteValues(*pzAttr, r))
            return ax_Fail(acName, 20, "not supported result type");
        return 0;
    });
    if (iRc != 0 && ppzAttr != nullptr) {
        // Nothing half-written stays behind.
        if (!ppzAttr->IsNull()) {
            // The handle has to be fetched while the smart pointer still refers to the attribute.
            // The reference is then dropped before the attribute is deleted through the handle.
            AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(*ppzAttr);
            ppzAttr->Release();
            if (pzHandle != nullptr)
                ax_delatr(&pzHandle);
        }
    }
    return iRc;
}

} // namespace

// The attribute type passed here is what the matching getter checks first, so a result can only be
// read by the getter of its own kind.
int q3_CreateAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const KxmSmartPtr<mox::KxmElement>& pzElem,
                                      const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, KRK_COMP_ATTR_RESULT zResult,
                                      KxmSmartPtr<mox::KxmAttribute>* ppzAttr)
{
    return st_CreateAttrCompResultOn1To1Elem("q3_CreateAttrCompResultOn1To1Elem", AX_COMP_BREP_ATTR_RESULT, iCorreId,
                                             iTargetType, pzElem, pzOwner, zResult, ppzAttr);
}

int q3_CreateAsmLevelAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const KxmSmartPtr<mox::KxmElement>& pzElem,
                                              const KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                              KRK_COMP_ATTR_RESULT zResult, KxmSmartPtr<mox::KxmAttribute>* ppzAttr)
{
    return st_CreateAttrCompResultOn1To1Elem("q3_CreateAsmLevelAttrCompResultOn1To1Elem", AX_COMP_ASM_ATTR_RESULT,
                                             iCorreId, iTargetType, pzElem, pzOwner, zResult, ppzAttr);
}

int q3_CreatePmiAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const KxmSmartPtr<mox::KxmElement>& pzElem,
                                         const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, KRK_COMP_ATTR_RESULT zResult,
                                         KxmSmartPtr<mox::KxmAttribute>* ppzAttr)
{
    return st_CreateAttrCompResultOn1To1Elem("q3_CreatePmiAttrCompResultOn1To1Elem", AX_COMP_PMI_ATTR_RESULT, iCorreId,
                                             iTargetType, pzElem, pzOwner, zResult, ppzAttr);
}

int q3_CreateCameraAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const KxmSmartPtr<mox::KxmElement>& pzElem,
                                            const KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                            KRK_COMP_ATTR_RESULT zResult, KxmSmartPtr<mox::KxmAttribute>* ppzAttr)
{
    return st_CreateAttrCompResultOn1To1Elem("q3_CreateCameraAttrCompResultOn1To1Elem", AX_COMP_CAMERA_ATTR_RESULT,
                                             iCorreId, iTargetType, pzElem, pzOwner, zResult, ppzAttr);
}

int q3_CreateUDFAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const KxmSmartPtr<mox::KxmElement>& pzElem,
                                         const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, KRK_COMP_ATTR_RESULT zResult,
                                         KxmSmartPtr<mox::KxmAttribute>* ppzAttr)
{
    return st_CreateAttrCompResultOn1To1Elem("q3_CreateUDFAttrCompResultOn1To1Elem", AX_COMP_UDF_ATTR_RESULT, iCorreId,
                                             iTargetType, pzElem, pzOwner, zResult, ppzAttr);
}

// Works in two guarded steps: the shared creator makes a complete result, then the number and the
// points are added to it. The second step has no cleanup.
int q3_CreatePolygonAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const KxmSmartPtr<mox::KxmElement>& pzElem,
                                             const KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                             KRK_COMP_ATTR_RESULT zResult, int nNumber, const double adPoint[9],
                                             KxmSmartPtr<mox::KxmAttribute>* ppzAttr)
{
    static const char* const acName = "q3_CreatePolygonAttrCompResultOn1To1Elem";
    const int iRc = st_CreateAttrCompResultOn1To1Elem(acName, AX_COMP_POLYGON_ATTR_RESULT, iCorreId, iTargetType,
                                                      pzElem, pzOwner, zResult, ppzAttr);
    // On failure *ppzAttr may be null, so it must not be used below.
    if (iRc != 0)
        return iRc;
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adPoint != 0);
        (*ppzAttr)->SetIntegerProperty("$rkd-attr-comp-poly-result-num", nNumber);
        // The element type decides how many of the nine doubles are stored: 3 for a multi-point, 9
        // for a multi-triangle and 6 for the others. The polygon getter works out the same count
        // from the stored element type and refuses another length.
        const int32_t nValue = iTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_MULTI_POINT      ? 3
                               : iTargetType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_MULTI_TRIANGLE ? 9
                                                                                              : 6;
        const mox::KxmEnumPropertyType eType(mox::KXM_PROPTYPE_FLOATING_ARRAY);
        (*ppzAttr)->SetFloatingPointArrayProperty("$rkd-attr-comp-poly-result-pnt", adPoint, nValue, &eType);
        return 0;
    });
}
