/*
 * Cleans up the main document of unloaded comp-rep data and runs the factory step that builds,
 * fills and saves such data. CreateData sets version and symbol table before Save, so both are in
 * place when saving starts. Removal goes through RemoveTemporaryFile, which respects the setting
 * to keep files.
 */
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/file/KxuFilePath.h"
#include "vuq_utility/ax_CheckFileStatus.h"

#include <memory>

namespace vuq {

namespace {

const int AX_FILE_STATUS_FILE = 0;

// Compares the file name alone, so the directory plays no part.
bool st_IsCommonMainFile(const std::string& strPath)
{
    return KxuFilePath(strPath).GetFileName() == KelCompRepUnloadedData::CommonMainFileName();
}

} // namespace

KelCompRepUnloadedData::~KelCompRepUnloadedData()
{
    // The shared common main document outlives every data object and goes
    // with the session's temporary directory.
    try {
        KxuString strMain = GetFilePath();
        const std::string strPath = strMain.GetString();
        if (!st_IsCommonMainFile(strPath))
            RemoveTemporaryFile(strPath);
    } catch (...) {
        // An exception leaving a destructor would end the program, so a failed removal is logged
        // and goes no further.
        KxuErrorLog::ErrorPush("KelCompRepUnloadedData::~KelCompRepUnloadedData", 0, "Unexpected exception",
                               __FILE__, __LINE__);
    }
}

bool KelCompRepUnloadedData::CanKeepPersistId() const
{
    // 3.2 gives false, 3.3 and 4.0 give true; the minor number counts only when the major one is
    // 3.
    return m_zFileVersion.GetMajor() > 3 || (m_zFileVersion.GetMajor() == 3 && m_zFileVersion.GetMinor() > 2);
}

void KelCompRepUnloadedData::RemoveTemporaryFile(const std::string& strPath) const
{
    if (IsNotToDelete() || !IsExistingFile(strPath))
        return;
    if (mog_remove(strPath.c_str()) != 0)
        throw KxuRuntimeErrorWithMsg("mog_remove", __FILE__, __LINE__);
}

bool KelCompRepUnloadedData::IsExistingFile(const std::string& strPath)
{
    return !strPath.empty() && ax_CheckFileStatus(strPath.c_str()) == AX_FILE_STATUS_FILE;
}

KelCompRepUnloadedCallBack::~KelCompRepUnloadedCallBack() = default;

mox::KxmCompRepUnloadedData* KelCompRepUnloadedCallBack::CreateData(mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep)
{
    return KXU_GUARD("KelCompRepUnloadedCallBack::CreateData", [&] {
        // Held here until release, so that a Save that throws destroys the data, whose destructor
        // removes the files recorded so far.
        std::unique_ptr<KelCompRepUnloadedData> pzData(CreateUnloadedData());
        KXU_ASSERT(pzData != 0);
        pzData->SetFileVersion(m_zFileVersion);
        pzData->SetSymbolTable(m_pzSymbolTable);
        pzData->Save(pzCompRep, GetAuxiliaryObject());
        return static_cast<mox::KxmCompRepUnloadedData*>(pzData.release());
    });
}

} // namespace vuq
