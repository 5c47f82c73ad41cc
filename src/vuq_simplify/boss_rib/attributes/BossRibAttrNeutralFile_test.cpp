// The boss, rib and group attributes of the plate through a package of
// the current version, with the attributes stored: written, read into a
// model of their own with every key, face and member, and written again
// from there. (A package's bytes differ from one writing to the next, so
// the records are compared, not the bytes.)
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_HandleBossRibGroup.h"

#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using KindCounts = std::map<int, int>;
using Ids = std::vector<int>;

// Builds the plate in the first model and gives the test its lookup helpers. Elements read back
// from the package are other objects than those written, so the helpers turn elements into ids and
// find faces by id. Comparing ids between the two models works because the package is expected to
// keep them.
class BossRibAttrNeutralFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        // The old value is fetched before the switch is set to 1, so that TearDown can put it
        // back. The switch is not a member of the fixture and would otherwise stay at 1 for the
        // tests that follow.
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
        m_pzPlate = ReadBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzPlate));
        brplate::BossRibPlateBuilder b(m_pzPlate);
        m_z = b.Build();
        // A fatal failure in SetUp makes gtest skip the test body, so the test can use the boss
        // and rib faces without checking them again. TearDown still runs.
        ASSERT_TRUE(m_z.bOk);
    }
    void TearDown() override
    {
        // Runs after a failed ASSERT in the test body too, so the switches are put back even when
        // the test returns early. This is done before the base fixture takes its own state down.
        SetVersionSwitches(0, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        NeutralFileFixture::TearDown();
    }
    // Counts the attributes of a body by type. A type that does not occur has no entry, so
    // comparing two maps also reveals a type that was added or lost, not just a different count.
    static KindCounts Kinds(AX_ELEMENT* pzBody)
    {
        KindCounts z;
        for (AX_ELEMENT* pzAttr : axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(pzAttr, &iType));
            ++z[iType];
        }
        return z;
    }
    // Picks the attributes of one type and keeps them in the order of the body's attribute list.
    // The result is empty when the type does not occur, so callers check the size before they
    // index.
    static std::vector<AX_ELEMENT*> OfType(AX_ELEMENT* pzBody, int iType)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzAttr : axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int i = 0;
            EXPECT_EQ(0, ax_GetAttrType(pzAttr, &i));
            if (i == iType)
                v.push_back(pzAttr);
        }
        return v;
    }
    static int IdOf(AX_ELEMENT* pz) { return axtest::BrepIdOf(pz); }
    static Ids IdsOf(const std::vector<AX_ELEMENT*>& v)
    {
        Ids vId;
        for (AX_ELEMENT* pz : v)
            vId.push_back(IdOf(pz));
        return vId;
    }
    // Takes a count and array as the readers return them. An empty list arrives as count 0 and
    // gives an empty id vector, which is how the unused rib lists are compared.
    static Ids IdsOf(int n, AX_ELEMENT** apz) { return IdsOf(st_Take(n, apz)); }
    // Finds the counterpart of a face of the first model by its id. Returns null when the body has
    // no face with that id.
    static AX_ELEMENT* FaceById(AX_ELEMENT* pzBody, int iId)
    {
        for (AX_ELEMENT* pz : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE))
            if (IdOf(pz) == iId)
                return pz;
        return nullptr;
    }

    _AX_BODY* m_pzPlate = nullptr;
    // Holds pointers to faces of the plate in the first model. After the reading they serve as a
    // source of ids and are not looked for in the second body.
    brplate::Built m_z;
    int m_iWriteAttribute = 0;
};

