// The component, comp-rep relation and occurrence-tree elements as the
// writer gives them, and main documents that come back byte for byte.
#include "vuq_qox3/xml/KelXmlWriterComponent.h"

#include "vuq_qox3/xml/KelXmlWriterCompRep.h"

#include "mox_model/rep/KxmCompRepEquality.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"
#include "vuq_qox3/xml/Qox3WriterTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;
using vuq::KelQox3XmlWriter;

std::string IdOf(const KxmElementPtr& pzElement, const char* acHeader)
{
    return acHeader + std::to_string(pzElement->GetElementId());
}

std::string RepRef(const KxmCompRepPtr& pzRep)
{
    return "<RepRef ref=\"" + IdOf(KxmElementPtr(pzRep), "r") + "\"/>\n";
}

// The text from the component's start tag to its end tag.
std::string ComponentElement(const std::string& strDocument, const KxmComponentPtr& pzComponent)
{
    const size_t iStart = strDocument.find("<Component id=\"" + IdOf(KxmElementPtr(pzComponent), "c") + "\"");
    if (iStart == std::string::npos)
        return std::string();
    const size_t iEnd = strDocument.find("</Component>\n", iStart);
    return strDocument.substr(iStart, iEnd == std::string::npos ? std::string::npos : iEnd - iStart);
}

std::string Write34(const KxmModelSessionPtr& pzSession, KelQox3XmlWriter::ComponentFileOperator* pzOperator = nullptr)
{
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    return WriteToText(zWriter, pzSession, KxmComponentPtr(), nullptr, pzOperator);
}

TEST(Qox3ComponentWriter, RepRelationsOnlyForEqualReps)
{
    SmallModel z;
    const KxmComponentPtr& pzAlpha = z.zAlpha.pzComponent;
    const KxmCompRepPtr pzSecond = MogCreateObject<KxmCompRep>(z.pzSession->GetObjectFamily());
    const KxmCompRepPtr pzThird = MogCreateObject<KxmCompRep>(z.pzSession->GetObjectFamily());
    const KxmCompRepPtr pzFourth = MogCreateObject<KxmCompRep>(z.pzSession->GetObjectFamily());
    const KxmCompRepPtr pzFifth = MogCreateObject<KxmCompRep>(z.pzSession->GetObjectFamily());
    for (const KxmCompRepPtr& pzRep : {pzSecond, pzThird, pzFourth, pzFifth})
        pzAlpha->GetComponentScope()->AddRepresentation(pzRep);
    // Nothing equal yet: no element.
    EXPECT_EQ(std::string::npos, Write34(z.pzSession).find("<RepRelations>"));

    // Two relations; the second is met first through the second rep, and
    // the first relation is written once although three reps lead to it.
    pzThird->AddEqualCompRep(pzFifth);
    pzSecond->AddEqualCompRep(z.zAlpha.pzRep);
    pzSecond->AddEqualCompRep(pzFourth);
    const std::string strAlpha = ComponentElement(Write34(z.pzSession), pzAlpha);
    ASSERT_EQ(pzSecond->GetCompRepEquality()->GetCompRepRUHList().GetSize(), 3u);
    std::string strExpected = "</Rep>\n<RepRelations>\n<Equality>\n";
    for (const KxmCompRepPtr& pzRep : pzSecond->GetCompRepEquality()->GetCompRepRUHList().CollectMembers())
        strExpected += RepRef(pzRep);
    strExpected += "</Equality>\n<Equality>\n";
    for (const KxmCompRepPtr& pzRep : pzThird->GetCompRepEquality()->GetCompRepRUHList().CollectMembers())
        strExpected += RepRef(pzRep);
    strExpected += "</Equality>\n</RepRelations>\n<OccTree ";
    EXPECT_NE(std::string::npos, strAlpha.find(strExpected)) << strAlpha << "\n---\n" << strExpected;
    // Only the component with equal reps has the element.
    EXPECT_EQ(std::string::npos, ComponentElement(Write34(z.pzSession), z.zBeta.pzComponent).find("<RepRelations>"));
}

