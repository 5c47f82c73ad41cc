// The face modification log over a cube whose faces are given narrow strips
// or many knots (the same plane, so the sampled points stay put), deleted
// or joined by faces made after the preparation.
#include "vuq_cleaner/healing_driver/check_repair/ax_WriteModificationLog.h"

#include "vuq_cleaner/healing_driver/check_repair/ax_PrepareInfoToWriteModificationLog.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_FaceInfoForModificationLog.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/qox3_interface/ax_GetPersistentID.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Point = std::array<double, 3>;

// Knots of one direction.
enum class Knots { Plain, Narrow, Many };

std::vector<double> KnotsOf(Knots e, int iOrder)
{
    std::vector<double> v(iOrder - 1, 0.0);
    if (e == Knots::Plain)
        v.insert(v.end(), {0.0, 1.0});
    else if (e == Knots::Narrow)
        v.insert(v.end(), {0.0, 0.5, 0.505, 1.0}); // 0.005 wide: narrow under 0.01, not under the model's 0.001
    else
        for (int i = 0; i < 24; ++i)
            v.push_back(i / 23.0);
    v.insert(v.end(), iOrder - 1, 1.0);
    return v;
}

class ModificationLogTest : public axtest::RepairStepCubeFixture
{
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTopFuncName(m_pzModel, "Healing"));
        ax_SetFlagWriteModificationLog(m_pzModel, 1);
        ax_GetFaceInfoTableForModificationLog()->clear();
        for (size_t i = 0; i < m_zCube.vFace.size(); ++i) {
            AX_ELEMENT* pFace = m_zCube.vFace[i];
            ASSERT_EQ(0, ax_CreateIdentification(pFace, ("F" + std::to_string(i + 1)).c_str()));
            m_vPlane.push_back(PlaneOf(pFace));
        }
    }
    void TearDown() override
    {
        ax_GetFaceInfoTableForModificationLog()->clear();
        RepairStepCubeFixture::TearDown();
    }

    // Origin, u and v direction of the face's bilinear plane.
    static std::array<Point, 3> PlaneOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        std::array<Point, 3> a{};
        if (pz == nullptr || pz->ucpnt != 2 || pz->vcpnt != 2) {
            ADD_FAILURE() << "not a bilinear plane";
            return a;
        }
        const double* c = pz->cpnt; // point (i, j) at (i + 2 j) * 4
        for (int k = 0; k < 3; ++k) {
            a[0][k] = c[k];
            a[1][k] = c[4 + k] - c[k];
            a[2][k] = c[8 + k] - c[k];
        }
        return a;
    }
    Point Centre(size_t iFace) const
    {
        const auto& p = m_vPlane[iFace];
        return {p[0][0] + 0.5 * (p[1][0] + p[2][0]), p[0][1] + 0.5 * (p[1][1] + p[2][1]),
                p[0][2] + 0.5 * (p[1][2] + p[2][2])};
    }

    // The same plane over other knots (control points at the Greville
    // abscissae keep the map affine), a free form.
    void GiveKnots(size_t iFace, Knots eU, Knots eV)
    {
        const int iOrder = eU == Knots::Many || eV == Knots::Many ? 4 : 2;
        const std::vector<double> vU = KnotsOf(eU, iOrder), vV = KnotsOf(eV, iOrder);
        const int nU = static_cast<int>(vU.size()) - iOrder, nV = static_cast<int>(vV.size()) - iOrder;
        auto Greville = [iOrder](const std::vector<double>& k, int i) {
            double s = 0.0;
            for (int j = 1; j < iOrder; ++j)
                s += k[i + j];
            return s / (iOrder - 1);
        };
        const auto& p = m_vPlane[iFace];
        std::vector<double> vCpnt;
        for (int i = 0; i < nU; ++i)
            for (int j = 0; j < nV; ++j) {
                const double u = Greville(vU, i), v = Greville(vV, j);
                for (int k = 0; k < 3; ++k)
                    vCpnt.push_back(p[0][k] + u * p[1][k] + v * p[2][k]);
                vCpnt.push_back(1.0);
            }
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(iOrder, iOrder, nU, nV, vCpnt.data(), vU.data(), vV.data(), &pz));
        pz->type = 0;
        pz->uclsflg = pz->vclsflg = 0;
        pz->upolflg = pz->vpolflg = 0;
        pz->uratflg = pz->vratflg = 0;
        AX_ELEMENT *pTSur = nullptr, *pSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_zCube.vFace[iFace], &pTSur));
        ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        EXPECT_EQ(0, ax_ReplaceSurfaceGeometry2(pSurface, pz, AX_UV_MODE_KEEP));
        nfFreNbf(&pz);
    }

    static std::string Line(const char* acEvent, const std::string& strId, const Point& p)
    {
        char ac[256];
        std::snprintf(ac, sizeof ac, "LogForBDF,%s,Healing,%s,%lf,%lf,%lf", acEvent, strId.c_str(), p[0], p[1], p[2]);
        return ac;
    }
    static std::vector<std::string> LogLines()
    {
        std::vector<std::string> v;
        for (const std::string& s : msgtest::MessageCapture::Messages())
            if (s.rfind("LogForBDF,", 0) == 0)
                v.push_back(s);
        return v;
    }
    std::string Key(size_t iFace) const
    {
        int32_t iBody = 0, iFace32 = 0;
        EXPECT_EQ(0, ax_getidx(m_pzBody, &iBody));
        EXPECT_EQ(0, ax_getidx(m_zCube.vFace[iFace], &iFace32));
        return "NamelessFace-" + std::to_string(iBody) + "-" + std::to_string(iFace32);
    }

    std::vector<std::array<Point, 3>> m_vPlane;
};

