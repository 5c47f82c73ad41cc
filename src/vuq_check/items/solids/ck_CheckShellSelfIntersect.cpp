/*
 * Searches for pairs of faces that come within a tolerance of each other where they should not,
 * either among the faces of one shell or between two face lists. Both searches first sample the
 * edges and map which faces share edges or vertices, then send each pair through ever costlier
 * tests: mesh boxes, an interference test with the mesh tolerances, a precise test started from
 * its result, and a validity test for pairs that touch anyway. Meshes and boxes are made when a
 * pair first needs them and kept for the run. The shell search stores error records, while the
 * list search returns arrays that the caller owns. A failure inside one pair's tests mostly costs
 * a warning and that pair, not the run.
 */
#include "vuq_check/items/solids/ck_CheckShellSelfIntersect.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"
#include "vuq_geometry/check/mesh/gm_IsPointNearFromCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesIntPrecisely.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesInterfere.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuNonCopyable.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// Used as a pair by st_GetMeshTol; the first value also widens the box test in both searches.
const double DEFAULT_MESH_TOL[2] = {0.05, 5.0};

// Raised inside the guarded lambdas, so unwinding runs the destructors of the local holders and no
// kernel array is left behind.
#define SSI_RAISE(msg) throw KxuRuntimeErrorWithMsg((msg), __FILE__, __LINE__)

// The faces of a pair (first face first) to what both use.
using FacePair = std::pair<AX_ELEMENT*, AX_ELEMENT*>;
using RelationMap = std::map<FacePair, st_ElementIdSet>;

// What the pair's faces share: 0 nothing, 1 an edge (or, with the
// skip-near-faces flag 2, a neighbouring face), 2 vertices only.
enum : int { SHARE_NOTHING = 0, SHARE_EDGE = 1, SHARE_VERTEX = 2 };

// The owner of one face pair's record and its arrays.
class StAutoTempDataFor2FacesPtr : public KxuNonCopyable {
public:
    StAutoTempDataFor2FacesPtr(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1)
    {
        // The order matters: the UV results of the tests are passed on in the same first and
        // second order as these two faces.
        m_zData.pzFaceA = pzFace0;
        m_zData.pzFaceB = pzFace1;
    }
    virtual ~StAutoTempDataFor2FacesPtr()
    {
        // Frees whatever the three arrays hold at the end, so the record's pointers must be null
        // or kernel-allocated at all times.
        FreeArray(&m_zData.apzCommonEdge, &m_zData.nCommonEdge);
        FreeArray(&m_zData.apzCommonVertex, &m_zData.nCommonVertex);
        FreeArray(&m_zData.apzCommonFace, &m_zData.nCommonFace);
    }
    // The pointer refers into this object and ends with it, which is why both searches keep the
    // holder alive for the whole turn of the pair.
    TempDataFor2Faces* Get() { return &m_zData; }

