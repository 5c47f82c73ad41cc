/*
 * Hands out the meetings of two curves through four entry points that differ in the tolerances and
 * option they fix. Each ends in st_ItNbNb, which checks the arguments, runs gm_ItNbNbSampled and
 * copies the pairs into the caller's array. All but gm_ItNbNb3 first read the box tolerance from
 * the current model, so a failing read returns before the arguments are checked and leaves *pn as
 * it was.
 */
#include "vuq_geometry/check/gm_ItNbNb.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ItNbNbSampled.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

const int AX_TOL_DISTANCE = 0;
// A distance between points, not parameters: crossings at x = 1.75 and 2.25 lie 0.5 apart and
// count once.
const double DEFAULT_MERGE = 0.9;

// The common intersection: a the box tolerance, b the intersection
// tolerance, c the segment tolerance (reach of the chords' test), d the
// merge distance.
int st_ItNbNb(const char* acName, const double adTol[3], double a, double b, double c, double d, int iOption,
              const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn, double* adPairs)
{
    // With room 0 a null adPairs is allowed; the result then only tells whether the curves meet: 0
    // for no, -1 for yes.
    if (adTol == nullptr || pzC1 == nullptr || pzC2 == nullptr || pn == nullptr || *pn < 0 ||
        (adPairs == nullptr && *pn > 0))
        return ax_Fail(acName, 1, "NULL pointer");
    // Saved before the count is cleared, so that a failed search reports no answers.
    const int nRoom = *pn;
    *pn = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double dMerge = d > 0.0 ? d : 3.0 * b;
    std::vector<std::array<double, 2>> vFound;
    if (gm_ItNbNbSampled(zTol, std::max(a, c), b, dMerge, iOption == 0, pzC1, pzC2, &vFound) != 0)
        return ax_Fail(acName, 2, "itCCbisrch");
    // The search sorts by t1, so cutting the tail keeps the smallest t1.
    const int n = std::min(nRoom, static_cast<int>(vFound.size()));
    for (int k = 0; k < n; ++k) {
        adPairs[2 * k] = vFound[static_cast<size_t>(k)][0];
        adPairs[2 * k + 1] = vFound[static_cast<size_t>(k)][1];
    }
    *pn = n;
    if (static_cast<int>(vFound.size()) > nRoom)
        return ax_Fail(acName, -1, "number of answer was over maximum");
    return 0;
}

int ModelDistance(const char* acName, double* pd)
{
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), AX_TOL_DISTANCE, pd); iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    return 0;
}

} // namespace

int gm_ItNbNb(const double adTol[3], double dTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn, double* adPairs)
{
    static const char* const NAME = "gm_ItNbNb";
    double a = 0.0;
    if (const int iRc = ModelDistance(NAME, &a); iRc != 0)
        return iRc;
    // dTol also serves as the segment tolerance, so the larger of it and the model's distance sets
    // the reach of the search.
    return st_ItNbNb(NAME, adTol, a, dTol, dTol, DEFAULT_MERGE, 0, pzC1, pzC2, pn, adPairs);
}

int gm_ItNbNb2(const double adTol[3], double dTol, double dMerge, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn,
               double* adPairs)
{
    static const char* const NAME = "gm_ItNbNb2";
    double a = 0.0;
    if (const int iRc = ModelDistance(NAME, &a); iRc != 0)
        return iRc;
    return st_ItNbNb(NAME, adTol, a, dTol, dTol, dMerge, 0, pzC1, pzC2, pn, adPairs);
}

int gm_ItNbNb_opt(const double adTol[3], double dTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int iOption, int* pn,
                  double* adPairs)
{
    static const char* const NAME = "gm_ItNbNb_opt";
    double a = 0.0;
    if (const int iRc = ModelDistance(NAME, &a); iRc != 0)
        return iRc;
    return st_ItNbNb(NAME, adTol, a, dTol, dTol, DEFAULT_MERGE, iOption, pzC1, pzC2, pn, adPairs);
}

int gm_ItNbNb3(const double adTol[3], double dBoxTol, double dTol, double dSegTol, double dMerge,
               const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn, double* adPairs)
{
    return st_ItNbNb("gm_ItNbNb3", adTol, dBoxTol, dTol, dSegTol, dMerge, 0, pzC1, pzC2, pn, adPairs);
}
