/*
 * Turns a model session, or a single comp rep, into an XML document on a stream, with side files
 * going to a storage object. The public writes meet in WriteQox3XmlImpl, which sets the current
 * stream and storage, writes the header and then hands over to the model writer or a comp rep
 * writer. Those call back into the property, attribute, alias and sub file services here, which
 * rely on that shared state and so work only during a write. The header has to come first, because
 * it builds the colour table from which later properties take their ids.
 */
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include "vuq_element/conversion/q3_SetupPersistIdDuplicationCheck.h"
#include "mox_model/archive/KxmStoreFileOpen.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/file/KxuFilePath.h"
#include "mox_utility/file/KxuStdioFile.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_polygon/KelXmlParserInitializer.h"
#include "vuq_polygon/ax_GetMoxPropertyValueAsText.h"
#include "vuq_qox3/xml/DummyWriterFileStorage.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelVuqEnumPropertyType.h"
#include "vuq_qox3/xml/KelWritePropertyCompatibilityRule.h"
#include "vuq_qox3/xml/KelXmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"
#include "vuq_qox3/xml/KelXmlWriterHatchingPattern.h"
#include "vuq_qox3/xml/KelXmlWriterModel.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <streambuf>

using mox::KxmAttribute;
using mox::KxmAttributePtr;
using mox::KxmComponent;
using mox::KxmComponentPtr;
using mox::KxmCompRepPtr;
using mox::KxmElement;
using mox::KxmElementOwnerPtr;
using mox::KxmElementPtr;
using mox::KxmMaterialColor;
using mox::KxmModelSessionPtr;
using mox::KxmPropertyKey;
using mox::KxmPropertyValue;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

// Used both to leave these values out of the plain properties and to build the array keys that
// WriteQox2AttrData writes, so the two uses must keep the same text.
const char QOX2DATA_KEY[] = "$QOX2Data";

// A stream buffer over a kernel file, so that a document goes to the
// temporary file of a KxmStoreOutputFile. A failed write is kept and raised
// by Finish, since the stream would only turn it into a state bit.
class st_KxuFileStreamBuf : public std::streambuf {
public:
    // The whole 65536-byte buffer is the put area. The destructor writes nothing, so bytes that
    // neither a flush nor Finish has drained are lost.
    explicit st_KxuFileStreamBuf(mox::KxuFile* pzFile) : m_pzFile(pzFile), m_vBuffer(1 << 16)
    {
        setp(m_vBuffer.data(), m_vBuffer.data() + m_vBuffer.size());
    }
    // Writes out what is buffered; raises the first failure of the file.
    void Finish()
    {
        Drain();
        if (m_pFailure)
            std::rethrow_exception(m_pFailure);
    }

protected:
    // Runs when the buffer is full. Drain resets the put area, so there is room for c afterwards.
    // With no flush in between, a document of 70000 bytes goes out as 65536 bytes from here and
    // the remaining 4464 on the flush that ends the write. Returning eof makes the stream set its
    // bad bit.
    int_type overflow(int_type c) override
    {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        // The length must be taken before setp, which moves pptr back to pbase. The put area is
        // emptied even after a failure, so later bytes are dropped and cannot run past the buffer.
        const std::ptrdiff_t n = pptr() - pbase();
        setp(m_vBuffer.data(), m_vBuffer.data() + m_vBuffer.size());
        // Once a write has failed no further one is tried. This keeps the first exception and
        // avoids a file with a hole in the middle.
        if (m_pFailure)
            return false;
        if (n > 0) {
            try {
                m_pzFile->OnWrite(m_vBuffer.data(), static_cast<uint64_t>(n));
            } catch (...) {
                // The exception is held here because a throw out of a stream buffer would be
                // swallowed by the formatted output functions of the stream.
                m_pFailure = std::current_exception();
                return false;
            }
        }
        return true;
    }

    mox::KxuFile* m_pzFile;
    std::vector<char> m_vBuffer;
    std::exception_ptr m_pFailure;
};

// Holds the stream and the storage of a write only while it runs.
struct st_WriteScope {
    std::ostream*& rpzStream;
    KelQox3XmlWriter::FileStorage*& rpzStorage;
    ~st_WriteScope()
    {
        rpzStream = nullptr;
        rpzStorage = nullptr;
    }
};

// Starts with a space so that calls can be chained right after a tag name: st_Attr("id", "a7")
// gives id="a7" with a blank in front. The value is escaped here and must be passed raw, while the
// name goes out as it is.
std::string st_Attr(const char* acName, const std::string& strValue)
{
    return std::string(" ") + acName + "=\"" + KelXmlWriter::EscapeForAttribute(strValue) + "\"";
}

// Values stored in the element's container, in key order. Values under
// "$QOX2Data" are left out when bSkipQox2Data is set.
std::map<std::string, const KxmPropertyValue*> st_SortedValues(const KxmElementPtr& pzOwner, bool bSkipQox2Data)
{
    std::map<std::string, const KxmPropertyValue*> map;
    for (const KxmPropertyValue& zValue : pzOwner->GetValueMapForMoxInternalUse()) {
        // A stored value carries a numeric meaning code, and the owner is asked to translate it
        // back to a key. The skip test looks at the direct parent of that key.
        const KxmPropertyKey key = pzOwner->GetKeyFromMeaningCode(zValue.GetMeaningCode());
        if (bSkipQox2Data && key.GetParent().GetText() == QOX2DATA_KEY)
            continue;
        map[key.GetText()] = &zValue;
    }
    return map;
}

} // namespace

