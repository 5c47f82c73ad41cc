/*
 * Meshes a single face or a body's faces, or breaks a curve into points, and returns the results
 * in ax_calloc blocks that the caller then owns. Under one lock shared by the entries, a call
 * checks its pointers, clears its outputs, checks the tolerances and sets up an engine of its own.
 * Results are gathered in vectors, copied into held blocks and released after the last step that
 * can fail, so an early return frees what was made and leaves the outputs cleared. For whole
 * bodies, points at exactly equal positions share one id, which ties face meshes to each other
 * and, in the polygon set form, to the edge polylines.
 */
#include "tessellator/meshing/QvTessellate.h"

#include "tessellator/meshing/st_TessEngine.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace {

using qvtess::FaceMesh;
using qvtess::Polyline;
using qvtess::Xyz;

// The one working place of the tessellator.
std::mutex& st_Lock()
{
    // Being a function-local static, the mutex is created on first use, safely even when two
    // threads arrive together. It is not recursive, so code that runs under st_Run must not enter
    // st_Run again on the same thread.
    static std::mutex zLock;
    return zLock;
}

// Lets a unique_ptr own memory from ax_calloc. ax_free wants the address of a pointer, so it gets
// that of the by-value parameter p.
struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

// A copy of v in a block of ax_calloc (null for an empty vector).
template <class T>
bool st_Copy(const std::vector<T>& v, T** pp)
{
    *pp = nullptr;
    // An empty vector counts as success with a null block, so callers must tell "no data" from "no
    // memory" by the return value and not by the pointer.
    if (v.empty())
        return true;
    void* p = nullptr;
    if (ax_calloc(v.size(), sizeof(T), &p) != 0 || p == nullptr)
        return false;
    // The bytes are copied raw, so T must be trivially copyable. The uses here are int, double and
    // element pointers; lists of Xyz are flattened to doubles first.
    std::memcpy(p, v.data(), v.size() * sizeof(T));
    *pp = static_cast<T*>(p);
    return true;
}

// An array of n pointers, each freed with the array unless released.
template <class T>
class st_PtrArray {
public:
    // A constructor has no return value to report a failed allocation, so m_pp then stays null and
    // the user must ask Ok() before writing through Get().
    explicit st_PtrArray(size_t n) : m_n(n)
    {
        void* p = nullptr;
        if (n > 0 && ax_calloc(n, sizeof(T*), &p) == 0)
            m_pp = static_cast<T**>(p);
    }
    ~st_PtrArray()
    {
        // Frees the n inner blocks together with the outer array. This is what cleans up when a
        // run fails after filling some of the slots; after Release() the pointer is null and
        // nothing happens here.
        if (m_pp != nullptr) {
            void** pp = reinterpret_cast<void**>(m_pp);
            ax_FreePointerArray(static_cast<int>(m_n), &pp);
        }
    }
    st_PtrArray(const st_PtrArray&) = delete;
    st_PtrArray& operator=(const st_PtrArray&) = delete;
    // With n == 0 no block is requested, so a null pointer is the correct state and not a failure.
    bool Ok() const { return m_n == 0 || m_pp != nullptr; }
    T** Get() const { return m_pp; }
    T** Release()
    {
        // Ownership of the outer array and its inner blocks passes to the receiver; clearing m_pp
        // keeps the destructor from freeing them as well.
        T** p = m_pp;
        m_pp = nullptr;
        return p;
    }

private:
    size_t m_n;
    T** m_pp = nullptr;
};

// T is the element type although the block holds an array of them. That works because st_AxFree
// releases the memory as a whole and runs no element destructors.
template <class T>
using st_Block = std::unique_ptr<T, st_AxFree>;

// A copy of v in a held block.
template <class T>
bool st_Hold(const std::vector<T>& v, st_Block<T>* pz)
{
    T* p = nullptr;
    // On failure *pz keeps what it held before; on success reset() frees any earlier block.
    if (!st_Copy(v, &p))
        return false;
    pz->reset(p);
    return true;
}

