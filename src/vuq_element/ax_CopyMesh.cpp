/*
 * Copies meshes of two kinds, optionally moved by a matrix, and joins a second mesh onto the one a
 * body already has. The flat record is checked and duplicated array by array, while the
 * polygon-volume mesh is cloned through its polygon set. To join two volumes, both polygon sets
 * are read into flat arrays, appended with shifted indices and handed to the mesh builder. Each
 * new mesh sits in a small owner struct until it is handed over, so an early return frees it.
 */
#include "vuq_element/ax_CopyMesh.h"

#include "vuq_element/ax_AllocateMeshNData.h"
#include "vuq_element/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_element/st_BrepEdit.h"

#include "vuq_access/ax_BodyData.h"
#include "vuq_access/ax_FreeMeshData.h"
#include "vuq_access/ax_MeshRecord.h"
#include "vuq_access/ax_RemoveBodyMeshN.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Return codes of ax_CopyMesh. The codes for positions and polygons each serve two cases: the
// array is missing in the source, or its copy could not be allocated.
enum : int {
    AX_MESH_NULL_OUTPUT = 1,
    AX_MESH_NULL_MESH = 11,
    AX_MESH_POINT_COUNT = 12,
    AX_MESH_POLYGON_COUNT = 13,
    AX_MESH_POSITIONS = 14,
    AX_MESH_NORMALS = 15,
    AX_MESH_PARAMETERS = 16,
    AX_MESH_POLYGONS = 17,
    AX_MESH_INDEX = 19,
    AX_MESH_NEW = 21,
};

// Shared by ax_CopyMeshN and st_AddMeshN; AX_MESHN_POLYGONS comes from the joining alone.
enum : int {
    AX_MESHN_NULL = 1,
    AX_MESHN_KIND = 2,
    AX_MESHN_NEW = 11,
    AX_MESHN_POLYGONS = 35,
    AX_MESHN_EXCEPTION = 99,
};

// Return codes of ax_AddBodyMeshN. The second covers both a failed join and a failed store into
// the body.
enum : int { AX_ADDMESH_READ = 1, AX_ADDMESH_MERGE = 2 };

// p' = M p + t (bPoint) or M v.
void st_Apply(const double* adMatrix, const double* adIn, bool bPoint, double* adOut)
{
    // The matrix is three rows of four, with the translation at indices 3, 7 and 11. With unit
    // axes and translation (5, 0, 0), the point (1, 2, 3) becomes (6, 2, 3) but the vector (1, 2,
    // 3) stays. adOut is written while adIn is still being read, so the two must not overlap.
    for (int i = 0; i < 3; ++i) {
        const double* m = adMatrix + 4 * i;
        adOut[i] = m[0] * adIn[0] + m[1] * adIn[1] + m[2] * adIn[2] + (bPoint ? m[3] : 0.0);
    }
}

// A block of ax_calloc with a copy of n doubles or ints, null for none.
template <class T>
bool st_CopyBlock(const T* aSource, size_t n, T** ppOut)
{
    *ppOut = nullptr;
    // An absent optional array is a success with a null copy, so a mesh without normals or
    // parameters gives a copy without them. False is left for a failed allocation.
    if (aSource == nullptr || n == 0)
        return true;
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    std::memcpy(pv, aSource, n * sizeof(T));
    *ppOut = static_cast<T*>(pv);
    return true;
}

// The record handed out, freed on every other way.
struct st_MeshRecord {
    void* p = nullptr;
    ~st_MeshRecord() { ax_FreeMeshData(&p); }
};

// Owns a polygon volume until Release, which clears p and so keeps the destructor from freeing a
// mesh that now belongs to someone else.
struct st_MeshHandle {
    mox::KxmPolygonVolume* p = nullptr;
    ~st_MeshHandle() { ax_FreeMeshNData(&p); }
    mox::KxmPolygonVolume* Release()
    {
        mox::KxmPolygonVolume* q = p;
        p = nullptr;
        return q;
    }
};

// What the polygon set shows of a mesh, in the flat form of the mesh
// builders.
struct st_MeshNArrays {
    // Three nested lists describe the polygons: vnLoop has one entry per polygon, vnVertex one per
    // loop, viVertex one per loop vertex. A quad with one triangular hole gives vnLoop {2},
    // vnVertex {4, 3} and seven entries in viVertex. Points and normals take three doubles each.
    double adTol[2] = {0.0, 0.0};
    int nPoint = 0;
    std::vector<double> vdPoint;
    std::vector<double> vdNormal;
    std::vector<int> vnLoop;
    std::vector<int> vnVertex;
    std::vector<int> viVertex;
};

