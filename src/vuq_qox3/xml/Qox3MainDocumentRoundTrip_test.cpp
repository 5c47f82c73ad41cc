// A main document with a head (colours, hatching patterns, attached files),
// components with comp reps and occurrence trees, and the model component:
// written, read back through the handler stack and written again.
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelQox3MvqReader.h"
#include "vuq_qox3/xml/KelQox3MvqWriter.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"
#include "vuq_qox3/xml/Qox3WriterTestSupport.h"

#include "file-package/QvFilePackageExtractor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace mox;
using namespace qox3test;

// Checks that a document written, read into a fresh session and written again comes out the same,
// once as loose files in a directory and once as members of one package. HeadedModel builds the
// source session, and Write and WritePackage turn a session into output. Both outputs become maps
// from name to bytes, compared after WithoutPersistIds has masked the random ids. Searches for
// fixed texts in the first output make sure that the parts of interest were written at all.
const double PI = 3.141592653589793;

// Components are made in the order the writer puts them (parts before the
// assemblies that show them), so that a read gives them the same ids.
struct HeadedModel {
    KxmModelSessionPtr pzSession;

    // Fills the head before the components, because these refer to it: the bolt takes the blue
    // colour and the plate the cross pattern as property values. Each tree is complete before a
    // parent shows it.
    HeadedModel()
    {
        pzSession = QrvNewMoxSession();
        const KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
        KxmMaterialColor* pzRed = pzSession->GetMaterialColorInstanceForRGB(1, 0, 0);
        KxmMaterialColor* pzBlue = pzSession->GetMaterialColorInstanceForRGBA(0, 0, 1, 0.5);
        KxmHatchingPatternContainer& zPatterns = pzModel->ModifyHatchingPatternContainer();
        // The name holds markup characters, so it survives only if the writer escapes them and the
        // reader undoes that.
        const KxmHatchingPatternPtr pzCross = zPatterns.CreatePattern("Cross & <45>");
        pzCross->AddSubpattern(PI / 4, 2.5, 0, pzRed);
        pzCross->AddSolidLine(0, 0.5);
        pzCross->AddDashLine(0, 1, 2, std::vector<KxmHatchingStroke>{{1, 0.5}, {0.25, 0.125}});
        // A null colour beside the red one of the first subpattern: the file must tell "no colour"
        // from a colour.
        pzCross->AddSubpattern(-PI / 2, 4, 0.25, nullptr);
        pzCross->AddSolidLine(1, 0);
        // An XML parser turns a literal carriage return into a line feed or, in an attribute, a
        // space. The name comes back unchanged only if the writer puts the character in some coded
        // form.
        const KxmHatchingPatternPtr pzDots = zPatterns.CreatePattern("Dots\r");
        pzDots->AddSubpattern(0, 1, 0, pzBlue);
        // 0.1 and 0.9 have no exact binary form, unlike the strokes of the cross pattern, so the
        // text written for them must read back to numbers that are written the same way again.
        pzDots->AddDashLine(0, 0, 1, std::vector<KxmHatchingStroke>{{0.1, 0.9}});
        for (const char* acId : {"notes.txt", "empty"}) {
            KxuMemFile zFile(4096, nullptr);
            const std::string strBytes = std::string(acId) == "empty" ? std::string() : std::string("hello\nworld");
            zFile.OnWrite(strBytes.data(), strBytes.size());
            // The write leaves the position behind the last byte; going back lets the content be
            // read from its start.
            zFile.OnSeek(0, KxuFile::FROM_BEGIN);
            pzSession->AddModelAttachedFile(acId, &zFile);
        }

        const KxmComponentPtr pzBolt = MakePart("Bolt");
        pzBolt->SetMaterialColorProperty("$Color", pzBlue);
        const KxmComponentPtr pzPlate = MakePart("Plate");
        pzPlate->SetProperty("$Hatch", KxmPropertyValue(pzCross));
        // A second, equal comp rep of the plate.
        const KxmCompRepPtr pzCoarse = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        pzPlate->GetComponentScope()->AddRepresentation(pzCoarse);
        // The relation between the two reps gives the writer something to put under RepRelations,
        // one of the texts the first test looks for.
        pzPlate->GetFirstCompRep()->AddEqualCompRep(pzCoarse);
        const KxmComponentPtr pzAssembly = MakePart("Assembly", KEL_COMPONENT_TYPE_ASSEMBLY);
        const KxmOccurrencePtr pzAssemblyRoot = pzAssembly->GetFirstOccTree()->GetRootOccurrence();
        pzAssemblyRoot->AddChildOccurrenceFromOccTree(pzBolt->GetFirstOccTree());
        // The bolt's tree is shown a second time, so the assembly has three children from two
        // parts, and the reader must keep two instances of one tree apart.
        pzAssemblyRoot->AddChildOccurrenceFromOccTree(pzBolt->GetFirstOccTree());
        pzAssemblyRoot->AddChildOccurrenceFromOccTree(pzPlate->GetFirstOccTree());

        // The model component comes with the session and already has a tree with a root, so
        // nothing is created for it here.
        const KxmComponentPtr pzTop = pzModel->GetModelComponentForVuqInternalUse();
        pzTop->SetTextProperty("$Name", "Top");
        pzTop->GetFirstOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzAssembly->GetFirstOccTree());
    }

    // Inside the struct this member hides the free MakePart of qox3test. It needs pzSession set,
    // and it adds the rep to the component's scope before the tree is made from it; callers get
    // the tree back through GetFirstOccTree.
    KxmComponentPtr MakePart(const char* acName, int32_t iType = KEL_COMPONENT_TYPE_PART)
    {
        const KxmComponentPtr pzComponent = pzSession->GetModel()->CreateComponent(iType);
        pzComponent->SetTextProperty("$Name", acName);
        const KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
        pzComponent->CreateOccTree(pzRep);
        return pzComponent;
    }
};

