/*
 * Copies a mesh's triangles and points into plain growable arrays, edits them there and gives the
 * arrays back to a mesh. GetMeshData fills an empty st_MeshData, and SetMeshData hands its arrays
 * to a mesh and drops its own pointers, so each array has one owner. In between, st_DividePolygon
 * bisects a triangle until no side exceeds a given length, sharing inserted points between
 * neighbours through an edge map that must live across the calls. If it ran with bKeepNormals,
 * st_FillAddedNormals has to follow before anything reads the normals of the added points. Failed
 * calls and broken preconditions go through AX_RAISE and AX_CHECK, while a failed surface
 * evaluation only warns.
 */
#include "vuq_topology/shell_path_extrusion/st_FaceMeshData.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetMeshData.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_surface_projection.h"

#include <cmath>

namespace vuq {

namespace {

template <class T>
void st_Alloc(size_t n, T** pp)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0)
        AX_RAISE("ax_calloc");
    *pp = static_cast<T*>(pv);
}

// Both sizes count elements of T, not points or triangles, so callers multiply by 2 or 3 first.
// The array may move: pointers taken into it before the call must be fetched again. *pp is written
// only after success.
template <class T>
void st_Grow(size_t nOld, size_t nNew, T** pp)
{
    void* pv = *pp;
    if (ax_realloc(nOld, sizeof(T), nNew, &pv) != 0)
        AX_RAISE("ax_realloc");
    *pp = static_cast<T*>(pv);
}

template <class T>
void st_Free(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The point inserted on the edge (a, b), made when the edge is new here.
int32_t st_PointOnEdge(const double adTol[3], NF_SURFACE* pzSurface, int iTFaceDir, bool bKeepNormals, int32_t a,
                       int32_t b, st_MeshData* pzData, st_MeshEdgeMap* pzEdgeMap, bool* pbNew)
{
    // Neighbouring triangles usually run along their common edge in opposite directions, so the
    // smaller index goes first: (7, 3) and (3, 7) both give the key (3, 7).
    const std::pair<int32_t, int32_t> key(std::min(a, b), std::max(a, b));
    const auto it = pzEdgeMap->find(key);
    if (it != pzEdgeMap->end()) {
        const int32_t p = it->second;
        // The second triangle to split the edge takes the point and removes the entry, which
        // assumes that at most two triangles share an edge. Entries still in the map belong to
        // edges split from one side so far, such as those on the mesh boundary.
        pzEdgeMap->erase(it);
        *pbNew = false;
        return p;
    }
    const int32_t p = pzData->nPnt;
    pzEdgeMap->emplace(key, p);
    *pbNew = true;
    st_MeshData& d = *pzData;
    if (d.nPnt == d.nPntCapacity) {
        const size_t nOld = static_cast<size_t>(d.nPntCapacity);
        // Doubling keeps reallocations rare: a full capacity of 4 becomes 8, which means 16
        // doubles of parameters and 24 of positions. Growth has to come before the pointers uv and
        // xyz are taken below.
        const size_t nNew = d.nPnt < 3 ? 3 : 2 * static_cast<size_t>(d.nPnt);
        st_Grow(2 * nOld, 2 * nNew, &d.adUv);
        st_Grow(3 * nOld, 3 * nNew, &d.adXyz);
        // With bKeepNormals the normal array keeps its old size although nPntCapacity grows, so no
        // normal of a new point may be touched until st_FillAddedNormals has run.
        if (!bKeepNormals)
            st_Grow(3 * nOld, 3 * nNew, &d.adNormal);
        d.nPntCapacity = static_cast<int32_t>(nNew);
    }
    ++d.nPnt;
    double* uv = d.Uv(p);
    double* xyz = d.Xyz(p);
    for (int k = 0; k < 2; ++k)
        uv[k] = 0.5 * (d.Uv(a)[k] + d.Uv(b)[k]);
    for (int k = 0; k < 3; ++k)
        xyz[k] = 0.5 * (d.Xyz(a)[k] + d.Xyz(b)[k]);
    // Only the parameters follow the surface: the position stays on the
    // chord, so both triangles of an edge measure it alike.
    double adFoot[3] = {0, 0, 0};
    double u = uv[0], v = uv[1], dDist = 0.0;
    int iBoundary = 0;
    // The mean of the end parameters is the starting guess. If the projection fails, that mean
    // stays in uv and the refinement carries on.
    const int iPrp = nfSfPrp1(pzSurface, xyz, uv[0], uv[1], adFoot, &u, &v, &dDist, &iBoundary);
    if (iPrp == 0) {
        uv[0] = u;
        uv[1] = v;
    } else {
        ax_Warn("st_DividePolygon", iPrp, "nfSfPrp1");
    }
    if (!bKeepNormals) {
        // Evaluated at the projected parameters, so this has to come after the projection.
        double* n = d.Normal(p);
        if (gm_GetVectorsOnSrf(adTol, pzSurface, uv, nullptr, nullptr, nullptr, n) != 0) {
            ax_Warn("st_DividePolygon", 1, "gm_GetVectorsOnSrf");
            for (int k = 0; k < 3; ++k)
                n[k] = 0.5 * (d.Normal(a)[k] + d.Normal(b)[k]);
        }
        if (iTFaceDir == -1)
            for (int k = 0; k < 3; ++k)
                n[k] = -n[k];
    }
    return p;
}

} // namespace