TEST_F(BossRibAttrNeutralFileTest, ThePackageCarriesBossesRibsProfilesAndGroups)
{
    const brplate::SteppedBoss& s = m_z.zStep;
    const brplate::Rib& r0 = m_z.vRib.at(0);
    const brplate::Rib& r1 = m_z.vRib.at(1);
    // The cylinder boss with its volume; the stepped boss with its face
    // lists and one step.
    AX_ELEMENT* apzBoss[2] = {m_z.zBoss.pzWall, m_z.zBoss.pzTop};
    const double adOrigin[3] = {1, 1, 0.4}, adDir[3] = {0, 0, 1}, adStepOrigin[3] = {5, 1, 0.4};
    AX_ELEMENT* pzVolume = axtest::BrepListOf(m_pzPlate, AX_LIST_BODY_VOLUME).at(0);
    AX_ELEMENT* pzBoss = nullptr;
    // Height 1.0, root diameter 1.0 and half width 0.5, followed by taper, hole depth and hole
    // diameter of 0. The same six numbers in the same order form adExpected below.
    ASSERT_EQ(0, sp_CreateBossAttr2(2, apzBoss, pzVolume, 1.0, 1.0, 0.5, 0.0, 0.0, 0.0, adOrigin, adDir, &pzBoss));
    std::vector<AX_ELEMENT*> vStep = s.Faces();
    AX_ELEMENT* pzStepped = nullptr;
    // The count is a literal, so s.Faces() has to supply at least six faces. The null volume
    // leaves the volume list without an entry, and 0.4 and 0.4 are hole depth and hole diameter.
    ASSERT_EQ(0, sp_CreateBossAttr2(6, vStep.data(), nullptr, 1.2, 1.2, 0.4, 0.0, 0.4, 0.4, adStepOrigin, adDir,
                                    &pzStepped));
    // The hole faces, the top diameter and the step are not parameters of sp_CreateBossAttr2, so
    // they are added to the finished boss through its property interface. The order of insertion
    // is the order in which the hole faces are expected back.
    const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzStepped);
    for (AX_ELEMENT* pz : {s.pzHoleWall, s.pzHoleFloor})
        pzQox3->InsertElementProperty(SP_KEY_BOSS_HOLE_FACES, vuq::KacElementCast::GetElementForAttrUse(pz, true));
    pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_TOP_DIAMETER, 0.8);
    AX_ELEMENT* apzStepFace[2] = {s.pzLowerWall, s.pzStep};
    AX_ELEMENT* pzStepAttr = nullptr;
    // The step is an attribute with two faces of its own. It becomes part of the boss only through
    // the entry in the step list that the next statement makes.
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_SP_BOSS_STEP, 2, apzStepFace, &pzStepAttr));
    pzQox3->InsertElementProperty(SP_KEY_BOSS_STEP_ATTR, vuq::KelElementCast::GetQox3Attribute(pzStepAttr));
    // A keyed rib and an inverted rib, a composed rib and a profile.
    const double adDraft[3] = {0, 0, 1};
    AX_ELEMENT* apzR0[4] = {r0.pzTop, r0.apzSide[0], r0.apzSide[1], r0.apzEnd[0]};
    AX_ELEMENT* pzRib = nullptr;
    // The six count and array pairs are top, an empty list, the two sides, one end and another
    // empty list. Their sizes 1, 0, 1, 1, 1, 0 come back as avExpected.
    ASSERT_EQ(0, sp_CreateRibAttr2(1, &apzR0[0], 0, nullptr, 1, &apzR0[1], 1, &apzR0[2], 1, &apzR0[3], 0, nullptr,
                                   0.1, 0.1, 0.6, 0.0, adDraft, &pzRib));
    AX_ELEMENT* apzR1[3] = {r1.pzTop, r1.apzSide[0], r1.apzSide[1]};
    AX_ELEMENT* pzInverted = nullptr;
    // The fourth number, 0.25, is the one read back as dTaper. The keyed rib has 0.0 in that
    // place.
    ASSERT_EQ(0, sp_CreateInvertedRibAttr(1, &apzR1[0], 0, nullptr, 1, &apzR1[1], 1, &apzR1[2], 0, nullptr, 0,
                                          nullptr, 0.1, 0.1, 0.6, 0.25, adDraft, &pzInverted));
    AX_QSTL_VECTOR azVector[3] = {};
    // The first two vectors hold one side face each and the third holds the top, which is passed
    // as the spine. These are the same faces of r1 that the inverted rib uses, so a face may
    // belong to both.
    const std::vector<AX_ELEMENT*> avVector[3] = {{r1.apzSide[0]}, {r1.apzSide[1]}, {r1.pzTop}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, ax_QSTL_PVectorNew(&azVector[i]));
        for (AX_ELEMENT* pz : avVector[i])
            ASSERT_EQ(0, ax_QSTL_PVectorPushBack(&azVector[i], pz));
    }
    AX_QSTL_VECTOR* apvSide[2] = {&azVector[0], &azVector[1]};
    AX_ELEMENT* pzComposed = nullptr;
    ASSERT_EQ(0, sp_CreateRibAttr(apvSide, &azVector[2], nullptr, &pzComposed));
    for (AX_QSTL_VECTOR& z : azVector)
        ax_QSTL_PVectorDelete(&z);
    NW_CURVE* pzCurve = nullptr;
    // A straight line of order 2 with two control points of x, y, z and weight, and 2 + 2 = 4
    // knots. It rises from z = 0.4 to z = 1.0, and the upper z is entry 6 of the array.
    const double adCpnt[8] = {2, 0.45, 0.4, 1, 2, 0.45, 1.0, 1}, adKnot[4] = {0, 0, 1, 1};
    ASSERT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pzCurve));
    const double adNormal[3] = {1, 0, 0};
    AX_ELEMENT* pzProfile = nullptr;
    ASSERT_EQ(0, sp_CreateRibProfileAttr(m_pzPlate, adNormal, 1, &pzCurve, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                         nullptr, 0, nullptr, &pzProfile));
    nwFreNbs(&pzCurve);
    // The profile takes the place that a face has when a boss is attached: it is the element, and
    // the rib is the attribute. That is why the profile can later be found from the rib.
    ASSERT_EQ(0, ax_AttachAttribute(pzProfile, pzRib));
    // The groups.
    AX_ELEMENT* pzRibGroup = nullptr;
    // Just the keyed rib goes into the group. The composed and the inverted rib stay outside, and
    // the member check at the end depends on that.
    ASSERT_EQ(0, sp_CreateRibGroupAttr(1, &pzRib, &pzRibGroup));
    AX_ELEMENT* apzBosses[2] = {pzBoss, pzStepped};
    ASSERT_EQ(0, sp_CreateBossRibGroupAttr(2, apzBosses, 1, &pzRibGroup, nullptr));
    const KindCounts zWritten = Kinds(m_pzPlate);
    // Thirteen attributes in total. The composed rib accounts for five of them: a rib, a side
    // pair, two sides and a spine; the second AX_SP_RIB is the keyed rib.
    EXPECT_EQ((KindCounts{{AX_SP_BOSS, 2},
                          {AX_SP_BOSS_STEP, 1},
                          {AX_SP_RIB, 2},
                          {AX_SP_RIB_SIDE_PAIR, 1},
                          {AX_SP_RIB_SIDE, 2},
                          {AX_SP_RIB_SPINE, 1},
                          {AX_SP_INVERTED_RIB, 1},
                          {AX_SP_RIB_PROFILE, 1},
                          {AX_SP_RIB_GROUP, 1},
                          {AX_SP_BOSS_RIB_GROUP, 1}}),
              zWritten);

    SetVersionSwitches(0, 0);
    // Starts at -1 so that a writer that never sets the code cannot pass for a success.
    int iRc = -1;
    std::string strPath;
    const std::string strFirst = WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EnterSecondModel();
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    }
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size());
    AX_ELEMENT* pzRead = vBody[0];
    EXPECT_EQ(zWritten, Kinds(pzRead));

    // The bosses, found from their faces, with every value.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The id comes from the first model and the face from the body that was read, so the lookup
    // runs entirely on the elements read.
    ASSERT_EQ(0, sp_GetRelatedBossAttr(FaceById(pzRead, IdOf(m_z.zBoss.pzTop)), &n, &apz));
    const std::vector<AX_ELEMENT*> vBoss = st_Take(n, apz);
    ASSERT_EQ(1u, vBoss.size());
    AX_ELEMENT* pzReadVolume = nullptr;
    double adValue[6] = {}, adO[3] = {}, adD[3] = {};
    ASSERT_EQ(0, sp_GetInfoBossAttr2(vBoss[0], &n, &apz, &pzReadVolume, &adValue[0], &adValue[1], &adValue[2],
                                     &adValue[3], &adValue[4], &adValue[5], adO, adD));
    EXPECT_EQ((Ids{IdOf(m_z.zBoss.pzWall), IdOf(m_z.zBoss.pzTop)}), IdsOf(n, apz));
    EXPECT_EQ(axtest::BrepListOf(pzRead, AX_LIST_BODY_VOLUME).at(0), pzReadVolume);
    const double adExpected[6] = {1.0, 1.0, 0.5, 0.0, 0.0, 0.0};
    // Compared exactly, without a tolerance: the doubles have to come through the package
    // unchanged.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(adExpected[i], adValue[i]) << i;
    EXPECT_EQ(0.4, adO[2]);
    EXPECT_EQ(1.0, adD[2]);
    ASSERT_EQ(0, sp_GetRelatedBossAttr(FaceById(pzRead, IdOf(s.pzHoleFloor)), &n, &apz));
    const std::vector<AX_ELEMENT*> vStepped = st_Take(n, apz);
    ASSERT_EQ(1u, vStepped.size());
    double dHole = 0, dHoleDiameter = 0, dTopDiameter = 0;
    // Null is passed for the values not wanted here. The two that are read are the fifth and sixth
    // measures, hole depth and hole diameter.
    ASSERT_EQ(0, sp_GetInfoBossAttr2(vStepped[0], &n, &apz, nullptr, nullptr, nullptr, nullptr, nullptr, &dHole,
                                     &dHoleDiameter, nullptr, nullptr));
    EXPECT_EQ(IdsOf(s.Faces()), IdsOf(n, apz));
    EXPECT_EQ(0.4, dHole);
    EXPECT_EQ(0.4, dHoleDiameter);
    ASSERT_EQ(0, sp_GetBossTopDiameter(vStepped[0], &dTopDiameter));
    EXPECT_EQ(0.8, dTopDiameter);
    ASSERT_EQ(0, sp_GetBossHoleFaces(vStepped[0], &n, &apz));
    EXPECT_EQ((Ids{IdOf(s.pzHoleWall), IdOf(s.pzHoleFloor)}), IdsOf(n, apz));
    ASSERT_EQ(0, sp_GetBossStepAttr(vStepped[0], &n, &apz));
    const std::vector<AX_ELEMENT*> vStepAttr = st_Take(n, apz);
    ASSERT_EQ(1u, vStepAttr.size());
    ASSERT_EQ(0, sp_GetInfoBossAttr(vStepAttr[0], &n, &apz));
    EXPECT_EQ((Ids{IdOf(s.pzLowerWall), IdOf(s.pzStep)}), IdsOf(n, apz));

    // The ribs by their lists.
    const std::vector<AX_ELEMENT*> vRib = OfType(pzRead, AX_SP_RIB);
    ASSERT_EQ(2u, vRib.size());
    AX_ELEMENT* pzReadKeyed = nullptr;
    AX_ELEMENT* pzReadComposed = nullptr;
    // Both ribs have type AX_SP_RIB and are told apart by their first element, which is a side
    // pair in the composed rib. If both looked alike, one pointer would stay null and the
    // assertions after the loop would stop the test.
    for (AX_ELEMENT* pz : vRib) {
        int nPart = 0;
        AX_ELEMENT** apzPart = nullptr;
        ASSERT_EQ(0, ax_GetAttrAllElements(pz, &nPart, &apzPart));
        int iFirstType = 0;
        const std::vector<AX_ELEMENT*> vPart = st_Take(nPart, apzPart);
        if (!vPart.empty()) {
            EXPECT_EQ(0, ax_GetAttrType(vPart[0], &iFirstType));
        }
        (iFirstType == AX_SP_RIB_SIDE_PAIR ? pzReadComposed : pzReadKeyed) = pz;
    }
    ASSERT_NE(nullptr, pzReadKeyed);
    ASSERT_NE(nullptr, pzReadComposed);
    int an[6] = {};
    AX_ELEMENT** aapz[6] = {};
    double adRib[4] = {}, adReadDraft[3] = {};
    ASSERT_EQ(0, sp_GetInfoRibAttr(pzReadKeyed, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2], &an[3], &aapz[3],
                                   &an[4], &aapz[4], &an[5], &aapz[5], &adRib[0], &adRib[1], &adRib[2], &adRib[3],
                                   adReadDraft));
    const Ids avExpected[6] = {{IdOf(r0.pzTop)}, {}, {IdOf(r0.apzSide[0])}, {IdOf(r0.apzSide[1])},
                               {IdOf(r0.apzEnd[0])}, {}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(avExpected[i], IdsOf(an[i], aapz[i])) << "list " << i;
    }
    EXPECT_EQ(0.6, adRib[2]);
    EXPECT_EQ(1.0, adReadDraft[2]);
    const std::vector<AX_ELEMENT*> vInverted = OfType(pzRead, AX_SP_INVERTED_RIB);
    ASSERT_EQ(1u, vInverted.size());
    double dTaper = 0;
    ASSERT_EQ(0, sp_GetInfoInvertedRibAttr(vInverted[0], &an[0], &aapz[0], nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           &dTaper, nullptr));
    EXPECT_EQ((Ids{IdOf(r1.pzTop)}), IdsOf(an[0], aapz[0]));
    EXPECT_EQ(0.25, dTaper);
    int anSide[2] = {};
    AX_ELEMENT** aapzSide[2] = {};
    // This overload reads a composed rib: a list for each of the two sides, then the spine. The
    // lists hold faces, not the side and spine attributes in between.
    ASSERT_EQ(0, sp_GetInfoRibAttr(pzReadComposed, anSide, aapzSide, &n, &apz));
    EXPECT_EQ((Ids{IdOf(r1.apzSide[0])}), IdsOf(anSide[0], aapzSide[0]));
    EXPECT_EQ((Ids{IdOf(r1.apzSide[1])}), IdsOf(anSide[1], aapzSide[1]));
    EXPECT_EQ((Ids{IdOf(r1.pzTop)}), IdsOf(n, apz));
    // The profile of the keyed rib, with its curve.
    ASSERT_EQ(0, sp_GetRibProfileAttr(pzReadKeyed, &n, &apz));
    const std::vector<AX_ELEMENT*> vProfile = st_Take(n, apz);
    ASSERT_EQ(1u, vProfile.size());
    double adReadNormal[3] = {};
    int nSpineCurve = 0;
    NW_CURVE** apzCurve = nullptr;
    ASSERT_EQ(0, sp_GetInfoRibProfileAttr(vProfile[0], adReadNormal, &nSpineCurve, &apzCurve, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1.0, adReadNormal[0]);
    ASSERT_EQ(1, nSpineCurve);
    double adReadCpnt[8] = {}, adReadKnot[4] = {};
    ASSERT_EQ(0, nwGetDbl(apzCurve[0], adReadCpnt, adReadKnot));
    EXPECT_EQ(1.0, adReadCpnt[6]);
    // The caller frees what the reader returned, the curve first, because its pointer is stored in
    // the array that is freed next.
    nwFreNbs(&apzCurve[0]);
    void* pv = apzCurve;
    ax_free(&pv);

    // The groups with their members.
    const std::vector<AX_ELEMENT*> vGroup = OfType(pzRead, AX_SP_BOSS_RIB_GROUP);
    ASSERT_EQ(1u, vGroup.size());
    std::vector<AX_ELEMENT*> vGroupBoss, vGroupRib;
    ASSERT_EQ(0, st_GetBossAndRibFromBossRibGroup(vGroup[0], &vGroupBoss, &vGroupRib));
    // Elements are compared directly here, not by id, since both sides come from the second model.
    // The bosses keep the order in which they were given to the group.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vBoss[0], vStepped[0]}), vGroupBoss);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzReadKeyed}), vGroupRib);

    SetVersionSwitches(0, 0);
    const std::string strSecond = WriteQoxFile(&iRc);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_FALSE(strSecond.empty());
    EXPECT_FALSE(strFirst.empty());
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    LeaveSecondModel();
}

} // namespace
