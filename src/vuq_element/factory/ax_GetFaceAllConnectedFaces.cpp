/*
 * Answers which faces are neighbours of a face, a set of faces or a set of edges, going from edges
 * or vertices back to the faces that use them. The array functions gather pointers in local
 * containers inside a guard and copy them out at the end through st_HandOut, so a thrown check
 * becomes return code 99. The QVector functions append straight to the caller's vector and report
 * the failing step through ax_Fail. Single-face edge searches keep discovery order, while the
 * vertex searches and unions go through an id-ordered set.
 */
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/factory/st_ElementSet.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

namespace {

// Throws on failure, so it belongs in code reached from inside a KXU_GUARD_RC body. The do/while
// wrapper makes it one statement, usable in an unbraced if or loop.
#define ST_CHECK(cond, text)                                     \
    do {                                                         \
        if (!(cond))                                             \
            throw KxuRuntimeError((text), __FILE__, __LINE__);   \
    } while (0)

// The array is handed out before the count is written, so a failed allocation leaves *pn as it
// was. pn must already have been checked by the caller.
void st_HandOut(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** ppz)
{
    ST_CHECK(st_ElementSet::HandOut(v, ppz), "ax_calloc");
    *pn = static_cast<int>(v.size());
}

// Returns a copy of the pointers, so the result does not depend on zFaces, which ends with the
// function.
std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    st_ElementArray zFaces;
    ST_CHECK(ax_GetEdgeAllFace(pzEdge, zFaces.Count(), zFaces.Out()) == 0, "ax_GetEdgeAllFace");
    return std::vector<AX_ELEMENT*>(zFaces.Get(), zFaces.Get() + zFaces.Size());
}

std::vector<AX_ELEMENT*> st_FacesAtVertex(AX_ELEMENT* pzVertex)
{
    st_ElementArray zFaces;
    ST_CHECK(ax_GetVertexAllFace(pzVertex, zFaces.Count(), zFaces.Out()) == 0, "ax_GetVertexAllFace");
    return std::vector<AX_ELEMENT*>(zFaces.Get(), zFaces.Get() + zFaces.Size());
}

// Faces across non-degenerate edges, in order of discovery.
std::vector<AX_ELEMENT*> st_EdgeConnected(AX_ELEMENT* pzFace)
{
    st_ElementArray zEdges;
    ST_CHECK(ax_CollectAllEdgeInFace(pzFace, zEdges.Count(), zEdges.Out()) == 0, "ax_CollectAllEdgeInFace");
    st_ElementSet zFound;
    // Seeding the set with the face itself makes Add refuse it later, which keeps it out of the
    // result without a separate test.
    zFound.Add(pzFace);
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < zEdges.Size(); ++i) {
        // Faces on either side of a collapsed edge meet only at a point, so they count as
        // neighbours in the vertex search but not here.
        if (Ax_IsEdgeDegenCurve(zEdges[i]))
            continue;
        // Add accepts a face once, so a neighbour sharing several edges is listed at its first
        // one. For a cube's bottom, four edges with two faces each give eight candidates; the
        // bottom is refused four times and the four sides remain.
        for (AX_ELEMENT* pzOther : st_FacesOfEdge(zEdges[i]))
            if (zFound.Add(pzOther))
                v.push_back(pzOther);
    }
    return v;
}

// Faces at the face's vertices, the face included.
st_ElementIdSet st_VertexConnected(AX_ELEMENT* pzFace)
{
    st_ElementArray zVertices;
    ST_CHECK(ax_GetFaceAllVertex(pzFace, 1, zVertices.Count(), zVertices.Out()) == 0, "ax_GetFaceAllVertex");
    // Faces usually turn up at several vertices, and the set folds them into one. On a cube's
    // bottom each side is met at two corners and the bottom at all four, leaving five faces.
    st_ElementIdSet set;
    for (int i = 0; i < zVertices.Size(); ++i)
        for (AX_ELEMENT* pzOther : st_FacesAtVertex(zVertices[i]))
            set.insert(pzOther);
    return set;
}

} // namespace

int ax_GetFaceAllConnectedFaces(AX_ELEMENT* pzFace, int* pnFaces, AX_ELEMENT*** ppzFaces)
{
    return KXU_GUARD_RC("ax_GetFaceAllConnectedFaces", 99, [&] {
        // Checked first because st_HandOut writes through pnFaces without a test of its own.
        ST_CHECK(pnFaces != nullptr, "pnFaces");
        st_HandOut(st_EdgeConnected(pzFace), pnFaces, ppzFaces);
        return 0;
    });
}

