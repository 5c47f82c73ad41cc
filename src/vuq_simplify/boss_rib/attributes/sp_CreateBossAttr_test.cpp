// Boss and boss-step attributes on the plate: created on its boss faces,
// read back key by key, looked up from faces, and refused without leaving
// half-made attributes behind.
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"

#include "vuq_simplify/boss_rib/attributes/BossRibAttrTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using brattr::Faces;

// Adds a ready-made cylinder boss to the plate fixture, for the tests that need a complete boss
// and not the steps of making one.
class BossAttrTest : public brattr::BossRibAttrFixture {
protected:
    // The cylinder boss as recognition records it: height, root diameter,
    // no taper, no hole, the axis from the root up.
    AX_ELEMENT* CylinderBoss(AX_ELEMENT* pzVolume = nullptr)
    {
        AX_ELEMENT* apzFace[2] = {m_z.zBoss.pzWall, m_z.zBoss.pzTop};
        const double adOrigin[3] = {m_d.adBossCentre[0], m_d.adBossCentre[1], m_d.dThickness};
        const double adDir[3] = {0, 0, 1};
        AX_ELEMENT* pzBoss = nullptr;
        // The height is the top level less the plate thickness, 1.0 with the default dimensions,
        // and the origin lies on the upper side of the plate at z = 0.4. A failure is recorded
        // without stopping, so callers check the result for null.
        EXPECT_EQ(0, sp_CreateBossAttr2(2, apzFace, pzVolume, m_d.dBossTop - m_d.dThickness, 2 * m_d.dBossRadius,
                                        m_d.dBossRadius, 0.0, 0.0, 0.0, adOrigin, adDir, &pzBoss));
        return pzBoss;
    }
};

// Reads the boss back in both directions: from the attribute to its faces, volume and measures,
// and from a face or the body to the attribute.
TEST_F(BossAttrTest, ACylinderBossReadsBackWithEveryKey)
{
    AX_ELEMENT* pzVolume = axtest::BrepListOf(Body(), AX_LIST_BODY_VOLUME).at(0);
    AX_ELEMENT* pzBoss = CylinderBoss(pzVolume);
    ASSERT_NE(nullptr, pzBoss);
    int iType = 0;
    EXPECT_EQ(0, ax_GetAttrType(pzBoss, &iType));
    EXPECT_EQ(AX_SP_BOSS, iType);
    EXPECT_EQ(1, CountOfType(AX_SP_BOSS));

    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    AX_ELEMENT* pzReadVolume = nullptr;
    // Starts at -1 because three of the expected values are 0.0; a value that was never written
    // would otherwise look right.
    double adValue[6] = {-1, -1, -1, -1, -1, -1}, adOrigin[3] = {}, adDir[3] = {};
    ASSERT_EQ(0, sp_GetInfoBossAttr2(pzBoss, &nFace, &apzFace, &pzReadVolume, &adValue[0], &adValue[1], &adValue[2],
                                     &adValue[3], &adValue[4], &adValue[5], adOrigin, adDir));
    EXPECT_EQ((Faces{m_z.zBoss.pzWall, m_z.zBoss.pzTop}), Take(nFace, apzFace));
    EXPECT_EQ(pzVolume, pzReadVolume);
    // Height 1.0, root diameter 1.0, top half width 0.5; no taper, no hole.
    const double adExpected[6] = {1.0, 1.0, 0.5, 0.0, 0.0, 0.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(adExpected[i], adValue[i]) << i;
    EXPECT_EQ(1.0, adOrigin[0]);
    EXPECT_EQ(1.0, adOrigin[1]);
    EXPECT_DOUBLE_EQ(0.4, adOrigin[2]);
    EXPECT_EQ(1.0, adDir[2]);
    // The three-double values carry their kinds.
    const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzBoss);
    ASSERT_FALSE(pzQox3.IsNull());
    // Each face finds the boss once.
    for (AX_ELEMENT* pzFace : {m_z.zBoss.pzWall, m_z.zBoss.pzTop}) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, sp_GetRelatedBossAttr(pzFace, &n, &apz));
        EXPECT_EQ((Faces{pzBoss}), Take(n, apz));
    }
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The plate's top face borders the boss but is not attached to it. The lookup therefore
    // succeeds with a count of 0 and is no error.
    ASSERT_EQ(0, sp_GetRelatedBossAttr(m_z.zPlate.pzTop, &n, &apz));
    EXPECT_EQ(0, n);
    ASSERT_EQ(0, sp_GetAllBossAttrInBody(Body(), &n, &apz));
    EXPECT_EQ((Faces{pzBoss}), Take(n, apz));
}

