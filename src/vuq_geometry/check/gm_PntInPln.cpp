/*
 * Converts points to and from plane coordinates with dot products and weighted sums, and measures
 * them against an axis by height and angles. The axis functions check their inputs and then share
 * one helper, which projects the point onto the plane through the origin across the axis and takes
 * the azimuth there. Results are stored as they become known, so a later failure does not undo an
 * earlier output.
 */
#include "vuq_geometry/check/gm_PntInPln.h"

#include "vuq_env/environment/ax_ProjectPointOnPlane.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

namespace {

enum : int {
    GM_PIC_RC_NULL = 1,
    GM_PIC_RC_PROJECT = 2,
    GM_PIC_RC_AZIMUTH = 3,
};

// Height of P along N and its azimuth about N from U.
int st_HeightAndAzimuth(const char* acName, double dTol, const double* adP, const double* adO, const double* adU,
                        const double* adN, double* pdHeight, double* pdAzimuth)
{
    double adF[3], h = 0.0;
    if (ax_ProjectPointOnPlane(adP, adO, adN, adF, &h) != 0)
        return ax_Fail(acName, GM_PIC_RC_PROJECT, "ax_ProjectPointOnPlane");
    // Stored before the azimuth is tried: with O (1, 1, 1) and N +y, the point (1, 6, 1) gives
    // height 5 although its azimuth then fails.
    if (pdHeight != nullptr)
        *pdHeight = h;
    // The quarter-turn direction. U need not be unit, since N x U grows with it: N (0, 1, 0) and U
    // (0, 0, 2) give (2, 0, 0).
    const double adNxU[3] = {adN[1] * adU[2] - adN[2] * adU[1], adN[2] * adU[0] - adN[0] * adU[2],
                             adN[0] * adU[1] - adN[1] * adU[0]};
    // Starting from the foot takes the height out of the angle. In the same frame (3, -1, 3) has
    // foot (3, 1, 3) and offset (2, 0, 2), halfway between U and N x U, so pi / 4.
    const double adFO[3] = {adF[0] - adO[0], adF[1] - adO[1], adF[2] - adO[2]};
    double dAzimuth = 0.0;
    if (hxVecRad2(dTol, adFO, adU, adNxU, &dAzimuth) != 0)
        return ax_Fail(acName, GM_PIC_RC_AZIMUTH, "hxVecRad2");
    if (pdAzimuth != nullptr)
        *pdAzimuth = dAzimuth;
    return 0;
}

} // namespace

int gm_PntInPln(const double adP[3], const double adO[3], const double adU[3], const double adV[3], double* pdU,
                double* pdV)
{
    if (adP == nullptr || adO == nullptr || adU == nullptr || adV == nullptr || pdU == nullptr || pdV == nullptr)
        return ax_Fail("gm_PntInPln", GM_PIC_RC_NULL, "NULL pointer");
    // U and V are used as given, so a U of length 2 would double u.
    const double d[3] = {adP[0] - adO[0], adP[1] - adO[1], adP[2] - adO[2]};
    *pdU = hxVecDot(d, adU);
    *pdV = hxVecDot(d, adV);
    return 0;
}

int gm_PntOnPlnByUV(const double adO[3], const double adU[3], const double adV[3], double u, double v,
                    double adPoint[3])
{
    if (adO == nullptr || adU == nullptr || adV == nullptr || adPoint == nullptr)
        return ax_Fail("gm_PntOnPlnByUV", GM_PIC_RC_NULL, "NULL pointer");
    // Component k reads only entry k of the inputs before it is written, so adPoint may be the
    // same array as adO.
    for (int k = 0; k < 3; ++k)
        adPoint[k] = adO[k] + u * adU[k] + v * adV[k];
    return 0;
}

int gm_PntInCon(double dTol, const double adP[3], const double adO[3], const double adU[3], const double adN[3],
                double* pdHeight, double* pdAzimuth)
{
    const char* const acName = "gm_PntInCon";
    if (adP == nullptr || adO == nullptr || adU == nullptr || adN == nullptr)
        return ax_Fail(acName, GM_PIC_RC_NULL, "NULL pointer");
    return st_HeightAndAzimuth(acName, dTol, adP, adO, adU, adN, pdHeight, pdAzimuth);
}

int gm_PntInCon2(double dTol, const double adP[3], const double adO[3], const double adU[3], const double adN[3],
                 double* pdHeight, double* pdAzimuth)
{
    const char* const acName = "gm_PntInCon2";
    if (adP == nullptr || adO == nullptr || adU == nullptr || adN == nullptr)
        return ax_Fail(acName, GM_PIC_RC_NULL, "NULL pointer");
    return st_HeightAndAzimuth(acName, dTol, adP, adO, adU, adN, pdHeight, pdAzimuth);
}

int gm_PntAnglesAboutAxis(double dTol, const double adP[3], const double adO[3], const double adU[3],
                          const double adN[3], double* pdAzimuth, double* pdAxisAngle)
{
    const char* const acName = "gm_PntAnglesAboutAxis";
    if (adP == nullptr || adO == nullptr || adU == nullptr || adN == nullptr)
        return ax_Fail(acName, GM_PIC_RC_NULL, "NULL pointer");
    const double adPO[3] = {adP[0] - adO[0], adP[1] - adO[1], adP[2] - adO[2]};
    // Taken from P - O and not from the projected foot, because the height decides this angle: (0,
    // 3, -1) against +y gives atan2(1, 3).
    if (pdAxisAngle != nullptr)
        *pdAxisAngle = hxVecAng(dTol, adN, adPO);
    return st_HeightAndAzimuth(acName, dTol, adP, adO, adU, adN, nullptr, pdAzimuth);
}
