/*
 * Sorts faces into groups by the way they turn round a common axis and records which separating
 * edges lie between which groups. Faces are first joined into components across edges that do not
 * separate; each component is then sampled with one point and normal per face, an axis is
 * estimated from the normals, and a component that wraps far enough round it is cut into sectors.
 * Face groups and edge groups refer to each other by position in the two output vectors, so
 * entries must not be reordered or removed afterwards. The same axis and span steps also supply a
 * reference frame for a region that turns through a large angle.
 */
#include "vuq_simplify/step_removal/st_BuildFaceAndEdgeGroupRelationship.h"

#include "vuq_simplify/step_removal/st_CalcPoints4SurfaceCalculation.h"
#include "vuq_simplify/step_removal/st_CalcSurfaceFromPoints.h"
#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_mosaic/ax_CalcSurfaceFromPoints.h"
#include "vuq_topology/edge_sequence/KtpElementDisjointSet.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using apx::Must;

// Smallest angle at which two normal lines are crossed to locate the axis; flatter crossings lie
// far away and shift a lot with small errors in the normals.
constexpr double kTwentyDegrees = 0.3490658503988659;
// A span below this 120 degree sector is left in one piece; from one sector up to two there is one
// cut, and from two sectors on there are two.
constexpr double kSector = 2.0 * M_PI / 3.0;

// Angle of each point round the axis, from X towards Y; a point whose foot
// cannot be found is logged and left out. Sorted ascending.
std::vector<std::pair<double, size_t>> AnglesRoundAxis(const char* acName, const ST_SAMPLE_POINTS& vPoint,
                                                       const ST_VEC3& adAxis, const ST_VEC3& adX, const ST_VEC3& adY,
                                                       const ST_VEC3& adAxisPoint)
{
    const apx::Tol zTol;
    std::vector<std::pair<double, size_t>> v;
    for (size_t i = 0; i < vPoint.size(); ++i) {
        ST_VEC3 foot{};
        double dDist = 0;
        // The foot is the point on the axis line nearest to the sample, which makes the difference
        // vector below run straight out from the axis.
        if (hxVecPtL(zTol.Zero(), vPoint[i].adPoint.data(), adAxisPoint.data(), adAxis.data(), foot.data(), &dDist) !=
            0) {
            ax_Warn(acName, 0, "hxVecPtL");
            continue;
        }
        // Height along the axis drops out here, so two points above each other get the same angle.
        const ST_VEC3 r = apx::Sub(vPoint[i].adPoint, foot);
        double dAngle = 0;
        Must(hxVecRad2(zTol.Zero(), r.data(), adX.data(), adY.data(), &dAngle), "hxVecRad2");
        // The index goes along with the angle, because skipped points and the sort below break the
        // match between position here and position in vPoint.
        v.emplace_back(dAngle, i);
    }
    // A stable sort keeps points with equal angles in input order, so the later grouping follows
    // from the input alone.
    std::stable_sort(v.begin(), v.end(),
                     [](const std::pair<double, size_t>& a, const std::pair<double, size_t>& b) { return a.first < b.first; });
    return v;
}

// The entry before the largest gap between neighbours (cyclic) and the span
// of the points, 2 pi less that gap.
void LargestGap(const std::vector<std::pair<double, size_t>>& v, size_t* piGap, double* pdSpan)
{
    const size_t n = v.size();
    // The last entry's gap runs on to the first one a full turn later. Angles 0, 1 and 2 have gaps
    // 1, 1 and 4.283, giving entry 2 and a span of 2; a single point has a gap of 2 pi and a span
    // of 0. The list must be sorted and not empty, as the first entry is read unconditionally.
    const auto Gap = [&](size_t i) { return i + 1 < n ? v[i + 1].first - v[i].first : v[0].first + 2 * M_PI - v[i].first; };
    size_t iGap = 0;
    double dGap = Gap(0);
    // Of equal gaps the first one wins, because only a strictly larger gap replaces it.
    for (size_t i = 1; i < n; ++i)
        if (Gap(i) > dGap) {
            dGap = Gap(i);
            iGap = i;
        }
    *piGap = iGap;
    *pdSpan = 2 * M_PI - dGap;
}

} // namespace

