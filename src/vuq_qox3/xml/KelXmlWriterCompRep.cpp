/*
 * Writes a comp rep as a "Rep" element in one of two ways, chosen by the version of the document.
 * The older way puts everything inline; the newer one first stores the contents in a sub file
 * beside the document and then writes an element that names it. The sub file's name is derived
 * from the document's name and the element ids, and its path joins the writer's list. The shared
 * default instance keeps no such list, while other instances collect paths until Initialize
 * empties it.
 */
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"

#include "mox_model/archive/KxmAttachedFileMap.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/file/KxuFilePath.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriter.h"
#include "vuq_utility/KutLibInfo.h"

#include <unistd.h>

#include <cinttypes>
#include <cstring>
#include <ostream>
#include <streambuf>

using mox::KxmCompRepPtr;

namespace vuq {

namespace {

// Names must stay below this, so the longest one accepted has 259 characters.
const size_t MAX_FILE_NAME = 260;
const char SERIALIZED_COMP_REP_EXTENSION[] = ".qox_comprep";
const char COMMON_MAIN_BASE_NAME[] = "Rep";

// One filled list is enough. When all five are empty no sub file is made, and the "Rep" element
// carries no file name.
bool st_HasCompRepContents(const KxmCompRepPtr& pzRep)
{
    const mox::KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    KXU_ASSERT(!pzScope.IsNull());
    return !pzScope->GetAttributeList().IsEmpty() || !pzScope->GetAliasList().IsEmpty() ||
           !pzScope->GetAttachedFileMap().IsEmpty() || !pzScope->GetChildElementList().IsEmpty() ||
           !pzScope->GetExtraElementList().IsEmpty();
}

// Passes every byte on to the sub file's buffer, which it owns, and notes a
// byte that did not go: the archive's last bytes leave in a destructor that
// keeps the failure to itself, and a short sub file must fail the write.
class st_WriteCheckingBuf : public std::streambuf {
public:
    // The flag belongs to the caller, so that it can still be read when this buffer is gone. It is
    // only ever set here, never cleared, so one failure counts for the whole file.
    st_WriteCheckingBuf(std::streambuf* pzInner, bool* pbFailed) : m_pzInner(pzInner), m_pbFailed(pbFailed)
    {
        KXU_ASSERT(pzInner != 0);
    }
    ~st_WriteCheckingBuf() override { delete m_pzInner; }

protected:
    std::streamsize xsputn(const char* pc, std::streamsize n) override
    {
        // A partial write counts as a failure: if the inner buffer takes 60 of 100 bytes, 60 is
        // returned and the flag is set.
        const std::streamsize nPut = m_pzInner->sputn(pc, n);
        if (nPut < n)
            *m_pbFailed = true;
        return nPut;
    }
    // This buffer sets up no put area, so each single-character write ends up here and goes
    // straight to the inner buffer.
    int_type overflow(int_type c) override
    {
        // End-of-file as argument means that there is no character to write. Any value other than
        // end-of-file reports success.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        // The comparison is made on int_type, where a byte 0xFF is 255 and so is not mistaken for
        // the end-of-file value.
        if (traits_type::eq_int_type(m_pzInner->sputc(traits_type::to_char_type(c)), traits_type::eof())) {
            *m_pbFailed = true;
            return traits_type::eof();
        }
        return c;
    }
    int sync() override
    {
        // Bytes the inner buffer has accepted may fail only when it flushes them, so a failed sync
        // sets the flag too.
        if (m_pzInner->pubsync() != 0) {
            *m_pbFailed = true;
            return -1;
        }
        return 0;
    }

private:
    std::streambuf* m_pzInner;
    bool* m_pbFailed;
};

} // namespace

KelXmlWriterCompRep::KelXmlWriterCompRep() : KelElementBase(0) {}

// Defined here because the header only declares KelMoxCompRepSerializer, and destroying the
// unique_ptr needs the complete type.
KelXmlWriterCompRep::~KelXmlWriterCompRep() = default;

KelElementPtr<KelXmlWriterCompRep> KelXmlWriterCompRep::GetInstance()
{
    return KXU_GUARD("KelXmlWriterCompRep::GetInstance", [&] {
        // The hold flag keeps the instance for the rest of the process.
        static KelXmlWriterCompRep* const s_pzInstance = [] {
            // A function-local static is initialized once even when several threads arrive
            // together. List keeping is switched off before the pointer is available to others, so
            // AddWrittenFile leaves the shared vector alone.
            KelXmlWriterCompRep* pz = new KelXmlWriterCompRep;
            pz->m_bKeepsWrittenFiles = false;
            pz->SetHoldFlag(true);
            return pz;
        }();
        return KelElementPtr<KelXmlWriterCompRep>(s_pzInstance);
    });
}

void KelXmlWriterCompRep::Initialize()
{
    // Only the list is emptied, and the serializer stays. Iterators taken from
    // BeginWrittenFileList before this call are no longer valid.
    KXU_GUARD("KelXmlWriterCompRep::Initialize", [&] { m_vWrittenFiles.clear(); });
}

KelElementPtr<KelXmlWriterCompRep> KelXmlWriterCompRep::CreateInstanceWithMoxSerializer(
    KelMoxCompRepSerializer* pzSerializer)
{
    return KXU_GUARD("KelXmlWriterCompRep::CreateInstanceWithMoxSerializer", [&] {
        // Takes ownership before the writer is created, so the serializer is freed if that
        // creation throws.
        std::unique_ptr<KelMoxCompRepSerializer> pzHeld(pzSerializer);
        KelElementPtr<KelXmlWriterCompRep> pzWriter(new KelXmlWriterCompRep);
        pzWriter->m_pzSerializer = std::move(pzHeld);
        return pzWriter;
    });
}

void KelXmlWriterCompRep::WriteCompRep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("KelXmlWriterCompRep::WriteCompRep", [&] {
        KXU_ASSERT(pzWriter != 0);
        KXU_ASSERT(!pzRep.IsNull());
        // Only versions below the limit take the inline way; a document of exactly that version
        // already uses the sub file.
        if (pzWriter->GetVersion() < KelQox3Document::SerializedCompRepVersion())
            WriteCompRepImpl_Qox3_0(pzWriter, pzRep);
        else
            WriteCompRepImplByMoxSerialize(pzWriter, pzRep, pzWriter->GetVersion());
    });
}

