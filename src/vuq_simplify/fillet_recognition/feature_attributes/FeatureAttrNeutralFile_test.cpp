// The feature attributes and marks of a cube through the neutral file:
// written, read into a model of their own and written again to the same
// bytes. What comes back depends on the version written, as the writer's
// clean-up rules: a package (version 3 and the current one) carries every
// kind; a version-1 or -2 text file drops the kinds 501 to 526 and the
// working attributes (1000000 to 1000101).
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_PendedMiddleFilletFace.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Kinds in the body: type -> count.
using KindCounts = std::map<int, int>;

// Marks a cube in a first model, writes it, and reads it into a second model. The cube's handles
// stay those of the first model throughout, so a test finds the matching element of the read body
// by its id and never by pointer.
class FeatureAttrNeutralFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        // The switch's old value is fetched before it is set to 1, so that TearDown can put it
        // back; swapping the two lines would save the 1 instead.
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
        m_pzCube = ReadBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzCube));
        axtest::BrepBodyBuilder b(m_pzCube);
        m_zCube = axtest::AddCube(b);
        // Typed as a read types them.
        for (AX_ELEMENT* pzEdge : m_zCube.vEdge)
            ac_SetNbcType(axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->GetGeometryPtr(), NW_TYPE_LINE);
    }
    void TearDown() override
    {
        // A test may have chosen 3, 4 or 2, 7 for its writes; without this reset the choice could
        // reach the next test. The pair 0, 0 selects the current version.
        SetVersionSwitches(0, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        NeutralFileFixture::TearDown();
    }
    // The three accessors go through at(), so an index beyond the cube's handles throws instead of
    // reading past the vector.
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Uvc(int i) const { return m_zCube.vUvc.at(static_cast<size_t>(i)); }

    // Every kind this subsystem and the removal write, on the cube.
    void MarkEverything()
    {
        // A side count of 1 goes with two array entries: the version-3 test gets n2 = 1 back and
        // still reads apz2[1]. Each side therefore holds a pair, here the same Uvc twice.
        AX_ELEMENT* const apzSide1[2] = {Uvc(8), Uvc(8)};
        AX_ELEMENT* const apzSide2[2] = {Uvc(10), Uvc(10)};
        AX_ELEMENT* const apzEnd[2] = {Edge(9), Edge(8)};
        // Every creating call overwrites pz, so it names only the latest attribute. A failing
        // ASSERT leaves just this function, and the calling test carries on with a partly marked
        // cube.
        AX_ELEMENT* pz = nullptr;
        // The five lengths all differ, so a value read back from the wrong field shows up. They
        // are also exact binary fractions (0.375 is 3/8), which lets the version-3 test compare
        // with EXPECT_EQ and no tolerance.
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(2), 1, 0.25, 0.5, 1.5, 0.125, 0.375, 1, apzSide1, 1, apzSide2,
                                             apzEnd, -1, &pz));
        ASSERT_EQ(0, sp_CreateNonTargetFilletFaceAttr(Face(3), 0, 1, 2, 1, 0, 0, 0, nullptr, 0, nullptr, nullptr, 1,
                                                      &pz));
        const double adPoint[3] = {1, 2, 3};
        ASSERT_EQ(0, sp_CreateExtendedFilletFaceAttr(Face(4), 0, 1, 2, adPoint, adPoint, 0.5, 1, 0, 0, 0, nullptr, 0,
                                                     nullptr, nullptr, 1, &pz));
        AX_ELEMENT* const apzChain[2] = {Face(2), Face(3)};
        ASSERT_EQ(0, sp_CreateFilletAttr(2, apzChain, &pz));
        ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(1), &pz));
        // Works on the corner attribute made by the call just above, so no other creating call may
        // come between them. The 0 is what the current-package test reads back.
        ASSERT_EQ(0, sp_SetFilletCornerForSVertex(pz, 0));
        const double adWidth[2] = {0.1, 0.2};
        const double adFour[4] = {44, 45, 46, 47};
        ASSERT_EQ(0, sp_CreateChamferFaceAttr(Face(5), 0, adWidth, adFour, adFour, 0, nullptr, 0, nullptr, nullptr, 1,
                                              &pz));
        // Starting at apzChain + 1 with a count of 1 passes Face(3) alone.
        ASSERT_EQ(0, sp_CreateChamferAttr(1, apzChain + 1, &pz));
        ASSERT_EQ(0, sp_CreateChamferCornerAttr(Face(0), &pz));
        ASSERT_EQ(0, sp_MarkInvalidFilletFaceWithEndEdge(Face(0), apzEnd, &pz));
        ASSERT_EQ(0, sp_CreateExpandedFilletFaceSequenceAttr(2, apzChain, &pz));
        ASSERT_EQ(0, sp_MarkIntrudedFilletFace(Face(2)));
        ASSERT_EQ(0, sp_CreateFilletFaceG2ContinuousAttr(Face(2)));
        ASSERT_EQ(0, sp_SetNonTargetElement(Face(4), 1));
        ASSERT_EQ(0, sp_MarkPendedMiddleFilletFace(Face(3)));
        // The 7 is the work id that the current-package test expects to read back from Edge(5).
        ASSERT_EQ(0, sp_MarkFilletWorkEdge(Edge(5), 7));
    }
    // A kind that does not occur has no key at all. Comparing two maps thus checks the set of
    // kinds as well as the counts, and an empty map means the body lists no attribute.
    static KindCounts Kinds(_AX_BODY* pzBody)
    {
        KindCounts z;
        for (AX_ELEMENT* pzAttr : axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(pzAttr, &iType));
            ++z[iType];
        }
        return z;
    }
    // Written, read into a second model and written from there.
    void RoundTrip(int iMajor, int iMinor, KindCounts* pzRead, _AX_BODY** ppzRead, std::string* pstrFirst,
                   std::string* pstrSecond)
    {
        // On return the second model is still the entered one, because the caller goes on to
        // inspect *ppzRead; the caller must then call LeaveSecondModel. If an ASSERT stops this
        // function early, the outputs not yet reached keep the caller's initial values.
        SetVersionSwitches(iMajor, iMinor);
        int iRc = -1;
        std::string strPath;
        *pstrFirst = WriteQoxFile(&iRc, &strPath);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        EnterSecondModel();
        {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        }
        const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
        // Exactly one body must have arrived, since vBody[0] is taken as the cube's copy.
        ASSERT_EQ(1u, vBody.size());
        *ppzRead = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]));
        *pzRead = Kinds(*ppzRead);
        // Chosen again so that the second write uses the same version as the first, whatever
        // entering the second model and reading did to the switches.
        SetVersionSwitches(iMajor, iMinor);
        *pstrSecond = WriteQoxFile(&iRc);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
    }
    // Relies on the read keeping element ids. Gives null when no face of the body has the id.
    static AX_ELEMENT* FaceById(_AX_BODY* pzBody, int iId)
    {
        for (AX_ELEMENT* pz : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
            int32_t i = -1;
            EXPECT_EQ(0, ax_getidx(pz, &i));
            if (i == iId)
                return pz;
        }
        return nullptr;
    }
    // A failed lookup can leave -1, and two such ids would compare equal; the EXPECT here makes
    // the test fail in that case.
    static int IdOf(AX_ELEMENT* pz)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }

    // Stays the body of the first model, also while the second one is entered.
    _AX_BODY* m_pzCube = nullptr;
    axtest::BrepHandles m_zCube;
    // Value of the attribute-writing switch before SetUp changed it.
    int m_iWriteAttribute = 0;
};

