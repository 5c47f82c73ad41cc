/*
 * Prints the log line of a small-volume record, taking the element and its measured volume from
 * the attribute. The identification flag picks one of three layouts: id with identification,
 * identification without id, or id and volume alone. The id is fetched before the choice, so a
 * failure there stops every layout.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogVolumeSmallVolume(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogVolumeSmallVolume";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzVolume = nullptr;
    double dVolume = 0.0;
    if (ck_GetErrorInfoVolumeSmallVolume(pzAttr, &pzVolume, &dVolume) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzVolume, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    // Left unset here: cases 1 and 2 fill it before printing, and the default layout does not read
    // it.
    char acIdent[AX_IDENTIFICATION_SIZE];
    switch (ch_GetFlagWriteIdentification()) {
    case 1:
        st_GetLogIdentification(pzVolume, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%lf\n", static_cast<long>(iId), acIdent, dVolume);
        return 0;
    case 2:
        // A failed read leaves an empty text, so the line is still written, with <*> in the
        // identification field.
        if (ax_GetAttributeIdentification(pzVolume, acIdent, nullptr) != 0)
            acIdent[0] = '\0';
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,x,x,x,,Volume: %lf [mm^3]\n", acIdent, dVolume);
        return 0;
    // Takes 0 and every other flag value. Only this layout goes through the message catalogue; the
    // other two have fixed formats.
    default: {
        static const char* const BUILT_IN = ",,%ld,%lf\n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(9601, BUILT_IN, &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), dVolume);
        return 0;
    }
    }
}
