/*
 * Checks the model record's accessors by writing through one path and reading through another. A
 * value goes in by an ax_ setter or straight into a record field, and comes back by the getter,
 * the field or, for properties, the "$" key on the session's property owner. The fixture supplies
 * the model and the session attached to it. Property calls need that session, so tests that detach
 * it do so as their last step. Failing calls are checked by result code and often also by the
 * record they leave, looked up through QrvErrorLogScope.
 */
#include "vuq_access/model_data/ax_ModelData.h"

#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmElementOwner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Adds loading and peeking at the tolerance array; both helpers go round the rules of
// ax_SetModelTolerance and ax_GetModelTolerance, so a test sees exactly what is stored.
class ModelDataTest : public axtest::KernelModelFixture {
protected:
    // Taking the array by reference to 16 elements makes a table of another size fail to compile.
    // A failed ASSERT in here leaves only this helper, and the calling test runs on.
    void SetTolerances(const double (&ad)[16])
    {
        // The raw setter is needed because the rule-keeping one could change entries already
        // written: index 2, for example, can raise tolerance 0 set two steps before.
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, i, ad[i]));
    }
    // Reads the field and not the getter, which lifts indices 5 and 6 to tolerance 0. A tolerance
    // 5 cleared to 0.0 beside a tolerance 0 of 0.1 would read as 0.1 there and hide the clearing.
    double Tol(int i) const { return m_pzModel->adTolerance[i]; }
};

TEST_F(ModelDataTest, ToleranceSetKeepsItselfConsistent)
{
    // Start: tol0 1.0, tol1 1e-6, tol2 0.1, tol5 0.7, tol6 0.8.
    const double adStart[16] = {1.0, 1e-6, 0.1, 0, 0, 0.7, 0.8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Each row gives one call and the state expected after it from adStart. In the row {8, 0.1},
    // 0.1 lies above tolerance 1 (1e-6) and below tolerance 0 (1.0), so tolerance 0 becomes 0.1,
    // and tolerance 2, at 0.1, is cut to 0.05.
    const struct {
        int iIndex;
        double dValue;
        double dTol0, dTol2, dTol5, dTol6;
    } aCase[] = {
        // Twice the new fit tolerance above tol0 raises tol0.
        {2, 0.75, 1.5, 0.75, 0.7, 0.8},
        // ... and below it leaves tol0 alone.
        {2, 0.25, 1.0, 0.25, 0.7, 0.8},
        // Index 8 above tol1 and below tol0 lowers tol0, clears 5 and 6, halves tol2's bound.
        {8, 0.1, 0.1, 0.05, 0.0, 0.0},
        // Index 8 above tol0: tol0 stays, tol2 only when above half the value.
        {8, 2.0, 1.0, 0.1, 0.7, 0.8},
        // Index 8 not above tol1: no side effect.
        {8, 1e-7, 1.0, 0.1, 0.7, 0.8},
        // Other indices have none either.
        {3, 5.0, 1.0, 0.1, 0.7, 0.8},
    };
    // Tolerance 2 at 0.5 with tolerance 0 at 0.6 raises tolerance 0 to 1.0.
    SetTolerances(adStart);
    // Written to the field so that 0.6 stands unadjusted; twice the coming 0.5 is 1.0, which
    // exceeds it.
    m_pzModel->adTolerance[0] = 0.6;
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.5));
    EXPECT_DOUBLE_EQ(1.0, Tol(0));
    for (const auto& c : aCase) {
        // Reloaded for each row, since a row's side effects would spoil the next: after the first,
        // tolerance 0 would stay at 1.5 where the second expects 1.0.
        SetTolerances(adStart);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, c.iIndex, c.dValue));
        // The index that was set holds the value as given; the rules adjust the other entries
        // around it.
        EXPECT_DOUBLE_EQ(c.dValue, Tol(c.iIndex));
        EXPECT_DOUBLE_EQ(c.dTol0, Tol(0)) << "index " << c.iIndex << " value " << c.dValue;
        EXPECT_DOUBLE_EQ(c.dTol2, Tol(2)) << "index " << c.iIndex << " value " << c.dValue;
        EXPECT_DOUBLE_EQ(c.dTol5, Tol(5)) << "index " << c.iIndex << " value " << c.dValue;
        EXPECT_DOUBLE_EQ(c.dTol6, Tol(6)) << "index " << c.iIndex << " value " << c.dValue;
    }
}

