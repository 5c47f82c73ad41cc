/*
 * Turns the UV curves of an STEdge into polylines and tests whether stretches of boundary face
 * each other across a narrow gap. Meshing a 3D curve yields points and parameters; tangents come
 * from the curve at those parameters and normals from the face, index for index.
 * PolylineData4SliverRegionCheck cuts such a polyline into segments, and SLoopSegmentIterator
 * walks them circularly through a loop that must stay unchanged meanwhile, since it holds a
 * pointer and indices. The pair tests compare two segments by a mid line or by projection, and
 * st_FindSuccessivePairSegment chains the mid-line test over two whole polylines.
 */
#include "vuq_sbrep/st_SliverPolyline.h"
#include "vuq_sbrep/st_SbrepVec3.h"

#include "vuq_sbrep/ax_CalcSTEdgeLength.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_GetNbcTerminalDirByPassPoint.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace sbvec;

// Below this angle two segments do not run opposite enough to pair (144
// degrees).
constexpr double ST_PAIR_MIN_ANGLE = 0.8 * M_PI;
// The part of a segment's projection that its partner must cover.
constexpr double ST_PAIR_COVER_RATIO = 0.45;
// The ratio threshold of the runs of successive pairs.
constexpr double ST_RUN_RATIO = 0.005;

// CreatePolyline hands the array to the curve evaluation and uses the single value as the distance
// at or below which mesh points coincide.
void st_ReadTolerances(double adTol[3], double* pdTol0)
{
    AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
    AX_SBREP_CALL("ax_GetTolByIndex", ax_GetTolByIndex(0, pdTol0));
}

// Relies on the box starting inverted (+inf minima, -inf maxima), so the first point sets both
// halves and no separate first case is needed.
void st_ExtendBox(std::array<double, 6>* padBox, const StVec3& p)
{
    for (int k = 0; k < 3; ++k) {
        (*padBox)[k] = std::min((*padBox)[k], p[k]);
        (*padBox)[k + 3] = std::max((*padBox)[k + 3], p[k]);
    }
}

} // namespace

// ---- PolylineData ----

PolylineData::PolylineData()
    : m_adBox{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}
{
}

// Delegating to the default constructor first gives the inverted box that CreatePolyline extends
// but does not reset.
PolylineData::PolylineData(double dStep, AX_ELEMENT* pzUvc, int eDir, bool bDensify) : PolylineData()
{
    KXU_GUARD("PolylineData::PolylineData", [&] {
        KXU_CHECK(pzUvc != 0);
        NW_CURVE* pzNbc = nullptr;
        AX_SBREP_CALL("ax_GetUvc3DCurveGeometryPtr", ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzNbc));
        KXU_CHECK(pzNbc != 0);
        std::vector<double> vParam;
        CreatePolyline(dStep, pzNbc, eDir, bDensify, &vParam);
        m_vParam = vParam;
        // Must follow the polyline: one normal is computed per final parameter, extra points and
        // reversal included.
        CalcFaceNormalVector(pzUvc, pzNbc, m_vParam);
    });
}

PolylineData::PolylineData(double dStep, NW_CURVE* pzNbc, const StVec3& adNormal, int eDir, bool bDensify)
    : PolylineData()
{
    KXU_GUARD("PolylineData::PolylineData", [&] {
        KXU_CHECK(pzNbc != 0);
        CreatePolyline(dStep, pzNbc, eDir, bDensify, &m_vParam);
        // Sized from the points just created, so this too has to come after CreatePolyline.
        m_vNormal.assign(m_vPoint.size(), adNormal);
    });
}

PolylineData::PolylineData(double dStep, NW_CURVE* pzNbc, int eDir, bool bDensify)
    : PolylineData(dStep, pzNbc, StVec3{0.0, 0.0, 0.0}, eDir, bDensify)
{
}