void KelXmlWriterCompRep::WriteCompRepImplByMoxSerialize(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep,
                                                         const KutVersionInfo& zVersion)
{
    KXU_GUARD("KelXmlWriterCompRep::WriteCompRepImplByMoxSerialize", [&] {
        // Stays empty for a comp rep without contents, which makes OpenRepTag leave out the file
        // attribute.
        std::string strFileId;
        if (st_HasCompRepContents(pzRep)) {
            std::string strFilePath;
            MakeSubFileName(pzWriter, pzRep, SERIALIZED_COMP_REP_EXTENSION, &strFileId, &strFilePath);
            // Declared before zFile and so destroyed after it: the buffer's pointer to the flag
            // stays valid even when an exception unwinds this block.
            bool bFailed = false;
            mox::KxuStreamBufFile zFile(new st_WriteCheckingBuf(pzWriter->OpenSubFileStreamBuf(strFileId), &bFailed));
            // Listed before the first byte is stored, so a sub file whose writing fails is on the
            // list as well.
            AddWrittenFile(KxuString(strFilePath, KxuString::GetCurrentCharSetMode()));
            if (m_pzSerializer != nullptr)
                m_pzSerializer->StoreToFile(&zFile, pzRep, KutLibInfoUtil::GetLibInfoTableForQox(zVersion));
            else
                KelMoxCompRepSerializer::StoreCompRepByMoxSerialize(&zFile, pzRep, zVersion);
            // Closing here, not in the destructor, reports bytes that could
            // not be written.
            zFile.Close();
            // Tested only after Close, since the last bytes may leave during it. The exception
            // comes before the "Rep" tag is written, so the document gets no element naming a
            // short sub file.
            if (bFailed)
                throw KxuRuntimeErrorWithMsg("failed to write the sub file", __FILE__, __LINE__);
        }
        OpenRepTag(pzWriter, pzRep, std::string(), strFileId);
        // The properties go into the document itself even when the contents are in the sub file.
        pzWriter->WriteProperties(pzRep, nullptr);
        CloseRepTag(pzWriter);
    });
}

