/*
 * Collects package attributes in a map and writes them, the sub files and the main document into
 * one MVQ package. An XML writer has to be registered before WriteMvq, which takes the format
 * version from it and hands it to the driver. Attributes must also be added beforehand, since the
 * map is copied into the storage once, ahead of the members.
 */
#include "vuq_qox3/xml/KelQox3MvqWriter.h"

#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuFilePath.h"
#include "mox_utility/file/KxuTemporaryDirectory.h"
#include "vuq_qox3/xml/MvqWriterFileStorage.h"

namespace vuq {

namespace {

const char TEMP_DIR_KEY[] = "VUQ_TEMP_DIR";
// Serves both as the name of the temporary file and as the name of the member in the package.
const char MAIN_FILE_ID[] = "data.xml";
const char QOX_VERSION_KEY[] = "QoxVersion";

// Every attribute, in key order, into the package; the container refusing
// one fails the write rather than leaving the package without it.
void st_SetMvqAttributes(MvqWriterFileStorage& zStorage, const KelQox3MvqWriter::AttributeMap& mapAttributes)
{
    KXU_GUARD("st_SetMvqAttributes", [&] {
        for (const auto& zEntry : mapAttributes) {
            if (zStorage.AddAttribute(zEntry.first.GetAcpString(), zEntry.second.GetAcpString()) != 0)
                throw KxuRuntimeErrorWithMsg("QvFilePackageBuilder::AddAttribute", __FILE__, __LINE__);
        }
    });
}

} // namespace

KelQox3XmlWriterDriver::~KelQox3XmlWriterDriver() = default;

void st_ModelQox3XmlWriterDriver::WriteQox3Xml(KelQox3XmlWriter& zWriter, const KelQox3XmlWriter::WriteTarget& zTarget)
{
    KXU_GUARD("st_ModelQox3XmlWriterDriver::WriteQox3Xml", [&] {
        // The session is checked before its model, since the second check already goes through the
        // session.
        KXU_ASSERT(!m_pzSession.IsNull());
        KXU_ASSERT(!m_pzSession->GetModel().IsNull());
        zWriter.WriteQox3(m_pzSession, m_pzSession->GetModel()->GetModelComponentForVuqInternalUse(), zTarget,
                          nullptr);
    });
}

bool KelQox3MvqWriter::KeyLess::operator()(const KxuString& a, const KxuString& b) const
{
    if (a.GetCharSetMode() == b.GetCharSetMode() && a.GetCharSetMode() != KXU_CHARSET_UTF8)
        return a.GetAcpString() < b.GetAcpString();
    // Two UTF-8 keys are compared here too, as are keys of different modes; only a shared mode
    // other than UTF-8 takes the branch above.
    return a.GetUTF8String() < b.GetUTF8String();
}

KelQox3MvqWriter::~KelQox3MvqWriter() = default;

void KelQox3MvqWriter::RegisterXmlWriterForQox(KelQox3XmlWriter* pzQox3XmlWriter)
{
    KXU_GUARD("KelQox3MvqWriter::RegisterXmlWriterForQox", [&] {
        // Must come first: it holds the null check that protects the GetVersion call below.
        // Registering a second writer replaces both the pointer and the "QoxVersion" value.
        RegisterXmlWriterImpl(pzQox3XmlWriter);
        AddMvqAttribute(QOX_VERSION_KEY, pzQox3XmlWriter->GetVersion().ToString().c_str());
    });
}

void KelQox3MvqWriter::RegisterXmlWriterImpl(KelQox3XmlWriter* pzQox3XmlWriter)
{
    KXU_GUARD("KelQox3MvqWriter::RegisterXmlWriterImpl", [&] {
        KXU_ASSERT(pzQox3XmlWriter != 0);
        m_pzQox3XmlWriter = pzQox3XmlWriter;
    });
}

void KelQox3MvqWriter::AddMvqAttribute(const char* acKey, const char* acValue)
{
    KXU_GUARD("KelQox3MvqWriter::AddMvqAttribute", [&] {
        KXU_ASSERT(acKey != 0);
        KXU_ASSERT(acValue != 0);
        // The mode is taken at the time of the call and stored with both texts, so a later change
        // of mode does not alter how entries already added are read.
        const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
        m_mapAttributes[KxuString(acKey, eMode)] = KxuString(acValue, eMode);
    });
}

int32_t KelQox3MvqWriter::GetMvqVersionFromQoxVersion(const KutVersionInfo& zVersion)
{
    // For example 3.0 gives 1, while 3.1 and 4.0 give 2.
    return KXU_GUARD("KelQox3MvqWriter::GetMvqVersionFromQoxVersion",
                     [&] { return zVersion.GetMajor() == 3 && zVersion.GetMinor() == 0 ? 1 : 2; });
}

void KelQox3MvqWriter::WriteMvq(KelQox3XmlWriterDriver* pzDriver, const std::string& strPackagePath,
                                int32_t iPackageVersion, bool bPlainMembers)
{
    KXU_GUARD("KelQox3MvqWriter::WriteMvq", [&] {
        KXU_ASSERT(pzDriver != 0);
        KXU_ASSERT(m_pzQox3XmlWriter != 0);
        MvqWriterFileStorage zStorage(strPackagePath);
        // The package version is used as the caller gave it; it is not derived here from the
        // writer's version.
        zStorage.Initialize(m_pzQox3XmlWriter->GetVersion(), iPackageVersion, bPlainMembers);
        st_SetMvqAttributes(zStorage, m_mapAttributes);

        // The main document is written beside the package in the process's
        // private directory and goes in last, so that the sub files can be
        // streamed into the package while it is still open.
        KxuTemporaryDirectory zTemp(KxuString(TEMP_DIR_KEY, KxuString::GetCurrentCharSetMode()));
        zTemp.Open();
        KXU_ASSERT(zTemp.IsOpened());
        KxuFilePath zMainPath(zTemp.GetDirectoryPath());
        zMainPath.AppendName(MAIN_FILE_ID);
        KelQox3XmlWriter::WriteTarget zTarget;
        // The parts are joined without a separator, so the directory text has to end with one.
        zTarget.strTargetName = zMainPath.GetDirectory() + zMainPath.GetFileName();
        zTarget.pzFileStorage = &zStorage;
        // The target offers two destinations: the main document goes to the named file, sub files
        // go through pzFileStorage. Both belong to this call, so a driver must not keep the
        // target's storage pointer.
        pzDriver->WriteQox3Xml(*m_pzQox3XmlWriter, zTarget);
        // The file is complete only after the driver returns, and it has to be packed while both
        // the storage and the temporary directory are still open.
        zStorage.PackMainFile(MAIN_FILE_ID, zTarget.strTargetName);

        // A package whose footer did not go out is no package.
        if (zStorage.Close() != 0)
            throw KxuRuntimeErrorWithMsg("QvFilePackageBuilder::Close", __FILE__, __LINE__);
        zTemp.Close();
    });
}

} // namespace vuq
