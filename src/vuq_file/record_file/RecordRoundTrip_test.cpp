// Bodies written as record text, read back and written again give the
// same bytes: the cube and one face on every surface kind, with and
// without UV curves and their 3D curves.
#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "testing/TestDir.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"
#include "vuq_file/record_file/ax_WriteBodyData.h"
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

namespace {

using rectest::PatchKind;

// Each test writes the first model, m_pzModel, then switches to a second model in a session of its
// own, reads the text into it and writes it again for comparison. The order is write,
// EnterSecondModel, ReadIntoSecondModel, write; entering changes the current model, so nothing of
// the first model can be written after it.
class RecordRoundTripTest : public readtest::RecordReadFixture {
protected:
    // The second model goes first, while the first still exists, because LeaveSecondModel makes
    // m_pzModel current again. This also covers tests that an ASSERT ended early.
    void TearDown() override
    {
        LeaveSecondModel();
        RecordReadFixture::TearDown();
    }

    // The model's whole file as ax_wrtall2 writes it.
    std::string WriteFile(_AX_MODEL* pzModel, int* piRc)
    {
        // The file is opened for append below, so every call needs a path of its own. With the
        // counter the first call writes model1.qox and the next model2.qox; a repeated name would
        // add the second text behind the first.
        const std::string strPath = m_zDir.File("model" + std::to_string(++m_nFile) + ".qox");
        EXPECT_EQ(0, ax_SetModelFileNameToWrite(pzModel, strPath.c_str()));
        FILE* pzOut = std::fopen(strPath.c_str(), "a");
        EXPECT_NE(nullptr, pzOut);
        // ax_wrtall2 takes no model or file argument, so pzModel has to be the current model when
        // this is called.
        EXPECT_EQ(0, ax_SetModelFilePtrToWrite(pzModel, pzOut));
        *piRc = ax_wrtall2();
        // Detached before the close, so that the model does not keep a pointer to a closed file.
        ax_SetModelFilePtrToWrite(pzModel, nullptr);
        std::fclose(pzOut);
        return QrvTestDir::Read(strPath);
    }

    // A model of a session of its own, made current: what a file is read
    // into. Its bodies and the model go again with LeaveSecondModel.
    _AX_MODEL* EnterSecondModel()
    {
        m_pzSecondSession = axtest::NewKernelSession();
        EXPECT_EQ(0, ax_AllocateModel(&m_pzSecond));
        EXPECT_EQ(0, ax_SetModelQox3Model(m_pzSecond, m_pzSecondSession));
        // The readers ask ax_GetModel for their model, so this has to happen before a file is
        // read.
        ax_SetModel(m_pzSecond);
        vuq::ax_RegisterObjectPlugins(m_pzSecondSession.Get());
        EXPECT_EQ(0, ax_InitializeIndexTable(&m_pzSecond->zAttrIndex));
        // ap_addsrf fetches this flag from the current model and hands it on to ax_CreateSrfOpt
        // for each surface it adds.
        ax_SetFlagToApproximateAnalyticInReadQox(m_pzSecond, 0);
        return m_pzSecond;
    }
    void LeaveSecondModel()
    {
        // Makes a second call harmless: TearDown always calls this, also after a test that has
        // already left its second model.
        if (m_pzSecond == nullptr)
            return;
        ax_ResetRednutState();
        // Every body of the model, also those a failed read left there.
        m_vpzSecondBody.clear();
        // The bodies are copied out of the model's list before any is deleted, as a deletion would
        // change the list under the walk.
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY))
            m_vpzSecondBody.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
        for (_AX_BODY* pzBody : m_vpzSecondBody) {
            ReleasePins(pzBody);
            // The delete call takes the address of a pointer, so it gets a local copy and the
            // vector entry stays as it was until the clear.
            _AX_BODY* p = pzBody;
            ax_DeleteBodyCompulsory(&p);
        }
        m_vpzSecondBody.clear();
        ax_ClearCurrentBodyForVuqInternalUse();
        // The index table lies inside the model and must end before the model is freed. The first
        // model becomes current in between, so that the current model is not a freed one, and the
        // session goes last.
        ax_TerminateIndexTable(&m_pzSecond->zAttrIndex);
        ax_SetModel(m_pzModel);
        EXPECT_EQ(0, ax_FreeModel(&m_pzSecond));
        m_pzSecondSession.Reset();
    }
    readtest::ReadOutcome ReadIntoSecondModel(const std::string& strFile)
    {
        readtest::MemoryFile zFile(strFile);
        std::vector<_AX_BODY*> vBody;
        const readtest::ReadOutcome z = readtest::ReadRecordFile(zFile.File(), &vBody);
        // Bodies are kept also when the read failed, so a test can look at what was handed out.
        m_vpzSecondBody.insert(m_vpzSecondBody.end(), vBody.begin(), vBody.end());
        // Only a good read has to reach the end of the file; a refused one may stop at any line.
        if (z.Ok()) {
            EXPECT_TRUE(zFile.AtEnd()) << "every line of the file is read";
        }
        return z;
    }

    QrvTestDir m_zDir;
    int m_nFile = 0;
    mox::KxmModelSessionPtr m_pzSecondSession;
    _AX_MODEL* m_pzSecond = nullptr;
    std::vector<_AX_BODY*> m_vpzSecondBody;
};

