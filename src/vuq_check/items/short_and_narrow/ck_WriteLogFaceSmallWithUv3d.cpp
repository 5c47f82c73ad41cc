/*
 * Writes the log line of one face from the record of the small-face check with UV curves, using a
 * constant form and the shared face line writer.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/short_and_narrow/st_FaceLogLine.h"

int ck_WriteLogFaceSmallWithUv3d(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const StFaceLogForm zForm = {"ck_WriteLogFaceSmallWithUv3d", 9201, ",,<*%s>,<->,<->,.\n", true};
    return st_WriteFaceLogLine(zForm, ck_GetErrorInfoFaceSmallWithUv3d, pzAttr, pzLog);
}
