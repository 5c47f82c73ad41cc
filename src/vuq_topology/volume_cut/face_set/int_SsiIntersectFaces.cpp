/*
 * Intersects two sets of faces pair by pair and hands the resulting edges to a result vector, to
 * attributes on both faces, or to both. The boxes of every face are computed up front; each pair
 * then passes through the box tests and the optional smoothness test before the costly
 * intersection runs. The smoothness test compares surface normals at vertices the two faces share.
 * Arrays and vectors sit in small owning structs, so that each early return with its own code
 * releases them. Edges of a pair reach the caller's vector only after the whole pair has
 * succeeded.
 */
#include "vuq_topology/volume_cut/face_set/int_SsiIntersectFaces.h"

#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/offset_intersection/int_FaceFaceIntersect.h"
#include "vuq_topology/offset_intersection/int_Ssi2FaceFaceIntersect.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace {

const char* const NAME = "int_SsiIntersectFaces";
// Stands in for a negative dAngle.
const double DEFAULT_ANGLE = 0.08726646259971647; // 5 degrees
const double RAD_TO_DEG = 57.29577951308232;

// Owns one ax_ memory block and frees it on scope exit, which lets the main function return from
// any step without cleanup. Copying is deleted because two owners would free the same block. The
// pointer is open so that a callee can fill it directly, as the intersections do with zEdge.
template <class T>
struct StBlock {
    T* p = nullptr;
    StBlock() = default;
    StBlock(const StBlock&) = delete;
    StBlock& operator=(const StBlock&) = delete;
    ~StBlock()
    {
        void* pv = p;
        ax_free(&pv);
    }
    // Overwrites the pointer without freeing an earlier block, so call it at most once on an
    // object. The count must be positive; the main function has refused empty sets before it gets
    // here.
    bool Alloc(int n)
    {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(T), &pv) != 0 || pv == nullptr)
            return false;
        p = static_cast<T*>(pv);
        return true;
    }
};

// The same ownership for a QVector, again without copying.
struct StVector {
    QVector* p = nullptr;
    StVector() = default;
    StVector(const StVector&) = delete;
    StVector& operator=(const StVector&) = delete;
    ~StVector() { ax_QVectorDelete(&p); }
};

