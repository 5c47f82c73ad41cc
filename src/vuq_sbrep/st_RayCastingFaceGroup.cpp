// The ray cast of the close-pair search: from a sampling point along the
// face normal to the nearest face of the candidate groups, through the
// faces' triangle meshes, pruned by the faces' cached boxes; the local gap
// measured by a mid-point sphere, and optionally confirmed by the
// touching-sphere thickness check.
#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOfSegmentAndTriangle.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Failure code handed to KXU_GUARD_RC by the wrappers below that report a failure as a number; the
// wrappers on plain KXU_GUARD let it go on as an exception.
enum : int { AX_RC_INTERNAL = 99 };
// A crossing that the thickness check touches more steeply than this
// (degrees) is not confirmed.
const double MAX_TOUCHING_ANGLE = 15.0;

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Works triangle by triangle: cross the segment with the flat triangle, pull the crossing onto the
// true surface, take the surface normal there, then fit the mid-point sphere. The outputs are
// written just before a return of 0, so on -1 the caller's values are unchanged. A numerical
// failure at one triangle is logged and skips that triangle, while a failure to read the mesh or
// the surface raises.
int st_SegmentAndFace(const double adTol[3], const double adMeshTol[2], double dLength, int bFlip,
                      const double adStart[3], const double adEnd[3], AX_ELEMENT* pzFace, int iSense,
                      double adMidPnt[3], double adPntOnFace[3], double* pdTaperAngle)
{
    static const char* const acName = "st_GetIntersectionOfSegmentAndFace";
    KXU_CHECK(pzFace != 0);
    KXU_CHECK(pdTaperAngle != 0);
    KXU_CHECK(adMidPnt != 0);
    KXU_CHECK(adPntOnFace != 0);
    // The mesh has to be prepared before it is fetched. A face that still has no mesh afterwards
    // counts as not hit, not as an error.
    if (ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr) != 0)
        AX_RAISE("ax_PrepareMeshForFace");
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        AX_RAISE("ax_GetFaceMesh");
    if (pzMesh == nullptr)
        return -1;
    int nPoly = 0;
    if (ax_GetMeshNumPoly(pzMesh, &nPoly) != 0)
        AX_RAISE("ax_GetMeshNumPoly");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    // Unscaled direction of the whole segment, needed for the taper angle when the crossing
    // coincides with the start and gives no direction of its own.
    const double adSeg[3] = {adEnd[0] - adStart[0], adEnd[1] - adStart[1], adEnd[2] - adStart[2]};
    // The normal is turned by the face's sense and once more by the flip.
    const bool bReverse = (iSense == -1) != (bFlip != 0);

    // The first triangle in mesh order that qualifies decides.
    for (int j = 0; j < nPoly; ++j) {
        int aiCorner[3] = {0, 0, 0};
        if (ax_GetMeshPolygon(pzMesh, j, aiCorner) != 0)
            AX_RAISE("ax_GetMeshPolygon");
        double aadPoint[3][3], aadUv[3][2] = {{0, 0}, {0, 0}, {0, 0}};
        for (int k = 0; k < 3; ++k)
            if (ax_GetMeshPoint(pzMesh, aiCorner[k], aadPoint[k], nullptr, aadUv[k]) != 0)
                AX_RAISE("ax_GetMeshPoint");
        // Zero means a crossing, a negative code a miss and a positive code a failure. X is the
        // crossing on the flat triangle and adBary its weights over the three corners.
        double X[3], adBary[3];
        const int iHit = gr_CheckIntersectionOfSegmentAndTriangle(adTol[1], -1.0, adStart, adEnd, aadPoint[0],
                                                                  aadPoint[1], aadPoint[2], X, adBary, nullptr);
        if (iHit > 0)
            AX_RAISE("gr_CheckIntersectionOfSegmentAndTriangle");
        if (iHit < 0)
            continue;
        // The weights blend the corner UVs into a start value for the projection. With weights
        // 0.5, 0.25, 0.25 and corner u values 0, 4, 8 the start is u = 3.
        double uv[2] = {0, 0};
        for (int k = 0; k < 3; ++k) {
            uv[0] += adBary[k] * aadUv[k][0];
            uv[1] += adBary[k] * aadUv[k][1];
        }
        double adFoot[3], dDist = 0.0;
        int iStatus = 0;
        // Projects X onto the surface and overwrites uv with the foot's parameters, so the normal
        // and the mid-point step below work at the refined UV and not at the blended one.
        if (const int iRc = gm_SfPrp1(pzSurface, X, uv[0], uv[1], adFoot, &uv[0], &uv[1], &dDist, &iStatus)) {
            ax_Warn(acName, iRc, "gm_SfPrp1");
            continue;
        }
        // A foot farther away than a mesh point may lie from its surface does not belong to this
        // triangle's patch. With a mesh distance of 0.05 the limit is 0.1.
        if (dDist > 2.0 * adMeshTol[0])
            continue;
        double N[3];
        if (const int iRc = gm_GetVectorsOnSrf(adTol, pzSurface, uv, nullptr, nullptr, nullptr, N)) {
            ax_Warn(acName, iRc, "gm_GetVectorsOnSrf");
            continue;
        }
        if (const int iRc = hxVecUnt(adTol[1], N, N)) {
            ax_Warn(acName, iRc, "hxVecUnt");
            continue;
        }
        if (bReverse)
            for (double& x : N)
                x = -x;
        const double w[3] = {X[0] - adStart[0], X[1] - adStart[1], X[2] - adStart[2]};
        const double A = std::sqrt(st_Dot(w, w));
        // The start already lies on the face, so the sphere shrinks to a point: M and F are both
        // X. This must come before the steps below, because w is too short here to serve as a
        // direction or to be divided by.
        if (A < adTol[1]) {
            std::copy(X, X + 3, adMidPnt);
            std::copy(X, X + 3, adPntOnFace);
            *pdTaperAngle = 0.5 * std::fabs(hxVecAng(adTol[1], adSeg, N));
            return 0;
        }
        // Only a crossing that leaves through the face's side of the normal,
        // within the segment.
        const double k = -st_Dot(w, N);
        if (!(k < adTol[1] && A < dLength))
            continue;
        // The start estimate: the point of the segment as far from S as from
        // the tangent plane at X.
        double M[3], F[3];
        for (int i = 0; i < 3; ++i)
            M[i] = adStart[i] + (k / (k - A)) * w[i];
        // M goes in as the estimate and comes back as the solution. A negative code means no
        // sphere here and is passed over silently; a positive one is logged. Either way the next
        // triangle is tried.
        const int iRc = st_CalculateMidPoint(adTol, adStart, w, pzSurface, uv, M, F);
        if (iRc > 0)
            ax_Warn(acName, iRc, "st_CalculateMidPoint");
        if (iRc != 0)
            continue;
        // The test is on the sphere's diameter, not on the distance to X, so a crossing within the
        // segment can still be rejected here.
        if (2.0 * st_Dist(M, adStart) < dLength) {
            std::copy(M, M + 3, adMidPnt);
            std::copy(F, F + 3, adPntOnFace);
            *pdTaperAngle = 0.5 * std::fabs(hxVecAng(adTol[1], w, N));
            return 0;
        }
    }
    return -1;
}

