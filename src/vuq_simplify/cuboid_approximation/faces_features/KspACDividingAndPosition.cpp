/*
 * Runs three separate shaping steps on a body or a face, each inside a guard that turns a raised
 * failure into 99. The parameter step measures where the face's vertices lie on its surface, then
 * replaces a dividing parameter with a vertex's own when the surface normal hardly turns between
 * the two. The position step rebuilds a planar surface at a new coordinate on its axis, then hands
 * the face to st_CleanEdgeAndVertexPosOnFace so that its boundary follows. The revolution step
 * chains a type check, a division and a merge that live elsewhere. Tolerances are read afresh from
 * the model in the steps that use them.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACDividingAndPosition.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACGeometricCleanUps.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideRevolutionSurfAtFixedAngleAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckSrfTypeInBody.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

enum : int { ST_NBF_PLANE = 1 };

// Fourteen threes: the reach of a vertex, kept as the system has it.
constexpr double ST_VERTEX_REACH = 0.33333333333333;
// Below this turn of the normal a parameter snaps however far apart the two points are.
constexpr double ST_SNAP_ANGLE = 0.04363323129985824; // 2.5 degrees
// From the snap angle up to this one, the two points must also be closer than the distance limit;
// from here on the parameter stays.
constexpr double ST_NEAR_ANGLE = 0.3490658503988659;  // 20 degrees

// Owns a surface built here and frees it on every way out, a raise included. Copying is deleted
// because two owners would free the same surface twice.
struct StOwnedSurface {
    NF_SURFACE* p = nullptr;
    StOwnedSurface() = default;
    StOwnedSurface(const StOwnedSurface&) = delete;
    StOwnedSurface& operator=(const StOwnedSurface&) = delete;
    ~StOwnedSurface() { nfFreNbf(&p); }
};

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// The order matters: the merge works on what the fixed-angle division has left. The first failing
// step ends the run with 99, and what earlier steps did to the body is not taken back here.
int st_AdjustDividingEdgeOfRevolutionSurfAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC("st_AdjustDividingEdgeOfRevolutionSurfAllInBody", 99, [&] {
        if (ax_CheckSrfTypeInBody(pzBody, 0, 127) != 0)
            AX_RAISE("ax_CheckSrfTypeInBody");
        if (st_DivideRevolutionSurfAtFixedAngleAllInBody(pzBody, pzOpt) != 0)
            AX_RAISE("st_DivideRevolutionSurfAtFixedAngleAllInBody");
        if (st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody(pzBody, pzOpt) != 0)
            AX_RAISE("st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody");
        return 0;
    });
}

// Works in place on adParam. The number of parameters never changes: two that snap to the same
// vertex both stay, as equal neighbours after the sort. Parameters are compared with vertices, not
// with each other, so their input order has no effect on the result.
int st_AdjustDividingParameter(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int eDir, int nParam,
                               double* adParam)
{
    return KXU_GUARD_RC("st_AdjustDividingParameter", 99, [&] {
        KXU_CHECK(pzOpt != nullptr);
        KXU_CHECK(nParam <= 0 || adParam != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The smaller of the two options decides: 0.2 and 1.0 give min(0.2, 0.5) = 0.2.
        const double dDistLimit = std::min(pzOpt->m_dFilletParam1, 0.5 * pzOpt->m_dParamA);
        const int iDir = eDir == 0 ? 0 : 1;

        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double dMin = 0.0, dMax = 0.0;
        if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, iDir, nullptr, &dMin, &dMax) != 0)
            AX_RAISE("sp_GetDivParamFromMinMaxBox");
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        const int iVertex = ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex);
        // The pointers are copied and the kernel's array is freed before the result code is
        // tested, so a failed call does not leak it. A null array or a count below one gives an
        // empty list.
        std::vector<AX_ELEMENT*> vVertex(apzVertex, apzVertex + (apzVertex != nullptr && nVertex > 0 ? nVertex : 0));
        void* pv = apzVertex;
        ax_free(&pv);
        if (iVertex != 0)
            AX_RAISE("ax_GetFaceAllVertex");
        // The surface parameters of each vertex are found once, ahead of the loop, and serve every
        // dividing parameter.
        std::vector<std::array<double, 2>> vUv(vVertex.size());
        for (size_t i = 0; i < vVertex.size(); ++i) {
            double dGap = 0.0;
            if (ax_GetVertexSurfGap2(vVertex[i], pzFace, &dGap, vUv[i].data()) != 0)
                AX_RAISE("ax_GetVertexSurfGap2");
        }

        // The reach is a share of the face's range in this direction: over a range of 6 a vertex
        // more than about 2 away is ignored.
        const double dReach = (dMax - dMin) * ST_VERTEX_REACH;
        for (int k = 0; k < nParam; ++k) {
            const double t = adParam[k];
            size_t iNear = vUv.size();
            double dNear = 0.0;
            for (size_t i = 0; i < vUv.size(); ++i) {
                const double d = std::fabs(vUv[i][iDir] - t);
                // The strict comparison lets the first vertex win a tie. An index equal to the
                // list's size means that none has been found yet, which is also how a face without
                // vertices falls through to the skip below.
                if (iNear == vUv.size() || d < dNear) {
                    iNear = i;
                    dNear = d;
                }
            }
            if (iNear == vUv.size() || dNear > dReach)
                continue;
            // The point compared with the vertex keeps the vertex's other parameter, so the
            // measured turn and distance come from the dividing direction alone.
            double adUvAt[2] = {vUv[iNear][0], vUv[iNear][1]};
            adUvAt[iDir] = t;
            double adPntAt[3], adNrmAt[3], adPntV[3], adNrmV[3];
            if (gm_GetVectorsOnSrf(adTol, pzSurface, adUvAt, adPntAt, nullptr, nullptr, adNrmAt) != 0 ||
                gm_GetVectorsOnSrf(adTol, pzSurface, vUv[iNear].data(), adPntV, nullptr, nullptr, adNrmV) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");
            double dAngle = 0.0;
            if (hxVecRad(adTol[1], adNrmAt, adNrmV, &dAngle) != 0)
                AX_RAISE("hxVecRad");
            if (dAngle < ST_SNAP_ANGLE ||
                (dAngle < ST_NEAR_ANGLE && st_Distance(adPntAt, adPntV) < dDistLimit))
                adParam[k] = vUv[iNear][iDir];
        }
        // Snapping can move a parameter past its neighbour, so the order is restored once all of
        // them are settled.
        if (nParam > 0)
            std::sort(adParam, adParam + nParam);
        return 0;
    });
}

int st_AdjustFacePlanePos(AX_ELEMENT* pzFace, int eAxis, const double adPosition[3])
{
    return KXU_GUARD_RC("st_AdjustFacePlanePos", 99, [&] {
        KXU_CHECK(adPosition != nullptr);
        KXU_CHECK(eAxis >= 0 && eAxis <= 2);
        int eFaceAxis = -1;
        double adOrigin[3] = {0, 0, 0};
        if (GetFacePlaneDataFromNbf(pzFace, &eFaceAxis, nullptr, adOrigin) != 0)
            AX_RAISE("Util::GetFacePlaneDataFromNbf");
        // Refused before anything is changed, so -1 here leaves the face as it was.
        if (eFaceAxis != eAxis)
            return -1;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const double dTarget = adPosition[eAxis];
        // Within the tolerance the surface object is kept, but the edges and vertices are still
        // cleaned below, since they may be off while the surface is not.
        if (std::fabs(adOrigin[eAxis] - dTarget) > adTol[1]) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            int iType = 0;
            if (ac_GetNbfType(pzSurface, &iType) != 0)
                AX_RAISE("ac_GetNbfType");
            if (iType != ST_NBF_PLANE)
                return -1;
            int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
            if (nfGetInt(pzSurface, &iUOrd, &iVOrd, &nU, &nV, &nUKnot, &nVKnot) != 0)
                AX_RAISE("nfGetInt");
            KXU_CHECK(nU > 0 && nV > 0 && nUKnot > 0 && nVKnot > 0);
            // Control points are stored weighted: (w x, w y, w z, w).
            std::vector<double> vPoint(4 * static_cast<size_t>(nU) * static_cast<size_t>(nV));
            std::vector<double> vUKnot(static_cast<size_t>(nUKnot)), vVKnot(static_cast<size_t>(nVKnot));
            if (nfGetDbl(pzSurface, vPoint.data(), vUKnot.data(), vVKnot.data()) != 0)
                AX_RAISE("nfGetDbl");
            // Each control point gets weight times target, for example 2 * 1.5 = 3 for weight 2,
            // which reads back as 1.5. As all points receive the same coordinate, a slight tilt of
            // the old surface against the axis vanishes too.
            for (size_t i = 0; i + 3 < vPoint.size(); i += 4)
                vPoint[i + static_cast<size_t>(eAxis)] = vPoint[i + 3] * dTarget;
            StOwnedSurface zNew;
            if (nfStNURB(iUOrd, iVOrd, nU, nV, vPoint.data(), vUKnot.data(), vVKnot.data(), &zNew.p) != 0 ||
                zNew.p == nullptr)
                AX_RAISE("nfStNURB");
            // The rebuilt surface is marked as a plane again, because the type test above would
            // refuse it on a later move if it were not.
            if (ac_SetNbfType(zNew.p, ST_NBF_PLANE) != 0)
                AX_RAISE("ac_SetNbfType");
            if (ax_ReplaceFaceBaseSurface(pzFace, zNew.p) != 0)
                AX_RAISE("ax_ReplaceFaceBaseSurface");
        }
        // Comes after the surface is in place, and brings the boundary to the same coordinate.
        if (st_CleanEdgeAndVertexPosOnFace(pzFace, eAxis, dTarget) != 0)
            AX_RAISE("st_CleanEdgeAndVertexPosOnFace");
        return 0;
    });
}