// The floor is applied while reading and is not stored. With tolerance 0 at 0.5, index 5 (0.1)
// answers 0.5, while index 6 (0.9) is already above the floor and answers itself.
TEST_F(ModelDataTest, ToleranceReadingFloorsFiveAndSixAtTolZero)
{
    const double adStart[16] = {0.5, 0, 0, 0, 0, 0.1, 0.9, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SetTolerances(adStart);
    double d = 0;
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 5, &d));
    EXPECT_DOUBLE_EQ(0.5, d);
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 6, &d));
    EXPECT_DOUBLE_EQ(0.9, d);
    // The raw reader must give the unfloored 0.1: code that saves and restores tolerances would
    // otherwise write the floor back as if it had been set.
    ASSERT_EQ(0, ax_GetModelRawTolerance(m_pzModel, 5, &d));
    EXPECT_DOUBLE_EQ(0.1, d);
    EXPECT_DOUBLE_EQ(0.1, Tol(5)) << "reading changes nothing";
    ASSERT_EQ(0, ax_GetModelStoredTolerance(m_pzModel, 5, &d));
    EXPECT_DOUBLE_EQ(0.1, d);
    // The stored reader shares the range check of the other getters, with 16 as the first index
    // refused.
    EXPECT_EQ(3, ax_GetModelStoredTolerance(m_pzModel, 16, &d));
}

TEST_F(ModelDataTest, CalculationTolerancesAreBoundedByTheFirst)
{
    // Inputs d0 to d2, results e0 to e2. In the second row 1e-6 x 0.01 is 1e-8 and is lifted to
    // 1e-7; tolerance 1 is then capped at the square, 1e-14, and tolerance 2 lifted from 0.0 to
    // 1e-7. The third row puts tolerance 1 right at its cap: 0.01 squared is 1e-4.
    const struct {
        double d0, d1, d2;
        double e0, e1, e2;
    } aCase[] = {
        {0.01, 1e-12, 0.005, 1e-4, 1e-12, 0.005},
        {1e-6, 1e-3, 0.0, 1e-7, 1e-14, 1e-7},
        {1.0, 1e-4, 1e-3, 0.01, 1e-4, 0.01},
    };
    for (const auto& c : aCase) {
        // Set as fields, because the setter for index 2 could raise tolerance 0 and so change the
        // input of the row.
        m_pzModel->adTolerance[0] = c.d0;
        m_pzModel->adTolerance[1] = c.d1;
        m_pzModel->adTolerance[2] = c.d2;
        double ad[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, ad));
        EXPECT_DOUBLE_EQ(c.e0, ad[0]);
        EXPECT_DOUBLE_EQ(c.e1, ad[1]);
        EXPECT_DOUBLE_EQ(c.e2, ad[2]);
    }
}

TEST_F(ModelDataTest, ToleranceIndicesAreChecked)
{
    QrvErrorLogScope log;
    double d = 0;
    // The calls run while this table is initialised, and a braced list is evaluated from left to
    // right. The last two rows rely on that: UV tolerance 3 is set to 0.25 before it is read into
    // d, so keep their order.
    const struct {
        int iRc;
        int iResult;
    } aCase[] = {
        {ax_GetModelTolerance(m_pzModel, 16, &d), 3},    {ax_GetModelTolerance(m_pzModel, -1, &d), 3},
        {ax_GetModelTolerance(nullptr, 0, &d), 1},       {ax_GetModelTolerance(m_pzModel, 0, nullptr), 2},
        {ax_SetModelTolerance(m_pzModel, 16, 1.0), 2},   {ax_SetModelTolerance(nullptr, 0, 1.0), 1},
        {ax_GetModelUVTolerance(m_pzModel, 4, &d), 3},   {ax_SetModelUVTolerance(m_pzModel, 4, 1.0), 2},
        {ax_SetModelUVTolerance(m_pzModel, 3, 0.25), 0}, {ax_GetModelUVTolerance(m_pzModel, 3, &d), 0},
    };
    for (size_t i = 0; i < sizeof(aCase) / sizeof(aCase[0]); ++i)
        EXPECT_EQ(aCase[i].iResult, aCase[i].iRc) << "case " << i;
    // All rows share d, and the final one is the successful read that leaves 0.25 in it.
    EXPECT_DOUBLE_EQ(0.25, d);
    EXPECT_TRUE(log.Has("ax_GetModelTolerance", "Index is out of range"));
    EXPECT_TRUE(log.Has("ax_SetModelUVTolerance", "Index is out of range"));
}