// ---- Nested interfaces ----

KelQox3XmlWriter::FileStorage::~FileStorage() = default;

KelQox3XmlWriter::ComponentFileOperator::~ComponentFileOperator() = default;

// Reports whether PrepareExternalFile has finished for this component on this operator object. The
// result pointer must not be null.
void KelQox3XmlWriter::ComponentFileOperator::IsExternalFilePrepared(const KxmComponentPtr& pzComponent,
                                                                     bool* pbPrepared)
{
    KXU_GUARD("KelQox3XmlWriter::ComponentFileOperator::IsExternalFilePrepared", [&] {
        KXU_ASSERT(pbPrepared != 0);
        *pbPrepared = m_setPrepared.count(pzComponent) != 0;
    });
}

// Writes the file of a component once per operator object. A later call for the same component
// does nothing, even with another file name, and an empty name neither writes nor marks it.
void KelQox3XmlWriter::ComponentFileOperator::PrepareExternalFile(KelQox3XmlWriter* pzWriter,
                                                                  const KxmComponentPtr& pzComponent,
                                                                  const std::string& strFileName)
{
    KXU_GUARD("KelQox3XmlWriter::ComponentFileOperator::PrepareExternalFile", [&] {
        if (strFileName.empty() || m_setPrepared.count(pzComponent) != 0)
            return;
        WriteExternalFile(pzWriter, pzComponent, strFileName);
        // Marked after the write, so that a component whose write throws is not taken as prepared
        // and can be tried again.
        m_setPrepared.insert(pzComponent);
    });
}

// ---- Configuration ----

KelQox3XmlWriter::KelQox3XmlWriter(const KutVersionInfo& zVersion, bool bCommonMain)
    : m_zVersion(KelQox3Document::WrittenVersion(zVersion)), m_bCommonMain(bCommonMain)
{
}

KelQox3XmlWriter::~KelQox3XmlWriter() = default;

// Zero and negative ids collapse to -1, which WriteStartQox3Tag treats as no id: 0 becomes -1 and
// gives no attribute, while 5 is kept and written.
void KelQox3XmlWriter::SetProductId(int32_t iId)
{
    m_iProductId = iId <= 0 ? -1 : iId;
}

// Binds a writer to one comp rep type name; registering the same name again replaces the earlier
// writer.
void KelQox3XmlWriter::RegisterCompRepWriter(const std::string& strType,
                                             const KelElementPtr<KelXmlWriterCompRep>& pWriter)
{
    KXU_GUARD("KelQox3XmlWriter::RegisterCompRepWriter", [&] {
        KXU_ASSERT(!strType.empty());
        KXU_ASSERT(!pWriter.IsNull());
        m_mapCompRepWriter[strType] = pWriter;
    });
}

// Sets the default writer, which serves the types that have no writer of their own.
void KelQox3XmlWriter::RegisterCompRepWriter(const KelElementPtr<KelXmlWriterCompRep>& pWriter)
{
    KXU_GUARD("KelQox3XmlWriter::RegisterCompRepWriter", [&] {
        KXU_ASSERT(!pWriter.IsNull());
        m_pzDefaultCompRepWriter = pWriter;
    });
}

// Looks for a writer in three steps: the one registered for the type, then the registered default,
// then the shared instance of KelXmlWriterCompRep. The last step means that a write works with
// nothing registered.
KelElementPtr<KelXmlWriterCompRep> KelQox3XmlWriter::GetCompRepWriterFor(const std::string& strType) const
{
    return KXU_GUARD("KelQox3XmlWriter::GetCompRepWriterFor", [&] {
        const auto it = m_mapCompRepWriter.find(strType);
        if (it != m_mapCompRepWriter.end())
            return it->second;
        if (!m_pzDefaultCompRepWriter.IsNull())
            return m_pzDefaultCompRepWriter;
        return KelXmlWriterCompRep::GetInstance();
    });
}

// Called at the start of a write, before any output. It reaches the registered writers, not the
// shared instance that GetCompRepWriterFor falls back to. A writer registered under two type names
// is initialized twice.
void KelQox3XmlWriter::InitializeCompRepWriter()
{
    KXU_GUARD("KelQox3XmlWriter::InitializeCompRepWriter", [&] {
        if (!m_pzDefaultCompRepWriter.IsNull())
            m_pzDefaultCompRepWriter->Initialize();
        for (auto& entry : m_mapCompRepWriter)
            entry.second->Initialize();
    });
}

// Gathers the file lists of the registered writers, the default one first. Duplicates are kept, so
// a writer registered under two types contributes its files twice. Files written by the shared
// fallback instance are not listed.
std::vector<std::string> KelQox3XmlWriter::GetWrittenFileList() const
{
    return KXU_GUARD("KelQox3XmlWriter::GetWrittenFileList", [&] {
        std::vector<std::string> vList;
        auto fnAppend = [&](const KelElementPtr<KelXmlWriterCompRep>& pzWriter) {
            for (auto it = pzWriter->BeginWrittenFileList(); it != pzWriter->EndWrittenFileList(); ++it) {
                KxuString str(*it);
                vList.push_back(str.GetString());
            }
        };
        if (!m_pzDefaultCompRepWriter.IsNull())
            fnAppend(m_pzDefaultCompRepWriter);
        for (const auto& entry : m_mapCompRepWriter)
            fnAppend(entry.second);
        return vList;
    });
}

// ---- Writes ----