// Builds parameters, points, tangents and the box in four steps: mesh, drop coincident points,
// subdivide the chords, then reverse if asked and evaluate tangents. Normals are left to the
// constructors.
void PolylineData::CreatePolyline(double dStep, NW_CURVE* pzNbc, int eDir, bool bDensify,
                                  std::vector<double>* pvParam)
{
    KXU_GUARD("PolylineData::CreatePolyline", [&] {
        KXU_CHECK(pvParam != 0);
        // A step of 0, below 0 or NaN would ask for endless extra points.
        KXU_CHECK(dStep > 0);
        KXU_CHECK(eDir == 1 || eDir == -1);
        double adTol[3] = {};
        double dTol0 = 0.0;
        st_ReadTolerances(adTol, &dTol0);

        // The first mesh tolerance grows with the model's own tolerance instead of being an
        // absolute length.
        const double adMeshTol[2] = {5.0 * dTol0, 5.0};
        int nMesh = 0;
        st_SbrepBlock<double> zMeshPoint;
        st_SbrepBlock<double> zMeshParam;
        AX_SBREP_CALL("ax_CreateMeshForCurve",
                      ax_CreateMeshForCurve(adMeshTol, pzNbc, &nMesh, zMeshPoint.Out(), zMeshParam.Out()));
        // A polyline needs both ends of the curve.
        if (nMesh < 2 || zMeshPoint.Get() == nullptr || zMeshParam.Get() == nullptr)
            AX_RAISE("ax_CreateMeshForCurve");
        // Mesh points arrive as a flat array of x, y, z triples, so point 2 sits at indices 6 to
        // 8.
        auto MeshPoint = [&](int i) {
            return StVec3{zMeshPoint[3 * i], zMeshPoint[3 * i + 1], zMeshPoint[3 * i + 2]};
        };

        // Coincident mesh points go; the last kept one becomes the mesh's end.
        std::vector<StVec3> vKept{MeshPoint(0)};
        std::vector<double> vKeptParam{zMeshParam[0]};
        // Each point is compared with the last kept one, not with its mesh neighbour, so a chain
        // of tiny steps still yields a point once it has moved more than the tolerance.
        for (int i = 1; i < nMesh; ++i) {
            if (Norm(Sub(MeshPoint(i), vKept.back())) > dTol0) {
                vKept.push_back(MeshPoint(i));
                vKeptParam.push_back(zMeshParam[i]);
            }
        }
        // The whole mesh stayed within tolerance of its start. The end is added anyway, because a
        // polyline needs two points to have a segment.
        if (vKept.size() == 1) {
            vKept.push_back(MeshPoint(nMesh - 1));
            vKeptParam.push_back(zMeshParam[nMesh - 1]);
        } else {
            // The end was either kept or lies within tolerance of the last kept point, so this
            // shifts that point by no more than the tolerance. With tolerance 0.01, points at 0,
            // 1, 2 and 2.005 become 0, 1 and 2.005.
            vKept.back() = MeshPoint(nMesh - 1);
            vKeptParam.back() = zMeshParam[nMesh - 1];
        }

        std::vector<double> vParam;
        m_vPoint.clear();
        for (size_t k = 0; k < vKept.size(); ++k) {
            m_vPoint.push_back(vKept[k]);
            vParam.push_back(vKeptParam[k]);
            // Extending by the kept points is enough, since the extra points lie on the chords
            // between them.
            st_ExtendBox(&m_adBox, vKept[k]);
            if (!bDensify || k + 1 == vKept.size())
                continue;
            // A chord of length 10 with step 3 gives floor(3.33 + 1) = 4 parts of 2.5, hence three
            // extra points. An infinite step gives one part and none. Unless capped, the parts
            // come out shorter than the step, even when the length is an exact multiple of it.
            const StVec3 d = Sub(vKept[k + 1], vKept[k]);
            // Counted in double: a huge ratio is capped, never overflows.
            const double dM = std::floor(Norm(d) / dStep + 1.0);
            const int m = static_cast<int>(dM < ST_SLIVER_MAX_SUBDIVISION ? dM : ST_SLIVER_MAX_SUBDIVISION);
            // Parameters are spread evenly over the chord like the points. An extra point
            // therefore lies on the chord, not necessarily on the curve at its parameter.
            const double dDeltaT = (vKeptParam[k + 1] - vKeptParam[k]) / m;
            for (int j = 1; j < m; ++j) {
                m_vPoint.push_back(Add(vKept[k], Scale(d, static_cast<double>(j) / m)));
                vParam.push_back(vParam.back() + dDeltaT);
            }
        }
        // Both sequences are reversed together and before the tangents are evaluated, so index k
        // keeps meaning the same position. The parameter values themselves stay those of the curve
        // and then run the other way.
        if (eDir == -1) {
            std::reverse(m_vPoint.begin(), m_vPoint.end());
            std::reverse(vParam.begin(), vParam.end());
        }

        m_vTangent.clear();
        const size_t n = vParam.size();
        for (size_t k = 0; k < n; ++k) {
            StVec3 adPoint{};
            StVec3 adFirst{};
            AX_SBREP_CALL("ax_gtptvc", ax_gtptvc(adTol, 1, vParam[k], pzNbc, adPoint.data(), adFirst.data(), nullptr));
            // A vanishing derivative gives no direction, so at the two ends a terminal direction
            // replaces it. Inside the curve a short tangent is kept, and the mid-line pair test
            // then rejects the segments that use it.
            if ((k == 0 || k + 1 == n) && Norm(adFirst) < adTol[1]) {
                // The end's point lies on the curve's start (1) or end (2).
                const bool bFirst = k == 0;
                // The polyline's first point is the curve's start only when both run the same way:
                // with eDir -1, k == 0 selects 2 and the last point selects 1.
                const int eTerm = (bFirst == (eDir == 1)) ? 1 : 2;
                AX_SBREP_CALL("gm_GetNbcTerminalDirByPassPoint",
                              gm_GetNbcTerminalDirByPassPoint(adTol, dTol0, 10.0 * dTol0, pzNbc, eTerm,
                                                              adFirst.data(), nullptr, nullptr, nullptr));
            }
            // Negated for a reversed polyline so that the tangent points along the walk, as the
            // segments do.
            m_vTangent.push_back(eDir == -1 ? Scale(adFirst, -1.0) : adFirst);
        }
        *pvParam = vParam;
    });
}

