// Holder of one initialisation of the XML parser platform in the kernel's
// error style: while a holder is initialised it accounts for exactly one
// initialisation, and the platform, which counts them, stays up until the
// last holder terminates. The package library's guard is the one place that
// initialises the platform (locale "en_US").
#ifndef KEL_XML_PARSER_INITIALIZER_H
#define KEL_XML_PARSER_INITIALIZER_H

#include <memory>

class XmlPlatformGuard;

namespace vuq {

class KelXmlParserInitializer {
public:
    // Initialised.
    KelXmlParserInitializer();
    // Initialised when other is.
    KelXmlParserInitializer(const KelXmlParserInitializer& other);
    // Initialised when other is, terminated otherwise.
    KelXmlParserInitializer& operator=(const KelXmlParserInitializer& other);
    // Terminates; failures are recorded, never thrown.
    ~KelXmlParserInitializer();

    // Initialises the platform unless this holder already did; throws
    // KxuRuntimeErrorWithMsg "XMLPlatformUtils::Initialize" when the platform
    // refuses, the holder staying uninitialised.
    void Initialize();
    // Gives back this holder's initialisation; nothing when it has none.
    void Terminate();
    bool IsInitialized() const { return m_pzGuard != nullptr; }

private:
    std::unique_ptr<XmlPlatformGuard> m_pzGuard;
};

} // namespace vuq

#endif