void KelQox3XmlWriter::WriteQox3(const KxmModelSessionPtr& pModel, const KxmComponentPtr& pzTopComponent,
                                 const WriteTarget& zTarget, ComponentFileOperator* pzOperator)
{
    // The overload taking a path ends up here as well. The duplicate id step is skipped when the
    // bit of value 2 is set in the session's flags; otherwise a nonzero result stops the write
    // before any output is opened.
    KXU_GUARD("KelQox3XmlWriter::WriteQox3", [&] {
        KXU_ASSERT(!pModel.IsNull());
        // Ids that met again when files were read one by one are made
        // unique before they are written.
        if ((pModel->GetPersistIdDuplicationCheckFlags() & 2) == 0 &&
            q3_AvoidDuplicatePersistIdOnWrite(pModel.Get()) != 0)
            throw KxuRuntimeErrorWithMsg("q3_AvoidDuplicatePersistIdOnWrite", __FILE__, __LINE__);
        // A named local, so that the XML platform stays initialized until the write below has
        // ended.
        KelXmlParserInitializer zXmlPlatform;
        zXmlPlatform.Initialize();
        // With a stream given by the caller the document goes straight into it, and the target
        // name is not opened. There is no temporary file in this case, so a failure can leave part
        // of a document in the caller's stream.
        if (zTarget.pzStream != nullptr) {
            WriteQox3XmlImpl(pModel, pzTopComponent, KxmCompRepPtr(), zTarget.strTargetName, zTarget.pzFileStorage,
                             *zTarget.pzStream, pzOperator);
            return;
        }
        WriteToFile(zTarget.strTargetName, [&](std::ostream& os) {
            WriteQox3XmlImpl(pModel, pzTopComponent, KxmCompRepPtr(), zTarget.strTargetName, zTarget.pzFileStorage, os,
                             pzOperator);
        });
    });
}

// Writes to a path, with side files going to a storage made from the directory of that path. Only
// the name and the storage are set; the stream keeps the default of WriteTarget. The storage is a
// local, which is enough because the write ends before this returns and st_WriteScope drops the
// pointer to it.
void KelQox3XmlWriter::WriteQox3(const KxmModelSessionPtr& pModel, const std::string& strPath,
                                 const KxmComponentPtr& pzTopComponent, ComponentFileOperator* pzOperator)
{
    KXU_GUARD("KelQox3XmlWriter::WriteQox3", [&] {
        KXU_ASSERT(!pModel.IsNull());
        DummyWriterFileStorage zStorage(KxuFilePath(strPath).GetDirectory());
        WriteTarget zTarget;
        zTarget.strTargetName = strPath;
        zTarget.pzFileStorage = &zStorage;
        WriteQox3(pModel, pzTopComponent, zTarget, pzOperator);
    });
}

// Writes a document whose body is one comp rep. The session is found through the component that
// owns it, so a rep without an owner is refused. The header still covers the colours, patterns and
// attached files of the whole session, and the duplicate id step of WriteQox3 is not run.
void KelQox3XmlWriter::WriteQox3CompRep(const KxmCompRepPtr& pzRep, const std::string& strPath)
{
    KXU_GUARD("KelQox3XmlWriter::WriteQox3CompRep", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        const KxmComponentPtr pzComp = pzRep->GetOwnerComponent();
        KXU_ASSERT(!pzComp.IsNull());
        const KxmModelSessionPtr pModel = pzComp->GetModelSession();
        KXU_ASSERT(!pModel.IsNull());
        DummyWriterFileStorage zStorage(KxuFilePath(strPath).GetDirectory());
        KelXmlParserInitializer zXmlPlatform;
        zXmlPlatform.Initialize();
        WriteToFile(strPath, [&](std::ostream& os) {
            // A null component together with a rep selects the comp rep branch of
            // WriteQox3XmlImpl.
            WriteQox3XmlImpl(pModel, KxmComponentPtr(), pzRep, strPath, &zStorage, os, nullptr);
        });
    });
}

void KelQox3XmlWriter::WriteToFile(const std::string& strPath, const std::function<void(std::ostream&)>& fnWrite)
{
    // The file is declared before the buffer and the stream that write to it, so it is destroyed
    // after them.
    mox::KxmStoreOutputFile zFile;
    if (!zFile.Open(strPath))
        mox::MogThrowStoreFileError(strPath);
    st_KxuFileStreamBuf zBuf(zFile.GetFile());
    std::ostream os(&zBuf);
    fnWrite(os);
    // Pushes out what is still buffered. This has to come before Commit, or the committed document
    // could lack its tail.
    zBuf.Finish();
    if (!os)
        throw KxuRuntimeErrorWithMsg("failed to write the document", __FILE__, __LINE__);
    // Until here the document lies under a temporary name; a failure above
    // leaves whatever was at the path.
    zFile.Commit();
}