// Covers a file with two bodies, a model attribute and a body attribute that is linked to a face,
// so the links have to survive the trip as well as the geometry.
TEST_F(RecordRoundTripTest, AWholeFileReadsBackToTheSameBytes)
{
    ax_SwitchWriteAttribute(1);
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    SetBodyName(pzCube, "cube");
    NewPatchBody(PatchKind::Sphere);
    NewAttribute(m_pzModel, 5, {"model note"});
    AX_ELEMENT* pzAttr = NewAttribute(pzCube, 5, {"body note"});
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[0], pzAttr));
    int iRc = -1;
    const std::string strFirst = WriteFile(m_pzModel, &iRc);
    ASSERT_EQ(0, iRc);
    QrvWriteFuzzSeed("record_reader", "file_cube_sphere", uint8_t{0}, strFirst.data(), strFirst.size());

    EnterSecondModel();
    QrvErrorLogScope zLog;
    const readtest::ReadOutcome z = ReadIntoSecondModel(strFirst);
    ASSERT_TRUE(z.Ok()) << z.strStep << " " << z.iRc << readtest::ErrorText();
    // The cube and the sphere patch. The check stands before the second write, where a lost body
    // would show only as a long text difference.
    ASSERT_EQ(2u, m_vpzSecondBody.size());
    // The version of the second model is set by hand before it is written, because the comparison
    // takes in the whole text, head included.
    ax_SetModelOutputNutFileVer(m_pzSecond, 2, 7, 0, 0);
    const std::string strSecond = WriteFile(m_pzSecond, &iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(strFirst, strSecond);
}

// A version-1 file as its driver lays it out: file head, header, the
// model-wide groups, "  99", the model's attributes, "  99".
std::string WriteVersionOneFile(int* piRc)
{
    // Each step runs only while iRc is still 0, so the first error code is carried to the end and
    // reaches piRc through Capture. The curves have to come before the relations, as
    // ax_WriteAllRelation takes the edge count that ax_WriteAllCurves leaves in nEdge; n is just a
    // place for counts that are not used.
    return rectest::Capture(
        [](FILE* p) {
            int iRc = ax_WriteRecordText(p, [] {
                KelRecordText z;
                z.Line("     100");
                return z;
            }());
            int n = 0, nEdge = 0, nUvc = 0;
            iRc = iRc != 0 ? iRc : ax_wrthed(p);
            iRc = iRc != 0 ? iRc : ax_WriteRecordText(p, [] {
                KelRecordText z;
                z.GroupEnd();
                return z;
            }());
            iRc = iRc != 0 ? iRc : ax_WriteAllPoints(p, &n);
            iRc = iRc != 0 ? iRc : ax_WriteAllCurves(p, &nEdge, &nUvc);
            iRc = iRc != 0 ? iRc : ax_WriteAllSurfaces(p, &n);
            iRc = iRc != 0 ? iRc : ax_WriteAllRelation(nEdge, p);
            iRc = iRc != 0 ? iRc : ax_WriteAllFaces(p, &n);
            iRc = iRc != 0 ? iRc : ax_WriteAllVolumes(p, &n);
            KelRecordText zEnd;
            zEnd.SectionEnd();
            iRc = iRc != 0 ? iRc : ax_WriteRecordText(p, zEnd);
            iRc = iRc != 0 ? iRc : ax_WriteAllAttributes(ax_GetModel(), p, &n);
            iRc = iRc != 0 ? iRc : ax_WriteRecordText(p, zEnd);
            return iRc;
        },
        piRc);
}