// Moves p along n by its signed distance to the plane through o. n must have unit length, as it
// enters the product twice: with p at height 5, o at height 0 and n pointing up, the dot product
// is -5 and the result lies at height 0.
int st_ProjectPointOntoPlane(const ST_VEC3& p, const ST_VEC3& o, const ST_VEC3& n, ST_VEC3* padOut)
{
    *padOut = apx::Add(p, apx::Mul(apx::Dot(n, apx::Sub(o, p)), n));
    return 0;
}

// Crosses two coplanar lines, each given as a point followed by a direction. Returns -1 if the
// directions differ by less than dMinAngle, and -2 or -3 if the crossing lies on the other side
// from r as seen from the first or second line's point; *padOut is written only with 0.
int st_CalcIntLineLine(double dMinAngle, const std::array<double, 6>& l1, const std::array<double, 6>& l2,
                       const ST_VEC3& r, ST_VEC3* padOut)
{
    return KXU_GUARD_RC("st_CalcIntLineLine", 99, [&] {
        AX_CHECK(padOut);
        const apx::Tol zTol;
        const ST_VEC3 p1{l1[0], l1[1], l1[2]}, d1{l1[3], l1[4], l1[5]};
        const ST_VEC3 p2{l2[0], l2[1], l2[2]}, d2{l2[3], l2[4], l2[5]};
        double dAngle = 0;
        Must(apx::Angle(zTol.Zero(), d1, d2, &dAngle) ? 0 : 1, "hxVecRad");
        if (dAngle < dMinAngle)
            return -1;
        ST_VEC3 n{};
        Must(apx::Unit(zTol.Zero(), apx::Cross(d1, d2), &n) ? 0 : 1, "hxVecUnt");
        // m lies in the common plane and is perpendicular to the second line, so the crossing is
        // where the first line has the same m component as p2. For p1 (0,0), d1 (1,0), p2 (3,-1)
        // and d2 (0,1), m is (-1,0), t = -3 / -1 = 3 and the crossing is (3,0).
        const ST_VEC3 m = apx::Cross(n, d2);
        const double dDen = apx::Dot(m, d1);
        AX_CHECK(std::fabs(dDen) > 0);
        const double t = apx::Dot(m, apx::Sub(p2, p1)) / dDen;
        const ST_VEC3 x = apx::Add(p1, apx::Mul(t, d1));
        const double dSide = apx::Dot(d1, apx::Sub(r, p1));
        // Compares signs along the first line: the crossing and r must lie in the same direction
        // from p1. A crossing at p1 itself (t = 0) passes.
        if ((t > 0 && dSide < 0) || (t < 0 && dSide > 0))
            return -2;
        // The same demand for the second line, made with the vectors from p2; a right angle
        // between them still passes.
        if (apx::Dot(apx::Sub(r, p2), apx::Sub(x, p2)) < 0)
            return -3;
        *padOut = x;
        return 0;
    });
}

// Returns -1 when the face yields no usable point, so that a caller can go on with the remaining
// faces, and fills *pzSamplePoint only on success.
int st_CalcSamplePointInFace(AX_ELEMENT* pzFace, ST_SAMPLE_POINT* pzSamplePoint)
{
    static const char* const acName = "st_CalcSamplePointInFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzSamplePoint);
        if (ax_stfcpu(pzFace) != 0) {
            ax_Warn(acName, 0, "ax_stfcpu");
            return -1;
        }
        double adP[3] = {0, 0, 0}, adUv[2] = {0, 0};
        if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adP, adUv) != 0) {
            ax_Warn(acName, 0, "ax_GenerateSamplingPointsOnFace");
            return -1;
        }
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
        const apx::Tol zTol;
        ST_SAMPLE_POINT z;
        ST_VEC3 n{};
        if (gm_GetVectorsOnSrf(zTol.ad, pzSurf, adUv, z.adPoint.data(), nullptr, nullptr, n.data()) != 0) {
            ax_Warn(acName, 0, "gm_GetVectorsOnSrf");
            return -1;
        }
        // A normal that cannot be brought to unit length gives no direction to compare, so the
        // face counts as having no sample.
        if (!apx::Unit(zTol.Zero(), n, &z.adNormal))
            return -1;
        // Surface normals are reversed for faces that run against their shell, so that normals of
        // different faces can be compared. If the direction cannot be read, the surface normal
        // stays as it is.
        int eDir = 0;
        if (st_GetFaceDirInShell(pzFace, &eDir) == 0 && eDir == -1)
            z.adNormal = apx::Neg(z.adNormal);
        // Copied after the possible reversal, so both normals start out equal.
        z.adRefNormal = z.adNormal;
        z.pzFace = pzFace;
        *pzSamplePoint = z;
        return 0;
    });
}

