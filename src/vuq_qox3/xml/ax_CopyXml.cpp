/*
 * Parses an XML file and writes it back out while parsing runs: the reader gets its first
 * sub-handler from a local factory, and that handler is given the caller's stream and character
 * set. The stream's state is tested only after reading ends.
 */
#include "vuq_qox3/xml/ax_CopyXml.h"

#include "mox_utility/base/KxuCharSetMode.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelCopyingSubHandler.h"
#include "vuq_qox3/xml/KelXmlReader.h"

#include <ostream>
#include <string>

int32_t ax_CopyXml(const char* acPath, std::ostream& zOutput, bool bUtf8)
{
    // The document's initial sub-handler: it sees every element, the root
    // at depth 1.
    class Factory : public mox::KelSax2InitialSubHandlerFactory {
    public:
        Factory(std::ostream& zStream, bool bUtf8Text) : m_zStream(zStream), m_bUtf8(bUtf8Text) {}
        mox::KelQox3Sax2SubHandler* CreateInitialSubHandler() override
        {
            return new mox::KelCopyingSubHandler(m_zStream, m_bUtf8 ? KXU_CHARSET_UTF8 : KXU_CHARSET_ACP);
        }

    private:
        std::ostream& m_zStream;
        bool m_bUtf8;
    };

    return KXU_GUARD_RC("ax_CopyXml", static_cast<int32_t>(AX_COPY_XML_RC_FAILED), [&]() -> int32_t {
        // Must precede the std::string below, since building one from a null pointer is undefined.
        KXU_ASSERT(acPath != 0);
        mox::KelXmlReader zReader;
        Factory zFactory(zOutput, bUtf8);
        zReader.ReadXml(zFactory, std::string(acPath));
        // A stream that refused the bytes has not got the copy.
        if (!zOutput)
            KXU_THROW("failed to write the copy");
        return AX_COPY_XML_RC_OK;
    });
}
