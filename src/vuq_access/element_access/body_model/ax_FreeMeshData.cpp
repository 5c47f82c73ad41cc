/*
 * Frees the arrays of two mesh forms: the legacy AX_MESH record, whose arrays are ax_free blocks,
 * and the N-polygon set inside a KxmPolygonVolume, whose arrays go through the set's own Clear
 * methods. The N-polygon functions for single arrays run a lambda on the set through st_FreeMeshN,
 * and those that take an index check array and index before clearing. The variants for all items
 * loop over the single-item functions and stop at the first failure, so arrays freed earlier stay
 * freed. Inner arrays have to be cleared before outer ones, because they are reached through them.
 */
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_MeshNAccess.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// Takes the pointer by reference so that the caller's own field becomes null. The void* copy is
// needed because ax_free wants a void**, to which a T** does not convert.
template <class T>
void st_Free(T*& pArray)
{
    void* p = pArray;
    ax_free(&p);
    pArray = nullptr;
}

// The member pointer picks the array and also fixes T, so one body serves fields of different
// element types: adPoint gives double, aiPolygon gives int32_t. Only the mesh is checked; an array
// that is already null still gives 0.
template <class T>
int st_FreeMeshArray(const char* acName, AX_MESH* pzMesh, T* AX_MESH::*pField)
{
    if (pzMesh == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    st_Free(pzMesh->*pField);
    return 0;
}

using mox::KxmMeshNPolygonSet;
using st_access::InRange;
using st_access::MeshFail;
using st_access::MeshFailure;

// Fixes the failure style and null text shared by the N-polygon functions, which then supply only
// their name and the work to do on the set.
template <class F>
int st_FreeMeshN(const char* acName, mox::KxmPolygonVolume* pzMesh, F&& fn)
{
    return st_access::WithMeshN(acName, pzMesh, MeshFail::SHORT, "NULL pointer", std::forward<F>(fn));
}

int st_Short(const char* acName, int iCode, const char* acComment = "NULL pointer")
{
    return MeshFailure(MeshFail::SHORT, acName, iCode, acComment);
}

} // namespace

int ax_FreeMeshPoint(AX_MESH* pzMesh)
{
    return st_FreeMeshArray("ax_FreeMeshPoint", pzMesh, &AX_MESH::adPoint);
}

int ax_FreeMeshNormal(AX_MESH* pzMesh)
{
    return st_FreeMeshArray("ax_FreeMeshNormal", pzMesh, &AX_MESH::adNormal);
}

int ax_FreeMeshUV(AX_MESH* pzMesh)
{
    return st_FreeMeshArray("ax_FreeMeshUV", pzMesh, &AX_MESH::adUV);
}

int ax_FreeMeshPolygon(AX_MESH* pzMesh)
{
    return st_FreeMeshArray("ax_FreeMeshPolygon", pzMesh, &AX_MESH::aiPolygon);
}

int ax_FreeMeshData(void** ppMeshData)
{
    if (ppMeshData == nullptr || *ppMeshData == nullptr)
        return 0;
    AX_MESH* pzMesh = static_cast<AX_MESH*>(*ppMeshData);
    // The arrays go before the record, since their pointers are stored in it and could not be read
    // once it is freed.
    st_Free(pzMesh->adPoint);
    st_Free(pzMesh->adNormal);
    st_Free(pzMesh->adUV);
    st_Free(pzMesh->aiPolygon);
    ax_free(ppMeshData);
    *ppMeshData = nullptr;
    return 0;
}

int ax_FreeMeshNData(mox::KxmPolygonVolume** ppzMesh)
{
    return KXU_GUARD_RC("ax_FreeMeshNData", 99, [&] {
        if (ppzMesh == nullptr || *ppzMesh == nullptr)
            return 0;
        // This reference keeps the volume usable until the lambda ends, so the caller's handle can
        // be cleared first. The handle is therefore null even when the unlock below fails.
        mox::KxmSmartPtr<mox::KxmPolygonVolume> pzVolume(*ppzMesh);
        *ppzMesh = nullptr;
        // A fresh empty set in place of the old one frees every array of the
        // old set, children before the arrays that hold them.
        if (pzVolume->GetPolygonSetType() == mox::KxmPolygonVolume::MESH_N_TYPE) {
            const mox::KxmMeshNPolygonSet* pzOld = pzVolume->GetMeshNPolygonSet();
            // The new set takes over the old one's normal vector mode, which is read as an
            // argument before the old set is replaced; a volume without a set gets the mode for no
            // normals.
            pzVolume->InitializePolygonSetByMeshNPolygonSet(pzOld != nullptr ? pzOld->GetNormalVectorMode()
                                                                             : mox::KXM_NORM_VEC_MODE_NONE);
        }
        if (ax_UnlockAllElement(pzVolume) != 0)
            AX_RAISE("ax_UnlockAllElement");
        return 0;
    });
}

int ax_FreeMeshNPolygonInOneFace(mox::KxmPolygonVolume* pzMesh, int iFace)
{
    static const char* const acName = "ax_FreeMeshNPolygonInOneFace";
    return st_FreeMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        const mox::KxmMeshNFace* pzFaces = zSet.GetFaceArray();
        if (pzFaces == nullptr)
            return st_Short(acName, 2);
        if (!InRange(iFace, zSet.GetFaceCount()))
            return st_Short(acName, 3, "Invalid Face index");
        // A face with count 0 and no array is valid and passes on to the clear; a count of 3 with
        // no array is inconsistent and gives 4.
        if (pzFaces[iFace].nPolygon != 0 && pzFaces[iFace].aiPolygon == nullptr)
            return st_Short(acName, 4);
        zSet.ClearPolygonIndexArray(iFace);
        return 0;
    });
}