// The single path through which a document is produced. With a null pzRep it writes a model,
// starting at pzTopComponent; otherwise pzTopComponent is ignored and the rep alone is written.
// The caller keeps the stream and the storage alive until this returns.
void KelQox3XmlWriter::WriteQox3XmlImpl(const KxmModelSessionPtr& pModel, const KxmComponentPtr& pzTopComponent,
                                        const KxmCompRepPtr& pzRep, const std::string& strTargetName,
                                        FileStorage* pzFileStorage, std::ostream& os, ComponentFileOperator* pzOperator)
{
    KXU_GUARD("KelQox3XmlWriter::WriteQox3XmlImpl", [&] {
        m_strTargetName = KxuString(strTargetName, KxuString::GetCurrentCharSetMode());
        // Created before the two pointers are set, so that they are cleared whichever of the
        // following steps throws.
        st_WriteScope zScope{m_pzStream, m_pzFileStorage};
        m_pzFileStorage = pzFileStorage;
        KxuAutoRestoreLocale zLocale;
        // The stream is set after this step, so a comp rep writer has no output stream of this
        // writer to use while it is being initialized.
        InitializeCompRepWriter();
        m_pzStream = &os;
        WriteXmlHeader();
        WriteStartQox3Tag();
        WriteQox3Header(pModel);
        if (pzRep.IsNull()) {
            KxmComponentPtr pzTop = pzTopComponent;
            // Without a given top component the session's own model component is the start, which
            // requires the session to have a model.
            if (pzTop.IsNull()) {
                KXU_ASSERT(!pModel->GetModel().IsNull());
                pzTop = pModel->GetModel()->GetModelComponentForVuqInternalUse();
            }
            KelXmlWriterModel zModelWriter(pzTop);
            zModelWriter.WriteModel(this, pzOperator);
        } else {
            GetCompRepWriterFor(pzRep->GetCompRepTypeName())->WriteCompRep(this, pzRep);
        }
        WriteEndQox3Tag();
        // The stream turns write failures into state bits, so the insertions above are not checked
        // one by one. Flushing first lets this one test cover the bytes that were still buffered
        // too.
        os.flush();
        if (!os)
            throw KxuRuntimeErrorWithMsg("failed to write the document", __FILE__, __LINE__);
    });
}

void KelQox3XmlWriter::WriteXmlHeader()
{
    GetOutputStream() << KelQox3Document::XmlDeclaration();
}

// Opens the root element, with the version held in m_zVersion. That same version decides in
// WriteProperty and WriteQox2AttrData which forms are used, so what is declared here and what
// follows agree.
void KelQox3XmlWriter::WriteStartQox3Tag()
{
    std::ostream& os = GetOutputStream();
    os << "<" << qox3::ROOT << st_Attr(qox3::A_XMLNS, KelQox3Document::NamespaceUri())
       << st_Attr(qox3::A_VERSION, KelQox3Document::VersionText(m_zVersion));
    if (m_iProductId > 0)
        os << st_Attr(qox3::A_PRODUCT_ID, std::to_string(m_iProductId));
    os << ">\n\n";
}

void KelQox3XmlWriter::WriteEndQox3Tag()
{
    GetOutputStream() << "</" << qox3::ROOT << ">\n";
}

// Writes the colours, hatching patterns and attached files of the session, and fills the table
// that GetMaterialColorIdInXml searches. It must run before any property with a colour is written.
void KelQox3XmlWriter::WriteQox3Header(const KxmModelSessionPtr& pModel)
{
    KXU_GUARD("KelQox3XmlWriter::WriteQox3Header", [&] {
        KXU_ASSERT(!pModel.IsNull());
        std::vector<KxmMaterialColor*> vColors;
        pModel->GetAllMaterialColorInstance(&vColors);
        // Cleared before the early return below, so that a writer used for a second document does
        // not answer with colours of the first.
        m_zMaterialColorToIdTable.clear();
        std::vector<mox::KxmHatchingPatternPtr> vPatterns;
        if (!pModel->GetModel().IsNull())
            pModel->GetModel()->GetHatchingPatternContainer().GetAllHatchingPattern(&vPatterns);
        // With nothing to list the head element is left out entirely.
        if (vColors.empty() && vPatterns.empty() && pModel->IsModelAttachedFileEmpty())
            return;
        for (const KxmMaterialColor* pzColor : vColors)
            m_zMaterialColorToIdTable.emplace_back(pzColor, pModel->GetMaterialColorId(pzColor));

        std::ostream& os = GetOutputStream();
        os << "<" << qox3::HEAD << ">\n";
        if (!m_zMaterialColorToIdTable.empty()) {
            os << "<" << qox3::COLORS << ">\n";
            for (const auto& entry : m_zMaterialColorToIdTable)
                os << "<" << qox3::COLOR << st_Attr(qox3::A_ID, std::to_string(entry.second))
                   << st_Attr(qox3::A_VALUE, entry.first->GetDefinitionAsText()) << "/>\n";
            os << "</" << qox3::COLORS << ">\n";
            // Sorted after the colours are written, so the document keeps the session's order
            // while the lookup gets the order lower_bound needs. For colours at addresses 9 and 3
            // with ids 1 and 2, the document lists 1, 2 and the table becomes (3, 2), (9, 1).
            // std::less gives pointers to unrelated objects a total order, which a plain
            // comparison does not promise.
            std::sort(
                m_zMaterialColorToIdTable.begin(), m_zMaterialColorToIdTable.end(),
                [](const auto& a, const auto& b) { return std::less<const KxmMaterialColor*>()(a.first, b.first); });
        }
        // Patterns were collected only if the session has a model, so GetModel is not null here.
        if (!vPatterns.empty())
            KelXmlWriterHatchingPattern().WriteContainer(this, os, pModel->GetModel()->GetHatchingPatternContainer());
        WriteModelAttachedFileImpl(pModel);
        os << "</" << qox3::HEAD << ">\n";
    });
}

