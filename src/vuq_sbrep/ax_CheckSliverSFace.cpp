/*
 * Decides where an SFace, a loop of edges or a pair of curves is narrower than a given width, and
 * which STEdges face each other across such a gap. The boundaries are first turned into polylines.
 * The two yes/no checks then sample points along them and measure the width at each sample, while
 * the other searches test segments in pairs, walking forwards on one polyline and backwards on the
 * other because facing boundaries run in opposite directions. The rib searches add the angle and
 * the signed fillet radius at each SEdge to the width before they look for pairs. Iterators and
 * pointers refer into the polyline vectors, so those vectors must be complete before a search
 * starts.
 */
#include "vuq_sbrep/ax_CheckSliverSFace.h"

#include "vuq_sbrep/ax_GetMaxAngleBetweenSFaces.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/st_SEdgeFilletFaces.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SliverPolyline.h"
#include "vuq_sbrep/st_SbrepVec3.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"

#include "ts_utility/ts_angle.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

using namespace sbvec;

// The most samples of one SFace boundary segment.
constexpr double ST_SFACE_MAX_SAMPLES = 100.0;

// Samples per segment: 1 + int(2 |d| / w), made even, at most dMax;
// counted in double so that a long segment cannot overflow the count.
int st_SampleCount(double dLength, double dWidth, double dMax)
{
    // The count is greater than 2 L / w, so neighbouring samples lie less than half a width apart
    // until dMax cuts the count. For length 5 and width 2 this is 1 + 5 = 6; for length 4 it is 1
    // + 4 = 5, which becomes 6.
    double dN = 1.0 + std::floor(2.0 * dLength / dWidth);
    // An even count puts one sample, m = n / 2, on the middle of the segment. A segment of length
    // 0 gives 1 and so ends up with 2.
    if (std::fmod(dN, 2.0) != 0.0)
        dN += 1.0;
    // The comparison is made before the cast, so a value too large for int is replaced by dMax and
    // not converted.
    return static_cast<int>(dN < dMax ? dN : dMax);
}

// Sum of the chords, not the arc length of the curve. An empty polyline or a single point gives 0,
// which the callers' test against the width then skips.
double st_PolylineLength(const PolylineData& zPoly)
{
    double d = 0.0;
    for (size_t i = 1; i < zPoly.m_vPoint.size(); ++i)
        d += Norm(Sub(zPoly.m_vPoint[i], zPoly.m_vPoint[i - 1]));
    return d;
}

// The width of the region at q measured against one segment: the diameter
// of the circle touching the line through q along D at q and reaching the
// segment; +inf when the segment is out of reach.
double st_WidthAtPoint(double dTol, const StVec3& q, const StVec3& D, const PolylineSegment& zSeg, const StVec3& e,
                       const StVec3& wv, double h, StVec3* padNear)
{
    // e is the segment's direction projected into the plane of q, D and the segment, so V is a
    // true angle in that plane even when the segment is skew to D.
    const double V = Angle(dTol, D, e);
    // Diameter of the circle that touches D at q and passes through r: a chord of length s at
    // angle a to the tangent belongs to a circle of diameter s / sin(a). A point 3 away at 90
    // degrees gives 3, at 30 degrees it gives 6. When r lies in line with D there is no such
    // circle, and -1 says so.
    auto SlantWidth = [&](const StVec3& r) {
        const double a = Angle(dTol, Sub(r, q), D);
        return (a > dTol && a < M_PI - dTol) ? Norm(Sub(r, q)) / std::sin(a) : -1.0;
    };
    // Parallel lines have no intersection, and the formula below would divide by sin(theta) near
    // 0. Here the nearest point of the segment serves directly; if that point lies in line with D
    // the width is 0.
    if (V < dTol || V > M_PI - dTol) {
        double dDist = 0.0;
        st_GetNearestParamOnSegmentFromPoint(dTol, zSeg, q, &dDist, padNear->data());
        const double a = Angle(dTol, Sub(*padNear, q), D);
        return (a > dTol && a < M_PI - dTol) ? dDist / std::sin(a) : 0.0;
    }
    double dBest = std::numeric_limits<double>::infinity();
    // Two circles touch both lines, one on each side of D. wv points away from the foot of the
    // perpendicular, so k = 1 is the circle on the segment's side, with the supplementary angle;
    // the smaller result wins.
    for (int k = 0; k < 2; ++k) {
        const double theta = k == 0 ? V : M_PI - V;
        const StVec3 adSide = k == 0 ? wv : Scale(wv, -1.0);
        // Radius of the circle touching both lines: they meet h / sin(theta) away from q, and the
        // centre lies tan(theta / 2) times that far off D. With h = 1 and theta = 90 degrees the
        // radius is 1 and the width 2; as theta goes to 0 the radius tends to h / 2 and the width
        // to h.
        const double X = std::fabs(std::tan(theta / 2.0) * h / std::sin(theta));
        const StVec3 z = Add(q, Scale(adSide, X));
        double dDelta = 0.0;
        StVec3 r{};
        const double tau = st_GetNearestParamOnSegmentFromPoint(dTol, zSeg, z, &dDelta, r.data());
        double dCand = 0.0;
        // The centre's nearest point lies inside the segment, so the circle really touches the
        // segment and twice the distance is its diameter. Otherwise the circle touches the line
        // beyond an end, and the circle through that end is measured instead.
        if (tau > dTol && tau < 1.0 - dTol) {
            dCand = 2.0 * dDelta;
        } else {
            dCand = SlantWidth(r);
            if (dCand < 0)
                dCand = std::numeric_limits<double>::infinity();
        }
        // padNear is written together with the best width, so the caller's side test looks at the
        // point that gave this width. If both candidates are infinite it keeps the caller's value.
        if (dCand < dBest) {
            dBest = dCand;
            *padNear = r;
        }
    }
    return dBest;
}

} // namespace

