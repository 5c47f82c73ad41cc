// Face marks of one kind per face: the intruded fillet face (1000074) and
// the fillet face with curvature-continuous sides (1000076).
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// The codes of one face-mark creator.
struct st_MarkCodes {
    // Filled by position from brace lists, so the order of the members must match those lists: the
    // listing, the body, the highest id, the creation, the attaching.
    int iQuery, iBody, iMaxId, iCreate, iAttach;
};

// A new mark of the type on the face unless it has one.
int st_MarkFaceOnce(const char* acName, AX_ELEMENT* pzFace, int iAttrType, const st_MarkCodes& z)
{
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetRelated(pzFace, iAttrType, &vpz))
        return ax_Fail(acName, z.iQuery, "ax_GetElmRelatedAttribute");
    // Makes repeated calls harmless: a face that has the mark keeps it, and no second one is
    // created.
    if (!vpz.empty())
        return 0;
    sprec::st_NewAttr zAttr;
    // The result names the step that failed; None means the attribute exists and only the
    // attaching is left.
    switch (sprec::NewUnderElementBody(pzFace, iAttrType, &zAttr)) {
    case sprec::st_CreateStep::None:
        break;
    case sprec::st_CreateStep::MaxId:
        return ax_Fail(acName, z.iMaxId, "ax_MaxAttrIdBody");
    case sprec::st_CreateStep::Create:
        return ax_Fail(acName, z.iCreate, "ax_CreateAttribute");
    // Every step without a case of its own is reported as a failure to get the body.
    default:
        return ax_Fail(acName, z.iBody, "ax_GetElementBody");
    }
    if (ax_AttachAttribute(pzFace, zAttr.Get()) != 0)
        return ax_Fail(acName, z.iAttach, "ax_AttachAttribute");
    // Released only after the attribute is attached; on each earlier return it is still held by
    // zAttr.
    zAttr.Release();
    return 0;
}

// The first mark of the type, or null.
int st_GetRelatedMark(const char* acName, AX_ELEMENT* pzFace, int iAttrType, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzAttr = nullptr;
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetRelated(pzFace, iAttrType, &vpz))
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    // Several marks on a face are no error here, the first one listed is taken.
    if (!vpz.empty())
        *ppzAttr = vpz.front();
    return 0;
}

} // namespace

int sp_MarkIntrudedFilletFace(AX_ELEMENT* pzFace)
{
    return st_MarkFaceOnce("sp_MarkIntrudedFilletFace", pzFace, SP_ATTR_TYPE_INTRUDED_FILLET_FACE,
                           {10, 11, 12, 13, 14});
}

int sp_IsIntrudedFilletFace(AX_ELEMENT* pzFace, int* pbIsIntruded)
{
    static const char* const acName = "sp_IsIntrudedFilletFace";
    if (pbIsIntruded == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The lookup writes to a local, so *pbIsIntruded keeps its old value when the listing fails.
    AX_ELEMENT* pzAttr = nullptr;
    if (const int iRc = st_GetRelatedMark(acName, pzFace, SP_ATTR_TYPE_INTRUDED_FILLET_FACE, &pzAttr))
        return iRc;
    *pbIsIntruded = pzAttr != nullptr ? 1 : 0;
    return 0;
}

int sp_GetInfoIntrudedFilletFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "sp_GetInfoIntrudedFilletFace";
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetElements(pzAttr, &vpz))
        return ax_Fail(acName, 11, "ax_GetAttrAllElements");
    // An attribute without elements is a success, and *ppzFace is not written. A caller that needs
    // to notice this should set it to null beforehand.
    if (vpz.empty())
        return 0;
    int iType = 0;
    // A failed type query and an element that is not a face share code 13.
    if (!sprec::GetElementType(vpz[0], &iType) || iType != AX_TYPE_FACE)
        return ax_Fail(acName, 13, "Related element should be face");
    if (ppzFace != nullptr)
        *ppzFace = vpz[0];
    return 0;
}

// Works like the intruded mark with another type, but a failed listing gives 1 instead of 10.
int sp_CreateFilletFaceG2ContinuousAttr(AX_ELEMENT* pzFace)
{
    return st_MarkFaceOnce("sp_CreateFilletFaceG2ContinuousAttr", pzFace, SP_ATTR_TYPE_FILLET_FACE_G2_CONTINUOUS,
                           {1, 11, 12, 13, 14});
}

// Hands out the attribute itself rather than a flag; null with code 0 means that the face has no
// such mark.
int sp_GetRelatedFilletFaceG2ContinuousAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr)
{
    return st_GetRelatedMark("sp_GetRelatedFilletFaceG2ContinuousAttr", pzFace,
                             SP_ATTR_TYPE_FILLET_FACE_G2_CONTINUOUS, ppzAttr);
}

int sp_GetInfoFilletFaceG2ContinuousAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "sp_GetInfoFilletFaceG2ContinuousAttr";
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetElements(pzAttr, &vpz))
        return ax_Fail(acName, 11, "ax_GetAttrAllElements");
    if (vpz.empty())
        return 0;
    int iType = 0;
    // Unlike the intruded reader, this one keeps the two failures apart: 1 for the type query, 12
    // for an element that is not a face.
    if (!sprec::GetElementType(vpz[0], &iType))
        return ax_Fail(acName, 1, "ax_GetElementType");
    if (iType != AX_TYPE_FACE)
        return ax_Fail(acName, 12, "Related element should be face");
    if (ppzFace != nullptr)
        *ppzFace = vpz[0];
    return 0;
}