// Lists the file ids in the head and stores the content of each file in the same pass, so an id in
// the document has its sub file by the time the list is closed.
void KelQox3XmlWriter::WriteModelAttachedFileImpl(const KxmModelSessionPtr& pModel)
{
    KXU_GUARD("KelQox3XmlWriter::WriteModelAttachedFileImpl", [&] {
        std::vector<KxuString> vIds;
        pModel->CollectAllAttachedFileId(&vIds);
        if (vIds.empty())
            return;
        std::ostream& os = GetOutputStream();
        os << "<" << qox3::MODEL_ATTACHED_FILES << ">\n";
        for (KxuString& strId : vIds) {
            const std::string strFileId = strId.GetString();
            os << "<" << qox3::ATTACHED_FILE << st_Attr(qox3::A_ID, strFileId) << "/>\n";
            AddModelAttachedFile(pModel, strFileId);
        }
        os << "</" << qox3::MODEL_ATTACHED_FILES << ">\n";
    });
}

// Copies one attached file into the storage under the prefix followed by its id. The id becomes
// part of a file name and has no encoded form there, so one that would need encoding is refused.
void KelQox3XmlWriter::AddModelAttachedFile(const KxmModelSessionPtr& pModel, const std::string& strFileId)
{
    KXU_GUARD("KelQox3XmlWriter::AddModelAttachedFile", [&] {
        KXU_ASSERT(!KelXmlWriter::IsNeedEncode(strFileId));
        mox::KxuStreamBufFile zFile(OpenSubFileStreamBuf(qox3::ATTACHED_FILE_PREFIX + strFileId));
        if (!pModel->GetModelAttachedFile(strFileId, &zFile))
            throw KxuRuntimeErrorWithMsg("GetModelAttachedFile", __FILE__, __LINE__);
        // Closing here, not in the destructor, reports bytes that could not be written.
        zFile.Close();
    });
}

// ---- Services ----

std::ostream& KelQox3XmlWriter::GetOutputStream() const
{
    // The stream is set only while WriteQox3XmlImpl runs, after the comp rep writers have been
    // initialized.
    KXU_ASSERT(m_pzStream != 0);
    return *m_pzStream;
}

// An element with the given owner is named by its short id from the context. One with another
// owner cannot be found by that id, so it gets its alias path instead.
std::string KelQox3XmlWriter::GetElementPath(const KelQox3XmlWriterContext& zContext, const KxmElementOwnerPtr& pzOwner,
                                             const KxmElementPtr& pzElement)
{
    return KXU_GUARD("KelQox3XmlWriter::GetElementPath", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        if (pzElement->GetElementOwner() == pzOwner)
            return zContext.GetElementIdText(pzElement);
        return KelXmlWriter::GetAliasPathFor(pzElement);
    });
}

// A binary search that depends on WriteQox3Header having sorted the table by address. The colour
// must belong to the session whose header was written.
int32_t KelQox3XmlWriter::GetMaterialColorIdInXml(const KxmMaterialColor* pzColor) const
{
    return KXU_GUARD("KelQox3XmlWriter::GetMaterialColorIdInXml", [&] {
        KXU_ASSERT(pzColor != 0);
        const auto itFound = std::lower_bound(m_zMaterialColorToIdTable.begin(), m_zMaterialColorToIdTable.end(),
                                              pzColor, [](const auto& entry, const KxmMaterialColor* p) {
                                                  return std::less<const KxmMaterialColor*>()(entry.first, p);
                                              });
        // Both checks are needed. In a table with addresses 3 and 9, a search for 12 gives end,
        // which must not be dereferenced, while a search for 5 stops at the entry for 9 and is
        // caught by the second check.
        KXU_ASSERT(itFound != m_zMaterialColorToIdTable.end());
        KXU_ASSERT(itFound->first == pzColor);
        return itFound->second;
    });
}

// Opens a side file of the running document by its id. Like both forms of AddSubFile, it needs a
// write in progress that was given a storage; a null storage is refused only here, so a document
// without side files can do without one.
std::streambuf* KelQox3XmlWriter::OpenSubFileStreamBuf(const std::string& strFileId)
{
    return KXU_GUARD("KelQox3XmlWriter::OpenSubFileStreamBuf", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(m_pzFileStorage != 0);
        return m_pzFileStorage->OpenStreamBuf(strFileId);
    });
}

// Adds a file that already exists on disk, given by its path, to the storage under the id.
void KelQox3XmlWriter::AddSubFile(const std::string& strFileId, const std::string& strAddFilePath)
{
    KXU_GUARD("KelQox3XmlWriter::AddSubFile", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!strAddFilePath.empty());
        KXU_ASSERT(m_pzFileStorage != 0);
        m_pzFileStorage->AddFile(strFileId, strAddFilePath);
    });
}

// Adds a stored file object to the storage under the id; the object must not be null.
void KelQox3XmlWriter::AddSubFile(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile)
{
    KXU_GUARD("KelQox3XmlWriter::AddSubFile", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!pzSrcFile.IsNull());
        KXU_ASSERT(m_pzFileStorage != 0);
        m_pzFileStorage->AddFile(strFileId, pzSrcFile);
    });
}

