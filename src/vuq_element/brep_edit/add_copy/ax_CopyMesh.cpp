/*
 * Copies and joins two kinds of mesh: a flat triangle record (AX_MESH) and a polygon volume
 * holding a MeshN polygon set. The flat copy duplicates each array and can apply a matrix, while
 * the MeshN copy clones the whole set and lets it transform itself. Joining reads both sets into
 * flat arrays, appends the second's with shifted indices and hands them to a mesh builder.
 * ax_AddBodyMeshN uses that join to add a mesh to a body and takes over the mesh on success. New
 * meshes sit in small owning structs until they are handed out, so an early return frees them.
 */
#include "vuq_element/brep_edit/add_copy/ax_CopyMesh.h"

#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/ax_RemoveBodyMeshN.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// Codes 14 and 17 each cover two cases: the source lacks the array, or its copy could not be
// allocated. Codes 15 and 16 mean allocation only, since normals and parameters may be absent.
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

// Shared by ax_CopyMeshN and st_AddMeshN. The latter also returns the reading codes below, which
// tell the first mesh from the second.
enum : int {
    AX_MESHN_NULL = 1,
    AX_MESHN_KIND = 2,
    AX_MESHN_NEW = 11,
    AX_MESHN_POLYGONS = 35,
    AX_MESHN_FACES = 36,
    AX_MESHN_EXCEPTION = 99,
};

// The merge's reading steps.
enum : int {
    AX_ADDMESH_FIRST_POINTS = 3,
    AX_ADDMESH_SECOND_POINTS = 5,
    AX_ADDMESH_FIRST_POLYGONS = 21,
    AX_ADDMESH_SECOND_POLYGONS = 22,
};

// The codes of ax_AddBodyMeshN. The inner code of a failed join is not passed on; the caller sees
// 2.
enum : int { AX_ADDMESH_READ = 1, AX_ADDMESH_MERGE = 2 };

// Polygon attributes a polygon set keeps, and those the mesh builders take
// (0 to 4).
constexpr int AX_MESHN_ATTR_COUNT = static_cast<int>(std::extent<decltype(mox::KxmMeshNPolygon::aiAttr)>::value);
// Attributes 0 to 4 go to the builder as arguments; those from 5 on are written into the finished
// set afterwards.
enum : int { AX_MESHN_BUILDER_ATTR_COUNT = 5 };

// p' = M p + t (bPoint) or M v.
void st_Apply(const double* adMatrix, const double* adIn, bool bPoint, double* adOut)
{
    // Reads four matrix entries per row, so only the first three rows count. With first row 1 0 0
    // 2, the point (1, 1, 1) gets x = 3 while a vector keeps x = 1. Input and output must not
    // overlap, because adOut[i] is written while adIn is still needed.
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
    // An absent source array is success with a null result, so optional arrays stay absent in the
    // copy. Only a failed allocation gives false.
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
    // Must be set to null once the record has been handed out, or the destructor would free what
    // the caller now holds.
    void* p = nullptr;
    ~st_MeshRecord() { ax_FreeMeshData(&p); }
};

struct st_MeshHandle {
    mox::KxmPolygonVolume* p = nullptr;
    ~st_MeshHandle() { ax_FreeMeshNData(&p); }
    // Gives up ownership: the destructor then no longer has the mesh to free.
    mox::KxmPolygonVolume* Release()
    {
        mox::KxmPolygonVolume* q = p;
        p = nullptr;
        return q;
    }
};

// What the polygon set holds, in the flat form of the mesh builders:
// per polygon its loop count and eight attributes, per loop its point
// count, the point indices of all loops in one run; per face its polygons.
struct st_MeshNArrays {
    // The point count is kept apart from the arrays, because normals and parameters may be empty
    // while there are points, and the join needs to tell these cases apart.
    double adTol[2] = {0.0, 0.0};
    int nPoint = 0;
    std::vector<double> vdPoint;
    std::vector<double> vdNormal;
    std::vector<double> vdUV;
    std::vector<int> vnLoop;
    std::vector<int> vnVertex;
    std::vector<int> viVertex;
    std::vector<int> viAttr[AX_MESHN_ATTR_COUNT];
    std::vector<std::vector<int>> vviFacePolygon;
};

