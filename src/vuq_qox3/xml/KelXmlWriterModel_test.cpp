/*
 * Checks how a whole model is written as XML: which components come out, in which order, and which
 * become references to files of their own. The tests build a SmallModel, change its occurrence
 * trees or id texts, write it through Write and reduce the result to a list of ids with
 * ComponentsOf. FileOperator stands between test and writer: its map decides which components
 * leave the document, and its record shows what was handed over. Refused cases are checked twice,
 * by the exception and by what QrvErrorLogScope caught, so the log scope has to exist before the
 * failing call.
 */
#include "vuq_qox3/xml/KelXmlWriterModel.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelXmlWriterComponent.h"
#include "vuq_qox3/xml/Qox3WriterTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using namespace mox;
using namespace qox3test;
using vuq::KelQox3XmlWriter;
using vuq::KelXmlWriterModel;

// Builds the id text expected for a component in the document, such as "c7" for element id 7.
std::string IdOf(const KxmComponentPtr& pzComponent)
{
    return "c" + std::to_string(pzComponent->GetElementId());
}

// The "id" of every "Component" and "ComponentRef" in document order,
// "ref:" before a reference.
std::vector<std::string> ComponentsOf(const std::string& strText)
{
    // Works on lines, not on parsed XML: a tag counts only when it begins its line, so indented
    // output or two elements on one line would go unnoticed.
    std::vector<std::string> v;
    std::istringstream is(strText);
    for (std::string strLine; std::getline(is, strLine);) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        const bool bRef = strLine.rfind("<ComponentRef id=\"", 0) == 0;
        if (!bRef && strLine.rfind("<Component id=\"", 0) != 0)
            continue;
        // Takes the text between the first two quotes. For <Component id="c7" type="user"> the
        // value starts at 15, the closing quote is at 17, and two characters are kept.
        const size_t iStart = strLine.find('"') + 1;
        v.push_back((bRef ? "ref:" : "") + strLine.substr(iStart, strLine.find('"', iStart) - iStart));
    }
    return v;
}

// Puts the components whose id text it knows into files of their own.
class FileOperator : public KelQox3XmlWriter::ComponentFileOperator {
public:
    // An empty result means that the component stays in the document. The id text arrives as
    // stored in the model, before any escaping or coding, so the map keys are raw texts.
    std::string GetExternalFileName(const KxmComponentPtr&, const std::string& strIdText) override
    {
        const auto it = Files.find(strIdText);
        return it == Files.end() ? std::string() : it->second;
    }
    // Chooses the property that serves as id text: "$PersistId" when true, "$PermanentId" when
    // false.
    bool UsePersistId() override { return PersistIds; }
    // Creates no file; it only notes the call, so the tests need no disk.
    void WriteExternalFile(KelQox3XmlWriter*, const KxmComponentPtr& pzComponent, const std::string& strName) override
    {
        Written.push_back(IdOf(pzComponent) + ":" + strName);
    }

    std::map<std::string, std::string> Files;
    bool PersistIds = false;
    // Entries of the form "c7:beta.tbk" in call order; a component handed over twice would show up
    // twice.
    std::vector<std::string> Written;
};

// Uses a new writer for each call, so nothing carries over between two writes of one model except
// changes to the model itself.
std::string Write(const SmallModel& z, FileOperator* pzOperator = nullptr, bool bUserDefined = false)
{
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    zWriter.SetWriteUserDefinedComponent(bUserDefined);
    return WriteToText(zWriter, z.pzSession, KxmComponentPtr(), nullptr, pzOperator);
}

TEST(Qox3ModelWriter, ComponentsComeInDependencyOrder)
{
    SmallModel z;
    // The top shows Alpha and Beta, Alpha shows Gamma: depth first, each
    // component after those its trees show, the top last.
    const std::string strText = Write(z);
    // Alpha pulls in Gamma before itself, Beta adds nothing new, and the top closes the list.
    EXPECT_EQ((std::vector<std::string>{IdOf(z.zGamma.pzComponent), IdOf(z.zAlpha.pzComponent),
                                        IdOf(z.zBeta.pzComponent), IdOf(z.pzTop)}),
              ComponentsOf(strText));
    QOX3_EXPECT_WELL_FORMED(strText);
}

