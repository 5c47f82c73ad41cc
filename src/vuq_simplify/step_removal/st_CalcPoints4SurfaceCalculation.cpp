/*
 * Gathers the sample points from which a surface is fitted to a set of faces.
 * st_CalcPoints4SurfaceCalculation lays down points inside the faces, derives a spacing from them,
 * and uses it to place points along the boundary loops and beyond the inner ones. On the way it
 * records ignored faces met at the boundary. With that set and a uv pair for the points,
 * st_AddSamplePointsAtIgnoredBoundaryFace adds edge points near extremes that fall on such faces.
 * The growing point vector is shared by these steps and faces refer to it by index, so points may
 * be appended but not removed or reordered.
 */
#include "vuq_simplify/step_removal/st_CalcPoints4SurfaceCalculation.h"

#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>

namespace {

using apx::Must;

// 20 * pi / 180 = 0.34907 radians. The limit under which st_CalcOutsideSamplePoint takes two
// directions as too close to parallel to step outward from.
constexpr double kTwentyDegrees = 0.3490658503988659;

// Point, partial derivatives and unit normal of the face's surface at (u, v);
// false when the normal cannot be made a unit vector. Raises when the
// evaluation fails.
bool EvalFace(AX_ELEMENT* pzFace, const apx::Tol& zTol, const double adUv[2], ST_VEC3* pP, ST_VEC3* pSu,
              ST_VEC3* pSv, ST_VEC3* pN)
{
    NF_SURFACE* pzSurf = nullptr;
    Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
    ST_VEC3 su{}, sv{}, n{};
    Must(gm_GetVectorsOnSrf(zTol.ad, pzSurf, adUv, pP->data(), su.data(), sv.data(), n.data()), "gm_GetVectorsOnSrf");
    if (pSu != nullptr)
        *pSu = su;
    if (pSv != nullptr)
        *pSv = sv;
    // The point and the derivatives are already written when this gives false, so a caller must
    // test the result before it uses the normal.
    return apx::Unit(zTol.Zero(), n, pN);
}

// The normal turned out of the body by the face's use in its shell.
void Orient(AX_ELEMENT* pzFace, ST_VEC3* pN)
{
    int eDir = 0;
    // Leaves the normal as it is when the direction cannot be read or is anything but -1.
    if (st_GetFaceDirInShell(pzFace, &eDir) == 0 && eDir == -1)
        *pN = apx::Neg(*pN);
}

// The 2D curve of a uv curve with its status.
NW_CURVE* Curve2D(AX_ELEMENT* pzUvc, int* piStatus)
{
    NW_CURVE* pzCurve = nullptr;
    // A failing call raises, but an unusable curve does not: callers have to test for status 1 and
    // a non-null pointer themselves.
    Must(ax_GetUvc2DCurveGeometryPtr(pzUvc, piStatus, &pzCurve), "ax_GetUvc2DCurveGeometryPtr");
    return pzCurve;
}

// Takes the vector by value because it sorts it. For an even count the higher of the two middle
// values is taken: {2, 4, 6, 8} gives index 4 / 2 = 2, so 6. With nMin 0 the vector must not be
// empty, as the default is then never chosen.
double UpperMedian(std::vector<double> v, double dDefault, size_t nMin)
{
    if (v.size() < nMin)
        return dDefault;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

// Tries the step wall, fillet face, fillet corner and sliver tests in turn and skips the remaining
// ones after the first hit. A hit is also entered in the set, so the set and the result agree.
bool st_IsFace2Ignore(double dSliverTol, AX_ELEMENT* pzFace, st_ElementIdSet* psetIgnoredByKind)
{
    bool bIgnore = false;
    KXU_GUARD_CLEAR("st_IsFace2Ignore", "", [&] {
        AX_CHECK(pzFace != nullptr && psetIgnoredByKind != nullptr);
        int nStep = 0;
        // A failure of this first query ends the whole test with false, while a failure of one of
        // the later queries just counts as no hit for that test.
        if (sp_IsWallOfGeneralStep(pzFace, &nStep, nullptr) != 0)
            return;
        bool bHit = nStep > 0;
        AX_ELEMENT* pzAttr = nullptr;
        if (!bHit && sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
            bHit = true;
        pzAttr = nullptr;
        if (!bHit && sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
            bHit = true;
        int bSliver = 0;
        if (!bHit && ax_IsSliverFace(dSliverTol, pzFace, &bSliver) == 0 && bSliver != 0)
            bHit = true;
        if (bHit) {
            psetIgnoredByKind->insert(pzFace);
            bIgnore = true;
        }
    });
    return bIgnore;
}

// Reads the direction from the first TFace of the face; further TFaces have no say. The output is
// zeroed before the lookups, so it holds 0 when one of them fails.
int st_GetFaceDirInShell(AX_ELEMENT* pzFace, int* peDir)
{
    return KXU_GUARD_RC("st_GetFaceDirInShell", 99, [&] {
        AX_CHECK(peDir);
        *peDir = 0;
        AX_ELEMENT* pzTFace = nullptr;
        Must(ax_GetFaceFirstTFace(pzFace, &pzTFace), "ax_GetFaceFirstTFace");
        AX_CHECK(pzTFace != nullptr);
        int iDir = 0;
        Must(ax_GetTFaceDirection(pzTFace, &iDir), "ax_GetTFaceDirection");
        *peDir = iDir;
        return 0;
    });
}

// Makes a point at the middle parameter of the uv curve, evaluated on the surface of the curve's
// face. Returns 0, -1 when there is no usable 2D curve, or 99. A result of 0 does not prove that a
// point was appended; pbCreated tells that, and callers must check it before reading the back of
// the vector.
int st_CreateSamplePointOnEdge(AX_ELEMENT* pzUvc, int iKind, ST_SAMPLE_POINTS* pvPoint, ST_SAMPLE_POINT* pzPoint,
                               int iLoopTag, bool* pbCreated)
{
    return KXU_GUARD_RC("st_CreateSamplePointOnEdge", 99, [&] {
        AX_CHECK(pzUvc != nullptr && pvPoint != nullptr);
        if (pbCreated != nullptr)
            *pbCreated = false;
        AX_ELEMENT* pzFace = nullptr;
        Must(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
        int iStatus = 0;
        NW_CURVE* pz2D = Curve2D(pzUvc, &iStatus);
        if (iStatus != 1 || pz2D == nullptr)
            return -1;
        const apx::Tol zTol;
        double t0 = 0, t1 = 0;
        Must(gm_GetCurveParamRange(pz2D, &t0, &t1), "gm_GetCurveParamRange");
        double adUv[3] = {0, 0, 0};
        // The middle of the parameter range, which need not be the middle of the edge by length.
        Must(ax_gtptvc(zTol.ad, 0, 0.5 * (t0 + t1), pz2D, adUv, nullptr, nullptr), "ax_gtptvc");
        ST_SAMPLE_POINT z;
        // A surface without a usable normal here is not an error: nothing is appended and
        // pbCreated stays false.
        if (!EvalFace(pzFace, zTol, adUv, &z.adPoint, nullptr, nullptr, &z.adNormal))
            return 0;
        Orient(pzFace, &z.adNormal);
        z.iKind = iKind;
        // Both normals start equal. st_AddSamplePointAroundEdgeOfFace later replaces adNormal
        // alone, so adRefNormal keeps the normal found at the edge.
        z.adRefNormal = z.adNormal;
        z.pzFace = pzFace;
        z.pzUvc = pzUvc;
        z.iLoopTag = iLoopTag;
        pvPoint->push_back(z);
        if (pzPoint != nullptr)
            *pzPoint = z;
        if (pbCreated != nullptr)
            *pbCreated = true;
        return 0;
    });
}

// Moves the point a quarter of the way to the mean of the list's points, weighted by the inverse
// of their distance. From the origin with neighbours (1, 0, 0) and (0, 2, 0) the weights are 1 and
// 0.5, the weighted sum is (1, 1, 0), and the result is 0.25 / 1.5 times that, about (0.167,
// 0.167, 0).
int st_SmoothCodByLaplacian(const ST_VEC3& adPoint, const ST_SAMPLE_POINTS& vList, ST_VEC3* padOut)
{
    return KXU_GUARD_RC("st_SmoothCodByLaplacian", 99, [&] {
        AX_CHECK(padOut);
        double dTolZero = 0;
        Must(ax_GetTolByIndex(1, &dTolZero), "ax_GetTolByIndex");
        std::vector<ST_VEC3> vzDisplacement;
        std::vector<double> vdInvDist;
        double dTotalInvDist = 0;
        for (const ST_SAMPLE_POINT& z : vList) {
            const ST_VEC3 d = apx::Sub(z.adPoint, adPoint);
            const double dLen = apx::Len(d);
            // A neighbour that coincides with the point would make its weight divide by zero.
            if (dLen < dTolZero)
                continue;
            vzDisplacement.push_back(d);
            vdInvDist.push_back(1.0 / dLen);
            dTotalInvDist += 1.0 / dLen;
        }
        // An empty list, or one whose points all coincide with the given one, has a total of 0 and
        // fails here instead of dividing by it below.
        AX_CHECK(dTotalInvDist > dTolZero);
        AX_CHECK(vzDisplacement.size() == vdInvDist.size());
        ST_VEC3 s{0, 0, 0};
        for (size_t i = 0; i < vdInvDist.size(); ++i)
            s = apx::Add(s, apx::Mul(vdInvDist[i], vzDisplacement[i]));
        *padOut = apx::Add(adPoint, apx::Mul(0.25 / dTotalInvDist, s));
        return 0;
    });
}

// Steps away from an edge point, along the surface and across the edge, and appends points up to
// dLength. Returns -1 for a point of another kind or when the directions are unusable, -2 without
// a uv curve, and 0 with nothing appended when the 2D curve is unusable. dSpacing must be
// positive.
int st_CalcOutsideSamplePoint(const ST_SAMPLE_POINT& zPoint, double dLength, double dSpacing,
                              std::vector<ST_VEC3>* pvOut)
{
    return KXU_GUARD_RC("st_CalcOutsideSamplePoint", 99, [&] {
        AX_CHECK(pvOut);
        if (zPoint.iKind != ST_SAMPLE_ON_OUTER_EDGE && zPoint.iKind != ST_SAMPLE_ON_OTHER_EDGE)
            return -1;
        if (zPoint.pzUvc == nullptr)
            return -2;
        int iStatus = 0;
        NW_CURVE* pz2D = Curve2D(zPoint.pzUvc, &iStatus);
        if (iStatus != 1 || pz2D == nullptr)
            return 0;
        const apx::Tol zTol;
        double t0 = 0, t1 = 0;
        Must(gm_GetCurveParamRange(pz2D, &t0, &t1), "gm_GetCurveParamRange");
        double adUv[3] = {0, 0, 0}, adD[3] = {0, 0, 0};
        Must(ax_gtptvc(zTol.ad, 1, 0.5 * (t0 + t1), pz2D, adUv, adD, nullptr), "ax_gtptvc");
        AX_ELEMENT* pzFace = nullptr;
        Must(ax_GetUvcFace(zPoint.pzUvc, &pzFace), "ax_GetUvcFace");
        ST_VEC3 p{}, su{}, sv{}, n{};
        if (!EvalFace(pzFace, zTol, adUv, &p, &su, &sv, &n))
            return -1;
        ST_VEC3 t{};
        // Chain rule: the 2D derivative (du, dv) of the curve times the surface derivatives gives
        // the 3D tangent of the edge.
        if (!apx::Unit(zTol.Zero(), apx::Add(apx::Mul(adD[0], su), apx::Mul(adD[1], sv)), &t))
            return -1;
        int iDir = 0;
        Must(ax_getdir(zPoint.pzUvc, &iDir), "ax_getdir");
        // The sign of the tangent decides to which side the cross product below points, so a curve
        // used in reverse has its tangent turned first.
        if (iDir == -1)
            t = apx::Neg(t);
        double dAngle = 0;
        Must(apx::Angle(zTol.Zero(), t, n, &dAngle) ? 0 : 1, "hxVecRad");
        // The cross product of nearly parallel directions has no reliable direction.
        if (apx::NearParallel(dAngle, kTwentyDegrees))
            return -1;
        ST_VEC3 o{};
        // Square to both tangent and normal, so it lies in the tangent plane. With t = (1, 0, 0)
        // and n = (0, 0, 1) it is (0, -1, 0), the right-hand side when walking along t with n
        // upward. The bool is turned into a code because Must expects 0 for success.
        Must(apx::Unit(zTol.Zero(), apx::Cross(t, n), &o) ? 0 : 1, "hxVecUnt");
        Must(apx::Angle(zTol.Zero(), o, zPoint.adRefNormal, &dAngle) ? 0 : 1, "hxVecRad");
        // The step has to run along the surface; one that follows the reference normal would lift
        // the points off it.
        if (apx::NearParallel(dAngle, kTwentyDegrees))
            return -1;
        // Rounds to the nearest count, at least one, then divides the length evenly so that the
        // last point lies exactly at dLength. Length 5 with spacing 2 gives int(2.5 + 0.5) = 3
        // points at 1.67, 3.33 and 5.
        const int n1 = std::max(1, static_cast<int>(dLength / dSpacing + 0.5));
        for (int k = 1; k <= n1; ++k)
            pvOut->push_back(apx::Add(zPoint.adPoint, apx::Mul(k * dLength / n1, o)));
        return 0;
    });
}

// Appends to pvPoint and pvOutside without clearing them. apzFace is what gets split into
// connected groups, while setAll supplies the interior points and decides which side of a boundary
// edge is inside. Returns 0, -1 when a group has no boundary loop, or 99; points appended before a
// failure stay in the vectors.
int st_CalcPoints4SurfaceCalculation(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int /*bReplace*/,
                                     double /*dOffset*/, const st_ElementIdSet& setAll,
                                     const st_ElementIdSet& setIgnored, st_ElementIdSet* psetIgnoredBoundary,
                                     ST_SAMPLE_POINTS* pvPoint, double* pdDefaultExtensionLength,
                                     ST_SAMPLE_POINTS* pvOutside)
{
    static const char* const acName = "st_CalcPoints4SurfaceCalculation";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pdDefaultExtensionLength);
        AX_CHECK(nFace > 0 && apzFace != nullptr && psetIgnoredBoundary != nullptr && pvPoint != nullptr &&
                 pvOutside != nullptr);
        *pdDefaultExtensionLength = 0;
        const apx::Tol zTol;
        // 1. One point inside every face, in id order.
        std::map<AX_ELEMENT*, size_t, KelCompareIdElementPtr> mFacePoint;
        // setIgnored is not consulted here, so ignored faces in setAll get an interior point too.
        // A face that cannot be sampled is left out with a warning, or silently when its normal is
        // unusable, and the others carry on.
        for (AX_ELEMENT* pzFace : setAll) {
            if (ax_stfcpu(pzFace) != 0) {
                ax_Warn(acName, 0, "ax_stfcpu");
                continue;
            }
            double adP[3] = {0, 0, 0}, adUv[2] = {0, 0};
            if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adP, adUv) != 0) {
                ax_Warn(acName, 0, "ax_GenerateSamplingPointsOnFace");
                continue;
            }
            ST_SAMPLE_POINT z;
            bool bUnit = false;
            // EvalFace raises on failure; caught here, that costs one face its point and not the
            // whole calculation.
            try {
                bUnit = EvalFace(pzFace, zTol, adUv, &z.adPoint, nullptr, nullptr, &z.adNormal);
            } catch (KxuException&) {
                ax_Warn(acName, 0, "gm_GetVectorsOnSrf");
                continue;
            }
            if (!bUnit)
                continue;
            Orient(pzFace, &z.adNormal);
            z.adRefNormal = z.adNormal;
            z.pzFace = pzFace;
            // Stored before the append, so the size is the index the new point will have. An index
            // stays valid when the vector reallocates, a pointer would not.
            mFacePoint[pzFace] = pvPoint->size();
            pvPoint->push_back(z);
        }
        // 2. The spacing: the upper median of the mean distances to the
        // points of the faces across an edge.
        std::vector<double> vdMean;
        for (const auto& zEntry : mFacePoint) {
            const ST_SAMPLE_POINT& z = (*pvPoint)[zEntry.second];
            double dSum = 0;
            int nSum = 0;
            for (AX_ELEMENT* pzNext : st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetFaceAllConnectedFaces(zEntry.first, pn, papz);
                 })) {
                const auto it = mFacePoint.find(pzNext);
                // Neighbours without an interior point, such as faces outside setAll, do not count
                // towards the mean.
                if (pzNext == zEntry.first || it == mFacePoint.end())
                    continue;
                dSum += apx::Len(apx::Sub((*pvPoint)[it->second].adPoint, z.adPoint));
                ++nSum;
            }
            if (nSum > 0)
                vdMean.push_back(dSum / nSum);
        }
        // Means of {2, 4, 8} give b = 4. With fewer than two means b falls back to 1.0, so the
        // lengths derived from it never rest on a single measurement.
        const double b = UpperMedian(vdMean, 1.0, 2);
        // The edge step is half the spacing, but at most 3: b = 4 gives 2, b = 10 gives 3.
        const double h = std::min(0.5 * b, 3.0);
        // 3. Connected groups.
        std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        int nGroup = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        const int iRcGroup = ax_ClassifyFacesIntoConnectedFaces(nFace, vFace.data(), &nGroup, &anSize, &aapzGroup);
        // Takes over the arrays before the return code is tested, because Must leaves the function
        // when it raises.
        std::vector<std::vector<AX_ELEMENT*>> vvGroup = apx::TakeGroups(nGroup, anSize, aapzGroup);
        Must(iRcGroup, "ax_ClassifyFacesIntoConnectedFaces");
        // With a single group the longest loop counts as the outer one and the rest as inner. With
        // several groups all loops count as outer, and no outside points are made.
        const bool bOneGroup = vvGroup.size() == 1;
        // Gaps between successive points on outer loops, over all groups. Two or more of them set
        // the default extension length to twice their upper median: {1, 3, 5, 7} gives 2 * 5 = 10.
        // With fewer it is 2 * b.
        std::vector<double> vdBoundarySpacing;
        for (std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
            // 4. Boundary loops and the longest of them.
            int nLoop = 0;
            int* anLoop = nullptr;
            AX_ELEMENT*** aapzLoop = nullptr;
            const int iRcLoop = ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vGroup.size()), vGroup.data(),
                                                                   &nLoop, &anLoop, &aapzLoop);
            const std::vector<std::vector<AX_ELEMENT*>> vvLoop = apx::TakeGroups(nLoop, anLoop, aapzLoop);
            Must(iRcLoop, "ax_GetBoundayLoopsOfConnectedFaces");
            // A closed group has no boundary to sample; the interior points from step 1 remain in
            // pvPoint.
            if (vvLoop.empty())
                return -1;
            size_t iLongest = 0;
            // Starts below zero so that a loop of length 0 can still be chosen; on equal lengths
            // the first loop stays.
            double dLongest = -1;
            for (size_t j = 0; j < vvLoop.size(); ++j) {
                double dSum = 0;
                for (AX_ELEMENT* pzEdge : vvLoop[j])
                    dSum = ax_AddEdgeLength(dSum, pzEdge);
                if (dSum > dLongest) {
                    dLongest = dSum;
                    iLongest = j;
                }
            }
            // 5. Edge points at the edge step along every loop.
            for (size_t j = 0; j < vvLoop.size(); ++j) {
                // Collected per loop, because the smoothing in step 7 needs the loop's complete
                // set of points.
                ST_SAMPLE_POINTS vLocal;
                const int iKind = !bOneGroup || j == iLongest ? ST_SAMPLE_ON_OUTER_EDGE : ST_SAMPLE_ON_OTHER_EDGE;
                // Edge length walked since the last step fell due. With h = 2 and edges of 0.8,
                // 0.9 and 0.7 the sums are 0.8, 1.7 and 2.4, so the third edge gets the point. An
                // edge gets at most one, however long it is.
                double s = 0;
                bool bPrevious = false;
                ST_VEC3 adPrevious{};
                for (AX_ELEMENT* pzEdge : vvLoop[j]) {
                    AX_ELEMENT* pzUvc = nullptr;
                    if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setAll, 1, &pzUvc) != 0 || pzUvc == nullptr)
                        AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                    AX_ELEMENT* pzFace = nullptr;
                    Must(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
                    const double dEdgeLength = sp_CalcUvc3DCurveLength(pzEdge);
                    s += dEdgeLength;
                    if (s < h)
                        continue;
                    // Reset before the tests below, so an edge that yields no point still uses up
                    // the step.
                    s = 0;
                    if (setIgnored.count(pzFace) != 0) {
                        // The face gives no edge point but is remembered for
                        // st_AddSamplePointsAtIgnoredBoundaryFace, unless its edge is no longer
                        // than the sliver tolerance. Edges passed over by the step above are not
                        // looked at.
                        if (dEdgeLength > dSliverTol)
                            psetIgnoredBoundary->insert(pzFace);
                        continue;
                    }
                    bool bCreated = false;
                    if (st_CreateSamplePointOnEdge(pzUvc, iKind, &vLocal, nullptr, static_cast<int>(j), &bCreated) !=
                        0) {
                        ax_Warn(acName, 0, "st_CreateSamplePointOnEdge");
                        continue;
                    }
                    if (!bCreated || iKind != ST_SAMPLE_ON_OUTER_EDGE)
                        continue;
                    // The gap runs from the last point made, so it also spans edges that were
                    // skipped in between. The gap from the last point back to the first is not
                    // measured.
                    if (bPrevious)
                        vdBoundarySpacing.push_back(apx::Len(apx::Sub(vLocal.back().adPoint, adPrevious)));
                    bPrevious = true;
                    adPrevious = vLocal.back().adPoint;
                }
                pvPoint->insert(pvPoint->end(), vLocal.begin(), vLocal.end());
                // 7. Inner loops of one group are continued outward.
                if (!bOneGroup)
                    continue;
                for (const ST_SAMPLE_POINT& z : vLocal) {
                    if (z.iKind != ST_SAMPLE_ON_OTHER_EDGE)
                        continue;
                    std::vector<ST_VEC3> vOut;
                    // Length and spacing are both b, so a successful call yields one point at
                    // distance b, or none.
                    if (st_CalcOutsideSamplePoint(z, b, b, &vOut) != 0) {
                        ax_Warn(acName, 0, "st_CalcOutsideSamplePoint");
                        continue;
                    }
                    for (ST_VEC3& p : vOut) {
                        ST_VEC3 q{};
                        // Draws the point back towards the edge points of its own loop. If that
                        // fails, the unsmoothed position is used.
                        if (st_SmoothCodByLaplacian(p, vLocal, &q) == 0)
                            p = q;
                        else
                            ax_Warn(acName, 0, "st_SmoothCodByLaplacian");
                        ST_SAMPLE_POINT zOut;
                        zOut.iKind = ST_SAMPLE_OUTSIDE;
                        zOut.adPoint = p;
                        zOut.adNormal = z.adNormal;
                        zOut.adRefNormal = z.adRefNormal;
                        zOut.pzFace = z.pzFace;
                        pvOutside->push_back(zOut);
                    }
                }
            }
        }
        // 8. The default extension length.
        *pdDefaultExtensionLength = vdBoundarySpacing.size() <= 1 ? 2.0 * b : 2.0 * UpperMedian(vdBoundarySpacing, b, 0);
        return 0;
    });
}

