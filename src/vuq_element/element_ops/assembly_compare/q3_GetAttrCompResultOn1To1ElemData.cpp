/*
 * Reads comparison result attributes back into a correspondence id, an element type, an element
 * and a result structure. Each public getter passes its own attribute type to one shared reader,
 * which refuses other kinds, reads the common properties and then lets the stored result type
 * choose the value properties. Missing values are handled in two ways: where a value is optional
 * its valid flag is cleared, elsewhere a distinct error code is returned. Flags are only cleared
 * here, so callers should pass a freshly constructed result. The polygon getter also reads a
 * number and points.
 */
#include "vuq_element/element_ops/assembly_compare/q3_GetAttrCompResultOn1To1ElemData.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <string>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Must build the same names as the function of this name in the creator file; "text2" becomes
// "$rkd-attr-comp-result-text2" in both.
std::string st_Key(const char* acSuffix)
{
    return std::string("$rkd-attr-comp-result-") + acSuffix;
}

// A floating array property: false when absent; its length otherwise.
bool st_Array(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const char* acSuffix, double* adOut, int32_t nMax,
              int32_t* pnLength)
{
    // The property call hands back a buffer that this function has to free, so the values are
    // copied into the caller's array first.
    double* ad = nullptr;
    int32_t n = 0;
    const bool bFound = pzAttr->GetFloatingPointArrayProperty(st_Key(acSuffix).c_str(), &ad, &n);
    *pnLength = n;
    // At most nMax values are copied, but *pnLength keeps the full stored length. With 20 stored
    // and room for 16, 16 are copied and the caller sees 20, which lets it refuse the array.
    if (bFound && ad != nullptr)
        for (int32_t i = 0; i < n && i < nMax; ++i)
            adOut[i] = ad[i];
    if (ad != nullptr)
        MogFreeMemory(&ad);
    return bFound;
}

// The one element under the key: 0 with it (null when absent), or
// iCodeCount when there is not exactly one.
int st_OneElement(const char* acName, const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const std::string& strKey,
                  int iCodeCount, KxmSmartPtr<mox::KxmElement>* ppz)
{
    int32_t n = 0;
    std::vector<KxmSmartPtr<mox::KxmElement>> apz;
    // An absent property is no error, because the creator stores nothing for a null element. *ppz
    // keeps the null it was passed with.
    if (!pzAttr->GetElementPropertyAsElement(strKey.c_str(), &n, &apz))
        return 0;
    // A property that exists must hold one element; an empty list or several elements give the
    // caller's code.
    if (apz.size() != 1)
        return ax_Fail(acName, iCodeCount, "apzElement.size() != 1");
    *ppz = apz[0];
    return 0;
}

// Sets the valid flag from a text, integer or real of the result type.
void st_Text(const KxmSmartPtr<mox::KxmAttribute>& pz, const char* acSuffix, std::string& str, int32_t& bValid)
{
    // A text that is found leaves the flag as it was. The flag is a parameter because some types
    // pair their text with m_bValid and others with m_bValid2.
    if (!pz->GetTextProperty(st_Key(acSuffix).c_str(), &str))
        bValid = 0;
}

