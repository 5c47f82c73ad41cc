/*
 * Measures faces around an axis and groups them into steps of a profile. st_AxisData turns points
 * into axial height, radius and angle; st_SideFaceGroup::Initialize runs a face's outer loop
 * through it and keeps the bottom, the top and the angle ranges covered. Groups merge when their
 * profiles agree, and st_OuterStepInfo treats a run of groups as one step from the first bottom to
 * the last top. Groups that are compared must come from the same axis, because they store heights
 * and radii without it. The convexity flag guard at the end stands apart from this.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include "nurbs/ac/ac_surface.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_env/environment/ax_ProjectPointOnPlane.h"
#include "vuq_simplify/boss_rib/recognition/sp_GetAxisFromAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckChamferType.h"
#include "vuq_simplify/boss_rib/recognition/st_IsAngleRangeCompolementEachOther.h"
#include "vuq_simplify/framework/sp_BossRecognitionSettings.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_topology/edge_sequence/ax_CollectSamplePointsOnLoop.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kInf = std::numeric_limits<double>::infinity();
// The first mesh parameter of the axial range, also its margin.
constexpr double kRangeMeshTol = 0.1;

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Sample points of a loop, freed on every way out.
struct st_LoopSamples {
    // Do not copy this object: a copy would share ad, and both destructors would free it.
    int n = 0;
    double* ad = nullptr;
    ~st_LoopSamples() { ax_free(reinterpret_cast<void**>(&ad)); }
};

// The slope angle of a profile step, |atan(dr / dh)| without a division.
double st_TaperOf(double dAxial, double dRadial)
{
    // The absolute values keep the result between 0 and pi/2 and make rising and falling steps
    // equal. A step of 3 along the axis and 4 in radius gives 53.13 degrees, a cylinder gives 0,
    // and a step with no axial part gives pi/2.
    return std::atan2(std::fabs(dRadial), std::fabs(dAxial));
}

// The shared tail of the chamfer tests: the taper g against the
// neighbours' tapers in the given sense.
bool st_TaperFitsBetween(double g, int iSense, const st_SideFaceGroup* pzLower, const st_SideFaceGroup* pzUpper)
{
    // Sense 1 wants the tapers to grow from lower to upper, and sense -1 wants them to shrink.
    // Equal tapers pass both ways, a null neighbour sets no bound, and any other sense accepts
    // everything.
    if (iSense == 1)
        return (pzLower == nullptr || g >= pzLower->CalcTaperAngle()) &&
               (pzUpper == nullptr || g <= pzUpper->CalcTaperAngle());
    if (iSense == -1)
        return (pzLower == nullptr || pzLower->CalcTaperAngle() >= g) &&
               (pzUpper == nullptr || g >= pzUpper->CalcTaperAngle());
    return true;
}

} // namespace

// ---- st_AxisData ----

st_AxisData::st_AxisData() = default;

st_AxisData::st_AxisData(double dTol, const double adPoint[3], const double adNormal[3])
{
    KXU_GUARD("st_AxisData::st_AxisData", [&] {
        // Normalised first, because the projection below already uses m_adDirection as its plane
        // normal.
        hxVecNrm(dTol, adNormal, m_adDirection);
        const double adZero[3] = {0.0, 0.0, 0.0};
        const int iRcF = ax_ProjectPointOnPlane(adPoint, adZero, m_adDirection, m_adOrigin, nullptr);
        KXU_CHECK(iRcF == 0);
        ST_BOSS_CALL("ax_CalcLocalAxisSystemFromNormalVector",
                     ax_CalcLocalAxisSystemFromNormalVector(dTol, adNormal, m_adXDirection, m_adYDirection));
    });
}

st_AxisData::st_AxisData(NF_SURFACE* pzNbf)
{
    KXU_GUARD("st_AxisData::st_AxisData", [&] {
        KXU_CHECK(pzNbf != 0);
        double adPoint[3] = {0.0, 0.0, 0.0};
        ST_BOSS_CALL("sp_GetAxisFromAnalytic",
                     sp_GetAxisFromAnalytic(pzNbf, adPoint, m_adXDirection, m_adYDirection, m_adDirection));
        // Slides the origin along the axis until its own height is 0. A point (1, 2, 7) on the
        // direction (0, 0, 1) gives the origin (1, 2, 0), so axes that lie on one line share an
        // origin wherever their analytic points were.
        const double h = st_Dot(adPoint, m_adDirection);
        for (int i = 0; i < 3; ++i)
            m_adOrigin[i] = adPoint[i] - h * m_adDirection[i];
    });
}

st_AxisData::~st_AxisData() = default;

int st_AxisData::GetCylindricalCoord(double dTol, const double adPoint[3], double* pdAxial, double* pdRadius,
                                     double* pdAngle) const
{
    return KXU_GUARD("st_AxisData::GetCylindricalCoord", [&] {
        double d[3], v[3];
        for (int i = 0; i < 3; ++i)
            d[i] = adPoint[i] - m_adOrigin[i];
        const double dAxial = st_Dot(d, m_adDirection);
        for (int i = 0; i < 3; ++i)
            v[i] = d[i] - dAxial * m_adDirection[i];
        double u[3] = {0.0, 0.0, 0.0};
        const double dRadius = hxVecNrm(dTol, v, u);
        double dAngle = -1.0;
        // Within dTol of the axis there is no direction to measure, so the angle stays at the
        // marker -1. Callers must test for it before using the angle; st_SideFaceGroup::Initialize
        // does.
        if (!(dTol > dRadius))
            ST_BOSS_CALL("hxVecRad2", hxVecRad2(dTol, u, m_adXDirection, m_adYDirection, &dAngle));
        if (pdAxial != nullptr)
            *pdAxial = dAxial;
        if (pdRadius != nullptr)
            *pdRadius = dRadius;
        if (pdAngle != nullptr)
            *pdAngle = dAngle;
        return 0;
    });
}

double st_AxisData::CalcDistFromAxis(double dAxial, const st_AxisData& zOther) const
{
    double w[3];
    for (int i = 0; i < 3; ++i)
        w[i] = m_adOrigin[i] + dAxial * m_adDirection[i] - zOther.m_adOrigin[i];
    const double* e = zOther.m_adDirection;
    // The length of the cross product with the unit direction of the other axis is the distance to
    // that line, so where its origin sits along it does not matter. For w = (3, 4, 10) and e = (0,
    // 0, 1) it is (4, -3, 0), a distance of 5.
    const double c[3] = {w[1] * e[2] - w[2] * e[1], w[2] * e[0] - w[0] * e[2], w[0] * e[1] - w[1] * e[0]};
    return std::sqrt(st_Dot(c, c));
}

bool st_AxisData::IsSameAxis(double dDistLimit, double dAngleTol, double dAngleLimitDeg,
                             const st_AxisData& zOther) const
{
    const auto st_Spread = [](const st_AxisData& zFrom, const st_AxisData& zTo) {
        // The distance from a point moving along one line to another line is largest at an end of
        // its range, so the two ends are enough. An axis without a valid range is judged at its
        // origin alone.
        if (zFrom.IsRangeValid())
            return std::max(zFrom.CalcDistFromAxis(zFrom.m_dRangeMax, zTo),
                            zFrom.CalcDistFromAxis(zFrom.m_dRangeMin, zTo));
        return zFrom.CalcDistFromAxis(0.0, zTo);
    };
    // Measured both ways, because the two axes may have ranges of different length and a tilt
    // shows most at the far end of the longer one.
    if (dDistLimit < std::max(st_Spread(*this, zOther), st_Spread(zOther, *this)))
        return false;
    const double a = hxVecAng(dAngleTol, m_adDirection, zOther.m_adDirection) * kDegPerRad;
    // Opposite directions count as the same axis: with a limit of 2 degrees, 179 passes because it
    // is 1 away from 180. The comparison is strict, so a limit of 0 accepts nothing.
    return dAngleLimitDeg > std::fabs(a) || dAngleLimitDeg > std::fabs(180.0 - a);
}

// The inverse of GetCylindricalCoord, with the angle in radians. The marker angle -1 of a point on
// the axis is harmless here, as its radius is below the tolerance and the point moves by less than
// twice that.
void st_AxisData::GetPointFromCylindricalCoord(double dAxial, double dRadius, double dAngle, double adPoint[3]) const
{
    const double c = std::cos(dAngle), s = std::sin(dAngle);
    for (int i = 0; i < 3; ++i)
        adPoint[i] = m_adOrigin[i] + dAxial * m_adDirection[i] +
                     dRadius * (c * m_adXDirection[i] + s * m_adYDirection[i]);
}

void st_AxisData::UpdateFaceRange(AX_ELEMENT* pzFace)
{
    KXU_GUARD("st_AxisData::UpdateFaceRange", [&] {
        const double adMeshTol[2] = {kRangeMeshTol, 15.0};
        int bMade = 0;
        ST_BOSS_CALL("ax_PrepareMeshForFace", ax_PrepareMeshForFace(adMeshTol, pzFace, &bMade));
        AX_MESH* pzMesh = nullptr;
        ST_BOSS_CALL("ax_GetFaceMesh", ax_GetFaceMesh(pzFace, &pzMesh));
        int nPoint = 0;
        ST_BOSS_CALL("ax_GetMeshNumPnt", ax_GetMeshNumPnt(pzMesh, &nPoint));
        for (int i = 0; i < nPoint; ++i) {
            double p[3], d[3];
            ST_BOSS_CALL("ax_GetMeshPoint", ax_GetMeshPoint(pzMesh, i, p, nullptr, nullptr));
            for (int k = 0; k < 3; ++k)
                d[k] = p[k] - m_adOrigin[k];
            const double h = st_Dot(d, m_adDirection);
            // Points from 0 to 10 leave a fresh range at -0.1 to 10.1 after the margin. A second
            // call with the same face gives -0.2 to 10.2, so call this once for each face.
            m_dRangeMin = std::min(m_dRangeMin, h);
            m_dRangeMax = std::max(m_dRangeMax, h);
        }
        // The margin goes on every call, as the range is only ever widened.
        m_dRangeMin -= kRangeMeshTol;
        m_dRangeMax += kRangeMeshTol;
    });
}

// ---- angle ranges ----

void st_AddAngleRange(st_AngleRangeSet& zSet, double dTol, double dStart, double dEnd)
{
    // A span within dTol of a full turn is stored as exactly one turn, which makes
    // st_GetMaxAngleGap return 0 for it.
    if (dEnd - dStart > kTwoPi - dTol) {
        zSet.insert({0.0, kTwoPi});
        return;
    }
    // The set holds only ranges inside 0 to 2 pi, so what sticks out is split off and wrapped. A
    // range from 6.2 to 6.383 becomes 6.2 to 6.283 and 0 to 0.1; pieces no longer than dTol are
    // dropped.
    if (dEnd > kTwoPi) {
        if (dEnd - kTwoPi > dTol)
            zSet.insert({0.0, dEnd - kTwoPi});
        dEnd = kTwoPi;
    }
    if (dStart < 0.0) {
        // The same at the lower end: -0.5 to 1 is stored as 5.783 to 6.283 and 0 to 1.
        if (dStart < -dTol)
            zSet.insert({dStart + kTwoPi, kTwoPi});
        dStart = 0.0;
    }
    if (dEnd - dStart > dTol)
        zSet.insert({dStart, dEnd});
}

double st_GetMaxAngleGap(const st_AngleRangeSet& zSet)
{
    if (zSet.empty())
        return kTwoPi;
    // The gap across 0 starts from the farthest end: the pair last in
    // order need not reach farthest when an earlier one covers it.
    double c = -kTwoPi;
    // Moves each end back by one turn, so that the sweep below meets the gap across 0 first.
    for (const auto& zRange : zSet)
        c = std::max(c, zRange.second - kTwoPi);
    double dGap = -1.0;
    // Relies on the set being ordered by start angle. For the ranges 0 to 1 and 2 to 3, c starts
    // at -3.283, so the gap across 0 is 3.283 and the next one is 1; the result is 3.283.
    // Overlapping ranges give negative gaps, which never win over a real one.
    for (const auto& zRange : zSet) {
        dGap = std::max(dGap, zRange.first - c);
        c = std::max(c, zRange.second);
    }
    return dGap;
}

// ---- st_SideFaceGroup ----

st_SideFaceGroup::st_SideFaceGroup(double dAxisRadiusTol, double dTol, AX_ELEMENT* pzFace, const st_AxisData& zAxis)
{
    KXU_GUARD("st_SideFaceGroup::st_SideFaceGroup", [&] { Initialize(dAxisRadiusTol, dTol, pzFace, zAxis); });
}

st_SideFaceGroup::~st_SideFaceGroup() = default;

void st_SideFaceGroup::Initialize(double dAxisRadiusTol, double dTol, AX_ELEMENT* pzFace, const st_AxisData& zAxis)
{
    KXU_GUARD("st_SideFaceGroup::Initialize", [&] {
        KXU_CHECK(pzFace != 0);
        NF_SURFACE* pzNbf = nullptr;
        ST_BOSS_CALL("ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf));
        int iKind = 0;
        ST_BOSS_CALL("ac_GetNbfType", ac_GetNbfType(pzNbf, &iKind));
        m_uSurfaceKind = static_cast<uint32_t>(iKind);
        if (iKind == 5)
            InitializeTorusInfo(pzFace, pzNbf);

        AX_ELEMENT* pzLoop = nullptr;
        ST_BOSS_CALL("ax_GetFaceFirstOuterLoop", ax_GetFaceFirstOuterLoop(pzFace, &pzLoop));
        st_LoopSamples zSamples;
        ST_BOSS_CALL("ax_CollectSamplePointsOnLoop", ax_CollectSamplePointsOnLoop(pzLoop, &zSamples.n, &zSamples.ad));

        // Reversed infinities let the first sample set both ends. An empty sample list leaves them
        // so, passes the height test below and is then rejected because no point lies off the
        // axis.
        m_dBottom = kInf;
        m_dTop = -kInf;
        std::vector<double> vAngle;
        vAngle.reserve(static_cast<size_t>(std::max(zSamples.n, 0)));
        bool bOffAxis = false;
        for (int i = 0; i < zSamples.n; ++i) {
            double dAxial = 0.0, dRadius = 0.0, dAngle = 0.0;
            zAxis.GetCylindricalCoord(dTol, zSamples.ad + 3 * i, &dAxial, &dRadius, &dAngle);
            // The radius is taken together with the height, from the first sample that reaches the
            // extreme; later samples at the same height do not replace it.
            if (dAxial < m_dBottom) {
                m_dBottom = dAxial;
                m_dBottomRadius = dRadius;
            }
            if (dAxial > m_dTop) {
                m_dTop = dAxial;
                m_dTopRadius = dRadius;
            }
            // Close to the axis a tiny shift swings the angle widely, so these samples are marked
            // -1 instead of being allowed to stretch the range.
            if (dAxisRadiusTol > dRadius) {
                vAngle.push_back(-1.0);
            } else {
                vAngle.push_back(dAngle);
                bOffAxis = true;
            }
        }
        // A face with no height has no side profile: its bottom and top would be one level with
        // arbitrary radii. It is refused by throwing, so callers must expect this for flat faces
        // across the axis.
        if (dTol > std::fabs(m_dTop - m_dBottom))
            throw KxuRuntimeError("planar face (vertical to axis)", __FILE__, __LINE__);

        // Where the loop leaves the axis: at most once, or the angles of the
        // two stretches between cannot be told apart.
        const size_t n = vAngle.size();
        size_t nEntry = 0, iEntry = 0;
        // The loop is closed, so the first sample is compared with the last. Angles of -1, -1,
        // 0.2, 0.4 have one entry, at index 2.
        for (size_t i = 0; i < n; ++i) {
            const double dPrev = vAngle[i == 0 ? n - 1 : i - 1];
            if (dPrev < -dTol && vAngle[i] > -dTol) {
                ++nEntry;
                iEntry = i;
            }
        }
        if (nEntry > 1 || !bOffAxis)
            throw KxuRuntimeError("degenerate loop on the axis", __FILE__, __LINE__);
        // Brings the stretch off the axis to the front as one piece, here 0.2, 0.4, -1, -1. With
        // no entry iEntry is 0 and the order stays.
        std::rotate(vAngle.begin(), vAngle.begin() + static_cast<std::ptrdiff_t>(iEntry), vAngle.end());

        double dOffset = 0.0, dMin = kInf, dMax = -kInf;
        for (size_t i = 0; i < n; ++i) {
            // After the rotation, the first marker ends the useful samples.
            if (vAngle[i] < dTol - 1.0)
                break;
            if (i > 0) {
                const double dJump = vAngle[i] - vAngle[i - 1];
                // A jump of more than half a turn between neighbours is read as a crossing of 0,
                // and the offset carries the count of turns onward. From 6.2 to 0.1 the jump is
                // -6.1, so 0.1 becomes 6.383 and the range stays short instead of covering nearly
                // the full circle. This needs samples less than half a turn apart.
                if (dJump > kPi)
                    dOffset -= kTwoPi;
                else if (dJump < -kPi)
                    dOffset += kTwoPi;
            }
            dMin = std::min(dMin, vAngle[i] + dOffset);
            dMax = std::max(dMax, vAngle[i] + dOffset);
        }
        st_AddAngleRange(m_zAngleRanges, dTol, dMin, dMax);
        m_zFaces.insert(pzFace);

        // Counted for surface kind 3 only; radii within dTol of each other count neither way.
        // Merge adds these counts up.
        if (iKind == 3) {
            if (m_dTopRadius > dTol + m_dBottomRadius)
                m_iWideningCount = 1;
            else if (m_dBottomRadius > dTol + m_dTopRadius)
                m_iNarrowingCount = 1;
        }
    });
}

void st_SideFaceGroup::InitializeTorusInfo(AX_ELEMENT* pzFace, NF_SURFACE* pzNbf)
{
    KXU_GUARD("st_SideFaceGroup::InitializeTorusInfo", [&] {
        int iNormal = -1;
        ST_BOSS_CALL("ac_GetNbfNormalDirection", ac_GetNbfNormalDirection(pzNbf, &iNormal));
        if (iNormal == 0)
            m_iTorusSense = -1;
        else if (iNormal == 1)
            m_iTorusSense = 1;
        AX_ELEMENT* pzTFace = nullptr;
        ST_BOSS_CALL("ax_GetFaceFirstTFace", ax_GetFaceFirstTFace(pzFace, &pzTFace));
        KXU_CHECK(pzTFace != 0);
        int iDir = 0;
        ST_BOSS_CALL("ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &iDir));
        // The surface normal and the use of the surface by the face are independent, so a reversed
        // face flips the sense. Normal 0 gives -1, and with direction -1 the result is 1.
        if (iDir == -1)
            m_iTorusSense = -m_iTorusSense;
        NF_TORUS* pzTorus = nullptr;
        ST_BOSS_CALL("ac_GetNbfTorus", ac_GetNbfTorus(pzNbf, &pzTorus));
        ST_BOSS_CALL("ac_GetTorusMajorRadius", ac_GetTorusMajorRadius(pzTorus, &m_dMajorRadius));
        ST_BOSS_CALL("ac_GetTorusMinorRadius", ac_GetTorusMinorRadius(pzTorus, &m_dMinorRadius));
    });
}

double st_SideFaceGroup::CalcTaperAngle() const
{
    return st_TaperOf(m_dTop - m_dBottom, m_dTopRadius - m_dBottomRadius);
}

bool st_SideFaceGroup::IsChamferBetween(double dMinAngleDeg, double dLengthLimit, int iSense,
                                        const st_SideFaceGroup* pzLower, const st_SideFaceGroup* pzUpper) const
{
    // For a torus the sense alone decides; length, angle and neighbours are not looked at.
    if (m_uSurfaceKind == 5)
        return iSense == 0 || iSense == m_iTorusSense;
    // The size is the straight line between the profile ends, so a step of 3 by 4 needs a limit of
    // at least 5.
    if (dLengthLimit < std::hypot(m_dTopRadius - m_dBottomRadius, m_dTop - m_dBottom))
        return false;
    const double g = CalcTaperAngle();
    if (dMinAngleDeg > g * kDegPerRad)
        return false;
    return st_TaperFitsBetween(g, iSense, pzLower, pzUpper);
}

bool st_SideFaceGroup::IsChamfer(const double adTol[3], double dMinAngleDeg, double dLengthLimit, int iSense) const
{
    if (m_uSurfaceKind == 5)
        return iSense == 0 || iSense == m_iTorusSense;
    if (dLengthLimit < std::hypot(m_dTopRadius - m_dBottomRadius, m_dTop - m_dBottom))
        return false;
    if (dMinAngleDeg > CalcTaperAngle() * kDegPerRad)
        return false;
    // Here the sense comes from the faces themselves instead of from neighbouring groups. Every
    // face must pass, and one of the wrong convexity refuses the whole group.
    for (AX_ELEMENT* pzFace : m_zFaces) {
        int iConvex = 0;
        if (st_CheckChamferType(adTol, dLengthLimit, pzFace, nullptr, nullptr, &iConvex) != 1)
            return false;
        if (iSense != 0 && iConvex != iSense)
            return false;
    }
    return true;
}

bool st_SideFaceGroup::CanMerge(double dDistTol, double dAngleTol, double dComplementAngleDeg,
                                const st_SideFaceGroup& zOther) const
{
    const bool bTorus = m_uSurfaceKind == 5, bOtherTorus = zOther.m_uSurfaceKind == 5;
    if (bTorus != bOtherTorus)
        return false;
    const double a = dDistTol;
    const double rB = std::hypot(m_dBottom - zOther.m_dBottom, m_dBottomRadius - zOther.m_dBottomRadius);
    const double rT = std::hypot(m_dTop - zOther.m_dTop, m_dTopRadius - zOther.m_dTopRadius);
    // Both ends coincide, so the profiles are the same. For a torus the ends do not fix the shape,
    // hence the extra look at the major radius.
    if (a > rB && a > rT)
        return !bTorus || std::fabs(m_dMajorRadius - zOther.m_dMajorRadius) < a;
    // Neither end coincides. The groups can still be parts of one surface cut unevenly, but only
    // if they are of one kind, overlap in height, complement each other in angle and are
    // connected.
    if (a < rB && a < rT) {
        if (m_uSurfaceKind != zOther.m_uSurfaceKind || (bTorus && m_iTorusSense != zOther.m_iTorusSense))
            return false;
        // Requires an overlap of at least the tolerance. Groups at 0 to 5 and 5 to 10 with a
        // tolerance of 0.01 fail, as 5.01 exceeds 5, so stacked groups stay separate.
        if (m_dBottom + a > zOther.m_dTop || zOther.m_dBottom + a > m_dTop)
            return false;
        return st_IsAngleRangeCompolementEachOther(dComplementAngleDeg, m_zAngleRanges, zOther.m_zAngleRanges) &&
               st_IsConnectedFaceSets(m_zFaces, zOther.m_zFaces);
    }
    // One end coincides, so it remains to see whether the slopes agree. The test is the sideways
    // drift over the shorter profile, not the angle itself: (10, 1) against (5, 0) drifts by
    // 0.4975, and the groups merge only if the tolerance is larger.
    if (!bTorus) {
        const double p[3] = {m_dTop - m_dBottom, m_dTopRadius - m_dBottomRadius, 0.0};
        const double q[3] = {zOther.m_dTop - zOther.m_dBottom, zOther.m_dTopRadius - zOther.m_dBottomRadius, 0.0};
        const double dLen = std::min(std::sqrt(st_Dot(p, p)), std::sqrt(st_Dot(q, q)));
        return a > std::sin(hxVecAng(dAngleTol, p, q)) * dLen;
    }
    if (std::hypot(m_dMinorRadius - zOther.m_dMinorRadius, m_dMajorRadius - zOther.m_dMajorRadius) > a ||
        m_iTorusSense != zOther.m_iTorusSense)
        return false;
    // Inside (-1) or outside (+1) the major circle, judged by the end farther
    // from it, both against this group's major radius.
    const auto st_Side = [&](const st_SideFaceGroup& g) {
        // With a major radius of 10, ends at 10 and 12 give 1, and ends at 8 and 10 give -1.
        // Without this, two halves of one torus on either side of the major circle would pass as
        // the same profile.
        const double b = g.m_dBottomRadius - m_dMajorRadius, t = g.m_dTopRadius - m_dMajorRadius;
        const double v = std::fabs(b) >= std::fabs(t) ? b : t;
        return v > a ? 1 : (v < -a ? -1 : 0);
    };
    return st_Side(*this) == st_Side(zOther);
}

bool st_SideFaceGroup::Merge(double dDistTol, double dAngleTol, double dComplementAngleDeg,
                             const st_SideFaceGroup& zOther)
{
    if (!CanMerge(dDistTol, dAngleTol, dComplementAngleDeg, zOther))
        return false;
    // Each radius moves together with its height, or the taper would mix ends of different groups.
    // The surface kind and torus data stay those of this group.
    if (zOther.m_dBottom < m_dBottom) {
        m_dBottom = zOther.m_dBottom;
        m_dBottomRadius = zOther.m_dBottomRadius;
    }
    if (zOther.m_dTop > m_dTop) {
        m_dTop = zOther.m_dTop;
        m_dTopRadius = zOther.m_dTopRadius;
    }
    m_zAngleRanges.insert(zOther.m_zAngleRanges.begin(), zOther.m_zAngleRanges.end());
    m_zFaces.insert(zOther.m_zFaces.begin(), zOther.m_zFaces.end());
    m_iNarrowingCount += zOther.m_iNarrowingCount;
    m_iWideningCount += zOther.m_iWideningCount;
    return true;
}

// ---- st_OuterStepInfo ----

st_OuterStepInfo::st_OuterStepInfo(const st_SideFaceGroup& zGroup) : m_vSideGroups{zGroup}
{
    // m_zStepFaces mirrors the faces of the side groups at construction; nothing here updates it
    // if a group changes later.
    m_zStepFaces = zGroup.m_zFaces;
}

st_OuterStepInfo::st_OuterStepInfo(const st_SideFaceGroupList& zGroups) : m_vSideGroups(zGroups.begin(), zGroups.end())
{
    for (const st_SideFaceGroup& zGroup : zGroups)
        m_zStepFaces.insert(zGroup.m_zFaces.begin(), zGroup.m_zFaces.end());
}

st_OuterStepInfo::st_OuterStepInfo(st_OuterStepInfo&& zOther) noexcept
    : m_vSideGroups(std::move(zOther.m_vSideGroups)), m_zStepFaces(std::move(zOther.m_zStepFaces)),
      m_zRootFringeFaces(std::move(zOther.m_zRootFringeFaces)), m_zTipFringeFaces(std::move(zOther.m_zTipFringeFaces)),
      m_zTopFaces(std::move(zOther.m_zTopFaces)), m_dRootRadius(zOther.m_dRootRadius),
      m_dRootCoord(zOther.m_dRootCoord), m_dTopRadius(zOther.m_dTopRadius), m_dTopCoord(zOther.m_dTopCoord)
{
    // A moved-from standard container has unspecified contents, so clearing makes the source
    // reliably empty. Its radii and coordinates keep their values.
    zOther.m_vSideGroups.clear();
    zOther.m_zStepFaces.clear();
    zOther.m_zRootFringeFaces.clear();
    zOther.m_zTipFringeFaces.clear();
    zOther.m_zTopFaces.clear();
}

bool st_OuterStepInfo::IsChamferBetween(double dMinAngleDeg, double dLengthLimit, int iSense,
                                        const st_SideFaceGroup* pzLower, const st_SideFaceGroup* pzUpper) const
{
    // std::all_of is true for an empty list, so a step without groups returns here and never
    // reaches front() and back().
    const bool bAllTorusOfSense =
        std::all_of(m_vSideGroups.begin(), m_vSideGroups.end(), [&](const st_SideFaceGroup& g) {
            return g.m_uSurfaceKind == 5 && g.m_iTorusSense == iSense;
        });
    if (bAllTorusOfSense)
        return true;
    // Takes the groups to be ordered from bottom to top. The step is then judged as one straight
    // line from the first bottom to the last top, whatever the groups between do.
    const st_SideFaceGroup& zFirst = m_vSideGroups.front();
    const st_SideFaceGroup& zLast = m_vSideGroups.back();
    const double dAxial = zLast.m_dTop - zFirst.m_dBottom;
    const double dRadial = zLast.m_dTopRadius - zFirst.m_dBottomRadius;
    if (dLengthLimit < std::hypot(dAxial, dRadial))
        return false;
    const double g = st_TaperOf(dAxial, dRadial);
    if (dMinAngleDeg > g * kDegPerRad)
        return false;
    return st_TaperFitsBetween(g, iSense, pzLower, pzUpper);
}

// ---- st_AutoRestorSimpConvexFlag ----

st_AutoRestorSimpConvexFlag::st_AutoRestorSimpConvexFlag(uint32_t uConvex) : m_uSaved(0)
{
    KXU_GUARD("st_AutoRestorSimpConvexFlag::st_AutoRestorSimpConvexFlag", [&] {
        // Checked before the flag is touched. A throwing constructor never runs the destructor, so
        // a bad value leaves the flag as it was; a negative argument arrives as a large unsigned
        // number and is refused too.
        if (!(uConvex < 3))
            throw KxuRuntimeError("fConvex >= 0 && fConvex < 3", __FILE__, __LINE__);
        m_uSaved = static_cast<uint32_t>(sp_GetSimpConvexFlag());
        sp_SetSimpConvexFlag(static_cast<int>(uConvex));
    });
}

st_AutoRestorSimpConvexFlag::~st_AutoRestorSimpConvexFlag()
{
    // Nested guards unwind in reverse order, so each puts back the value its outer guard had set.
    sp_SetSimpConvexFlag(static_cast<int>(m_uSaved));
}

} // namespace vuq_private_sp_CheckBoss_cpp