// Searches outward from pzFace across edges, level by level, for a face that has an interior point
// and is not ignored, and puts points on its edges that border ignored boundary faces. It stops
// after the first face that yields a point. mFacePoints must hold indices into this same pvPoint.
// Finding nothing also returns 0.
int st_AddSamplePointAroundEdgeOfFace(AX_ELEMENT* pzFace, ST_SAMPLE_POINTS* pvPoint,
                                      const st_ElementIdSet& setIgnored, const st_ElementIdSet& setIgnoredBoundary,
                                      const ST_FACE_POINTS& mFacePoints)
{
    static const char* const acName = "st_AddSamplePointAroundEdgeOfFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFace != nullptr && pvPoint != nullptr);
        // The uv curves of a face's first loop with their partner's face.
        const auto FirstLoopUvcs = [](AX_ELEMENT* pz) {
            AX_ELEMENT* pzLoop = nullptr;
            Must(ax_GetFaceFirstLoop(pz, &pzLoop), "ax_GetFaceFirstLoop");
            return st_Collect("ax_GetLoopAllUVc",
                              [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); });
        };
        const auto Partner = [](AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace) {
            *ppzFace = nullptr;
            AX_ELEMENT* pzNext = nullptr;
            Must(ax_GetUvcNextInEdge(pzUvc, &pzNext), "ax_GetUvcNextInEdge");
            // An edge with no other uv curve has no face across it, and the output stays null.
            if (pzNext == nullptr || pzNext == pzUvc)
                return;
            Must(ax_GetUvcFace(pzNext, ppzFace), "ax_GetUvcFace");
        };
        st_ElementIdSet setLevel{pzFace}, setDone;
        // Read once before the search, since pvPoint grows during it. It caps the number of
        // levels, and with no points at entry nothing is searched.
        const size_t nLevelMax = pvPoint->size();
        for (size_t iLevel = 0; iLevel < nLevelMax && !setLevel.empty(); ++iLevel) {
            st_ElementIdSet setNext;
            for (AX_ELEMENT* pzCurrent : setLevel) {
                for (AX_ELEMENT* pzUvc : FirstLoopUvcs(pzCurrent)) {
                    int bDegen = 0;
                    Must(ax_CheckUvcDegen(pzUvc, &bDegen), "ax_CheckUvcDegen");
                    AX_ELEMENT* pzG = nullptr;
                    if (bDegen != 0)
                        continue;
                    Partner(pzUvc, &pzG);
                    // Skips faces of this or an earlier level, so the search cannot turn back on
                    // itself.
                    if (pzG == nullptr || setDone.count(pzG) != 0 || setLevel.count(pzG) != 0)
                        continue;
                    const auto itPoints = mFacePoints.find(pzG);
                    // Such a face cannot lend a normal, so the search passes through it to the
                    // next level. A usable face that yields no point is not passed through.
                    if (setIgnored.count(pzG) != 0 || itPoints == mFacePoints.end()) {
                        setNext.insert(pzG);
                        continue;
                    }
                    bool bAny = false;
                    for (AX_ELEMENT* pzUvcG : FirstLoopUvcs(pzG)) {
                        AX_ELEMENT* pzOther = nullptr;
                        Partner(pzUvcG, &pzOther);
                        // The face across may be any ignored boundary face, not just the one the
                        // search came from.
                        if (pzOther == nullptr || setIgnoredBoundary.count(pzOther) == 0)
                            continue;
                        bool bCreated = false;
                        if (st_CreateSamplePointOnEdge(pzUvcG, ST_SAMPLE_ON_OUTER_EDGE, pvPoint, nullptr, -1,
                                                       &bCreated) != 0) {
                            ax_Warn(acName, 0, "st_CreateSamplePointOnEdge");
                            continue;
                        }
                        if (bCreated) {
                            // Takes the normal of the face's interior point in place of the one at
                            // the edge; adRefNormal keeps the latter.
                            pvPoint->back().adNormal = (*pvPoint)[itPoints->second].adNormal;
                            bAny = true;
                        }
                    }
                    // Tested after all edges of this face, so it contributes all its points before
                    // the search ends.
                    if (bAny)
                        return 0;
                }
            }
            if (setNext.empty())
                return 0;
            setDone.insert(setLevel.begin(), setLevel.end());
            setLevel.clear();
            for (AX_ELEMENT* pz : setNext)
                if (setDone.count(pz) == 0)
                    setLevel.insert(pz);
        }
        return 0;
    });
}