enum : int { AX_MESHN_READ_OK = 0, AX_MESHN_READ_POINTS = 1, AX_MESHN_READ_POLYGONS = 2 };

// Flattens the set and checks each count against its pointer before reading. A polygon with an
// outer loop of 4 points and an inner one of 3 adds 2 to vnLoop, 4 and 3 to vnVertex and seven
// entries to viVertex. On a code other than 0 the output is only partly filled and must not be
// used.
int st_ReadMeshN(const mox::KxmMeshNPolygonSet& zSet, st_MeshNArrays* pz)
{
    pz->adTol[0] = zSet.GetTolerance(0);
    pz->adTol[1] = zSet.GetTolerance(1);
    pz->nPoint = zSet.GetVertexCount();
    // A negative count is held at 0 here, since converting it to size_t would give a huge number;
    // it is refused just below.
    const size_t nPoint = pz->nPoint > 0 ? static_cast<size_t>(pz->nPoint) : 0;
    const double* adPoint = zSet.GetVertexArray();
    if (pz->nPoint < 0 || (nPoint > 0 && adPoint == nullptr))
        return AX_MESHN_READ_POINTS;
    pz->vdPoint.assign(adPoint, adPoint + 3 * nPoint);
    // The array stays empty when the set has no normals, which is how the join later recognises
    // their absence.
    if (const double* ad = zSet.GetNormalVectorArray())
        pz->vdNormal.assign(ad, ad + 3 * nPoint);
    if (const double* ad = zSet.GetUVArray())
        pz->vdUV.assign(ad, ad + 2 * nPoint);

    const int32_t nPolygon = zSet.GetPolygonCount();
    const mox::KxmMeshNPolygon* pPolygon = zSet.GetPolygonArray();
    if (nPolygon < 0 || (nPolygon > 0 && pPolygon == nullptr))
        return AX_MESHN_READ_POLYGONS;
    for (int32_t p = 0; p < nPolygon; ++p) {
        const mox::KxmMeshNPolygon& zPolygon = pPolygon[p];
        if (zPolygon.nLoop < 0 || (zPolygon.nLoop > 0 && zPolygon.pLoop == nullptr))
            return AX_MESHN_READ_POLYGONS;
        pz->vnLoop.push_back(zPolygon.nLoop);
        // Adds one value per polygon to every attribute list, so position p in each list belongs
        // to polygon p, as in vnLoop.
        for (int a = 0; a < AX_MESHN_ATTR_COUNT; ++a)
            pz->viAttr[a].push_back(zPolygon.aiAttr[a]);
        for (int32_t l = 0; l < zPolygon.nLoop; ++l) {
            const mox::KxmMeshNLoop& zLoop = zPolygon.pLoop[l];
            if (zLoop.nVertex < 0 || (zLoop.nVertex > 0 && zLoop.aiVertex == nullptr))
                return AX_MESHN_READ_POLYGONS;
            pz->vnVertex.push_back(zLoop.nVertex);
            pz->viVertex.insert(pz->viVertex.end(), zLoop.aiVertex, zLoop.aiVertex + zLoop.nVertex);
        }
    }
    const int32_t nFace = zSet.GetFaceCount();
    const mox::KxmMeshNFace* pFace = zSet.GetFaceArray();
    if (nFace < 0 || (nFace > 0 && pFace == nullptr))
        return AX_MESHN_READ_POLYGONS;
    for (int32_t f = 0; f < nFace; ++f) {
        if (pFace[f].nPolygon < 0 || (pFace[f].nPolygon > 0 && pFace[f].aiPolygon == nullptr))
            return AX_MESHN_READ_POLYGONS;
        // Keeps an entry also for a face without polygons, so the order and number of faces are
        // preserved.
        pz->vviFacePolygon.emplace_back(pFace[f].aiPolygon, pFace[f].aiPolygon + pFace[f].nPolygon);
    }
    return AX_MESHN_READ_OK;
}

