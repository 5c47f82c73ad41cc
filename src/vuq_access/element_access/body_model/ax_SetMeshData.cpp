/*
 * Fills two kinds of mesh piece by piece. The legacy triangle mesh is a plain record whose fields
 * are written directly; the polygon-format mesh is changed through its polygon set, which
 * WithMeshN passes to a lambda that returns the result code. Counts and arrays are set by separate
 * calls and are not compared with each other. Calls that address one polygon, face or loop check
 * the index against the stored count, so the enclosing array and its count must both be in place
 * first.
 */
#include "vuq_access/element_access/body_model/ax_SetMeshData.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/st_MeshNAccess.h"
#include "vuq_utility/ax_Memory.h"

using mox::KxmMeshNPolygonSet;
using mox::KxmPolygonVolume;
using st_access::InRange;
using st_access::MeshFail;
using st_access::NULL_MESH;
using st_access::WithMeshN;

namespace {

const char* const s_acNullInput = "NULL input pointer";

// The mesh owns its arrays: one replaced by another is freed.
template <class T>
void st_Replace(T*& pHeld, T* pNew)
{
    // Handing in the array already held must not free it, or the mesh would keep a pointer to
    // released memory. A null pNew frees the held array and leaves none.
    if (pHeld != pNew) {
        // ax_free takes the address of a void pointer, hence the copy; pHeld itself gets its new
        // value below.
        void* pv = pHeld;
        ax_free(&pv);
    }
    pHeld = pNew;
}

// Fixes the failure mode and the null-mesh text for the polygon-format setters, so that each one
// supplies just its name and the change to make.
template <class F>
int st_SetMeshN(const char* acName, KxmPolygonVolume* pzMesh, F&& fn)
{
    return WithMeshN(acName, pzMesh, MeshFail::FULL, NULL_MESH, std::forward<F>(fn));
}

// Callers return a nonzero result unchanged. Codes 2 and 3 are taken here, which is why their own
// checks start at 4. An array without its count is not enough, because the index is measured
// against the count.
int st_CheckPolygon(const char* acName, const KxmMeshNPolygonSet& zSet, int iPolygon)
{
    if (zSet.GetPolygonArray() == nullptr)
        return ax_Fail(acName, 2, "No polygon data exists");
    if (!InRange(iPolygon, zSet.GetPolygonCount()))
        return ax_Fail(acName, 3, "Invalid Polygon index");
    return 0;
}

} // namespace

// ---- legacy triangle mesh ----

int ax_SetMeshTol(AX_MESH* pzMesh, const double adTol[2])
{
    static const char* const acName = "ax_SetMeshTol";
    if (pzMesh == nullptr)
        return ax_Fail(acName, 1, NULL_MESH);
    if (adTol == nullptr)
        return ax_Fail(acName, 2, s_acNullInput);
    // The two values are copied, so the caller keeps its array.
    pzMesh->adTol[0] = adTol[0];
    pzMesh->adTol[1] = adTol[1];
    return 0;
}

int ax_SetMeshNumPnt(AX_MESH* pzMesh, int nPoint)
{
    if (pzMesh == nullptr)
        return ax_Fail("ax_SetMeshNumPnt", 1, NULL_MESH);
    // Only the number is stored; the point arrays are neither allocated nor resized to match.
    pzMesh->nPoint = nPoint;
    return 0;
}

int ax_SetMeshNumPoly(AX_MESH* pzMesh, int nPolygon)
{
    if (pzMesh == nullptr)
        return ax_Fail("ax_SetMeshNumPoly", 1, NULL_MESH);
    pzMesh->nPolygon = nPolygon;
    return 0;
}

int ax_SetMeshPoint(AX_MESH* pzMesh, double* adPoint, double* adNormal, double* adUv)
{
    if (pzMesh == nullptr)
        return ax_Fail("ax_SetMeshPoint", 1, NULL_MESH);
    // All three arrays are replaced on every call, so a null drops the one held: passing points
    // alone frees the old normals and UVs. ax_SetMeshNPointArray treats a null the other way and
    // keeps the array.
    st_Replace(pzMesh->adPoint, adPoint);
    st_Replace(pzMesh->adNormal, adNormal);
    st_Replace(pzMesh->adUV, adUv);
    return 0;
}

