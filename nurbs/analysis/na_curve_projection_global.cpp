#include "nurbs/analysis/na_curve_projection_global.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <cmath>

namespace {

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

extern "C" int nwCvPrp0(const NW_CURVE* pzCrv, const double adPnt[3], double adFoot[3], double* pdT, double* pdDist,
                        int* piEndFlag)
{
    const char* const acName = "nwCvPrp0";
    if (pzCrv == nullptr || adPnt == nullptr || pzCrv->knot == nullptr || pzCrv->mord < 1 ||
        pzCrv->ncpnt < pzCrv->mord) {
        erPush(acName, 1, "illegal inputs");
        return 1;
    }
    const ZB_TOL& zTol = zbGetThreadContext()->zTol;
    const int nPerSpan = 4 * pzCrv->mord;
    const double t0 = pzCrv->knot[pzCrv->mord - 1], t1 = pzCrv->knot[pzCrv->ncpnt];
    double dSeedT = t0, dSeedDist = -1.0, adSeed[3] = {0, 0, 0};
    for (int32_t i = pzCrv->mord - 1; i < pzCrv->ncpnt; ++i) {
        const double a = pzCrv->knot[i], b = pzCrv->knot[i + 1];
        if (!(b > a))
            continue;
        for (int j = 0; j <= nPerSpan; ++j) {
            const double t = j == nPerSpan ? b : a + (b - a) * j / nPerSpan;
            double adP[3];
            if (nwGtPtVc(&zTol, 0, t, pzCrv, adP, nullptr, nullptr) != 0) {
                erPush(acName, 2, "nwGtPtVc");
                return 2;
            }
            const double d = Dist(adP, adPnt);
            if (dSeedDist < 0.0 || d < dSeedDist) {
                dSeedDist = d;
                dSeedT = t;
                for (int c = 0; c < 3; ++c)
                    adSeed[c] = adP[c];
            }
        }
    }
    if (dSeedDist < 0.0) {
        erPush(acName, 1, "illegal inputs");
        return 1;
    }
    double adF[3], t = 0.0, d = 0.0;
    int iEnd = 0;
    int32_t nBefore = 0;
    erGetNum(&nBefore);
    const int iRc = nwCvPrp1(pzCrv, adPnt, dSeedT, adF, &t, &d, &iEnd);
    if ((iRc != 0 && iRc != -1) || !(d <= dSeedDist)) {
        t = dSeedT;
        d = dSeedDist;
        for (int c = 0; c < 3; ++c)
            adF[c] = adSeed[c];
        iEnd = t <= t0 ? 1 : (t >= t1 ? 2 : 0);
        if (iRc > 0)
            erClearTo(nBefore);  // recovered: the seed stands
    }
    if (adFoot != nullptr)
        for (int c = 0; c < 3; ++c)
            adFoot[c] = adF[c];
    if (pdT != nullptr)
        *pdT = t;
    if (pdDist != nullptr)
        *pdDist = d;
    if (piEndFlag != nullptr)
        *piEndFlag = iEnd;
    return 0;
}
