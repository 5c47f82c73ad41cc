/*
 * Tests run from the smallest piece to the whole: single result lines, names and arguments need no
 * files, result files and the process launch use a scratch directory, and full runs use a real
 * model and a small checker program. The whole-run fixture links that program into a folder,
 * points the settings and environment at it, and picks its outcome through one environment
 * variable that the program inherits. Settings, environment and switches are process-wide, so
 * values a test changes are put back by it or by the fixture's teardown. Temporary files are
 * counted after runs, because a failed run must clean up as a successful one does.
 */
#include "vuq_simplify/framework/st_CheckBodiesInterfereByExternalExe.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/BinaryBeside.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Pairs = std::vector<std::pair<int32_t, int32_t>>;
using Path = std::vector<int32_t>;

// One input line with the return code and record it must give. The record is compared on failure
// too, since a failed line still leaves behind what was read before the fault.
struct LineCase {
    const char* acLine;
    int iRc;
    int32_t iBody0, iBody1;
    Path viPath0, viPath1;
    Pairs vzPairs;
};

TEST(ResultLineParse, TableOfLines)
{
    const LineCase aCase[] = {
        {"5,7,12\\13\\,12\\14\\, 3-9:4-9\n", 0, 5, 7, {12, 13}, {12, 14}, {{3, 9}, {4, 9}}},
        {"5,7,12\\13\\part,,3-9:\n", 0, 5, 7, {12, 13}, {}, {{3, 9}}},
        {"5,7,,,\n", 0, 5, 7, {}, {}, {}},
        {" 1,\t2, ,,10-20", 0, 1, 2, {}, {}, {{10, 20}}},
        // Fails behind the first comma: the side ids not reached stay -1.
        {"5,7", 99, 5, -1, {}, {}, {}},
        {"", 99, -1, -1, {}, {}, {}},
        {"5,7,12\\", 99, 5, 7, {}, {}, {}},
        // A number that does not fit is refused rather than wrapped.
        {"99999999999,7,,,", 99, -1, -1, {}, {}, {}},
        {"5,7,,,1-99999999999", 99, 5, 7, {}, {}, {}},
    };
    int iCase = 0;
    for (const LineCase& c : aCase) {
        // The seed gets a head line in front because a result file's first line is not data;
        // without it the case's line would be taken as the head.
        QrvWriteFuzzSeed("interference_result", "line" + std::to_string(++iCase),
                         std::string("head\n") + c.acLine + "\n");
        // A new record for each line lets the expected -1 ids come from the defaults, not from the
        // line before.
        InterferenceCheckResult z;
        EXPECT_EQ(c.iRc, st_Parse1LineOfResultLog(c.acLine, &z)) << c.acLine;
        EXPECT_EQ(c.iBody0, z.side[0].bodyId) << c.acLine;
        EXPECT_EQ(c.iBody1, z.side[1].bodyId) << c.acLine;
        EXPECT_EQ(c.viPath0, z.side[0].instancePath) << c.acLine;
        EXPECT_EQ(c.viPath1, z.side[1].instancePath) << c.acLine;
        EXPECT_EQ(c.vzPairs, z.facePairs) << c.acLine;
    }
    InterferenceCheckResult z;
    EXPECT_EQ(99, st_Parse1LineOfResultLog(nullptr, &z));
}

TEST(ResultLineParse, BaseNameOfModelFile)
{
    // Both slash kinds end a folder part and only the last extension is cut, so work\part.rev.tbk
    // gives part.rev. A dot at the very start does not begin an extension, which is why .hidden
    // stays whole.
    const std::pair<const char*, const char*> aCase[] = {
        {"work\\part.rev.tbk", "part.rev"}, {"part", "part"},     {"/a/b/c.qox", "c"},
        {".hidden", ".hidden"},             {"a/b\\c.d", "c"},    {"", ""},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.second, st_ModelBaseName(c.first)) << c.first;
}

