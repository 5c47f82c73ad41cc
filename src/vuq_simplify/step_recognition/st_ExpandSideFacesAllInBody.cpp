/*
 * Grows the recorded faces of general steps by neighbouring fringe and fillet faces, and supplies
 * loop and edge-pair helpers for step boundaries. For one step, the wall and two side lists are
 * read from its attribute, the wall boundary is walked for fringe faces of fitting convexity,
 * bordering fillet faces join them, and the additions are written back. Separate helpers turn face
 * sets into temporary boundary loops, gather nearly parallel opposite uvc pairs from loops, and
 * map the uvcs of a loop to STEdges. The larger bodies run inside a guard that yields a return
 * code, so the yes/no tests read a nonzero code as no.
 */
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/step_recognition/st_UvcAtSideOfFaces.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"
#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

// How far (model units) a fringe face may reach past an end plane.
const double END_PLANE_ALLOWANCE = 0.2;
const double PI = 3.14159265358979323846;

// Copies the pointers into a vector, so the elements themselves stay shared with the model. A null
// array or a count of zero or less gives an empty vector, which lets callers loop over query
// results without checking them first.
std::vector<AX_ELEMENT*> st_Vec(int n, AX_ELEMENT** apz)
{
    return std::vector<AX_ELEMENT*>(apz, apz + (apz != nullptr && n > 0 ? n : 0));
}

// A failing query raises instead of answering no, so this must be called where a guard surrounds
// it.
bool st_ShareEdge(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
{
    int nEdge = 0;
    StAxArrayHolder<AX_ELEMENT*> zEdge;
    if (ax_GetFaceFaceCommonEdges(pzA, pzB, &nEdge, &zEdge.p) != 0)
        AX_RAISE("ax_GetFaceFaceCommonEdges");
    return nEdge > 0;
}

// An empty group gives false. Callers that want an empty group to mean no restriction have to test
// for that themselves.
bool st_ShareEdgeWithAny(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vpzGroup)
{
    return std::any_of(vpzGroup.begin(), vpzGroup.end(), [&](AX_ELEMENT* p) { return st_ShareEdge(pzFace, p); });
}

// The boundary loops of the faces as edge lists.
std::vector<std::vector<AX_ELEMENT*>> st_BoundaryEdgeLoops(std::vector<AX_ELEMENT*> vpzFace)
{
    // The face vector is taken by value because the query wants a non-const pointer array. The
    // query hands back a loop count, a size for each loop, and an array of edge arrays.
    int nLoop = 0;
    StAxArrayHolder<int> zSize;
    AX_ELEMENT*** appzLoop = nullptr;
    if (ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nLoop, &zSize.p,
                                           &appzLoop) != 0)
        AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
    // The outer array and each inner array are separate allocations, so each gets its own holder.
    // The inner ones are handed to their holders before any edges are copied, so an exception
    // during the copying does not lose them.
    const StAxArrayHolder<AX_ELEMENT**> zLoops(appzLoop);
    std::vector<StAxArrayHolder<AX_ELEMENT*>> vzLoop(appzLoop != nullptr && nLoop > 0 ? nLoop : 0);
    for (size_t i = 0; i < vzLoop.size(); ++i)
        vzLoop[i].p = appzLoop[i];
    std::vector<std::vector<AX_ELEMENT*>> vv;
    for (size_t i = 0; i < vzLoop.size(); ++i)
        vv.push_back(st_Vec(zSize.p != nullptr ? zSize.p[i] : 0, vzLoop[i].p));
    return vv;
}

// The convexity of an edge for the fringe walk: 1 convex, -1 concave, 0
// neither.
int st_EdgeConvexity(const double adTol[3], AX_ELEMENT* pzEdge, bool* pbFailed)
{
    // Failure is reported through pbFailed because the returned 0 already means neither convex nor
    // concave, and the caller warns only on a real failure.
    int iConvex = 0, bSmooth = 0;
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int aiSign[2] = {0, 0};
    *pbFailed = ax_CheckConvexConcave2(adTol, -1.0, pzEdge, &iConvex, apzUvc, &bSmooth, aiSign) != 0;
    if (*pbFailed)
        return 0;
    // A smooth edge has no convexity of its own, so the two signs decide if they agree and are not
    // zero. For example, signs 1 and 1 give 1, while 1 and -1 leave the result at 0.
    if (iConvex == 0 && bSmooth != 0 && aiSign[0] != 0 && aiSign[0] == aiSign[1])
        return aiSign[0];
    return iConvex;
}

} // namespace