// Takes the normal farthest from the first one and asks whether another normal is more than 90
// degrees away from it. With normals at 0, 60 and -50 degrees the farthest is 60, and -50 is 110
// degrees from it, so the answer is false although neither is far from the first.
bool st_IsFaceGroupNoNeed2Separate(const ST_SAMPLE_POINTS& vPoint)
{
    bool bNoNeed = true;
    KXU_GUARD_CLEAR("st_IsFaceGroupNoNeed2Separate", "", [&] {
        // Fewer than three points leave the answer true; callers rely on this when they require
        // more than two points after a false result.
        if (vPoint.size() < 3)
            return;
        const apx::Tol zTol;
        const ST_VEC3& ref = vPoint.front().adNormal;
        size_t iFar = 0;
        double dFar = -1;
        for (size_t i = 1; i < vPoint.size(); ++i) {
            double d = 0;
            if (apx::Angle(zTol.Zero(), ref, vPoint[i].adNormal, &d) && d > dFar) {
                dFar = d;
                iFar = i;
            }
        }
        for (const ST_SAMPLE_POINT& z : vPoint) {
            double d = 0;
            if (apx::Angle(zTol.Zero(), z.adNormal, vPoint[iFar].adNormal, &d) && d > M_PI / 2) {
                bNoNeed = false;
                return;
            }
        }
    });
    return bNoNeed;
}

