/*
 * Closes loops with new faces, or connects two loops, and then lets the faces around further hole
 * loops grow until they meet the result. Before the closing, the largest face id, the ids of the
 * faces around the loops and the hole loops with their ids are recorded, since the closing may
 * delete what the pointers lead to. After it, each surviving hole is extended towards the new and
 * the surrounding faces. Pieces the extension leaves bounded by nothing but its own T-connection
 * edges are then deleted, and the marks on those edges go last.
 */
#include "vuq_simplify/edge_face_removal/st_FillAndExtendLoops.h"

#include "vuq_simplify/edge_face_removal/st_Connect2Loops.h"
#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShell.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"
#include "vuq_simplify/framework/sp_DeleteMarksMadeAfter.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

const int ST_RC_EXCEPTION = 99;
const double ST_EXTEND_AS_NEEDED = -1.0;

std::vector<AX_ELEMENT*> st_EdgesOfLoop(AX_ELEMENT* pzLoop)
{
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetLoopAllEdge(pzLoop, &nEdge, zEdge.Out()) != 0)
        AX_RAISE("ax_GetLoopAllEdge");
    return std::vector<AX_ELEMENT*>(zEdge.Get(), zEdge.Get() + nEdge);
}

std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    return std::vector<AX_ELEMENT*>(zFace.Get(), zFace.Get() + nFace);
}

int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Taken before a step, this value is a dividing line: the callers treat elements with a higher id
// as made since.
int32_t st_MaxIndex(AX_ELEMENT* pzBody, int iType)
{
    int32_t iMax = 0;
    if (ax_GetBodyMaxElementIndex(st_AxBody(pzBody), iType, &iMax) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");
    return iMax;
}

// The ids of every face that uses an edge of the loops, ascending.
std::set<int32_t> st_CollectFacesAroundLoops(int nLoop, AX_ELEMENT* const* apzLoop)
{
    std::set<int32_t> s;
    for (int k = 0; k < nLoop; ++k) {
        if (apzLoop[k] == nullptr)
            continue;
        for (AX_ELEMENT* pzEdge : st_EdgesOfLoop(apzLoop[k]))
            for (AX_ELEMENT* pzFace : st_FacesOfEdge(pzEdge))
                s.insert(st_IdOf(pzFace));
    }
    return s;
}

// The faces newer than the index, then those of the ids that still exist.
std::vector<AX_ELEMENT*> st_CollectTargetCapFaces(AX_ELEMENT* pzBody, int32_t iFaceIndex,
                                                  const std::set<int32_t>& siFace)
{
    std::vector<AX_ELEMENT*> v;
    const int32_t iMax = st_MaxIndex(pzBody, AX_TYPE_FACE);
    // The range may have gaps where faces were deleted; those lookups give null. With iFaceIndex
    // 40, largest id 43 and siFace {7, 12} where 12 is gone, the result is 41, 42, 43, 7. No face
    // comes twice, as the callers collect siFace before anything new is made.
    for (int32_t iId = iFaceIndex + 1; iId <= iMax; ++iId)
        if (AX_ELEMENT* const pz = st_FindInBody(pzBody, AX_TYPE_FACE, iId))
            v.push_back(pz);
    for (const int32_t iId : siFace)
        if (AX_ELEMENT* const pz = st_FindInBody(pzBody, AX_TYPE_FACE, iId))
            v.push_back(pz);
    return v;
}

// Extending faces have their uses' directions settled again afterwards.
void st_ClearTFaceDirectionForExtendingFaces(const std::vector<AX_ELEMENT*>& vEdge)
{
    for (AX_ELEMENT* pzEdge : vEdge) {
        // This reaches all faces on the edge, not only the one that owns the loop. A face met
        // through several edges is simply set to 0 again.
        for (AX_ELEMENT* pzFace : st_FacesOfEdge(pzEdge)) {
            int nTFace = 0;
            KutAxBlock<AX_ELEMENT*> zTFace;
            if (ax_GetFaceAllTFace(pzFace, &nTFace, zTFace.Out()) != 0)
                AX_RAISE("ax_GetFaceAllTFace");
            for (int i = 0; i < nTFace; ++i)
                if (ax_SetTFaceDirection(zTFace[static_cast<size_t>(i)], 0) != 0)
                    AX_RAISE("ax_SetTFaceDirection");
        }
    }
}

// Disjoint sets of faces, keyed by face id so that the groups come out in
// the same order for the same body.
class StFaceForest {
public:
    void Add(int32_t i)
    {
        // Adding a known face changes nothing, so a group already built is not torn apart.
        if (m_mParent.count(i) == 0) {
            m_mParent[i] = i;
            m_mRank[i] = 1;
        }
    }
    int32_t Find(int32_t i)
    {
        Add(i);
        int32_t r = i;
        while (m_mParent[r] != r)
            r = m_mParent[r];
        // The second pass hangs each face on the way directly under the root. For the chain 3, 5,
        // 7, 9 with root 9, Find(3) leaves 3, 5 and 7 all pointing to 9, so later searches are
        // short.
        while (m_mParent[i] != r) {
            const int32_t n = m_mParent[i];
            m_mParent[i] = r;
            i = n;
        }
        return r;
    }
    void Unite(int32_t a, int32_t b)
    {
        a = Find(a);
        b = Find(b);
        if (a == b)
            return;
        // The lower tree goes under the higher one to keep the paths short. Unite(4, 6) on fresh
        // faces has equal ranks, so 4 goes under 6 and 6 gets rank 2; Unite(6, 8) then puts 8
        // under 6.
        if (m_mRank[a] < m_mRank[b]) {
            m_mParent[a] = b;
        } else if (m_mRank[a] > m_mRank[b]) {
            m_mParent[b] = a;
        } else {
            m_mParent[a] = b;
            ++m_mRank[b];
        }
    }
    std::map<int32_t, std::vector<int32_t>> Groups()
    {
        std::map<int32_t, std::vector<int32_t>> m;
        std::vector<int32_t> vAll;
        for (const auto& z : m_mParent)
            vAll.push_back(z.first);
        // The key of a group is its root, which need not be the smallest id; the members come out
        // in ascending order.
        for (const int32_t i : vAll)
            m[Find(i)].push_back(i);
        return m;
    }

private:
    std::map<int32_t, int32_t> m_mParent;
    std::map<int32_t, int32_t> m_mRank;
};

bool st_HasTConnectionMark(AX_ELEMENT* pzEdge)
{
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, AX_ATTR_T_CONNECTION_EDGES, &nAttr, zAttr.Out()) != 0)
        AX_RAISE("ax_GetElmRelatedAttribute");
    return nAttr > 0;
}

