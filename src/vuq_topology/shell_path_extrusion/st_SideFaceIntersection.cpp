// The intersection of the side faces of one extrusion: chains from the
// corners without a corner arc, their crossings, the division of the side
// faces along them and the removal of what no longer reaches the loop.
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFaceIntersection.h"

#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_topology/offset_intersection/ax_ClassifyFacesIntoManifoldFaceShells.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"
#include "vuq_topology/shell_path_extrusion/st_GroupMembers.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_RemoveDegenEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <set>
#include <tuple>

// Gives the vertex at the start (iSide 0) or end (iSide 1) of an extruded edge, as seen along the
// loop. A prototype that is itself a vertex is the answer for both sides; for a UV curve the
// vertex is taken from its edge. Any other type raises.
AX_ELEMENT* st_FindEdgeDataPrototypeVertex(const st_ExtrudedEdgePtr& pzEdgeData, int iSide)
{
    return KxuLogRethrow("st_FindEdgeDataPrototypeVertex", __FILE__, __LINE__, [&] {
        if (pzEdgeData.IsNull())
            AX_RAISE("!pzEdgeData.IsNull()");
        AX_ELEMENT* pzPrototype = pzEdgeData->GetPrototype();
        char cType = -1;
        if (pzPrototype == nullptr || ax_GetElementType(pzPrototype, &cType) != 0)
            AX_RAISE("unexpected prototype");
        if (cType == AX_TYPE_VERTEX)
            return pzPrototype;
        if (cType != AX_TYPE_UVCRV)
            AX_RAISE("unexpected prototype");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzPrototype, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        // A direction of -1 means the loop runs against the edge, so the ends swap. For iSide 1
        // and direction -1, iEnd is 0 and the start vertex is taken.
        const int iEnd = pzEdgeData->GetDirection() == -1 ? 1 - iSide : iSide;
        AX_ELEMENT* pzVtx = nullptr;
        if ((iEnd == 0 ? ax_GetEdgeStartVertex(pzEdge, &pzVtx) : ax_GetEdgeEndVertex(pzEdge, &pzVtx)) != 0)
            AX_RAISE("ax_GetEdgeVertex");
        if (pzVtx == nullptr)
            AX_RAISE("pzVtx != 0");
        return pzVtx;
    });
}

// Computes one step of a chain between two faces. It first looks for a side edge the faces already
// duplicate, and calls st_CalcIntersectionBetweenSideFace only when there is none. In the first
// case either output pointer may be null and is then left out.
bool st_CalcIntersectionResult(const double adTol[3], double dModelTol, AX_ELEMENT* pzVertex, const double adDir[3],
                               AX_ELEMENT* const apzFace[2], const st_SideFaceContext& zContext,
                               st_IntResult* pzResult, st_IntSeed* pzNextSeed)
{
    return KxuLogRethrow("st_CalcIntersectionResult", __FILE__, __LINE__, [&] {
        if (!(apzFace[0] != 0 && apzFace[1] != 0))
            AX_RAISE("apzFace[0] != 0 && apzFace[1] != 0");
        vuq::KtpDirectedEdge zEdge(nullptr, 1);
        AX_ELEMENT* apzNext[2] = {nullptr, nullptr};
        int iRc = st_CalcDuplicatedSideEdgeBetween2Faces(adTol, dModelTol, apzFace, pzVertex, adDir,
                                                         zContext.pzBrepFactory, &zEdge, apzNext);
        // An error in the shortcut is logged and turned into -1, the same as not found, so the
        // step still gets its chance with the general intersection.
        if (iRc > 0) {
            ax_ErrorClearHere("st_CalcIntersectionResult", iRc, "st_CalcDuplicatedSideEdgeBetween2Faces");
            iRc = -1;
        }
        if (iRc == 0) {
            if (pzResult != nullptr) {
                // The shared edge alone forms the sequence, and the faces keep the order of the
                // seed, on which the side convention of the face map relies.
                pzResult->zEdgeSequence = vuq::KtpEdgeSequence(std::vector<vuq::KtpDirectedEdge>{zEdge});
                pzResult->apzFace[0] = apzFace[0];
                pzResult->apzFace[1] = apzFace[1];
                pzResult->apzNextFace[0] = apzNext[0];
                pzResult->apzNextFace[1] = apzNext[1];
            }
            if (pzNextSeed != nullptr) {
                // The next step starts where this edge ends and follows the edge's direction at
                // that vertex instead of the original extrusion direction. A null entry in apzNext
                // is passed on as it is; it is for the caller's IsComplete test to end the chain.
                pzNextSeed->pzVertex = zEdge.GetEndVertex();
                pzNextSeed->adDirection = st_CalcEdgeDirectionAtVertex(adTol, zEdge.GetEdge(), pzNextSeed->pzVertex);
                pzNextSeed->apzFace[0] = apzNext[0];
                pzNextSeed->apzFace[1] = apzNext[1];
            }
            return true;
        }
        return st_CalcIntersectionBetweenSideFace(adTol, dModelTol, pzVertex, adDir, apzFace, zContext,
                                                  zContext.pzFarEndEdgeGroup, pzResult, pzNextSeed);
    });
}

