/*
 * Ties the Xerces-C start and stop to the lifetime of an object, with a flag that lets Terminate
 * run only after an Initialize that succeeded.
 */
#include "file-package/XmlPlatformGuard.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <cstdio>
#include <string>

XmlPlatformGuard::XmlPlatformGuard()
{
    try {
        xercesc::XMLPlatformUtils::Initialize("en_US");
        m_bInitialized = true;
    } catch (const xercesc::XMLException& e) {
        // The platform's transcoders are not there now: keep ASCII, mark the rest.
        std::string strMessage;
        for (const XMLCh* p = e.getMessage(); p != nullptr && *p != 0; ++p)
            strMessage += *p < 128 ? static_cast<char>(*p) : '?';
        std::fprintf(stderr, "Error during initialization!:\nException message is:\n%s\n", strMessage.c_str());
    }
}

XmlPlatformGuard::~XmlPlatformGuard()
{
    if (!m_bInitialized)
        return;
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    try {
        xercesc::XMLPlatformUtils::Terminate();
    } catch (...) {
    }
}