int ax_GetFaceAllConnectedFaces2(AX_ELEMENT* pzFace, int* pnFaces, AX_ELEMENT*** ppzFaces)
{
    return KXU_GUARD_RC("ax_GetFaceAllConnectedFaces2", 99, [&] {
        ST_CHECK(pnFaces != nullptr, "pnFaces");
        const st_ElementIdSet set = st_VertexConnected(pzFace);
        st_HandOut(std::vector<AX_ELEMENT*>(set.begin(), set.end()), pnFaces, ppzFaces);
        return 0;
    });
}

// The union is kept in an id-ordered set, so the result does not depend on the order or repetition
// of the input faces.
int ax_GetFacesAllConnectedFaces(int nFace, AX_ELEMENT** apzFace, int bThroughVertices, int* piNumConnectedFaces,
                                 AX_ELEMENT*** ppzConnectedFaces)
{
    return KXU_GUARD_RC("ax_GetFacesAllConnectedFaces", 99, [&] {
        ST_CHECK(piNumConnectedFaces != nullptr, "piNumConnectedFaces");
        ST_CHECK(nFace <= 0 || apzFace != nullptr, "apzFace != NULL");
        // Clamping a negative count to zero keeps the end of the range from falling before its
        // start. This set serves membership tests alone, so its ordering by address never reaches
        // the output.
        const std::set<AX_ELEMENT*> setGiven(apzFace, apzFace + (nFace > 0 ? nFace : 0));
        st_ElementIdSet setResult;
        for (int i = 0; i < nFace; ++i) {
            std::vector<AX_ELEMENT*> v;
            if (bThroughVertices != 0) {
                const st_ElementIdSet set = st_VertexConnected(apzFace[i]);
                v.assign(set.begin(), set.end());
            } else {
                v = st_EdgeConnected(apzFace[i]);
            }
            // Filtering is needed in both modes: the vertex search returns the face itself, and
            // either search can return another given face. Bottom and top of a cube each yield the
            // four sides, and the union is those four.
            for (AX_ELEMENT* p : v)
                if (setGiven.count(p) == 0)
                    setResult.insert(p);
        }
        st_HandOut(std::vector<AX_ELEMENT*>(setResult.begin(), setResult.end()), piNumConnectedFaces,
                   ppzConnectedFaces);
        return 0;
    });
}

int ax_GetEdgesAllConnectedFaces(int nEdge, AX_ELEMENT** apzEdge, int bThroughVertices, int* pnFaces,
                                 AX_ELEMENT*** ppzFaces)
{
    return KXU_GUARD_RC("ax_GetEdgesAllConnectedFaces", 99, [&] {
        // A null edge array is refused even for a count of zero, unlike the face array in
        // ax_GetFacesAllConnectedFaces.
        ST_CHECK(apzEdge != nullptr, "apzEdge != NULL");
        ST_CHECK(pnFaces != nullptr, "pnFaces");
        st_ElementIdSet setResult;
        // Faces are taken from the edges as given, with no degeneracy test, so a collapsed edge
        // still contributes its faces.
        if (bThroughVertices == 0) {
            for (int i = 0; i < nEdge; ++i)
                for (AX_ELEMENT* p : st_FacesOfEdge(apzEdge[i]))
                    setResult.insert(p);
        } else {
            // Collecting the vertices first means a corner shared by several edges is looked up
            // once. Its address order does not matter, since setResult orders the faces.
            std::set<AX_ELEMENT*> setVertex;
            for (int i = 0; i < nEdge; ++i) {
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                ST_CHECK(ax_GetEdgeVertices(apzEdge[i], &pzStart, &pzEnd) == 0, "ax_GetEdgeVertices");
                setVertex.insert(pzStart);
                setVertex.insert(pzEnd);
            }
            // An end that was left null must not reach st_FacesAtVertex. Both ends share one null
            // entry, so a single erase is enough.
            setVertex.erase(nullptr);
            for (AX_ELEMENT* pzVertex : setVertex)
                for (AX_ELEMENT* p : st_FacesAtVertex(pzVertex))
                    setResult.insert(p);
        }
        st_HandOut(std::vector<AX_ELEMENT*>(setResult.begin(), setResult.end()), pnFaces, ppzFaces);
        return 0;
    });
}

