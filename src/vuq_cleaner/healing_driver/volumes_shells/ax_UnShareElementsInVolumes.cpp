/*
 * Runs three passes over a body, faces first, then edges, then vertices, and calls a copying
 * function on each listed element. The caller supplies the three functions, so volumes and shells
 * share st_UnShareElementsInBody. The first failure ends the remaining passes of that body, and
 * copies made before it stay.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInVolumes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/healing_driver/volumes_shells/st_UnShareElementsInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_division/ax_UnShareFaceInVolumes.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/ax_UnShareEdgeInVolumes.h"
#include "vuq_topology/wireframe_faces/ax_UnShareVertexInVolumes.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// iListCode identifies the pass: it is returned when the list fails, and one more when an element
// fails. Faces thus give 11 or 12, edges 21 or 22, vertices 31 or 32.
int st_UnShareList(const char* acName, AX_ELEMENT* pzBody, int iListType, ST_UNSHARE_ELEMENT pf, int iListCode,
                   const char* acFunction)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzBody, iListType, &n, &apz);
    // The elements are collected before the first call of pf, so copies added to the body
    // meanwhile are not visited in this pass.
    const std::vector<AX_ELEMENT*> vpz = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return ax_Fail(acName, iListCode, "ax_GetAllElement");
    for (AX_ELEMENT* pz : vpz) {
        // The signature asks for this flag, but the pass goes on whether or not something was
        // copied.
        int bDone = 0;
        if (pf(pz, &bDone, nullptr, nullptr) != 0)
            return ax_Fail(acName, iListCode + 1, acFunction);
    }
    return 0;
}

} // namespace

int st_UnShareElementsInBody(const char* acName, AX_ELEMENT* pzBody, const StUnShareFunctions& zFunctions)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (const int iRc = st_UnShareList(acName, pzBody, AX_LIST_BODY_FACE, zFunctions.pfFace, 11,
                                           "pzUnShareFaceInVolOrShlFunc"))
            return iRc;
        // The edge list is fetched only now, so it shows the body as the face pass left it.
        if (const int iRc = st_UnShareList(acName, pzBody, AX_LIST_BODY_EDGE, zFunctions.pfEdge, 21,
                                           "pzUnShareEdgeInVolOrShlFunc"))
            return iRc;
        return st_UnShareList(acName, pzBody, AX_LIST_BODY_VERTEX, zFunctions.pfVertex, 31,
                              "pzUnShareVertexInVolOrShlFunc");
    });
}

int ax_UnShareVolumeElementsInBody(AX_ELEMENT* pzBody)
{
    return st_UnShareElementsInBody("ax_UnShareVolumeElementsInBody", pzBody,
                                    {ax_UnShareFaceInVolumes, ax_UnShareEdgeInVolumes, ax_UnShareVertexInVolumes});
}

int ax_UnShareElementsInVolumes()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_UnShareVolumeElementsInBody, 0);
}