// Follows a chain from seed to seed, each step handing over the vertex, direction and faces of the
// next. All results are stored first and then registered with their faces. Returns true if at
// least one was added, which tells callers whether the seed is used up.
bool st_ConstructIntersectionResultStructure(const double adTol[3], double dModelTol, const st_IntSeed& zSeed,
                                             const st_SideFaceContext& zContext, st_IntResultList* pvzIntResult,
                                             st_FaceIntResultMap* pmapFaceIntResult)
{
    return KxuLogRethrow("st_ConstructIntersectionResultStructure", __FILE__, __LINE__, [&] {
        AX_CHECK(pvzIntResult != 0 && pmapFaceIntResult != 0);
        // Positions are kept instead of pointers, because push_back may move the results in
        // memory.
        std::vector<int> viAdded;
        // A ring of faces would hand the first seed back: each seed once.
        std::set<std::tuple<AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*>> zSeen;
        st_IntSeed zCurrent = zSeed;
        // The key is the vertex with its ordered face pair. Steps (v1, F, G), (v2, F, H), (v1, F,
        // G) stop at the third, since its insert fails.
        while (zCurrent.IsComplete() &&
               zSeen.insert({zCurrent.pzVertex, zCurrent.apzFace[0], zCurrent.apzFace[1]}).second) {
            st_IntResult zResult;
            // A fresh seed for each pass keeps data of the previous step from being carried over
            // when the calculation does not fill it.
            st_IntSeed zNext;
            if (st_CalcIntersectionResult(adTol, dModelTol, zCurrent.pzVertex, zCurrent.adDirection.data(),
                                          zCurrent.apzFace, zContext, &zResult, &zNext)) {
                pvzIntResult->push_back(zResult);
                viAdded.push_back(static_cast<int>(pvzIntResult->size()) - 1);
            }
            zCurrent = zNext;
        }
        // Side 0 is registered as k and side 1 as ~k. Complementing keeps index 0 distinct on both
        // sides, as 0 and -1, which a plain minus sign could not do.
        for (const int k : viAdded) {
            const st_IntResult& z = (*pvzIntResult)[static_cast<size_t>(k)];
            (*pmapFaceIntResult)[z.apzFace[0]].push_back(k);
            (*pmapFaceIntResult)[z.apzFace[1]].push_back(~k);
            for (int i = 0; i < z.zEdgeSequence.CountEdge(); ++i) {
                AX_ELEMENT* pzEdge = z.zEdgeSequence.GetDirectedEdge(i).GetEdge();
                // The edge is attached to both faces, because st_CalcSideFacesIntersection later
                // divides each face along the edges recorded on it.
                if (ax_AddFaceFFIEdge(z.apzFace[0], 1, &pzEdge) != 0 || ax_AddFaceFFIEdge(z.apzFace[1], 1, &pzEdge) != 0)
                    AX_RAISE("ax_AddFaceFFIEdge");
                // The factory is optional; without one the edges keep the display attributes they
                // have.
                if (zContext.pzBrepFactory != nullptr)
                    vuq::KelBrepFactory::SetEdgeDisplayAttribute(pzEdge, zContext.pzBrepFactory->m_zEdgeDefaults);
            }
        }
        return !viAdded.empty();
    });
}

