/*
 * Gathers the edges of a set of faces and tests them in turn, stopping at the first short one with
 * a refusal; the single-face form runs the same path.
 */
#include "vuq_cleaner/healing_driver/ax_DeleteShortCrvInFaces.h"

#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_DeleteShortCrvInFaces(int nFace, AX_ELEMENT* const* apzFace, int bClean, int iEndPointMode, int bUseUv3d,
                             int iMode)
{
    static const char* const acName = "ax_DeleteShortCrvInFaces";
    (void)bClean;
    // A count of 0 may come with a null array; a negative count may not.
    if (nFace < 0 || (nFace > 0 && apzFace == nullptr))
        return ax_Fail(acName, 1, "NULL input");
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFaces(nFace, apzFace, &nEdge, zEdge.Out()) != 0)
        return ax_Fail(acName, 20, "ax_CollectAllEdgeInFaces");
    for (int i = 0; i < nEdge; ++i) {
        int bShort = 0;
        // Edges after the first short one stay untested: if the second of three is short, a
        // failure on the third is not reported.
        if (ax_CheckShortEdgeForRemoval(zEdge[static_cast<size_t>(i)], iEndPointMode, bUseUv3d, iMode, &bShort,
                                        nullptr) != 0)
            return ax_Fail(acName, 21, "ax_CheckShortEdgeForRemoval");
        if (bShort != 0)
            return AX_NOT_AVAILABLE(acName);
    }
    // Also reached when the faces yield no edges at all.
    return 0;
}

int ax_DeleteShortCrvInFace(AX_ELEMENT* pzFace, int bClean, int iEndPointMode, int bUseUv3d, int iMode)
{
    if (pzFace == nullptr)
        return ax_Fail("ax_DeleteShortCrvInFace", 1, "NULL input");
    // The parameter's own address serves as a one-element array, so later errors carry the plural
    // function's name.
    return ax_DeleteShortCrvInFaces(1, &pzFace, bClean, iEndPointMode, bUseUv3d, iMode);
}