// Writes the owner's values in key order, followed by extra ones that the rule derives from
// pzExtraElement. Without values and without an extra element nothing is written, but if the rule
// takes over every value an empty properties element remains.
void KelQox3XmlWriter::WriteProperties(const KxmElementPtr& pzOwner, KelWritePropertyCompatibilityRule* pzRule,
                                       const KxmElementPtr& pzExtraElement)
{
    KXU_GUARD("KelQox3XmlWriter::WriteProperties", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        if (pzOwner->GetValueMapForMoxInternalUse().empty() && pzExtraElement.IsNull())
            return;
        std::ostream& os = GetOutputStream();
        os << "<" << qox3::PROPERTIES << ">\n";
        std::map<std::string, const KxmPropertyValue*> mapValues = st_SortedValues(pzOwner, false);
        for (const auto& entry : mapValues) {
            // A true result means that the rule has dealt with the value, so writing it here as
            // well would put it in the document twice.
            if (pzRule != nullptr && pzRule->HandleWriteProperty(pzOwner, entry.first, *entry.second))
                continue;
            WriteOneProperty(entry.first, *entry.second);
        }
        if (!pzExtraElement.IsNull()) {
            // The extra values come from the rule alone, so an extra element without a rule is
            // refused.
            KXU_ASSERT(pzRule != 0);
            KelWritePropertyCompatibilityRule::PropertyMap mapExtra;
            pzRule->CollectExtraProperties(pzExtraElement, &mapExtra);
            for (const auto& entry : mapExtra)
                WriteOneProperty(entry.first, entry.second);
        }
        os << "</" << qox3::PROPERTIES << ">\n";
    });
}

// The major type decides how the text is made, but the full property type is what goes into the
// document. Colours and hatching patterns are written as ids, which have a meaning only together
// with the lists in the header.
void KelQox3XmlWriter::WriteOneProperty(const std::string& strKey, const KxmPropertyValue& zValue)
{
    KXU_GUARD("KelQox3XmlWriter::WriteOneProperty", [&] {
        KxuString strText;
        switch (zValue.GetPropertyMajorType()) {
        // An element reference needs a context to be named, which this method does not have;
        // WriteOneElementProperty writes those.
        case mox::KXM_PROPTYPE_ELEMENT: throw KxuRuntimeErrorWithMsg("Not supported", __FILE__, __LINE__);
        case mox::KXM_PROPTYPE_COLOR:
            strText = std::to_string(GetMaterialColorIdInXml(zValue.GetMaterialColor()));
            break;
        case mox::KXM_PROPTYPE_HATCHING_PATTERN: strText = std::to_string(zValue.GetHatchingPatternId()); break;
        default:
            if (ax_GetPropertyValueAsText(zValue, &strText) != AX_PROPERTY_TEXT_OK)
                throw KxuRuntimeErrorWithMsg("ax_GetMoxPropertyValueAsText", __FILE__, __LINE__);
            break;
        }
        WriteProperty(strKey, zValue.GetEnumPropertyType().GetValue(), strText);
    });
}

// Gives the key in UTF-8 whatever the version, unlike the values in WriteProperty. The result is
// already escaped and must not go through st_Attr, which would escape it a second time.
std::string KelQox3XmlWriter::KeyText(const std::string& strKey)
{
    // A key cannot be binary-coded: one that XML cannot hold is refused
    // rather than written as a broken document.
    const std::string strUtf8Key = KxuString(strKey, KxuString::GetCurrentCharSetMode()).GetUTF8String();
    KXU_ASSERT(KelXmlWriter::IsWritableAsUTF8InXML(strUtf8Key));
    return KelXmlWriter::EscapeForAttribute(strUtf8Key);
}

// Writes a value in one of three forms: binary-coded if XML cannot hold it, as an attribute if it
// is a single line, or as element text if it has a newline. XML parsers turn a literal newline in
// an attribute into a space, so "a\nb" goes out as element text while "ab" stays an attribute.
void KelQox3XmlWriter::WriteProperty(const std::string& strKey, uint32_t uType, const KxuString& strValue)
{
    KXU_GUARD("KelQox3XmlWriter::WriteProperty", [&] {
        // Versions from Utf8PropertyVersion on, that one included, get UTF-8; earlier ones get the
        // ANSI code page. The test for encoding has to match the charset of the text it is applied
        // to.
        const bool bUtf8 = !(m_zVersion < KelQox3Document::Utf8PropertyVersion());
        const std::string strText = bUtf8 ? strValue.GetUTF8String() : strValue.GetAcpString();
        const bool bEncode =
            bUtf8 ? !KelXmlWriter::IsWritableAsUTF8InXML(strText) : KelXmlWriter::IsNeedEncode(strText);
        std::ostream& os = GetOutputStream();
        os << "<" << qox3::PROPERTY << " " << qox3::A_KEY << "=\"" << KeyText(strKey) << "\""
           << st_Attr(qox3::A_TYPE, KelVuqEnumPropertyType::EnumToString(uType));
        if (bEncode)
            os << st_Attr(qox3::A_ENCODE, qox3::TRUE_TEXT)
               << st_Attr(qox3::A_VALUE, KelBinaryDataCoder::Encode(strText)) << " />\n";
        else if (strText.find('\n') == std::string::npos)
            os << st_Attr(qox3::A_VALUE, strText) << " />\n";
        else
            os << ">" << KelXmlWriter::EscapeForText(strText) << "</" << qox3::PROPERTY << ">\n";
    });
}

// The variant for elements reached through an assembly, which can name an occurrence as well.
// There is no binary-coded form here, so the value must be text that XML can hold. An empty strOcc
// leaves the attribute out.
void KelQox3XmlWriter::WriteAssyElementProperty(const std::string& strKey, uint32_t uType, const std::string& strValue,
                                                const std::string& strOcc)
{
    std::ostream& os = GetOutputStream();
    os << "<" << qox3::PROPERTY << " " << qox3::A_KEY << "=\"" << KeyText(strKey) << "\""
       << st_Attr(qox3::A_TYPE, KelVuqEnumPropertyType::EnumToString(uType)) << st_Attr(qox3::A_VALUE, strValue);
    if (!strOcc.empty())
        os << st_Attr(qox3::A_OCC, strOcc);
    os << " />\n";
}