TEST(ResultLineParse, ArgumentVectorKeepsEachValueWhole)
{
    // Blanks and quotes are put in on purpose: no shell splits the arguments, so they must arrive
    // without escaping or added quotes.
    const std::vector<std::string> v =
        st_BuildCheckerArguments("/opt/my \"chk\"", "/t/a b.qox", "/t/a\".csv", "/t/a.log", "/t", 0.001);
    // Each option letter is joined directly to its value in one element. The tolerance 0.001 is
    // printed with five decimals in exponent form, giving -t1.00000E-03.
    const std::vector<std::string> vExpected = {
        "/opt/my \"chk\"/qrvIntrCheck", "-i/t/a b.qox", "-o/t/a\".csv", "-l/t/a.log", "-w/t", "-m1000",
        "-t1.00000E-03"};
    EXPECT_EQ(vExpected, v);
    // A tolerance of zero or below means no -t option at all, so -m1000 becomes the last element.
    for (double d : {-1.0, 0.0})
        EXPECT_EQ("-m1000", st_BuildCheckerArguments("/f", "m", "r", "l", "/t", d).back());
}

// Gives each test its own empty directory and removes it afterwards with the files in it.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and the
        // final name is read from the same string.
        std::string str = ::testing::TempDir() + "qrvchk_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(str.data()));
        // Stored only after mkdtemp succeeds. If it fails, the member stays empty and the
        // teardown's opendir and rmdir have nothing to act on.
        m_strDir = str;
    }
    void TearDown() override
    {
        // rmdir refuses a directory that still has entries, so the files go first.
        if (DIR* d = opendir(m_strDir.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string strName = e->d_name;
                if (strName != "." && strName != "..")
                    std::remove((m_strDir + "/" + strName).c_str());
            }
            closedir(d);
        }
        rmdir(m_strDir.c_str());
    }
    // Creates a file with exactly these bytes and returns its path, so a call can stand directly
    // in the argument of the reader under test.
    std::string Write(const std::string& strName, const std::string& strText)
    {
        const std::string strPath = m_strDir + "/" + strName;
        {
            // The stream lives in its own block so that it is flushed and closed before the path
            // is handed out. Binary mode keeps line ends as given.
            std::ofstream f(strPath, std::ios::binary);
            f << strText;
        }
        return strPath;
    }
    std::string m_strDir;
};

using ResultFileTest = TempDirTest;

TEST_F(ResultFileTest, LongLinesAndHeadOnly)
{
    // Lines longer than the first buffer, and one that fills it exactly.
    std::string strPairs;
    // The 800 pairs take 6182 characters, so the line must be put together over several buffer
    // growths. The last pair is 799-800 and is followed by a colon.
    for (int i = 0; i < 800; ++i)
        strPairs += std::to_string(i) + "-" + std::to_string(i + 1) + ":";
    std::string strExact = "1,2,,,";
    // Pads the line with blanks to 1029 characters before its line end. Blanks where the pairs
    // would stand are accepted and do not make the line fail.
    strExact += std::string(1029 - strExact.size(), ' ');
    InterferenceCheckResultList v;
    ASSERT_EQ(0, st_ReadResultLog(Write("r.csv", "head\n3,4,,," + strPairs + "\n" + strExact + "\n5,6,,,").c_str(),
                                  &v));
    // The third line has no line end and must still count as a record.
    ASSERT_EQ(3u, v.size());
    // Exactly 800 shows that no pair was lost or split where the buffer grew, and that the
    // trailing colon added none.
    EXPECT_EQ(800u, v[0].facePairs.size());
    EXPECT_EQ(std::make_pair(799, 800), v[0].facePairs.back());
    EXPECT_EQ(1, v[1].side[0].bodyId);
    EXPECT_EQ(6, v[2].side[1].bodyId);

    // A head line with nothing behind it is a valid answer meaning no interference, unlike a file
    // with no lines at all, which is a failure.
    InterferenceCheckResultList vHead;
    EXPECT_EQ(0, st_ReadResultLog(Write("h.csv", "head\n").c_str(), &vHead));
    EXPECT_TRUE(vHead.empty());
}

TEST_F(ResultFileTest, MissingEmptyOrMalformedIsAFailure)
{
    InterferenceCheckResultList v;
    // A result file that was never written must not look like an empty answer.
    EXPECT_EQ(99, st_ReadResultLog((m_strDir + "/none.csv").c_str(), &v));
    EXPECT_EQ(99, st_ReadResultLog(Write("e.csv", "").c_str(), &v));
    EXPECT_TRUE(v.empty());
    // The malformed line is kept as a record the caller can pass over.
    EXPECT_EQ(99, st_ReadResultLog(Write("m.csv", "head\n5,7\n1,2,,,3-4\n").c_str(), &v));
    // Reading goes on after the malformed line: "5,7" leaves a record with second id -1, and the
    // good line behind it is still parsed, though the call returns 99.
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(-1, v[0].side[1].bodyId);
    EXPECT_EQ(Pairs({{3, 4}}), v[1].facePairs);
    EXPECT_EQ(99, st_ReadResultLog("", &v));
    EXPECT_EQ(99, st_ReadResultLog(nullptr, &v));
}

