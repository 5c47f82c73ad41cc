/*
 * Sorts the children of a document's head while the SAX events arrive, with one state per list so
 * that each list is read at most once. StartElement opens a list at depth 1 and passes its entries
 * at depth 2 to the Add methods; EndElement closes it. Hatching patterns take a longer way: a
 * nested sub-handler fills a map from a temporary container, and the patterns reach the model only
 * when their list ends. The session has to be set before StartHandler, which decides from it which
 * lists are read.
 */
#include "vuq_qox3/xml/KelHeaderSubHandler.h"

#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "vuq_env/environment/KelHatchingPatternSubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelXmlWriter.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax2/Attributes.hpp>

#include <streambuf>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

// The children of "Head" and their entries.
enum : int32_t { LIST_DEPTH = 1, ENTRY_DEPTH = 2 };

// The attribute's value in the local code page; empty when absent.
std::string st_AcpValue(const Attributes& zAttributes, const std::u16string& strName,
                        std::string (*pfConvert)(const XMLCh*))
{
    // An attribute that is present but empty gives the same result as an absent one, so callers
    // test only for emptiness.
    const XMLSize_t n = zAttributes.getLength();
    for (XMLSize_t i = 0; i < n; ++i) {
        const XMLCh* acName = zAttributes.getQName(i);
        if (acName != nullptr && strName == acName)
            return pfConvert(zAttributes.getValue(i));
    }
    return std::string();
}

// Takes a read buffer back from its file and deletes it.
struct st_DetachedBuffer {
    // Held by reference, so the guard must be declared after its file and be destroyed before it.
    KxuStreamBufFile& zFile;
    ~st_DetachedBuffer() { delete zFile.DetachStreamBuf(); }
};

} // namespace

// The element names are converted once here, because every start and end event compares against
// them as UTF-16 text.
KelHeaderSubHandler::KelHeaderSubHandler(KelQox3XmlReader* pzReader)
    : m_strColorsName(MakeXmlName(vuq::qox3::COLORS)), m_strColorName(MakeXmlName(vuq::qox3::COLOR)),
      m_strHatchingPatternsName(MakeXmlName(vuq::qox3::HATCHING_PATTERNS)),
      m_strModelAttachedFilesName(MakeXmlName(vuq::qox3::MODEL_ATTACHED_FILES)),
      m_strAttachedFileName(MakeXmlName(vuq::qox3::ATTACHED_FILE)), m_strIdName(MakeXmlName(vuq::qox3::A_ID)),
      m_pzReader(pzReader), m_eColorState(LIST_NOT_MET), m_eHatchingPatternState(LIST_NOT_MET),
      m_eAttachedFileState(LIST_NOT_MET)
{
}

KelHeaderSubHandler::~KelHeaderSubHandler() = default;

void KelHeaderSubHandler::StartHandler()
{
    KXU_GUARD("KelHeaderSubHandler::StartHandler", [&] {
        // Resetting the states here lets the same handler read another head.
        m_eColorState = LIST_NOT_MET;
        // Patterns and attached files belong to a session: without one they
        // are passed over.
        const ListState eSessionList = m_pzModelSession.IsNull() ? LIST_DONE : LIST_NOT_MET;
        // LIST_DONE from the start means StartElement can never open the list, so its entries at
        // depth 2 match nothing either.
        m_eHatchingPatternState = eSessionList;
        m_eAttachedFileState = eSessionList;
        KelQox3Sax2SubHandler::StartHandler();
    });
}

KelQox3Sax2SubHandler* KelHeaderSubHandler::StartElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                         const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelHeaderSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        if (GetDepth() == LIST_DEPTH) {
            // A list opens only from LIST_NOT_MET. A second "Colors" finds LIST_DONE, stays
            // closed, and its "Color" entries are ignored.
            if (m_eColorState == LIST_NOT_MET && IsName(acQName, m_strColorsName)) {
                m_eColorState = LIST_OPEN;
            } else if (m_eHatchingPatternState == LIST_NOT_MET && IsName(acQName, m_strHatchingPatternsName)) {
                m_eHatchingPatternState = LIST_OPEN;
                // The returned sub-handler takes the entries of this list, which is why the depth
                // 2 branch below has no case for patterns.
                return StartHatchingPatternList();
            } else if (m_eAttachedFileState == LIST_NOT_MET && IsName(acQName, m_strModelAttachedFilesName)) {
                m_eAttachedFileState = LIST_OPEN;
            }
        } else if (GetDepth() == ENTRY_DEPTH) {
            if (m_eColorState == LIST_OPEN && IsName(acQName, m_strColorName))
                AddColor(zAttributes);
            else if (m_eAttachedFileState == LIST_OPEN && IsName(acQName, m_strAttachedFileName))
                AddModelAttachedFile(zAttributes);
        }
        return nullptr;
    });
}

void KelHeaderSubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* acQName)
{
    KXU_GUARD("KelHeaderSubHandler::EndElement", [&] {
        // The end tags of entries lie deeper and change no state.
        if (GetDepth() != LIST_DEPTH)
            return;
        // Lists are siblings, so at most one is open at a time and the order of these branches
        // does not matter.
        if (m_eColorState == LIST_OPEN) {
            if (IsName(acQName, m_strColorsName))
                m_eColorState = LIST_DONE;
        } else if (m_eHatchingPatternState == LIST_OPEN) {
            if (IsName(acQName, m_strHatchingPatternsName)) {
                // The merge needs the map and the temporary container, and it drops both when it
                // is finished.
                EndHatchingPatternList();
                m_eHatchingPatternState = LIST_DONE;
            }
        } else if (m_eAttachedFileState == LIST_OPEN) {
            if (IsName(acQName, m_strModelAttachedFilesName))
                m_eAttachedFileState = LIST_DONE;
        }
    });
}

