/*
 * Builds polygon meshes whose faces may have inner loops from flat caller arrays, and puts them on
 * a body. Counts and indices are checked first; the data is then copied into blocks held by small
 * owner structs and handed to the mesh, so that an early return frees what was not handed over.
 * Points must be set before polygons and polygons before faces, since each step checks its indices
 * against the count set by the one before. The body functions build a complete mesh first and then
 * attach it, and free it if no owner took it.
 */
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_RemoveBodyMeshN.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Null mesh and null body share the value 1; no function here tests for both, so the code stays
// clear within one function.
constexpr int RC_NULL_MESH = 1;
constexpr int RC_NULL_BODY = 1;
constexpr int RC_NULL_INPUT = 2;
constexpr int RC_INVALID_INPUT = 3;
constexpr int RC_EXCEPTION = 99;

// Defaults of polygon attributes 0 to 4 when their array is absent.
constexpr int32_t s_aiDefaultAttr[5] = {0, 1, 1, 0, -1};

// Logs the failure and hands the code back, so that a check can log and return in one statement.
int st_Fail(const char* acName, int iCode, const char* acComment)
{
    ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    return iCode;
}

// Works on a copy of the pointer, so the caller's own pointer is not cleared. The holders below
// also call it with null after a Release, which ax_free has to accept.
void st_Free(void* p)
{
    ax_free(&p);
}

// Polygon records with their loop records and index arrays, freed on every
// way out unless the mesh took them.
struct PolygonRecords {
    mox::KxmMeshNPolygon* p = nullptr;
    // Set only once the allocation has succeeded. The destructor walks this many records.
    int32_t n = 0;

    PolygonRecords() = default;
    // A copy would free the same records a second time.
    PolygonRecords(const PolygonRecords&) = delete;
    PolygonRecords& operator=(const PolygonRecords&) = delete;
    // Frees from the inside out: index arrays, then loop records, then the polygons, since each
    // level is reached through the next. Records not yet filled are visited too, so the allocators
    // must hand them out cleared, with null pointers and zero counts.
    ~PolygonRecords()
    {
        for (int32_t i = 0; p != nullptr && i < n; ++i) {
            mox::KxmMeshNPolygon& zPolygon = p[i];
            for (int32_t l = 0; zPolygon.pLoop != nullptr && l < zPolygon.nLoop; ++l)
                st_Free(zPolygon.pLoop[l].aiVertex);
            st_Free(zPolygon.pLoop);
        }
        st_Free(p);
    }
    // Gives up ownership without freeing; afterwards the destructor finds nothing to do.
    mox::KxmMeshNPolygon* Release()
    {
        mox::KxmMeshNPolygon* q = p;
        p = nullptr;
        n = 0;
        return q;
    }
};

struct FaceRecords {
    // Same ownership rule as PolygonRecords with one level less: each face has a single array of
    // polygon indices.
    mox::KxmMeshNFace* p = nullptr;
    int32_t n = 0;

    FaceRecords() = default;
    FaceRecords(const FaceRecords&) = delete;
    FaceRecords& operator=(const FaceRecords&) = delete;
    // A face that was not filled, or that has no polygons, holds a null array here.
    ~FaceRecords()
    {
        for (int32_t i = 0; p != nullptr && i < n; ++i)
            st_Free(p[i].aiPolygon);
        st_Free(p);
    }
    mox::KxmMeshNFace* Release()
    {
        mox::KxmMeshNFace* q = p;
        p = nullptr;
        n = 0;
        return q;
    }
};

// A mesh handle released on every way out unless handed to the caller.
struct MeshHandle {
    mox::KxmPolygonVolume* p = nullptr;

    MeshHandle() = default;
    MeshHandle(const MeshHandle&) = delete;
    MeshHandle& operator=(const MeshHandle&) = delete;
    // Also runs with a null handle, after Release or when the allocation failed.
    ~MeshHandle() { ax_FreeMeshNData(&p); }
    mox::KxmPolygonVolume* Release()
    {
        mox::KxmPolygonVolume* q = p;
        p = nullptr;
        return q;
    }
};

