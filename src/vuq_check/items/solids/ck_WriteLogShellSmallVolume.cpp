/*
 * Logs a shell of small volume in one of three layouts, chosen by the identification flag. Forms 1
 * and 2 need an identification text taken from the shell's volume; other flag values print numbers
 * only, through the numbered line format.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogShellSmallVolume(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogShellSmallVolume";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzShell = nullptr;
    int iVolumeId = 0;
    int iPosition = 0;
    double dVolume = 0.0;
    if (ck_GetErrorInfoShellSmallVolume(pzAttr, &pzShell, &iVolumeId, &iPosition, &dVolume) != 0)
        return 11;
    const int iForm = ch_GetFlagWriteIdentification();
    // Filled only for forms 1 and 2. A new case that prints it must be added to the condition
    // below as well, or it would read an uninitialised buffer.
    char acIdent[AX_IDENTIFICATION_SIZE];
    if (iForm == 1 || iForm == 2) {
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
            return ax_Fail(NAME, 12, "ax_GetShellVolume");
        st_GetLogIdentification(pzVolume, acIdent);
    }
    switch (iForm) {
    case 1:
        mog_fprintf(pzLog, ",,%ld,%s,%ld,%lf\n", static_cast<long>(iVolumeId), acIdent, static_cast<long>(iPosition),
                    dVolume);
        return 0;
    case 2:
        // This form identifies the volume by text alone; its ID, the position and the computed
        // volume are left out.
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,\n", acIdent);
        return 0;
    default: {
        static const char* const BUILT_IN = ",,%ld,%ld,%lf\n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(7701, BUILT_IN, &zFormat);
        // With volume ID 12, position 2 and volume 0.5 the built-in text gives ",,12,2,0.500000".
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iVolumeId), static_cast<long>(iPosition), dVolume);
        return 0;
    }
    }
}
