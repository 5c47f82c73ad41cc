// qrvIntrCheck -i<model> -o<result> -l<log> [-w<dir>] [-m<n>] [-t<distance>]
//              [-x<failure>]
//
// Reads the model file, checks every pair of its placed bodies (by the
// instances of its assemblies; a body no instance places counts once, where
// it is defined) for interfering faces and writes the result file: a head
// line, then one line per interfering pair,
// "body,body,path,path,face-face:face-face", a path being the instance ids
// from the top assembly down, each followed by a backslash. The failure option
// (or, when it is not given, the variable QRV_INTR_CHECK_FAILURE, which
// reaches the program through the caller's environment) makes the run fail
// on purpose: "exit" writes the head line and exits with 1, "signal" kills
// the program, "none" writes no result file, "empty" an empty one, "bad" a
// data line that does not parse.
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vecmath/hx_matrix.h"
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
#include <set>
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

// One placement of a body: by the instances from a top assembly down to it
// (none for a body no instance places), with the faces checked for it,
// copies moved into place where the placement is not the identity.
struct Occurrence {
    AX_ELEMENT* pzBody = nullptr;
    int32_t iBodyId = -1;
    std::vector<int32_t> viPath;
    double adMatrix[16] = {};
    bool bIdentity = true;
    std::vector<AX_ELEMENT*> vpzFace;
    std::vector<int32_t> viFaceId;
};

bool IsIdentity(const double adMatrix[16])
{
    for (int i = 0; i < 16; ++i)
        if (adMatrix[i] != ((i % 5) == 0 ? 1.0 : 0.0))
            return false;
    return true;
}

// The occurrences of the bodies under one assembly, placed by adMatrix.
bool WalkAssembly(AX_ELEMENT* pzAssembly, const std::vector<int32_t>& viPath, const double adMatrix[16], int iDepth,
                  std::vector<Occurrence>* pvzOut)
{
    // An assembly that holds itself would never end.
    if (iDepth > 64)
        return false;
    int nInstance = 0;
    Owned<AX_ELEMENT*> zInstance;
    if (ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &nInstance, &zInstance.p) != 0)
        return false;
    for (int i = 0; i < nInstance; ++i) {
        AX_ELEMENT* pzInstance = zInstance.p[i];
        int32_t iId = -1;
        double adOwn[16], adPlaced[16];
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        if (ax_getidx(pzInstance, &iId) != 0 || ax_GetInstanceMatrix(pzInstance, adOwn) != 0 ||
            hxMtxPrd(4, 4, 4, adMatrix, adOwn, adPlaced) != 0)
            return false;
        const int iContent = ax_GetInstanceContent(pzInstance, &ucType, &pzContent);
        if (iContent == -1)
            continue;
        if (iContent != 0)
            return false;
        std::vector<int32_t> viChild = viPath;
        viChild.push_back(iId);
        if (ucType == 10) {
            Occurrence z;
            z.pzBody = pzContent;
            z.viPath = viChild;
            std::memcpy(z.adMatrix, adPlaced, sizeof z.adMatrix);
            pvzOut->push_back(std::move(z));
        } else if (!WalkAssembly(pzContent, viChild, adPlaced, iDepth + 1, pvzOut)) {
            return false;
        }
    }
    return true;
}

