// Primitives and histories read back: a body with a primitive of every
// kind and histories, written as a version-2 body block and as a version-1
// file, read into a new body or model and written again gives the same
// bytes; damaged primitive and history records are refused with their
// code, or passed over when their record was read to its end.
#include "vuq_file/record_file/ax_inssrf.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"
#include "vuq_file/entry_point/ax_wrtall.h"
#include "vuq_file/record_file/ax_wrtprm.h"

#include "testing/TestDir.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_GetHistoryData.h"
#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/body_model/ax_SetHistoryData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreatePrmPlane.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetReferenceLoopDir.h"
#include "vuq_element/element_ops/brep_records/ax_SortPrimitive.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using readtest::MemoryFile;
using readtest::ReadOutcome;

const double s_adMatrix[16] = {0, -1, 0, 1.5, 1, 0, 0, -2, 0, 0, 1, 0.25, 0, 0, 0, 1};

std::string MatrixText()
{
    return rectest::Capture([](FILE* f) { return ax_wrttrns(f, 1.0, s_adMatrix); });
}

// The lines of the group of the code (head to its "  9"), empty when the
// text has none.
std::string GroupOf(const std::string& strText, int iCode)
{
    char acHead[16];
    std::snprintf(acHead, sizeof(acHead), "%8d", iCode);
    size_t i = 0;
    while (i < strText.size()) {
        const size_t iEnd = strText.find('\n', i);
        const std::string strLine = strText.substr(i, iEnd - i);
        if (strLine.compare(0, 8, acHead) == 0 && strLine.size() == 16) {
            const size_t iClose = strText.find("\n  9\n", i);
            return strText.substr(i, iClose == std::string::npos ? std::string::npos : iClose + 5 - i);
        }
        if (iEnd == std::string::npos)
            break;
        i = iEnd + 1;
    }
    return "";
}

// The primitives and histories a test made, freed before the fixture takes
// its model apart.
inline void FreePrimitivesAndHistories(_AX_MODEL* pzModel)
{
    int fEmpty = 0;
    for (AX_ELEMENT* pzBody : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_BODY)) {
        for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, AX_LIST_BODY_PRIMITIVE)) {
            ax_RemoveFromList(p, AX_LIST_BODY_PRIMITIVE, &fEmpty);
            _AX_PRIMITIVE* pz = reinterpret_cast<_AX_PRIMITIVE*>(p);
            ax_FreePrimitive(&pz);
        }
        for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, AX_LIST_BODY_HISTORY)) {
            ax_RemoveFromList(p, AX_LIST_BODY_HISTORY, &fEmpty);
            _AX_HISTORY* pz = reinterpret_cast<_AX_HISTORY*>(p);
            ax_FreeHistory(&pz);
        }
    }
}

// Primitives and histories carry their attribute uses on elements of this
// class, which the kernel's model registers.
void RegisterPrimitiveElements(const mox::KxmModelSessionPtr& pzSession)
{
    vuq::ax_RegisterKacQox2ElementClass(pzSession->GetObjectFamily()->GetRuntimeClassTable());
}