// A block of ax_calloc not yet given to the mesh.
template <class T>
struct Block {
    // Null means nothing was copied, because the source was absent or empty; callers test this
    // before setting optional data.
    T* p = nullptr;

    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() { st_Free(p); }
    T* Release()
    {
        T* q = p;
        p = nullptr;
        return q;
    }
};

// Copies nCount entries of nWidth values; a null source copies nothing.
template <class T>
bool st_CopyArray(const T* aSource, int64_t nCount, int nWidth, Block<T>* pzOut)
{
    // An empty copy counts as success and leaves the block null, so false means only that the
    // allocation failed.
    if (aSource == nullptr || nCount == 0)
        return true;
    void* p = nullptr;
    // Four points of width 3 give 12 doubles. The factors are widened to size_t before the
    // product, so it is not computed in int.
    if (ax_calloc(static_cast<size_t>(nCount) * static_cast<size_t>(nWidth), sizeof(T), &p) != 0)
        return false;
    std::memcpy(p, aSource, static_cast<size_t>(nCount) * static_cast<size_t>(nWidth) * sizeof(T));
    pzOut->p = static_cast<T*>(p);
    return true;
}

mox::KxmMeshNPolygonSet* st_GetMeshNSet(mox::KxmPolygonVolume* pzMesh)
{
    // The set lives in the mesh and is not freed by the callers. They use the result without a
    // null test of their own, so a mesh without such a set must not get past here.
    mox::KxmMeshNPolygonSet* pzMeshNPolygonSet = pzMesh->GetMeshNPolygonSet();
    KXU_ASSERT(pzMeshNPolygonSet != 0);
    return pzMeshNPolygonSet;
}

// Counts and indices come from files and callers: every one is checked
// before it sizes an allocation or indexes an array. Sums are kept in 64
// bits so that large counts cannot wrap into small ones.
int st_CheckPolygonInput(const char* acName, int nPolygon, const int* anLoop, const int* anVertex,
                         const int* aiVertex, int32_t nPoint)
{
    constexpr int64_t nMax = std::numeric_limits<int32_t>::max();
    if (nPolygon < 0)
        return st_Fail(acName, RC_INVALID_INPUT, "Invalid number of polygons");
    // The sum of the loop counts is the number of entries read from anVertex, and the sum of those
    // is the number read from aiVertex. With anLoop {2, 1} and anVertex {4, 3, 3} that is 3 loops
    // and 10 indices. The arrays carry no length, so the caller must supply at least that many.
    int64_t nLoopTotal = 0;
    for (int i = 0; i < nPolygon; ++i) {
        // A negative count has to be refused by itself, since in the sum it could be hidden by a
        // larger positive one.
        if (anLoop[i] < 0)
            return st_Fail(acName, RC_INVALID_INPUT, "Invalid number of loops");
        nLoopTotal += anLoop[i];
        // Tested after each addition, so the total never passes the 32-bit limit by more than one
        // count.
        if (nLoopTotal > nMax)
            return st_Fail(acName, RC_INVALID_INPUT, "Invalid number of loops");
    }
    int64_t nVertexTotal = 0;
    for (int64_t l = 0; l < nLoopTotal; ++l) {
        if (anVertex[l] < 0)
            return st_Fail(acName, RC_INVALID_INPUT, "Invalid number of vertices");
        nVertexTotal += anVertex[l];
        if (nVertexTotal > nMax)
            return st_Fail(acName, RC_INVALID_INPUT, "Invalid number of vertices");
    }
    for (int64_t v = 0; v < nVertexTotal; ++v) {
        // Indices start at 0: with 4 points, 0 to 3 are valid. With no points every index is
        // refused.
        if (aiVertex[v] < 0 || aiVertex[v] >= nPoint)
            return st_Fail(acName, RC_INVALID_INPUT, "Invalid vertex index");
    }
    return 0;
}