namespace {

// Appends every face of the edge but pzFace. 0; 60 the edge's faces; 80
// appending.
int st_GetEdgesConnectedFaces(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, QVector* pzFaces)
{
    static const char* const acName = "st_GetEdgesConnectedFaces";
    st_ElementArray zFaces;
    if (ax_GetEdgeAllFace(pzEdge, zFaces.Count(), zFaces.Out()) != 0)
        return ax_Fail(acName, 60, "ax_GetEdgeAllFace");
    // The comparison with pzFace comes first, so the face never enters the vector. A face already
    // there, even from an earlier call, is skipped without counting as a failure.
    for (int i = 0; i < zFaces.Size(); ++i)
        if (zFaces[i] != pzFace && ax_PVectorPushBackNoOverlap(pzFaces, zFaces[i], nullptr) != 0)
            return ax_Fail(acName, 80, "ax_PVectorPushBackNoOverlap");
    return 0;
}

} // namespace

int ax_QGetFaceAllConnectedFaces(AX_ELEMENT* pzFace, QVector* pzFaces)
{
    static const char* const acName = "ax_QGetFaceAllConnectedFaces";
    st_ElementArray zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail(acName, 40, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < zEdges.Size(); ++i) {
        int bDegen = 0;
        // This variant returns a status and writes the answer to bDegen, so a failed test can be
        // told apart from a non-degenerate edge.
        if (ax_IsEdgeDegenCurve(zEdges[i], &bDegen) != 0)
            return ax_Fail(acName, 50, "ax_IsEdgeDegenCurve");
        // Either failure code of the helper, 60 or 80, comes back from here as 60.
        if (bDegen == 0 && st_GetEdgesConnectedFaces(pzFace, zEdges[i], pzFaces) != 0)
            return ax_Fail(acName, 60, "st_GetEdgesConnectedFaces");
    }
    return 0;
}

int ax_QGetFaceAllConnectedByOuterLoopFaces(AX_ELEMENT* pzFace, QVector* pzFaces)
{
    static const char* const acName = "ax_QGetFaceAllConnectedByOuterLoopFaces";
    AX_ELEMENT* pzLoop = nullptr;
    // A failed lookup and a missing loop are treated alike: return 0 and leave the vector
    // untouched.
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return 0;
    st_ElementArray zEdges;
    if (ax_CollectAllEdgeInLoop(pzLoop, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail(acName, 40, "ax_CollectAllEdgeInLoop");
    // Only this loop's edges are walked, so faces met solely across a hole's edges are not added.
    for (int i = 0; i < zEdges.Size(); ++i)
        if (st_GetEdgesConnectedFaces(pzFace, zEdges[i], pzFaces) != 0)
            return ax_Fail(acName, 60, "st_GetEdgesConnectedFaces");
    return 0;
}

int ax_GetFaceGroupAllConnectedByOuterLoopFaces(QVector* pzGroup, QVector* pzFaces)
{
    static const char* const acName = "ax_GetFaceGroupAllConnectedByOuterLoopFaces";
    const int nGroup = ax_PVectorGetSize(pzGroup);
    for (int i = 0; i < nGroup; ++i) {
        void* pv = nullptr;
        if (ax_PVectorGet(pzGroup, i, &pv) != 0 ||
            ax_QGetFaceAllConnectedByOuterLoopFaces(static_cast<AX_ELEMENT*>(pv), pzFaces) != 0)
            return ax_Fail(acName, 20, "ax_QGetFaceAllConnectedByOuterLoopFaces");
    }
    // A lone face is never appended by its own walk, but in a larger group one face's walk can
    // append another. Erasing waits until all walks are done, since a later walk could add an
    // erased face again. For a cube's bottom and front, the walks collect all six faces and
    // erasing the two leaves four.
    if (nGroup > 1) {
        for (int i = 0; i < nGroup; ++i) {
            void* pv = nullptr;
            if (ax_PVectorGet(pzGroup, i, &pv) != 0)
                return ax_Fail(acName, 40, "ax_PVectorGet");
            // A group face that was never appended has nothing to erase.
            void* pvFound = nullptr;
            if (ax_PVectorFind(pzFaces, pv, nullptr, &pvFound) == 0 && pvFound != nullptr &&
                ax_PVectorErase(pzFaces, pv, nullptr) != 0)
                return ax_Fail(acName, 40, "ax_PVectorErase");
        }
    }
    return 0;
}