    static void FreeArray(AX_ELEMENT*** papz, int* pn)
    {
        // Pointer and count are reset together, so the record never shows a count over an array
        // that is gone.
        void* pv = *papz;
        ax_free(&pv);
        *papz = nullptr;
        *pn = 0;
    }
    // A kernel-allocated copy of the elements in their order.
    template <class Range>
    static void CopyInto(const Range& zRange, AX_ELEMENT*** papz, int* pn)
    {
        // The old array goes first, so an empty range leaves null and 0 rather than the previous
        // contents.
        FreeArray(papz, pn);
        const size_t n = static_cast<size_t>(std::distance(zRange.begin(), zRange.end()));
        if (n == 0)
            return;
        void* pv = nullptr;
        if (ax_calloc(n, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            SSI_RAISE("ax_calloc");
        *papz = static_cast<AX_ELEMENT**>(pv);
        // The count is written after the copy; if the allocation raises, the record still reads as
        // empty.
        std::copy(zRange.begin(), zRange.end(), *papz);
        *pn = static_cast<int>(n);
    }

private:
    TempDataFor2Faces m_zData;
};

// The samples at level 2 of every edge of the faces, for the near-edge
// tests; freed with the holder.
struct EdgeSamples {
    // The six vectors run in parallel: entry i of each belongs to vpzEdge[i]. View() takes the
    // count from vpzEdge alone, so a new entry has to be added to all of them.
    std::vector<AX_ELEMENT*> vpzEdge;
    std::vector<int> vnSample;
    std::vector<double*> vpdParam, vpdPoint, vpdFirst;
    std::vector<const void*> vpReserved;
    EdgeSamples() = default;
    // A copy would hold the same sample arrays and free them a second time.
    EdgeSamples(const EdgeSamples&) = delete;
    EdgeSamples& operator=(const EdgeSamples&) = delete;
    ~EdgeSamples()
    {
        // The parameter, point and tangent arrays are owned here; the edges themselves are only
        // referred to.
        for (std::vector<double*>* pv : {&vpdParam, &vpdPoint, &vpdFirst})
            for (double*& pd : *pv) {
                void* pvd = pd;
                ax_free(&pvd);
                pd = nullptr;
            }
    }
    // Lends the vectors' storage without copying it. Take the view after the last push_back, which
    // may move that storage, and drop it before the holder goes.
    KtpEdgeSamples View() const
    {
        KtpEdgeSamples z;
        z.nEdge = static_cast<int>(vpzEdge.size());
        z.apzEdge = vpzEdge.data();
        z.anSample = vnSample.data();
        z.apdParam = vpdParam.data();
        z.apdPoint = vpdPoint.data();
        z.apdTangent = vpdFirst.data();
        z.apReserved = vpReserved.data();
        return z;
    }
};

// 0; 11 a curve; 12 its samples (each logged under acName).
int st_SampleEdges(const char* acName, int nEdge, AX_ELEMENT* const* apzEdge, EdgeSamples* pz)
{
    // On a failure the edges sampled so far stay in the holder, which frees them; the caller needs
    // no clean-up of its own.
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        int n = 0;
        double* pdParam = nullptr;
        double* pdPoint = nullptr;
        double* pdFirst = nullptr;
        if (gm_GenerateSamplePointForCurve(pzCurve, 2, &n, &pdParam, &pdPoint, &pdFirst, nullptr) != 0)
            return ax_Fail(acName, 12, "gm_GenerateSamplePointForCurve");
        // From here the holder owns the three arrays, so they are added only once the sampling has
        // succeeded.
        pz->vpzEdge.push_back(apzEdge[i]);
        pz->vnSample.push_back(n);
        pz->vpdParam.push_back(pdParam);
        pz->vpdPoint.push_back(pdPoint);
        pz->vpdFirst.push_back(pdFirst);
        // The null entry keeps this vector as long as the others, since it is handed on as an
        // array with one entry per edge.
        pz->vpReserved.push_back(nullptr);
    }
    return 0;
}

// The edges and vertices that every two faces touching the given faces'
// boundaries share, each pair in both orders and with itself.
int st_CheckRelationBetweenFaces(const std::vector<AX_ELEMENT*>& vpzFace, RelationMap* pzEdgeMap,
                                 RelationMap* pzVertexMap)
{
    // Works in two passes. The first collects the edges and end vertices on the loops of the given
    // faces, repeats included; the second asks each of them once for all faces that use it. Those
    // may lie outside the given list, which only adds keys that no pair looks up.
    return KXU_GUARD_RC("st_CheckRelationBetweenFaces", 99, [&] {
        std::vector<AX_ELEMENT*> vpzEdge, vpzVertex;
        for (AX_ELEMENT* pzFace : vpzFace) {
            CkArray<AX_ELEMENT*> zLoop;
            if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
                SSI_RAISE("ax_GetFaceAllLoop");
            for (int l = 0; l < zLoop.n; ++l) {
                CkArray<AX_ELEMENT*> zUvc;
                if (ax_GetLoopAllUVc(zLoop.p[l], &zUvc.n, &zUvc.p) != 0)
                    SSI_RAISE("ax_GetLoopAllUVc");
                for (int u = 0; u < zUvc.n; ++u) {
                    AX_ELEMENT* pzEdge = nullptr;
                    if (ax_GetUvcEdge(zUvc.p[u], &pzEdge) != 0)
                        SSI_RAISE("ax_GetUvcEdge");
                    AX_ELEMENT* pzStart = nullptr;
                    AX_ELEMENT* pzEnd = nullptr;
                    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                        SSI_RAISE("ax_GetEdgeVertices");
                    vpzEdge.push_back(pzEdge);
                    vpzVertex.push_back(pzStart);
                    vpzVertex.push_back(pzEnd);
                }
            }
        }
        auto relate = [](AX_ELEMENT* pzShared, const CkArray<AX_ELEMENT*>& zFace, RelationMap* pzMap) {
            // Enters the full square of the faces, so a lookup succeeds in either order. An edge
            // used by faces F and G is added under (F,F), (F,G), (G,F) and (G,G); a vertex with 3
            // different faces gives 9 keys.
            for (int a = 0; a < zFace.n; ++a)
                for (int b = 0; b < zFace.n; ++b)
                    (*pzMap)[FacePair(zFace.p[a], zFace.p[b])].insert(pzShared);
        };
        st_ElementIdSet zSeen;
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            // An edge between two of the given faces was collected from both sides; the set lets
            // it through once and spares the second query. Null entries are skipped.
            if (pzEdge == nullptr || !zSeen.insert(pzEdge).second)
                continue;
            CkArray<AX_ELEMENT*> zFace;
            if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.p) != 0)
                SSI_RAISE("ax_GetEdgeAllFace");
            relate(pzEdge, zFace, pzEdgeMap);
        }
        // The set is reused for the vertices, so the edges must be out of it first.
        zSeen.clear();
        for (AX_ELEMENT* pzVertex : vpzVertex) {
            if (pzVertex == nullptr || !zSeen.insert(pzVertex).second)
                continue;
            CkArray<AX_ELEMENT*> zFace;
            if (ax_GetVertexAllFace(pzVertex, &zFace.n, &zFace.p) != 0)
                SSI_RAISE("ax_GetVertexAllFace");
            relate(pzVertex, zFace, pzVertexMap);
        }
        return 0;
    });
}

// What the two faces share, into the record; *piKind as SHARE_*.
int st_CheckCommonEdges(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, const RelationMap& zEdgeMap,
                        const RelationMap& zVertexMap, int* piKind, TempDataFor2Faces* pzData)
{
    return KXU_GUARD_RC("st_CheckCommonEdges", 99, [&] {
        // Both pointers are tested before the first write through either of them.
        if (piKind == nullptr)
            SSI_RAISE("piNeighbor");
        if (pzData == nullptr)
            SSI_RAISE("pzData");
        *piKind = SHARE_NOTHING;
        // Edges and vertices are emptied before the lookup, so a pair missing from the maps leaves
        // no old entries. The common faces are not touched here; the shell search fills them
        // itself.
        StAutoTempDataFor2FacesPtr::FreeArray(&pzData->apzCommonEdge, &pzData->nCommonEdge);
        StAutoTempDataFor2FacesPtr::FreeArray(&pzData->apzCommonVertex, &pzData->nCommonVertex);
        const FacePair zKey(pzFace0, pzFace1);
        const auto itVertex = zVertexMap.find(zKey);
        // Vertices come before edges because the later assignment wins. Two faces with a common
        // edge also share its end vertices and are found in both maps: the kind ends as
        // SHARE_EDGE, yet both lists are filled.
        if (itVertex != zVertexMap.end()) {
            *piKind = SHARE_VERTEX;
            StAutoTempDataFor2FacesPtr::CopyInto(itVertex->second, &pzData->apzCommonVertex,
                                                 &pzData->nCommonVertex);
        }
        const auto itEdge = zEdgeMap.find(zKey);
        if (itEdge != zEdgeMap.end()) {
            *piKind = SHARE_EDGE;
            StAutoTempDataFor2FacesPtr::CopyInto(itEdge->second, &pzData->apzCommonEdge, &pzData->nCommonEdge);
        }
        return 0;
    });
}

