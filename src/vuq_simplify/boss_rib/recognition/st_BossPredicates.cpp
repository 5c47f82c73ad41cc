/*
 * Answers yes-or-no questions about a face and the edge over which it was reached. Edge sharpness
 * is judged in one place, st_ClassifyEdge. The bottom and convex tests ask first for a fillet and
 * then for a chamfer, and hold the shared convexity flag at a fixed value while they do so. The
 * near-axis test measures end points in cylindrical coordinates. The plane test works on mesh
 * points and normals and, unlike the others, changes its own state: each accepted face widens
 * m_dMinAxial and m_dMaxAxial, which stay on the object after the call.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"

#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckChamferType.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"
#include "vuq_simplify/boss_rib/recognition/st_IsParallelEdgeToAxis.h"

#include <algorithm>
#include <cmath>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

constexpr double kDegPerRad = 57.29577951308232;

void st_CopyTol(const double* adFrom, double adTo[3])
{
    std::copy(adFrom, adFrom + 3, adTo);
}

// Convexity and tangent flag of an edge; false when the classification
// cannot judge the edge (not two faces, for example).
bool st_ClassifyEdge(const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge, int* piConvex, int* pbSmooth)
{
    *piConvex = 0;
    *pbSmooth = 0;
    const int iRc = ax_CheckConvexConcave2(adTol, dAngleTol, pzEdge, piConvex, nullptr, pbSmooth, nullptr);
    // The return code splits three ways: positive throws, negative means no verdict, and 0 keeps
    // the computed values. The callers below ignore the bool, so they depend on both outputs being
    // zero when there is no verdict.
    if (iRc > 0)
        throw KxuRuntimeErrorWithMsg("ax_CheckConvexConcave2", __FILE__, __LINE__);
    if (iRc < 0) {
        *piConvex = 0;
        *pbSmooth = 0;
        return false;
    }
    return true;
}

} // namespace

// ---- st_IsChamferOrFilletOnBottom ----

st_IsChamferOrFilletOnBottom::st_IsChamferOrFilletOnBottom(const double adTol[3], double dParallelTol, double dP1,
                                                           double dP2, double dP3, double dChamferParam,
                                                           const st_AxisData& zAxis)
    : m_adTol{}, m_dParallelTol(dParallelTol), m_dP1(dP1), m_dP2(dP2), m_dP3(dP3), m_dChamferParam(dChamferParam),
      m_zAxis(zAxis)
{
    st_CopyTol(adTol, m_adTol);
}

bool st_IsChamferOrFilletOnBottom::operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) const
{
    return KXU_GUARD("st_IsChamferOrFilletOnBottom", [&] {
        KXU_CHECK(pzFace != 0);
        KXU_CHECK(pzEdge != 0);
        // Must stand before the checks, so that they and IsConvexEdges all run with the flag at 2.
        // Its destructor puts the earlier value back on every return and on a throw.
        const st_AutoRestorSimpConvexFlag zConcaveOnly(2);
        std::vector<AX_ELEMENT*> vEdges;
        const int iKind = st_CheckFilletType(m_adTol, m_dP1, m_dP2, m_dP3, pzFace, pzEdge, nullptr, &vEdges, nullptr);
        // The edges collected by the fillet check decide here, with the answer turned round: the
        // face is refused only when IsConvexEdges holds. An empty or one-edge list therefore gives
        // true, because IsConvexEdges needs at least two counted edges.
        if (iKind == 1 || iKind == 3)
            return !IsConvexEdges(vEdges);
        // Bars only the chamfer path; a face of kind 1 or 3 has already been answered above,
        // whatever the direction of its edge.
        if (st_IsParallelEdgeToAxis(m_adTol, m_dParallelTol, pzEdge, m_zAxis))
            return false;
        // Judge the chamfer's own boundary edges only.
        vEdges.clear();
        int iConvex = 0;
        // A chamfer counts only when it is reported with convexity -1. Any other result falls
        // through to false without looking at its edges.
        if (st_CheckChamferType(m_adTol, m_dChamferParam, pzFace, pzEdge, &vEdges, &iConvex) == 1 && iConvex == -1)
            return !IsConvexEdges(vEdges);
        return false;
    });
}

// Stops at the first tangent or concave edge and otherwise counts. Convexities 1, 1 and 0 with no
// tangent edge give a count of 3 and true; a single edge of convexity 1 gives false.
bool st_IsChamferOrFilletOnBottom::IsConvexEdges(const std::vector<AX_ELEMENT*>& vEdges) const
{
    return KXU_GUARD("st_IsChamferOrFilletOnBottom::IsConvexEdges", [&] {
        int nCounted = 0;
        for (AX_ELEMENT* pzEdge : vEdges) {
            // A degenerate edge neither spoils the result nor adds to the count.
            if (Ax_IsEdgeDegenCurve(pzEdge))
                continue;
            int iConvex = 0, bSmooth = 0;
            // m_dP2 serves as the angle tolerance here, besides being passed to the fillet check.
            // An edge without a verdict comes back as 0 and 0, so it passes the next test and is
            // counted.
            st_ClassifyEdge(m_adTol, m_dP2, pzEdge, &iConvex, &bSmooth);
            if (bSmooth != 0 || iConvex == -1)
                return false;
            ++nCounted;
        }
        return nCounted > 1;
    });
}

// ---- st_IsConvexChamferOrFillet ----

st_IsConvexChamferOrFillet::st_IsConvexChamferOrFillet(const double adTol[3], double dP1, double dP2, double dP3,
                                                       double dChamferParam)
    : m_adTol{}, m_dP1(dP1), m_dP2(dP2), m_dP3(dP3), m_dChamferParam(dChamferParam)
{
    st_CopyTol(adTol, m_adTol);
}

bool st_IsConvexChamferOrFillet::operator()(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge) const
{
    return KXU_GUARD("st_IsConvexChamferOrFillet", [&] {
        KXU_CHECK(pzFace != 0);
        KXU_CHECK(pzEdge != 0);
        // Held at 1 for both checks below and restored on leaving the lambda.
        const st_AutoRestorSimpConvexFlag zConvexOnly(1);
        std::vector<AX_ELEMENT*> vEdges;
        const int iKind = st_CheckFilletType(m_adTol, m_dP1, m_dP2, m_dP3, pzFace, pzEdge, nullptr, &vEdges, nullptr);
        // Unlike the bottom test, the kind alone is enough. The contents of vEdges are never read
        // here, which is why the list is not cleared before the chamfer check.
        if (iKind == 1 || iKind == 3)
            return true;
        int iConvex = 0;
        return st_CheckChamferType(m_adTol, m_dChamferParam, pzFace, pzEdge, &vEdges, &iConvex) == 1 && iConvex == 1;
    });
}

// ---- st_IsNearEdgeFromAxis ----

st_IsNearEdgeFromAxis::st_IsNearEdgeFromAxis(const double adTol[3], double dRadiusLimit, const st_AxisData& zAxis)
    : m_adTol{}, m_dRadiusLimit(dRadiusLimit), m_zAxis(zAxis)
{
    st_CopyTol(adTol, m_adTol);
}

bool st_IsNearEdgeFromAxis::operator()(AX_ELEMENT* /*pzFace*/, AX_ELEMENT* pzEdge) const
{
    return KXU_GUARD("st_IsNearEdgeFromAxis", [&] {
        KXU_CHECK(pzEdge != 0);
        AX_ELEMENT* pzCurve = nullptr;
        ST_BOSS_CALL("ax_GetEdgeCurve", ax_GetEdgeCurve(pzEdge, &pzCurve));
        double adStart[3], adEnd[3];
        ST_BOSS_CALL("ax_GetCurveStartPoint", ax_GetCurveStartPoint(m_adTol, pzCurve, adStart));
        ST_BOSS_CALL("ax_GetCurveEndPoint", ax_GetCurveEndPoint(m_adTol, pzCurve, adEnd));
        double dRadius = 0.0;
        // Only the radius is wanted, so the axial and angle outputs are null. The test sees the
        // end points alone; the course of the curve between them has no influence.
        m_zAxis.GetCylindricalCoord(m_adTol[1], adStart, nullptr, &dRadius, nullptr);
        if (dRadius > m_dRadiusLimit)
            return false;
        m_zAxis.GetCylindricalCoord(m_adTol[1], adEnd, nullptr, &dRadius, nullptr);
        return dRadius < m_dRadiusLimit;
    });
}