// Groups the new faces by the edges they share, but not across cut edges, and deletes each group
// whose boundary consists of cut edges alone. Old faces that share an edge with a new one enter
// the groups as well.
void st_CleanCapFaces(AX_ELEMENT* pzBody, int32_t iEdgeIndex, int32_t iFaceIndex)
{
    const int32_t iMax = st_MaxIndex(pzBody, AX_TYPE_FACE);
    if (iMax <= iFaceIndex)
        return;
    std::vector<AX_ELEMENT*> vNew;
    for (int32_t iId = iFaceIndex + 1; iId <= iMax; ++iId)
        if (AX_ELEMENT* const pz = st_FindInBody(pzBody, AX_TYPE_FACE, iId))
            vNew.push_back(pz);
    if (vNew.empty())
        return;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFaces(static_cast<int>(vNew.size()), vNew.data(), &nEdge, zEdge.Out()) != 0)
        AX_RAISE("ax_CollectAllEdgeInFaces");

    StFaceForest zForest;
    std::set<int32_t> siCut;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* const pzEdge = zEdge[static_cast<size_t>(i)];
        const std::vector<AX_ELEMENT*> vFace = st_FacesOfEdge(pzEdge);
        if (vFace.size() < 2)
            continue;
        const int32_t iEdge = st_IdOf(pzEdge);
        // A cut edge needs all three: more than two faces, an id above iEdgeIndex and a
        // T-connection mark. With iEdgeIndex 200, a marked edge 210 with faces 31, 55 and 56 is a
        // cut: the faces are added but not united, so they end up together only if other edges
        // join them.
        if (vFace.size() > 2 && iEdge > iEdgeIndex && st_HasTConnectionMark(pzEdge)) {
            siCut.insert(iEdge);
            for (AX_ELEMENT* pzFace : vFace)
                zForest.Add(st_IdOf(pzFace));
            continue;
        }
        for (size_t a = 1; a < vFace.size(); ++a)
            zForest.Unite(st_IdOf(vFace[0]), st_IdOf(vFace[a]));
    }

    for (const auto& zGroup : zForest.Groups()) {
        std::vector<AX_ELEMENT*> vFace;
        // The faces are looked up again, as deleting an earlier group may have changed the body.
        for (const int32_t iId : zGroup.second)
            if (AX_ELEMENT* const pz = st_FindInBody(pzBody, AX_TYPE_FACE, iId))
                vFace.push_back(pz);
        if (vFace.empty())
            continue;
        int nBoundary = 0;
        KutAxBlock<AX_ELEMENT*> zBoundary;
        if (ax_GetBoundaryEdgesOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nBoundary,
                                                zBoundary.Out()) != 0)
            AX_RAISE("ax_GetBoundaryEdgesOfConnectedFaces");
        bool bOnlyCut = true;
        // One boundary edge that is no cut saves the whole group. With the cuts {210, 211}, a
        // group bounded by 210 and 211 is deleted, while one bounded by 210 and 150 is still
        // attached elsewhere and stays.
        for (int i = 0; i < nBoundary && bOnlyCut; ++i)
            bOnlyCut = siCut.count(st_IdOf(zBoundary[static_cast<size_t>(i)])) != 0;
        if (!bOnlyCut)
            continue;
        for (AX_ELEMENT* pzFace : vFace)
            if (ax_dlfcal(0, pzFace) != 0)
                AX_RAISE("ax_delfac");
    }
}

