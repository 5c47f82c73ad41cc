#include "vuq_polygon/KelXmlParserInitializer.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "file-package/XmlPlatformGuard.h"

namespace vuq {

KelXmlParserInitializer::KelXmlParserInitializer() = default;

KelXmlParserInitializer::~KelXmlParserInitializer()
{
    KXU_GUARD_CLEAR("KelXmlParserInitializer::~KelXmlParserInitializer", "", [&] { Terminate(); });
}

void KelXmlParserInitializer::Initialize()
{
    KXU_GUARD("KelXmlParserInitializer::Initialize", [&] {
        if (m_pzGuard)
            return;
        // The platform counts its initialisations, so nested holders pair up.
        auto pzGuard = std::make_unique<XmlPlatformGuard>();
        if (!pzGuard->IsInitialized())
            throw KxuRuntimeErrorWithMsg("XMLPlatformUtils::Initialize", __FILE__, __LINE__);
        m_pzGuard = std::move(pzGuard);
    });
}

void KelXmlParserInitializer::Terminate()
{
    KXU_GUARD("KelXmlParserInitializer::Terminate", [&] {
        m_pzGuard.reset();
    });
}

} // namespace vuq
