/*
 * Moves a comp rep out to temporary files and back. OnSave chooses the main document's path,
 * writes with the writer the derived kind configures, and records the one sub file both as a path
 * and as a stored file. OnLoad puts the sub file back at that path if it is gone and reads the
 * main document into the comp rep. In between, UpdateSubFileForVuqInternalUse can swap in another
 * stored file. On destruction the sub file is removed first, then the base class deals with the
 * main document.
 */
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuFilePath.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"

#include <vector>

using mox::KxmCompRep;
using mox::KxmCompRepPtr;
using mox::KxmModelSessionPtr;

namespace vuq {

namespace {

const char TEMP_DIR_KEY[] = "VUQ_TEMP_DIR";
const char REP_BASE_NAME[] = "Rep";
const char REP_DOCUMENT_EXTENSION[] = ".rep_xml";

// The session is reached through the owner component, so a comp rep without an owner, or with an
// owner outside a session, fails here by assertion.
KxmModelSessionPtr st_SessionOf(const KxmCompRepPtr& pzCompRep)
{
    KXU_ASSERT(!pzCompRep.IsNull());
    const mox::KxmComponentPtr pzOwner = pzCompRep->GetOwnerComponent();
    KXU_ASSERT(!pzOwner.IsNull());
    const KxmModelSessionPtr pzSession = pzOwner->GetModelSession();
    KXU_ASSERT(!pzSession.IsNull());
    return pzSession;
}

std::string st_Join(const std::string& strDirectory, const std::string& strName)
{
    KxuFilePath zPath(strDirectory);
    zPath.AppendName(strName);
    // In the current mode (the path object keeps the ANSI code page).
    return zPath.GetDirectory() + zPath.GetFileName();
}

} // namespace

KelCompRepUnloadedQox3Data::~KelCompRepUnloadedQox3Data()
{
    try {
        RemoveTemporaryFile(m_strSubFilePath);
    } catch (...) {
        KxuErrorLog::ErrorPush("KelCompRepUnloadedQox3Data::~KelCompRepUnloadedQox3Data", 0, "Unexpected exception",
                               __FILE__, __LINE__);
    }
}

KxuRefCountPtr<KxuRefCountPointeeBase> KelCompRepUnloadedQox3Data::GetSubFile()
{
    return KxuRefCountPtr<KxuRefCountPointeeBase>(m_pzSubFile.Get());
}

void KelCompRepUnloadedQox3Data::CopySubFileTo(mox::KxuFile* pTarget)
{
    KXU_GUARD("KelCompRepUnloadedQox3Data::CopySubFileTo", [&] {
        KXU_ASSERT(!m_pzSubFile.IsNull());
        KXU_ASSERT(pTarget != 0);
        m_pzSubFile->CopyTo(pTarget);
    });
}

void KelCompRepUnloadedQox3Data::CopySubFileTo(const std::string& strPath)
{
    KXU_GUARD("KelCompRepUnloadedQox3Data::CopySubFileTo", [&] {
        KXU_ASSERT(!m_pzSubFile.IsNull());
        m_pzSubFile->CopyTo(strPath);
    });
}

void KelCompRepUnloadedQox3Data::UpdateSubFileForVuqInternalUse(KxuRefCountPtr<KxuRefCountPointeeBase> pzSubFile)
{
    KXU_GUARD("KelCompRepUnloadedQox3Data::UpdateSubFileForVuqInternalUse", [&] {
        mox::KxmAbstractStoredFile* pzStored = dynamic_cast<mox::KxmAbstractStoredFile*>(pzSubFile.Get());
        // Null is accepted and clears the stored file; an object of another type fails before
        // anything has changed.
        KXU_ASSERT(pzSubFile.IsNull() || pzStored != 0);
        m_pzSubFile = pzStored;
        pzSubFile = nullptr;
        // The path string stays as it is, because OnLoad copies the new stored file to that very
        // place.
        RemoveTemporaryFile(m_strSubFilePath);
    });
}

void KelCompRepUnloadedQox3Data::OnSave(const KxmCompRepPtr& pzCompRep)
{
    KXU_GUARD("KelCompRepUnloadedQox3Data::OnSave", [&] {
        const KutVersionInfo zVersion = GetFileVersion();
        if (zVersion.GetMajor() < 3)
            throw KxuRuntimeError("zFileVersion.GetVersion() >= 3", __FILE__, __LINE__);
        SetSecondFlag(true);
        const KxmModelSessionPtr pzSession = st_SessionOf(pzCompRep);
        const std::string strTempDir = pzSession->GetTemporaryDirectoryPath(TEMP_DIR_KEY);

        // The flag alone is not enough: with the flag set and version 3.2 the comp rep still gets
        // a document of its own.
        const bool bCommonMainMode = IsCommonMain() && !(zVersion < KelQox3Document::SerializedCompRepVersion());
        const std::string strCommonMainPath = st_Join(strTempDir, CommonMainFileName());
        // The shared document holds the "Rep" element of the first comp rep
        // only: a later one saves a document of its own, or its content would
        // live nowhere until something re-points it at a package member.
        const bool bOwnDocument = !bCommonMainMode || IsExistingFile(strCommonMainPath);
        const std::string strMainPath =
            bOwnDocument ? st_Join(strTempDir, KelXmlWriterCompRep::MakeSubFleNameForCompRep(
                                                   pzCompRep, REP_BASE_NAME, REP_DOCUMENT_EXTENSION))
                         : strCommonMainPath;

        // With the flag off the second argument is false. With it on, version 3.4 gives true for
        // the first comp rep and false for a later one; version 3.2 gives true although the
        // document is its own, because bCommonMainMode is false there.
        KelQox3XmlWriter zWriter(zVersion, IsCommonMain() && !(bCommonMainMode && bOwnDocument));
        ConfigureXmlWriter(zWriter);
        // From here the destructor removes what the write leaves.
        SetFilePath(KxuString(strMainPath, KxuString::GetCurrentCharSetMode()));
        zWriter.WriteQox3CompRep(pzCompRep, strMainPath);
        const std::vector<std::string> zWrittenFileList = zWriter.GetWrittenFileList();
        // This object keeps a single sub file path, so a writer that leaves the contents inline,
        // giving an empty list, is refused just like one that writes several files.
        if (zWrittenFileList.size() != 1)
            throw KxuRuntimeError("zWrittenFileList.size() == 1", __FILE__, __LINE__);

        // Saving again may write to the same path; removing without this comparison would then
        // delete the file just written.
        if (zWrittenFileList.front() != m_strSubFilePath)
            RemoveTemporaryFile(m_strSubFilePath);
        m_strSubFilePath = zWrittenFileList.front();
        m_pzSubFile = mox::KxmFullPathStoredFile::Create(m_strSubFilePath);
        SetFileVersion(KutVersionInfo(zVersion.GetMajor(), zVersion.GetMinor(), 0, 0));
    });
}

void KelCompRepUnloadedQox3Data::OnLoad(const KxmCompRepPtr& pzCompRep)
{
    KXU_GUARD("KelCompRepUnloadedQox3Data::OnLoad", [&] {
        SetSecondFlag(true);
        const KxmModelSessionPtr pzSession = st_SessionOf(pzCompRep);
        // After a plain unload the file is still there and nothing is copied. After
        // UpdateSubFileForVuqInternalUse it is normally gone, and the stored file has to supply it
        // before the reader starts.
        if (!IsExistingFile(m_strSubFilePath)) {
            KXU_ASSERT(!m_pzSubFile.IsNull());
            KXU_ASSERT(!m_strSubFilePath.empty());
            m_pzSubFile->CopyTo(m_strSubFilePath);
        }
        mox::KelQox3XmlReader zReader;
        ConfigureXmlReader(zReader);
        KxuString strMain = GetFilePath();
        zReader.ReadQox3CompRep(pzSession, pzCompRep, strMain.GetString());
    });
}

} // namespace vuq
