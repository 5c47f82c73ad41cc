/*
 * Gathers the edges or curves that faces, loops, shells and volumes use, by walking the lists down
 * to the uv-curves and from each to its edge. The edge collectors fill an st_EdgeTable, which
 * drops repeats and counts uses, and copy it into an array the caller then owns. The free-edge and
 * non-degenerate collectors take such an array and shrink it in place, while the free-edge test
 * and the curve collector walk the lists themselves. The list and table helpers report trouble by
 * raising, so they have to run inside a KXU_GUARD_RC lambda, which turns the raise into a return
 * value.
 */
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"

#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include "vuq_utility/KutAxBlock.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <map>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_COLLECT_FAILED = 99 };

// The negative code differs from the others: the outputs are already filled when it is returned,
// whereas the positive codes leave them untouched.
enum : int {
    AX_FREE_EDGE_NON_MANIFOLD = -1,
    AX_FREE_EDGE_COLLECTION = 11,
    AX_FREE_EDGE_CURVE = 21,
    AX_FREE_EDGE_DEGEN_FLAG = 22,
};

enum : int {
    AX_EXIST_FREE_NULL = 1,
    AX_EXIST_FREE_OUTER_LOOP = 11,
    AX_EXIST_FREE_WALK = 12,
};

enum : int { AX_NBC_NULL = 1, AX_NBC_WALK = 11 };

enum : int {
    AX_NON_DEGEN_OUTER_LOOP = 11,
    AX_NON_DEGEN_COLLECTION = 12,
    AX_NON_DEGEN_CURVE = 13,
    AX_NON_DEGEN_FLAG = 14,
};

const int AX_CURVE_DEGENERATE = 1;

// The distinct edges in the order of first use, with their use counts.
class st_EdgeTable {
public:
    // A repeated edge only raises its count, so its place stays that of the first use. Adding A,
    // B, A gives the edges A, B with the uses 2 and 1.
    void Add(AX_ELEMENT* pzEdge)
    {
        auto it = m_mnUse.find(pzEdge);
        if (it != m_mnUse.end()) {
            ++it->second;
            return;
        }
        m_mnUse.emplace(pzEdge, 1);
        m_vpzEdge.push_back(pzEdge);
    }
    int Count() const { return static_cast<int>(m_vpzEdge.size()); }
    const std::vector<AX_ELEMENT*>& Edges() const { return m_vpzEdge; }
    // Meant for edges taken from Edges(); at() throws for an edge that was never added.
    int UsesOf(AX_ELEMENT* pzEdge) const { return m_mnUse.at(pzEdge); }

private:
    // Ordered by address, so it serves for lookup only; the order handed to callers comes from the
    // vector beside it. Both hold the same edges.
    std::map<AX_ELEMENT*, int> m_mnUse;
    std::vector<AX_ELEMENT*> m_vpzEdge;
};

// The list of a parent, or a raise naming the read.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType, const char* acRead)
{
    int n = 0;
    // Held, so that running out of memory while copying frees the list too.
    KutAxBlock<AX_ELEMENT*> apz;
    if (ax_GetAllElement(pzParent, iListType, &n, apz.Out()) != 0)
        AX_RAISE(acRead);
    return std::vector<AX_ELEMENT*>(apz.Get(), apz.Get() + n);
}

// The edge of a uv-curve; null when it has none.
AX_ELEMENT* st_EdgeOfUvc(AX_ELEMENT* pzUvc)
{
    KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    return pz.IsNull() ? nullptr : vuq::st_HandleOf(pz->GetEdge());
}

// With bStrict a uv-curve without edge ends the whole walk by a raise; otherwise it is passed over
// and the remaining edges are still collected.
void st_AddLoop(st_EdgeTable& zTable, AX_ELEMENT* pzLoop, bool bStrict)
{
    for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetLoopAllUVc")) {
        AX_ELEMENT* pzEdge = st_EdgeOfUvc(pzUvc);
        if (pzEdge != nullptr)
            zTable.Add(pzEdge);
        else if (bStrict)
            AX_RAISE("ax_GetUvcEdge");
    }
}