// Counterpart of the value writer in the creator file: each case must use the keys, lengths and
// fields of the case there. z.m_eType has to be set before the call, since it selects the case.
int st_Values(const char* acName, const KxmSmartPtr<mox::KxmAttribute>& pz, KRK_COMP_ATTR_RESULT& z)
{
    const int32_t eType = z.m_eType;
    int32_t n = 0;
    // For arrays that may be left out: absence clears m_bValid and still returns 0, while a wrong
    // length is an error. In that error case z may already hold the values that were copied.
    auto fixedArray = [&](const char* acSuffix, double* ad, int32_t nLength, int iCodeLength) -> int {
        if (!st_Array(pz, acSuffix, ad, nLength, &n))
            z.m_bValid = 0;
        else if (n != nLength)
            return ax_Fail(acName, iCodeLength, "invalid length");
        return 0;
    };
    switch (eType) {
    // The text is written without regard to the valid flag for this type, so its absence is an
    // error and not an invalid value.
    case KRK_ATTR_RESULT_TYPE_NO_CORRE:
        if (!pz->GetTextProperty(st_Key("text").c_str(), &z.m_strText))
            return ax_Fail(acName, 70, "text");
        return 0;
    case KRK_ATTR_RESULT_TYPE_COLOR:
        return fixedArray("color-rgba01", z.m_adValue, 4, 80);
    // A missing visibility reads as 1 and succeeds, unlike "active" and "pmi-type" below, which
    // fail.
    case KRK_ATTR_RESULT_TYPE_VISIBLE:
        if (!pz->GetIntegerProperty(st_Key("visible").c_str(), &z.m_iValue))
            z.m_iValue = 1;
        return 0;
    // The layer goes to m_iValue2, the field the creator took it from.
    case KRK_ATTR_RESULT_TYPE_LAYER:
        if (!pz->GetIntegerProperty(st_Key("layer").c_str(), &z.m_iValue2))
            z.m_bValid = 0;
        return 0;
    case KRK_ATTR_RESULT_TYPE_NAME:
        st_Text(pz, "name", z.m_strText, z.m_bValid);
        return 0;
    case KRK_ATTR_RESULT_TYPE_MATRIX:
        return fixedArray("matrix", z.m_adValue, 16, 180);
    case KRK_ATTR_RESULT_TYPE_ACTIVE:
        if (!pz->GetIntegerProperty(st_Key("active").c_str(), &z.m_iValue))
            return ax_Fail(acName, 190, "active");
        return 0;
    case KRK_ATTR_RESULT_TYPE_PMI_TYPE:
        if (!pz->GetIntegerProperty(st_Key("pmi-type").c_str(), &z.m_iValue))
            return ax_Fail(acName, 200, "pmi-type");
        return 0;
    // Both parts are required and each has a code for absence and one for length: 210 and 220 for
    // the first six values, 230 and 240 for the three that follow from index 6.
    case KRK_ATTR_RESULT_TYPE_REF_PLANE:
        if (!st_Array(pz, "ref-plane-uv", z.m_adValue, 6, &n))
            return ax_Fail(acName, 210, "ref-plane-uv");
        if (n != 6)
            return ax_Fail(acName, 220, "ref-plane-uv");
        if (!st_Array(pz, "ref-plane-org", z.m_adValue + 6, 3, &n))
            return ax_Fail(acName, 230, "ref-plane-org");
        if (n != 3)
            return ax_Fail(acName, 240, "ref-plane-org");
        return 0;
    // A related element that was null when written comes back as null with code 0; 260 means the
    // property does not hold exactly one element.
    case KRK_ATTR_RESULT_TYPE_REL_ELEM: {
        KxmSmartPtr<mox::KxmElement> pzElem;
        if (const int iRc = st_OneElement(acName, pz, st_Key("rel-elem"), 260, &pzElem))
            return iRc;
        z.m_pzRelElem = pzElem.Get();
        return 0;
    }
    // The ratio goes to index 3, right behind the three point values.
    case KRK_ATTR_RESULT_TYPE_DISP_PL:
        if (!st_Array(pz, "disp-pl-pnt", z.m_adValue, 3, &n))
            return ax_Fail(acName, 270, "disp-pl-pnt");
        if (n != 3)
            return ax_Fail(acName, 280, "disp-pl-pnt");
        if (!pz->GetFloatingPointProperty(st_Key("disp-pl-ratio").c_str(), &z.m_adValue[3]))
            return ax_Fail(acName, 290, "disp-pl-ratio");
        return 0;
    // The two texts are independent: a missing "text" clears only m_bValid and a missing "text2"
    // only m_bValid2.
    case KRK_ATTR_RESULT_TYPE_USER_ATTR:
        st_Text(pz, "text", z.m_strText, z.m_bValid);
        st_Text(pz, "text2", z.m_strText2, z.m_bValid2);
        return 0;
    case KRK_ATTR_RESULT_TYPE_GDT_ROW:
        if (!pz->GetIntegerProperty(st_Key("int").c_str(), &z.m_iValue))
            z.m_bValid = 0;
        return 0;
    // The integer answers to m_bValid and the text to m_bValid2, so a result with only one of them
    // still reads with code 0.
    case KRK_ATTR_RESULT_TYPE_GDT_TYPE:
    case KRK_ATTR_RESULT_TYPE_GDT_VALUE:
        if (!pz->GetIntegerProperty(st_Key("int").c_str(), &z.m_iValue))
            z.m_bValid = 0;
        st_Text(pz, "text", z.m_strText, z.m_bValid2);
        return 0;
    case KRK_ATTR_RESULT_TYPE_SPOT_WELD_DIAMETER:
        if (!pz->GetFloatingPointProperty(st_Key("float").c_str(), &z.m_adValue[0]))
            z.m_bValid = 0;
        return 0;
    case KRK_ATTR_RESULT_TYPE_SPOT_WELD_XYZ:
    case KRK_ATTR_RESULT_TYPE_SPOT_WELD_NORMAL:
    case KRK_ATTR_RESULT_TYPE_CAMERA_TRANSFORMATION_VEC:
    case KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION:
    case KRK_ATTR_RESULT_TYPE_NOTE_COORDINATE:
        return fixedArray("float3", z.m_adValue, 3, 340);
    // Same key and same length code as the 16-value matrix, but 9 values are demanded. A stored
    // array of 16 would give 180 here.
    case KRK_ATTR_RESULT_TYPE_CAMERA_ROTATION_MATRIX:
    case KRK_ATTR_RESULT_TYPE_CAMERA_CLIPPING_PLANE:
        return fixedArray("matrix", z.m_adValue, 9, 180);
    case KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_VISIBILITY:
    // Both integers are required, as the creator writes them unconditionally; only the related
    // element may be absent.
    case KRK_ATTR_RESULT_TYPE_CAMERA_PMI_VISIBILITY: {
        if (!pz->GetIntegerProperty(st_Key("visible").c_str(), &z.m_iValue))
            return ax_Fail(acName, 295, "visible");
        if (!pz->GetIntegerProperty(st_Key("set-num").c_str(), &z.m_iValue2))
            return ax_Fail(acName, 297, "set-num");
        KxmSmartPtr<mox::KxmElement> pzElem;
        if (const int iRc = st_OneElement(acName, pz, st_Key("rel-elem"), 300, &pzElem))
            return iRc;
        z.m_pzRelElem = pzElem.Get();
        return 0;
    }
    // The set number is read into m_iValue here, not m_iValue2 as for the visibility types.
    case KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_COLOR: {
        if (!st_Array(pz, "color-rgb", z.m_adValue, 3, &n))
            return ax_Fail(acName, 291, "color-rgb");
        if (n != 3)
            return ax_Fail(acName, 292, "color-rgb");
        if (!pz->GetIntegerProperty(st_Key("set-num").c_str(), &z.m_iValue))
            return ax_Fail(acName, 293, "set-num");
        KxmSmartPtr<mox::KxmElement> pzElem;
        if (const int iRc = st_OneElement(acName, pz, st_Key("rel-elem"), 294, &pzElem))
            return iRc;
        z.m_pzRelElem = pzElem.Get();
        // The occurrence is stored as a plain element and may be absent, which gives a null
        // m_pzOcc and no error.
        KxmSmartPtr<mox::KxmElement> pzOccElem;
        if (const int iRc = st_OneElement(acName, pz, st_Key("occ"), 295, &pzOccElem))
            return iRc;
        KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        // The property returns the general element type, so the occurrence has to be recovered by
        // a cast.
        pzOccElem.DynamicCast(pzOcc);
        z.m_pzOcc = pzOcc.Get();
        return 0;
    }
    default:
        break;
    }
    // Same condition as the text type test in the creator file; both have to change together. Type
    // 120, for example, falls in the second range and reads just "text".
    const bool bText = (eType >= 100 && eType <= 113) || (eType >= 117 && eType <= 136) ||
                       eType == KRK_ATTR_RESULT_TYPE_SPOT_WELD_TYPE || eType == KRK_ATTR_RESULT_TYPE_SPOT_WELD_TEMPLATE;
    if (bText) {
        st_Text(pz, "text", z.m_strText, z.m_bValid);
        return 0;
    }
    return ax_Fail(acName, 1000, "not suppoerted result type");
}