// The document and every sub file beside it, by name.
std::map<std::string, std::string> Write(const KxmModelSessionPtr& pzSession, const QrvTestDir& zDir)
{
    vuq::KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    zWriter.WriteQox3(pzSession, zDir.File("data.xml"));
    std::map<std::string, std::string> mapFiles;
    // Listing the directory finds the sub files without knowing their names, so the directory must
    // hold the output of one write only.
    for (const auto& zEntry : std::filesystem::directory_iterator(zDir.Path()))
        mapFiles[zEntry.path().filename().string()] = QrvTestDir::Read(zEntry.path().string());
    return mapFiles;
}

TEST(Qox3MainDocumentRoundTrip, WriteReadWriteGivesTheSameBytes)
{
    HeadedModel zFirst;
    QrvTestDir zFirstDir;
    QrvTestDir zSecondDir;
    ASSERT_TRUE(zFirstDir.Ok() && zSecondDir.Ok());
    const std::map<std::string, std::string> mapFirst = Write(zFirst.pzSession, zFirstDir);
    const std::string& strDocument = mapFirst.at("data.xml");
    // Two writes that both left a part out would still be equal, so the first document is searched
    // for each part.
    for (const char* acPart : {"<Colors>", "<HatchingPatterns>", "encode=\"true\"", "<AttachedFile id=\"notes.txt\"/>",
                               "<RepRelations>", "type=\"assem\"", "type=\"model\"", "base=\""})
        EXPECT_NE(strDocument.find(acPart), std::string::npos) << acPart;
    QrvWriteFuzzSeed("qox3_sax_reader", "round_trip_headed_main", 0, strDocument.data(), strDocument.size());

    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    KelQox3XmlReader zReader;
    QrvErrorLogScope zLog;
    zReader.ReadQox3(pzSession, zFirstDir.File("data.xml"));
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    const std::map<std::string, std::string> mapSecond = Write(pzSession, zSecondDir);
    // Equal sizes, together with every first name being found in the second map, mean that the
    // names are the same on both sides. The count check also keeps at() from throwing.
    ASSERT_EQ(mapSecond.size(), mapFirst.size());
    for (const auto& zEntry : mapFirst) {
        ASSERT_EQ(mapSecond.count(zEntry.first), 1u) << zEntry.first;
        EXPECT_EQ(WithoutPersistIds(mapSecond.at(zEntry.first)), WithoutPersistIds(zEntry.second)) << zEntry.first;
    }
}