TEST_F(BossAttrTest, WithoutAVolumeTheVolumeReadsNull)
{
    AX_ELEMENT* pzBoss = CylinderBoss();
    ASSERT_NE(nullptr, pzBoss);
    // Preset to a non-null element, so that the check below proves that the reader itself stores
    // null when the boss has no volume.
    AX_ELEMENT* pzVolume = Body();
    EXPECT_EQ(0, sp_GetInfoBossAttr2(pzBoss, nullptr, nullptr, &pzVolume, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, pzVolume);
}

// Uses the bare sp_CreateBossAttr, which writes none of the measure keys, and adds the height
// alone. The reader then meets one key that is there and one that is missing.
TEST_F(BossAttrTest, AMissingKeyIsReportedWhileTheOthersAreRead)
{
    AX_ELEMENT* apzFace[2] = {m_z.zBoss.pzWall, m_z.zBoss.pzTop};
    AX_ELEMENT* pzBoss = nullptr;
    ASSERT_EQ(0, sp_CreateBossAttr(2, apzFace, &pzBoss));
    const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzBoss);
    pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_HEIGHT, 1.0);
    double dHeight = 0, dHalfWidth = -7, dTopDiameter = -7, adTop[3] = {-7, -7, -7};
    // The result is -1 for the missing half width, yet the height is delivered. A caller that gets
    // -1 may thus hold some valid values and must not take the others as read.
    EXPECT_EQ(-1, sp_GetInfoBossAttr2(pzBoss, nullptr, nullptr, nullptr, &dHeight, nullptr, &dHalfWidth, nullptr,
                                      nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1.0, dHeight);
    EXPECT_EQ(-1, sp_GetBossTopDiameter(pzBoss, &dTopDiameter));
    EXPECT_EQ(-1, sp_GetBossTopPointOnAxis(pzBoss, adTop));
    pzQox3->SetFloatingPointProperty(SP_KEY_BOSS_TOP_DIAMETER, 0.8);
    // The point at z = 1.6 is the plate thickness 0.4 plus the stepped boss height 1.2. It is
    // merely stored on the cylinder boss here; nothing relates it to the faces.
    const double adPoint[3] = {5, 1, 1.6};
    pzQox3->SetFloatingPoint3Property(SP_KEY_BOSS_TOP_POINT_ON_AXIS, adPoint,
                                      mox::KxmEnumPropertyType(SP_BOSS_PROPTYPE_POSITION));
    EXPECT_EQ(0, sp_GetBossTopDiameter(pzBoss, &dTopDiameter));
    EXPECT_EQ(0.8, dTopDiameter);
    EXPECT_EQ(0, sp_GetBossTopPointOnAxis(pzBoss, adTop));
    EXPECT_EQ(1.6, adTop[2]);
}

