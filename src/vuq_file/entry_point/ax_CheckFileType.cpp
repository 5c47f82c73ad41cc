/*
 * Tells whether the bodies of the current model are all of the multi file type, and answers single
 * as soon as one is not. Reading and writing share one routine, which looks at the bodies' input
 * or output types. An empty model is an error for reading but counts as multi for writing.
 */
#include "vuq_file/entry_point/ax_CheckFileType.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {

enum : int {
    ST_RC_NULL = 1,
    ST_RC_BODIES = 2,
    ST_RC_BODY_TYPE = 3,
    ST_RC_NO_BODY = -1,
    ST_RC_INTERNAL = 99,
};

// The status log stays quiet while the output types are looked at, and is
// as it was afterwards.
class StQuietStatusLog {
public:
    explicit StQuietStatusLog(bool bQuiet) : m_bQuiet(bQuiet)
    {
        if (m_bQuiet) {
            m_iSaved = ax_IsStatusLogEnabled();
            ax_SetStatusLogEnabled(0);
        }
    }
    StQuietStatusLog(const StQuietStatusLog&) = delete;
    StQuietStatusLog& operator=(const StQuietStatusLog&) = delete;
    ~StQuietStatusLog()
    {
        if (m_bQuiet)
            ax_SetStatusLogEnabled(m_iSaved);
    }

private:
    bool m_bQuiet;
    int m_iSaved = 0;
};

int st_CheckFileType(int* piType, bool bInput)
{
    static const char* const acName = "st_CheckFileType";
    if (piType == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL input");
    *piType = AX_MODEL_FILE_MULTI;
    // From here on *piType already holds the multi value, and a failing call can leave it there:
    // the type counts only when the result is 0.
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&] {
        StQuietStatusLog zQuiet(!bInput);
        int nBody = 0;
        AX_ELEMENT** apzBody = nullptr;
        if (ax_GetModelAllBody(ax_GetModel(), &nBody, &apzBody) != 0)
            return ax_Fail(acName, ST_RC_BODIES, "ax_GetModelAllBody");
        // Made only once the list call has succeeded, this frees the array on every later return;
        // the bodies themselves stay.
        struct Release {
            AX_ELEMENT*** p;
            ~Release()
            {
                void* pv = *p;
                ax_free(&pv);
            }
        } zRelease{&apzBody};
        if (bInput && nBody <= 0)
            return ax_Fail(acName, ST_RC_NO_BODY, "No Body");
        for (int i = 0; i < nBody; ++i) {
            const _AX_BODY* pzBody = reinterpret_cast<const _AX_BODY*>(apzBody[i]);
            int32_t iType = 0;
            const int iRc = bInput ? ax_GetBodyInputFileType(pzBody, &iType) : ax_GetBodyOutputFileType(pzBody, &iType);
            if (iRc != 0)
                return ax_Fail(acName, ST_RC_BODY_TYPE,
                               bInput ? "ax_GetBodyInputFileType" : "ax_GetBodyOutputFileType");
            // One differing body settles the answer: with multi, other, multi the loop stops at
            // the second, and the third is never queried, so an error there would not show.
            if (iType != AX_MODEL_FILE_MULTI) {
                *piType = AX_MODEL_FILE_SINGLE;
                break;
            }
        }
        return 0;
    });
}

} // namespace

int ax_CheckFileType(int* piType)
{
    return st_CheckFileType(piType, true);
}

int ax_CheckFileTypeForWriting(int* piType)
{
    return st_CheckFileType(piType, false);
}