// Hands a block to *pp when the caller asks for it; otherwise it is freed.
template <class T>
void st_HandOut(T** pp, st_Block<T>& z)
{
    // Without a receiver the block stays in z and is freed when z goes out of scope, which is how
    // optional outputs are dropped.
    if (pp != nullptr)
        *pp = z.release();
}

// Overload for arrays of pointers. The holder's type selects it: an AX_ELEMENT*** receiver fits
// both forms, but st_Block and st_PtrArray do not convert into each other.
template <class T>
void st_HandOut(T*** ppp, st_PtrArray<T>& z)
{
    if (ppp != nullptr)
        *ppp = z.Release();
}

// Copies a kernel list into a vector and frees the kernel's array. On failure *pbOk is false and
// the vector is empty, so a caller may loop over the result first and test the flag afterwards.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType, bool* pbOk)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    std::vector<AX_ELEMENT*> v;
    *pbOk = ax_GetAllElement(pzParent, iListType, &n, &ap) == 0;
    // Takes ownership before v.assign, which can throw when memory runs out; the array is then
    // still freed.
    std::unique_ptr<AX_ELEMENT*, st_AxFree> z(ap);
    if (*pbOk && ap != nullptr)
        v.assign(ap, ap + n);
    return v;
}

// The faces' meshes in body order; QV_RC_CANCELLED when the progress
// callback stopped the run.
int st_MeshFaces(qvtess::Engine& zEngine, const QV_TESS_OPTIONS* pzOptions, const QvTessTol& aTol,
                 const std::vector<AX_ELEMENT*>& vpzFace, const std::vector<QvTessTol>& vaFaceTol,
                 std::vector<FaceMesh>* pvMesh)
{
    pvMesh->clear();
    for (size_t i = 0; i < vpzFace.size(); ++i) {
        // An empty vaFaceTol means one tolerance for all faces; otherwise it must run parallel to
        // vpzFace. A mesh is appended even when it carries an error, so mesh i belongs to face i.
        pvMesh->push_back(zEngine.MeshFace(vpzFace[i], vaFaceTol.empty() ? aTol : vaFaceTol[i]));
        // A face error is reported here and does not end the run. Both callbacks run while the
        // tessellator's lock is held, so they must not call one of the entries.
        if (pzOptions->pfnFaceError != nullptr)
            pzOptions->pfnFaceError(vpzFace[i], pvMesh->back().iError);
        // Called after each face with the number done: for three faces (1, 3), (2, 3), (3, 3). A
        // nonzero answer cancels even after the last face, and the meshes made so far are
        // discarded by the caller.
        if (pzOptions->pfnProgress != nullptr &&
            pzOptions->pfnProgress(static_cast<int>(i + 1), static_cast<int>(vpzFace.size())) != 0)
            return QV_RC_CANCELLED;
    }
    return 0;
}

// Per-face outputs of the meshes, held until handed out.
struct st_FaceOutputs {
    explicit st_FaceOutputs(size_t n) : zPoint(n), zNormal(n), zUv(n), zTri(n) {}

