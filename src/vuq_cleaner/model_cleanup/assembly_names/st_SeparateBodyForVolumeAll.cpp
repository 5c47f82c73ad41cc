/*
 * Splits a body into one body per volume through a flat or an assembly routine, then names the
 * results and, if asked, removes the source. The array of new bodies belongs to the function until
 * its last step, so a failure after the separation frees it before returning. The whole-model
 * entry hands a wrapper with removal switched off to st_SeparateEveryLoadedBody, which does the
 * looping.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBodyForVolumeAll.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForVolume.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForVolume2.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBody.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <string>

namespace {

const int ST_NAME_SIZE = 80;
enum { ST_NAME_KEEP = 0, ST_NAME_INDEXED = 1 };

// Passing null for the array makes the call free it, so just the count comes back.
int st_SeparateWithoutRemoval(_AX_BODY** ppzBody, int bUseAssembly, int iNameMode, int* pnNew)
{
    return ax_SeparateBodyForVolume4(ppzBody, bUseAssembly, iNameMode, 0, pnNew, nullptr);
}

}  // namespace

int ax_SeparateBodyForVolume4(_AX_BODY** ppzBody, int bUseAssembly, int iNameMode, int bRemoveSource, int* pnBody,
                              _AX_BODY*** pppzBody)
{
    static const char* const NAME = "ax_SeparateBodyForVolume4";
    if (ppzBody == nullptr || *ppzBody == nullptr || pnBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnBody = 0;
    // Cleared before any work, so a later failure leaves the caller with 0 and null.
    if (pppzBody != nullptr)
        *pppzBody = nullptr;
    _AX_BODY* pzBody = *ppzBody;
    if (st_PreProcessForSeparateBody(pzBody) != 0)
        return ax_Fail(NAME, 2, "st_PreProcessForSeparateBody");
    // Read before the separation, which may rename the source; both the new names and the restored
    // one come from this copy.
    char acName[ST_NAME_SIZE] = {0};
    if (ax_GetBodyName(pzBody, acName) != 0)
        return ax_Fail(NAME, 12, "ax_GetBodyName");
    int nNew = 0;
    _AX_BODY** ppzNew = nullptr;
    // Whatever was made stays in the model; the array is the caller's only
    // on success.
    const auto free = [&] {
        // ax_free gets the address of a copy, so ppzNew keeps its old value and must not be used
        // afterwards.
        void* pv = ppzNew;
        ax_free(&pv);
    };
    if (bUseAssembly != 0) {
        if (ax_SeparateBodyForVolume2(pzBody, &nNew, &ppzNew) != 0) {
            free();
            return ax_Fail(NAME, 12, "ax_SeparateBodyForVolume2");
        }
    } else if (ax_SeparateBodyForVolume(pzBody, &nNew, &ppzNew) != 0) {
        free();
        return ax_Fail(NAME, 11, "ax_SeparateBodyForVolume");
    }
    if (iNameMode != ST_NAME_KEEP) {
        if (nNew == 0) {
            // The flat separation may have given a single-volume body its
            // volume's name.
            if (ax_SetBodyName(pzBody, acName) != 0) {
                free();
                return ax_Fail(NAME, 12, "ax_SetBodyName");
            }
        }
        // With three new bodies, mode 1 gives the suffixes "0", "1" and "2"; mode 2 gives an empty
        // suffix, so they share the source's name.
        for (int i = 0; i < nNew; ++i) {
            const std::string strSuffix = iNameMode == ST_NAME_INDEXED ? std::to_string(i) : std::string();
            if (st_SetSeparatedBodyName(ppzNew[i], acName, strSuffix.c_str()) != 0) {
                free();
                return ax_Fail(NAME, 13, "ax_SetBodyName");
            }
        }
    }
    // With no new bodies the source still holds its volume and stays.
    if (bRemoveSource != 0 && nNew > 0)
        if (const int iRc = st_RemoveOriginalBody(ppzBody))
            ax_ErrorClear(NAME, iRc, "st_RemoveOriginalBody", __FILE__, __LINE__);
    *pnBody = nNew;
    if (pppzBody != nullptr)
        *pppzBody = ppzNew;
    else
        free();
    return 0;
}

int st_SeparateBodyForVolumeAll(int bUseAssembly, int iNameMode)
{
    return st_SeparateEveryLoadedBody(st_SeparateWithoutRemoval, bUseAssembly, iNameMode);
}