// Steps are handled one by one, and a step that fails is warned about and passed over. The result
// is therefore 0 even when some steps could not be expanded; only a failure to list the steps
// makes the call fail.
int st_ExpandSideFacesAllInBody(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "st_ExpandSideFacesAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nStep = 0;
        StAxArrayHolder<AX_ELEMENT*> zStep;
        if (sp_GetAllGeneralStepAttrInBody(pzBody, &nStep, &zStep.p) != 0)
            AX_RAISE("sp_GetAllGeneralStepAttrInBody");
        for (AX_ELEMENT* pzStep : st_Vec(nStep, zStep.p))
            if (const int iRc = st_ExpandFacesOfGeneralStepWithFringe(pzStep, iMode))
                ax_Warn(acName, iRc, "st_ExpandFacesOfGeneralStepWithFringe");
        return 0;
    });
}

// The two bits of iMode are independent and may both be set. Both parts work on the lists read
// here at the start, so the wall part does not see side faces that the side part has just appended
// to the attribute.
int st_ExpandFacesOfGeneralStepWithFringe(AX_ELEMENT* pzStep, int iMode)
{
    static const char* const acName = "st_ExpandFacesOfGeneralStepWithFringe";
    return KXU_GUARD_RC(acName, 99, [&] {
        int anFace[3] = {0, 0, 0};
        StAxArrayHolder<AX_ELEMENT*> azFace[3];
        if (sp_GetInfoGeneralStepAttr(pzStep, &anFace[0], &azFace[0].p, &anFace[1], &azFace[1].p, &anFace[2],
                                      &azFace[2].p, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoGeneralStepAttr");
        // Slot 0 holds the walls, and slots 1 and 2 hold the faces of side 0 and side 1. The same
        // side index k later picks the wanted convexity and the side that is written to.
        std::vector<AX_ELEMENT*> vpzWall = st_Vec(anFace[0], azFace[0].p);
        const std::vector<AX_ELEMENT*> avpzSide[2] = {st_Vec(anFace[1], azFace[1].p), st_Vec(anFace[2], azFace[2].p)};
        if ((iMode & ST_EXPAND_SIDES) != 0) {
            // azSide holds what a side is known to consist of, and azAdded only what this call
            // found. They are kept apart because the additions alone are appended to the attribute
            // at the end.
            st_ElementIdSet azSide[2], azAdded[2];
            for (int k = 0; k < 2; ++k)
                azSide[k].insert(avpzSide[k].begin(), avpzSide[k].end());
            // Each boundary loop of the walls is walked once for each side. A loop that fails
            // costs only its own contribution, so it is warned about and the other loops still
            // count.
            if (!vpzWall.empty())
                for (std::vector<AX_ELEMENT*>& vpzEdge : st_BoundaryEdgeLoops(vpzWall))
                    for (int k = 0; k < 2; ++k)
                        if (const int iRc = st_CollectAdditionalSideFaceAroundLoop(
                                static_cast<int>(vpzWall.size()), vpzWall.data(), static_cast<int>(vpzEdge.size()),
                                vpzEdge.data(), azSide[k], k, &azAdded[k]))
                            ax_Warn(acName, iRc, "st_CollectAdditionalSideFaceAroundLoop");
            for (int k = 0; k < 2; ++k) {
                // The fringe faces join the side before the fillet search, so a fillet that
                // borders only a fringe face is found as well. The search adds to azAdded without
                // clearing it, which keeps the fringe faces in the list to be written.
                azSide[k].insert(azAdded[k].begin(), azAdded[k].end());
                if (const int iRc = st_AppendFilletFaceAroundFaces(AX_SP_GENERAL_STEP, azSide[k], &azAdded[k]))
                    ax_Warn(acName, iRc, "st_AppendFilletFaceAroundFaces");
            }
            // Writing starts after both sides have been collected, so the searches above see the
            // step attributes as they were before this expansion.
            for (int k = 0; k < 2; ++k) {
                std::vector<AX_ELEMENT*> v(azAdded[k].begin(), azAdded[k].end());
                if (sp_AppendGeneralStepSideFaces(pzStep, k, static_cast<int>(v.size()), v.data()) != 0)
                    AX_RAISE("sp_AppendGeneralStepSideFaces");
            }
        }
        if ((iMode & ST_EXPAND_WALLS) != 0 && !vpzWall.empty()) {
            // Fillets are gathered ring by ring: a face found in one pass counts as known in the
            // next, so a chain of fillets leading away from the walls is followed to its end.
            st_ElementIdSet zKnown(vpzWall.begin(), vpzWall.end()), zAdded;
            for (;;) {
                st_ElementIdSet zNew;
                if (st_AppendFilletFaceAroundFaces(AX_SP_GENERAL_STEP, zKnown, &zNew) != 0)
                    AX_RAISE("st_AppendFilletFaceAroundFaces");
                size_t nBefore = zKnown.size();
                zAdded.insert(zNew.begin(), zNew.end());
                zKnown.insert(zNew.begin(), zNew.end());
                // A pass may return faces that are already known, since the search does not leave
                // them out, so an empty result is not enough to stop on. With 4 walls and 2
                // fillets found, the set grows to 6; if the next pass returns the same 2, it stays
                // at 6 and the loop ends.
                if (zNew.empty() || zKnown.size() == nBefore)
                    break;
            }
            std::vector<AX_ELEMENT*> vpzKept;
            // A fillet is kept as wall only if it shares an edge with at least one face of each
            // side that has faces. A side with no faces sets no condition. The test comes after
            // the growth, so a rejected fillet may still have led to one that is kept.
            for (AX_ELEMENT* pzFace : zAdded) {
                bool bKeep = true;
                for (int k = 0; k < 2 && bKeep; ++k)
                    if (!avpzSide[k].empty() && !st_ShareEdgeWithAny(pzFace, avpzSide[k]))
                        bKeep = false;
                if (bKeep)
                    vpzKept.push_back(pzFace);
            }
            if (!vpzKept.empty() &&
                sp_AppendGeneralStepSideFaces(pzStep, static_cast<int>(vpzKept.size()), vpzKept.data()) != 0)
                AX_RAISE("sp_AppendGeneralStepSideFaces");
        }
        return 0;
    });
}

// Starts from the stretch of the loop that already borders the side and walks outward from both of
// its ends, taking faces until one does not fit. Found faces are added to pzAdded, which is not
// cleared. An empty side or an empty edge list is no error and adds nothing.
int st_CollectAdditionalSideFaceAroundLoop(int nWall, AX_ELEMENT** apzWall, int nEdge, AX_ELEMENT** apzEdge,
                                           const st_ElementIdSet& zSide, int iSide, st_ElementIdSet* pzAdded)
{
    static const char* const acName = "st_CollectAdditionalSideFaceAroundLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzAdded != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (zSide.empty() || nEdge < 1 || apzEdge == nullptr)
            return 0;
        const st_ElementIdSet zWall(apzWall, apzWall + (apzWall != nullptr && nWall > 0 ? nWall : 0));
        // vpzEdge, vpzOut and vbFlag run in parallel: the loop edge, the face found across it, and
        // whether that face already belongs to the side. They must be rotated together.
        std::vector<AX_ELEMENT*> vpzEdge(apzEdge, apzEdge + nEdge), vpzOut(nEdge, nullptr);
        std::vector<bool> vbFlag(nEdge, false);
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzUvc = nullptr;
            // An edge without a usable uvc keeps a null face and a clear flag. Such an entry later
            // ends a walk, as there is nothing to take across it.
            if (st_GetUvcAtSideOfFaces(vpzEdge[i], zWall, 2, &pzUvc) != 0 || pzUvc == nullptr)
                continue;
            if (ax_GetUvcFace(pzUvc, &vpzOut[i]) != 0)
                AX_RAISE("ax_GetUvcFace");
            vbFlag[i] = vpzOut[i] != nullptr && zSide.count(vpzOut[i]) != 0;
        }
        // Looks for the first edge of a side stretch: flagged, with an unflagged edge before it.
        // The index wraps, so edge 0 is compared with the last edge.
        int iStart = -1;
        for (int i = 0; i < nEdge && iStart < 0; ++i)
            if (vbFlag[i] && !vbFlag[(i + nEdge - 1) % nEdge])
                iStart = i;
        // No start means that either no edge borders the side or all of them do. In both cases
        // there is no end from which to grow.
        if (iStart < 0)
            return 0;
        // After the rotation the side stretch begins at index 0 and the last entry is clear. With
        // 6 edges and flags on 2 and 3, iStart is 2, so the flags move to 0 and 1 and entries 2 to
        // 5 are clear.
        std::rotate(vpzEdge.begin(), vpzEdge.begin() + iStart, vpzEdge.end());
        std::rotate(vpzOut.begin(), vpzOut.begin() + iStart, vpzOut.end());
        std::rotate(vbFlag.begin(), vbFlag.begin() + iStart, vbFlag.end());
        // Side 0 grows across convex edges and side 1 across concave ones. An edge that is neither
        // stops the walk on both sides.
        const int iWanted = iSide == 0 ? 1 : -1;
        // One fringe face: the edge's convexity fits the side, the face joins
        // its neighbour along the loop and stays between the edge's ends.
        const auto fnTake = [&](int i, int iNeighbour) {
            // The checks run from the edge to the face, and the first one that fails ends the walk
            // in that direction. A failed convexity query is only warned about and also counts as
            // a stop, so faces taken before it are kept.
            bool bFailed = false;
            const int iConvex = st_EdgeConvexity(adTol, vpzEdge[i], &bFailed);
            if (bFailed) {
                ax_Warn(acName, 99, "ax_CheckConvexConcave2");
                return false;
            }
            if (iConvex != iWanted)
                return false;
            // The neighbour is the entry one step nearer the side stretch. Demanding a common edge
            // with it keeps the faces taken in one chain that hangs on to the side.
            if (vpzOut[iNeighbour] == nullptr || !st_ShareEdge(vpzOut[i], vpzOut[iNeighbour]))
                return false;
            if (!sp_IsFaceBetweenTerminalOfEdge(vpzOut[i], vpzEdge[i]))
                return false;
            pzAdded->insert(vpzOut[i]);
            return true;
        };
        // Walks backward from the end of the loop. The neighbour of the last entry wraps round to
        // entry 0, which is the first face of the side stretch.
        for (int i = nEdge - 1; i >= 0 && !vbFlag[i] && vpzOut[i] != nullptr; --i)
            if (!fnTake(i, (i + 1) % nEdge))
                break;
        int iFirstClear = -1;
        for (int i = 0; i < nEdge && iFirstClear < 0; ++i)
            if (!vbFlag[i])
                iFirstClear = i;
        if (iFirstClear < 0)
            return 0;
        // Walks forward from the first clear entry, whose neighbour is the last face of the side
        // stretch. In the example with 6 edges this starts at 2 with neighbour 1. Both walks may
        // reach the same face, which the set holds once.
        for (int i = iFirstClear; i < nEdge && !vbFlag[i] && vpzOut[i] != nullptr; ++i)
            if (!fnTake(i, (i + nEdge - 1) % nEdge))
                break;
        return 0;
    });
}