// Groups the faces into shells and deletes every shell with no target edge among its collected
// free edges. A shell is kept or deleted as a whole, so faces that touch no target edge survive if
// they hang together with one that does.
void st_DeleteFacesDisconnectedFromTargetEdge(const KtpTempFaceGroup::Ptr& pzFaceGroup,
                                              const KtpTempEdgeGroup::Ptr& pzTargetEdgeGroup)
{
    KxuLogRethrow("st_DeleteFacesDisconnectedFromTargetEdge", __FILE__, __LINE__, [&] {
        const std::vector<AX_ELEMENT*> vFace = st_Members(pzFaceGroup);
        if (vFace.empty())
            return;
        int nShell = 0;
        int* anFace = nullptr;
        AX_ELEMENT*** aapzFace = nullptr;
        if (ax_ClassifyFacesIntoManifoldFaceShells(static_cast<int>(vFace.size()), vFace.data(), 0, &nShell, &anFace,
                                                   &aapzFace) != 0)
            AX_RAISE("ax_ClassifyFacesIntoManifoldFaceShells");
        // The shells are copied into vectors so that the returned arrays can be freed right away.
        // Each inner array is freed before the outer one that holds its pointer.
        std::vector<std::vector<AX_ELEMENT*>> vvShell;
        for (int i = 0; i < nShell; ++i) {
            vvShell.emplace_back(aapzFace[i], aapzFace[i] + anFace[i]);
            void* pv = aapzFace[i];
            ax_free(&pv);
        }
        void* pv = anFace;
        ax_free(&pv);
        MogFreeMemory(&aapzFace);

        std::vector<AX_ELEMENT*> vTarget = st_Members(pzTargetEdgeGroup);
        // The binary search below needs the targets sorted by the same pointer order it compares
        // with.
        std::sort(vTarget.begin(), vTarget.end());
        std::vector<AX_ELEMENT*> vDelete;
        for (const std::vector<AX_ELEMENT*>& vShell : vvShell) {
            // The array is declared per shell, so n and ap start anew each time.
            st_CollectedElementArray zFree;
            if (ax_CollectAllFreeEdgeInFaces2(static_cast<int>(vShell.size()), vShell.data(), 1, 0, &zFree.n,
                                              &zFree.ap) > 0)
                AX_RAISE("ax_CollectAllFreeEdgeInFaces2");
            // An empty edge array or an empty target list gives false, and the shell is then
            // deleted.
            const bool bReaches = std::any_of(zFree.ap, zFree.ap + zFree.n, [&](AX_ELEMENT* pz) {
                return std::binary_search(vTarget.begin(), vTarget.end(), pz);
            });
            if (!bReaches)
                vDelete.insert(vDelete.end(), vShell.begin(), vShell.end());
        }
        // Deletion is put off until all shells are judged, and follows the order of
        // KelCompareIdElementPtr instead of the order in which the shells came back.
        std::sort(vDelete.begin(), vDelete.end(), KelCompareIdElementPtr());
        for (AX_ELEMENT* pzFace : vDelete)
            if (ax_dlfcal(0, pzFace) != 0)
                ax_ErrorClearHere("st_DeleteFacesDisconnectedFromTargetEdge", 0, "ax_dlfcal");
    });
}

