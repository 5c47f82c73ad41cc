// Fillet faces cut across their axis on the kernel-built filleted box
// [0, 2] x [0, 1] x [0, 1] (fillet of radius 0.25 along x, v along x from
// 0 to 1): the pieces come in the asked count, the shell stays closed and
// the volume stays 2 - (1 - pi / 4) r^2 2; the cuts between pieces become
// forced S-edges while the split edges beside the pieces do not.
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletFaceAll.h"

#include "vuq_simplify/cuboid_approximation/fillets/st_DivideOverlappingFilletByLocationAllInBody.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using vuq::ST_DIV_DATA;

class DivideFilletFaceTest : public rmtest::RemoveFacesFixture {
protected:
    static constexpr double F = 0.25;
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        m_zOpt.m_dTolDeviation = 4.0;
        m_zOpt.m_dFilletParam1 = 0.2;
        m_zOpt.m_dFilletParam2 = 1.0;
        m_zOpt.m_dFilletParam3 = 20.0;
        Build();
    }
    void Build()
    {
        m_pzBody = NewBody();
        m_pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(F);
        ASSERT_NE(nullptr, m_pzFillet);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, sp_CheckAllFilletInBody(Elem(), 0.2, 1.0, 20.0));
        ASSERT_EQ(0, ax_getidx(m_pzFillet, &m_nId));
    }
    AX_ELEMENT* Elem() { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> List(AX_ELEMENT* pzParent, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllElement(pzParent, iType, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static std::vector<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzEdge)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static bool IsForcedSEdge(AX_ELEMENT* pzEdge)
    {
        int b = 0;
        EXPECT_EQ(0, ax_IsEdgeAsSEdge(pzEdge, &b));
        return b != 0;
    }
    ST_DIV_DATA Entry(std::vector<double> vCut, bool bForced = false, std::vector<double> vCross = {})
    {
        ST_DIV_DATA z;
        z.m_bFlag = bForced ? 1 : 0;
        z.m_nFaceId = m_nId;
        z.m_eNonFilletDir = 1;
        z.m_adDivParam = std::move(vCut);
        z.m_adDivParam2 = std::move(vCross);
        return z;
    }
    double Volume()
    {
        const double adMeshTol[2] = {0.002, 5.0};
        return FreshVolume(adMeshTol);
    }
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
    AX_ELEMENT* m_pzFillet = nullptr;
    int32_t m_nId = 0;
};

// Cuts at n parameters along the axis give n + 1 strips of the fillet; the
// body keeps its closed shell and its volume; exactly the n cuts through
// the fillet become forced S-edges; the strips keep the fillet mark and
// lose the fillet attribute unless the entry forces them non-fillet.
TEST_F(DivideFilletFaceTest, FilletIsCutAcrossItsAxisIntoStrips)
{
    struct Case {
        const char* acName;
        std::vector<double> vCut;
        bool bForced;
    };
    const Case aCase[] = {
        {"one cut", {0.5}, false},
        {"three cuts given unsorted", {0.75, 0.25, 0.5}, false},
        {"forced non-fillet", {0.4, 0.6}, true},
    };
    const double dVolume = rmfillet::L - (1 - M_PI / 4) * F * F * rmfillet::L;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build();
        ASSERT_EQ(0, st_MarkFaceRelatedToFillet(&m_zOpt, m_pzFillet, ST_FILLET_RELATED_FACE));
        ASSERT_NEAR(dVolume, Volume(), 0.002);
        const size_t nFaceBefore = List(Elem(), AX_LIST_BODY_FACE).size();
        std::vector<ST_DIV_DATA> vEntry = {Entry(c.vCut, c.bForced)};
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_DivideFilletFaceAll(&m_zOpt, Elem(), &vEntry, 0.05));
        const std::vector<AX_ELEMENT*> vFace = List(Elem(), AX_LIST_BODY_FACE);
        EXPECT_EQ(nFaceBefore + c.vCut.size(), vFace.size());
        int nStrip = 0, nForcedSEdge = 0;
        for (AX_ELEMENT* pzFace : vFace) {
            int iKind = 0;
            if (!st_IsFaceRelatedToFilletByAttr(pzFace, &iKind))
                continue;
            ++nStrip;
            EXPECT_EQ(ST_FILLET_RELATED_FACE, iKind);
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, sp_GetRelatedFilletAttr(pzFace, &pzAttr));
            int bForcedFace = 0;
            ASSERT_EQ(0, sp_IsForcedNonFilletFace(pzFace, &bForcedFace));
            EXPECT_EQ(c.bForced, bForcedFace != 0);
        }
        EXPECT_EQ(static_cast<int>(c.vCut.size() + 1), nStrip);
        for (AX_ELEMENT* pzEdge : List(Elem(), AX_LIST_BODY_EDGE)) {
            const std::vector<AX_ELEMENT*> vUse = FacesOf(pzEdge);
            EXPECT_EQ(2u, vUse.size());
            if (!IsForcedSEdge(pzEdge))
                continue;
            ++nForcedSEdge;
            for (AX_ELEMENT* pzFace : vUse)
                EXPECT_TRUE(st_IsFaceRelatedToFilletByAttr(pzFace, nullptr));
        }
        EXPECT_EQ(static_cast<int>(c.vCut.size()), nForcedSEdge);
        EXPECT_NEAR(dVolume, Volume(), 0.002);
    }
}