// A version-3 package: the fillet face reads back with its values, sides
// and end edges, by ids.
TEST_F(FeatureAttrNeutralFileTest, AVersion3PackageKeepsTheFilletFaceRecord)
{
    MarkEverything();
    // Counted before anything is written, so the read body is compared with what was created and
    // not with what a write might leave.
    const KindCounts zWritten = Kinds(m_pzCube);
    KindCounts zRead;
    _AX_BODY* pzRead = nullptr;
    std::string strFirst;
    std::string strSecond;
    RoundTrip(3, 4, &zRead, &pzRead, &strFirst, &strSecond);
    EXPECT_EQ(zWritten, zRead);

    AX_ELEMENT* pzFace = FaceById(pzRead, IdOf(Face(2)));
    ASSERT_NE(nullptr, pzFace);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    // The starting values differ from the expected ones (1 for the direction, -1 for the
    // convexity), so an output that is never filled cannot pass.
    int iDir = -1, n1 = -1, n2 = -1, iConvexity = 0;
    double dMax = 0.0, dD2 = 0.0;
    AX_ELEMENT** apz1 = nullptr;
    AX_ELEMENT** apz2 = nullptr;
    AX_ELEMENT* apzEnd[2] = {};
    ASSERT_EQ(0, sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, &iDir, nullptr, &dMax, nullptr, nullptr, &dD2, &n1,
                                           &apz1, &n2, &apz2, apzEnd, &iConvexity));
    EXPECT_EQ(1, iDir);
    EXPECT_EQ(-1, iConvexity);
    EXPECT_EQ(0.5, dMax);
    EXPECT_EQ(0.375, dD2);
    ASSERT_EQ(1, n1);
    ASSERT_EQ(1, n2);
    EXPECT_EQ(IdOf(Uvc(8)), IdOf(apz1[0]));
    // Entry 1 is the second half of the only pair, which shows that the whole pair survives and
    // not just its first entry.
    EXPECT_EQ(IdOf(Uvc(10)), IdOf(apz2[1]));
    EXPECT_EQ(IdOf(Edge(9)), IdOf(apzEnd[0]));
    EXPECT_EQ(IdOf(Edge(8)), IdOf(apzEnd[1]));
    // The side arrays belong to the caller once the reader has returned them. ax_free takes the
    // address of a void pointer, hence the detour through pv.
    void* pv = apz1;
    ax_free(&pv);
    pv = apz2;
    ax_free(&pv);
    int nChain = 0;
    AX_ELEMENT** apzChain = nullptr;
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletAttr(pzFace, &pzFillet));
    ASSERT_EQ(0, sp_GetInfoFilletAttr(pzFillet, &nChain, &apzChain));
    ASSERT_EQ(2, nChain);
    // Face(3) was second in the chain when it was created, so this checks the order of the faces
    // as well as their number.
    EXPECT_EQ(IdOf(Face(3)), IdOf(apzChain[1]));
    pv = apzChain;
    ax_free(&pv);
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    LeaveSecondModel();
}

