// B-rep comp reps written as neutral format 3 and read back: packages and
// documents that read back to the same model and give the same bytes when
// written again, the record-form sub file, and the "Elems" index.
#include "vuq_file/entry_point/KfiXmlWriterBrep.h"

#include "vuq_file/entry_point/BrepMemberTestSupport.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>

namespace {

using brmtest::Files;
using mox::KxmCompRepPtr;

const KutVersionInfo V32(3, 2, 0, 0);

class KfiXmlWriterBrepTest : public brmtest::BrepMemberFixture {
protected:
    // Runs fn; a failure shows the error stack.
    template <class F>
    static void Expect(F&& fn)
    {
        try {
            fn();
        } catch (KxuException& e) {
            ADD_FAILURE() << e.GetMessage() << readtest::ErrorText();
        }
    }
};

// The model read from a package is the model written: the same record
// text of every body, the element properties, the attribute's reference
// and the alias on the same elements; and the read model writes the same
// bytes as a model read from its own document.
TEST_F(KfiXmlWriterBrepTest, APackageReadsBackAndWritesTheSameBytesAgain)
{
    NewRichModel();
    // The units a body read takes from the model it is read into.
    for (const KxmCompRepPtr& pzRep : BrepsOf(m_pzSession)) {
        ASSERT_EQ(0, ax_SetBodyOrgUnit(vuq::KelElementCast::GetQox2Body(pzRep), 1.0));
        ASSERT_EQ(0, ax_SetBodyWeightUnit(vuq::KelElementCast::GetQox2Body(pzRep), 1.0));
    }
    QrvErrorLogScope zLog;
    const Files mapFirst = WriteDocument(m_pzSession, V32);
    const std::string strPackage = WritePackage(m_pzSession, V32);

    const mox::KxmModelSessionPtr pzSecond = EnterNewModel();
    Expect([&] { ReadPackage(pzSecond, strPackage); });
    std::string strSecondDir;
    const Files mapSecond = WriteDocument(pzSecond, V32, &strSecondDir);
    const std::vector<KxmCompRepPtr> vpzFirst = BrepsOf(m_pzSession);
    const std::vector<KxmCompRepPtr> vpzSecond = BrepsOf(pzSecond);
    ASSERT_EQ(3u, vpzSecond.size());

    // Every body's records: geometry and topology.
    for (size_t i = 0; i < vpzFirst.size(); ++i) {
        const std::string strFirst = vuq::KelXmlWriterCompRep::MakeSubFleNameForCompRep(vpzFirst[i], "data", ".qox_brep");
        const std::string strSecond = vuq::KelXmlWriterCompRep::MakeSubFleNameForCompRep(vpzSecond[i], "data", ".qox_brep");
        ASSERT_EQ(1u, mapFirst.count(strFirst));
        ASSERT_EQ(1u, mapSecond.count(strSecond));
        EXPECT_EQ(brmtest::WithoutBodyInfo(mapFirst.at(strFirst)), brmtest::WithoutBodyInfo(mapSecond.at(strSecond)))
            << strFirst;
        QrvWriteFuzzSeed("brep_member", "sub_file_" + std::to_string(i), uint8_t{0}, mapFirst.at(strFirst).data(),
                         mapFirst.at(strFirst).size());
    }
    QrvWriteFuzzSeed("brep_member", "document", uint8_t{1}, mapFirst.at("data.xml").data(),
                     mapFirst.at("data.xml").size());

    // The cube's elements by their record ids.
    const KxmCompRepPtr pzCube = vpzSecond.front();
    std::string strText;
    ASSERT_TRUE(pzCube->GetTextProperty("$Name", &strText));
    EXPECT_EQ("cube rep", strText);
    _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzCube);
    ASSERT_NE(nullptr, pzBody);
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    auto find = [](char cType, int32_t iId) {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_SearchElementById(0, cType, iId, &p)) << int(cType) << " " << iId;
        return p;
    };
    EXPECT_TRUE(ObjectOf<mox::KxmBrepVertex>(find(AX_TYPE_VERTEX, 1))->GetTextProperty("$Name", &strText));
    EXPECT_EQ("corner & <one>", strText);
    // Layers travel with the topology in 3.2 and are back on the geometry.
    int32_t iLayer = 0;
    const auto pzVertex2 = ObjectOf<mox::KxmBrepVertex>(find(AX_TYPE_VERTEX, 2));
    EXPECT_TRUE(pzVertex2->GetPoint()->GetIntegerProperty("$Layer", &iLayer));
    EXPECT_EQ(7, iLayer);
    EXPECT_FALSE(pzVertex2->GetIntegerProperty("$Layer", &iLayer));
    EXPECT_TRUE(ObjectOf<mox::KxmBrepEdge>(find(AX_TYPE_EDGE, 3))->GetCurve()->GetTextProperty("$LayerText", &strText));
    EXPECT_EQ("wires", strText);
    int32_t iWeight = 0;
    EXPECT_TRUE(ObjectOf<mox::KxmBrepEdge>(find(AX_TYPE_EDGE, 5))->GetIntegerProperty("$Weight", &iWeight));
    EXPECT_EQ(12, iWeight);
    EXPECT_TRUE(ObjectOf<mox::KxmBrepFace>(find(AX_TYPE_FACE, 2))->GetTextProperty("$Name", &strText));
    EXPECT_EQ("top face", strText);
    // The attribute still names edge 6, the alias face 4.
    const mox::KxmAttributePtr pzAttribute = pzCube->GetFirstAttribute();
    ASSERT_FALSE(pzAttribute.IsNull());
    EXPECT_EQ(1000, pzAttribute->GetAttributeType());
    int32_t nTargets = 0;
    std::vector<mox::KxmElementPtr> vpzTarget;
    ASSERT_TRUE(pzAttribute->GetElementPropertyAsElement("$Target", &nTargets, &vpzTarget));
    ASSERT_EQ(1u, vpzTarget.size());
    EXPECT_EQ(find(AX_TYPE_EDGE, 6), reinterpret_cast<AX_ELEMENT*>(vpzTarget[0].GetObjectHeader()));
    const mox::KxmSmartPtr<mox::KxmElementAlias> pzAlias = pzCube->OnGetChildScope()->LookupElementAliasById(3);
    ASSERT_FALSE(pzAlias.IsNull());
    EXPECT_EQ(find(AX_TYPE_FACE, 4), reinterpret_cast<AX_ELEMENT*>(pzAlias->GetLinkedElement().GetObjectHeader()));

    // The read model writes the document it was read from.
    EXPECT_EQ(brmtest::WithoutPersistIds(mapFirst.at("data.xml")),
              brmtest::WithoutPersistIds(mapSecond.at("data.xml")));

    // Read and written again: the same bytes.
    const mox::KxmModelSessionPtr pzThird = EnterNewModel();
    Expect([&] { ReadDocument(pzThird, strSecondDir); });
    const Files mapThird = WriteDocument(pzThird, V32);
    ASSERT_EQ(mapSecond.size(), mapThird.size());
    for (const auto& z : mapSecond) {
        ASSERT_EQ(1u, mapThird.count(z.first)) << z.first;
        EXPECT_EQ(brmtest::WithoutPersistIds(z.second), brmtest::WithoutPersistIds(mapThird.at(z.first))) << z.first;
    }
}

} // namespace