// Appends to the vectors without clearing them, so pz must be fresh. The polygon set counts
// points, polygons, loops and loop vertices from 1, which is why the loops run from 1 up to and
// including the count.
void st_ReadMeshN(mox::KxmMeshNPolygonSet& zSet, st_MeshNArrays* pz)
{
    pz->adTol[0] = zSet.GetTolerance(0);
    pz->adTol[1] = zSet.GetTolerance(1);
    pz->nPoint = zSet.GetVertexCount();
    // A size of 0 with a null buffer asks for the count alone; the same form is used for polygons,
    // loops and loop vertices below. Without vectors, vdNormal stays empty, and st_AddMeshN takes
    // that as "no normals".
    const bool bNormals = zSet.GetAllVectorIndex(0, nullptr) > 0;
    for (int i = 1; i <= pz->nPoint; ++i) {
        const mox::KxmPolygonSetPoint p = zSet.GetVertexCoord(i);
        pz->vdPoint.insert(pz->vdPoint.end(), p.begin(), p.end());
        if (bNormals) {
            // The vector is fetched by the point's own index, so vdNormal runs parallel to
            // vdPoint.
            const mox::KxmPolygonSetPoint n = zSet.GetVector(i);
            pz->vdNormal.insert(pz->vdNormal.end(), n.begin(), n.end());
        }
    }
    const int64_t nPolygon = zSet.GetAllPolygonIndex(0, nullptr);
    for (int64_t p = 1; p <= nPolygon; ++p) {
        const int64_t nLoop = zSet.GetAllLoopIndexInPolygon(p, 0, nullptr);
        pz->vnLoop.push_back(static_cast<int>(nLoop));
        for (int64_t l = 1; l <= nLoop; ++l) {
            const int64_t nVertex = zSet.GetAllTVertexIndexInLoop(p, l, 0, nullptr);
            pz->vnVertex.push_back(static_cast<int>(nVertex));
            for (int64_t t = 1; t <= nVertex; ++t)
                pz->viVertex.push_back(static_cast<int>(zSet.GetTVertexVertexIndex(p, l, t) - 1));
        }
    }
}

// Null tells the callers that the volume holds another kind of polygon set; they turn it into
// AX_MESHN_KIND.
mox::KxmMeshNPolygonSet* st_MeshNSetOf(mox::KxmPolygonVolume* pzMesh)
{
    return pzMesh->GetPolygonSetType() == mox::KxmPolygonVolume::MESH_N_TYPE ? pzMesh->GetMeshNPolygonSet() : nullptr;
}

} // namespace

