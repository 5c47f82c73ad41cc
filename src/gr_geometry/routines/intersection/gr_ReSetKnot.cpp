/*
 * Thins a sorted parameter list in two passes, counting the survivors first and then copying them
 * into a block of exactly that size. A first try uses a fixed spacing of 1e-8, and only code 7, a
 * total span below that, leads to a second try with the thread's tolerance. The caller's list and
 * count change only on success, so the second try still finds the untouched input.
 */
#include "gr_geometry/routines/intersection/gr_ReSetKnot.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/zb/zb_tolerance.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_ReSetKnot";

int st_ReSetKnot(double dTol, int32_t* pnCount, double** ppdList)
{
    const int32_t n = *pnCount;
    const double* adOld = *ppdList;
    if (n < 2)
        return 1;
    if (adOld[n - 1] - adOld[0] < dTol)
        return 7;
    // Gaps are measured from the last kept value: 0, 5e-9, 1.2e-8 keeps 0 and 1.2e-8.
    int32_t m = 1;
    double dLast = adOld[0];
    for (int32_t i = 1; i < n; ++i) {
        if (adOld[i] - dLast > dTol) {
            dLast = adOld[i];
            ++m;
        }
    }
    double* adNew = nullptr;
    if (ts_calloc(static_cast<size_t>(m), sizeof(double), reinterpret_cast<void**>(&adNew)) != 0)
        return 2;
    adNew[0] = dLast = adOld[0];
    m = 1;
    for (int32_t i = 1; i < n; ++i) {
        if (adOld[i] - dLast > dTol)
            adNew[m++] = dLast = adOld[i];
    }
    ts_free(reinterpret_cast<void**>(ppdList));
    *ppdList = adNew;
    *pnCount = m;
    return 0;
}

} // namespace

int gr_ReSetKnot(int32_t* pnCount, double** ppdList)
{
    const char* const acName = "gr_ReSetKnot";
    if (pnCount == nullptr || ppdList == nullptr || *ppdList == nullptr || *pnCount < 2) {
        gr_ErrorPush(acName, 1, "illegal input", s_acFile, __LINE__);
        return 1;
    }
    int iRc = st_ReSetKnot(1e-8, pnCount, ppdList);
    if (iRc == 7) {
        double adPair[2] = {0.0, 0.0};
        nfGetTol(adPair, nullptr);
        iRc = st_ReSetKnot(adPair[1], pnCount, ppdList);
    }
    if (iRc != 0)
        gr_ErrorPush(acName, iRc, iRc == 2 ? "ts_calloc" : "no distinct values", s_acFile, __LINE__);
    return iRc;
}