// Appends without clearing, so it may run only once per object; a second call would leave more
// normals than points.
void PolylineData::CalcFaceNormalVector(AX_ELEMENT* pzUvc, NW_CURVE*, const std::vector<double>& vParam)
{
    KXU_GUARD("PolylineData::CalcFaceNormalVector", [&] {
        for (double t : vParam) {
            StVec3 adNormal{};
            AX_SBREP_CALL("ax_GetFaceNormalVectorFromUvcAnd3DNbcParam",
                          ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(pzUvc, t, adNormal.data()));
            m_vNormal.push_back(adNormal);
        }
    });
}

// ---- PolylineData4SliverRegionCheck ----

PolylineData4SliverRegionCheck::PolylineData4SliverRegionCheck(double dStep, AX_ELEMENT* pzUvc, int eDir,
                                                               bool bDensify)
    : PolylineData(dStep, pzUvc, eDir, bDensify), m_pzUvc(pzUvc)
{
}

PolylineData4SliverRegionCheck::PolylineData4SliverRegionCheck() : m_bDegenerate(true) {}

// The placeholder counts as one segment so that a walk can stop on it like on any other container.
int PolylineData4SliverRegionCheck::NumSegments() const
{
    return m_bDegenerate ? 1 : static_cast<int>(m_vPoint.size()) - 1;
}

PolylineSegment PolylineData4SliverRegionCheck::GetSegment(int i) const
{
    PolylineSegment z;
    // The index is not looked at for the placeholder, whose sequences are empty.
    if (m_bDegenerate) {
        z.bDegenerate = true;
        return z;
    }
    // Checked before the cast, which would turn -1 into a huge unsigned index.
    KXU_CHECK(i >= 0);
    const size_t k = static_cast<size_t>(i);
    z.t0 = m_vParam.at(k);
    z.t1 = m_vParam.at(k + 1);
    z.p0 = m_vPoint.at(k);
    z.p1 = m_vPoint.at(k + 1);
    z.tangent0 = m_vTangent.at(k);
    z.tangent1 = m_vTangent.at(k + 1);
    // The mean is not scaled back to unit length. The pair tests use only the sign of products
    // built from it, so its length does not matter there.
    z.normal = Scale(Add(m_vNormal.at(k), m_vNormal.at(k + 1)), 0.5);
    return z;
}

// ---- SLoopSegmentIterator ----

SLoopSegmentIterator::SLoopSegmentIterator(const SLoopPolyline* pzSLoopPolyline) : m_pzLoop(pzSLoopPolyline)
{
    KXU_CHECK(pzSLoopPolyline != 0);
    KXU_CHECK(!pzSLoopPolyline->empty());
    // Only the first STEdge is checked here; an empty container list further on raises when the
    // walk reaches it.
    KXU_CHECK(!pzSLoopPolyline->front().vContainer.empty());
}

const STEdgePolyline& SLoopSegmentIterator::CurrentSTEdge() const { return (*m_pzLoop)[m_iSTEdge]; }