TEST_F(ModelDataTest, CadIdsAreCheckedProductIdIsNot)
{
    QrvErrorLogScope log;
    // Both edges of the accepted range are tried from each side: 100 and 499 pass, 99 and 500 do
    // not.
    const struct {
        int32_t iId;
        int iResult;
    } aCase[] = {{99, 5}, {100, 0}, {499, 0}, {500, 5}, {-1, 5}};
    for (const auto& c : aCase) {
        // Zero marks "not stored". A refused id must leave it in place, and resetting it keeps the
        // id accepted in the row before from being taken for a new one.
        m_pzModel->iOrgCadId = 0;
        m_pzModel->iDstCadId = 0;
        EXPECT_EQ(c.iResult, ax_SetModelOrgCadId(m_pzModel, c.iId)) << c.iId;
        EXPECT_EQ(c.iResult, ax_SetModelDstCadId(m_pzModel, c.iId)) << c.iId;
        // The -7 differs from every expected value, so a getter that succeeded without writing its
        // output would be noticed.
        int32_t iOrg = -7;
        int32_t iDst = -7;
        ASSERT_EQ(0, ax_GetModelOrgCadId(m_pzModel, &iOrg));
        ASSERT_EQ(0, ax_GetModelDstCadId(m_pzModel, &iDst));
        EXPECT_EQ(c.iResult == 0 ? c.iId : 0, iOrg);
        EXPECT_EQ(c.iResult == 0 ? c.iId : 0, iDst);
    }
    EXPECT_TRUE(log.Has("ax_SetModelOrgCadId", "invalid original CADID"));
    EXPECT_TRUE(log.Has("ax_SetModelDstCadId", "invalid target CADID"));
    EXPECT_EQ(1, ax_SetModelOrgCadId(nullptr, 100));
    int32_t i = 0;
    EXPECT_EQ(2, ax_GetModelOrgCadId(m_pzModel, nullptr));
    EXPECT_EQ(1, ax_GetModelOrgCadId(nullptr, &i));

    // As a CAD id, 7 would be refused with 5; the product id takes it.
    ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 7));
    ASSERT_EQ(0, ax_GetModelProductId(m_pzModel, &i));
    EXPECT_EQ(7, i);
}

TEST_F(ModelDataTest, FileNameToWriteTakesTheModelExtension)
{
    std::strcpy(m_pzModel->acFileExtension, ".armo");
    char acName[AX_FILE_NAME_SIZE] = {0};
    // The extension is searched for anywhere in the name and not just at its end, so
    // "dir.armo/out" counts as having it and stays as it is.
    const struct {
        const char* acIn;
        const char* acStored;
    } aCase[] = {
        {"out", "out.armo"},
        {"out.armo", "out.armo"},
        {"dir.armo/out", "dir.armo/out"},
        {"model.qox", "model.qox"},
    };
    for (const auto& c : aCase) {
        ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, c.acIn));
        ASSERT_EQ(0, ax_GetModelFileNameToWrite(m_pzModel, acName));
        EXPECT_STREQ(c.acStored, acName);
    }
    // The read side knows no ".qox" exception.
    ASSERT_EQ(0, ax_SetModelFileNameToRead(m_pzModel, "in.qox"));
    // Reading back shows ".armo" added after ".qox"; the write side left "model.qox" alone under
    // the same extension.
    ASSERT_EQ(0, ax_GetModelFileNameToRead(m_pzModel, acName));
    EXPECT_STREQ("in.qox.armo", acName);
}