class PrimitiveReadTest : public readtest::RecordReadFixture {
protected:
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        RegisterPrimitiveElements(m_pzSession);
    }
    void TearDown() override
    {
        LeaveSecondModel();
        FreePrimitivesAndHistories(m_pzModel);
        RecordReadFixture::TearDown();
    }

    // A loop without a face on cube edges, as the pipe and vase readers
    // make their paths.
    AX_ELEMENT* NewPathLoop(std::initializer_list<int> liEdge)
    {
        int iMax = 0;
        EXPECT_EQ(0, ax_mxlpid2(&iMax));
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_addlop2(nullptr, iMax + 1, &pzLoop));
        for (int iEdge : liEdge) {
            AX_ELEMENT* pzUvc = nullptr;
            EXPECT_EQ(0, ax_adduvc(0, iEdge, 0, 0, 0, 2, 2, 0, nullptr, nullptr, &pzUvc));
            EXPECT_EQ(0, ax_atlpuv2(pzLoop, pzUvc));
        }
        EXPECT_EQ(0, ax_SetReferenceLoopDir(pzLoop));
        return pzLoop;
    }

    // Primitives of every kind but the prism and the pyramid (whose
    // readers rebuild their profile face) and the ditto (each has a test of
    // its own below), in the current body of the cube, and histories over
    // them.
    void AddEveryKind()
    {
        QrvErrorLogScope zLog;
        const double adP[3] = {0.5, 0.25, 1.0}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0}, adW[3] = {0, 0, 1};
        _AX_PRIMITIVE* p = nullptr;
        std::map<int, _AX_PRIMITIVE*>& m = m_mPrimitive;
        ASSERT_EQ(0, ax_addpln(0, 3, adP, adU, adV, s_adMatrix, &m[2]));
        ASSERT_EQ(0, ax_addcub(0, 4, adU, adV, adW, 2.0, 3.0, 4.0, 0.125, s_adMatrix, &m[3]));
        ASSERT_EQ(0, ax_addsph(0, 5, 2.5, 1.25, s_adMatrix, &m[4]));
        ASSERT_EQ(0, ax_addcyl(0, 6, 50.0, 2.0, 1.0, s_adMatrix, &m[5]));
        ASSERT_EQ(0, ax_addcon(0, 7, 10.0, 3.0, 1.5, s_adMatrix, &m[6]));
        ASSERT_EQ(0, ax_addtrs(0, 8, 6.0, 0.75, s_adMatrix, &m[7]));
        ASSERT_EQ(0, ax_addpip(0, 9, NewPathLoop({1, 2, 3}), 0.375, s_adMatrix, &m[10])) << readtest::ErrorText();
        _AX_PRM_PLANE* pzPlane = nullptr;
        ASSERT_EQ(0, ax_CreatePrmPlane(adP, adW, adU, &pzPlane));
        ASSERT_EQ(0, ax_addvas(0, 10, NewPathLoop({5, 6}), pzPlane, adP, adW, 0.0, 3.141592653589793, s_adMatrix,
                               &m[11]));
        ax_FreePrmPlane(&pzPlane);
        ASSERT_EQ(0, ax_addacv(0, 11, 1, s_adMatrix, &m[12]));
        const int32_t aiFace[] = {1, 2, 3};
        ASSERT_EQ(0, ax_addasf(0, 12, 13, AX_TYPE_FACE, 2, aiFace, s_adMatrix, &m[13]));
        ASSERT_EQ(0, ax_addasf(0, 13, 14, AX_TYPE_FACE, 1, aiFace + 2, s_adMatrix, &m[14]));
        ASSERT_EQ(0, ax_addofs(0, 14, AX_TYPE_FACE, 3, aiFace, 0.5, -0.25, s_adMatrix, &m[15]));
        ASSERT_EQ(0, ax_CreatePrmPlane(adP, adU, adW, &pzPlane));
        ASSERT_EQ(0, ax_addprj(0, 15, AX_TYPE_FACE, 1, aiFace, adW, pzPlane, s_adMatrix, &m[16]));
        ax_FreePrmPlane(&pzPlane);
        ASSERT_EQ(0, ax_addcls(0, 16, AX_TYPE_FACE, 2, aiFace + 1, s_adMatrix, &m[17]));
        // Primitives are numbered 1, 2, ... as they are written: the macro
        // repeats the sphere, the 3rd.
        ASSERT_EQ(0, ax_setidx(m[4], 3));
        ASSERT_EQ(0, ax_addmcr(0, 18, 3, s_adMatrix, &m[18]));
        ASSERT_EQ(0, ax_adddmy(0, 19, &m[99]));
        (void)p;
        // Histories of the history group: a primitive and an earlier
        // history as operands, and one without a second operand.
        _AX_HISTORY* pz = nullptr;
        ASSERT_EQ(0, ax_addhst(7, 1, ToElement(m[3]), ToElement(m[4]), &pz));
        ASSERT_EQ(0, ax_addhst(8, 3, ToElement(pz), ToElement(m[7]), &pz));
        ASSERT_EQ(0, ax_addhst(9, 2, ToElement(m[2]), nullptr, &pz));
    }

    static AX_ELEMENT* ToElement(void* p) { return static_cast<AX_ELEMENT*>(p); }

    // The cube's planar surfaces typed as planes, as the readers make
    // them: the pyramid's record holds its base face's plane form.
    void TypeCubeSurfacesAsPlanes()
    {
        for (AX_ELEMENT* pzFace : m_zCube.vFace) {
            AX_ELEMENT* pzTSur = nullptr;
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(pzFace, &pzTSur));
            ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzSurface));
            ac_SetNbfType(pzSurface, NF_TYPE_PLANE);
        }
    }

    // Primitive types of a body in list order.
    static std::vector<int> TypesOf(_AX_BODY* pzBody)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_PRIMITIVE)) {
            int iType = 0;
            ax_GetPrimitiveType(reinterpret_cast<_AX_PRIMITIVE*>(p), &iType);
            v.push_back(iType);
        }
        return v;
    }
    static size_t CountOf(_AX_BODY* pzBody, int iList)
    {
        return axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), iList).size();
    }

    // A model of a session of its own, current: what a whole file is read
    // into.
    _AX_MODEL* EnterSecondModel()
    {
        m_pzSecondSession = axtest::NewKernelSession();
        RegisterPrimitiveElements(m_pzSecondSession);
        EXPECT_EQ(0, ax_AllocateModel(&m_pzSecond));
        EXPECT_EQ(0, ax_SetModelQox3Model(m_pzSecond, m_pzSecondSession));
        ax_SetModel(m_pzSecond);
        vuq::ax_RegisterObjectPlugins(m_pzSecondSession.Get());
        EXPECT_EQ(0, ax_InitializeIndexTable(&m_pzSecond->zAttrIndex));
        ax_SetFlagToApproximateAnalyticInReadQox(m_pzSecond, 0);
        return m_pzSecond;
    }
    void LeaveSecondModel()
    {
        if (m_pzSecond == nullptr)
            return;
        ax_ResetRednutState();
        // Deleting its bodies frees what was read into them (the leak check
        // of the sanitizer run tells when it does not).
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY)) {
            _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p));
            ReleasePins(pzBody);
            ax_DeleteBodyCompulsory(&pzBody);
        }
        ax_ClearCurrentBodyForVuqInternalUse();
        ax_TerminateIndexTable(&m_pzSecond->zAttrIndex);
        ax_SetModel(m_pzModel);
        EXPECT_EQ(0, ax_FreeModel(&m_pzSecond));
        m_pzSecondSession.Reset();
    }

    // The current model as ax_wrtall1 writes it.
    std::string WriteVersionOne(_AX_MODEL* pzModel, int* piRc)
    {
        const std::string strPath = m_zDir.File("v1_" + std::to_string(++m_nFile) + ".qox");
        FILE* pzOut = std::fopen(strPath.c_str(), "w");
        EXPECT_NE(nullptr, pzOut);
        EXPECT_EQ(0, ax_SetModelFilePtrToWrite(pzModel, pzOut));
        *piRc = ax_wrtall1();
        ax_SetModelFilePtrToWrite(pzModel, nullptr);
        std::fclose(pzOut);
        return QrvTestDir::Read(strPath);
    }

    std::map<int, _AX_PRIMITIVE*> m_mPrimitive;
    QrvTestDir m_zDir;
    int m_nFile = 0;
    mox::KxmModelSessionPtr m_pzSecondSession;
    _AX_MODEL* m_pzSecond = nullptr;
};

