/*
 * Pairs the curves of two arrays in two stages. Both arrays are laid end to end, the end points of
 * every curve are collected, and ax_ClassifyEdgesByCod groups the curves by them; curves are then
 * compared only inside a group. Matching is greedy: a curve of the first array takes the first
 * unused partner that passes, and no later curve can take it again. The work arrays live in
 * st_Work, so the many early returns need no cleanup.
 */
#include "vuq_geometry/check/curve/ax_Compare2NbcArray.h"

#include "vuq_geometry/check/routine_entry/ax_AreCompletelySameNbc.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ClassifyEdgesByCod.h"

namespace {

// A zeroed work array from ax_calloc, freed on every way out.
template <class T>
class st_Work {
public:
    // A failed allocation leaves m_p null, so get() must be tested before use.
    explicit st_Work(int n)
    {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(T), &pv) == 0)
            m_p = static_cast<T*>(pv);
    }
    // A copy would free the same block a second time in its destructor.
    st_Work(const st_Work&) = delete;
    st_Work& operator=(const st_Work&) = delete;
    ~st_Work()
    {
        void* pv = m_p;
        ax_free(&pv);
    }
    T* get() const { return m_p; }

private:
    T* m_p = nullptr;
};

} // namespace

int ax_Compare2NbcArray2(const double adTol[3], double dTol, int n1, NW_CURVE** apzCurves1, int n2,
                         NW_CURVE** apzCurves2, int iMode, int* aiMatch, int* pnUnmatched)
{
    static const char* const NAME = "ax_Compare2NbcArray2";
    if (adTol == nullptr || n1 < 0 || n2 < 0 || (n1 > 0 && (apzCurves1 == nullptr || aiMatch == nullptr)) ||
        (n2 > 0 && apzCurves2 == nullptr))
        return ax_Fail(NAME, 1, "NULL pointer");
    // Set before the early return, so an empty second array yields -1 throughout and an unmatched
    // count of n1.
    for (int i = 0; i < n1; ++i)
        aiMatch[i] = -1;
    if (pnUnmatched != nullptr)
        *pnUnmatched = n1;
    const int n = n1 + n2;
    if (n1 == 0 || n2 == 0)
        return 0;
    st_Work<int> aiUsed(n2);
    if (aiUsed.get() == nullptr)
        return ax_Fail(NAME, 10, "memory allocation");
    st_Work<NW_CURVE*> apzAll(n);
    if (apzAll.get() == nullptr)
        return ax_Fail(NAME, 11, "memory allocation");
    // Six doubles per curve: the start point, then the end point.
    st_Work<double> adEnds(6 * n);
    if (adEnds.get() == nullptr)
        return ax_Fail(NAME, 21, "memory allocation");
    st_Work<int> aiGroup(n);
    if (aiGroup.get() == nullptr)
        return ax_Fail(NAME, 22, "memory allocation");
    st_Work<int> aiOrder(n);
    if (aiOrder.get() == nullptr)
        return ax_Fail(NAME, 23, "memory allocation");
    for (int i = 0; i < n; ++i) {
        // With n1 = 2 and n2 = 3, combined index 3 is apzCurves2[1]; subtracting n1 further down
        // recovers that index.
        NW_CURVE* pz = i < n1 ? apzCurves1[i] : apzCurves2[i - n1];
        apzAll.get()[i] = pz;
        double* p = adEnds.get() + 6 * i;
        if (pz == nullptr || gm_GetNbcTerminals(adTol, pz, 0, p, p + 3, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 32, "gm_GetNbcTerminals");
    }
    int nGroup = 0;
    if (ax_ClassifyEdgesByCod(dTol, n, adEnds.get(), aiGroup.get(), &nGroup, aiOrder.get()) != 0)
        return ax_Fail(NAME, 33, "ax_ClassifyEdgesByCod");

    const int* aiG = aiGroup.get();
    const int* aiO = aiOrder.get();
    int iPos = 0;
    // iPos only moves forward across the groups, which relies on aiOrder listing group 1 before
    // group 2 and so on.
    for (int g = 1; g <= nGroup; ++g) {
        // The run of group g in the order list; lone curves in between are
        // skipped, any other group before it means the order is broken.
        while (iPos < n && aiG[aiO[iPos]] != g) {
            if (aiG[aiO[iPos]] != 0)
                return ax_Fail(NAME, 34, "Internal error");
            ++iPos;
        }
        const int iBegin = iPos;
        while (iPos < n && aiG[aiO[iPos]] == g)
            ++iPos;
        for (int ia = iBegin; ia < iPos; ++ia) {
            const int a = aiO[ia];
            if (a >= n1)
                continue;
            for (int ib = iBegin; ib < iPos; ++ib) {
                const int b = aiO[ib] - n1;
                if (b < 0 || aiUsed.get()[b] != 0)
                    continue;
                // A failing comparison ends the whole call: aiMatch keeps the pairs found so far,
                // while *pnUnmatched still holds n1.
                int bSame = 0;
                if (iMode == 1) {
                    int32_t iSame = 0;
                    if (ax_AreCompletelySameNbc(dTol, apzAll.get()[a], apzCurves2[b], &iSame) != 0)
                        return ax_Fail(NAME, 51, "ax_AreCompletelySameNbc");
                    bSame = iSame;
                } else if (ax_CheckDuplicateNbs2(apzAll.get()[a], apzCurves2[b], &bSame) != 0) {
                    return ax_Fail(NAME, 52, "ax_CheckDuplicateNbs2");
                }
                // Marking b as used keeps the pairs one to one: two equal curves in the first
                // array against one in the second give one match and one -1.
                if (bSame != 0) {
                    aiMatch[a] = b;
                    aiUsed.get()[b] = 1;
                    break;
                }
            }
        }
    }
    if (pnUnmatched != nullptr) {
        int nLeft = 0;
        for (int i = 0; i < n1; ++i)
            nLeft += aiMatch[i] < 0 ? 1 : 0;
        *pnUnmatched = nLeft;
    }
    return 0;
}

int ax_Compare2NbcArray(const double adTol[3], double dTol, int n1, NW_CURVE** apzCurves1, int n2,
                        NW_CURVE** apzCurves2, int* aiMatch, int* pnUnmatched)
{
    return ax_Compare2NbcArray2(adTol, dTol, n1, apzCurves1, n2, apzCurves2, 0, aiMatch, pnUnmatched);
}
