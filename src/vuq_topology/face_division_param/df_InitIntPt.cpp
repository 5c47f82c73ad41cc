#include "vuq_topology/face_division_param/df_SetIsoCrv.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

template <typename T>
int st_Grow(T** ppa, int nOld, int nNew)
{
    void* pv = *ppa;
    if (ax_realloc(static_cast<size_t>(nOld), sizeof(T), static_cast<size_t>(nNew), &pv) != 0)
        return 1;
    *ppa = static_cast<T*>(pv);
    return 0;
}

template <typename T>
void st_Free(T** ppa)
{
    void* pv = *ppa;
    ax_free(&pv);
    *ppa = nullptr;
}

} // namespace

int df_InitIntPt(DF_INT_PT* pzTable)
{
    const char* const NAME = "df_InitIntPt";
    if (pzTable == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pzTable = DF_INT_PT{0, 100, nullptr, nullptr, nullptr, nullptr};
    void* apv[4] = {nullptr, nullptr, nullptr, nullptr};
    const size_t anSize[4] = {sizeof(double), sizeof(int), sizeof(int), sizeof(double)};
    for (int i = 0; i < 4; ++i)
        if (const int iRc = ax_calloc(100, anSize[i], &apv[i])) {
            for (void*& pv : apv)
                ax_free(&pv);
            pzTable->maxpnt = 0;
            return ax_Fail(NAME, iRc, "ax_calloc");
        }
    pzTable->para = static_cast<double*>(apv[0]);
    pzTable->loop_no = static_cast<int*>(apv[1]);
    pzTable->ints_pos = static_cast<int*>(apv[2]);
    pzTable->para2 = static_cast<double*>(apv[3]);
    return 0;
}

void df_FreeIntPt(DF_INT_PT* pzTable)
{
    if (pzTable == nullptr)
        return;
    st_Free(&pzTable->para);
    st_Free(&pzTable->loop_no);
    st_Free(&pzTable->ints_pos);
    st_Free(&pzTable->para2);
    pzTable->numpnt = 0;
    pzTable->maxpnt = 0;
}

int df_AddValueToIntPt(DF_INT_PT* pzTable, double dPara, int iLoopNo, int iPos, double dPara2)
{
    if (pzTable == nullptr || pzTable->para == nullptr)
        return 1;
    if (pzTable->numpnt >= pzTable->maxpnt) {
        const int nOld = pzTable->maxpnt, nNew = std::max(2 * nOld, 1);
        // Each array is grown on its own; a failure leaves the others larger
        // but the capacity and entries as they were.
        if (st_Grow(&pzTable->para, nOld, nNew) != 0 || st_Grow(&pzTable->loop_no, nOld, nNew) != 0 ||
            st_Grow(&pzTable->ints_pos, nOld, nNew) != 0 || st_Grow(&pzTable->para2, nOld, nNew) != 0)
            return 1;
        pzTable->maxpnt = nNew;
        if (ax_GetDebugLevel() > 1) {
            char acMessage[128];
            std::snprintf(acMessage, sizeof acMessage, "(%s) realloc intersection point data (size %d -> %d)\n",
                          "df_AddValueToIntPt", nOld, nNew);
            ax_ShowMessageString(1, 2, acMessage);
        }
    }
    const int i = pzTable->numpnt++;
    pzTable->para[i] = dPara;
    pzTable->loop_no[i] = iLoopNo;
    pzTable->ints_pos[i] = iPos;
    pzTable->para2[i] = dPara2;
    return 0;
}

int df_SortIntPnt(DF_INT_PT* pzTable)
{
    if (pzTable == nullptr || pzTable->numpnt < 2)
        return 0;
    const int n = pzTable->numpnt;
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) { return pzTable->para[a] < pzTable->para[b]; });
    std::vector<double> vPara(n), vPara2(n);
    std::vector<int> vLoop(n), vPos(n);
    for (int i = 0; i < n; ++i) {
        vPara[i] = pzTable->para[v[i]];
        vPara2[i] = pzTable->para2[v[i]];
        vLoop[i] = pzTable->loop_no[v[i]];
        vPos[i] = pzTable->ints_pos[v[i]];
    }
    std::copy(vPara.begin(), vPara.end(), pzTable->para);
    std::copy(vPara2.begin(), vPara2.end(), pzTable->para2);
    std::copy(vLoop.begin(), vLoop.end(), pzTable->loop_no);
    std::copy(vPos.begin(), vPos.end(), pzTable->ints_pos);
    return 0;
}
