/*
 * Copies one direction's knot vector out of a surface into a new array, reading it knot by knot
 * through the library's accessors. The outputs are emptied early and set again only after the last
 * knot is read, so a failure in between leaves null and 0.
 */
#include "vuq_geometry/interface/fitting/gm_GetNbfAllKnot.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"

int gm_GetNbfAllKnot(const NF_SURFACE* pzSurface, int iDir, int32_t* pnKnot, double** ppdKnot)
{
    static const char* const acName = "gm_GetNbfAllKnot";
    if (pzSurface == nullptr || pnKnot == nullptr || ppdKnot == nullptr)
        return ax_Fail(acName, 1, "NULL_Input");
    if (*ppdKnot != nullptr)
        ax_ErrorPush(acName, 0, "Not_Initialized", __FILE__, __LINE__);
    *ppdKnot = nullptr;
    *pnKnot = 0;
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 7, "Illegal Direction flag");
    int iOrd = 0, nCpt = 0;
    if (const int iRc = ac_GetNbfOrder(pzSurface, iDir, &iOrd))
        return (ax_ErrorPush(acName, iRc, "ac_GetNbfOrder", __FILE__, __LINE__), 2);
    if (const int iRc = ac_GetNbfNumCpt(pzSurface, iDir, &nCpt))
        return (ax_ErrorPush(acName, iRc, "ac_GetNbfNumCpt", __FILE__, __LINE__), 3);
    // One code per direction covers both the allocation and the knot reading; the library's own
    // code for a failed read goes to the log alone.
    const int iKnotCode = iDir == 0 ? 5 : 6;
    // Order 4 with 6 control points makes 10 knots.
    const int n = iOrd + nCpt;
    void* p = nullptr;
    if (n <= 0 || ax_calloc(static_cast<size_t>(n), sizeof(double), &p) != 0 || p == nullptr)
        return (ax_ErrorPush(acName, iKnotCode, "ax_calloc", __FILE__, __LINE__), iKnotCode);
    double* pd = static_cast<double*>(p);
    for (int k = 0; k < n; ++k) {
        if (const int iRc = ac_GetNbfKnot(pzSurface, iDir, k, pd + k)) {
            ax_free(&p);
            return (ax_ErrorPush(acName, iRc, "ac_GetNbfKnot", __FILE__, __LINE__), iKnotCode);
        }
    }
    *pnKnot = n;
    *ppdKnot = pd;
    return 0;
}