const PolylineData4SliverRegionCheck* SLoopSegmentIterator::Container() const
{
    const std::vector<PolylineData4SliverRegionCheck>& v = CurrentSTEdge().vContainer;
    return m_iContainer < v.size() ? &v[m_iContainer] : nullptr;
}

PolylineSegment SLoopSegmentIterator::Segment() const
{
    const PolylineData4SliverRegionCheck* pzContainer = Container();
    KXU_CHECK(pzContainer != 0);
    return pzContainer->GetSegment(m_iIndex);
}

// The one place that changes container. The position is stored before it is checked, so after a
// raise the iterator already points at the invalid place.
void SLoopSegmentIterator::ToContainer(size_t iSTEdge, size_t iContainer, bool bLast)
{
    m_iSTEdge = iSTEdge;
    m_iContainer = iContainer;
    const PolylineData4SliverRegionCheck* pzContainer = Container();
    KXU_CHECK(pzContainer != 0);
    m_iIndex = bLast ? pzContainer->NumSegments() - 1 : 0;
}

// Wraps at the end of the loop and reports no end, so a caller has to compare with its starting
// position to stop.
SLoopSegmentIterator& SLoopSegmentIterator::Next()
{
    const PolylineData4SliverRegionCheck* pzContainer = Container();
    KXU_CHECK(pzContainer != 0);
    KXU_CHECK(m_iIndex != s_iEnd);
    if (m_iIndex + 1 < pzContainer->NumSegments()) {
        ++m_iIndex;
        return *this;
    }
    return SkipContainer();
}

SLoopSegmentIterator& SLoopSegmentIterator::Previous()
{
    KXU_CHECK(Container() != 0);
    if (m_iIndex > 0) {
        --m_iIndex;
        return *this;
    }
    if (m_iContainer > 0) {
        ToContainer(m_iSTEdge, m_iContainer - 1, true);
        return *this;
    }
    // The size is added before subtracting 1 because the index is unsigned: from STEdge 0 of 4, (0
    // + 4 - 1) % 4 = 3.
    const size_t iSTEdge = (m_iSTEdge + m_pzLoop->size() - 1) % m_pzLoop->size();
    const size_t nContainer = (*m_pzLoop)[iSTEdge].vContainer.size();
    // Needed before nContainer - 1, which would wrap around for an empty list.
    KXU_CHECK(nContainer != 0);
    ToContainer(iSTEdge, nContainer - 1, true);
    return *this;
}

// One move to the next container: the walk ends after at most one circuit
// even when the loop holds a single container.
SLoopSegmentIterator& SLoopSegmentIterator::SkipContainer()
{
    KXU_CHECK(Container() != 0);
    if (m_iContainer + 1 < CurrentSTEdge().vContainer.size())
        ToContainer(m_iSTEdge, m_iContainer + 1, false);
    else
        ToContainer((m_iSTEdge + 1) % m_pzLoop->size(), 0, false);
    return *this;
}

// ---- STEdges as polylines ----

namespace {

// The STEdge's usable UV curves and the direction of each polyline: along
// the curve when the STEdge uses the UV curve as the UV curve runs.
// bStrict raises on a failed degenerate-flag read.
std::vector<std::pair<AX_ELEMENT*, int>> st_UsableUvcs(AX_ELEMENT* pzSTEdge, bool bStrict)
{
    st_SbrepBlock<AX_ELEMENT*> zUvc;
    st_SbrepBlock<int> zDir;
    int n = 0;
    AX_SBREP_CALL("ax_GetSTEdgeAllUVCrvWithDirection",
                  ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &n, zUvc.Out(), zDir.Out()));
    std::vector<std::pair<AX_ELEMENT*, int>> v;
    // Missing arrays end the loop at once, giving an empty list rather than an error.
    for (int i = 0; i < n && zUvc.Get() != nullptr && zDir.Get() != nullptr; ++i) {
        // Starts at a value other than 1, so in the lenient mode a failed read that leaves it
        // untouched keeps the curve as usable.
        int iDegen = -1;
        const int iRc = ax_GetUvcCurveDegenFlag(zUvc[i], &iDegen);
        if (bStrict && iRc != 0)
            AX_RAISE("ax_GetUvcCurveDegenFlag");
        if (iDegen == 1)
            continue;
        int iUvcDir = 0;
        AX_SBREP_CALL("ax_GetUvcDirectionFlag", ax_GetUvcDirectionFlag(zUvc[i], &iUvcDir));
        NW_CURVE* pzNbc = nullptr;
        AX_SBREP_CALL("ax_GetUvc3DCurveGeometryPtr", ax_GetUvc3DCurveGeometryPtr(zUvc[i], &pzNbc));
        // Equal flags give 1 and differing flags -1; this becomes the eDir of the polyline.
        v.emplace_back(zUvc[i], zDir[i] == iUvcDir ? 1 : -1);
    }
    return v;
}

} // namespace

