// Holder of the XML parser platform's initialisation: the kernel initialises
// Xerces-C in this one place and terminates it with the holder that did.
#ifndef KEL_XML_PARSER_INITIALIZER_H
#define KEL_XML_PARSER_INITIALIZER_H

namespace vuq {

class KelXmlParserInitializer {
public:
    // Not initialised.
    KelXmlParserInitializer() = default;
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
    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};

} // namespace vuq

#endif
