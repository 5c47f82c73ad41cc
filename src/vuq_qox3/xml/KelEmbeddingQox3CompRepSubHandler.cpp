/*
 * Steers the copying base class by switching the copy on and off at element boundaries. The start
 * hook turns it on at a wanted child of "Rep" and the end hook turns it off at the matching end.
 * Two flags remember whether the root and the "Rep" matched, so an element at the right depth
 * under a wrong parent is passed over.
 */
#include "vuq_qox3/xml/KelEmbeddingQox3CompRepSubHandler.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <ostream>

namespace mox {

KelEmbeddingQox3CompRepSubHandler::Factory::Factory(vuq::KelQox3XmlWriter* pzWriter, uint8_t byCharSetMode)
    : m_pzWriter(pzWriter), m_byCharSetMode(byCharSetMode)
{
}

KelQox3Sax2SubHandler* KelEmbeddingQox3CompRepSubHandler::Factory::CreateInitialSubHandler()
{
    return KXU_GUARD("KelEmbeddingQox3CompRepSubHandler::Factory::CreateInitialSubHandler",
                     [&]() -> KelQox3Sax2SubHandler* {
                         // The stream is taken from the writer in the next statement, so a null
                         // writer has to stop here.
                         KXU_ASSERT(m_pzWriter != 0);
                         return new KelEmbeddingQox3CompRepSubHandler(m_pzWriter->GetOutputStream(), m_byCharSetMode);
                     });
}

KelEmbeddingQox3CompRepSubHandler::KelEmbeddingQox3CompRepSubHandler(std::ostream& zStream, uint8_t byCharSetMode)
    : KelCopyingSubHandler(zStream, byCharSetMode), m_strQox3Name(MakeXmlName(vuq::qox3::ROOT)),
      m_strRepName(MakeXmlName(vuq::qox3::REP)), m_strPropertiesName(MakeXmlName(vuq::qox3::PROPERTIES)),
      m_bInRoot(false), m_bInRep(false)
{
}

KelEmbeddingQox3CompRepSubHandler::~KelEmbeddingQox3CompRepSubHandler() = default;

void KelEmbeddingQox3CompRepSubHandler::StartHandler()
{
    KelCopyingSubHandler::StartHandler();
    m_bInRoot = false;
    m_bInRep = false;
    SetCopy(false);
}

void KelEmbeddingQox3CompRepSubHandler::OnPreCopyStartElement(const XMLCh* acQName)
{
    // For QOX3, Rep, Attrs the depths 1, 2 and 3 set the root flag, the rep flag and the copy in
    // turn. Deeper elements change nothing, so a "Properties" inside an attribute is copied with
    // it.
    const int32_t iDepth = GetDepth();
    if (iDepth == ROOT_DEPTH && IsName(acQName, m_strQox3Name))
        m_bInRoot = true;
    else if (iDepth == REP_DEPTH && m_bInRoot && IsName(acQName, m_strRepName))
        m_bInRep = true;
    else if (iDepth == CONTENT_DEPTH && m_bInRep && !IsName(acQName, m_strPropertiesName))
        SetCopy(true);
}

void KelEmbeddingQox3CompRepSubHandler::OnPostCopyEndElement(const XMLCh* acQName)
{
    if (!m_bInRoot)
        return;
    const int32_t iDepth = GetDepth();
    if (iDepth == ROOT_DEPTH && IsName(acQName, m_strQox3Name)) {
        m_bInRoot = false;
    } else if (iDepth == REP_DEPTH && IsName(acQName, m_strRepName)) {
        m_bInRep = false;
    } else if (iDepth == CONTENT_DEPTH && m_bInRep && !IsName(acQName, m_strPropertiesName)) {
        SetCopy(false);
        // Written straight to the stream, so it comes out although the copy is already off.
        GetStream() << '\n';
    }
}

} // namespace mox
