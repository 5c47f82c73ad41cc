/*
 * Reads two kinds of mesh: the legacy triangle mesh, whose fields are taken straight from AX_MESH,
 * and the polygon-format mesh, whose polygon set is reached through WithMeshN. In the second, a
 * face lists polygons, a polygon owns loops, and a loop lists indices into the shared point
 * arrays; the checks follow that chain from the top down. Some getters hand out pointers obtained
 * from the set, others allocate copies that the caller must free. The last function flattens the
 * whole structure into three arrays by calling the single-item getters.
 */
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/st_MeshNAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using mox::KxmMeshNPolygonSet;
using mox::KxmPolygonVolume;
using st_access::InRange;
using st_access::MeshFail;
using st_access::NULL_MESH;
using st_access::WithMeshN;

namespace {

const char* const s_acNullOutput = "NULL output pointer";

// The member pointer selects the field, so one body serves the plain counts of the legacy mesh: 1
// for a null mesh, 2 for a null output.
template <class T>
int st_GetMeshValue(const char* acName, const AX_MESH* pzMesh, T* pOut, T AX_MESH::*pField)
{
    if (pzMesh == nullptr)
        return ax_Fail(acName, 1, NULL_MESH);
    if (pOut == nullptr)
        return ax_Fail(acName, 2, s_acNullOutput);
    *pOut = pzMesh->*pField;
    return 0;
}

// The counterpart for the polygon format. pOut is only tested for null here; fn writes through its
// own captured pointer and runs only after that test.
template <class F>
int st_GetMeshNValue(const char* acName, KxmPolygonVolume* pzMesh, const void* pOut, F&& fn)
{
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        if (pOut == nullptr)
            return ax_Fail(acName, 2, s_acNullOutput);
        fn(zSet);
        return 0;
    });
}

// The checks of a polygon index: 2 (iNoData) for a set without polygons, 3
// (iInvalid) for an index outside the count.
int st_CheckPolygon(const char* acName, const KxmMeshNPolygonSet& zSet, int iPolygon, int iNoData, int iInvalid)
{
    // The codes are parameters because some callers already use 2 for a null output and pass 3 and
    // 4 instead. A missing array is reported before the index is looked at.
    if (zSet.GetPolygonArray() == nullptr)
        return ax_Fail(acName, iNoData, "No polygon data exists");
    if (!InRange(iPolygon, zSet.GetPolygonCount()))
        return ax_Fail(acName, iInvalid, "Invalid Polygon index");
    return 0;
}

// The polygon and loop checks shared by the loop readers: 2 to 5.
int st_CheckLoop(const char* acName, const KxmMeshNPolygonSet& zSet, int iPolygon, int iLoop)
{
    // Must come first: the lines below index the polygon array, which is only valid once the array
    // and the index have been checked.
    if (const int iRc = st_CheckPolygon(acName, zSet, iPolygon, 2, 3))
        return iRc;
    const mox::KxmMeshNPolygon& zPolygon = zSet.GetPolygonArray()[iPolygon];
    if (zPolygon.pLoop == nullptr)
        return ax_Fail(acName, 4, "No loop data exists");
    if (!InRange(iLoop, zPolygon.nLoop))
        return ax_Fail(acName, 5, "Invalid Loop index");
    return 0;
}

// The count and, for a count above 0, a copy of the indices; 6 (acNoData)
// without an index array, 7 when no memory comes back.
int st_CopyIndices(const char* acName, int32_t nIndex, const int32_t* aiIndex, const char* acNoData, int* pnOut,
                   int** ppiOut)
{
    // With nothing asked for, the call succeeds even if the index array is missing.
    if (pnOut == nullptr && ppiOut == nullptr)
        return 0;
    // Written before the later checks, so the count is set even when the call then fails with 6 or
    // 7.
    if (pnOut != nullptr)
        *pnOut = nIndex;
    // For an empty list *ppiOut is left as it was, not set to null, so a caller should initialise
    // its pointer.
    if (ppiOut == nullptr || nIndex <= 0)
        return 0;
    if (aiIndex == nullptr)
        return ax_Fail(acName, 6, acNoData);
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nIndex), sizeof(int), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 7, "ax_calloc");
    // The caller gets its own copy, to be released with ax_free; changing it does not touch the
    // mesh.
    std::copy(aiIndex, aiIndex + nIndex, static_cast<int*>(pv));
    *ppiOut = static_cast<int*>(pv);
    return 0;
}

