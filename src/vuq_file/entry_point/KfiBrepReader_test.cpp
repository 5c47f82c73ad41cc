// The loader of B-rep comp reps: the header of the record-form sub file
// (version, tolerance lines, end line), the tolerances and the input
// version around a read, and new comp reps with body ids of their own.
#include "vuq_file/entry_point/KfiBrepReader.h"

#include "vuq_file/entry_point/BrepMemberTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzCases.h"
#include "testing/FuzzSeed.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_file/entry_point/RecordReaderTestSupport.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

using mox::KfiBrepReader;
using mox::KxmCompRepPtr;

const char TOLERANCES[] = "     1.00000E-01     2.00000E-01     3.00000E-01     4.00000E-01\n"
                          "     5.00000E-01     6.00000E-01     7.00000E-01     8.00000E-01\n"
                          "     9.00000E-01     1.00000E+00     1.10000E+00     1.20000E+00\n"
                          "     1.30000E+00     1.40000E+00     1.50000E+00     1.60000E+00\n";

std::string WithCrLf(const std::string& str)
{
    std::string strOut;
    for (char c : str)
        strOut += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return strOut;
}

class KfiBrepReaderTest : public brmtest::BrepMemberFixture {
protected:
    std::array<double, 16> Tolerances() const
    {
        std::array<double, 16> ad{};
        for (int i = 0; i < 16; ++i)
            ax_GetModelTolerance(m_pzModel, i, &ad[i]);
        return ad;
    }
};

// Each header: read whole or refused with its message; the tolerances
// change only for four lines of four numbers after a count of 4.
TEST_F(KfiBrepReaderTest, TheHeaderIsReadOrRefusedWithItsMessage)
{
    const std::string strGood = std::string(" QOXBREP   3   2   0   0       4\n") + TOLERANCES + "  99\n";
    struct Case {
        const char* acName;
        std::string strText;
        const char* acError; // null: read
        bool bTolerancesSet;
    };
    const Case azCases[] = {
        {"as written", strGood, nullptr, true},
        {"windows line ends", WithCrLf(strGood), nullptr, true},
        {"six further lines", std::string(" QOXBREP   3   1   0   0       6\n") + TOLERANCES + "a\nb\n  99\n", nullptr,
         false},
        {"a line of three numbers", " QOXBREP   3   2   0   0       4\n 1 2 3\n 5 6 7 8\n 9 10 11 12\n 13 14 15 16\n  99\n",
         nullptr, false},
        {"no further lines", " QOXBREP   3   2   0   0       0\n  99\n", nullptr, false},
        {"ends after the tolerances", std::string(" QOXBREP   3   2   0   0       4\n") + TOLERANCES,
         "Unexpected EOF.", true},
        {"ends inside the tolerances", " QOXBREP   3   2   0   0       4\n 1 2 3 4\n", "Unexpected EOF.", false},
        {"empty", "", "Unexpected EOF.", false},
        {"not a version line", " QOXBODY   3   2   0   0       4\n", "nRead == 5", false},
        {"a short version line", " QOXBREP   3   2\n", "nRead == 5", false},
        {"an end line without number", std::string(" QOXBREP   3   2   0   0       4\n") + TOLERANCES + "end\n",
         "nRead == 1", true},
        {"another end number", std::string(" QOXBREP   3   2   0   0       4\n") + TOLERANCES + "  98\n",
         "nValue == 99", true},
    };
    for (const Case& z : azCases) {
        SCOPED_TRACE(z.acName);
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, i, 0.0));
        QrvWriteFuzzSeed("brep_member", brmtest::SeedName(std::string("header_") + z.acName), uint8_t{0}, z.strText.data(),
                         z.strText.size());
        readtest::MemoryFile zFile(z.strText);
        int32_t aiVersion[4] = {0, 0, 0, 0};
        QrvErrorLogScope zLog;
        bool bThrown = false;
        try {
            KfiBrepReader::ReadBrepHeader(zFile.File(), aiVersion);
        } catch (KxuException&) {
            bThrown = true;
        }
        EXPECT_EQ(z.acError != nullptr, bThrown);
        if (z.acError != nullptr)
            EXPECT_TRUE(QrvErrorLogScope::HasExact(nullptr, z.acError)) << readtest::ErrorText();
        else
            EXPECT_EQ(3, aiVersion[0]);
        const std::array<double, 16> ad = Tolerances();
        EXPECT_EQ(z.bTolerancesSet ? 1.6 : 0.0, ad[15]);
        EXPECT_EQ(z.bTolerancesSet ? 0.2 : 0.0, ad[1]);
    }
}

