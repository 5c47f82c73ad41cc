// Interfering shells on factory bodies: a unit cube A with a box B that
// crosses it in the same volume and a box C in a volume of its own that
// crosses A but not B.
#include "vuq_check/items/solids/ck_CheckShellsInterfere.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/solids/SolidCheckTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;

// Runs the two shell interference categories and their pair tests on three boxes whose crossings
// are known, and compares records, counts and log text with what that geometry demands. The
// fixture builds the boxes in SetUp, a test then starts a category or a pair test, and Pairs reads
// the records back as unordered shell pairs. Records stay on the body between runs, so a test that
// needs fresh results takes a new body and builds again. The last tests cover an interrupt and
// bodies whose shells lie apart.
const double TOL = 0.01;

class ShellsInterfereItemTest : public solidtest::SolidCheckFixture {
protected:
    void SetUp() override
    {
        SolidCheckFixture::SetUp();
        Build();
    }
    // May be called again after m_pzBody changes. The handles are then replaced, so shells fetched
    // earlier through A(), B() or C() belong to the former body.
    void Build()
    {
        BrepBodyBuilder b = Builder();
        m_zA = axtest::AddCube(b);
        // The triples are corner and size: B spans x 0.5 to 1.5 and pierces A's side at x = 1.
        // Passing A's volume makes B a second shell of it.
        m_zB = axtest::AddBox(b, {0.5, 0.25, 0.25}, {1.0, 0.5, 0.5}, axtest::BREP_CUBE_ALL, m_zA.vVolume[0]);
        // C spans x -0.5 to 0.25, so it pierces A's side at x = 0 and ends 0.25 before B begins,
        // well beyond TOL.
        m_zC = axtest::AddBox(b, {-0.5, 0.25, 0.25}, {0.75, 0.5, 0.5});
    }
    AX_ELEMENT* A() const { return m_zA.vShell[0]; }
    AX_ELEMENT* B() const { return m_zB.vShell[0]; }
    AX_ELEMENT* C() const { return m_zC.vShell[0]; }

    // The shell pairs of the id's records as sets of two.
    std::set<std::set<AX_ELEMENT*>> Pairs(int32_t iId)
    {
        // Inner sets drop the order of the two shells. A pair recorded twice would collapse into
        // one entry, so the number of records has to be compared separately.
        std::set<std::set<AX_ELEMENT*>> s;
        for (AX_ELEMENT* pzAttr : Records(iId)) {
            AX_ELEMENT* pzShell1 = nullptr;
            AX_ELEMENT* pzShell2 = nullptr;
            AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
            // The distance comes first, then U and V on the first face, then U and V on the
            // second.
            double adValue[5];
            EXPECT_EQ(0, ck_GetErrorInfoShellsInterfere(pzAttr, &pzShell1, &pzShell2, apzFace, adValue));
            EXPECT_NE(nullptr, apzFace[0]);
            EXPECT_NE(nullptr, apzFace[1]);
            EXPECT_LE(adValue[0], TOL);
            s.insert({pzShell1, pzShell2});
        }
        return s;
    }
    // No face or shell of the body keeps a min-max box.
    void ExpectNoBoxProperty()
    {
        double aadBox[2][3];
        for (const BrepHandles* pz : {&m_zA, &m_zB, &m_zC}) {
            for (AX_ELEMENT* pzFace : pz->vFace)
                EXPECT_EQ(-1, ax_GetFaceMinMaxBoxProperty(pzFace, aadBox));
            EXPECT_EQ(-1, ax_GetShellMinMaxBoxProperty(pz->vShell[0], aadBox));
        }
    }

    BrepHandles m_zA, m_zB, m_zC;
};