// The members of a package, by id, every "$PersistId" value masked.
std::map<std::string, std::string> MembersOf(const std::string& strPath)
{
    std::map<std::string, std::string> mapMembers;
    QvFilePackageExtractor zExtractor(strPath.c_str());
    QvFilePackageExtractorOption zOption;
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // map, so a failure is recorded here and the function goes on.
    EXPECT_EQ(zExtractor.Open(&zOption), 0);
    for (size_t i = 0; i < zExtractor.GetFileInfoNum(); ++i) {
        const std::string strId = zExtractor.GetFileId(i);
        std::string strBytes(static_cast<size_t>(zExtractor.GetExtractedSize(strId.c_str())), '\0');
        // An empty member has nothing to extract and stays in the map as an empty string, so its
        // loss would still show in the comparison.
        if (!strBytes.empty()) {
            EXPECT_EQ(zExtractor.ExtractFileToBuffer(strId.c_str(), &strBytes[0], strBytes.size()), 0) << strId;
        }
        mapMembers[strId] = WithoutPersistIds(strBytes);
    }
    return mapMembers;
}

void WritePackage(const KxmModelSessionPtr& pzSession, const std::string& strPath)
{
    const KutVersionInfo zVersion(3, 4, 0, 0);
    vuq::KelQox3XmlWriter zXmlWriter(zVersion);
    vuq::KelQox3MvqWriter zWriter;
    // The package writer is given the address of the XML writer, which is declared before it and
    // so outlives it.
    zWriter.RegisterXmlWriterForQox(&zXmlWriter);
    vuq::st_ModelQox3XmlWriterDriver zDriver(pzSession);
    zWriter.WriteMvq(&zDriver, strPath, vuq::KelQox3MvqWriter::GetMvqVersionFromQoxVersion(zVersion), false);
}

TEST(Qox3MainDocumentRoundTrip, PackageWriteReadWriteGivesTheSameMembers)
{
    // The attached files come back from package members, not loose files.
    HeadedModel zFirst;
    // One directory is enough here, as each package is a single file with a name of its own.
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    WritePackage(zFirst.pzSession, zDir.File("first.mvq"));
    const std::map<std::string, std::string> mapFirst = MembersOf(zDir.File("first.mvq"));
    ASSERT_EQ(mapFirst.count("AttachedFile_Model_notes.txt"), 1u);
    EXPECT_EQ(mapFirst.at("AttachedFile_Model_notes.txt"), "hello\nworld");

    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    KelQox3XmlReader zXmlReader;
    zXmlReader.SetDefaultCompRepReader(KelCompRepReader::CreateDefaultCompRepReader(&zXmlReader));
    vuq::KelQox3MvqReader zReader;
    QrvErrorLogScope zLog;
    try {
        zReader.ReadMvq(pzSession, zDir.File("first.mvq"), &zXmlReader);
    } catch (const KxuException&) {
        // Catching the exception puts the error stack into the failure message; FAIL then leaves
        // the test, so nothing is compared after a broken read.
        FAIL() << ErrorStackText();
    }
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    // The reader must register an attached file even when it has no bytes.
    EXPECT_TRUE(pzSession->IsAttachedFileId("empty"));
    WritePackage(pzSession, zDir.File("second.mvq"));
    // The maps can be compared directly, since MembersOf has already masked the ids in both.
    EXPECT_EQ(MembersOf(zDir.File("second.mvq")), mapFirst);
}

} // namespace
