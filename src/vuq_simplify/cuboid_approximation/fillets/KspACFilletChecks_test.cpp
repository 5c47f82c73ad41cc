// The approximation's fillet checks on the box with one rounded edge, built
// by the B-rep factory: recognition finds the fillet, a fillet face that no
// S-edge uses loses its attribute, an invalid one keeps it, and the steps
// whose full form is still missing refuse without the work being taken
// for done; the follow-up steps of the fillet check run without a record.
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"

#include <gtest/gtest.h>

namespace {

class FilletCheckTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        m_zOpt = SP_APPROXIMATE_CUBOID_OPTION{};
        m_zOpt.m_dTolDeviation = 4.0;
        m_zOpt.m_dFilletParam1 = 0.2;
        m_zOpt.m_dFilletParam2 = 1.0;
        m_zOpt.m_dFilletParam3 = 20.0;
    }
    AX_ELEMENT* BodyElement() { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The filleted box of radius 0.25; its fillet face.
    AX_ELEMENT* BuildBox()
    {
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        EXPECT_NE(nullptr, pzFillet);
        return pzFillet;
    }
    static AX_ELEMENT* FilletAttr(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
            return nullptr;
        return pzAttr;
    }
    int CornerAttrs()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllFilletCornerAttrInBody(BodyElement(), &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

// Recognition finds the rounded edge; the two-sides consistency and the
// re-creation of the fillet attributes that follow log nothing.
TEST_F(FilletCheckTest, RecognitionFindsTheFillet)
{
    AX_ELEMENT* pzFillet = BuildBox();
    ASSERT_EQ(nullptr, FilletAttr(pzFillet));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_CheckAllFilletInBody(BodyElement(), 0.2, 1.0, 20.0));
    EXPECT_NE(nullptr, FilletAttr(pzFillet));
    EXPECT_FALSE(QrvErrorLogScope::Has("st_CheckAllFilletInBody", "st_KeepConsistencyOfFilletOn2SidesAllInBody"));
    EXPECT_FALSE(QrvErrorLogScope::Has("st_CheckAllFilletInBody", "st_RecreateFilletAttrInBody"));
}

// The preparation runs through on the filleted box: its straight fillet is
// no odd shape and keeps its attribute, and the second fillet value and
// the maximum angle are set for the steps that follow. Without options it
// refuses before anything changes.
TEST_F(FilletCheckTest, InitialCheckKeepsAPlainFillet)
{
    AX_ELEMENT* pzFillet = BuildBox();
    const double dMaxAngle = sp_GetMaxFilletAngle();
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CheckFillet4CuboidApproximationInitial(BodyElement(), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CheckFillet4CuboidApproximationInitial", "pzOpt"));
    EXPECT_DOUBLE_EQ(dMaxAngle, sp_GetMaxFilletAngle());

    EXPECT_EQ(0, st_CheckFillet4CuboidApproximationInitial(BodyElement(), &m_zOpt));
    EXPECT_DOUBLE_EQ(std::min(2.0 * m_zOpt.m_dTolDeviation, ST_AC_MAX_FILLET_PARAM2), m_zOpt.m_dFilletParam2);
    EXPECT_DOUBLE_EQ(ST_AC_MAX_FILLET_ANGLE, sp_GetMaxFilletAngle());
    sp_SetMaxFilletAngle(dMaxAngle);
    AX_ELEMENT* pzAttr = FilletAttr(pzFillet);
    ASSERT_NE(nullptr, pzAttr);
    int bForced = -1;
    ASSERT_EQ(0, sp_IsForcedNonFilletFace(pzFillet, &bForced));
    EXPECT_EQ(0, bForced);
}

// No S-brep: the fillet face is used by no S-edge, so its attribute goes
// and the face is marked invalid; a face marked invalid before keeps it.
// With the S-brep its fillet S-edge uses it and it stays.
TEST_F(FilletCheckTest, FilletFacesOutsideTheSbrepLoseTheirAttribute)
{
    struct Case {
        const char* acName;
        bool bInvalidBefore, bSbrep, bKept;
    };
    const Case aCase[] = {
        {"unused", false, false, false},
        {"invalid before", true, false, true},
        {"used by a fillet S-edge", false, true, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzFillet = BuildBox();
        if (c.bSbrep) {
            ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(BodyElement(), 0.2, 1.0, 20.0, 1, 0));
        }
        ASSERT_EQ(0, st_CheckAllFilletInBody(BodyElement(), 0.2, 1.0, 20.0));
        ASSERT_NE(nullptr, FilletAttr(pzFillet));
        if (c.bInvalidBefore) {
            ASSERT_EQ(0, sp_MarkInvalidFilletFace(pzFillet));
        }
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_CheckFilletNotUsedInSBrep(BodyElement(), &m_zOpt));
        EXPECT_EQ(c.bKept, FilletAttr(pzFillet) != nullptr);
        int bInvalid = -1;
        ASSERT_EQ(0, sp_IsInvalidFilletFace(pzFillet, &bInvalid));
        EXPECT_EQ(c.bInvalidBefore || !c.bKept, bInvalid != 0);
    }
}

// Only faces not related to a fillet are asked whether they are corners;
// the box's other faces are planes, so none becomes one, and the mark is
// not set.
TEST_F(FilletCheckTest, PlanesBesideAFilletAreNoCorners)
{
    AX_ELEMENT* pzFillet = BuildBox();
    ASSERT_EQ(0, st_CheckAllFilletInBody(BodyElement(), 0.2, 1.0, 20.0));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_CheckAdditionalFilletCornerAllInBody(BodyElement(), &m_zOpt));
    EXPECT_EQ(0, CornerAttrs());
    EXPECT_FALSE(QrvErrorLogScope::HasName("st_IsFace4FilletCorner"));
    const mox::KxmSmartPtr<mox::KxmBrepFace> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFillet);
    int32_t i = 0;
    EXPECT_FALSE(pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_FILLET_RELATED_FACE), &i));

    // The mark itself.
    ASSERT_EQ(0, st_MarkFaceRelatedToFillet(&m_zOpt, pzFillet, ST_FILLET_RELATED_CORNER));
    ASSERT_TRUE(pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_FILLET_RELATED_FACE), &i));
    EXPECT_EQ(2, i);
    EXPECT_EQ(99, st_MarkFaceRelatedToFillet(&m_zOpt, nullptr, 2));
}

} // namespace
