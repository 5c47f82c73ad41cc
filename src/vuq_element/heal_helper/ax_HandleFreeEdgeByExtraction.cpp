/*
 * Marks edges with an attribute that has no content and finds the marked edges of a body again.
 * Marking first creates the attribute in the edge's body and then attaches it. The way back starts
 * from the body: its attributes of the type are collected, and each is resolved to the one element
 * it is related to, which must be an edge.
 */
#include "vuq_element/heal_helper/ax_HandleFreeEdgeByExtraction.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_AttributeArray.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// The body's marks without empty slots; false when the list fails.
bool st_Marks(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pv)
{
    // Both body queries collect through this helper, so they see the same marks. Entries are
    // appended, and both callers pass an empty vector.
    st_ElementArray zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION, zAttr.Count(), zAttr.Out()) != 0)
        return false;
    for (int i = 0; i < zAttr.Size(); ++i)
        if (zAttr[i] != nullptr)
            pv->push_back(zAttr[i]);
    return true;
}

} // namespace

int ax_MarkFreeEdgeByExtraction(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_MarkFreeEdgeByExtraction";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzAttr = nullptr;
    const vuq::st_NewMarkStep eStep = vuq::st_NewMark(pzEdge, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION, true, &pzAttr);
    // A missing body gives the same code 1 as a null edge, and a failed id lookup the same 11 as a
    // failed creation.
    if (eStep != vuq::st_NewMarkStep::None)
        return vuq::st_FailNewMark(acName, eStep, 1, 11, 11);
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0) {
        // A mark related to nothing would be listed as an unresolvable one.
        if (ax_delatr(&pzAttr) != 0)
            ax_Warn(acName, 0, "ax_delatr");
        return ax_Fail(acName, 12, "ax_AttachAttribute");
    }
    return 0;
}

int ax_GetInfoFreeEdgeByExtractionAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_GetInfoFreeEdgeByExtractionAttr";
    if (pzAttr == nullptr || ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzEdge = nullptr;
    // The output is already null here, so it stays null on every failure that follows.
    std::vector<AX_ELEMENT*> vElement;
    std::vector<int> vType;
    const vuq::st_MarkStep eStep =
        vuq::st_ReadMarkElements(pzAttr, AX_ATTR_TYPE_FREE_EDGE_BY_EXTRACTION, 1, &vElement, &vType);
    if (eStep != vuq::st_MarkStep::None)
        return vuq::st_FailMarkRead(acName, eStep, {11, 12, 21, 22, 23, "invalid num of elements"});
    // The read above demanded exactly one element, so slot 0 exists in both vectors.
    if (vType[0] != AX_TYPE_EDGE)
        return ax_Fail(acName, 24, "invalid element type");
    *ppzEdge = vElement[0];
    return 0;
}

int ax_GetAllFreeEdgeByExtractionAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "ax_GetAllFreeEdgeByExtractionAttrInBody";
    if (pzBody == nullptr || pnAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnAttr = 0;
    std::vector<AX_ELEMENT*> v;
    if (!st_Marks(pzBody, &v))
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    // The marks are not resolved here, so one that leads to no edge is listed too.
    return vuq::st_HandOutAttributes(acName, v, pnAttr, papzAttr);
}

int ax_GetAllFreeEdgeByExtractionInBody(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    static const char* const acName = "ax_GetAllFreeEdgeByExtractionInBody";
    // Unlike the query for the marks, this one requires the array pointer.
    if (pzBody == nullptr || pnEdge == nullptr || papzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    *papzEdge = nullptr;
    std::vector<AX_ELEMENT*> vMark;
    if (!st_Marks(pzBody, &vMark))
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    // Leaves the 0 and null set above and avoids allocating a block for zero entries.
    if (vMark.empty())
        return 0;
    st_ElementArray zEdge;
    if (!zEdge.Allocate(static_cast<int>(vMark.size())))
        return ax_Fail(acName, 12, "ax_calloc");
    // Counts resolved marks only, so the array has no gaps: with three marks and the second
    // unresolvable, slots 0 and 1 are filled and the count is 2. If none resolves, the count is 0
    // but the block is still handed out, so free it by pointer, not by count.
    int nEdge = 0;
    // Edges are not compared with each other, so an edge carrying two marks is listed twice.
    for (AX_ELEMENT* pzMark : vMark) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetInfoFreeEdgeByExtractionAttr(pzMark, &pzEdge) != 0) {
            ax_Warn(acName, 0, "ax_GetInfoFreeEdgeByExtractionAttr");
            continue;
        }
        zEdge.Get()[nEdge++] = pzEdge;
    }
    *pnEdge = nEdge;
    *papzEdge = zEdge.Detach();
    return 0;
}