// The source is only read, and the caller owns the record received. *ppMeshOut is cleared before
// the other checks, so it is null after any later failure.
int ax_CopyMesh(const void* pMesh, int bTransform, const double* adMatrix, void** ppMeshOut)
{
    static const char* const acName = "ax_CopyMesh";
    if (ppMeshOut == nullptr)
        return AX_BREP_FAIL(acName, AX_MESH_NULL_OUTPUT, "null pointer");
    *ppMeshOut = nullptr;
    const AX_MESH* pz = static_cast<const AX_MESH*>(pMesh);
    if (pz == nullptr || (bTransform != 0 && adMatrix == nullptr))
        return AX_BREP_FAIL(acName, AX_MESH_NULL_MESH, "null pointer");
    // Negative counts must be refused before the conversion to size_t below, where -1 would turn
    // into a huge length.
    if (pz->nPoint < 0)
        return AX_BREP_FAIL(acName, AX_MESH_POINT_COUNT, "ax_GetMeshNumPnt");
    if (pz->nPolygon < 0)
        return AX_BREP_FAIL(acName, AX_MESH_POLYGON_COUNT, "ax_GetMeshNumPoly");
    // A mesh without points or polygons is no error: the result is 0 with a null output, so a
    // caller has to test the pointer as well as the code.
    if (pz->nPoint == 0 || pz->nPolygon == 0)
        return 0;
    const size_t nPoint = static_cast<size_t>(pz->nPoint);
    const size_t nPolygon = static_cast<size_t>(pz->nPolygon);
    if (pz->adPoint == nullptr || pz->aiPolygon == nullptr)
        return AX_BREP_FAIL(acName, pz->adPoint == nullptr ? AX_MESH_POSITIONS : AX_MESH_POLYGONS, "NULL data");
    // The indices come from files: each names a point of the mesh.
    for (size_t i = 0; i < 3 * nPolygon; ++i)
        if (pz->aiPolygon[i] < 0 || pz->aiPolygon[i] >= pz->nPoint)
            return AX_BREP_FAIL(acName, AX_MESH_INDEX, "ax_GetMeshPolygon");

    // From here on each failure return frees the new record through this holder, along with the
    // blocks already hung into it.
    st_MeshRecord zNew;
    if (ax_AllocateMeshData(&zNew.p) != 0 || zNew.p == nullptr)
        return AX_BREP_FAIL(acName, AX_MESH_NEW, "ax_AllocateMeshData");
    AX_MESH* pzOut = static_cast<AX_MESH*>(zNew.p);
    pzOut->adTol[0] = pz->adTol[0];
    pzOut->adTol[1] = pz->adTol[1];
    if (!st_CopyBlock(pz->adPoint, 3 * nPoint, &pzOut->adPoint))
        return AX_BREP_FAIL(acName, AX_MESH_POSITIONS, "ax_calloc");
    if (!st_CopyBlock(pz->adNormal, 3 * nPoint, &pzOut->adNormal))
        return AX_BREP_FAIL(acName, AX_MESH_NORMALS, "ax_calloc");
    if (!st_CopyBlock(pz->adUV, 2 * nPoint, &pzOut->adUV))
        return AX_BREP_FAIL(acName, AX_MESH_PARAMETERS, "ax_calloc");
    if (!st_CopyBlock(pz->aiPolygon, 3 * nPolygon, &pzOut->aiPolygon))
        return AX_BREP_FAIL(acName, AX_MESH_POLYGONS, "ax_calloc");
    pzOut->nPoint = pz->nPoint;
    pzOut->nPolygon = pz->nPolygon;
    // The transform reads the source arrays and overwrites the plain copies, so st_Apply never
    // works in place. Normals go through without the translation, and the uv parameters and
    // polygon indices do not change.
    if (bTransform != 0) {
        for (size_t i = 0; i < nPoint; ++i) {
            st_Apply(adMatrix, pz->adPoint + 3 * i, true, pzOut->adPoint + 3 * i);
            if (pz->adNormal != nullptr)
                st_Apply(adMatrix, pz->adNormal + 3 * i, false, pzOut->adNormal + 3 * i);
        }
    }
    *ppMeshOut = zNew.p;
    // Disarms the holder; otherwise its destructor would free the record just given to the caller.
    zNew.p = nullptr;
    return 0;
}

// Works on a clone of the polygon set, so the source mesh keeps its coordinates when a matrix is
// given. The output is cleared only once the pointers have been checked.
int ax_CopyMeshN(mox::KxmPolygonVolume* pzMesh, int bTransform, const double* adMatrix,
                 mox::KxmPolygonVolume** ppzMeshOut)
{
    static const char* const acName = "ax_CopyMeshN";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MESHN_EXCEPTION), [&] {
        if (pzMesh == nullptr || ppzMeshOut == nullptr || (bTransform != 0 && adMatrix == nullptr))
            return AX_BREP_FAIL(acName, AX_MESHN_NULL, "NULL pointer");
        *ppzMeshOut = nullptr;
        mox::KxmMeshNPolygonSet* pzSet = st_MeshNSetOf(pzMesh);
        if (pzSet == nullptr)
            return AX_BREP_FAIL(acName, AX_MESHN_KIND, "ax_GetMeshNPointArray");
        // The clone is held here until the new volume exists; if that allocation fails, the clone
        // is freed on return.
        std::unique_ptr<mox::KxmMeshNPolygonSet> pzClone(pzSet->CreateClone());
        if (bTransform != 0)
            pzClone->Transform(0.0, adMatrix);
        st_MeshHandle zNew;
        if (ax_AllocateMeshNData(&zNew.p) != 0 || zNew.p == nullptr)
            return AX_BREP_FAIL(acName, AX_MESHN_NEW, "ax_AllocateMeshNData");
        zNew.p->ReplacePolygonSetByMeshNPolygonSet(pzClone.release());
        *ppzMeshOut = zNew.Release();
        return 0;
    });
}

