// Test support of the converter tests: the kernel started for a scope, the
// program run as a child process (its exit code and standard output), and
// a description of what a model places where, to compare a model written by
// our component-file writer with the neutral file read back.
//
//   KernelScope    ax_inienv on entry, ax_clrall on exit.
//   RunMarlit      the Marlit binary beside the test binary with arguments
//                  (environment variables and a file-size limit may be
//                  given); RunMarlitKilled sends it a signal at a moment.
//   DescribeModel  one line per placed body of the current model: the
//                  body's element counts and its vertices in world
//                  coordinates, sorted, so that the order of a file and
//                  the numbering of a reader do not matter.
//   ReadNeutralFile the file read into the current model (any version).
//   LastLine, VersionOf  the last line of an output; a neutral file's version.
#ifndef MARLIT_TEST_SUPPORT_H
#define MARLIT_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"

#include "hdr/testing/BinaryBeside.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_file/entry_point/ax_rednut.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace marlittest {

class KernelScope {
public:
    KernelScope() { EXPECT_EQ(0, ax_inienv()); }
    ~KernelScope() { ax_clrall(); }
    KernelScope(const KernelScope&) = delete;
    KernelScope& operator=(const KernelScope&) = delete;
};

struct RunResult {
    int iExit = -1;
    std::string strOut;
};

// The program started with the arguments, from the directory, with the
// variables ("NAME=value") and the limit on the size of the files it
// writes, its standard output into the file; its process id (-1 when it
// could not be started).
inline pid_t StartMarlit(const std::vector<std::string>& vecArgs, const std::string& strWorkDir,
                         const std::vector<std::string>& vecEnv, rlim_t uFileSizeLimit, const std::string& strOutFile)
{
    const std::string strBinary = QrvBinaryBeside("Marlit");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(strOutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, 1) < 0)
            ::_exit(127);
        if (!strWorkDir.empty() && ::chdir(strWorkDir.c_str()) != 0)
            ::_exit(127);
        for (const std::string& str : vecEnv)
            ::putenv(const_cast<char*>(str.c_str()));
        const struct rlimit zLimit = {uFileSizeLimit, uFileSizeLimit};
        if (uFileSizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &zLimit) != 0)
            ::_exit(127);
        // The program leaves the kernel as it is when it fails; that is no
        // leak to report under the sanitizers.
        static std::string s_strAsan;
        const char* acAsan = std::getenv("ASAN_OPTIONS");
        s_strAsan = std::string("ASAN_OPTIONS=") + (acAsan != nullptr ? std::string(acAsan) + ":" : "") +
                    "detect_leaks=0";
        ::putenv(&s_strAsan[0]);
        std::vector<char*> vecArgv;
        vecArgv.push_back(const_cast<char*>(strBinary.c_str()));
        for (const std::string& str : vecArgs)
            vecArgv.push_back(const_cast<char*>(str.c_str()));
        vecArgv.push_back(nullptr);
        ::execv(strBinary.c_str(), vecArgv.data());
        ::_exit(127);
    }
    return pid;
}

// The exit code of the started program (128 plus the signal that ended it)
// and its standard output.
inline RunResult WaitMarlit(pid_t pid, const std::string& strOutFile)
{
    RunResult z;
    int iStatus = 0;
    if (pid > 0 && ::waitpid(pid, &iStatus, 0) == pid)
        z.iExit = WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : 128 + WTERMSIG(iStatus);
    z.strOut = QrvTestDir::Read(strOutFile);
    return z;
}

// The program run to its end (see StartMarlit).
inline RunResult RunMarlit(const std::vector<std::string>& vecArgs, const std::string& strWorkDir = std::string(),
                           const std::vector<std::string>& vecEnv = {}, rlim_t uFileSizeLimit = RLIM_INFINITY)
{
    QrvTestDir zOut;
    const std::string strOutFile = zOut.File("stdout.txt");
    return WaitMarlit(StartMarlit(vecArgs, strWorkDir, vecEnv, uFileSizeLimit, strOutFile), strOutFile);
}

// The program sent the signal when the time has passed since its start
// (unless it ended before).
inline RunResult RunMarlitKilled(const std::vector<std::string>& vecArgs, const std::string& strWorkDir,
                                 const std::vector<std::string>& vecEnv, int iSignal,
                                 std::chrono::microseconds zAfter)
{
    QrvTestDir zOut;
    const std::string strOutFile = zOut.File("stdout.txt");
    const pid_t pid = StartMarlit(vecArgs, strWorkDir, vecEnv, RLIM_INFINITY, strOutFile);
    if (pid > 0) {
        std::this_thread::sleep_for(zAfter);
        ::kill(pid, iSignal);
    }
    return WaitMarlit(pid, strOutFile);
}

using Matrix = std::array<double, 16>;

inline Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix c{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                c[4 * i + j] += a[4 * i + k] * b[4 * k + j];
    return c;
}