TEST_F(ModelDataTest, FileNamesAreBounded)
{
    QrvErrorLogScope log;
    // Stored before this test sets an extension; the name must survive the refusal that follows.
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, "kept"));
    // 260 characters are one more than the 259 that fit beside the terminator in a 260-byte field,
    // hence the "1" in the message.
    const std::string strLong(260, 'a');
    EXPECT_EQ(99, ax_SetModelFileNameToWrite(m_pzModel, strLong.c_str()));
    EXPECT_TRUE(log.Has("ax_SetModelFileNameToWrite", "1Bytes_owerwrite"));
    char acName[AX_FILE_NAME_SIZE];
    ASSERT_EQ(0, ax_GetModelFileNameToWrite(m_pzModel, acName));
    EXPECT_STREQ("kept", acName);

    // A name that fits only without the extension is kept without it.
    std::strcpy(m_pzModel->acFileExtension, ".armo");
    // 257 characters fit alone, but with the five of ".armo" they make 262, over the 259
    // available. The call still returns 0, so only the record tells that the extension was
    // dropped.
    const std::string strNearly(257, 'b');
    ASSERT_EQ(0, ax_SetModelFileNameToWrite(m_pzModel, strNearly.c_str()));
    ASSERT_EQ(0, ax_GetModelFileNameToWrite(m_pzModel, acName));
    EXPECT_EQ(strNearly, acName);
    EXPECT_TRUE(log.Has("ax_SetModelFileNameToWrite", "Bytes_owerwrite"));

    // The file name functions check their arguments by assertion, so a null name and a null model
    // both give 99, not the 1 or 2 of the plain accessors.
    EXPECT_EQ(99, ax_SetModelFileNameToWrite(m_pzModel, nullptr));
    EXPECT_EQ(99, ax_GetModelFileNameToWrite(nullptr, acName));
}

TEST_F(ModelDataTest, RecordTextsAreBoundedAndIndexed)
{
    QrvErrorLogScope log;
    // Uses the last index for the kernel and the first for CAD, so both ends of the range 0..9 are
    // covered and a mix-up of the two sets would show below.
    ASSERT_EQ(0, ax_SetModelKernelRecord(m_pzModel, 9, "kernel nine"));
    ASSERT_EQ(0, ax_SetModelCadRecord(m_pzModel, 0, "cad zero"));
    char acText[88];
    ASSERT_EQ(0, ax_GetModelKernelRecord(m_pzModel, 9, acText));
    EXPECT_STREQ("kernel nine", acText);
    ASSERT_EQ(0, ax_GetModelCadRecord(m_pzModel, 0, acText));
    EXPECT_STREQ("cad zero", acText);
    ASSERT_EQ(0, ax_GetModelCadRecord(m_pzModel, 9, acText));
    EXPECT_STREQ("", acText) << "kernel and CAD records are separate";

    EXPECT_EQ(99, ax_SetModelKernelRecord(m_pzModel, 10, "x"));
    EXPECT_EQ(99, ax_GetModelCadRecord(m_pzModel, -1, acText));
    EXPECT_TRUE(log.Has("ax_SetModelKernelRecord", "Invalid index"));

    // 87 bytes fit the 88-byte buffer, 88 do not.
    const std::string str87(87, 'k');
    // The length limit belongs to the getter. The setter accepts 88 bytes as well and returns 0;
    // the text then fails on reading, one byte over the 87 that leave room for the terminator.
    ASSERT_EQ(0, ax_SetModelKernelRecord(m_pzModel, 0, str87.c_str()));
    ASSERT_EQ(0, ax_GetModelKernelRecord(m_pzModel, 0, acText));
    EXPECT_EQ(str87, acText);
    ASSERT_EQ(0, ax_SetModelKernelRecord(m_pzModel, 0, (str87 + "k").c_str()));
    EXPECT_EQ(99, ax_GetModelKernelRecord(m_pzModel, 0, acText));
    EXPECT_TRUE(log.Has("ax_GetModelKernelRecord", "1Bytes_owerwrite"));

    // The top assembly name's buffer has 80 bytes: 79 fit, 80 are refused
    // whole and the buffer is left as it was.
    char acName[81];
    // The same split holds here: the setter takes 79 and 80 bytes alike, and the getter refuses
    // the longer one.
    ASSERT_EQ(0, ax_SetModelNewTopAssemblyName(m_pzModel, std::string(79, 'n').c_str()));
    ASSERT_EQ(0, ax_GetModelNewTopAssemblyName(m_pzModel, acName));
    EXPECT_EQ(std::string(79, 'n'), acName);
    ASSERT_EQ(0, ax_SetModelNewTopAssemblyName(m_pzModel, std::string(80, 'n').c_str()));
    // Fills all 80 bytes a caller would supply and ends the text in the extra 81st, so the final
    // comparison catches even a lone terminator written by the refused call.
    std::memset(acName, 'x', sizeof(acName));
    acName[80] = 0;
    EXPECT_EQ(99, ax_GetModelNewTopAssemblyName(m_pzModel, acName));
    EXPECT_TRUE(log.Has("ax_GetModelNewTopAssemblyName", "1Bytes_owerwrite"));
    EXPECT_EQ(std::string(80, 'x'), acName);
}