    // false on an allocation failure.
    bool Make(const std::vector<AX_ELEMENT*>& vpzFace, const std::vector<FaceMesh>& vzMesh)
    {
        // The slots are written below through Get(), so all four outer arrays must exist first.
        if (!zPoint.Ok() || !zNormal.Ok() || !zUv.Ok() || !zTri.Ok())
            return false;
        std::vector<int> vnPoint, vnTri;
        for (size_t i = 0; i < vpzFace.size(); ++i) {
            const FaceMesh& z = vzMesh[i];
            vnPoint.push_back(z.PointCount());
            vnTri.push_back(z.TriCount());
            // Each copy goes straight into its slot, so when a later one fails the array's
            // destructor frees those already made. An empty list leaves a null slot and is no
            // failure.
            if (!st_Copy(z.vPoint, &zPoint.Get()[i]) || !st_Copy(z.vNormal, &zNormal.Get()[i]) ||
                !st_Copy(z.vUv, &zUv.Get()[i]) || !st_Copy(z.vTri, &zTri.Get()[i]))
                return false;
        }
        n = static_cast<int>(vpzFace.size());
        return st_Hold(vpzFace, &zFace) && st_Hold(vnPoint, &znPoint) && st_Hold(vnTri, &znTri);
    }
    // Only moves pointers and so cannot fail; call it after Make() has succeeded. pnFace must be
    // valid, while the other receivers may be null.
    void HandOut(int* pnFace, AX_ELEMENT*** papzFace, int** panPoint, double*** paadPoint, double*** paadNormal,
                 double*** paadUv, int** panTri, int*** paaiTri)
    {
        *pnFace = n;
        st_HandOut(papzFace, zFace);
        st_HandOut(panPoint, znPoint);
        st_HandOut(panTri, znTri);
        st_HandOut(paadPoint, zPoint);
        st_HandOut(paadNormal, zNormal);
        st_HandOut(paadUv, zUv);
        st_HandOut(paaiTri, zTri);
    }

    int n = 0;
    st_PtrArray<double> zPoint, zNormal, zUv;
    st_PtrArray<int> zTri;
    st_Block<AX_ELEMENT*> zFace;
    st_Block<int> znPoint, znTri;
};

// The edges' polylines over one point list in which an edge vertex is one
// point.
struct st_EdgeLines {
    std::vector<AX_ELEMENT*> vpzEdge;
    std::vector<Xyz> vPoint;
    // viIndex lists the point indices of all edges end to end, and vnPoint tells how many belong
    // to each edge, so a reader has to walk both in step.
    std::vector<int> vnPoint, viIndex;
};

// Joins the polylines through their B-rep vertices, not by position. Two edges A-B and B-C of
// three points each give five points, counts 3, 3 and indices 0, 1, 2, 2, 3, 4: the second edge
// finds B in mVertex and reuses index 2.
bool st_MakeEdgeLines(qvtess::Engine& zEngine, AX_ELEMENT* pzBody, const QvTessTol& aTol, st_EdgeLines* pz)
{
    bool bOk = false;
    pz->vpzEdge = st_List(pzBody, AX_LIST_BODY_EDGE, &bOk);
    if (!bOk)
        return false;
    std::map<AX_ELEMENT*, int> mVertex;
    for (AX_ELEMENT* pzEdge : pz->vpzEdge) {
        const Polyline* pzLine = zEngine.EdgePolyline(pzEdge, aTol);
        // An edge without a polyline still gets a count of 0, which keeps vnPoint parallel to
        // vpzEdge.
        const size_t n = pzLine != nullptr ? pzLine->vPoint.size() : 0;
        pz->vnPoint.push_back(static_cast<int>(n));
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        // If the vertices can't be read, the end points are treated like inner points and are not
        // shared with other edges.
        if (n > 0 && ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0)
            apzEnd[0] = apzEnd[1] = nullptr;
        for (size_t k = 0; k < n; ++k) {
            // Inner points have no vertex. On a closed edge with the same vertex at both ends, the
            // last point finds the entry made by the first, so four points give indices 0, 1, 2,
            // 0.
            AX_ELEMENT* pzVertex = k == 0 ? apzEnd[0] : k + 1 == n ? apzEnd[1] : nullptr;
            if (pzVertex != nullptr) {
                auto it = mVertex.find(pzVertex);
                if (it != mVertex.end()) {
                    pz->viIndex.push_back(it->second);
                    continue;
                }
                // Taken before the push_back below, so the current size is the index this point is
                // about to get.
                mVertex[pzVertex] = static_cast<int>(pz->vPoint.size());
            }
            pz->viIndex.push_back(static_cast<int>(pz->vPoint.size()));
            pz->vPoint.push_back(pzLine->vPoint[k]);
        }
    }
    return true;
}