TEST_F(ShellsInterfereItemTest, VolumeItemFindsShellsOfOneVolumeBodyItemAllShells)
{
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELLS_INTERFERE, TOL));
    EXPECT_EQ((std::set<std::set<AX_ELEMENT*>>{{A(), B()}}), Pairs(AX_CHECK_SHELLS_INTERFERE));
    ExpectNoBoxProperty();
    // A with B is expected again although 177 has already recorded it, because only records of the
    // same id stop a pair from being examined.
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELLS_INTERFERE_IN_BODY, TOL));
    EXPECT_EQ((std::set<std::set<AX_ELEMENT*>>{{A(), B()}, {A(), C()}}), Pairs(AX_CHECK_SHELLS_INTERFERE_IN_BODY));
    ExpectNoBoxProperty();
    // Recorded pairs are not examined again.
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELLS_INTERFERE, TOL));
    // Starts at -1 so that the 0 expected below must have been written by the call. It counts new
    // records only, not the two already there.
    int nFound = -1;
    EXPECT_EQ(0, ck_CheckShellsInBodyInterfereInOneBody(m_pzBody, TOL, &nFound));
    EXPECT_EQ(0, nFound);
    EXPECT_EQ(1u, Records(AX_CHECK_SHELLS_INTERFERE).size());
    EXPECT_EQ(2u, Records(AX_CHECK_SHELLS_INTERFERE_IN_BODY).size());
}

TEST_F(ShellsInterfereItemTest, FiltersChooseThePairs)
{
    // Serves as both the include and the exclude list; the counts of each case decide which of
    // them is active.
    AX_ELEMENT* apzC[1] = {C()};
    // The pair found: 'C' A with C, 'B' A with B, 0 none.
    struct Case {
        const char* acName;
        int nInclude, nExclude;
        char cPair;
    } const azCase[] = {
        {"include C", 1, -1, 'C'},
        {"exclude C", -1, 1, 'B'},
        {"include nothing", 0, -1, 0},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        // A fresh body for each case, since pairs recorded by the case before would be skipped and
        // nFound would be too small.
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        Build();
        apzC[0] = C();
        int nFound = -1;
        EXPECT_EQ(0, ck_CheckShellsInBodyInterfereInOneBodyWithFilter(m_pzBody, z.nInclude, apzC, z.nExclude, apzC,
                                                                       TOL, &nFound));
        // Including C admits A-C and B-C, but B and C do not touch, so one pair remains. Excluding
        // C leaves only A-B.
        std::set<std::set<AX_ELEMENT*>> sExpected;
        if (z.cPair != 0)
            sExpected.insert({A(), z.cPair == 'C' ? C() : B()});
        EXPECT_EQ(static_cast<int>(sExpected.size()), nFound);
        EXPECT_EQ(sExpected, Pairs(AX_CHECK_SHELLS_INTERFERE_IN_BODY));
    }
    EXPECT_EQ(1, ck_CheckShellsInBodyInterfereInOneBody(m_pzBody, TOL, nullptr));
}

