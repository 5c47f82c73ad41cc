/*
 * Cuts the faces of one plane along boxes that lie in it. The first entry point finds the faces by
 * index, merges the neighbour boxes until their number settles and passes two or more of them on.
 * The second raises temporary wall faces for each box, intersects them with the plane's faces and
 * removes the walls again. New elements are recognised by index: the highest index is read before
 * and after the steps that create them, so these readings must keep their places.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneBreaking.h"

#include "vuq_simplify/cuboid_approximation/edges_walls/KspACWallFaces.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspAC2DBoxes.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_extension/face_group_intersection/ax_IntersectMultiFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

enum : int { ST_KIND_EDGE = 2, ST_KIND_FACE = 6 };

// For steps the work cannot go on without: a nonzero result raises under the callee's name and the
// entry point returns 99. Failures that cost just one box or face go to ax_Warn instead.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// A failed search and a missing face both give null, so callers can run through a range of indices
// and pass over the gaps that removed faces leave.
AX_ELEMENT* st_FindFace(_AX_BODY* pzBody, int32_t iIndex)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iIndex, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

// Works on its own copy of the pointer. The caller's pointer is not reset and must not be used
// afterwards.
void st_Remove(AX_ELEMENT* pzFace)
{
    // Its result is not read: a face that stays is only a wall left over.
    sp_RemoveFaceAndRelatedEdge(&pzFace);
}

} // namespace

int st_BreakPlaneByNeighborPlane(_AX_BODY* pzBody, _AX_BODY* pzSecondBody, int eAxis,
                                 const std::set<int32_t>& setFaceIndex, const double adPlanePnt[3],
                                 const ST_2D_BOX& zPlaneBox, const std::vector<ST_2D_BOX>& vNeighborBox,
                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_BreakPlaneByNeighborPlane", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr && adPlanePnt != nullptr);
        std::vector<AX_ELEMENT*> vFace;
        // An index without a face is passed over, so fewer faces than indices, or none, may go to
        // the cut.
        for (int32_t iIndex : setFaceIndex)
            if (AX_ELEMENT* pzFace = st_FindFace(pzBody, iIndex))
                vFace.push_back(pzFace);
        std::vector<ST_2D_BOX> vCurrent = vNeighborBox;
        std::vector<ST_2D_BOX> vMerged = vCurrent;
        // Merged boxes may touch others in turn, so the result is merged again until a round
        // leaves the count unchanged. Four boxes that go to 3, then 2, then 2 stop in the third
        // round. The number of input boxes limits the rounds; with no neighbours the loop does not
        // run and vMerged stays empty.
        for (size_t n = 0; n < vNeighborBox.size(); ++n) {
            vMerged.clear();
            Must(st_Merge2DBox(zPlaneBox, vCurrent, 2.0 * pzOpt->m_dTolGap, pzOpt->m_dParamB, &vMerged),
                 "st_Merge2DBox");
            if (vMerged.size() == vCurrent.size())
                break;
            vCurrent = vMerged;
        }
        // A single box has nothing to be parted from, so the plane stays whole.
        if (vMerged.size() >= 2)
            Must(st_BreakPlaneByMergedBox(pzBody, pzSecondBody, eAxis, static_cast<int>(vFace.size()), vFace.data(),
                                          adPlanePnt, vMerged, pzOpt),
                 "st_BreakPlaneByMergedBox");
        return 0;
    });
}

int st_BreakPlaneByMergedBox(_AX_BODY* pzBody, _AX_BODY*, int eAxis, int nFace, AX_ELEMENT* const* apzFace,
                             const double adPlanePnt[3], const std::vector<ST_2D_BOX>& vMergedBox,
                             const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    const char* const acName = "st_BreakPlaneByMergedBox";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr && adPlanePnt != nullptr);
        // A null array is accepted with a count of 0, since data() of an empty vector may be null.
        AX_CHECK(nFace <= 0 || apzFace != nullptr);
        const double d = pzOpt->m_dParamC + pzOpt->m_dTolDeviation;
        AX_ELEMENT* pzBodyElem = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // The highest face index before any wall exists; faces above it come from the wall making.
        int32_t nMaxFacePre = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFacePre), "ax_GetBodyMaxElementIndex");
        std::vector<AX_ELEMENT*> vWall;
        for (const ST_2D_BOX& zBox : vMergedBox) {
            int nWall = 0;
            AX_ELEMENT* apzWall[4] = {nullptr, nullptr, nullptr, nullptr};
            const int iRc = st_CalcWallFace4Box(pzBodyElem, eAxis, zBox.data(), adPlanePnt, d, &nWall, apzWall);
            // A box whose walls fail is left out, and the plane is still cut along the others.
            if (iRc != 0) {
                ax_Warn(acName, iRc, "st_CalcWallFace4Box");
                continue;
            }
            for (int k = 0; k < nWall && k < 4; ++k)
                vWall.push_back(apzWall[k]);
        }
        // Walls are remembered by index because the steps after the cut look them up again in the
        // body rather than through vWall.
        std::set<int32_t> setWall;
        for (AX_ELEMENT* pzWall : vWall) {
            int32_t iIndex = 0;
            if (ax_getidx(pzWall, &iIndex) == 0)
                setWall.insert(iIndex);
            // The pieces of the wall keep its index as their identification.
            ax_SetIndexAsIdentification(pzWall);
        }
        // The walls stand on a rectangle face of their own, parallel to the
        // plane and inside the body: left there it would be a stray face
        // with free edges, so it goes before the cut.
        int32_t nMaxFaceWalls = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFaceWalls), "ax_GetBodyMaxElementIndex");
        // With 20 as the highest index before and walls 22 to 25, face 21 is the one removed.
        for (int32_t j = nMaxFacePre + 1; j <= nMaxFaceWalls; ++j)
            if (setWall.count(j) == 0)
                if (AX_ELEMENT* pzFace = st_FindFace(pzBody, j))
                    st_Remove(pzFace);
        // Read after the walls are made and before the cut, so that higher indices mark what the
        // cut creates.
        int32_t nMaxEdge0 = 0, nMaxFace0 = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_EDGE, &nMaxEdge0), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFace0), "ax_GetBodyMaxElementIndex");
        Must(ax_IntersectMultiFaces(static_cast<int>(vWall.size()), vWall.data(), nFace, apzFace),
             "ax_IntersectMultiFaces");
        // Walls still present under their own index go first; pieces with a new index are caught
        // in the loop below.
        for (int32_t iIndex : setWall)
            if (AX_ELEMENT* pzFace = st_FindFace(pzBody, iIndex))
                st_Remove(pzFace);
        int32_t nMaxFace1 = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFace1), "ax_GetBodyMaxElementIndex");
        // Sorts the new faces into wall pieces and plane pieces. With 25 as the highest index
        // before the cut and 22 a wall, a new face 26 with stored id 22 is removed, while a face
        // 27 with stored id 9 is marked as a divided face.
        for (int32_t j = nMaxFace0 + 1; j <= nMaxFace1; ++j) {
            AX_ELEMENT* pzFace = st_FindFace(pzBody, j);
            if (pzFace == nullptr)
                continue;
            int32_t iIndex = 0;
            Must(ax_getidx(pzFace, &iIndex), "ax_getidx");
            if (setWall.count(iIndex) != 0) {
                st_Remove(pzFace);
                continue;
            }
            int32_t iStored = 0;
            // A face whose stored id cannot be read counts as a piece of the plane and is kept.
            if (ax_GetElementStoredId(pzFace, &iStored) == 0 && setWall.count(iStored) != 0) {
                st_Remove(pzFace);
                continue;
            }
            if (const int iRc = MarkDividedFace4GapKeeping(pzFace))
                ax_Warn(acName, iRc, "MarkDividedFace4GapKeeping");
        }
        // Comes last, when the removal of wall pieces is done, and gets the edge and face limits
        // from before the cut to tell new elements from old.
        Must(st_HandleAttributesOfAllNewEntitiesInBody(pzBody, pzOpt, nMaxEdge0, nMaxFace0, false),
             "st_HandleAttributesOfAllNewEntitiesInBody");
        return 0;
    });
}