// The tolerance and step arguments are ignored: the polylines have an infinite step and no
// densifying, so they hold just the kept mesh points.
void st_GetPolylineFromSTEdge(const double[3], double, AX_ELEMENT* pzSTEdge,
                              std::vector<PolylineData4SliverRegionCheck>* pvPolyline)
{
    KXU_GUARD("st_GetPolylineFromSTEdge", [&] {
        KXU_CHECK(pvPolyline != 0);
        const size_t nBefore = pvPolyline->size();
        for (const auto& z : st_UsableUvcs(pzSTEdge, false))
            pvPolyline->emplace_back(std::numeric_limits<double>::infinity(), z.first, z.second, false);
        // Compared with the size on entry, because the vector may already hold polylines of other
        // STEdges. The placeholder gives each STEdge at least one container, which the loop
        // iterator requires.
        if (pvPolyline->size() == nBefore)
            pvPolyline->emplace_back();
    });
}

void st_GetSTEdgePolylineData(double dStep, AX_ELEMENT* pzSTEdge, std::vector<PolylineData>* pvPolylineData)
{
    KXU_GUARD("st_GetSTEdgePolylineData", [&] {
        KXU_CHECK(pzSTEdge != 0);
        KXU_CHECK(pvPolylineData != 0);
        double adTol[3] = {};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        // Strict, unlike st_GetPolylineFromSTEdge: an unreadable degenerate flag raises here, and
        // an STEdge with no usable curve appends nothing.
        for (const auto& z : st_UsableUvcs(pzSTEdge, true))
            pvPolylineData->emplace_back(dStep, z.first, z.second, true);
    });
}

void st_GetSFaceAllSTEdge(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>* pvSTEdge)
{
    KXU_GUARD("st_GetSFaceAllSTEdge", [&] {
        KXU_CHECK(pzSFace != 0);
        KXU_CHECK(pvSTEdge != 0);
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        AX_SBREP_CALL("ax_CollectAllSTEdgeInSFace", ax_CollectAllSTEdgeInSFace(pzSFace, zSTEdge.Count(), zSTEdge.Out()));
        pvSTEdge->insert(pvSTEdge->end(), zSTEdge.Get(), zSTEdge.Get() + zSTEdge.Size());
    });
}

double st_GetSTEdgeLength(AX_ELEMENT* pzSTEdge)
{
    return KXU_GUARD("st_GetSTEdgeLength", [&] {
        double adTol[3] = {};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        double dLength = 0.0;
        AX_SBREP_CALL("ax_CalculateCurveLengthByPassPoints", ax_CalcSTEdgeLength(adTol, pzSTEdge, &dLength));
        return dLength;
    });
}

// Projects the point on the segment's line and clamps to the ends. For a segment from (0,0,0) to
// (4,0,0), the point (1,2,0) gives 4 / 16 = 0.25 and distance 2, while (6,0,0) gives 1.5, clamped
// to 1, also at distance 2.
double st_GetNearestParamOnSegmentFromPoint(double dTol, const PolylineSegment& zSegment, const StVec3& adPoint,
                                            double* pdDist, double* adNearestPoint)
{
    return KXU_GUARD("st_GetNearestParamOnSegmentFromPoint", [&] {
        KXU_CHECK(pdDist != 0);
        KXU_CHECK(adNearestPoint != 0);
        const StVec3 d = Sub(zSegment.p1, zSegment.p0);
        const double dLen = Norm(d);
        double t = 0.0;
        // Also keeps the division away from a zero length; a shorter segment is treated as the
        // point p0.
        if (dLen >= dTol)
            t = std::clamp(Dot(Sub(adPoint, zSegment.p0), d) / (dLen * dLen), 0.0, 1.0);
        const StVec3 adNearest = Add(zSegment.p0, Scale(d, t));
        std::copy(adNearest.begin(), adNearest.end(), adNearestPoint);
        *pdDist = Norm(Sub(adPoint, adNearest));
        return t;
    });
}

// ---- Pair tests ----