// Frees whatever is still held, including after a failure halfway through loading. Arrays already
// given to a mesh are null by then.
st_MeshData::~st_MeshData()
{
    st_Free(&adUv);
    st_Free(&adNormal);
    st_Free(&adXyz);
    st_Free(&aiTri);
}

// Frees the mesh held so far and takes ownership of pz; a null pz just empties the holder.
void st_MeshHolder::Reset(AX_MESH* pz)
{
    if (m_pz != nullptr) {
        void* pv = m_pz;
        ax_FreeMeshData(&pv);
    }
    m_pz = pz;
}

void GetMeshData(st_MeshData* pzData, const AX_MESH* pzMesh)
{
    KXU_GUARD("GetMeshData", [&] {
        AX_CHECK(pzData != 0);
        // Loading overwrites the four pointers without freeing them, so the target must be empty.
        AX_CHECK(pzData->aiTri == 0 && pzData->adXyz == 0 && pzData->adNormal == 0 && pzData->adUv == 0);
        st_MeshData& d = *pzData;
        int nTri = 0;
        if (ax_GetMeshNumPoly(pzMesh, &nTri) != 0)
            AX_RAISE("ax_GetMeshNumPoly");
        AX_CHECK(nTri >= 0);
        st_Alloc(3 * static_cast<size_t>(nTri), &d.aiTri);
        // Capacity equals count after loading; st_AddMeshPolygon relies on this when it passes the
        // counts as the old array sizes.
        d.nTri = d.nTriCapacity = nTri;
        for (int i = 0; i < nTri; ++i)
            if (ax_GetMeshPolygon(pzMesh, i, d.Tri(i)) != 0)
                AX_RAISE("ax_GetMeshPolygon");
        int nPnt = 0;
        if (ax_GetMeshNumPnt(pzMesh, &nPnt) != 0)
            AX_RAISE("ax_GetMeshNumPnt");
        AX_CHECK(nPnt >= 0);
        st_Alloc(3 * static_cast<size_t>(nPnt), &d.adXyz);
        st_Alloc(3 * static_cast<size_t>(nPnt), &d.adNormal);
        st_Alloc(2 * static_cast<size_t>(nPnt), &d.adUv);
        d.nPnt = d.nPntCapacity = nPnt;
        for (int i = 0; i < nPnt; ++i)
            if (ax_GetMeshPoint(pzMesh, i, d.Xyz(i), d.Normal(i), d.Uv(i)) != 0)
                AX_RAISE("ax_GetMeshPoint");
        if (ax_GetMeshTol(pzMesh, d.adTol) != 0)
            AX_RAISE("ax_GetMeshTol");
        // Every editor indexes the point arrays by the triangles.
        for (size_t k = 0; k < 3 * static_cast<size_t>(nTri); ++k)
            AX_CHECK(0 <= d.aiTri[k] && d.aiTri[k] < nPnt);
    });
}

void SetMeshData(st_MeshData* pzData, AX_MESH* pzMesh)
{
    KXU_GUARD("SetMeshData", [&] {
        AX_CHECK(pzData != 0);
        st_MeshData& d = *pzData;
        if (ax_SetMeshNumPoly(pzMesh, d.nTri) != 0)
            AX_RAISE("ax_SetMeshNumPoly");
        if (ax_SetMeshPolygon(pzMesh, d.aiTri) != 0)
            AX_RAISE("ax_SetMeshPolygon");
        // The mesh owns the array from here on. Clearing the pointer at once keeps the destructor
        // from freeing it too, even if a later step raises.
        d.aiTri = nullptr;
        if (ax_SetMeshNumPnt(pzMesh, d.nPnt) != 0)
            AX_RAISE("ax_SetMeshNumPnt");
        if (ax_SetMeshPoint(pzMesh, d.adXyz, d.adNormal, d.adUv) != 0)
            AX_RAISE("ax_SetMeshPoint");
        d.adXyz = d.adNormal = d.adUv = nullptr;
        if (ax_SetMeshTol(pzMesh, d.adTol) != 0)
            AX_RAISE("ax_SetMeshTol");
    });
}

