/*
 * Intersects groups of faces with each other, then uses the intersection edges to cut the faces or
 * to build a wire frame. The edges are kept on the faces: old ones are cleared, the pairwise
 * intersection lays new ones, and these are collected back from the faces. In wire-frame mode they
 * are united and returned; in divide mode spikes may first be dropped before the faces are cut and
 * healed. As these steps can replace faces and edges, pointers are read again from a temporary
 * group, the face or an id. Inner failures are raised and leave the guarded functions as 99.
 */
#include "vuq_topology/face_extension/face_group_intersection/ax_IntersectMultiFaces.h"

#include "vuq_topology/face_extension/face_group_intersection/st_FFIEdgeCleanUp.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"
#include "vuq_topology/volume_cut/face_set/int_SsiIntersectFaces.h"
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"

#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/extension_bridge/sp_HealAroundTConnectionEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Returns a snapshot of the edges laid on the face. Callers ask again after each step that may
// delete or replace edges, because an older snapshot can hold dead pointers.
std::vector<AX_ELEMENT*> st_FFIEdgesOf(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceFFIEdge",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceFFIEdge(pzFace, pn, papz); });
}

// Raises when the lookup fails, so the starting value 0 never ends up in an id set as if it
// belonged to a face.
int32_t st_IdOf(AX_ELEMENT* pzElem)
{
    int32_t iId = 0;
    if (ax_getidx(pzElem, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// An array of ax_calloc holding the elements; null for none.
AX_ELEMENT** st_NewArray(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    // Only the pointers are copied. The array is handed to the caller, the elements stay where
    // they are.
    std::copy(v.begin(), v.end(), apz);
    return apz;
}

// The faces of the groups in one temporary group attribute, read back from
// it after every step that may replace them.
class st_FaceGroup {
public:
    // An empty list creates no group, so m_zGroup stays null and GetFaces answers with an empty
    // vector instead of an error.
    explicit st_FaceGroup(const std::vector<AX_ELEMENT*>& vFace)
    {
        KXU_GUARD("st_FaceGroup::st_FaceGroup", [&] {
            if (!vFace.empty() &&
                ax_CreateGroup(static_cast<int>(vFace.size()), vFace.data(), nullptr, m_zGroup.GetAddress()) != 0)
                AX_RAISE("ax_CreateBodyGroup");
        });
    }
    // Asks the group anew on each call and caches nothing, so two calls with a dividing or
    // trimming step between them may return different faces.
    std::vector<AX_ELEMENT*> GetFaces() const
    {
        return KXU_GUARD("st_FaceGroup::GetFaces", [&] {
            if (m_zGroup.Get() == nullptr)
                return std::vector<AX_ELEMENT*>();
            return st_Collect("ax_GetBodyGroupData", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetBodyGroupData(m_zGroup.Get(), nullptr, pn, nullptr, papz);
            });
        });
    }

private:
    KelAutoTempElement m_zGroup;
};

} // namespace

// ---- Tidying of the intersection edges ----

int st_CollectFFIEdgesFromFaces(std::vector<AX_ELEMENT*> vFace, std::vector<AX_ELEMENT*>* pvEdge)
{
    // Gathers through an id set, so an edge lying on two faces, or a face listed twice, yields one
    // entry. For example, a plate with one edge passed as {plate, plate} gives a single edge.
    return KXU_GUARD_RC("st_CollectFFIEdgesFromFaces", 99, [&] {
        AX_CHECK(pvEdge != 0);
        st_ElementIdSet setEdge;
        for (AX_ELEMENT* pzFace : vFace)
            for (AX_ELEMENT* pzEdge : st_FFIEdgesOf(pzFace))
                setEdge.insert(pzEdge);
        // Appends and does not clear: what pvEdge held before stays in front and is not compared
        // with the new edges.
        pvEdge->insert(pvEdge->end(), setEdge.begin(), setEdge.end());
        return 0;
    });
}

// Tidies the edges of one face in a fixed order: merge close vertices, break edges at the vertices
// lying on them, delete short edges, merge identical edges. Each step prepares the next, as edges
// can only be recognised as identical once they share ends and have been split at the same places.
// Returns 0 also when there is nothing to tidy, -1 when the last merge leaves no edge, and 99 for
// a failed step.
int st_MergeIdenticalFFIEdgeInFace(double dTol, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_MergeIdenticalFFIEdgeInFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vEdge = st_FFIEdgesOf(pzFace);
        if (vEdge.empty())
            return 0;
        // Captures vEdge by reference, so each call collects the vertices of whatever vEdge holds
        // at that moment.
        auto vertices = [&] {
            return st_Collect("ax_CollectVerticesRelatedToEdges", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_CollectVerticesRelatedToEdges(static_cast<int>(vEdge.size()), vEdge.data(), pn, papz);
            });
        };
        std::vector<AX_ELEMENT*> vVertex = vertices();
        if (ax_MergeIdenticalVertices(dTol, static_cast<int>(vVertex.size()), vVertex.data(), 0) != 0)
            AX_RAISE("ax_MergeIdenticalVertices");
        // The vertex merge may have changed the edges, so vEdge is refreshed first and the
        // vertices second; in the other order vertices() would work on the old edge pointers.
        vEdge = st_FFIEdgesOf(pzFace);
        vVertex = vertices();
        if (!vEdge.empty() && ax_BreakEdgeByVertexAll(static_cast<int>(vEdge.size()), vEdge.data(),
                                                      static_cast<int>(vVertex.size()), vVertex.data(), 0, nullptr,
                                                      nullptr) != 0)
            AX_RAISE("ax_BreakEdgeByVertexAll");
        // Runs over a copy of the list taken before the first deletion, so the list on the face
        // may shrink while the loop goes on.
        for (AX_ELEMENT* pzEdge : st_FFIEdgesOf(pzFace))
            if (ax_DeleteOneShortEdge(&pzEdge, 1, 0) != 0)
                AX_RAISE("ax_DeleteOneShortEdge");
        vEdge = st_FFIEdgesOf(pzFace);
        // Losing every edge to the short-edge step still counts as success, unlike losing them in
        // the merge below.
        if (vEdge.empty())
            return 0;
        if (ax_MergeIdenticalEdges2(static_cast<int>(vEdge.size()), vEdge.data(), 2, 1, 1, 0, 0) != 0)
            AX_RAISE("ax_MergeIdenticalEdges2");
        // A negative code, not a raise: the group intersection stops only on positive codes, so
        // this face is passed over while 99 ends the run.
        if (st_FFIEdgesOf(pzFace).empty()) {
            ax_ErrorPush(acName, -1, "no intersection edge", __FILE__, __LINE__);
            return -1;
        }
        return 0;
    });
}