// A read keeps the model's tolerances unless the tolerances read are to
// be kept, and gives the input version back either way; no file is a
// failure.
TEST_F(KfiBrepReaderTest, AReadKeepsTheModelTolerancesUnlessAskedAndRestoresTheInputVersion)
{
    _AX_BODY* pzCube = NewCubeBody();
    const std::string strPath = m_zDir.File("cube.qox_brep");
    vuq::KfiXmlWriterBrep::WriteQox3Brep(CompRepOf(pzCube), strPath, KutVersionInfo(3, 2, 0, 0));
    std::string strText = QrvTestDir::Read(strPath);
    strText.replace(strText.find("\n") + 1, 4 * 65, TOLERANCES);
    QrvTestDir::WriteAll(strPath, strText);

    for (bool bKeep : {false, true}) {
        SCOPED_TRACE(bKeep);
        ASSERT_EQ(0, ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0));
        const std::array<double, 16> adBefore = Tolerances();
        _AX_BODY* pzBody = NewRecordBody();
        QrvErrorLogScope zLog;
        try {
            KfiBrepReader::ReadQoxBody(CompRepOf(pzBody), std::fopen(strPath.c_str(), "r"), bKeep);
        } catch (KxuException&) {
            ADD_FAILURE() << readtest::ErrorText();
        }
        EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        const std::array<double, 16> adAfter = Tolerances();
        EXPECT_EQ(bKeep ? 1.6 : adBefore[15], adAfter[15]);
        EXPECT_EQ(bKeep ? 0.2 : adBefore[1], adAfter[1]);
        int32_t ai[4] = {0, 0, 0, 0};
        ax_GetModelInputNutFileVer(m_pzModel, &ai[0], &ai[1], &ai[2], &ai[3]);
        EXPECT_EQ(2, ai[0]);
        EXPECT_EQ(7, ai[1]);
    }
    QrvErrorLogScope zLog;
    EXPECT_THROW(KfiBrepReader::ReadQoxBody(CompRepOf(pzCube), nullptr, false), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::HasExact(nullptr, "Failed to open file.")) << readtest::ErrorText();
}

// The B-reps of one document get consecutive body ids above the largest
// id of the model read into.
TEST_F(KfiBrepReaderTest, NewBrepsTakeBodyIdsAboveTheModelsLargest)
{
    NewRichModel();
    std::string strDir;
    WriteDocument(m_pzSession, KutVersionInfo(3, 2, 0, 0), &strDir);
    const mox::KxmModelSessionPtr pzSecond = EnterNewModel();
    ReadDocument(pzSecond, strDir);
    std::vector<int32_t> vIds;
    for (const KxmCompRepPtr& pzRep : BrepsOf(pzSecond))
        vIds.push_back(axtest::BrepIdOf(reinterpret_cast<AX_ELEMENT*>(vuq::KelElementCast::GetQox2Body(pzRep))));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), vIds);
}

