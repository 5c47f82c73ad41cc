/*
 * Finds the faces that hang together with a given face use inside its shell, by a breadth-first
 * walk over shared edges. A scan table is seeded with the starting use and the edges of its face;
 * each queued edge then leads through its uv-curves to the neighbouring faces, and a face that is
 * new to the table queues its own edges in turn. The public functions hand out either the face
 * uses of one scan or the faces gathered from several scans. Helpers report failure by throwing,
 * and the public functions turn that into the return code 99.
 */
#include "vuq_element/factory/ax_GetConnectedTFace.h"
#include "vuq_element/factory/st_ThrowOnFailure.h"

#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <vector>

namespace {

// Gives the listed handles as a vector of their own, so the loops below can run straight over the
// returned temporary. An empty list gives an empty vector.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType)
{
    st_ElementArray z;
    ST_CALL(ax_GetAllElement(pzParent, iListType, z.Count(), z.Out()), "ax_GetAllElement");
    return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + z.Size());
}

// One scan over the shell of the starting face use. The walk ends when the
// edge queue runs out; it keeps no count of the body's faces to stop at,
// which would walk the whole body on every call and make a scan over all
// shells of a body quadratic.
struct StScanTable {
    // Fixed at the start of the scan; face uses of another shell are turned away by comparison
    // with it.
    AX_ELEMENT* pzShell = nullptr;
    // Faces already taken. The key is the face, not the use, so a face enters the table once even
    // if the shell uses it twice.
    std::set<AX_ELEMENT*> setFaces;
    std::vector<AX_ELEMENT*> vFaces;
    // Runs parallel to vFaces: entry i is the use through which vFaces[i] was taken. This is the
    // result of the scan.
    std::vector<AX_ELEMENT*> vTFaces;
    // Mirrors vEdges for quick lookup. An edge is queued once only, which is what lets the walk
    // come to an end.
    std::set<AX_ELEMENT*> setEdges;
    std::vector<AX_ELEMENT*> vEdges;
};

void st_InitScanTable(AX_ELEMENT* pzTFace, StScanTable* pz)
{
    KXU_GUARD("st_InitScanTable", [&] {
        AX_ELEMENT* pzFace = nullptr;
        ST_CALL(ax_GetTFaceFace(pzTFace, &pzFace), "ax_GetTFaceFace");
        ST_CALL(ax_GetTFaceShell(pzTFace, &pz->pzShell), "ax_GetTFaceShell");
        _AX_BODY* pzBody = nullptr;
        // The body is looked up only to refuse a face that belongs to none; the scan itself does
        // not use it.
        ST_CALL(ax_GetElementBody(pzFace, &pzBody), "ax_GetElementBody");
        if (pzBody == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetElementBody", __FILE__, __LINE__);
    });
}

// Step A: a face use of the table's shell whose face is not taken yet.
void st_AddTFaceToTable(AX_ELEMENT* pzTFace, StScanTable* pz)
{
    KXU_GUARD("st_AddTFaceToTable", [&] {
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzShell = nullptr;
        ST_CALL(ax_GetTFaceFace(pzTFace, &pzFace), "ax_GetTFaceFace");
        // A face rejected below for its shell is not entered in setFaces, so a later use of it in
        // the right shell can still be taken.
        if (pz->setFaces.count(pzFace) != 0)
            return;
        ST_CALL(ax_GetTFaceShell(pzTFace, &pzShell), "ax_GetTFaceShell");
        if (pzShell != pz->pzShell)
            return;
        pz->setFaces.insert(pzFace);
        pz->vFaces.push_back(pzFace);
        pz->vTFaces.push_back(pzTFace);
    });
}

// Step B: the edges of the face seen through a non-degenerate UV curve.
void st_AddEdgeOfUvcToTable(AX_ELEMENT* pzFace, StScanTable* pz)
{
    KXU_GUARD("st_AddEdgeOfUvcToTable", [&] {
        for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                ST_CALL(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
                if (pzEdge == nullptr || pz->setEdges.count(pzEdge) != 0)
                    continue;
                // A degenerate uv-curve is skipped without entering its edge in setEdges, so
                // another, non-degenerate uv-curve of the same edge can still queue it.
                int bDegen = 0;
                ST_CALL(ax_CheckUvcDegen(pzUvc, &bDegen), "ax_CheckUvcDegen");
                if (bDegen != 0)
                    continue;
                pz->setEdges.insert(pzEdge);
                pz->vEdges.push_back(pzEdge);
            }
    });
}

// Puts the starting use at the front of the table and its edges in the queue. The table must be
// initialised first, because the shell test in st_AddTFaceToTable needs pzShell.
void st_CreateInitialTable(AX_ELEMENT* pzTFace, StScanTable* pz)
{
    KXU_GUARD("st_CreateInitialTable", [&] {
        st_InitScanTable(pzTFace, pz);
        st_AddTFaceToTable(pzTFace, pz);
        if (!pz->vFaces.empty())
            st_AddEdgeOfUvcToTable(pz->vFaces.front(), pz);
    });
}

void st_ScanRelatedFaceOfUvc(AX_ELEMENT* pzUvc, StScanTable* pz)
{
    KXU_GUARD("st_ScanRelatedFaceOfUvc", [&] {
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        ST_CALL(ax_GetUvcLoop(pzUvc, &pzLoop), "ax_GetUvcLoop");
        if (pzLoop == nullptr)
            return;
        ST_CALL(ax_GetLoopFace(pzLoop, &pzFace), "ax_GetLoopFace");
        if (pzFace == nullptr)
            return;
        // The growth of vFaces tells whether this face was newly taken. If it was already known,
        // or is used only by other shells, its edges are not queued, so the walk does not pass
        // through it.
        const size_t nBefore = pz->vFaces.size();
        for (AX_ELEMENT* pzTFace : st_List(pzFace, AX_LIST_FACE_TFACE))
            st_AddTFaceToTable(pzTFace, pz);
        if (pz->vFaces.size() > nBefore)
            st_AddEdgeOfUvcToTable(pzFace, pz);
    });
}

void st_ScanConnectedFaces(StScanTable* pz)
{
    // The loop goes by index because st_ScanRelatedFaceOfUvc appends to vEdges, and an append may
    // move the vector's storage and invalidate iterators.
    KXU_GUARD("st_ScanConnectedFaces", [&] {
        // The queue grows while it is walked: its end is read at every step.
        for (size_t i = 0; i < pz->vEdges.size(); ++i)
            for (AX_ELEMENT* pzUvc : st_List(pz->vEdges[i], AX_LIST_EDGE_UVC))
                st_ScanRelatedFaceOfUvc(pzUvc, pz);
    });
}

void st_HandOut(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** ppz)
{
    *pn = 0;
    *ppz = nullptr;
    if (v.empty())
        return;
    // The block comes from ax_calloc because the caller releases it with ax_free. The outputs are
    // filled after the copy, so a failed allocation leaves them at 0 and null.
    void* pv = nullptr;
    ST_CALL(ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr, "ax_calloc");
    std::memcpy(pv, v.data(), v.size() * sizeof(AX_ELEMENT*));
    *ppz = static_cast<AX_ELEMENT**>(pv);
    *pn = static_cast<int>(v.size());
}

// One complete scan. The starting use meets an empty table and its own shell, so it is taken first
// and heads the result.
std::vector<AX_ELEMENT*> st_ConnectedTFaces(AX_ELEMENT* pzTFace)
{
    StScanTable zTable;
    st_CreateInitialTable(pzTFace, &zTable);
    st_ScanConnectedFaces(&zTable);
    return zTable.vTFaces;
}

} // namespace

