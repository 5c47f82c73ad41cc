// A kernel array of intersection curves with its count, owned: the form the
// curve cuts take in and hand back.
#ifndef ST_CURVE_ARRAY_H
#define ST_CURVE_ARRAY_H

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"

#include <cstddef>

struct st_CurveArray {
    int n = 0;
    NW_CURVE** ap = nullptr;
    st_CurveArray() = default;
    st_CurveArray(const st_CurveArray&) = delete;
    st_CurveArray& operator=(const st_CurveArray&) = delete;
    ~st_CurveArray() { Clear(); }
    void Clear()
    {
        for (int i = 0; i < n && ap != nullptr; ++i)
            if (ap[i] != nullptr)
                nwFreNbs(&ap[i]);
        void* pv = ap;
        ax_free(&pv);
        ap = nullptr;
        n = 0;
    }
    // Takes over a kernel array of curves.
    void Take(int nIn, NW_CURVE** apIn)
    {
        Clear();
        n = nIn;
        ap = apIn;
    }
    // Copies of the curves in a kernel array.
    void CopyFrom(const st_CurveArray& z)
    {
        Clear();
        if (z.n <= 0)
            return;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(z.n), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        ap = static_cast<NW_CURVE**>(pv);
        for (int i = 0; i < z.n; ++i) {
            if (nwCpyNbs(z.ap[i], &ap[i]) != 0 || ap[i] == nullptr)
                AX_RAISE("nwCpyNbs");
            n = i + 1;
        }
    }
};

#endif