// Makes a single pass over the faces connected to zFaces and inserts the fillet faces that border
// them. Callers that want whole chains repeat it with a grown set. pzAdded is added to and not
// cleared, and an empty zFaces succeeds with nothing added.
int st_AppendFilletFaceAroundFaces(int iAttrType, const st_ElementIdSet& zFaces, st_ElementIdSet* pzAdded)
{
    static const char* const acName = "st_AppendFilletFaceAroundFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzAdded != nullptr);
        if (zFaces.empty())
            return 0;
        std::vector<AX_ELEMENT*> vpzFace(zFaces.begin(), zFaces.end());
        int nConnected = 0;
        StAxArrayHolder<AX_ELEMENT*> zConnected;
        if (ax_GetFacesAllConnectedFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), 0, &nConnected,
                                         &zConnected.p) != 0)
            AX_RAISE("ax_GetFacesAllConnectedFaces");
        for (AX_ELEMENT* pzG : st_Vec(nConnected, zConnected.p)) {
            AX_ELEMENT* pzFillet = nullptr;
            // A face is a candidate only if it carries a fillet attribute. A failed lookup is
            // warned about and drops just this face.
            if (const int iRc = sp_GetRelatedFilletFaceAttr(pzG, &pzFillet)) {
                ax_Warn(acName, iRc, "sp_GetRelatedFilletFaceAttr");
                continue;
            }
            if (pzFillet == nullptr)
                continue;
            int nRel = 0;
            StAxArrayHolder<AX_ELEMENT*> zRel;
            if (const int iRc = ax_GetElmRelatedAttribute(pzG, iAttrType, &nRel, &zRel.p)) {
                ax_Warn(acName, iRc, "ax_GetElmRelatedAttribute");
                continue;
            }
            // A face that already has an attribute of the given type is left alone, so a fillet
            // recorded in one step is not taken into another.
            if (nRel > 0)
                continue;
            int anPart[2] = {0, 0};
            StAxArrayHolder<AX_ELEMENT*> azPart[2];
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            if (sp_GetInfoFilletFaceAttr(pzFillet, nullptr, nullptr, nullptr, nullptr, nullptr, &anPart[0],
                                         &azPart[0].p, &anPart[1], &azPart[1].p, apzEnd) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr");
            // Being connected is not enough: the contact has to lie on one of the two groups of
            // uvc ranges stored in the fillet attribute. Each range is a pair of uvcs at 2r and
            // 2r+1, so anPart counts pairs and not array entries.
            bool bBorders = false;
            for (int k = 0; k < 2 && !bBorders; ++k)
                for (int r = 0; r < anPart[k] && azPart[k].p != nullptr && !bBorders; ++r) {
                    int nUvc = 0;
                    StAxArrayHolder<AX_ELEMENT*> zUvc;
                    // A stored range names just its two end uvcs, so those between them are
                    // fetched and the edge of each is tested. One edge with a face of the set on
                    // its other side is enough, and the search then stops.
                    if (ax_GetAllUvcBetween2Uvc2(azPart[k].p[2 * r], azPart[k].p[2 * r + 1], 1, &nUvc, &zUvc.p) != 0)
                        AX_RAISE("ax_GetAllUvcBetween2Uvc2");
                    for (AX_ELEMENT* pzUvc : st_Vec(nUvc, zUvc.p)) {
                        AX_ELEMENT* pzEdge = nullptr;
                        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                            AX_RAISE("ax_GetUvcEdge");
                        AX_ELEMENT* pzNeighbour = nullptr;
                        if (sp_GetFaceNeighborAboutEdge(pzG, pzEdge, &pzNeighbour) != 0)
                            AX_RAISE("sp_GetFaceNeighborAboutEdge");
                        if (pzNeighbour != nullptr && zFaces.count(pzNeighbour) != 0) {
                            bBorders = true;
                            break;
                        }
                    }
                }
            if (bBorders)
                pzAdded->insert(pzG);
        }
        return 0;
    });
}