// The builders refuse null arrays also where nothing is to be read.
template <class T>
const T* st_Data(const std::vector<T>& v)
{
    // Static so that its address stays valid after the return. It stands in for an empty vector,
    // whose data() may be null, and is not meant to be read as data.
    static const T zNone{};
    return v.empty() ? &zNone : v.data();
}

// The per-vertex values of both meshes when both carry them, else none.
std::vector<double> st_JoinWhenBoth(const std::vector<double>& a, const std::vector<double>& b, int nFirst,
                                    int nSecond)
{
    std::vector<double> v;
    // An empty array counts as missing only if its mesh has points. With 4 points with normals and
    // 3 without, the result is empty, as a partial array would not line up with the points. A mesh
    // of 0 points does not stop the other's values from being kept.
    if ((a.empty() && nFirst > 0) || (b.empty() && nSecond > 0) || (a.empty() && b.empty()))
        return v;
    v = a;
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

// Null for a volume of another polygon set type; the callers turn that into code 2.
mox::KxmMeshNPolygonSet* st_MeshNSetOf(mox::KxmPolygonVolume* pzMesh)
{
    return pzMesh->GetPolygonSetType() == mox::KxmPolygonVolume::MESH_N_TYPE ? pzMesh->GetMeshNPolygonSet() : nullptr;
}

} // namespace

// Checks the whole source before allocating anything. The output pointer is cleared early, so it
// is null after each failure that follows.
int ax_CopyMesh(const void* pMesh, int bTransform, const double* adMatrix, void** ppMeshOut)
{
    static const char* const acName = "ax_CopyMesh";
    if (ppMeshOut == nullptr)
        return ax_Fail(acName, AX_MESH_NULL_OUTPUT, "null pointer");
    *ppMeshOut = nullptr;
    const AX_MESH* pz = static_cast<const AX_MESH*>(pMesh);
    if (pz == nullptr || (bTransform != 0 && adMatrix == nullptr))
        return ax_Fail(acName, AX_MESH_NULL_MESH, "null pointer");
    if (pz->nPoint < 0)
        return ax_Fail(acName, AX_MESH_POINT_COUNT, "ax_GetMeshNumPnt");
    if (pz->nPolygon < 0)
        return ax_Fail(acName, AX_MESH_POLYGON_COUNT, "ax_GetMeshNumPoly");
    // An empty mesh is no error: the result is 0 with a null output, which callers must be ready
    // for.
    if (pz->nPoint == 0 || pz->nPolygon == 0)
        return 0;
    const size_t nPoint = static_cast<size_t>(pz->nPoint);
    const size_t nPolygon = static_cast<size_t>(pz->nPolygon);
    if (pz->adPoint == nullptr || pz->aiPolygon == nullptr)
        return ax_Fail(acName, pz->adPoint == nullptr ? AX_MESH_POSITIONS : AX_MESH_POLYGONS, "NULL data");
    // The indices come from files: each names a point of the mesh.
    for (size_t i = 0; i < 3 * nPolygon; ++i)
        if (pz->aiPolygon[i] < 0 || pz->aiPolygon[i] >= pz->nPoint)
            return ax_Fail(acName, AX_MESH_INDEX, "ax_GetMeshPolygon");

    st_MeshRecord zNew;
    // The record stays with zNew until the end. Each block is attached to it as soon as it is
    // allocated, so a later failure leaves the blocks to ax_FreeMeshData together with the record.
    if (ax_AllocateMeshData(&zNew.p) != 0 || zNew.p == nullptr)
        return ax_Fail(acName, AX_MESH_NEW, "ax_AllocateMeshData");
    AX_MESH* pzOut = static_cast<AX_MESH*>(zNew.p);
    pzOut->adTol[0] = pz->adTol[0];
    pzOut->adTol[1] = pz->adTol[1];
    if (!st_CopyBlock(pz->adPoint, 3 * nPoint, &pzOut->adPoint))
        return ax_Fail(acName, AX_MESH_POSITIONS, "ax_calloc");
    if (!st_CopyBlock(pz->adNormal, 3 * nPoint, &pzOut->adNormal))
        return ax_Fail(acName, AX_MESH_NORMALS, "ax_calloc");
    if (!st_CopyBlock(pz->adUV, 2 * nPoint, &pzOut->adUV))
        return ax_Fail(acName, AX_MESH_PARAMETERS, "ax_calloc");
    if (!st_CopyBlock(pz->aiPolygon, 3 * nPolygon, &pzOut->aiPolygon))
        return ax_Fail(acName, AX_MESH_POLYGONS, "ax_calloc");
    pzOut->nPoint = pz->nPoint;
    pzOut->nPolygon = pz->nPolygon;
    // A moved copy no longer matches the key of the face it was made for.
    pzOut->uShapeKey = bTransform != 0 ? 0 : pz->uShapeKey;
    if (bTransform != 0) {
        for (size_t i = 0; i < nPoint; ++i) {
            // Reads from the source and writes to the copy, which keeps the two apart as st_Apply
            // needs and leaves the source unmoved. Normals take no translation.
            st_Apply(adMatrix, pz->adPoint + 3 * i, true, pzOut->adPoint + 3 * i);
            if (pz->adNormal != nullptr)
                st_Apply(adMatrix, pz->adNormal + 3 * i, false, pzOut->adNormal + 3 * i);
        }
    }
    *ppMeshOut = zNew.p;
    // Ownership has passed to the caller; without this the destructor would free the record on
    // return.
    zNew.p = nullptr;
    return 0;
}