int ax_FreeMeshNFacePolygonAll(mox::KxmPolygonVolume* pzMesh)
{
    static const char* const acName = "ax_FreeMeshNFacePolygonAll";
    return st_FreeMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        const int nFace = zSet.GetFaceCount();
        // A set with no faces needs no face array: the loop then does not run and the result is 0.
        if (nFace > 0 && zSet.GetFaceArray() == nullptr)
            return st_Short(acName, 11);
        for (int f = 0; f < nFace; ++f) {
            if (ax_FreeMeshNPolygonInOneFace(pzMesh, f) != 0)
                return st_Short(acName, 12, "ax_FreeMeshNPolygonInOneFace");
        }
        return 0;
    });
}

int ax_FreeMeshNFace(mox::KxmPolygonVolume* pzMesh)
{
    return st_FreeMeshN("ax_FreeMeshNFace", pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        zSet.ClearFaceData();
        return 0;
    });
}

int ax_FreeMeshNVertexInOneLoop(mox::KxmPolygonVolume* pzMesh, int iPolygon, int iLoop)
{
    static const char* const acName = "ax_FreeMeshNVertexInOneLoop";
    return st_FreeMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        const mox::KxmMeshNPolygon* pzPolygons = zSet.GetPolygonArray();
        if (pzPolygons == nullptr)
            return st_Short(acName, 2);
        if (!InRange(iPolygon, zSet.GetPolygonCount()))
            return st_Short(acName, 3, "Invalid Polygon index");
        // Refused whatever nLoop says, unlike the face check, because a loop index can only be
        // used with an array.
        if (pzPolygons[iPolygon].pLoop == nullptr)
            return st_Short(acName, 4);
        if (!InRange(iLoop, pzPolygons[iPolygon].nLoop))
            return st_Short(acName, 5, "Invalid Loop index");
        zSet.ClearVertexData(iPolygon, iLoop);
        return 0;
    });
}

int ax_FreeMeshNVertexAll(mox::KxmPolygonVolume* pzMesh)
{
    static const char* const acName = "ax_FreeMeshNVertexAll";
    return st_FreeMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        const int nPolygon = zSet.GetPolygonCount();
        // Read once and used across the inner calls, so clearing a loop's vertex data must leave
        // the polygon array itself in place.
        const mox::KxmMeshNPolygon* pzPolygons = zSet.GetPolygonArray();
        if (nPolygon > 0 && pzPolygons == nullptr)
            return st_Short(acName, 12);
        for (int p = 0; p < nPolygon; ++p) {
            const int nLoop = pzPolygons[p].nLoop;
            if (nLoop > 0 && pzPolygons[p].pLoop == nullptr)
                return st_Short(acName, 13);
            for (int l = 0; l < nLoop; ++l) {
                if (ax_FreeMeshNVertexInOneLoop(pzMesh, p, l) != 0)
                    return st_Short(acName, 14, "ax_FreeMeshNVertexInOneLoop");
            }
        }
        return 0;
    });
}

int ax_FreeMeshNLoopInOnePolygon(mox::KxmPolygonVolume* pzMesh, int iPolygon)
{
    static const char* const acName = "ax_FreeMeshNLoopInOnePolygon";
    return st_FreeMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        // The array test comes first, but both cases share one code, so a caller cannot tell a
        // missing array from a bad index.
        if (zSet.GetPolygonArray() == nullptr || !InRange(iPolygon, zSet.GetPolygonCount()))
            return st_Short(acName, 2, "Invalid Polygon index");
        zSet.ClearLoopData(iPolygon);
        return 0;
    });
}

int ax_FreeMeshNLoopAll(mox::KxmPolygonVolume* pzMesh)
{
    static const char* const acName = "ax_FreeMeshNLoopAll";
    return st_FreeMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        const int nPolygon = zSet.GetPolygonCount();
        if (nPolygon > 0 && zSet.GetPolygonArray() == nullptr)
            return st_Short(acName, 11);
        for (int p = 0; p < nPolygon; ++p) {
            // The inner function reports its own cause first, then 12 is added here; with polygon
            // 1 of 3 failing, polygon 0 has lost its loops and polygon 2 keeps them.
            if (ax_FreeMeshNLoopInOnePolygon(pzMesh, p) != 0)
                return st_Short(acName, 12, "ax_FreeMeshNLoopInOnePolygon");
        }
        return 0;
    });
}

int ax_FreeMeshNPolygon(mox::KxmPolygonVolume* pzMesh)
{
    return st_FreeMeshN("ax_FreeMeshNPolygon", pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        zSet.ClearPolygonData();
        return 0;
    });
}

int ax_FreeMeshNPoint(mox::KxmPolygonVolume* pzMesh)
{
    return st_FreeMeshN("ax_FreeMeshNPoint", pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        // Without arguments this clears the points, while the overload with polygon and loop
        // clears one loop's indices. Loops are not touched here, so any indices they still hold no
        // longer refer to points.
        zSet.ClearVertexData();
        zSet.ClearNormalVectorData();
        zSet.ClearUVData();
        zSet.SetVertexCount(0);
        return 0;
    });
}