void st_HandBackMeshData(st_MeshData* pzData, AX_MESH* pzMesh)
{
    AX_CHECK(pzMesh != 0);
    // The mesh's own arrays go first, because SetMeshData installs new ones without freeing the
    // old. After a failure in SetMeshData the previous contents are therefore gone.
    ax_FreeMeshPoint(pzMesh);
    ax_FreeMeshNormal(pzMesh);
    ax_FreeMeshUV(pzMesh);
    ax_FreeMeshPolygon(pzMesh);
    SetMeshData(pzData, pzMesh);
}

// The recursion of the bisection runs on an explicit stack in the same
// order (the new half first, then the rest of the triangle), so a deep
// refinement cannot overflow the call stack.
void st_DividePolygon(const double adTol[3], double dMaxLength, NF_SURFACE* pzSurface, int iTFaceDir,
                      bool bKeepNormals, int iTri, st_MeshData* pzData, st_MeshEdgeMap* pzEdgeMap,
                      std::vector<st_AddedVertex>* pvAdded)
{
    KXU_GUARD("st_DividePolygon", [&] {
        AX_CHECK(pzData != 0 && pzEdgeMap != 0);
        AX_CHECK(0 <= iTri && iTri < pzData->nTri);
        // A length not above 0 would split without end.
        AX_CHECK(dMaxLength > 0);
        st_MeshData& d = *pzData;
        // Only iTri and the pieces cut from it are refined. The neighbour across a split edge
        // keeps its long side until the caller passes it in with the same edge map.
        std::vector<int> viStack(1, iTri);
        while (!viStack.empty()) {
            const int t = viStack.back();
            viStack.pop_back();
            double dLongest = -1.0;
            int o = 0;
            for (int i = 0; i < 3; ++i) {
                // Side i lies opposite corner i. On a tie the strict comparison below keeps the
                // first side found.
                const double dLen = st_Dist(d.Xyz(d.Tri(t)[(i + 2) % 3]), d.Xyz(d.Tri(t)[(i + 1) % 3]));
                if (dLen > dLongest) {
                    dLongest = dLen;
                    o = i;
                }
            }
            // A side exactly as long as dMaxLength stays. With a limit of 1.5, a side of length 4
            // is halved to 2 and then to 1, where it stops.
            if (!(dLongest > dMaxLength))
                continue;
            // The corners are copied out because growing aiTri below may move the array.
            const int32_t v = d.Tri(t)[o], a = d.Tri(t)[(o + 1) % 3], b = d.Tri(t)[(o + 2) % 3];
            bool bNew = false;
            const int32_t p = st_PointOnEdge(adTol, pzSurface, iTFaceDir, bKeepNormals, a, b, &d, pzEdgeMap, &bNew);
            if (d.nTri == d.nTriCapacity) {
                const size_t nNew = d.nTriCapacity < 1 ? 1 : 2 * static_cast<size_t>(d.nTri);
                st_Grow(3 * static_cast<size_t>(d.nTriCapacity), 3 * nNew, &d.aiTri);
                d.nTriCapacity = static_cast<int32_t>(nNew);
            }
            const int tNew = d.nTri++;
            // Triangle (v, a, b) becomes (v, a, p) in place plus the new (b, v, p), so both halves
            // keep the winding of the whole.
            d.Tri(tNew)[0] = b;
            d.Tri(tNew)[1] = v;
            d.Tri(tNew)[2] = p;
            // Records the corners as they were before the split, together with the inserted point,
            // in the order of the splits.
            if (pvAdded != nullptr)
                pvAdded->push_back({{v, a, b}, p});
            d.Tri(t)[(o + 2) % 3] = p;
            viStack.push_back(t);
            viStack.push_back(tNew);
        }
    });
}

// nOldPnt must be the point count for which the normal array was allocated. The added points all
// get the normal of point 0, which fits only a mesh with one normal throughout, such as a planar
// one.
void st_FillAddedNormals(int nOldPnt, st_MeshData* pzData)
{
    st_MeshData& d = *pzData;
    if (d.nPnt <= nOldPnt || nOldPnt <= 0)
        return;
    st_Grow(3 * static_cast<size_t>(nOldPnt), 3 * static_cast<size_t>(d.nPnt), &d.adNormal);
    for (int i = nOldPnt; i < d.nPnt; ++i)
        for (int k = 0; k < 3; ++k)
            d.Normal(i)[k] = d.Normal(0)[k];
}

