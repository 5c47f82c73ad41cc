// The S-brep goes through a package: a box and a box with a rounded edge
// (a fillet SEdge) written with their S-breps read back with every S-element,
// its keys and what each refers to by id; writing leaves the model's S-brep
// as it was, and the read model written and read again still holds it.
#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>

namespace {

class SbrepNeutralFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
        SetVersionSwitches(0, 0);
    }
    void TearDown() override
    {
        SetVersionSwitches(0, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        NeutralFileFixture::TearDown();
    }
    // The S-brep dump with attribute ids numbered by first mention: a read
    // model numbers its attributes afresh, in the same order.
    static std::string Sbrep(AX_ELEMENT* pzBody)
    {
        const std::string str = sbreptest::DumpSbrep(pzBody);
        static const std::regex zId("A[0-9]+");
        std::map<std::string, int> mapRank;
        std::string strOut;
        auto it = str.cbegin();
        for (std::sregex_iterator m(str.begin(), str.end(), zId), e; m != e; ++m) {
            strOut.append(it, str.cbegin() + m->position());
            const auto r = mapRank.emplace(m->str(), static_cast<int>(mapRank.size()));
            strOut += "A#" + std::to_string(r.first->second);
            it = str.cbegin() + m->position() + m->length();
        }
        strOut.append(it, str.cend());
        return strOut;
    }
    static int SEdgeCount(AX_ELEMENT* pzBody)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSEdge(pzBody, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    void RoundTrip(const std::function<bool(_AX_BODY*)>& fnBuild, int bFillet, int nSEdge);
    int m_iWriteAttribute = 0;
};

// The body's S-brep written, read back, written from the read model and
// read again: each time every S-element with its keys and references by id.
void SbrepNeutralFileTest::RoundTrip(const std::function<bool(_AX_BODY*)>& fnBuild, int bFillet, int nSEdge)
{
    _AX_BODY* pzBody = ReadBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    ASSERT_TRUE(fnBuild(pzBody));
    AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(pzBody);
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pz, 0.01, 1.0, 20.0, bFillet, 0));
    }
    const std::string strSbrep = Sbrep(pz);
    ASSERT_FALSE(strSbrep.empty());
    if (nSEdge >= 0) {
        EXPECT_EQ(nSEdge, SEdgeCount(pz));
    }
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(strSbrep, Sbrep(pz));
    for (int iPass = 0; iPass < 2; ++iPass) {
        SCOPED_TRACE(iPass);
        EnterSecondModel();
        {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        }
        const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
        ASSERT_EQ(1u, vBody.size());
        EXPECT_EQ(strSbrep, Sbrep(vBody[0]));
        WriteQoxFile(&iRc, &strPath);
        EXPECT_EQ(0, iRc);
        LeaveSecondModel();
    }
}

TEST_F(SbrepNeutralFileTest, APackageCarriesTheSbrepOfABox)
{
    RoundTrip(
        [](_AX_BODY* pz) {
            axtest::BrepBodyBuilder zBuilder(pz);
            axtest::AddCube(zBuilder, {0, 0, 0}, 2.0);
            return true;
        },
        0, 12);
}

TEST_F(SbrepNeutralFileTest, APackageCarriesTheFilletSEdgeOfARoundedBox)
{
    RoundTrip([](_AX_BODY* pz) { return rmfillet::FilletedBoxBuilder(pz).Build(0.25) != nullptr; }, 1, -1);
}

} // namespace