// Needs the polygon count of the mesh, so the polygons must already be set. A polygon may appear
// in several faces or twice in one; only the range is checked.
int st_CheckFaceInput(const char* acName, int nFace, const int* anFacePolygon, const int* const* aaiFacePolygon,
                      int32_t nPolygon)
{
    if (nFace < 0)
        return st_Fail(acName, RC_INVALID_INPUT, "Invalid number of faces");
    for (int f = 0; f < nFace; ++f) {
        if (anFacePolygon[f] < 0)
            return st_Fail(acName, RC_INVALID_INPUT, "Invalid number of polygons");
        // A null list is accepted for a face with no polygons, because nothing is read from it
        // then.
        if (anFacePolygon[f] > 0 && aaiFacePolygon[f] == nullptr)
            return st_Fail(acName, RC_NULL_INPUT, "NULL input");
        for (int k = 0; k < anFacePolygon[f]; ++k) {
            if (aaiFacePolygon[f][k] < 0 || aaiFacePolygon[f][k] >= nPolygon)
                return st_Fail(acName, RC_INVALID_INPUT, "Invalid polygon index");
        }
    }
    return 0;
}

// The loops of one polygon: anVertex holds the vertex counts of its loops,
// aiVertex the point indices from *pnCursor on, which advances past them.
int st_SetMeshNLoopData(mox::KxmMeshNPolygon* pzPolygon, int nLoop, const int* anVertex, const int* aiVertex,
                        int64_t* pnCursor)
{
    static const char* const acName = "st_SetMeshNLoopData";
    if (ax_AllocateMeshNLoop(nLoop, &pzPolygon->pLoop) != 0)
        return st_Fail(acName, 11, "ax_AllocateMeshNLoop");
    // Set before the loops are filled, so that if a copy fails below, the destructor of
    // PolygonRecords reaches every index array made so far.
    pzPolygon->nLoop = nLoop;
    for (int j = 0; j < nLoop; ++j) {
        // The copy needs both sides to have the same element type, so int32_t must be int on the
        // platform.
        Block<int32_t> zIndex;
        if (!st_CopyArray(aiVertex + *pnCursor, anVertex[j], 1, &zIndex))
            return st_Fail(acName, 31, "ax_calloc");
        // From here the array belongs to the loop record and is freed with the polygon.
        pzPolygon->pLoop[j].aiVertex = zIndex.Release();
        pzPolygon->pLoop[j].nVertex = anVertex[j];
        *pnCursor += anVertex[j];
    }
    return 0;
}

// Frees a mesh that no body took; one that a comp rep holds stays with it.
void st_FreeUntakenMesh(mox::KxmPolygonVolume* pzMesh)
{
    // A null owner scope means that nothing holds the mesh. Freeing one that is held would leave
    // its holder with a dangling pointer.
    if (pzMesh != nullptr && pzMesh->GetElementOwnerScope().IsNull())
        ax_FreeMeshNData(&pzMesh);
}

} // namespace

int ax_SetMeshNPolygonData(mox::KxmPolygonVolume* pzMesh, int nPolygon, const int* anLoop, const int* anVertex,
                           const int* aiVertex, const int* aiAttr0, const int* aiAttr1, const int* aiAttr2,
                           const int* aiAttr3, const int* aiAttr4)
{
    static const char* const acName = "ax_SetMeshNPolygonData";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        if (pzMesh == nullptr)
            return st_Fail(acName, RC_NULL_MESH, "NULL Mesh pointer");
        // Required even for zero polygons, which is why ax_SetMeshNForBody passes a dummy loop
        // array for an empty mesh.
        if (anLoop == nullptr || anVertex == nullptr || aiVertex == nullptr)
            return st_Fail(acName, RC_NULL_INPUT, "NULL input");
        mox::KxmMeshNPolygonSet* pzSet = st_GetMeshNSet(pzMesh);
        // Vertex indices are checked against the count already in the mesh, so the vertex count
        // has to be set before this function is called.
        if (const int iRc = st_CheckPolygonInput(acName, nPolygon, anLoop, anVertex, aiVertex, pzSet->GetVertexCount()))
            return iRc;

        // Everything is built aside first; a failure before the handover frees it and leaves the
        // polygon data of the mesh as it was.
        PolygonRecords zPolygons;
        if (ax_AllocateMeshNPolygon(nPolygon, &zPolygons.p) != 0)
            return st_Fail(acName, 11, "ax_AllocateMeshNPolygon");
        zPolygons.n = nPolygon;
        // Each attribute array falls back on its own: with only aiAttr1 given, a polygon gets its
        // value from there and 0, 1, 0 and -1 for the others. An array that is given needs one
        // value per polygon.
        const int* const aaiAttr[5] = {aiAttr0, aiAttr1, aiAttr2, aiAttr3, aiAttr4};
        // Two positions move through the flat arrays: nLoopBase through anVertex and nCursor
        // through aiVertex. With anLoop {2, 1} and anVertex {4, 3, 3}, polygon 0 reads from 0 and
        // 0, and polygon 1 from 2 and 7.
        int64_t nLoopBase = 0;
        int64_t nCursor = 0;
        for (int i = 0; i < nPolygon; ++i) {
            mox::KxmMeshNPolygon& zPolygon = zPolygons.p[i];
            for (int a = 0; a < 5; ++a)
                zPolygon.aiAttr[a] = aaiAttr[a] != nullptr ? aaiAttr[a][i] : s_aiDefaultAttr[a];
            if (st_SetMeshNLoopData(&zPolygon, anLoop[i], anVertex + nLoopBase, aiVertex, &nCursor) != 0)
                return st_Fail(acName, 33, "st_SetMeshNLoopData");
            nLoopBase += anLoop[i];
        }
        // The count follows the array at once, so that the mesh never counts
        // more polygons than it holds.
        pzSet->SetPolygonData(zPolygons.p);
        pzSet->SetPolygonCount(nPolygon);
        // The mesh points to the records now; without this the destructor would free them under
        // it.
        zPolygons.Release();
        return 0;
    });
}

