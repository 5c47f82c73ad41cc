/*
 * Turns the SAX events of a hatching pattern list into patterns, sub-patterns and lines of a
 * container. StartElement and EndElement choose by depth and element name, and the open pattern
 * and sub-pattern index decide whether nested elements count. A line is built over several events:
 * StartLine stores the attributes, Characters gathers the stroke text, and EndLine converts both
 * and adds the line. Init has to supply the container before the first pattern element arrives,
 * because AddHatchingPattern asserts it.
 */
#include "vuq_env/environment/KelHatchingPatternSubHandler.h"

#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_utility/base/KxuCharSetMode.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdlib>
#include <string>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const double PI = 3.141592653589793;

// Depths of the list's elements in this sub-handler: a pattern, its
// sub-patterns, their lines, and the stroke text inside a line.
enum : int32_t { PATTERN_DEPTH = 1, SUBPATTERN_DEPTH = 2, LINE_DEPTH = 3, STROKE_TEXT_DEPTH = 4 };

// Both numbers of a stroke line were read.
enum : int { STROKE_PAIR = 2, STROKE_SINGLE = 1 };

// A number longer than this is no stroke length; the width bounds the scan.
const char STROKE_FORMAT[] = "%127lf%127lf";

// Spelled out instead of calling isspace, so the result depends neither on the locale nor on the
// sign of the char.
bool st_IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The stroke pairs of a line's text: one "<length> <gap>" pair per text
// line; a line without a number ends the list.
std::vector<KxmHatchingStroke> st_ReadStrokes(const std::string& strText)
{
    std::vector<KxmHatchingStroke> vStrokes;
    size_t nPos = 0;
    // Leading blanks include newlines. Text usually starts on the row after the opening tag, and
    // an empty first row would otherwise end the list before any pair was read.
    while (nPos < strText.size() && st_IsBlank(strText[nPos]))
        ++nPos;
    while (nPos < strText.size()) {
        size_t nEnd = strText.find('\n', nPos);
        const bool bLast = nEnd == std::string::npos;
        if (bLast)
            nEnd = strText.size();
        // The row is cut out before scanning because %lf skips newlines too: in "5\n3 1" the scan
        // would otherwise pair 5 with the 3 of the next row instead of reporting a single number.
        const std::string strLine = strText.substr(nPos, nEnd - nPos);
        KxmHatchingStroke zStroke = {0.0, 0.0};
        const int nRead = mog_sscanf(strLine.c_str(), STROKE_FORMAT, &zStroke[0], &zStroke[1]);
        if (nRead == STROKE_SINGLE)
            throw KxuRuntimeErrorWithMsg("sscanf", __FILE__, __LINE__);
        // Covers both a row of other text (0 values) and a blank row (end of input), such as the
        // indentation before the closing tag. Pairs read so far are kept.
        if (nRead != STROKE_PAIR)
            break;
        vStrokes.push_back(zStroke);
        if (bLast)
            break;
        // If the text ends with a newline, nPos now equals the size and the loop ends without an
        // extra empty row.
        nPos = nEnd + 1;
    }
    return vStrokes;
}

// The parser strings of this unit come from the plain C heap.
class KelSubHandlerMemoryManager : public MemoryManager {
public:
    MemoryManager* getExceptionMemoryManager() override { return this; }
    void* allocate(XMLSize_t nSize) override
    {
        // malloc(0) may return null, so at least one byte is requested; null then means that
        // memory ran out.
        void* p = std::malloc(nSize > 0 ? nSize : 1);
        if (p == nullptr)
            throw OutOfMemoryException();
        return p;
    }
    void deallocate(void* p) override { std::free(p); }
};

KelSubHandlerMemoryManager& UnitMemoryManager()
{
    // Built on first use, so it is ready whichever function asks for it first.
    static KelSubHandlerMemoryManager zManager;
    return zManager;
}

