// Readers of the fillet and chamfer chains, their corners and the fillet
// face sides.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// Reads the elements related to a feature attribute after checking that the attribute is of the
// expected kind. The public readers for chains and corners only supply their name and kind to one
// of two shared helpers, while the side reader does the same steps itself. Each goes from null
// check to type, then to the element list and its checks, and writes its outputs last, so a failed
// call leaves them unchanged. A chain may have any number of elements, a corner exactly one face,
// and a side one or two uv curves.
int st_GetInfoChain(const char* acName, int iAttrType, AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    if (pzAttr == nullptr || pnFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (!sprec::GetType(pzAttr, &iType))
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != iAttrType)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetElements(pzAttr, &vpz))
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    // The array is optional, so a caller can ask for the count alone. Result 21 stands for both
    // the listing and the allocation; the text of the record tells them apart.
    if (papzFace != nullptr && !sprec::HandOut(vpz, papzFace))
        return ax_Fail(acName, 21, "ax_calloc");
    *pnFace = static_cast<int>(vpz.size());
    return 0;
}

// The one related face of a corner.
int st_GetInfoCorner(const char* acName, int iAttrType, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace)
{
    if (pzAttr == nullptr || ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (!sprec::GetType(pzAttr, &iType))
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != iAttrType)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetElements(pzAttr, &vpz))
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    // Neither zero nor two related elements will do: both give 22, and the check also makes the
    // access to vpz[0] below valid.
    if (vpz.size() != 1)
        return ax_Fail(acName, 22, "invalid num of elements");
    int iElementType = 0;
    if (!sprec::GetElementType(vpz[0], &iElementType))
        return ax_Fail(acName, 23, "ax_GetElementType");
    // An edge or other element gives 24 before *ppzFace is written.
    if (iElementType != AX_TYPE_FACE)
        return ax_Fail(acName, 24, "invalid element type");
    *ppzFace = vpz[0];
    return 0;
}

} // namespace

int sp_GetInfoFilletAttr(AX_ELEMENT* pzFillet, int* pnFace, AX_ELEMENT*** papzFace)
{
    // The kind decides what is accepted: a chamfer chain passed here is refused with 12, although
    // both are stored alike.
    return st_GetInfoChain("sp_GetInfoFilletAttr", SP_ATTR_TYPE_FILLET, pzFillet, pnFace, papzFace);
}

int sp_GetInfoChamferAttr(AX_ELEMENT* pzChamfer, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_GetInfoChain("sp_GetInfoChamferAttr", SP_ATTR_TYPE_CHAMFER, pzChamfer, pnFace, papzFace);
}

int sp_GetInfoFilletCornerAttr(AX_ELEMENT* pzCorner, AX_ELEMENT** ppzFace)
{
    return st_GetInfoCorner("sp_GetInfoFilletCornerAttr", SP_ATTR_TYPE_FILLET_CORNER, pzCorner, ppzFace);
}

int sp_GetInfoChamferCornerAttr(AX_ELEMENT* pzCorner, AX_ELEMENT** ppzFace)
{
    return st_GetInfoCorner("sp_GetInfoChamferCornerAttr", SP_ATTR_TYPE_CHAMFER_CORNER, pzCorner, ppzFace);
}

int sp_GetInfoFilletFaceSideAttr(AX_ELEMENT* pzSide, AX_ELEMENT** ppzFirstUvCurve, AX_ELEMENT** ppzLastUvCurve)
{
    static const char* const acName = "sp_GetInfoFilletFaceSideAttr";
    if (pzSide == nullptr || ppzFirstUvCurve == nullptr || ppzLastUvCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (!sprec::GetType(pzSide, &iType))
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != SP_ATTR_TYPE_FILLET_FACE_SIDE)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    std::vector<AX_ELEMENT*> vpz;
    if (!sprec::GetElements(pzSide, &vpz))
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    // A side with a single curve is valid: front and back are then the same element, and both
    // outputs receive it. With two curves they are the first and last in stored order.
    if (vpz.empty() || vpz.size() > 2)
        return ax_Fail(acName, 22, "invalid num of elements");
    // All curves are checked before either output is written, so a wrong second element does not
    // leave the first output set.
    for (AX_ELEMENT* pz : vpz) {
        int iElementType = 0;
        if (!sprec::GetElementType(pz, &iElementType))
            return ax_Fail(acName, 23, "ax_GetElementType");
        if (iElementType != AX_TYPE_UVCRV)
            return ax_Fail(acName, 24, "Illegal related elemnt type");
    }
    *ppzFirstUvCurve = vpz.front();
    *ppzLastUvCurve = vpz.back();
    return 0;
}