// Builds a third mesh and leaves both inputs as they are. The points of the first come first, so
// its indices stay valid, and the result takes the first mesh's tolerances.
int st_AddMeshN(mox::KxmPolygonVolume* pzFirst, mox::KxmPolygonVolume* pzSecond, mox::KxmPolygonVolume** ppzMeshOut)
{
    static const char* const acName = "st_AddMeshN";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MESHN_EXCEPTION), [&] {
        if (pzFirst == nullptr || pzSecond == nullptr || ppzMeshOut == nullptr)
            return AX_BREP_FAIL(acName, AX_MESHN_NULL, "NULL pointer");
        *ppzMeshOut = nullptr;
        mox::KxmMeshNPolygonSet* pzSetA = st_MeshNSetOf(pzFirst);
        mox::KxmMeshNPolygonSet* pzSetB = st_MeshNSetOf(pzSecond);
        if (pzSetA == nullptr || pzSetB == nullptr)
            return AX_BREP_FAIL(acName, AX_MESHN_KIND, "ax_GetMeshNPointArray");
        st_MeshNArrays a, b;
        st_ReadMeshN(*pzSetA, &a);
        st_ReadMeshN(*pzSetB, &b);

        // Points, then the normals when both carry them.
        std::vector<double> vdPoint = a.vdPoint;
        vdPoint.insert(vdPoint.end(), b.vdPoint.begin(), b.vdPoint.end());
        std::vector<double> vdNormal;
        // Normals are parallel to the points, so one side alone would leave the array too short:
        // with 4 points in the first mesh and 3 in the second, 12 numbers instead of 21. In that
        // case the joined mesh gets none.
        if (!a.vdNormal.empty() && !b.vdNormal.empty()) {
            vdNormal = a.vdNormal;
            vdNormal.insert(vdNormal.end(), b.vdNormal.begin(), b.vdNormal.end());
        }
        std::vector<int> vnLoop = a.vnLoop, vnVertex = a.vnVertex, viVertex = a.viVertex;
        vnLoop.insert(vnLoop.end(), b.vnLoop.begin(), b.vnLoop.end());
        vnVertex.insert(vnVertex.end(), b.vnVertex.begin(), b.vnVertex.end());
        // Moves the second mesh's indices behind the first mesh's points: with 4 points in the
        // first, index 0 becomes 4. The loop and vertex counts are no indices and are appended
        // unchanged.
        for (int i : b.viVertex)
            viVertex.push_back(i + a.nPoint);
        const int nPolygon = static_cast<int>(vnLoop.size());

        st_MeshHandle zNew;
        const int iRc = ax_CreateMeshNWithInnerLoopForBody(
            a.adTol, a.nPoint + b.nPoint, vdPoint.data(), vdNormal.empty() ? nullptr : vdNormal.data(), nullptr,
            nPolygon, vnLoop.data(), vnVertex.data(), viVertex.data(), nullptr, nullptr, nullptr, nullptr, nullptr,
            &zNew.p);
        // The builder's code 11 is reported as a failed creation; another code, or a null mesh, as
        // a polygon failure.
        if (iRc != 0 || zNew.p == nullptr)
            return AX_BREP_FAIL(acName, iRc == 11 ? AX_MESHN_NEW : AX_MESHN_POLYGONS,
                                "ax_CreateMeshNWithInnerLoopForBody");
        *ppzMeshOut = zNew.Release();
        return 0;
    });
}

// On success the body takes over pzMesh: either it becomes the body's mesh itself, or it is joined
// and then freed, so the caller must not use or free it afterwards. On failure it is not freed
// here. A null mesh is a success with nothing done.
int ax_AddBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume* pzMesh)
{
    static const char* const acName = "ax_AddBodyMeshN";
    if (pzMesh == nullptr)
        return 0;
    mox::KxmPolygonVolume* pzOld = nullptr;
    if (ax_GetBodyMeshN(pzBody, &pzOld) != 0)
        return AX_BREP_FAIL(acName, AX_ADDMESH_READ, "ax_GetBodyMeshN");
    if (pzOld == nullptr) {
        if (ax_UpdateBodyMeshN(pzBody, pzMesh) != 0)
            return AX_BREP_FAIL(acName, AX_ADDMESH_MERGE, "ax_UpdateBodyMeshN");
        return 0;
    }
    st_MeshHandle zMerged;
    if (st_AddMeshN(pzOld, pzMesh, &zMerged.p) != 0)
        return AX_BREP_FAIL(acName, AX_ADDMESH_MERGE, "st_AddMeshN");
    if (ax_UpdateBodyMeshN(pzBody, zMerged.p) != 0)
        return AX_BREP_FAIL(acName, AX_ADDMESH_MERGE, "ax_UpdateBodyMeshN");
    // Only after the update has succeeded does the merged mesh belong to the body. Releasing it
    // earlier would lose it on failure; not releasing it would free the mesh the body now holds.
    zMerged.Release();
    // Its points and polygons live on in the body's mesh.
    mox::KxmPolygonVolume* pzJoined = pzMesh;
    // Goes through a local copy of the pointer, so the caller's own variable keeps its old value.
    ax_FreeMeshNData(&pzJoined);
    return 0;
}