// The attribute names the sub-handler looks for, as parser strings.
const XMLCh ANGLE[] = u"angle";
const XMLCh PITCH[] = u"pitch";
const XMLCh OFFSET[] = u"offset";
const XMLCh COLOR[] = u"color";

// Attribute texts of one sub-pattern, by slot. The slot order is shared with aacName in
// StartSubpattern: slots 0 to 2 are required, slot 3 is optional.
struct SubpatternTexts {
    bool abGiven[4] = {false, false, false, false};
    std::string astrValue[4]; // angle, pitch, offset, color
};

// The parser's text in the local code page; released through the unit's
// memory manager whatever happens.
std::string Narrow(const XMLCh* acText)
{
    MemoryManager* pzManager = &UnitMemoryManager();
    // The buffer comes from pzManager, so the release has to name the same manager. A null result
    // becomes an empty string, which StartSubpattern treats like a missing value.
    char* acNarrow = XMLString::transcode(acText, pzManager);
    std::string str = acNarrow != nullptr ? acNarrow : "";
    XMLString::release(&acNarrow, pzManager);
    return str;
}

} // namespace

// Element and attribute names are converted once here and then compared with the parser's strings.
// The container and map stay null until Init.
KelHatchingPatternSubHandler::KelHatchingPatternSubHandler(KelQox3XmlReader* pzReader)
    : m_strHatchingPatternName(MakeXmlName(vuq::qox3::HATCHING_PATTERN)),
      m_strSubpatternName(MakeXmlName(vuq::qox3::SUBPATTERN)), m_strLineName(MakeXmlName(vuq::qox3::LINE)),
      m_strIdName(MakeXmlName(vuq::qox3::A_ID)), m_strNameName(MakeXmlName(vuq::qox3::A_NAME)),
      m_strEncodeName(MakeXmlName(vuq::qox3::A_ENCODE)), m_strTrueText(MakeXmlName(vuq::qox3::TRUE_TEXT)),
      m_strUName(MakeXmlName(vuq::qox3::A_U)), m_strVName(MakeXmlName(vuq::qox3::A_V)), m_pzContainer(nullptr),
      m_pmapPattern(nullptr), m_iCurrentSubpattern(-1), m_pzReader(pzReader)
{
}

KelHatchingPatternSubHandler::~KelHatchingPatternSubHandler() = default;

// Stores the bare pointers, so both objects have to outlive the reading that uses them.
void KelHatchingPatternSubHandler::Init(KxmHatchingPatternContainer* pzContainer,
                                        std::map<int32_t, KxmHatchingPatternPtr>* pmapPattern)
{
    m_pzContainer = pzContainer;
    m_pmapPattern = pmapPattern;
}

// Drops what an earlier, possibly broken off, run left open. The container and the map from Init
// stay set, and the line texts are reset by StartLine.
void KelHatchingPatternSubHandler::StartHandler()
{
    KXU_GUARD("KelHatchingPatternSubHandler::StartHandler", [&] {
        m_pzCurrentPattern = KxmHatchingPatternPtr();
        m_iCurrentSubpattern = -1;
        KelQox3Sax2SubHandler::StartHandler();
    });
}

// The same name at another depth is ignored. An element that was skipped leaves a null pattern or
// index -1, and this in turn skips whatever is nested in it.
KelQox3Sax2SubHandler* KelHatchingPatternSubHandler::StartElement(const XMLCh* acUri, const XMLCh* acLocalName,
                                                                  const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelHatchingPatternSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        switch (GetDepth()) {
        case PATTERN_DEPTH:
            if (IsName(acQName, m_strHatchingPatternName))
                m_pzCurrentPattern = AddHatchingPattern(zAttributes);
            break;
        case SUBPATTERN_DEPTH:
            if (!m_pzCurrentPattern.IsNull() && IsName(acQName, m_strSubpatternName))
                m_iCurrentSubpattern = StartSubpattern(acUri, acLocalName, acQName, zAttributes);
            break;
        case LINE_DEPTH:
            if (m_iCurrentSubpattern >= 0 && IsName(acQName, m_strLineName))
                StartLine(zAttributes);
            break;
        default: break;
        }
        return nullptr;
    });
}

