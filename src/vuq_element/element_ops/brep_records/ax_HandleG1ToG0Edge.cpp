/*
 * Creates and reads the type 14 marks on edges, and lists a body's marks or the edges they stand
 * for. A mark is an attribute created in the edge's body and then attached to that one edge;
 * reading goes the other way and accepts exactly one related element, which must be an edge. The
 * listing of edges runs each mark of the body through the single-mark reader, so both apply the
 * same checks. Failures are reported through ax_Fail or the st_Fail helpers under the name of the
 * exported function.
 */
#include "vuq_element/element_ops/brep_records/ax_HandleG1ToG0Edge.h"

#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// The numbers overlap: 11 and 12 stand for body and creation when marking, but for attribute type
// and illegal type when reading. A code has a meaning only together with the function that
// returned it.
enum : int {
    AX_RC_BODY = 11,
    AX_RC_CREATE = 12,
    AX_RC_ATTACH = 13,
    AX_RC_ATTR_TYPE = 11,
    AX_RC_ILLEGAL_TYPE = 12,
    AX_RC_RELATED = 21,
    AX_RC_COUNT = 22,
    AX_RC_ELEMENT_TYPE = 23,
    AX_RC_NOT_EDGE = 24,
};

} // namespace

int ax_MarkG1ToG0Edge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_MarkG1ToG0Edge";
    AX_ELEMENT* pzAttr = nullptr;
    // AX_RC_CREATE is passed for both of the last two steps, so a failure to get the largest
    // attribute id also comes back as 12.
    if (const int iRc = vuq::st_FailNewMark(acName, vuq::st_NewMark(pzEdge, AX_ATTR_G1_TO_G0_EDGE, false, &pzAttr), AX_RC_BODY,
                                            AX_RC_CREATE, AX_RC_CREATE))
        return iRc;
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0)
        return ax_Fail(acName, AX_RC_ATTACH, "ax_AttachAttribute");
    return 0;
}

int ax_GetInfoG1ToG0Edge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_GetInfoG1ToG0Edge";
    std::vector<AX_ELEMENT*> vpzElement;
    std::vector<int> viType;
    static const vuq::st_MarkReadCodes s_zCodes = {AX_RC_ATTR_TYPE, AX_RC_ILLEGAL_TYPE, AX_RC_RELATED, AX_RC_COUNT,
                                                   AX_RC_ELEMENT_TYPE, "invalid num of elements"};
    if (const int iRc = vuq::st_FailMarkRead(
            acName, vuq::st_ReadMarkElements(pzAttr, AX_ATTR_G1_TO_G0_EDGE, 1, &vpzElement, &viType), s_zCodes))
        return iRc;
    if (viType[0] != AX_TYPE_EDGE)
        return ax_Fail(acName, AX_RC_NOT_EDGE, "invalid element type");
    // Tested only after the checks, so a call with a null ppzEdge still tells whether the
    // attribute is a valid mark.
    if (ppzEdge != nullptr)
        *ppzEdge = vpzElement[0];
    return 0;
}

int ax_GetAllG1ToG0EdgeAttrInBody(_AX_BODY* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    const int iRc = ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_G1_TO_G0_EDGE, pnAttr, papzAttr);
    // Passes on the code of the listing call, where ax_GetAllG1ToG0EdgeInBody turns the same
    // failure into 11.
    if (iRc != 0)
        return ax_Fail("ax_GetAllG1ToG0EdgeAttrInBody", iRc, "ax_GetAllAttributeTypeOwner");
    return 0;
}

int ax_GetAllG1ToG0EdgeInBody(_AX_BODY* pzBody, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    static const char* const acName = "ax_GetAllG1ToG0EdgeInBody";
    if (pnEdge == nullptr || papzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    *papzEdge = nullptr;
    st_ElementArray zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_G1_TO_G0_EDGE, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    // A body without marks is a success, with the count 0 and the array null as set above.
    if (zAttr.Size() <= 0)
        return 0;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(zAttr.Size()), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    *papzEdge = static_cast<AX_ELEMENT**>(pv);
    *pnEdge = zAttr.Size();
    // The array and the full count are already handed out here. If the third of five marks cannot
    // be read, the result is 21 with a count of 5 and only the first two entries filled. An edge
    // with two marks appears twice.
    for (int i = 0; i < zAttr.Size(); ++i)
        if (ax_GetInfoG1ToG0Edge(zAttr[i], &(*papzEdge)[i]) != 0)
            return ax_Fail(acName, 21, "ax_GetInfoG1ToG0Edge");
    return 0;
}
