/*
 * Writes one B-rep comp rep into a neutral format 3 document as a Rep element plus a sub file
 * holding the geometry and topology. WriteCompRep first asks DecideBrepPrePostProcess whether
 * stored unloaded data can be copied as they stand, or whether the body must be loaded for the
 * write and unloaded afterwards. When nothing is copied, the output version chooses between the
 * object archive and the record text. In both written forms the sub file is finished before the
 * Rep tag is opened, so a failed sub file leaves no element naming it. The record form also
 * changes process-wide switches, the model's output version and element ids for a while, and scope
 * objects put these back even when an exception passes through.
 */
#include "vuq_file/entry_point/KfiXmlWriterBrep.h"

#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/brep_records/KelMoxSerializer.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/KevAutoRestoreNutFileVer.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/record_file/ax_ModifyBodyBrepEntitiesBeforeWritingQox.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_file/record_file/ax_WriteBodyData.h"
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"
#include "vuq_file/entry_point/st_WriteQox2Elements.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"
#include "vuq_qox3/xml/KelEmbeddingQox3CompRepSubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelXmlReader.h"

#include <cinttypes>
#include <cstdio>
#include <memory>

using mox::KxmCompRep;
using mox::KxmCompRepPtr;

namespace vuq {

namespace {

// The type attribute and file suffix of the element, as in type "brep" with file
// "datac1r1.qox_brep".
const char BREP_TYPE_NAME[] = "brep";
const char BREP_EXTENSION[] = ".qox_brep";
// The line count goes into the header's first line, while the loop in WriteBrepHeader runs
// NUMBER_OF_TOLERANCES / 4 times: 16 / 4 = 4. Change both constants together, or the header
// announces a different number of lines than follow it.
const int32_t HEADER_TOLERANCE_LINES = 4;
const int NUMBER_OF_TOLERANCES = 16;

// The load flag values that DecideBrepPrePostProcess accepts from ax_GetBodyLoadF; any other value
// makes it throw.
enum BodyLoadFlag { BODY_NOT_LOADED = 0, BODY_LOADED = 1, BODY_UNLOADED_TO_QOX3 = 2 };

// Switches 43 and 67 off for the body records; 67, then 43 back on every
// way out.
class st_RecordSwitches {
public:
    // Both old values are read before either switch is changed, so the destructor has the caller's
    // settings and not the zeros set here.
    st_RecordSwitches()
    {
        ax_GetSwitch(AX_SW_RESERVE_ORG_UNIT, &m_iReserveOrgUnit);
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
        ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 0);
    }
    ~st_RecordSwitches()
    {
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, m_iReserveOrgUnit);
    }
    // Not copyable, because a second object would write the saved switch values back once more, at
    // a later time.
    st_RecordSwitches(const st_RecordSwitches&) = delete;
    st_RecordSwitches& operator=(const st_RecordSwitches&) = delete;

private:
    int m_iReserveOrgUnit = 0;
    int m_iWriteAttribute = 0;
};

// The sub file while it is written: closed on every way out, and removed
// unless it was completed, so that no partial member is ever added.
class st_SubFile {
public:
    // A failed open does not throw here; the caller has to test Get() for null before writing.
    explicit st_SubFile(const std::string& strPath) : m_strPath(strPath)
    {
        m_pzFile = mog_fopen(strPath.c_str(), "w");
    }
    ~st_SubFile()
    {
        if (m_pzFile != nullptr)
            std::fclose(m_pzFile);
        // The removal comes after the close, so the path is no longer held open by this object
        // when it is deleted.
        if (!m_bDone)
            mog_remove(m_strPath.c_str());
    }
    st_SubFile(const st_SubFile&) = delete;
    st_SubFile& operator=(const st_SubFile&) = delete;

    FILE* Get() const { return m_pzFile; }
    // A close that did not flush everything is a failed write.
    void Close()
    {
        FILE* pzFile = m_pzFile;
        m_pzFile = nullptr;
        if (std::ferror(pzFile) != 0 || std::fclose(pzFile) != 0)
            throw KxuRuntimeErrorWithMsg("Failed to write file for qox_bdy.", __FILE__, __LINE__);
        // Set only once the close has succeeded. Until then the destructor treats the file as
        // partial and removes it.
        m_bDone = true;
    }

private:
    std::string m_strPath;
    FILE* m_pzFile = nullptr;
    bool m_bDone = false;
};

