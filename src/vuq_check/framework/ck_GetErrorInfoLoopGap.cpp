/*
 * Takes a loop gap record apart into its face, the vertices and edges at the two sides of the gap,
 * and the gap value. The related elements are checked for number, order and type before any output
 * is written. The loop is not stored in the record but found from the face and the first edge.
 * Every output may be null and is then skipped.
 */
#include "vuq_check/framework/ck_ErrorRecordOfLoopGap.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// A null element or one whose type cannot be read counts as a mismatch, so callers need no
// separate error path.
bool IsOfType(AX_ELEMENT* pzElement, char cWanted)
{
    char cType = 0;
    return pzElement != nullptr && ax_GetElementType(pzElement, &cType) == 0 && cType == cWanted;
}

}  // namespace

int ck_GetErrorInfoLoopGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, AX_ELEMENT* apzVertex[2], AX_ELEMENT* apzEdge[2],
                           double* pdGap)
{
    static const char* const acName = "ck_GetErrorInfoLoopGap";
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != AX_CHECK_LOOP_GAP)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    int nRelated = 0;
    KutAxBlock<AX_ELEMENT*> zRelated;
    if (ax_GetAttrAllElements(pzAttr, &nRelated, zRelated.Out()) != 0)
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    // The order is face, vertex, edge, then up to two more for the second side, which gives three
    // to five elements.
    if (nRelated < 3 || nRelated > 5 || zRelated.Get() == nullptr)
        return ax_Fail(acName, 22, "Illegal related element!");
    AX_ELEMENT* pzFace = zRelated[0];
    if (!IsOfType(pzFace, AX_TYPE_FACE))
        return ax_Fail(acName, 23, "Illegal related element!");
    // Both places start with the same element, because the record leaves out a second one that
    // equals the first. The elements F, V1, E1, E2 give the vertices V1, V1 and the edges E1, E2.
    AX_ELEMENT* apzV[2] = {zRelated[1], zRelated[1]};
    AX_ELEMENT* apzE[2] = {zRelated[2], zRelated[2]};
    if (!IsOfType(apzV[0], AX_TYPE_VERTEX))
        return ax_Fail(acName, 24, "Illegal related element!");
    if (!IsOfType(apzE[0], AX_TYPE_EDGE))
        return ax_Fail(acName, 25, "Illegal related element!");
    if (nRelated == 4) {
        // The one element of the second place that differs from the first.
        if (IsOfType(zRelated[3], AX_TYPE_VERTEX))
            apzV[1] = zRelated[3];
        else if (IsOfType(zRelated[3], AX_TYPE_EDGE))
            apzE[1] = zRelated[3];
        else
            return ax_Fail(acName, 26, "Illegal related element!");
    } else if (nRelated == 5) {
        // With five elements both differ, and their order is fixed: vertex, then edge.
        apzV[1] = zRelated[3];
        apzE[1] = zRelated[4];
        if (!IsOfType(apzV[1], AX_TYPE_VERTEX))
            return ax_Fail(acName, 27, "Illegal related element!");
        if (!IsOfType(apzE[1], AX_TYPE_EDGE))
            return ax_Fail(acName, 28, "Illegal related element!");
    }
    if (ppzLoop != nullptr) {
        *ppzLoop = nullptr;
        // A lookup that succeeds but finds no loop is treated as a failure too.
        if (ax_GetLoopFromFaceAndEdge(pzFace, apzE[0], ppzLoop) != 0 || *ppzLoop == nullptr)
            return ax_Fail(acName, 29, "ax_GetLoopFromFaceAndEdge");
    }
    if (apzVertex != nullptr) {
        apzVertex[0] = apzV[0];
        apzVertex[1] = apzV[1];
    }
    if (apzEdge != nullptr) {
        apzEdge[0] = apzE[0];
        apzEdge[1] = apzE[1];
    }
    if (pdGap == nullptr)
        return 0;
    int nData = 0;
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
        return ax_Fail(acName, 31, "ax_GetAttrDataLen");
    if (nData != 1)
        return ax_Fail(acName, 32, "Illegal attribute data");
    KutAxBlock<char> zText;
    // The null test has to come before the parse. Text that does not start with a number converts
    // nothing and ends in 33.
    if (ax_GetAttrData(pzAttr, 0, zText.Out()) != 0 || zText.Get() == nullptr ||
        mog_sscanf(zText.Get(), "%lf", pdGap) != 1)
        return ax_Fail(acName, 33, "ax_GetAttrData");
    return 0;
}
