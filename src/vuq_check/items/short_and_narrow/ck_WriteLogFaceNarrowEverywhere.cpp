/*
 * Writes the log line of one face that is narrow everywhere, through the shared face line writer,
 * from a constant form and the record's getter.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/short_and_narrow/st_FaceLogLine.h"

int ck_WriteLogFaceNarrowEverywhere(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const StFaceLogForm zForm = {"ck_WriteLogFaceNarrowEverywhere", 10901, ",,<*%s>,<->,<->,\n", false};
    return st_WriteFaceLogLine(zForm, ck_GetErrorInfoFaceNarrowEverywhere, pzAttr, pzLog);
}