void st_AddFace(st_EdgeTable& zTable, AX_ELEMENT* pzFace, bool bStrict)
{
    // The strict walk demands a real face before its loops are read. The lenient one goes straight
    // to the list, whose failure raises in both cases.
    if (bStrict && vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
        AX_RAISE("ax_GetFaceAllLoop");
    for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, "ax_GetFaceAllLoop"))
        st_AddLoop(zTable, pzLoop, bStrict);
}

// Reaches the faces through the shell's list of face uses. An entry that cannot be read or has no
// face is skipped, and the faces are walked leniently, so one incomplete face does not stop the
// collection.
void st_AddShell(st_EdgeTable& zTable, AX_ELEMENT* pzShell)
{
    for (AX_ELEMENT* pzTFace : st_List(pzShell, AX_LIST_SHELL_TFACE, "st_CollectEdgeInShell")) {
        KxmSmartPtr<mox::KxmBrepTFace> pz = vuq::st_BrepOf<mox::KxmBrepTFace>(pzTFace);
        if (!pz.IsNull() && !pz->GetFace().IsNull())
            st_AddFace(zTable, vuq::st_HandleOf(pz->GetFace()), false);
    }
}

// A new array of the handles; null for none.
AX_ELEMENT** st_NewArray(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    // The raise needs a guard around the caller, and any array the caller already holds must be
    // freed before it passes through.
    if (ax_calloc(static_cast<int>(v.size()), static_cast<int>(sizeof(AX_ELEMENT*)), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    for (size_t i = 0; i < v.size(); ++i)
        apz[i] = v[i];
    return apz;
}

// ax_free takes the address of a void pointer, which a T** is not, hence the detour through a
// local. The caller's pointer is then nulled so that it cannot be used or freed again.
template <class T>
void st_Free(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

// The count and, when given and not empty, the array of a table.
void st_HandOut(const st_EdgeTable& zTable, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    // The array is allocated before any output is written, so a raise leaves both outputs as they
    // were. With no edge found *ppzEdge is not touched, and the caller should set it to null
    // beforehand.
    AX_ELEMENT** apz = nullptr;
    if (ppzEdge != nullptr && zTable.Count() > 0)
        apz = st_NewArray(zTable.Edges());
    *pnEdge = zTable.Count();
    if (apz != nullptr)
        *ppzEdge = apz;
}

// The face's outer loop as ax_GetFaceFirstOuterLoop finds it (a full
// boundary's loop included); null when the face has no loop or no outer
// one, which is no failure here and leaves no record. False when the face
// or its loops cannot be read.
bool st_FirstOuterLoop(AX_ELEMENT* pzFace, AX_ELEMENT** ppzLoop)
{
    *ppzLoop = nullptr;
    if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
        return false;
    // The height of the error stack is noted before the query, so that clearing removes only the
    // records this query added and keeps those of earlier calls.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const int iRc = ax_GetFaceFirstOuterLoop(pzFace, ppzLoop);
    if (iRc == AX_OUTER_LOOP_NO_LOOP || iRc == AX_OUTER_LOOP_NONE) {
        erClearTo(nKeep);
        *ppzLoop = nullptr;
        return true;
    }
    return iRc == 0;
}

// The degenerate flag of an edge's curve: 21 without curve.
int st_EdgeDegenFlag(AX_ELEMENT* pzEdge, int* piFlag)
{
    KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
    // A handle that is no edge and an edge without curve both end in the null test below and give
    // the same code.
    KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pz.IsNull() ? nullptr : pz->GetCurve();
    if (pzCurve.IsNull())
        return AX_FREE_EDGE_CURVE;
    *piFlag = pzCurve->GetDegenerateForVuqInternalUse();
    return 0;
}

} // namespace

// Counts uv-curves, not faces: a seam that one face uses twice has 2 uses, just like an edge
// shared by two faces. Uses outside the given faces are not seen, so a single cube face yields
// four edges with 1 use each. The walk is strict, and a uv-curve without edge fails the call.
int ax_CollectAllEdgeInFacesWithCounter(int nFace, AX_ELEMENT* const* apzFace, int* pnEdge, AX_ELEMENT*** ppzEdge,
                                        int** ppnUse)
{
    return KXU_GUARD_RC("ax_CollectAllEdgeInFacesWithCounter", static_cast<int>(AX_COLLECT_FAILED), [&] {
        if (nFace > 0 && apzFace == nullptr)
            AX_RAISE("apzFace");
        st_EdgeTable zTable;
        for (int i = 0; i < nFace; ++i)
            st_AddFace(zTable, apzFace[i], true);
        // Both arrays are complete before the first output is written, so a failure hands out
        // nothing. For zero faces the count is 0 and the arrays are null.
        AX_ELEMENT** apzEdge = ppzEdge != nullptr ? st_NewArray(zTable.Edges()) : nullptr;
        int* anUse = nullptr;
        if (ppnUse != nullptr && zTable.Count() > 0) {
            void* pv = nullptr;
            if (ax_calloc(zTable.Count(), static_cast<int>(sizeof(int)), &pv) != 0 || pv == nullptr) {
                // The raise leaves the lambda at once, so the edge array, not yet handed to the
                // caller, has to be freed first.
                st_Free(&apzEdge);
                AX_RAISE("ax_calloc");
            }
            anUse = static_cast<int*>(pv);
            for (int i = 0; i < zTable.Count(); ++i)
                anUse[i] = zTable.UsesOf(zTable.Edges()[i]);
        }
        if (pnEdge != nullptr)
            *pnEdge = zTable.Count();
        if (ppzEdge != nullptr)
            *ppzEdge = apzEdge;
        if (ppnUse != nullptr)
            *ppnUse = anUse;
        return 0;
    });
}

int ax_CollectAllEdgeInFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return ax_CollectAllEdgeInFacesWithCounter(nFace, apzFace, pnEdge, ppzEdge, nullptr);
}

// Passes the address of its own parameter as an array of one face, so the strict rules of the face
// collection apply here too.
int ax_CollectAllEdgeInFace(AX_ELEMENT* pzFace, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return ax_CollectAllEdgeInFaces(1, &pzFace, pnEdge, ppzEdge);
}

int ax_CollectAllEdgeInLoop(AX_ELEMENT* pzLoop, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return KXU_GUARD_RC("ax_CollectAllEdgeInLoop", static_cast<int>(AX_COLLECT_FAILED), [&] {
        if (pnEdge == nullptr)
            AX_RAISE("piNumEdge");
        // The type is tested here because the lenient walk below does not check what kind of
        // element it is given.
        if (vuq::st_BrepOf<mox::KxmBrepLoop>(pzLoop).IsNull())
            AX_RAISE("st_CollectEdge");
        st_EdgeTable zTable;
        st_AddLoop(zTable, pzLoop, false);
        st_HandOut(zTable, pnEdge, ppzEdge);
        return 0;
    });
}

int ax_CollectAllEdgeInShell(AX_ELEMENT* pzShell, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return KXU_GUARD_RC("ax_CollectAllEdgeInShell", static_cast<int>(AX_COLLECT_FAILED), [&] {
        if (pzShell == nullptr || pnEdge == nullptr)
            AX_RAISE("pzShell && piNumEdge");
        if (vuq::st_BrepOf<mox::KxmBrepShell>(pzShell).IsNull())
            AX_RAISE("st_CollectEdgeInShell");
        st_EdgeTable zTable;
        st_AddShell(zTable, pzShell);
        st_HandOut(zTable, pnEdge, ppzEdge);
        return 0;
    });
}

int ax_CollectAllEdgeInVolume(AX_ELEMENT* pzVolume, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return KXU_GUARD_RC("ax_CollectAllEdgeInVolume", static_cast<int>(AX_COLLECT_FAILED), [&] {
        if (pnEdge == nullptr)
            AX_RAISE("piNumEdge");
        // One table serves all shells, so an edge met in several of them is still listed once.
        st_EdgeTable zTable;
        for (AX_ELEMENT* pzShell : st_List(pzVolume, AX_LIST_VOLUME_SHELL, "st_CollectEdgeInShell"))
            st_AddShell(zTable, pzShell);
        st_HandOut(zTable, pnEdge, ppzEdge);
        return 0;
    });
}

int ax_CollectAllFreeEdgeInFaces2(int nFace, AX_ELEMENT* const* apzFace, int bSkipDegen, int bNonManifold,
                                  int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    static const char* const acName = "ax_CollectAllFreeEdgeInFaces2";
    int nAll = 0;
    AX_ELEMENT** apzAll = nullptr;
    int* anUse = nullptr;
    if (ax_CollectAllEdgeInFacesWithCounter(nFace, apzFace, &nAll, &apzAll, &anUse) != 0)
        return ax_Fail(acName, AX_FREE_EDGE_COLLECTION, "ax_CollectAllEdgeInFacesWithCounter");
    int iRc = 0;
    int nKept = 0;
    bool bOverTwo = false;
    for (int i = 0; i < nAll; ++i) {
        // Skipped edges do not reach the test for more than two uses either, so with bSkipDegen a
        // degenerate edge used three times does not cause -1.
        if (bSkipDegen) {
            int iFlag = 0;
            if ((iRc = st_EdgeDegenFlag(apzAll[i], &iFlag)) != 0)
                break;
            if (iFlag == AX_CURVE_DEGENERATE)
                continue;
        }
        if (anUse[i] > 2)
            bOverTwo = true;
        // Packs the kept edges at the front of the same array. nKept never exceeds i, so no entry
        // is overwritten before it has been read: with the uses 2, 1, 1 the entries 1 and 2 move
        // to 0 and 1.
        if (anUse[i] == 1)
            apzAll[nKept++] = apzAll[i];
    }
    st_Free(&anUse);
    if (iRc != 0) {
        st_Free(&apzAll);
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    }
    if (pnEdge != nullptr)
        *pnEdge = nKept;
    // The array goes out at its full allocated size, but only the first nKept entries count. When
    // nothing is kept it is freed and *ppzEdge stays as the caller set it.
    if (ppzEdge != nullptr && nKept > 0)
        *ppzEdge = apzAll;
    else
        st_Free(&apzAll);
    return bNonManifold && bOverTwo ? static_cast<int>(AX_FREE_EDGE_NON_MANIFOLD) : 0;
}

int ax_CollectAllFreeEdgeInFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return ax_CollectAllFreeEdgeInFaces2(nFace, apzFace, 0, 1, pnEdge, ppzEdge);
}