// The hole loops with their ids, taken before the closing, so that a loop
// that the closing deleted is never read again.
struct StHoleLoops {
    std::vector<std::pair<AX_ELEMENT*, int32_t>> v;
    explicit StHoleLoops(const std::vector<AX_ELEMENT*>& vExtension)
    {
        for (AX_ELEMENT* pz : vExtension)
            if (pz != nullptr)
                v.emplace_back(pz, st_IdOf(pz));
    }
    // The hole loops that are still loops of the body, in order.
    std::vector<AX_ELEMENT*> Live(AX_ELEMENT* pzBody) const
    {
        if (v.empty())
            return {};
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_LOOP, &nLoop, zLoop.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        const std::set<AX_ELEMENT*> zAlive(zLoop.Get(), zLoop.Get() + nLoop);
        std::vector<AX_ELEMENT*> vLive;
        for (const auto& z : v)
            if (zAlive.count(z.first) != 0 && st_IdOf(z.first) == z.second)
                vLive.push_back(z.first);
        return vLive;
    }
};

// The T-connection marks made while the scope lives are deleted when it
// ends.
class StTConnectionMarks {
public:
    StTConnectionMarks(AX_ELEMENT* pzBody, const char* acCaller)
        : m_pzBody(st_AxBody(pzBody)), m_acCaller(acCaller)
    {
        // If this raises, the object was never completed and its destructor does not run, so no
        // marks are deleted on the strength of an unknown index.
        if (ax_GetBodyMaxElementIndex(m_pzBody, AX_TYPE_ATTRIBUTE, &m_iMaxBefore) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
    }
    ~StTConnectionMarks() { sp_DeleteMarksMadeAfter(m_pzBody, m_iMaxBefore, {AX_ATTR_T_CONNECTION_EDGES}, m_acCaller); }
    StTConnectionMarks(const StTConnectionMarks&) = delete;
    StTConnectionMarks& operator=(const StTConnectionMarks&) = delete;

private:
    _AX_BODY* m_pzBody;
    const char* m_acCaller;
    int32_t m_iMaxBefore = 0;
};

// Each hole loop's faces grow to the targets: the new faces since the
// index and the faces that were around the closed loops.
void st_ExtendHoles(const char* acName, AX_ELEMENT* pzBody, int32_t iFaceIndex, const std::set<int32_t>& siAround,
                    const StHoleLoops& zHoles)
{
    for (AX_ELEMENT* pzHole : zHoles.Live(pzBody)) {
        // Two dividing lines are in play. Targets count from iFaceIndex, before the closing, and
        // so include faces made for earlier holes; the clean-up counts from iFaceNow. If the
        // closing made faces 41 to 44, these are targets, and only faces from 45 on are looked at
        // for deletion.
        std::vector<AX_ELEMENT*> vTarget = st_CollectTargetCapFaces(pzBody, iFaceIndex, siAround);
        const int32_t iEdgeNow = st_MaxIndex(pzBody, AX_TYPE_EDGE);
        const int32_t iFaceNow = st_MaxIndex(pzBody, AX_TYPE_FACE);
        std::vector<AX_ELEMENT*> vEdge = st_EdgesOfLoop(pzHole);
        st_ClearTFaceDirectionForExtendingFaces(vEdge);
        // The extension marks its T-connection edges for the cap-face
        // clean-up below alone: the mark goes when that is done, also when
        // the extension or the clean-up fails.
        const StTConnectionMarks zMarks(pzBody, acName);
        // Starting at -1 makes the clean-up run only when the extension has really written 0.
        int bNoIntersection = -1;
        if (const int iRc = sp_ExtendFaceToShell(static_cast<int>(vEdge.size()), vEdge.data(),
                                                 static_cast<int>(vTarget.size()), vTarget.data(),
                                                 ST_EXTEND_AS_NEEDED, 1, 0, 0, 0, 0, 0, 0, &bNoIntersection, nullptr)) {
            ax_Warn(acName, iRc, "sp_ExtendFaceToShell");
            // A hole that cannot be extended does not stop the others, and the closing already
            // done is kept.
            continue;
        }
        if (bNoIntersection == 0)
            st_CleanCapFaces(pzBody, iEdgeNow, iFaceNow);
    }
}

}  // namespace