// Mirrors the depth cases of StartElement. Closing a pattern releases this handler's pointer to
// it, while an entry in the map holds its own.
void KelHatchingPatternSubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* acQName)
{
    KXU_GUARD("KelHatchingPatternSubHandler::EndElement", [&] {
        switch (GetDepth()) {
        case PATTERN_DEPTH:
            if (!m_pzCurrentPattern.IsNull() && IsName(acQName, m_strHatchingPatternName))
                m_pzCurrentPattern = KxmHatchingPatternPtr();
            break;
        case SUBPATTERN_DEPTH:
            if (m_iCurrentSubpattern >= 0 && IsName(acQName, m_strSubpatternName))
                m_iCurrentSubpattern = -1;
            break;
        case LINE_DEPTH:
            if (m_iCurrentSubpattern >= 0 && IsName(acQName, m_strLineName))
                EndLine();
            break;
        default: break;
        }
    });
}

// A SAX parser may deliver one text in several pieces, so they are appended: "5 2\n3" followed by
// " 1" still gives the pairs 5 2 and 3 1. An empty m_strV means that no usable line is open, and
// the text is dropped.
void KelHatchingPatternSubHandler::Characters(const XMLCh* acText, XMLSize_t nLength)
{
    KXU_GUARD("KelHatchingPatternSubHandler::Characters", [&] {
        if (GetDepth() != STROKE_TEXT_DEPTH || m_strV.empty() || acText == nullptr)
            return;
        m_strStrokes += ToCurrentModeText(std::u16string(acText, nLength).c_str());
    });
}

KxmHatchingPatternPtr KelHatchingPatternSubHandler::AddHatchingPattern(const Attributes& zAttributes)
{
    return KXU_GUARD("KelHatchingPatternSubHandler::AddHatchingPattern", [&] {
        KXU_ASSERT(m_pzContainer != 0);
        const bool bAcp = KxuString::GetCurrentCharSetMode() == KXU_CHARSET_ACP;
        std::string strId;
        std::string strName;
        bool bEncoded = false;
        const XMLSize_t n = zAttributes.getLength();
        // Attributes are matched by qualified name here, unlike in StartSubpattern, which compares
        // local names.
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strIdName))
                strId = ToCurrentModeText(zAttributes.getValue(i));
            else if (IsName(acName, m_strNameName))
                strName = ToCurrentModeText(zAttributes.getValue(i));
            else if (IsName(acName, m_strEncodeName))
                bEncoded = IsName(zAttributes.getValue(i), m_strTrueText);
        }
        if (strId.empty() || strName.empty())
            return KxmHatchingPatternPtr();
        // The decoded name is taken as UTF-8, so it needs a further conversion when the current
        // mode is ACP.
        if (bEncoded) {
            strName = vuq::KelBinaryDataCoder::Decode(strName);
            if (bAcp)
                strName = KxuUnicodeUtil::KutConvertStringUTF8ToAcp(strName);
        }
        const KxmHatchingPatternPtr pzPattern = m_pzContainer->CreatePattern(strName);
        const int32_t iId = mog_atol(strId.c_str());
        // A document id that occurs again takes over the map entry of the earlier pattern.
        if (m_pmapPattern != nullptr)
            (*m_pmapPattern)[iId] = pzPattern;
        return pzPattern;
    });
}

