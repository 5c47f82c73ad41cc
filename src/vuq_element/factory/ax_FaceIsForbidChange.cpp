/*
 * Tells whether a face, or at least one face lying on a trimmed surface, is marked against change.
 * The surface test lists the faces of the surface and puts each to the face test until one is
 * found marked.
 */
#include "vuq_element/factory/ax_FaceIsForbidChange.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_FaceIsForbidChange(AX_ELEMENT* pzFace, int* pbForbid)
{
    return ax_IsElementForbidChange(pzFace, pbForbid, nullptr);
}

int ax_TSurIsForbidChange(AX_ELEMENT* pzTSur, int* pbForbid)
{
    static const char* const acName = "ax_TSurIsForbidChange";
    if (pzTSur == nullptr || pbForbid == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbForbid = 0;
    st_ElementArray zFaces;
    // A surface without faces skips the loop and keeps the answer 0.
    if (ax_GetTSurAllFace(pzTSur, zFaces.Count(), zFaces.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetTSurAllFace");
    for (int i = 0; i < zFaces.Size(); ++i) {
        int bForbid = 0;
        if (ax_FaceIsForbidChange(zFaces[i], &bForbid) != 0)
            return ax_Fail(acName, 12, "ax_FaceIsForbidChange");
        // One marked face settles the answer, so the faces after it are not read.
        if (bForbid == 1) {
            *pbForbid = 1;
            break;
        }
    }
    return 0;
}