// Shared body of the getters. Each output pointer may be null and is then skipped, but the common
// properties are checked regardless. Outputs are filled as the reading proceeds, so after an error
// the earlier ones may already be set: with code 30 the id and the element type have been
// delivered.
int st_GetAttrCompResultOn1To1ElemData(const char* acName, int iAttrType, const KxmSmartPtr<mox::KxmAttribute>& pzAttr,
                                       int* piCorreId, int* piTargetType, KxmSmartPtr<mox::KxmElement>* ppzElem,
                                       KRK_COMP_ATTR_RESULT* pzResult)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_ASSERT(!pzAttr.IsNull() && "pzAttr != 0");
        // Keeps the kinds apart: an attribute made by the PMI creator gives 10 in every getter but
        // the PMI one.
        if (pzAttr->GetAttributeType() != iAttrType)
            return ax_Fail(acName, 10, "invalid attribute");
        int32_t iCorreId = 0;
        int32_t iTargetType = 0;
        int32_t eType = 0;
        if (!pzAttr->GetIntegerProperty("$rkd-attr-comp-result-corre-id", &iCorreId))
            return ax_Fail(acName, 15, "$rkd-attr-comp-result-corre-id");
        if (piCorreId != nullptr)
            *piCorreId = iCorreId;
        if (!pzAttr->GetIntegerProperty("$rkd-attr-comp-1to1-elem-type", &iTargetType))
            return ax_Fail(acName, 20, "$rkd-attr-comp-1to1-elem-type");
        if (piTargetType != nullptr)
            *piTargetType = iTargetType;
        if (!pzAttr->GetIntegerProperty("$rkd-attr-comp-result-type", &eType))
            return ax_Fail(acName, 30, "$rkd-attr-comp-result-type");
        // Stored in the result at once, because the value reader below takes the type from there.
        if (pzResult != nullptr)
            pzResult->m_eType = eType;
        int32_t n = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> apzElem;
        if (!pzAttr->GetElementPropertyAsElement("$rkd-attr-comp-1to1-elem", &n, &apzElem))
            return ax_Fail(acName, 40, "$rkd-attr-comp-1to1-elem");
        // Unlike the related element, the 1-to-1 element is mandatory, and the creator refuses a
        // null one. Absence is 40 and a count other than one is 60.
        if (apzElem.size() != 1)
            return ax_Fail(acName, 60, "#elem is not 1");
        if (ppzElem != nullptr)
            *ppzElem = apzElem[0];
        // Without a result to fill, the values are neither read nor checked, so an unsupported
        // type goes unnoticed and 0 is returned.
        if (pzResult == nullptr)
            return 0;
        // The creator leaves the property out for -1, so its absence restores that value.
        if (!pzAttr->GetIntegerProperty("$rkd-attr-comp-is-source", &pzResult->m_iIsSource))
            pzResult->m_iIsSource = -1;
        return st_Values(acName, pzAttr, *pzResult);
    });
}

} // namespace

