/*
 * Finds the distance from a point to a trimmed surface's underlying surface, with the parameters
 * and position of the foot point. The surface's mesh gives a coarse foot first, whose parameters
 * are clamped into the surface's range and serve as the start of a projection onto the surface
 * itself. The projection runs on the unit square, so parameters are mapped there and back. A
 * failing mesh step ends the call with an error, whereas a failing projection leaves the mesh
 * result as the answer.
 */
#include "vuq_topology/face_division/ax_CheckDistFromPointToSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/mesh/gm_CalcDistBetweenMeshAndPoint.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"

#include <cmath>

namespace {

constexpr int AX_RC_INTERNAL = 99;
const double MESH_TOL[2] = {1.0, 10.0};

// Gives the starting values for the projection. adUv must not be null, while pdDistance may be;
// both are written only on success.
int st_CheckPOintSurfaceDistByMesh(const double adPoint[3], AX_ELEMENT* pzTSur, double* pdDistance, double adUv[2])
{
    static const char* const acName = "st_CheckPOintSurfaceDistByMesh";
    // The mesh has to be prepared before it is fetched below.
    if (ax_PrepareMeshForSurface(MESH_TOL, pzTSur, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_PrepareMeshForSurface");
    AX_MESH* pzMesh = nullptr;
    if (ax_GetTSurMesh(pzTSur, &pzMesh) != 0 || pzMesh == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurMesh");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 13, "ax_GetTSurGeometryPtr");
    int aiPole[2] = {0, 0};
    // Laid out as u start, u end, v start, v end: direction 0 fills entries 0 and 1, direction 1
    // fills entries 2 and 3.
    double adRange[4] = {0, 0, 0, 0};
    for (int iDir = 0; iDir < 2; ++iDir) {
        // The callee's own code goes to the error record, while the caller gets the fixed code 20
        // for each of these queries.
        if (const int iRc = ac_GetNbfPoleFlag(pzSurface, iDir, &aiPole[iDir])) {
            ax_ErrorPush(acName, iRc, "ac_GetNbfPoleFlag", __FILE__, __LINE__);
            return 20;
        }
    }
    for (int iDir = 0; iDir < 2; ++iDir) {
        if (const int iRc = ac_GetNbfStartParam(pzSurface, iDir, &adRange[2 * iDir])) {
            ax_ErrorPush(acName, iRc, "ac_GetNbfStartParam", __FILE__, __LINE__);
            return 20;
        }
        if (const int iRc = ac_GetNbfEndParam(pzSurface, iDir, &adRange[2 * iDir + 1])) {
            ax_ErrorPush(acName, iRc, "ac_GetNbfEndParam", __FILE__, __LINE__);
            return 20;
        }
    }
    const double adSearch[2] = {-1.0, -1.0};
    // The distance starts at -1, a value no real distance can have, so the test below can tell
    // that no foot was found.
    double adFoot[3], adMeshUv[2], dDist = -1.0;
    if (const int iRc = gm_CheckDistBetweenMeshAndPoint(adSearch, pzMesh, aiPole, adRange, adPoint, adFoot, adMeshUv,
                                                        &dDist, nullptr)) {
        ax_ErrorPush(acName, iRc, "gm_CheckDistBetweenMeshAndPoint", __FILE__, __LINE__);
        return 21;
    }
    // A mesh without a triangle gives no foot point.
    if (dDist < 0.0) {
        ax_ErrorPush(acName, 0, "no mesh triangle", __FILE__, __LINE__);
        return 21;
    }
    if (pdDistance != nullptr)
        *pdDistance = dDist;
    adUv[0] = adMeshUv[0];
    adUv[1] = adMeshUv[1];
    return 0;
}

int st_ModifyNbfParam(const NF_SURFACE* pzSurface, double adUv[2])
{
    static const char* const acName = "st_ModifyNbfParam";
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 11, "gm_GetSurfParamRange");
    adUv[0] = adUv[0] < u0 ? u0 : adUv[0] > u1 ? u1 : adUv[0];
    adUv[1] = adUv[1] < v0 ? v0 : adUv[1] > v1 ? v1 : adUv[1];
    return 0;
}

// The library's projections need the unit square: a surface of another
// range is projected through a normalised copy and the parameters mapped.
class UnitSurface {
public:
    // Must return true before the other methods are used. An empty or reversed range is refused
    // because ToUnit divides by its lengths; writing the test as !(a > b) refuses NaN as well.
    bool Init(NF_SURFACE* pzSurface)
    {
        if (gm_GetSurfParamRange(pzSurface, &m_u0, &m_u1, &m_v0, &m_v1) != 0 || !(m_u1 > m_u0) || !(m_v1 > m_v0))
            return false;
        const double e = 1e-12;
        if (std::fabs(m_u0) < e && std::fabs(m_u1 - 1.0) < e && std::fabs(m_v0) < e && std::fabs(m_v1 - 1.0) < e) {
            // A range that is already 0 to 1 within 1e-12 needs no copy, so the caller's surface
            // is used directly and must outlive this object.
            m_pzUnit = pzSurface;
            return true;
        }
        double adTol[3];
        // Normalising changes the surface it is given, so it is done on a copy and the model's
        // surface keeps its parameters.
        if (ax_GetTol(adTol) != 0 || nfCpyNbf(pzSurface, &m_zCopy.p) != 0 || m_zCopy.p == nullptr ||
            gr_NormalizeSurface(adTol, m_zCopy.p) != 0)
            return false;
        m_pzUnit = m_zCopy.p;
        return true;
    }
    NF_SURFACE* Get() const { return m_pzUnit; }
    // Linear in each direction: on a u range 2 to 6, u = 3 becomes (3 - 2) / 4 = 0.25, and
    // FromUnit gives back 2 + 0.25 * 4 = 3.
    void ToUnit(const double adUv[2], double* pu, double* pv) const
    {
        *pu = (adUv[0] - m_u0) / (m_u1 - m_u0);
        *pv = (adUv[1] - m_v0) / (m_v1 - m_v0);
    }
    void FromUnit(double u, double v, double adUv[2]) const
    {
        adUv[0] = m_u0 + u * (m_u1 - m_u0);
        adUv[1] = m_v0 + v * (m_v1 - m_v0);
    }

private:
    // Points either to the caller's surface or to the copy held below, so it is not to be freed
    // through this pointer.
    NF_SURFACE* m_pzUnit = nullptr;
    grh::SurfaceHolder m_zCopy;
    double m_u0 = 0, m_u1 = 1, m_v0 = 0, m_v1 = 1;
};

// The projection from the start, else without start value; when both fail
// the start and its distance stand. Always 0.
int st_CheckPointSurfaceDistPrecisely(const double adPoint[3], NF_SURFACE* pzSurface, const double adStart[2],
                                      double* pdDistance, double adUv[2])
{
    static const char* const acName = "st_CheckPointSurfaceDistPrecisely";
    // Set first, so that each early return leaves the start as the result. *pdDistance is not
    // touched on those paths, so the caller must have put the estimate there beforehand.
    adUv[0] = adStart[0];
    adUv[1] = adStart[1];
    UnitSurface zUnit;
    if (!zUnit.Init(pzSurface)) {
        ax_ErrorClear(acName, 0, "gr_NormalizeSurface", __FILE__, __LINE__);
        return 0;
    }
    double u0 = 0, v0 = 0, adFoot[3], u = 0, v = 0, d = 0;
    zUnit.ToUnit(adStart, &u0, &v0);
    int iBoundary = 0, iStatus = 0;
    // Only a positive code counts as failure. The second projection, which takes no start, is
    // tried only after the first has failed.
    int iRc = nfSfPrp1(zUnit.Get(), adPoint, u0, v0, adFoot, &u, &v, &d, &iBoundary);
    if (iRc > 0)
        iRc = nfSfPrp0(zUnit.Get(), adPoint, adFoot, &u, &v, &d, &iStatus);
    if (iRc > 0) {
        ax_ErrorClear(acName, iRc, "nfSfPrp0", __FILE__, __LINE__);
        return 0;
    }
    // The parameters found belong to the unit square and are mapped back to the surface's own
    // range; the distance is passed on as it is.
    zUnit.FromUnit(u, v, adUv);
    *pdDistance = d;
    return 0;
}

} // namespace

// The three outputs are optional. They are written at the end, so an error before that leaves them
// untouched; only when evaluating the foot fails (62) have the distance and parameters already
// been set.
int ax_CheckDistFromPointToSurface(const double adTol[3], const double adPoint[3], AX_ELEMENT* pzTSur,
                                   double* pdDistance, double adUv[2], double adFoot[3])
{
    static const char* const acName = "ax_CheckDistFromPointToSurface";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (adTol == nullptr || adPoint == nullptr || pzTSur == nullptr)
            return ax_Fail(acName, 11, "NULL pointer");
        // The projections work to the thread's tolerances: make them the
        // model's for this call, whatever an earlier caller left behind.
        const na::ThreadTolScope zKeep;
        if (na::SetTolerances(adTol) != 0)
            return ax_Fail(acName, 11, "nfSetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        double dEstimate = -1.0, adStart[2] = {0, 0};
        if (st_CheckPOintSurfaceDistByMesh(adPoint, pzTSur, &dEstimate, adStart) != 0)
            return ax_Fail(acName, 41, "st_CheckPOintSurfaceDistByMesh");
        // Clamped before the projection, because these parameters are also the answer when the
        // projection fails.
        if (st_ModifyNbfParam(pzSurface, adStart) != 0)
            return ax_Fail(acName, 42, "st_ModifyNbfParam");
        // Seeded with the mesh estimate and the clamped start, which stand if the projection
        // changes nothing.
        double dDist = dEstimate, adFound[2] = {adStart[0], adStart[1]};
        if (st_CheckPointSurfaceDistPrecisely(adPoint, pzSurface, adStart, &dDist, adFound) != 0)
            return ax_Fail(acName, 51, "st_CheckPointSurfaceDistPrecisely");
        if (pdDistance != nullptr)
            *pdDistance = dDist;
        if (adUv != nullptr) {
            adUv[0] = adFound[0];
            adUv[1] = adFound[1];
        }
        // The foot is evaluated from the parameters just returned, on the original surface, so the
        // two agree whether they came from the projection or the mesh. After a fallback the
        // distance is still the one measured to the mesh.
        if (adFoot != nullptr) {
            const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
            if (nfGtPtVc(&zTol, 0, adFound[0], adFound[1], pzSurface, adFoot, nullptr, nullptr) != 0)
                return ax_Fail(acName, 62, "nfGtPtVc");
        }
        return 0;
    });
}