namespace {

struct OutputState {
    int iReserveOrgUnit = -1;
    int iWriteAttribute = -1;
    int32_t ai[4] = {0, 0, 0, 0};
    bool operator==(const OutputState& o) const
    {
        return iReserveOrgUnit == o.iReserveOrgUnit && iWriteAttribute == o.iWriteAttribute &&
               std::equal(ai, ai + 4, o.ai);
    }
};

OutputState StateOf(_AX_MODEL* pzModel)
{
    OutputState z;
    ax_GetSwitch(AX_SW_RESERVE_ORG_UNIT, &z.iReserveOrgUnit);
    ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &z.iWriteAttribute);
    ax_GetModelOutputNutFileVer(pzModel, &z.ai[0], &z.ai[1], &z.ai[2], &z.ai[3]);
    return z;
}

// The header of the record form: the version in 4 columns each, the count
// of tolerance lines, the 16 tolerances four to a line of 64 characters,
// "  99"; the body records follow without their attribute group, and the
// switches and output version are as they were.
TEST_F(KfiXmlWriterBrepTest, TheRecordFormHasItsHeaderAndLeavesSwitchesAndVersionAsTheyWere)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 15, 123.456));
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    ax_SwitchWriteAttribute(1);
    const OutputState zBefore = StateOf(m_pzModel);
    const std::string strSubFile = brmtest::SubFileOf(WriteDocument(m_pzSession, V32));
    EXPECT_TRUE(zBefore == StateOf(m_pzModel));
    const std::vector<std::string> vLines = rectest::Lines(strSubFile);
    ASSERT_GT(vLines.size(), 6u);
    EXPECT_EQ(" QOXBREP   3   2   0   0       4", vLines[0]);
    EXPECT_EQ("     1.00000E-02     1.00000E-12     1.00000E-03     1.00000E+00", vLines[1]);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(64u, vLines[i].size()) << vLines[i];
    EXPECT_EQ("     0.00000E+00     0.00000E+00     0.00000E+00     1.23456E+02", vLines[4]);
    EXPECT_EQ("  99", vLines[5]);
    EXPECT_EQ("     104", vLines[6]);
}

