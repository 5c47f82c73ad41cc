// The questions the boss collectors ask of a face reached over an edge.
// Each object holds a copy of the calculation tolerances first; it is
// called with (face, edge), or with (face, null) by the recursive
// collector. Errors are recorded under the predicate's name and raised.
#ifndef ST_BOSS_PREDICATES_H
#define ST_BOSS_PREDICATES_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <limits>
#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

// Accepts every face.
struct st_AcceptAnyFace {
    bool operator()(AX_ELEMENT* /*pzFace*/, AX_ELEMENT* /*pzEdge*/) const { return true; }
};

// Answers the opposite of the wrapped predicate.
template <class P>
struct st_NotPredicate {
    P& m_rzPredicate;
    bool operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) { return !m_rzPredicate(pzFace, pzEdge); }
};

// A concave fillet or chamfer at the bottom of the boss, reached over E.
class st_IsChamferOrFilletOnBottom {
public:
    st_IsChamferOrFilletOnBottom(const double adTol[3], double dParallelTol, double dP1, double dP2, double dP3,
                                 double dChamferParam, const st_AxisData& zAxis);
    bool operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) const;
    // More than one sharp edge counted, none tangent and none concave.
    bool IsConvexEdges(const std::vector<AX_ELEMENT*>& vEdges) const;

    double m_adTol[3];
    double m_dParallelTol;
    double m_dP1, m_dP2, m_dP3;
    double m_dChamferParam;
    st_AxisData m_zAxis;
};

// A convex fillet or convex chamfer, reached over E.
class st_IsConvexChamferOrFillet {
public:
    st_IsConvexChamferOrFillet(const double adTol[3], double dP1, double dP2, double dP3, double dChamferParam);
    bool operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) const;

    double m_adTol[3];
    double m_dP1, m_dP2, m_dP3;
    double m_dChamferParam;
};

// Both end points of E within dRadiusLimit of the axis (F not consulted).
class st_IsNearEdgeFromAxis {
public:
    st_IsNearEdgeFromAxis(const double adTol[3], double dRadiusLimit, const st_AxisData& zAxis);
    bool operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) const;

    double m_adTol[3];
    double m_dRadiusLimit;
    st_AxisData m_zAxis;
};

// E tangent-continuous (m_iConvexity 0) or of the given convexity (1 or -1).
struct st_IsG1ContinuousEdge {
    double m_adTol[3];
    double m_dAngleTol;
    int32_t m_iConvexity;
    bool operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) const;
};

// F lies on an analytic sphere.
struct st_IsSphere {
    double m_adTol[3];
    bool operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) const;
};

// F is a member of the set.
struct st_IsInFaceSet {
    double m_adTol[3];
    const st_FaceSet& m_rzFaces;
    bool operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) const;
};

// Every mesh normal of F within angleLimitDeg of the direction. Accepted
// faces widen the axial levels (dot products with the direction alone);
// faces in m_zExcludedFaces are refused.
class st_IsVerticalPlaneToAxis {
public:
    st_IsVerticalPlaneToAxis(const double adTol[3], double dAngleLimitDeg, const double adDirection[3]);
    ~st_IsVerticalPlaneToAxis() = default;
    bool operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge);
    // Whether a face spanning the levels lowest..highest is taken.
    virtual bool IsAcceptableRange(double dLowest, double dHighest) const;

    double m_dAngleLimitDeg;
    double m_adTol[3];
    double m_adDirection[3];
    double m_dMinAxial = std::numeric_limits<double>::infinity();
    double m_dMaxAxial = -std::numeric_limits<double>::infinity();
    st_FaceSet m_zExcludedFaces;
};

// As the base, and F lies strictly above the reference level.
class st_IsParallelPlaneOverPlane : public st_IsVerticalPlaneToAxis {
public:
    // The level is direction . adRefPoint, or 0 for a null point.
    st_IsParallelPlaneOverPlane(const double adTol[3], double dAngleLimitDeg, const double* adRefPoint,
                                const double adDirection[3]);
    bool IsAcceptableRange(double dLowest, double dHighest) const override;

    double m_dReferenceLevel;
};

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