TEST_F(ResultFileTest, LogIsEchoedLineByLine)
{
    msgtest::MessageCapture zCapture(0);
    // The first line ends in \r\n and the second in \n; both ends must be stripped before the text
    // is echoed behind "> ".
    EXPECT_EQ(0, st_TranscribeInterferenceCheckerLog(Write("l.log", "first\r\nsecond\n").c_str()));
    EXPECT_EQ(1, msgtest::MessageCapture::Count("> first"));
    EXPECT_EQ(0, msgtest::MessageCapture::Count("\r"));
    EXPECT_EQ(1, msgtest::MessageCapture::Count("> second"));
    EXPECT_EQ(99, st_TranscribeInterferenceCheckerLog((m_strDir + "/none.log").c_str()));
}

// The path is worked out on the first call and kept in a static, so the returned reference stays
// valid for later callers.
const std::string& StandIn()
{
    static const std::string s_str = QrvBinaryBeside("qrvIntrCheck");
    return s_str;
}

TEST_F(ResultFileTest, ProcessSucceedsOnlyOnExitZero)
{
    // Neither value is quoted or escaped, since each string becomes one argument of the new
    // process as it stands.
    const std::string strOut = "-o" + m_strDir + "/r.csv";
    const std::string strIn = "-i" + m_strDir + "/none.qox";
    // With -xnone the program ends with 0 although the model file does not exist, so this is the
    // base case that the later option checks build on.
    EXPECT_EQ(0, st_ExecuteProcess({StandIn(), strIn, strOut, "-xnone"}));
    EXPECT_EQ(99, st_ExecuteProcess({StandIn(), strIn, strOut, "-xexit"}));
    // A process ended by a signal has no exit status of its own and must count as a failure, not
    // as status 0.
    EXPECT_EQ(99, st_ExecuteProcess({StandIn(), strIn, strOut, "-xsignal"}));
    // The model file is missing: the program fails.
    EXPECT_EQ(99, st_ExecuteProcess({StandIn(), strIn, strOut}));
    // Options the program does not take fail a run that would succeed.
    EXPECT_EQ(0, st_ExecuteProcess({StandIn(), strIn, strOut, "-xnone", "-t0.5", "-w/t", "-m1000"}));
    // The values are an unknown letter, a tolerance that is missing, not a number or negative, an
    // unknown mode, and a word without a dash. Only the added argument differs from a run that
    // succeeds, so it alone causes the failure.
    for (const char* ac : {"-q", "-t", "-tx", "-t-1", "-xunknown", "plain"})
        EXPECT_EQ(99, st_ExecuteProcess({StandIn(), strIn, strOut, "-xnone", ac})) << ac;
    // A program that cannot be started has to come back as 99 in the calling process.
    EXPECT_EQ(99, st_ExecuteProcess({m_strDir + "/missing"}));
}