TEST_F(PrimitiveReadTest, AVersionTwoBodyBlockOfEveryKindReadsBackToTheSameBytes)
{
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    ASSERT_EQ(0, ax_SetCurrentBody(pzCube));
    AddEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    std::string strFirst, strSecond;
    BlockRoundTrip(pzCube, &strFirst, &strSecond, "block_every_primitive_kind");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(strFirst, strSecond);
    const std::string strPrimitives = GroupOf(strFirst, 800);
    EXPECT_NE(std::string::npos, strPrimitives.find("     800      16\n")) << strPrimitives;
    EXPECT_NE(std::string::npos, strPrimitives.find("     818      18\n       3\n")) << strPrimitives;
    // The pipe's radius and path edges; the vase's angles in degrees and
    // its profile edges.
    EXPECT_NE(std::string::npos, strPrimitives.find("     810       9\n   3.7500000000000000E-01\n       3\n"
                                                    "       1       2       3\n" +
                                                    MatrixText()))
        << strPrimitives;
    EXPECT_NE(std::string::npos, strPrimitives.find("   0.0000000000000000E+00   1.8000000000000000E+02\n"
                                                    "       2\n       5       6\n"))
        << strPrimitives;
    EXPECT_EQ("     900       3\n"
              "       7       1       2       3\n"
              "       8       3      -7       6\n"
              "       9       2       1       0\n"
              "  9\n",
              GroupOf(strFirst, 900));
    _AX_BODY* pzRead = m_vpzRead.back();
    EXPECT_EQ(TypesOf(pzCube), TypesOf(pzRead));
    // The vase read back has a profile plane through its axis: the first
    // vector the axis, the second a unit vector at right angles to it.
    for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzRead), AX_LIST_BODY_PRIMITIVE)) {
        _AX_PRM_VASE* pzVase = nullptr;
        int iType = 0;
        ax_GetPrimitiveType(reinterpret_cast<_AX_PRIMITIVE*>(p), &iType);
        if (iType != 11)
            continue;
        ASSERT_EQ(0, ax_GetPrimitiveVase(reinterpret_cast<_AX_PRIMITIVE*>(p), &pzVase));
        _AX_PRM_PLANE* pzPlane = nullptr;
        ASSERT_EQ(0, ax_GetPrmVaseLoopPlaneP(pzVase, &pzPlane));
        ASSERT_NE(nullptr, pzPlane);
        double adPoint[3], adV1[3], adV2[3];
        ax_GetPrmPlanePoint(pzPlane, adPoint);
        ax_GetPrmPlaneVector1(pzPlane, adV1);
        ax_GetPrmPlaneVector2(pzPlane, adV2);
        EXPECT_EQ(0.25, adPoint[1]);
        EXPECT_EQ(1.0, adV1[2]);
        EXPECT_NEAR(0.0, adV2[2], 1e-12);
        EXPECT_NEAR(1.0, adV2[0] * adV2[0] + adV2[1] * adV2[1], 1e-12);
    }
    EXPECT_EQ(CountOf(pzCube, AX_LIST_BODY_HISTORY), CountOf(pzRead, AX_LIST_BODY_HISTORY));
}