TEST_F(ModelDataTest, ProductVersionIsAModelProperty)
{
    // Starts at 9 so that the zeros read for an absent version must have been written by the
    // getter.
    int32_t a[4] = {9, 9, 9, 9};
    ASSERT_EQ(0, ax_GetModelProductVer(m_pzModel, &a[0], &a[1], &a[2], &a[3]));
    EXPECT_EQ(0, a[0] + a[1] + a[2] + a[3]) << "absent reads 0.0.0.0";
    ASSERT_EQ(0, ax_SetModelProductVer(m_pzModel, 12, 0, 3, 0));
    ASSERT_EQ(0, ax_GetModelProductVer(m_pzModel, &a[0], &a[1], &a[2], nullptr));
    EXPECT_EQ(12, a[0]);
    EXPECT_EQ(0, a[1]);
    EXPECT_EQ(3, a[2]);
    std::string strText;
    ASSERT_TRUE(m_pzSession->GetModelComponent()->GetTextProperty("$ProductProgramVersion", &strText));
    // The zero between 12 and 3 is kept to hold its place, while the trailing one is dropped.
    EXPECT_EQ("12.0.3", strText);
    ASSERT_EQ(0, ax_SetModelProductVer(m_pzModel, 0, 0, 0, 0));
    EXPECT_FALSE(m_pzSession->GetModelComponent()->GetTextProperty("$ProductProgramVersion", &strText));

    // Without a session there is no property owner.
    QrvErrorLogScope log;
    mox::KxmModelSessionPtr pzNone;
    // Setting a null session is allowed and returns 0; the version setter then has nowhere to
    // write and answers 99.
    ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, pzNone));
    EXPECT_EQ(99, ax_SetModelProductVer(m_pzModel, 1, 0, 0, 0));
}

TEST_F(ModelDataTest, OriginalCoincidenceToleranceIsTheCachedProperty)
{
    double d = -1.0;
    ASSERT_EQ(0, ax_GetModelTolCoincOrg(m_pzModel, &d));
    EXPECT_EQ(0.0, d) << "absent reads 0";
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.02));
    ASSERT_EQ(0, ax_GetModelTolCoincOrg(m_pzModel, &d));
    EXPECT_DOUBLE_EQ(0.02, d);
    double dByKey = 0.0;
    // The accessor goes by the cached key and this line by the text key; equal values show that
    // both reach the same property.
    ASSERT_TRUE(m_pzSession->GetModelComponent()->GetFloatingPointProperty("$OrgCoincTol", &dByKey));
    EXPECT_DOUBLE_EQ(0.02, dByKey);
}