// A write that fails half way through the body records throws, leaves no
// sub file, and the switches and output version are as they were.
TEST_F(KfiXmlWriterBrepTest, AFailedRecordWriteRestoresSwitchesAndVersionAndLeavesNoFile)
{
    m_pzCube = NewCubeBody();
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    ax_SwitchWriteAttribute(1);
    const OutputState zBefore = StateOf(m_pzModel);
    const std::string strPath = m_zDir.File("cube.qox_brep");
    // Room for the header and the body's first block only.
    struct rlimit zLimit {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &zLimit));
    const struct rlimit zSmall = {700, zLimit.rlim_max};
    void (*pfSaved)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &zSmall));
    bool bThrown = false;
    try {
        vuq::KfiXmlWriterBrep::WriteQox3Brep(CompRepOf(m_pzCube), strPath, V32);
    } catch (KxuException&) {
        bThrown = true;
    }
    setrlimit(RLIMIT_FSIZE, &zLimit);
    std::signal(SIGXFSZ, pfSaved);
    EXPECT_TRUE(bThrown);
    EXPECT_TRUE(zBefore == StateOf(m_pzModel));
    EXPECT_FALSE(std::filesystem::exists(strPath));

    // Nor does a path that cannot be opened leave anything changed.
    EXPECT_THROW(vuq::KfiXmlWriterBrep::WriteQox3Brep(CompRepOf(m_pzCube), m_zDir.File("no/such/dir.qox_brep"), V32),
                 KxuException);
    EXPECT_TRUE(zBefore == StateOf(m_pzModel));
}

// The temporary-file writer keeps the comp rep's own properties out of
// the element (they stay with the comp rep while it is unloaded).
TEST_F(KfiXmlWriterBrepTest, TheTemporaryFileWriterWritesNoPropertiesOfTheCompRep)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    CompRepOf(m_pzCube)->SetTextProperty("$Name", "cube rep");
    const std::string strPackageRep = brmtest::FirstRepOf(WriteDocument(m_pzSession, V32).at("data.xml"));
    EXPECT_NE(std::string::npos, strPackageRep.find("cube rep"));

    const std::string strDirectory = m_zDir.File("temporary");
    std::filesystem::create_directories(strDirectory);
    vuq::KelQox3XmlWriter zWriter(V32);
    zWriter.RegisterCompRepWriter(
        "brep", vuq::KelElementPtr<vuq::KelXmlWriterCompRep>(vuq::KfiXmlWriterBrep::GetInstanceForTemporaryFile().Get()));
    zWriter.WriteQox3(m_pzSession, strDirectory + "/data.xml");
    const std::string strTemporaryRep =
        brmtest::FirstRepOf(QrvTestDir::Read(strDirectory + "/data.xml"));
    EXPECT_EQ(0u, strTemporaryRep.find("<Rep id=\"r1\" type=\"brep\" file=\"datac1r1.qox_brep\">\n<Elems>\n"))
        << strTemporaryRep;
    EXPECT_EQ(std::string::npos, strTemporaryRep.find("cube rep"));
    EXPECT_TRUE(vuq::KfiXmlWriterBrep::GetInstanceForTemporaryFile()->IsTemporaryFileWriter());
    EXPECT_FALSE(vuq::KfiXmlWriterBrep::GetInstance()->IsTemporaryFileWriter());
}

// Only B-rep comp reps are written here.
TEST_F(KfiXmlWriterBrepTest, APolygonCompRepIsRefused)
{
    const KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(Family());
    pzRep->SetCompRepTypeName("PolygonRep");
    vuq::KelQox3XmlWriter zWriter(V32);
    QrvErrorLogScope zLog;
    EXPECT_THROW(vuq::KfiXmlWriterBrep::GetInstance()->WriteCompRep(&zWriter, pzRep), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "pBrep->GetCompRepType() == KxmCompRep::BREP_TYPE"))
        << readtest::ErrorText();
}

} // namespace