// The faces other than the two that share an edge with both, in the order
// of the first face's neighbourhood.
int st_GetCommonNeighboringFaces(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, std::vector<AX_ELEMENT*>* pvpzCommon)
{
    return KXU_GUARD_RC("st_GetCommonNeighboringFaces", 99, [&] {
        if (pzFace0 == nullptr)
            SSI_RAISE("pzFace0 != 0");
        if (pzFace1 == nullptr)
            SSI_RAISE("pzFace1 != 0");
        if (pvpzCommon == nullptr)
            SSI_RAISE("papzFaceCommonNeighbor != 0");
        // A face paired with itself is an error here, so a caller whose list may repeat a face has
        // to test for it first.
        if (pzFace0 == pzFace1)
            SSI_RAISE("pzFace0 != pzFace1");
        pvpzCommon->clear();
        CkArray<AX_ELEMENT*> zNear0, zNear1;
        // Both neighbourhoods are held by local arrays, so a failure of the second query still
        // releases the first.
        if (ax_GetFaceNeighborhood(pzFace0, &zNear0.n, &zNear0.p) != 0 ||
            ax_GetFaceNeighborhood(pzFace1, &zNear1.n, &zNear1.p) != 0)
            SSI_RAISE("ax_GetFaceNeighborhood");
        for (int i = 0; i < zNear0.n; ++i) {
            AX_ELEMENT* pz = zNear0.p[i];
            // Each of the two faces can turn up in the other's neighbourhood, hence the explicit
            // exclusion. If A touches B and B touches C, the pair (A, C) yields B.
            if (pz != pzFace0 && pz != pzFace1 && std::find(zNear1.p, zNear1.p + zNear1.n, pz) != zNear1.p + zNear1.n)
                pvpzCommon->push_back(pz);
        }
        return 0;
    });
}

// A face's mesh and its box, made once per run.
struct FaceMeshBox {
    // Stays false after a failed preparation, so the next pair with this face tries again.
    bool bReady = false;
    // Starts true, so a face counts as one to be checked until the shell search learns otherwise;
    // the list search never clears it.
    bool bMust = true;
    // Minimum x, y, z, then maximum x, y, z, the layout that st_BoxesApart compares.
    double adBox[6] = {0, 0, 0, 0, 0, 0};
};

// 0 ready; otherwise the pair is to be passed over (the failure reported,
// or the error stack emptied for a mesh without points).
int st_PrepareMesh4Face(const char* acName, const double adMeshTol[2], AX_ELEMENT* pzFace, FaceMeshBox* pz)
{
    // A face takes part in many pairs but is meshed and boxed once; later calls end here.
    if (pz->bReady)
        return 0;
    // The mesh is not returned by this call but read back from the face below, so the preparation
    // has to come first.
    if (const int iRc = ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr)) {
        ax_Warn(acName, iRc, "ax_PrepareMeshForFace");
        return 1;
    }
    AX_MESH* pzMesh = nullptr;
    if (const int iRc = ax_GetFaceMesh(pzFace, &pzMesh)) {
        ax_Warn(acName, iRc, "ax_GetFaceMesh");
        return 1;
    }
    const int iRc = gm_CalcMMBoxFromMesh(pzMesh, pz->adBox);
    // A negative result is an expected case and leaves no warning, only a cleared error stack; a
    // positive one is reported as a failure. Callers pass over the pair for any value but 0.
    if (iRc < 0) {
        erClear();
        return -1;
    }
    if (iRc > 0) {
        ax_Warn(acName, iRc, "gm_CalcMMBoxFromMesh");
        return 1;
    }
    // Set last, so a true flag guarantees a filled box.
    pz->bReady = true;
    return 0;
}

// One axis with a gap wider than the margin is enough to part the boxes. With A ending at x = 10
// and a margin of 0.11, a B starting at 10.3 is apart (10.19 > 10), while one starting at 10.1 is
// not (9.99). A gap equal to the margin still counts as near.
bool st_BoxesApart(const double adA[6], const double adB[6], double dMargin)
{
    for (int k = 0; k < 3; ++k)
        if (adA[k] > adB[k + 3] + dMargin || adB[k] - dMargin > adA[k + 3])
            return true;
    return false;
}

// The stored mesh tolerances when both are above 0, else the default.
int st_GetMeshTol(double adMeshTol[2])
{
    double adStored[2] = {-1.0, -1.0};
    if (ck_GetMeshTolToCheckShellSelfIntersect(adStored) != 0)
        return 1;
    // The two values are taken together or not at all: a stored pair of 0.1 and 0 gives 0.05 and
    // 5.0, never a mix of both sources.
    const bool bStored = adStored[0] > 0.0 && adStored[1] > 0.0;
    adMeshTol[0] = bStored ? adStored[0] : DEFAULT_MESH_TOL[0];
    adMeshTol[1] = bStored ? adStored[1] : DEFAULT_MESH_TOL[1];
    return 0;
}

