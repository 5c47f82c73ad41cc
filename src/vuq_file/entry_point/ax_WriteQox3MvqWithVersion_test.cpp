/*
 * Tests the package write by looking at the result from three sides: the header at the start of
 * the file, the attributes and members of the package, and a full read into a second model. The
 * fixture gives the model an accepted product id, so a test starts from a model that can be
 * written and changes only what it wants to see fail or differ. Refused calls are checked by
 * return code 99 together with the error text in the log scope, which shows at which step the call
 * stopped.
 */
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"
#include "vuq_file/entry_point/ax_Qox3IOOption.h"
#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"
#include "vuq_qox3/xml/KelQox3MvqReader.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <gtest/gtest.h>

#include <filesystem>

using mox::KxmSmartPtr;

namespace {

// The base SetUp runs first because m_pzModel is used right after it. The directory and the
// product id are asserted here, so a test body does not start without them.
class WriteQox3MvqTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
    }
    QrvTestDir m_zDir;
};

int32_t PackageVersionOf(const std::string& strPath)
{
    int32_t iVersion = 0;
    // 80 characters is the same header length that st_rednut2 reads before it asks IsMvqHeader.
    // The return value is not used: the tests compare the version number alone.
    vuq::KelQox3MvqReader::IsMvqHeader(QrvTestDir::Read(strPath).substr(0, 80).c_str(), &iVersion);
    return iVersion;
}

// The comp reps carry the model values, and the model its input/output
// option, before the package is written.
TEST_F(WriteQox3MvqTest, AModelIsWrittenAsAPackageWithItsOptionalAttributes)
{
    // 25.4 differs from the weight unit of 1.0, so the value found on the part's rep further down
    // can be told apart from it.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    ASSERT_EQ(0, ax_SetModelWeightUnit(m_pzModel, 1.0));
    const cfrtest::AssemblyModel z(m_pzSession);
    m_pzSession->GetModel()->GetModelComponentForVuqInternalUse()->GetFirstOccTree()->GetRootOccurrence()
        ->AddChildOccurrenceFromOccTree(z.zAssembly.pzTree);
    const std::string strFile = m_zDir.File("out.qox");
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strFile.c_str(), KutVersionInfo(3, 4, 0, 0)))
        << cfrtest::ErrorStackText();
    EXPECT_EQ(2, PackageVersionOf(strFile));
    const cfrtest::PackageContents zContents = cfrtest::ContentsOfPackage(strFile);
    EXPECT_EQ("100001", zContents.mapAttributes.at("ProductId"));
    EXPECT_EQ("3.4", zContents.mapAttributes.at("QoxVersion"));
    // The test sets no execution count, and st_AddOptionalMvqAttribute adds the attribute only for
    // a count above 0.
    EXPECT_EQ(0u, zContents.mapAttributes.count("HealedCount"));
    EXPECT_NE(std::string::npos, zContents.mapMembers.at("data.xml").find("productId=\"100001\""));
    QrvWriteFuzzSeed("package_extractor", "neutral_file_v3", QrvTestDir::Read(strFile));
    double dUnit = 0.0;
    // The unit was set on the model but is read from the rep of a part inside the assembly, which
    // shows that the preparation carried it down.
    EXPECT_TRUE(z.zPart1.pzRep->GetFloatingPointProperty("$LengthUnit", &dUnit));
    EXPECT_EQ(25.4, dUnit);
    KxmSmartPtr<mox::KxmAttribute> pzOption;
    ASSERT_EQ(0, ax_GetQox3IOOptionFromAxModel(&pzOption));
    EXPECT_FALSE(pzOption.IsNull());
    EXPECT_FALSE(m_pzSession->IsLoadOnDemand());
}