// Runs the same ring-by-ring fillet search as the wall expansion, but on lists given by the
// caller, and returns the result without writing to an attribute. The array comes from ax_calloc
// and passes to the caller; it stays null when nothing is kept. A null papzAdditionalWall asks for
// the count alone.
int st_CollectAdditionalFilletFaces(int iAttrType, int nWall, AX_ELEMENT** apzWall, int nTop, AX_ELEMENT** apzTop,
                                    int nBottom, AX_ELEMENT** apzBottom, int* piNumAdditionalWall,
                                    AX_ELEMENT*** papzAdditionalWall)
{
    return KXU_GUARD_RC("st_CollectAdditionalFilletFaces", 99, [&] {
        AX_CHECK(piNumAdditionalWall);
        *piNumAdditionalWall = 0;
        if (papzAdditionalWall != nullptr)
            *papzAdditionalWall = nullptr;
        const std::vector<AX_ELEMENT*> vpzTop = st_Vec(nTop, apzTop), vpzBottom = st_Vec(nBottom, apzBottom);
        // zKnown steers the growth and includes the given walls, while zAdded collects what the
        // passes return, so the input walls are not copied into the result from here.
        st_ElementIdSet zKnown(apzWall, apzWall + (apzWall != nullptr && nWall > 0 ? nWall : 0)), zAdded;
        for (;;) {
            st_ElementIdSet zNew;
            if (st_AppendFilletFaceAroundFaces(iAttrType, zKnown, &zNew) != 0)
                AX_RAISE("st_AppendFilletFaceAroundFaces");
            const size_t nBefore = zKnown.size();
            zAdded.insert(zNew.begin(), zNew.end());
            zKnown.insert(zNew.begin(), zNew.end());
            // The size test ends the loop when a pass returns only faces that are already known.
            if (zNew.empty() || zKnown.size() == nBefore)
                break;
        }
        std::vector<AX_ELEMENT*> vpzKept;
        // A face has to touch both the top and the bottom group to be kept. An empty group sets no
        // condition, so with no bottom faces, touching the top is enough.
        for (AX_ELEMENT* pzFace : zAdded)
            if ((vpzTop.empty() || st_ShareEdgeWithAny(pzFace, vpzTop)) &&
                (vpzBottom.empty() || st_ShareEdgeWithAny(pzFace, vpzBottom)))
                vpzKept.push_back(pzFace);
        *piNumAdditionalWall = static_cast<int>(vpzKept.size());
        if (papzAdditionalWall != nullptr && !vpzKept.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzKept.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            std::copy(vpzKept.begin(), vpzKept.end(), static_cast<AX_ELEMENT**>(pv));
            *papzAdditionalWall = static_cast<AX_ELEMENT**>(pv);
        }
        return 0;
    });
}