// Sets the skip-near-faces flag for one shell from the environment and
// puts the previous value back on every way out. Text that is not a whole
// decimal number is passed over, as is a value the setter refuses.
class SkipNearFacesFromEnvironment : public KxuNonCopyable {
public:
    // The old value is saved before the environment is read, so the destructor has something to
    // restore even when the text is missing or refused.
    SkipNearFacesFromEnvironment() : m_iSaved(ch_GetFlagSkipNearFacesToCheckShellSelfInt())
    {
        const char* acText = std::getenv("QRV_VALIDATE_SHELL_SELF_INT");
        if (acText == nullptr)
            return;
        // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
        // make a good number look out of range.
        errno = 0;
        char* pcEnd = nullptr;
        const long lValue = std::strtol(acText, &pcEnd, 10);
        // No digits, trailing characters, overflow and negative values all leave the flag as it
        // was: "2" is taken, "2x" and "-1" are not. The INT_MAX bound matters because the flag is
        // saved and restored through an int.
        if (pcEnd == acText || *pcEnd != '\0' || errno == ERANGE || lValue < 0 || lValue > INT_MAX)
            return;
        ch_SetFlagSkipNearFacesToCheckShellSelfInt(static_cast<unsigned int>(lValue));
    }
    virtual ~SkipNearFacesFromEnvironment()
    {
        // Runs whether or not the constructor changed the flag; writing back the same value is
        // harmless.
        ch_SetFlagSkipNearFacesToCheckShellSelfInt(static_cast<unsigned int>(m_iSaved));
    }

private:
    int m_iSaved;
};

// Gathers the shell's faces and returns the code of the face search unchanged. The face array
// belongs to this call and lives until the search is over.
int st_CheckShellSelfIntersect2(AX_ELEMENT* pzShell, double dTol, double dWide, int bCountByFace, int* pbFound)
{
    return KXU_GUARD_RC("st_CheckShellSelfIntersect2", 99, [&] {
        CkArray<AX_ELEMENT*> zFace;
        if (ax_GetShellAllFace(pzShell, &zFace.n, &zFace.p) != 0)
            SSI_RAISE("ax_GetShellAllFace");
        return ck_CheckShellSelfIntersectInFaces(pzShell, dTol, dWide, bCountByFace, zFace.n, zFace.p, pbFound);
    });
}

// Callback of the body walk. lValues carries the address of two doubles, dTol and then dWide,
// which belong to ck_CheckShellSelfIntersectInBody2.
int st_CheckShellSelfIntersect(AX_ELEMENT* pzShell, int64_t lValues)
{
    static const char* const NAME = "st_CheckShellSelfIntersect";
    const auto* adValue = reinterpret_cast<const double*>(lValues);
    if (adValue == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iRc = 0;
    {
        // The braces limit the changed flag to this one shell; it is put back before the result is
        // judged. The flag is read inside the search, so the object must exist before the call.
        const SkipNearFacesFromEnvironment zFlag;
        int bFound = 0;
        // The found flag is not passed on: the walk's caller learns about hits from the stored
        // records.
        iRc = st_CheckShellSelfIntersect2(pzShell, adValue[0], adValue[1], ch_GetFlagCountShellSelfIntersectByFace(),
                                          &bFound);
    }
    // 99 is passed on as it is, because it also stands for an interrupt or an expired time limit;
    // other failures are logged and become 11.
    if (iRc == 0 || iRc == 99)
        return iRc;
    ax_ErrorPush(NAME, iRc, "st_CheckShellSelfIntersect2", __FILE__, __LINE__);
    return 11;
}

// The per-face cache of the precise test in the face-list search.
class FacePolylineData : public KxuNonCopyable {
public:
    // Made once for each list entry before the pairs are visited; if the vector cannot be created,
    // the raise ends the whole search.
    FacePolylineData()
    {
        if (ax_PVectorNew(&m_zCache.pzPolylines) != 0)
            SSI_RAISE("ax_PVectorNew");
    }
    virtual ~FacePolylineData()
    {
        // Guarded because an exception that leaves a destructor during unwinding would terminate
        // the program.
        KXU_GUARD_CLEAR("FacePolylineData::~FacePolylineData", "internal error", [&] {
            if (m_zCache.pzPolylines != nullptr) {
                int n = 0;
                ax_PVectorSize(m_zCache.pzPolylines, &n);
                // The vector holds only pointers, so the curves are freed one by one before the
                // vector is deleted; afterwards they could no longer be reached.
                for (int i = 0; i < n; ++i) {
                    void* pv = nullptr;
                    if (ax_PVectorGet(m_zCache.pzPolylines, i, &pv) == 0) {
                        NW_CURVE* pzCurve = static_cast<NW_CURVE*>(pv);
                        nwFreNbs(&pzCurve);
                    }
                }
                if (ax_PVectorDelete(&m_zCache.pzPolylines) != 0)
                    ax_ErrorClear("KutAutoQVectorPtr::~KutAutoQVectorPtr", 1, "ax_PVectorDelete", __FILE__,
                                  __LINE__);
            }
            // The count array belongs to the cache as well and is released even if there is no
            // vector.
            void* pv = m_zCache.pnPolylineCount;
            ax_free(&pv);
        });
    }
    KtpRoughInsideCache* Get() { return &m_zCache; }

private:
    KtpRoughInsideCache m_zCache;
};

// One accepted pair of the list search. Index 0 and adUv1 belong to the face from the first list,
// index 1 and adUv2 to the one from the second; adPoint holds two triples in the same order.
struct Hit {
    AX_ELEMENT* apzFace[2];
    double dDist;
    double adUv1[2], adUv2[2];
    double adPoint[6];
};

// The size is in elements, not bytes. The result is owned by the caller, so store it in a holder
// at once, before a further allocation can raise.
template <class T>
T* st_NewArray(size_t n)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        SSI_RAISE("ax_calloc");
    return static_cast<T*>(pv);
}

} // namespace

int ck_CheckShellSelfIntersectInBody(AX_ELEMENT* pzBody, double dTol)
{
    // Passes -1.0 for dWide, the same value that ck_CheckShellSelfIntersect2 uses for a single
    // shell.
    return ck_CheckShellSelfIntersectInBody2(pzBody, dTol, -1.0);
}

