/*
 * Holds a file's bytes in a memory file beside a text and moves them between archives, open files
 * and paths. The path overloads open the file and leave the copying to the KxuFile overloads.
 * SetText, ClearFileData and StoreFileData call PrepareChange before they touch a member; loading
 * and destruction do not. A null m_pzFileData means no data, so code that reads it has to check
 * first.
 */
#include "mox_model/archive/KxmFileObject.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmStoreFileOpen.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuStdioFile.h"
#include "mox_utility/file/MogFileUtil.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmFileObject, KxmObject)

namespace {

// The growth step of the data.
const uint64_t FILE_DATA_BLOCK_SIZE = 1024;

} // namespace

KxmFileObject::KxmFileObject() : m_strText("", KxuString::GetCurrentCharSetMode()) {}

KxmFileObject::~KxmFileObject()
{
    KXU_GUARD_CLEAR("KxmFileObject::~KxmFileObject", "ClearFileDataImpl", [&] { ClearFileDataImpl(); });
}

void KxmFileObject::SetText(const KxuString& strText)
{
    PrepareChange();
    m_strText = strText;
}

void KxmFileObject::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmFileObject::SerializeContents", [&] {
        KxmObject::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar << m_strText;
            // No data and empty data both store the length 0, so after loading the two can no
            // longer be told apart.
            const uint64_t nLength =
                m_pzFileData != nullptr ? static_cast<uint64_t>(m_pzFileData->OnGetLength()) : 0;
            ar.WriteCompactSize(nLength);
            if (m_pzFileData != nullptr) {
                // Earlier use may have left the position anywhere, and the length written above
                // counts from the start.
                m_pzFileData->OnSeek(0, KxuFile::FROM_BEGIN);
                ar.CopyFileBytes(m_pzFileData.get(), nLength);
            }
            return;
        }
        ar >> m_strText;
        const uint64_t nLength = ar.ReadCompactSize();
        // The bytes must be there before any memory is taken for them.
        ar.CheckRemaining(nLength, 1);
        // An object that already held data must lose it here, or the old bytes would stay beside
        // the new text.
        if (nLength == 0) {
            ClearFileDataImpl();
            return;
        }
        // Filled as a local and moved in last, so a read that throws leaves the former data in the
        // member.
        std::unique_ptr<KxuMemFile> pzData(new KxuMemFile(FILE_DATA_BLOCK_SIZE, nullptr));
        ar.LoadBytesToFile(pzData.get(), nLength);
        m_pzFileData = std::move(pzData);
    });
}

void KxmFileObject::ClearFileData()
{
    KXU_GUARD("KxmFileObject::ClearFileData", [&] {
        if (m_pzFileData == nullptr)
            return;
        PrepareChange();
        ClearFileDataImpl();
    });
}

void KxmFileObject::ClearFileDataImpl()
{
    m_pzFileData.reset();
}

void KxmFileObject::StoreFileData(KxuFile* pzSrcFile)
{
    KXU_GUARD("KxmFileObject::StoreFileData", [&] {
        KXU_ASSERT(pzSrcFile != NULL);
        // Copied before the old data goes, so a failing source leaves it.
        std::unique_ptr<KxuMemFile> pzData(new KxuMemFile(FILE_DATA_BLOCK_SIZE, nullptr));
        MogCopyFile(pzSrcFile, pzData.get());
        ClearFileData();
        // ClearFileData announces nothing when there was no data, so the change is announced here
        // before the member is set.
        PrepareChange();
        m_pzFileData = std::move(pzData);
    });
}

void KxmFileObject::StoreFileData(const KxuString& strPath)
{
    KXU_GUARD("KxmFileObject::StoreFileData", [&] {
        KxuString strName(strPath);
        KxuStdioFile zSrcFile;
        zSrcFile.Open(strName.GetString().c_str(), "rb");
        // Thrown before the other overload runs, so a path that cannot be opened leaves the
        // present data alone.
        if (!zSrcFile.IsOpen())
            KXU_THROW("zSrcFile.IsOpened()");
        StoreFileData(&zSrcFile);
    });
}

void KxmFileObject::CopyFileDataTo(KxuFile* pzDestFile)
{
    KXU_GUARD("KxmFileObject::CopyFileDataTo", [&] {
        KXU_ASSERT(pzDestFile != NULL);
        if (m_pzFileData == nullptr)
            return;
        m_pzFileData->OnSeek(0, KxuFile::FROM_BEGIN);
        MogCopyFile(m_pzFileData.get(), pzDestFile);
    });
}

void KxmFileObject::CopyFileDataTo(const KxuString& strPath)
{
    KXU_GUARD("KxmFileObject::CopyFileDataTo", [&] {
        KxuString strName(strPath);
        // Written beside the destination and renamed into place: a failed
        // copy leaves what was there, and a link there is refused.
        KxmStoreOutputFile zDestFile;
        if (!zDestFile.Open(strName.GetString()))
            KXU_THROW("zDestFile.IsOpened()");
        // Without data this copies nothing, but Commit still runs and the path ends up as an empty
        // file. If the copy throws, Commit is not reached.
        CopyFileDataTo(zDestFile.GetFile());
        zDestFile.Commit();
    });
}

} // namespace mox
