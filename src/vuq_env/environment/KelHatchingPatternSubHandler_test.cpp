/*
 * Tests how StartSubpattern turns attributes into sub-patterns, using real Xerces parsing instead
 * of hand-made attribute lists. Read parses a small document, and SubpatternDriver passes its
 * "Subpattern" elements straight to the sub-handler and collects the returned indices.
 * StartElement, EndElement and the depth logic are therefore bypassed, so the current pattern has
 * to be set by hand. The fixture supplies a reader that knows one colour, and the tests check both
 * the indices and the content of the pattern.
 */
#include "vuq_env/environment/KelHatchingPatternSubHandler.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale.h>
#include <memory>
#include <string>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace {

using namespace mox;

const double PI = 3.141592653589793;

// Calls StartSubpattern for every "Subpattern" element of a document.
class SubpatternDriver : public DefaultHandler {
public:
    explicit SubpatternDriver(KelHatchingPatternSubHandler& zHandler) : m_zHandler(zHandler) {}
    void startElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                      const Attributes& zAttributes) override
    {
        // Other elements, such as the enclosing "HatchingPattern", are passed over and leave no
        // result.
        if (XMLString::equals(acLocalName, u"Subpattern"))
            vResult.push_back(m_zHandler.StartSubpattern(acUri, acLocalName, acQName, zAttributes));
    }
    // One entry per "Subpattern" in document order, with -1 for a skipped one.
    std::vector<int32_t> vResult;

private:
    KelHatchingPatternSubHandler& m_zHandler;
};

// Gives each test a fresh pattern with no sub-patterns, so indices start at 0.
class SubpatternReading : public ::testing::Test {
protected:
    // Xerces has to be initialised before any parser is created, and terminated after the last one
    // is gone.
    static void SetUpTestSuite() { XMLPlatformUtils::Initialize("en_US"); }
    static void TearDownTestSuite() { XMLPlatformUtils::Terminate(); }

    // The session comes first because the red colour is obtained from it. Red is registered as
    // number 3, the number the documents use for a known colour; 9 stays unregistered.
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzRed = m_pzSession->GetMaterialColorInstanceForRGB(1.0, 0.0, 0.0);
        m_zReader.RegisterColor(3, m_pzRed);
        m_pzPattern = m_zContainer.CreatePattern("Cross");
        m_zHandler.SetCurrentPattern(m_pzPattern);
    }

    // Parses the document as the format-3 reader does: namespaces on, no
    // DTD and no external entities.
    std::vector<int32_t> Read(const std::string& strXml, KelHatchingPatternSubHandler& zHandler)
    {
        std::unique_ptr<SAX2XMLReader> pzParser(XMLReaderFactory::createXMLReader());
        pzParser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        pzParser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        pzParser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        SubpatternDriver zDriver(zHandler);
        pzParser->setContentHandler(&zDriver);
        // The source reads strXml in place without copying it, so the string has to live until
        // parse returns.
        MemBufInputSource zSource(reinterpret_cast<const XMLByte*>(strXml.data()), strXml.size(), "subpattern");
        // An exception raised by StartSubpattern passes through parse to the caller, which the
        // tests for refused values rely on.
        pzParser->parse(zSource);
        return zDriver.vResult;
    }
    std::vector<int32_t> Read(const std::string& strXml) { return Read(strXml, m_zHandler); }

    // Held for the whole test because m_pzRed is a bare pointer obtained from it.
    KxmModelSessionPtr m_pzSession;
    KxmMaterialColor* m_pzRed = nullptr;
    KelQox3XmlReader m_zReader;
    KxmHatchingPatternContainer m_zContainer;
    KxmHatchingPatternPtr m_pzPattern;
    // Declared after m_zReader, so it is destroyed before the reader it points to.
    KelHatchingPatternSubHandler m_zHandler{&m_zReader};
};

TEST_F(SubpatternReading, AttributesBecomeASubpattern)
{
    // Besides plain values this covers an unknown attribute, a negative offset and the limit of
    // 180 degrees, all of which are accepted.
    const std::vector<int32_t> vResult = Read(
        "<HatchingPattern id=\"1\" name=\"Cross\">"
        "<Subpattern angle=\"90\" pitch=\"2.5\" offset=\"0\"/>"
        "<Subpattern angle=\"-45.5\" pitch=\"0.125\" offset=\"1.75\" color=\"3\" name=\"ignored\"/>"
        "<Subpattern angle=\"180\" pitch=\"1\" offset=\"-2\" color=\"9\"/>"
        "</HatchingPattern>");
    EXPECT_EQ(vResult, (std::vector<int32_t>{0, 1, 2}));
    ASSERT_EQ(m_pzPattern->GetSubpatternCount(), 3);

    const KxmHatchingSubpattern& z0 = m_pzPattern->GetSubpattern(0);
    EXPECT_DOUBLE_EQ(z0.dAngle, PI / 2);
    EXPECT_EQ(z0.dPitch, 2.5);
    EXPECT_EQ(z0.dOffset, 0.0);
    EXPECT_EQ(z0.pColor, nullptr);

    const KxmHatchingSubpattern& z1 = m_pzPattern->GetSubpattern(1);
    EXPECT_EQ(z1.dAngle, -45.5 / 180.0 * PI); // divided first, then multiplied
    EXPECT_EQ(z1.dPitch, 0.125);
    EXPECT_EQ(z1.dOffset, 1.75);
    EXPECT_EQ(z1.pColor, m_pzRed);

    // A colour number the reader does not know gives no colour.
    const KxmHatchingSubpattern& z2 = m_pzPattern->GetSubpattern(2);
    EXPECT_DOUBLE_EQ(z2.dAngle, PI);
    EXPECT_EQ(z2.pColor, nullptr);
}