TEST_F(WriteQox3MvqTest, TheHealedCountAndThePackageVersionFollowTheModel)
{
    // A count of 3 is above 0, so the package must carry "HealedCount" with the text "3".
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 3));
    // With the flag on beforehand, a write that cleared it and did not put it back would be
    // noticed.
    m_pzSession->SetLoadOnDemand(true);
    const std::string strOld = m_zDir.File("old.qox");
    // Version 3.0 must give a package of version 1; the shorter call below writes 3.4 and must
    // give version 2.
    ASSERT_EQ(0, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strOld.c_str(), KutVersionInfo(3, 0, 0, 0)));
    EXPECT_TRUE(m_pzSession->IsLoadOnDemand());
    EXPECT_EQ(1, PackageVersionOf(strOld));
    EXPECT_EQ("3", cfrtest::ContentsOfPackage(strOld).mapAttributes.at("HealedCount"));
    const std::string strNew = m_zDir.File("new.qox");
    ASSERT_EQ(0, ax_WriteQox3Mvq(m_pzSession.Get(), strNew.c_str()));
    EXPECT_EQ(2, PackageVersionOf(strNew));
}

// A package that claims success must exist; one whose product id cannot be
// written is not made at all.
TEST_F(WriteQox3MvqTest, AnInvalidProductIdWritesNoFile)
{
    // The ids lie on both sides of the accepted 100001. The setter takes them all with 0, so the
    // refusal has to come from the write itself.
    for (int32_t iProductId : {0, 100005, 99999}) {
        SCOPED_TRACE(iProductId);
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, iProductId));
        const std::string strFile = m_zDir.File("out.qox");
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strFile.c_str(), KutVersionInfo(3, 4, 0, 0)));
        // The log entry names the configuring function, which runs before the package writer is
        // built; that is why no file may exist afterwards.
        EXPECT_TRUE(zLog.Has("ax_ConfigureQox3XmlWriter", "invalid ProductID")) << cfrtest::ErrorStackText();
        EXPECT_FALSE(std::filesystem::exists(strFile));
        EXPECT_EQ(99, ax_WriteQox3Mvq(m_pzSession.Get(), strFile.c_str()));
    }
}

TEST_F(WriteQox3MvqTest, AFailedWriteLeavesNothingUnderTheName)
{
    // The parent directory does not exist, so the output file cannot be created.
    const std::string strFile = m_zDir.File("missing dir/out.qox");
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strFile.c_str(), KutVersionInfo(3, 4, 0, 0)));
    EXPECT_FALSE(std::filesystem::exists(strFile));
    // A directory where the file belongs stays a directory.
    std::filesystem::create_directory(m_zDir.File("taken.qox"));
    EXPECT_EQ(99, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), m_zDir.File("taken.qox").c_str(),
                                             KutVersionInfo(3, 4, 0, 0)));
    EXPECT_TRUE(std::filesystem::is_directory(m_zDir.File("taken.qox")));
}

TEST_F(WriteQox3MvqTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    // The session is checked first, so this call ends before the name "x.qox" is used for
    // anything.
    EXPECT_EQ(99, ax_WriteQox3MvqWithVersion(nullptr, "x.qox", KutVersionInfo(3, 4, 0, 0)));
    EXPECT_TRUE(zLog.Raised("pzModel != 0"));
    EXPECT_EQ(99, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), nullptr, KutVersionInfo(3, 4, 0, 0)));
    EXPECT_TRUE(zLog.Raised("pcFileName != 0"));
    EXPECT_EQ(99, ax_ConfigureQox3XmlWriter(nullptr, 100001));
    EXPECT_TRUE(zLog.Raised("pzXmlWriter != 0"));
}