// The edge outputs, held until handed out.
struct st_EdgeOutputs {
    bool Make(const st_EdgeLines& z)
    {
        std::vector<double> vd;
        for (const Xyz& p : z.vPoint)
            vd.insert(vd.end(), p.begin(), p.end());
        n = static_cast<int>(z.vpzEdge.size());
        nPoint = static_cast<int>(z.vPoint.size());
        // Parallel arrays: znPoint has one count per edge, ziIndex holds the joined index lists,
        // and zPoint has 3 * nPoint doubles as x, y, z.
        return st_Hold(z.vpzEdge, &zEdge) && st_Hold(vd, &zPoint) && st_Hold(z.vnPoint, &znPoint) &&
               st_Hold(z.viIndex, &ziIndex);
    }
    void HandOut(int* pnEdge, AX_ELEMENT*** papzEdge, int* pnEdgePoint, double** padEdgePoint, int** panEdgePoint,
                 int** paiEdgeIndex)
    {
        *pnEdge = n;
        if (pnEdgePoint != nullptr)
            *pnEdgePoint = nPoint;
        st_HandOut(papzEdge, zEdge);
        st_HandOut(padEdgePoint, zPoint);
        st_HandOut(panEdgePoint, znPoint);
        st_HandOut(paiEdgeIndex, ziIndex);
    }

    int n = 0, nPoint = 0;
    st_Block<AX_ELEMENT*> zEdge;
    st_Block<double> zPoint;
    st_Block<int> znPoint, ziIndex;
};

// Point ids by exact position, handed out in the order met.
class st_PointIds {
public:
    // Looks a point up by its exact coordinates, with no tolerance: positions that differ in the
    // last bit get two ids. Faces therefore join only where their meshes hold identical border
    // points.
    int Id(const Xyz& p)
    {
        auto it = m_mId.find(p);
        if (it != m_mId.end())
            return it->second;
        const int i = static_cast<int>(m_vPoint.size());
        m_mId.emplace(p, i);
        // The map and the vector must grow together, because an id is also the index of its
        // position in Points().
        m_vPoint.push_back(p);
        return i;
    }
    const std::vector<Xyz>& Points() const { return m_vPoint; }

private:
    std::map<Xyz, int> m_mId;
    std::vector<Xyz> m_vPoint;
};

// vPoint is a flat list of x, y, z, so point 2 sits at entries 6, 7 and 8. k must be below the
// mesh's PointCount().
Xyz st_PointOf(const FaceMesh& z, int k)
{
    return {z.vPoint[3 * k], z.vPoint[3 * k + 1], z.vPoint[3 * k + 2]};
}

// Runs an entry under the tessellator's lock; memory that runs out is a
// failure of the run, never an exception out of it.
template <class F>
int st_Run(F&& body)
{
    try {
        // The guard lives inside the try block, so the lock is released on an early return as well
        // as when an exception is thrown.
        std::lock_guard<std::mutex> zGuard(st_Lock());
        return body();
    } catch (const std::bad_alloc&) {
        return QV_RC_OTHER;
    } catch (const std::exception&) {
        return QV_RC_OTHER;
    }
}

} // namespace

