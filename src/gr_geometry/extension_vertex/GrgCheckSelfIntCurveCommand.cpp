/*
 * Finds where a curve crosses itself and keeps the crossings as parameter pairs on the command.
 * PrepareInputs works on the curve beforehand; Execute then discards the previous result, runs the
 * intersection routine, takes over the array it returns and, if configured, filters that array in
 * place through st_CalcDistFromTerminal. The pair array belongs to the command from then on, and
 * the destructor or the next Execute frees it.
 */
#include "gr_geometry/extension_vertex/GrgCheckSelfIntCurveCommand.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/intersection/gr_IsSelfIntersectingCurve.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_polynomial.h"
#include "ts_utility/ts_runtime.h"

#include <cmath>

namespace {

const char* const s_acFile = "src/gr_geometry/GrgCheckSelfIntCurveCommand";

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_FreePairs(double** ppd)
{
    // ts_free takes the address of a void pointer, so the double pointer goes through a local copy
    // and the caller's own pointer is cleared separately. That makes a repeated call harmless.
    void* pv = *ppd;
    if (pv != nullptr)
        ts_free(&pv);
    *ppd = nullptr;
}

} // namespace

int st_CalcDistFromTerminal(const double adTol[3], double d, NW_CURVE* pzCurve, double t, int32_t* pbNear)
{
    static const char* const acName = "st_CalcDistFromTerminal";
    if (adTol == nullptr || pzCurve == nullptr || pbNear == nullptr)
        return GR_FAIL_IN(s_acFile, acName, 1, "NULL pointer");
    *pbNear = 0;
    double S[3], E[3], P[3];
    if (gr_GetNbcTerminals(adTol, pzCurve, 0, S, E, nullptr, nullptr) != 0)
        return GR_FAIL_IN(s_acFile, acName, 11, "gr_GetNbcTerminals");
    if (gr_gtptvc(adTol, 0, t, pzCurve, P, nullptr, nullptr) != 0)
        return GR_FAIL_IN(s_acFile, acName, 12, "gr_gtptvc");
    // Strict comparison: on a line from x = 0 to 10 with d = 0.5, t = 0.04 gives 0.4 and is near,
    // while t = 0.05 gives 0.5 and is not.
    if (d > st_Dist(P, S) || d > st_Dist(P, E))
        *pbNear = 1;
    return 0;
}

GrgCheckSelfIntCurveCommand::~GrgCheckSelfIntCurveCommand()
{
    st_FreePairs(&m_pdPairs);
}

int32_t GrgCheckSelfIntCurveCommand::PrepareInputs()
{
    static const char* const acName = "GrgCheckSelfIntCurveCommand::PrepareInputs";
    // A missing curve or configuration counts as success here, whereas Execute refuses a missing
    // configuration.
    if (m_pzCurve == nullptr || m_pzConfig == nullptr)
        return 0;
    // The open/closed decision with the fitting tolerance, as the
    // self-intersection test makes it.
    int iOpnCls = 0;
    if (gr_CheckNbcOpnCls(m_pzConfig->adTol, m_pzConfig->adTol[2], m_pzCurve, &iOpnCls) != 0)
        return GR_FAIL_IN(s_acFile, acName, 11, "gr_CheckNbcOpnCls");
    if (ac_PrepareNbcPolynomial(m_pzCurve) != 0)
        return GR_FAIL_IN(s_acFile, acName, 12, "ac_PrepareNbcPolynomial");
    return 0;
}

int32_t GrgCheckSelfIntCurveCommand::Execute()
{
    static const char* const acName = "GrgCheckSelfIntCurveCommand::Execute";
    if (m_pzConfig == nullptr)
        return GR_FAIL_IN(s_acFile, acName, 1, "m_pzConfig is not set");
    st_FreePairs(&m_pdPairs);
    m_nCount = 0;
    if (m_pzCurve == nullptr)
        return 0;
    const GrgCheckSelfIntCurveConfig& z = *m_pzConfig;
    int32_t n = 0;
    double* pd = nullptr;
    if (gr_IsSelfIntersectingCurve(z.pzContext, z.adTol, z.dTol1, z.dTol2, m_pzCurve, z.dEndDist, z.iMode, &n, &pd) !=
        0) {
        // The members were reset above, so after a failure the command holds no pairs, and an
        // array already handed back is not leaked.
        st_FreePairs(&pd);
        return GR_FAIL_IN(s_acFile, acName, 11, "gr_IsSelfIntersectingCurve");
    }
    m_pdPairs = pd;
    // A null array forces the count to zero, so the loop below cannot index it.
    m_nCount = pd != nullptr ? n : 0;
    if (z.bDropNearEnds == 0 || m_nCount <= 0)
        return 0;
    // A touch next to an end is the curve meeting its own end point within
    // the distance, not a loop: dropped, the kept pairs moved forward.
    int32_t nKept = 0;
    for (int32_t i = 0; i < m_nCount; ++i) {
        bool bNear = false;
        for (int k = 0; k < 2 && !bNear; ++k) {
            int32_t bAt = 0;
            // A failed measurement does not fail the command: bNear stays false, and the pair is
            // kept unless its other parameter proves near.
            if (st_CalcDistFromTerminal(z.adTol, z.dEndDist, m_pzCurve, m_pdPairs[2 * i + k], &bAt) != 0)
                gr_ErrorClear(acName, 0, "st_CalcDistFromTerminal", s_acFile, __LINE__);
            else
                bNear = bAt != 0;
        }
        if (bNear)
            continue;
        // nKept never exceeds i, so no unread pair is overwritten. If pair 0 of three is dropped,
        // pairs 1 and 2 move to slots 0 and 1.
        m_pdPairs[2 * nKept] = m_pdPairs[2 * i];
        m_pdPairs[2 * nKept + 1] = m_pdPairs[2 * i + 1];
        ++nKept;
    }
    // The array is not shrunk; entries past this count are leftovers.
    m_nCount = nKept;
    return 0;
}
