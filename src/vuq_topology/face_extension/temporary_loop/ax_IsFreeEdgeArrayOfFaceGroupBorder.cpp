/*
 * Answers an all-or-nothing question by testing one edge at a time; the answer is cleared first,
 * so a failed test leaves 0.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_IsFreeEdgeArrayOfFaceGroupBorder.h"

#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_IsFreeEdgeArrayOfFaceGroupBorder(int nEdge, AX_ELEMENT* const* apzEdge, int* pbAll)
{
    static const char* const acName = "ax_IsFreeEdgeArrayOfFaceGroupBorder";
    if (pbAll == nullptr || (nEdge > 0 && apzEdge == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAll = 0;
    // With nEdge 0 the loop does not run and the answer is 1.
    for (int i = 0; i < nEdge; ++i) {
        int bMarked = 0;
        if (ax_IsEdgeOfFaceGroupBorder(apzEdge[i], &bMarked, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_IsEdgeOfFaceGroupBorder");
        if (!bMarked)
            return 0;
    }
    *pbAll = 1;
    return 0;
}
