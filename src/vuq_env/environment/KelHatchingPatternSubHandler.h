// Reading of the hatching patterns of a neutral format 3 document: the
// sub-handler of a "HatchingPatterns" list. Each "HatchingPattern" becomes a
// pattern of the container it is given (entered in the pattern map under
// its document id), each "Subpattern" a sub-pattern of that pattern, and
// each "Line" a solid line ("v" only) or a dashed line ("u", "v" and the
// stroke pairs of its text, one "<length> <gap>" pair a text line).
//
// Elements without the values they need are skipped: a pattern without
// "id" or "name", a sub-pattern without "angle", "pitch" or "offset" (with
// its lines), a line without "v".
#ifndef KEL_HATCHING_PATTERN_SUB_HANDLER_H
#define KEL_HATCHING_PATTERN_SUB_HANDLER_H

#include "mox_model/scope/KxmHatchingPattern.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"

#include <cstdint>
#include <map>
#include <string>

namespace mox {

class KelQox3XmlReader;
class KxmHatchingPatternContainer;

class KelHatchingPatternSubHandler : public KelQox3Sax2SubHandler {
public:
    // The reader (not owned, may be null) resolves colour numbers.
    explicit KelHatchingPatternSubHandler(KelQox3XmlReader* pzReader);
    ~KelHatchingPatternSubHandler() override;

    // The container the patterns are made in and the map that receives them
    // by document id; neither is owned, the map may be null.
    void Init(KxmHatchingPatternContainer* pzContainer, std::map<int32_t, KxmHatchingPatternPtr>* pmapPattern);

    // Releases the current pattern; no sub-pattern is open.
    void StartHandler() override;
    // Never hands an element over.
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;
    // The stroke text inside a "Line" with a "v".
    void Characters(const XMLCh* acText, XMLSize_t nLength) override;

    // The pattern of a "HatchingPattern" ("id", "name", "encode" = "true"
    // for a coded name), or null when the id or the name is empty.
    KxmHatchingPatternPtr AddHatchingPattern(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);

    // The pattern whose "Subpattern" elements are being read.
    void SetCurrentPattern(const KxmHatchingPatternPtr& pzPattern) { m_pzCurrentPattern = pzPattern; }
    const KxmHatchingPatternPtr& GetCurrentPattern() const { return m_pzCurrentPattern; }

    // Adds a sub-pattern from "angle" (degrees), "pitch", "offset" and the
    // optional colour number "color", and returns its index; -1 (nothing
    // added) when one of the first three is missing or empty. Values the
    // pattern refuses (an angle beyond +-180 degrees, a pitch not above 0)
    // raise KxuRuntimeError.
    int32_t StartSubpattern(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                            const XERCES_CPP_NAMESPACE::Attributes& zAttributes);

    // "v" and "u" of a "Line"; the stroke text starts empty.
    void StartLine(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    // Adds the line to the open sub-pattern ("m_iCurrentSubpattern >= 0").
    // A dashed line needs stroke text ("!m_strStrokes.empty()"); a stroke
    // line with a single number raises "sscanf"; a line without numbers
    // ends the strokes.
    void EndLine();

    int32_t GetCurrentSubpattern() const { return m_iCurrentSubpattern; }

private:
    const std::u16string m_strHatchingPatternName;
    const std::u16string m_strSubpatternName;
    const std::u16string m_strLineName;
    const std::u16string m_strIdName;
    const std::u16string m_strNameName;
    const std::u16string m_strEncodeName;
    const std::u16string m_strTrueText;
    const std::u16string m_strUName;
    const std::u16string m_strVName;
    KxmHatchingPatternContainer* m_pzContainer;                 // not owned
    std::map<int32_t, KxmHatchingPatternPtr>* m_pmapPattern;     // not owned
    KxmHatchingPatternPtr m_pzCurrentPattern;
    int32_t m_iCurrentSubpattern;
    std::string m_strU;
    std::string m_strV;
    std::string m_strStrokes;
    KelQox3XmlReader* m_pzReader; // not owned
};

} // namespace mox

#endif
