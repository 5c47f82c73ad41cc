/*
 * Being initialised here means owning a platform guard: Initialize creates one, Terminate drops
 * it, and construction, copying, assignment and destruction all go through those two. A copy takes
 * a guard of its own instead of sharing the source's, so terminating one holder leaves the other
 * initialised.
 */
#include "vuq_polygon/KelXmlParserInitializer.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "file-package/XmlPlatformGuard.h"

namespace vuq {

KelXmlParserInitializer::KelXmlParserInitializer()
{
    KXU_GUARD("KelXmlParserInitializer::KelXmlParserInitializer", [&] { Initialize(); });
}

KelXmlParserInitializer::KelXmlParserInitializer(const KelXmlParserInitializer& other)
{
    KXU_GUARD("KelXmlParserInitializer::KelXmlParserInitializer", [&] {
        if (other.IsInitialized())
            Initialize();
    });
}

KelXmlParserInitializer& KelXmlParserInitializer::operator=(const KelXmlParserInitializer& other)
{
    // Self-assignment changes nothing: an initialised holder finds its guard already in place, and
    // a terminated one has none to drop.
    return KXU_GUARD("KelXmlParserInitializer::operator =", [&]() -> KelXmlParserInitializer& {
        if (other.IsInitialized())
            Initialize();
        else
            Terminate();
        return *this;
    });
}

KelXmlParserInitializer::~KelXmlParserInitializer()
{
    // An exception leaving a destructor would end the program, so it stops here as an error
    // record.
    try {
        Terminate();
    } catch (...) {
        ax_ErrorPush("KelXmlParserInitializer::~KelXmlParserInitializer", 0, "Unknown exception", __FILE__, __LINE__);
    }
}

void KelXmlParserInitializer::Initialize()
{
    KXU_GUARD("KelXmlParserInitializer::Initialize", [&] {
        if (m_pzGuard)
            return;
        // The guard stays local until it is known to work; the throw below destroys it and leaves
        // m_pzGuard null, so a later call can try again.
        auto pzGuard = std::make_unique<XmlPlatformGuard>();
        if (!pzGuard->IsInitialized()) {
            // The guard has written the platform's own message to standard
            // error; the record says where it happened.
            ax_ErrorPush("KelXmlParserInitializer::Initialize", 0, "Error during initialization! : ", __FILE__,
                         __LINE__);
            throw KxuRuntimeErrorWithMsg("XMLPlatformUtils::Initialize", __FILE__, __LINE__);
        }
        m_pzGuard = std::move(pzGuard);
    });
}

void KelXmlParserInitializer::Terminate()
{
    KXU_GUARD("KelXmlParserInitializer::Terminate", [&] { m_pzGuard.reset(); });
}

} // namespace vuq
