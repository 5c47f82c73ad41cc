/*
 * Writes one record of two duplicate faces as a comma-separated row, whose form depends on the
 * identification flag: ids, ids with identification texts, or the texts alone. Record and ids are
 * read first, whatever the flag says, so an id failure ends the call even where no id would be
 * printed.
 */
#include "vuq_check/items/duplicates/ck_CheckFacesDuplicate.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_WriteLogFacesDuplicate(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogFacesDuplicate";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    if (ck_GetErrorInfoFacesDuplicate(pzAttr, &apzFace[0], &apzFace[1]) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoFacesDuplicate");
    // A record that lacks one of its faces is passed over without a row and without an error.
    if (apzFace[0] == nullptr || apzFace[1] == nullptr)
        return 0;
    int32_t aiId[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (ax_getidx(apzFace[i], &aiId[i]) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
    // Not initialised, because only cases 1 and 2 read these buffers and both fill them first.
    char aacIdent[2][AX_IDENTIFICATION_SIZE];
    switch (ch_GetFlagWriteIdentification()) {
    case 0: {
        CkLogFormat zFormat;
        st_GetLogLineFormat(7301, ",,%ld,%ld\n", &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(aiId[0]), static_cast<long>(aiId[1]));
        break;
    }
    case 1:
        for (int i = 0; i < 2; ++i)
            st_GetLogIdentification(apzFace[i], aacIdent[i]);
        mog_fprintf(pzLog, ",,%ld,%ld,%s,%s\n", static_cast<long>(aiId[0]), static_cast<long>(aiId[1]), aacIdent[0],
                    aacIdent[1]);
        break;
    case 2:
        for (int i = 0; i < 2; ++i)
            st_GetLogIdentification(apzFace[i], aacIdent[i]);
        mog_fprintf(pzLog, ",,<*%s>,<*%s>,<->,,\n", aacIdent[0], aacIdent[1]);
        break;
    // Other flag values write nothing and still return 0.
    default:
        break;
    }
    return 0;
}