// Looks at all uv-curves of an edge, not just those of this face. A face of a closed cube
// therefore has no free edge here, although ax_CollectAllFreeEdgeInFaces, given that face alone,
// returns its four edges.
int ax_IsExistFreeEdgeInFace(AX_ELEMENT* pzFace, int bSkipDegen, int* pbExists)
{
    static const char* const acName = "ax_IsExistFreeEdgeInFace";
    if (pbExists == nullptr)
        return ax_Fail(acName, AX_EXIST_FREE_NULL, "NULL pointer");
    *pbExists = 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (!st_FirstOuterLoop(pzFace, &pzLoop))
        return ax_Fail(acName, AX_EXIST_FREE_OUTER_LOOP, "ax_GetFaceFirstOuterLoop");
    // A face without outer loop counts as having no free edge, and the call succeeds.
    if (pzLoop == nullptr)
        return 0;
    const bool bWalked = KXU_GUARD_RC(acName, false, [&] {
        for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_DoForAllWithData")) {
            AX_ELEMENT* pzEdge = st_EdgeOfUvc(pzUvc);
            // A uv-curve that cannot be read is reported and passed over.
            if (pzEdge == nullptr) {
                ax_Warn(acName, AX_EXIST_FREE_WALK, "ax_GetUvcEdge");
                continue;
            }
            int bDegen = 0;
            // If the degeneracy query fails, the edge is treated as an ordinary one and still
            // tested.
            if (bSkipDegen && ax_IsEdgeDegenCurve(pzEdge, &bDegen) == 0 && bDegen)
                continue;
            if (st_List(pzEdge, AX_LIST_EDGE_UVC, "ax_GetEdgeAllUvc").size() == 1) {
                *pbExists = 1;
                // One free edge settles the answer, so the rest of the loop is not read.
                break;
            }
        }
        return true;
    });
    if (!bWalked)
        return ax_Fail(acName, AX_EXIST_FREE_WALK, "ax_DoForAllWithData");
    return 0;
}

