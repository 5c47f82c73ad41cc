/*
 * Renames bodies and assemblies whose names Windows does not accept as file names. The entry
 * function reads both kinds into Named lists through st_ReadAll, then hands the lists picked by
 * the flags to st_RenameAll. That lets st_ChangeNameIfInvalid work on a copy of each name, writes
 * back the changed ones and marks their elements. Helpers raise on failure, and the guard in the
 * entry function turns that into 99.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidProhibitedNameOnWindows.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_IsValidFilenameOnWindows.h"

#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using namespace st_names;

namespace {

// A fixed name keeps within the version-2 limit: the underscore must fit
// in 80 bytes, so a name of 80 bytes or more is left as it is.
const int ST_FIXED_NAME_SIZE = ST_OBJECT_NAME_MAX + 1;

// *pbChanged set when the name was invalid and could be fixed. 0; 99 the
// test or the fix failed.
int st_ChangeNameIfInvalid(std::string* pstrName, bool* pbChanged)
{
    static const char* const NAME = "st_ChangeNameIfInvalid";
    *pbChanged = false;
    int bValid = 1;
    if (ax_IsValidFilenameOnWindows(pstrName->c_str(), &bValid) != 0)
        return ax_Fail(NAME, 99, "ax_IsValidFilenameOnWindows");
    if (bValid)
        return 0;
    std::vector<char> vc(static_cast<size_t>(ST_FIXED_NAME_SIZE), '\0');
    // Keeps the copy below within the buffer. With the limit of 80 bytes the buffer has 81, so 81
    // bytes or more stop here, while 80 bytes still fit with their terminator.
    if (pstrName->size() >= vc.size()) {
        ax_Warn(NAME, 0, "name too long to be made valid");
        return 0;
    }
    // copy writes no terminator; the zeros the buffer was filled with supply it.
    pstrName->copy(vc.data(), pstrName->size());
    const int iRc = ax_CreateSanitizedFilename(ST_FIXED_NAME_SIZE, vc.data());
    // A negative code means the underscore found no room, as with a device name of 80 bytes. The
    // name stays, with a warning and no failure; a positive code is an error.
    if (iRc < 0) {
        ax_Warn(NAME, 0, "name too long to be made valid");
        return 0;
    }
    if (iRc != 0)
        return ax_Fail(NAME, 99, "ax_CreateSanitizedFilename");
    pstrName->assign(vc.data());
    *pbChanged = true;
    return 0;
}

// An element with its name as read before the renaming began.
struct Named {
    AX_ELEMENT* pz;
    std::string strName;
};

// Returns the elements in list order with their names. A failed listing or read raises, so a
// partial list is not returned.
std::vector<Named> st_ReadAll(const char* acList, int (*pfList)(int*, AX_ELEMENT***), const char* acRead,
                              int (*pfRead)(AX_ELEMENT*, std::string*))
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = pfList(&n, &ppz);
    const std::vector<AX_ELEMENT*> vpz = st_Take(iRc == 0 ? n : 0, ppz);
    if (iRc != 0)
        AX_RAISE(acList);
    std::vector<Named> v;
    for (AX_ELEMENT* pz : vpz) {
        v.push_back({pz, std::string()});
        if (pfRead(pz, &v.back().strName) != 0)
            AX_RAISE(acRead);
    }
    return v;
}

void st_RenameAll(const std::vector<Named>& vz, const char* acWrite, int (*pfWrite)(AX_ELEMENT*, const char*))
{
    for (const Named& z : vz) {
        std::string strName = z.strName;
        bool bChanged = false;
        if (st_ChangeNameIfInvalid(&strName, &bChanged) != 0)
            AX_RAISE("st_ChangeNameIfInvalid");
        if (!bChanged)
            continue;
        if (pfWrite(z.pz, strName.c_str()) != 0)
            AX_RAISE(acWrite);
        // The mark follows the successful write, so unchanged names get none.
        if (st_SetLogInfo(z.pz) != 0)
            AX_RAISE("st_SetLogInfo");
    }
}

} // namespace

// Flags 1 select the bodies, 2 the assemblies, 3 both; 0 returns before the model is read.
int ax_AvoidProhibitedNameOnWindows(unsigned int uFlags)
{
    return KXU_GUARD_RC("ax_AvoidProhibitedNameOnWindows", 99, [&] {
        if (uFlags == 0)
            return 0;
        if (uFlags > 3)
            AX_RAISE("flag value invalid");
        // Both kinds are read whatever the flags say, so a failed read of the assemblies gives 99
        // even for flags 1, before a body is renamed.
        const std::vector<Named> vzBody = st_ReadAll(
            "ax_GetModelAllBody", [](int* pn, AX_ELEMENT*** ppp) { return ax_GetModelAllBody(ax_GetModel(), pn, ppp); },
            "ax_GetBodyName",
            [](AX_ELEMENT* p, std::string* ps) { return st_ReadBodyName(reinterpret_cast<_AX_BODY*>(p), ps); });
        const std::vector<Named> vzAssembly = st_ReadAll(
            "ax_GetAllAssembly", ax_GetAllAssembly, "ax_GetAssemblyName",
            [](AX_ELEMENT* p, std::string* ps) { return st_ReadAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(p), ps); });
        if (uFlags & 1u)
            st_RenameAll(vzBody, "ax_SetBodyName",
                         [](AX_ELEMENT* p, const char* ac) { return ax_SetBodyName(reinterpret_cast<_AX_BODY*>(p), ac); });
        if (uFlags & 2u)
            st_RenameAll(vzAssembly, "ax_SetAssemblyName", [](AX_ELEMENT* p, const char* ac) {
                return ax_SetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(p), ac);
            });
        return 0;
    });
}
