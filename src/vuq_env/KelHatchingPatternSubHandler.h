// Reading of the hatching patterns of a neutral format 3 document: the
// sub-handler turns a "Subpattern" element into a sub-pattern of the
// pattern being read.
#ifndef KEL_HATCHING_PATTERN_SUB_HANDLER_H
#define KEL_HATCHING_PATTERN_SUB_HANDLER_H

#include "mox_model/scope/KxmHatchingPattern.h"

#include <xercesc/util/XercesDefs.hpp>

#include <cstdint>

XERCES_CPP_NAMESPACE_BEGIN
class Attributes;
XERCES_CPP_NAMESPACE_END

namespace mox {

class KelQox3XmlReader;

class KelHatchingPatternSubHandler {
public:
    // The reader (not owned, may be null) resolves colour numbers.
    explicit KelHatchingPatternSubHandler(KelQox3XmlReader* pzReader);
    KelHatchingPatternSubHandler(const KelHatchingPatternSubHandler&) = delete;
    KelHatchingPatternSubHandler& operator=(const KelHatchingPatternSubHandler&) = delete;
    virtual ~KelHatchingPatternSubHandler() = default;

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

private:
    KelQox3XmlReader* m_pzReader; // not owned
    KxmHatchingPatternPtr m_pzCurrentPattern;
};

} // namespace mox

#endif
