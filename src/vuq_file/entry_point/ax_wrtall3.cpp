/*
 * Turns the current model's session into a version-3 package on disk. One guarded function gathers
 * session, file name and stream from the model, takes the stream away and closes it, then passes
 * session, name and output version to the package writer. Name, stream and version must be set on
 * the model beforehand, and a failed step ends the write with its own code.
 */
#include "vuq_file/entry_point/ax_wrtall3.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_MessageCatalogue.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cstdio>

namespace {

const int MESSAGE_WRITING_NEUTRAL_FILE = 3;
const int MESSAGE_END_OF_WRITING_NEUTRAL_FILE = 6;

void st_ReportMessage(int iNumber)
{
    char acText[AX_MESSAGE_BUFFER_SIZE];
    // A message that cannot be fetched is dropped without affecting the write's result.
    if (ax_GetMessageString(iNumber, 0, nullptr, acText) == 0)
        ax_ReportStatus(acText);
}

// The end message goes out on every way out of the write.
struct st_EndReport {
    ~st_EndReport() { st_ReportMessage(MESSAGE_END_OF_WRITING_NEUTRAL_FILE); }
};

int st_wrtall3()
{
    static const char* const NAME = "ax_wrtall3";
    _AX_MODEL* pzModel = ax_GetModel();
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(pzModel, &pzSession) != 0 || pzSession == nullptr)
        return ax_Fail(NAME, 1, "q3_GetModel");
    char acFileName[AX_FILE_NAME_SIZE] = {};
    if (ax_GetModelFileNameToWrite(pzModel, acFileName) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelFileNameToWrite");
    FILE* pzStream = nullptr;
    if (ax_GetModelFilePtrToWrite(pzModel, &pzStream) != 0)
        return ax_Fail(NAME, 3, "ax_GetModelFilePtrToWrite");
    // Detached before the close, so that no later failure leaves the model holding a closed
    // stream.
    if (ax_SetModelFilePtrToWrite(pzModel, nullptr) != 0)
        return ax_Fail(NAME, 4, "ax_SetModelFilePtrToWrite");
    if (pzStream == nullptr) {
        ax_ErrorPushHere(NAME, 0, "Model Output File Pointer is NULL");
        return 5;
    }
    // The package is written by name; the stream's file is replaced whole.
    if (mog_fclose(pzStream) != 0)
        ax_ErrorClearHere(NAME, 0, "fclose");
    // Returns 1 to 5 happen above, so those failures give the end message without this start
    // message.
    st_ReportMessage(MESSAGE_WRITING_NEUTRAL_FILE);
    int32_t aiVersion[4] = {0, 0, 0, 0};
    if (ax_GetModelOutputNutFileVer(pzModel, &aiVersion[0], &aiVersion[1], &aiVersion[2], &aiVersion[3]) != 0)
        return ax_Fail(NAME, 6, "ax_GetModelOutputNutFileVer");
    if (ax_WriteQox3MvqWithVersion(pzSession, acFileName,
                                   KutVersionInfo(aiVersion[0], aiVersion[1], aiVersion[2], aiVersion[3])) != 0)
        return ax_Fail(NAME, 7, "ax_WriteQox3MvqWithVersion");
    return 0;
}

} // namespace

int ax_wrtall3()
{
    // Stands outside the guard, so the end message also follows when the guard returns 99.
    const st_EndReport zEndReport;
    return KXU_GUARD_RC("ax_wrtall3", 99, [] { return st_wrtall3(); });
}