// Finds the edges that do not dangle. A spike has an end where no boundary edge of the face and no
// other kept edge meets it. One spike is dropped per round until none is left, because dropping
// one can expose the next: for a chain corner-p-q, p-q goes first since q has one edge, then
// corner-p since p now has one. The face keeps its own list unchanged; the caller gets a new array
// and must free it.
int st_GetFaceNonSpikeFFIEdges(AX_ELEMENT* pzFace, int* pnEdgeRemain, AX_ELEMENT*** papzEdgeRemain)
{
    return KXU_GUARD_RC("st_GetFaceNonSpikeFFIEdges", 99, [&] {
        // Both outputs are emptied before any lookup, so a face without intersection edges returns
        // 0 with count 0 and a null array.
        AX_CHECK(pnEdgeRemain && papzEdgeRemain);
        *pnEdgeRemain = 0;
        *papzEdgeRemain = nullptr;
        const std::vector<AX_ELEMENT*> vFaceEdge = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectAllEdgeInFace(pzFace, pn, papz);
        });
        const std::vector<AX_ELEMENT*> vFFI = st_FFIEdgesOf(pzFace);
        if (vFFI.empty())
            return 0;
        st_ElementIdSet setKept(vFFI.begin(), vFFI.end());
        // Boundary edges count as partners, which is why an edge running from corner to corner is
        // kept although no other intersection edge touches it.
        const st_ElementIdSet setFaceEdge(vFaceEdge.begin(), vFaceEdge.end());
        // Edges that meet at the vertex among those in setUnion.
        auto reached = [](AX_ELEMENT* pzVertex, const st_ElementIdSet& setUnion) {
            // Being a set, it counts an edge once even if the vertex lists it twice. Edges of
            // other faces and edges already dropped are filtered out by setUnion, so they cannot
            // hold up a spike.
            st_ElementIdSet setAt;
            for (AX_ELEMENT* pzEdge : st_Collect("ax_GetVertexAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetVertexAllEdge(pzVertex, pn, papz);
                 }))
                if (setUnion.count(pzEdge) != 0)
                    setAt.insert(pzEdge);
            return setAt.size();
        };
        // Fixed before anything is erased. Each round removes exactly one edge or ends the loop,
        // so this many rounds are enough to empty the set in the worst case.
        const size_t nRound = setKept.size();
        for (size_t iRound = 0; iRound < nRound; ++iRound) {
            // Rebuilt in each round, since the edge dropped last must no longer count at its other
            // end.
            st_ElementIdSet setUnion = setFaceEdge;
            setUnion.insert(setKept.begin(), setKept.end());
            AX_ELEMENT* pzSpike = nullptr;
            for (AX_ELEMENT* pzEdge : setKept) {
                AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                // A closed edge reaches itself at its one vertex.
                if (pzStart == pzEnd)
                    continue;
                // The edge itself belongs to the union, so a count of 1 means that nothing else
                // meets it there. One loose end is enough to make it a spike.
                for (AX_ELEMENT* pzVertex : {pzStart, pzEnd})
                    if (pzVertex != nullptr && reached(pzVertex, setUnion) == 1) {
                        pzSpike = pzEdge;
                        break;
                    }
                if (pzSpike != nullptr)
                    break;
            }
            if (pzSpike == nullptr)
                break;
            // Erased after the search loop has ended, because erasing inside it would invalidate
            // the iterator in use.
            setKept.erase(pzSpike);
        }
        *papzEdgeRemain = st_NewArray(std::vector<AX_ELEMENT*>(setKept.begin(), setKept.end()));
        *pnEdgeRemain = static_cast<int>(setKept.size());
        return 0;
    });
}