TEST_F(ModelDataTest, QoxModelAccessChecksItsArguments)
{
    QrvErrorLogScope log;
    mox::KxmModelSessionPtr pzSession;
    ASSERT_EQ(0, ax_GetModelQox3Model(m_pzModel, &pzSession));
    // Compares raw pointers, since the caller must get the very session the model holds and not a
    // copy with equal contents.
    EXPECT_EQ(m_pzSession.Get(), pzSession.Get());
    EXPECT_EQ(99, ax_GetModelQox3Model(nullptr, &pzSession));
    EXPECT_EQ(99, ax_GetModelQox3Model(m_pzModel, nullptr));
    EXPECT_TRUE(log.Has("KxuRuntimeError", "ppzQox3Model != 0"));
    // Value initialisation leaves the entity pointer null. The type has to be set by hand, or the
    // record would be refused as no model before the missing entity is noticed.
    _AX_MODEL zBare{};
    zBare.m_eTypeSelf = AX_TYPE_MODEL;
    EXPECT_EQ(99, ax_GetModelQox3Model(&zBare, &pzSession));
    // The record carries the text of the failed check itself, so rewording that expression in the
    // accessor changes what is matched here.
    EXPECT_TRUE(log.Has("KxuRuntimeError", "((pzModel)->pzQox3Entity) != 0"));
}

TEST_F(ModelDataTest, FilePointersAndVersions)
{
    // A non-null marker that is never dereferenced; it shows that the getter overwrites the output
    // with null when no file is open.
    FILE* pzFile = reinterpret_cast<FILE*>(0x1);
    ASSERT_EQ(0, ax_GetModelFilePtrToWrite(m_pzModel, &pzFile));
    EXPECT_EQ(nullptr, pzFile);
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 3, 4, 0, 0));
    int32_t iMajor = 0;
    int32_t iMinor = 0;
    ASSERT_EQ(0, ax_GetModelOutputNutFileVer(m_pzModel, &iMajor, &iMinor, nullptr, nullptr));
    EXPECT_EQ(3, iMajor);
    EXPECT_EQ(4, iMinor);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_SetModelOutputNutFileVer(nullptr, 3, 4, 0, 0));
    EXPECT_EQ(2, ax_GetModelFilePtrToWrite(m_pzModel, nullptr));
}

TEST_F(ModelDataTest, VersionPropertiesAreShortTextsAndZeroRemovesThem)
{
    // Runs the three version properties through one set of checks by function pointer; a further
    // version property needs just a row here.
    const struct {
        const char* acKey;
        int (*pfSet)(_AX_MODEL*, int32_t, int32_t, int32_t, int32_t);
        int (*pfGet)(const _AX_MODEL*, int32_t*, int32_t*, int32_t*, int32_t*);
    } aFamily[] = {
        {"$OrgCadVersion", ax_SetModelOrgCadVer, ax_GetModelOrgCadVer},
        {"$OrgFileVersion", ax_SetModelOrgFileVer, ax_GetModelOrgFileVer},
        {"$ProductProgramVersion", ax_SetModelProductVer, ax_GetModelProductVer},
    };
    const struct {
        int32_t a[4];
        const char* acText; // null: no property
    } aCase[] = {
        {{5, 0, 0, 0}, "5.0"},
        {{5, 0, 3, 0}, "5.0.3"},
        {{5, 0, 0, 2}, "5.0.0.2"},
        {{12, 4, 1, 9}, "12.4.1.9"},
        {{0, 0, 0, 0}, nullptr},
    };
    const mox::KxmSmartPtr<mox::KxmElement> pzOwner = m_pzSession->GetPropertyOwner();
    for (const auto& f : aFamily) {
        for (const auto& c : aCase) {
            SCOPED_TRACE(std::string(f.acKey) + " " + (c.acText ? c.acText : "removed"));
            ASSERT_EQ(0, f.pfSet(m_pzModel, c.a[0], c.a[1], c.a[2], c.a[3]));
            std::string strText;
            // Existence is checked by key because the getter cannot tell a removed version from
            // one that is 0.0.0.0.
            EXPECT_EQ(c.acText != nullptr, pzOwner->GetTextProperty(f.acKey, &strText));
            if (c.acText != nullptr) {
                EXPECT_EQ(c.acText, strText);
            }
            // For the removed row the getter must replace these with zeros and still return 0.
            int32_t a[4] = {-7, -7, -7, -7};
            ASSERT_EQ(0, f.pfGet(m_pzModel, &a[0], &a[1], &a[2], &a[3]));
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(c.a[i], a[i]) << i;
        }
        // Every part is optional.
        ASSERT_EQ(0, f.pfSet(m_pzModel, 1, 2, 3, 4));
        int32_t iThird = 0;
        ASSERT_EQ(0, f.pfGet(m_pzModel, nullptr, nullptr, &iThird, nullptr));
        EXPECT_EQ(3, iThird);
    }
}