// Owns the arrays of ax_GetMeshNPolygonArray until they are handed out.
struct ST_INT_BLOCK {
    int* pi = nullptr;
    // Runs on every return path, so an early failure releases what was allocated before it. A
    // block must not be copied, as both copies would free the same array.
    ~ST_INT_BLOCK()
    {
        void* pv = pi;
        ax_free(&pv);
    }
    // n must not be negative, since it is cast to size_t. Zero succeeds and leaves pi null, so
    // false means only that no memory came back.
    bool Allocate(long long n)
    {
        if (n == 0)
            return true;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(int), &pv) != 0 || pv == nullptr)
            return false;
        pi = static_cast<int*>(pv);
        return true;
    }
    void HandOut(int** ppOut)
    {
        // When the caller does not want this array, the block keeps it and the destructor frees
        // it.
        if (ppOut == nullptr)
            return;
        *ppOut = pi;
        // Clearing pi passes ownership to the caller; otherwise the destructor would free the
        // array just handed out.
        pi = nullptr;
    }
};

} // namespace

// ---- legacy triangle mesh ----

int ax_GetMeshTol(const AX_MESH* pzMesh, double adTol[2])
{
    static const char* const acName = "ax_GetMeshTol";
    if (pzMesh == nullptr)
        return ax_Fail(acName, 1, NULL_MESH);
    if (adTol == nullptr)
        return ax_Fail(acName, 2, s_acNullOutput);
    adTol[0] = pzMesh->adTol[0];
    adTol[1] = pzMesh->adTol[1];
    return 0;
}

int ax_GetMeshNumPnt(const AX_MESH* pzMesh, int* pnPoint)
{
    return st_GetMeshValue("ax_GetMeshNumPnt", pzMesh, pnPoint, &AX_MESH::nPoint);
}

int ax_GetMeshNumPoly(const AX_MESH* pzMesh, int* pnPolygon)
{
    return st_GetMeshValue("ax_GetMeshNumPoly", pzMesh, pnPolygon, &AX_MESH::nPolygon);
}

int ax_GetMeshPoint(const AX_MESH* pzMesh, int iIndex, double adXyz[3], double adNormal[3], double adUv[2])
{
    static const char* const acName = "ax_GetMeshPoint";
    if (pzMesh == nullptr)
        return ax_Fail(acName, 1, NULL_MESH);
    // The index is checked even when no output is given, so such a call tests whether a point
    // exists.
    if (!InRange(iIndex, pzMesh->nPoint))
        return ax_Fail(acName, 2, "Invalid index");
    // The count is set apart from the arrays: an array the mesh lacks is
    // never read.
    if (adXyz != nullptr && pzMesh->adPoint == nullptr)
        return ax_Fail(acName, 11, "No mesh point data exists");
    // Points and normals take three doubles an entry and UV pairs two: index 2 copies adPoint[6]
    // to adPoint[8] and adUV[4] to adUV[5].
    const size_t i = static_cast<size_t>(iIndex);
    if (adXyz != nullptr)
        std::copy(pzMesh->adPoint + 3 * i, pzMesh->adPoint + 3 * i + 3, adXyz);
    // Normals and UVs are optional: if the mesh has none, the caller's array is left unchanged and
    // the result is still 0. Only missing points are an error (11).
    if (adNormal != nullptr && pzMesh->adNormal != nullptr)
        std::copy(pzMesh->adNormal + 3 * i, pzMesh->adNormal + 3 * i + 3, adNormal);
    if (adUv != nullptr && pzMesh->adUV != nullptr)
        std::copy(pzMesh->adUV + 2 * i, pzMesh->adUV + 2 * i + 2, adUv);
    return 0;
}