int ax_CollectAllNbcInFace(AX_ELEMENT* pzFace, int* pnCurve, NW_CURVE*** ppzCurve)
{
    static const char* const acName = "ax_CollectAllNbcInFace";
    if (pnCurve == nullptr)
        return ax_Fail(acName, AX_NBC_NULL, "NULL pointer");
    std::vector<NW_CURVE*> vpzCurve;
    const bool bWalked = KXU_GUARD_RC(acName, false, [&] {
        if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            AX_RAISE("ax_DoForAllWithData");
        for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, "ax_DoForAllWithData")) {
            for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_DoForAllWithData")) {
                int bDegen = 0;
                // A uv-curve whose degeneracy cannot be determined is left out like a degenerate
                // one, without failing the call.
                if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0 || bDegen)
                    continue;
                KxmSmartPtr<mox::KxmBrepEdge> pzEdge = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc)->GetEdge();
                KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
                const NW_CURVE* pzNurbs = pzCurve->GetCurveForVuqInternalUse();
                // The pointers lead to the records held by the model's curves, so the caller frees
                // the array but not its entries. An edge without a NURBS record adds nothing.
                if (pzNurbs != nullptr)
                    vpzCurve.push_back(const_cast<NW_CURVE*>(pzNurbs));
            }
        }
        return true;
    });
    if (!bWalked)
        return ax_Fail(acName, AX_NBC_WALK, "ax_DoForAllWithData");
    if (ppzCurve != nullptr && !vpzCurve.empty()) {
        void* pv = nullptr;
        // This runs outside the guard, so a failed allocation is returned as a code instead of
        // raised. The count is written only afterwards and stays unchanged in that case.
        if (ax_calloc(static_cast<int>(vpzCurve.size()), static_cast<int>(sizeof(NW_CURVE*)), &pv) != 0 ||
            pv == nullptr)
            return ax_Fail(acName, AX_NBC_WALK, "ax_calloc");
        NW_CURVE** apz = static_cast<NW_CURVE**>(pv);
        for (size_t i = 0; i < vpzCurve.size(); ++i)
            apz[i] = vpzCurve[i];
        *ppzCurve = apz;
    } else if (ppzCurve != nullptr) {
        *ppzCurve = nullptr;
    }
    *pnCurve = static_cast<int>(vpzCurve.size());
    return 0;
}