int ax_SetMeshPolygon(AX_MESH* pzMesh, int* aiPolygon)
{
    if (pzMesh == nullptr)
        return ax_Fail("ax_SetMeshPolygon", 1, NULL_MESH);
    st_Replace(pzMesh->aiPolygon, aiPolygon);
    return 0;
}

// ---- polygon-format mesh ----

int ax_SetMeshNTol(KxmPolygonVolume* pzMesh, const double adTol[2])
{
    return st_SetMeshN("ax_SetMeshNTol", pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        // A null tolerance is no error here: both values stay as they are and the result is 0,
        // whereas ax_SetMeshTol returns 2.
        if (adTol != nullptr) {
            zSet.SetTolerance(0, adTol[0]);
            zSet.SetTolerance(1, adTol[1]);
        }
        return 0;
    });
}

int ax_SetMeshNNumPnt(KxmPolygonVolume* pzMesh, int nPoint)
{
    return st_SetMeshN("ax_SetMeshNNumPnt", pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        zSet.SetVertexCount(nPoint);
        return 0;
    });
}

int ax_SetMeshNNumPoly(KxmPolygonVolume* pzMesh, int nPolygon)
{
    return st_SetMeshN("ax_SetMeshNNumPoly", pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        // This count is the bound for later polygon indices, and ax_SetMeshNPolygon carries it
        // over to a new array, so it may be set before the array.
        zSet.SetPolygonCount(nPolygon);
        return 0;
    });
}

int ax_SetMeshNNumFace(KxmPolygonVolume* pzMesh, int nFace)
{
    return st_SetMeshN("ax_SetMeshNNumFace", pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        zSet.SetFaceCount(nFace);
        return 0;
    });
}

int ax_SetMeshNPointArray(KxmPolygonVolume* pzMesh, double* adPoint, double* adNormal, double* adUv)
{
    static const char* const acName = "ax_SetMeshNPointArray";
    return st_SetMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        // Only a call with nothing to set is refused. A single null leaves that array unchanged,
        // so normals can be added later without repeating the points.
        if (adPoint == nullptr && adNormal == nullptr && adUv == nullptr)
            return ax_Fail(acName, 2, s_acNullInput);
        // The set frees the array it replaces, so the same array handed in
        // again is taken as it is.
        if (adPoint != nullptr && adPoint != zSet.GetVertexArray())
            zSet.SetVertexData(adPoint);
        if (adNormal != nullptr && adNormal != zSet.GetNormalVectorArray())
            zSet.SetNormalVectorData(adNormal);
        if (adUv != nullptr && adUv != zSet.GetUVArray())
            zSet.SetUVData(adUv);
        return 0;
    });
}

int ax_SetMeshNPolygon(KxmPolygonVolume* pzMesh, mox::KxmMeshNPolygon* pzPolygon)
{
    static const char* const acName = "ax_SetMeshNPolygon";
    return st_SetMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        if (pzPolygon == nullptr)
            return ax_Fail(acName, 2, s_acNullInput);
        // The set forgets the count with the old array; the count the caller
        // set is kept.
        const int32_t nPolygon = zSet.GetPolygonCount();
        zSet.SetPolygonData(pzPolygon);
        zSet.SetPolygonCount(nPolygon);
        return 0;
    });
}

int ax_SetMeshNFace(KxmPolygonVolume* pzMesh, mox::KxmMeshNFace* pzFace)
{
    static const char* const acName = "ax_SetMeshNFace";
    return st_SetMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        if (pzFace == nullptr)
            return ax_Fail(acName, 2, s_acNullInput);
        // Read before SetFaceData and written back after it, as with the polygons: a count of 6
        // set beforehand is still 6 with the new array.
        const int32_t nFace = zSet.GetFaceCount();
        zSet.SetFaceData(pzFace);
        zSet.SetFaceCount(nFace);
        return 0;
    });
}