bool st_CalcMidLineBetween2Segments(const double adTol[3], const StVec3& adP0, const StVec3& adP1,
                                    const StVec3& adP2, const StVec3& adP3, StVec3* padMidPoint, StVec3* padMidDir)
{
    // Finds a point on a rung, the line joining the facing ends of the two segments, and takes the
    // bisector of the two directions as the line's direction.
    return KXU_GUARD_RC("st_CalcMidLineBetween2Segments", false, [&] {
        KXU_CHECK(padMidPoint != 0);
        KXU_CHECK(padMidDir != 0);
        const double dTol = adTol[1];
        StVec3 u0{}, u1{};
        if (!Unit(dTol, Sub(adP2, adP0), &u0) || !Unit(dTol, Sub(adP3, adP1), &u1))
            return false;
        bool bFound = false;
        // The second rung is tried only when the first gives no point.
        for (int j = 0; j < 2 && !bFound; ++j) {
            const StVec3& adStart = j == 0 ? adP0 : adP2;
            const StVec3 e = j == 0 ? Sub(adP1, adP0) : Sub(adP3, adP2);
            // The sines g and h measure how fast the distance to each segment's line changes along
            // the rung.
            const double g = std::sin(Angle(dTol, e, u0));
            double h = std::sin(Angle(dTol, e, u1));
            // Opposite cross products mean the two lines lean to different sides of the rung, so
            // one sine has to count as negative.
            if (Dot(Cross(e, u0), Cross(e, u1)) < 0)
                h = -h;
            if (std::fabs(g) < dTol && std::fabs(h) < dTol) {
                // Both segments lie along the rung.
                *padMidPoint = adP0;
                *padMidDir = u0;
                return true;
            }
            // At fraction s of the rung the distances are proportional to s * g and (1 - s) * h,
            // equal at s = h / (g + h). With g = 1 and h = 0.5, s is 1/3 and both products are
            // 1/3. A sum near zero has no such point.
            if (std::fabs(g + h) > dTol) {
                *padMidPoint = Add(adStart, Scale(e, h / (g + h)));
                bFound = true;
            }
        }
        if (!bFound)
            return false;
        // Fails when the two directions cancel, as no bisector exists then.
        return Unit(dTol, Add(u0, u1), padMidDir);
    });
}

bool st_GetFootOnMidLine(double dTol, const StVec3& adMidPoint, const StVec3& adMidDir, const StVec3& adPoint,
                         const StVec3& adTangent, StVec3* padFoot)
{
    KXU_CHECK(padFoot != 0);
    StVec3 u{};
    if (!Unit(dTol, adTangent, &u))
        return false;
    // Solving (mid point + s * direction - point) . u = 0 for s divides by this cosine, so a mid
    // line nearly parallel to the plane has to be refused first.
    const double a = Dot(u, adMidDir);
    if (std::fabs(a) < dTol)
        return false;
    *padFoot = Add(adMidPoint, Scale(adMidDir, Dot(Sub(adPoint, adMidPoint), u) / a));
    return true;
}

namespace {

// Segments shorter than the tolerance have no dependable direction and are refused. Exactly
// opposite segments make 180 degrees, so 150 passes and 140 does not.
bool st_RunOpposite(const double adTol[3], const PolylineSegment& zA, const PolylineSegment& zB)
{
    const StVec3 dA = Sub(zA.p1, zA.p0);
    const StVec3 dB = Sub(zB.p1, zB.p0);
    if (Norm(dA) < adTol[1] || Norm(dB) < adTol[1])
        return false;
    return Angle(adTol[1], dA, dB) >= ST_PAIR_MIN_ANGLE;
}

} // namespace