// True as soon as one segment running against D comes within dWidth of q, measured by
// st_WidthAtPoint. With bCheckSide the near point must also lie on the padSide side of q. An empty
// polyline list gives false.
bool st_IsSliverPoint(double dTol, double dWidth, bool bCheckSide, const StVec3& q, const StVec3& D,
                      const StVec3* padSide, const std::vector<const PolylineData*>& vPolyline)
{
    return KXU_GUARD("st_IsSliverPoint", [&] {
        for (const PolylineData* pzPoly : vPolyline) {
            // A circle through q of diameter dWidth reaches no farther than dWidth from q, so a
            // polyline whose widened box misses q can be left out as a whole.
            if (hxBoxInc(dTol + dWidth, q.data(), pzPoly->m_adBox.data()) == 0)
                continue;
            for (size_t u = 0; u + 1 < pzPoly->m_vPoint.size(); ++u) {
                const StVec3& p0 = pzPoly->m_vPoint[u];
                const StVec3& p1 = pzPoly->m_vPoint[u + 1];
                const StVec3 d = Sub(p1, p0);
                // The two sides of a narrow region run in opposite directions along its boundary.
                // Segments that run with D or across it are therefore not opposite sides, which
                // also keeps the segment q was sampled from out of the test.
                if (Dot(d, D) > -dTol)
                    continue;
                StVec3 c{};
                // c is the normal of the plane holding q, D and the segment's start. If the start
                // lies on the line through q along D, the end is used instead; if both do, no
                // plane is defined and the segment is handled here.
                if (!Unit(dTol, Cross(Sub(p0, q), D), &c) && !Unit(dTol, Cross(Sub(p1, q), D), &c)) {
                    // The segment lies on the line through q along D.
                    if (Norm(d) > Norm(Sub(p1, q)) - dTol)
                        return true;
                    continue;
                }
                // Removing the part along c leaves the segment's direction within the plane, as
                // st_WidthAtPoint expects it.
                const StVec3 e = Sub(d, Scale(c, Dot(c, d)));
                StVec3 dUnit{};
                StVec3 wv{};
                if (!Unit(dTol, d, &dUnit) || !Unit(dTol, Cross(c, D), &wv))
                    continue;
                StVec3 f{};
                double h = 0.0;
                double dParam = 0.0;
                // f is the foot of the perpendicular from q on the segment's line and h its
                // distance, taken on the unbounded line and not on the segment.
                AX_SBREP_CALL("ax_PntProjLin", ax_PntProjLin(q.data(), p0.data(), dUnit.data(), f.data(), &h, &dParam));
                // Turns wv away from the foot. st_WidthAtPoint relies on this sign when it matches
                // each of its two angles with a side.
                if (Dot(wv, Sub(f, q)) > 0)
                    wv = Scale(wv, -1.0);
                PolylineSegment zSeg;
                zSeg.t0 = pzPoly->m_vParam.at(u);
                zSeg.t1 = pzPoly->m_vParam.at(u + 1);
                zSeg.p0 = p0;
                zSeg.p1 = p1;
                zSeg.tangent0 = pzPoly->m_vTangent.at(u);
                zSeg.tangent1 = pzPoly->m_vTangent.at(u + 1);
                zSeg.normal = pzPoly->m_vNormal.at(u);
                StVec3 r{};
                const double dAtQ = st_WidthAtPoint(dTol, q, D, zSeg, e, wv, h, &r);
                // Written as a negated <= so that a NaN width is rejected as well as an infinite
                // one.
                if (!(dAtQ <= dWidth))
                    continue;
                if (!bCheckSide)
                    return true;
                // r - q is tested against the inward direction, so a boundary that comes close
                // across the outside of the SFace does not count. padSide need not be a unit
                // vector, so the product grows with its length.
                if (padSide != nullptr && Dot(Sub(r, q), *padSide) > dTol)
                    return true;
            }
        }
        return false;
    });
}

// Samples each boundary polyline longer than dWidth and calls the SFace a sliver when every sample
// finds an opposite side within dWidth. The first sample that fails ends the search with false.
int ax_IsSliverSFace(double dTol, double dWidth, AX_ELEMENT* pzSFace, bool* pbIsSliver)
{
    return AX_SBREP_GUARD("ax_IsSliverSFace", [&] {
        KXU_CHECK(pzSFace != 0);
        KXU_CHECK(pbIsSliver != 0);
        // A width of 0, below 0 or NaN would sample without end.
        KXU_CHECK(dWidth > 0);
        double dTol0 = 0.0;
        ax_GetTolByIndex(0, &dTol0);

        // The polylines of all SLoops stand one after another, and vLoopEnd holds the index just
        // past each SLoop. SLoops of 3 and 2 polylines give the ends 3 and 5.
        std::vector<PolylineData> vPoly;
        std::vector<size_t> vLoopEnd;
        st_SbrepBlock<AX_ELEMENT*> zSLoop;
        AX_SBREP_CALL("ax_GetSFaceAllSLoop", ax_GetSFaceAllSLoop(pzSFace, zSLoop.Count(), zSLoop.Out()));
        for (int i = 0; i < zSLoop.Size(); ++i) {
            st_SbrepBlock<AX_ELEMENT*> zSTEdge;
            AX_SBREP_CALL("ax_GetSLoopAllSTEdge", ax_GetSLoopAllSTEdge(zSLoop[i], zSTEdge.Count(), zSTEdge.Out()));
            for (int j = 0; j < zSTEdge.Size(); ++j)
                st_GetSTEdgePolylineData(std::numeric_limits<double>::infinity(), zSTEdge[j], &vPoly);
            vLoopEnd.push_back(vPoly.size());
        }
        // Pointers are taken only now, because vPoly may move its elements while it grows.
        // Polylines of all SLoops are candidates, so a hole close to the outer boundary is found
        // too.
        std::vector<const PolylineData*> vAll;
        for (const PolylineData& z : vPoly)
            vAll.push_back(&z);

        size_t iLoopStart = 0;
        size_t iLoop = 0;
        for (size_t p = 0; p < vPoly.size(); ++p) {
            // A while and not an if, because an SLoop without polylines has the same end as the
            // one before it and must be stepped over.
            while (p >= vLoopEnd[iLoop]) {
                iLoopStart = vLoopEnd[iLoop];
                ++iLoop;
            }
            const PolylineData& zP = vPoly[p];
            // Polylines no longer than the width are not sampled, though they stay candidates for
            // the others. If no polyline is longer, no sample is taken and the result is true.
            if (!(st_PolylineLength(zP) > dWidth))
                continue;
            // The polyline before p in its own SLoop, with the first wrapping round to the last.
            // With ends 3 and 5, p = 3 takes index 4 and p = 4 takes 3.
            const PolylineData& zQ = vPoly[p > iLoopStart ? p - 1 : vLoopEnd[iLoop] - 1];
            bool bCorner = false;
            if (zP.m_vPoint.size() >= 2 && zQ.m_vPoint.size() >= 2 &&
                Norm(Sub(zQ.m_vPoint.back(), zP.m_vPoint.front())) < 2.0 * dTol0) {
                // The normal crossed with the direction of travel points into the SFace. If the
                // previous polyline's last point but one lies on that side, the boundary turns
                // inwards here and makes a corner of less than 180 degrees.
                const StVec3 d1 = Sub(zP.m_vPoint[1], zP.m_vPoint[0]);
                const StVec3 adIn = Cross(zP.m_vNormal.at(0), d1);
                bCorner = Dot(adIn, Sub(zQ.m_vPoint[zQ.m_vPoint.size() - 2], zP.m_vPoint.front())) > dTol;
            }
            for (size_t k = 0; k + 1 < zP.m_vPoint.size(); ++k) {
                const StVec3 d = Sub(zP.m_vPoint[k + 1], zP.m_vPoint[k]);
                const StVec3 adSide = Cross(zP.m_vNormal.at(k), d);
                const int n = st_SampleCount(Norm(d), dWidth, ST_SFACE_MAX_SAMPLES);
                // At such a corner the shared start point is left out, so that the corner alone
                // cannot decide the result. m stops before n because the end of a segment is the
                // start of the next one.
                for (int m = (k == 0 && bCorner) ? 1 : 0; m < n; ++m) {
                    const StVec3 q = Add(zP.m_vPoint[k], Scale(d, static_cast<double>(m) / n));
                    if (!st_IsSliverPoint(dTol, dWidth, true, q, d, &adSide, vAll)) {
                        *pbIsSliver = false;
                        return AX_SBREP_RC_OK;
                    }
                }
            }
        }
        *pbIsSliver = true;
        return AX_SBREP_RC_OK;
    });
}