// Takes the spikes off the faces whose id is in the set, leaves the other faces alone, and deletes
// the edges that no listed face uses any more. An edge loose on faces A and B with only A in the
// set leaves A but survives through B; a spike lying on A alone is deleted.
int st_AvoidDividingFaceBySpikeEdges(const std::set<int32_t>& setSpikeAvoid, int nFace, AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("st_AvoidDividingFaceBySpikeEdges", 99, [&] {
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != 0));
        // Must be taken before any face is changed: once a spike is off its face it can no longer
        // be found from there and could not be deleted below.
        const std::vector<AX_ELEMENT*> vAll = st_Collect("ax_CollectFFIEdgesFromFaces", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectFFIEdgesFromFaces(nFace, apzFace, pn, papz);
        });
        st_ElementIdSet setUsed;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzFace = apzFace[i];
            if (setSpikeAvoid.count(st_IdOf(pzFace)) == 0) {
                for (AX_ELEMENT* pzEdge : st_FFIEdgesOf(pzFace))
                    setUsed.insert(pzEdge);
                continue;
            }
            int nRemain = 0;
            AX_ELEMENT** apzRemain = nullptr;
            if (st_GetFaceNonSpikeFFIEdges(pzFace, &nRemain, &apzRemain) != 0)
                AX_RAISE("st_GetFaceNonSpikeFFIEdges");
            const std::vector<AX_ELEMENT*> vRemain = st_Take(nRemain, apzRemain);
            // The list is replaced as a whole: cleared, then filled with the kept edges. If all
            // were spikes the face simply stays without intersection edges.
            ax_ClearFaceFFIEdge(pzFace);
            if (vRemain.empty())
                continue;
            if (ax_AddFaceFFIEdge(pzFace, static_cast<int>(vRemain.size()), vRemain.data()) != 0)
                AX_RAISE("ax_AddFaceFFIEdge");
            setUsed.insert(vRemain.begin(), vRemain.end());
        }
        // Deletion waits until all faces have been visited, since a later face may still use an
        // edge that an earlier one gave up.
        for (AX_ELEMENT* pzEdge : vAll)
            if (setUsed.count(pzEdge) == 0 && ax_dlegal(pzEdge) != 0)
                AX_RAISE("ax_dlegal");
        return 0;
    });
}

// ---- Group intersection ----