// WriteVersionOneFile has no model parameter and works on the current model: the first call writes
// m_pzModel, the second, after EnterSecondModel, writes m_pzSecond.
TEST_F(RecordRoundTripTest, AVersionOneFileReadsBackToTheSameBytes)
{
    ax_SwitchWriteAttribute(1);
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 1, 0, 0, 0));
    NewCubeBody();
    TypeCubeEdgesAsLines();
    AX_ELEMENT* pzAttr = NewAttribute(m_pzModel, 5, {"model note"});
    // A model attribute links to a face in the legacy connection mode only.
    ASSERT_EQ(0, ax_ForceToAttachAttribute(m_zCube.vFace[2], pzAttr));
    int iRc = -1;
    const std::string strFirst = WriteVersionOneFile(&iRc);
    ASSERT_EQ(0, iRc);
    QrvWriteFuzzSeed("record_reader", "file_version_one_cube", uint8_t{0}, strFirst.data(), strFirst.size());

    EnterSecondModel();
    QrvErrorLogScope zLog;
    const readtest::ReadOutcome z = ReadIntoSecondModel(strFirst);
    ASSERT_TRUE(z.Ok()) << z.strStep << " " << z.iRc << readtest::ErrorText();
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzSecond, 1, 0, 0, 0));
    EXPECT_EQ(0, ax_GetRednutInvalidUvFlag()) << "every edge use found its UV curve";
    EXPECT_EQ(strFirst, WriteVersionOneFile(&iRc));
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
}

TEST_F(RecordRoundTripTest, LinesEndingInCarriageReturnsReadTheSame)
{
    NewCubeBody();
    TypeCubeEdgesAsLines();
    int iRc = -1;
    const std::string strFirst = WriteFile(m_pzModel, &iRc);
    ASSERT_EQ(0, iRc);
    // Every newline gets a carriage return before it, so "400\n" becomes "400\r\n". The second
    // write is compared with strFirst and not with this text, since the writer puts out plain
    // newlines.
    std::string strCrLf;
    for (char c : strFirst) {
        if (c == '\n')
            strCrLf += '\r';
        strCrLf += c;
    }
    EnterSecondModel();
    QrvErrorLogScope zLog;
    const readtest::ReadOutcome z = ReadIntoSecondModel(strCrLf);
    ASSERT_TRUE(z.Ok()) << z.strStep << " " << z.iRc << readtest::ErrorText();
    ax_SetModelOutputNutFileVer(m_pzSecond, 2, 7, 0, 0);
    EXPECT_EQ(strFirst, WriteFile(m_pzSecond, &iRc));
}

TEST_F(RecordRoundTripTest, EveryFileCutShortIsRefused)
{
    ax_SwitchWriteAttribute(1);
    NewCubeBody();
    TypeCubeEdgesAsLines();
    NewAttribute(m_pzModel, 5, {"model note"});
    int iRc = -1;
    const std::string strFile = WriteFile(m_pzModel, &iRc);
    ASSERT_EQ(0, iRc);
    // Every prefix that ends at a line, and one cut inside each tenth line.
    std::vector<size_t> vCut;
    size_t nLine = 0;
    for (size_t i = 0; i < strFile.size(); ++i) {
        if (strFile[i] != '\n')
            continue;
        // With the newline at index 80 this cut keeps 81 bytes, the whole line. The cut inside a
        // line keeps 77, which drops the newline and the last three characters. The test i > 4
        // keeps the unsigned subtraction from wrapping.
        vCut.push_back(i + 1);
        if (++nLine % 10 == 0 && i > 4)
            vCut.push_back(i - 3);
    }
    vCut.pop_back();
    QrvErrorLogScope zLog;
    for (size_t nCut : vCut) {
        // Every cut gets a fresh model and a cleared error state, so what one refused read leaves
        // behind cannot change the result of the next.
        EnterSecondModel();
        const readtest::ReadOutcome z = ReadIntoSecondModel(strFile.substr(0, nCut));
        EXPECT_FALSE(z.Ok()) << "a file cut after " << nCut << " of " << strFile.size() << " bytes";
        LeaveSecondModel();
        erClear();
    }
}

TEST_F(RecordRoundTripTest, TheCubeBlockReadsBackToTheSameBytes)
{
    _AX_BODY* pzBody = NewCubeBody();
    TypeCubeEdgesAsLines();
    std::string strFirst, strSecond;
    BlockRoundTrip(pzBody, &strFirst, &strSecond, "cube_block");
    EXPECT_EQ(strFirst, strSecond);
}