TEST_F(PrimitiveReadTest, ADittoWithItsHistoriesReadsBackTheSame)
{
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    ASSERT_EQ(0, ax_SetCurrentBody(pzCube));
    _AX_PRIMITIVE* apz[3] = {};
    ASSERT_EQ(0, ax_addsph(1, 0, 2.0, 1.0, s_adMatrix, &apz[0]));
    ASSERT_EQ(0, ax_addcyl(2, 0, 5.0, 2.0, 1.0, s_adMatrix, &apz[1]));
    ASSERT_EQ(0, ax_addcon(3, 0, 5.0, 2.0, 1.0, s_adMatrix, &apz[2]));
    // The reader numbers a ditto's histories -1, -2, ...; the second takes
    // the first as an operand.
    _AX_HISTORY* pzH1 = nullptr;
    _AX_HISTORY* pzH2 = nullptr;
    ASSERT_EQ(0, ax_addhst(0, 1, ToElement(apz[0]), ToElement(apz[1]), &pzH1));
    ASSERT_EQ(0, ax_addhst(0, 2, ToElement(pzH1), ToElement(apz[2]), &pzH2));
    ax_SetHistoryIndex(pzH1, -1);
    ax_SetHistoryIndex(pzH2, -2);
    AX_ELEMENT* apzHistory[2] = {ToElement(pzH1), ToElement(pzH2)};
    _AX_PRIMITIVE* pzDitto = nullptr;
    {
        QrvErrorLogScope zLog;
        if (ax_adddit(0, 17, 2, apzHistory, &pzDitto) == 4 && QrvErrorLogScope::Has("st_AttachAttribute", ""))
            GTEST_SKIP() << "the object model does not relate a ditto relation (type 1000002) to a primitive yet"
                         << readtest::ErrorText();
    }
    std::string strFirst, strSecond;
    BlockRoundTrip(pzCube, &strFirst, &strSecond, "block_ditto");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(strFirst, strSecond);
    EXPECT_NE(std::string::npos, GroupOf(strFirst, 800).find("     819      17\n       2\n"
                                                             "       1       1       1       2\n"
                                                             "       2       2      -1       3\n  9\n"))
        << GroupOf(strFirst, 800);
    // Ditto histories belong to the ditto: no history group is written.
    EXPECT_EQ("", GroupOf(strFirst, 900)) << "ditto histories belong to the ditto";
}