// Puts a plane through each end of the edge, square to the curve there, and asks whether the uvcs
// of the face's first loop stay between the two. A nonzero code from the guard reads as false, so
// a face that cannot be checked is not taken.
bool sp_IsFaceBetweenTerminalOfEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    const int iRc = KXU_GUARD_RC("sp_IsFaceBetweenTerminalOfEdge", 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double adStart[3], adEnd[3], adT0[3], adT1[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adT0, adT1) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // Layout of the array: start point at 0 to 2, start direction at 3 to 5, end point at 6 to
        // 8, end direction at 9 to 11. st_IsUvcBetween2Plane reads it by these offsets.
        double adPlane[12];
        for (int k = 0; k < 3; ++k) {
            adPlane[k] = adStart[k];
            adPlane[6 + k] = adEnd[k];
        }
        // The directions must have unit length, because the plane test compares its dot products
        // with a distance in model units. If an end has no usable tangent there is no plane, and
        // the answer is no.
        if (hxVecUnt(adTol[1], adT0, adPlane + 3) != 0 || hxVecUnt(adTol[1], adT1, adPlane + 9) != 0)
            return 1;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        int nUvc = 0;
        StAxArrayHolder<AX_ELEMENT*> zUvc;
        if (ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, &zUvc.p) != 0)
            AX_RAISE("ax_GetAllNonDegenUvcInLoop");
        for (AX_ELEMENT* pzUvc : st_Vec(nUvc, zUvc.p))
            if (!st_IsUvcBetween2Plane(adPlane, pzUvc))
                return 1;
        return 0;
    });
    return iRc == 0;
}