// Exhaustive search over the faces of all groups, keeping the best hit so far. Without a hit,
// adPntOnFace and *pdTaperAngle keep the caller's values, whereas *ppzNearestFace is set to null
// if it was asked for.
int st_RayCast(const double adTol[3], const double adMeshTol[2], double dLength, int bFlip,
               const std::vector<StFaceGroup>& vCandidate, const StFaceBoxMap& mapMinMaxBox, const double adStart[3],
               const double adEnd[3], double adPntOnFace[3], double* pdTaperAngle, AX_ELEMENT** ppzNearestFace)
{
    KXU_CHECK(pdTaperAngle != 0);
    KXU_CHECK(adPntOnFace != 0);
    int iNearest = -1;
    // Starting from infinity lets the first hit win whatever its size.
    double dBest = std::numeric_limits<double>::infinity();
    AX_ELEMENT* pzNearest = nullptr;
    for (size_t g = 0; g < vCandidate.size(); ++g) {
        for (const StFaceGroupEntry& z : vCandidate[g]) {
            const auto itMMB = mapMinMaxBox.find(z.pzFace);
            // A face without a box is a caller error and raises; skipping it would silently lose a
            // possible nearest face.
            KXU_CHECK(itMMB != mapMinMaxBox.end());
            // Cheap rejection of faces out of the ray's reach, done first because the intersection
            // call may have to mesh the face.
            if (hxBoxInc(dLength + adTol[1], adStart, itMMB->second.data()) == 0)
                continue;
            double M[3], F[3], dTaper = 0.0;
            const int iRc = st_GetIntersectionOfSegmentAndFace(adTol, adMeshTol, dLength, bFlip, adStart, adEnd,
                                                               z.pzFace, z.iSense, M, F, &dTaper);
            // A failed face must not pass for a miss, or a face farther away could be reported as
            // the nearest.
            if (iRc > 0)
                AX_RAISE("st_GetIntersectionOfSegmentAndFace");
            if (iRc != 0)
                continue;
            // The smaller sphere wins; of equal ones the earlier face stays.
            const double dRadius = st_Dist(M, adStart);
            if (dRadius < dBest) {
                dBest = dRadius;
                iNearest = static_cast<int>(g);
                std::copy(F, F + 3, adPntOnFace);
                *pdTaperAngle = dTaper;
                pzNearest = z.pzFace;
            }
        }
    }
    if (ppzNearestFace != nullptr)
        *ppzNearestFace = pzNearest;
    return iNearest;
}