int ax_GetMeshPolygon(const AX_MESH* pzMesh, int iIndex, int aiTri[3])
{
    static const char* const acName = "ax_GetMeshPolygon";
    if (pzMesh == nullptr)
        return ax_Fail(acName, 1, NULL_MESH);
    if (!InRange(iIndex, pzMesh->nPolygon))
        return ax_Fail(acName, 2, "Invalid index");
    // A null output after a valid index is accepted, so the call can serve as an index check.
    if (aiTri == nullptr)
        return 0;
    if (pzMesh->aiPolygon == nullptr)
        return ax_Fail(acName, 11, "No mesh polygon data exists");
    // Each triangle holds three consecutive point indices: triangle 4 is read from entries 12 to
    // 14.
    const size_t i = static_cast<size_t>(iIndex);
    std::copy(pzMesh->aiPolygon + 3 * i, pzMesh->aiPolygon + 3 * i + 3, aiTri);
    return 0;
}

// ---- polygon-format mesh ----

int ax_GetMeshNTol(KxmPolygonVolume* pzMesh, double adTol[2])
{
    return st_GetMeshNValue("ax_GetMeshNTol", pzMesh, adTol, [&](const KxmMeshNPolygonSet& zSet) {
        adTol[0] = zSet.GetTolerance(0);
        adTol[1] = zSet.GetTolerance(1);
    });
}

int ax_GetMeshNNumPnt(KxmPolygonVolume* pzMesh, int* pnPoint)
{
    return st_GetMeshNValue("ax_GetMeshNNumPnt", pzMesh, pnPoint,
                            [&](const KxmMeshNPolygonSet& zSet) { *pnPoint = zSet.GetVertexCount(); });
}

int ax_GetMeshNNumPoly(KxmPolygonVolume* pzMesh, int* pnPolygon)
{
    return st_GetMeshNValue("ax_GetMeshNNumPoly", pzMesh, pnPolygon,
                            [&](const KxmMeshNPolygonSet& zSet) { *pnPolygon = zSet.GetPolygonCount(); });
}

int ax_GetMeshNNumFace(KxmPolygonVolume* pzMesh, int* pnFace)
{
    return st_GetMeshNValue("ax_GetMeshNNumFace", pzMesh, pnFace,
                            [&](const KxmMeshNPolygonSet& zSet) { *pnFace = zSet.GetFaceCount(); });
}

int ax_GetMeshNNumLoop(KxmPolygonVolume* pzMesh, int iPolygon, int* pnLoop)
{
    static const char* const acName = "ax_GetMeshNNumLoop";
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        if (pnLoop == nullptr)
            return ax_Fail(acName, 2, s_acNullOutput);
        // Passes 3 and 4 because 2 already stands for the null output in this getter.
        if (const int iRc = st_CheckPolygon(acName, zSet, iPolygon, 3, 4))
            return iRc;
        *pnLoop = zSet.GetPolygonArray()[iPolygon].nLoop;
        return 0;
    });
}

int ax_GetMeshNPointArray(KxmPolygonVolume* pzMesh, double** ppdPoint, double** ppdNormal, double** ppdUv)
{
    // Nothing is copied: the caller gets the pointers the set returns, with const removed, and
    // must not free them. An array the set lacks comes back as null with result 0.
    return WithMeshN("ax_GetMeshNPointArray", pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        if (ppdPoint != nullptr)
            *ppdPoint = const_cast<double*>(zSet.GetVertexArray());
        if (ppdNormal != nullptr)
            *ppdNormal = const_cast<double*>(zSet.GetNormalVectorArray());
        if (ppdUv != nullptr)
            *ppdUv = const_cast<double*>(zSet.GetUVArray());
        return 0;
    });
}