// The stepped boss as recognition leaves it: the boss with its face lists
// and one step attribute named in "$StepAttr".
TEST_F(BossAttrTest, ASteppedBossCarriesItsFaceListsAndStep)
{
    const brplate::SteppedBoss& s = m_z.zStep;
    Faces vAll = s.Faces();
    const double adOrigin[3] = {5, 1, 0.4}, adDir[3] = {0, 0, 1};
    AX_ELEMENT* pzBoss = nullptr;
    // Height 1.2, root diameter 1.2, hole 0.4 deep and 0.4 across.
    ASSERT_EQ(0, sp_CreateBossAttr2(static_cast<int>(vAll.size()), vAll.data(), nullptr, 1.2, 1.2, 0.4, 0.0, 0.4, 0.4,
                                    adOrigin, adDir, &pzBoss));
    const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzBoss);
    // Adds faces to a list key one at a time, so the list keeps the order of the vector. Each face
    // is converted for use in an attribute before it is inserted.
    const auto Append = [&](const char* acKey, const Faces& v) {
        for (AX_ELEMENT* pz : v)
            pzQox3->InsertElementProperty(acKey, vuq::KacElementCast::GetElementForAttrUse(pz, true));
    };
    Append(SP_KEY_BOSS_TOP_FACES, {s.pzTop});
    Append(SP_KEY_BOSS_HOLE_FACES, {s.pzHoleWall, s.pzHoleFloor});
    // The lower wall and the step face are also among the faces of the whole boss, so they belong
    // to two attributes, the boss and its step.
    AX_ELEMENT* apzStepFace[2] = {s.pzLowerWall, s.pzStep};
    AX_ELEMENT* pzStep = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_SP_BOSS_STEP, 2, apzStepFace, &pzStep));
    // The step is inserted as an attribute object, unlike the faces, which go through
    // GetElementForAttrUse.
    pzQox3->InsertElementProperty(SP_KEY_BOSS_STEP_ATTR, vuq::KelElementCast::GetQox3Attribute(pzStep));

    // The four face list readers share one signature, so one loop can run them. The two fringe
    // lists were never written and must read as empty, not as a missing key.
    const struct {
        const char* acName;
        int (*fn)(AX_ELEMENT*, int*, AX_ELEMENT***);
        Faces vExpected;
    } aList[] = {
        {"top", sp_GetBossTopFaces, {s.pzTop}},
        {"hole", sp_GetBossHoleFaces, {s.pzHoleWall, s.pzHoleFloor}},
        {"root fringe", sp_GetBossRootFringeFaces, {}},
        {"tip fringe", sp_GetBossTipFringeFaces, {}},
    };
    for (const auto& c : aList) {
        SCOPED_TRACE(c.acName);
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, c.fn(pzBoss, &n, &apz));
        // An empty list has to come back as a null array as well as a zero count; a list with
        // faces must have an array.
        EXPECT_EQ(c.vExpected.empty(), apz == nullptr);
        EXPECT_EQ(c.vExpected, Take(n, apz));
    }
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetBossStepAttr(pzBoss, &n, &apz));
    EXPECT_EQ((Faces{pzStep}), Take(n, apz));
    // A step passes the boss type check and has no volume and no hole keys.
    AX_ELEMENT* pzVolume = Body();
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    EXPECT_EQ(0, sp_GetInfoBossAttr2(pzStep, &nFace, &apzFace, &pzVolume, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, pzVolume);
    EXPECT_EQ((Faces{s.pzLowerWall, s.pzStep}), Take(nFace, apzFace));
    // Boss steps are not bosses of the body.
    ASSERT_EQ(0, sp_GetAllBossAttrInBody(Body(), &n, &apz));
    EXPECT_EQ((Faces{pzBoss}), Take(n, apz));
}

// The wall is given first and third, which makes three attachments but a single boss. The lookup
// must return that boss once and not once for each attachment.
TEST_F(BossAttrTest, AFaceAttachedTwiceFindsItsBossOnce)
{
    AX_ELEMENT* apzFace[3] = {m_z.zBoss.pzWall, m_z.zBoss.pzTop, m_z.zBoss.pzWall};
    AX_ELEMENT* pzBoss = nullptr;
    ASSERT_EQ(0, sp_CreateBossAttr(3, apzFace, &pzBoss));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetRelatedBossAttr(m_z.zBoss.pzWall, &n, &apz));
    EXPECT_EQ((Faces{pzBoss}), Take(n, apz));
}