int ax_GetConnectedTFace(AX_ELEMENT* pzTFace, int* piNumCon, AX_ELEMENT*** papzCon)
{
    return KXU_GUARD_RC("ax_GetConnectedTFace", 99, [&] {
        if (!(piNumCon && papzCon))
            throw KxuRuntimeError("piNumCon && papzCon", __FILE__, __LINE__);
        // The scan runs to its end before st_HandOut touches the outputs, so a failed scan leaves
        // the caller's values as they were.
        st_HandOut(st_ConnectedTFaces(pzTFace), piNumCon, papzCon);
        return 0;
    });
}

int ax_GetConnectedFace(int nFace, AX_ELEMENT* const* apzFace, int* pnOut, AX_ELEMENT*** ppzOut)
{
    return KXU_GUARD_RC("ax_GetConnectedFace", 99, [&] {
        if (pnOut == nullptr || ppzOut == nullptr)
            throw KxuRuntimeError("NULL pointer", __FILE__, __LINE__);
        *pnOut = 0;
        *ppzOut = nullptr;
        // Comes before the null test of the array, so an empty request may pass a null pointer; a
        // negative count is treated as empty too.
        if (nFace <= 0)
            return 0;
        if (apzFace == nullptr)
            throw KxuRuntimeError("NULL pointer", __FILE__, __LINE__);
        std::set<AX_ELEMENT*> setFound;
        for (int i = 0; i < nFace; ++i) {
            if (setFound.count(apzFace[i]) != 0)
                continue;
            // A scan keeps to one shell, so a face used by two shells needs a scan from each of
            // its uses.
            for (AX_ELEMENT* pzTFace : st_List(apzFace[i], AX_LIST_FACE_TFACE))
                for (AX_ELEMENT* pzUse : st_ConnectedTFaces(pzTFace)) {
                    AX_ELEMENT* pzFace = nullptr;
                    ST_CALL(ax_GetTFaceFace(pzUse, &pzFace), "ax_GetTFaceFace");
                    setFound.insert(pzFace);
                }
        }
        // A scan also returns the face it started from, so the given faces have to be taken out
        // again. set_difference needs both ranges in the same order, which the two sets provide,
        // and repeated input faces collapse here. With A, B and C found and A given, B and C
        // remain.
        const std::set<AX_ELEMENT*> setGiven(apzFace, apzFace + nFace);
        std::vector<AX_ELEMENT*> vResult;
        std::set_difference(setFound.begin(), setFound.end(), setGiven.begin(), setGiven.end(),
                            std::back_inserter(vResult));
        st_HandOut(vResult, pnOut, ppzOut);
        return 0;
    });
}