bool CollectOccurrences(std::vector<Occurrence>* pvzOut)
{
    double adUnit[16];
    hxMtxUnt(4, adUnit);
    int nAssembly = 0;
    Owned<AX_ELEMENT*> zAssembly;
    if (ax_GetAllAssembly(&nAssembly, &zAssembly.p) != 0)
        return false;
    for (int a = 0; a < nAssembly; ++a) {
        int bTop = 0;
        if (ax_IsTopAssembly(reinterpret_cast<_AX_ASSEMBLY*>(zAssembly.p[a]), &bTop) != 0)
            return false;
        if (bTop != 0 && !WalkAssembly(zAssembly.p[a], {}, adUnit, 0, pvzOut))
            return false;
    }
    int nBody = 0;
    Owned<AX_ELEMENT*> zBody;
    if (ax_GetModelAllBody(ax_GetModel(), &nBody, &zBody.p) != 0)
        return false;
    std::set<AX_ELEMENT*> setPlaced;
    for (const Occurrence& z : *pvzOut)
        setPlaced.insert(z.pzBody);
    for (int b = 0; b < nBody; ++b)
        if (setPlaced.count(zBody.p[b]) == 0) {
            Occurrence z;
            z.pzBody = zBody.p[b];
            std::memcpy(z.adMatrix, adUnit, sizeof z.adMatrix);
            pvzOut->push_back(std::move(z));
        }
    for (Occurrence& z : *pvzOut) {
        int nFace = 0;
        Owned<AX_ELEMENT*> zFace;
        if (ax_getidx(z.pzBody, &z.iBodyId) != 0 || ax_GetAllElement(z.pzBody, AX_LIST_BODY_FACE, &nFace, &zFace.p) != 0)
            return false;
        z.bIdentity = IsIdentity(z.adMatrix);
        for (int f = 0; f < nFace; ++f) {
            int32_t iFace = -1;
            if (ax_getidx(zFace.p[f], &iFace) != 0)
                return false;
            z.viFaceId.push_back(iFace);
        }
        if (z.bIdentity) {
            z.vpzFace.assign(zFace.p, zFace.p + nFace);
            continue;
        }
        // Copies in a shell of their own in the same body: the model is
        // this program's and goes when it ends.
        int iVolume = 0, iShell = 0;
        AX_ELEMENT* pzVolume = nullptr;
        AX_ELEMENT* pzShell = nullptr;
        KelAutoMappingArrayPtr zMapping;
        if (ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(z.pzBody)) != 0 || ax_mxvlid2(&iVolume) != 0 ||
            ax_addvol2(z.pzBody, iVolume + 1, 0, 0, 0, 0, -1.0, -1.0, "PlacedCopies", &pzVolume) != 0 ||
            ax_mxshid2(&iShell) != 0 || ax_addshl2(pzVolume, iShell + 1, -1, &pzShell) != 0 || pzShell == nullptr ||
            zMapping.Init() != 0)
            return false;
        for (int f = 0; f < nFace; ++f) {
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_CopyFace(zFace.p[f], 1, z.adMatrix, 0, zMapping.Get(), &pzCopy) != 0 || pzCopy == nullptr ||
                ax_addtfc(pzCopy, pzShell, 0, nullptr) != 0)
                return false;
            z.vpzFace.push_back(pzCopy);
        }
    }
    return true;
}

std::string PathText(const std::vector<int32_t>& viPath)
{
    std::string str;
    for (int32_t i : viPath)
        str += std::to_string(i) + "\\";
    return str;
}

// The data lines of every interfering pair of placed bodies (two
// placements of one body among them), in the order of the placements;
// false when a step failed.
bool CheckBodies(double dDistance, std::string* pstrLines, std::string* pstrLog)
{
    std::vector<Occurrence> vzOcc;
    if (!CollectOccurrences(&vzOcc))
        return false;
    for (size_t a = 0; a < vzOcc.size(); ++a)
        for (size_t b = a + 1; b < vzOcc.size(); ++b) {
            const Occurrence& zA = vzOcc[a];
            const Occurrence& zB = vzOcc[b];
            if (zA.vpzFace.empty() || zB.vpzFace.empty())
                continue;
            int bFound = 0, nFinding = 0;
            Owned<AX_ELEMENT*> zPair;
            Owned<double> zData;
            if (ax_CheckFacesFacesInterfere(dDistance, nullptr, static_cast<int>(zA.vpzFace.size()),
                                            const_cast<AX_ELEMENT**>(zA.vpzFace.data()),
                                            static_cast<int>(zB.vpzFace.size()),
                                            const_cast<AX_ELEMENT**>(zB.vpzFace.data()), 0, 0, &bFound, &nFinding,
                                            &zPair.p, &zData.p) != 0)
                return false;
            *pstrLog += "bodies " + std::to_string(zA.iBodyId) + " (" + PathText(zA.viPath) + ") and " +
                        std::to_string(zB.iBodyId) + " (" + PathText(zB.viPath) + "): " +
                        std::to_string(bFound != 0 ? nFinding : 0) + " interfering face pairs\n";
            if (bFound == 0 || nFinding <= 0)
                continue;
            auto fId = [](const Occurrence& z, AX_ELEMENT* pzFace) -> int32_t {
                for (size_t i = 0; i < z.vpzFace.size(); ++i)
                    if (z.vpzFace[i] == pzFace)
                        return z.viFaceId[i];
                return -1;
            };
            std::string strPairs;
            for (int f = 0; f < nFinding; ++f) {
                const int32_t iFaceA = fId(zA, zPair.p[2 * f]);
                const int32_t iFaceB = fId(zB, zPair.p[2 * f + 1]);
                if (iFaceA < 0 || iFaceB < 0)
                    return false;
                strPairs += (f == 0 ? "" : ":") + std::to_string(iFaceA) + "-" + std::to_string(iFaceB);
            }
            *pstrLines += std::to_string(zA.iBodyId) + "," + std::to_string(zB.iBodyId) + "," + PathText(zA.viPath) +
                          "," + PathText(zB.viPath) + "," + strPairs + "\n";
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