// Samples the 3D curve of the uvc and measures each point against both planes. Both normals point
// along the edge from start to end, so inside means not too far below the first plane and not too
// far above the second.
bool st_IsUvcBetween2Plane(const double adPlane[12], AX_ELEMENT* pzUvc)
{
    const int iRc = KXU_GUARD_RC("st_IsUvcBetween2Plane", 99, [&] {
        AX_CHECK(adPlane != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        int iOrder = 0, bRational = 0;
        if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || ac_GetNbcRational(pzCurve, &bRational) != 0)
            AX_RAISE("ac_GetNbcOrder");
        int nParam = 0;
        StAxArrayHolder<double> zParam;
        // The sampling setting grows with the curve order and doubles for rational curves: order 4
        // gives 8, or 16 if rational.
        if (gm_SamplePointsOnCurve(adTol[1], pzCurve, (bRational != 0 ? 4 : 2) * iOrder, &nParam, &zParam.p) != 0)
            AX_RAISE("gm_SamplePointsOnCurve");
        int eDir = 1;
        if (ax_getdir(pzUvc, &eDir) != 0)
            AX_RAISE("ax_getdir");
        std::vector<double> vdParam(zParam.p, zParam.p + (zParam.p != nullptr ? nParam : 0));
        // The parameters are put into the running direction of the uvc, so that the sample left
        // out below is its end within the loop.
        if (eDir == -1)
            std::reverse(vdParam.begin(), vdParam.end());
        // The last sample is skipped because the end of one uvc is the start of the next in a
        // closed loop and is tested there. The bound is written as i + 1 so that an empty list
        // does not wrap the unsigned size.
        for (size_t i = 0; i + 1 < vdParam.size(); ++i) {
            double adP[3];
            if (ax_gtptvc(adTol, 0, vdParam[i], pzCurve, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            double d0 = 0.0, d1 = 0.0;
            for (int k = 0; k < 3; ++k) {
                d0 += (adP[k] - adPlane[k]) * adPlane[3 + k];
                d1 += (adP[k] - adPlane[6 + k]) * adPlane[9 + k];
            }
            // For an edge from x = 0 to x = 10, a point at x = -0.15 gives d0 = -0.15 and passes,
            // while one at x = 10.3 gives d1 = 0.3 and is rejected.
            if (d0 < -END_PLANE_ALLOWANCE || d1 > END_PLANE_ALLOWANCE)
                return 1;
        }
        return 0;
    });
    return iRc == 0;
}

// On success the caller receives the temporary loops and the ax_calloc array that lists them, and
// has to dispose of both. With no boundary loops the count is 0 and the array stays null.
int st_CreateBoundaryTemporaryLoopFromFaces(int nFace, AX_ELEMENT** apzFace, int* piNumBndLoop,
                                            AX_ELEMENT*** papzBndLoop)
{
    return KXU_GUARD_RC("st_CreateBoundaryTemporaryLoopFromFaces", 99, [&] {
        AX_CHECK(piNumBndLoop && papzBndLoop);
        *piNumBndLoop = 0;
        *papzBndLoop = nullptr;
        std::vector<std::vector<AX_ELEMENT*>> vvpzEdge = st_BoundaryEdgeLoops(st_Vec(nFace, apzFace));
        std::vector<AX_ELEMENT*> vpzLoop;
        // Loops made before a failure are taken back.
        struct Undo {
            // Points at vpzLoop, which is declared earlier and so outlives this object. Loops
            // added later are therefore covered too.
            std::vector<AX_ELEMENT*>* pv;
            bool bKeep = false;
            ~Undo()
            {
                if (!bKeep)
                    for (AX_ELEMENT* pz : *pv)
                        if (ax_dellop(1, pz) != 0)
                            ax_Warn("st_CreateBoundaryTemporaryLoopFromFaces", 99, "ax_dellop");
            }
        } zUndo{&vpzLoop};
        for (std::vector<AX_ELEMENT*>& vpzEdge : vvpzEdge) {
            AX_ELEMENT* pzLoop = nullptr;
            int bOpen = 0;
            if (ax_CreateTemporaryLoop(static_cast<int>(vpzEdge.size()), vpzEdge.data(), &pzLoop, &bOpen) != 0 ||
                pzLoop == nullptr)
                AX_RAISE("ax_CreateTemporaryLoop");
            vpzLoop.push_back(pzLoop);
        }
        if (!vpzLoop.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzLoop.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            std::copy(vpzLoop.begin(), vpzLoop.end(), static_cast<AX_ELEMENT**>(pv));
            *papzBndLoop = static_cast<AX_ELEMENT**>(pv);
        }
        *piNumBndLoop = static_cast<int>(vpzLoop.size());
        // Set after the last step that can fail. Setting it earlier would leave loops in the model
        // that the caller has no list of.
        zUndo.bKeep = true;
        return 0;
    });
}

// Adapter for callers that hold a set. The faces are passed on in the order of the set, and the
// ownership rules are the same.
int st_CreateBoundaryTemporaryLoopFromFaceSet(const st_ElementIdSet& zFaces, int* piNumBndLoop,
                                              AX_ELEMENT*** papzBndLoop)
{
    std::vector<AX_ELEMENT*> vpzFace(zFaces.begin(), zFaces.end());
    return st_CreateBoundaryTemporaryLoopFromFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), piNumBndLoop,
                                                   papzBndLoop);
}

