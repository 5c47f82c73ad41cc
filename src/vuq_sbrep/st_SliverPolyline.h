// Private working steps of the sliver and rib-root checks: boundary curves
// as polylines with parameters, tangents, normals and a box; the segments
// the pair tests compare; the polylines of an STEdge and of a whole SLoop
// with a circular walk over its segments; and the pair tests of two
// segments and of two polylines.
//
// Everything here throws on failure (a failed check with its text, a
// failed call with the callee's name) after logging under its own name;
// the interface functions above turn that into 99. The polylines read the
// S-brep and the B-rep only; their curves are meshed by the tessellator,
// which takes one call at a time.
#ifndef ST_SLIVER_POLYLINE_H
#define ST_SLIVER_POLYLINE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include "vuq_sbrep/st_SbrepVec3.h"

#include <array>
#include <vector>

// The most extra points a densified stretch, or the most samples a checked
// segment, may get: counts are computed in double and capped here.
constexpr double ST_SLIVER_MAX_SUBDIVISION = 10000.0;

// The points of a meshed 3D curve in polyline order, with the curve
// parameter, the first derivative (negated when the polyline runs against
// the curve) and a normal at each point, and the box of the mesh points
// (minima, then maxima). After construction the four sequences have one
// length, at least two.
class PolylineData {
public:
    // dStep: the spacing of extra points when bDensify is set; > 0, +inf
    // adds none. eDir 1 along the curve, -1 against it.
    // Face normals of the UV curve's face along its edge's 3D curve.
    PolylineData(double dStep, AX_ELEMENT* pzUvc, int eDir, bool bDensify);
    // Every normal equal to adNormal.
    PolylineData(double dStep, NW_CURVE* pzNbc, const StVec3& adNormal, int eDir, bool bDensify);
    // Every normal zero.
    PolylineData(double dStep, NW_CURVE* pzNbc, int eDir, bool bDensify);
    PolylineData(const PolylineData&) = default;
    PolylineData& operator=(const PolylineData&) = default;
    virtual ~PolylineData() = default;

    std::vector<double> m_vParam;
    std::vector<StVec3> m_vPoint;
    std::vector<StVec3> m_vTangent;
    std::vector<StVec3> m_vNormal;
    std::array<double, 6> m_adBox;

protected:
    // Empty sequences, the box reset.
    PolylineData();

private:
    void CreatePolyline(double dStep, NW_CURVE* pzNbc, int eDir, bool bDensify, std::vector<double>* pvParam);
    void CalcFaceNormalVector(AX_ELEMENT* pzUvc, NW_CURVE* pzNbc, const std::vector<double>& vParam);
};

// Two consecutive polyline points; all zero with bDegenerate for the one
// segment of a placeholder.
struct PolylineSegment {
    double t0 = 0.0, t1 = 0.0;
    StVec3 p0{}, p1{};
    StVec3 tangent0{}, tangent1{};
    StVec3 normal{};
    bool bDegenerate = false;
};

// A polyline of one UV curve of an STEdge, or the placeholder of an
// STEdge without usable UV curve (empty sequences, one segment).
class PolylineData4SliverRegionCheck : public PolylineData {
public:
    PolylineData4SliverRegionCheck(double dStep, AX_ELEMENT* pzUvc, int eDir, bool bDensify);
    // The placeholder.
    PolylineData4SliverRegionCheck();

    int NumSegments() const;
    // Segment i, its normal the mean of its points' normals; an index
    // outside the sequences raises.
    PolylineSegment GetSegment(int i) const;

    AX_ELEMENT* m_pzUvc = nullptr;
    bool m_bDegenerate = false;
};

// ---- An SFace's boundary as polylines ----

struct STEdgePolyline {
    AX_ELEMENT* pzSTEdge = nullptr;
    std::vector<PolylineData4SliverRegionCheck> vContainer;
};
using SLoopPolyline = std::vector<STEdgePolyline>;

// A position on the boundary of one SLoop, walking the segments of all
// containers of all STEdges in loop order, circularly. The SLoopPolyline
// must outlive it.
class SLoopSegmentIterator {
public:
    static constexpr int s_iEnd = -1;

    // At segment 0 of the first container of the first STEdge.
    explicit SLoopSegmentIterator(const SLoopPolyline* pzSLoopPolyline);

    SLoopSegmentIterator& Next();
    SLoopSegmentIterator& Previous();
    // To the first segment of the following container; with one container
    // in the loop, back to the first segment of the same one.
    SLoopSegmentIterator& SkipContainer();