void KelHeaderSubHandler::AddColor(const Attributes& zAttributes)
{
    KXU_GUARD("KelHeaderSubHandler::AddColor", [&] {
        KXU_ASSERT(m_pzReader != 0);
        const std::string strId = st_AcpValue(zAttributes, m_strIdName, &ToAcpText);
        const std::string strValue = st_AcpValue(zAttributes, m_strValueName, &ToAcpText);
        if (strId.empty() || strValue.empty())
            return;
        const int32_t iId = mog_atol(strId.c_str());
        // Colours go to the reader's current model and not to m_pzModelSession, which may be null
        // while colours are still wanted.
        const KxmModelSessionPtr& pzSession = m_pzReader->GetCurrentModel();
        KXU_ASSERT(!pzSession.IsNull());
        KxmMaterialColor* pzColor = pzSession->GetMaterialColorInstanceByText(strValue);
        // Both conditions are needed: id 0 with a good value fails the first, id 5 with the value
        // "7:1 2 3" fails the second.
        if (iId > 0 && pzColor != nullptr) {
            m_pzReader->RegisterColor(iId, pzColor);
            return;
        }
        const std::string strText = "Invalid color : id=" + strId + ", value=" + strValue;
        // The entry is only recorded; nothing is thrown and the rest of the document is read.
        ax_ErrorPush("KelHeaderSubHandler::AddColor", 0, strText.c_str(), __FILE__, __LINE__);
    });
}

void KelHeaderSubHandler::AddModelAttachedFile(const Attributes& zAttributes)
{
    KXU_GUARD("KelHeaderSubHandler::AddModelAttachedFile", [&] {
        KXU_ASSERT(m_pzReader != 0);
        KXU_ASSERT(!m_pzModelSession.IsNull());
        const std::string strId = st_AcpValue(zAttributes, m_strIdName, &ToAcpText);
        if (strId.empty())
            return;
        // The id becomes part of a file name below, so it is checked before anything is opened.
        if (vuq::KelXmlWriter::IsNeedEncode(strId.c_str()))
            throw KxuRuntimeError("!KelXmlWriter::IsNeedEncode( strId.c_str() )", __FILE__, __LINE__);
        // The id "notes.txt" opens the sub file "AttachedFile_Model_notes.txt".
        std::streambuf* pzBuffer = m_pzReader->OpenSubFileStreamBuf(vuq::qox3::ATTACHED_FILE_PREFIX + strId);
        KXU_ASSERT(pzBuffer != 0);
        KxuStreamBufFile zFile(pzBuffer);
        // The buffer is only read: it is deleted on every way out without
        // the flush that closing the file would ask of it (a package
        // member's read buffer refuses to be flushed).
        const st_DetachedBuffer zRelease{zFile};
        // zFile is a local object, so its content has to be taken during this call.
        m_pzModelSession->AddModelAttachedFile(strId, &zFile);
    });
}

KelQox3Sax2SubHandler* KelHeaderSubHandler::StartHatchingPatternList()
{
    return KXU_GUARD("KelHeaderSubHandler::StartHatchingPatternList", [&]() -> KelQox3Sax2SubHandler* {
        KXU_ASSERT(!m_pzModelSession.IsNull());
        if (m_pzHatchingPatternSubHandler == nullptr)
            m_pzHatchingPatternSubHandler.reset(new KelHatchingPatternSubHandler(m_pzReader));
        // Patterns made in a container of the model are valid patterns of
        // the session while they wait to be compared with the model's.
        const KxmSmartPtr<KxmModel> pzModel = m_pzModelSession->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        // The old container is destroyed before the new one is built, so two temporary containers
        // never exist side by side.
        m_pzTemporaryContainer.reset();
        m_pzTemporaryContainer.reset(new KxmHatchingPatternContainer(KxmSmartPtr<KxmObject>(pzModel)));
        m_mapHatchingPattern.clear();
        // The sub-handler gets plain pointers to the container and the map; both must stay in
        // place until EndHatchingPatternList takes them back.
        m_pzHatchingPatternSubHandler->Init(m_pzTemporaryContainer.get(), &m_mapHatchingPattern);
        return m_pzHatchingPatternSubHandler.get();
    });
}

void KelHeaderSubHandler::EndHatchingPatternList()
{
    KXU_GUARD("KelHeaderSubHandler::EndHatchingPatternList", [&] {
        KXU_ASSERT(m_pzReader != 0);
        KXU_ASSERT(!m_pzModelSession.IsNull());
        const KxmSmartPtr<KxmModel> pzModel = m_pzModelSession->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        KxmHatchingPatternContainer& zModelContainer = pzModel->ModifyHatchingPatternContainer();
        for (const auto& entry : m_mapHatchingPattern) {
            // The search runs again for each entry, so it also finds copies made earlier in this
            // loop. Of two equal patterns with ids 11 and 12, the first is copied and the second
            // is registered with that copy.
            KxmHatchingPatternPtr pzPattern = zModelContainer.FindSamePattern(entry.second);
            if (pzPattern.IsNull())
                pzPattern = zModelContainer.CopyPattern(entry.second);
            m_pzReader->RegisterHatchingPattern(entry.first, pzPattern);
        }
        // The map lets go of its patterns and the sub-handler of its pointers before the container
        // they refer to is deleted.
        m_mapHatchingPattern.clear();
        if (m_pzHatchingPatternSubHandler != nullptr)
            m_pzHatchingPatternSubHandler->Init(nullptr, nullptr);
        m_pzTemporaryContainer.reset();
    });
}

} // namespace mox