// Works in fixed stages: chains from the corners, rounds of crossings until no chain is added,
// division of the faces, unstitching at the far end, and deletion of the shells cut off from the
// prototype edges. Each stage needs the one before it, since division reads the edges the chains
// left on the faces and deletion judges the pieces that division made.
void st_CalcSideFacesIntersection(const double adTol[3], double dModelTol, const st_ExtrudeOption& zOption,
                                  const KtpTempFaceGroup::Ptr& pzSideFaceGroup,
                                  const KtpTempEdgeGroup::Ptr& pzFarEndEdgeGroup,
                                  const KtpTempEdgeGroup::Ptr& pzPrototypeEdgeGroup,
                                  const st_ExtrudedEdgeSequenceList& vvpzEdgeSequence,
                                  vuq::KelBrepFactory* pzBrepFactory)
{
    KxuLogRethrow("st_CalcSideFacesIntersection", __FILE__, __LINE__, [&] {
        st_SideFaceContext zContext;
        zContext.pzSideFaceGroup = pzSideFaceGroup;
        zContext.pzFarEndEdgeGroup = pzFarEndEdgeGroup;
        zContext.pzBrepFactory = pzBrepFactory;
        st_IntResultList vzIntResult;
        st_FaceIntResultMap mapFaceIntResult;
        st_IntResultPairSet zProcessed;
        KtpTempVertexGroup::Ptr pzSeedVertexGroup = KtpTempVertexGroup::Create();
        // A set, because a face turns up again in each round but is to be divided once.
        std::set<int32_t> zFaceId;

        const double s = zOption.dDistance < 0.0 ? -1.0 : 1.0;
        const size_t n = vvpzEdgeSequence.size();
        for (size_t i = 0; i < n; ++i) {
            const st_ExtrudedEdgeSequence& vLast = vvpzEdgeSequence[i];
            // The modulo closes the loop: with n = 4, sequence 3 is paired with sequence 0. A
            // single sequence is paired with itself, last edge to first.
            const st_ExtrudedEdgeSequence& vNext = vvpzEdgeSequence[(i + 1) % n];
            if (vLast.empty() || vNext.empty())
                continue;
            st_IntSeed zSeed;
            // The corner is the end of the last edge before it. The face before the corner becomes
            // side 0 and the one after it side 1, and chains built from this seed keep that order.
            zSeed.pzVertex = st_FindEdgeDataPrototypeVertex(vLast.back(), 1);
            zSeed.apzFace[0] = vLast.back()->GetSideFace();
            zSeed.apzFace[1] = vNext.front()->GetSideFace();
            zSeed.adDirection = {{s * zOption.adDirection[0], s * zOption.adDirection[1], s * zOption.adDirection[2]}};
            // The result is not needed here: a corner that yields no chain adds nothing to the
            // list or the map, and the next corner is tried.
            st_ConstructIntersectionResultStructure(adTol, dModelTol, zSeed, zContext, &vzIntResult,
                                                    &mapFaceIntResult);
        }

        // The number of corner chains limits the rounds, so 4 chains allow at most 4. This
        // guarantees an end even if each round keeps adding chains.
        const int nMaxLoop = static_cast<int>(vzIntResult.size());
        int iLoop = 0;
        for (; iLoop < nMaxLoop; ++iLoop) {
            const size_t nBefore = vzIntResult.size();
            // New chains are gathered apart, so mapFaceIntResult does not change while the loop
            // below walks through it.
            st_FaceIntResultMap mapSecondary;
            for (const auto& zEntry : mapFaceIntResult) {
                int32_t iId = 0;
                if (ax_getidx(zEntry.first, &iId) != 0)
                    AX_RAISE("ax_getidx");
                // The id is noted while the pointer is still good, for the stage that looks faces
                // up by id.
                zFaceId.insert(iId);
                st_ProcessIntersectionResultCrossing(adTol, dModelTol, zOption, zEntry.first, &vzIntResult,
                                                     zEntry.second, &zProcessed, zContext, pzSeedVertexGroup,
                                                     &mapSecondary);
            }
            for (const auto& zEntry : mapSecondary) {
                // The entries can simply be appended, because results are only added at the end of
                // vzIntResult and earlier indexes keep their meaning.
                std::vector<int>& v = mapFaceIntResult[zEntry.first];
                v.insert(v.end(), zEntry.second.begin(), zEntry.second.end());
            }
            // Restarted chains run the way the first ones do.
            const double adSeedDir[3] = {s * zOption.adDirection[0], s * zOption.adDirection[1],
                                         s * zOption.adDirection[2]};
            // This call comes after the merge and may write to mapFaceIntResult directly, as
            // nothing is iterating over it any more.
            st_CalculateIntersectionFromVertex(adTol, dModelTol, pzSeedVertexGroup, &vzIntResult, adSeedDir,
                                               zContext, &mapFaceIntResult);
            // A round that adds no chain has no new pairs to offer, so another would find nothing.
            // Leaving here keeps iLoop below nMaxLoop, which is how the check after the loop tells
            // this end from running out of rounds.
            if (vzIntResult.size() == nBefore)
                break;
        }
        if (iLoop == nMaxLoop)
            ax_ErrorClearHere("st_CalcSideFacesIntersection", 0, "iLoop == nMaxLoop");
        // Both hold raw face and edge pointers that the coming edits may leave stale, and nothing
        // below reads them.
        vzIntResult.clear();
        mapFaceIntResult.clear();

        // Division may replace a face: by id from here on.
        for (const int32_t iId : zFaceId) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr) {
                ax_ErrorClearHere("st_CalcSideFacesIntersection", 0, "ax_ckfcid");
                continue;
            }
            // Degenerate edges are removed before the division. A failure is logged and the face
            // is still divided.
            if (ax_RemoveDegenEdgeInFace(pzFace) != 0)
                ax_ErrorClearHere("st_CalcSideFacesIntersection", 0, "ax_RemoveDegenEdgeInFace");
            // Looked up again because removing edges may have changed the face behind the id, and
            // the division must get a current pointer.
            if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr) {
                ax_ErrorClearHere("st_CalcSideFacesIntersection", 0, "ax_ckfcid");
                continue;
            }
            bool bDivided = false;
            // A face that fails to divide is logged and stays as it is, while the others go on.
            if (ax_DivideFaceByFFIEdges(&pzFace, false, &bDivided, nullptr) != 0)
                ax_ErrorClearHere("st_CalcSideFacesIntersection", 0, "ax_DivideFaceByFFIEdges");
        }

        // Each far-end edge keeps one face.
        for (AX_ELEMENT* pzEdge : st_Members(pzFarEndEdgeGroup)) {
            st_CollectedElementArray zUvcs;
            if (ax_GetEdgeAllUvc(pzEdge, &zUvcs.n, &zUvcs.ap) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            // Starting at 1 leaves the first UV curve attached and detaches the rest: with 3 of
            // them, 1 and 2 are unstitched, and with one or none nothing happens.
            for (int i = 1; i < zUvcs.n; ++i)
                if (ax_UnstitchEdgeTopology2(zUvcs.ap[i], nullptr, 1) != 0)
                    ax_ErrorClearHere("st_CalcSideFacesIntersection", 0, "ax_UnstitchEdgeTopology2");
        }
        // This comes last, because the pieces must be divided and detached along the far end
        // before they can count as separate shells.
        st_DeleteFacesDisconnectedFromTargetEdge(pzSideFaceGroup, pzPrototypeEdgeGroup);
    });
}