int ax_CollectNonDegenEdgeInOuterLoop(AX_ELEMENT* pzFace, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    static const char* const acName = "ax_CollectNonDegenEdgeInOuterLoop";
    AX_ELEMENT* pzLoop = nullptr;
    if (pnEdge == nullptr)
        return ax_Fail(acName, AX_NON_DEGEN_OUTER_LOOP, "NULL pointer");
    if (!st_FirstOuterLoop(pzFace, &pzLoop))
        return ax_Fail(acName, AX_NON_DEGEN_OUTER_LOOP, "ax_GetFaceFirstOuterLoop");
    if (pzLoop == nullptr) {
        *pnEdge = 0;
        if (ppzEdge != nullptr)
            *ppzEdge = nullptr;
        return 0;
    }
    int nAll = 0;
    AX_ELEMENT** apzAll = nullptr;
    if (ax_CollectAllEdgeInLoop(pzLoop, &nAll, &apzAll) != 0)
        return ax_Fail(acName, AX_NON_DEGEN_COLLECTION, "ax_CollectAllEdgeInLoop");
    int nKept = 0;
    int iRc = 0;
    for (int i = 0; i < nAll; ++i) {
        int iFlag = 0;
        // The helper's own code is replaced by 13, because its 21 belongs to the codes of the
        // free-edge collection.
        if (st_EdgeDegenFlag(apzAll[i], &iFlag) != 0) {
            iRc = AX_NON_DEGEN_CURVE;
            break;
        }
        // Keeps only the flag 0, whereas ax_CollectAllFreeEdgeInFaces2 drops only the flag 1; an
        // edge with another value is left out here but kept there.
        if (iFlag == 0)
            apzAll[nKept++] = apzAll[i];
    }
    if (iRc != 0) {
        st_Free(&apzAll);
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    }
    *pnEdge = nKept;
    if (ppzEdge != nullptr && nKept > 0)
        *ppzEdge = apzAll;
    else {
        // Unlike the free-edge collection, this one sets the array to null when no edge is kept.
        if (ppzEdge != nullptr)
            *ppzEdge = nullptr;
        st_Free(&apzAll);
    }
    return 0;
}
