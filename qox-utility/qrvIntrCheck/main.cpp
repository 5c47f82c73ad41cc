// qrvIntrCheck -i<model> -o<result> -l<log> [-w<dir>] [-m<n>] [-t<distance>]
//              [-x<failure>]
//
// Reads the model file, checks every pair of its bodies for interfering
// faces and writes the result file: a head line, then one line per
// interfering pair, "body,body,,,face-face:face-face". The failure option
// (or, when it is not given, the variable QRV_INTR_CHECK_FAILURE, which
// reaches the program through the caller's environment) makes the run fail
// on purpose: "exit" writes the head line and exits with 1, "signal" kills
// the program, "none" writes no result file, "empty" an empty one, "bad" a
// data line that does not parse.
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"
#include "vuq_utility/ax_Memory.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kDefaultDistance = 0.001;

struct Options {
    std::string strModel, strResult, strLog, strFailure;
    double dDistance = kDefaultDistance;
};

// Frees an ax_calloc'd array on every exit.
template <typename T>
struct Owned {
    T* p = nullptr;
    ~Owned()
    {
        if (p != nullptr)
            ax_free(reinterpret_cast<void**>(&p));
    }
};

bool ParseOptions(int argc, char** argv, Options* pzOptions)
{
    for (int i = 1; i < argc; ++i) {
        const char* ac = argv[i];
        if (ac[0] != '-' || ac[1] == '\0')
            return false;
        const std::string strValue = ac + 2;
        switch (ac[1]) {
        case 'i': pzOptions->strModel = strValue; break;
        case 'o': pzOptions->strResult = strValue; break;
        case 'l': pzOptions->strLog = strValue; break;
        case 'x': pzOptions->strFailure = strValue; break;
        case 'w':
        case 'm': break;
        case 't': {
            char* pcStop = nullptr;
            errno = 0;
            const double d = std::strtod(strValue.c_str(), &pcStop);
            if (pcStop == strValue.c_str() || *pcStop != '\0' || errno == ERANGE || !(d > 0.0))
                return false;
            pzOptions->dDistance = d;
            break;
        }
        default: return false;
        }
    }
    return !pzOptions->strModel.empty() && !pzOptions->strResult.empty();
}

// Writes the whole text; false when any write or the close failed.
bool WriteFile(const std::string& strPath, const std::string& strText)
{
    FILE* pFile = std::fopen(strPath.c_str(), "w");
    if (pFile == nullptr)
        return false;
    const bool bWritten = std::fwrite(strText.data(), 1, strText.size(), pFile) == strText.size();
    const bool bClosed = std::fclose(pFile) == 0;
    return bWritten && bClosed;
}

// The data lines of every interfering body pair, in the order of the
// model's bodies; false when a step failed.
bool CheckBodies(double dDistance, std::string* pstrLines, std::string* pstrLog)
{
    int nBody = 0;
    Owned<AX_ELEMENT*> zBody;
    if (ax_GetModelAllBody(ax_GetModel(), &nBody, &zBody.p) != 0)
        return false;
    struct BodyFaces {
        int32_t iId = -1;
        std::vector<AX_ELEMENT*> vpzFace;
    };
    std::vector<BodyFaces> vzBody(static_cast<size_t>(nBody));
    for (int b = 0; b < nBody; ++b) {
        int nFace = 0;
        Owned<AX_ELEMENT*> zFace;
        if (ax_getidx(zBody.p[b], &vzBody[static_cast<size_t>(b)].iId) != 0 ||
            ax_GetAllElement(zBody.p[b], AX_LIST_BODY_FACE, &nFace, &zFace.p) != 0)
            return false;
        vzBody[static_cast<size_t>(b)].vpzFace.assign(zFace.p, zFace.p + nFace);
    }
    for (size_t a = 0; a < vzBody.size(); ++a)
        for (size_t b = a + 1; b < vzBody.size(); ++b) {
            const BodyFaces& zA = vzBody[a];
            const BodyFaces& zB = vzBody[b];
            if (zA.vpzFace.empty() || zB.vpzFace.empty())
                continue;
            int bFound = 0, nFinding = 0;
            Owned<AX_ELEMENT*> zPair;
            Owned<double> zData;
            if (ax_CheckFacesFacesInterfere(dDistance, nullptr, static_cast<int>(zA.vpzFace.size()),
                                            zA.vpzFace.data(), static_cast<int>(zB.vpzFace.size()),
                                            zB.vpzFace.data(), 0, 0, &bFound, &nFinding, &zPair.p,
                                            &zData.p) != 0)
                return false;
            *pstrLog += "bodies " + std::to_string(zA.iId) + " and " + std::to_string(zB.iId) + ": " +
                        std::to_string(bFound != 0 ? nFinding : 0) + " interfering face pairs\n";
            if (bFound == 0 || nFinding <= 0)
                continue;
            std::string strPairs;
            for (int f = 0; f < nFinding; ++f) {
                int32_t iFaceA = -1, iFaceB = -1;
                if (ax_getidx(zPair.p[2 * f], &iFaceA) != 0 || ax_getidx(zPair.p[2 * f + 1], &iFaceB) != 0)
                    return false;
                strPairs += (f == 0 ? "" : ":") + std::to_string(iFaceA) + "-" + std::to_string(iFaceB);
            }
            *pstrLines += std::to_string(zA.iId) + "," + std::to_string(zB.iId) + ",,," + strPairs + "\n";
        }
    return true;
}