void st_StripUnusedVertex(st_MeshData* pzData, std::vector<int32_t>* pviMap)
{
    KXU_GUARD("st_StripUnusedVertex", [&] {
        AX_CHECK(pzData != 0);
        st_MeshData& d = *pzData;
        const int32_t nOrgVertex = d.nPnt;
        // -1 marks an unused point and 0 a used one; the used ones are then numbered in order.
        // With five points and triangles using 0, 2 and 4, the map becomes 0, -1, 1, -1, 2.
        std::vector<int32_t> viMap(static_cast<size_t>(nOrgVertex), -1);
        for (size_t k = 0; k < 3 * static_cast<size_t>(d.nTri); ++k) {
            const int32_t iOrgVertex = d.aiTri[k];
            AX_CHECK(0 <= iOrgVertex && iOrgVertex < nOrgVertex);
            viMap[static_cast<size_t>(iOrgVertex)] = 0;
        }
        int32_t nNewVertex = 0;
        for (int32_t& i : viMap)
            if (i == 0)
                i = nNewVertex++;
        AX_CHECK(nNewVertex <= nOrgVertex);
        // With every point in use nothing moves and *pviMap is left as it was, so a caller has to
        // treat that case as unchanged numbering.
        if (nNewVertex == nOrgVertex)
            return;
        // New indices never exceed old ones, so moving down in order is safe.
        for (int32_t i = 0; i < nOrgVertex; ++i) {
            const int32_t j = viMap[static_cast<size_t>(i)];
            if (j < 0 || j == i)
                continue;
            for (int k = 0; k < 3; ++k) {
                d.Xyz(j)[k] = d.Xyz(i)[k];
                // Normals move along with the positions, so the normal array must already cover
                // all nPnt points.
                d.Normal(j)[k] = d.Normal(i)[k];
            }
            for (int k = 0; k < 2; ++k)
                d.Uv(j)[k] = d.Uv(i)[k];
        }
        for (size_t k = 0; k < 3 * static_cast<size_t>(d.nTri); ++k)
            d.aiTri[k] = viMap[static_cast<size_t>(d.aiTri[k])];
        d.nPnt = nNewVertex;
        if (pviMap != nullptr)
            *pviMap = std::move(viMap);
    });
}

// Builds a new mesh from a copy of pzSource, with one more triangle, one more point, both or
// neither. The caller owns the result.
void st_AddMeshPolygon(const AX_MESH* pzSource, const int32_t* aiAddTri, bool bAddNewVtx, const double* adAddXyz,
                       const double* adAddNormal, const double* adAddUv, AX_MESH** ppzMeshAdded)
{
    KXU_GUARD("st_AddMeshPolygon", [&] {
        AX_CHECK(!bAddNewVtx || adAddXyz != 0);
        AX_CHECK(!bAddNewVtx || adAddNormal != 0);
        AX_CHECK(!bAddNewVtx || adAddUv != 0);
        AX_CHECK(ppzMeshAdded != 0);
        st_MeshData d;
        GetMeshData(&d, pzSource);
        st_MeshHolder zNew;
        void* pv = nullptr;
        if (ax_AllocateMeshData(&pv) != 0)
            AX_RAISE("ax_AllocateMeshData");
        // Held from the start so that a failure further down frees the new mesh; Release passes it
        // on once it is complete.
        zNew.Reset(static_cast<AX_MESH*>(pv));
        if (aiAddTri != nullptr) {
            // The added triangle may use the added point: with 4 source points and bAddNewVtx set,
            // index 4 is allowed, without it 3 is the highest.
            const int32_t nPntAfter = d.nPnt + (bAddNewVtx ? 1 : 0);
            for (int k = 0; k < 3; ++k)
                AX_CHECK(0 <= aiAddTri[k] && aiAddTri[k] < nPntAfter);
            st_Grow(3 * static_cast<size_t>(d.nTri), 3 * static_cast<size_t>(d.nTri + 1), &d.aiTri);
            for (int k = 0; k < 3; ++k)
                d.Tri(d.nTri)[k] = aiAddTri[k];
            d.nTriCapacity = ++d.nTri;
        }
        if (bAddNewVtx) {
            const size_t n = static_cast<size_t>(d.nPnt);
            st_Grow(3 * n, 3 * (n + 1), &d.adXyz);
            st_Grow(3 * n, 3 * (n + 1), &d.adNormal);
            st_Grow(2 * n, 2 * (n + 1), &d.adUv);
            d.nPntCapacity = ++d.nPnt;
            for (int k = 0; k < 3; ++k) {
                d.Xyz(d.nPnt - 1)[k] = adAddXyz[k];
                d.Normal(d.nPnt - 1)[k] = adAddNormal[k];
            }
            for (int k = 0; k < 2; ++k)
                d.Uv(d.nPnt - 1)[k] = adAddUv[k];
        }
        SetMeshData(&d, zNew.Get());
        *ppzMeshAdded = zNew.Release();
    });
}

} // namespace vuq