void KelXmlWriterCompRep::WriteCompRepImpl_Qox3_0(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("KelXmlWriterCompRep::WriteCompRepImpl_Qox3_0", [&] {
        // No sub file exists on this way, so both type and file name are passed empty and the tag
        // carries just the id.
        OpenRepTag(pzWriter, pzRep, std::string(), std::string());
        pzWriter->WriteProperties(pzRep, nullptr);
        pzWriter->WriteAttributes(*pzWriter, pzRep->GetFirstAttribute());
        pzWriter->WriteAliases(*pzWriter, pzRep);
        CloseRepTag(pzWriter);
    });
}

void KelXmlWriterCompRep::OpenRepTag(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep, const std::string& strType,
                                     const std::string& strSubFileId)
{
    KXU_GUARD("KelXmlWriterCompRep::OpenRepTag", [&] {
        KXU_ASSERT(pzWriter != 0);
        std::ostream& os = pzWriter->GetOutputStream();
        // Here the type and sub file name passed in are dropped along with the id. Both conditions
        // must hold: an older version gets the full tag even in common main mode.
        if (pzWriter->IsCommonMainMode() && !(pzWriter->GetVersion() < KelQox3Document::SerializedCompRepVersion())) {
            os << "<" << qox3::REP << ">\n";
            return;
        }
        os << "<" << qox3::REP << " " << qox3::A_ID << "=\""
           << KelXmlWriter::EscapeForAttribute(pzWriter->GetElementIdText(pzRep)) << "\"";
        if (!strType.empty())
            os << " " << qox3::A_TYPE << "=\"" << KelXmlWriter::EscapeForAttribute(strType) << "\"";
        if (!strSubFileId.empty())
            os << " " << qox3::A_FILE << "=\"" << KelXmlWriter::EscapeForAttribute(strSubFileId) << "\"";
        os << ">\n";
    });
}

void KelXmlWriterCompRep::CloseRepTag(KelQox3XmlWriter* pzWriter)
{
    KXU_GUARD("KelXmlWriterCompRep::CloseRepTag", [&] {
        KXU_ASSERT(pzWriter != 0);
        pzWriter->GetOutputStream() << "</" << qox3::REP << ">\n";
    });
}

std::string KelXmlWriterCompRep::MakeSubFleNameForCompRep(const KxmCompRepPtr& pRep, const char* pcBaseName,
                                                          const char* pcFileExtension)
{
    return KXU_GUARD("KelXmlWriterCompRep::MakeSubFleNameForCompRep", [&] {
        KXU_ASSERT(!pRep.IsNull());
        KXU_ASSERT(pcBaseName != 0);
        KXU_ASSERT(pcFileExtension != 0);
        // A first test without the ids. The extension ".qox_comprep" has 12 characters, so a base
        // name of 248 is refused here; one of 247 passes, but "c1r7" brings it to 263 and the
        // second test refuses it.
        if (std::strlen(pcBaseName) + std::strlen(pcFileExtension) >= MAX_FILE_NAME)
            throw KxuRuntimeErrorWithMsg("File name is too long.", __FILE__, __LINE__);
        const mox::KxmComponentPtr pzComp = pRep->GetOwnerComponent();
        KXU_ASSERT(!pzComp.IsNull());
        std::string strName;
        // Base "part", component 12 and comp rep 7 give "partc12r7.qox_comprep". The letters keep
        // the ids apart: 1 and 23 give "c1r23", 12 and 3 give "c12r3".
        mog_sprintf(strName, "%sc%" PRId32 "r%" PRId32 "%s", pcBaseName, pzComp->GetElementId(), pRep->GetElementId(),
                    pcFileExtension);
        if (strName.size() >= MAX_FILE_NAME)
            throw KxuRuntimeErrorWithMsg("Created file name is too long.", __FILE__, __LINE__);
        return strName;
    });
}