// Like ax_IsSliverSFace, but for loose edges in groups: a sample must find its opposite side in
// another group, and no side is tested as there is no face to give an inward direction. A single
// group with a polyline longer than the width therefore gives false, no groups at all give true.
int ax_IsSliverLoopByEdgeGroups(double dWidth, int nGroup, const int* anEdge, AX_ELEMENT* const* const* aapzEdge,
                                const int* const* aaeEdgeDir, bool* pbIsSliver)
{
    return AX_SBREP_GUARD("ax_IsSliverLoopByEdgeGroups", [&] {
        KXU_CHECK(pbIsSliver != 0);
        KXU_CHECK(dWidth > 0);
        KXU_CHECK(nGroup >= 0);
        if (nGroup > 0) {
            KXU_CHECK(anEdge != 0);
            KXU_CHECK(aapzEdge != 0);
            KXU_CHECK(aaeEdgeDir != 0);
        }
        // All counts, arrays and directions are checked before any geometry is read. An empty
        // group may have null arrays.
        for (int g = 0; g < nGroup; ++g) {
            KXU_CHECK(anEdge[g] >= 0);
            if (anEdge[g] == 0)
                continue;
            KXU_CHECK(aapzEdge[g] != 0);
            KXU_CHECK(aaeEdgeDir[g] != 0);
            for (int k = 0; k < anEdge[g]; ++k)
                KXU_CHECK(ax_IsSbrepDirection(aaeEdgeDir[g][k]));
        }
        double dTol1 = 0.0;
        AX_SBREP_CALL("ax_GetTolByIndex", ax_GetTolByIndex(1, &dTol1));

        std::vector<PolylineData> vPoly;
        std::vector<int> vGroupOf;
        // Entry g is the index of group g's first polyline. Groups whose edges were all left out
        // share the entry of the next group.
        std::vector<size_t> vGroupStart{0};
        for (int g = 0; g < nGroup; ++g) {
            for (int k = 0; k < anEdge[g]; ++k) {
                AX_ELEMENT* pzCurve = nullptr;
                AX_SBREP_CALL("ax_GetEdgeCurve", ax_GetEdgeCurve(aapzEdge[g][k], &pzCurve));
                int iDegen = 0;
                AX_SBREP_CALL("ax_GetCurveDegenFlag", ax_GetCurveDegenFlag(pzCurve, &iDegen));
                // A degenerate curve has collapsed to a point and gives no direction to sample
                // along.
                if (iDegen == 1)
                    continue;
                NW_CURVE* pzNbc = nullptr;
                AX_SBREP_CALL("ax_GetCurveGeometryPtr", ax_GetCurveGeometryPtr(pzCurve, &pzNbc));
                vPoly.emplace_back(dWidth, pzNbc, aaeEdgeDir[g][k], false);
                vGroupOf.push_back(g);
            }
            vGroupStart.push_back(vPoly.size());
        }

        std::vector<const PolylineData*> vOther;
        for (size_t p = 0; p < vPoly.size(); ++p) {
            const int g = vGroupOf[p];
            // The candidate list is the same for a whole group, so it is rebuilt only at the
            // group's first polyline. vPoly no longer grows here, so the pointers stay valid.
            if (p == vGroupStart[static_cast<size_t>(g)]) {
                vOther.clear();
                for (size_t i = 0; i < vPoly.size(); ++i)
                    if (vGroupOf[i] != g)
                        vOther.push_back(&vPoly[i]);
            }
            const PolylineData& zP = vPoly[p];
            if (!(st_PolylineLength(zP) > dWidth))
                continue;
            for (size_t k = 0; k + 1 < zP.m_vPoint.size(); ++k) {
                const StVec3 d = Sub(zP.m_vPoint[k + 1], zP.m_vPoint[k]);
                const int n = st_SampleCount(Norm(d), dWidth, ST_SLIVER_MAX_SUBDIVISION);
                // The start of each polyline is left out, since an edge may meet an edge of
                // another group there. The later segments begin at m = 0, so inner points are
                // still sampled.
                for (int m = k == 0 ? 1 : 0; m < n; ++m) {
                    const StVec3 q = Add(zP.m_vPoint[k], Scale(d, static_cast<double>(m) / n));
                    if (!st_IsSliverPoint(dTol1, dWidth, false, q, d, nullptr, vOther)) {
                        *pbIsSliver = false;
                        return AX_SBREP_RC_OK;
                    }
                }
            }
        }
        *pbIsSliver = true;
        return AX_SBREP_RC_OK;
    });
}

// ---- Sliver regions inside one SFace ----

namespace {

using st_PairTest = bool (*)(const double adTol[3], double dWidth, const PolylineSegment& zA,
                             const PolylineSegment& zB);

// Segment positions ordered by container, then index.
struct st_SegmentLess {
    bool operator()(const SLoopSegmentIterator& a, const SLoopSegmentIterator& b) const
    {
        // std::less gives a total order for pointers into different arrays, which the built-in <
        // does not promise. The order follows addresses, so containers must not move while a set
        // holds their iterators.
        if (a.Container() != b.Container())
            return std::less<const PolylineData4SliverRegionCheck*>()(a.Container(), b.Container());
        return a.Index() < b.Index();
    }
};
using st_SegmentSet = std::set<SLoopSegmentIterator, st_SegmentLess>;

// Number of segments in the whole SLoop, which st_FindPairSegment uses as the upper bound for its
// walks round the loop.
int st_NumSegments(const SLoopPolyline& zLoop)
{
    int n = 0;
    for (const STEdgePolyline& z : zLoop)
        for (const PolylineData4SliverRegionCheck& zC : z.vContainer)
            n += zC.NumSegments();
    return n;
}

// STEdge pairs by element id, the smaller first.
struct st_PairLess {
    bool operator()(const AX_STEDGE_PAIR& a, const AX_STEDGE_PAIR& b) const
    {
        // Ordering by id and not by address gives the same order of results from run to run.
        const int32_t a0 = KelCompareIdElementPtr::IdOf(a.first), b0 = KelCompareIdElementPtr::IdOf(b.first);
        if (a0 != b0)
            return a0 < b0;
        return KelCompareIdElementPtr::IdOf(a.second) < KelCompareIdElementPtr::IdOf(b.second);
    }
};
using st_PairSet = std::set<AX_STEDGE_PAIR, st_PairLess>;

// Stores the pair with the smaller id first, so that a pair met from both sides is one entry: ids
// 12 and 7 become (7, 12) either way round.
void st_RecordPair(AX_ELEMENT* a, AX_ELEMENT* b, st_PairSet* psPair)
{
    if (KelCompareIdElementPtr::IdOf(b) < KelCompareIdElementPtr::IdOf(a))
        std::swap(a, b);
    psPair->insert({a, b});
}

// The segments of L that pair with c, and the first of them in loop order
// after the run holding the nearest one. Each segment of L is looked at
// once at most; the box of a container, widened by the width, rules out
// all of its segments at once.
void st_FindPairSegment(const double adTol[3], double dWidth, st_PairTest pfTest, const SLoopSegmentIterator& c,
                        const SLoopPolyline& zL, std::vector<SLoopSegmentIterator>* pvFound,
                        SLoopSegmentIterator* pitFirstPairSeg)
{
    KXU_GUARD("st_FindPairSegment", [&] {
        KXU_CHECK(pitFirstPairSeg != 0);
        KXU_CHECK(pvFound != 0);
        pvFound->clear();
        const PolylineSegment zC = c.Segment();
        // A degenerate segment pairs with nothing: pvFound is left empty and the caller's iterator
        // untouched.
        if (zC.bDegenerate)
            return;
        const int nSeg = st_NumSegments(zL);
        const SLoopSegmentIterator itStart(&zL);
        SLoopSegmentIterator s = itStart;
        SLoopSegmentIterator best = itStart;
        double dBest = std::numeric_limits<double>::infinity();
        bool bAllPair = true;
        st_SegmentSet sFound;
        for (int nStep = 0; nStep < nSeg; ++nStep) {
            // When both SLoops are the same, c is not tested against itself. This does not clear
            // bAllPair, so the flag speaks of the other segments only.
            if (s == c) {
                s.Next();
            } else {
                std::array<double, 6> adBox = s.Container()->m_adBox;
                for (int i = 0; i < 3; ++i) {
                    adBox[i] -= dWidth;
                    adBox[i + 3] += dWidth;
                }
                const PolylineSegment zS = s.Segment();
                // Nothing in this container can be within dWidth of c, so its remaining segments
                // are stepped over together and count as not paired.
                if (hxSegBoxInt(adTol[1], adBox.data(), zC.p0.data(), zC.p1.data()) == 0) {
                    bAllPair = false;
                    s.SkipContainer();
                } else {
                    if (!pfTest(adTol, dWidth, zC, zS)) {
                        bAllPair = false;
                    } else {
                        sFound.insert(s);
                        double dDist = 0.0;
                        StVec3 adNear{};
                        // Nearness is measured from the start of c, which picks one of the paired
                        // segments as the place to begin below.
                        st_GetNearestParamOnSegmentFromPoint(adTol[1], zS, zC.p0, &dDist, adNear.data());
                        if (dDist < dBest) {
                            dBest = dDist;
                            best = s;
                        }
                    }
                    s.Next();
                }
            }
            if (s == itStart)
                break;
        }
        pvFound->assign(sFound.begin(), sFound.end());
        if (sFound.empty())
            return;
        // Without a gap in the loop there is no first segment after one, so the nearest segment
        // serves as the start.
        if (bAllPair) {
            *pitFirstPairSeg = best;
            return;
        }
        // First goes forwards to the end of the run holding the nearest segment, then backwards
        // until every paired segment has been passed; the last one passed is the result. In a loop
        // of 10 with 1, 2, 6 and 7 paired and 6 nearest, it goes on to 8 and then back to 1.
        SLoopSegmentIterator it = best;
        for (int n = 0; n < nSeg && sFound.count(it) != 0; ++n)
            it.Next();
        for (int n = 0; n < nSeg && !sFound.empty(); ++n) {
            it.Previous();
            sFound.erase(it);
        }
        *pitFirstPairSeg = it;
    });
}

// The side edges of a fillet or chamfer SEdge, degenerate UV curves left out.
void st_CollectAllSideEdgesOfSEdge(AX_ELEMENT* pzSEdge, st_ElementIdSet* psEdge)
{
    KXU_GUARD("st_CollectAllSideEdgesOfSEdge", [&] {
        st_SbrepBlock<AX_ELEMENT*> azSide[2];
        AX_SBREP_CALL("ax_GetSEdgeAllFace",
                      ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, nullptr, nullptr, nullptr, azSide[0].Count(),
                                                        azSide[0].Out(), azSide[1].Count(), azSide[1].Out(), nullptr,
                                                        nullptr, nullptr, nullptr));
        for (const st_SbrepBlock<AX_ELEMENT*>& zSide : azSide)
            for (int i = 0; i < zSide.Size(); ++i) {
                // An entry without a UV curve on this side has no side edge to give.
                if (zSide[i] == nullptr)
                    continue;
                int bDegen = 0;
                AX_SBREP_CALL("ax_CheckUvcDegen", ax_CheckUvcDegen(zSide[i], &bDegen));
                if (bDegen != 0)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(zSide[i], &pzEdge));
                psEdge->insert(pzEdge);
            }
    });
}

