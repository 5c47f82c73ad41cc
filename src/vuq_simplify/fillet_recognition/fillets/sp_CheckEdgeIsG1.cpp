/*
 * Judges how smoothly two faces join along an edge, from the largest angle between their surfaces
 * and, on request, a curvature check. The public entry checks its pointers and passes the work to
 * st_CheckEdgeIsG2, which finds the face across the edge, measures the angle, and goes on to G2
 * only for an edge already found G1. Faces on one shared cylinder or cone count as G2 without the
 * numeric check. The process-wide sampling flag is changed for the length of each test, so calls
 * nest but must not overlap between threads.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckEdgeIsG1.h"

#include "vuq_simplify/boss_rib/sp_AxesAreSame.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/fillets/st_CheckEdgeIsG2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include <cmath>

namespace {

const char* const s_acEdgeTest = "st_CheckEdgeIsG2";

// The G1 sampling density is process-wide: coarse for this test, and the
// caller's value back on every way out.
class st_CoarseG1Sampling {
public:
    // The initialiser reads the caller's flag before the body overwrites it; the other order would
    // save 0.
    st_CoarseG1Sampling() : m_bOld(gm_GetFlag4DenseSamplingPoints()) { gm_SetFlag4DenseSamplingPoints(0); }
    ~st_CoarseG1Sampling() { gm_SetFlag4DenseSamplingPoints(m_bOld); }
    st_CoarseG1Sampling(const st_CoarseG1Sampling&) = delete;
    st_CoarseG1Sampling& operator=(const st_CoarseG1Sampling&) = delete;

private:
    int m_bOld;
};

double st_Radians(double dDegrees)
{
    return dDegrees * M_PI / 180.0;
}

// Both faces on one analytic surface: two cylinders of one radius about one
// axis, or two cones of one half angle about one axis.
bool st_OnSameAnalyticSurface(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2)
{
    NF_SURFACE* pz1 = nullptr;
    NF_SURFACE* pz2 = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace1, &pz1) != 0 || ax_GetFaceSurfGeometryPtr(pzFace2, &pz2) != 0 ||
        pz1 == nullptr || pz2 == nullptr) {
        ax_Warn(s_acEdgeTest, 21, "ax_GetFaceSurfGeometryPtr");
        return false;
    }
    // The type match must come before the casts below, which read both sfgeom pointers as the same
    // struct.
    if (pz1->type != pz2->type || pz1->sfgeom == nullptr || pz2->sfgeom == nullptr)
        return false;
    const double* adO1 = nullptr;
    const double* adN1 = nullptr;
    const double* adO2 = nullptr;
    const double* adN2 = nullptr;
    if (pz1->type == NF_TYPE_CYLINDER) {
        const NF_CYLINDER* pzC1 = static_cast<const NF_CYLINDER*>(pz1->sfgeom);
        const NF_CYLINDER* pzC2 = static_cast<const NF_CYLINDER*>(pz2->sfgeom);
        // Written as a negated less-than so that a NaN difference, like one equal to the
        // tolerance, counts as different radii.
        if (!(std::fabs(pzC1->rad - pzC2->rad) < adTol[0]))
            return false;
        adO1 = pzC1->origin, adN1 = pzC1->n_vec, adO2 = pzC2->origin, adN2 = pzC2->n_vec;
    } else if (pz1->type == NF_TYPE_CONE) {
        const NF_CONE* pzC1 = static_cast<const NF_CONE*>(pz1->sfgeom);
        const NF_CONE* pzC2 = static_cast<const NF_CONE*>(pz2->sfgeom);
        if (!(std::fabs(pzC1->apxang - pzC2->apxang) < st_Radians(dAngleTol)))
            return false;
        adO1 = pzC1->origin, adN1 = pzC1->n_vec, adO2 = pzC2->origin, adN2 = pzC2->n_vec;
    } else {
        return false;
    }
    int bSame = 0;
    // A failed comparison only warns and answers false, so the caller falls back on the numeric G2
    // check.
    if (sp_AxesAreSame(adTol, adTol[0], dAngleTol, adO1, adN1, 1, &pzFace1, adO2, adN2, 1, &pzFace2, &bSame) != 0) {
        ax_Warn(s_acEdgeTest, 22, "sp_AxesAreSame");
        return false;
    }
    return bSame != 0;
}

} // namespace

int st_CheckEdgeIsG2(const double adTol[3], double dAngleTol, double dSecondAngle, AX_ELEMENT* pzFace,
                     AX_ELEMENT* pzEdge, int bAskG2, ST_EDGE_CONTINUITY* pzResult)
{
    *pzResult = ST_EDGE_CONTINUITY{};
    const st_CoarseG1Sampling zSampling;
    AX_ELEMENT* pzAcross = nullptr;
    if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzAcross) != 0)
        return ax_Fail(s_acEdgeTest, 12, "sp_GetFaceNeighborAboutEdge");
    if (pzAcross == nullptr)
        return 0;
    double dMinAngle = 0.0, dMinParam = 0.0, dMaxAngle = 0.0, dMaxParam = 0.0;
    double adMinRecord[6] = {}, adMaxRecord[6] = {};
    const int iRc = ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMinAngle, &dMinParam, adMinRecord, &dMaxAngle,
                                                 &dMaxParam, adMaxRecord);
    // A positive code fails the test; a negative one only warns, and the edge then reads as not G1
    // with return code 0.
    if (iRc > 0)
        return ax_Fail(s_acEdgeTest, 13, "ax_CheckAngleBetweenSurfaces");
    if (iRc < 0) {
        ax_Warn(s_acEdgeTest, 13, "ax_CheckAngleBetweenSurfaces");
        return 0;
    }
    // The limit itself still counts as G1, while the second angle below is strict. With 20 and 10
    // degrees (0.349 and 0.175 rad), a largest angle of 0.3 gives bG1 1 and bWithinAngle 0.
    pzResult->bG1 = st_Radians(dAngleTol) >= dMaxAngle ? 1 : 0;
    if (dSecondAngle > 0.0)
        pzResult->bWithinAngle = st_Radians(dSecondAngle) > dMaxAngle ? 1 : 0;
    if (pzResult->bG1 == 0 || bAskG2 == 0)
        return 0;
    if (st_OnSameAnalyticSurface(adTol, dAngleTol, pzFace, pzAcross)) {
        pzResult->bG2 = 1;
        return 0;
    }
    const double adSettings[2] = {adTol[2], st_Radians(dAngleTol)};
    int bFail = 0, bWithinRadius = 0;
    // A join the G2 check cannot judge is no G2 join; its records go.
    int32_t nKeep = 0;
    // Remembers the error count so that erClearTo drops only records added by the G2 check and
    // keeps earlier ones.
    erGetNum(&nKeep);
    double dMinDiff = 0.0, dMaxDiff = 0.0;
    if (ax_CheckG2BetweenFacesRadius(adTol, adSettings, pzEdge, 0, 1000.0, &bFail, &dMinParam, &dMinDiff,
                                     &dMaxParam, &dMaxDiff, &bWithinRadius) == 0 &&
        dMaxDiff < adTol[0] && bFail == 0)
        pzResult->bG2 = 1;
    else
        erClearTo(nKeep);
    return 0;
}

int sp_CheckEdgeIsG1(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, int bNotG2,
                     int* pbIsG1)
{
    static const char* const acName = "sp_CheckEdgeIsG1";
    if (adTol == nullptr || pzFace == nullptr || pzEdge == nullptr || pbIsG1 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIsG1 = 0;
    ST_EDGE_CONTINUITY z;
    // The -1.0 switches the second angle off. bNotG2 doubles as the G2 request, so the curvature
    // work is skipped when its answer would not matter.
    if (st_CheckEdgeIsG2(adTol, dAngleTol, -1.0, pzFace, pzEdge, bNotG2, &z) != 0)
        return ax_Fail(acName, bNotG2 != 0 ? 21 : 11, "st_CheckEdgeIsG2");
    *pbIsG1 = z.bG1 != 0 && !(bNotG2 != 0 && z.bG2 != 0) ? 1 : 0;
    return 0;
}