// Projects the four end points onto the mid line along planes normal to their tangents, then
// compares the two resulting intervals. Degenerate segments never pair.
bool st_IsPairSegment(const double adTol[3], double dWidth, const PolylineSegment& zA, const PolylineSegment& zB,
                      int iSideMode, double dRatio, double* pdOverlap)
{
    return KXU_GUARD("st_IsPairSegment", [&] {
        if (zA.bDegenerate || zB.bDegenerate || !st_RunOpposite(adTol, zA, zB))
            return false;
        StVec3 adMid{}, adDir{};
        // B's ends are passed swapped because B runs against A; this way the two directions agree
        // and the rungs join facing ends.
        if (!st_CalcMidLineBetween2Segments(adTol, zA.p0, zB.p1, zA.p1, zB.p0, &adMid, &adDir)) {
            ax_ErrorClear("st_IsPairSegment", AX_SBREP_RC_FAILED, "st_CalcMidLineBetween2Segments", __FILE__,
                          __LINE__);
            // Having no mid line is an ordinary rejection, so the answer is false instead of a
            // raise.
            return false;
        }
        // Per segment: positions along the mid line, lower first, with the
        // distances of their points from the mid line.
        double as[2][2] = {};
        double adist[2][2] = {};
        const PolylineSegment* apz[2] = {&zA, &zB};
        for (int k = 0; k < 2; ++k) {
            const PolylineSegment& zS = *apz[k];
            const StVec3 n = Cross(zS.normal, Sub(zS.p1, zS.p0));
            const StVec3* apPoint[2] = {&zS.p0, &zS.p1};
            const StVec3* apTangent[2] = {&zS.tangent0, &zS.tangent1};
            for (int e = 0; e < 2; ++e) {
                StVec3 f{};
                if (!st_GetFootOnMidLine(adTol[1], adMid, adDir, *apPoint[e], *apTangent[e], &f))
                    return false;
                const StVec3 v = Sub(f, *apPoint[e]);
                adist[k][e] = Norm(v);
                as[k][e] = Dot(Sub(f, adMid), adDir);
                // Closer than this tolerance, the offset is too short to tell a side, so touching
                // points pass in either mode.
                if (adist[k][e] > adTol[0] && iSideMode != 0) {
                    const double dSide = Dot(v, n);
                    if ((iSideMode > 0 && dSide < 0) || (iSideMode < 0 && dSide > 0))
                        return false;
                }
            }
            // B usually projects in descending order. The distances are swapped along with the
            // positions so that each stays with its own point.
            if (as[k][0] > as[k][1]) {
                std::swap(as[k][0], as[k][1]);
                std::swap(adist[k][0], adist[k][1]);
            }
        }
        const double dOverlap = std::max(0.0, std::min(as[0][1], as[1][1]) - std::max(as[0][0], as[1][0]));
        // Written before the width and ratio tests, so it can be nonzero for a rejected pair; on
        // the earlier returns it is not written at all.
        if (pdOverlap != nullptr)
            *pdOverlap = dOverlap;
        // The overlap ends where the first of the two intervals ends, and starts where the later
        // one starts. With A on 0..10 and B on 4..12, the upper distance comes from A at 10 and
        // the lower from B at 4.
        const double dUpper = as[1][1] <= as[0][1] ? adist[1][1] : adist[0][1];
        const double dLower = as[1][0] > as[0][0] ? adist[1][0] : adist[0][0];
        // Doubled because each distance reaches only to the mid line. The narrower end decides, so
        // a wedge pairs as soon as one end of the overlap is within the width.
        const double w = 2.0 * std::min(dUpper, dLower);
        // Rejecting tiny overlaps here also protects the divisions below, since neither interval
        // can be shorter than the overlap.
        if (w > dWidth || dOverlap < adTol[1])
            return false;
        const double rA = dOverlap / (as[0][1] - as[0][0]);
        const double rB = dOverlap / (as[1][1] - as[1][0]);
        // Relative test: an overlap longer than the gap, or enough cover of either segment. An
        // overlap of 6 on lengths 10 and 8 gives 0.6 and 0.75, so it passes at any accepted width.
        // With a given ratio, the smaller value must exceed it.
        if (dRatio < 0)
            return dOverlap > w || std::max(rA, rB) > ST_PAIR_COVER_RATIO;
        return std::min(rA, rB) > dRatio;
    });
}

bool st_IsPairSegment4Midsurf(const double adTol[3], double dWidth, const PolylineSegment& zA,
                              const PolylineSegment& zB)
{
    return KXU_GUARD("st_IsPairSegment4Midsurf",
                     [&] { return st_IsPairSegment(adTol, dWidth, zA, zB, 1, -1.0, nullptr); });
}

