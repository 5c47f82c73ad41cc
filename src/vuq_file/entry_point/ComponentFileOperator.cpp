/*
 * Turns a reference into a component by asking callbacks first and reading a file last. Reading
 * passes this same operator on, so nested references come back into ResolveComponentReference and
 * share one stack of files in read. That stack must hold a file's key for as long as the file is
 * being read, or a cycle goes unseen.
 */
#include "vuq_file/entry_point/ComponentFileOperator.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"
#include "vuq_file/entry_point/q3_ReadComponentFile.h"
#include "vuq_qox3/xml/KelPlainFileName.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuFilePath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// One spelling per file, so that a cycle is seen however the path was written.
std::string st_FileKey(const std::string& strPath)
{
    // The error-code overload reports failure without throwing; the path as given then serves as
    // key. Otherwise "d/./a.tbk" and "d/a.tbk" give the same key.
    std::error_code zError;
    const std::filesystem::path zPath = std::filesystem::weakly_canonical(std::filesystem::path(strPath), zError);
    return zError ? strPath : zPath.string();
}

} // namespace

ComponentFileOperator::ComponentFileOperator(KfiComponentFileController* pzController, mox::KxmModelSession* pzSession,
                                             const std::string& strPath, bool bIsPackage, bool bUsePersistId)
    : m_pzController(pzController),
      m_pzSession(pzSession),
      m_strDirectory(KxuFilePath(strPath).GetDirectory(), KxuString::GetCurrentCharSetMode()),
      m_byIsPackage(bIsPackage ? 1 : 0),
      m_byUsePersistId(bUsePersistId ? 1 : 0)
{
}

void ComponentFileOperator::PushFileInRead(const std::string& strPath)
{
    m_vecFileInRead.push_back(st_FileKey(strPath));
}

void ComponentFileOperator::PopFileInRead()
{
    // pop_back on an empty vector is undefined, so an unmatched pop does nothing.
    if (!m_vecFileInRead.empty())
        m_vecFileInRead.pop_back();
}

bool ComponentFileOperator::IsFileInRead(const std::string& strPath) const
{
    return std::find(m_vecFileInRead.begin(), m_vecFileInRead.end(), st_FileKey(strPath)) != m_vecFileInRead.end();
}

void ComponentFileOperator::ResolveComponentReference(mox::KxmSmartPtr<mox::KxmComponent>& pzComponent,
                                                      const std::string& strReference, const std::string& strFile)
{
    KXU_GUARD("ComponentFileOperator::ResolveComponentReference", [&] {
        // Cleared first, so that the return for an empty file name leaves null and not an earlier
        // component.
        pzComponent.Release();
        const KFI_RESOLVE_COMPONENT_REF_CALLBACK apfnResolveComponentRef[] = {
            m_pzController != nullptr ? m_pzController->m_pfnResolveComponentRef : nullptr,
            &KfiComponentFileController::ResolveComponentRefDefault,
        };
        void* pUserData = m_pzController != nullptr ? m_pzController->m_pUserData : nullptr;
        for (const KFI_RESOLVE_COMPONENT_REF_CALLBACK pfnResolve : apfnResolveComponentRef) {
            if (pfnResolve == nullptr)
                continue;
            mox::KxmSmartPtr<mox::KxmComponent> pzFound;
            const int32_t iRc = pfnResolve(pUserData, m_pzSession, strReference.c_str(), &pzFound);
            // A negative code passes the reference to the next callback, a positive one aborts the
            // whole resolution.
            if (iRc < 0)
                continue;
            if (iRc > 0)
                AX_RAISE("apfnResolveComponentRef[i]");
            if (!pzFound.IsNull()) {
                pzComponent = pzFound;
                return;
            }
            // Zero without a component ends the search: after such an answer from the controller's
            // callback the default is not asked, and only the file remains.
            break;
        }
        if (strFile.empty())
            return;

        // The file lies in the directory of the top file: a reference never
        // names a file elsewhere.
        vuq::KelCheckPlainFileName(strFile);
        // No separator is added, so a non-empty directory must end with its own.
        const std::string strPath = m_strDirectory.GetString() + strFile;
        // Must come before the read: if A refers to B and B to A, the stack holds A and B when A
        // is asked for again, and without this check the reads would recurse without end.
        if (IsFileInRead(strPath))
            AX_RAISE("cyclic component reference");
        std::vector<mox::KxmSmartPtr<mox::KxmComponent>> vecLoaded;
        mox::KxmSmartPtr<mox::KxmComponent> pzTop;
        if (st_ReadComponentFile(this, m_pzSession, strPath.c_str(), false, &pzTop, &vecLoaded, nullptr, nullptr) != 0)
            AX_RAISE("st_ReadComponentFile");
        if (pzTop.IsNull())
            AX_RAISE("pzComponent != 0");
        const char* acKey = m_byUsePersistId != 0 ? "$PersistId" : "$PermanentId";
        // The match is sought among all loaded components, not just the top one, and the first
        // with the same id text wins.
        for (const mox::KxmSmartPtr<mox::KxmComponent>& pzLoaded : vecLoaded) {
            std::string strValue;
            if (pzLoaded->GetTextProperty(acKey, &strValue) && strValue == strReference) {
                pzComponent = pzLoaded;
                return;
            }
        }
        // Taking the top component instead would link a component the
        // reference never named.
        AX_RAISE("component reference matches no component of the file");
    });
}