int ax_SetMeshNNumLoop(KxmPolygonVolume* pzMesh, int iPolygon, int nLoop)
{
    static const char* const acName = "ax_SetMeshNNumLoop";
    return st_SetMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        if (const int iRc = st_CheckPolygon(acName, zSet, iPolygon))
            return iRc;
        zSet.SetLoopCount(iPolygon, nLoop);
        return 0;
    });
}

int ax_SetMeshNLoop(KxmPolygonVolume* pzMesh, int iPolygon, mox::KxmMeshNLoop* pzLoop)
{
    static const char* const acName = "ax_SetMeshNLoop";
    return st_SetMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        if (const int iRc = st_CheckPolygon(acName, zSet, iPolygon))
            return iRc;
        // Saved before the loop array is exchanged and put back afterwards, so ax_SetMeshNNumLoop
        // may be called before or after this function.
        const int32_t nLoop = zSet.GetPolygonArray()[iPolygon].nLoop;
        zSet.SetLoopData(iPolygon, pzLoop);
        zSet.SetLoopCount(iPolygon, nLoop);
        return 0;
    });
}

int ax_SetMeshNPolyAttr(KxmPolygonVolume* pzMesh, int iPolygon, int iAttr, int iValue)
{
    static const char* const acName = "ax_SetMeshNPolyAttr";
    return st_SetMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        if (const int iRc = st_CheckPolygon(acName, zSet, iPolygon))
            return iRc;
        // The cast turns a negative index into a very large number, so one comparison refuses both
        // -1 and 8 and lets 0 to 7 through.
        if (static_cast<unsigned>(iAttr) > 7u)
            return ax_Fail(acName, 4, "Invalid Attribute index");
        zSet.SetPolygonAttrData(iPolygon, iAttr, iValue);
        return 0;
    });
}

int ax_SetMeshNFacePolygon(KxmPolygonVolume* pzMesh, int iFace, int nPolygon, int* aiPolygon)
{
    static const char* const acName = "ax_SetMeshNFacePolygon";
    return st_SetMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        if (zSet.GetFaceArray() == nullptr)
            return ax_Fail(acName, 2, "No face data exists");
        if (!InRange(iFace, zSet.GetFaceCount()))
            return ax_Fail(acName, 3, "Invalid Face index");
        // The set zeroes the count with the new array: the count follows.
        if (aiPolygon != zSet.GetFaceArray()[iFace].aiPolygon)
            zSet.SetPolygonIndexArrayInFace(iFace, aiPolygon);
        // Written last, since an earlier write would be lost with the array change. If the face
        // already holds this array, the count is all that changes.
        st_access::Faces(zSet)[iFace].nPolygon = nPolygon;
        return 0;
    });
}

int ax_SetMeshNPolyVertex(KxmPolygonVolume* pzMesh, int iPolygon, int iLoop, int nVertex, int* aiVertex)
{
    static const char* const acName = "ax_SetMeshNPolyVertex";
    return st_SetMeshN(acName, pzMesh, [&](KxmMeshNPolygonSet& zSet) {
        if (const int iRc = st_CheckPolygon(acName, zSet, iPolygon))
            return iRc;
        const mox::KxmMeshNPolygon& zPolygon = zSet.GetPolygonArray()[iPolygon];
        // The loops have to be in place before their vertices: first the polygon array and count,
        // then ax_SetMeshNLoop and ax_SetMeshNNumLoop for this polygon, then this call.
        if (zPolygon.pLoop == nullptr)
            return ax_Fail(acName, 4, "No loop data exists");
        if (!InRange(iLoop, zPolygon.nLoop))
            return ax_Fail(acName, 5, "Invalid Loop index");
        zSet.SetVertexIndexArrayInLoop(iPolygon, iLoop, aiVertex);
        // The count follows the array, the same order as in the other array setters of the polygon
        // set.
        zSet.SetLoopVertexCount(iPolygon, iLoop, nVertex);
        return 0;
    });
}