bool st_IsPairSegment4CheckRib(const double adTol[3], double dWidth, const PolylineSegment& zA,
                               const PolylineSegment& zB)
{
    // Uses plain projection instead of a mid line, so it needs no tangents and can accept pairs
    // whose feet cannot be computed.
    return KXU_GUARD("st_IsPairSegment4CheckRib", [&] {
        if (zA.bDegenerate || zB.bDegenerate || !st_RunOpposite(adTol, zA, zB))
            return false;
        const PolylineSegment* apz[2] = {&zA, &zB};
        double adCoverage[2] = {};
        int nCounted = 0;
        double dMinDist = std::numeric_limits<double>::infinity();
        for (int k = 0; k < 2; ++k) {
            const PolylineSegment& zS = *apz[k];
            const PolylineSegment& zT = *apz[1 - k];
            const StVec3 n = Cross(zS.normal, Sub(zS.p1, zS.p0));
            double adParam[2] = {};
            const StVec3* apPoint[2] = {&zT.p0, &zT.p1};
            for (int e = 0; e < 2; ++e) {
                double dDist = 0.0;
                StVec3 adNearest{};
                // The parameter is stored even when the point is then skipped as too far, so it
                // still counts towards the coverage.
                adParam[e] = st_GetNearestParamOnSegmentFromPoint(adTol[1], zS, *apPoint[e], &dDist, adNearest.data());
                if (dDist > dWidth)
                    continue;
                // The offset runs from the point back to the segment, so a positive product means
                // the point lies on the side away from N x d, and the whole pair is refused.
                if (dDist > adTol[0] && Dot(Sub(adNearest, *apPoint[e]), n) > 0)
                    return false;
                ++nCounted;
                dMinDist = std::min(dMinDist, dDist);
            }
            adCoverage[k] = std::fabs(adParam[0] - adParam[1]);
        }
        // At least two of the four projected ends must lie within the width; this also ensures the
        // smallest distance is finite.
        if (nCounted < 2)
            return false;
        // A covered stretch must be longer than the smallest gap, or more than 0.45 of its
        // segment. Covering 0.2 to 0.5 of a length of 10 is 3, which passes for a gap of 2 but not
        // for a gap of 4.
        const double dLimit = std::min(dWidth, dMinDist);
        if (adCoverage[0] * Norm(Sub(zA.p1, zA.p0)) > dLimit || adCoverage[1] * Norm(Sub(zB.p1, zB.p0)) > dLimit)
            return true;
        return adCoverage[0] > ST_PAIR_COVER_RATIO || adCoverage[1] > ST_PAIR_COVER_RATIO;
    });
}

// Walks A forwards and B backwards because facing boundaries run in opposite directions, adding up
// the overlaps of the pairs met on the way.
double st_FindSuccessivePairSegment(const double adTol[3], double dWidth, int iSideMode,
                                    const PolylineData4SliverRegionCheck* pzA,
                                    const PolylineData4SliverRegionCheck* pzB)
{
    return KXU_GUARD("st_FindSuccessivePairSegment", [&] {
        const PolylineData4SliverRegionCheck* pzContainer = pzA;
        KXU_CHECK(pzContainer != 0);
        pzContainer = pzB;
        KXU_CHECK(pzContainer != 0);
        const int nA = pzA->NumSegments();
        const int nB = pzB->NumSegments();
        double dSum = 0.0;
        if (nA < 1 || nB < 1)
            return dSum;
        // Testing a pair also adds its overlap when it succeeds, so the loops below must not test
        // a successful pair again.
        auto Pair = [&](int a, int b) {
            double dOverlap = 0.0;
            const bool b1 = st_IsPairSegment(adTol, dWidth, pzA->GetSegment(a), pzB->GetSegment(b), iSideMode,
                                             ST_RUN_RATIO, &dOverlap);
            if (b1)
                dSum += dOverlap;
            return b1;
        };
        int a = 0;
        int b = nB - 1;
        // Each step moves a forward or b back, so a run ends.
        auto Run = [&] {
            for (;;) {
                // Advancing A is tried first, then stepping B back; both move together only when
                // neither single step pairs.
                if (a + 1 < nA && Pair(a + 1, b)) {
                    ++a;
                    continue;
                }
                if (b == 0)
                    return;
                if (Pair(a, b - 1)) {
                    --b;
                    continue;
                }
                if (a + 1 == nA)
                    return;
                ++a;
                --b;
                if (!Pair(a, b))
                    return;
            }
        };
        bool bFirst = false;
        // Anchors the first run at A's first segment by searching B from its end towards its
        // start.
        for (;;) {
            if (Pair(a, b)) {
                bFirst = true;
                break;
            }
            if (b == 0)
                break;
            --b;
        }
        if (bFirst)
            Run();
        // A second run is anchored at B's last segment. A goes on past the segments the first run
        // reached, so no pair is added twice, and the search stops after one run.
        b = nB - 1;
        for (++a; a < nA; ++a) {
            if (Pair(a, b)) {
                Run();
                break;
            }
        }
        return dSum;
    });
}
