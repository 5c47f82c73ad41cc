/*
 * Samples the curve, projects each sample onto the axis and keeps the smallest and largest line
 * parameter with their points, so the range is that of the samples. Failures are thrown inside the
 * lambda and come back as 99 through KxuLogReturn. Outputs are written after the last step that
 * can throw.
 */
#include "vuq_geometry/interface/plane_box/gm_CalcHeightRangeForNbcAlongAxis.h"

#include "ts_utility/ts_angle.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <limits>
#include <memory>

namespace {

// The parameter array has to go back through ax_free, not delete. That function takes the address
// of a pointer, for which the local p serves.
struct ParamsRelease {
    void operator()(double* p) const { ax_free(reinterpret_cast<void**>(&p)); }
};

} // namespace

int gm_CalcHeightRangeForNbcAlongAxis(const double adTol[3], NW_CURVE* pzCurve, const double adAxisPnt[3],
                                      const double adAxisDir[3], double* pdLowest, double* pdHighest,
                                      double adLowestPnt[3], double adHighestPnt[3])
{
    static const char* const acName = "gm_CalcHeightRangeForNbcAlongAxis";
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        if (adTol == nullptr || pzCurve == nullptr || adAxisPnt == nullptr || adAxisDir == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        const double Z = adTol[1];
        // Rational spans bend more per span: twice the samples.
        const int nPerSpan = pzCurve->ratflg != 0 ? 2 * pzCurve->mord : pzCurve->mord;
        int nParam = 0;
        double* pdParam = nullptr;
        // With mord 3 this asks for 3 samples per span, or 6 if the curve is rational.
        if (gm_SamplePointsOnCurve(Z, pzCurve, nPerSpan, &nParam, &pdParam) != 0)
            throw KxuRuntimeErrorWithMsg("gm_SamplePointsOnCurve", __FILE__, __LINE__);
        // Takes ownership at once, since the loop below can throw.
        std::unique_ptr<double, ParamsRelease> pzGuard(pdParam);
        double dLow = std::numeric_limits<double>::infinity(), dHigh = -dLow;
        double adLow[3] = {0, 0, 0}, adHigh[3] = {0, 0, 0};
        for (int i = 0; i < nParam; ++i) {
            double adP[3];
            if (ax_gtptvc(adTol, 0, pdParam[i], pzCurve, adP, nullptr, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("ax_gtptvc", __FILE__, __LINE__);
            double h = 0.0;
            if (ax_PntProjLin(adP, adAxisPnt, adAxisDir, nullptr, nullptr, &h) != 0)
                throw KxuRuntimeErrorWithMsg("ax_PntProjLin", __FILE__, __LINE__);
            // The comparison is with the kept extreme, not the previous sample, so small steps add
            // up until they pass Z; dLow may stay up to Z above the lowest sample.
            if (h < dLow - Z) {
                dLow = h;
                for (int k = 0; k < 3; ++k)
                    adLow[k] = adP[k];
            }
            // Not an else branch: starting from the infinities, the first sample has to set both
            // extremes.
            if (h > dHigh + Z) {
                dHigh = h;
                for (int k = 0; k < 3; ++k)
                    adHigh[k] = adP[k];
            }
        }
        // Without a sample the infinities would go out as results.
        if (nParam < 1)
            throw KxuRuntimeErrorWithMsg("no sample", __FILE__, __LINE__);
        if (pdLowest != nullptr)
            *pdLowest = dLow;
        if (pdHighest != nullptr)
            *pdHighest = dHigh;
        for (int k = 0; k < 3; ++k) {
            if (adLowestPnt != nullptr)
                adLowestPnt[k] = adLow[k];
            if (adHighestPnt != nullptr)
                adHighestPnt[k] = adHigh[k];
        }
        return 0;
    });
}
