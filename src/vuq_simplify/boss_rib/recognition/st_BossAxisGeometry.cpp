#include "vuq_simplify/boss_rib/recognition/st_BossAxisGeometry.h"

#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <memory>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

struct StNbfFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using StNbfPtr = std::unique_ptr<NF_SURFACE, StNbfFree>;

// Mask of the analytic forms looked for: sphere, cylinder, cone and torus,
// with the plane in mode 31.
constexpr int ST_APX_MODE_REVOLVED = 30;
constexpr int ST_APX_MODE_WITH_PLANE = 31;

// Below this axial extent a profile has no slope to follow.
constexpr double ST_PROFILE_SPAN_MIN = 1e-12;

} // namespace

int st_ApproximateSurfaceIntoAnalytic(const double adTol[3], double dTol, NF_SURFACE* pzNbf, int bTorusAsGeneral,
                                      int bMode31, NF_SURFACE** ppzApproximatedNbf)
{
    static const char* const acName = "st_ApproximateSurfaceIntoAnalytic";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(ppzApproximatedNbf);
        *ppzApproximatedNbf = nullptr;
        // The output is already null here, so a caller sees no stale pointer when these checks or
        // a later call fail.
        KXU_CHECK(adTol != nullptr);
        KXU_CHECK(pzNbf != nullptr);
        int iType = 0;
        KXU_CALL(acName, "ac_GetNbfType", ac_GetNbfType(pzNbf, &iType));
        // A torus taken as general is approximated from a copy marked general,
        // so that the face keeps its form when nothing better is found.
        StNbfPtr pzGeneral;
        const NF_SURFACE* pzSource = pzNbf;
        if (bTorusAsGeneral && iType == 5) {
            NF_SURFACE* pzCopy = nullptr;
            KXU_CALL(acName, "nfCpyNbf", nfCpyNbf(pzNbf, &pzCopy));
            // The copy gets its owner before its type is changed, so that a failing ac_SetNbfType
            // still frees it.
            pzGeneral.reset(pzCopy);
            KXU_CALL(acName, "ac_SetNbfType", ac_SetNbfType(pzGeneral.get(), 0));
            pzSource = pzGeneral.get();
            // Otherwise the copy would still count as a torus and return at the next test.
            iType = 0;
        }
        if ((iType >= 1 && iType <= 5) || iType == 8)
            return 0;
        const int iMode = bMode31 ? ST_APX_MODE_WITH_PLANE : ST_APX_MODE_REVOLVED;
        int bFound = 0;
        NF_SURFACE* pzFound = nullptr;
        int iRc = gm_ApproximateGeneralSurf2Analytic3(adTol, adTol[2], 0, pzSource, 1, iMode, &bFound, &pzFound);
        StNbfPtr pzApx(pzFound);
        if (iRc != 0) {
            ax_Warn(acName, iRc, "gm_ApproximateGeneralSurf2Analytic3");
            bFound = 0;
        }
        if (!bFound && dTol > 0.0) {
            pzApx.reset();
            // Cleared along with its owner: if the second call left the pointer alone, pzApx would
            // take the freed record again and free it twice.
            pzFound = nullptr;
            // A dTol of 0.01 gives 0.0002 for the first value and 0.01 for the last.
            const double adLoose[3] = {dTol * 0.02, adTol[1], dTol};
            iRc = gm_ApproximateGeneralSurf2Analytic3(adLoose, dTol, 0, pzSource, 1, iMode, &bFound, &pzFound);
            pzApx.reset(pzFound);
            if (iRc != 0) {
                ax_Warn(acName, iRc, "gm_ApproximateGeneralSurf2Analytic3");
                bFound = 0;
            }
        }
        if (bFound)
            *ppzApproximatedNbf = pzApx.release();
        return 0;
    });
}

bool st_CalcIntersectionOf2DLines(const double adTol[3], const double adLine1[4], const double adLine2[4],
                                  double adOut[2])
{
    const double u[2] = {adLine1[2] - adLine1[0], adLine1[3] - adLine1[1]};
    const double v[2] = {adLine2[2] - adLine2[0], adLine2[3] - adLine2[1]};
    const double w[2] = {adLine2[0] - adLine1[0], adLine2[1] - adLine1[1]};
    const double f = v[0] * u[1] - u[0] * v[1];
    // f is the cross product of the two directions, so it grows with both segments' lengths as
    // well as with the sine of their angle. adOut stays untouched on false.
    if (std::fabs(f) < adTol[1])
        return false;
    // For (0,0)-(2,2) and (0,2)-(2,0), f is 8 and t is 4 / 8 = 0.5, which gives (1,1).
    const double t = (v[0] * w[1] - v[1] * w[0]) / f;
    adOut[0] = adLine1[0] + t * u[0];
    adOut[1] = adLine1[1] + t * u[1];
    return true;
}

// A profile without axial extent has one radius to give: the top's.
double st_SideFaceGroup::CalcRadiusByTopHeight(double dAxial) const
{
    const double dSpan = m_dBottom - m_dTop;
    // Written as a negated comparison so that a NaN span also returns the top radius.
    if (!(std::fabs(dSpan) >= ST_PROFILE_SPAN_MIN))
        return m_dTopRadius;
    // With top 3, bottom 1 and radii 0.5 and 1.5, height 2 gives 1 * (-1) / (-2) + 0.5 = 1.
    // Heights outside the profile are extrapolated along the same slope.
    return (m_dBottomRadius - m_dTopRadius) * (dAxial - m_dTop) / dSpan + m_dTopRadius;
}

} // namespace vuq_private_sp_CheckBoss_cpp