// Old values are cleared first, so a line without "v" or "u" can't inherit those of the line
// before it.
void KelHatchingPatternSubHandler::StartLine(const Attributes& zAttributes)
{
    KXU_GUARD("KelHatchingPatternSubHandler::StartLine", [&] {
        m_strU.clear();
        m_strV.clear();
        const XMLCh* acV = FindAttribute(zAttributes, m_strVName);
        if (acV != nullptr)
            m_strV = ToAcpText(acV);
        const XMLCh* acU = FindAttribute(zAttributes, m_strUName);
        if (acU != nullptr)
            m_strU = ToAcpText(acU);
        m_strStrokes.clear();
    });
}

// The presence of "u" picks the kind of line. With v="2.5" alone a solid line is added at 2.5;
// with u="0" as well, the text "5 2\n3 1" gives a dashed line with the strokes {5, 2} and {3, 1}.
void KelHatchingPatternSubHandler::EndLine()
{
    KXU_GUARD("KelHatchingPatternSubHandler::EndLine", [&] {
        KXU_ASSERT(m_iCurrentSubpattern >= 0);
        if (m_strV.empty())
            return;
        KXU_ASSERT(!m_pzCurrentPattern.IsNull());
        const double dV = mog_atof(m_strV.c_str());
        // Cleared before the line is added, so Characters stops collecting even if a later step
        // raises.
        m_strV.clear();
        if (m_strU.empty()) {
            m_pzCurrentPattern->AddSolidLine(m_iCurrentSubpattern, dV);
            return;
        }
        KXU_ASSERT(!m_strStrokes.empty());
        const std::vector<KxmHatchingStroke> vStrokes = st_ReadStrokes(m_strStrokes);
        m_pzCurrentPattern->AddDashLine(m_iCurrentSubpattern, mog_atof(m_strU.c_str()), dV, vStrokes);
    });
}

int32_t KelHatchingPatternSubHandler::StartSubpattern(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                      const XMLCh* /*acQName*/, const Attributes& zAttributes)
{
    return KXU_GUARD("KelHatchingPatternSubHandler::StartSubpattern", [&]() -> int32_t {
        KXU_ASSERT(!m_pzCurrentPattern.IsNull());
        // Has to keep the slot order of SubpatternTexts, since k indexes both.
        static const XMLCh* const aacName[4] = {ANGLE, PITCH, OFFSET, COLOR};
        SubpatternTexts zTexts;
        const XMLSize_t nAttribute = zAttributes.getLength();
        for (XMLSize_t i = 0; i < nAttribute; ++i) {
            // The local name leaves out the prefix, so "q:angle" fills the same slot as "angle".
            const XMLCh* acName = zAttributes.getLocalName(i);
            for (int k = 0; k < 4; ++k) {
                if (XMLString::equals(acName, aacName[k])) {
                    // A later attribute of the same name replaces the earlier.
                    zTexts.abGiven[k] = true;
                    zTexts.astrValue[k] = Narrow(zAttributes.getValue(i));
                    break;
                }
            }
        }
        // Stops before slot 3: a missing or empty colour does not reject the sub-pattern.
        for (int k = 0; k < 3; ++k) {
            if (!zTexts.abGiven[k] || zTexts.astrValue[k].empty())
                return -1;
        }
        // Degrees to radians, dividing first: 90 / 180 * PI gives PI / 2. Multiplying first could
        // change the last bits, and a test compares the result exactly.
        const double dAngle = mog_atof(zTexts.astrValue[0].c_str()) / 180.0 * PI;
        const double dPitch = mog_atof(zTexts.astrValue[1].c_str());
        const double dOffset = mog_atof(zTexts.astrValue[2].c_str());
        KxmMaterialColor* pzColor = nullptr;
        // A null colour stands for no colour; it results from a missing or empty number or from
        // having no reader.
        if (zTexts.abGiven[3] && !zTexts.astrValue[3].empty() && m_pzReader != nullptr)
            pzColor = m_pzReader->LookupColor(mog_atol(zTexts.astrValue[3].c_str()));
        return m_pzCurrentPattern->AddSubpattern(dAngle, dPitch, dOffset, pzColor);
    });
}

} // namespace mox
