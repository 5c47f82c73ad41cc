/*
 * Copies names between bodies and their volumes, in the direction the mode gives. The model-wide
 * function lists the bodies and visits one after another; a visit makes sure the body's data is
 * loaded, does the naming on its volumes and stores the body again if the visit did the loading.
 * The mode is looked at only once a body is known to have volumes, so a body without them gives 0
 * under whatever mode.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_ChoosePartName.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <string>
#include <vector>

namespace {

// Version-2 volume and body names hold at most 80 bytes.
const size_t ST_NAME_MAX = st_names::ST_OBJECT_NAME_MAX;

// Needs the body's data in memory. acName is the caller's name, under which failures are reported.
int st_ChooseInLoadedBody(const char* acName, _AX_BODY* pzBody, int iMode)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VOLUME, &n, &ppz) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    const std::vector<AX_ELEMENT*> vpzVolume = st_Take(n, ppz);
    if (vpzVolume.empty())
        return 0;
    if (iMode == 1) {
        // Read whole: a name at the 80-byte limit is still a name.
        std::string strBody;
        if (st_names::st_ReadBodyName(pzBody, &strBody) != 0)
            return ax_Fail(acName, 21, "ax_GetBodyName");
        for (size_t i = 0; i < vpzVolume.size(); ++i) {
            std::string sName = strBody;
            if (vpzVolume.size() > 1) {
                // The number is dropped rather than the name cut: a 79-byte name takes one digit
                // for volumes 1 to 9, while volume 10 would need 81 bytes and gets the plain name.
                const std::string sNumbered = sName + std::to_string(i + 1);
                if (sNumbered.size() <= ST_NAME_MAX)
                    sName = sNumbered;
            }
            if (ax_SetVolName(vpzVolume[i], sName.c_str()) != 0)
                return ax_Fail(acName, 22, "ax_SetVolName");
        }
        return 0;
    }
    if (iMode == 2) {
        // One byte beyond the limit holds the terminating zero.
        char acVolume[ST_NAME_MAX + 1] = {0};
        if (ax_GetVolName2(vpzVolume[0], static_cast<int>(sizeof(acVolume)), nullptr, acVolume) != 0)
            return ax_Fail(acName, 31, "ax_GetVolName");
        if (ax_SetBodyName(pzBody, acVolume) != 0)
            return ax_Fail(acName, 12, "ax_SetBodyName");
        return 0;
    }
    return ax_Fail(acName, 99, "Invalid flag");
}

}  // namespace

int st_ChoosePartNameInBody(_AX_BODY* pzBody, int iMode)
{
    static const char* const NAME = "st_ChoosePartNameInBody";
    int iLoadF = 0;
    if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0)
        return ax_Fail(NAME, 1, "ax_GetBodyLoadF");
    // Only the value 1 counts as loaded; a different one leads to a load here and a save at the
    // end.
    const bool bLoad = iLoadF != 1;
    if (bLoad && ax_LoadBodyData(pzBody) != 0) {
        // A body that cannot be loaded is passed over with result 0. Nothing has been named yet,
        // so there is nothing to save.
        ax_ErrorClear(NAME, 1, "ax_LoadBodyData", __FILE__, __LINE__);
        return 0;
    }
    // The naming result is held back until after the save; if the save fails too, its 99 is
    // returned instead.
    const int iRc = st_ChooseInLoadedBody(NAME, pzBody, iMode);
    // A body loaded here goes back to its file whatever the names did.
    if (bLoad && ax_SaveBodyToTemporaryFile(pzBody) != 0)
        return ax_Fail(NAME, 99, "ax_SaveBodyToTemporaryFile");
    return iRc;
}

int ax_ChoosePartName(int iMode)
{
    static const char* const NAME = "ax_ChoosePartName";
    return KXU_GUARD_RC(NAME, 99, [&] {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        const int iRc = ax_GetModelAllBody(ax_GetModel(), &n, &ppz);
        // After a failed listing the count is given as 0, so that no entries are taken from the
        // array.
        const std::vector<AX_ELEMENT*> vpzBody = st_Take(iRc == 0 ? n : 0, ppz);
        if (iRc != 0)
            return ax_Fail(NAME, 99, "ax_GetModelAllBody");
        for (AX_ELEMENT* pz : vpzBody)
            if (const int iBodyRc = st_ChoosePartNameInBody(reinterpret_cast<_AX_BODY*>(pz), iMode))
                ax_ErrorClear(NAME, iBodyRc, "st_ChoosePartNameInBody", __FILE__, __LINE__);
        return 0;
    });
}
