// The "HatchingPatterns" element of a model's hatching patterns, inside a
// document's "Head" or as a resource file of its own (root "QOX3Resource").
#ifndef KEL_XML_WRITER_HATCHING_PATTERN_H
#define KEL_XML_WRITER_HATCHING_PATTERN_H

#include "mox_model/scope/KxmHatchingPattern.h"

#include <iosfwd>
#include <string>

namespace mox {
class KxmHatchingPatternContainer;
}

namespace vuq {

class KelQox3XmlWriter;

class KelXmlWriterHatchingPattern {
public:
    virtual ~KelXmlWriterHatchingPattern() = default;

    // Every pattern of the container, in its order. Colour ids come from the
    // writer's colour table, or without a writer from the pattern's session.
    void WriteContainer(const KelQox3XmlWriter* pzWriter, std::ostream& os,
                        const mox::KxmHatchingPatternContainer& zContainer);
    // A resource file at the path; the file appears under its name only
    // when it is complete.
    void WriteHatchingPatternFile(const mox::KxmHatchingPatternContainer& zContainer, const std::string& strPath);
    void WriteOneHatchingPattern(const KelQox3XmlWriter* pzWriter, std::ostream& os,
                                 const mox::KxmHatchingPatternPtr& pzPattern);
};

} // namespace vuq

#endif
