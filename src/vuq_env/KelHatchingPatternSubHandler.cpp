/*
 * Turns the attributes of one sub-pattern element into a call of AddSubpattern on the current
 * pattern. The attribute values are first collected as narrow strings, then checked for presence,
 * and only then converted to numbers, so an incomplete element leaves the pattern untouched.
 * SetCurrentPattern must have supplied a pattern before StartSubpattern is called; otherwise the
 * assertion raises. The colour is looked up through the reader and may stay null.
 */
#include "vuq_env/KelHatchingPatternSubHandler.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_qox3/KelQox3XmlReader.h"

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdlib>
#include <string>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const double PI = 3.141592653589793;

// The parser strings of this unit come from the plain C heap.
class KelSubHandlerMemoryManager : public MemoryManager {
public:
    MemoryManager* getExceptionMemoryManager() override { return this; }
    void* allocate(XMLSize_t nSize) override
    {
        // malloc(0) may return null, which would be mistaken for exhausted memory; one byte is
        // requested instead.
        void* p = std::malloc(nSize > 0 ? nSize : 1);
        if (p == nullptr)
            throw OutOfMemoryException();
        return p;
    }
    void deallocate(void* p) override { std::free(p); }
};

// Transcoding and release must use the same manager; the function-local static is built on first
// use and shared by both.
KelSubHandlerMemoryManager& UnitMemoryManager()
{
    static KelSubHandlerMemoryManager zManager;
    return zManager;
}

// The attribute names the sub-handler looks for, as parser strings.
const XMLCh ANGLE[] = u"angle";
const XMLCh PITCH[] = u"pitch";
const XMLCh OFFSET[] = u"offset";
const XMLCh COLOR[] = u"color";

// Both arrays use the index order of aacName in StartSubpattern; changing one order means changing
// the other.
struct SubpatternTexts {
    bool abGiven[4] = {false, false, false, false};
    std::string astrValue[4]; // angle, pitch, offset, color
};

// The parser's text in the local code page; released through the unit's
// memory manager whatever happens.
std::string Narrow(const XMLCh* acText)
{
    MemoryManager* pzManager = &UnitMemoryManager();
    char* acNarrow = XMLString::transcode(acText, pzManager);
    std::string str = acNarrow != nullptr ? acNarrow : "";
    XMLString::release(&acNarrow, pzManager);
    return str;
}

} // namespace

KelHatchingPatternSubHandler::KelHatchingPatternSubHandler(KelQox3XmlReader* pzReader) : m_pzReader(pzReader) {}

// The three element names are not examined, so the caller must already know that this is a
// sub-pattern element.
int32_t KelHatchingPatternSubHandler::StartSubpattern(const XMLCh* acUri, const XMLCh* acLocalName,
                                                      const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelHatchingPatternSubHandler::StartSubpattern", [&]() -> int32_t {
        KXU_ASSERT(!m_pzCurrentPattern.IsNull());
        static const XMLCh* const aacName[4] = {ANGLE, PITCH, OFFSET, COLOR};
        SubpatternTexts zTexts;
        const XMLSize_t nAttribute = zAttributes.getLength();
        for (XMLSize_t i = 0; i < nAttribute; ++i) {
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
        // Stops at 3 because index 3, the colour, is optional.
        for (int k = 0; k < 3; ++k) {
            if (!zTexts.abGiven[k] || zTexts.astrValue[k].empty())
                return -1;
        }
        // Degrees become radians: "90" gives 90 / 180 * PI, about 1.571.
        const double dAngle = mog_atof(zTexts.astrValue[0].c_str()) / 180.0 * PI;
        const double dPitch = mog_atof(zTexts.astrValue[1].c_str());
        const double dOffset = mog_atof(zTexts.astrValue[2].c_str());
        // Stays null when the colour is absent or empty, or when there is no reader to resolve its
        // number; the sub-pattern is added all the same.
        KxmMaterialColor* pzColor = nullptr;
        if (zTexts.abGiven[3] && !zTexts.astrValue[3].empty() && m_pzReader != nullptr)
            pzColor = m_pzReader->LookupColor(mog_atol(zTexts.astrValue[3].c_str()));
        return m_pzCurrentPattern->AddSubpattern(dAngle, dPitch, dOffset, pzColor);
    });
}

} // namespace mox