// The axis direction comes from a plane fitted to the normals, the axis point from the mean
// crossing of the normals seen along that direction. The points need normals that spread out: if
// no pair crosses usably, the call fails.
int st_CalculateAxisDirectionFromNormalOfPoints(const ST_SAMPLE_POINTS& vPoint, ST_VEC3* padAxis, ST_VEC3* padX,
                                                ST_VEC3* padY, ST_VEC3* padAxisPoint)
{
    static const char* const acName = "st_CalculateAxisDirectionFromNormalOfPoints";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(padAxis != nullptr && padX != nullptr && padY != nullptr && padAxisPoint != nullptr);
        const apx::Tol zTol;
        std::vector<double> vdP, vdN;
        for (const ST_SAMPLE_POINT& z : vPoint) {
            vdP.insert(vdP.end(), z.adPoint.begin(), z.adPoint.end());
            vdN.insert(vdN.end(), z.adNormal.begin(), z.adNormal.end());
        }
        const int n = static_cast<int>(vPoint.size());
        double adOrigin[3] = {0, 0, 0};
        ST_FRAME zLocal{};
        Must(pntsCalcLocalAxis(n, vdP.data(), vdN.data(), adOrigin, zLocal.data()), "pntsCalcLocalAxis");
        NF_PLANE* pzPlane = nullptr;
        // The normals are passed in as if they were points. Round a cylinder or cone their tips
        // lie on a circle, so the normal of the plane fitted to them is the axis direction.
        Must(gm_CalcPlaneFromPoints(zTol.ad, n, vdN.data(), &pzPlane), "gm_CalcPlaneFromPoints");
        ST_VEC3 o{}, x{}, y{}, a{};
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        const int iRc = ac_GetPlaneAll(pzPlane, o.data(), x.data(), y.data(), a.data(), &u0, &u1, &v0, &v1);
        // The plane is released before the result of reading it is tested, so that a failure does
        // not leak it.
        void* pv = pzPlane;
        nfFreGeo(&pv);
        Must(iRc, "ac_GetPlaneAll");
        Must(apx::Unit(zTol.Zero(), a, &a) ? 0 : 1, "hxVecUnt");
        // Each point with its normal as a line in the plane across the axis.
        std::vector<std::array<double, 6>> vLine;
        ST_VEC3 r{0, 0, 0};
        for (const ST_SAMPLE_POINT& z : vPoint) {
            ST_VEC3 p{}, d{};
            // Points go onto one plane through the first sample and directions onto the parallel
            // plane through the origin, which makes the lines coplanar as the crossing below
            // needs.
            st_ProjectPointOntoPlane(z.adPoint, vPoint.front().adPoint, a, &p);
            st_ProjectPointOntoPlane(z.adNormal, ST_VEC3{0, 0, 0}, a, &d);
            vLine.push_back({p[0], p[1], p[2], d[0], d[1], d[2]});
            r = apx::Add(r, p);
        }
        AX_CHECK(!vLine.empty());
        // The mean of the projected points serves as the reference for which side of each line a
        // crossing has to lie on.
        r = apx::Mul(1.0 / static_cast<double>(vLine.size()), r);
        std::vector<ST_VEC3> vzIntCod;
        for (size_t i = 0; i < vLine.size(); ++i)
            for (size_t j = i + 1; j < vLine.size(); ++j) {
                ST_VEC3 q{};
                // Each pair is tried once, six tries for four points. Negative results are
                // ordinary misses and are skipped silently; only positive ones are logged.
                const int iInt = st_CalcIntLineLine(kTwentyDegrees, vLine[i], vLine[j], r, &q);
                if (iInt == 0)
                    vzIntCod.push_back(q);
                else if (iInt > 0)
                    ax_Warn(acName, iInt, "st_CalcIntLineLine");
            }
        // Also protects the division by the number of crossings below.
        AX_CHECK(vzIntCod.size() > 0);
        ST_VEC3 c{0, 0, 0};
        for (const ST_VEC3& q : vzIntCod)
            c = apx::Add(c, q);
        *padAxisPoint = apx::Mul(1.0 / static_cast<double>(vzIntCod.size()), c);
        // The fitted plane leaves the sign of the axis open, so it is matched to the third row of
        // the local frame. After a reversal y is formed anew, otherwise angles from x towards y
        // would run the wrong way round the axis.
        if (apx::Dot(a, apx::Row(zLocal, 2)) < 0) {
            a = apx::Neg(a);
            y = apx::Cross(a, x);
        }
        *padAxis = a;
        *padX = x;
        *padY = y;
        return 0;
    });
}

// Gives -1 when no angle could be formed. In the comparisons made here that value passes the upper
// limit of the large-angle check, and in the face grouping it leads to a single group.
double st_CalcAverageAngleFromPointNormal2Axis(const ST_SAMPLE_POINTS& vPoint, const ST_VEC3& adAxis)
{
    double dMean = -1;
    KXU_GUARD_CLEAR("st_CalcAverageAngleFromPointNormal2Axis", "", [&] {
        const apx::Tol zTol;
        double dSum = 0;
        int n = 0;
        for (const ST_SAMPLE_POINT& z : vPoint) {
            double d = 0;
            if (apx::Angle(zTol.Zero(), z.adNormal, adAxis, &d)) {
                dSum += d;
                ++n;
            }
        }
        if (n > 0)
            dMean = dSum / n;
    });
    return dMean;
}