TEST_F(ShellsInterfereItemTest, LogLinesOfBothIdsComeFromTheRecord)
{
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckShellsInterfere(A(), B(), TOL, &bFound));
    ASSERT_EQ(1, bFound);
    ASSERT_EQ(0, ck_CheckShellsInBodyInterfere(A(), C(), TOL, 0, &bFound));
    ASSERT_EQ(1, bFound);
    for (int32_t iId : {AX_CHECK_SHELLS_INTERFERE, AX_CHECK_SHELLS_INTERFERE_IN_BODY}) {
        SCOPED_TRACE(iId);
        AX_ELEMENT* pzAttr = Records(iId).at(0);
        AX_ELEMENT* apzShell[2] = {nullptr, nullptr};
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        double ad[5];
        ASSERT_EQ(0, ck_GetErrorInfoShellsInterfere(pzAttr, &apzShell[0], &apzShell[1], apzFace, ad));
        const bool bBody = iId == AX_CHECK_SHELLS_INTERFERE_IN_BODY;
        // B lies in A's volume while C has its own, so the second volume id differs from the first
        // only under 183.
        AX_ELEMENT* pzVolume2 = bBody ? m_zC.vVolume[0] : m_zA.vVolume[0];
        char acFace[256];
        std::snprintf(acFace, sizeof acFace, "    Face ID[%s](U %lf, V %lf) - Face ID[%s](U %lf, V %lf): Distance[%lf]\n",
                      Id(apzFace[0]).c_str(), ad[1], ad[2], Id(apzFace[1]).c_str(), ad[3], ad[4], ad[0]);
        const std::string strHead = "    Shell ID[" + Id(apzShell[0]) + "] in Volume ID[" + Id(m_zA.vVolume[0]) +
                                    "] - Shell ID[" + Id(apzShell[1]) + "] in Volume ID[" + Id(pzVolume2) + "]" +
                                    (bBody ? " in Body ID[" + Id(m_pzBody) + "]" : std::string()) + "\n";
        EXPECT_EQ(strHead + acFace, Log(iId));
    }
    FILE* pzLog = std::tmpfile();
    EXPECT_EQ(1, ck_WriteLogShellsInterfere(Records(AX_CHECK_SHELLS_INTERFERE).at(0), nullptr));
    // Makes a record of another check on the same body, to show that the writer refuses a foreign
    // record with 3.
    EXPECT_EQ(0, ck_SetErrorShellDisconnected(A(), nullptr));
    EXPECT_EQ(3, ck_WriteLogShellsInterfere(Records(AX_CHECK_SHELL_DISCONNECTED).at(0), pzLog));
    // The stream position is still 0, so the refused record left no partial line.
    EXPECT_EQ(0L, std::ftell(pzLog));
    std::fclose(pzLog);
}

// A nonzero answer asks the running check to stop.
int AlwaysInterrupt()
{
    return 1;
}

TEST_F(ShellsInterfereItemTest, InterruptEndsTheBodyItemWith99AndLeavesNoBoxes)
{
    const AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback(&AlwaysInterrupt);
    const int iRc = RunDouble(AX_CHECK_SHELLS_INTERFERE_IN_BODY, TOL);
    // Read before the reset below, which would wipe it. Callback and status are global, so both
    // are restored before anything is compared; otherwise later tests would be interrupted too.
    const int iStatus = ax_GetInterruptStatus();
    ax_SetInterruptCallback(pfOld);
    ax_SetInterruptStatus(0);
    EXPECT_EQ(99, iRc);
    EXPECT_EQ(AX_INTERRUPT_ABORTED, iStatus);
    EXPECT_TRUE(Records(AX_CHECK_SHELLS_INTERFERE_IN_BODY).empty());
    ExpectNoBoxProperty();
}

// Skips the crossing boxes of the other fixture, so that each body holds only the shells its test
// adds.
class ShellsInterfereCleanTest : public solidtest::SolidCheckFixture {};

TEST_F(ShellsInterfereCleanTest, CleanBodiesRecordNothing)
{
    for (int iBody = 0; iBody < 3; ++iBody) {
        SCOPED_TRACE(iBody);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        BrepBodyBuilder b = Builder();
        if (iBody == 0)
            axtest::AddCube(b, {0, 0, 0}, 2.0);
        else if (iBody == 1)
            cktest::AddClosedCylinder(b, 1.0);
        else
            cktest::AddClosedSphere(b, 1.0);
        // A second shell apart from the first in the same volume.
        axtest::AddCube(b, {5, 0, 0}, 1.0, axtest::BREP_CUBE_ALL, b.Handles().vVolume[0]);
        // The second shell shares the volume so that 177 has a pair to examine; one shell alone
        // would pass without any pair test. For the cube the gap is 3, from x = 2 to x = 5.
        EXPECT_EQ(0, RunDouble(AX_CHECK_SHELLS_INTERFERE, TOL));
        EXPECT_EQ(0, RunDouble(AX_CHECK_SHELLS_INTERFERE_IN_BODY, TOL));
        EXPECT_TRUE(Records(AX_CHECK_SHELLS_INTERFERE).empty());
        EXPECT_TRUE(Records(AX_CHECK_SHELLS_INTERFERE_IN_BODY).empty());
    }
}

} // namespace
