/*
 * Reads back a partial curve overlap: the two edges and, for each edge on request, a length and a
 * two-value range. Results are gathered in the reader and a local array first, so a failed read
 * leaves the caller's variables as they were.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoCurvesDuplicatePartly(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge1, AX_ELEMENT** ppzEdge2,
                                         double* pdLength1, double adRange1[2], double* pdLength2,
                                         double adRange2[2])
{
    static const char* const acName = "ck_GetErrorInfoCurvesDuplicatePartly";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Only the two edge outputs are required; the length and range pointers may be null.
        if (ppzEdge1 == nullptr || ppzEdge2 == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_CURVES_DUPLICATE_PARTLY);
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        int nData = 0;
        if (const int iRc = zReader.DataLength(zRow.iDataLen, &nData))
            return iRc;
        // The record must hold exactly two texts, one for each edge, whichever outputs were asked
        // for.
        if (nData != 2)
            return ax_Fail(acName, zRow.iMismatch, zRow.acMismatch);
        // Each edge's text only when its outputs are given.
        double* const apdLength[2] = {pdLength1, pdLength2};
        double* const apdRange[2] = {adRange1, adRange2};
        double aad[2][3] = {};
        // An edge lacking either its length or its range pointer is skipped, so its text is not
        // parsed at all.
        for (int i = 0; i < 2; ++i)
            if (apdLength[i] != nullptr && apdRange[i] != nullptr)
                if (const int iRc = zReader.ReadText(i, CK_TEXT_EEE, aad[i], 13 + i))
                    return iRc;
        *ppzEdge1 = zReader.Element(0);
        *ppzEdge2 = zReader.Element(1);
        for (int i = 0; i < 2; ++i)
            if (apdLength[i] != nullptr && apdRange[i] != nullptr) {
                *apdLength[i] = aad[i][0];
                // Slot 0 is the length and slots 1 and 2 the range, so values 5, 0, 2 give length
                // 5 and range {0, 2}.
                apdRange[i][0] = aad[i][1];
                apdRange[i][1] = aad[i][2];
            }
        return 0;
    });
}