TEST(Qox3ComponentWriter, TreesInScopeOrder)
{
    SmallModel z;
    const KxmOccTreePtr pzSecond = z.zBeta.pzComponent->CreateOccTree(z.zBeta.pzRep);
    const std::string strBeta = ComponentElement(Write34(z.pzSession), z.zBeta.pzComponent);
    const size_t iFirst = strBeta.find("<OccTree id=\"" + IdOf(KxmElementPtr(z.zBeta.pzTree), "t") + "\">\n");
    const size_t iSecond = strBeta.find("<OccTree id=\"" + IdOf(KxmElementPtr(pzSecond), "t") + "\">\n");
    ASSERT_NE(iFirst, std::string::npos) << strBeta;
    ASSERT_NE(iSecond, std::string::npos) << strBeta;
    EXPECT_LT(iFirst, iSecond);
    // A component without trees writes none.
    const KxmComponentPtr pzBare = z.pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    z.zBeta.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(z.zGamma.pzTree);
    EXPECT_EQ(std::string::npos, ComponentElement(Write34(z.pzSession), pzBare).find("<OccTree"));
}

TEST(Qox3ComponentWriter, InstanceIdOnlyWhenSomethingNamesIt)
{
    SmallModel z;
    z.pzBetaInst->Unconfigure();
    const std::string strId = IdOf(KxmElementPtr(z.pzBetaInst), "oi");
    const std::string strPlain = Write34(z.pzSession);
    EXPECT_EQ(std::string::npos, strPlain.find(strId)) << strPlain;
    EXPECT_NE(std::string::npos, strPlain.find("<OccInst isConfigured=\"false\"/>\n</Occ>\n")) << strPlain;

    // An alias in its tree needs the id.
    ASSERT_FALSE(z.pzBetaInst->PrepareElementAlias().IsNull());
    const std::string strNamed = Write34(z.pzSession);
    EXPECT_NE(std::string::npos, strNamed.find("<OccInst id=\"" + strId + "\" isConfigured=\"false\"/>\n")) << strNamed;
    QOX3_EXPECT_WELL_FORMED(strNamed);
}

// Puts the one component it is given into a file of its own.
class OneFileOperator : public KelQox3XmlWriter::ComponentFileOperator {
public:
    OneFileOperator(const KxmComponentPtr& pzComponent, const std::string& strFile)
        : m_pzComponent(pzComponent), m_strFile(strFile)
    {
    }
    std::string GetExternalFileName(const KxmComponentPtr& pzComponent, const std::string&) override
    {
        return pzComponent == m_pzComponent ? m_strFile : std::string();
    }
    // The file counts as written, also for an empty name.
    void IsExternalFilePrepared(const KxmComponentPtr& pzComponent, bool* pbPrepared) override
    {
        *pbPrepared = pzComponent == m_pzComponent;
    }
    bool UsePersistId() override { return false; }
    void WriteExternalFile(KelQox3XmlWriter*, const KxmComponentPtr&, const std::string&) override {}

private:
    KxmComponentPtr m_pzComponent;
    std::string m_strFile;
};

TEST(Qox3ComponentWriter, ComponentReferenceTexts)
{
    const CharSetModeScope zUtf8(KXU_CHARSET_UTF8);
    const struct {
        const char* acName;
        const char* acPermanentId;
        const char* acFile;
        std::string strAttributes;
    } aCases[] = {
        {"markup is escaped", "a<b&c", "beta.tbk", " ref=\"a&lt;b&amp;c\" file=\"beta.tbk\""},
        {"coded id, plain path", "a\rb", "beta.tbk",
         " ref=\"" + vuq::KelBinaryDataCoder::Encode("a\rb") + "\" encode=\"true\" file=\"beta.tbk\""},
        {"plain id, coded path", "B", "b\x01.tbk",
         " ref=\"B\" file=\"" + vuq::KelBinaryDataCoder::Encode("b\x01.tbk") + "\" encodePath=\"true\""},
    };
    for (const auto& zCase : aCases) {
        SCOPED_TRACE(zCase.acName);
        SmallModel z;
        z.zBeta.pzComponent->SetTextProperty("$PermanentId", zCase.acPermanentId);
        OneFileOperator zOperator(z.zBeta.pzComponent, zCase.acFile);
        const std::string strText = Write34(z.pzSession, &zOperator);
        const std::string strId = IdOf(KxmElementPtr(z.zBeta.pzComponent), "c");
        EXPECT_NE(std::string::npos, strText.find("<ComponentRef id=\"" + strId + "\"" + zCase.strAttributes + "/>\n"))
            << strText;
        QOX3_EXPECT_WELL_FORMED(strText);
    }
}