// Writes the attributes of the scope that pzFirstAttribute belongs to, beginning with that one and
// wrapping round. A null first attribute means there are none. Hidden attributes are skipped, and
// if all of them are hidden an empty element is still written.
void KelQox3XmlWriter::WriteAttributes(const KelQox3XmlWriterContext& zContext, const KxmAttributePtr& pzFirstAttribute)
{
    KXU_GUARD("KelQox3XmlWriter::WriteAttributes", [&] {
        if (pzFirstAttribute.IsNull())
            return;
        const KxmSmartPtr<mox::KxmElementOwnerScope> pzScope = pzFirstAttribute->GetElementOwnerScope();
        KXU_ASSERT(!pzScope.IsNull());
        std::vector<KxmAttributePtr> vRing;
        for (KxmAttributePtr pzAttribute : pzScope->GetAttributeList())
            vRing.push_back(pzAttribute);
        const auto itFirst = std::find(vRing.begin(), vRing.end(), pzFirstAttribute);
        KXU_ASSERT(itFirst != vRing.end());
        // Turns the copy, not the scope's own list: with a, b, c in the list and b as the first
        // attribute, the order written is b, c, a.
        std::rotate(vRing.begin(), itFirst, vRing.end());

        std::ostream& os = GetOutputStream();
        os << "<" << qox3::ATTRS << ">\n";
        for (const KxmAttributePtr& pzAttribute : vRing)
            if (!mox::KxmEnumAttributeType(pzAttribute->GetAttributeType()).IsHiddenAttribute())
                WriteOneAttribute(zContext, pzAttribute);
        os << "</" << qox3::ATTRS << ">\n";
    });
}

// Writes stored values, then references to elements, then the old-style data. The id is the letter
// a and the element id, so element 12 becomes a12.
void KelQox3XmlWriter::WriteOneAttribute(const KelQox3XmlWriterContext& zContext, const KxmAttributePtr& pzAttribute)
{
    KXU_GUARD("KelQox3XmlWriter::WriteOneAttribute", [&] {
        std::ostream& os = GetOutputStream();
        os << "<" << qox3::ATTR << st_Attr(qox3::A_ID, "a" + std::to_string(pzAttribute->GetElementId()))
           << st_Attr(qox3::A_TYPE, std::to_string(pzAttribute->GetAttributeType())) << ">\n";
        // Values under the QOX2 data key are left out here because WriteQox2AttrData writes them
        // at the end; otherwise they would appear twice.
        for (const auto& entry : st_SortedValues(pzAttribute, true))
            WriteOneProperty(entry.first, *entry.second);
        // A set, so that each key is handled once and in sorted order.
        std::set<std::string> setKeys;
        pzAttribute->CollectAllMasterListKey(setKeys);
        for (const std::string& strKey : setKeys)
            WriteOneElementProperty(zContext, pzAttribute, strKey, mox::KXM_PROPTYPE_ELEMENT);
        WriteQox2AttrData(pzAttribute);
        os << "</" << qox3::ATTR << ">\n";
    });
}

// Writes one property per related element, so a key with three relations gives three properties
// with the same key. Nothing is written if the attribute has no such property.
void KelQox3XmlWriter::WriteOneElementProperty(const KelQox3XmlWriterContext& zContext,
                                               const KxmAttributePtr& pzAttribute, const std::string& strKey,
                                               uint32_t uType)
{
    KXU_GUARD("KelQox3XmlWriter::WriteOneElementProperty", [&] {
        // The related elements themselves: an element reference is written
        // as the path it refers through, not as what it resolves to.
        int32_t nCount = 0;
        std::vector<mox::KxmGenericRUHListRelation*> vRelations;
        if (!pzAttribute->GetElementProperty(strKey.c_str(), &nCount, &vRelations))
            return;
        for (const mox::KxmGenericRUHListRelation* pRelation : vRelations) {
            KXU_ASSERT(pRelation != 0);
            const KxmElementPtr pzElement = pRelation->GetSlaveElement();
            KXU_ASSERT(!pzElement.IsNull());
            KxmSmartPtr<mox::KxmImportedElementBase> pzImported;
            // An element that is not an imported one is named by its id in the context, with no
            // path.
            if (!pzElement.DynamicCast(pzImported)) {
                WriteProperty(strKey, uType, KxuString(zContext.GetElementIdText(pzElement), KXU_CHARSET_UTF8));
                continue;
            }
            const mox::KxmAliasPath zAliasPath = pzImported->GetReferredElementAliasPath();
            KXU_ASSERT(zAliasPath.IsValid());
            const std::string strValue = zAliasPath.ToString();
            // Outside an assembly the alias path is enough to name the element.
            if (!pzImported->IsAssyElement()) {
                WriteProperty(strKey, uType, KxuString(strValue, KXU_CHARSET_UTF8));
                continue;
            }
            // In an assembly the same path can be meant for a certain occurrence, which is added
            // relative to the attribute's owner. Without one the empty string makes
            // WriteAssyElementProperty leave it out.
            const KxmElementPtr pzOcc = pzImported->GetSpecifyingOcc();
            const std::string strOcc =
                pzOcc.IsNull() ? std::string() : GetElementPath(zContext, pzAttribute->GetElementOwner(), pzOcc);
            WriteAssyElementProperty(strKey, uType, strValue, strOcc);
        }
    });
}

