#include "vuq_simplify/cuboid_approximation/fillets/st_MarkAllFilletRelatedFacesInBody.h"

#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_IsFace4FilletCorner.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkDividedFilletAsNonFilletCorner.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_RemoveFilletCornerAttrInRelatedFace.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FilletMarkTest : public rmtest::RemoveFacesFixture {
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
    // The filleted box of radius 0.25 with the recognition's attributes;
    // its fillet face.
    AX_ELEMENT* BuildRecognisedBox()
    {
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        EXPECT_NE(nullptr, pzFillet);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_CheckAllFilletInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 0.2, 1.0, 20.0));
        return pzFillet;
    }
    std::vector<AX_ELEMENT*> Faces()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // The stored mark, -1 when absent.
    static int32_t MarkOf(AX_ELEMENT* pzFace)
    {
        const mox::KxmSmartPtr<mox::KxmBrepFace> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
        int32_t i = -1;
        if (!pz->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_FILLET_RELATED_FACE), &i))
            return -1;
        return i;
    }
    static int32_t IdOf(AX_ELEMENT* pz)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

// Exactly the fillet face is marked 1 and entered under its id; the plane
// faces get no mark. The fillet is a clean strip with an end curve at both
// ends, so it is also kept from ever being a fillet corner.
TEST_F(FilletMarkTest, ExactlyTheFilletFaceIsMarked)
{
    AX_ELEMENT* pzFillet = BuildRecognisedBox();
    ST_FILLET_RELATION_MAP m;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_MarkAllFilletRelatedFacesInBody(m_pzBody, &m_zOpt, &m));
    EXPECT_EQ((ST_FILLET_RELATION_MAP{{IdOf(pzFillet), 1}}), m);
    const std::vector<AX_ELEMENT*> vFace = Faces();
    EXPECT_EQ(7u, vFace.size());
    for (AX_ELEMENT* pzFace : vFace) {
        EXPECT_EQ(pzFace == pzFillet ? 1 : -1, MarkOf(pzFace)) << "face " << IdOf(pzFace);
        int bForced = -1;
        ASSERT_EQ(0, sp_IsForcedNonFilletCorner(pzFace, &bForced));
        EXPECT_EQ(pzFace == pzFillet, bForced != 0) << "face " << IdOf(pzFace);
    }
    // Marking again finds the forced mark and leaves the face as it is.
    EXPECT_EQ(0, st_MarkDividedFilletAsNonFilletCorner(&m_zOpt, pzFillet));
    EXPECT_EQ(99, st_MarkAllFilletRelatedFacesInBody(m_pzBody, &m_zOpt, nullptr));
    EXPECT_EQ(99, st_MarkDividedFilletAsNonFilletCorner(nullptr, pzFillet));
}

// Without the recognition's attributes nothing is marked; a plane face
// that only borders the fillet is no fillet corner; an empty face set
// removes nothing.
TEST_F(FilletMarkTest, NoAttributesNoMarksAndPlanesAreNoCorners)
{
    m_pzBody = NewBody();
    AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
    ST_FILLET_RELATION_MAP m;
    ASSERT_EQ(0, st_MarkAllFilletRelatedFacesInBody(m_pzBody, &m_zOpt, &m));
    EXPECT_TRUE(m.empty());
    for (AX_ELEMENT* pzFace : Faces()) {
        EXPECT_EQ(-1, MarkOf(pzFace));
        if (pzFace != pzFillet) {
            EXPECT_FALSE(st_IsFace4FilletCorner(pzFace));
        }
    }
    EXPECT_EQ(0, st_RemoveFilletCornerAttrInRelatedFace(ST_FACE_ID_SET{}));
}

} // namespace