// Appends the accepted pairs to pvzPair, whose earlier content stays. The caller then owns those
// pair attributes. A negative dWidthLimit switches the width limit off.
int st_CollectOppositeSideUvcFromBoundary(int nLoop, AX_ELEMENT** apzLoop, int nFace, AX_ELEMENT** apzFace,
                                          double dWidthLimit, std::vector<AX_ELEMENT*>* pvzPair)
{
    static const char* const acName = "st_CollectOppositeSideUvcFromBoundary";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvzPair != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Inner loops of a single face have to be marked before the search, because the mark tells
        // the search not to look for opposite edges inside them.
        for (AX_ELEMENT* pzLoop : st_Vec(nLoop, apzLoop))
            if (sp_IsInnerLoopOfSingleFace(pzLoop, nFace, apzFace) &&
                sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(pzLoop) != 0)
                AX_RAISE("sp_MarkEdgeLoopNot2DetectOppositeEdgeInside");
        int nPair = 0;
        StAxArrayHolder<AX_ELEMENT*> zPair;
        {
            // The wider angle of 60 degrees holds just for this block and is put back when the
            // object goes out of scope, so the measuring below runs with the earlier setting.
            const KspAutoRestoreOppositeEdgeAngleTol zAngle(PI / 3.0);
            if (sp_SearchOppositeSideEdgesInLoops(adTol, nLoop, apzLoop, SP_OPPOSITE_SEARCH_PAIR, 0, &nPair,
                                                  &zPair.p) != 0)
                AX_RAISE("sp_SearchOppositeSideEdgesInLoops");
        }
        // Every pair the search made is either handed out or deleted here:
        // the caller deletes only what it gets.
        struct DropRest {
            std::vector<AX_ELEMENT*> vpz;
            ~DropRest()
            {
                for (AX_ELEMENT* pz : vpz)
                    if (pz != nullptr && ax_delatr(&pz) != 0)
                        ax_Warn("st_CollectOppositeSideUvcFromBoundary", 99, "ax_delatr");
            }
        } zMade{st_Vec(nPair, zPair.p)};
        // Taken by reference so that clearing the entry below also clears it in zMade, which is
        // how a pair escapes deletion.
        for (AX_ELEMENT*& pzPair : zMade.vpz) {
            double dWidth = 0.0;
            const int iRc = sp_CalcOppositeUvcPairMaxWidth(pzPair, dWidthLimit, &dWidth, nullptr, nullptr);
            // A negative code drops the pair silently as an ordinary outcome, whereas a positive
            // one is a failure and is warned about. Either way the pair stays in zMade and is
            // deleted.
            if (iRc < 0)
                continue;
            if (iRc > 0) {
                ax_Warn(acName, iRc, "sp_CalcOppositeUvcPairMaxWidth");
                continue;
            }
            // With a limit of 5, a width of 4.8 passes and 5.2 does not; with a limit of -1 the
            // width is not compared at all. The parallel test comes last, as it has to fetch and
            // evaluate curves.
            if ((dWidthLimit < 0.0 || dWidth <= dWidthLimit) && st_IsParallelOppositeUvc(pzPair)) {
                // The pair is stored before the entry is cleared. If push_back throws, zMade still
                // holds the pair and deletes it.
                pvzPair->push_back(pzPair);
                pzPair = nullptr;
            }
        }
        return 0;
    });
}

// Adapter that takes the faces as a set. Width limit, ownership and appending work as in the array
// form.
int sp_CollectOppositeSideUvcFromBoundary(int nLoop, AX_ELEMENT** apzLoop, const st_ElementIdSet& zFaces,
                                          double dWidthLimit, std::vector<AX_ELEMENT*>* pvzPair)
{
    std::vector<AX_ELEMENT*> vpzFace(zFaces.begin(), zFaces.end());
    return st_CollectOppositeSideUvcFromBoundary(nLoop, apzLoop, static_cast<int>(vpzFace.size()), vpzFace.data(),
                                                 dWidthLimit, pvzPair);
}