void KelXmlWriterCompRep::MakeSubFileName(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep,
                                          const char* pcFileExtension, std::string* pstrFileId,
                                          std::string* pstrFilePath)
{
    KXU_GUARD("KelXmlWriterCompRep::MakeSubFileName", [&] {
        KXU_ASSERT(pzWriter != 0);
        KXU_ASSERT(!pzRep.IsNull());
        KxuString strTarget = pzWriter->GetTargetName();
        const KxuFilePath zDocument(strTarget.GetString());
        const std::string strDocumentName = zDocument.GetFileName();
        std::string strName;
        // In this document the sub files start with "Rep", as in "Repc12r7.qox_comprep", whatever
        // directory it lies in.
        if (strDocumentName == KelCompRepUnloadedData::CommonMainFileName()) {
            strName = MakeSubFleNameImpl(pzRep, COMMON_MAIN_BASE_NAME, pcFileExtension);
        } else {
            const std::string strExtension = KxuFilePath(strDocumentName).GetExtension();
            // Works on the file name alone, so a dot in a directory name plays no part.
            std::string strBase = strDocumentName.substr(0, strDocumentName.size() - strExtension.size());
            // A name the members and files of every system can carry: ASCII,
            // unique to the process and the session.
            if (KelXmlWriter::IsNeedEncode(strBase)) {
                const void* pzSession = pzRep->GetModelSessionPointer();
                // The base is the same for every comp rep of one session in this process, so it is
                // the ids added afterwards that tell their sub files apart.
                mog_sprintf(strBase, "temp%" PRId32 "%p", static_cast<int32_t>(::getpid()), pzSession);
            }
            strName = MakeSubFleNameImpl(pzRep, strBase.c_str(), pcFileExtension);
        }
        if (pstrFileId != nullptr)
            *pstrFileId = strName;
        // Joined without a separator, so the directory text has to bring its own at the end.
        if (pstrFilePath != nullptr)
            *pstrFilePath = zDocument.GetDirectory() + strName;
    });
}

std::string KelXmlWriterCompRep::MakeSubFleNameImpl(const KxmCompRepPtr& pzRep, const char* pcBaseName,
                                                    const char* pcFileExtension)
{
    return KXU_GUARD("KelXmlWriterCompRep::MakeSubFleNameImpl",
                     [&] { return MakeSubFleNameForCompRep(pzRep, pcBaseName, pcFileExtension); });
}

bool KelXmlWriterCompRep::HasRecentStatusSymbolTable(const KxmCompRepPtr& pzCompRep)
{
    return KXU_GUARD("KelXmlWriterCompRep::HasRecentStatusSymbolTable", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        if (pzCompRep->IsLoaded())
            return true;
        // The cast gives null both when there are no unloaded data and when they are of another
        // type. Like data without a symbol table, these cases count as recent, since there is no
        // table that could be out of date.
        const KelCompRepUnloadedData* pzData =
            dynamic_cast<const KelCompRepUnloadedData*>(pzCompRep->GetUnloadedBrepDataForVuqInternalUse());
        if (pzData == nullptr || pzData->GetSymbolTable().IsNull())
            return true;
        // Reached only for an unloaded comp rep with a table, which then decides for itself.
        return pzData->GetSymbolTable()->OnHasRecentStatus(pzCompRep);
    });
}

} // namespace vuq