// One row of the parameter table. The defaults stand for the plain case, a 401 record not in
// Bezier form, so most rows give only the first four values.
struct PatchCase {
    const char* acName;
    PatchKind eKind;
    bool bUv;
    bool bUv3d;
    // The analytic surface record kinds (402 to 408) in place of 401.
    bool bForms = false;
    // The surface record code the block holds.
    int32_t iSurfaceRecord = AX_RECORD_NURBS_SURFACE;
    // Curves and surfaces in Bezier form (switches 46 and 47).
    bool bBezier = false;
};

class PatchRoundTripTest : public readtest::RecordReadFixture, public ::testing::WithParamInterface<PatchCase> {};

TEST_P(PatchRoundTripTest, ThePatchBlockReadsBackToTheSameBytes)
{
    const PatchCase& z = GetParam();
    // The switches are set before the body is built and written. Both values are set outright, so
    // a case does not depend on what the switch held before.
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, z.bUv ? 1 : 0);
    ax_SetSwitch(AX_SW_UV3D_WRITE_SWITCH, z.bUv3d ? 1 : 0);
    if (z.bForms)
        for (int iSwitch : {AX_SW_NON_LIMIT_PLANE, AX_SW_SPHERE_FORM, AX_SW_TORUS_FORM, AX_SW_CYLINDER_FORM,
                            AX_SW_CONE_FORM, AX_SW_REVOLVE_FORM, AX_SW_TABCYL_FORM})
            ax_SetSwitch(iSwitch, 1);
    ax_SetSwitch(AX_SW_NURBS_CV_BEZIER, z.bBezier ? 1 : 0);
    ax_SetSwitch(AX_SW_NURBS_SF_BEZIER, z.bBezier ? 1 : 0);
    _AX_BODY* pzBody = NewPatchBody(z.eKind);
    std::string strFirst, strSecond;
    BlockRoundTrip(pzBody, &strFirst, &strSecond, (std::string("patch_") + z.acName).c_str());
    EXPECT_EQ(strFirst, strSecond);
    char acHead[24];
    // The start of the surface head: id 1 and the record code, each eight columns wide, as in "
    // 1     401". Together with the group line before it this proves which record kind was
    // written, which equal bytes alone would not.
    std::snprintf(acHead, sizeof(acHead), "       1%8d", static_cast<int>(z.iSurfaceRecord));
    const size_t iHead = strFirst.find(std::string("     400       1\n") + acHead);
    EXPECT_NE(std::string::npos, iHead) << strFirst;
    if (z.bBezier && iHead != std::string::npos) {
        // From the group line the first newline ends that line and the second ends the surface
        // head, so iType is the start of the type line, whose first eight columns hold the type
        // code. The npos test above keeps this search from starting at a place that was not found.
        const size_t iType = strFirst.find('\n', strFirst.find('\n', iHead) + 1) + 1;
        EXPECT_EQ("       9", strFirst.substr(iType, 8)) << "the surface in Bezier form";
        EXPECT_NE(std::string::npos, strFirst.find("\n       9       0")) << "a curve in Bezier form";
    }
}

// The name becomes the test name and part of the seed name, as in patch_PlaneUv, so it must be
// unique and hold only letters, digits or underscores.
const PatchCase s_azPatch[] = {
    {"Plane", PatchKind::Plane, false, false},     {"Cylinder", PatchKind::Cylinder, false, false},
    {"Cone", PatchKind::Cone, false, false},       {"Sphere", PatchKind::Sphere, false, false},
    {"Torus", PatchKind::Torus, false, false},     {"Nurbs", PatchKind::Nurbs, false, false},
    {"PlaneUv", PatchKind::Plane, true, false},    {"SphereUv", PatchKind::Sphere, true, false},
    {"NurbsUv3d", PatchKind::Nurbs, true, true},   {"CylinderUv3d", PatchKind::Cylinder, true, true},
    // The writer has no records of revolution yet (403 to 408): those are
    // read from golden text only.
    {"PlaneForms", PatchKind::Plane, false, false, true, AX_RECORD_PLANE},
    {"PlaneBezier", PatchKind::Plane, false, false, false, AX_RECORD_NURBS_SURFACE, true},
    {"NurbsBezier", PatchKind::Nurbs, false, false, false, AX_RECORD_NURBS_SURFACE, true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PatchRoundTripTest, ::testing::ValuesIn(s_azPatch),
                         [](const ::testing::TestParamInfo<PatchCase>& z) { return std::string(z.param.acName); });

} // namespace