TEST_F(ModelDataTest, UnitsExecutionsAndShortestCurveAreModelProperties)
{
    QrvErrorLogScope log;
    double d = 0.0;
    // Absent units read -1.0 and report it with -1; the others their default.
    EXPECT_EQ(-1, ax_GetModelOrgUnit(m_pzModel, &d));
    EXPECT_EQ(-1.0, d);
    EXPECT_TRUE(log.Has("ax_GetModelOrgUnit", "GetFloatingPointProperty"));
    d = 0.0;
    EXPECT_EQ(-1, ax_GetModelWeightUnit(m_pzModel, &d));
    EXPECT_EQ(-1.0, d);
    ASSERT_EQ(0, ax_GetModelShortestCurve(m_pzModel, &d));
    EXPECT_EQ(1e20, d);
    int32_t i = -5;
    ASSERT_EQ(0, ax_GetModelNumExecution(m_pzModel, &i));
    EXPECT_EQ(0, i);
    i = -5;
    ASSERT_EQ(0, ax_GetModelAsmInstDisplayMode(m_pzModel, &i));
    EXPECT_EQ(0, i);

    // Written through the model, read through the property owner and back.
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 25.4));
    ASSERT_EQ(0, ax_SetModelWeightUnit(m_pzModel, 0.001));
    ASSERT_EQ(0, ax_SetModelShortestCurve(m_pzModel, 0.02));
    ASSERT_EQ(0, ax_SetModelNumExecution(m_pzModel, 3));
    ASSERT_EQ(0, ax_SetModelAsmInstDisplayMode(m_pzModel, 2));
    const mox::KxmSmartPtr<mox::KxmElement> pzOwner = m_pzSession->GetPropertyOwner();
    double dByKey = 0.0;
    // The values are compared exactly, since they are stored and returned without arithmetic.
    ASSERT_TRUE(pzOwner->GetFloatingPointProperty("$LengthUnit", &dByKey));
    EXPECT_EQ(25.4, dByKey);
    ASSERT_TRUE(pzOwner->GetFloatingPointProperty("$WeightUnit", &dByKey));
    EXPECT_EQ(0.001, dByKey);
    ASSERT_TRUE(pzOwner->GetFloatingPointProperty("$MinCurveLen", &dByKey));
    EXPECT_EQ(0.02, dByKey);
    int32_t iByKey = 0;
    ASSERT_TRUE(pzOwner->GetIntegerProperty("$NumHealed", &iByKey));
    EXPECT_EQ(3, iByKey);
    ASSERT_TRUE(pzOwner->GetIntegerProperty("$AsmInstDisplayMode", &iByKey));
    EXPECT_EQ(2, iByKey);
    ASSERT_EQ(0, ax_GetModelOrgUnit(m_pzModel, &d));
    EXPECT_EQ(25.4, d);
    ASSERT_EQ(0, ax_GetModelNumExecution(m_pzModel, &i));
    EXPECT_EQ(3, i);
    // The unit proper is a field of the record, apart from "$LengthUnit".
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 2.0));
    ASSERT_EQ(0, ax_GetModelUnit(m_pzModel, &d));
    EXPECT_EQ(2.0, d);
    ASSERT_EQ(0, ax_GetModelOrgUnit(m_pzModel, &d));
    EXPECT_EQ(25.4, d);

    // 1e20 and more is no shortest curve: the property goes.
    ASSERT_EQ(0, ax_SetModelShortestCurve(m_pzModel, 1e20));
    // Looked up by key because the getter answers 1e20 both for an absent property and for a
    // stored 1e20.
    EXPECT_FALSE(pzOwner->GetFloatingPointProperty("$MinCurveLen", &dByKey));
    ASSERT_EQ(0, ax_GetModelShortestCurve(m_pzModel, &d));
    EXPECT_EQ(1e20, d);

    // A model without format-3 model has no property owner: 99, and the
    // value asked for is left alone.
    mox::KxmModelSessionPtr pzNone;
    ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, pzNone));
    d = 7.0;
    // Unlike an absent unit, which writes -1.0, a missing property owner leaves the output
    // untouched, so callers must test for 99 before using it.
    EXPECT_EQ(99, ax_GetModelOrgUnit(m_pzModel, &d));
    EXPECT_EQ(7.0, d);
    // 1e20 asks for removal, and even that fails without an owner instead of passing as already
    // done.
    EXPECT_EQ(99, ax_SetModelShortestCurve(m_pzModel, 1e20));
    EXPECT_EQ(99, ax_GetModelNumExecution(m_pzModel, &i));
    // Returns a plain value and so has no result code: 0.0 stands for a failed read as well as for
    // an absent property. The clearing also takes the records of the failed calls above, so checks
    // on those have to come before this line.
    EXPECT_EQ(0.0, ax_GetModelTolCoincOrg2(m_pzModel));
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << "ax_GetModelTolCoincOrg2 reports and clears";
}

