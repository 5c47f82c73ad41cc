/*
 * Sorts the components of the current model into parts and assemblies, then renames the kinds that
 * the flags select, parts first. For each component the optional character replacement runs before
 * the device-name repair, and both work through the "$Name" property, so the second step reads
 * what the first one wrote. A component is marked in the log information only when one of the two
 * steps changed its name. Failures travel as exceptions up to the exported function, which turns
 * them into 99.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidProhibitedNameOnWindows.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_utility/ax_IsValidFilenameOnWindows.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmComponent;
using mox::KxmSmartPtr;
using namespace st_names;

namespace {

// The underscore must stay out of this list: the replacement writes it, and the search for a later
// character would otherwise find it again.
const char ST_FORBIDDEN_CHARACTERS[] = "\\/:*?\"<>|";

// "$Name"; with version 2 cut to 80 bytes between characters.
std::string st_GetComponentName(const KxmSmartPtr<KxmComponent>& pzComponent, int iVersion)
{
    return KXU_GUARD("st_GetComponentName", [&] {
        AX_CHECK(!pzComponent.IsNull());
        const std::string strName = st_GetNameProperty(pzComponent.Get());
        return iVersion == 2 ? st_CutName(strName, ST_OBJECT_NAME_MAX) : strName;
    });
}

// The whole name is rewritten, so that a long name loses nothing to the
// version-2 cut when only its characters change. True when any changed.
bool st_ReplaceProhibitedCharFromComponentName(const KxmSmartPtr<KxmComponent>& pzComponent)
{
    return KXU_GUARD("st_ReplaceProhibitedCharFromComponentName", [&] {
        AX_CHECK(!pzComponent.IsNull());
        std::string strName = st_GetNameProperty(pzComponent.Get());
        std::vector<char> vc(strName.begin(), strName.end());
        // The search and the string built at the end both stop at this terminator.
        vc.push_back('\0');
        bool bChanged = false;
        // One pass over the name for each forbidden character, resuming just behind the last hit:
        // "a:b?c" becomes "a_b?c" in the colon pass and "a_b_c" in the question-mark pass.
        for (const char* ac = ST_FORBIDDEN_CHARACTERS; *ac != '\0'; ++ac)
            for (const char* p = ax_StrChr(vc.data(), *ac); p != nullptr; p = ax_StrChr(p + 1, *ac)) {
                vc[static_cast<size_t>(p - vc.data())] = '_';
                bChanged = true;
            }
        if (bChanged)
            pzComponent->SetTextProperty("$Name", std::string(vc.data()));
        return bChanged;
    });
}

// Returns true only when a new name was written. A valid name, one without room for the underscore
// and one that the sanitizer turns down with a negative code all give false and stay as they are.
bool st_ChangeNameIfInvalidAndSetLogInfo(const KxmSmartPtr<KxmComponent>& pzComponent, int iVersion)
{
    return KXU_GUARD("st_ChangeNameIfInvalidAndSetLogInfo", [&] {
        AX_CHECK(! pzComponent.IsNull());
        const std::string strName = st_GetComponentName(pzComponent, iVersion);
        int bValid = 1;
        if (ax_IsValidFilenameOnWindows(strName.c_str(), &bValid) != 0)
            AX_RAISE("ax_IsValidFilenameOnWindows");
        if (bValid)
            return false;
        // Version 3 makes room for one added underscore and the terminator: "aux" has 3 bytes and
        // gets a buffer of 5. With version 2 the buffer is fixed, so the next test turns away
        // names that would not fit; for version 3 that test never holds.
        const size_t nBuffer = iVersion == 2 ? static_cast<size_t>(ST_OBJECT_NAME_MAX) : strName.size() + 2;
        if (strName.size() + 1 >= nBuffer)
            return false;
        std::vector<char> vc(nBuffer, '\0');
        strName.copy(vc.data(), strName.size());
        const int iRc = ax_CreateSanitizedFilename(static_cast<int>(nBuffer), vc.data());
        if (iRc < 0)
            return false;
        // A negative code has already been passed over as a name to leave alone; a positive one is
        // a failure and ends the whole run.
        if (iRc != 0)
            AX_RAISE("ax_CreateSanitizedFilename");
        pzComponent->SetTextProperty("$Name", std::string(vc.data()));
        return true;
    });
}

void st_RenameForComponent(const mox::KxmModelSessionPtr& pzSession, const KxmSmartPtr<KxmComponent>& pzComponent,
                           bool bReplace, int iVersion)
{
    KXU_GUARD("st_RenameForComponent", [&] {
        AX_CHECK(!pzComponent.IsNull());
        const bool bReplaced = bReplace && st_ReplaceProhibitedCharFromComponentName(pzComponent);
        // This must run whether or not characters were replaced, hence the two separate results:
        // "aux:" and the like need a look at the name as it stands after the replacement.
        const bool bFixed = st_ChangeNameIfInvalidAndSetLogInfo(pzComponent, iVersion);
        if (bReplaced || bFixed)
            st_SetLogInfo(pzSession, pzComponent);
    });
}

} // namespace

void st_AvoidProhibitedNameOnWindows(int iFlags, int iVersion)
{
    KXU_GUARD("st_AvoidProhibitedNameOnWindows", [&] {
        // With neither kind selected the session is not even asked for, so bit 2 alone does
        // nothing.
        if ((iFlags & 3) == 0)
            return;
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        std::vector<KxmSmartPtr<KxmComponent>> vzAll, vzPart, vzAssembly;
        pzSession->GetModel()->CollectAllComponentInModel(&vzAll);
        for (const KxmSmartPtr<KxmComponent>& pzComp : vzAll) {
            if (pzComp.IsNull())
                continue;
            // Every name is read before anything changes.
            st_GetComponentName(pzComp, iVersion);
            if (st_IsPartType(pzComp->GetType()))
                vzPart.push_back(pzComp);
            else if (st_IsAssemblyType(pzComp->GetType()))
                vzAssembly.push_back(pzComp);
        }
        const bool bReplace = (iFlags & 4) != 0;
        if (iFlags & 1)
            for (const KxmSmartPtr<KxmComponent>& pzComp : vzPart)
                st_RenameForComponent(pzSession, pzComp, bReplace, iVersion);
        if (iFlags & 2)
            for (const KxmSmartPtr<KxmComponent>& pzComp : vzAssembly)
                st_RenameForComponent(pzSession, pzComp, bReplace, iVersion);
    });
}

int q3_AvoidProhibitedNameOnWindows(int iFlags)
{
    return KXU_GUARD_RC("q3_AvoidProhibitedNameOnWindows", 99, [&] {
        st_AvoidProhibitedNameOnWindows(iFlags, 3);
        return 0;
    });
}
