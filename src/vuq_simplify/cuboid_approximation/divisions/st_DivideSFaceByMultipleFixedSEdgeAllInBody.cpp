/*
 * Settles the depth of S-faces from the walls next to them. The body-wide step notes the highest
 * edge and face ids, orders the S-faces by boundary length and hands them one by one to the single
 * S-face routine. That routine gathers the positions its neighbours impose, merges close depths,
 * and then either moves the plane and forces its faces or cuts the faces with a temporary plane.
 * The ids noted at the start are what later tells new edges and faces from old ones, so they must
 * be read before the first cut.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceByMultipleFixedSEdgeAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACWallFaces.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetSFaceForcedPos.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementAccess.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_extension/face_group_intersection/ax_IntersectMultiFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace vuq;

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// The two kinds are compared with the type code of an element and select whose highest id is read;
// the last value is compared with the type of an S-edge.
enum : int { ST_KIND_EDGE = 2, ST_KIND_FACE = 6, ST_SEDGE_SHARP = 0 };

// Any nonzero code raises here, negative ones included. Calls whose negative result means "nothing
// to work on" must therefore test the sign themselves, as the plane data and S-edge box calls
// below do.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

std::vector<AX_ELEMENT*> SLoopsOf(AX_ELEMENT* pzSFace)
{
    return st_Collect("ax_GetSFaceAllSLoop",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSFaceAllSLoop(pzSFace, pn, papz); });
}

std::vector<AX_ELEMENT*> STEdgesOf(AX_ELEMENT* pzSLoop)
{
    return st_Collect("ax_GetSLoopAllSTEdge",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz); });
}

// Whether every edge of a sharp S-edge joins its two faces tangentially, as
// a bend meets its flats. Such a join is no corner: it fixes no plane
// position, and taking it for one moves a wide bend to its inner side. An
// edge that cannot be judged counts as a corner.
bool IsTangentJoin(AX_ELEMENT* pzSEdge)
{
    double adTol[3] = {0, 0, 0};
    double dAngle = 0.0;
    Must(ax_GetTol(adTol), "ax_GetTol");
    Must(ax_GetTolByIndex(3, &dAngle), "ax_GetTolByIndex");
    const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_GetSEdgeAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetSEdgeAllEdge(pzSEdge, pn, papz, nullptr, nullptr, nullptr);
    });
    // Without edges there is nothing to prove the join smooth, so the S-edge stays a corner and
    // can hold a depth.
    if (vEdge.empty())
        return false;
    for (AX_ELEMENT* pzEdge : vEdge) {
        int iConvex = 0, bSmooth = 0;
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int aiSign[2] = {0, 0};
        // A failed check is logged under the name of the routine that asks, and the S-edge then
        // counts as a corner instead of failing the S-face.
        if (ax_CheckConvexConcave2(adTol, dAngle, pzEdge, &iConvex, apzUvc, &bSmooth, aiSign) != 0) {
            ax_ErrorClear("st_GetConstrainingNeighborPlaneInfo", 99, "ax_CheckConvexConcave2", ST_FILE, __LINE__);
            return false;
        }
        // One edge that is not smooth is enough to make the whole S-edge a corner.
        if (bSmooth == 0)
            return false;
    }
    return true;
}

// Sums the ST-edges of every loop, inner loops included, as the sort key of the body-wide step. An
// S-face without faces gets 0 and so comes first in the order.
double BoundaryLength(AX_ELEMENT* pzSFace)
{
    if (KspACAccess::SFaceFaces(pzSFace).empty())
        return 0.0;
    double d = 0.0;
    for (AX_ELEMENT* pzSLoop : SLoopsOf(pzSFace))
        for (AX_ELEMENT* pzSTEdge : STEdgesOf(pzSLoop))
            d = st_AddSTEdgeLength(d, pzSTEdge);
    return d;
}

} // namespace

int st_RemoveAllDivPlane(AX_ELEMENT* pzGroup)
{
    return KxuLogReturn("st_RemoveAllDivPlane", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzGroup);
        // The elements are collected before the loop starts, so deleting faces does not disturb
        // the walk over the group.
        for (AX_ELEMENT* pzElement : st_Collect("ax_GetAttrAllElements", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetAttrAllElements(pzGroup, pn, papz);
             })) {
            char cType = 0;
            // Elements that are not faces, or whose type cannot be read, are passed over without
            // an error.
            if (ax_GetElementType(pzElement, &cType) != 0 || cType != ST_KIND_FACE)
                continue;
            AX_ELEMENT* pzFace = pzElement;
            Must(sp_RemoveFaceAndRelatedEdge(&pzFace), "sp_RemoveFaceAndRelatedEdge");
        }
        return 0;
    });
}

int st_SetNewEdgeAsMovableEdgeAll(_AX_BODY* pzBody, int32_t nMaxEdge, AX_ELEMENT* pzMovableGroup)
{
    static const char* const s_acName = "st_SetNewEdgeAsMovableEdgeAll";
    return KxuLogReturn(s_acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzMovableGroup != nullptr);
        for (AX_ELEMENT* pzEdge : st_List(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, "ax_GetAllElement")) {
            int32_t iId = 0;
            Must(ax_getidx(pzEdge, &iId), "ax_getidx");
            // The limit itself is an old id: with nMaxEdge 12, edge 12 is skipped and edge 13
            // joins.
            if (iId <= nMaxEdge)
                continue;
            if (const int iRc = ax_AttachAttribute(pzEdge, pzMovableGroup))
                ax_ErrorClear(s_acName, iRc, "ax_AttachAttribute", ST_FILE, __LINE__);
        }
        return 0;
    });
}

// Positions are added to the three sets without clearing them, so the caller must pass empty ones.
// The set of the S-face's own axis receives depths, the sets of the other axes receive the
// positions of the walls that gave them.
int st_GetConstrainingNeighborPlaneInfo(AX_ELEMENT* pzSFace, std::set<double> asdNeighborPlanePos[3])
{
    static const char* const s_acName = "st_GetConstrainingNeighborPlaneInfo";
    return KxuLogReturn(s_acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(asdNeighborPlanePos);
        double adPnt[3], adBox[6];
        int a = -1, iSign = 0;
        // An S-face without usable plane data is an error here, whereas the dividing routine
        // returns early for it before calling.
        if (st_GetSFacePlaneData(pzSFace, adPnt, adBox, &a, &iSign) != 0 || a < 0 || a > 2)
            AX_RAISE("GetSFacePlaneData");
        for (AX_ELEMENT* pzSLoop : SLoopsOf(pzSFace))
            for (AX_ELEMENT* pzSTEdge : STEdgesOf(pzSLoop)) {
                AX_ELEMENT* pzSEdge = nullptr;
                Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge), "ax_GetSTEdgeSEdge");
                if (pzSEdge == nullptr || IsMovableSEdge(pzSEdge))
                    continue;
                AX_ELEMENT *pzPartner = nullptr, *pzNeighbor = nullptr;
                if (const int iRc = ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbor)) {
                    ax_ErrorClear(s_acName, iRc, "ax_GetSTEdgeNeighborSFace", ST_FILE, __LINE__);
                    continue;
                }
                if (pzNeighbor == nullptr || IsSFaceOfWallFaceGroup(pzNeighbor))
                    continue;
                double adNPnt[3], adNBox[6];
                int b = -1, iNSign = 0;
                if (const int iRc = st_GetSFacePlaneData(pzNeighbor, adNPnt, adNBox, &b, &iNSign)) {
                    ax_ErrorClear(s_acName, iRc, "st_GetSFacePlaneData", ST_FILE, __LINE__);
                    continue;
                }
                // A neighbour facing the same axis runs parallel to this S-face in the plane data
                // and is no wall that could hold its depth.
                if (b == a || b < 0 || b > 2)
                    continue;
                int eType = -1;
                Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
                if (eType != ST_SEDGE_SHARP || IsTangentJoin(pzSEdge))
                    continue;
                const double dInf = std::numeric_limits<double>::infinity();
                // The box starts inverted, so an axis that was never filled fails the test below
                // instead of giving a false depth.
                double adEBox[6] = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
                const int iBox = st_CalcSEdgeBoundingBox(pzSEdge, adEBox);
                if (iBox > 0)
                    AX_RAISE("st_CalcSEdgeBoundingBox");
                // A negative code or an empty extent skips this S-edge only; a positive code has
                // already raised. The negated comparison also rejects values that are not numbers.
                if (iBox != 0 || !(adEBox[a] <= adEBox[a + 3]))
                    continue;
                // The depth is the centre of the S-edge along the S-face's axis. For a sloping top
                // from z = 1 at the wall x = 3 to z = 2 at the wall x = 0, the depths are 1 and 2,
                // and the line below adds 3 and 0 to the x set.
                asdNeighborPlanePos[a].insert(0.5 * (adEBox[a] + adEBox[a + 3]));
                asdNeighborPlanePos[b].insert(adNPnt[b]);
            }
        return 0;
    });
}

// One depth left after merging moves and forces the S-face, two may split it, and three or more
// leave it as it is. S-faces of a wall face group are not touched at all.
int st_DivideSFaceWithMultipleFixedEdge(AX_ELEMENT** ppzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                        bool bSecondPass)
{
    return KxuLogReturn("st_DivideSFaceWithMultipleFixedEdge", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(ppzSFace);
        AX_CHECK(*ppzSFace != nullptr && pzOpt != nullptr);
        AX_ELEMENT* pzSFace = *ppzSFace;
        if (IsSFaceOfWallFaceGroup(pzSFace))
            return 0;
        double adPnt[3], adBox[6];
        int a = -1, iSign = 0;
        const int iPlane = st_GetSFacePlaneData(pzSFace, adPnt, adBox, &a, &iSign);
        // A positive code is a failure, while a negative one means the S-face has no plane data to
        // adjust and ends the call with 0.
        if (iPlane > 0)
            AX_RAISE("GetSFacePlaneData");
        if (iPlane < 0)
            return 0;
        AX_CHECK(a >= 0 && a < 3);
        const std::vector<AX_ELEMENT*> vFace = KspACAccess::SFaceFaces(pzSFace);
        // A single face without a forced position on this axis is enough to go on. An S-face with
        // no faces keeps the flag true and is left alone.
        bool bAllForced = true;
        for (AX_ELEMENT* pzFace : vFace) {
            double d = 0.0;
            if (GetFaceForcedPositionInSpecifiedAxis(pzFace, a, &d) != 0) {
                bAllForced = false;
                break;
            }
        }
        if (bAllForced)
            return 0;

        std::set<double> asetPos[3];
        Must(st_GetConstrainingNeighborPlaneInfo(pzSFace, asetPos), "st_GetConstrainingNeighborPlaneInfo");
        double adSBox[6];
        Must(st_CalcSFaceBoundingBox(pzSFace, adSBox), "st_CalcSFaceBoundingBox");
        if (asetPos[a].empty())
            return 0;
        const double dNear = pzOpt->m_dFilletParam1;
        std::vector<double> vDepth;
        // The set runs upwards and each depth is compared with the last one kept, so the lowest of
        // a close group stands for it. Depths 1 and 2 stay two with a near distance of 0.01, but
        // become 1 alone with 1.1, since 2 is not above 2.1.
        for (const double v : asetPos[a])
            if (vDepth.empty() || v > vDepth.back() + dNear)
                vDepth.push_back(v);

        if (vDepth.size() == 1) {
            const double v = vDepth[0];
            // A plane already within the near distance is neither moved nor forced: with 0.01 and
            // depth 3, a plane at 2.995 stays, one at 2.8 moves.
            if (std::fabs(adPnt[a] - v) > dNear) {
                adPnt[a] = v;
                // The rounded point goes into the plane data, while the faces are forced to the
                // depth v as it was found.
                Must(st_Round3DCod(pzOpt->m_nTrimmedPlaneOption, adPnt), "st_Round3DCod");
                Must(st_SetSFacePlaneData(pzSFace, adPnt, adBox, a, iSign), "st_SetSFacePlaneData");
                Must(st_SetSFaceForcedPos(pzSFace, a, v), "st_SetSFaceForcedPos");
            }
            return 0;
        }
        if (vDepth.size() != 2 || bSecondPass)
            return 0;
        const int aiInPlane[2] = {st_PlaneUAxis(a), st_PlaneVAxis(a)};
        int u = -1;
        // The cut needs exactly two distinct wall positions along one in-plane axis; the first
        // axis that has them wins, and without one the S-face stays whole.
        for (const int k : aiInPlane)
            if (asetPos[k].size() == 2) {
                u = k;
                break;
            }
        if (u < 0)
            return 0;
        // Walls at x = 0 and x = 3 give the cut at 0.5 * (0 + 3) = 1.5.
        const double m = 0.5 * (*asetPos[u].begin() + *asetPos[u].rbegin());
        AX_ELEMENT* pzPlane = nullptr;
        Must(st_CalcDivPlanePerpendicular2ElementaryPlane(adSBox, u, m, pzOpt->m_nTrimmedPlaneOption, &pzPlane),
             "st_CalcDivPlanePerpendicular2ElementaryPlane");
        AX_CHECK(pzPlane);
        // The group is what finds the cutting plane again after the intersection may have broken
        // it into pieces.
        KelAutoTempElement zGroup;
        if (ax_CreateTempElementGroup(1, &pzPlane, zGroup.GetAddress()) != 0 || zGroup.Get() == nullptr) {
            // Without a group the removal below cannot reach the plane, so it is deleted directly
            // before raising.
            sp_RemoveFaceAndRelatedEdge(&pzPlane);
            AX_RAISE("ax_CreateTempElementGroup");
        }
        // The result is held back instead of raised at once, because raising here would leave the
        // cutting plane in the body.
        const int iCut = ax_IntersectMultiFaces(1, &pzPlane, static_cast<int>(vFace.size()), vFace.data());
        // The plane and its pieces go whatever the cut did.
        const int iRemove = st_RemoveAllDivPlane(zGroup.Get());
        // When both steps failed, the cut is the one reported.
        Must(iCut, "ax_IntersectMultiFaces");
        Must(iRemove, "st_RemoveAllDivPlane");
        return 0;
    });
}

// pzMovableGroup must not be null even when nothing gets split, because the last call checks it
// before looking at any edge.
int st_DivideSFaceByMultipleFixedSEdgeAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                bool bSecondPass, AX_ELEMENT* pzMovableGroup)
{
    static const char* const s_acName = "st_DivideSFaceByMultipleFixedSEdgeAllInBody";
    return KxuLogReturn(s_acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        int32_t nMaxEdge = 0, nMaxFace = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_EDGE, &nMaxEdge), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFace), "ax_GetBodyMaxElementIndex");
        // The list and its lengths are fixed before the loop, so S-faces that arise during it are
        // not visited in this call.
        std::vector<std::pair<double, AX_ELEMENT*>> vSFace;
        for (AX_ELEMENT* pzSFace : st_Collect("ax_GetBodyAllSFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetBodyAllSFace(reinterpret_cast<AX_ELEMENT*>(pzBody), pn, papz);
             }))
            vSFace.emplace_back(BoundaryLength(pzSFace), pzSFace);
        // Only the lengths are compared and the sort is stable, so S-faces of equal length keep
        // the order in which the body lists them.
        std::stable_sort(vSFace.begin(), vSFace.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        // A failure on one S-face is logged and the rest are still processed; the step itself can
        // then still return 0.
        for (auto& z : vSFace)
            if (const int iRc = st_DivideSFaceWithMultipleFixedEdge(&z.second, pzOpt, bSecondPass))
                ax_ErrorClear(s_acName, iRc, "st_DivideSFaceWithMultipleFixedEdge", ST_FILE, __LINE__);
        // New edges and faces get their attributes before the new edges join the movable group; a
        // failure here ends the step with no edge added.
        Must(st_HandleAttributesOfAllNewEntitiesInBody(pzBody, pzOpt, nMaxEdge, nMaxFace, false),
             "st_HandleAttributesOfAllNewEntitiesInBody");
        Must(st_SetNewEdgeAsMovableEdgeAll(pzBody, nMaxEdge, pzMovableGroup), "st_SetNewEdgeAsMovableEdgeAll");
        return 0;
    });
}
