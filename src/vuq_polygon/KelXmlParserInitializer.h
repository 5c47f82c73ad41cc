// Holder of the XML parser platform's initialisation in the kernel's error
// style; the package library's guard is the one place that initialises it.
#ifndef KEL_XML_PARSER_INITIALIZER_H
#define KEL_XML_PARSER_INITIALIZER_H

#include <memory>

class XmlPlatformGuard;

namespace vuq {

class KelXmlParserInitializer {
public:
    // Not initialised.
    KelXmlParserInitializer();
    KelXmlParserInitializer(const KelXmlParserInitializer&) = delete;
    KelXmlParserInitializer& operator=(const KelXmlParserInitializer&) = delete;
    // Terminates the parser when this holder initialised it; failures are
    // logged, never thrown.
    ~KelXmlParserInitializer();

    // Initialises the parser platform (locale "en_US") once per holder;
    // throws KxuRuntimeErrorWithMsg when the platform refuses.
    void Initialize();
    // Terminates what Initialize did; nothing when not initialised.
    void Terminate();
    bool IsInitialized() const { return m_pzGuard != nullptr; }

private:
    std::unique_ptr<XmlPlatformGuard> m_pzGuard;
};

} // namespace vuq

#endif
