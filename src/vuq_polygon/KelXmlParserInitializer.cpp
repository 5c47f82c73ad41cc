#include "vuq_polygon/KelXmlParserInitializer.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <exception>

namespace vuq {

KelXmlParserInitializer::~KelXmlParserInitializer()
{
    KXU_GUARD_CLEAR("KelXmlParserInitializer::~KelXmlParserInitializer", "", [&] { Terminate(); });
}

void KelXmlParserInitializer::Initialize()
{
    KXU_GUARD("KelXmlParserInitializer::Initialize", [&] {
        if (m_bInitialized)
            return;
        try {
            // Xerces counts its initialisations, so nested holders pair up.
            xercesc::XMLPlatformUtils::Initialize("en_US");
        } catch (const xercesc::XMLException&) {
            throw KxuRuntimeErrorWithMsg("XMLPlatformUtils::Initialize", __FILE__, __LINE__);
        }
        m_bInitialized = true;
    });
}

void KelXmlParserInitializer::Terminate()
{
    KXU_GUARD("KelXmlParserInitializer::Terminate", [&] {
        if (!m_bInitialized)
            return;
        m_bInitialized = false;
        xercesc::XMLPlatformUtils::Terminate();
    });
}

} // namespace vuq
