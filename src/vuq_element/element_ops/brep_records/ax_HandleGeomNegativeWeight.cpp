/*
 * Marks edges, trimmed surfaces and uv-curves that have negative weights, and reads the marks
 * back. Edge and trimmed surface share st_Mark and st_Read, which differ only in attribute type,
 * element type and codes, since each such mark belongs to the element itself. A uv-curve mark is
 * attached to the curve's edge and then to its face, so it has its own pair of functions, and the
 * reader depends on that order.
 */
#include "vuq_element/element_ops/brep_records/ax_HandleGeomNegativeWeight.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// The first three steps of marking have these codes in all the marking functions; the codes for
// attaching differ and are given by each function.
enum : int { AX_RC_BODY = 1, AX_RC_MAX_ID = 2, AX_RC_CREATE = 3 };

// The uv-curve mark's type (the log's converter names it itself).
constexpr int s_iUvcMarkType = 56;

// The codes of one reader, by the step that failed.
struct st_ReadCodes {
    // The initializers below fill these by position, so the order of the fields must not change
    // without them.
    int iNull, iAttrType, iIllegalType, iRelated, iCount, iElementType, iWrongElement;
};

// Creates the attribute in the element's body, then attaches it. iAttachCode is the only code the
// caller chooses.
int st_Mark(const char* acName, AX_ELEMENT* pzElement, int iAttrType, int iAttachCode)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (const int iRc = vuq::st_FailNewMark(acName, vuq::st_NewMark(pzElement, iAttrType, true, &pzAttr), AX_RC_BODY,
                                            AX_RC_MAX_ID, AX_RC_CREATE))
        return iRc;
    if (ax_AttachAttribute(pzElement, pzAttr) != 0)
        return ax_Fail(acName, iAttachCode, "ax_AttachAttribute");
    return 0;
}

// Tests the output pointer before it reads the attribute, and writes *ppzElement only when the
// attribute type, the count and the element type all fit.
int st_Read(const char* acName, AX_ELEMENT* pzAttr, int iAttrType, int iElementType, const st_ReadCodes& z,
            AX_ELEMENT** ppzElement)
{
    if (ppzElement == nullptr)
        return ax_Fail(acName, z.iNull, "NULL pointer");
    std::vector<AX_ELEMENT*> vpzElement;
    std::vector<int> viType;
    // A wrong count and a wrong element type give the same message, so only the code tells them
    // apart.
    const vuq::st_MarkReadCodes zCodes = {z.iAttrType, z.iIllegalType, z.iRelated, z.iCount, z.iElementType,
                                          "Illegal related element!"};
    if (const int iRc =
            vuq::st_FailMarkRead(acName, vuq::st_ReadMarkElements(pzAttr, iAttrType, 1, &vpzElement, &viType), zCodes))
        return iRc;
    if (viType[0] != iElementType)
        return ax_Fail(acName, z.iWrongElement, "Illegal related element!");
    *ppzElement = vpzElement[0];
    return 0;
}

} // namespace

int ax_MarkEdgeNegativeWeight(AX_ELEMENT* pzEdge)
{
    return st_Mark("ax_MarkEdgeNegativeWeight", pzEdge, AX_ATTR_EDGE_NEGATIVE_WEIGHT, 4);
}

int ax_MarkTSurNegativeWeight(AX_ELEMENT* pzTSur)
{
    // The attach code 3 equals AX_RC_CREATE, so for a trimmed surface the logged name of the step
    // tells creation and attaching apart.
    return st_Mark("ax_MarkTSurNegativeWeight", pzTSur, AX_ATTR_TSUR_NEGATIVE_WEIGHT, 3);
}

int ax_GetInfoEdgeNegativeWeight(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    // By position: a mark with two related elements gives 22, and a mark whose single element is a
    // face gives 24.
    static const st_ReadCodes s_z = {1, 11, 12, 21, 22, 23, 24};
    return st_Read("ax_GetInfoEdgeNegativeWeight", pzAttr, AX_ATTR_EDGE_NEGATIVE_WEIGHT, AX_TYPE_EDGE, s_z, ppzEdge);
}

int ax_GetInfoTSurNegativeWeight(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur)
{
    // Same steps, other numbers than for the edge: two related elements give 12 here, and an
    // element of the wrong type gives 14.
    static const st_ReadCodes s_z = {1, 2, 3, 11, 12, 13, 14};
    return st_Read("ax_GetInfoTSurNegativeWeight", pzAttr, AX_ATTR_TSUR_NEGATIVE_WEIGHT, AX_TYPE_TSUR, s_z, ppzTSur);
}

int ax_MarkUvcNegativeWeight(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "ax_MarkUvcNegativeWeight";
    enum : int { AX_RC_EDGE = 4, AX_RC_ATTACH_EDGE = 5, AX_RC_FACE = 6, AX_RC_ATTACH_FACE = 7 };
    AX_ELEMENT* pzAttr = nullptr;
    // The uv-curve is used here to find the body for the new attribute; the attribute is not
    // attached to the curve.
    if (const int iRc = vuq::st_FailNewMark(acName, vuq::st_NewMark(pzUvc, s_iUvcMarkType, true, &pzAttr),
                                            AX_RC_BODY, AX_RC_MAX_ID, AX_RC_CREATE))
        return iRc;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, AX_RC_EDGE, "ax_GetUvcEdge");
    // The edge has to be attached first, because the reader expects it as element 0 and the face
    // as element 1.
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0)
        return ax_Fail(acName, AX_RC_ATTACH_EDGE, "ax_AttachAttribute");
    AX_ELEMENT* pzFace = nullptr;
    // The mark is already on the edge here. If this step fails with 6, the mark has one related
    // element, and the reader refuses it with 22 because it asks for two.
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, AX_RC_FACE, "ax_GetUvcFace");
    if (ax_AttachAttribute(pzFace, pzAttr) != 0)
        return ax_Fail(acName, AX_RC_ATTACH_FACE, "ax_AttachAttribute");
    return 0;
}

int ax_GetInfoUvcNegativeWeight(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "ax_GetInfoUvcNegativeWeight";
    if (ppzEdge == nullptr || ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vpzElement;
    std::vector<int> viType;
    static const vuq::st_MarkReadCodes s_zCodes = {11, 12, 21, 22, 23, "Illegal related element!"};
    if (const int iRc = vuq::st_FailMarkRead(
            acName, vuq::st_ReadMarkElements(pzAttr, s_iUvcMarkType, 2, &vpzElement, &viType), s_zCodes))
        return iRc;
    if (viType[0] != AX_TYPE_EDGE)
        return ax_Fail(acName, 24, "Illegal related element!");
    // Both types are checked before either output is written, so a mark with a good edge but a
    // wrong second element changes neither pointer.
    if (viType[1] != AX_TYPE_FACE)
        return ax_Fail(acName, 26, "Illegal related element!");
    *ppzEdge = vpzElement[0];
    *ppzFace = vpzElement[1];
    return 0;
}
