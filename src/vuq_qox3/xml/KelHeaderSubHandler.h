// The sub-handler of the "Head" element of a main document: it registers
// the material colours of "Colors" with the reader under their document
// ids, adds the files of "ModelAttachedFiles" to the model session from
// their sub files ("AttachedFile_Model_<id>"), and reads "HatchingPatterns"
// through its hatching-pattern sub-handler into a temporary container; at
// the end of that list each pattern goes into the model's container (a
// pattern equal to one already there is not added again) and is registered
// with the reader under its document id.
//
// Only the first list of each kind is read. Without a model session the
// hatching patterns and attached files are skipped; colours are still read.
#ifndef KEL_HEADER_SUB_HANDLER_H
#define KEL_HEADER_SUB_HANDLER_H

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmHatchingPattern.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace mox {

class KelHatchingPatternSubHandler;
class KelQox3XmlReader;
class KxmHatchingPatternContainer;

class KelHeaderSubHandler : public KelQox3Sax2SubHandler {
public:
    // The reader is not owned.
    explicit KelHeaderSubHandler(KelQox3XmlReader* pzReader);
    ~KelHeaderSubHandler() override;

    // The session the lists go into; may be null.
    void SetModelSession(const KxmModelSessionPtr& pzSession) { m_pzModelSession = pzSession; }
    const KxmModelSessionPtr& GetModelSession() const { return m_pzModelSession; }

    void StartHandler() override;
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    // "id" and "value" of a "Color": registered when the id is above 0 and
    // the session makes a colour of the value; else recorded with code 0
    // ("Invalid color : id=..., value=...") and skipped. Nothing when either
    // is empty.
    void AddColor(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    // The sub file "AttachedFile_Model_<id>" added to the session under the
    // id; nothing without an id. An id that is not printable ASCII raises
    // "!KelXmlWriter::IsNeedEncode( strId.c_str() )".
    void AddModelAttachedFile(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    // A new, empty temporary container and pattern map for the list; the
    // hatching-pattern sub-handler (made on first use) to push.
    KelQox3Sax2SubHandler* StartHatchingPatternList();
    // Moves the patterns read into the model's container and registers them
    // with the reader, in ascending document id; drops the temporary container.
    void EndHatchingPatternList();

private:
    enum ListState : int32_t { LIST_NOT_MET = 0, LIST_OPEN = 1, LIST_DONE = 2 };

    const std::u16string m_strColorsName;
    const std::u16string m_strColorName;
    const std::u16string m_strHatchingPatternsName;
    const std::u16string m_strModelAttachedFilesName;
    const std::u16string m_strAttachedFileName;
    const std::u16string m_strIdName;
    KxmModelSessionPtr m_pzModelSession;
    std::unique_ptr<KelHatchingPatternSubHandler> m_pzHatchingPatternSubHandler;
    std::unique_ptr<KxmHatchingPatternContainer> m_pzTemporaryContainer;
    std::map<int32_t, KxmHatchingPatternPtr> m_mapHatchingPattern;
    KelQox3XmlReader* m_pzReader;
    ListState m_eColorState;
    ListState m_eHatchingPatternState;
    ListState m_eAttachedFileState;
};

} // namespace mox

#endif