int ax_GetMeshNPoint(KxmPolygonVolume* pzMesh, int iIndex, double adXyz[3], double adNormal[3], double adUv[2])
{
    static const char* const acName = "ax_GetMeshNPoint";
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        // Uses the same rules as ax_GetMeshPoint: the index comes first, missing points fail with
        // 11, and missing normals or UVs are passed over silently.
        if (!InRange(iIndex, zSet.GetVertexCount()))
            return ax_Fail(acName, 2, "Invalid index");
        const double* adPoint = zSet.GetVertexArray();
        if (adXyz != nullptr && adPoint == nullptr)
            return ax_Fail(acName, 11, "No mesh point data exists");
        const size_t i = static_cast<size_t>(iIndex);
        if (adXyz != nullptr)
            std::copy(adPoint + 3 * i, adPoint + 3 * i + 3, adXyz);
        const double* adNormalArray = zSet.GetNormalVectorArray();
        if (adNormal != nullptr && adNormalArray != nullptr)
            std::copy(adNormalArray + 3 * i, adNormalArray + 3 * i + 3, adNormal);
        const double* adUvArray = zSet.GetUVArray();
        if (adUv != nullptr && adUvArray != nullptr)
            std::copy(adUvArray + 2 * i, adUvArray + 2 * i + 2, adUv);
        return 0;
    });
}

int ax_GetMeshNPolygon(KxmPolygonVolume* pzMesh, mox::KxmMeshNPolygon** ppzPolygon)
{
    // Gives the start of the whole polygon array, not one polygon; ax_GetMeshNNumPoly tells how
    // many entries it has.
    return st_GetMeshNValue("ax_GetMeshNPolygon", pzMesh, ppzPolygon,
                            [&](KxmMeshNPolygonSet& zSet) { *ppzPolygon = st_access::Polygons(zSet); });
}

int ax_GetMeshNFace(KxmPolygonVolume* pzMesh, mox::KxmMeshNFace** ppzFace)
{
    return st_GetMeshNValue("ax_GetMeshNFace", pzMesh, ppzFace,
                            [&](KxmMeshNPolygonSet& zSet) { *ppzFace = st_access::Faces(zSet); });
}

int ax_GetMeshNLoop(KxmPolygonVolume* pzMesh, int iPolygon, mox::KxmMeshNLoop** ppzLoop)
{
    static const char* const acName = "ax_GetMeshNLoop";
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        if (ppzLoop == nullptr)
            return ax_Fail(acName, 2, s_acNullOutput);
        // Only the polygon is checked. Its loop pointer is handed out as stored, so a polygon
        // without loop data gives null and result 0.
        if (const int iRc = st_CheckPolygon(acName, zSet, iPolygon, 3, 4))
            return iRc;
        *ppzLoop = st_access::Polygons(zSet)[iPolygon].pLoop;
        return 0;
    });
}

int ax_GetMeshNPolyAttr(KxmPolygonVolume* pzMesh, int iPolygon, int iAttr, int* piValue)
{
    static const char* const acName = "ax_GetMeshNPolyAttr";
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        if (piValue == nullptr)
            return ax_Fail(acName, 2, s_acNullOutput);
        if (const int iRc = st_CheckPolygon(acName, zSet, iPolygon, 3, 4))
            return iRc;
        // The attribute index runs from 0 to 7; the unsigned comparison also refuses negative
        // values.
        if (static_cast<unsigned>(iAttr) > 7u)
            return ax_Fail(acName, 5, "Invalid Attribute index");
        *piValue = zSet.GetPolygonArray()[iPolygon].aiAttr[iAttr];
        return 0;
    });
}

int ax_GetMeshNFacePolygon(KxmPolygonVolume* pzMesh, int iFace, int* pnPolygon, int** ppiPolygon)
{
    static const char* const acName = "ax_GetMeshNFacePolygon";
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        const mox::KxmMeshNFace* pzFaces = zSet.GetFaceArray();
        // Codes 2 and 3 belong to the face checks here; 6 and 7 come from st_CopyIndices.
        if (pzFaces == nullptr)
            return ax_Fail(acName, 2, "No face data exists");
        if (!InRange(iFace, zSet.GetFaceCount()))
            return ax_Fail(acName, 3, "Invalid Face index");
        const mox::KxmMeshNFace& zFace = pzFaces[iFace];
        // The polygon indices are copied as stored and are not compared with the polygon count.
        return st_CopyIndices(acName, zFace.nPolygon, zFace.aiPolygon, "No polygon data exists", pnPolygon,
                              ppiPolygon);
    });
}

