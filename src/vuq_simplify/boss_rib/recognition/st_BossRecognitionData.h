// The data the boss recognition works with: an axis with its local frame
// and axial range, the faces sharing an axis, the side face groups of one
// surface kind around an axis (profile and covered angles), the steps of a
// stepped boss and the guard of the convexity flag of fillet recognition.
//
// Private operations follow the kernel's rule: a failed check raises
// KxuRuntimeError with the check's text, a failed call
// KxuRuntimeErrorWithMsg with the callee's name; each operation records a
// passing error under its own name and raises it again.
//
// Every operation receives the three calculation tolerances of ax_GetTol
// (T0, T1, T2) as one array; T1 is the length tolerance of vector routines.
#ifndef ST_BOSS_RECOGNITION_DATA_H
#define ST_BOSS_RECOGNITION_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>
#include <limits>
#include <list>
#include <set>
#include <utility>
#include <vector>

struct NF_SURFACE;

namespace vuq_private_sp_CheckBoss_cpp {

// Faces or edges ordered by element id.
using st_FaceSet = st_ElementIdSet;
using st_EdgeSet = st_ElementIdSet;

// Covered angles around an axis: (start, end) pairs in radians within
// 0..2pi, ordered by start, then end; equal pairs kept once.
using st_AngleRangeSet = std::set<std::pair<double, double>>;

// An axis line with a local frame and the axial range of the faces that
// belong to it. The axial coordinate of P is (P - origin) . direction.
class st_AxisData {
public:
    // Range empty (+inf, -inf); the frame is filled by st_CalcFaceAxisData.
    st_AxisData();
    // Axis along the unit normal through the foot of adPoint on the plane
    // through the world origin with that normal.
    st_AxisData(double dTol, const double adPoint[3], const double adNormal[3]);
    // The axis of an analytic surface (sp_GetAxisFromAnalytic).
    explicit st_AxisData(NF_SURFACE* pzNbf);
    virtual ~st_AxisData();
    st_AxisData(const st_AxisData&) = default;
    st_AxisData& operator=(const st_AxisData&) = default;

    // Axial coordinate, distance from the axis and the full-turn angle from
    // xDirection towards yDirection; a point nearer than dTol to the axis
    // has radius 0 and angle -1. Null outputs are not written. 0.
    int GetCylindricalCoord(double dTol, const double adPoint[3], double* pdAxial, double* pdRadius,
                            double* pdAngle) const;
    // Distance of the point at axial coordinate dAxial from the other line.
    double CalcDistFromAxis(double dAxial, const st_AxisData& zOther) const;
    // One line: both ranges' ends (or axial 0 for an empty range) lie within
    // dDistLimit of the other line and the directions, either sense, differ
    // by less than dAngleLimitDeg degrees.
    bool IsSameAxis(double dDistLimit, double dAngleTol, double dAngleLimitDeg, const st_AxisData& zOther) const;
    void GetPointFromCylindricalCoord(double dAxial, double dRadius, double dAngle, double adPoint[3]) const;
    // Widens the range over the face's mesh points, with a margin of 0.1.
    void UpdateFaceRange(AX_ELEMENT* pzFace);
    bool IsRangeValid() const { return m_dRangeMax >= m_dRangeMin; }

    double m_adOrigin[3] = {0.0, 0.0, 0.0};
    double m_adDirection[3] = {0.0, 0.0, 1.0};
    double m_adXDirection[3] = {1.0, 0.0, 0.0};
    double m_adYDirection[3] = {0.0, 1.0, 0.0};
    double m_dRangeMin = std::numeric_limits<double>::infinity();
    double m_dRangeMax = -std::numeric_limits<double>::infinity();
};

// An axis and the elements (faces, or trimmed surfaces of faces) sharing it.
struct st_SurfaceGroup {
    st_SurfaceGroup(const st_AxisData& zAxis, std::vector<AX_ELEMENT*>&& vElements)
        : m_zAxis(zAxis), m_vElements(std::move(vElements))
    {
    }
    st_AxisData m_zAxis;
    std::vector<AX_ELEMENT*> m_vElements;
};
using st_SurfaceGroupVector = std::vector<st_SurfaceGroup>;

// Adds the range from dStart to dEnd (radians, possibly outside 0..2pi),
// split at 0 and 2pi; pieces not longer than dTol are dropped.
void st_AddAngleRange(st_AngleRangeSet& zSet, double dTol, double dStart, double dEnd);
// The largest angle between consecutive ranges, around the full turn; 2pi
// for an empty set.
double st_GetMaxAngleGap(const st_AngleRangeSet& zSet);

// Side faces of one surface kind around an axis: their profile in the
// axial plane, from (bottom, bottomRadius) to (top, topRadius), and the
// angles they cover around the axis.
class st_SideFaceGroup {
public:
    // Raises (after recording under "st_SideFaceGroup::st_SideFaceGroup")
    // when the face has no axial extent or its loop meets the axis twice.
    st_SideFaceGroup(double dAxisRadiusTol, double dTol, AX_ELEMENT* pzFace, const st_AxisData& zAxis);
    virtual ~st_SideFaceGroup();
    st_SideFaceGroup(const st_SideFaceGroup&) = default;
    st_SideFaceGroup& operator=(const st_SideFaceGroup&) = default;