// Adds one point pair to its group and keeps the group's mean and maximum taper up to date without
// storing the single angles. The first pair of a group creates the entry, with mean and maximum
// both equal to its angle.
void st_Record(StPairedFaceGroupMap* pmap, int iGroup, const double P[3], const double F[3], double dTaper)
{
    const StPointPair zPair = {P[0], P[1], P[2], F[0], F[1], F[2]};
    const auto it = pmap->find(iGroup);
    if (it == pmap->end()) {
        StPairedFaceGroup z;
        z.vPair.push_back(zPair);
        z.dMaxTaper = z.dMeanTaper = dTaper;
        pmap->emplace(iGroup, std::move(z));
        return;
    }
    StPairedFaceGroup& z = it->second;
    // The count has to be taken before the new pair is appended. Three pairs with mean 0.2 and a
    // new angle of 0.4 give (3 * 0.2 + 0.4) / 4 = 0.25.
    const double n = static_cast<double>(z.vPair.size());
    z.dMeanTaper = (n * z.dMeanTaper + dTaper) / (n + 1.0);
    z.dMaxTaper = std::max(z.dMaxTaper, dTaper);
    z.vPair.push_back(zPair);
}

// Yields two separate results for one point: the ray's hit, recorded in the map, and the group
// confirmed by the thickness check. The check searches all candidate faces itself, so it also runs
// when the ray found nothing, and it may name another group than the ray did.
void st_OneSamplePoint(const double adTol[3], double dRayLength, double dRadiusBound, int bFlip,
                       const StFaceGroupEntry& zEntry, const double adUv[2], const std::vector<StFaceGroup>& vCandidate,
                       const std::vector<AX_ELEMENT*>& vCandFace, const std::vector<AxMinMaxBox>& vCandBox,
                       const std::map<AX_ELEMENT*, int>& mapFace2GroupId, const AxMinMaxBox& zTotalBox,
                       const StFaceBoxMap& mapMinMaxBox, StPairedFaceGroupMap* pmapPairedFaceGroup,
                       int* piConfirmedGroup, AX_ELEMENT** ppzNearestFace)
{
    static const char* const acName = "st_GetNearestFaceGroupFromOneSamplePoint";
    KXU_CHECK(pmapPairedFaceGroup != 0);
    KXU_CHECK(ppzNearestFace != 0);
    *ppzNearestFace = nullptr;
    // Both outputs are reset before the early returns below, so a point that ends quietly reads as
    // no face and no group.
    if (piConfirmedGroup != nullptr)
        *piConfirmedGroup = -1;
    // Raised to at least the tolerance because it is the divisor of the curvature limit below; a
    // zero or negative bound would break that test.
    const double b = std::max(dRadiusBound, adTol[1]);
    // Signed step along the surface normal. For a length of 10 and sense 1 it is -10, against the
    // normal; sense -1 or the flip each change the sign, so both together give -10 again.
    double h = zEntry.iSense == 1 ? -dRayLength : dRayLength;
    if (bFlip != 0)
        h = -h;

    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(zEntry.pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    double k1 = 0.0, k2 = 0.0;
    const int iCurv =
        gm_CalcNbfCurvature(adTol, pzSurface, adUv, GM_CURV_NO_DIRECTION, nullptr, nullptr, &k1, &k2, nullptr,
                            nullptr, nullptr);
    // A negative code means no curvature at this point: the error stack is cleared and the point
    // dropped without a log entry, unlike the positive codes below.
    if (iCurv < 0) {
        erClear();
        return;
    }
    if (iCurv > 0) {
        ax_Warn(acName, iCurv, "gm_CalcNbfCurvature");
        return;
    }
    // Curved the other way more tightly than the radius bound: no sphere
    // of that size fits.
    const double dCurvature = st_GetFaceDir(zEntry.pzFace) == -1 ? -k2 : k1;
    if (dCurvature < -1.0 / b)
        return;

    double P[3], N[3];
    if (const int iRc = gm_GetVectorsOnSrf(adTol, pzSurface, adUv, P, nullptr, nullptr, N)) {
        ax_Warn(acName, iRc, "gm_GetVectorsOnSrf");
        return;
    }
    // Without a usable unit normal there is no ray to cast. Unit length also matters for E, which
    // then lies exactly dRayLength from P.
    if (hxVecUnt(adTol[1], N, N) != 0)
        return;
    const double E[3] = {P[0] + h * N[0], P[1] + h * N[1], P[2] + h * N[2]};
    double F[3] = {0, 0, 0}, dTaper = -1.0;
    // The same bFlip that turned the ray is passed on, so that the normals of the faces hit are
    // turned with it and the test for leaving through the face still fits.
    const int iGroup = st_GetNearestFaceGroupByRayCasting(adTol, ST_MESH_TOL, dRayLength, bFlip, vCandidate,
                                                          mapMinMaxBox, P, E, F, &dTaper, ppzNearestFace);
    // Recorded before the confirmation starts, so the pair stays even if the thickness check fails
    // or finds something else.
    if (iGroup >= 0)
        st_Record(pmapPairedFaceGroup, iGroup, P, F, dTaper);

    if (piConfirmedGroup == nullptr)
        return;
    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        AX_RAISE("ax_GetTolByIndex");
    // Stays at -1 when the ray gave no distance to work with. After a hit it is the measured gap
    // plus twice the distance tolerance stored with the hit face's mesh: a gap of 3 and a
    // tolerance of 0.05 give 3.1.
    double dBound = -1.0;
    if (iGroup >= 0) {
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(*ppzNearestFace, &pzMesh) != 0 || pzMesh == nullptr)
            AX_RAISE("ax_GetFaceMesh");
        double adHitMeshTol[2];
        if (ax_GetMeshTol(pzMesh, adHitMeshTol) != 0)
            AX_RAISE("ax_GetMeshTol");
        dBound = st_Dist(P, F) + 2.0 * adHitMeshTol[0];
    }
    double dDist = 0.0, adPoints[6], adCenter[3];
    // An angle the check does not measure confirms nothing.
    double dTouching = 90.0;
    AX_ELEMENT* pzMate = nullptr;
    // vCandFace and vCandBox are read side by side under the one count taken from vCandFace, so
    // they must have equal length and the same order.
    const int iRc = ax_CheckThicknessForPointOnFace(
        adTol, ST_MESH_TOL, dAngleTol, dBound, dRayLength, zEntry.pzFace, adUv, static_cast<int>(vCandFace.size()),
        vCandFace.data(), vCandBox.data(), &zTotalBox, &dDist, &pzMate, adPoints, adCenter, nullptr, nullptr,
        &dTouching);
    if (iRc > 0)
        ax_Warn(acName, iRc, "ax_CheckThicknessForPointOnFace");
    // The starting value of 90 exceeds the limit of 15, so an angle left unwritten ends here as
    // unconfirmed.
    if (iRc != 0 || pzMate == nullptr || dTouching > MAX_TOUCHING_ANGLE)
        return;
    const auto itFound = mapFace2GroupId.find(pzMate);
    // Every face in vCandFace needs an entry in mapFace2GroupId; a mate without one raises instead
    // of being reported as unconfirmed.
    KXU_CHECK(itFound != mapFace2GroupId.end());
    *piConfirmedGroup = itFound->second;
}

} // namespace

