#include "vuq_qox3/xml/KelXmlReader.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "vuq_polygon/KelXmlParserInitializer.h"
#include "vuq_qox3/xml/KelQox3Sax2Handler.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"
#include "vuq_qox3/xml/KelXmlInputSource.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <functional>
#include <memory>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const char READ_XML[] = "KelXmlReader::ReadXml";

// The end-of-read hook runs on every way out of a parse, so that a failed
// parse leaves no cached state behind in the reader that owns the hook.
template <class F>
class st_AtExit {
public:
    explicit st_AtExit(F fn) : m_fn(std::move(fn)) {}
    st_AtExit(const st_AtExit&) = delete;
    st_AtExit& operator=(const st_AtExit&) = delete;
    ~st_AtExit()
    {
        if (m_bArmed)
            m_fn();
    }
    void Run()
    {
        if (m_bArmed) {
            m_bArmed = false;
            m_fn();
        }
    }

private:
    F m_fn;
    bool m_bArmed = true;
};

std::string st_Text(const XMLCh* acMessage)
{
    return KxuUnicodeUtil::ConvertStringUCS2IntoAcp(acMessage);
}

// A parser that reads the document and nothing else.
void st_ConfigureParser(SAX2XMLReader& zParser, SecurityManager& zSecurity)
{
    zParser.setFeature(XMLUni::fgSAX2CoreValidation, false);
    zParser.setFeature(XMLUni::fgXercesSchema, false);
    zParser.setFeature(XMLUni::fgXercesLoadSchema, false);
    zParser.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    zParser.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    zSecurity.setEntityExpansionLimit(KelXmlReader::ENTITY_EXPANSION_LIMIT);
    zParser.setProperty(XMLUni::fgXercesSecurityManager, &zSecurity);
}

} // namespace

KelSax2InitialSubHandlerFactory::~KelSax2InitialSubHandlerFactory() = default;

KelXmlReader::~KelXmlReader() = default;

void KelXmlReader::OnPostRead() {}

void KelXmlReader::ReadXml(KelSax2InitialSubHandlerFactory& zFactory, const std::string& strPath)
{
    KXU_GUARD(READ_XML, [&] {
        const KelLocalFileXmlInputSource zSource(KxuString(strPath, KxuString::GetCurrentCharSetMode()));
        ReadXml(zFactory, zSource);
    });
}

void KelXmlReader::ReadXml(KelSax2InitialSubHandlerFactory& zFactory, const KelXmlInputSource& zInputSource)
{
    KXU_GUARD(READ_XML, [&] {
        const KxuAutoRestoreLocale zLocale;
        vuq::KelXmlParserInitializer zPlatform;
        zPlatform.Initialize();

        st_AtExit<std::function<void()>> zPostRead([this] {
            try {
                OnPostRead();
            } catch (KxuException& e) {
                ax_ErrorPush(READ_XML, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
            }
        });

        std::string strError;
        try {
            SecurityManager zSecurity;
            KelQox3Sax2Handler zHandler(zFactory.CreateInitialSubHandler());
            if (m_byFlag != 0)
                zHandler.SetKeepTolerancesFlag(true);
            const std::unique_ptr<SAX2XMLReader> pzParser(XMLReaderFactory::createXMLReader());
            st_ConfigureParser(*pzParser, zSecurity);
            pzParser->setContentHandler(&zHandler);
            pzParser->setErrorHandler(&zHandler);
            pzParser->setEntityResolver(&zHandler);
            const std::unique_ptr<InputSource> pzSource(zInputSource.OnCreateXercesObject());
            KXU_ASSERT(pzSource != nullptr);
            pzParser->parse(*pzSource);
        } catch (const SAXException& e) {
            strError = "SAXException : " + st_Text(e.getMessage());
        } catch (const XMLException& e) {
            strError = "XMLException : " + st_Text(e.getMessage());
        } catch (KxuException& e) {
            strError = std::string("KxuException : ") + e.GetMessage();
        }

        zPostRead.Run();
        zPlatform.Terminate();
        if (!strError.empty()) {
            ax_ErrorPush(READ_XML, -1, strError.c_str(), __FILE__, __LINE__);
            throw KxuRuntimeErrorWithMsg("parse error", __FILE__, __LINE__);
        }
    });
}

} // namespace mox
