#include "gr_geometry/extension_vertex/GrgCheckCurveOnSurfCommand.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gr_CheckCurveOnSurf.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "nurbs/ac/ac_polynomial.h"

namespace {

const char* const s_acFile = "src/gr_geometry/GrgCheckCurveOnSurfCommand";

} // namespace

int32_t GrgCheckCurveOnSurfCommand::PrepareInputs()
{
    static const char* const acName = "GrgCheckCurveOnSurfCommand::PrepareInputs";
    if (m_pzSettings == nullptr || m_pzSurface == nullptr || m_pzCurve == nullptr)
        return 0;
    // The rational decision by the underflow tolerance, as the test makes it.
    int iRat = 0;
    if (gr_CheckNbcRational(m_pzSettings->adTol, m_pzSettings->adTol[1], m_pzCurve, &iRat) != 0)
        return GR_FAIL_IN(s_acFile, acName, 11, "gr_CheckNbcRational");
    if (ac_PrepareNbcPolynomial(m_pzCurve) != 0)
        return GR_FAIL_IN(s_acFile, acName, 12, "ac_PrepareNbcPolynomial");
    if (ac_PrepareNbfPolynomial(m_pzSurface) != 0)
        return GR_FAIL_IN(s_acFile, acName, 13, "ac_PrepareNbfPolynomial");
    return 0;
}

int32_t GrgCheckCurveOnSurfCommand::Execute()
{
    static const char* const acName = "GrgCheckCurveOnSurfCommand::Execute";
    if (m_pzSettings == nullptr || m_pzSurface == nullptr || m_pzCurve == nullptr)
        return 0;
    const GrgCheckCurveOnSurfSettings& z = *m_pzSettings;
    // The vertex parameters stay with the record: the test takes a start
    // (u, v) on the surface in that place, which they are not, and finds
    // the start itself without one.
    int bOnSurf = 0;
    if (const int iRc = gr_CheckCurveOnSurf3(z.adTol, z.dTol0, z.dTol3, z.dGapTol, m_pzCurve, m_pzSurface, m_pzUvCurve,
                                             nullptr, 0, &bOnSurf, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr)) {
        // The record stays undecided; the caller learns of the failure so
        // that nothing is marked from it.
        gr_ErrorClear(acName, iRc, "gr_CheckCurveOnSurf3", s_acFile, __LINE__);
        return iRc > 0 ? iRc : 1;
    }
    if (bOnSurf == 0) {
        if (z.bBelow == 0)
            m_iGapState = 1;
        m_bOffSurface = 1;
    } else if (z.bAbove == 0) {
        m_iGapState = 0;
    }
    return 0;
}