// Every face keeps its ids in an attribute and its state in a record; the
// narrow-patch flag of the checks is as it was.
TEST_F(ModificationLogTest, PreparationRecordsEveryFaceUnderItsOriginalId)
{
    GiveKnots(1, Knots::Narrow, Knots::Plain);
    GiveKnots(2, Knots::Plain, Knots::Narrow);
    GiveKnots(3, Knots::Many, Knots::Many);
    ch_SetFlagCheckSurfaceNarrowPatchWithSmallestDist(0);
    ASSERT_EQ(0, ax_PrepareInfoToWriteModificationLogInBody(Body()));
    EXPECT_EQ(0, ch_GetFlagCheckSurfaceNarrowPatchWithSmallestDist());

    const AX_FACE_INFO_TABLE& zMap = *ax_GetFaceInfoTableForModificationLog();
    ASSERT_EQ(zMap.size(), 6u);
    const int aDegen[6] = {0, 1, 1, 0, 0, 0}, aHeavy[6] = {0, 0, 0, 1, 0, 0};
    int32_t iBody = 0;
    ASSERT_EQ(0, ax_getidx(m_pzBody, &iBody));
    for (size_t i = 0; i < 6; ++i) {
        std::string strId;
        ASSERT_EQ(0, ax_GetPersistentID(m_zCube.vFace[i], &strId));
        EXPECT_EQ(strId, Key(i));
        const AX_FACE_INFO_FOR_MODIFICATION_LOG& z = *zMap.at(strId);
        int32_t iFace = 0;
        ASSERT_EQ(0, ax_getidx(m_zCube.vFace[i], &iFace));
        EXPECT_EQ(z.iFaceId, iFace);
        EXPECT_EQ(z.iBodyId, iBody);
        EXPECT_EQ(z.bDegenerate, aDegen[i]) << "face " << i + 1;
        EXPECT_EQ(z.bHeavy, aHeavy[i]) << "face " << i + 1;
        EXPECT_EQ(z.bDivided, 1);
        EXPECT_EQ(z.bPresent, 0);
        EXPECT_EQ(z.strLogId, "F" + std::to_string(i + 1));
    }
}

// One line per change worth reporting, with the centre of the face; the
// lines of the walk first, then those of the records by key.
TEST_F(ModificationLogTest, EachChangeOfStateGivesItsLine)
{
    const struct {
        Knots eBefore, eAfter;
    } azFace[6] = {
        {Knots::Plain, Knots::Plain},   // F1: nothing to say
        {Knots::Narrow, Knots::Narrow}, // F2: FailedDegenFace
        {Knots::Plain, Knots::Narrow},  // F3: NewDegenFace
        {Knots::Narrow, Knots::Plain},  // F4: ModifiedDegenFace
        {Knots::Many, Knots::Plain},    // F5: DividedHeavyFace
        {Knots::Many, Knots::Many},     // F6: FailedHeavyFace
    };
    for (size_t i = 0; i < 6; ++i)
        if (azFace[i].eBefore != Knots::Plain)
            GiveKnots(i, azFace[i].eBefore, azFace[i].eBefore);
    ASSERT_EQ(0, ax_PrepareInfoToWriteModificationLogInBody(Body()));
    for (size_t i = 0; i < 6; ++i)
        if (azFace[i].eAfter != azFace[i].eBefore)
            GiveKnots(i, azFace[i].eAfter, azFace[i].eAfter);

    msgtest::MessageCapture zCapture(1);
    ASSERT_EQ(0, ax_WriteModificationLogInBody(Body()));
    std::vector<std::string> vExpected = {
        Line("FailedDegenFace", "F2", Centre(1)),
        Line("NewDegenFace", "F3", Centre(2)),
        Line("ModifiedDegenFace", "F4", Centre(3)),
    };
    // Keys are compared as bytes: the record of face 5 comes first.
    ASSERT_LT(Key(4), Key(5));
    vExpected.push_back(Line("DividedHeavyFace", "F5", Centre(4)));
    vExpected.push_back(Line("FailedHeavyFace", "F6", Centre(5)));
    EXPECT_EQ(LogLines(), vExpected);
    EXPECT_TRUE(ax_GetFaceInfoTableForModificationLog()->empty());
}