// The XML ids are the document's: once the comp rep is written, the
// elements get their own ids back (the field holds both), so that the
// body's id tables stay true, also when the write failed half way.
struct st_RestoreElementIds {
    ElementIdList vIds;
    st_RestoreElementIds() = default;
    st_RestoreElementIds(const st_RestoreElementIds&) = delete;
    st_RestoreElementIds& operator=(const st_RestoreElementIds&) = delete;
    ~st_RestoreElementIds()
    {
        // Entries are undone newest first, so that an element listed twice ends with its oldest
        // id. With entries (e, 6) and then (e, 10), e is set to 10 and then to 6.
        for (auto it = vIds.rbegin(); it != vIds.rend(); ++it)
            it->first->SetElementIdForMoxInternalUse(it->second);
    }
};

// Compares byte counts only; the fwrite is done by the caller while building the arguments. Output
// is buffered, so a full disk may pass this check and show up only in st_SubFile::Close.
void st_Print(FILE* /*pzFile*/, int nExpected, int nWritten)
{
    if (nWritten != nExpected)
        throw KxuRuntimeErrorWithMsg("Failed to write file for qox_bdy.", __FILE__, __LINE__);
}

// Gives null both for a null pointer and for data of another kind, such as version-2 record text.
// DecideBrepPrePostProcess uses that as its test for whether the data can be copied.
KelCompRepUnloadedQox3Data* st_Qox3DataOf(mox::KxmCompRepUnloadedData* pzData)
{
    return dynamic_cast<KelCompRepUnloadedQox3Data*>(pzData);
}

} // namespace

// ---- Context ----

std::string KfiXmlWriterBrep::Context::GetElementInitial(const mox::KxmSmartPtr<mox::KxmElement>& pElem) const
{
    return KXU_GUARD("KfiXmlWriterBrep::Context::GetElementInitial", [&] {
        // Objects that are not legacy elements fall through to the base context, which picks their
        // prefix.
        if (KacQox2Element::IsQox2Element(pElem))
            return std::string("e");
        return KelQox3XmlWriterContext::GetElementInitial(pElem);
    });
}

// ---- Instances ----

KfiXmlWriterBrep::KfiXmlWriterBrep(bool bTemporaryFile) : m_iTemporaryFile(bTemporaryFile ? 1 : 0) {}

KfiXmlWriterBrep::~KfiXmlWriterBrep() = default;

KelElementPtr<KfiXmlWriterBrep> KfiXmlWriterBrep::GetInstance()
{
    // The function-local static is initialised once, even when first calls run concurrently, and
    // the object is never deleted. It is shared by all callers, so per-document state must not be
    // kept in its members.
    return KXU_GUARD("KfiXmlWriterBrep::GetInstance", [&] {
        // Held for the rest of the process.
        static KfiXmlWriterBrep* const s_pzInstance = [] {
            KfiXmlWriterBrep* pz = new KfiXmlWriterBrep(false);
            pz->SetHoldFlag(true);
            return pz;
        }();
        return KelElementPtr<KfiXmlWriterBrep>(s_pzInstance);
    });
}

KelElementPtr<KfiXmlWriterBrep> KfiXmlWriterBrep::GetInstanceForTemporaryFile()
{
    return KXU_GUARD("KfiXmlWriterBrep::GetInstanceForTemporaryFile", [&] {
        // A separate object from the one in GetInstance, because the temporary-file setting is
        // fixed at construction and decides whether the comp rep's properties are written.
        static KfiXmlWriterBrep* const s_pzInstance = [] {
            KfiXmlWriterBrep* pz = new KfiXmlWriterBrep(true);
            pz->SetHoldFlag(true);
            return pz;
        }();
        return KelElementPtr<KfiXmlWriterBrep>(s_pzInstance);
    });
}

// ---- Writing one comp rep ----