int ax_CopyMeshN(mox::KxmPolygonVolume* pzMesh, int bTransform, const double* adMatrix,
                 mox::KxmPolygonVolume** ppzMeshOut)
{
    static const char* const acName = "ax_CopyMeshN";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MESHN_EXCEPTION), [&] {
        // Tested before the output is written, as the output pointer itself may be null.
        if (pzMesh == nullptr || ppzMeshOut == nullptr || (bTransform != 0 && adMatrix == nullptr))
            return ax_Fail(acName, AX_MESHN_NULL, "NULL pointer");
        *ppzMeshOut = nullptr;
        mox::KxmMeshNPolygonSet* pzSet = st_MeshNSetOf(pzMesh);
        if (pzSet == nullptr)
            return ax_Fail(acName, AX_MESHN_KIND, "ax_GetMeshNPointArray");
        // The clone is held here until the new volume exists, so a failed allocation does not leak
        // it.
        std::unique_ptr<mox::KxmMeshNPolygonSet> pzClone(pzSet->CreateClone());
        if (bTransform != 0)
            pzClone->Transform(0.0, adMatrix);
        st_MeshHandle zNew;
        if (ax_AllocateMeshNData(&zNew.p) != 0 || zNew.p == nullptr)
            return ax_Fail(acName, AX_MESHN_NEW, "ax_AllocateMeshNData");
        // release() hands the clone over to the volume, which holds it from here on. Only after
        // that is the volume given to the caller.
        zNew.p->ReplacePolygonSetByMeshNPolygonSet(pzClone.release());
        *ppzMeshOut = zNew.Release();
        return 0;
    });
}