    void Initialize(double dAxisRadiusTol, double dTol, AX_ELEMENT* pzFace, const st_AxisData& zAxis);
    void InitializeTorusInfo(AX_ELEMENT* pzFace, NF_SURFACE* pzNbf);

    // |atan(dRadius / dAxial)| of the profile, radians.
    double CalcTaperAngle() const;
    // The profile's radius at axial coordinate dAxial.
    double CalcRadiusByTopHeight(double dAxial) const;
    bool IsChamferBetween(double dMinAngleDeg, double dLengthLimit, int iSense, const st_SideFaceGroup* pzLower,
                          const st_SideFaceGroup* pzUpper) const;
    bool IsChamfer(const double adTol[3], double dMinAngleDeg, double dLengthLimit, int iSense) const;
    bool CanMerge(double dDistTol, double dAngleTol, double dComplementAngleDeg, const st_SideFaceGroup& zOther) const;
    // Takes zOther in when CanMerge holds; false leaves this group as it was.
    bool Merge(double dDistTol, double dAngleTol, double dComplementAngleDeg, const st_SideFaceGroup& zOther);

    uint32_t m_uSurfaceKind = 0;
    int32_t m_iTorusSense = 0;
    double m_dBottom = std::numeric_limits<double>::infinity();
    double m_dTop = -std::numeric_limits<double>::infinity();
    double m_dBottomRadius = 0.0;
    double m_dTopRadius = 0.0;
    double m_dMajorRadius = -1.0;
    double m_dMinorRadius = -1.0;
    st_FaceSet m_zFaces;
    st_AngleRangeSet m_zAngleRanges;
    int32_t m_iNarrowingCount = 0;
    int32_t m_iWideningCount = 0;
};
using st_SideFaceGroupList = std::list<st_SideFaceGroup>;

// One step of a boss, root to top: a chain of side face groups and the
// face sets and values recognition attaches to it.
class st_OuterStepInfo {
public:
    explicit st_OuterStepInfo(const st_SideFaceGroup& zGroup);
    explicit st_OuterStepInfo(const st_SideFaceGroupList& zGroups);
    st_OuterStepInfo(const st_OuterStepInfo& zOther) = default;
    st_OuterStepInfo(st_OuterStepInfo&& zOther) noexcept;
    st_OuterStepInfo& operator=(const st_OuterStepInfo&) = default;
    st_OuterStepInfo& operator=(st_OuterStepInfo&&) = default;
    ~st_OuterStepInfo() = default;

    bool IsChamferBetween(double dMinAngleDeg, double dLengthLimit, int iSense, const st_SideFaceGroup* pzLower,
                          const st_SideFaceGroup* pzUpper) const;

    std::vector<st_SideFaceGroup> m_vSideGroups;
    st_FaceSet m_zStepFaces;
    st_FaceSet m_zRootFringeFaces;
    st_FaceSet m_zTipFringeFaces;
    st_FaceSet m_zTopFaces;
    double m_dRootRadius = -1.0;
    double m_dRootCoord = -1.0;
    double m_dTopRadius = -1.0;
    double m_dTopCoord = -1.0;
};

// Sets the convexity flag of fillet recognition (0 any, 1 convex only,
// 2 concave only) for one scope and gives the old value back on every exit.
class st_AutoRestorSimpConvexFlag {
public:
    explicit st_AutoRestorSimpConvexFlag(uint32_t uConvex);
    virtual ~st_AutoRestorSimpConvexFlag();
    st_AutoRestorSimpConvexFlag(const st_AutoRestorSimpConvexFlag&) = delete;
    st_AutoRestorSimpConvexFlag& operator=(const st_AutoRestorSimpConvexFlag&) = delete;

private:
    uint32_t m_uSaved;
};

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
