/*
 * Packs the inflections of a wavy curve, which the older getter returns as padded rows, into one
 * array without gaps. That getter checks the record and sets the edge; the counts then give the
 * size, the values are copied span after span, and the other outputs are written last, so a failed
 * allocation leaves them alone.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ck_GetErrorInfoCurveInflection2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pnParam, int* pnMax,
                                    double** ppdParam)
{
    static const char* const acName = "ck_GetErrorInfoCurveInflection2";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nGroup = 0, nStride = 0;
        KutAxBlock<int32_t> zHead;
        KutAxBlock<double> zRows;
        if (const int iRc =
                ck_GetErrorInfoCurveInflection(pzAttr, ppzEdge, &nGroup, &nStride, zHead.Out(), zRows.Out()))
            return iRc;
        // The getter holds every count within the stride of the rows.
        int64_t nTotal = 0;
        int nMax = 0;
        for (int r = 0; r < nGroup; ++r) {
            const int k = zHead[2 * r + 1];
            nTotal += k;
            if (k > nMax)
                nMax = k;
        }
        KutAxBlock<double> zFlat;
        if (nTotal > 0) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(nTotal), sizeof(double), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 41, "ax_calloc");
            *zFlat.Out() = static_cast<double*>(pv);
            int64_t iAt = 0;
            // Row r starts at r * nStride: with a stride of 3 and counts 1 and 3, entries 0, 3, 4
            // and 5 are taken.
            for (int r = 0; r < nGroup; ++r)
                for (int j = 0; j < zHead[2 * r + 1]; ++j)
                    zFlat[iAt++] = zRows[static_cast<int64_t>(r) * nStride + j];
        }
        if (pnParam != nullptr)
            *pnParam = static_cast<int>(nTotal);
        if (pnMax != nullptr)
            *pnMax = nMax;
        // Ownership passes to the caller only here.
        if (ppdParam != nullptr)
            *ppdParam = zFlat.Detach();
        return 0;
    });
}