TEST_F(ModelDataTest, OriginalCoincidenceToleranceAsAValue)
{
    EXPECT_EQ(0.0, ax_GetModelTolCoincOrg2(m_pzModel));
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.05));
    // Once set, the value form returns the stored number itself, which an exact comparison can
    // confirm.
    EXPECT_EQ(0.05, ax_GetModelTolCoincOrg2(m_pzModel));
}

TEST_F(ModelDataTest, ForwardersAndTimePairs)
{
    QrvErrorLogScope log;
    // The input and output versions get different numbers, so the reads below tell which of the
    // two each forwarder reaches.
    ASSERT_EQ(0, ax_SetModelInputNutFileVer(m_pzModel, 2, 9, 0, 0));
    ASSERT_EQ(0, ax_SetModelNutFileVer(m_pzModel, 3, 4, 1, 0));
    int32_t a[4] = {0, 0, 0, 0};
    // The setter writes the output version, the getter reads the input one.
    ASSERT_EQ(0, ax_GetModelNutFileVer(m_pzModel, &a[0], &a[1], &a[2], &a[3]));
    EXPECT_EQ(2, a[0]);
    EXPECT_EQ(9, a[1]);
    ASSERT_EQ(0, ax_GetModelOutputNutFileVer(m_pzModel, &a[0], &a[1], &a[2], &a[3]));
    EXPECT_EQ(3, a[0]);
    EXPECT_EQ(1, a[2]);

    // Both pairs are written before either is read, with four different values; shared storage or
    // swapped parts would show up.
    ASSERT_EQ(0, ax_SetModelExecutionTimeVUQ(m_pzModel, 11, 12));
    ASSERT_EQ(0, ax_SetModelExecutionTime(m_pzModel, 21, 22));
    int32_t iFirst = 0;
    int32_t iSecond = 0;
    ASSERT_EQ(0, ax_GetModelExecutionTimeVUQ(m_pzModel, &iFirst, &iSecond));
    EXPECT_EQ(11, iFirst);
    EXPECT_EQ(12, iSecond);
    ASSERT_EQ(0, ax_GetModelExecutionTime(m_pzModel, &iFirst, &iSecond));
    EXPECT_EQ(21, iFirst);
    EXPECT_EQ(22, iSecond);
    // The code names the null output, 2 for the first and 3 for the second, unlike the version
    // getters, where each output may be null.
    EXPECT_EQ(2, ax_GetModelExecutionTimeVUQ(m_pzModel, nullptr, &iSecond));
    EXPECT_EQ(3, ax_GetModelExecutionTimeVUQ(m_pzModel, &iFirst, nullptr));
    EXPECT_EQ(1, ax_SetModelExecutionTimeVUQ(nullptr, 1, 2));
}

} // namespace
