/*
 * Finds the face behind an attribute through pfGet, reads its id and writes the log line in the
 * layout the WriteIdentification flag picks. The caller's form supplies the message number, the
 * layout for flag 2 and the strictness, so several checks share one path. Failures before the
 * switch leave the stream untouched.
 */
#include "vuq_check/items/short_and_narrow/st_FaceLogLine.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int st_WriteFaceLogLine(const StFaceLogForm& zForm, StFaceGetter pfGet, AX_ELEMENT* pzAttr, FILE* pzLog)
{
    if (zForm.bStrict && (pzAttr == nullptr || pzLog == nullptr))
        return ax_Fail(zForm.acName, 1, "NULL pointer");
    if (pzLog == nullptr)
        return ax_Fail(zForm.acName, 1, "NULL file pointer");
    AX_ELEMENT* pzFace = nullptr;
    if (pfGet(pzAttr, &pzFace) != 0)
        return ax_Fail(zForm.acName, 11, "ck_GetErrorInfo");
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail(zForm.acName, 12, "ax_getidx");
    char acIdent[AX_IDENTIFICATION_SIZE];
    switch (ch_GetFlagWriteIdentification()) {
    case 0: {
        CkLogFormat zFormat;
        st_GetLogLineFormat(zForm.iMessage, ",,%ld\n", &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
        break;
    }
    case 1:
        st_GetLogIdentification(pzFace, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s\n", static_cast<long>(iId), acIdent);
        break;
    case 2:
        // The text is emptied before the call and again after a failure, so a form that is not
        // strict still gets its line, with an empty identification.
        acIdent[0] = '\0';
        if (const int iRc = ax_GetIdentification(pzFace, acIdent)) {
            acIdent[0] = '\0';
            if (iRc > 0 && zForm.bStrict)
                return ax_Fail(zForm.acName, 21, "ax_GetIdentification");
        }
        mog_fprintf(pzLog, zForm.acForm2, acIdent);
        break;
    // Other flag values write nothing and still return 0.
    default:
        break;
    }
    return 0;
}
