#include "vuq_topology/face_division_param/df_SetIsoCrv.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <algorithm>
#include <cstdio>

int df_InitIntCurveData(DF_INT_CURVE_DATA* pzData)
{
    const char* const NAME = "df_InitIntCurveData";
    if (pzData == nullptr)
        return ax_Fail(NAME, 11, "NULL pointer");
    *pzData = DF_INT_CURVE_DATA{0, 10, nullptr, nullptr};
    void* pvParam = nullptr;
    void* pvPoint = nullptr;
    if (ax_calloc(10, sizeof(double), &pvParam) != 0 || ax_calloc(30, sizeof(double), &pvPoint) != 0) {
        ax_free(&pvParam);
        pzData->maxdata = 0;
        return ax_Fail(NAME, 11, "ax_calloc");
    }
    pzData->param = static_cast<double*>(pvParam);
    pzData->point = static_cast<double*>(pvPoint);
    return 0;
}

int df_SetIntParamAndPointToIntCurveData(DF_INT_CURVE_DATA* pzData, int iIndex, double dParam,
                                         const double* adPoint)
{
    const char* const NAME = "df_SetIntParamAndPointToIntCurveData";
    if (pzData == nullptr || pzData->param == nullptr || iIndex < 0 || iIndex > pzData->numdata)
        return ax_Fail(NAME, 1, "invalid index");
    if (iIndex >= pzData->maxdata) {
        const int nOld = pzData->maxdata, nNew = std::max(2 * nOld, iIndex + 1);
        if (ax_GetDebugLevel() > 1) {
            char acMessage[128];
            std::snprintf(acMessage, sizeof acMessage, "(%s) realloc intersection curve data (size %d -> %d)\n", NAME,
                          nOld, nNew);
            ax_ShowMessageString(1, 2, acMessage);
        }
        void* pv = pzData->param;
        if (ax_realloc(static_cast<size_t>(nOld), sizeof(double), static_cast<size_t>(nNew), &pv) != 0)
            return ax_Fail(NAME, 11, "realloc");
        pzData->param = static_cast<double*>(pv);
        pv = pzData->point;
        if (ax_realloc(static_cast<size_t>(3 * nOld), sizeof(double), static_cast<size_t>(3 * nNew), &pv) != 0)
            return ax_Fail(NAME, 12, "realloc");
        pzData->point = static_cast<double*>(pv);
        pzData->maxdata = nNew;
    }
    pzData->param[iIndex] = dParam;
    if (adPoint != nullptr)
        std::copy(adPoint, adPoint + 3, pzData->point + 3 * iIndex);
    pzData->numdata = std::max(pzData->numdata, iIndex + 1);
    return 0;
}

int df_GetIntParamAndPointFromIntCurveData(const DF_INT_CURVE_DATA* pzData, int iIndex, double* pdParam,
                                           double* adPoint)
{
    if (pdParam == nullptr && adPoint == nullptr)
        return 0;
    if (pzData == nullptr || iIndex < 0 || iIndex + 1 > pzData->numdata) {
        char acText[96];
        std::snprintf(acText, sizeof acText, "index(%d) is over sum of registered data(%d).", iIndex,
                      pzData == nullptr ? 0 : pzData->numdata);
        return ax_Fail("df_GetIntParamAndPointFromIntCurveData", 11, acText);
    }
    if (pdParam != nullptr)
        *pdParam = pzData->param[iIndex];
    if (adPoint != nullptr)
        std::copy(pzData->point + 3 * iIndex, pzData->point + 3 * iIndex + 3, adPoint);
    return 0;
}

void df_FreeIntCurveData(DF_INT_CURVE_DATA* pzData)
{
    if (pzData == nullptr)
        return;
    void* pv = pzData->param;
    ax_free(&pv);
    pv = pzData->point;
    ax_free(&pv);
    *pzData = DF_INT_CURVE_DATA{0, 0, nullptr, nullptr};
}