int ax_GetMeshNPolyVertex(KxmPolygonVolume* pzMesh, int iPolygon, int iLoop, int* pnVertex, int** ppiVertex)
{
    static const char* const acName = "ax_GetMeshNPolyVertex";
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        // Returns 2 to 5 for a bad polygon or loop, which leaves 6 and 7 to st_CopyIndices below,
        // so each code has one meaning.
        if (const int iRc = st_CheckLoop(acName, zSet, iPolygon, iLoop))
            return iRc;
        const mox::KxmMeshNLoop& zLoop = zSet.GetPolygonArray()[iPolygon].pLoop[iLoop];
        return st_CopyIndices(acName, zLoop.nVertex, zLoop.aiVertex, "No vertex data exists", pnVertex, ppiVertex);
    });
}

int ax_GetMeshNVertex(KxmPolygonVolume* pzMesh, int iPolygon, int iLoop, int iVertex, int* piPoint, double adXyz[3],
                      double adNormal[3], double adUv[2])
{
    static const char* const acName = "ax_GetMeshNVertex";
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, [&](KxmMeshNPolygonSet& zSet) {
        if (const int iRc = st_CheckLoop(acName, zSet, iPolygon, iLoop))
            return iRc;
        const mox::KxmMeshNLoop& zLoop = zSet.GetPolygonArray()[iPolygon].pLoop[iLoop];
        // Needed before the index is read: a loop can carry a count while its index array is
        // missing.
        if (zLoop.aiVertex == nullptr)
            return ax_Fail(acName, 6, "No vertex data exists");
        if (!InRange(iVertex, zLoop.nVertex))
            return ax_Fail(acName, 7, "Invalid Vertex index");
        if (piPoint == nullptr && adXyz == nullptr && adNormal == nullptr && adUv == nullptr)
            return 0;
        // iVertex is a position within the loop, while iPoint is the index into the point arrays
        // shared by the whole set.
        const int iPoint = zLoop.aiVertex[iVertex];
        // Set before the coordinates are fetched, so it holds the index even when the call then
        // returns 11.
        if (piPoint != nullptr)
            *piPoint = iPoint;
        // ax_GetMeshNPoint checks iPoint against the vertex count, and any failure there becomes
        // 11. It enters WithMeshN again for the same mesh from inside this callback, so WithMeshN
        // has to allow nested use.
        if ((adXyz != nullptr || adNormal != nullptr || adUv != nullptr) &&
            ax_GetMeshNPoint(pzMesh, iPoint, adXyz, adNormal, adUv) != 0)
            return ax_Fail(acName, 11, "ax_GetMeshNPoint");
        return 0;
    });
}