// Builds a new mesh from the two and leaves both inputs as they are. The order is fixed as first
// then second for points, polygons, attributes and faces alike, because the index shifts below
// depend on it.
int st_AddMeshN(mox::KxmPolygonVolume* pzFirst, mox::KxmPolygonVolume* pzSecond, mox::KxmPolygonVolume** ppzMeshOut)
{
    static const char* const acName = "st_AddMeshN";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MESHN_EXCEPTION), [&] {
        if (pzFirst == nullptr || pzSecond == nullptr || ppzMeshOut == nullptr)
            return ax_Fail(acName, AX_MESHN_NULL, "NULL pointer");
        *ppzMeshOut = nullptr;
        mox::KxmMeshNPolygonSet* pzSetA = st_MeshNSetOf(pzFirst);
        mox::KxmMeshNPolygonSet* pzSetB = st_MeshNSetOf(pzSecond);
        if (pzSetA == nullptr || pzSetB == nullptr)
            return ax_Fail(acName, AX_MESHN_KIND, "ax_GetMeshNPointArray");
        st_MeshNArrays a, b;
        switch (st_ReadMeshN(*pzSetA, &a)) {
        case AX_MESHN_READ_POINTS: return ax_Fail(acName, AX_ADDMESH_FIRST_POINTS, "ax_GetMeshNPointArray");
        case AX_MESHN_READ_POLYGONS: return ax_Fail(acName, AX_ADDMESH_FIRST_POLYGONS, "ax_GetMeshNPolygonArray");
        default: break;
        }
        switch (st_ReadMeshN(*pzSetB, &b)) {
        case AX_MESHN_READ_POINTS: return ax_Fail(acName, AX_ADDMESH_SECOND_POINTS, "ax_GetMeshNPointArray");
        case AX_MESHN_READ_POLYGONS:
            return ax_Fail(acName, AX_ADDMESH_SECOND_POLYGONS, "ax_GetMeshNPolygonArray");
        default: break;
        }

        // Points; normals and (u, v) pairs when both carry them.
        std::vector<double> vdPoint = a.vdPoint;
        vdPoint.insert(vdPoint.end(), b.vdPoint.begin(), b.vdPoint.end());
        const std::vector<double> vdNormal = st_JoinWhenBoth(a.vdNormal, b.vdNormal, a.nPoint, b.nPoint);
        const std::vector<double> vdUV = st_JoinWhenBoth(a.vdUV, b.vdUV, a.nPoint, b.nPoint);
        // Polygons of the first, then the second's with their point indices
        // raised by the first's point count; attributes in the same order.
        std::vector<int> vnLoop = a.vnLoop, vnVertex = a.vnVertex, viVertex = a.viVertex;
        vnLoop.insert(vnLoop.end(), b.vnLoop.begin(), b.vnLoop.end());
        vnVertex.insert(vnVertex.end(), b.vnVertex.begin(), b.vnVertex.end());
        // With 8 points in the first mesh, index 2 of the second becomes 10.
        for (int i : b.viVertex)
            viVertex.push_back(i + a.nPoint);
        // Taken from the first mesh's own list, as vnLoop already holds both. With 6 polygons in
        // the first, polygon 0 of the second becomes 6.
        const int nFirstPolygon = static_cast<int>(a.vnLoop.size());
        const int nPolygon = static_cast<int>(vnLoop.size());
        std::vector<int> viAttr[AX_MESHN_ATTR_COUNT];
        for (int k = 0; k < AX_MESHN_ATTR_COUNT; ++k) {
            viAttr[k] = a.viAttr[k];
            viAttr[k].insert(viAttr[k].end(), b.viAttr[k].begin(), b.viAttr[k].end());
        }
        // Faces of the first, then the second's with their polygon indices
        // raised by the first's polygon count.
        std::vector<std::vector<int>> vviFace = a.vviFacePolygon;
        for (const std::vector<int>& vi : b.vviFacePolygon) {
            vviFace.emplace_back();
            for (int i : vi)
                vviFace.back().push_back(i + nFirstPolygon);
        }
        std::vector<int> vnFacePolygon;
        std::vector<const int*> vpiFacePolygon;
        // The pointers lead into the vectors inside vviFace, so vviFace must not change between
        // here and the builder call.
        for (const std::vector<int>& vi : vviFace) {
            vnFacePolygon.push_back(static_cast<int>(vi.size()));
            vpiFacePolygon.push_back(vi.data());
        }
        const int nFace = static_cast<int>(vviFace.size());

        st_MeshHandle zNew;
        // The joined mesh takes the first mesh's two tolerances; the second's are not used.
        // Normals and parameters go in as null when the join left them empty.
        const int iRc = ax_CreateMeshNFaceWithInnerLoopForBody(
            a.adTol, a.nPoint + b.nPoint, st_Data(vdPoint), vdNormal.empty() ? nullptr : vdNormal.data(),
            vdUV.empty() ? nullptr : vdUV.data(), nPolygon, st_Data(vnLoop), st_Data(vnVertex), st_Data(viVertex), nFace,
            vnFacePolygon.data(), vpiFacePolygon.data(), viAttr[0].data(), viAttr[1].data(), viAttr[2].data(),
            viAttr[3].data(), viAttr[4].data(), &zNew.p);
        // The builder's codes 11 and 36 keep their numbers. Any other failure becomes 35, and so
        // does a return of 0 without a mesh.
        if (iRc != 0 || zNew.p == nullptr)
            return ax_Fail(acName, iRc == 11 ? AX_MESHN_NEW : (iRc == 36 ? AX_MESHN_FACES : AX_MESHN_POLYGONS),
                                "ax_CreateMeshNFaceWithInnerLoopForBody");
        // The builder takes five attributes; the set keeps eight.
        mox::KxmMeshNPolygonSet* pzSet = st_MeshNSetOf(zNew.p);
        // Only values other than 0 are written. Position p fits because the polygons went to the
        // builder in the same order as the attribute lists.
        for (int k = AX_MESHN_BUILDER_ATTR_COUNT; k < AX_MESHN_ATTR_COUNT; ++k)
            for (int p = 0; p < nPolygon; ++p)
                if (viAttr[k][static_cast<size_t>(p)] != 0)
                    pzSet->SetPolygonAttrData(p, k, viAttr[k][static_cast<size_t>(p)]);
        *ppzMeshOut = zNew.Release();
        return 0;
    });
}