// Gives arrays of one slot each, so the face's points are (*paadPoint)[0] and its point count is
// (*panPoint)[0]. A meshing error of the face reaches the caller through pfnFaceError alone; the
// return value can still be 0.
int QvTessellateFace(AX_ELEMENT* pzFace, const QV_TESS_OPTIONS* pzOptions, const double adTol[4],
                     double*** paadPoint, double*** paadNormal, double*** paadUv, int*** paaiTri, int** panPoint,
                     int** panTri)
{
    return st_Run([&] {
        // Must come before the outputs are cleared, since clearing writes through these pointers.
        // On this return nothing has been written.
        if (pzFace == nullptr || pzOptions == nullptr || paadPoint == nullptr || paadNormal == nullptr ||
            paadUv == nullptr || paaiTri == nullptr || panPoint == nullptr || panTri == nullptr)
            return static_cast<int>(QV_RC_INPUT);
        *paadPoint = *paadNormal = *paadUv = nullptr;
        *paaiTri = nullptr;
        *panPoint = *panTri = nullptr;
        if (const int iRc = qvtess::CheckTol(adTol))
            return iRc;
        qvtess::Engine zEngine;
        if (!zEngine.Init(pzOptions->bPrecise != 0))
            return static_cast<int>(QV_RC_OTHER);
        const QvTessTol aTol = {adTol[0], adTol[1], adTol[2], adTol[3]};
        std::vector<FaceMesh> vzMesh;
        // The empty list of face tolerances makes st_MeshFaces use aTol.
        if (const int iRc = st_MeshFaces(zEngine, pzOptions, aTol, {pzFace}, {}, &vzMesh))
            return iRc;
        st_FaceOutputs zOut(1);
        if (!zOut.Make({pzFace}, vzMesh))
            return static_cast<int>(QV_RC_OTHER);
        // HandOut needs a place for the face count, which this entry does not return.
        int nFace = 0;
        zOut.HandOut(&nFace, nullptr, panPoint, paadPoint, paadNormal, paadUv, panTri, paaiTri);
        return 0;
    });
}

// Merges the face meshes into one. If face 1 has points P, Q, R and face 2 has Q, R, S, the ids
// are 0, 1, 2 and 1, 2, 3, so four points are returned and both triangles use the same two for the
// shared edge. Normals and uv are left out, as they can differ between faces at a shared point. A
// body without faces succeeds with zero counts and null arrays.
int QvTessellateBody(AX_ELEMENT* pzBody, const QV_TESS_OPTIONS* pzOptions, const double adTol[4], void* /*pReserved1*/,
                     void* /*pReserved2*/, int* pnPoint, double** padPoint, int* pnTri, int** paiTri)
{
    return st_Run([&] {
        if (pzBody == nullptr || pzOptions == nullptr || pnPoint == nullptr || padPoint == nullptr ||
            pnTri == nullptr || paiTri == nullptr)
            return static_cast<int>(QV_RC_INPUT);
        *pnPoint = *pnTri = 0;
        *padPoint = nullptr;
        *paiTri = nullptr;
        if (const int iRc = qvtess::CheckTol(adTol))
            return iRc;
        qvtess::Engine zEngine;
        bool bOk = false;
        const std::vector<AX_ELEMENT*> vpzFace = st_List(pzBody, AX_LIST_BODY_FACE, &bOk);
        if (!bOk || !zEngine.Init(pzOptions->bPrecise != 0))
            return static_cast<int>(QV_RC_OTHER);
        const QvTessTol aTol = {adTol[0], adTol[1], adTol[2], adTol[3]};
        std::vector<FaceMesh> vzMesh;
        if (const int iRc = st_MeshFaces(zEngine, pzOptions, aTol, vpzFace, {}, &vzMesh))
            return iRc;
        st_PointIds zIds;
        std::vector<int> viTri;
        for (const FaceMesh& z : vzMesh) {
            // Maps this face's own point numbers to body ids; it starts anew for each face because
            // vTri counts from 0 within its face.
            std::vector<int> viId;
            for (int k = 0; k < z.PointCount(); ++k)
                viId.push_back(zIds.Id(st_PointOf(z, k)));
            for (int i : z.vTri)
                viTri.push_back(viId[i]);
        }
        std::vector<double> vd;
        for (const Xyz& p : zIds.Points())
            vd.insert(vd.end(), p.begin(), p.end());
        st_Block<double> zPoint;
        st_Block<int> zTri;
        if (!st_Hold(vd, &zPoint) || !st_Hold(viTri, &zTri))
            return static_cast<int>(QV_RC_OTHER);
        *pnPoint = static_cast<int>(zIds.Points().size());
        *pnTri = static_cast<int>(viTri.size() / 3);
        st_HandOut(padPoint, zPoint);
        st_HandOut(paiTri, zTri);
        return 0;
    });
}