int ax_GetMeshNPolygonArray(KxmPolygonVolume* pzMesh, int* pnPolygon, int* pnLoopTotal, int* pnVertexTotal,
                            int** ppiLoopCount, int** ppiVertexCount, int** ppiPointIndex)
{
    // Builds a flat picture of the mesh in three passes: loops per polygon, vertices per loop,
    // then the point indices of all loops end to end. A polygon with loops of 4 and 3 vertices
    // followed by a single triangle gives loop counts 2, 1, vertex counts 4, 3, 3 and totals 3 and
    // 10; the triangle's indices start at entry 7.
    static const char* const acName = "ax_GetMeshNPolygonArray";
    // The totals are summed in 64 bits and held to this limit, so the casts to int at the end lose
    // nothing.
    constexpr long long lMax = std::numeric_limits<int>::max();
    if (pnPolygon == nullptr || pnLoopTotal == nullptr || pnVertexTotal == nullptr)
        return ax_Fail(acName, 1, "ax_GetMeshNNumPoly");
    int nPolygon = 0;
    // A null mesh is caught here too, through the failure of the count getter.
    if (ax_GetMeshNNumPoly(pzMesh, &nPolygon) != 0 || nPolygon < 0)
        return ax_Fail(acName, 1, "ax_GetMeshNNumPoly");
    ST_INT_BLOCK zLoopCount;
    if (!zLoopCount.Allocate(nPolygon))
        return ax_Fail(acName, 2, "ax_calloc");
    // Every stored count is checked before it sizes or fills an array.
    long long lLoop = 0;
    for (int p = 0; p < nPolygon; ++p) {
        int nLoop = 0;
        // The sum is tested before it is stored, so lLoop never exceeds the int range and a
        // negative count never reaches the array.
        if (ax_GetMeshNNumLoop(pzMesh, p, &nLoop) != 0 || nLoop < 0 || lLoop + nLoop > lMax)
            return ax_Fail(acName, 3, "ax_GetMeshNNumLoop");
        zLoopCount.pi[p] = nLoop;
        lLoop += nLoop;
    }
    ST_INT_BLOCK zVertexCount;
    if (!zVertexCount.Allocate(lLoop))
        return ax_Fail(acName, 4, "ax_calloc");
    long long lVertex = 0;
    // Numbers the loops across all polygons and is not reset for each polygon, matching the flat
    // layout of zVertexCount.
    int iAt = 0;
    for (int p = 0; p < nPolygon; ++p) {
        for (int l = 0; l < zLoopCount.pi[p]; ++l) {
            int nVertex = 0;
            // The null array argument asks for the count alone, so nothing is allocated in this
            // pass.
            if (ax_GetMeshNPolyVertex(pzMesh, p, l, &nVertex, nullptr) != 0 || nVertex < 0 ||
                lVertex + nVertex > lMax)
                return ax_Fail(acName, 5, "ax_GetMeshNPolyVertex");
            zVertexCount.pi[iAt++] = nVertex;
            lVertex += nVertex;
        }
    }
    ST_INT_BLOCK zPointIndex;
    if (!zPointIndex.Allocate(lVertex))
        return ax_Fail(acName, 6, "ax_calloc");
    // Write position in the point index array; it advances by the size of each loop and ends at
    // lVertex.
    long long lAt = 0;
    iAt = 0;
    for (int p = 0; p < nPolygon; ++p) {
        // iAt moves on in the loop header so that the continue for an empty loop still steps to
        // the next stored count.
        for (int l = 0; l < zLoopCount.pi[p]; ++l, ++iAt) {
            const int nVertex = zVertexCount.pi[iAt];
            // For an empty loop ax_GetMeshNPolyVertex would hand back no array, so there is
            // nothing to copy.
            if (nVertex == 0)
                continue;
            // Declared inside the loop, so each temporary copy is freed before the next one is
            // fetched, also when the copy step fails.
            ST_INT_BLOCK zCopy;
            int nCopied = 0;
            // The count must equal the one from the second pass, because zPointIndex was sized
            // from those counts and a larger loop would write past its end.
            if (ax_GetMeshNPolyVertex(pzMesh, p, l, &nCopied, &zCopy.pi) != 0 || nCopied != nVertex)
                return ax_Fail(acName, 7, "ax_GetMeshNPolyVertex");
            std::copy(zCopy.pi, zCopy.pi + nVertex, zPointIndex.pi + lAt);
            lAt += nVertex;
        }
    }
    *pnPolygon = nPolygon;
    *pnLoopTotal = static_cast<int>(lLoop);
    *pnVertexTotal = static_cast<int>(lVertex);
    // Nothing can fail from here on, so a failed call leaves every output untouched. An array of
    // length zero is handed out as null, and the others belong to the caller.
    zLoopCount.HandOut(ppiLoopCount);
    zVertexCount.HandOut(ppiVertexCount);
    zPointIndex.HandOut(ppiPointIndex);
    return 0;
}