// A comp-rep writer that, in place of the rep of one component, writes the
// reference element of another with the path it is given.
class ReferenceProbe : public vuq::KelXmlWriterCompRep {
public:
    ReferenceProbe(const KxmComponentPtr& pzReferenced, const std::string& strPath)
        : m_zWriter(pzReferenced, 1), m_strPath(strPath)
    {
    }
    void WriteCompRep(KelQox3XmlWriter* pzWriter, const KxmCompRepPtr& pzRep) override
    {
        if (pzRep->GetOwnerComponent() == m_pzOwner) {
            std::ostringstream& os = dynamic_cast<std::ostringstream&>(pzWriter->GetOutputStream());
            const size_t nBefore = os.str().size();
            try {
                m_zWriter.WriteComponentReference(pzWriter, m_strPath, &m_zOperator);
            } catch (const KxuException&) {
                Failed = true;
            }
            Written = os.str().substr(nBefore);
            return;
        }
        vuq::KelXmlWriterCompRep::WriteCompRep(pzWriter, pzRep);
    }
    KxmComponentPtr m_pzOwner;
    bool Failed = false;
    std::string Written;

private:
    vuq::KelXmlWriterComponent m_zWriter;
    std::string m_strPath;
    OneFileOperator m_zOperator{KxmComponentPtr(), std::string()};
};

TEST(Qox3ComponentWriter, ComponentReferenceWithoutPathOrId)
{
    QrvErrorLogScope zLog;
    SmallModel z;
    z.zBeta.pzComponent->SetTextProperty("$PermanentId", "B");
    const auto fnProbe = [&](const KxmComponentPtr& pzReferenced, const std::string& strPath) {
        ReferenceProbe* pzProbe = new ReferenceProbe(pzReferenced, strPath);
        const vuq::KelElementPtr<vuq::KelXmlWriterCompRep> pzHeld(pzProbe);
        pzProbe->m_pzOwner = z.zAlpha.pzComponent;
        KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
        zWriter.RegisterCompRepWriter(pzHeld);
        WriteToText(zWriter, z.pzSession);
        return std::make_pair(pzProbe->Failed, pzProbe->Written);
    };
    // No path: no "file" and no "encodePath".
    EXPECT_EQ(fnProbe(z.zBeta.pzComponent, ""),
              std::make_pair(false, "<ComponentRef id=\"" + IdOf(KxmElementPtr(z.zBeta.pzComponent), "c") +
                                        "\" ref=\"B\"/>\n"));
    // No identifying text: refused before anything of the element is written.
    EXPECT_EQ(fnProbe(z.zGamma.pzComponent, "g.tbk"), std::make_pair(true, std::string()));
    EXPECT_TRUE(zLog.Raised("!strPermanentId.empty()"));
}

// ---- Write, read back, write again ----

// An assembly showing two parts, one of them twice, below the model's own
// tree, and a sub-assembly whose branch the assembly overrides: comp reps
// that are equal, a part with a second tree, placements, an unconfigured
// instance, properties and attributes. The reader numbers components in
// document order, so they are made in the order the writer puts them.
struct AssemblyModel {
    KxmModelSessionPtr pzSession;
    Part zLeft, zRight, zSub, zAssembly;

