#include "vuq_topology/offset_intersection/ax_FindDupKnot.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>

namespace {

const char* const FIND_DUP_KNOT = "ax_FindDupKnot";

int st_Fail(int iCode, const char* acText)
{
    erPush(FIND_DUP_KNOT, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

void st_Clear(int* piFlag, int iFirst, int iLast)
{
    if (piFlag != nullptr && iFirst <= iLast)
        std::fill(piFlag + iFirst, piFlag + iLast + 1, 0);
}

} // namespace

int ax_FindDupKnot(double dTol, int k, int nKnot, const double* adKnot, int* pnRun, int* piFirst, int* piLast,
                   int* piFlag)
{
    if (pnRun == nullptr)
        return st_Fail(1, "NULL pointer");
    *pnRun = 0;
    // Below order 2 or 2 k knots there is no domain to index.
    if (k < 2 || adKnot == nullptr || nKnot < 2 * k)
        return st_Fail(3, "Invalid Knot array");
    const int m = nKnot - k;
    if (piFlag != nullptr)
        std::fill(piFlag, piFlag + m, 1);
    const double ts = adKnot[k - 1], te = adKnot[m];
    if (!(te - ts > dTol))
        return st_Fail(2, "Too small knot range");

    // The start knot repeated beyond knot k - 1 makes the first a - k
    // control points ineffective.
    int a = k;
    while (a <= m && !(adKnot[a] > ts + dTol))
        ++a;
    if (a > m)
        return st_Fail(3, "Invalid Knot array");
    st_Clear(piFlag, 0, a - k - 1);
    // Likewise the end knot repeated before knot m.
    int b = m - 1;
    while (b >= k && !(adKnot[b] < te - dTol))
        --b;
    if (b < k - 1)
        return st_Fail(4, "Invalid Knot array");
    st_Clear(piFlag, b + 1, m - 1);

    // A run of j >= k interior knots breaks the piece; its j - k knots
    // beyond k leave as many control points ineffective.
    auto CloseRun = [&](int s, int j) {
        if (j < k)
            return;
        if (piFirst != nullptr)
            piFirst[*pnRun] = s;
        if (piLast != nullptr)
            piLast[*pnRun] = s + j - 1;
        ++*pnRun;
        st_Clear(piFlag, s, s + j - k - 1);
    };
    if (a <= b) {
        int s = a, j = 1;
        double dRef = adKnot[a];
        for (int l = a + 1; l <= b; ++l) {
            if (adKnot[l] > dRef + dTol) {
                CloseRun(s, j);
                s = l;
                j = 1;
                dRef = adKnot[l];
            } else {
                ++j;
            }
        }
        CloseRun(s, j);
    }
    return 0;
}