// The prism and pyramid readers rebuild the profile face from the record,
// so a body read has that face as well as the one its face group held; the
// primitive records themselves come back the same, from golden text.
TEST_F(PrimitiveReadTest, PrismAndPyramidRecordsReadBackTheSame)
{
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    ASSERT_EQ(0, ax_SetCurrentBody(pzCube));
    const std::string strMatrix = MatrixText();
    const std::string strPlane = "   0.0000000000000000E+00   0.0000000000000000E+00   2.0000000000000000E+00\n"
                                 "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
                                 "   0.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n";
    const std::string strGroup =
        "     800       2\n"
        "       1\n     808       1\n       1\n       4\n       1       2       3       4\n"
        "   0.0000000000000000E+00   0.0000000000000000E+00   2.5000000000000000E+00\n" +
        strPlane + strPlane + strPlane + strMatrix +
        "       2\n     809       2\n       4\n       5       6       7       8\n"
        "   5.0000000000000000E-01   5.0000000000000000E-01   3.0000000000000000E+00\n" +
        strPlane + strMatrix + "  9\n";
    {
        QrvErrorLogScope zLog;
        MemoryFile zFile(strGroup);
        vuq::KelRecordLineReader zIn(zFile.File());
        ASSERT_EQ(AX_RECORD_OK, zIn.Next());
        ASSERT_EQ(0, ax_insprm(zFile.File(), 2)) << readtest::ErrorText();
        ASSERT_EQ((std::vector<int>{8, 9}), TypesOf(pzCube)) << readtest::ErrorText();
    }
    std::string strFirst, strSecond;
    BlockRoundTrip(pzCube, &strFirst, &strSecond, "block_prism_pyramid");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(strGroup, GroupOf(strFirst, 800));
    EXPECT_EQ(GroupOf(strFirst, 800), GroupOf(strSecond, 800));
    EXPECT_EQ(CountOf(pzCube, AX_LIST_BODY_FACE) + 2, CountOf(m_vpzRead.back(), AX_LIST_BODY_FACE));
}

