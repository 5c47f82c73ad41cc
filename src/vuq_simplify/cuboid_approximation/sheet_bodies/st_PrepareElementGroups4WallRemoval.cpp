/*
 * Sorts the faces of an approximated body into wall planes and other faces and hands them on as
 * temporary element groups, together with the free edges of the wall planes. One pass over the
 * faces fills three plain lists, and groups are made only after it, from the lists that are not
 * empty. The wall group is marked as such once it exists. A failed group creation or marking ends
 * the run with 99, while a failed edge collection only gives a warning.
 */
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_PrepareElementGroups4WallRemoval.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// Raises on any code but 0, which leaves the guarded lambda at once, so the steps after a failed
// call do not run.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

} // namespace

int st_CollectFreeEdgeOfFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvEdge)
{
    return KxuLogReturn("st_CollectFreeEdgeOfFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pvEdge != nullptr);
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectAllEdgeInFace(pzFace, pn, papz);
        });
        for (AX_ELEMENT* pzEdge : vEdge) {
            const std::vector<AX_ELEMENT*> vFace = st_Collect(
                "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
            // An edge between two faces lists both and is left out; an edge on the open border of
            // the sheet lists one.
            if (vFace.size() == 1)
                pvEdge->push_back(pzEdge);
        }
        return 0;
    });
}

int st_PrepareElementGroups4WallRemoval(_AX_BODY* pzApxBody, _AX_BODY*,
                                        AX_ELEMENT** ppzSheetBoundaryEdgeGroupOfWall, AX_ELEMENT** ppzOtherFaceGroup,
                                        AX_ELEMENT** ppzWallPlaneGroup)
{
    const char* const acName = "st_PrepareElementGroups4WallRemoval";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(ppzSheetBoundaryEdgeGroupOfWall);
        *ppzSheetBoundaryEdgeGroupOfWall = nullptr;
        // The edge group output is already null here, so it is defined even when this check fails.
        // The other two outputs are not reset, so the caller has to set them beforehand to be able
        // to tell that no group was made.
        AX_CHECK(pzApxBody != nullptr && ppzOtherFaceGroup != nullptr && ppzWallPlaneGroup != nullptr);
        const std::vector<AX_ELEMENT*> vFace =
            st_List(reinterpret_cast<AX_ELEMENT*>(pzApxBody), AX_LIST_BODY_FACE, "ax_GetAllElement");
        std::vector<AX_ELEMENT*> vEdge, vOther, vWall;
        for (AX_ELEMENT* pzFace : vFace) {
            if (!IsPlane4WallFace(pzFace)) {
                vOther.push_back(pzFace);
                continue;
            }
            // The face still joins the wall list after a failure, and edges appended before it
            // stay in the edge list.
            if (const int iRc = st_CollectFreeEdgeOfFace(pzFace, &vEdge))
                ax_Warn(acName, iRc, "st_CollectFreeEdgeOfFace");
            vWall.push_back(pzFace);
        }
        if (!vEdge.empty())
            Must(ax_CreateTempElementGroup(static_cast<int>(vEdge.size()), vEdge.data(),
                                           ppzSheetBoundaryEdgeGroupOfWall),
                 "ax_CreateTempElementGroup");
        if (!vOther.empty())
            Must(ax_CreateTempElementGroup(static_cast<int>(vOther.size()), vOther.data(), ppzOtherFaceGroup),
                 "ax_CreateTempElementGroup");
        if (!vWall.empty()) {
            Must(ax_CreateTempElementGroup(static_cast<int>(vWall.size()), vWall.data(), ppzWallPlaneGroup),
                 "ax_CreateTempElementGroup");
            Must(MarkWallFacePlaneGroup(*ppzWallPlaneGroup), "MarkWallFacePlaneGroup");
        }
        return 0;
    });
}