// A whole run against the stand-in checker, linked into a folder whose name
// holds blanks and quotes; its failures are asked for through the
// environment the run passes on.
class ExternalCheckRunTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // The base setup comes first because the steps below already use the current model and add
        // a body to it.
        axtest::BrepBodyFixture::SetUp();
        std::string str = ::testing::TempDir() + "qrvrun_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(str.data()));
        m_strTemp = str;
        ASSERT_EQ(0, mkdir((m_strTemp + "/chk dir \"q\"").c_str(), 0700));
        m_strFolder = m_strTemp + "/chk dir \"q\"";
        // The old temporary directory, model name and checker path are read before they are
        // overwritten, so that the teardown can restore them.
        char acTemp[261] = {};
        ax_GetTempDirectory(acTemp);
        m_strTempWas = acTemp;
        // The kernel accepts the name before the directory exists; it is created on the next line
        // and must be there before a run writes into it.
        ASSERT_EQ(0, ax_SetTempDirectory((m_strTemp + "/t").c_str()));
        ASSERT_EQ(0, mkdir((m_strTemp + "/t").c_str(), 0700));
        char acModel[260] = {};
        ax_GetModelFileNameToRead(ax_GetModel(), acModel);
        m_strModelWas = acModel;
        // The run names its files after this base name: part.rev.tbk leads to part.rev_tmp_0.qox
        // and so on, the names the teardown removes.
        ASSERT_EQ(0, ax_SetModelFileNameToRead(ax_GetModel(), "work/part.rev.tbk"));
        // An unset path (null) and an empty one are kept apart, so that the teardown can hand back
        // null where null was found.
        m_bHadPath = sp_GetExternalInterferenceCheckerPath() != nullptr;
        m_strPathWas = m_bHadPath ? sp_GetExternalInterferenceCheckerPath() : "";
        // This variable takes precedence over the setting, so a value from the outer environment
        // would make the tests ignore the folder they set.
        unsetenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH");
        setenv("QRV_SIMP_NOT_STORE_BODIES_WHILE_CHECKING_BODIES_INTERFERE", "1", 1);
        unsetenv("QRV_INTR_CHECK_FAILURE");
        // The run builds the program path as folder plus /qrvIntrCheck, so the link must carry
        // exactly that name.
        ASSERT_EQ(0, symlink(StandIn().c_str(), (m_strFolder + "/qrvIntrCheck").c_str()));
        // Puts one body without geometry into the model, so tests that add a single cube see two
        // bodies.
        NewBody();
    }
    void TearDown() override
    {
        unsetenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH");
        unsetenv("QRV_SIMP_NOT_STORE_BODIES_WHILE_CHECKING_BODIES_INTERFERE");
        unsetenv("QRV_INTR_CHECK_FAILURE");
        sp_SetExternalInterferenceCheckerPath(m_bHadPath ? m_strPathWas.c_str() : nullptr);
        ax_SetTempDirectory(m_strTempWas.c_str());
        ax_SetModelFileNameToRead(ax_GetModel(), m_strModelWas.c_str());
        // The directory /t stands last because remove takes a directory only once it is empty.
        // Names that do not exist just fail without effect, so both indexes can be listed for
        // every test.
        for (const char* ac : {"/t/part.rev_tmp_0.qox", "/t/part.rev_tmp_1.qox", "/t/part.rev_tmp_0.csv",
                               "/t/part.rev_tmp_1.csv", "/t/part.rev_tmp_0.log", "/t/part.rev_tmp_1.log", "/t"})
            std::remove((m_strTemp + ac).c_str());
        // Removes the link, not the program it points to; the folders then go from the inside out.
        std::remove((m_strFolder + "/qrvIntrCheck").c_str());
        rmdir(m_strFolder.c_str());
        rmdir(m_strTemp.c_str());
        axtest::BrepBodyFixture::TearDown();
    }
    // "clean" runs the check itself; any other mode is a failure of the
    // stand-in.
    static void SetMode(const char* acMode)
    {
        if (std::string(acMode) == "clean")
            unsetenv("QRV_INTR_CHECK_FAILURE");
        else
            setenv("QRV_INTR_CHECK_FAILURE", acMode, 1);
    }
    // A unit cube and, in a body of its own, a square at the height that
    // reaches across it (inside the cube at 0.5).
    _AX_BODY* AddCubeAndSquare(double dZ, _AX_BODY** ppzSquareBody, AX_ELEMENT** ppzSquare)
    {
        // The cube's body is made before the square's, and the hit test expects them on side 0 and
        // side 1 in that order. The caller deletes both bodies.
        _AX_BODY* pzCube = NewBody();
        {
            axtest::BrepBodyBuilder b(pzCube);
            axtest::AddCube(b);
        }
        _AX_BODY* pzSquare = NewBody();
        *ppzSquareBody = pzSquare;
        axtest::BrepBodyBuilder b(pzSquare);
        // In x the square reaches from -0.5 to 1.5 and so passes both ends of the cube, while in y
        // it stays between 0.25 and 0.75, clear of the cube's side faces.
        AX_ELEMENT* v0 = b.AddVertex({-0.5, 0.25, dZ});
        AX_ELEMENT* v1 = b.AddVertex({1.5, 0.25, dZ});
        AX_ELEMENT* v2 = b.AddVertex({1.5, 0.75, dZ});
        AX_ELEMENT* v3 = b.AddVertex({-0.5, 0.75, dZ});
        *ppzSquare = b.AddPlanarFace(b.AddShell(b.AddVolume()), {{b.AddLineEdge(v0, v1), 1},
                                                                  {b.AddLineEdge(v1, v2), 1},
                                                                  {b.AddLineEdge(v2, v3), 1},
                                                                  {b.AddLineEdge(v3, v0), 1}});
        return pzCube;
    }
    // Counts entries of the run's temporary directory, leaving out names that begin with a dot. A
    // directory that cannot be opened counts as 0.
    int CountTempFiles() const
    {
        int n = 0;
        if (DIR* d = opendir((m_strTemp + "/t").c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    ++n;
            closedir(d);
        }
        return n;
    }
    std::string m_strTemp, m_strFolder, m_strTempWas, m_strModelWas, m_strPathWas;
    bool m_bHadPath = false;
};