    AssemblyModel()
    {
        pzSession = QrvNewMoxSession();
        zRight = MakePart(pzSession, KEL_COMPONENT_TYPE_PART);
        const KxmAttributePtr pzAttribute = zRight.pzComponent->CreateAttribute();
        pzAttribute->SetAttributeType(1000);
        pzAttribute->SetTextProperty("$Text", "right");

        // A sub-assembly showing the right part twice; the assembly
        // overrides one of them, which gives it a derived branch of its own.
        zSub = MakePart(pzSession, KEL_COMPONENT_TYPE_ASSEMBLY);
        zSub.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(zRight.pzTree);
        zSub.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(zRight.pzTree);

        zLeft = MakePart(pzSession, KEL_COMPONENT_TYPE_PART);
        const KxmCompRepPtr pzCoarse = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        zLeft.pzComponent->GetComponentScope()->AddRepresentation(pzCoarse);
        zLeft.pzRep->AddEqualCompRep(pzCoarse);
        zLeft.pzComponent->CreateOccTree(pzCoarse)->SetTextProperty("$Name", "coarse view");
        zLeft.pzComponent->SetTextProperty("$Name", "Left & <one>");
        zLeft.pzRep->SetIntegerProperty("$Count", 3);

        zAssembly = MakePart(pzSession, KEL_COMPONENT_TYPE_ASSEMBLY);
        const KxmOccurrencePtr pzRoot = zAssembly.pzTree->GetRootOccurrence();
        const KxmOccInstPtr pzSubInst = pzRoot->AddChildOccurrenceFromOccTree(zSub.pzTree);
        std::vector<KxmOccInstPtr> vDerived;
        for (const KxmOccInstPtr& pzDerived : pzSubInst->GetChildOccurrence()->GetChildOccInstList())
            vDerived.push_back(pzDerived);
        EXPECT_EQ(vDerived.size(), 2u);
        if (vDerived.size() == 2u)
            vDerived[1]->SetTextProperty("$Name", "overridden");
        // The overridden branch uses a rep of its own.
        pzSubInst->GetChildOccurrence()->SetRepresentation(zSub.pzRep);
        // A second showing whose branch is only built: its occurrence lists
        // children of its own while it stays unconfigured.
        const KxmOccurrencePtr pzBuilt = pzRoot->AddChildOccurrenceFromOccTree(zSub.pzTree)->GetChildOccurrence();
        EXPECT_EQ(pzBuilt->GetChildOccInstList().GetSize(), 2u);
        EXPECT_FALSE(pzBuilt->IsConfigured());
        const KxmOccInstPtr pzFirst = pzRoot->AddChildOccurrenceFromOccTree(zLeft.pzTree);
        const double adXform[] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30.5, 0, 0, 0, 1};
        pzFirst->SetTransformationProperty("$Xform", adXform);
        pzRoot->AddChildOccurrenceFromOccTree(zLeft.pzTree)->Unconfigure();
        pzRoot->AddChildOccurrenceFromOccTree(zRight.pzTree)->SetTextProperty("$Name", "right one");

        const KxmComponentPtr pzTop = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        pzTop->GetFirstOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(zAssembly.pzTree);
    }
};

// The document of the session below the top component (none: the model's
// own component).
std::string WriteDocument(const KxmModelSessionPtr& pzSession, const KutVersionInfo& zVersion,
                          const KxmComponentPtr& pzTop, const QrvTestDir& zDir, const char* acName)
{
    KelQox3XmlWriter zWriter(zVersion);
    zWriter.WriteQox3(pzSession, zDir.File(acName), pzTop);
    return QrvTestDir::Read(zDir.File(acName));
}

TEST(Qox3ComponentRoundTrip, AssemblyWriteReadWriteGivesTheSameBytes)
{
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 4, 0, 0), KutVersionInfo(3, 2, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        QrvTestDir zDir;
        ASSERT_TRUE(zDir.Ok());
        AssemblyModel zModel;
        const std::string strFirst =
            WriteDocument(zModel.pzSession, zVersion, zModel.zAssembly.pzComponent, zDir, "first.xml");
        ASSERT_NE(std::string::npos, strFirst.find("<RepRelations>")) << strFirst;
        // Below 3.3 the writer places every child instance first, which
        // configures it.
        if (!(zVersion < KutVersionInfo(3, 3, 0, 0))) {
            ASSERT_NE(std::string::npos, strFirst.find("<OccInst isConfigured=\"false\"/>")) << strFirst;
        }
        ASSERT_EQ(std::string::npos, strFirst.find("type=\"model\"")) << strFirst;
        QrvWriteFuzzSeed("qox3_sax_reader", ("round_trip_assembly_" + zVersion.ToString()).c_str(), 0,
                         strFirst.data(), strFirst.size());

        const KxmModelSessionPtr pzRead = QrvNewMoxSession();
        KelQox3XmlReader zReader;
        QrvErrorLogScope zLog;
        zReader.ReadQox3(pzRead, zDir.File("first.xml"));
        EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
        const KxmComponentPtr pzAssembly = zReader.LookupCreatedComponent(zModel.zAssembly.pzComponent->GetElementId());
        ASSERT_FALSE(pzAssembly.IsNull());
        EXPECT_EQ(WriteDocument(pzRead, zVersion, pzAssembly, zDir, "second.xml"), strFirst);
    }
}