int ax_IntersectMultiFacesForAnyNumberOfGroups(double dAngle, int nGroup, const int* anFace,
                                               AX_ELEMENT* const* const* aapzFace, int bDivide,
                                               const int* aiGroupFlag, int nPair, const int* aiPair, int bContinue,
                                               int iSsiMode, int bSkipSmooth, int iLegacyOpt1, int iLegacyOpt2,
                                               int iHealOpt1, int iHealOpt2, AX_ELEMENT* const* apzHealVertex,
                                               int* pnEdgeWireFrame, AX_ELEMENT*** papzEdgeWireFrame,
                                               AX_ELEMENT** ppzTConnAttr)
{
    static const char* const acName = "ax_IntersectMultiFacesForAnyNumberOfGroups";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Comes before every argument check, so zero groups with null arrays also return 0 here.
        if (nPair == 0)
            return 0;
        std::set<std::pair<int, int>> setPair;
        if (nPair > 0) {
            if (aiPair == nullptr)
                AX_RAISE("invalid input");
            for (int k = 0; k < nPair; ++k) {
                const int i = aiPair[2 * k], j = aiPair[2 * k + 1];
                if (i < 0 || j < 0 || i >= nGroup || j >= nGroup)
                    AX_RAISE("invalid input");
                // Stored as (smaller, larger) so that the order in the input does not matter, and
                // a group paired with itself is left out. The input 1,0, 0,1, 2,2 leaves the
                // single pair (0,1).
                if (i != j)
                    setPair.emplace(std::min(i, j), std::max(i, j));
            }
        }
        if (nGroup < 2)
            AX_RAISE("num of face group should be no less than 2");
        // The group flags are read in divide mode only, so wire-frame callers may pass null for
        // them.
        if (anFace == nullptr || aapzFace == nullptr || (bDivide && aiGroupFlag == nullptr))
            AX_RAISE("invalid input");
        // Applies to each group, including those that no listed pair mentions.
        for (int i = 0; i < nGroup; ++i)
            if (anFace[i] < 1 || aapzFace[i] == nullptr)
                AX_RAISE("no face input");

        // Holds ids, not pointers, because the faces are looked up in it after the intersection
        // and the merging. A face in two groups is listed if either group has flag 0, so dropping
        // spikes wins over keeping them.
        std::set<int32_t> setSpikeAvoid;
        bool bAnySpikeAvoid = false;
        // A face given in several groups enters once and is therefore cleared, trimmed and divided
        // once.
        st_ElementIdSet setAll;
        for (int i = 0; i < nGroup; ++i) {
            const bool bAvoid = bDivide && aiGroupFlag[i] == 0;
            bAnySpikeAvoid = bAnySpikeAvoid || bAvoid;
            for (int k = 0; k < anFace[i]; ++k) {
                setAll.insert(aapzFace[i][k]);
                if (bAvoid)
                    setSpikeAvoid.insert(st_IdOf(aapzFace[i][k]));
            }
        }
        const std::vector<AX_ELEMENT*> vAll(setAll.begin(), setAll.end());
        const st_FaceGroup zGroup(vAll);
        // Edges left from an earlier run would otherwise be collected below and end up in the wire
        // frame or cut the faces.
        for (AX_ELEMENT* pzFace : vAll)
            ax_ClearFaceFFIEdge(pzFace);
        // Done only when the faces will be divided. A face that fails here is reported and does
        // not stop the others.
        if (bDivide)
            for (AX_ELEMENT* pzFace : zGroup.GetFaces())
                if (const int iRc = ax_trmsrf(pzFace))
                    ax_ErrorClear(acName, iRc, "ax_trmsrf", __FILE__, __LINE__);

        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");

        // Visits each pair of groups once with i < j, the same order as the keys of setPair. Three
        // groups give (0,1), (0,2) and (1,2).
        for (int i = 0; i < nGroup; ++i)
            for (int j = i + 1; j < nGroup; ++j) {
                if (nPair > 0 && setPair.count({i, j}) == 0)
                    continue;
                // Lays the edges on the faces instead of returning them. A failing pair is pushed
                // as an error and the loop goes on with the next pair.
                if (const int iRc = int_SsiIntersectFaces(adTol, dTol0, dAngle, bContinue, bDivide ? 1 : 0,
                                                          anFace[i], aapzFace[i], anFace[j], aapzFace[j], iSsiMode,
                                                          iSsiMode == 2 ? 1 : 0, bSkipSmooth, iLegacyOpt1,
                                                          iLegacyOpt2, 1, 1, nullptr))
                    ax_ErrorPush(acName, iRc, "int_SsiIntersectFaces2", __FILE__, __LINE__);
            }

        std::vector<AX_ELEMENT*> vFFI;
        if (st_CollectFFIEdgesFromFaces(zGroup.GetFaces(), &vFFI) != 0)
            AX_RAISE("st_CollectFFIEdgesFromFaces");
        // Groups that do not meet are a success. Neither the wire-frame outputs nor ppzTConnAttr
        // are written on this path, so the caller has to initialise them.
        if (vFFI.empty())
            return 0;

        if (!bDivide) {
            AX_CHECK(pnEdgeWireFrame && papzEdgeWireFrame);
            KtpUniteResult vSequence;
            if (ax_UniteWireFrame(adTol, dTol0, static_cast<int>(vFFI.size()), vFFI.data(), nullptr, 0,
                                  &vSequence) != 0)
                AX_RAISE("ax_UniteWireFrame");
            std::vector<AX_ELEMENT*> vWire;
            // Flattens the sequences into one list in their order; where one sequence ends and the
            // direction of each edge are not passed on.
            for (const auto& vSeq : vSequence)
                for (const vuq::KtpDirectedEdge& zEdge : vSeq)
                    vWire.push_back(zEdge.GetEdge());
            if (vWire.empty())
                return 0;
            *papzEdgeWireFrame = st_NewArray(vWire);
            *pnEdgeWireFrame = static_cast<int>(vWire.size());
            return 0;
        }

        // Merging has to come first. Edges that merely coincide at their ends share no vertex yet
        // and would look loose, while two identical edges on the same vertices would each count as
        // the other's partner and hide a spike.
        if (bAnySpikeAvoid) {
            const std::vector<AX_ELEMENT*> vFace = zGroup.GetFaces();
            AX_CHECK(!vFace.empty());
            for (AX_ELEMENT* pzFace : vFace)
                if (st_MergeIdenticalFFIEdgeInFace(dTol0, pzFace) > 0)
                    AX_RAISE("st_MergeIdenticalFFIEdgeInFace");
            // Gets the faces of all groups, so that an edge dropped from one face but used by a
            // face of another group is seen as used.
            if (st_AvoidDividingFaceBySpikeEdges(setSpikeAvoid, static_cast<int>(vFace.size()), vFace.data()) != 0)
                AX_RAISE("st_AvoidDividingFaceBySpikeEdges");
        }
        // Read again for the division, which overwrites the slots of this vector.
        std::vector<AX_ELEMENT*> vFace = zGroup.GetFaces();
        AX_CHECK(!vFace.empty());
        if (ax_DivideFacesAndHealAroundFFIEdges2(static_cast<int>(vFace.size()), vFace.data(), iHealOpt1, iHealOpt2,
                                                 apzHealVertex, ppzTConnAttr) != 0)
            AX_RAISE("ax_DivideFacesAndHealAroundFFIEdges2");
        return 0;
    });
}

