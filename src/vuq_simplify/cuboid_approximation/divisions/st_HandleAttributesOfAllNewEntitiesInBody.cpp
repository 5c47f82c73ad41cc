/*
 * Brings the attributes of a body up to date after a division, first over its edges and then over
 * its faces. New faces are told apart by their id alone, so nMaxFace has to be read before the
 * division starts.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

namespace {

enum : int { ST_LIST_BODY_EDGE = 9, ST_LIST_BODY_FACE = 12 };

// A face whose id cannot be read counts as old.
bool st_IsNewFace(AX_ELEMENT* pzFace, int32_t nMaxFace)
{
    int32_t iId = 0;
    return ax_getidx(pzFace, &iId) == 0 && iId > nMaxFace;
}

} // namespace

int st_HandleAttributesOfAllNewEntitiesInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION*, int32_t,
                                              int32_t nMaxFace, bool bClearForcedPos)
{
    return KXU_GUARD_RC("st_HandleAttributesOfAllNewEntitiesInBody", 99, [&] {
        AX_CHECK(pzBody != nullptr);
        AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        qfarr::ElementList zEdge;
        if (ax_GetAllElement(pzBodyElement, ST_LIST_BODY_EDGE, &zEdge.n, zEdge.a.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        for (int i = 0; i < zEdge.Count(); ++i) {
            qfarr::ElementList zFace;
            if (ax_GetEdgeAllFace(zEdge.a[i], &zFace.n, zFace.a.Out()) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // Both neighbours must be new: with nMaxFace = 40 an edge between faces 41 and 42 is
            // marked, one between 40 and 41 is not. An edge with one face, or with more than two,
            // is left alone.
            if (zFace.Count() == 2 && st_IsNewFace(zFace.a[0], nMaxFace) && st_IsNewFace(zFace.a[1], nMaxFace))
                ax_MarkEdgeAsSEdge(zEdge.a[i]);
        }
        qfarr::ElementList zFace;
        if (ax_GetAllElement(pzBodyElement, ST_LIST_BODY_FACE, &zFace.n, zFace.a.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        for (int i = 0; i < zFace.Count(); ++i) {
            AX_ELEMENT* const pzFace = zFace.a[i];
            if (!st_IsNewFace(pzFace, nMaxFace))
                continue;
            // Old faces were skipped above, so their plane data and face ids stay valid. The
            // forced position is given up just for constrained faces, and only if the caller asked
            // for it.
            st_ClearFacePlaneData(pzFace);
            st_ClearFaceFaceIdInApxBody(pzFace);
            if (bClearForcedPos && IsConstrainedFace(pzFace))
                ClearFaceForcedPosition(pzFace);
        }
        return 0;
    });
}