// An SFace without faces (a strip of fillet SEdges) pairs its fillet and
// chamfer STEdges: the only two, or those whose SEdges share a side edge.
bool st_CheckDegenSFace(AX_ELEMENT* pzSFace, const std::vector<AX_ELEMENT*>& vSTEdge,
                        std::vector<AX_STEDGE_PAIR>* pvSTEdgePair)
{
    return KXU_GUARD("st_CheckDegenSFace", [&] {
        KXU_CHECK(pzSFace != 0);
        KXU_CHECK(pvSTEdgePair != 0);
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_GetSFaceAllFace", ax_GetSFaceAllFace(pzSFace, zFace.Count(), zFace.Out(), nullptr));
        // With faces present the ordinary polyline search applies, and false tells the caller to
        // go on with it.
        if (zFace.Size() > 0)
            return false;
        std::vector<AX_ELEMENT*> vKept;
        std::vector<AX_ELEMENT*> vSEdge;
        for (AX_ELEMENT* pzSTEdge : vSTEdge) {
            AX_ELEMENT* pzSEdge = nullptr;
            AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
            int eType = -1;
            AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
            if (eType == AX_SEDGE_TYPE_FILLET || eType == AX_SEDGE_TYPE_CHAMFER) {
                vKept.push_back(pzSTEdge);
                vSEdge.push_back(pzSEdge);
            }
        }
        // Exactly two strips must face each other, so they are paired without looking for a shared
        // side edge.
        if (vKept.size() == 2) {
            pvSTEdgePair->push_back({vKept[0], vKept[1]});
            return true;
        }
        std::vector<st_ElementIdSet> vSide(vKept.size());
        for (size_t i = 0; i < vKept.size(); ++i)
            st_CollectAllSideEdgesOfSEdge(vSEdge[i], &vSide[i]);
        for (size_t i = 0; i < vKept.size(); ++i)
            for (size_t j = i + 1; j < vKept.size(); ++j) {
                // Two strips that lie directly against each other have a side edge in common. With
                // j > i each pair is looked at once.
                const bool bShare = std::any_of(vSide[i].begin(), vSide[i].end(),
                                                [&](AX_ELEMENT* pzEdge) { return vSide[j].count(pzEdge) != 0; });
                if (bShare)
                    pvSTEdgePair->push_back({vKept[i], vKept[j]});
            }
        // True even when no pair was added: an SFace without faces is settled here and the caller
        // does not build polylines for it.
        return true;
    });
}