// The vertices of the face in ascending id, each once.
int st_SortedVertices(AX_ELEMENT* pzFace, std::vector<std::pair<int32_t, AX_ELEMENT*>>* pvVertex)
{
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex) != 0)
        return 1;
    // Takes over the array at once, so that the return inside the loop frees it too.
    StBlock<AX_ELEMENT*> zHold;
    zHold.p = apzVertex;
    for (int i = 0; i < nVertex; ++i) {
        int32_t iId = 0;
        if (ax_getidx(apzVertex[i], &iId) != 0)
            return 2;
        pvVertex->emplace_back(iId, apzVertex[i]);
    }
    // Sorting comes first because unique drops only neighbouring duplicates and the later
    // set_intersection needs both lists ordered by the same key. Ids 7, 3, 7 become 3, 7, 7 and
    // then 3, 7.
    std::sort(pvVertex->begin(), pvVertex->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    pvVertex->erase(std::unique(pvVertex->begin(), pvVertex->end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    pvVertex->end());
    return 0;
}

// Finds the vertex's uv position on the face's surface, then evaluates the normal there; the gap
// itself is not used. The normal belongs to the surface and takes no account of the face's
// direction, which is why the caller also accepts opposite normals.
int st_NormalAtVertex(const double adTole[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double adNormal[3])
{
    double dGap = 0.0, adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        return 1;
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        return 2;
    if (gm_GetVectorsOnSrf(adTole, pzSurf, adUv, nullptr, nullptr, nullptr, adNormal) != 0)
        return 3;
    return 0;
}

// Smooth when, at one shared vertex, the two surface normals are parallel
// or opposite within model tolerance 3 (degrees).
int st_IsG1CountinuousFacePair(const double adTole[3], AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, bool* pbSmooth)
{
    static const char* const acName = "st_IsG1CountinuousFacePair";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pbSmooth = false;
        double dAngleTol = 0.0;
        if (ax_GetTolByIndex(3, &dAngleTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        std::vector<std::pair<int32_t, AX_ELEMENT*>> v1, v2, vShared;
        if (st_SortedVertices(pzFace1, &v1) != 0 || st_SortedVertices(pzFace2, &v2) != 0)
            AX_RAISE("ax_GetFaceAllVertex");
        // Vertices are matched by id alone. Faces without a common vertex leave the list empty,
        // and the pair counts as not smooth.
        std::set_intersection(v1.begin(), v1.end(), v2.begin(), v2.end(), std::back_inserter(vShared),
                              [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& z : vShared) {
            double adN1[3], adN2[3];
            if (st_NormalAtVertex(adTole, z.second, pzFace1, adN1) != 0 ||
                st_NormalAtVertex(adTole, z.second, pzFace2, adN2) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");
            // The angle is turned into degrees to match the tolerance. With a tolerance of 1,
            // angles of 0.4 and 179.5 both count as smooth and 90 does not. The first vertex that
            // passes settles the pair, even if the faces meet at an angle elsewhere.
            const double dDeg = std::fabs(hxVecAng(adTole[1], adN1, adN2) * RAD_TO_DEG);
            if (dDeg < dAngleTol || dDeg > 180.0 - dAngleTol) {
                *pbSmooth = true;
                break;
            }
        }
        return 0;
    });
}

} // namespace

int int_SsiIntersectFaces(const double adTole[3], double dTol, double dAngle, int bContinue, int iDivideFlg,
                          int nFace1, AX_ELEMENT* const* apzFace1, int nFace2, AX_ELEMENT* const* apzFace2,
                          int iSsiMode, int iSsiOpt1, int bSkipSmooth, int iLegacyOpt1, int iLegacyOpt2,
                          int iSsiOpt2, int bAttribute, QVector* pzResult)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        // These checks must precede the allocations, which use the face counts as sizes.
        if (adTole == nullptr || apzFace1 == nullptr || apzFace2 == nullptr || iDivideFlg < 0 || iDivideFlg > 1 ||
            nFace1 <= 0 || nFace2 <= 0) {
            ax_ErrorPush(NAME, 0, "Illegal input", __FILE__, __LINE__);
            return 10;
        }
        if (pzResult == nullptr && !bAttribute) {
            ax_ErrorPush(NAME, 0, "Illegal input", __FILE__, __LINE__);
            return 11;
        }
        // The angle matters only to the older intersection, and there only when bSkipSmooth is
        // set.
        if (dAngle < 0.0)
            dAngle = DEFAULT_ANGLE;

        // One box of each kind per face, computed once before the pair loop: sets of 10 and 20
        // faces need 30 boxes of a kind, not one for each of the 200 pairs.
        StBlock<double[6]> zMmb1, zMmb2;
        StBlock<VM_OBB> zObb1, zObb2;
        if (!zMmb1.Alloc(nFace1))
            return ax_Fail(NAME, 12, "ax_calloc");
        if (!zMmb2.Alloc(nFace2))
            return ax_Fail(NAME, 13, "ax_calloc");
        if (!zObb1.Alloc(nFace1))
            return ax_Fail(NAME, 14, "ax_calloc");
        if (!zObb2.Alloc(nFace2))
            return ax_Fail(NAME, 15, "ax_calloc");
        for (int i = 0; i < nFace1; ++i) {
            if (ax_CalculateFaceSurfaceMinMaxBox(adTole, apzFace1[i], zMmb1.p[i]) != 0)
                return ax_Fail(NAME, 16, "ax_CalculateFaceSurfaceMinMaxBox");
            if (ax_CalculateFaceSurfaceOrientedBoundingBox(adTole, apzFace1[i], &zObb1.p[i]) != 0)
                return ax_Fail(NAME, 17, "ax_CalculateFaceSurfaceOrientedBoundingBox");
        }
        for (int i = 0; i < nFace2; ++i) {
            if (ax_CalculateFaceSurfaceMinMaxBox(adTole, apzFace2[i], zMmb2.p[i]) != 0)
                return ax_Fail(NAME, 18, "ax_CalculateFaceSurfaceMinMaxBox");
            if (ax_CalculateFaceSurfaceOrientedBoundingBox(adTole, apzFace2[i], &zObb2.p[i]) != 0)
                return ax_Fail(NAME, 19, "ax_CalculateFaceSurfaceOrientedBoundingBox");
        }

        const bool bSsi = iSsiMode != 0;
        const char* const acCallee = bSsi ? "int_Ssi2FaceFaceIntersect" : "int_FaceFaceIntersectLegacy";
        const char* const acCancelled =
            bSsi ? "int_Ssi2FaceFaceIntersect is cancelled" : "int_FaceFaceIntersectLegacy is cancelled";
        const int iFailCode = bSsi ? 31 : 32;
        for (int i = 0; i < nFace1; ++i)
            for (int j = 0; j < nFace2; ++j) {
                AX_ELEMENT* pzA = apzFace1[i];
                AX_ELEMENT* pzB = apzFace2[j];
                // The axis-aligned boxes are compared first and the oriented ones only for pairs
                // that remain. Either test can drop a pair, which is no failure and leaves no
                // record.
                if (!hxBoxInt(dTol, zMmb1.p[i], zMmb2.p[j]))
                    continue;
                int bHit = 0;
                if (vmOBBsInt(dTol, &zObb1.p[i], &zObb2.p[j], &bHit) != 0)
                    return ax_Fail(NAME, 21, "vmOBBsInt");
                if (!bHit)
                    continue;
                if (bSkipSmooth) {
                    bool bSmooth = false;
                    if (st_IsG1CountinuousFacePair(adTole, pzA, pzB, &bSmooth) != 0)
                        return ax_Fail(NAME, 22, "st_IsG1CountinuousFacePair");
                    if (bSmooth)
                        continue;
                }
                int nEdge = 0;
                // Declared inside the loop so that each pair's edge array is released before the
                // next pair; the edges themselves are not freed.
                StBlock<AX_ELEMENT*> zEdge;
                // Mode 1 passes 0 and mode 2 or more passes 1 as the path flag of the
                // surface-surface intersection. The older one gets -1 as its angle unless smooth
                // pairs are being skipped.
                const int iRc =
                    bSsi ? int_Ssi2FaceFaceIntersect(adTole, dTol, pzA, pzB, iSsiMode > 1 ? 1 : 0, iSsiOpt2, iSsiOpt1,
                                                     0, iDivideFlg, &nEdge, &zEdge.p)
                         : int_FaceFaceIntersectLegacy(adTole, dTol, bSkipSmooth ? dAngle : -1.0, pzA, pzB,
                                                       iDivideFlg, iLegacyOpt1, iLegacyOpt2, &nEdge, &zEdge.p);
                if (iRc != 0) {
                    if (!bContinue)
                        return ax_Fail(NAME, iFailCode, acCallee);
                    // An aborted run has to stop even with bContinue, otherwise the loop would go
                    // on to the remaining pairs. The warning for a skipped pair carries the
                    // callee's own code, not 31 or 32.
                    if (ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED) {
                        ax_Warn(NAME, iFailCode, acCancelled);
                        return iFailCode;
                    }
                    ax_Warn(NAME, iRc, acCallee);
                    continue;
                }
                // Collects this pair's records apart from the caller's vector. If a push or an
                // attribute fails at the third edge, pzResult holds the earlier pairs but nothing
                // of this one; attributes already added to the faces stay.
                StVector zPair;
                if (pzResult != nullptr && ax_QVectorNew(&zPair.p, static_cast<int>(sizeof(INT_SSI_FACE_EDGE))) != 0)
                    return ax_Fail(NAME, 46, "ax_QVectorNew");
                // A null edge array counts as no edges, whatever nEdge says.
                for (int k = 0; k < nEdge && zEdge.p != nullptr; ++k) {
                    AX_ELEMENT* pzEdge = zEdge.p[k];
                    if (pzResult != nullptr) {
                        const INT_SSI_FACE_EDGE zRec{pzEdge, pzA, pzB};
                        if (ax_QVectorPushBack(zPair.p, &zRec) != 0)
                            return ax_Fail(NAME, 46, "ax_QVectorPushBack");
                    }
                    if (bAttribute &&
                        (ax_AddFaceFFIEdge(pzA, 1, &pzEdge) != 0 || ax_AddFaceFFIEdge(pzB, 1, &pzEdge) != 0))
                        return ax_Fail(NAME, 47, "st_CreateFFIEdgeAttr");
                }
                if (pzResult != nullptr && ax_QVectorMerge(pzResult, zPair.p) != 0)
                    return ax_Fail(NAME, 48, "ax_QVectorMerge");
            }
        return 0;
    });
}

int int_SsiIntersectFaces(const double adTole[3], double dTol, int iDivideFlg, int nFace1,
                          AX_ELEMENT* const* apzFace1, int nFace2, AX_ELEMENT* const* apzFace2, QVector* pzResult)
{
    // With bAttribute 0 a null pzResult is refused with 11, and with bContinue 0 the first failing
    // pair ends the run with 32. The negative angle turns into the default but is not used, as
    // bSkipSmooth is 0.
    return int_SsiIntersectFaces(adTole, dTol, -1.0, 0, iDivideFlg, nFace1, apzFace1, nFace2, apzFace2, 0, 0, 0, 0, 0,
                                 0, 0, pzResult);
}