namespace {

// From 3.3 the sub file is an object archive and the element holds the
// comp rep's properties only; the B-rep reads back with the same elements
// and properties as from the record form.
TEST_F(KfiXmlWriterBrepTest, TheArchiveFormReadsBackTheSameBrepAsTheRecordForm)
{
    NewRichModel();
    const KutVersionInfo V34(3, 4, 0, 0);
    std::string strDir;
    const Files mapFiles = WriteDocument(m_pzSession, V34, &strDir);
    const std::string strRep = brmtest::FirstRepOf(mapFiles.at("data.xml"));
    EXPECT_EQ(std::string::npos, strRep.find("<Elems>")) << strRep;
    EXPECT_EQ(std::string::npos, strRep.find("<Attrs>")) << strRep;
    EXPECT_NE(std::string::npos, strRep.find("cube rep")) << strRep;
    QrvWriteFuzzSeed("brep_member", "document_archive", uint8_t{1}, mapFiles.at("data.xml").data(),
                     mapFiles.at("data.xml").size());

    const mox::KxmModelSessionPtr pzSecond = EnterNewModel();
    QrvErrorLogScope zLog;
    Expect([&] { ReadDocument(pzSecond, strDir); });
    const std::vector<KxmCompRepPtr> vpzRead = BrepsOf(pzSecond);
    ASSERT_EQ(3u, vpzRead.size());
    const KxmCompRepPtr pzCube = vpzRead.front();
    _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzCube);
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    AX_ELEMENT* pzVertex = nullptr;
    ASSERT_EQ(0, ax_SearchElementById(0, AX_TYPE_VERTEX, 1, &pzVertex));
    std::string strText;
    EXPECT_TRUE(ObjectOf<mox::KxmBrepVertex>(pzVertex)->GetTextProperty("$Name", &strText));
    EXPECT_EQ("corner & <one>", strText);
    ASSERT_FALSE(pzCube->GetFirstAttribute().IsNull());
    // Written again as the record form, it is the record form of the first.
    const Files mapRecord = WriteDocument(pzSecond, V32);
    const Files mapFirstRecord = WriteDocument(m_pzSession, V32);
    EXPECT_EQ(brmtest::WithoutBodyInfo(brmtest::SubFileOf(mapFirstRecord)),
              brmtest::WithoutBodyInfo(brmtest::SubFileOf(mapRecord)));
}

} // namespace

namespace {

// A package written, read into a new model and written again is the
// package first written, member by member, and so is every package
// written from a read of the last; a write leaves the model as it was,
// also for a write of the other form in between. Both forms of the B-rep
// member, on the rich model, where the cube's volume has no name and the
// patches' volumes have theirs. A read settles geometry flags left unset
// (the curves' planarity, say), so the model first written is itself one
// read from the record form.
TEST_F(KfiXmlWriterBrepTest, APackageWrittenFromItsReadModelHasTheSameMembers)
{
    const KutVersionInfo V34(3, 4, 0, 0);
    NewRichModel();
    // The units a body read takes from the model it is read into.
    for (const KxmCompRepPtr& pzRep : BrepsOf(m_pzSession)) {
        ASSERT_EQ(0, ax_SetBodyOrgUnit(vuq::KelElementCast::GetQox2Body(pzRep), 1.0));
        ASSERT_EQ(0, ax_SetBodyWeightUnit(vuq::KelElementCast::GetQox2Body(pzRep), 1.0));
    }
    QrvErrorLogScope zLog;
    auto expectSame = [](const Files& mapExpected, const Files& mapActual) {
        ASSERT_EQ(mapExpected.size(), mapActual.size());
        for (const auto& z : mapExpected) {
            ASSERT_EQ(1u, mapActual.count(z.first)) << z.first;
            EXPECT_EQ("", brmtest::FirstDifference(brmtest::WithoutPersistIds(z.second),
                                                   brmtest::WithoutPersistIds(mapActual.at(z.first))))
                << z.first;
        }
    };
    const Files mapArchive = brmtest::PackageMembers(WritePackage(m_pzSession, V34));
    WritePackage(m_pzSession, V32);
    expectSame(mapArchive, brmtest::PackageMembers(WritePackage(m_pzSession, V34)));

    const mox::KxmModelSessionPtr pzFirst = EnterNewModel();
    Expect([&] { ReadPackage(pzFirst, WritePackage(m_pzSession, V32)); });
    for (const KutVersionInfo& zVersion : {V32, V34}) {
        SCOPED_TRACE(zVersion.ToString());
        std::string strPackage = WritePackage(pzFirst, zVersion);
        const Files mapFirst = brmtest::PackageMembers(strPackage);
        ASSERT_EQ(4u, mapFirst.size());
        for (int iRound = 1; iRound <= 2; ++iRound) {
            SCOPED_TRACE(iRound);
            const mox::KxmModelSessionPtr pzRead = EnterNewModel();
            Expect([&] { ReadPackage(pzRead, strPackage); });
            strPackage = WritePackage(pzRead, zVersion);
            expectSame(mapFirst, brmtest::PackageMembers(strPackage));
        }
    }
    EXPECT_EQ(0, zLog.Count()) << readtest::ErrorText();
}

} // namespace