int ck_CheckShellSelfIntersectInBody2(AX_ELEMENT* pzBody, double dTol, double dWide)
{
    // The array lies on this stack frame and travels as an integer, so it is valid only for
    // callbacks made before the walk returns.
    const double adValue[2] = {dTol, dWide};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_SHELL, st_CheckShellSelfIntersect, 0,
                                 reinterpret_cast<int64_t>(adValue), 0, 100);
}

int ck_CheckShellSelfIntersect(AX_ELEMENT* pzShell, double dTol, int* pbFound)
{
    // The environment variable is read only on the body walk; a direct call for one shell works
    // with the skip-near-faces flag as it is set.
    return ck_CheckShellSelfIntersect2(pzShell, dTol, ch_GetFlagCountShellSelfIntersectByFace(), pbFound);
}

int ck_CheckShellSelfIntersect2(AX_ELEMENT* pzShell, double dTol, int bCountByFace, int* pbFound)
{
    return st_CheckShellSelfIntersect2(pzShell, dTol, -1.0, bCountByFace, pbFound);
}

int ck_CheckShellSelfIntersectInFaces(AX_ELEMENT* pzShell, double dTol, double dWide, int bCountByFace, int nFace,
                                      AX_ELEMENT* const* apzFace, int* pbFound)
{
    static const char* const NAME = "ck_CheckShellSelfIntersectInFaces";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pbFound != nullptr)
            *pbFound = 0;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 1, "ax_GetTol");
        // A tolerance below the model's own adTol[1] switches the check off and returns 0 as a
        // success: with adTol[1] = 0.001, a dTol of 0.0005 tests nothing, while 0.001 itself is
        // accepted.
        if (dTol < adTol[1] || nFace < 1 || apzFace == nullptr)
            return 0;
        CkArray<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &zEdge.n, &zEdge.p) != 0)
            return ax_Fail(NAME, 3, "ax_CollectAllEdgeInFaces");
        if (zEdge.n == 0)
            return 0;
        EdgeSamples zSamples;
        // Codes 11 and 12 are already logged under this function's name, so they are returned
        // without another entry.
        if (const int iRc = st_SampleEdges(NAME, zEdge.n, zEdge.p, &zSamples))
            return iRc;
        // Taken once the samples are complete; zSamples must not grow while the pairs use this
        // view.
        const KtpEdgeSamples zSampleView = zSamples.View();

        std::vector<FaceMeshBox> vzFace(static_cast<size_t>(nFace));
        for (int i = 0; i < nFace; ++i) {
            int iMust = 1;
            // A face is released from checking only by a successful answer of 0. If the question
            // fails, the face is still checked.
            if (ck_ElementMustBeChecked(apzFace[i], &iMust) == 0 && iMust == 0)
                vzFace[static_cast<size_t>(i)].bMust = false;
        }
        double adMeshTol[2];
        if (st_GetMeshTol(adMeshTol) != 0)
            return ax_Fail(NAME, 15, "ck_GetMeshTolToCheckShellSelfIntersect");
        RelationMap zEdgeMap, zVertexMap;
        const std::vector<AX_ELEMENT*> vpzFace(apzFace, apzFace + nFace);
        // Built once for the whole list, so each pair later needs just a lookup instead of
        // topology queries.
        if (st_CheckRelationBetweenFaces(vpzFace, &zEdgeMap, &zVertexMap) != 0)
            return ax_Fail(NAME, 16, "st_CheckRelationBetweenFaces");

        const int iSkipNear = ch_GetFlagSkipNearFacesToCheckShellSelfInt();
        // The mesh tolerance is counted once for each face, plus the search distance: 0.05 and a
        // dTol of 0.01 give 0.11. A smaller margin could drop pairs before the finer tests see
        // them.
        const double dMargin = 2.0 * adMeshTol[0] + dTol;
        // Widened before multiplying: 70000 faces make 2449965000 pairs, more than an int holds. A
        // single face gives 0, but then the loop below does not run and nothing is divided by it.
        const long long nTotal = static_cast<long long>(nFace) * (nFace - 1) / 2;
        long long nVisited = 0;
        for (int j = 0; j + 1 < nFace; ++j) {
            // Starting at j + 1 visits each pair of positions once and never a position with
            // itself; 4 faces give 6 pairs.
            for (int k = j + 1; k < nFace; ++k) {
                // Counted before any skip, so the progress follows the position in the loop: the
                // third of 6 pairs shows 50.
                ++nVisited;
                FaceMeshBox& zJ = vzFace[static_cast<size_t>(j)];
                FaceMeshBox& zK = vzFace[static_cast<size_t>(k)];
                // One face that must be checked is enough to keep the pair, since a hit concerns
                // both of them.
                if (!zJ.bMust && !zK.bMust)
                    continue;
                // Asked for each pair that is not skipped above, as the tests below can take long.
                // Records already stored for earlier pairs stay when the search is aborted.
                if (ax_CheckInterrupt() == 1) {
                    ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
                    return ax_Fail(NAME, 99, "ax_CheckInterrupt");
                }
                if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
                    return ax_Fail(NAME, 99, "ax_CheckTimeLimit");
                ax_ShowProgressInRange(static_cast<int>(nVisited * 100 / nTotal));

                AX_ELEMENT* pzFaceJ = apzFace[j];
                AX_ELEMENT* pzFaceK = apzFace[k];
                // Meshing waits until a pair needs it, and the second face is not meshed when the
                // first one fails.
                if (st_PrepareMesh4Face(NAME, adMeshTol, pzFaceJ, &zJ) != 0 ||
                    st_PrepareMesh4Face(NAME, adMeshTol, pzFaceK, &zK) != 0)
                    continue;
                if (st_BoxesApart(zJ.adBox, zK.adBox, dMargin))
                    continue;

                // Made anew for each pair, so the many continue statements below all release its
                // arrays.
                StAutoTempDataFor2FacesPtr zData(pzFaceJ, pzFaceK);
                int iKind = SHARE_NOTHING;
                if (const int iRc = st_CheckCommonEdges(pzFaceJ, pzFaceK, zEdgeMap, zVertexMap, &iKind, zData.Get())) {
                    ax_Warn(NAME, iRc, "st_CheckCommonEdges");
                    continue;
                }
                std::vector<AX_ELEMENT*> vpzNear;
                // With flag 2, a common neighbour counts like a common edge. If A and C meet only
                // through B, their kind becomes SHARE_EDGE, and a hit between them has to pass the
                // validity test below.
                if (iSkipNear == 2) {
                    // A failure here costs a warning, not the pair: the list stays empty and the
                    // pair keeps the kind found from its edges and vertices.
                    if (const int iRc = st_GetCommonNeighboringFaces(pzFaceJ, pzFaceK, &vpzNear))
                        ax_Warn(NAME, iRc, "st_GetCommonNeighboringFaces");
                    StAutoTempDataFor2FacesPtr::CopyInto(vpzNear, &zData.Get()->apzCommonFace,
                                                         &zData.Get()->nCommonFace);
                    if (!vpzNear.empty())
                        iKind = SHARE_EDGE;
                }
                int bFound = 0;
                double dDist = 0.0;
                double adUvJ[2] = {0, 0}, adUvK[2] = {0, 0};
                // Besides the verdict this yields a UV position on each face, which the precise
                // test takes as its start.
                if (const int iRc = ax_CheckFacesInterfere3(dTol, adMeshTol, pzFaceJ, pzFaceK, 0, zData.Get(),
                                                            zSampleView.nEdge, zSampleView.apzEdge,
                                                            zSampleView.anSample, zSampleView.apdParam,
                                                            zSampleView.apdPoint, zSampleView.apdTangent,
                                                            zSampleView.apReserved, &bFound, &dDist, adUvJ, adUvK)) {
                    ax_Warn(NAME, iRc, "ax_CheckFacesInterfere3");
                    continue;
                }
                if (bFound == 0)
                    continue;
                // The start is copied because adUvJ and adUvK are also the outputs of the same
                // call and would otherwise be overwritten while being read.
                const double adStartJ[2] = {adUvJ[0], adUvJ[1]};
                const double adStartK[2] = {adUvK[0], adUvK[1]};
                // Overwrites the verdict, distance and positions, so a hit of the coarser test may
                // still be dropped here.
                if (const int iRc = ax_CheckFacesIntPrecisely(adTol, dTol, pzFaceJ, pzFaceK, adStartJ, adStartK,
                                                              &bFound, &dDist, adUvJ, adUvK)) {
                    ax_Warn(NAME, iRc, "ax_CheckFacesIntPrecisely");
                    continue;
                }
                if (bFound == 0)
                    continue;
                // Faces with a common edge or vertex are close there by nature. Their hit must be
                // confirmed with the shared elements and edge samples; faces that share nothing
                // skip this.
                if (iKind != SHARE_NOTHING) {
                    if (const int iRc = ax_CheckValidityOfInterferingPoint(adTol, dTol, 0, dWide, zData.Get(),
                                                                           &zSampleView, adUvJ, adUvK, &bFound)) {
                        ax_Warn(NAME, iRc, "ax_CheckValidityOfInterferingPoint");
                        continue;
                    }
                    if (bFound == 0)
                        continue;
                }
                // With flag 1, common neighbours are considered only now, on an otherwise accepted
                // hit. The comparison of the faces covers a list that names one face twice, for
                // which st_GetCommonNeighboringFaces raises.
                if (iSkipNear == 1 && pzFaceJ != pzFaceK) {
                    if (const int iRc = st_GetCommonNeighboringFaces(pzFaceJ, pzFaceK, &vpzNear)) {
                        ax_Warn(NAME, iRc, "st_GetCommonNeighboringFaces");
                        // Without a usable neighbour list the further test is left out and the hit
                        // stands.
                        vpzNear.clear();
                    }
                    if (!vpzNear.empty()) {
                        const int iRc = ax_CheckValidityOfInterferingAboutNearFaces(
                            adTol, dTol, pzFaceJ, pzFaceK, adUvJ, adUvK, static_cast<int>(vpzNear.size()),
                            vpzNear.data(), &bFound);
                        // A negative code only empties the error stack and a positive one only
                        // warns; neither drops the pair by itself, as bFound alone decides below.
                        if (iRc < 0)
                            erClear();
                        else if (iRc > 0)
                            ax_Warn(NAME, iRc, "ax_CheckValidityOfInterferingAboutNearFaces");
                    }
                }
                if (bFound == 0)
                    continue;
                // The distance and positions are those of the precise test. Unlike failures in the
                // tests above, one in storing the record ends the search.
                if (ck_SetErrorShellSelfIntersect(pzShell, pzFaceJ, pzFaceK, dDist, adUvJ, adUvK, nullptr) != 0)
                    return ax_Fail(NAME, 31, "ck_SetErrorShellSelfIntersect");
                if (pbFound != nullptr)
                    *pbFound = 1;
                // With bCountByFace 0 the first hit settles the shell and the remaining pairs are
                // not visited; otherwise each hit pair gets its own record.
                if (bCountByFace == 0)
                    return 0;
            }
        }
        return 0;
    });
}