int ax_SetMeshNFaceData(mox::KxmPolygonVolume* pzMesh, int nFace, const int* anFacePolygon,
                        const int* const* aaiFacePolygon)
{
    static const char* const acName = "ax_SetMeshNFaceData";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        if (pzMesh == nullptr)
            return st_Fail(acName, RC_NULL_MESH, "NULL Mesh pointer");
        if (anFacePolygon == nullptr || aaiFacePolygon == nullptr)
            return st_Fail(acName, RC_NULL_INPUT, "NULL input");
        mox::KxmMeshNPolygonSet* pzSet = st_GetMeshNSet(pzMesh);
        // Polygon indices are checked against the count already in the mesh, so
        // ax_SetMeshNPolygonData has to come first.
        if (const int iRc = st_CheckFaceInput(acName, nFace, anFacePolygon, aaiFacePolygon, pzSet->GetPolygonCount()))
            return iRc;

        FaceRecords zFaces;
        if (ax_AllocateMeshNFace(nFace, &zFaces.p) != 0)
            return st_Fail(acName, 12, "ax_AllocateMeshNFace");
        zFaces.n = nFace;
        for (int f = 0; f < nFace; ++f) {
            Block<int32_t> zIndex;
            // A face with no polygons succeeds with a null array and a count of 0.
            if (!st_CopyArray(aaiFacePolygon[f], anFacePolygon[f], 1, &zIndex))
                return st_Fail(acName, 14, "ax_calloc");
            zFaces.p[f].aiPolygon = zIndex.Release();
            zFaces.p[f].nPolygon = anFacePolygon[f];
        }
        pzSet->SetFaceData(zFaces.p);
        pzSet->SetFaceCount(nFace);
        // As with the polygons, ownership is given up only after both pointer and count are set.
        zFaces.Release();
        return 0;
    });
}