void KfiXmlWriterBrep::WriteCompRep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pBrep)
{
    KXU_GUARD("KfiXmlWriterBrep::WriteCompRep", [&] {
        KXU_ASSERT(pzWriter != 0);
        KXU_ASSERT(!pBrep.IsNull());
        KXU_ASSERT(pBrep->GetCompRepType() == KxmCompRep::BREP_TYPE);
        const KutVersionInfo& zVersion = pzWriter->GetVersion();
        bool bCopy = false;
        bool bReload = false;
        DecideBrepPrePostProcess(pBrep, zVersion, &bCopy, &bReload);
        // The copy path leaves the body unloaded. The return ends only the lambda passed to
        // KXU_GUARD, which is enough because nothing follows the guard.
        if (bCopy) {
            CopyCompRepFromTempQox3Brep(pzWriter, pBrep);
            return;
        }
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzUsedData;
        // Loading hands over the data the body was unloaded to, if there are any, so that the same
        // data can be given back after the write instead of being made again.
        if (bReload)
            pBrep->LoadTemporaryFile(&pzUsedData);
        // Compares the output version with the first one that uses the archive: 3.2 gives record
        // text, 3.4 gives the archive.
        if (KelQox3Document::SerializedCompRepVersion() <= zVersion)
            WriteCompRepImplByMoxSerialize(pzWriter, pBrep);
        else
            WriteCompRepImpl_Qox3_0(pzWriter, pBrep);
        // Brings the comp rep back to its unloaded state after a successful write. Without earlier
        // data, as may happen for a body that had not been loaded, new temporary data are made at
        // the output version.
        if (bReload) {
            if (pzUsedData != nullptr)
                pBrep->UnloadByUsingExistingDataForVuqInternalUse(pzUsedData);
            else if (ax_UnloadToTemporaryFileImpl(pBrep, zVersion) != 0)
                throw KxuRuntimeErrorWithMsg("q3_UnloadBrepToTemporaryFileImpl", __FILE__, __LINE__);
        }
        // Data that did not go back to the comp rep go with pzUsedData.
    });
}

void KfiXmlWriterBrep::DecideBrepPrePostProcess(const KxmCompRepPtr& pzRep, const KutVersionInfo& zVersion,
                                                bool* pbCopy, bool* pbReload)
{
    KXU_GUARD("KfiXmlWriterBrep::DecideBrepPrePostProcess", [&] {
        *pbCopy = false;
        *pbReload = false;
        _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzRep);
        KXU_ASSERT(pzBody != 0);
        int iLoadFlag = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoadFlag) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetBodyLoadF", __FILE__, __LINE__);
        // The two results are never both true. A loaded body leaves both false and is written
        // straight from memory.
        switch (iLoadFlag) {
        case BODY_NOT_LOADED: *pbReload = true; break;
        case BODY_LOADED: break;
        case BODY_UNLOADED_TO_QOX3: {
            // A comp rep that is already loaded is not asked for unloaded data, even if the body's
            // flag says unloaded. The null then ends the case with both results false, as for a
            // loaded body.
            mox::KxmCompRepUnloadedData* pzData = pzRep->IsLoaded() ? nullptr
                                                                   : pzRep->GetUnloadedBrepDataForVuqInternalUse();
            if (pzData == nullptr)
                break;
            const KelCompRepUnloadedData* pzVuqData = dynamic_cast<const KelCompRepUnloadedData*>(pzData);
            const KutVersionInfo zSameVersion(zVersion.GetMajor(), zVersion.GetMinor(), 0, 0);
            // Copying needs all of this: a matching version, data in the version 3 form, and a
            // recent status symbol table. If one fails, the body is loaded and written anew, which
            // costs more but does not depend on the stored form.
            if (pzVuqData != nullptr && pzVuqData->GetFileVersion() == zSameVersion &&
                st_Qox3DataOf(pzData) != nullptr && HasRecentStatusSymbolTable(pzRep))
                *pbCopy = true;
            else
                *pbReload = true;
            break;
        }
        default: throw KxuRuntimeErrorWithMsg("unknown load flag", __FILE__, __LINE__);
        }
    });
}