// Shared search behind both public checks, which differ only in pfTest. Each segment of each SLoop
// looks for partners on all SLoops, its own included, and a found region is then followed along
// both sides. Pairs are collected in a set and appended to the output at the end.
int st_CheckSliverRegionInSFace(double dWidth, AX_ELEMENT* pzSFace, st_PairTest pfTest,
                                std::vector<AX_STEDGE_PAIR>* pvSTEdgePair)
{
    return AX_SBREP_GUARD("st_CheckSliverRegionInSFace", [&] {
        KXU_CHECK(pzSFace != 0);
        KXU_CHECK(pvSTEdgePair != 0);
        double adTol[3] = {};
        ax_GetTol(adTol);
        std::vector<AX_ELEMENT*> vSTEdge;
        st_GetSFaceAllSTEdge(pzSFace, &vSTEdge);
        if (st_CheckDegenSFace(pzSFace, vSTEdge, pvSTEdgePair))
            return AX_SBREP_RC_OK;

        // Built in full before any iterator points into it.
        std::vector<SLoopPolyline> vLoop;
        AX_ELEMENT* pzPrevSLoop = nullptr;
        for (AX_ELEMENT* pzSTEdge : vSTEdge) {
            AX_ELEMENT* pzSLoop = nullptr;
            AX_SBREP_CALL("ax_GetSTEdgeSLoop", ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop));
            // A new SLoop begins whenever the owner changes, so the STEdges of one SLoop must come
            // one after another in vSTEdge. The test for empty starts the first one.
            if (vLoop.empty() || pzSLoop != pzPrevSLoop)
                vLoop.emplace_back();
            pzPrevSLoop = pzSLoop;
            vLoop.back().push_back(STEdgePolyline{pzSTEdge, {}});
            st_GetPolylineFromSTEdge(adTol, std::numeric_limits<double>::infinity(), pzSTEdge,
                                     &vLoop.back().back().vContainer);
        }

        st_PairSet sPair;
        auto Record = [&](const SLoopSegmentIterator& a, const SLoopSegmentIterator& b) {
            st_RecordPair(a.CurrentSTEdge().pzSTEdge, b.CurrentSTEdge().pzSTEdge, &sPair);
        };
        auto Test = [&](const SLoopSegmentIterator& a, const SLoopSegmentIterator& b) {
            return pfTest(adTol, dWidth, a.Segment(), b.Segment());
        };
        for (const SLoopPolyline& zM : vLoop) {
            // zT runs over all SLoops, so a narrow place may lie between two SLoops or between two
            // parts of one.
            for (const SLoopPolyline& zT : vLoop) {
                const SLoopSegmentIterator itFirstM(&zM);
                SLoopSegmentIterator cur = itFirstM;
                do {
                    std::vector<SLoopSegmentIterator> vFound;
                    SLoopSegmentIterator first(&zT);
                    st_FindPairSegment(adTol, dWidth, pfTest, cur, zT, &vFound, &first);
                    for (const SLoopSegmentIterator& s : vFound)
                        Record(cur, s);
                    // Tells whether the walk below has moved cur. If not, cur is moved by hand at
                    // the end, as otherwise the outer loop would stay on the same segment.
                    bool bMoved = false;
                    if (!vFound.empty()) {
                        // Follow the region segment by segment: cur forwards on
                        // SLoop m, p backwards on SLoop t.
                        st_SegmentSet sVisited;
                        SLoopSegmentIterator p = first;
                        for (;;) {
                            sVisited.insert(p);
                            // On a single SLoop cur and p move towards each other. Once cur stands
                            // on a segment p has already visited, the region has been followed
                            // from both sides and is finished.
                            if (sVisited.count(cur) != 0)
                                break;
                            Record(cur, p);
                            SLoopSegmentIterator next = cur;
                            next.Next();
                            SLoopSegmentIterator prev = p;
                            prev.Previous();
                            // Tries p alone, then cur alone, then both together, and ends when
                            // none of these pair. p may not come round to first again and cur may
                            // not pass its SLoop's start, so the walk ends and only the step after
                            // it can finish the do loop.
                            if (prev != first && Test(cur, prev)) {
                                p = prev;
                            } else if (next != itFirstM && Test(next, p)) {
                                cur = next;
                                bMoved = true;
                            } else if (next != itFirstM && prev != first && Test(next, prev)) {
                                cur = next;
                                p = prev;
                                bMoved = true;
                            } else {
                                break;
                            }
                            // After each step the partners found for the starting segment are
                            // tried with the present cur, which records pairs beside the single
                            // track that p follows.
                            for (const SLoopSegmentIterator& s : vFound)
                                if (Test(cur, s))
                                    Record(cur, s);
                        }
                    }
                    if (!bMoved)
                        cur.Next();
                } while (cur != itFirstM);
            }
        }
        // Segments of one STEdge may pair with each other, as on a tightly bent one. Such an entry
        // names no second STEdge and is dropped.
        for (const AX_STEDGE_PAIR& z : sPair)
            if (KelCompareIdElementPtr::IdOf(z.first) != KelCompareIdElementPtr::IdOf(z.second))
                pvSTEdgePair->push_back(z);
        return AX_SBREP_RC_OK;
    });
}

} // namespace

// Applies the pair test for ribs; pairs are appended to what the vector already holds.
int ax_CheckSliverSFace(double dWidth, AX_ELEMENT* pzSFace, std::vector<AX_STEDGE_PAIR>* pvSTEdgePair)
{
    return st_CheckSliverRegionInSFace(dWidth, pzSFace, st_IsPairSegment4CheckRib, pvSTEdgePair);
}

// The same search with the pair test for midsurfaces.
int ax_CheckSliverSFace4Midsurf(double dWidth, AX_ELEMENT* pzSFace, std::vector<AX_STEDGE_PAIR>* pvSTEdgePair)
{
    return st_CheckSliverRegionInSFace(dWidth, pzSFace, st_IsPairSegment4Midsurf, pvSTEdgePair);
}

// ---- Rib roots and facing STEdges ----

namespace {

// The polylines of an SFace's STEdges whose SEdge has the convexity, each
// with its STEdge and that STEdge's SEdge.
struct st_RibPolyline {
    PolylineData4SliverRegionCheck zPoly;
    // The STEdge and SEdge looked up from the polyline's own UV curve, which the angle, radius and
    // length are later read from.
    AX_ELEMENT* pzSTEdge;
    AX_ELEMENT* pzSEdge;
};

// Filters by the SEdge's convexity before building polylines, so STEdges of another convexity cost
// no geometry. Degenerate polylines are dropped as well, and callers need not test for them.
std::vector<st_RibPolyline> st_PolylinesOfConvexity(const double adTol[3], AX_ELEMENT* pzSFace, int eConvexity)
{
    std::vector<AX_ELEMENT*> vSTEdge;
    st_GetSFaceAllSTEdge(pzSFace, &vSTEdge);
    std::vector<st_RibPolyline> v;
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        AX_ELEMENT* pzSEdge = nullptr;
        AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
        int eType = AX_SEDGE_CONVEXITY_UNKNOWN;
        AX_SBREP_CALL("ax_GetSEdgeConvexityType", ax_GetSEdgeConvexityType(pzSEdge, &eType));
        if (eType != eConvexity)
            continue;
        std::vector<PolylineData4SliverRegionCheck> vPoly;
        st_GetPolylineFromSTEdge(adTol, std::numeric_limits<double>::infinity(), pzSTEdge, &vPoly);
        for (PolylineData4SliverRegionCheck& z : vPoly) {
            if (z.m_bDegenerate)
                continue;
            // Read before z is moved into the result, since the UV curve is taken from z.
            AX_ELEMENT* pzUvcSTEdge = nullptr;
            AX_SBREP_CALL("ax_GetUvcSTEdge", ax_GetUvcSTEdge(z.m_pzUvc, &pzUvcSTEdge));
            AX_ELEMENT* pzUvcSEdge = nullptr;
            AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzUvcSTEdge, &pzUvcSEdge));
            v.push_back({std::move(z), pzUvcSTEdge, pzUvcSEdge});
        }
    }
    return v;
}

// The unsigned angle across the SEdge; false when it has none.
bool st_AbsAngleAt(const double adTol[3], AX_ELEMENT* pzSEdge, double* pdAngle)
{
    double dAngle = 0.0;
    // Not finding an angle is an ordinary answer and makes the caller skip the SEdge, with pdAngle
    // unchanged. Any other failure is raised and ends the whole check.
    const int iRc = ax_GetMaxAngleBetweenSFaces(adTol, pzSEdge, &dAngle);
    if (iRc == AX_SBREP_RC_NOT_FOUND)
        return false;
    if (iRc != AX_SBREP_RC_OK)
        AX_RAISE("ax_GetMaxAngleBetweenSFaces");
    *pdAngle = std::fabs(dAngle);
    return true;
}

// The SFace on the other side of the STEdge, used to see whether two successive STEdges border the
// same SFace.
AX_ELEMENT* st_NeighborSFace(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzPartner = nullptr;
    AX_ELEMENT* pzSFace = nullptr;
    AX_SBREP_CALL("ax_GetSTEdgeNeighborSFace", ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzSFace));
    return pzSFace;
}

// Overlap length summed for one STEdge pair, with the search width of the first polyline pair that
// contributed to it.
struct st_RibTotal {
    double dTotal = 0.0;
    double dWidth = 0.0;
};

} // namespace

// Largest fillet radius on the SEdge, signed by the recorded convexity: radii 2 and 3 on concave
// faces give -3. The sign lets callers add tan(angle / 2) * radius to a width without asking
// whether the fillet is convex. An SEdge that is not a fillet gives 0, and so does a failed read.
double ax_GetSEdgeFilletRadiusWithConvexity(AX_ELEMENT* pzSEdge)
{
    double dRadius = 0.0;
    const int iRc = AX_SBREP_GUARD("ax_GetSEdgeFilletRadiusWithConvexity", [&] {
        int eType = AX_SEDGE_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
        if (eType != AX_SEDGE_TYPE_FILLET)
            return AX_SBREP_RC_OK;
        double dMax = 0.0;
        int iConvexity = 0;
        for (AX_ELEMENT* pzAttr : st_SEdgeFilletFaceAttrs(pzSEdge)) {
            double dFaceRadius = 0.0;
            AX_SBREP_CALL("sp_GetInfoFilletFaceAttr",
                          sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, nullptr, nullptr, &dFaceRadius, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    &iConvexity));
            if (dFaceRadius > dMax)
                dMax = dFaceRadius;
        }
        dRadius = iConvexity * dMax;
        return AX_SBREP_RC_OK;
    });
    return iRc == AX_SBREP_RC_OK ? dRadius : 0.0;
}