int st_GetFaceMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, AxMinMaxBox* pzBox)
{
    return KXU_GUARD_RC("st_GetFaceMinMaxBox", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_CHECK(pzBox != 0);
        if (st_GetFaceMinMaxBoxProperty(adTol, pzFace, pzBox->data()) != 0)
            AX_RAISE("st_GetFaceMinMaxBoxProperty");
        return 0;
    });
}

int st_GetIntersectionOfSegmentAndFace(const double adTol[3], const double adMeshTol[2], double dLength, int bFlip,
                                       const double adStart[3], const double adEnd[3], AX_ELEMENT* pzFace,
                                       int iSense, double adMidPnt[3], double adPntOnFace[3], double* pdTaperAngle)
{
    // Exceptions become a positive code here, which st_RayCast tells apart from the -1 of a miss
    // and raises again.
    return KXU_GUARD_RC("st_GetIntersectionOfSegmentAndFace", static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_SegmentAndFace(adTol, adMeshTol, dLength, bFlip, adStart, adEnd, pzFace, iSense, adMidPnt,
                                 adPntOnFace, pdTaperAngle);
    });
}

int st_GetNearestFaceGroupByRayCasting(const double adTol[3], const double adMeshTol[2], double dLength, int bFlip,
                                       const std::vector<StFaceGroup>& vCandidate, const StFaceBoxMap& mapMinMaxBox,
                                       const double adStart[3], const double adEnd[3], double adPntOnFace[3],
                                       double* pdTaperAngle, AX_ELEMENT** ppzNearestFace)
{
    return KXU_GUARD("st_GetNearestFaceGroupByRayCasting", [&] {
        return st_RayCast(adTol, adMeshTol, dLength, bFlip, vCandidate, mapMinMaxBox, adStart, adEnd, adPntOnFace,
                          pdTaperAngle, ppzNearestFace);
    });
}

