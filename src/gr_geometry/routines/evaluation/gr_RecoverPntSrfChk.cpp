/*
 * Looks for a foot point nearer than a given distance by trying sources in order of rising effort.
 * The seam and pole alternative comes first, then a projection from a coarse start point, then up
 * to two projections from a second search. A foot within adTol[2] ends the effort early. Results
 * reach the caller through one lambda, which can run twice: a later, nearer foot overwrites the
 * seam foot.
 */
#include "gr_geometry/routines/evaluation/gr_RecoverPntSrfChk.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"
#include "gr_geometry/routines/intersection/gr_scstpt1_opt.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/uv/uvSrchIniPnt.h"

#include <algorithm>
#include <limits>

namespace {

const char* const s_acFile = "gr_geometry\\gr_RecoverPntSrfChk";

// A candidate foot. The infinite start distance makes any finite distance win the first
// comparison.
struct st_Foot {
    double adFoot[3] = {0.0, 0.0, 0.0};
    double u = 0.0, v = 0.0, d = std::numeric_limits<double>::infinity();
    int iStatus = 0;
};

// Fills *pzOut only on success, so a failed projection leaves the caller's candidate as it was.
// The boundary flag of the projection is dropped.
int st_Project(NF_SURFACE* pzSurface, const double adPoint[3], double u0, double v0, st_Foot* pzOut)
{
    st_Foot z;
    int iBnd = 0;
    const int iRc = gr_SfPrp1(pzSurface, adPoint, u0, v0, z.adFoot, &z.u, &z.v, &z.d, &iBnd, &z.iStatus, nullptr);
    if (iRc == 0)
        *pzOut = z;
    return iRc;
}

} // namespace

int gr_RecoverPntSrfChk2_opt(const double adTol[3], double dSearchTol, NF_SURFACE* pzSurface, int iStartSwitch,
                             const double adPoint[3], double u, double v, double dDist, int* pbRecovered,
                             double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piStatus)
{
    static const char* const acName = "gr_RecoverPntSrfChk2_opt";
    if (pbRecovered == nullptr || adTol == nullptr || pzSurface == nullptr || adPoint == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    *pbRecovered = 0;
    // Sets the flag and copies the candidate to those outputs the caller asked for.
    const auto Adopt = [&](const st_Foot& z) {
        *pbRecovered = 1;
        if (adFoot != nullptr)
            std::copy(z.adFoot, z.adFoot + 3, adFoot);
        if (pdU != nullptr)
            *pdU = z.u;
        if (pdV != nullptr)
            *pdV = z.v;
        if (pdDist != nullptr)
            *pdDist = z.d;
        if (piStatus != nullptr)
            *piStatus = z.iStatus;
    };
    // A failure here does not end the search: it goes to gr_ErrorClear and the projections run all
    // the same.
    if (const int iRc = ac_PrepareNbfPolynomial(pzSurface))
        gr_ErrorClear(acName, iRc, "ac_PrepareNbfPolynomial", s_acFile, __LINE__);

    // Across the seams and along the poles first.
    st_Foot zSeam;
    int iChanged = 0, iBnd = 0;
    if (const int iRc =
            nfMdPrpClSf(pzSurface, adPoint, u, v, dDist, &iChanged, zSeam.adFoot, &zSeam.u, &zSeam.v, &zSeam.d, &iBnd)) {
        gr_ErrorPush(acName, iRc, "nfMdPrpClSf", s_acFile, __LINE__);
        return 11;
    }
    // Stays infinite when the seam step changed nothing, so that the final comparison then depends
    // on dDist alone.
    double dSeam = std::numeric_limits<double>::infinity();
    if (iChanged != 0) {
        zSeam.iStatus = 1;
        // Adopted before the tolerance test, so a seam foot that is not close enough still stands
        // if the searches find nothing nearer. For the same reason the flag can already be 1 when
        // a later step returns an error code.
        Adopt(zSeam);
        if (zSeam.d <= adTol[2])
            return 0;
        dSeam = zSeam.d;
    }

    st_Foot zBest;
    double adS[3], u0 = 0.0, v0 = 0.0, d0 = 0.0;
    if (const int iRc = gr_scstpt1_opt(adTol, dSearchTol, adPoint, pzSurface, 0, iStartSwitch, adS, &u0, &v0, &d0)) {
        gr_ErrorPush(acName, iRc, "gr_scstpt1_opt", s_acFile, __LINE__);
        return 31;
    }
    if (const int iRc = st_Project(pzSurface, adPoint, u0, v0, &zBest)) {
        gr_ErrorPush(acName, iRc, "gr_SfPrp1", s_acFile, __LINE__);
        return 32;
    }
    // The second search is run only when the first foot is farther away than the fitting
    // tolerance.
    if (zBest.d > adTol[2]) {
        // The second, patch-wise start search may offer two starts.
        const double adPair[2] = {adTol[0], adTol[1]};
        int32_t nCount = -1;
        double adX1[3], adX2[3], u1 = 0.0, v1 = 0.0, d1 = 0.0, u2 = 0.0, v2 = 0.0, d2 = 0.0;
        if (const int iRc = uvSrchIniPnt2(adPair, dSearchTol, adPoint, pzSurface, 0, &nCount, adX1, &u1, &v1, &d1,
                                          adX2, &u2, &v2, &d2)) {
            gr_ErrorPush(acName, iRc, "gr_scstpt2", s_acFile, __LINE__);
            return 21;
        }
        st_Foot z;
        if (const int iRc = st_Project(pzSurface, adPoint, u1, v1, &z)) {
            gr_ErrorPush(acName, iRc, "gr_SfPrp1", s_acFile, __LINE__);
            return 22;
        }
        if (z.d < zBest.d)
            zBest = z;
        // The second start counts only if the search reported two and the best foot so far is
        // still not close enough.
        if (zBest.d > adTol[2] && nCount == 2) {
            if (const int iRc = st_Project(pzSurface, adPoint, u2, v2, &z)) {
                gr_ErrorPush(acName, iRc, "gr_SfPrp1", s_acFile, __LINE__);
                return 23;
            }
            if (z.d < zBest.d)
                zBest = z;
        }
    }
    // The foot must be strictly nearer than both the distance to beat and the seam foot. With
    // dDist 10 and a seam foot at 0.4, a foot at 0.2 replaces the outputs, while one at 0.5 leaves
    // the seam foot in place.
    if (zBest.d < dDist && zBest.d < dSeam)
        Adopt(zBest);
    return 0;
}

int gr_RecoverPntSrfChk(const double adTol[3], double dSearchTol, NF_SURFACE* pzSurface, const double adPoint[3],
                        double u, double v, double dDist, int* pbRecovered, double adFoot[3], double* pdU, double* pdV,
                        double* pdDist, int* piStatus)
{
    return gr_RecoverPntSrfChk2_opt(adTol, dSearchTol, pzSurface, 0, adPoint, u, v, dDist, pbRecovered, adFoot, pdU,
                                    pdV, pdDist, piStatus);
}