// Finds pairs of concave STEdges, one on each SFace, that lie close enough to be the two roots of
// a rib. Overlaps are summed per pair, the pairs are sorted by strength, and each is then accepted
// or rejected in the light of those accepted before it. The output is cleared first.
int ax_CheckRibRootFromSFacePair(AX_ELEMENT* pzSFaceA, AX_ELEMENT* pzSFaceB, double dWidth,
                                 std::vector<AX_RIB_ROOT_PAIR>* pvzSTEdgePair)
{
    return AX_SBREP_GUARD("ax_CheckRibRootFromSFacePair", [&] {
        KXU_CHECK(pvzSTEdgePair != 0);
        pvzSTEdgePair->clear();
        KXU_CHECK(dWidth > 0);
        double adTol[3] = {};
        ax_GetTol(adTol);
        const std::vector<st_RibPolyline> vA = st_PolylinesOfConvexity(adTol, pzSFaceA, AX_SEDGE_CONVEXITY_CONCAVE);
        const std::vector<st_RibPolyline> vB = st_PolylinesOfConvexity(adTol, pzSFaceB, AX_SEDGE_CONVEXITY_CONCAVE);

        // Overlaps summed per STEdge pair in one pass.
        std::map<AX_STEDGE_PAIR, st_RibTotal, st_PairLess> mapTotal;
        for (const st_RibPolyline& zP : vA)
            for (const st_RibPolyline& zQ : vB) {
                double aP = 0.0, aQ = 0.0;
                if (!st_AbsAngleAt(adTol, zP.pzSEdge, &aP) || !st_AbsAngleAt(adTol, zQ.pzSEdge, &aQ))
                    continue;
                const double rP = ax_GetSEdgeFilletRadiusWithConvexity(zP.pzSEdge);
                const double rQ = ax_GetSEdgeFilletRadiusWithConvexity(zQ.pzSEdge);
                // The sine is a divisor below, so a pair whose larger angle gives exactly 0 is
                // skipped.
                const double dSin = std::fabs(std::sin(std::max(aP, aQ)));
                if (!(dSin > 0))
                    continue;
                // Search width with half as much again in reserve. For width 3, two angles of 90
                // degrees and no fillets it is 1.5 * 3 = 4.5. Concave fillets have negative radii
                // and so widen it: with -1 on both sides it is 1.5 * (3 + 1 + 1) = 7.5.
                const double wp = 1.5 * (dWidth / dSin - std::tan(aP / 2.0) * rP - std::tan(aQ / 2.0) * rQ);
                // Fillets wider than the gap leave no width to search.
                if (!(wp > 0))
                    continue;
                if (hxBoxInt(wp, zP.zPoly.m_adBox.data(), zQ.zPoly.m_adBox.data()) == 0)
                    continue;
                double t = st_FindSuccessivePairSegment(adTol, wp, 0, &zP.zPoly, &zQ.zPoly);
                // The walk goes forwards on one polyline and backwards on the other, so it may
                // find nothing from one side and something from the other. The second try
                // exchanges the roles.
                if (t < adTol[1])
                    t = st_FindSuccessivePairSegment(adTol, wp, 0, &zQ.zPoly, &zP.zPoly);
                if (t < adTol[1])
                    continue;
                // The STEdge of SFace A comes first and the order is not changed by id, so the
                // neighbour look-ups below must name A's STEdge first as well.
                const AX_STEDGE_PAIR zKey{zP.pzSTEdge, zQ.pzSTEdge};
                auto it = mapTotal.find(zKey);
                if (it == mapTotal.end())
                    it = mapTotal.emplace(zKey, st_RibTotal{0.0, wp}).first;
                it->second.dTotal += t;
            }

        // Strongest first; equal totals by the larger ids first.
        std::vector<std::pair<AX_STEDGE_PAIR, st_RibTotal>> vCand(mapTotal.begin(), mapTotal.end());
        std::stable_sort(vCand.begin(), vCand.end(), [](const auto& a, const auto& b) {
            if (a.second.dTotal != b.second.dTotal)
                return a.second.dTotal > b.second.dTotal;
            return st_PairLess()(b.first, a.first);
        });
        std::set<AX_STEDGE_PAIR, st_PairLess> sAccepted;
        for (const auto& zCand : vCand) {
            AX_ELEMENT* a = zCand.first.first;
            AX_ELEMENT* b = zCand.first.second;
            bool bReject = false;
            // Looks at the neighbours before and after the corner. Since candidates come strongest
            // first, the pairs already accepted have at least as much overlap as this one.
            for (int iSide = 0; iSide < 2 && !bReject; ++iSide) {
                AX_ELEMENT* na = nullptr;
                AX_ELEMENT* nb = nullptr;
                if (iSide == 0) {
                    AX_SBREP_CALL("ax_GetSTEdgePrevInSLoop", ax_GetSTEdgePrevInSLoop(a, 0, &na));
                    AX_SBREP_CALL("ax_GetSTEdgePrevInSLoop", ax_GetSTEdgePrevInSLoop(b, 0, &nb));
                } else {
                    AX_SBREP_CALL("ax_GetSTEdgeNextInSLoop", ax_GetSTEdgeNextInLoop(a, 0, &na));
                    AX_SBREP_CALL("ax_GetSTEdgeNextInSLoop", ax_GetSTEdgeNextInLoop(b, 0, &nb));
                }
                // A corner both of whose neighbour pairs are taken already
                // belongs to them, unless it runs on along the same SFaces.
                if (sAccepted.count({na, b}) != 0 && sAccepted.count({a, nb}) != 0)
                    bReject = st_NeighborSFace(a) != st_NeighborSFace(na) ||
                              st_NeighborSFace(b) != st_NeighborSFace(nb);
            }
            if (bReject)
                continue;
            const double t = zCand.second.dTotal;
            // Accepts an overlap of a fifth of the width, or one covering four fifths of either
            // STEdge, so that short STEdges can pass as well. With width 5 an overlap of 1 is
            // enough; 0.4 is enough if one STEdge is only 0.5 long.
            if (t >= 0.2 * dWidth || t >= 0.8 * st_GetSTEdgeLength(a) || t >= 0.8 * st_GetSTEdgeLength(b)) {
                sAccepted.insert(zCand.first);
                pvzSTEdgePair->push_back({a, b, zCand.second.dWidth});
            }
        }
        return AX_SBREP_RC_OK;
    });
}