// The form without per-face tolerances and point ids: a null list and map mean that every face is
// meshed with adTol, and ids that are not asked for are freed.
int QvTessellateBodyPolygonSets(AX_ELEMENT* pzBody, const QV_TESS_OPTIONS* pzOptions, const double adTol[4],
                                void* /*pReserved1*/, void* /*pReserved2*/, int* pnFace, AX_ELEMENT*** papzFace,
                                int** panPoint, double*** paadPoint, double*** paadNormal, double*** paadUv,
                                int** panTri, int*** paaiTri, int* pnEdge, AX_ELEMENT*** papzEdge, int* pnEdgePoint,
                                double** padEdgePoint, int** panEdgePoint, int** paiEdgeIndex)
{
    // Forwards without st_Run, because the called entry takes the lock itself and the mutex can't
    // be locked twice by one thread.
    return QvTessellateBodyPolygonSets2(pzBody, pzOptions, adTol, nullptr, nullptr, pnFace, papzFace, panPoint,
                                        paadPoint, paadNormal, paadUv, panTri, paaiTri, nullptr, nullptr, nullptr, 0,
                                        pnEdge, papzEdge, pnEdgePoint, padEdgePoint, panEdgePoint, paiEdgeIndex,
                                        nullptr);
}

// Returns separate meshes per face, the edge polylines, and ids that link both to common body
// points. Only pnFace and pnEdge are required among the outputs; a null receiver means that output
// is not wanted, though it is still computed.
int QvTessellateBodyPolygonSets2(AX_ELEMENT* pzBody, const QV_TESS_OPTIONS* pzOptions, const double adTol[4],
                                 const std::vector<QvTessTol>* pvTolList, const QvFaceTolMap* pzFaceMap,
                                 int* pnFace, AX_ELEMENT*** papzFace, int** panPoint, double*** paadPoint,
                                 double*** paadNormal, double*** paadUv, int** panTri, int*** paaiTri,
                                 int*** paaiPointId, int* pnPointId, AX_ELEMENT*** papzPointVertex, int /*iOption*/,
                                 int* pnEdge, AX_ELEMENT*** papzEdge, int* pnEdgePoint, double** padEdgePoint,
                                 int** panEdgePoint, int** paiEdgeIndex, int*** paaiEdgePointId)
{
    return st_Run([&] {
        if (pzBody == nullptr || pzOptions == nullptr || pnFace == nullptr || pnEdge == nullptr)
            return static_cast<int>(QV_RC_INPUT);
        *pnFace = *pnEdge = 0;
        // All outputs are cleared before the next step that can fail, so after an error past this
        // point the caller finds null pointers and zero counts.
        for (AX_ELEMENT*** ppp : {papzFace, papzEdge, papzPointVertex})
            if (ppp != nullptr)
                *ppp = nullptr;
        for (int** pp : {panPoint, panTri, panEdgePoint, paiEdgeIndex})
            if (pp != nullptr)
                *pp = nullptr;
        for (double*** ppp : {paadPoint, paadNormal, paadUv})
            if (ppp != nullptr)
                *ppp = nullptr;
        for (int*** ppp : {paaiTri, paaiPointId, paaiEdgePointId})
            if (ppp != nullptr)
                *ppp = nullptr;
        if (padEdgePoint != nullptr)
            *padEdgePoint = nullptr;
        if (pnEdgePoint != nullptr)
            *pnEdgePoint = 0;
        if (pnPointId != nullptr)
            *pnPointId = 0;
        if (const int iRc = qvtess::CheckTol(adTol))
            return iRc;
        const QvTessTol aTol = {adTol[0], adTol[1], adTol[2], adTol[3]};
        // The whole list is checked up front, so one bad entry fails the call even if no face
        // refers to it.
        if (pvTolList != nullptr)
            for (const QvTessTol& a : *pvTolList)
                if (const int iRc = qvtess::CheckTol(a.data()))
                    return iRc;

        qvtess::Engine zEngine;
        bool bOk = false;
        std::vector<AX_ELEMENT*> vpzFace;
        std::vector<QvTessTol> vaFaceTol;
        for (AX_ELEMENT* pzFace : st_List(pzBody, AX_LIST_BODY_FACE, &bOk)) {
            QvTessTol a = aTol;
            // The map also selects the faces: one that is not in it is skipped. With a list of two
            // and a map of A to 1 and B to -1, A uses the second list entry, B falls back to adTol
            // because its index is out of range, and a third face C is left out.
            if (pzFaceMap != nullptr) {
                const auto it = pzFaceMap->find(pzFace);
                if (it == pzFaceMap->end())
                    continue;
                if (pvTolList != nullptr && it->second >= 0 && it->second < static_cast<int>(pvTolList->size()))
                    a = (*pvTolList)[it->second];
            }
            vpzFace.push_back(pzFace);
            // Pushed together with the face, since st_MeshFaces pairs the two lists by index.
            vaFaceTol.push_back(a);
        }
        // bOk comes from the st_List call in the loop header; a failed list was empty, so the loop
        // above did nothing.
        if (!bOk || !zEngine.Init(pzOptions->bPrecise != 0))
            return static_cast<int>(QV_RC_OTHER);
        std::vector<FaceMesh> vzMesh;
        if (const int iRc = st_MeshFaces(zEngine, pzOptions, aTol, vpzFace, vaFaceTol, &vzMesh))
            return iRc;
        st_EdgeLines zEdges;
        // Takes all edges of the body at the general tolerance, including those whose faces the
        // map left out. That is one way an edge can have points that no face mesh holds.
        if (!st_MakeEdgeLines(zEngine, pzBody, aTol, &zEdges))
            return static_cast<int>(QV_RC_OTHER);

        // Point ids: the faces' points first, then edge points that no face
        // holds.
        st_PointIds zIds;
        st_PtrArray<int> zFaceIds(vpzFace.size()), zEdgeIds(zEdges.vpzEdge.size());
        if (!zFaceIds.Ok() || !zEdgeIds.Ok())
            return static_cast<int>(QV_RC_OTHER);
        // The order matters: with the faces handled first, their ids run from 0 without gaps, and
        // adding the edges afterwards can't change them.
        for (size_t i = 0; i < vzMesh.size(); ++i) {
            std::vector<int> v;
            for (int k = 0; k < vzMesh[i].PointCount(); ++k)
                v.push_back(zIds.Id(st_PointOf(vzMesh[i], k)));
            if (!st_Copy(v, &zFaceIds.Get()[i]))
                return static_cast<int>(QV_RC_OTHER);
        }
        // Runs on across the edges and is not reset. With counts 3 and 3, the first edge reads
        // entries 0 to 2 of viIndex and the second 3 to 5.
        size_t iFlat = 0;
        for (size_t i = 0; i < zEdges.vpzEdge.size(); ++i) {
            std::vector<int> v;
            for (int k = 0; k < zEdges.vnPoint[i]; ++k)
                v.push_back(zIds.Id(zEdges.vPoint[zEdges.viIndex[iFlat++]]));
            if (!st_Copy(v, &zEdgeIds.Get()[i]))
                return static_cast<int>(QV_RC_OTHER);
        }
        // The B-rep vertex at each point, in the body's vertex order.
        std::vector<AX_ELEMENT*> vpzAt(zIds.Points().size(), nullptr);
        for (AX_ELEMENT* pzVertex : st_List(pzBody, AX_LIST_BODY_VERTEX, &bOk)) {
            double ad[3];
            // A vertex whose position can't be read marks no point.
            if (ax_GetVertexGeometry(pzVertex, ad) != 0)
                continue;
            for (size_t i = 0; i < vpzAt.size(); ++i) {
                const Xyz& p = zIds.Points()[i];
                // The first vertex within pnttol keeps the point. Ids go by exact position but
                // this test has a tolerance, so one vertex can mark several nearby ids; points
                // with no vertex close enough stay null. Every vertex is compared with every
                // point, so the cost grows with the product of the two counts.
                if (vpzAt[i] == nullptr &&
                    std::sqrt((p[0] - ad[0]) * (p[0] - ad[0]) + (p[1] - ad[1]) * (p[1] - ad[1]) +
                              (p[2] - ad[2]) * (p[2] - ad[2])) <= zEngine.Tol().pnttol)
                    vpzAt[i] = pzVertex;
            }
        }
        st_Block<AX_ELEMENT*> zAt;
        if (!st_Hold(vpzAt, &zAt))
            return static_cast<int>(QV_RC_OTHER);

        // Both sets of outputs are built completely before the first is handed out. From there on
        // pointers only change owner, so the caller can't receive a partial result.
        st_FaceOutputs zFaceOut(vpzFace.size());
        st_EdgeOutputs zEdgeOut;
        if (!zFaceOut.Make(vpzFace, vzMesh) || !zEdgeOut.Make(zEdges))
            return static_cast<int>(QV_RC_OTHER);
        zFaceOut.HandOut(pnFace, papzFace, panPoint, paadPoint, paadNormal, paadUv, panTri, paaiTri);
        zEdgeOut.HandOut(pnEdge, papzEdge, pnEdgePoint, padEdgePoint, panEdgePoint, paiEdgeIndex);
        st_HandOut(paaiPointId, zFaceIds);
        st_HandOut(paaiEdgePointId, zEdgeIds);
        // The length of the vertex array, and one more than the highest id in the face and edge id
        // lists.
        if (pnPointId != nullptr)
            *pnPointId = static_cast<int>(vpzAt.size());
        st_HandOut(papzPointVertex, zAt);
        return 0;
    });
}

