// Hands out what st_ReadUvcBlocks read as the getters' arrays (ax_calloc):
// T the element type of the first per-curve arrays (int32_t for 201,
// double for 202). 0, or iAlloc (10 to 13, 25, 26 by array) logged under
// acName; nothing handed out on a failure.
#ifndef ST_UVC_BLOCK_OUTPUTS_H
#define ST_UVC_BLOCK_OUTPUTS_H

#include "vuq_check/framework/records/uv_curves/st_UvcBlockRecord.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace stuvc {

template <class T>
bool New(size_t n, T** pp)
{
    *pp = nullptr;
    if (n == 0)
        return true;
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    *pp = static_cast<T*>(pv);
    return true;
}

// An array of per-curve arrays, freed entry by entry unless handed out.
template <class T>
struct Nested {
    T** pp = nullptr;
    size_t n = 0;
    Nested() = default;
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    ~Nested()
    {
        for (size_t k = 0; pp != nullptr && k < n; ++k) {
            void* pv = pp[k];
            ax_free(&pv);
        }
        void* pv = pp;
        ax_free(&pv);
    }
    bool Make(const std::vector<std::vector<double>>& vv)
    {
        if (!New(vv.size(), &pp))
            return false;
        n = vv.size();
        for (size_t k = 0; k < n; ++k) {
            if (!New(vv[k].size(), &pp[k]))
                return false;
            for (size_t j = 0; j < vv[k].size(); ++j)
                pp[k][j] = static_cast<T>(vv[k][j]);
        }
        return true;
    }
    T** Detach()
    {
        T** p = pp;
        pp = nullptr;
        return p;
    }
};

template <class T>
int HandOut(const char* acName, const StUvcBlocks& z, int* pnUvc, AX_ELEMENT*** papzUvc, int** ppnItem,
            T*** pppFirst, double*** pppdSecond, double** ppdPoint)
{
    const size_t n = z.vpzUvc.size();
    AX_ELEMENT** apzUvc = nullptr;
    int* anItem = nullptr;
    double* adPoint = nullptr;
    Nested<T> zFirst;
    Nested<double> zSecond;
    const auto Free = [&] {
        void* pv = apzUvc;
        ax_free(&pv);
        pv = anItem;
        ax_free(&pv);
        pv = adPoint;
        ax_free(&pv);
    };
    if ((papzUvc != nullptr && !New(n, &apzUvc)) || (ppnItem != nullptr && !New(n, &anItem))) {
        Free();
        return ax_Fail(acName, 10, "ax_calloc");
    }
    if ((pppFirst != nullptr && !zFirst.Make(z.vvdFirst)) || (pppdSecond != nullptr && !zSecond.Make(z.vvdSecond))) {
        Free();
        return ax_Fail(acName, 25, "ax_calloc");
    }
    if (ppdPoint != nullptr && !New(3 * n, &adPoint)) {
        Free();
        return ax_Fail(acName, 13, "ax_calloc");
    }
    for (size_t k = 0; k < n; ++k) {
        if (apzUvc != nullptr)
            apzUvc[k] = z.vpzUvc[k];
        if (anItem != nullptr && k < z.vvdFirst.size())
            anItem[k] = static_cast<int>(z.vvdFirst[k].size());
        for (size_t c = 0; adPoint != nullptr && k < z.vaPoint.size() && c < 3; ++c)
            adPoint[3 * k + c] = z.vaPoint[k][c];
    }
    if (pnUvc != nullptr)
        *pnUvc = static_cast<int>(n);
    if (papzUvc != nullptr)
        *papzUvc = apzUvc;
    if (ppnItem != nullptr)
        *ppnItem = anItem;
    if (pppFirst != nullptr)
        *pppFirst = zFirst.Detach();
    if (pppdSecond != nullptr)
        *pppdSecond = zSecond.Detach();
    if (ppdPoint != nullptr)
        *ppdPoint = adPoint;
    return 0;
}

} // namespace stuvc

#endif