// Through the model's input stream, as the kernel reads a neutral file.
int ReadModel(const std::string& strPath)
{
    _AX_MODEL* const pzModel = ax_GetModel();
    FILE* pFile = std::fopen(strPath.c_str(), "r");
    if (pFile == nullptr)
        return -1;
    if (ax_SetModelFileNameToRead(pzModel, strPath.c_str()) != 0 || ax_SetModelFilePtrToRead(pzModel, pFile) != 0) {
        std::fclose(pFile);
        return -1;
    }
    const int iRc = ax_ReadQox();
    // Closes the stream unless the read did.
    ax_SetModelFilePtrToRead(pzModel, nullptr);
    return iRc;
}

int Run(const Options& zOptions)
{
    std::string strFailure = zOptions.strFailure;
    if (strFailure.empty())
        if (const char* ac = std::getenv("QRV_INTR_CHECK_FAILURE"))
            strFailure = ac;
    if (strFailure == "signal")
        std::raise(SIGKILL);
    if (strFailure == "none")
        return 0;
    if (strFailure == "empty")
        return WriteFile(zOptions.strResult, "") ? 0 : 1;
    if (strFailure == "bad")
        return WriteFile(zOptions.strResult, "head\n5,7\n") ? 0 : 1;
    if (strFailure == "exit") {
        WriteFile(zOptions.strResult, "head\n");
        return 1;
    }
    if (!strFailure.empty()) {
        std::fprintf(stderr, "qrvIntrCheck: unknown failure \"%s\"\n", strFailure.c_str());
        return 1;
    }

    if (ax_inienv() != 0) {
        std::fprintf(stderr, "qrvIntrCheck: the kernel did not start\n");
        return 1;
    }
    std::string strLines, strLog = "checked " + zOptions.strModel + "\n";
    const int iRead = ReadModel(zOptions.strModel);
    bool bOk = iRead == 0;
    if (!bOk)
        strLog += "the model file could not be read (" + std::to_string(iRead) + ")\n";
    else if (!(bOk = CheckBodies(zOptions.dDistance, &strLines, &strLog)))
        strLog += "the interference check failed\n";
    ax_clrall();
    if (!zOptions.strLog.empty() && !WriteFile(zOptions.strLog, strLog))
        bOk = false;
    if (!bOk) {
        std::fputs(strLog.c_str(), stderr);
        return 1;
    }
    return WriteFile(zOptions.strResult, "head\n" + strLines) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options zOptions;
    if (!ParseOptions(argc, argv, &zOptions)) {
        std::fprintf(stderr, "usage: qrvIntrCheck -i<model> -o<result> [-l<log>] [-w<dir>] [-m<n>] [-t<distance>] "
                             "[-x<failure>]\n");
        return 1;
    }
    return Run(zOptions);
}