// A deleted face is reported with the point its deletion stored, a heavy
// one only as deleted; faces without a record (made after the preparation)
// are passed over.
TEST_F(ModificationLogTest, DeletedFacesAreReportedAndNewFacesPassedOver)
{
    GiveKnots(0, Knots::Many, Knots::Many);
    ASSERT_EQ(0, ax_PrepareInfoToWriteModificationLogInBody(Body()));
    const Point zCentre0 = Centre(0), zCentre5 = Centre(5);
    ASSERT_LT(Key(0), Key(5));
    ASSERT_EQ(0, ax_delfac(0, m_zCube.vFace[0]));
    ASSERT_EQ(0, ax_delfac(0, m_zCube.vFace[5]));
    {
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        axtest::AddCube(zBuilder, {3, 0, 0});
    }

    msgtest::MessageCapture zCapture(1);
    ASSERT_EQ(0, ax_WriteModificationLogInBody(Body()));
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{Line("DeleteFace", "F1", zCentre0), Line("DeleteFace", "F6", zCentre5)}));
    EXPECT_TRUE(ax_GetFaceInfoTableForModificationLog()->empty());
}

// A persistent id met twice keeps the first face's record and logs the
// second; a broken record stops the check (11), nothing more is written and
// the table is still emptied.
TEST_F(ModificationLogTest, SharedIdsAndBrokenRecords)
{
    for (size_t i : {1u, 3u}) {
        AX_ELEMENT* pAttr = nullptr;
        ASSERT_EQ(0, ax_CreateUserAttribute(m_pzBody, 1, "QRV_PERSISTENT_ID", "P-shared", &pAttr));
        ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[i], pAttr));
    }
    erClear();
    ASSERT_EQ(0, ax_PrepareInfoToWriteModificationLogInBody(Body()));
    AX_FACE_INFO_TABLE& zMap = *ax_GetFaceInfoTableForModificationLog();
    ASSERT_EQ(zMap.size(), 5u);
    int32_t iFace = 0;
    ASSERT_EQ(0, ax_getidx(m_zCube.vFace[1], &iFace));
    EXPECT_EQ(zMap.at("P-shared")->iFaceId, iFace);
    EXPECT_EQ(zMap.at("P-shared")->strLogId, "P-shared");

    zMap.at(Key(2)).reset();
    msgtest::MessageCapture zCapture(1);
    EXPECT_EQ(11, ax_WriteModificationLogInBody(Body()));
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(zMap.empty());
}

// An interrupt during the check ends the write with 11 and no line; the
// table is emptied all the same.
TEST_F(ModificationLogTest, AnInterruptedWriteStillEmptiesTheTable)
{
    ASSERT_EQ(0, ax_PrepareInfoToWriteModificationLogInBody(Body()));
    ASSERT_EQ(0, ax_delfac(0, m_zCube.vFace[0]));
    ASSERT_EQ(ax_GetFaceInfoTableForModificationLog()->size(), 6u);
    const AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback([] { return 1; });
    ax_SetInterruptStatus(0);
    msgtest::MessageCapture zCapture(1);
    EXPECT_EQ(11, ax_WriteModificationLog());
    ax_SetInterruptCallback(pfOld);
    ax_SetInterruptStatus(0);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(ax_GetFaceInfoTableForModificationLog()->empty());
}

// Without a body nothing is recorded and the write fails its check.
TEST_F(ModificationLogTest, NullBodiesAreRefused)
{
    EXPECT_NE(0, ax_PrepareInfoToWriteModificationLogInBody(nullptr));
    EXPECT_TRUE(ax_GetFaceInfoTableForModificationLog()->empty());
    ASSERT_EQ(0, ax_PrepareInfoToWriteModificationLogInBody(Body()));
    EXPECT_EQ(11, ax_WriteModificationLogInBody(nullptr));
    EXPECT_TRUE(ax_GetFaceInfoTableForModificationLog()->empty());
}

// The model forms walk every loaded body.
TEST_F(ModificationLogTest, ModelFormsCoverEveryBody)
{
    _AX_BODY* pzSecond = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzSecond);
    const axtest::BrepHandles zSecond = axtest::AddCube(zBuilder, {5, 0, 0});
    ASSERT_EQ(0, ax_CreateIdentification(zSecond.vFace[2], "S3"));
    const std::array<Point, 3> p = PlaneOf(zSecond.vFace[2]);
    Point zCentre{};
    for (int k = 0; k < 3; ++k)
        zCentre[k] = p[0][k] + 0.5 * (p[1][k] + p[2][k]);
    ASSERT_GE(zCentre[0], 5.0);

    ASSERT_EQ(0, ax_PrepareInfoToWriteModificationLog());
    EXPECT_EQ(ax_GetFaceInfoTableForModificationLog()->size(), 12u);
    ASSERT_EQ(0, ax_delfac(0, zSecond.vFace[2]));

    msgtest::MessageCapture zCapture(1);
    ASSERT_EQ(0, ax_WriteModificationLog());
    EXPECT_EQ(LogLines(), std::vector<std::string>{Line("DeleteFace", "S3", zCentre)});
    EXPECT_TRUE(ax_GetFaceInfoTableForModificationLog()->empty());
}

} // namespace
