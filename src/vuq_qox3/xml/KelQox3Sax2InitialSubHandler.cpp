/*
 * Gives the initial sub-handlers a shared base that passes the root element's version and product
 * id to the reader. The element and attribute names are converted once, at construction, and then
 * compared with the names the parser supplies.
 */
#include "vuq_qox3/xml/KelQox3Sax2InitialSubHandler.h"

#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <xercesc/sax2/Attributes.hpp>

XERCES_CPP_NAMESPACE_USE

namespace mox {

KelQox3Sax2InitialSubHandler::KelQox3Sax2InitialSubHandler(KelQox3XmlReader* pzReader)
    : m_strQox3Name(MakeXmlName(vuq::qox3::ROOT)), m_strHeadName(MakeXmlName(vuq::qox3::HEAD)),
      m_strVersionName(MakeXmlName(vuq::qox3::A_VERSION)), m_strProductIdName(MakeXmlName(vuq::qox3::A_PRODUCT_ID)),
      m_zHeaderSubHandler(pzReader), m_pzReader(pzReader)
{
}

KelQox3Sax2InitialSubHandler::~KelQox3Sax2InitialSubHandler() = default;

void KelQox3Sax2InitialSubHandler::StartQox3(const Attributes& zAttributes)
{
    KXU_GUARD("KelQox3Sax2InitialSubHandler::StartQox3", [&] {
        KXU_ASSERT(m_pzReader != 0);
        const XMLSize_t n = zAttributes.getLength();
        // Attributes are taken in the order the parser lists them, and names other than these two
        // are skipped.
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strVersionName)) {
                const std::string strVersion = ToAcpText(zAttributes.getValue(i));
                // If the reader refuses the version by throwing, the loop ends here: a product id
                // listed later is not set, while one listed earlier already is.
                m_pzReader->CheckAndSetFileVersionToRead(KutVersionInfo(strVersion.c_str()));
            } else if (IsName(acName, m_strProductIdName)) {
                m_pzReader->SetProductId(mog_atol(ToAcpText(zAttributes.getValue(i)).c_str()));
            }
        }
    });
}

} // namespace mox