// True only for normals that spread widely, lean towards the axis by no more than the mean limit
// below, and cover at least one sector round it. The axis point and the frame are written just in
// that case.
bool st_CheckRefTransForLargeAngleRegion(const ST_SAMPLE_POINTS& rvzSamplePoint, ST_VEC3* padAxisPoint,
                                         ST_FRAME* pzFrame)
{
    static const char* const acName = "st_CheckRefTransForLargeAngleRegion";
    bool bLarge = false;
    KXU_GUARD_CLEAR(acName, "", [&] {
        AX_CHECK(padAxisPoint != nullptr && pzFrame != nullptr);
        if (st_IsFaceGroupNoNeed2Separate(rvzSamplePoint))
            return;
        AX_CHECK(rvzSamplePoint.size() > 2);
        ST_VEC3 a{}, x{}, y{}, o{};
        Must(st_CalculateAxisDirectionFromNormalOfPoints(rvzSamplePoint, &a, &x, &y, &o),
             "st_CalculateAxisDirectionFromNormalOfPoints");
        if (st_CalcAverageAngleFromPointNormal2Axis(rvzSamplePoint, a) > 1.2217304763960306)
            return;
        const std::vector<std::pair<double, size_t>> v = AnglesRoundAxis(acName, rvzSamplePoint, a, x, y, o);
        if (v.empty())
            return;
        size_t iGap = 0;
        double dSpan = 0;
        LargestGap(v, &iGap, &dSpan);
        // The same as a span below 120 degrees, written with the sector count that the face
        // grouping uses for its cuts.
        if (std::floor(dSpan / kSector) < 1)
            return;
        // The rows are x, y and the axis, in that order.
        apx::SetRow(pzFrame, 0, x);
        apx::SetRow(pzFrame, 1, y);
        apx::SetRow(pzFrame, 2, a);
        *padAxisPoint = o;
        bLarge = true;
    });
    return bLarge;
}

// Appends to *pvFaceGroup rather than replacing it. The early exits yield one group with all the
// faces; only a component whose normals stand well away from the axis and that spans at least one
// sector is cut.
int st_GetFaceGroupFromFaces(double dSliverTol, const std::vector<AX_ELEMENT*>& vpzFace,
                             std::vector<ST_FACE_GROUP>* pvFaceGroup)
{
    static const char* const acName = "st_GetFaceGroupFromFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvFaceGroup);
        st_ElementIdSet setIgnored;
        // Called for the set it fills; the return value is not used.
        for (AX_ELEMENT* pzFace : vpzFace)
            st_IsFace2Ignore(dSliverTol, pzFace, &setIgnored);
        ST_SAMPLE_POINTS vzSamplePoint;
        for (AX_ELEMENT* pzFace : vpzFace) {
            ST_SAMPLE_POINT z;
            if (st_CalcSamplePointInFace(pzFace, &z) == 0)
                vzSamplePoint.push_back(z);
            else
                ax_Warn(acName, 0, "st_CalcSamplePointInFace");
        }
        {
            // These lists serve this one call and end with the block. A failure is logged and the
            // grouping goes on with the sample points.
            std::vector<int> viList;
            std::vector<std::vector<size_t>> vvNeighbor;
            std::vector<unsigned char> vbFlag;
            std::vector<double> vdDistance;
            ST_FACE_POINTS mFacePoints;
            if (st_SetNormalAsPlaneNormalByNeighborPoints(&vzSamplePoint, setIgnored, &viList, &vvNeighbor, &vbFlag,
                                                          &vdDistance, &mFacePoints) != 0)
                ax_Warn(acName, 0, "st_SetNormalAsPlaneNormalByNeighborPoints");
        }
        const auto OneGroup = [&] {
            ST_FACE_GROUP z;
            // Takes the input faces, not the sampled ones, so a face without a sample point still
            // belongs to the group.
            z.vpzFace = vpzFace;
            pvFaceGroup->push_back(z);
            return 0;
        };
        if (st_IsFaceGroupNoNeed2Separate(vzSamplePoint))
            return OneGroup();
        AX_CHECK(vzSamplePoint.size() > 2);
        ST_VEC3 a{}, x{}, y{}, o{};
        Must(st_CalculateAxisDirectionFromNormalOfPoints(vzSamplePoint, &a, &x, &y, &o),
             "st_CalculateAxisDirectionFromNormalOfPoints");
        // A mean below 60 degrees means the normals point mostly along the axis, as on a shallow
        // cap, where sectors round the axis would not separate directions.
        if (st_CalcAverageAngleFromPointNormal2Axis(vzSamplePoint, a) < M_PI / 3)
            return OneGroup();
        const std::vector<std::pair<double, size_t>> v = AnglesRoundAxis(acName, vzSamplePoint, a, x, y, o);
        if (v.empty())
            return OneGroup();
        size_t iGap = 0;
        double dSpan = 0;
        LargestGap(v, &iGap, &dSpan);
        // A span of 4.5 gives 4.5 / 2.094 = 2.15, so two cuts and three sectors of 1.5 each.
        const int nCut = static_cast<int>(std::floor(dSpan / kSector));
        if (nCut == 0)
            return OneGroup();
        // Starting just after the largest gap puts that gap between the last and first sectors
        // instead of inside one of them.
        const size_t n = v.size(), iStart = (iGap + 1) % n;
        std::vector<double> vdCut;
        // With a start angle of 1.0, a span of 4.5 and two cuts, the cuts lie at 2.5 and 4.0.
        for (int j = 1; j <= nCut; ++j)
            vdCut.push_back(v[iStart].first + dSpan * j / (nCut + 1));
        size_t iNextCut = 0;
        ST_FACE_GROUP zGroup;
        for (size_t s = 0; s < n; ++s) {
            const size_t i = (iStart + s) % n;
            // Entries reached after wrapping round the list get a full turn added, so the angles
            // keep rising: 0.2 becomes 6.483 and can be compared with cuts beyond 2 pi.
            const double dAngle = v[i].first + (i < iStart ? 2 * M_PI : 0.0);
            // A point lying exactly on a cut stays in the earlier group.
            if (iNextCut < vdCut.size() && dAngle > vdCut[iNextCut]) {
                pvFaceGroup->push_back(zGroup);
                zGroup = ST_FACE_GROUP();
                ++iNextCut;
            }
            zGroup.vpzFace.push_back(vzSamplePoint[v[i].second].pzFace);
        }
        // The loop stores a group only on passing a cut, so the last one has to be stored here.
        pvFaceGroup->push_back(zGroup);
        return 0;
    });
}