void st_GetNearestFaceGroupFromOneSamplePoint(
    const double adTol[3], double dRayLength, double dRadiusBound, int bFlip, const StFaceGroupEntry& zEntry,
    const double adUv[2], const std::vector<StFaceGroup>& vCandidate, const std::vector<AX_ELEMENT*>& vCandFace,
    const std::vector<AxMinMaxBox>& vCandBox, const std::map<AX_ELEMENT*, int>& mapFace2GroupId,
    const AxMinMaxBox& zTotalBox, const StFaceBoxMap& mapMinMaxBox, StPairedFaceGroupMap* pmapPairedFaceGroup,
    int* piConfirmedGroup, AX_ELEMENT** ppzNearestFace)
{
    KXU_GUARD("st_GetNearestFaceGroupFromOneSamplePoint", [&] {
        st_OneSamplePoint(adTol, dRayLength, dRadiusBound, bFlip, zEntry, adUv, vCandidate, vCandFace, vCandBox,
                          mapFace2GroupId, zTotalBox, mapMinMaxBox, pmapPairedFaceGroup, piConfirmedGroup,
                          ppzNearestFace);
    });
}

// Reads the direction from the face's first face use. A face without one raises, since a default
// would pick the wrong curvature sign in st_OneSamplePoint.
int st_GetFaceDir(AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_GetFaceDir", [&] {
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
            AX_RAISE("ax_GetFaceFirstTFace");
        int iDir = 0;
        if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        return iDir;
    });
}