TEST_F(ExternalCheckRunTest, TableOfStandInOutcomes)
{
    struct Case {
        const char* acMode;
        int iRc;
        size_t nRecord;
    };
    // "bad" leaves one record because a line that fails to parse is still appended; the other
    // failures leave the list empty. Callers therefore have to look at the return code and not at
    // the record count.
    const Case aCase[] = {
        {"clean", 0, 0}, {"bad", 99, 1},    {"empty", 99, 0},
        {"none", 99, 0}, {"exit", 99, 0}, {"signal", 99, 0},
    };
    ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(m_strFolder.c_str()));
    for (const Case& c : aCase) {
        SetMode(c.acMode);
        // A run appends to the list it is given, so each case needs a new one for its count to
        // hold.
        InterferenceCheckResultList v;
        EXPECT_EQ(c.iRc, st_CheckBodiesInterfereByExternalExe(&v)) << c.acMode;
        EXPECT_EQ(c.nRecord, v.size()) << c.acMode;
        EXPECT_EQ(0, CountTempFiles()) << c.acMode;
    }
}

TEST_F(ExternalCheckRunTest, InterferingAndCleanBodies)
{
    // At height 1.05 the square lies 0.05 above the cube's top. With no tolerance that is a miss,
    // while a tolerance of 0.1 covers the gap and makes it a hit.
    struct Case {
        double dZ, dTolerance;
        bool bHit;
    };
    // A tolerance above 0 reaches the program as its distance.
    const Case aCase[] = {{0.5, -1.0, true}, {5.0, -1.0, false}, {1.05, -1.0, false}, {1.05, 0.1, true}};
    ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(m_strFolder.c_str()));
    const double dTolWas = sp_GetExternalInterferenceCheckerTolerance();
    for (const Case& c : aCase) {
        ASSERT_EQ(0, sp_SetExternalInterferenceCheckerTolerance(c.dTolerance));
        AX_ELEMENT* pzSquare = nullptr;
        _AX_BODY* pzSquareBody = nullptr;
        _AX_BODY* pzCube = AddCubeAndSquare(c.dZ, &pzSquareBody, &pzSquare);
        InterferenceCheckResultList v;
        EXPECT_EQ(0, st_CheckBodiesInterfereByExternalExe(&v)) << c.dZ;
        // The ids of the model as the write numbered it.
        int32_t iCube = -1, iSquareBody = -1, iSquare = -1;
        // The ids are read after the run, since writing the model numbers its elements, and before
        // the bodies are deleted below.
        ASSERT_EQ(0, ax_getidx(pzCube, &iCube));
        ASSERT_EQ(0, ax_getidx(pzSquareBody, &iSquareBody));
        ASSERT_EQ(0, ax_getidx(pzSquare, &iSquare));
        EXPECT_EQ(0, CountTempFiles()) << c.dZ;
        // This has to be an ASSERT, because the checks below index v[0].
        ASSERT_EQ(c.bHit ? 1u : 0u, v.size()) << c.dZ << " " << c.dTolerance;
        if (c.bHit) {
            EXPECT_EQ(iCube, v[0].side[0].bodyId);
            EXPECT_EQ(iSquareBody, v[0].side[1].bodyId);
            EXPECT_TRUE(v[0].side[0].instancePath.empty());
            EXPECT_FALSE(v[0].facePairs.empty());
            // Each pair is a face of the cube and the square.
            const std::vector<AX_ELEMENT*> vpzCubeFace = axtest::BrepListOf(pzCube, AX_LIST_BODY_FACE);
            for (const auto& zPair : v[0].facePairs) {
                // The face pair follows the order of the sides: first a face of body 0, then a
                // face of body 1, which here has only the square.
                EXPECT_EQ(iSquare, zPair.second);
                bool bCubeFace = false;
                for (AX_ELEMENT* pzFace : vpzCubeFace) {
                    int32_t iFace = -1;
                    ASSERT_EQ(0, ax_getidx(pzFace, &iFace));
                    bCubeFace = bCubeFace || iFace == zPair.first;
                }
                EXPECT_TRUE(bCubeFace) << zPair.first;
            }
            // Through the middle it runs through the faces at x = 0 and
            // x = 1 only.
            if (c.dZ == 0.5) {
                // The count is checked for this height only; near the top face, within the
                // tolerance, the test leaves the number of pairs open.
                EXPECT_EQ(2u, v[0].facePairs.size());
            }
        }
        // Both bodies go before the next case, or its square would be checked against the old cube
        // as well and the record count would change.
        for (_AX_BODY* pz : {pzSquareBody, pzCube})
            EXPECT_EQ(0, ax_DeleteBodyCompulsory(&pz));
    }
    sp_SetExternalInterferenceCheckerTolerance(dTolWas);
}