// Replaces the content of *pvvComponent. Joined faces come first, followed by the faces that no
// edge joined, each as a component of its own.
int st_GetFaceComponentsAcrossEdges(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                    std::vector<std::vector<AX_ELEMENT*>>* pvvComponent)
{
    return KXU_GUARD_RC("st_GetFaceComponentsAcrossEdges", 99, [&] {
        AX_CHECK(pvvComponent != nullptr && nFace >= 0 && (nFace == 0 || apzFace) && nEdge >= 0 &&
                 (nEdge == 0 || apzEdge));
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        std::vector<std::vector<AX_ELEMENT*>>& vvComponent = *pvvComponent;
        vvComponent.clear();
        // Without separating edges the faces are taken as one component, with no test of whether
        // they are connected.
        if (nEdge == 0) {
            vvComponent.push_back(vFace);
            return 0;
        }
        const std::set<AX_ELEMENT*> setFace(vFace.begin(), vFace.end());
        const std::set<AX_ELEMENT*> setSeparating(apzEdge, apzEdge + nEdge);
        KtpElementDisjointSet<> zSet;
        std::set<AX_ELEMENT*> setJoined;
        for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_CollectAllEdgeInFaces(nFace, vFace.data(), pn, papz);
             })) {
            if (setSeparating.count(pzEdge) != 0)
                continue;
            const std::vector<AX_ELEMENT*> v = st_Collect(
                "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
            // Only an edge between exactly two of the given faces joins them; a free edge, an edge
            // of three faces or one leading out of the set does not.
            if (v.size() != 2 || setFace.count(v[0]) == 0 || setFace.count(v[1]) == 0)
                continue;
            zSet.Unite(v[0], v[1]);
            // Faces enter zSet only through Unite, so this set tells which ones its groups can
            // contain; the rest are added after the loop and would otherwise be lost.
            setJoined.insert(v[0]);
            setJoined.insert(v[1]);
        }
        zSet.GetGroups(vvComponent);
        for (AX_ELEMENT* pzFace : vFace)
            if (setJoined.count(pzFace) == 0)
                vvComponent.push_back({pzFace});
        return 0;
    });
}