// Writes the data items as an array under the QOX2 data key: its size first, then the elements.
// Raw properties become separate elements from Qox2PropertyVersion on; for earlier versions they
// are converted to texts and appended to the array.
void KelQox3XmlWriter::WriteQox2AttrData(const KxmAttributePtr& pzAttribute)
{
    KXU_GUARD("KelQox3XmlWriter::WriteQox2AttrData", [&] {
        const std::vector<KxmAttribute::Qox2Property>& vRaw = pzAttribute->GetQox2PropertiesForMoxInternalUse();
        const int32_t nItems = pzAttribute->GetQox2DataLength();
        if (vRaw.empty() && nItems <= 0)
            return;
        const bool bRawAsElements = !(m_zVersion < KelQox3Document::Qox2PropertyVersion());
        std::vector<std::string> vConverted;
        if (!bRawAsElements && !vRaw.empty())
            pzAttribute->GetAllQox2PropertyAsQox2DataFormat(&vConverted);
        // The size has to count both sources, as it is written before the elements. For an earlier
        // version, 2 items and 3 converted texts give size 5 and indexes 0 to 4; for a later one
        // the size is 2 and the raw properties follow on their own. A negative length counts as
        // zero, and the sum is made in 64 bits so it cannot overflow.
        const int64_t nTotal = static_cast<int64_t>(nItems > 0 ? nItems : 0) + static_cast<int64_t>(vConverted.size());
        if (nTotal > 0) {
            const KxmPropertyKey key(QOX2DATA_KEY);
            WriteProperty(key.GetArraySizeKey().GetText(), mox::KXM_PROPTYPE_INTEGER,
                          KxuString(std::to_string(nTotal), KXU_CHARSET_UTF8));
            // One index runs through both loops, so the converted texts continue where the items
            // end.
            uint64_t uIndex = 0;
            for (int32_t i = 0; i < nItems; ++i)
                WriteProperty(key.GetArrayElementKey(uIndex++).GetText(), mox::KXM_PROPTYPE_TEXT,
                              pzAttribute->GetQox2DataAt(i));
            for (const std::string& strAcp : vConverted)
                WriteProperty(key.GetArrayElementKey(uIndex++).GetText(), mox::KXM_PROPTYPE_TEXT,
                              KxuString(strAcp, KXU_CHARSET_ACP));
        }
        if (bRawAsElements)
            for (const KxmAttribute::Qox2Property& zRaw : vRaw)
                WriteQox2Property(zRaw.first, zRaw.second);
    });
}

// Uses the same three forms as WriteProperty, but in UTF-8 without a version test, since it is
// called only for versions that have this element. The key has no encoded form and is refused if
// XML cannot hold it.
void KelQox3XmlWriter::WriteQox2Property(const KxuString& strKey, const KxuString& strValue)
{
    KXU_GUARD("KelQox3XmlWriter::WriteQox2Property", [&] {
        const std::string strUtf8Key = strKey.GetUTF8String();
        KXU_ASSERT(KelXmlWriter::IsWritableAsUTF8InXML(strUtf8Key));
        const std::string strText = strValue.GetUTF8String();
        std::ostream& os = GetOutputStream();
        os << "<" << qox3::QOX2_PROPERTY << st_Attr(qox3::A_KEY, strUtf8Key);
        if (!KelXmlWriter::IsWritableAsUTF8InXML(strText))
            os << st_Attr(qox3::A_ENCODE, qox3::TRUE_TEXT)
               << st_Attr(qox3::A_VALUE, KelBinaryDataCoder::Encode(strText)) << "/>\n";
        else if (strText.find('\n') == std::string::npos)
            os << st_Attr(qox3::A_VALUE, strText) << "/>\n";
        else
            os << ">" << KelXmlWriter::EscapeForText(strText) << "</" << qox3::QOX2_PROPERTY << ">\n";
    });
}

// Writes the aliases of the owner's child scope as pairs of alias index and element id. An alias
// that resolves to two live elements gives two entries with the same index, and one with no live
// element gives none.
void KelQox3XmlWriter::WriteAliases(const KelQox3XmlWriterContext& zContext, const KxmElementOwnerPtr& pzOwner)
{
    KXU_GUARD("KelQox3XmlWriter::WriteAliases", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        const KxmSmartPtr<mox::KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
        KXU_ASSERT(!pzScope.IsNull());
        if (pzScope->GetAliasList().IsEmpty())
            return;
        std::ostream& os = GetOutputStream();
        os << "<" << qox3::ALIASES << ">\n";
        for (KxmSmartPtr<mox::KxmElementAlias> pzAlias : pzScope->GetAliasList()) {
            std::vector<KxmElementPtr> vElements;
            pzAlias->Resolve(&vElements);
            for (const KxmElementPtr& pzElement : vElements) {
                // A resolved element can be null or already deleted; a reference to it would point
                // at nothing in the document.
                if (pzElement.IsNull() || pzElement->IsDeletedObject())
                    continue;
                os << "<" << qox3::ALIAS << st_Attr(qox3::A_ID, std::to_string(pzAlias->GetAliasIndex()))
                   << st_Attr(qox3::A_REF, zContext.GetElementIdText(pzElement)) << "/>\n";
            }
        }
        os << "</" << qox3::ALIASES << ">\n";
    });
}

} // namespace vuq
