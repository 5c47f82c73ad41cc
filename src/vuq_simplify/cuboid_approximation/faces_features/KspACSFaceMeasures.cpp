/*
 * Measures lengths, boxes and points by querying faces, S-faces, S-edges and UV curves through the
 * element interface and folding the answers into a sum, a united box or weighted samples. The
 * public functions run their bodies inside KXU_GUARD_RC, whose second argument is the value
 * returned when something inside raises; the helpers in the unnamed namespace have no guard of
 * their own and rely on that of their caller. Arrays handed out by the interface are held by small
 * owner structs, so a raise halfway through still frees them. No state is kept between calls, so
 * the functions can be called in any order.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"

#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSamplePoints.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The two type codes of ax_GetSEdgeType that st_CalcSEdgeBoundingBox can measure; it answers
// another code with -1.
enum : int { ST_SEDGE_SHARP = 0, ST_SEDGE_FILLET = 1 };

// An array handed out by the element interface, freed on every path.
template <class T>
struct StOwned {
    T* p = nullptr;
    StOwned() = default;
    // Copying is deleted because two owners of one array would free it twice.
    StOwned(const StOwned&) = delete;
    StOwned& operator=(const StOwned&) = delete;
    ~StOwned()
    {
        // ax_free takes the address of a void pointer, and a T** does not convert to void**
        // implicitly, hence the local copy.
        void* pv = p;
        ax_free(&pv);
    }
};

// The loop arrays of ax_GetBoundayLoopsOfConnectedFaces: each loop's array,
// then the outer ones.
struct StOwnedLoops {
    // Doubles as the number of inner arrays to free, so it must stay as the loop query set it
    // until destruction.
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzEdge = nullptr;
    StOwnedLoops() = default;
    StOwnedLoops(const StOwnedLoops&) = delete;
    StOwnedLoops& operator=(const StOwnedLoops&) = delete;
    ~StOwnedLoops()
    {
        // The inner arrays go first, because their addresses are stored in the outer array. The
        // null test covers a loop count without an outer array.
        if (aapzEdge != nullptr)
            for (int i = 0; i < nLoop; ++i) {
                void* pv = aapzEdge[i];
                ax_free(&pv);
            }
        void* pv = aapzEdge;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
    }
};

void st_ReadTol(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

void st_UniteBox(const double adOther[6], double adBox[6])
{
    // Entries 0 to 2 are the minimum corner and 3 to 5 the maximum. {0,0,0,3,2,0} united with
    // {3,0,0,3,2,1} gives {0,0,0,3,2,1}.
    for (int k = 0; k < 3; ++k) {
        adBox[k] = std::min(adBox[k], adOther[k]);
        adBox[k + 3] = std::max(adBox[k + 3], adOther[k + 3]);
    }
}

// Boxes folded into adBox: the first copied, later ones united.
struct StBoxFold {
    // Borrowed from the caller and left unwritten until the first Add.
    double* adBox;
    bool bAny = false;
    void Add(const double adOther[6])
    {
        // The first box has to overwrite adBox, since the caller's old contents would otherwise
        // join the union: with 7 in all six entries, a box reaching from 0 to 3 would keep 7 as
        // its maximum.
        if (!bAny)
            std::copy(adOther, adOther + 6, adBox);
        else
            st_UniteBox(adOther, adBox);
        bAny = true;
    }
};

double st_FaceBoundaryLength(AX_ELEMENT* pzFace)
{
    int nEdge = 0;
    StOwned<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &zEdge.p) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    double dSum = 0.0;
    for (int i = 0; i < nEdge && zEdge.p != nullptr; ++i)
        dSum = ax_AddEdgeLength(dSum, zEdge.p[i]);
    return dSum;
}

double st_SFaceBoundaryLength(AX_ELEMENT* pzSFace)
{
    int nFace = 0;
    StOwned<AX_ELEMENT*> zFace;
    StOwned<int> zDir;
    if (ax_GetSFaceAllFace(pzSFace, &nFace, &zFace.p, &zDir.p) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    // An S-face without faces measures 0.0 and never reaches the loop query.
    if (nFace <= 0 || zFace.p == nullptr)
        return 0.0;
    StOwnedLoops zLoops;
    if (ax_GetBoundayLoopsOfConnectedFaces(nFace, zFace.p, &zLoops.nLoop, &zLoops.anSize, &zLoops.aapzEdge) != 0)
        AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
    // Outer and inner loops count alike: a 6 x 6 square floor with a 2 x 2 hole gives 24 + 8 = 32.
    double dSum = 0.0;
    for (int i = 0; i < zLoops.nLoop; ++i)
        for (int j = 0; j < zLoops.anSize[i]; ++j)
            dSum = ax_AddEdgeLength(dSum, zLoops.aapzEdge[i][j]);
    return dSum;
}

} // namespace

double st_CalcSFaceBoundaryLength(AX_ELEMENT* pzFaceOrSFace)
{
    // One name serves faces and S-faces, told apart by the element type.
    char cType = 0;
    // Settled before the guard because the fallback value depends on it. An element whose type
    // cannot be read, such as null, counts as an S-face and so ends in -1.0, not 0.0.
    const bool bFace = ax_GetElementType(pzFaceOrSFace, &cType) == 0 && cType == AX_TYPE_FACE;
    return KXU_GUARD_RC("st_CalcSFaceBoundaryLength", bFace ? 0.0 : -1.0, [&] {
        KXU_CHECK(pzFaceOrSFace != nullptr);
        return bFace ? st_FaceBoundaryLength(pzFaceOrSFace) : st_SFaceBoundaryLength(pzFaceOrSFace);
    });
}

double st_CalcFilletSideUvcLerngth(int nPair, AX_ELEMENT* const* apzUvcPair)
{
    return KXU_GUARD_RC("st_CalcFilletSideUvcLerngth", 0.0, [&] {
        KXU_CHECK(nPair <= 0 || apzUvcPair != nullptr);
        double dSum = 0.0;
        // Pair i occupies entries 2i and 2i + 1. The owner is declared inside the loop, so each
        // pair's array is freed before the next is fetched. A failure in one pair discards the sum
        // of the earlier ones.
        for (int i = 0; i < nPair; ++i) {
            int nUvc = 0;
            StOwned<AX_ELEMENT*> zUvc;
            if (ax_GetAllUvcBetween2Uvc2(apzUvcPair[2 * i], apzUvcPair[2 * i + 1], 1, &nUvc, &zUvc.p) != 0)
                AX_RAISE("ax_GetAllUvcBetween2Uvc2");
            for (int j = 0; j < nUvc && zUvc.p != nullptr; ++j)
                dSum += sp_CalcUvc3DCurveLength(zUvc.p[j]);
        }
        return dSum;
    });
}

double st_CalcSFaceLoopLength(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_CalcSFaceLoopLength", -1.0, [&] {
        int nSLoop = 0;
        StOwned<AX_ELEMENT*> zSLoop;
        if (ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &zSLoop.p) != 0)
            AX_RAISE("ax_GetSFaceAllSLoop");
        double dSum = 0.0;
        for (int i = 0; i < nSLoop && zSLoop.p != nullptr; ++i)
            dSum = vuq::st_AddSLoopLength(dSum, zSLoop.p[i]);
        return dSum;
    });
}

int st_CalcSFaceBoundingBox(AX_ELEMENT* pzSFace, double adBox[6])
{
    return KXU_GUARD_RC("st_CalcSFaceBoundingBox", 99, [&] {
        KXU_CHECK(adBox != nullptr);
        int nFace = 0;
        StOwned<AX_ELEMENT*> zFace;
        StOwned<int> zDir;
        if (ax_GetSFaceAllFace(pzSFace, &nFace, &zFace.p, &zDir.p) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        if (nFace <= 0 || zFace.p == nullptr)
            return -1;
        // The first box is written straight into adBox as the start of the union. If it fails
        // there is nothing valid to unite with, so this raises and gives 99, whereas a later face
        // can be skipped.
        if (Util::CalculateFaceSurfaceMinMaxBoxByLoop(zFace.p[0], adBox) != 0)
            AX_RAISE("st_CalculateFaceSurfaceMinMaxBoxByLoop");
        for (int i = 1; i < nFace; ++i) {
            double adOne[6];
            if (Util::CalculateFaceSurfaceMinMaxBoxByLoop(zFace.p[i], adOne) != 0) {
                KxuErrorLog::ErrorPush("st_CalcSFaceBoundingBox", 0, "st_CalculateFaceSurfaceMinMaxBoxByLoop",
                                       __FILE__, __LINE__);
                // Skipping leaves adBox as it was, so the result is still 0 but may be smaller
                // than the true box; only the log tells.
                continue;
            }
            st_UniteBox(adOne, adBox);
        }
        return 0;
    });
}

int st_CalcSEdgeBoundingBox(AX_ELEMENT* pzSEdge, double adBox[6])
{
    return KXU_GUARD_RC("st_CalcSEdgeBoundingBox", 99, [&] {
        KXU_CHECK(adBox != nullptr);
        int eType = -1;
        if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        // Shared by both branches; its bAny tells at the end whether anything was measured. Here
        // one failing face or edge ends the call with 99, and adBox may then already hold the
        // union of the earlier ones.
        StBoxFold zFold{adBox};
        double adOne[6];
        if (eType == ST_SEDGE_FILLET) {
            int nFace = 0;
            StOwned<AX_ELEMENT*> zFace;
            StOwned<int> zDir;
            if (ax_GetSEdgeAllFace(pzSEdge, &nFace, &zFace.p, &zDir.p, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllFace");
            for (int i = 0; i < nFace && zFace.p != nullptr; ++i) {
                if (Util::CalculateFaceSurfaceMinMaxBoxByLoop(zFace.p[i], adOne) != 0)
                    AX_RAISE("CalculateFaceSurfaceMinMaxBoxByLoop");
                zFold.Add(adOne);
            }
        } else if (eType == ST_SEDGE_SHARP) {
            int nEdge = 0;
            StOwned<AX_ELEMENT*> zEdge;
            StOwned<int> zDir;
            if (ax_GetSEdgeAllEdge(pzSEdge, &nEdge, &zEdge.p, &zDir.p, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllEdge");
            for (int i = 0; i < nEdge && zEdge.p != nullptr; ++i) {
                if (Util::CalculateEdgeMinMaxBoxByPassingPoints(zEdge.p[i], adOne) != 0)
                    AX_RAISE("CalculateEdgeMinMaxBoxByPassingPoints");
                zFold.Add(adOne);
            }
        } else {
            return -1;
        }
        // With -2, as with -1 above, adBox still holds the caller's values.
        return zFold.bAny ? 0 : -2;
    });
}

int st_CalcOnePointOfUVCArray(int nUvc, AX_ELEMENT* const* apzUvc, void*, double adPoint[3])
{
    return KXU_GUARD_RC("st_CalcOnePointOfUVCArray", 99, [&] {
        // Tested before the pointers, so an empty run gives -1 even with a null array.
        if (nUvc <= 0)
            return -1;
        KXU_CHECK(apzUvc != nullptr && adPoint != nullptr);
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(apzUvc[0], &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        double dStart = 0.0, dEnd = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &dStart, &dEnd) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        double adTol[3] = {0, 0, 0};
        st_ReadTol(adTol);
        // The middle is taken in the parameter, not in arc length: a range of 2 to 6 is evaluated
        // at 4, which need not halve the curve's length.
        if (ax_gtptvc(adTol, 0, 0.5 * (dStart + dEnd), pzCurve, adPoint, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        return 0;
    });
}

// Works in three passes: read and project the points, sum edge lengths per point over the
// polygons, then file the weighted points. Filing comes last, so a failure in the first two passes
// leaves azPlaneCalcData untouched.
int st_CalcSamplePointsFromMesh(AX_ELEMENT* pzFace, int iOrientation, vuq::ST_PLANE_CALC_DATA* azPlaneCalcData)
{
    return KXU_GUARD_RC("st_CalcSamplePointsFromMesh", 99, [&] {
        double adTol[3] = {0, 0, 0};
        st_ReadTol(adTol);
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr)
            AX_RAISE("ax_GetFaceMesh");
        int nPoint = 0;
        // A negative count is refused here because the casts to size_t below would turn it into a
        // huge array size.
        if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0 || nPoint < 0)
            AX_RAISE("ax_GetMeshNumPnt");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");

        // Flat arrays: point i has its coordinates from 3i on and its UV pair from 2i on.
        std::vector<double> vXyz(3 * static_cast<size_t>(nPoint)), vUv(2 * static_cast<size_t>(nPoint));
        for (int i = 0; i < nPoint; ++i) {
            double adNormal[3];
            double* adXyz = &vXyz[3 * static_cast<size_t>(i)];
            double* adUv = &vUv[2 * static_cast<size_t>(i)];
            if (ax_GetMeshPoint(pzMesh, i, adXyz, adNormal, adUv) != 0)
                AX_RAISE("ax_GetMeshPoint");
            double u = adUv[0], v = adUv[1];
            // The projection writes to copies, so when it fails the point simply keeps the UV
            // values stored in the mesh.
            if (gm_SfPrp1(pzSurface, adXyz, adUv[0], adUv[1], nullptr, &u, &v, nullptr, nullptr) == 0) {
                adUv[0] = u;
                adUv[1] = v;
            }
        }

        int nPoly = 0;
        if (ax_GetMeshNumPoly(pzMesh, &nPoly) != 0)
            AX_RAISE("ax_GetMeshNumPoly");
        std::vector<double> vSum(static_cast<size_t>(nPoint), 0.0);
        std::vector<int> vCount(static_cast<size_t>(nPoint), 0);
        auto Dist = [&](int a, int b) {
            const double* p = &vXyz[3 * static_cast<size_t>(a)];
            const double* q = &vXyz[3 * static_cast<size_t>(b)];
            return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                             (p[2] - q[2]) * (p[2] - q[2]));
        };
        for (int i = 0; i < nPoly; ++i) {
            int aiTri[3] = {0, 0, 0};
            if (ax_GetMeshPolygon(pzMesh, i, aiTri) != 0)
                AX_RAISE("ax_GetMeshPolygon");
            // All three corners are checked before one is used, since they index vXyz, vSum and
            // vCount directly.
            for (int k = 0; k < 3; ++k)
                KXU_CHECK(aiTri[k] >= 0 && aiTri[k] < nPoint);
            // Each corner takes the lengths of its two triangle edges.
            for (int k = 0; k < 3; ++k) {
                const int a = aiTri[k], b = aiTri[(k + 1) % 3], c = aiTri[(k + 2) % 3];
                // An edge shared by two triangles enters twice, in both sum and count, so it
                // weighs double in the mean. In a 3 x 2 rectangle split along its diagonal (about
                // 3.606), a corner on the diagonal gets (3 + 3.606 + 3.606 + 2) / 4, about 3.05,
                // and a corner off it (3 + 2) / 2 = 2.5.
                vSum[static_cast<size_t>(a)] += Dist(a, b) + Dist(a, c);
                vCount[static_cast<size_t>(a)] += 2;
            }
        }
        for (int i = 0; i < nPoint; ++i) {
            // A point that no triangle uses has no edge length to weigh it by; skipping it also
            // avoids dividing by zero.
            if (vCount[static_cast<size_t>(i)] <= 0)
                continue;
            const double dWeight = vSum[static_cast<size_t>(i)] / vCount[static_cast<size_t>(i)];
            // A refused point does not stop the others, and the function still returns 0, so a
            // caller cannot tell from the code that points are absent.
            if (st_AddOneSamplePoint(adTol, pzSurface, iOrientation, &vUv[2 * static_cast<size_t>(i)],
                                     azPlaneCalcData, dWeight) != 0)
                KxuErrorLog::ErrorPush("st_CalcSamplePointsFromMesh", 0, "st_AddOneSamplePoint", __FILE__, __LINE__);
        }
        return 0;
    });
}
