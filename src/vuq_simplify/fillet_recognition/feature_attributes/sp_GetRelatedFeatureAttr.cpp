/*
 * Finds the one feature attribute of a given kind on an element. The public queries only choose an
 * attribute type and an error name; the lookup itself is done by st_GetRelatedAttr. Fillet and
 * extended fillet faces go through st_GetRelatedFaceAttr, which may run a second lookup for a
 * fillet corner and then withhold the face. The last function works on a corner attribute already
 * found and reads an integer property of its object. No state is kept between calls.
 */
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"


namespace {

// The one related attribute of the kind, or null; the family's codes.
int st_GetRelatedAttr(const char* acName, AX_ELEMENT* pzElement, int iAttrType, AX_ELEMENT** ppzAttr)
{
    // Tested before the output is cleared, and the output is cleared before the lookup, so a
    // failed listing leaves null there.
    if (ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzAttr = nullptr;
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (ax_GetElmRelatedAttribute(pzElement, iAttrType, &nAttr, &apzAttr) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    // The handle is copied out before the array is freed. With none or several attributes it stays
    // null.
    AX_ELEMENT* pzOne = nAttr == 1 && apzAttr != nullptr ? apzAttr[0] : nullptr;
    void* pv = apzAttr;
    ax_free(&pv);
    // Placed after the free, so the array is released on this path too.
    if (nAttr > 1)
        return ax_Fail(acName, 12, "there are 2 or more attributes");
    *ppzAttr = pzOne;
    return 0;
}

// A fillet-face kind; without bIncludeCorner none when the element is a
// fillet corner as well.
int st_GetRelatedFaceAttr(const char* acName, AX_ELEMENT* pzElement, int iAttrType, int bIncludeCorner,
                          AX_ELEMENT** ppzAttr)
{
    // Only these two kinds are accepted; the non-target fillet face has its own query without the
    // corner rule.
    if (iAttrType != SP_ATTR_TYPE_FILLET_FACE && iAttrType != SP_ATTR_TYPE_EXTENDED_FILLET_FACE)
        return ax_Fail(acName, 2, "Illegal attribute type");
    AX_ELEMENT* pzFace = nullptr;
    // The result goes to a local, so the caller's output is written once, at the end. A null
    // output is passed on as null: the helper then answers code 1, and the write below is not
    // reached.
    if (const int iRc = st_GetRelatedAttr(acName, pzElement, iAttrType, ppzAttr != nullptr ? &pzFace : nullptr))
        return iRc;
    AX_ELEMENT* pzCorner = nullptr;
    // The corner is looked up only when a face was found and corners are to be left out. In all
    // other cases pzCorner stays null and the face passes through. Two corner attributes on the
    // element fail the inner lookup with 12, which becomes 13 here.
    if (pzFace != nullptr && bIncludeCorner == 0 &&
        st_GetRelatedAttr(acName, pzElement, SP_ATTR_TYPE_FILLET_CORNER, &pzCorner) != 0)
        return ax_Fail(acName, 13, "sp_GetRelatedFilletCornerAttr");
    // A fillet corner is no fillet face of its own.
    *ppzAttr = pzCorner == nullptr ? pzFace : nullptr;
    return 0;
}

} // namespace

int sp_GetRelatedFilletCornerAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedAttr("sp_GetRelatedFilletCornerAttr", pzElement, SP_ATTR_TYPE_FILLET_CORNER, ppzAttr);
}

int sp_GetRelatedFilletAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedAttr("sp_GetRelatedFilletAttr", pzElement, SP_ATTR_TYPE_FILLET, ppzAttr);
}

int sp_GetRelatedChamferAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedAttr("sp_GetRelatedChamferAttr", pzElement, SP_ATTR_TYPE_CHAMFER, ppzAttr);
}

int sp_GetRelatedFilletFaceAttr2(AX_ELEMENT* pzElement, int bIncludeCorner, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedFaceAttr("sp_GetRelatedFilletFaceAttr2", pzElement, SP_ATTR_TYPE_FILLET_FACE, bIncludeCorner,
                                 ppzAttr);
}

// The same as sp_GetRelatedFilletFaceAttr2 with bIncludeCorner 0.
int sp_GetRelatedFilletFaceAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedFaceAttr("sp_GetRelatedFilletFaceAttr", pzElement, SP_ATTR_TYPE_FILLET_FACE, 0, ppzAttr);
}

int sp_GetRelatedExtendedFilletFaceAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedFaceAttr("sp_GetRelatedExtendedFilletFaceAttr", pzElement, SP_ATTR_TYPE_EXTENDED_FILLET_FACE,
                                 0, ppzAttr);
}

int sp_GetRelatedChamferFaceAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedAttr("sp_GetRelatedChamferFaceAttr", pzElement, SP_ATTR_TYPE_CHAMFER_FACE, ppzAttr);
}

int sp_GetRelatedChamferCornerAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedAttr("sp_GetRelatedChamferCornerAttr", pzElement, SP_ATTR_TYPE_CHAMFER_CORNER, ppzAttr);
}

int sp_GetRelatedNonTargetFilletFaceAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzSpFilletFace)
{
    static const char* const acName = "sp_GetRelatedNonTargetFilletFaceAttr";
    // Checked here so that the message names the parameter; the helper would only report a general
    // null pointer.
    if (ppzSpFilletFace == nullptr)
        return ax_Fail(acName, 99, "ppzSpFilletFace");
    // The helper's codes 1, 11 and 12 all become 99, so a caller cannot tell a failed listing from
    // two or more attributes.
    return st_GetRelatedAttr(acName, pzElement, SP_ATTR_TYPE_NON_TARGET_FILLET_FACE, ppzSpFilletFace) == 0 ? 0
                                                                                                           : 99;
}

int sp_IsFilletCornerForSVertex(AX_ELEMENT* pzCorner, int* pbIsForSVertex)
{
    return KXU_GUARD_RC("sp_IsFilletCornerForSVertex", 99, [&] {
        if (pbIsForSVertex == nullptr)
            AX_RAISE("pbIsForSVertex");
        int iType = 0;
        // The type is confirmed before the attribute's object is fetched, so the property is read
        // from fillet corners only.
        if (ax_GetAttrType(pzCorner, &iType) != 0 || iType != SP_ATTR_TYPE_FILLET_CORNER)
            AX_RAISE("Illegal attribute type");
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzCorner);
        KXU_CHECK(!pz.IsNull());
        int32_t iFlag = 1;
        // Set again after a failed read, so the default of 1 holds whatever the call left in
        // iFlag. Below, any value other than 0 counts as yes: 2 gives 1.
        if (!pz->GetIntegerProperty(SP_KEY_FILLET_CORNER_FOR_SVERTEX, &iFlag))
            iFlag = 1;
        *pbIsForSVertex = iFlag != 0 ? 1 : 0;
        return 0;
    });
}