TEST_F(ExternalCheckRunTest, BodiesUnloadedAndLoadedBack)
{
    // Without this variable the run takes the bodies out of memory while the program works and
    // loads them again afterwards.
    unsetenv("QRV_SIMP_NOT_STORE_BODIES_WHILE_CHECKING_BODIES_INTERFERE");
    ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(m_strFolder.c_str()));
    // The failing run starts from the model that the successful one left, so it also depends on
    // the bodies having been loaded back.
    for (const char* acMode : {"clean", "exit"}) {
        SetMode(acMode);
        InterferenceCheckResultList v;
        EXPECT_EQ(std::string(acMode) == "clean" ? 0 : 99, st_CheckBodiesInterfereByExternalExe(&v)) << acMode;
        EXPECT_EQ(0, CountTempFiles()) << acMode;
    }
}

TEST_F(ExternalCheckRunTest, ModelFileKeepsSwitchesAndStoredEdgeNames)
{
    KelOriginalShapeManager zStore;
    ASSERT_EQ(0, zStore.Initialize());
    _AX_BODY* pzBody = NewBody();
    {
        axtest::BrepBodyBuilder b(pzBody);
        axtest::AddCube(b);
    }
    AX_ELEMENT* pzFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).front();
    int iIndex = -1;
    // Stores a copy of one cube face under an index; the attribute made next ties the face in the
    // model to that index.
    ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(KelBody4Trial::FaceSet{pzFace}, &iIndex));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &pzFace, iIndex, &pzAttr));
    // Collects the names of the free edges of the stored shape. A lone face shares no edge with a
    // neighbour, so each of its four edges has one uv curve and is reported.
    auto fNames = [&] {
        std::vector<std::string> v;
        int32_t n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, st_CollectAllFreeEdgesInBody(KelOriginalShapeManager::GetBodyWithOriginalShape(iIndex), &n,
                                                  &apz));
        for (int32_t i = 0; i < n; ++i) {
            char acText[256] = {};
            ax_GetIdentification(apz[i], acText);
            v.push_back(acText);
        }
        // The edge array belongs to the caller and is released with ax_free; the edges themselves
        // stay with the stored body.
        ax_free(reinterpret_cast<void**>(&apz));
        return v;
    };
    const std::vector<std::string> vBefore = fNames();
    ASSERT_EQ(4u, vBefore.size());
    // A name that is not empty gives the later comparison meaning, since lists of empty names
    // would match even if the write had lost them.
    EXPECT_FALSE(vBefore[0].empty());
    int iVersionWas = 0, iRevisionWas = 0;
    ax_GetSwitchWriteOldFile(&iVersionWas, &iRevisionWas);
    // Version 3, revision 2 differs from the version 2 that the write uses, so a switch left
    // changed by the write would show.
    ax_SwitchWriteOldFileWithRevision(3, 2);
    const std::string strPath = m_strTemp + "/t/model.qox";
    EXPECT_EQ(0, st_WriteQox(strPath.c_str()));
    int iVersion = 0, iRevision = 0;
    ax_GetSwitchWriteOldFile(&iVersion, &iRevision);
    // The former values are put back before the checks, after the write's effect has been saved in
    // iVersion and iRevision.
    ax_SwitchWriteOldFileWithRevision(iVersionWas, iRevisionWas);
    EXPECT_EQ(3, iVersion);
    EXPECT_EQ(2, iRevision);
    struct stat z;
    EXPECT_EQ(0, stat(strPath.c_str(), &z));
    EXPECT_GT(z.st_size, 0);
    std::remove(strPath.c_str());
    // Asks for the names again after the write, which must leave the edge names of stored shapes
    // as they were.
    EXPECT_EQ(vBefore, fNames());
    zStore.Terminate();
}