// The counterpart for convex STEdges. Each polyline pair is judged by itself, without summing or
// sorting, so an STEdge pair is reported once for each of its polyline pairs that passes.
int ax_CheckRibRootFromSFacePair(AX_ELEMENT* pzSFaceA, AX_ELEMENT* pzSFaceB, double dWidth,
                                 std::vector<AX_STEDGE_PAIR>* pvzSTEdgePair)
{
    return AX_SBREP_GUARD("ax_CheckRibRootFromSFacePair", [&] {
        KXU_CHECK(pvzSTEdgePair != 0);
        pvzSTEdgePair->clear();
        KXU_CHECK(dWidth > 0);
        double adTol[3] = {};
        ax_GetTol(adTol);
        const std::vector<st_RibPolyline> vA = st_PolylinesOfConvexity(adTol, pzSFaceA, AX_SEDGE_CONVEXITY_CONVEX);
        const std::vector<st_RibPolyline> vB = st_PolylinesOfConvexity(adTol, pzSFaceB, AX_SEDGE_CONVEXITY_CONVEX);
        for (const st_RibPolyline& zP : vA)
            for (const st_RibPolyline& zQ : vB) {
                double aP = 0.0, aQ = 0.0;
                if (!st_AbsAngleAt(adTol, zP.pzSEdge, &aP) || !st_AbsAngleAt(adTol, zQ.pzSEdge, &aQ))
                    continue;
                const double rP = ax_GetSEdgeFilletRadiusWithConvexity(zP.pzSEdge);
                const double rQ = ax_GetSEdgeFilletRadiusWithConvexity(zQ.pzSEdge);
                // Convex fillets move the STEdges back from the sharp corner, so their share is
                // added to the width. Width 3 with radius 1 and 90 degrees on both sides gives 1 +
                // 3 + 1 + 0.1 = 5.1.
                const double wp = std::tan(aP / 2.0) * rP + dWidth + std::tan(aQ / 2.0) * rQ + 0.1;
                if (!(wp > 0))
                    continue;
                if (hxBoxInt(wp, zP.zPoly.m_adBox.data(), zQ.zPoly.m_adBox.data()) == 0)
                    continue;
                const double t = st_FindSuccessivePairSegment(adTol, wp, -1, &zP.zPoly, &zQ.zPoly);
                if (t < adTol[1])
                    continue;
                const double lP = st_GetSTEdgeLength(zP.pzSTEdge);
                const double lQ = st_GetSTEdgeLength(zQ.pzSTEdge);
                // The lengths are tested first because they are divisors. The overlap must cover a
                // fifth of at least one STEdge: 1 against lengths 10 and 4 gives 0.1 and 0.25 and
                // is kept.
                if (lP < adTol[1] || lQ < adTol[1] || (t / lP < 0.2 && t / lQ < 0.2))
                    continue;
                pvzSTEdgePair->push_back({zP.pzSTEdge, zQ.pzSTEdge});
            }
        return AX_SBREP_RC_OK;
    });
}

// Tells whether two STEdges face each other within a width derived from dWidth, their angles and
// their fillets. The answer is false from the start, so an SEdge without an angle simply means no
// pair.
int ax_IsSTEdgePair(const double adTol[3], double dWidth, AX_ELEMENT* const apzSTEdge[2], bool* pbIsPair)
{
    return AX_SBREP_GUARD("ax_IsSTEdgePair", [&] {
        KXU_CHECK(pbIsPair != 0);
        *pbIsPair = false;
        KXU_CHECK(adTol != 0);
        KXU_CHECK(apzSTEdge != 0);
        KXU_CHECK(dWidth > 0);
        AX_ELEMENT* apzSEdge[2] = {};
        std::vector<PolylineData4SliverRegionCheck> avPoly[2];
        for (int i = 0; i < 2; ++i) {
            AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(apzSTEdge[i], &apzSEdge[i]));
            st_GetPolylineFromSTEdge(adTol, dWidth, apzSTEdge[i], &avPoly[i]);
        }
        double a0 = 0.0, a1 = 0.0;
        if (!st_AbsAngleAt(adTol, apzSEdge[0], &a0) || !st_AbsAngleAt(adTol, apzSEdge[1], &a1))
            return AX_SBREP_RC_OK;
        const double r0 = ax_GetSEdgeFilletRadiusWithConvexity(apzSEdge[0]);
        const double r1 = ax_GetSEdgeFilletRadiusWithConvexity(apzSEdge[1]);
        // Shift along the faces that goes with the gap dWidth, less the part the fillets take up.
        const double L = std::fabs(std::tan(std::min(a0, a1) / 2.0)) * dWidth - std::tan(a0 / 2.0) * r0 -
                         std::tan(a1 / 2.0) * r1;
        // The gap and the shift are the two legs of a right triangle, and a fifth is added in
        // reserve. Width 3 with two sharp SEdges at 90 degrees gives L = 3 and W = 1.2 * sqrt(18),
        // about 5.09. W is never less than 1.2 * dWidth.
        const double W = 1.2 * std::sqrt(dWidth * dWidth + L * L);
        constexpr double ST_FACING_RATIO = 0.01;
        for (const PolylineData4SliverRegionCheck& zA : avPoly[0])
            for (const PolylineData4SliverRegionCheck& zB : avPoly[1]) {
                if (zA.m_bDegenerate || zB.m_bDegenerate)
                    continue;
                if (hxBoxInt(W, zA.m_adBox.data(), zB.m_adBox.data()) == 0)
                    continue;
                const int nA = zA.NumSegments();
                const int nB = zB.NumSegments();
                auto Pair = [&](int a, int b) {
                    return st_IsPairSegment(adTol, W, zA.GetSegment(a), zB.GetSegment(b), 0, ST_FACING_RATIO,
                                            nullptr);
                };
                bool bPair = false;
                // The two sides run in opposite directions, so an overlap must begin at the start
                // of A or at the end of B. Testing A's first segment against all of B, and B's
                // last against all of A, is therefore enough: 3 and 4 segments take at most 7
                // tests and not 12.
                for (int b = nB - 1; b >= 0 && !bPair; --b)
                    bPair = Pair(0, b);
                for (int a = 0; a < nA && !bPair; ++a)
                    bPair = Pair(a, nB - 1);
                if (bPair) {
                    *pbIsPair = true;
                    return AX_SBREP_RC_OK;
                }
            }
        return AX_SBREP_RC_OK;
    });
}

// ---- Near regions and sliver ranges ----

namespace {

// GIVEN_UP is kept apart from NONE because the walk did find pairs before a diagonal step failed;
// the caller counts only PAIRED as near.
enum class st_NearWalk { NONE, PAIRED, GIVEN_UP };

// The walk of st_FindSuccessivePairSegment over R (forwards) and P
// (backwards) without sums, anchored at R's start and at P's end; a failed
// diagonal step gives P up at once.
st_NearWalk st_WalkNearPolyline(const double adTol[3], double dWidth, const PolylineData4SliverRegionCheck& zR,
                                const PolylineData4SliverRegionCheck& zP)
{
    const int nA = zR.NumSegments();
    const int nB = zP.NumSegments();
    if (nA < 1 || nB < 1)
        return st_NearWalk::NONE;
    bool bAny = false;
    auto Pair = [&](int a, int b) {
        // Each successful test is remembered in bAny, whichever part of the walk made it, and that
        // decides between PAIRED and NONE at the end.
        const bool bPair = st_IsPairSegment(adTol, dWidth, zR.GetSegment(a), zP.GetSegment(b), 0, -1.0, nullptr);
        bAny = bAny || bPair;
        return bPair;
    };
    int a = 0;
    int b = nB - 1;
    // Each step moves a forward or b back, so a run ends; false: given up.
    auto Run = [&] {
        for (;;) {
            if (a + 1 < nA && Pair(a + 1, b)) {
                ++a;
                continue;
            }
            // R could not go forwards above, and P has no segment left to go back to, so the run
            // has reached an end and not a failure.
            if (b == 0)
                return true;
            if (Pair(a, b - 1)) {
                --b;
                continue;
            }
            if (a + 1 == nA)
                return true;
            // Neither side pairs when moved alone, so both move. Indices stay in range, as b > 0
            // and a + 1 < nA were tested just before.
            ++a;
            --b;
            if (!Pair(a, b))
                return false;
        }
    };
    bool bFirst = false;
    // First anchor: R's first segment against P from its end backwards. If none pairs, a is still
    // 0 and only the second anchor remains.
    for (;;) {
        if (Pair(a, b)) {
            bFirst = true;
            break;
        }
        if (b == 0)
            break;
        --b;
    }
    if (bFirst && !Run())
        return st_NearWalk::GIVEN_UP;
    // Second anchor: P's last segment against the segments of R after the point the first run
    // reached. This finds an overlap that begins part of the way along R, and only the first such
    // hit is followed.
    b = nB - 1;
    for (++a; a < nA; ++a) {
        if (Pair(a, b)) {
            if (!Run())
                return st_NearWalk::GIVEN_UP;
            break;
        }
    }
    return bAny ? st_NearWalk::PAIRED : st_NearWalk::NONE;
}

// The segment i of a polyline of a free curve, as the pair tests take it.
PolylineSegment st_CurveSegment(const PolylineData& z, size_t i)
{
    // Precondition: i + 1 is a valid point index; at() throws otherwise.
    PolylineSegment zSeg;
    zSeg.t0 = z.m_vParam.at(i);
    zSeg.t1 = z.m_vParam.at(i + 1);
    zSeg.p0 = z.m_vPoint.at(i);
    zSeg.p1 = z.m_vPoint.at(i + 1);
    zSeg.tangent0 = z.m_vTangent.at(i);
    zSeg.tangent1 = z.m_vTangent.at(i + 1);
    // Mean of the normals at both ends, not scaled back to unit length.
    zSeg.normal = Scale(Add(z.m_vNormal.at(i), z.m_vNormal.at(i + 1)), 0.5);
    return zSeg;
}

} // namespace