void KfiXmlWriterBrep::CopyCompRepFromTempQox3Brep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("KfiXmlWriterBrep::CopyCompRepFromTempQox3Brep", [&] {
        // Relies on DecideBrepPrePostProcess having checked the kind of data; the assertion stops
        // a call made without that check.
        KelCompRepUnloadedQox3Data* pzUnloadedData = st_Qox3DataOf(pzRep->GetUnloadedBrepDataForVuqInternalUse());
        KXU_ASSERT(pzUnloadedData != 0);
        std::string strFileId;
        std::string strFilePath;
        MakeSubFileName(pzWriter, pzRep, BREP_EXTENSION, &strFileId, &strFilePath);
        // The stored sub file is added under the id made for this document, so the Rep tag below
        // must use the same id and not the stored file's own name.
        pzWriter->AddSubFile(strFileId, pzUnloadedData->GetStoredSubFile());
        AddWrittenFile(KxuString(strFilePath, KxuString::GetCurrentCharSetMode()));
        OpenRepTag(pzWriter, pzRep, BREP_TYPE_NAME, strFileId);
        // Written from the comp rep itself, because the temporary-file writer leaves these
        // properties out of the stored XML.
        pzWriter->WriteProperties(pzRep, nullptr);
        const uint8_t byMode = KelQox3Document::Utf8PropertyVersion() <= pzWriter->GetVersion() ? 1 : 0;
        // The stored XML is parsed again and its content passed through the handler into the open
        // Rep element, so this has to run between OpenRepTag and CloseRepTag.
        mox::KelEmbeddingQox3CompRepSubHandler::Factory zFactory(pzWriter, byMode);
        mox::KelXmlReader zReader;
        KxuString strXmlPath = pzUnloadedData->GetFilePath();
        zReader.ReadXml(zFactory, strXmlPath.GetString());
        CloseRepTag(pzWriter);
    });
}

void KfiXmlWriterBrep::WriteCompRepImplByMoxSerialize(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("KfiXmlWriterBrep::WriteCompRepImplByMoxSerialize", [&] {
        _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzRep);
        // Runs before the sub file is opened, since it may change the entities about to be stored.
        // A failure is passed to ax_ErrorClear and the write goes on.
        if (ax_ModifyBodyBrepEntitiesBeforeWritingQox(pzBody) != 0)
            ax_ErrorClear("KfiXmlWriterBrep::WriteCompRepImplByMoxSerialize", 0,
                          "ax_ModifyBodyBrepEntitiesBeforeWritingQox", __FILE__, __LINE__);
        std::string strFileId;
        std::string strFilePath;
        MakeSubFileName(pzWriter, pzRep, BREP_EXTENSION, &strFileId, &strFilePath);
        mox::KxuStreamBufFile zFile(pzWriter->OpenSubFileStreamBuf(strFileId));
        AddWrittenFile(KxuString(strFilePath, KxuString::GetCurrentCharSetMode()));
        KelMoxSerializer::StoreBrepByMoxSerialize(&zFile, pzRep, pzWriter->GetVersion());
        // Closing here reports bytes that could not be written.
        zFile.Close();
        OpenRepTag(pzWriter, pzRep, BREP_TYPE_NAME, strFileId);
        // The temporary form omits the properties because they stay with the comp rep while it is
        // unloaded; CopyCompRepFromTempQox3Brep adds them when the data are embedded later.
        if (!IsTemporaryFileWriter())
            pzWriter->WriteProperties(pzRep, nullptr);
        CloseRepTag(pzWriter);
    });
}

void KfiXmlWriterBrep::WriteCompRepImpl_Qox3_0(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep)
{
    KXU_GUARD("KfiXmlWriterBrep::WriteCompRepImpl_Qox3_0", [&] {
        std::string strFileId;
        std::string strFilePath;
        MakeSubFileName(pzWriter, pzRep, BREP_EXTENSION, &strFileId, &strFilePath);
        // Returns only when the file is complete and closed, so AddSubFile is never given a
        // partial file.
        WriteQox3Brep(pzRep, strFilePath, pzWriter->GetVersion());
        pzWriter->AddSubFile(strFileId, strFilePath);
        AddWrittenFile(KxuString(strFilePath, KxuString::GetCurrentCharSetMode()));
        OpenRepTag(pzWriter, pzRep, BREP_TYPE_NAME, strFileId);
        if (!IsTemporaryFileWriter())
            pzWriter->WriteProperties(pzRep, nullptr);
        // Must live until the attributes and aliases are written, because they refer to elements
        // by the XML ids that st_WriteQox2Elements assigns. Ending its scope earlier would make
        // them name the body's own ids.
        st_RestoreElementIds zRestore;
        st_WriteQox2Elements(pzWriter, *this, pzRep, &zRestore.vIds);
        pzWriter->WriteAttributes(m_zContext, pzRep->GetFirstAttribute());
        pzWriter->WriteAliases(m_zContext, pzRep);
        CloseRepTag(pzWriter);
    });
}