// Breaks a single curve into points without a body. The points come as flat x, y, z triples, so
// *padPoint holds 3 * *pnPoint doubles; the parameters are optional.
int QvTessellateCurve(NW_CURVE* pzCurve, const double adTol[4], int* pnPoint, double** padParam, double** padPoint)
{
    return st_Run([&] {
        if (pzCurve == nullptr || pnPoint == nullptr || padPoint == nullptr)
            return static_cast<int>(QV_RC_INPUT);
        *pnPoint = 0;
        *padPoint = nullptr;
        if (padParam != nullptr)
            *padParam = nullptr;
        if (const int iRc = qvtess::CheckTol(adTol))
            return iRc;
        qvtess::Engine zEngine;
        if (!zEngine.Init(false))
            return static_cast<int>(QV_RC_OTHER);
        Polyline z;
        // adTol[1] is given in degrees and CurvePolyline gets it in radians: 15 becomes about
        // 0.2618.
        if (!qvtess::CurvePolyline(zEngine.Tol(), pzCurve, adTol[0], adTol[1] * M_PI / 180.0, &z))
            return static_cast<int>(QV_RC_OTHER);
        std::vector<double> vd;
        for (const Xyz& p : z.vPoint)
            vd.insert(vd.end(), p.begin(), p.end());
        st_Block<double> zPoint, zParam;
        if (!st_Hold(vd, &zPoint) || !st_Hold(z.vParam, &zParam))
            return static_cast<int>(QV_RC_OTHER);
        *pnPoint = static_cast<int>(z.vPoint.size());
        st_HandOut(padPoint, zPoint);
        st_HandOut(padParam, zParam);
        return 0;
    });
}