// Finds the points at the four extremes of the uv range and, where one lies on an ignored boundary
// face, has edge points added near that face. vUv[i] must belong to point i; entries beyond the
// shorter of the two lists are disregarded.
int st_AddSamplePointsAtIgnoredBoundaryFace(ST_SAMPLE_POINTS* pvPoint, const ST_FRAME* /*pzAxes*/,
                                            const ST_UV_PAIRS& vUv, const st_ElementIdSet& setIgnored,
                                            const st_ElementIdSet& setIgnoredBoundary,
                                            const ST_FACE_POINTS& mFacePoints)
{
    static const char* const acName = "st_AddSamplePointsAtIgnoredBoundaryFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvPoint);
        const size_t n = std::min(vUv.size(), pvPoint->size());
        if (n == 0)
            return 0;
        // Smallest u, smallest v, largest u, largest v; the first wins ties.
        size_t ai[4] = {0, 0, 0, 0};
        // For (0, 0), (2, 1), (2, -1) the indices become 0, 2, 1, 1: the third point ties with the
        // second for the largest u and does not replace it.
        for (size_t i = 1; i < n; ++i) {
            if (vUv[i][0] < vUv[ai[0]][0])
                ai[0] = i;
            if (vUv[i][1] < vUv[ai[1]][1])
                ai[1] = i;
            if (vUv[i][0] > vUv[ai[2]][0])
                ai[2] = i;
            if (vUv[i][1] > vUv[ai[3]][1])
                ai[3] = i;
        }
        for (size_t i : ai) {
            // Copied out before the call below, which can append to pvPoint and move its elements.
            // The indices stay valid because points are added at the end.
            AX_ELEMENT* pzFace = (*pvPoint)[i].pzFace;
            if (pzFace == nullptr || setIgnoredBoundary.count(pzFace) == 0)
                continue;
            // A failure costs this extreme its points; the remaining ones are still tried and the
            // result stays 0.
            if (st_AddSamplePointAroundEdgeOfFace(pzFace, pvPoint, setIgnored, setIgnoredBoundary, mFacePoints) != 0)
                ax_Warn(acName, 0, "st_AddSamplePointAroundEdgeOfFace");
        }
        return 0;
    });
}
