// The entries that walk a whole body, run over cubes with one kind of
// damage each: the body check, the healing of one body, the mesh creation
// and the tessellator. A body holding a NaN, an infinity or 1e300 is
// refused by each with its code before any work and left as it was; the
// bodies with finite damage run to an answer. Every call runs under a
// deadline: before the refusal the body check never returned on a NaN
// curve, and the mesh creation answered 0 with NaN points.
#include "vuq_check/framework/ck_CheckAllInBody.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_DamagedBodyTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_DeadlineTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/healing_driver/driver/HealingDriverTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "tessellator/meshing/qvtessellator.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axtest::Damage;

enum class Entry { CHECK, HEAL, MESH, TESSELLATE };

const char* NameOf(Entry e)
{
    switch (e) {
    case Entry::CHECK: return "body check";
    case Entry::HEAL: return "healing";
    case Entry::MESH: return "mesh creation";
    case Entry::TESSELLATE: return "tessellator";
    }
    return "?";
}

// The code each entry gives a body it refuses.
int RefusalOf(Entry e)
{
    switch (e) {
    case Entry::CHECK: return 20;
    case Entry::HEAL: return 12;     // st_TuneOwner refused it
    case Entry::MESH: return 11;     // the tessellation failed
    case Entry::TESSELLATE: return QV_RESULT_FAILED;
    }
    return -1;
}

// Vertices, edges, faces, shells.
std::vector<size_t> CountsOf(AX_ELEMENT* pzBody)
{
    std::vector<size_t> v;
    for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL})
        v.push_back(axtest::BrepListOf(pzBody, iList).size());
    return v;
}

bool AllFinite(const double* ad, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(ad[i]))
            return false;
    return true;
}

class NonFiniteBodyEntriesTest : public axtest::HealingDriverFixture {
protected:
    void SetUp() override
    {
        HealingDriverFixture::SetUp();
        m_iSavedLevel = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLevel);
        ck_InitControlData2(1);
        HealingDriverFixture::TearDown();
    }

    // A loaded body of its own with the damaged cube.
    AX_ELEMENT* Plant(Damage e, AX_ELEMENT** ppzDamaged)
    {
        _AX_BODY* pz = NewBody();
        axtest::BrepBodyBuilder b(pz);
        *ppzDamaged = axtest::AddDamagedCube(b, e);
        EXPECT_EQ(0, ax_SetBodyLoadF(pz, 1));
        return reinterpret_cast<AX_ELEMENT*>(pz);
    }

    // Every check switched on.
    static void SwitchEveryCheck()
    {
        ASSERT_EQ(0, ck_InitControlData2(1));
        for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId)
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
    }

    // The check records on the body's elements.
    static size_t CheckRecords(AX_ELEMENT* pzBody)
    {
        size_t n = 0;
        for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
            int nAttr = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iId, &nAttr, &apz));
            void* pv = apz;
            ax_free(&pv);
            n += static_cast<size_t>(nAttr);
        }
        return n;
    }

    // The faces' meshes: how many faces have one, and whether all their
    // points are finite.
    static std::pair<size_t, bool> FaceMeshes(AX_ELEMENT* pzBody)
    {
        size_t nMeshed = 0;
        bool bFinite = true;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
            AX_MESH* pzMesh = nullptr;
            EXPECT_EQ(0, ax_GetFaceMesh(pzFace, &pzMesh));
            if (pzMesh == nullptr)
                continue;
            ++nMeshed;
            int nPoint = 0;
            EXPECT_EQ(0, ax_GetMeshNumPnt(pzMesh, &nPoint));
            for (int i = 0; i < nPoint; ++i) {
                double adXyz[3], adNormal[3], adUv[2];
                EXPECT_EQ(0, ax_GetMeshPoint(pzMesh, i, adXyz, adNormal, adUv));
                bFinite = bFinite && AllFinite(adXyz, 3);
            }
        }
        return {nMeshed, bFinite};
    }

    int Run(Entry e, AX_ELEMENT* pzBody, bool* pbFinitePoints)
    {
        *pbFinitePoints = true;
        switch (e) {
        case Entry::CHECK:
            SwitchEveryCheck();
            return ck_CheckAllInBody(pzBody);
        case Entry::HEAL:
            SetSwitches({{AX_SW_RECREATE_VOLUME, 3}, {AX_SW_INSERT_CV_BAD_LOOP, 1}, {AX_SW_CHECK_LOOP_DIR, 1}});
            return ax_TuneOneBody3(pzBody, 0, 0);
        case Entry::MESH: {
            const double adTol[2] = {0.1, 5.0};
            const int iRc = ax_CreateMeshForBody(adTol, pzBody);
            *pbFinitePoints = FaceMeshes(pzBody).second;
            return iRc;
        }
        case Entry::TESSELLATE: {
            const QvTessOption zOption = {0, 1, 0, 0, 0, 1, nullptr, nullptr};
            const QvTessCrit zCrit = {0.1, 5.0, 0.1, -1.0};
            int32_t nPnt = -1, nTri = -1;
            double* adPnt = nullptr;
            int32_t* aiTri = nullptr;
            const int iRc = QvTessellateBody(pzBody, &zOption, &zCrit, nullptr, nullptr, &nPnt, &adPnt, &nTri, &aiTri);
            *pbFinitePoints = adPnt == nullptr || AllFinite(adPnt, 3 * static_cast<size_t>(nPnt));
            if (iRc != 0) {
                EXPECT_EQ(0, nPnt);
            }
            void* pv = adPnt;
            ax_free(&pv);
            pv = aiTri;
            ax_free(&pv);
            return iRc;
        }
        }
        return -1;
    }

    QrvErrorLogScope m_zLog;
    int m_iSavedLevel = -1;
};

TEST_F(NonFiniteBodyEntriesTest, EachEntryRefusesNonFiniteBodiesAndAnswersTheOthers)
{
    for (const Entry eEntry : {Entry::CHECK, Entry::HEAL, Entry::MESH, Entry::TESSELLATE})
        for (const Damage eDamage : axtest::g_aeEveryDamage) {
            const std::string strWhat = std::string(NameOf(eEntry)) + " of the " + axtest::NameOf(eDamage);
            SCOPED_TRACE(strWhat);
            AX_ELEMENT* pzDamaged = nullptr;
            AX_ELEMENT* pzBody = Plant(eDamage, &pzDamaged);
            const std::vector<size_t> vBefore = CountsOf(pzBody);
            int iRc = -1;
            bool bFinitePoints = true;
            {
                const axtest::TestDeadline zDeadline(120.0, strWhat);
                iRc = Run(eEntry, pzBody, &bFinitePoints);
            }
            EXPECT_TRUE(bFinitePoints);
            if (axtest::IsNonFinite(eDamage)) {
                EXPECT_EQ(RefusalOf(eEntry), iRc);
                // Left as it was: the same elements, the damage where it
                // was, no records, no meshes.
                EXPECT_EQ(vBefore, CountsOf(pzBody));
                AX_ELEMENT* pzFound = nullptr;
                EXPECT_EQ(0, ax_FindNonFiniteGeometryInBody(pzBody, &pzFound));
                EXPECT_EQ(pzDamaged, pzFound);
                EXPECT_EQ(0u, CheckRecords(pzBody));
                EXPECT_EQ(0u, FaceMeshes(pzBody).first);
                EXPECT_TRUE(m_zLog.Has(nullptr, "non-finite geometry in"));
            } else if (eEntry == Entry::CHECK) {
                EXPECT_NE(RefusalOf(eEntry), iRc);
            }
            TakeErrors();
        }
}

} // namespace