// Under the multi-file switch the model write puts a file of each body
// beside the model file and names the bodies after them. The run deletes
// those files too and gives the bodies their names back, whether the
// bodies stay loaded or not and whether the program succeeds or fails.
TEST_F(ExternalCheckRunTest, BodyFilesOfTheModelWriteAreDeletedAndTheBodiesKeepTheirNames)
{
    ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(m_strFolder.c_str()));
    {
        axtest::BrepBodyBuilder b(NewBody());
        axtest::AddCube(b);
    }
    // The output file type and the name are compared together, because the multi-file write can
    // change how a body is stored as well as what it is called.
    struct BodyName {
        int32_t iType;
        std::string strName;
        bool operator==(const BodyName& o) const { return iType == o.iType && strName == o.strName; }
    };
    auto fNames = [] {
        std::vector<BodyName> v;
        for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY)) {
            const _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz));
            int32_t iType = -1;
            EXPECT_EQ(0, ax_GetBodyOutputFileType(pzBody, &iType));
            v.push_back({iType, pzBody->acOutputFileName});
        }
        return v;
    };
    const std::vector<BodyName> vBefore = fNames();
    ASSERT_EQ(2u, vBefore.size());
    int iMultiWas = 0;
    ax_GetSwitch(AX_SW_WRITE_MULTI_FILE, &iMultiWas);
    ax_SetSwitch(AX_SW_WRITE_MULTI_FILE, 1);
    // The two failures come at different stages: "exit" fails in the program, while "bad" gets as
    // far as reading a malformed result. Names must be restored after either.
    const struct {
        const char* acMode;
        bool bUnload;
        int iRc;
    } aCase[] = {{"clean", false, 0}, {"clean", true, 0}, {"exit", false, 99}, {"bad", true, 99}};
    for (const auto& c : aCase) {
        SetMode(c.acMode);
        if (c.bUnload)
            unsetenv("QRV_SIMP_NOT_STORE_BODIES_WHILE_CHECKING_BODIES_INTERFERE");
        else
            setenv("QRV_SIMP_NOT_STORE_BODIES_WHILE_CHECKING_BODIES_INTERFERE", "1", 1);
        InterferenceCheckResultList v;
        EXPECT_EQ(c.iRc, st_CheckBodiesInterfereByExternalExe(&v)) << c.acMode << c.bUnload;
        EXPECT_EQ(0, CountTempFiles()) << c.acMode << c.bUnload;
        EXPECT_TRUE(vBefore == fNames()) << c.acMode << c.bUnload;
    }
    ax_SetSwitch(AX_SW_WRITE_MULTI_FILE, iMultiWas);
}