int ax_CreateMeshNFaceWithInnerLoopForBody(const double* adTol, int nPoint, const double* adPoint,
                                           const double* adNormal, const double* adUV, int nPolygon,
                                           const int* anLoop, const int* anVertex, const int* aiVertex, int nFace,
                                           const int* anFacePolygon, const int* const* aaiFacePolygon,
                                           const int* aiAttr0, const int* aiAttr1, const int* aiAttr2,
                                           const int* aiAttr3, const int* aiAttr4, mox::KxmPolygonVolume** ppzMesh)
{
    static const char* const acName = "ax_CreateMeshNFaceWithInnerLoopForBody";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        // The points are required, even when nPoint is 0. Normals, UV values, tolerances and
        // attributes may be null.
        if (adPoint == nullptr || ppzMesh == nullptr)
            return st_Fail(acName, RC_NULL_INPUT, "NULL input");
        *ppzMesh = nullptr;
        if (nPoint < 0)
            return st_Fail(acName, RC_INVALID_INPUT, "Invalid number of points");
        // Holds the mesh until the very end, so each failure below frees it together with what it
        // has already taken, and the caller's pointer stays null.
        MeshHandle zMesh;
        if (ax_AllocateMeshNData(&zMesh.p) != 0)
            return st_Fail(acName, 11, "ax_AllocateMeshNData");
        // All three copies are made before the mesh gets any of them; a failed one is freed by its
        // block. Points and normals have three values per point, UV has two.
        Block<double> zPoint, zNormal, zUV;
        if (!st_CopyArray(adPoint, nPoint, 3, &zPoint))
            return st_Fail(acName, 21, "ax_calloc");
        if (!st_CopyArray(adNormal, nPoint, 3, &zNormal))
            return st_Fail(acName, 22, "ax_calloc");
        if (!st_CopyArray(adUV, nPoint, 2, &zUV))
            return st_Fail(acName, 23, "ax_calloc");

        mox::KxmMeshNPolygonSet* pzSet = st_GetMeshNSet(zMesh.p);
        // When given, the array must hold two values. Without it the tolerances stay as the
        // allocation left them.
        if (adTol != nullptr) {
            pzSet->SetTolerance(0, adTol[0]);
            pzSet->SetTolerance(1, adTol[1]);
        }
        // Must precede ax_SetMeshNPolygonData, which checks the vertex indices against this count.
        pzSet->SetVertexCount(nPoint);
        pzSet->SetVertexData(zPoint.Release());
        if (zNormal.p != nullptr)
            pzSet->SetNormalVectorData(zNormal.Release());
        if (zUV.p != nullptr)
            pzSet->SetUVData(zUV.Release());
        if (ax_SetMeshNPolygonData(zMesh.p, nPolygon, anLoop, anVertex, aiVertex, aiAttr0, aiAttr1, aiAttr2, aiAttr3,
                                   aiAttr4) != 0)
            return st_Fail(acName, 35, "ax_SetMeshNPolygonData");
        // Faces are optional: with a count of 0 or either array missing, the mesh is finished with
        // polygons only.
        if (nFace != 0 && anFacePolygon != nullptr && aaiFacePolygon != nullptr &&
            ax_SetMeshNFaceData(zMesh.p, nFace, anFacePolygon, aaiFacePolygon) != 0)
            return st_Fail(acName, 36, "ax_SetMeshNFaceData");
        *ppzMesh = zMesh.Release();
        return 0;
    });
}

int ax_CreateMeshNWithInnerLoopForBody(const double* adTol, int nPoint, const double* adPoint, const double* adNormal,
                                       const double* adUV, int nPolygon, const int* anLoop, const int* anVertex,
                                       const int* aiVertex, const int* aiAttr0, const int* aiAttr1,
                                       const int* aiAttr2, const int* aiAttr3, const int* aiAttr4,
                                       mox::KxmPolygonVolume** ppzMesh)
{
    // The face count of 0 makes the shared function skip its face step, so the two null arrays are
    // never read.
    return ax_CreateMeshNFaceWithInnerLoopForBody(adTol, nPoint, adPoint, adNormal, adUV, nPolygon, anLoop, anVertex,
                                                  aiVertex, 0, nullptr, nullptr, aiAttr0, aiAttr1, aiAttr2, aiAttr3,
                                                  aiAttr4, ppzMesh);
}

int ax_SetMeshNFaceWithInnerLoopForBody(_AX_BODY* pzBody, const double* adTol, int nPoint, const double* adPoint,
                                        const double* adNormal, const double* adUV, int nPolygon,
                                        const int* anLoop, const int* anVertex, const int* aiVertex, int nFace,
                                        const int* anFacePolygon, const int* const* aaiFacePolygon,
                                        const int* aiAttr0, const int* aiAttr1, const int* aiAttr2,
                                        const int* aiAttr3, const int* aiAttr4)
{
    static const char* const acName = "ax_SetMeshNFaceWithInnerLoopForBody";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        if (pzBody == nullptr)
            return st_Fail(acName, RC_NULL_BODY, "NULL Body pointer");
        mox::KxmPolygonVolume* pzMesh = nullptr;
        if (ax_CreateMeshNFaceWithInnerLoopForBody(adTol, nPoint, adPoint, adNormal, adUV, nPolygon, anLoop, anVertex,
                                                   aiVertex, nFace, anFacePolygon, aaiFacePolygon, aiAttr0, aiAttr1,
                                                   aiAttr2, aiAttr3, aiAttr4, &pzMesh) != 0)
            return st_Fail(acName, 11, "ax_CreateMeshNFaceWithInnerLoopForBody");
        // On success the body's side has the mesh and nothing is freed here. After a failure it
        // may or may not have been taken, so st_FreeUntakenMesh looks at its owner before freeing.
        if (ax_SetBodyMeshN(pzBody, pzMesh) != 0) {
            st_FreeUntakenMesh(pzMesh);
            return st_Fail(acName, 12, "ax_SetBodyMeshN");
        }
        return 0;
    });
}