// Reads what q3_CreateAttrCompResultOn1To1Elem writes. As in the getters below, the attribute type
// must match the one its creator uses.
int q3_GetAttrCompResultOn1To1ElemData(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                       int* piTargetType, KxmSmartPtr<mox::KxmElement>* ppzElem,
                                       KRK_COMP_ATTR_RESULT* pzResult)
{
    return st_GetAttrCompResultOn1To1ElemData("q3_GetAttrCompResultOn1To1ElemData", AX_COMP_BREP_ATTR_RESULT, pzAttr,
                                              piCorreId, piTargetType, ppzElem, pzResult);
}

int q3_GetAsmLevelAttrCompResultOn1To1ElemData(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                               int* piTargetType, KxmSmartPtr<mox::KxmElement>* ppzElem,
                                               KRK_COMP_ATTR_RESULT* pzResult)
{
    return st_GetAttrCompResultOn1To1ElemData("q3_GetAsmLevelAttrCompResultOn1To1ElemData", AX_COMP_ASM_ATTR_RESULT,
                                              pzAttr, piCorreId, piTargetType, ppzElem, pzResult);
}

int q3_GetPmiAttrCompResultOn1To1ElemData(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                          int* piTargetType, KxmSmartPtr<mox::KxmElement>* ppzElem,
                                          KRK_COMP_ATTR_RESULT* pzResult)
{
    return st_GetAttrCompResultOn1To1ElemData("q3_GetPmiAttrCompResultOn1To1ElemData", AX_COMP_PMI_ATTR_RESULT,
                                              pzAttr, piCorreId, piTargetType, ppzElem, pzResult);
}

