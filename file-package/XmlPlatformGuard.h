// Keeps the XML parser platform initialised while it lives. The platform
// counts nested initialisations, so several guards may live at once; the
// count is not guarded, so guards are made and destroyed on one thread at a
// time.
#ifndef XML_PLATFORM_GUARD_H
#define XML_PLATFORM_GUARD_H

class XmlPlatformGuard {
public:
    // Initialises the platform with the locale "en_US". A refusal is written
    // to standard error and the guard then holds nothing.
    XmlPlatformGuard();
    XmlPlatformGuard(const XmlPlatformGuard&) = delete;
    XmlPlatformGuard& operator=(const XmlPlatformGuard&) = delete;
    // Terminates what the constructor initialised; errors are ignored.
    ~XmlPlatformGuard();

    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};

#endif