inline std::string DescribeBody(_AX_BODY* pzBody, const Matrix& m)
{
    std::string str;
    for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP, AX_LIST_BODY_FACE,
                      AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME})
        str += std::to_string(axtest::BrepCount(pzBody, iList)) + " ";
    std::vector<std::string> vecPoints;
    for (AX_ELEMENT* pVertex : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VERTEX)) {
        const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(pVertex);
        double ad[3];
        for (int i = 0; i < 3; ++i)
            ad[i] = m[4 * i] * p[0] + m[4 * i + 1] * p[1] + m[4 * i + 2] * p[2] + m[4 * i + 3];
        char ac[96];
        // Rounded, so that -0 and 1e-17 read as 0.
        std::snprintf(ac, sizeof ac, "(%.5f %.5f %.5f)", ad[0] + 0.0, ad[1] + 0.0, ad[2] + 0.0);
        vecPoints.push_back(ac);
    }
    std::sort(vecPoints.begin(), vecPoints.end());
    for (const std::string& s : vecPoints)
        str += s;
    return str;
}

inline void DescribeOccurrence(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOccurrence, const Matrix& m,
                               std::vector<std::string>& vecOut, int iDepth)
{
    if (pzOccurrence.IsNull() || iDepth > 16)
        return;
    const mox::KxmComponentPtr pzComponent = pzOccurrence->GetOriginalComponent();
    if (!pzComponent.IsNull()) {
        for (const auto& pzMember : pzComponent->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
            mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
            if (!mox::KxmSmartPtr<mox::KxmObject>(pzMember).DynamicCast(pzRep) ||
                pzRep->GetCompRepType() != mox::KxmCompRep::BREP_TYPE)
                continue;
            if (_AX_BODY* pzBody = static_cast<_AX_BODY*>(pzRep->GetBodyForVuqInternalUse()))
                vecOut.push_back(DescribeBody(pzBody, m));
        }
    }
    for (const auto& pzInst : pzOccurrence->GetChildOccInstList()) {
        Matrix zXform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        pzInst->GetTransformationProperty("$Xform", zXform.data());
        DescribeOccurrence(pzInst->GetChildOccurrence(), Multiply(m, zXform), vecOut, iDepth + 1);
    }
}

// The placed bodies of the model's tree; without a tree, the model's
// bodies where they are.
inline std::vector<std::string> DescribeModel()
{
    std::vector<std::string> vec;
    const Matrix zIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(ax_GetModel(), &pzSession) == 0 && pzSession != nullptr) {
        const mox::KxmComponentPtr pzModel = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        const mox::KxmOccTreePtr pzTree = pzModel.IsNull() ? mox::KxmOccTreePtr() : pzModel->GetCurrentOccTree();
        if (!pzTree.IsNull())
            DescribeOccurrence(pzTree->GetRootOccurrence(), zIdentity, vec, 0);
    }
    if (vec.empty()) {
        for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY))
            vec.push_back(DescribeBody(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)), zIdentity));
    }
    std::sort(vec.begin(), vec.end());
    return vec;
}

// The neutral file into the current model; the reader's result.
inline int ReadNeutralFile(const std::string& strPath)
{
    _AX_MODEL* pzModel = ax_GetModel();
    FILE* pzFile = std::fopen(strPath.c_str(), "r");
    if (pzFile == nullptr)
        return -1;
    // The name to read takes the model's extension unless it holds it: a
    // package is read by that name, so a ".qox" file is read as one.
    char acExtension[AX_FILE_NAME_SIZE] = {0};
    ax_GetFileExtension(acExtension);
    ax_SetFileExtension(".qox");
    ax_SetModelFileNameToRead(pzModel, strPath.c_str());
    ax_SetFileExtension(acExtension);
    ax_SetModelFilePtrToRead(pzModel, pzFile);
    const int iRc = q3_ReadQox();
    ax_SetModelFilePtrToRead(pzModel, nullptr);
    return iRc;
}

// Every member of a package, one after the other.
inline std::string PackageText(const std::string& strPath)
{
    std::string str;
    for (const auto& zMember : cfrtest::ContentsOfPackage(strPath).mapMembers)
        str += zMember.second;
    return str;
}

inline size_t CountOf(const std::string& str, const std::string& strPart)
{
    size_t n = 0;
    for (size_t i = str.find(strPart); i != std::string::npos; i = str.find(strPart, i + 1))
        ++n;
    return n;
}

// The last line of a program's output.
inline std::string LastLine(const std::string& str)
{
    std::string s = str;
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    const size_t i = s.rfind('\n');
    return i == std::string::npos ? s : s.substr(i + 1);
}

// The version of a neutral file: "3" for a package, else "<major>.<minor>"
// from the header record of the text.
inline std::string VersionOf(const std::string& strPath)
{
    const std::string str = QrvTestDir::Read(strPath);
    if (str.compare(0, 20, "Quarvel File Package") == 0)
        return "3";
    const size_t iLine = str.find('\n');
    if (iLine == std::string::npos)
        return "?";
    std::istringstream is(str.substr(iLine + 1, str.find('\n', iLine + 1) - iLine - 1));
    std::string a, b, strMajor, strMinor;
    is >> a >> b >> strMajor >> strMinor;
    return strMajor + "." + strMinor;
}

// The first line of a file.
inline std::string FirstLineOf(const std::string& strPath)
{
    const std::string str = QrvTestDir::Read(strPath);
    return str.substr(0, str.find('\n'));
}

} // namespace marlittest

#endif