// A pyramid without its base face is written with no base edges and a
// zero base plane, and read back without base face: the same record again.
TEST_F(PrimitiveReadTest, APyramidWithoutBaseFaceReadsBackTheSame)
{
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    ASSERT_EQ(0, ax_SetCurrentBody(pzCube));
    const std::string strZero = "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n";
    const std::string strGroup = "     800       1\n"
                                 "       1\n     809       2\n       0\n"
                                 "   5.0000000000000000E-01   5.0000000000000000E-01   3.0000000000000000E+00\n" +
                                 strZero + strZero + strZero + MatrixText() + "  9\n";
    {
        QrvErrorLogScope zLog;
        MemoryFile zFile(strGroup);
        vuq::KelRecordLineReader zIn(zFile.File());
        ASSERT_EQ(AX_RECORD_OK, zIn.Next());
        ASSERT_EQ(0, ax_insprm(zFile.File(), 1)) << readtest::ErrorText();
        ASSERT_EQ((std::vector<int>{9}), TypesOf(pzCube)) << readtest::ErrorText();
    }
    EXPECT_EQ(m_zCube.vFace.size(), CountOf(pzCube, AX_LIST_BODY_FACE)) << "no face on a patch of no extent";
    std::string strFirst, strSecond;
    BlockRoundTrip(pzCube, &strFirst, &strSecond, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(strGroup, GroupOf(strFirst, 800));
    EXPECT_EQ(GroupOf(strFirst, 800), GroupOf(strSecond, 800));
}

TEST_F(PrimitiveReadTest, AVersionOneFileOfEveryKindReadsBackToTheSameBytes)
{
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 1, 0, 0, 0));
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    ASSERT_EQ(0, ax_SetCurrentBody(pzCube));
    AddEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<AX_ELEMENT*> vPrimitiveBefore = axtest::BrepListOf(pzCube, AX_LIST_BODY_PRIMITIVE);
    int iRc = -1;
    const std::string strFirst = WriteVersionOne(m_pzModel, &iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    // The file holds the primitives sorted, while the model keeps its order.
    EXPECT_EQ(vPrimitiveBefore, axtest::BrepListOf(pzCube, AX_LIST_BODY_PRIMITIVE));
    std::vector<AX_ELEMENT*> vSorted = vPrimitiveBefore;
    ASSERT_EQ(0, ax_SortPrimitiveOrder(axtest::BrepListOf(pzCube, AX_LIST_BODY_HISTORY), &vSorted));
    EXPECT_NE(vPrimitiveBefore, vSorted) << "the sort has something to do";
    std::vector<int> vType;
    for (AX_ELEMENT* p : vSorted) {
        int iType = 0;
        ax_GetPrimitiveType(reinterpret_cast<_AX_PRIMITIVE*>(p), &iType);
        vType.push_back(iType);
    }
    QrvWriteFuzzSeed("record_reader", "file_version_one_primitives", uint8_t{0}, strFirst.data(), strFirst.size());
    ASSERT_NE("", GroupOf(strFirst, 800));

    EnterSecondModel();
    QrvErrorLogScope zLog;
    MemoryFile zFile(strFirst);
    std::vector<_AX_BODY*> vBody;
    const ReadOutcome z = readtest::ReadRecordFile(zFile.File(), &vBody);
    ASSERT_TRUE(z.Ok()) << z.strStep << " " << z.iRc << readtest::ErrorText();
    EXPECT_TRUE(zFile.AtEnd());
    ASSERT_EQ(1u, vBody.size());
    EXPECT_EQ(vType, TypesOf(vBody[0]));
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzSecond, 1, 0, 0, 0));
    const std::string strSecond = WriteVersionOne(m_pzSecond, &iRc);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    // The writer makes a group attribute of each body, which this reader of
    // the groups alone keeps as an attribute: the element groups compare.
    const auto fnElements = [](const std::string& s) { return s.substr(0, s.find("\n  99\n")); };
    EXPECT_EQ(fnElements(strFirst), fnElements(strSecond));
}

// ---- Damaged records ----

struct DamagedCase {
    const char* acName;
    std::string strGroup;
    int iRc;
    // Primitives the group leaves in the body.
    size_t nPrimitive;
};