// Tests each face of the first list against each of the second and returns the hits as arrays
// instead of storing records. Apart from a null pnHit, unusable input gives 0 hits and a return of
// 0.
int ck_CheckFacesIntersectingWithOtherFacesInShell(int nFace1, AX_ELEMENT* const* apzFace1, int nFace2,
                                                   AX_ELEMENT* const* apzFace2, double dTol, double dWide,
                                                   int bFindAll, const CkFacePairSet* pzExcluded, int* pnHit,
                                                   AX_ELEMENT*** ppzPairs, double** ppdDist, double** ppdUv1,
                                                   double** ppdUv2, double** ppdPoints)
{
    static const char* const NAME = "ck_CheckFacesIntersectingWithOtherFacesInShell";
    // Cleared before the guarded part, so the caller finds null rather than old pointers on each
    // early or failed return.
    for (double** ppd : {ppdDist, ppdUv1, ppdUv2, ppdPoints})
        if (ppd != nullptr)
            *ppd = nullptr;
    if (ppzPairs != nullptr)
        *ppzPairs = nullptr;
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pnHit == nullptr)
            SSI_RAISE("pnIntersection");
        *pnHit = 0;
        // Zero tolerances would pass every pair on to the surface tests.
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            SSI_RAISE("ax_GetTol");
        if (dTol < adTol[1] || nFace1 < 1 || nFace2 < 1 || apzFace1 == nullptr || apzFace2 == nullptr)
            return 0;
        // The first face stands for its whole list: if it has no TFace or no shell, the search
        // ends without hits. The shell is not used beyond this test.
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(apzFace1[0], &pzTFace) != 0)
            SSI_RAISE("ax_GetFaceFirstTFace");
        if (pzTFace == nullptr)
            return 0;
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
            SSI_RAISE("ax_GetTFaceShell");
        if (pzShell == nullptr)
            return 0;
        _AX_BODY* pzBody1 = nullptr;
        _AX_BODY* pzBody2 = nullptr;
        if (ax_GetElementBody(apzFace1[0], &pzBody1) != 0 || ax_GetElementBody(apzFace2[0], &pzBody2) != 0)
            SSI_RAISE("ax_GetElementBody");
        // Also judged by the first face of each list, so the faces within one list are expected to
        // come from one body.
        const bool bSameBody = pzBody1 == pzBody2;

        std::vector<AX_ELEMENT*> vpzAll(apzFace1, apzFace1 + nFace1);
        vpzAll.insert(vpzAll.end(), apzFace2, apzFace2 + nFace2);
        EdgeSamples zSamples;
        // Faces of different bodies are searched without edge samples and with empty relation
        // maps, so each such pair counts as sharing nothing.
        if (bSameBody) {
            CkArray<AX_ELEMENT*> zEdge;
            if (ax_CollectAllEdgeInFaces(static_cast<int>(vpzAll.size()), vpzAll.data(), &zEdge.n, &zEdge.p) != 0)
                SSI_RAISE("ax_CollectAllEdgeInFaces");
            if (zEdge.n == 0)
                return 0;
            const int iRc = st_SampleEdges(NAME, zEdge.n, zEdge.p, &zSamples);
            // st_SampleEdges returns its own codes; they become exceptions here, so this function
            // reports them like its other set-up failures.
            if (iRc == 11)
                SSI_RAISE("ax_GetEdgeGeometryPtr");
            if (iRc != 0)
                SSI_RAISE("gm_GenerateSamplePointForCurve");
        }
        const KtpEdgeSamples zSampleView = zSamples.View();
        // Indexed by list position, so a face named in both lists has two entries and is boxed
        // once for each.
        std::vector<FaceMeshBox> vzMesh1(static_cast<size_t>(nFace1)), vzMesh2(static_cast<size_t>(nFace2));
        // Held by pointer because the cache type cannot be copied; the address given to the tests
        // also stays the same as the vector grows.
        std::vector<std::unique_ptr<FacePolylineData>> vpzCache1, vpzCache2;
        for (int i = 0; i < nFace1; ++i)
            vpzCache1.emplace_back(new FacePolylineData());
        for (int i = 0; i < nFace2; ++i)
            vpzCache2.emplace_back(new FacePolylineData());
        double adMeshTol[2];
        if (st_GetMeshTol(adMeshTol) != 0)
            SSI_RAISE("ck_GetMeshTolToCheckShellSelfIntersect");
        RelationMap zEdgeMap, zVertexMap;
        if (bSameBody && st_CheckRelationBetweenFaces(vpzAll, &zEdgeMap, &zVertexMap) != 0)
            SSI_RAISE("st_CheckRelationBetweenFaces");

        const double dMargin = 2.0 * adMeshTol[0] + dTol;
        std::vector<Hit> vzHit;
        // Ends both loops at once; a break would leave only the inner one.
        bool bDone = false;
        for (int i = 0; i < nFace1 && !bDone; ++i) {
            for (int j = 0; j < nFace2 && !bDone; ++j) {
                AX_ELEMENT* pzFaceI = apzFace1[i];
                AX_ELEMENT* pzFaceJ = apzFace2[j];
                // The set is asked in list order, first-list face first. A pair to be left out has
                // to be entered that way round.
                if (pzExcluded != nullptr && pzExcluded->count(FacePair(pzFaceI, pzFaceJ)) != 0)
                    continue;
                StAutoTempDataFor2FacesPtr zData(pzFaceI, pzFaceJ);
                int iKind = SHARE_NOTHING;
                if (const int iRc = st_CheckCommonEdges(pzFaceI, pzFaceJ, zEdgeMap, zVertexMap, &iKind, zData.Get())) {
                    ax_Warn(NAME, iRc, "st_CheckCommonEdges");
                    continue;
                }
                FaceMeshBox& zI = vzMesh1[static_cast<size_t>(i)];
                FaceMeshBox& zJ = vzMesh2[static_cast<size_t>(j)];
                if (st_PrepareMesh4Face(NAME, adMeshTol, pzFaceI, &zI) != 0 ||
                    st_PrepareMesh4Face(NAME, adMeshTol, pzFaceJ, &zJ) != 0)
                    continue;
                if (st_BoxesApart(zI.adBox, zJ.adBox, dMargin))
                    continue;
                int bFound = 0;
                // Zeroed first and then filled by the tests in turn; it joins the results only
                // after the last of them.
                Hit z{};
                z.apzFace[0] = pzFaceI;
                z.apzFace[1] = pzFaceJ;
                if (const int iRc = ax_CheckFacesInterfere2(dTol, adMeshTol, dWide, pzFaceI, pzFaceJ, 0, zData.Get(),
                                                            zSampleView.nEdge, zSampleView.apzEdge,
                                                            zSampleView.anSample, zSampleView.apdParam,
                                                            zSampleView.apdPoint, zSampleView.apdTangent,
                                                            zSampleView.apReserved, &bFound, &z.dDist, z.adUv1,
                                                            z.adUv2)) {
                    ax_Warn(NAME, iRc, "ax_CheckFacesInterfere2");
                    continue;
                }
                if (bFound == 0)
                    continue;
                const double adStart1[2] = {z.adUv1[0], z.adUv1[1]};
                const double adStart2[2] = {z.adUv2[0], z.adUv2[1]};
                // Each face brings its own cache, which lasts over all its pairs in this call.
                // This variant also returns a point triple for each face, the second at offset 3.
                if (const int iRc = ax_CheckFacesIntPrecisely2(
                        adTol, dTol, pzFaceI, pzFaceJ, adStart1, adStart2, vpzCache1[static_cast<size_t>(i)]->Get(),
                        vpzCache2[static_cast<size_t>(j)]->Get(), &bFound, &z.dDist, z.adUv1, z.adUv2, z.adPoint,
                        z.adPoint + 3)) {
                    ax_Warn(NAME, iRc, "ax_CheckFacesIntPrecisely2");
                    continue;
                }
                if (bFound == 0)
                    continue;
                if (iKind != SHARE_NOTHING) {
                    if (const int iRc = ax_CheckValidityOfInterferingPoint(adTol, dTol, 0, dWide, zData.Get(),
                                                                           &zSampleView, z.adUv1, z.adUv2, &bFound)) {
                        ax_Warn(NAME, iRc, "ax_CheckValidityOfInterferingPoint");
                        continue;
                    }
                    if (bFound == 0)
                        continue;
                }
                // Copied by value, so the hit outlives this turn of the loop; the face pointers in
                // it are only references.
                vzHit.push_back(z);
                if (bFindAll == 0)
                    bDone = true;
            }
        }
        // Without ppzPairs the caller gets just the number of hits; the other arrays stay null
        // even when they were asked for.
        if (vzHit.empty() || ppzPairs == nullptr) {
            *pnHit = static_cast<int>(vzHit.size());
            return 0;
        }
        // Every array is made before any is handed out.
        const size_t n = vzHit.size();
        // Owns the result arrays until they are handed over. If a later allocation raises, the
        // destructor frees the earlier ones and the caller's pointers are still null.
        struct Arrays {
            AX_ELEMENT** ppzPair = nullptr;
            double* pdDist = nullptr;
            double* pdUv1 = nullptr;
            double* pdUv2 = nullptr;
            double* pdPoint = nullptr;
            ~Arrays()
            {
                for (void* pv : {static_cast<void*>(ppzPair), static_cast<void*>(pdDist), static_cast<void*>(pdUv1),
                                 static_cast<void*>(pdUv2), static_cast<void*>(pdPoint)})
                    ax_free(&pv);
            }
        } zOut;
        // The pairs are always made at this point, the other arrays only on request. Each hit
        // takes 2 pair entries, 1 distance, 2 values for each UV array and 6 for the points.
        zOut.ppzPair = st_NewArray<AX_ELEMENT*>(2 * n);
        if (ppdDist != nullptr)
            zOut.pdDist = st_NewArray<double>(n);
        if (ppdUv1 != nullptr)
            zOut.pdUv1 = st_NewArray<double>(2 * n);
        if (ppdUv2 != nullptr)
            zOut.pdUv2 = st_NewArray<double>(2 * n);
        if (ppdPoints != nullptr)
            zOut.pdPoint = st_NewArray<double>(6 * n);
        // Fills all arrays in step. Hit 1 goes to pair entries 2 and 3, distance 1, UV entries 2
        // and 3, and point entries 6 to 11.
        for (size_t h = 0; h < n; ++h) {
            const Hit& z = vzHit[h];
            zOut.ppzPair[2 * h] = z.apzFace[0];
            zOut.ppzPair[2 * h + 1] = z.apzFace[1];
            if (zOut.pdDist != nullptr)
                zOut.pdDist[h] = z.dDist;
            for (size_t c = 0; c < 2; ++c) {
                if (zOut.pdUv1 != nullptr)
                    zOut.pdUv1[2 * h + c] = z.adUv1[c];
                if (zOut.pdUv2 != nullptr)
                    zOut.pdUv2[2 * h + c] = z.adUv2[c];
            }
            if (zOut.pdPoint != nullptr)
                std::copy(z.adPoint, z.adPoint + 6, zOut.pdPoint + 6 * h);
        }
        *ppzPairs = zOut.ppzPair;
        // Cleared after the hand-over, as the destructor would otherwise free an array that now
        // belongs to the caller. The optional arrays below follow the same pattern.
        zOut.ppzPair = nullptr;
        if (ppdDist != nullptr)
            *ppdDist = zOut.pdDist, zOut.pdDist = nullptr;
        if (ppdUv1 != nullptr)
            *ppdUv1 = zOut.pdUv1, zOut.pdUv1 = nullptr;
        if (ppdUv2 != nullptr)
            *ppdUv2 = zOut.pdUv2, zOut.pdUv2 = nullptr;
        if (ppdPoints != nullptr)
            *ppdPoints = zOut.pdPoint, zOut.pdPoint = nullptr;
        *pnHit = static_cast<int>(n);
        return 0;
    });
}