TEST(Qox3ModelWriter, AComponentShownTwiceIsWrittenOnce)
{
    SmallModel z;
    // Beta now hangs twice under the top, and Gamma is reached through both Alpha and Beta. The
    // expected list is still the one of the unchanged model.
    z.pzTop->GetFirstOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(z.zBeta.pzTree);
    z.zBeta.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(z.zGamma.pzTree);
    const std::string strText = Write(z);
    EXPECT_EQ((std::vector<std::string>{IdOf(z.zGamma.pzComponent), IdOf(z.zAlpha.pzComponent),
                                        IdOf(z.zBeta.pzComponent), IdOf(z.pzTop)}),
              ComponentsOf(strText));
    // Without an operator nothing is referred to.
    EXPECT_EQ(std::string::npos, strText.find("<ComponentRef"));
}

TEST(Qox3ModelWriter, CollectComponentTree)
{
    SmallModel z;
    std::set<KxmComponentPtr> set;
    // The starting component belongs to the result, together with what its trees show.
    KelXmlWriterModel::CollectComponentTree(z.zAlpha.pzComponent, &set);
    EXPECT_EQ((std::set<KxmComponentPtr>{z.zAlpha.pzComponent, z.zGamma.pzComponent}), set);
    // The set is added to, not cleared: Alpha and Gamma are already in it, and the top and Beta
    // bring it to 4.
    KelXmlWriterModel::CollectComponentTree(z.pzTop, &set);
    EXPECT_EQ(4u, set.size());
    // The trace is not a write: no alias is made.
    EXPECT_TRUE(z.zGamma.pzComponent->OnGetChildScope()->GetAliasList().IsEmpty());

    QrvErrorLogScope zLog;
    // Both arguments are checked by assertions whose condition text reaches the log; the test
    // compares that text literally.
    EXPECT_THROW(KelXmlWriterModel::CollectComponentTree(KxmComponentPtr(), &set), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!pComp.IsNull()"));
    EXPECT_THROW(KelXmlWriterModel::CollectComponentTree(z.pzTop, nullptr), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pSet"));
}

TEST(Qox3ModelWriter, ComponentsInFilesOfTheirOwn)
{
    SmallModel z;
    // Beta is shown twice; its file is prepared once.
    z.pzTop->GetFirstOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(z.zBeta.pzTree);
    // Markup characters in the id prove that the operator is asked with the raw text, while the
    // document gets the escaped one.
    z.zBeta.pzComponent->SetTextProperty("$PermanentId", "BETA<&>");
    z.zAlpha.pzComponent->SetTextProperty("$PermanentId", "ALPHA");
    FileOperator zOperator;
    zOperator.Files["BETA<&>"] = "beta & co.tbk";
    const std::string strText = Write(z, &zOperator);
    // Only Beta turns into a reference, at the place where its component would have stood. Gamma
    // stays because Alpha, which is in the document, shows it.
    EXPECT_EQ((std::vector<std::string>{IdOf(z.zGamma.pzComponent), IdOf(z.zAlpha.pzComponent),
                                        "ref:" + IdOf(z.zBeta.pzComponent), IdOf(z.pzTop)}),
              ComponentsOf(strText));
    EXPECT_EQ(std::vector<std::string>{IdOf(z.zBeta.pzComponent) + ":beta & co.tbk"}, zOperator.Written);
    const std::string strRef = "<ComponentRef id=\"" + IdOf(z.zBeta.pzComponent) +
                               "\" ref=\"BETA&lt;&amp;&gt;\" file=\"beta &amp; co.tbk\"/>\n";
    EXPECT_NE(std::string::npos, strText.find(strRef)) << strText;
    QOX3_EXPECT_WELL_FORMED(strText);
}

TEST(Qox3ModelWriter, ComponentsBelowAnOwnFileStayThere)
{
    SmallModel z;
    // Beta lives in a file of its own and shows Gamma, which goes into Beta's file.
    z.zBeta.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(z.zGamma.pzTree);
    // Leaves Beta as the only component that shows Gamma, so Gamma's place follows from Beta
    // alone.
    z.zAlpha.pzTree->GetRootOccurrence()->DetachChildOccInst(z.pzGammaInst);
    z.zBeta.pzComponent->SetTextProperty("$PermanentId", "B");
    FileOperator zOperator;
    zOperator.Files["B"] = "b.tbk";
    // Gamma is missing from the list altogether: it gets neither a component nor a reference here.
    EXPECT_EQ((std::vector<std::string>{IdOf(z.zAlpha.pzComponent), "ref:" + IdOf(z.zBeta.pzComponent), IdOf(z.pzTop)}),
              ComponentsOf(Write(z, &zOperator)));
}

TEST(Qox3ModelWriter, ReferencesByPersistId)
{
    SmallModel z;
    std::string strPersistId;
    // The map key below comes from this property, so the test stops here if the component has
    // none.
    ASSERT_TRUE(z.zBeta.pzComponent->GetTextProperty("$PersistId", &strPersistId));
    // A permanent id that the map does not know: if the writer used it for the lookup, Beta would
    // be written in place and no reference would appear.
    z.zBeta.pzComponent->SetTextProperty("$PermanentId", "not this one");
    FileOperator zOperator;
    zOperator.PersistIds = true;
    zOperator.Files[strPersistId] = "beta.tbk";
    const std::string strText = Write(z, &zOperator);
    EXPECT_NE(std::string::npos, strText.find("<ComponentRef id=\"" + IdOf(z.zBeta.pzComponent) + "\" ref=\"" +
                                              strPersistId + "\" file=\"beta.tbk\"/>\n"))
        << strText;
}

TEST(Qox3ModelWriter, CodedReferenceTexts)
{
    // Fixes the character-set mode for this test, because whether \xFF can be written as text
    // depends on it.
    qox3test::CharSetModeScope zUtf8(KXU_CHARSET_UTF8);
    SmallModel z;
    z.zAlpha.pzComponent->SetTextProperty("$PermanentId", "a\rb");
    FileOperator zOperator;
    zOperator.Files["a\rb"] = "\xFF.tbk";
    const std::string strText = Write(z, &zOperator);
    // A carriage return and a name that is not UTF-8 are binary-coded.
    EXPECT_NE(std::string::npos,
              strText.find("<ComponentRef id=\"" + IdOf(z.zAlpha.pzComponent) + "\" ref=\"" +
                           vuq::KelBinaryDataCoder::Encode("a\rb") + "\" encode=\"true\" file=\"" +
                           vuq::KelBinaryDataCoder::Encode("\xFF.tbk") + "\" encodePath=\"true\"/>\n"))
        << strText;
    // Gamma's master is Alpha's file: it is not in this document.
    EXPECT_EQ((std::vector<std::string>{"ref:" + IdOf(z.zAlpha.pzComponent), IdOf(z.zBeta.pzComponent), IdOf(z.pzTop)}),
              ComponentsOf(strText));
    QOX3_EXPECT_WELL_FORMED(strText);
}

TEST(Qox3ModelWriter, AComponentOfTwoFilesIsRefused)
{
    QrvErrorLogScope zLog;
    SmallModel z;
    // Gamma is now shown by Alpha and by Beta. Since both get a file of their own below, Gamma
    // would belong to two files at once.
    z.zBeta.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(z.zGamma.pzTree);
    z.zAlpha.pzComponent->SetTextProperty("$PermanentId", "A");
    z.zBeta.pzComponent->SetTextProperty("$PermanentId", "B");
    FileOperator zOperator;
    zOperator.Files["A"] = "a.tbk";
    zOperator.Files["B"] = "b.tbk";
    EXPECT_THROW(Write(z, &zOperator), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has(nullptr, "pzComponent should be in the independent file."));
    EXPECT_TRUE(zLog.HasName("KelQox3XmlWriter::WriteModel"));
}

TEST(Qox3ModelWriter, CyclicDependencyIsRefused)
{
    // The object model keeps occurrence trees free of cycles; the record
    // of files refuses them on its own.
    SmallModel z;
    QrvErrorLogScope zLog;
    // Alpha already shows Gamma, so this would close the loop Alpha, Gamma, Alpha; the object
    // model itself throws.
    EXPECT_THROW(z.zGamma.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(z.zAlpha.pzTree), KxuException);
    // Drops the model's own entries so that they cannot satisfy the log checks further down.
    zLog.Clear();

    const KxmComponentPtr& pzTop = z.pzTop;
    const KxmComponentPtr& pzA = z.zAlpha.pzComponent;
    const KxmComponentPtr& pzB = z.zBeta.pzComponent;
    // Used directly, without a writer or an operator, because a cyclic model cannot be built to
    // reach this check.
    KelXmlWriterModel::ComponentDependency zDependency(nullptr, pzTop);
    // The first argument is the including component, the second the included one. After both calls
    // the chain is top, A, B.
    zDependency.RegisterInclusion(pzTop, pzA);
    zDependency.RegisterInclusion(pzA, pzB);
    EXPECT_EQ(pzA, zDependency.GetMasterComponentOf(pzB));
    EXPECT_TRUE(zDependency.GetMasterComponentOf(pzTop).IsNull());
    // With the chain top, A, B the pairs try a loop of two (B includes A), a loop through the
    // whole chain (B includes the top) and a component that includes itself.
    for (const auto& zCase : {std::make_pair(pzB, pzA), std::make_pair(pzB, pzTop), std::make_pair(pzA, pzA)}) {
        EXPECT_THROW(zDependency.RegisterInclusion(zCase.first, zCase.second), KxuRuntimeError);
        EXPECT_TRUE(zLog.Has("KelXmlWriterModel::ComponentDependency::VerifyNoncyclicDependency",
                             "Component dependency is cyclic."));
        EXPECT_TRUE(zLog.Raised("pzComp != pzSlave"));
        // Without clearing, the entries of the first pair would let the later ones pass.
        zLog.Clear();
    }
    // Nothing refused was recorded.
    EXPECT_EQ(pzA, zDependency.GetMasterComponentOf(pzB));
    // The refused pair B, A would have made B the master of A; the top is still recorded.
    EXPECT_EQ(pzTop, zDependency.GetMasterComponentOf(pzA));
    // Without an operator no component has a file of its own.
    EXPECT_FALSE(zDependency.RegisterExternalFile(pzB));
    EXPECT_EQ("", zDependency.GetExternalFileName(pzB));
}

TEST(Qox3ModelWriter, UserDefinedComponents)
{
    QrvErrorLogScope zLog;
    SmallModel z;
    z.zGamma.pzComponent->SetType(KEL_COMPONENT_TYPE_USER);
    // User-defined components are refused unless the writer was told to accept them, and Write
    // leaves that off by default.
    EXPECT_THROW(Write(z), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("bWriteUserDefinedComp || pzComp->GetType() != KEL_COMPONENT_TYPE_USER_DEFINED"));
    EXPECT_TRUE(zLog.HasName("st_TraceComponentTree"));
    // The same model is written once more with the switch on, and now Gamma appears with its type.
    const std::string strText = Write(z, nullptr, true);
    EXPECT_NE(std::string::npos, strText.find("<Component id=\"" + IdOf(z.zGamma.pzComponent) + "\" type=\"user\">"));
}

TEST(Qox3ModelWriter, ReferenceNeedsAnIdText)
{
    QrvErrorLogScope zLog;
    SmallModel z;
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    FileOperator zOperator;
    // Beta has no "$PermanentId" here and the operator asks for permanent ids, so the reference
    // would have nothing to name the component by.
    vuq::KelXmlWriterComponent zComponentWriter(z.zBeta.pzComponent, 1);
    EXPECT_THROW(zComponentWriter.WriteComponentReference(&zWriter, "b.tbk", &zOperator), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!strPermanentId.empty()"));
    // The remaining calls each pass one null pointer, to show that the writer and the operator are
    // both required.
    EXPECT_THROW(zComponentWriter.WriteComponentReference(nullptr, "b.tbk", &zOperator), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pWriter != 0"));
    EXPECT_THROW(zComponentWriter.WriteComponentReference(&zWriter, "b.tbk", nullptr), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pzOperator != 0"));
    EXPECT_THROW(zComponentWriter.WriteComponent(nullptr), KxuRuntimeError);
}

} // namespace
