/*
 * Cleans up surfaces of revolution around their division at fixed angles. One entry merges faces
 * across edges that do not lie at a fixed angle: target faces are collected per coordinate axis,
 * their edges are tested by geometry, accepted edges go through the merge check, and one call then
 * merges over the whole body. The other entry removes slivers among the faces whose id is above a
 * given limit, sparing those that turn far enough about their axis. Both use the same angle from
 * the options, and a failure on a single item is mostly a warning.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideRevolutionSurfAtFixedAngleAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideConeByLocation.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double ST_PI = 3.14159265358979323846;
enum : int { ST_TYPE_FACE = 6, ST_LIST_BODY_FACE = 12 };
// The merge check across an edge of the same surface kind.
enum : int { ST_MERGE_OPTION = 3 };

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// m_dFilletParam3 is in degrees and the result in radians: 15 gives about 0.262. The value serves
// as the limit for coaxial surfaces, for nearness to a diagonal and for the least turn of a piece,
// so changing it moves all three.
double st_FixedAngle(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return pzOpt->m_dFilletParam3 * vuq::ST_DEG2RAD;
}

bool st_InList(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// A null surface is raised like a failed call, so callers can use the result unchecked. The
// pointer is not freed here.
NF_SURFACE* st_Surface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pzSurface;
}

double st_Length(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

} // namespace

// True when both faces are targets of the same surface type, lie on a common axis line, and the
// edge runs clear of the two diagonal directions of eAxis. An error gives false, so an edge that
// cannot be judged stays unmerged.
bool st_IsEdge2BeMerged(AX_ELEMENT* pzEdge, int eAxis, const std::vector<AX_ELEMENT*>& vTargetFace,
                        const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC("st_IsEdge2BeMerged", false, [&] {
        AX_CHECK(pzEdge != nullptr && pzOpt != nullptr && eAxis >= 0 && eAxis <= 2);
        const double h = st_FixedAngle(pzOpt);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        qfarr::ElementList zFace;
        Must(ax_GetEdgeAllFace(pzEdge, &zFace.n, zFace.a.Out()), "ax_GetEdgeAllFace");
        if (zFace.Count() != 2 || !st_InList(vTargetFace, zFace.a[0]) || !st_InList(vTargetFace, zFace.a[1]))
            return false;
        NF_SURFACE* const apzSurface[2] = {st_Surface(zFace.a[0]), st_Surface(zFace.a[1])};
        int aiType[2] = {0, 0};
        double aadDir[2][3], aadOrigin[2][3];
        for (int k = 0; k < 2; ++k) {
            Must(ac_GetNbfType(apzSurface[k], &aiType[k]), "ac_GetNbfType");
            Must(st_GetRotationAxisOfNbf(apzSurface[k], aadDir[k], aadOrigin[k]), "st_GetRotationAxisOfNbf");
        }
        if (aiType[0] != aiType[1])
            return false;
        const double* const E = vuq::ST_AXIS_DIR[eAxis];
        // Coaxial: the origins lie along the axis direction (or coincide).
        const double v[3] = {aadOrigin[1][0] - aadOrigin[0][0], aadOrigin[1][1] - aadOrigin[0][1],
                             aadOrigin[1][2] - aadOrigin[0][2]};
        // Offsets near 0 and near ST_PI both pass, as the second origin may lie either way along
        // the axis. With h at 15 degrees, 5 and 178 pass and 40 is refused. If no angle can be
        // had, the surfaces count as coaxial.
        double dOff = 0.0;
        if (hxVecRad(adTol[2], E, v, &dOff) == 0 && dOff >= h && dOff <= ST_PI - h)
            return false;
        // The end point farther from the first face's axis line.
        NW_CURVE* pzCurve = nullptr;
        Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
        double P[2][3];
        Must(gm_GetNbcTerminals(adTol, pzCurve, 0, P[0], P[1], nullptr, nullptr), "gm_GetNbcTerminals");
        // w becomes the vector from the axis line to the farther end point. An end on the axis,
        // such as a cone's apex, has no direction across it, so the other end has to supply one.
        // Starting dFar at -1 lets the first point be taken even at distance 0.
        double w[3] = {0, 0, 0}, dFar = -1.0;
        for (int k = 0; k < 2; ++k) {
            double adFoot[3], dDist = 0.0;
            Must(hxVecPtL(adTol[1], P[k], aadOrigin[0], aadDir[0], adFoot, &dDist), "hxVecPtL");
            const double r[3] = {P[k][0] - adFoot[0], P[k][1] - adFoot[1], P[k][2] - adFoot[2]};
            if (st_Length(r) > dFar) {
                dFar = st_Length(r);
                std::copy(r, r + 3, w);
            }
        }
        if (dFar < adTol[1])
            return false;  // on the axis itself
        // E x w is the normal of the plane that holds the axis and the edge's far end, that is w
        // turned by 90 degrees about the axis.
        const double n[3] = {E[1] * w[2] - E[2] * w[1], E[2] * w[0] - E[0] * w[2], E[0] * w[1] - E[1] * w[0]};
        // The normal is compared with both diagonals, in either sense. Taking them at 45 and 135
        // degrees and h at 15: an edge at 50 has its normal at 140, only 5 from the second
        // diagonal, and is kept as a cut; an edge at 90 has it at 180, 45 or more from both, and
        // may be merged. Here a failed angle refuses the merge.
        for (const double* D : {vuq::ST_DIAG1[eAxis], vuq::ST_DIAG2[eAxis]}) {
            double c = 0.0;
            if (hxVecRad(adTol[2], n, D, &c) != 0 || c < h || c > ST_PI - h)
                return false;
        }
        return true;
    });
}

// Runs the merge check on the edges that st_IsEdge2BeMerged accepts. An edge between two target
// faces can come up from either face, so it may be checked twice. A failed check is a warning, and
// the remaining edges still get their turn.
int st_CollectEdge2BeMergedInOneDir(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                    const std::vector<AX_ELEMENT*>& vTargetFace, int eAxis, std::set<int32_t>*)
{
    static const char* const acName = "st_CollectEdge2BeMergedInOneDir";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzOpt != nullptr);
        double t3 = 0.0;
        Must(ax_GetTolByIndex(3, &t3), "ax_GetTolByIndex");
        for (AX_ELEMENT* const pzFace : vTargetFace) {
            qfarr::ElementList zEdge;
            Must(ax_CollectAllEdgeInFace(pzFace, &zEdge.n, zEdge.a.Out()), "ax_CollectAllEdgeInFace");
            for (int i = 0; i < zEdge.Count(); ++i) {
                if (!st_IsEdge2BeMerged(zEdge.a[i], eAxis, vTargetFace, pzOpt))
                    continue;
                int bMergeable = 0;
                if (const int iRc = sp_CheckMergeableFaceAroundEdge(t3, 0.0, zEdge.a[i], ST_MERGE_OPTION, 0, nullptr,
                                                                    &bMergeable, nullptr))
                    ax_Warn(acName, iRc, "sp_CheckMergeableFaceAroundEdge");
            }
        }
        return 0;
    });
}

// The merge comes last, after all three axes, because avFace holds plain pointers to faces that
// merging may delete. A failure on one axis is a warning and does not stop the others; failing to
// collect the faces or to merge ends with 99.
int st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        std::vector<AX_ELEMENT*> avFace[3];
        Must(st_CollectTargetFacesOfFixedAngleDivisionAllInBody(pzBody, st_FixedAngle(pzOpt), avFace),
             "st_CollectTargetFacesOfFixedAngleDivisionAllInBody");
        for (int a = 0; a < 3; ++a) {
            std::set<int32_t> sEdge;
            if (const int iRc = st_CollectEdge2BeMergedInOneDir(pzOpt, avFace[a], a, &sEdge))
                ax_Warn(acName, iRc, "st_CollectEdge2BeMergedInOneDir");
        }
        Must(sp_MergeAllMergeableFacesInBody(reinterpret_cast<_AX_BODY*>(pzBody)), "sp_MergeAllMergeableFacesInBody");
        return 0;
    });
}

namespace {

// Whether the face turns through at least the fixed angle about the axis of
// its surface of revolution, judged by the angles of its vertices. A sliver
// that the cuts make lies between a cut and an old edge within the fixed
// angle of it: an old edge farther off is merged away after the cuts. A
// wider piece is no sliver, however slim its surface: on a rod of radius
// 0.1 even the quarter turns are narrower than the first fillet value, and
// removing them closed each gap by stretching the neighbours past the cuts.
bool st_TurnsThroughTheFixedAngle(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    double adDir[3] = {0, 0, 0}, adOrigin[3] = {0, 0, 0};
    // The caller spares a face on true, so false here and in the other early exits leaves the
    // sliver verdict standing.
    if (st_GetRotationAxisOfNbf(st_Surface(pzFace), adDir, adOrigin) != 0)
        return false;
    double adTol[3];
    Must(ax_GetTol(adTol), "ax_GetTol");
    const double dLength = st_Length(adDir);
    if (!(dLength > 0.0))
        return false;
    const double E[3] = {adDir[0] / dLength, adDir[1] / dLength, adDir[2] / dLength};
    // A frame across the axis: e1 along the coordinate axis least in line
    // with it, made square to it; e2 = E x e1.
    int kLeast = 0;
    // The least aligned component of a unit vector is at most about 0.577, so e1 is at least about
    // 0.816 long before scaling and the division by d1 is well behaved. For E = (0, 0, 1), kLeast
    // is 0, e1 is (1, 0, 0) and e2 is (0, 1, 0).
    for (int k = 1; k < 3; ++k)
        if (std::fabs(E[k]) < std::fabs(E[kLeast]))
            kLeast = k;
    double e1[3] = {-E[kLeast] * E[0], -E[kLeast] * E[1], -E[kLeast] * E[2]};
    e1[kLeast] += 1.0;
    const double d1 = st_Length(e1);
    for (double& d : e1)
        d /= d1;
    const double e2[3] = {E[1] * e1[2] - E[2] * e1[1], E[2] * e1[0] - E[0] * e1[2], E[0] * e1[1] - E[1] * e1[0]};
    qfarr::ElementList zVertex;
    Must(ax_GetFaceAllVertex(pzFace, 1, &zVertex.n, zVertex.a.Out()), "ax_GetFaceAllVertex");
    std::vector<double> vAngle;
    for (int i = 0; i < zVertex.Count(); ++i) {
        double p[3];
        Must(ax_GetVertexGeometry(zVertex.a[i], p), "ax_GetVertexGeometry");
        // Taking the part along E away leaves the offset across the axis, so vertices at different
        // heights of the surface can be compared by angle alone.
        double w[3] = {p[0] - adOrigin[0], p[1] - adOrigin[1], p[2] - adOrigin[2]};
        const double dAlong = w[0] * E[0] + w[1] * E[1] + w[2] * E[2];
        for (int k = 0; k < 3; ++k)
            w[k] -= dAlong * E[k];
        if (st_Length(w) < adTol[1])
            continue;  // on the axis: an apex turns through nothing
        const double dAcross = w[0] * e2[0] + w[1] * e2[1] + w[2] * e2[2];
        vAngle.push_back(std::atan2(dAcross, w[0] * e1[0] + w[1] * e1[1] + w[2] * e1[2]));
    }
    if (vAngle.size() < 2)
        return false;
    // The turn is the full circle less the widest gap between the angles.
    std::sort(vAngle.begin(), vAngle.end());
    // Starts with the gap that runs from the last angle across the ±180 degree seam to the first.
    // Angles of -170 and 170 degrees give 20 here and 340 in the loop, so the turn is 20 degrees
    // and not 340.
    double dGap = vAngle.front() + 2.0 * ST_PI - vAngle.back();
    for (size_t i = 1; i < vAngle.size(); ++i)
        dGap = std::max(dGap, vAngle[i] - vAngle[i - 1]);
    return 2.0 * ST_PI - dGap >= st_FixedAngle(pzOpt);
}

} // namespace

// Works in two passes. The ids are gathered first, and each face is looked up again just before
// its test, because a removal can change or delete other faces and leave the pointers in zFace
// stale. An id no longer found is passed over.
int st_RemoveNewlyCreatedSliverFaceAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                             int32_t nMaxFace)
{
    static const char* const acName = "st_RemoveNewlyCreatedSliverFaceAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        qfarr::ElementList zFace;
        Must(ax_GetAllElement(pzBody, ST_LIST_BODY_FACE, &zFace.n, zFace.a.Out()), "ax_GetAllElement");
        std::vector<int32_t> vNew;
        for (int i = 0; i < zFace.Count(); ++i) {
            int32_t iId = 0;
            Must(ax_getidx(zFace.a[i], &iId), "ax_getidx");
            if (iId > nMaxFace)
                vNew.push_back(iId);
        }
        for (const int32_t iId : vNew) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), ST_TYPE_FACE, iId, &pzFace) != 0 ||
                pzFace == nullptr)
                continue;
            // m_dFilletParam1 is the width limit. A face whose test fails is kept, so removal
            // needs a clear verdict.
            int bSliver = 0;
            if (ax_IsSliverFace(pzOpt->m_dFilletParam1, pzFace, &bSliver) != 0 || bSliver == 0)
                continue;
            // Being narrow is not enough: with a fixed angle of 15 degrees, a thin piece that
            // turns 90 stays and one that turns 5 goes on to removal.
            if (st_TurnsThroughTheFixedAngle(pzFace, pzOpt))
                continue;
            // Faces are removed one at a time, so a failure costs a warning for that face and the
            // loop carries on.
            if (const int iRc = ax_RemoveFacesWithFix(adTol, 1, &pzFace, 0))
                ax_Warn(acName, iRc, "ax_RemoveFacesWithFix");
        }
        return 0;
    });
}