// ---- st_IsG1ContinuousEdge, st_IsSphere, st_IsInFaceSet ----

bool st_IsG1ContinuousEdge::operator()(AX_ELEMENT* /*pzFace*/, AX_ELEMENT* pzEdge) const
{
    return KXU_GUARD("st_IsG1ContinuousEdge", [&] {
        KXU_CHECK(pzEdge != 0);
        if (Ax_IsEdgeDegenCurve(pzEdge))
            return false;
        int iConvex = 0, bSmooth = 0;
        st_ClassifyEdge(m_adTol, m_dAngleTol, pzEdge, &iConvex, &bSmooth);
        // Convexity 0 asks about tangency instead of comparing values. Comparing would be wrong
        // for it, because an edge without a verdict also has convexity 0; as its tangent flag is 0
        // too, such an edge is refused for 0, 1 and -1 alike.
        if (m_iConvexity == 0)
            return bSmooth != 0;
        return iConvex == m_iConvexity;
    });
}

bool st_IsSphere::operator()(AX_ELEMENT* pzFace, AX_ELEMENT* /*pzEdge*/) const
{
    return KXU_GUARD("st_IsSphere", [&] {
        KXU_CHECK(pzFace != 0);
        NF_SURFACE* pzNbf = nullptr;
        ST_BOSS_CALL("ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf));
        int iType = 0;
        ST_BOSS_CALL("ac_GetNbfType", ac_GetNbfType(pzNbf, &iType));
        return iType == 4;
    });
}

bool st_IsInFaceSet::operator()(AX_ELEMENT* pzFace, AX_ELEMENT* /*pzEdge*/) const
{
    // The set is held by reference, so it must outlive the predicate, and faces added to it later
    // are seen at once.
    return m_rzFaces.count(pzFace) != 0;
}

// ---- st_IsVerticalPlaneToAxis, st_IsParallelPlaneOverPlane ----

st_IsVerticalPlaneToAxis::st_IsVerticalPlaneToAxis(const double adTol[3], double dAngleLimitDeg,
                                                   const double adDirection[3])
    : m_dAngleLimitDeg(dAngleLimitDeg), m_adTol{}, m_adDirection{adDirection[0], adDirection[1], adDirection[2]}
{
    st_CopyTol(adTol, m_adTol);
}

bool st_IsVerticalPlaneToAxis::IsAcceptableRange(double /*dLowest*/, double /*dHighest*/) const
{
    // The base class sets no limit on height. Derived classes narrow the choice by overriding
    // this, since operator() calls it virtually.
    return true;
}

bool st_IsVerticalPlaneToAxis::operator()(AX_ELEMENT* pzFace, AX_ELEMENT* /*pzEdge*/)
{
    return KXU_GUARD("st_IsVerticalPlaneToAxis", [&] {
        KXU_CHECK(pzFace != 0);
        // Tested before the mesh is fetched, so an excluded face does not get a mesh made for it.
        if (m_zExcludedFaces.count(pzFace) != 0)
            return false;
        AX_MESH* pzMesh = nullptr;
        ST_BOSS_CALL("ax_GetFaceMesh", ax_GetFaceMesh(pzFace, &pzMesh));
        // An existing mesh is used as it is. Otherwise one is made for the face and fetched again,
        // and it is not removed here, so asking the question can leave a new mesh on the face.
        if (pzMesh == nullptr) {
            const double adMeshTol[2] = {0.1, 30.0};
            ST_BOSS_CALL("ax_CreateMeshForFace", ax_CreateMeshForFace(adMeshTol, pzFace));
            ST_BOSS_CALL("ax_GetFaceMesh", ax_GetFaceMesh(pzFace, &pzMesh));
            if (pzMesh == nullptr)
                return false;
        }
        int nPoint = 0;
        ST_BOSS_CALL("ax_GetMeshNumPnt", ax_GetMeshNumPnt(pzMesh, &nPoint));
        // Starting from reversed infinities lets the first point set both levels.
        double dLowest = std::numeric_limits<double>::infinity();
        double dHighest = -std::numeric_limits<double>::infinity();
        for (int i = 0; i < nPoint; ++i) {
            double adPoint[3], adNormal[3];
            ST_BOSS_CALL("ax_GetMeshPoint", ax_GetMeshPoint(pzMesh, i, adPoint, adNormal, nullptr));
            const double dAngle = hxVecAng(m_adTol[1], adNormal, m_adDirection) * kDegPerRad;
            // One normal outside the limit refuses the whole face. With a limit of 5 degrees, a
            // normal 0.1 radian off is at 5.73 degrees and fails. A normal pointing against the
            // direction is near 180 degrees and fails too, so the side the face looks to matters.
            if (std::fabs(dAngle) > m_dAngleLimitDeg + m_adTol[1])
                return false;
            const double dLevel = hxVecDot(adPoint, m_adDirection);
            dLowest = std::min(dLowest, dLevel);
            dHighest = std::max(dHighest, dLevel);
        }
        if (!IsAcceptableRange(dLowest, dHighest))
            return false;
        // Reached only after every test has passed, so refused faces leave the levels alone. The
        // levels build up over calls; pass the predicate by reference, as a copy would collect
        // them for itself.
        m_dMinAxial = std::min(m_dMinAxial, dLowest);
        m_dMaxAxial = std::max(m_dMaxAxial, dHighest);
        return true;
    });
}

st_IsParallelPlaneOverPlane::st_IsParallelPlaneOverPlane(const double adTol[3], double dAngleLimitDeg,
                                                         const double* adRefPoint, const double adDirection[3])
    : st_IsVerticalPlaneToAxis(adTol, dAngleLimitDeg, adDirection),
      m_dReferenceLevel(adRefPoint != nullptr ? hxVecDot(adDirection, adRefPoint) : 0.0)
{
}

bool st_IsParallelPlaneOverPlane::IsAcceptableRange(double dLowest, double /*dHighest*/) const
{
    // The lowest mesh point decides, so the whole face must clear the level, with no tolerance.
    // For direction (0, 0, 1) and reference point (3, 4, 5) the level is 5: a face spanning 5 to 7
    // is refused and one spanning 5.1 to 7 is taken.
    return dLowest > m_dReferenceLevel;
}

} // namespace vuq_private_sp_CheckBoss_cpp