int ax_SetMeshNWithInnerLoopForBody(_AX_BODY* pzBody, const double* adTol, int nPoint, const double* adPoint,
                                    const double* adNormal, const double* adUV, int nPolygon, const int* anLoop,
                                    const int* anVertex, const int* aiVertex, const int* aiAttr0,
                                    const int* aiAttr1, const int* aiAttr2, const int* aiAttr3, const int* aiAttr4)
{
    static const char* const acName = "ax_SetMeshNWithInnerLoopForBody";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        if (pzBody == nullptr)
            return st_Fail(acName, RC_NULL_BODY, "NULL Body pointer");
        mox::KxmPolygonVolume* pzMesh = nullptr;
        if (ax_CreateMeshNWithInnerLoopForBody(adTol, nPoint, adPoint, adNormal, adUV, nPolygon, anLoop, anVertex,
                                               aiVertex, aiAttr0, aiAttr1, aiAttr2, aiAttr3, aiAttr4, &pzMesh) != 0)
            return st_Fail(acName, 11, "ax_CreateMeshNWithInnerLoopForBody");
        // Attaches through ax_UpdateBodyMeshN, while the variant with faces uses ax_SetBodyMeshN;
        // a failure is 21 here and 12 there.
        if (ax_UpdateBodyMeshN(pzBody, pzMesh) != 0) {
            st_FreeUntakenMesh(pzMesh);
            return st_Fail(acName, 21, "ax_UpdateBodyMeshN");
        }
        return 0;
    });
}

// For polygons without inner loops: each gets a loop count of 1, so anVertex holds one count per
// polygon. With anVertex {3, 4} the loop counts are {1, 1} and aiVertex holds 7 indices. A null
// body is found by the inner call and comes back as 21.
int ax_SetMeshNForBody(_AX_BODY* pzBody, const double* adTol, int nPoint, const double* adPoint,
                       const double* adNormal, const double* adUV, int nPolygon, const int* anVertex,
                       const int* aiVertex, const int* aiAttr0, const int* aiAttr1, const int* aiAttr2,
                       const int* aiAttr3, const int* aiAttr4)
{
    static const char* const acName = "ax_SetMeshNForBody";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        // Must come before the cast to size_t, which would turn -1 into a huge count.
        if (nPolygon < 0)
            return st_Fail(acName, 11, "Invalid number of polygons");
        // Needed only during the call, since the loop counts are read and not kept; the block
        // frees it on each return.
        Block<int> zLoop;
        void* p = nullptr;
        if (ax_calloc(static_cast<size_t>(nPolygon), sizeof(int), &p) != 0)
            return st_Fail(acName, 11, "ax_calloc");
        zLoop.p = static_cast<int*>(p);
        for (int i = 0; i < nPolygon; ++i)
            zLoop.p[i] = 1;
        // An empty mesh still needs a loop-count array.
        static const int s_iNoLoop = 0;
        // The dummy serves only as a non-null address: with no polygons no loop count is read.
        const int* anLoop = zLoop.p != nullptr ? zLoop.p : &s_iNoLoop;
        if (ax_SetMeshNWithInnerLoopForBody(pzBody, adTol, nPoint, adPoint, adNormal, adUV, nPolygon, anLoop,
                                            anVertex, aiVertex, aiAttr0, aiAttr1, aiAttr2, aiAttr3, aiAttr4) != 0)
            return st_Fail(acName, 21, "ax_SetMeshNWithInnerLoopForBody");
        return 0;
    });
}