// The package of the current version carries every kind, the working
// marks included, with their values.
TEST_F(FeatureAttrNeutralFileTest, TheCurrentPackageCarriesEveryKind)
{
    MarkEverything();
    const KindCounts zWritten = Kinds(m_pzCube);
    SetVersionSwitches(0, 0);
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EnterSecondModel();
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    }
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size());
    _AX_BODY* pzRead = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]));
    EXPECT_EQ(zWritten, Kinds(pzRead));
    // Counts distinct types, not attributes, and keeps the comparison above from passing on two
    // empty maps. A further kind in MarkEverything has to raise the 16.
    EXPECT_EQ(16u, zWritten.size());
    AX_ELEMENT* pzEdge = nullptr;
    // Keeps the matching edge once found; pzEdge stays null if no edge has the id.
    for (AX_ELEMENT* pz : axtest::BrepListOf(pzRead, AX_LIST_BODY_EDGE))
        pzEdge = IdOf(pz) == IdOf(Edge(5)) ? pz : pzEdge;
    int bWork = 0;
    int32_t iWorkId = 0;
    ASSERT_EQ(0, sp_IsFilletWorkEdge2(pzEdge, &bWork, &iWorkId));
    EXPECT_EQ(1, bWork);
    EXPECT_EQ(7, iWorkId);
    int bPended = 0;
    ASSERT_EQ(0, sp_IsPendedMiddleFilletFace(FaceById(pzRead, IdOf(Face(3))), &bPended));
    EXPECT_EQ(1, bPended);
    int bNonTarget = 0;
    int bStrong = 0;
    ASSERT_EQ(0, sp_IsNonTargetElement(FaceById(pzRead, IdOf(Face(4))), &bNonTarget, &bStrong));
    EXPECT_EQ(1, bNonTarget);
    EXPECT_EQ(1, bStrong);
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletCornerAttr(FaceById(pzRead, IdOf(Face(1))), &pzCorner));
    // Starts at -1 because the expected answer is 0: a flag left unset would otherwise look right.
    int bForSVertex = -1;
    ASSERT_EQ(0, sp_IsFilletCornerForSVertex(pzCorner, &bForSVertex));
    EXPECT_EQ(0, bForSVertex);
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    LeaveSecondModel();
}

// An old-version file carries none of them.
TEST_F(FeatureAttrNeutralFileTest, AnOldVersionFileCarriesNoFeatureKind)
{
    MarkEverything();
    KindCounts zRead;
    _AX_BODY* pzRead = nullptr;
    std::string strFirst;
    std::string strSecond;
    RoundTrip(2, 7, &zRead, &pzRead, &strFirst, &strSecond);
    // Stricter than a check for the feature kinds alone: an attribute of any type in the read body
    // would fail it.
    EXPECT_EQ(KindCounts{}, zRead);
    // The first file comes from the fully marked cube and the second from a body without
    // attributes, so equal bytes mean that the marks leave no trace in the old format.
    EXPECT_EQ(strFirst, strSecond);
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    LeaveSecondModel();
}

} // namespace
