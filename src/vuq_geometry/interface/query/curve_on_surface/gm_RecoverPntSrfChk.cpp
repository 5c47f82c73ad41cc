/*
 * Looks for a nearer foot in two stages and reports it only if it beats the caller's distance. The
 * seam and pole alternatives come first; the search over the whole surface follows only when they
 * gave nothing within the fitting tolerance. The thread's tolerances are set before the projection
 * is initialised, and zKeep stays in scope until the call returns.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk.h"

#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <limits>

namespace {

enum : int { GM_RECOVER_RC_TOLERANCE = 1, GM_RECOVER_RC_SEARCH = 11 };

// A candidate foot. The infinite distance marks one not yet found: it loses to every finite
// distance and can never pass the final comparison with dDist.
struct st_Foot {
    double adFoot[3] = {0.0, 0.0, 0.0};
    double u = 0.0, v = 0.0, d = std::numeric_limits<double>::infinity();
    int iStatus = 0;
};

} // namespace

int gm_RecoverPntSrfChk(const NF_SURFACE* pzSurface, const double adPoint[3], double u, double v, double dDist,
                        int* pbRecovered, double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piStatus)
{
    static const char* const acName = "gm_RecoverPntSrfChk";
    if (pbRecovered == nullptr) {
        erPush(acName, GM_RECOVER_RC_TOLERANCE, "NULL pointer");
        return GM_RECOVER_RC_TOLERANCE;
    }
    *pbRecovered = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    gmThreadTolerances zKeep;
    // Set runs only after the model's tolerances were read, so the zeros in adTol never reach the
    // thread.
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0 || !zKeep.Set(adTol)) {
        erPush(acName, GM_RECOVER_RC_TOLERANCE, "ax_GetTol");
        return GM_RECOVER_RC_TOLERANCE;
    }
    vuq::st_SurfaceProjection zProjection;
    if (pzSurface == nullptr || adPoint == nullptr || !zProjection.Init(adTol, pzSurface)) {
        erPush(acName, GM_RECOVER_RC_SEARCH, "gm_RecoverPntSrfChk2");
        return GM_RECOVER_RC_SEARCH;
    }
    // The same point seen across a seam or from along a pole.
    st_Foot zSeam;
    int bChanged = 0;
    if (zProjection.Alternative(adPoint, u, v, dDist, &bChanged, zSeam.adFoot, &zSeam.u, &zSeam.v, &zSeam.d,
                                &zSeam.iStatus) != 0) {
        erPush(acName, GM_RECOVER_RC_SEARCH, "nfMdPrpClSf");
        return GM_RECOVER_RC_SEARCH;
    }
    st_Foot zBest;
    // Without a change zBest stays at infinity, which forces the global search.
    if (bChanged != 0)
        zBest = zSeam;
    // Close enough already: no search over the whole surface.
    if (!(zBest.d <= adTol[2])) {
        // With a fitting tolerance of 1e-4, a seam foot at 5e-5 skips this search and one at 2e-3
        // does not.
        st_Foot zGlobal;
        if (zProjection.Global(adPoint, zGlobal.adFoot, &zGlobal.u, &zGlobal.v, &zGlobal.d, &zGlobal.iStatus) != 0) {
            erPush(acName, GM_RECOVER_RC_SEARCH, "gr_SfPrp1");
            return GM_RECOVER_RC_SEARCH;
        }
        // On a tie the seam or pole foot is kept.
        if (zGlobal.d < zBest.d)
            zBest = zGlobal;
    }
    // Only a strictly nearer foot counts: with dDist 0.01, a best of 0.01 returns 0 and leaves the
    // flag at 0.
    if (!(zBest.d < dDist))
        return 0;
    *pbRecovered = 1;
    if (adFoot != nullptr)
        std::copy(zBest.adFoot, zBest.adFoot + 3, adFoot);
    if (pdU != nullptr)
        *pdU = zBest.u;
    if (pdV != nullptr)
        *pdV = zBest.v;
    if (pdDist != nullptr)
        *pdDist = zBest.d;
    if (piStatus != nullptr)
        *piStatus = zBest.iStatus;
    return 0;
}