// Passes -1 for the pair count, which with two groups means their single pair. Any failure below
// comes back as 99 under this function's own name.
int ax_IntersectMultiFaces4(double dAngle, int nFace1, AX_ELEMENT* const* apzFace1, int iGroupFlag1, int nFace2,
                            AX_ELEMENT* const* apzFace2, int iGroupFlag2, int bContinue, int iSsiMode,
                            int bSkipSmooth, int iLegacyOpt1, int iLegacyOpt2, AX_ELEMENT** ppzTConnAttr)
{
    const int anFace[2] = {nFace1, nFace2};
    AX_ELEMENT* const* const aapzFace[2] = {apzFace1, apzFace2};
    const int aiFlag[2] = {iGroupFlag1, iGroupFlag2};
    if (ax_IntersectMultiFacesForAnyNumberOfGroups(dAngle, 2, anFace, aapzFace, 1, aiFlag, -1, nullptr, bContinue,
                                                   iSsiMode, bSkipSmooth, iLegacyOpt1, iLegacyOpt2, 1, 0, nullptr,
                                                   nullptr, nullptr, ppzTConnAttr) != 0)
        return ax_Fail("ax_IntersectMultiFaces4", 99, "ax_IntersectMultiFacesForAnyNumberOfGroups");
    return 0;
}

// Fixes bContinue, iSsiMode and both legacy options at 0; angle, flags and bSkipSmooth are the
// caller's.
int ax_IntersectTwoFaceGroups(double dAngle, int nFace1, AX_ELEMENT* const* apzFace1, int iGroupFlag1, int nFace2,
                              AX_ELEMENT* const* apzFace2, int iGroupFlag2, int bSkipSmooth,
                              AX_ELEMENT** ppzTConnAttr)
{
    return ax_IntersectMultiFaces4(dAngle, nFace1, apzFace1, iGroupFlag1, nFace2, apzFace2, iGroupFlag2, 0, 0,
                                   bSkipSmooth, 0, 0, ppzTConnAttr);
}