TEST_F(BossAttrTest, RefusedCreationsLeaveNoAttribute)
{
    // A face of another body.
    _AX_BODY* pzOther = NewBody();
    brplate::BossRibPlateBuilder b(pzOther, m_d);
    const brplate::Built zOther = b.Build(brplate::Features{true, false, 0});
    ASSERT_TRUE(zOther.bOk);
    const int nBefore = AttributeCount();
    // The empty list is turned away by the count check. The two walls pass it and are refused
    // because the body query finds no body common to them. Both end in the same code.
    const struct {
        const char* acName;
        Faces vFace;
        int iRc;
    } aCase[] = {
        {"no faces", {}, SP_CREATE_BOSS_NO_COMMON_BODY},
        {"two bodies", {m_z.zBoss.pzWall, zOther.zBoss.pzWall}, SP_CREATE_BOSS_NO_COMMON_BODY},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        // Preset to a non-null element, so the check for null shows that a refused call clears the
        // result.
        AX_ELEMENT* pzBoss = Body();
        EXPECT_EQ(c.iRc, sp_CreateBossAttr(static_cast<int>(c.vFace.size()), c.vFace.data(), &pzBoss));
        EXPECT_EQ(nullptr, pzBoss);
        EXPECT_TRUE(QrvErrorLogScope::HasName("sp_CreateBossAttr"));
        const double ad[3] = {0, 0, 1};
        // Both axis arguments may share one array because the call fails before the axis is
        // written. The result is 99 in both cases, whichever code sp_CreateBossAttr would give.
        EXPECT_EQ(99, sp_CreateBossAttr2(static_cast<int>(c.vFace.size()), c.vFace.data(), nullptr, 1, 1, 1, 0, 0,
                                         0, ad, ad, &pzBoss));
        EXPECT_TRUE(QrvErrorLogScope::HasName("sp_CreateBossAttr2"));
        EXPECT_EQ(nBefore, AttributeCount());
    }
}

// A key that cannot be written after the boss was made (a missing axis):
// the boss made before it goes again, with its attachments, so that no
// boss without its measures is left on the faces.
TEST_F(BossAttrTest, AFailedKeyTakesTheHalfMadeBossAway)
{
    AX_ELEMENT* apzFace[2] = {m_z.zBoss.pzWall, m_z.zBoss.pzTop};
    const double adDir[3] = {0, 0, 1};
    const int nBefore = AttributeCount();
    // The first pass leaves out the origin and the second the direction. In the second pass the
    // measures and the origin are already stored when the write fails, so the removal is tried at
    // two stages.
    for (int iMissing = 0; iMissing < 2; ++iMissing) {
        SCOPED_TRACE(iMissing);
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzBoss = Body();
        EXPECT_EQ(99, sp_CreateBossAttr2(2, apzFace, nullptr, 1, 1, 0.5, 0, 0, 0, iMissing == 0 ? nullptr : adDir,
                                         iMissing == 1 ? nullptr : adDir, &pzBoss));
        EXPECT_TRUE(QrvErrorLogScope::HasName("sp_CreateBossAttr2"));
        EXPECT_EQ(nullptr, pzBoss);
        EXPECT_EQ(nBefore, AttributeCount());
        // The attribute count alone would not show an attachment left on a face, so each face is
        // asked as well.
        for (AX_ELEMENT* pzFace : apzFace) {
            int n = -1;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, sp_GetRelatedBossAttr(pzFace, &n, &apz));
            EXPECT_EQ(0, n);
            Take(n, apz);
        }
    }
}