// Written by version and read back: the systems of the product id, the
// input version and the seventeen switches of the input/output option
// come back with the model.
TEST_F(WriteQox3MvqTest, APackageReadsBackWithItsModelData)
{
    const cfrtest::AssemblyModel z(m_pzSession);
    m_pzSession->GetModel()->GetModelComponentForVuqInternalUse()->GetFirstOccTree()->GetRootOccurrence()
        ->AddChildOccurrenceFromOccTree(z.zAssembly.pzTree);
    ax_SetSwitch(AX_SW_CYLINDER_FORM, 3);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, 2);
    const std::string strFile = m_zDir.File("model.qox");
    // Version 3.2 differs from the 3.4 of the shorter call, so the 3 and 2 checked after the read
    // must have come from this file.
    ASSERT_EQ(0, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strFile.c_str(), KutVersionInfo(3, 2, 0, 0)));
    // The switches go back to 0 before the read, so the values 3 and 2 seen afterwards can only
    // come from the option stored in the package.
    ax_SetSwitch(AX_SW_CYLINDER_FORM, 0);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, 0);

    cfrtest::ScratchModel zRead;
    // The reader must hand the flag back as well, and only a flag that was on can show this.
    zRead.Session()->SetLoadOnDemand(true);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ReadQox3Mvq(zRead.Session(), strFile.c_str(), false)) << cfrtest::ErrorStackText();
    EXPECT_TRUE(zRead.Session()->IsLoadOnDemand());
    int32_t iProductId = 0;
    ASSERT_EQ(0, ax_GetModelProductId(zRead.Model(), &iProductId));
    EXPECT_EQ(100001, iProductId);
    int32_t aiVersion[4] = {};
    ASSERT_EQ(0, ax_GetModelInputNutFileVer(zRead.Model(), &aiVersion[0], &aiVersion[1], &aiVersion[2], &aiVersion[3]));
    EXPECT_EQ(3, aiVersion[0]);
    EXPECT_EQ(2, aiVersion[1]);
    EXPECT_EQ(3, ax_GetSwitch(AX_SW_CYLINDER_FORM, nullptr));
    EXPECT_EQ(2, ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, nullptr));
    const mox::KxmComponentPtr pzTop = zRead.Session()->GetModel()->GetModelComponentForVuqInternalUse();
    // The assembly was added under the root occurrence before the write, so after the read it is
    // the first child there, and its component is compared with the original by description.
    const auto pzInst = pzTop->GetFirstOccTree()->GetRootOccurrence()->GetFirstChildOccInst();
    ASSERT_FALSE(pzInst.IsNull());
    EXPECT_EQ(cfrtest::Describe(z.zAssembly.pzComponent),
              cfrtest::Describe(pzInst->GetChildOccurrence()->GetOriginalComponent()));
    // The read has set the switches again, so they return to 0 for the tests that follow.
    ax_SetSwitch(AX_SW_CYLINDER_FORM, 0);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, 0);
}

// Packages the reader must refuse, written by our own package writer.
TEST_F(WriteQox3MvqTest, PackagesWithoutVersionOrSecuredAreRefused)
{
    // Each case varies only the package attributes and names the text the reader must log. "3.5"
    // is one minor version above the 3.4 that ax_WriteQox3Mvq writes.
    const struct {
        const char* acName;
        cfrtest::Attributes vAttributes;
        const char* acText;
    } aCase[] = {
        {"empty version", {{"QoxVersion", ""}}, "QOX version is not found in MVQ."},
        {"secured", {{"RMSEncryptionVersion", "1"}}, "Can't open this file. This file is secured"},
        {"later version", {{"QoxVersion", "3.5"}}, "This file is latter than available and it cannot be read."},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::string strFile = m_zDir.File("refused.qox");
        cfrtest::WriteComponentFile(m_pzSession, mox::KxmComponentPtr(), strFile, c.vAttributes);
        // Record is static so that it fits a plain callback pointer, and it reaches its list
        // through pUserData. zWarnings is declared before zRead and so outlives the model that
        // holds its address.
        struct Warnings {
            std::vector<std::string> v;
            static int Record(int, const char* acMessage, void* pUserData)
            {
                static_cast<Warnings*>(pUserData)->v.push_back(acMessage);
                return 0;
            }
        } zWarnings;
        cfrtest::ScratchModel zRead;
        ASSERT_EQ(0, ax_SetModelWarningMessageCallback(zRead.Model(), &Warnings::Record, &zWarnings));
        zRead.Session()->SetLoadOnDemand(true);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_ReadQox3Mvq(zRead.Session(), strFile.c_str(), false));
        EXPECT_TRUE(zLog.Has(nullptr, c.acText)) << cfrtest::ErrorStackText();
        EXPECT_TRUE(zRead.Session()->IsLoadOnDemand());
        // Two truth values are compared: the callback must have received exactly this one text in
        // the "secured" case, and must not have in the other two, where the text is only in the
        // error log.
        EXPECT_EQ(std::string(c.acName) == "secured", zWarnings.v == std::vector<std::string>{c.acText});
    }
}

} // namespace
