/*
 * Finds where two UV curves of a surface cross by calling itUvUv2, and turns errors and exceptions
 * into logged return codes. The pairs stay in a local pointer until the call has succeeded, so the
 * caller sees either a complete result or 0 and null.
 */
#include "vuq_geometry/check/extension/gm_ItUvUv.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/it/itUvUv2.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <exception>

int gm_ItUvUv2(NF_SURFACE* pzSurface, NW_CURVE* pzUv1, NW_CURVE* pzUv2, const double adBox1[4],
               const double adBox2[4], const void* pPrepared1, const void* pPrepared2, const double adTol[3],
               const double adStep[2], int bFlag, int32_t* pnParam, double** paadParam)
{
    static const char* const NAME = "gm_ItUvUv2";
    // Declared outside the try block so that the release after the handlers can reach it.
    double* pdPairs = nullptr;
    try {
        KXU_ASSERT(pnParam != 0);
        KXU_ASSERT(paadParam != 0);
        *pnParam = 0;
        *paadParam = nullptr;
        int32_t n = 0;
        const int iRc = itUvUv2(pzSurface, pzUv1, pzUv2, adBox1, adBox2, adTol, adStep, bFlag, &n, &pdPairs,
                                pPrepared1, pPrepared2);
        // An expected answer in this mode, so the error stack is cleared. With bFlag 0 the same -2
        // counts as a failure and ends as 99.
        if (iRc == -2 && bFlag != 0) {
            erClear();
            ax_free(reinterpret_cast<void**>(&pdPairs));
            return -2;
        }
        if (iRc != 0) {
            ax_ErrorPush(NAME, iRc, "itUvUv2", __FILE__, __LINE__);
            // Thrown to share the handlers' way out: free the pairs, return 99.
            KXU_THROW("itUvUv2");
        }
        *pnParam = n;
        *paadParam = pdPairs;
        return 0;
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(NAME, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(NAME, 0, e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(NAME, 0, "Unknown exception", __FILE__, __LINE__);
    }
    ax_free(reinterpret_cast<void**>(&pdPairs));
    return 99;
}

int gm_ItUvUv(NF_SURFACE* pzSurface, NW_CURVE* pzUv1, NW_CURVE* pzUv2, const double adTol[3], int32_t* pnParam,
              double** paadParam)
{
    return gm_ItUvUv2(pzSurface, pzUv1, pzUv2, nullptr, nullptr, nullptr, nullptr, adTol, nullptr, 0, pnParam,
                      paadParam);
}