// A kernel without a temporary directory has nowhere to put the files: the
// run refuses before it writes anything, so nothing lands in the directory
// the process runs in, with or without a program to run.
TEST_F(ExternalCheckRunTest, WithoutATemporaryDirectoryNothingIsWrittenBesideTheProcess)
{
    {
        axtest::BrepBodyBuilder b(NewBody());
        axtest::AddCube(b);
    }
    // The process moves into an empty directory of its own, so a file written under a relative
    // name turns up there and can be listed.
    const std::string strRun = m_strTemp + "/run";
    ASSERT_EQ(0, mkdir(strRun.c_str(), 0700));
    char acCwd[4096] = {};
    ASSERT_NE(nullptr, getcwd(acCwd, sizeof acCwd));
    ASSERT_EQ(0, chdir(strRun.c_str()));
    // The fixture's teardown sets the former temporary directory again, so the test does not do
    // it.
    ASSERT_EQ(0, ax_SetTempDirectory(""));
    int iMultiWas = 0;
    ax_GetSwitch(AX_SW_WRITE_MULTI_FILE, &iMultiWas);
    SetMode("clean");
    // The empty folder stands for no program to run. Both cases must end with 99 and an empty
    // list, with one model file or with a file for each body.
    for (const char* acFolder : {m_strFolder.c_str(), ""}) {
        for (int iMulti : {0, 1}) {
            ax_SetSwitch(AX_SW_WRITE_MULTI_FILE, iMulti);
            ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(acFolder));
            InterferenceCheckResultList v;
            EXPECT_EQ(99, st_CheckBodiesInterfereByExternalExe(&v)) << acFolder << iMulti;
            EXPECT_TRUE(v.empty());
        }
    }
    ax_SetSwitch(AX_SW_WRITE_MULTI_FILE, iMultiWas);
    // Leftovers are listed first, then deleted, and only compared at the very end, so a failing
    // check still leaves the disk and the working directory as they were.
    std::vector<std::string> vLeft;
    if (DIR* d = opendir(strRun.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                vLeft.push_back(e->d_name);
        closedir(d);
    }
    for (const std::string& str : vLeft)
        std::remove((strRun + "/" + str).c_str());
    // The process returns to its old directory before the test directory is removed.
    EXPECT_EQ(0, chdir(acCwd));
    rmdir(strRun.c_str());
    EXPECT_EQ(std::vector<std::string>{}, vLeft);
}

TEST_F(ExternalCheckRunTest, FolderFromKeyEvenWhenEmpty)
{
    SetMode("clean");
    InterferenceCheckResultList v;
    EXPECT_EQ(99, st_CheckBodiesInterfereByExternalExe(&v)) << "no folder anywhere";
    ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(m_strFolder.c_str()));
    // The setting holds a working folder at this point, so falling back to it would give 0; 99
    // shows that a variable that is set but empty still decides.
    setenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH", "", 1);
    EXPECT_EQ(99, st_CheckBodiesInterfereByExternalExe(&v)) << "empty key wins over the setting";
    // A folder whose program path would not fit is refused, not cut.
    setenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH", (m_strFolder + std::string(5000, 'x')).c_str(), 1);
    // The 5000 extra characters take the program path beyond PATH_MAX. Building the arguments
    // throws, and the run must turn that into 99 and leave no files.
    EXPECT_EQ(99, st_CheckBodiesInterfereByExternalExe(&v));
    EXPECT_EQ(0, CountTempFiles());
    setenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH", m_strFolder.c_str(), 1);
    EXPECT_EQ(0, st_CheckBodiesInterfereByExternalExe(&v));
    EXPECT_EQ(0, CountTempFiles());
}

TEST_F(ExternalCheckRunTest, TakenIndexAndKeptFilesAtHighDebugLevel)
{
    ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(m_strFolder.c_str()));
    SetMode("clean");
    {
        // Opening and closing the stream leaves an empty file that occupies index 0, so the run
        // must move on to index 1 instead of overwriting it.
        std::ofstream f(m_strTemp + "/t/part.rev_tmp_0.qox");
    }
    // At level 4 the model and result files are kept for inspection; the fixture's teardown
    // removes them.
    msgtest::MessageCapture zCapture(4);
    InterferenceCheckResultList v;
    EXPECT_EQ(0, st_CheckBodiesInterfereByExternalExe(&v));
    struct stat z;
    EXPECT_EQ(0, stat((m_strTemp + "/t/part.rev_tmp_1.qox").c_str(), &z));
    EXPECT_EQ(0, stat((m_strTemp + "/t/part.rev_tmp_1.csv").c_str(), &z));
    // No log file is found under the run's index, although the other two files are kept.
    EXPECT_NE(0, stat((m_strTemp + "/t/part.rev_tmp_1.log").c_str(), &z));
    // Each message is expected exactly once, including one notice for each of the two files left
    // behind.
    EXPECT_EQ(1, msgtest::MessageCapture::Count("Calling interference checker"));
    EXPECT_EQ(1, msgtest::MessageCapture::Count("::CreateProcess > "));
    EXPECT_EQ(1, msgtest::MessageCapture::Count("Info: temporary qox file is left undeleted : "));
    EXPECT_EQ(1, msgtest::MessageCapture::Count("Info: interference check result file is left undeleted : "));
}

} // namespace
