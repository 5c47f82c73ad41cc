/*
 * Walks the seam list and hands each seam edge its start and end vertex, stopping at the first
 * failure with the edges before it already attached.
 */
#include "vuq_seam/sm_AttachVertexToNewEdge.h"

#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sm_AttachVertexToNewEdge(SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sm_AttachVertexToNewEdge";
    if (pzList == nullptr)
        return ax_Fail(NAME, 10, "argument is invalid !");
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        if (ax_AttachVertexToEdge(p->pzSeamEdge, p->pzStartVertex, p->pzEndVertex) != 0)
            return ax_Fail(NAME, 10, "ax_AttachVertexToEdge");
    return 0;
}