// Reports the UV curves of the SFace that run near pzUvc, which is followed in the direction
// bForward gives. Results are appended, and the second member of each pair is the UV curve itself
// and not an STEdge.
int ax_CheckNearRegionInSFaceFromUvc(double dWidth, AX_ELEMENT* pzSFace, AX_ELEMENT* pzUvc, bool bForward,
                                     std::vector<AX_STEDGE_PAIR>* pvpzNearUvc)
{
    return AX_SBREP_GUARD("ax_CheckNearRegionInSFaceFromUvc", [&] {
        KXU_CHECK(pvpzNearUvc != 0);
        KXU_CHECK(dWidth > 0);
        double adTol[3] = {};
        ax_GetTol(adTol);
        std::vector<AX_ELEMENT*> vSTEdge;
        st_GetSFaceAllSTEdge(pzSFace, &vSTEdge);
        std::vector<PolylineData4SliverRegionCheck> vPoly;
        for (AX_ELEMENT* pzSTEdge : vSTEdge)
            st_GetPolylineFromSTEdge(adTol, std::numeric_limits<double>::infinity(), pzSTEdge, &vPoly);
        NW_CURVE* pzNbc = nullptr;
        AX_SBREP_CALL("ax_GetUvc3DCurveGeometryPtr", ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzNbc));
        const PolylineData4SliverRegionCheck zR(std::numeric_limits<double>::infinity(), pzUvc, bForward ? 1 : -1,
                                                false);
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> sReported;
        for (const PolylineData4SliverRegionCheck& zP : vPoly) {
            if (zP.m_bDegenerate || st_WalkNearPolyline(adTol, dWidth, zR, zP) != st_NearWalk::PAIRED)
                continue;
            // A UV curve may be represented by more than one polyline, and the set keeps it from
            // being reported twice.
            if (!sReported.insert(zP.m_pzUvc).second)
                continue;
            AX_ELEMENT* pzSTEdge = nullptr;
            AX_SBREP_CALL("ax_GetUvcSTEdge", ax_GetUvcSTEdge(zP.m_pzUvc, &pzSTEdge));
            pvpzNearUvc->push_back({pzSTEdge, zP.m_pzUvc});
        }
        return AX_SBREP_RC_OK;
    });
}

// Finds the stretches where two curves run within dWidth of each other, as parameter ranges on
// each. Both outputs are replaced and may be null; entry k of one belongs to entry k of the other.
int ax_CheckSliverRangeBetweenCurves(const double adTol[3], double dWidth, NW_CURVE* pzCurve1, int eDir1,
                                     NW_CURVE* pzCurve2, int eDir2, std::vector<std::pair<double, double>>* pvRange1,
                                     std::vector<std::pair<double, double>>* pvRange2)
{
    return AX_SBREP_GUARD("ax_CheckSliverRangeBetweenCurves", [&] {
        KXU_CHECK(adTol != 0);
        KXU_CHECK(dWidth > 0);
        KXU_CHECK(pzCurve1 != 0);
        KXU_CHECK(pzCurve2 != 0);
        KXU_CHECK(ax_IsSbrepDirection(eDir1));
        KXU_CHECK(ax_IsSbrepDirection(eDir2));
        const double dNoStep = std::numeric_limits<double>::infinity();
        const PolylineData z1(dNoStep, pzCurve1, eDir1, false);
        const PolylineData z2(dNoStep, pzCurve2, eDir2, false);
        constexpr double ST_RANGE_RATIO = 0.01;
        // Filled in ascending order of i and then j, which the grouping loop below depends on to
        // stop early.
        std::vector<std::pair<size_t, size_t>> vPair;
        for (size_t i = 0; i + 1 < z1.m_vPoint.size(); ++i)
            for (size_t j = 0; j + 1 < z2.m_vPoint.size(); ++j)
                if (st_IsPairSegment(adTol, dWidth, st_CurveSegment(z1, i), st_CurveSegment(z2, j), 0,
                                     ST_RANGE_RATIO, nullptr))
                    vPair.push_back({i, j});

        // Pairs next to each other on both curves make one stretch.
        auto Near = [](size_t a, size_t b) { return (a > b ? a - b : b - a) <= 1; };
        KtpDisjointSet zSets(static_cast<int>(vPair.size()));
        // Because the first indices ascend, the inner loop can end at the first pair more than one
        // segment ahead. The cost then depends on neighbouring pairs and not on all of them.
        for (size_t k = 0; k < vPair.size(); ++k)
            for (size_t l = k + 1; l < vPair.size() && vPair[l].first <= vPair[k].first + 1; ++l)
                if (Near(vPair[k].first, vPair[l].first) && Near(vPair[k].second, vPair[l].second))
                    zSets.Unite(static_cast<int>(k), static_cast<int>(l));
        std::vector<std::vector<int>> vvGroup;
        zSets.GetGroups(vvGroup);
        std::vector<std::pair<double, double>> vRange1, vRange2;
        for (const std::vector<int>& vGroup : vvGroup) {
            if (vGroup.empty())
                continue;
            // The starting values lose to any index, so the first pair of the group sets all four
            // bounds.
            size_t iMin = SIZE_MAX, iMax = 0, jMin = SIZE_MAX, jMax = 0;
            for (int k : vGroup) {
                const std::pair<size_t, size_t>& z = vPair[static_cast<size_t>(k)];
                iMin = std::min(iMin, z.first);
                iMax = std::max(iMax, z.first);
                jMin = std::min(jMin, z.second);
                jMax = std::max(jMax, z.second);
            }
            // Segment i runs from parameter i to i + 1, so the range ends at iMax + 1. The pairs
            // (2, 7), (3, 6) and (3, 5) form one stretch, from parameter 2 to 4 on the first curve
            // and 5 to 8 on the second, counted as point indices.
            vRange1.push_back({z1.m_vParam.at(iMin), z1.m_vParam.at(iMax + 1)});
            vRange2.push_back({z2.m_vParam.at(jMin), z2.m_vParam.at(jMax + 1)});
        }
        if (pvRange1 != nullptr)
            *pvRange1 = vRange1;
        if (pvRange2 != nullptr)
            *pvRange2 = vRange2;
        return AX_SBREP_RC_OK;
    });
}