// Entries without a cut parameter (even with cross parameters) and entries
// whose face no longer exists change nothing; a face replaced by an earlier
// entry is passed over silently.
TEST_F(DivideFilletFaceTest, EntriesWithoutCutsOrFaceChangeNothing)
{
    const size_t nFace = List(Elem(), AX_LIST_BODY_FACE).size();
    ST_DIV_DATA zGone = Entry({0.5});
    zGone.m_nFaceId = 99999;
    std::vector<ST_DIV_DATA> vEntry = {Entry({}, false, {0.5}), zGone};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_DivideFilletFaceAll(&m_zOpt, Elem(), &vEntry, 0.5));
    EXPECT_EQ(nFace, List(Elem(), AX_LIST_BODY_FACE).size());
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletAttr(m_pzFillet, &pzAttr));
    EXPECT_NE(nullptr, pzAttr);

    // The same face listed twice: the second entry finds it gone.
    vEntry = {Entry({0.5}), Entry({0.25})};
    ASSERT_EQ(0, st_DivideFilletFaceAll(&m_zOpt, Elem(), &vEntry, 0.5));
    EXPECT_EQ(nFace + 1, List(Elem(), AX_LIST_BODY_FACE).size());

    EXPECT_EQ(99, st_DivideFilletFaceAll(&m_zOpt, Elem(), nullptr, 0.5));
    EXPECT_EQ(99, st_DivideFilletFaceAll(nullptr, Elem(), &vEntry, 0.5));
}

// On the filleted box every S-face has its B-rep face: the fillet S-edge
// gives no entry and the division by location leaves the body whole, with
// its S-brep built.
TEST_F(DivideFilletFaceTest, FilletBesideFacedSFacesIsNotDividedByLocation)
{
    const size_t nFace = List(Elem(), AX_LIST_BODY_FACE).size();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_DivideOverlappingFilletByLocationAllInBody(m_pzBody, &m_zOpt));
    EXPECT_EQ(nFace, List(Elem(), AX_LIST_BODY_FACE).size());
    int nSEdge = 0;
    AX_ELEMENT** apzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSEdge(Elem(), &nSEdge, &apzSEdge));
    const std::vector<AX_ELEMENT*> vSEdge(apzSEdge, apzSEdge + (apzSEdge != nullptr ? nSEdge : 0));
    void* pv = apzSEdge;
    ax_free(&pv);
    EXPECT_FALSE(vSEdge.empty());
    int nFillet = 0;
    for (AX_ELEMENT* pzSEdge : vSEdge) {
        int eType = 0;
        ASSERT_EQ(0, ax_GetSEdgeType(pzSEdge, &eType));
        nFillet += eType == 1 ? 1 : 0;
        std::vector<ST_DIV_DATA> vEntry;
        ASSERT_EQ(0, st_SetDivData4FilletSEdge(&m_zOpt, pzSEdge, &vEntry));
        EXPECT_TRUE(vEntry.empty());
    }
    EXPECT_EQ(1, nFillet);
    EXPECT_EQ(99, st_DivideOverlappingFilletByLocationAllInBody(m_pzBody, nullptr));
}

} // namespace