// Uses the default angle (-1.0) and hands back neither wire frame nor attribute. The return code
// of the group intersection is passed on as it is.
int ax_IntersectTwoFaceGroupsAndHeal(int nFace1, AX_ELEMENT* const* apzFace1, int iGroupFlag1, int nFace2,
                                     AX_ELEMENT* const* apzFace2, int iGroupFlag2, int, int iHealOpt1,
                                     int iHealOpt2, AX_ELEMENT* const* apzHealVertex)
{
    const int anFace[2] = {nFace1, nFace2};
    AX_ELEMENT* const* const aapzFace[2] = {apzFace1, apzFace2};
    const int aiFlag[2] = {iGroupFlag1, iGroupFlag2};
    return ax_IntersectMultiFacesForAnyNumberOfGroups(-1.0, 2, anFace, aapzFace, 1, aiFlag, -1, nullptr, 0, 0, 0, 0,
                                                      0, iHealOpt1, iHealOpt2, apzHealVertex, nullptr, nullptr,
                                                      nullptr);
}

// Flag 1 for both groups skips the merging and the spike removal, so the faces are divided by the
// edges just as the intersection laid them.
int ax_IntersectMultiFaces(int nFace1, AX_ELEMENT* const* apzFace1, int nFace2, AX_ELEMENT* const* apzFace2)
{
    return ax_IntersectTwoFaceGroups(-1.0, nFace1, apzFace1, 1, nFace2, apzFace2, 1, 0, nullptr);
}

// Works in three passes: build the T-connection attribute from the edges, divide face by face,
// then heal once around the attribute. Only a failed attribute or a failed id lookup gives 99;
// later failures are reported and the result is still 0.
int ax_DivideFacesAndHealAroundFFIEdges2(int nFace, AX_ELEMENT** apzFace, int iHealOpt1, int iHealOpt2,
                                         AX_ELEMENT* const* apzHealVertex, AX_ELEMENT** ppzTConnAttr)
{
    static const char* const acName = "ax_DivideFacesAndHealAroundFFIEdges2";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzAttr = nullptr;
        // Has to run before the division, while the undivided faces still carry the intersection
        // edges it is built from.
        if (ax_CreateTConnectionEdgesFromFFIEdges(nFace, apzFace, &pzAttr) != 0 || pzAttr == nullptr)
            AX_RAISE("ax_CreateTConnectionEdgesFromFFIEdges");
        // All ids are recorded before the first division, because dividing one face may replace
        // others and their old pointers could then no longer be asked.
        std::vector<int32_t> viId;
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            if (ax_getidx(apzFace[i], &iId) != 0)
                AX_RAISE("ax_getidx");
            viId.push_back(iId);
        }
        for (int i = 0; i < nFace; ++i) {
            apzFace[i] = nullptr;
            // An id that finds nothing is no error: the slot stays null and the next face is
            // taken.
            if (ax_cmoxid(viId[i], &apzFace[i]) != 0 || apzFace[i] == nullptr) {
                apzFace[i] = nullptr;
                continue;
            }
            // A face the division replaces leaves its slot null, never
            // pointing at the deleted face.
            bool bDivided = false;
            std::vector<AX_ELEMENT*> vPiece;
            if (const int iRc = ax_DivideFaceByFFIEdges(&apzFace[i], true, &bDivided, &vPiece))
                ax_ErrorClear(acName, iRc, "ax_DivideFaceByFFIEdges", __FILE__, __LINE__);
        }
        // Runs after the last division and takes the attribute, not the faces, so it does not
        // depend on which slots are null.
        if (const int iRc = sp_HealAroundTConnectionEdges(pzAttr, 1, 1, 0, 1, 0, iHealOpt1, 0, 0, 0, iHealOpt2,
                                                          apzHealVertex))
            ax_ErrorClear(acName, iRc, "sp_HealAroundTConnectionEdges", __FILE__, __LINE__);
        // Handed out even if the healing failed.
        if (ppzTConnAttr != nullptr)
            *ppzTConnAttr = pzAttr;
        return 0;
    });
}

// The slots of apzFace are rewritten here too, so the old face pointers must not be expected in
// them afterwards.
int ax_DivideFacesAndHealAroundFFIEdgesByDefault(int nFace, AX_ELEMENT** apzFace)
{
    return ax_DivideFacesAndHealAroundFFIEdges2(nFace, apzFace, 1, 0, nullptr, nullptr);
}