// ---- The record-form sub file ----

void KfiXmlWriterBrep::WriteBrepHeader(FILE* pzFile, const KutVersionInfo& zVersion)
{
    KXU_GUARD("KfiXmlWriterBrep::WriteBrepHeader", [&] {
        KXU_ASSERT(pzFile != 0);
        _AX_MODEL* pzModel = ax_GetModel();
        // This changes the model's output version and does not put it back. WriteQox3Brep restores
        // it; any other caller has to do so itself.
        if (ax_SetModelOutputNutFileVer(pzModel, zVersion.GetMajor(), zVersion.GetMinor(), zVersion.GetRelease(),
                                        zVersion.GetBuild()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetModelOutputNutFileVer", __FILE__, __LINE__);
        char acLine[128];
        int n = mog_sprintf(acLine, sizeof(acLine), " QOXBREP%4" PRId32 "%4" PRId32 "%4" PRId32 "%4" PRId32 "%8" PRId32 "\n",
                            zVersion.GetMajor(), zVersion.GetMinor(), zVersion.GetRelease(), zVersion.GetBuild(),
                            HEADER_TOLERANCE_LINES);
        st_Print(pzFile, n, static_cast<int>(std::fwrite(acLine, 1, static_cast<size_t>(n), pzFile)));
        for (int iLine = 0; iLine < NUMBER_OF_TOLERANCES / 4; ++iLine) {
            double adTol[4];
            for (int i = 0; i < 4; ++i) {
                if (ax_GetModelTolerance(pzModel, iLine * 4 + i, &adTol[i]) != 0)
                    throw KxuRuntimeErrorWithMsg("ax_GetModelTolerance", __FILE__, __LINE__);
            }
            n = mog_sprintf(acLine, sizeof(acLine), "%16.5E%16.5E%16.5E%16.5E\n", adTol[0], adTol[1], adTol[2],
                            adTol[3]);
            st_Print(pzFile, n, static_cast<int>(std::fwrite(acLine, 1, static_cast<size_t>(n), pzFile)));
        }
        // Ends the header. With one-digit version parts the six lines take 33 + 4 * 65 + 5 = 298
        // bytes, and the body's records follow directly.
        st_Print(pzFile, 5, static_cast<int>(std::fwrite("  99\n", 1, 5, pzFile)));
    });
}

void KfiXmlWriterBrep::WriteQox3Brep(const KxmCompRepPtr& pzRep, const std::string& strPath,
                                     const KutVersionInfo& zVersion)
{
    KXU_GUARD("KfiXmlWriterBrep::WriteQox3Brep", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzRep);
        KXU_ASSERT(pzBody != 0);
        // Declared outside the inner block so that it outlives the version and switch guards. A
        // failed open throws before any of that state has been touched.
        st_SubFile zFile(strPath);
        if (zFile.Get() == nullptr)
            throw KxuRuntimeErrorWithMsg("Failed to open file for qox_bdy.", __FILE__, __LINE__);
        {
            // Destroyed in reverse order: switch 67, switch 43, then the
            // output version.
            KevAutoRestoreOutputNutFileVer zRestoreVersion;
            // The restoring object has to exist before this call, which sets the output version
            // that the body records are then written under.
            WriteBrepHeader(zFile.Get(), zVersion);
            st_RecordSwitches zSwitches;
            if (ax_WriteBodyHeader(pzBody, zFile.Get()) != 0)
                throw KxuRuntimeErrorWithMsg("ax_WriteBodyHeader", __FILE__, __LINE__);
            AX_WRITE_COUNT zCount = {};
            if (ax_WriteBodyData(pzBody, zFile.Get(), &zCount) != 0)
                throw KxuRuntimeErrorWithMsg("ax_WriteBodyData", __FILE__, __LINE__);
        }
        // Runs after the inner block, so the switches and output version are already restored if
        // the final flush fails and this throws.
        zFile.Close();
    });
}

} // namespace vuq
