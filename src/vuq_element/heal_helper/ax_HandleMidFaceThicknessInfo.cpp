/*
 * Stores the minimum, maximum and mean thickness of a group of faces as three floating-point
 * properties on one attribute related to those faces, and finds such attributes again from a face
 * or from an owner. Creation makes the attribute through the AX layer and then writes the values
 * on the mox attribute behind it; reading takes the same way back. The two searches share
 * st_HandOut, which builds the caller's array. A failed AX_CHECK or AX_RAISE inside a guarded body
 * ends the call with 99.
 */
#include "vuq_element/heal_helper/ax_HandleMidFaceThicknessInfo.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_element/brep_edit/create_delete/st_AttributeArray.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// Creation and reading share these keys. A changed key would make the values of attributes already
// stored under the old one count as missing.
const char* const s_acMinKey = "$MinThickness";
const char* const s_acMaxKey = "$MaxThickness";
const char* const s_acMeanKey = "$MeanThickness";

// Both an error code and a null result end the call here, so the caller can use the pointer
// without a check of its own.
mox::KxmAttribute* st_Qox3Of(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pzQox3Attr = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pzQox3Attr) != 0)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    AX_CHECK(pzQox3Attr != nullptr);
    return pzQox3Attr;
}

// A null pd means the value is not wanted. It returns before the look-up, so a missing property
// fails the call only when its value was asked for.
void st_ReadValue(mox::KxmAttribute* pzQox3Attr, const char* acKey, double* pd)
{
    if (pd == nullptr)
        return;
    const bool bFound = pzQox3Attr->GetFloatingPointProperty(mox::KxmPropertyKey(acKey), pd);
    AX_CHECK(bFound);
}

// Hands the filtered attributes out.
void st_HandOut(const char* acName, st_ElementArray* pzAttr, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    // Null entries are dropped and the order is kept. The list passed on is v, so three entries
    // with one null give a list of two.
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < pzAttr->Size(); ++i)
        if ((*pzAttr)[i] != nullptr)
            v.push_back((*pzAttr)[i]);
    if (vuq::st_HandOutAttributes(acName, v, pnAttr, papzAttr) != 0)
        AX_RAISE("ax_calloc");
}

} // namespace

int ax_CreateMidFaceThicknessInfo(int nFace, AX_ELEMENT* const* apzFace, double dMin, double dMax, double dMean,
                                  AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("ax_CreateMidFaceThicknessInfo", 99, [&] {
        AX_CHECK(apzFace != 0);
        AX_CHECK(nFace > 0);
        // Cleared before the steps that can fail, so a failure from here on leaves the caller with
        // null rather than an old pointer.
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        // The body itself is not used afterwards; the look-up is there to refuse faces that do not
        // share one.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttributeWithRelElm(AX_ATTR_TYPE_MID_FACE_THICKNESS, nFace, const_cast<AX_ELEMENT**>(apzFace),
                                         &pzAttr) != 0 ||
            pzAttr == nullptr)
            AX_RAISE("ax_CreateAttributeWithRelElm");
        mox::KxmAttribute* pzQox3Attr = nullptr;
        // The return code is not looked at: the null test that follows decides whether this step
        // worked.
        q3_GetAttributeQox3Attribute(pzAttr, &pzQox3Attr);
        if (pzQox3Attr == nullptr)
            AX_RAISE("!pzQox3Attr.IsNull()");
        pzQox3Attr->SetFloatingPointProperty(mox::KxmPropertyKey(s_acMinKey), dMin);
        pzQox3Attr->SetFloatingPointProperty(mox::KxmPropertyKey(s_acMaxKey), dMax);
        pzQox3Attr->SetFloatingPointProperty(mox::KxmPropertyKey(s_acMeanKey), dMean);
        // Set last, so the caller receives the attribute only once all three values have been
        // passed to it.
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

int ax_GetMidFaceThicknessInfo(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, double* pdMin, double* pdMax,
                               double* pdMean)
{
    return KXU_GUARD_RC("ax_GetMidFaceThicknessInfo", 99, [&] {
        AX_CHECK(pzAttr != 0);
        // The count controls the face output: papzFace is filled only when pnFace is given too.
        // With pnFace alone, a null array argument asks for just the number.
        if (pnFace != nullptr) {
            st_ElementArray zFace;
            if (ax_GetAttrAllElements(pzAttr, zFace.Count(), papzFace != nullptr ? zFace.Out() : nullptr) != 0)
                AX_RAISE("ax_GetAttrAllElements");
            *pnFace = *zFace.Count();
            // Detach gives the block to the caller, who then has to free it; the count is read
            // before that.
            if (papzFace != nullptr)
                *papzFace = zFace.Detach();
        }
        mox::KxmAttribute* pzQox3Attr = st_Qox3Of(pzAttr);
        st_ReadValue(pzQox3Attr, s_acMinKey, pdMin);
        st_ReadValue(pzQox3Attr, s_acMaxKey, pdMax);
        st_ReadValue(pzQox3Attr, s_acMeanKey, pdMean);
        return 0;
    });
}

int ax_GetFaceRelatedThicknessInfo(AX_ELEMENT* pzFace, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "ax_GetFaceRelatedThicknessInfo";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFace != 0);
        AX_CHECK(pnAttr != 0);
        st_ElementArray zAttr;
        // Searches by relation, so it finds the records this one face belongs to;
        // ax_GetAllMidFaceThicknessInfo searches by owner instead.
        if (ax_GetElmRelatedAttribute(pzFace, AX_ATTR_TYPE_MID_FACE_THICKNESS, zAttr.Count(), zAttr.Out()) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        st_HandOut(acName, &zAttr, pnAttr, papzAttr);
        return 0;
    });
}

int ax_GetAllMidFaceThicknessInfo(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "ax_GetAllMidFaceThicknessInfo";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzOwner != 0);
        AX_CHECK(pnAttr != 0);
        st_ElementArray zAttr;
        if (ax_GetAllAttributeTypeOwner(pzOwner, AX_ATTR_TYPE_MID_FACE_THICKNESS, zAttr.Count(), zAttr.Out()) != 0)
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        st_HandOut(acName, &zAttr, pnAttr, papzAttr);
        return 0;
    });
}

int ax_AttachMidFaceThicknessInfo(AX_ELEMENT* pzAttr, AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_AttachMidFaceThicknessInfo", 99, [&] {
        // The element goes first here, the reverse of this function's own order. Both have the
        // same pointer type, so the compiler would not notice a swap. The three thickness values
        // are not recalculated for the added element.
        if (ax_AttachAttribute(pzElement, pzAttr) != 0)
            AX_RAISE("ax_AttachAttribute");
        return 0;
    });
}