// In order: no offset, an empty pitch, no angle, and an empty colour. The first three are skipped;
// the last is added without a colour and gets index 0, so skipped elements use up no index.
TEST_F(SubpatternReading, MissingOrEmptyValuesSkipTheSubpattern)
{
    const std::vector<int32_t> vResult = Read(
        "<HatchingPattern>"
        "<Subpattern angle=\"90\" pitch=\"2.5\"/>"
        "<Subpattern angle=\"90\" pitch=\"\" offset=\"0\"/>"
        "<Subpattern pitch=\"1\" offset=\"0\" color=\"3\"/>"
        "<Subpattern angle=\"0\" pitch=\"1\" offset=\"0\" color=\"\"/>"
        "</HatchingPattern>");
    EXPECT_EQ(vResult, (std::vector<int32_t>{-1, -1, -1, 0}));
    ASSERT_EQ(m_pzPattern->GetSubpatternCount(), 1);
    EXPECT_EQ(m_pzPattern->GetSubpattern(0).pColor, nullptr);
}

// Both attributes have the local name "angle". The later one, 30, wins over 10, and 30 degrees is
// PI / 6.
TEST_F(SubpatternReading, NamesAreComparedByLocalNameAndTheLastOneHolds)
{
    const std::vector<int32_t> vResult = Read(
        "<HatchingPattern xmlns:q=\"urn:q\">"
        "<Subpattern angle=\"10\" q:angle=\"30\" pitch=\"1\" offset=\"0\"/>"
        "</HatchingPattern>");
    EXPECT_EQ(vResult, std::vector<int32_t>{0});
    EXPECT_DOUBLE_EQ(m_pzPattern->GetSubpattern(0).dAngle, PI / 6);
}

TEST_F(SubpatternReading, ValuesThePatternRefusesRaiseAndAreLogged)
{
    // A document with one refused sub-pattern, and the text of the check that has to appear in the
    // log.
    struct Case {
        const char* acXml;
        const char* acCheck;
    };
    // 200 degrees is about 3.49 radians and so beyond PI. Comparisons with nan are false, so nan
    // fails the same range check.
    const Case azCase[] = {
        {"<Subpattern angle=\"200\" pitch=\"1\" offset=\"0\"/>", "- PI - ZERO_TOL < dAngle && dAngle < PI + ZERO_TOL"},
        {"<Subpattern angle=\"nan\" pitch=\"1\" offset=\"0\"/>", "- PI - ZERO_TOL < dAngle && dAngle < PI + ZERO_TOL"},
        {"<Subpattern angle=\"0\" pitch=\"0\" offset=\"0\"/>", "dPitch > 0"},
        {"<Subpattern angle=\"0\" pitch=\"-2\" offset=\"0\"/>", "dPitch > 0"},
        {"<Subpattern angle=\"0\" pitch=\"wide\" offset=\"0\"/>", "dPitch > 0"}, // no number reads as 0
    };
    for (const Case& c : azCase) {
        // A new scope for each case, so an entry logged by an earlier case can't satisfy the
        // checks of this one.
        QrvErrorLogScope zLog;
        EXPECT_THROW(Read(c.acXml), KxuRuntimeError) << c.acXml;
        EXPECT_TRUE(zLog.Raised(c.acCheck)) << c.acXml;
        EXPECT_TRUE(zLog.HasName("KelHatchingPatternSubHandler::StartSubpattern")) << c.acXml;
    }
    // The checks run before anything is added, so refused values leave the pattern unchanged.
    EXPECT_EQ(m_pzPattern->GetSubpatternCount(), 0);
}

TEST_F(SubpatternReading, WithoutReaderOrPattern)
{
    // Without a reader there is no colour to look up.
    KelHatchingPatternSubHandler zNoReader(nullptr);
    zNoReader.SetCurrentPattern(m_pzPattern);
    EXPECT_EQ(Read("<Subpattern angle=\"0\" pitch=\"1\" offset=\"0\" color=\"3\"/>", zNoReader),
              std::vector<int32_t>{0});
    EXPECT_EQ(m_pzPattern->GetSubpattern(0).pColor, nullptr);

    QrvErrorLogScope zLog;
    // SetCurrentPattern is not called here, so the pattern is null and the assertion in
    // StartSubpattern raises.
    KelHatchingPatternSubHandler zNoPattern(&m_zReader);
    EXPECT_THROW(Read("<Subpattern angle=\"0\" pitch=\"1\" offset=\"0\"/>", zNoPattern), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!m_pzCurrentPattern.IsNull()"));
}

// With a decimal comma, a locale-bound conversion would stop at the point: pitch 0.75 would become
// 0 and be refused, and offset 1.5 would become 1.
TEST_F(SubpatternReading, NumbersIgnoreTheCallersLocale)
{
    locale_t zComma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (zComma == static_cast<locale_t>(0))
        zComma = newlocale(LC_NUMERIC_MASK, "fr_FR.UTF-8", static_cast<locale_t>(0));
    if (zComma == static_cast<locale_t>(0))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const locale_t zOld = uselocale(zComma);
    std::vector<int32_t> vResult;
    // EXPECT_NO_THROW also catches an exception here, so the thread's old locale is restored below
    // in either case.
    EXPECT_NO_THROW(vResult = Read("<Subpattern angle=\"22.5\" pitch=\"0.75\" offset=\"1.5\"/>"));
    // The old locale goes back first, because a locale still in use must not be freed.
    uselocale(zOld);
    freelocale(zComma);
    EXPECT_EQ(vResult, std::vector<int32_t>{0});
    EXPECT_EQ(m_pzPattern->GetSubpattern(0).dPitch, 0.75);
    EXPECT_EQ(m_pzPattern->GetSubpattern(0).dOffset, 1.5);
}

} // namespace