// On success pzMesh no longer belongs to the caller: it has either become the body's mesh or been
// freed after its data was joined in. On a failure it stays with the caller. A null mesh adds
// nothing and gives 0.
int ax_AddBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume* pzMesh)
{
    static const char* const acName = "ax_AddBodyMeshN";
    if (pzMesh == nullptr)
        return 0;
    mox::KxmPolygonVolume* pzOld = nullptr;
    if (ax_GetBodyMeshN(pzBody, &pzOld) != 0)
        return ax_Fail(acName, AX_ADDMESH_READ, "ax_GetBodyMeshN");
    // With no mesh on the body yet, pzMesh itself is stored and no copy is made, so it must not be
    // freed here.
    if (pzOld == nullptr) {
        if (ax_UpdateBodyMeshN(pzBody, pzMesh) != 0)
            return ax_Fail(acName, AX_ADDMESH_MERGE, "ax_UpdateBodyMeshN");
        return 0;
    }
    st_MeshHandle zMerged;
    if (st_AddMeshN(pzOld, pzMesh, &zMerged.p) != 0)
        return ax_Fail(acName, AX_ADDMESH_MERGE, "st_AddMeshN");
    if (ax_UpdateBodyMeshN(pzBody, zMerged.p) != 0)
        return ax_Fail(acName, AX_ADDMESH_MERGE, "ax_UpdateBodyMeshN");
    // Released only after the body has accepted the mesh. Before that a failure must free it;
    // after it, the destructor would free the mesh the body holds.
    zMerged.Release();
    // Its points and polygons live on in the body's mesh.
    mox::KxmPolygonVolume* pzJoined = pzMesh;
    // The join copied the data into new arrays, so nothing in the body's mesh refers to pzMesh any
    // more. The local pointer is used because the call takes an address.
    ax_FreeMeshNData(&pzJoined);
    return 0;
}