    const STEdgePolyline& CurrentSTEdge() const;
    const PolylineData4SliverRegionCheck* Container() const;
    int Index() const { return m_iIndex; }
    PolylineSegment Segment() const;

    bool operator==(const SLoopSegmentIterator& z) const
    {
        return Container() == z.Container() && m_iIndex == z.m_iIndex;
    }
    bool operator!=(const SLoopSegmentIterator& z) const { return !(*this == z); }

private:
    void ToContainer(size_t iSTEdge, size_t iContainer, bool bLast);

    const SLoopPolyline* m_pzLoop;
    size_t m_iSTEdge = 0;
    size_t m_iContainer = 0;
    int m_iIndex = 0;
};

// Appends the face-normal polylines of the STEdge's UV curves that are not
// degenerate, each running as the STEdge uses it, or one placeholder.
void st_GetPolylineFromSTEdge(const double adTol[3], double dStep, AX_ELEMENT* pzSTEdge,
                              std::vector<PolylineData4SliverRegionCheck>* pvPolyline);
// Appends the densified face-normal polylines of the STEdge's usable UV
// curves (no placeholder).
void st_GetSTEdgePolylineData(double dStep, AX_ELEMENT* pzSTEdge, std::vector<PolylineData>* pvPolylineData);
// Appends the SFace's STEdges, SLoop after SLoop, each in loop order.
void st_GetSFaceAllSTEdge(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>* pvSTEdge);
// The STEdge's length (ax_CalcSTEdgeLength with the model's tolerances).
double st_GetSTEdgeLength(AX_ELEMENT* pzSTEdge);
// The nearest point of the segment p0-p1 to adPoint, its distance, and its
// parameter (0 at p0, 1 at p1; 0 for a segment shorter than dTol).
double st_GetNearestParamOnSegmentFromPoint(double dTol, const PolylineSegment& zSegment, const StVec3& adPoint,
                                            double* pdDist, double* adNearestPoint);

// ---- Pair tests ----

// The line at equal distance from segment A (P0 -> P2) and segment B
// (P3 -> P1, reversed): a point and a unit direction; false when none.
bool st_CalcMidLineBetween2Segments(const double adTol[3], const StVec3& adP0, const StVec3& adP1,
                                    const StVec3& adP2, const StVec3& adP3, StVec3* padMidPoint, StVec3* padMidDir);
// Where the mid line crosses the plane through q normal to the tangent;
// false when the tangent is too short or perpendicular to the mid line.
bool st_GetFootOnMidLine(double dTol, const StVec3& adMidPoint, const StVec3& adMidDir, const StVec3& adPoint,
                         const StVec3& adTangent, StVec3* padFoot);
// Whether A and B face each other within dWidth. iSideMode 0 any side, > 0
// the mid line on the side N x d of each segment, < 0 the other side.
// dRatio < 0 the relative test, else the smaller covered part must exceed
// it. *pdOverlap (may be null) receives the overlap along the mid line.
bool st_IsPairSegment(const double adTol[3], double dWidth, const PolylineSegment& zA, const PolylineSegment& zB,
                      int iSideMode, double dRatio, double* pdOverlap);
// st_IsPairSegment with side mode 1 and the relative test.
bool st_IsPairSegment4Midsurf(const double adTol[3], double dWidth, const PolylineSegment& zA,
                              const PolylineSegment& zB);
// The rib form: the end points of each segment projected onto the other.
bool st_IsPairSegment4CheckRib(const double adTol[3], double dWidth, const PolylineSegment& zA,
                               const PolylineSegment& zB);
// The summed overlap of the runs of pairs of A (forwards) and B
// (backwards), anchored at A's start and at B's end.
double st_FindSuccessivePairSegment(const double adTol[3], double dWidth, int iSideMode,
                                    const PolylineData4SliverRegionCheck* pzA,
                                    const PolylineData4SliverRegionCheck* pzB);

// ---- Sliver points (ax_CheckSliverSFace.cpp) ----

// Whether q, on a boundary running along D, lies within dWidth of a segment
// of the polylines running against D: the width there is the diameter of
// the smallest circle touching the boundary at q and reaching the segment.
// bCheckSide also asks that the segment lie on the side padSide (null:
// never) points to.
bool st_IsSliverPoint(double dTol, double dWidth, bool bCheckSide, const StVec3& q, const StVec3& D,
                      const StVec3* padSide, const std::vector<const PolylineData*>& vPolyline);

#endif