// Compares the tangents of the pair's two corresponding curves at five matching places. An angle
// above 30 degrees at one of them is enough for a no, which is stricter than the 60 degrees used
// in the search. Failures also read as no.
bool st_IsParallelOppositeUvc(AX_ELEMENT* pzPair)
{
    const int iRc = KXU_GUARD_RC("st_IsParallelOppositeUvc", 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* apzNbc[2] = {nullptr, nullptr};
        const int iGet = sp_GetOppositeUvcPairCorrespondingNbc(pzPair, apzNbc);
        // The curves fetched from the pair are freed here. The guard object is set up before iGet
        // is tested, so a curve delivered by a call that then failed is freed too.
        struct Free {
            NW_CURVE** apz;
            ~Free()
            {
                for (int i = 0; i < 2; ++i)
                    if (apz[i] != nullptr)
                        nwFreNbs(&apz[i]);
            }
        } zFree{apzNbc};
        if (iGet != 0)
            AX_RAISE("sp_GetOppositeUvcPairCorrespondingNbc");
        if (apzNbc[0] == nullptr || apzNbc[1] == nullptr)
            return 1;
        double aaadDer[2][5][3];
        for (int i = 0; i < 2; ++i) {
            double s = 0.0, e = 0.0;
            if (gm_GetCurveParamRange(apzNbc[i], &s, &e) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            const double m = 0.5 * (s + e);
            // The two ends, the middle and the quarter points of each curve's own range. A range
            // of 0 to 8 gives 0, 2, 4, 6 and 8, so curves with different ranges are still compared
            // at the same fractions.
            const double adT[5] = {s, 0.5 * (s + m), m, 0.5 * (m + e), e};
            for (int j = 0; j < 5; ++j) {
                double adP[3];
                if (ax_gtptvc(adTol, 1, adT[j], apzNbc[i], adP, aaadDer[i][j], nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
            }
        }
        for (int j = 0; j < 5; ++j) {
            double dAngle = 0.0;
            if (hxVecRad(adTol[1], aaadDer[0][j], aaadDer[1][j], &dAngle) != 0)
                AX_RAISE("hxVecRad");
            if (dAngle > PI / 6.0)
                return 1;
        }
        return 0;
    });
    return iRc == 0;
}

// Maps uvcs that lie in pzLoop to the STEdge covering the same model edge. The uvcs of an STEdge
// may sit in other loops, so each is first translated to its partner in pzLoop. Entries already in
// the map stay unless the same key is found again.
int st_BuildUvc2STEdgeMap(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzLoop, std::map<AX_ELEMENT*, AX_ELEMENT*>* pzMap)
{
    return KXU_GUARD_RC("st_BuildUvc2STEdgeMap", 99, [&] {
        AX_CHECK(pzMap != nullptr);
        int nSTEdge = 0;
        StAxArrayHolder<AX_ELEMENT*> zSTEdge;
        if (ax_GetSLoopAllSTEdge(pzSLoop, &nSTEdge, &zSTEdge.p) != 0)
            AX_RAISE("ax_GetSLoopAllSTEdge");
        for (AX_ELEMENT* pzSTEdge : st_Vec(nSTEdge, zSTEdge.p)) {
            int nUvc = 0;
            StAxArrayHolder<AX_ELEMENT*> zUvc;
            StAxArrayHolder<int> zDir;
            if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, &zUvc.p, &zDir.p) != 0)
                AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
            for (AX_ELEMENT* pzUvc : st_Vec(nUvc, zUvc.p)) {
                AX_ELEMENT* pzTemp = nullptr;
                if (st_GetUvcRelated2Loop(pzUvc, pzLoop, &pzTemp) != 0)
                    AX_RAISE("st_GetUvcRelated2Loop");
                // A uvc with no partner in pzLoop is normal and adds no entry, so a later lookup
                // must allow for a missing key.
                if (pzTemp != nullptr)
                    (*pzMap)[pzTemp] = pzSTEdge;
            }
        }
        return 0;
    });
}

// Finds the uvc on the same edge that belongs to pzLoop, beginning with pzUvc itself. Finding none
// is a success with a null result, so callers must check the pointer as well as the code.
int st_GetUvcRelated2Loop(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop, AX_ELEMENT** ppzTempUvc)
{
    return KXU_GUARD_RC("st_GetUvcRelated2Loop", 99, [&] {
        AX_CHECK(ppzTempUvc);
        *ppzTempUvc = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        int nEdgeUvc = 0;
        StAxArrayHolder<AX_ELEMENT*> zEdgeUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nEdgeUvc, &zEdgeUvc.p) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        AX_ELEMENT* pzCur = pzUvc;
        // Follows the ring of uvcs around the edge until it comes back to the start. The step
        // count is capped by the number of uvcs on the edge, so a ring that does not lead back to
        // pzUvc cannot keep the loop running.
        for (int i = 0; i <= nEdgeUvc && pzCur != nullptr; ++i) {
            AX_ELEMENT* pzCurLoop = nullptr;
            if (ax_GetUvcLoop(pzCur, &pzCurLoop) != 0)
                AX_RAISE("ax_GetUvcLoop");
            if (pzCurLoop == pzLoop) {
                *ppzTempUvc = pzCur;
                return 0;
            }
            if (ax_GetUvcNextInEdge(pzCur, &pzCur) != 0)
                AX_RAISE("ax_GetUvcNextInEdge");
            if (pzCur == pzUvc)
                break;
        }
        return 0;
    });
}
