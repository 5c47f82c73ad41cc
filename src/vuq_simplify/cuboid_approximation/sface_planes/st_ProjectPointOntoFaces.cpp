/*
 * Projects a point onto a set of faces and returns the foot, its parameters and a normal oriented
 * by the face direction. A known face is tried first from the caller's parameters; otherwise all
 * faces are searched and the smallest distance wins. Both routes end in st_Evaluate, so position
 * and normal are computed the same way. The work is done on the surfaces, and the loops of the
 * faces are not consulted.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_ProjectPointOntoFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

NF_SURFACE* st_SurfaceOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

// Position and normal at the parameters, the normal turned for direction -1.
void st_Evaluate(const double adTol[3], NF_SURFACE* pzSurface, int iDir, const double adUv[2], double adOnFace[3],
                 double adNormal[3])
{
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adOnFace, nullptr, nullptr, adNormal) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    // Any direction other than -1, including 0 for an unknown one, leaves the surface normal as it
    // is.
    if (iDir == -1)
        for (int k = 0; k < 3; ++k)
            adNormal[k] = -adNormal[k];
}

} // namespace

int st_ProjectPointOntoFaces(const double adPnt[3], int nFace, AX_ELEMENT* const* apzFace, const int* aiFaceDir,
                             int* piFace, double adUv[2], double adOnFace[3], double adNormal[3])
{
    static const char* const acName = "st_ProjectPointOntoFaces";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        if (piFace == nullptr || adUv == nullptr || adOnFace == nullptr || adNormal == nullptr)
            AX_RAISE("piRefFaceId && adRefParam && adCod && adNormal");
        AX_CHECK(adPnt != nullptr && nFace >= 0 && (nFace == 0 || (apzFace != nullptr && aiFaceDir != nullptr)));
        // Only the upper bound is checked, because a negative index is the request for a full
        // search. With no faces, only a negative index passes.
        AX_CHECK(*piFace < nFace);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");

        // Here adUv is an input as well: it holds the starting parameters for the projection, so
        // the caller must set it whenever *piFace is not negative.
        if (*piFace >= 0) {
            const int i = *piFace;
            NF_SURFACE* pzSurface = st_SurfaceOf(apzFace[i]);
            double adFoot[3] = {0, 0, 0};
            double u = 0.0;
            double v = 0.0;
            int iStatus = 0;
            if (gm_SfPrp1(pzSurface, adPnt, adUv[0], adUv[1], adFoot, &u, &v, nullptr, &iStatus) != 0)
                AX_RAISE("gm_SfPrp1");
            // A single face is accepted whatever the status, as there is no other to turn to. With
            // several faces a nonzero status falls through to the full search, which tries this
            // face again from a fresh starting point.
            if (nFace == 1 || iStatus == 0) {
                adUv[0] = u;
                adUv[1] = v;
                st_Evaluate(adTol, pzSurface, aiFaceDir[i], adUv, adOnFace, adNormal);
                return 0;
            }
        }

        int iBest = -1;
        double dBest = 0.0;
        double adBestUv[2] = {0, 0};
        for (int i = 0; i < nFace; ++i) {
            NF_SURFACE* pzSurface = st_SurfaceOf(apzFace[i]);
            double adNear[3] = {0, 0, 0};
            double u0 = 0.0;
            double v0 = 0.0;
            // The nearest point found here supplies the starting parameters for the projection
            // below. A failure only drops this face from the search, whereas a failure of the
            // projection itself ends the whole call with 99.
            if (ax_scstpt(adTol, adPnt, pzSurface, adNear, &u0, &v0, nullptr) != 0) {
                ax_ErrorClear(acName, 99, "ax_scstpt", ST_FILE, __LINE__);
                continue;
            }
            double adFoot[3] = {0, 0, 0};
            double u = 0.0;
            double v = 0.0;
            double dDist = 0.0;
            if (gm_SfPrp1(pzSurface, adPnt, u0, v0, adFoot, &u, &v, &dDist, nullptr) != 0)
                AX_RAISE("gm_SfPrp1");
            // Strictly smaller is required to replace the best: distances 5, 4, 4 give index 1.
            if (iBest < 0 || dDist < dBest) {
                iBest = i;
                dBest = dDist;
                adBestUv[0] = u;
                adBestUv[1] = v;
            }
        }
        // Reached with no faces or when none gave a starting point; the outputs still hold what
        // the caller passed in.
        if (iBest < 0)
            return -1;
        adUv[0] = adBestUv[0];
        adUv[1] = adBestUv[1];
        // The search kept only index and parameters, so position and normal are evaluated once,
        // for the winner. The index is written last and stays unchanged if the evaluation raises.
        st_Evaluate(adTol, st_SurfaceOf(apzFace[iBest]), aiFaceDir[iBest], adUv, adOnFace, adNormal);
        *piFace = iBest;
        return 0;
    });
}