class DamagedPrimitiveTest : public PrimitiveReadTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPrimitiveTest, IsRefusedOrPassedOverWithoutACrash)
{
    _AX_BODY* pzCube = NewCubeBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzCube));
    const DamagedCase& z = GetParam();
    QrvErrorLogScope zLog;
    MemoryFile zFile(z.strGroup);
    int32_t ai[2] = {0, 0};
    vuq::KelRecordLineReader zIn(zFile.File());
    ASSERT_EQ(AX_RECORD_OK, zIn.Next());
    ASSERT_EQ(2, vuq::st_ScanInts(zIn.Text(), 8, 2, ai));
    EXPECT_EQ(z.iRc, ax_insprm(zFile.File(), ai[1])) << readtest::ErrorText();
    EXPECT_EQ(z.nPrimitive, CountOf(pzCube, AX_LIST_BODY_PRIMITIVE));
    if (z.iRc == 0) {
        EXPECT_TRUE(zFile.AtEnd()) << "a group read in success is read to its end";
    }
    // The record reader's target reads one group in its mode 5.
    QrvWriteFuzzSeed("record_reader", std::string("primitive_") + z.acName, uint8_t{5}, z.strGroup.data(),
                     z.strGroup.size());
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedPrimitiveTest,
    ::testing::Values(
        DamagedCase{"IdLineNotANumber", "     800       1\nabc\n     899       0\n  9\n", 2, 0},
        DamagedCase{"KindLineMissing", "     800       1\n       1\n", 3, 0},
        DamagedCase{"NoClosingLine", "     800       1\n       1\n     899       0\n", 5, 1},
        DamagedCase{"CylinderWithoutItsMatrix",
                    "     800       1\n       1\n     805       0\n   1.0 2.0 3.0\n  9\n", 6, 0},
        DamagedCase{"CuboidWithAShortLine", "     800       1\n       1\n     803       0\n   1.0 0.0\n  9\n", 6, 0},
        DamagedCase{"PipeEdgeCountBeyondTheFile",
                    "     800       1\n       1\n     810       0\n   1.0\n 9999999\n  9\n", 6, 0},
        DamagedCase{"DittoCountBeyondTheFile", "     800       1\n       1\n     819       0\n 9999999\n  9\n", 6, 0},
        // Read to their end, then refused: the group goes on.
        DamagedCase{"FaceTypeThree",
                    "     800       2\n       1\n     813       0\n       3       1\n       1\n" + MatrixText() +
                        "       2\n     899       0\n  9\n",
                    0, 1},
        DamagedCase{"DittoNamingALaterHistory",
                    "     800       1\n       1\n     819       0\n       2\n       1       1      -2       0\n"
                    "       2       1       0       0\n  9\n",
                    0, 0},
        DamagedCase{"DittoNamingAMissingPrimitive",
                    "     800       1\n       1\n     819       0\n       1\n       1       1      77       0\n  9\n", 0,
                    0},
        DamagedCase{"PrismOnAnEdgeNotInTheBody",
                    "     800       1\n       1\n     808       0\n       1\n       1\n     999\n"
                    "   0 0 1\n   0 0 0\n   1 0 0\n   0 1 0\n   0 0 0\n   1 0 0\n   0 1 0\n   0 0 1\n   1 0 0\n"
                    "   0 1 0\n" +
                        MatrixText() + "  9\n",
                    0, 0},
        DamagedCase{"SweepBecomesADummy", "     800       1\n       4\n     822       5\n  9\n", 0, 1}),
    [](const ::testing::TestParamInfo<DamagedCase>& z) { return std::string(z.param.acName); });

TEST_F(PrimitiveReadTest, HistoryRecordsNameTheirOperandsAndAreNotMadeTwice)
{
    _AX_BODY* pzCube = NewCubeBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzCube));
    _AX_PRIMITIVE* pzSphere = nullptr;
    ASSERT_EQ(0, ax_addsph(4, 0, 1.0, 0.5, nullptr, &pzSphere));
    QrvErrorLogScope zLog;
    bool bAll = false;
    EXPECT_EQ(0, ReadGroupText("       1       1       4       0\n"
                               "       2       2      -1       4\n"
                               "       1       5       0       0\n"
                               "       3       1       0      66\n  9\n",
                               [](FILE* p) { return ax_inshst(p, 4); }, &bAll))
        << readtest::ErrorText();
    EXPECT_TRUE(bAll);
    const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzCube), AX_LIST_BODY_HISTORY);
    ASSERT_EQ(3u, v.size()) << "the second record of id 1 makes nothing";
    const _AX_HISTORY* pzH1 = reinterpret_cast<const _AX_HISTORY*>(v[0]);
    const _AX_HISTORY* pzH2 = reinterpret_cast<const _AX_HISTORY*>(v[1]);
    const _AX_HISTORY* pzH3 = reinterpret_cast<const _AX_HISTORY*>(v[2]);
    int iType = 0;
    EXPECT_EQ(0, ax_GetHistoryType(pzH1, &iType));
    EXPECT_EQ(1, iType);
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(0, ax_GetHistoryOperand(pzH1, 0, &pz));
    EXPECT_EQ(ToElement(pzSphere), pz);
    EXPECT_EQ(0, ax_GetHistoryOperand(pzH2, 0, &pz));
    EXPECT_EQ(v[0], pz) << "a negative operand names the history";
    EXPECT_EQ(0, ax_GetHistoryOperand(pzH3, 1, &pz));
    EXPECT_EQ(nullptr, pz) << "an operand the body does not have is left out";
}

} // namespace