int st_CleanUnnecessaryCapFaceInHole(AX_ELEMENT* pzBody, int iEdgeIndex, int iFaceIndex)
{
    return KXU_GUARD_RC("st_CleanUnnecessaryCapFaceInHole", ST_RC_EXCEPTION, [&] {
        AX_CHECK(pzBody != nullptr);
        // The T-connection marks must still be on the edges when this is called; without them no
        // edge counts as a cut.
        st_CleanCapFaces(pzBody, iEdgeIndex, iFaceIndex);
        return 0;
    });
}

int st_FillAndExtendLoops(const double adTol[3], AX_ELEMENT* pzBody, int nLoop, AX_ELEMENT** apzLoop,
                          const std::vector<AX_ELEMENT*>& vExtension, int iSearchMode, int iFillMode)
{
    static const char* const acName = "st_FillAndExtendLoops";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        AX_CHECK(pzBody != nullptr && (nLoop < 1 || apzLoop != nullptr));
        // The index, the face ids and the hole ids must all be taken before the fill: afterwards
        // the new faces could not be told from the old ones, and the loops may be gone.
        const int32_t iFaceIndex = st_MaxIndex(pzBody, AX_TYPE_FACE);
        const std::set<int32_t> siAround = st_CollectFacesAroundLoops(nLoop, apzLoop);
        const StHoleLoops zHoles(vExtension);
        // With no loops to fill, the closing is skipped and the holes are still handled.
        if (nLoop > 0 && ax_FillFreeEdges4(adTol, nLoop, apzLoop, iSearchMode, iFillMode, 1) != 0)
            AX_RAISE("ax_FillFreeEdges4");
        st_ExtendHoles(acName, pzBody, iFaceIndex, siAround, zHoles);
        return 0;
    });
}

int st_Connect2LoopsAndExtend(const double adTol[3], AX_ELEMENT* pzBody, AX_ELEMENT* apzPair[2],
                              const std::vector<AX_ELEMENT*>& vExtension, int iSearchMode, int iFillMode)
{
    static const char* const acName = "st_Connect2LoopsAndExtend";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        AX_CHECK(pzBody != nullptr && apzPair != nullptr);
        const int32_t iFaceIndex = st_MaxIndex(pzBody, AX_TYPE_FACE);
        // Same sequence as in st_FillAndExtendLoops, with the pair in place of the list; a null
        // entry in the pair adds no faces here.
        const std::set<int32_t> siAround = st_CollectFacesAroundLoops(2, apzPair);
        const StHoleLoops zHoles(vExtension);
        if (st_Connect2Loops(adTol, pzBody, apzPair, iSearchMode, iFillMode, 1) != 0)
            AX_RAISE("st_Connect2Loops");
        st_ExtendHoles(acName, pzBody, iFaceIndex, siAround, zHoles);
        return 0;
    });
}