TEST(Qox3ComponentRoundTrip, ModelWriteReadWriteKeepsTheComponents)
{
    // A model document is merged into the session's own model component
    // (its tree and comp rep absorb the ones read), so only the other
    // components come back byte for byte; the model's tree shows the
    // assembly again.
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    AssemblyModel zModel;
    const KutVersionInfo zVersion(3, 4, 0, 0);
    const std::string strFirst = WriteDocument(zModel.pzSession, zVersion, KxmComponentPtr(), zDir, "first.xml");
    const size_t iModel = strFirst.find("<Component id=\"c0\" type=\"model\">");
    ASSERT_NE(iModel, std::string::npos) << strFirst;
    QrvWriteFuzzSeed("qox3_sax_reader", "round_trip_model", 0, strFirst.data(), strFirst.size());

    const KxmModelSessionPtr pzRead = QrvNewMoxSession();
    KelQox3XmlReader zReader;
    QrvErrorLogScope zLog;
    zReader.ReadQox3(pzRead, zDir.File("first.xml"));
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    const std::string strSecond = WriteDocument(pzRead, zVersion, KxmComponentPtr(), zDir, "second.xml");
    EXPECT_EQ(strSecond.substr(0, iModel), strFirst.substr(0, iModel));

    const KxmOccTreePtr pzTree = pzRead->GetModel()->GetCurrentOccTree();
    ASSERT_FALSE(pzTree.IsNull());
    const std::vector<KxmOccInstPtr> vChildren =
        pzTree->GetRootOccurrence()->GetChildOccInstRuhList(false).CollectMembers();
    ASSERT_EQ(vChildren.size(), 1u);
    const KxmComponentPtr pzAssembly = zReader.LookupCreatedComponent(zModel.zAssembly.pzComponent->GetElementId());
    ASSERT_FALSE(pzAssembly.IsNull());
    EXPECT_TRUE(vChildren[0]->GetChildOccurrence()->GetBaseOccurrence() ==
                pzAssembly->GetFirstOccTree()->GetRootOccurrence());
}

// A reader used for a second document, of another session, knows only the
// second document's components: the first session is gone by then.
TEST(Qox3ComponentRoundTrip, AReaderUsedAgainForgetsTheLastDocumentsComponents)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    KelQox3XmlReader zReader;
    int32_t nFirst = 0;
    int32_t iAssembly = 0;
    {
        AssemblyModel zModel;
        WriteDocument(zModel.pzSession, KutVersionInfo(3, 4, 0, 0), zModel.zAssembly.pzComponent, zDir, "first.xml");
        iAssembly = zModel.zAssembly.pzComponent->GetElementId();
        const KxmModelSessionPtr pzRead = QrvNewMoxSession();
        zReader.ReadQox3(pzRead, zDir.File("first.xml"));
        nFirst = zReader.GetAllLoadedComponent(nullptr);
        ASSERT_GT(nFirst, 1);
        ASSERT_FALSE(zReader.LookupCreatedComponent(iAssembly).IsNull());
    }
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const Part zOnly = MakePart(pzSession, KEL_COMPONENT_TYPE_PART);
    WriteDocument(pzSession, KutVersionInfo(3, 4, 0, 0), zOnly.pzComponent, zDir, "second.xml");
    const KxmModelSessionPtr pzRead = QrvNewMoxSession();
    QrvErrorLogScope zLog;
    zReader.ReadQox3(pzRead, zDir.File("second.xml"));
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    std::vector<KxmComponentPtr> vLoaded;
    EXPECT_EQ(zReader.GetAllLoadedComponent(&vLoaded), 1);
    ASSERT_EQ(vLoaded.size(), 1u);
    EXPECT_TRUE(vLoaded[0]->GetModelSession() == pzRead);
    if (iAssembly != zOnly.pzComponent->GetElementId()) {
        EXPECT_TRUE(zReader.LookupCreatedComponent(iAssembly).IsNull());
    }
}

} // namespace