// A cube read back gives its comp rep, its volume and its attribute as
// they were written: no shortest-curve length that the body took on
// creation, no volume name from the record's unused name line (from 3.1),
// the attribute's id; so the document written again is the same, also
// before 3.1, where no layer is written.
TEST_F(KfiBrepReaderTest, ACubeReadBackWritesTheSameDocumentAgain)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    const KxmCompRepPtr pzRep = CompRepOf(m_pzCube);
    // The units a body read takes from the model it is read into.
    ASSERT_EQ(0, ax_SetBodyOrgUnit(m_pzCube, 1.0));
    ASSERT_EQ(0, ax_SetBodyWeightUnit(m_pzCube, 1.0));
    ObjectOf<mox::KxmBrepVolume>(m_zCube.vVolume[0])->SetTextProperty("$Name", "solid");
    const mox::KxmAttributePtr pzAttribute = pzRep->CreateAttribute();
    pzAttribute->SetAttributeType(1000);
    pzAttribute->InsertElementProperty("$Target", mox::KxmElementPtr(ObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[5])));
    double dFirstLength = 0.0;
    ASSERT_FALSE(pzRep->GetFloatingPointProperty("$MinCurveLen", &dFirstLength));
    // The body takes it unnumbered (-1); it is given an id as the kernel's
    // own creation does.
    ASSERT_EQ(0, ax_setidx(vuq::KelElementCast::GetQox2Attribute(pzAttribute), 1));
    const int32_t iAttributeId = pzAttribute->GetElementId();
    ASSERT_EQ(1, iAttributeId);

    for (const KutVersionInfo& zVersion :
         {KutVersionInfo(3, 0, 0, 0), KutVersionInfo(3, 1, 0, 0), KutVersionInfo(3, 2, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        std::string strDir;
        const brmtest::Files mapFirst = WriteDocument(m_pzSession, zVersion, &strDir);
        const mox::KxmModelSessionPtr pzSecond = EnterNewModel();
        QrvErrorLogScope zLog;
        ReadDocument(pzSecond, strDir);
        const std::vector<KxmCompRepPtr> vpzRead = BrepsOf(pzSecond);
        ASSERT_EQ(1u, vpzRead.size());
        const KxmCompRepPtr pzRead = vpzRead.front();
        double dLength = 0.0;
        EXPECT_FALSE(pzRead->GetFloatingPointProperty("$MinCurveLen", &dLength)) << dLength;
        const auto vpzVolumes = pzRead->GetCompRepScope()->GetVolumeList().CollectMembers();
        ASSERT_EQ(1u, vpzVolumes.size());
        std::string strName;
        EXPECT_TRUE(vpzVolumes.front()->GetTextProperty("$Name", &strName));
        EXPECT_EQ("solid", strName);
        ASSERT_FALSE(pzRead->GetFirstAttribute().IsNull());
        EXPECT_EQ(iAttributeId, pzRead->GetFirstAttribute()->GetElementId());

        const brmtest::Files mapSecond = WriteDocument(pzSecond, zVersion);
        ASSERT_EQ(1u, mapSecond.count("data.xml"));
        EXPECT_EQ(brmtest::WithoutPersistIds(brmtest::FirstRepOf(mapFirst.at("data.xml"))),
                  brmtest::WithoutPersistIds(brmtest::FirstRepOf(mapSecond.at("data.xml"))));
        ax_SetModel(m_pzModel);
    }
}

// From 3.1 the record's name line of a volume is a placeholder: a volume
// without a name reads back without one.
TEST_F(KfiBrepReaderTest, AVolumeWithoutANameReadsBackWithoutOne)
{
    m_pzCube = NewCubeBody();
    ShowInModel(m_pzCube);
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 1, 0, 0), KutVersionInfo(3, 2, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        std::string strDir;
        WriteDocument(m_pzSession, zVersion, &strDir);
        const mox::KxmModelSessionPtr pzSecond = EnterNewModel();
        QrvErrorLogScope zLog;
        ReadDocument(pzSecond, strDir);
        const std::vector<KxmCompRepPtr> vpzRead = BrepsOf(pzSecond);
        ASSERT_EQ(1u, vpzRead.size());
        const auto vpzVolumes = vpzRead.front()->GetCompRepScope()->GetVolumeList().CollectMembers();
        ASSERT_EQ(1u, vpzVolumes.size());
        std::string strName;
        EXPECT_FALSE(vpzVolumes.front()->GetTextProperty("$Name", &strName)) << strName;
        ax_SetModel(m_pzModel);
    }
}

// The inputs kept for the B-rep member fuzz target: a record-form sub file
// (choice byte 0) read into a new comp rep is refused, and whatever the
// refused read had built is freed with the comp rep.
TEST_F(KfiBrepReaderTest, EachKeptSubFileInputIsRefused)
{
    if (!QrvFuzzCasesAvailable())
        GTEST_SKIP() << "QRV_TEST_SOURCE_DIR is not set";
    const std::vector<QrvFuzzCase> vCases = QrvFuzzCases("brep_member");
    ASSERT_FALSE(vCases.empty());
    for (const QrvFuzzCase& zCase : vCases) {
        SCOPED_TRACE(zCase.strFile);
        ASSERT_EQ("refused", zCase.strExpected);
        ASSERT_FALSE(zCase.strBytes.empty());
        ASSERT_EQ(0, zCase.strBytes[0]);
        std::string strBytes = zCase.strBytes.substr(1);
        std::FILE* pzFile = fmemopen(&strBytes[0], strBytes.size(), "r");
        ASSERT_NE(nullptr, pzFile);
        QrvErrorLogScope zLog;
        const KxmCompRepPtr pzBrep = vuq::KelCompRepImpl::CreateBrep(0);
        EXPECT_THROW(KfiBrepReader::ReadQoxBody(pzBrep, pzFile, false), KxuException);
    }
}

} // namespace