TEST_F(BossAttrTest, ReadersRefuseOtherAttributes)
{
    AX_ELEMENT* pzOther = nullptr;
    AX_ELEMENT* apzFace[1] = {m_z.zBoss.pzTop};
    // Type 1000080 is the next number after AX_SP_BOSS_STEP, so the test also catches a type check
    // that reaches one too far.
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(1000080, 1, apzFace, &pzOther));
    QrvErrorLogScope zLog;
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(SP_BOSS_INFO_ILLEGAL_TYPE, sp_GetInfoBossAttr(pzOther, &n, &apz));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetInfoBossAttr", "Illegal attribute type!"));
    EXPECT_EQ(0, n);
    double d = 0;
    // The type check here is a plain condition that ends in 99 with its text in the record.
    // sp_GetInfoBossAttr has a result code of its own for the same case.
    EXPECT_EQ(99, sp_GetBossTopDiameter(pzOther, &d));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetBossTopDiameter", "eType == AX_SP_BOSS || eType == AX_SP_BOSS_STEP"));
    // The attribute has the wrong type as well, but the record names the null count: the arguments
    // are checked before the type. The step reader below behaves in the same way.
    EXPECT_EQ(99, sp_GetBossTopFaces(pzOther, nullptr, &apz));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetBossTopFaces", "pnFace != 0"));
    EXPECT_EQ(99, sp_GetBossRootFringeFaces(nullptr, &n, &apz));
    // The root fringe reader reports under the name sp_GetBossFringeFaces, so a search of the log
    // for its own name would not find this record.
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetBossFringeFaces", "pzSpBoss != 0"));
    EXPECT_EQ(99, sp_GetBossStepAttr(pzOther, &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetBossStepAttr", "papzStepAttr != 0"));
}

// Faces deleted after the boss was recorded leave no trace in it; the
// boss is not read as the smaller boss that is left.
TEST_F(BossAttrTest, ABossWhoseFacesAreGoneIsNoSmallerBoss)
{
    AX_ELEMENT* pzBoss = CylinderBoss();
    ASSERT_NE(nullptr, pzBoss);
    // Deleting the top leaves one attached face against a recorded count of two, and the reader
    // detects the loss from this difference.
    ASSERT_EQ(0, ax_delfac(0, m_z.zBoss.pzTop));
    QrvErrorLogScope zLog;
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(SP_BOSS_INFO_ELEMENTS_FAILED, sp_GetInfoBossAttr(pzBoss, &n, &apz));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_GetInfoBossAttr", "faces of the attribute are gone"));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    double dHeight = 0;
    // The same loss has another code here, because sp_GetInfoBossAttr2 reports a failed face query
    // with its own result and not with that of sp_GetInfoBossAttr.
    EXPECT_EQ(SP_BOSS_INFO_TYPE_QUERY_FAILED, sp_GetInfoBossAttr2(pzBoss, &n, &apz, nullptr, &dHeight, nullptr,
                                                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Asking for no faces reads the values.
    EXPECT_EQ(0, sp_GetInfoBossAttr2(pzBoss, nullptr, nullptr, nullptr, &dHeight, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(1.0, dHeight);
}

// Handing a face over to its replacement: the boss is attached to the new
// face, no longer to the old, and a later deletion of the old face is no
// loss.
TEST_F(BossAttrTest, AReplacedFaceIsHandedOver)
{
    AX_ELEMENT* pzBoss = CylinderBoss();
    ASSERT_NE(nullptr, pzBoss);
    AX_ELEMENT* pzOld = m_z.zBoss.pzTop;
    AX_ELEMENT* pzNew = m_z.zStep.pzTop;
    // The new face is the top of the stepped boss. It is not near the old one, which shows that
    // the replacement goes by the faces given and not by their position.
    ASSERT_EQ(0, sp_ReplaceFaceOfBossAttr(pzBoss, 1, &pzOld, 1, &pzNew));
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetInfoBossAttr(pzBoss, &n, &apz));
    EXPECT_EQ((Faces{m_z.zBoss.pzWall, pzNew}), Take(n, apz));
    ASSERT_EQ(0, sp_GetRelatedBossAttr(pzNew, &n, &apz));
    EXPECT_EQ((Faces{pzBoss}), Take(n, apz));
    ASSERT_EQ(0, sp_GetRelatedBossAttr(pzOld, &n, &apz));
    EXPECT_EQ(0, n);
    Take(n, apz);
    // The old face is no longer attached, so its deletion leaves two faces attached and two
    // recorded, and the reader finds nothing missing.
    ASSERT_EQ(0, ax_delfac(0, pzOld));
    ASSERT_EQ(0, sp_GetInfoBossAttr(pzBoss, &n, &apz));
    EXPECT_EQ(2, n);
    Take(n, apz);
    // Taking out the last faces leaves a boss without faces, read as such.
    AX_ELEMENT* apzAll[2] = {m_z.zBoss.pzWall, pzNew};
    // Two faces go and none come, so the recorded count has to drop to 0 along with them. With the
    // old count of 2 the reader would report the faces as gone.
    ASSERT_EQ(0, sp_ReplaceFaceOfBossAttr(pzBoss, 2, apzAll, 0, nullptr));
    ASSERT_EQ(0, sp_GetInfoBossAttr(pzBoss, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

} // namespace