int q3_GetCameraAttrCompResultOn1To1ElemData(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                             int* piTargetType, KxmSmartPtr<mox::KxmElement>* ppzElem,
                                             KRK_COMP_ATTR_RESULT* pzResult)
{
    return st_GetAttrCompResultOn1To1ElemData("q3_GetCameraAttrCompResultOn1To1ElemData", AX_COMP_CAMERA_ATTR_RESULT,
                                              pzAttr, piCorreId, piTargetType, ppzElem, pzResult);
}

int q3_GetUDFAttrCompResultOn1To1ElemData(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                          int* piTargetType, KxmSmartPtr<mox::KxmElement>* ppzElem,
                                          KRK_COMP_ATTR_RESULT* pzResult)
{
    return st_GetAttrCompResultOn1To1ElemData("q3_GetUDFAttrCompResultOn1To1ElemData", AX_COMP_UDF_ATTR_RESULT,
                                              pzAttr, piCorreId, piTargetType, ppzElem, pzResult);
}

// Runs the shared reader first and then reads the two polygon properties. Its own codes 1 to 3 do
// not overlap those of the shared part, so a caller can tell which step failed.
int q3_GetPolygonAttrCompResultOn1To1ElemData(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                              int* piTargetType, KxmSmartPtr<mox::KxmElement>* ppzElem,
                                              KRK_COMP_ATTR_RESULT* pzResult, int* pnDiff, double adPoint[9])
{
    static const char* const acName = "q3_GetPolygonAttrCompResultOn1To1ElemData";
    // Set before anything can fail, so that -1 remains when the number was not read.
    if (pnDiff != nullptr)
        *pnDiff = -1;
    // A local is used because the point count depends on the element type even when the caller
    // passes null for it. As a result *piTargetType is set only if the shared part succeeds.
    int iTargetType = 0;
    const int iRc = st_GetAttrCompResultOn1To1ElemData(acName, AX_COMP_POLYGON_ATTR_RESULT, pzAttr, piCorreId,
                                                       &iTargetType, ppzElem, pzResult);
    if (iRc != 0)
        return iRc;
    if (piTargetType != nullptr)
        *piTargetType = iTargetType;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The points are not optional, in contrast to the other outputs.
        KXU_ASSERT(adPoint != 0);
        if (pnDiff != nullptr) {
            // Read into a local first, so a failed read leaves the caller's -1 in place.
            int32_t nDiff = 0;
            if (!pzAttr->GetIntegerProperty("$rkd-attr-comp-poly-result-num", &nDiff))
                return ax_Fail(acName, 1, "$rkd-attr-comp-poly-result-num");
            *pnDiff = nDiff;
        }
        double* pd = nullptr;
        int32_t nLength = 0;
        if (!pzAttr->GetFloatingPointArrayProperty("$rkd-attr-comp-poly-result-pnt", &pd, &nLength)) {
            MogFreeMemory(&pd);
            return ax_Fail(acName, 2, "$rkd-attr-comp-poly-result-pnt");
        }
        // One point for a multi-point, three for triangles, two otherwise; a
        // count that does not fit the element is refused. The rest of the
        // caller's array is left.
        const int32_t nWanted = iTargetType == 5 ? 3 : iTargetType == 3 ? 9 : 6;
        // The length is checked before copying, so an array of the wrong size leaves adPoint
        // untouched. For element type 5, a stored length of 6 gives code 3.
        const bool bOk = nLength == nWanted;
        if (bOk)
            for (int32_t i = 0; i < nLength; ++i)
                adPoint[i] = pd[i];
        // Freed before the length error is returned, so that both outcomes release the buffer.
        MogFreeMemory(&pd);
        if (!bOk)
            return ax_Fail(acName, 3, "$rkd-attr-comp-poly-result-pnt length");
        return 0;
    });
}