// Appends to both output vectors. iGroupA and iGroupB are positions in *pvFaceGroup, and
// viEdgeGroup holds positions in *pvEdgeGroup, so the two vectors belong together and must be
// passed as a matching pair.
int st_BuildFaceAndEdgeGroupRelationship(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int nEdge,
                                         AX_ELEMENT* const* apzEdge, std::vector<ST_FACE_GROUP>* pvFaceGroup,
                                         std::vector<ST_SEPARATING_EDGE_GROUP>* pvEdgeGroup)
{
    static const char* const acName = "st_BuildFaceAndEdgeGroupRelationship";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvFaceGroup != nullptr && pvEdgeGroup != nullptr && nFace >= 0 && (nFace == 0 || apzFace) &&
                 nEdge >= 0 && (nEdge == 0 || apzEdge));
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        const auto FacesOf = [](AX_ELEMENT* pzEdge) {
            return st_Collect("ax_GetEdgeAllFace",
                              [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
        };
        // 1. Components across the edges that do not separate.
        std::vector<std::vector<AX_ELEMENT*>> vvComponent;
        Must(st_GetFaceComponentsAcrossEdges(nFace, apzFace, nEdge, apzEdge, &vvComponent),
             "st_GetFaceComponentsAcrossEdges");
        // 2. Face groups.
        std::map<AX_ELEMENT*, size_t> mGroupOf;
        for (const std::vector<AX_ELEMENT*>& vComponent : vvComponent) {
            std::vector<ST_FACE_GROUP> vGroup;
            if (st_GetFaceGroupFromFaces(dSliverTol, vComponent, &vGroup) != 0) {
                ax_Warn(acName, 0, "st_GetFaceGroupFromFaces");
                // Drops whatever was partly built and keeps the component as one group, so that
                // its faces still have a group when the edges are assigned.
                vGroup.assign(1, ST_FACE_GROUP());
                vGroup[0].vpzFace = vComponent;
            }
            for (ST_FACE_GROUP& z : vGroup) {
                // The size before the append is the position this group is about to take: with
                // three groups present, its faces are mapped to 3.
                for (AX_ELEMENT* pzFace : z.vpzFace)
                    mGroupOf[pzFace] = pvFaceGroup->size();
                pvFaceGroup->push_back(z);
            }
        }
        // 3. Separating-edge groups.
        std::vector<ST_SEPARATING_EDGE_GROUP>& rvzSeparatingEdgeGroup = *pvEdgeGroup;
        for (int e = 0; e < nEdge; ++e) {
            const std::vector<AX_ELEMENT*> v = FacesOf(apzEdge[e]);
            // An edge can only relate two groups if it has exactly two faces and both were placed
            // in a group; others are left out of the result.
            if (v.size() != 2 || mGroupOf.count(v[0]) == 0 || mGroupOf.count(v[1]) == 0)
                continue;
            const size_t a = mGroupOf[v[0]], b = mGroupOf[v[1]];
            bool bFound = false;
            // Searching the list of group a is enough, because a new edge group is entered in the
            // lists of both its face groups.
            for (auto itEG = (*pvFaceGroup)[a].viEdgeGroup.begin(); itEG != (*pvFaceGroup)[a].viEdgeGroup.end();
                 ++itEG) {
                AX_CHECK((*itEG) < rvzSeparatingEdgeGroup.size());
                ST_SEPARATING_EDGE_GROUP& z = rvzSeparatingEdgeGroup[*itEG];
                // Both orders are compared, since the two faces of another edge along the same
                // border may come in the opposite order.
                if ((z.iGroupA == a && z.iGroupB == b) || (z.iGroupA == b && z.iGroupB == a)) {
                    z.vpzEdge.push_back(apzEdge[e]);
                    bFound = true;
                    break;
                }
            }
            if (bFound)
                continue;
            ST_SEPARATING_EDGE_GROUP z;
            z.vpzEdge.push_back(apzEdge[e]);
            z.iGroupA = a;
            z.iGroupB = b;
            // Position the new edge group will take, read before the append. Two edges between
            // groups 0 and 1 share entry 0, and a following edge between 1 and 2 opens entry 1.
            const size_t iNew = rvzSeparatingEdgeGroup.size();
            rvzSeparatingEdgeGroup.push_back(z);
            (*pvFaceGroup)[a].viEdgeGroup.push_back(iNew);
            (*pvFaceGroup)[b].viEdgeGroup.push_back(iNew);
        }
        return 0;
    });
}
