// A model whose volumes were measured before it is written: measuring
// makes the faces' uv-curves and meshes and marks the vertex-surface gaps
// (binary records, which the record-form package cannot carry). The
// packages of 3.2 and 3.4 are written, read back and written again.
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "testing/ErrorLogScope.h"

#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const double kMeshTol[2] = {0.1, 10.0};

using Members = std::map<std::string, std::string>;

// The members whose bytes differ, each with both sizes and the first byte
// that differs; empty when the packages hold the same.
std::string Differences(const Members& a, const Members& b)
{
    std::string str;
    for (const auto& z : a) {
        const auto it = b.find(z.first);
        if (it == b.end()) {
            str += " " + z.first + " missing;";
            continue;
        }
        if (it->second == z.second)
            continue;
        size_t i = 0;
        while (i < z.second.size() && i < it->second.size() && z.second[i] == it->second[i])
            ++i;
        str += " " + z.first + " " + std::to_string(z.second.size()) + "/" + std::to_string(it->second.size()) +
               " bytes, first difference at " + std::to_string(i) + ";";
    }
    for (const auto& z : b)
        if (a.count(z.first) == 0)
            str += " " + z.first + " added;";
    return str;
}

class MeasuredModelPackageTest : public nftest::NeutralFileFixture {
protected:
    void TearDown() override
    {
        if (m_pzSecond != nullptr)
            meshtest::ReleaseMeshes(m_pzSecond);
        meshtest::ReleaseMeshes(m_pzModel);
        NeutralFileFixture::TearDown();
    }

    // A cube of edge 2 as the cube's part in the model's tree, with a note
    // on the body, so that the package holds it.
    _AX_BODY* NewCubeModel()
    {
        ax_SwitchWriteAttribute(1);
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        _AX_BODY* pzCube = NewCubeBody(2.0);
        TypeCubeEdgesAsLines();
        EXPECT_EQ(0, ax_SetBodyOrgUnit(pzCube, 1.0));
        EXPECT_EQ(0, ax_SetBodyUnit(pzCube, 1.0));
        EXPECT_EQ(0, ax_SetBodyWeightUnit(pzCube, 1.0));
        NewAttribute(pzCube, 5, {"body note"});
        const mox::KxmCompRepPtr pzRep = CompRepOf(pzCube);
        const mox::KxmOccTreePtr pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
        const mox::KxmComponentPtr pzTop = m_pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        pzTop->GetFirstOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzTree);
        m_pzSession->GetModel()->SetCurrentOccTree(pzTop->GetFirstOccTree());
        return pzCube;
    }

    static double VolumeOf(AX_ELEMENT* pzBody, int* pnTriangle = nullptr)
    {
        double dVolume = 0.0;
        int nTriangle = 0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(kMeshTol, pzBody, 1, 0, nullptr, &dVolume, &nTriangle, nullptr))
            << readtest::ErrorText();
        if (pnTriangle != nullptr)
            *pnTriangle = nTriangle;
        return dVolume;
    }

    // The package's members; *piRc the writer's result, *pstrPath its file.
    Members WritePackage(int iMinor, int* piRc, std::string* pstrPath = nullptr)
    {
        SetVersionSwitches(3, iMinor);
        std::string strPath;
        WriteQoxFile(piRc, &strPath);
        if (pstrPath != nullptr)
            *pstrPath = strPath;
        if (*piRc != 0)
            return {};
        return cfrtest::ContentsOfPackage(strPath).mapMembers;
    }

    static size_t GapMarksOf(AX_ELEMENT* pzBody)
    {
        size_t n = 0;
        for (AX_ELEMENT* pzAttr : axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(pzAttr, &iType));
            n += iType == AX_ATTR_TYPE_VERTEX_SURF_GAP ? 1 : 0;
        }
        return n;
    }
};

// The record form (3.2, uv-curves off) of the measured cube: the gap marks
// leave the body, and the members are those written before it was
// measured; the cube read back, measured or not, writes them again. The
// archive form (3.4) stores the uv-curves and marks that measuring made
// and is only written and read back.
TEST_F(MeasuredModelPackageTest, AMeasuredModelWritesAndReadsBack)
{
    for (const bool bRecordForm : {true, false}) {
        const int iMinor = bRecordForm ? 2 : 4;
        SCOPED_TRACE("3." + std::to_string(iMinor));
        AX_ELEMENT* pzCube = reinterpret_cast<AX_ELEMENT*>(NewCubeModel());
        int iRc = -1;
        const Members mapPlain = WritePackage(iMinor, &iRc);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        int nTriangle = 0;
        EXPECT_NEAR(8.0, VolumeOf(pzCube, &nTriangle), 1e-9);
        EXPECT_GE(nTriangle, 12);
        ASSERT_GT(GapMarksOf(pzCube), 0u) << "measuring marks the vertex-surface gaps";

        QrvErrorLogScope zLog;
        std::string strPath;
        const Members mapMeasured = WritePackage(iMinor, &iRc, &strPath);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        if (bRecordForm) {
            EXPECT_EQ(0u, GapMarksOf(pzCube)) << "working attributes are cleaned for the file";
            EXPECT_EQ(1u, axtest::BrepListOf(pzCube, AX_LIST_BODY_ATTRIBUTE).size()) << "the note stays";
            EXPECT_EQ("", Differences(mapPlain, mapMeasured));
        }

        EnterSecondModel();
        ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        const std::vector<AX_ELEMENT*> vRead = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
        ASSERT_EQ(1u, vRead.size());
        if (bRecordForm) {
            EXPECT_EQ(1u, axtest::BrepListOf(vRead[0], AX_LIST_BODY_ATTRIBUTE).size()) << "the note alone";
        }
        const Members mapSecond = WritePackage(iMinor, &iRc);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        EXPECT_NEAR(8.0, VolumeOf(vRead[0]), 1e-9);
        const Members mapThird = WritePackage(iMinor, &iRc);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        if (bRecordForm) {
            EXPECT_EQ("", Differences(mapMeasured, mapSecond)) << "written again, the same members";
            EXPECT_EQ("", Differences(mapMeasured, mapThird)) << "measured and written again, the same members";
        }
        meshtest::ReleaseMeshes(m_pzSecond);
        LeaveSecondModel();
        // The next case starts from a model of its own bodies only.
        TearDown();
        SetUp();
    }
}

} // namespace
