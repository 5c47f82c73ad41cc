// Surface area, volume and thickness estimate of a body from its face
// meshes, and the preparation of the approximation's options record.
#include "vuq_simplify/cuboid_utilities/helpers/KspACMassAndOptions.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_geometry/interface/utility/gm_CalcVolumeFromMeshAndPoint.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadConfigFile.h"
#include "vuq_uv/ax_stfcpu.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace Util {

namespace {

// Measures bodies by walking from volumes to shells to faces, and fills the options record from
// caller input and configuration. The walks hand an accumulator through ax_DoForAllWithData as an
// integer, and the callbacks add mesh areas or volumes to it. Area walks pass AX_WALK_GO_ON and
// count the faces that fail, while volume walks pass AX_WALK_STOP. The thickness estimate combines
// both sums. PrepareOption is independent of the measuring: it switches the configuration file
// temporarily and lets valid entries override the input.
enum : int { AX_WALK_GO_ON = 0, AX_WALK_STOP = 1 };

const char* const CONFIG_SECTION = "CuboidSimplification";

// The area walk's running sum and the number of faces left out.
struct AreaSum {
    double dSum = 0.0;
    // Tells a complete sum from one that lacks faces, which dSum alone can't show.
    int nFailed = 0;
};

// Packs the address of an accumulator for a walk. The accumulators are locals of the calling
// function, so the value must not be kept after that function returns.
int64_t AsData(void* p)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(p));
}

// Nothing checks T. It must be the type whose address went into AsData: AreaSum in the area walk,
// double in the volume walk, Sums in the walk over a body.
template <class T>
T* FromData(int64_t l)
{
    return reinterpret_cast<T*>(static_cast<intptr_t>(l));
}

// The area goes into a local first, so a failing face raises nFailed and leaves dSum as it was.
int st_AddTFaceSurfaceArea(AX_ELEMENT* pzTFace, int64_t lSum)
{
    static const char* const acName = "st_AddTFaceSurfaceArea";
    AreaSum* pzSum = FromData<AreaSum>(lSum);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr) {
        ++pzSum->nFailed;
        return ax_Fail(acName, 11, "ax_GetTFaceFace");
    }
    double dArea = 0.0;
    if (st_CalcFaceArea(pzFace, &dArea) != 0) {
        ++pzSum->nFailed;
        return ax_Fail(acName, 12, "st_CalcFaceArea");
    }
    pzSum->dSum += dArea;
    return 0;
}

// Passes lSum on unopened, so the faces of the volume's shells add to one AreaSum.
int st_AddShellSurfaceArea(AX_ELEMENT* pzShell, int64_t lSum)
{
    return ax_DoForAllWithData(pzShell, AX_LIST_SHELL_TFACE, st_AddTFaceSurfaceArea, AX_WALK_GO_ON, lSum);
}

// The area walk of a volume; the sum is reset first.
int VolumeArea(AX_ELEMENT* pzVolume, AreaSum* pzSum)
{
    *pzSum = AreaSum();
    if (ax_DoForAllWithData(pzVolume, AX_LIST_VOLUME_SHELL, st_AddShellSurfaceArea, AX_WALK_GO_ON, AsData(pzSum)) !=
        0)
        return ax_Fail("st_CalculateSurfaceArea", 11, "ax_DoForAllWithData");
    return 0;
}

// Sums the parts that the face meshes form with one reference point shared by the whole shell. The
// total is added to the caller's sum after the last face has succeeded, so a failing shell adds
// nothing.
int st_AddShellVolume(AX_ELEMENT* pzShell, int64_t lSum)
{
    static const char* const acName = "st_AddShellVolume";
    double* pdSum = FromData<double>(lSum);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetShellAllTFace(pzShell, &n, &apz) != 0)
        return ax_Fail(acName, 11, "ax_GetShellAllFace");
    // Copying the pointers lets the list be freed at once, so the early returns in the loop need
    // no cleanup. A null list or a count of 0 gives an empty vector and a volume of 0.
    const std::vector<AX_ELEMENT*> vTFace(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    double adRef[3] = {0, 0, 0};
    double dLocal = 0.0;
    for (size_t i = 0; i < vTFace.size(); ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTFaceFace(vTFace[i], &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 21, "ax_GetTFaceFace");
        // A failure here is recorded but the face is still used, unlike the following steps, which
        // end the shell.
        if (ax_stfcpu(pzFace) != 0)
            ax_ErrorPush(acName, 0, "ax_stfcpu", __FILE__, __LINE__);
        if (ax_PrepareMeshForFace(KSP_AC_MESH_TOL, pzFace, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_PrepareMeshForFace");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            return ax_Fail(acName, 23, "ax_GetFaceMesh");
        if (pzMesh == nullptr)
            return ax_Fail(acName, 25, "no mesh data in the face");
        int nPoly = 0;
        if (ax_GetMeshNumPoly(pzMesh, &nPoly) != 0)
            return ax_Fail(acName, 26, "ax_GetMeshNumPoly");
        // The first face fixes the reference point for the faces after it; changing it between
        // faces would make the parts refer to different points. If the first mesh has no points,
        // the origin stays in use.
        if (i == 0) {
            int nPnt = 0;
            if (ax_GetMeshNumPnt(pzMesh, &nPnt) != 0)
                return ax_Fail(acName, 28, "ax_GetMeshNumPoint");
            if (nPnt > 0 && ax_GetMeshPoint(pzMesh, 0, adRef, nullptr, nullptr) != 0)
                return ax_Fail(acName, 24, "ax_GetMeshPoint");
        }
        double dPart = 0.0;
        if (gm_CalcVolumeFromMeshAndPoint(pzMesh, adRef, &dPart) != 0)
            return ax_Fail(acName, 31, "gm_CalcVolumeFromMeshAndPoint");
        dLocal += dPart;
    }
    *pdSum += dLocal;
    return 0;
}

// A configuration value, present and read.
bool ConfigInt(const char* acKey, int* pi)
{
    // Reading into a local keeps the caller's variable unchanged when the entry can't be read.
    int i = 0;
    if (ax_ReadConfigFileInt(CONFIG_SECTION, acKey, &i) != 0)
        return false;
    *pi = i;
    return true;
}

bool ConfigDouble(const char* acKey, double* pd)
{
    double d = 0.0;
    if (ax_ReadConfigFileDouble(CONFIG_SECTION, acKey, &d) != 0)
        return false;
    *pd = d;
    return true;
}

// Puts the configuration file in force before back on every way out.
class ConfigFileRestore {
public:
    // Copies the path and frees the returned string. If this raises, the destructor does not run,
    // which is right because the file has not been switched yet.
    ConfigFileRestore()
    {
        char* ac = nullptr;
        if (ax_GetConfigFile(&ac) != 0)
            AX_RAISE("ax_GetConfigFile");
        // Remembers whether a file was in force, so that the destructor can hand back null rather
        // than an empty path.
        m_bHad = ac != nullptr;
        if (ac != nullptr)
            m_strPath = ac;
        void* pv = ac;
        ax_free(&pv);
    }
    ~ConfigFileRestore() { ax_SetConfigFile(m_bHad ? m_strPath.c_str() : nullptr); }
    // A copy would restore the file a second time, at the end of its own lifetime.
    ConfigFileRestore(const ConfigFileRestore&) = delete;
    ConfigFileRestore& operator=(const ConfigFileRestore&) = delete;

private:
    bool m_bHad = false;
    std::string m_strPath;
};

} // namespace

// Runs the steps as one chain in which the first failure sets the code and step name and skips the
// rest. Code 12 stands for both a failed mesh preparation and a missing mesh; the step text tells
// them apart.
int st_CalcFaceArea(AX_ELEMENT* pzFace, double* pdArea)
{
    static const char* const acName = "st_CalcFaceArea";
    int iRc = 0;
    const char* acStep = nullptr;
    AX_MESH* pzMesh = nullptr;
    if (pdArea == nullptr) {
        iRc = 1;
        acStep = "NULL pointer";
    } else if (ax_PrepareMeshForFace(KSP_AC_MESH_TOL, pzFace, nullptr) != 0) {
        iRc = 12;
        acStep = "ax_PrepareMeshForFace";
    } else if (ax_GetFaceMesh(pzFace, &pzMesh) != 0) {
        iRc = 11;
        acStep = "ax_GetFaceMesh";
    } else if (pzMesh == nullptr) {
        iRc = 12;
        acStep = "there is no mesh data";
    } else if (gm_CalcAreaFromMesh(pzMesh, pdArea) != 0) {
        iRc = 13;
        acStep = "gm_CalcAreaFromMesh";
    }
    if (iRc == 0)
        return 0;
    ax_ErrorPush(acName, iRc, acStep, __FILE__, __LINE__);
    // Starts at 0 so that the message has a defined number even if no id is delivered.
    int32_t iId = 0;
    ax_getidx(pzFace, &iId);
    // The fixed text takes 39 characters and an int32_t at most 11, so with the terminator 51 of
    // the 64 bytes are needed.
    char acText[64];
    std::snprintf(acText, sizeof acText, "Couldn't calculate area of face (id = %" PRId32 ")", iId);
    ax_ErrorClear(acName, iRc, acText, __FILE__, __LINE__);
    return iRc;
}

int st_CalculateSurfaceArea(AX_ELEMENT* pzVolume, double* pdArea)
{
    if (pdArea == nullptr)
        return ax_Fail("st_CalculateSurfaceArea", 1, "NULL pointer");
    *pdArea = 0.0;
    AreaSum zSum;
    // The sum is handed out even when the walk reports an error, so the output may be partial. The
    // count of failed faces stays here, and the thickness estimate calls VolumeArea directly to
    // see it.
    const int iRc = VolumeArea(pzVolume, &zSum);
    *pdArea = zSum.dSum;
    return iRc;
}

int st_CalculateVolume(AX_ELEMENT* pzVolume, double* pdResult)
{
    if (pdResult == nullptr)
        return ax_Fail("st_CalculateVolume", 1, "NULL pointer");
    *pdResult = 0.0;
    // The output itself is the accumulator, so after a failure it can hold the shells finished
    // before it. Use it only when the result is 0.
    if (ax_DoForAllWithData(pzVolume, AX_LIST_VOLUME_SHELL, st_AddShellVolume, AX_WALK_STOP, AsData(pdResult)) != 0)
        return ax_Fail("st_CalculateVolume", 11, "ax_DoForAllWithData");
    return 0;
}

// Estimates thickness as twice the volume over the area, since a thin plate has nearly its whole
// area on two faces. A 100 x 100 x 2 plate has volume 20000 and area 20800, giving 1.92, which
// rounds to 2. Successful results lie between 0.5 and 5; -1 means no estimate.
double st_CalcApxThicknessOfBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CalcApxThicknessOfBody";
    // Every failing step is recorded and gives -1.
    auto Fail = [](int iCode, const char* acStep) {
        ax_Fail(acName, iCode, acStep);
        return -1.0;
    };
    return KXU_GUARD_RC(acName, -1.0, [&] {
        double t0 = 0.0;
        if (ax_GetTolByIndex(1, &t0) != 0)
            return Fail(1, "ax_GetTolByIndex");
        int nFree = 0;
        AX_ELEMENT** apzFree = nullptr;
        if (ax_CollectFreeEdgeInBody(pzBody, &nFree, &apzFree) != 0)
            return Fail(2, "ax_CollectFreeEdgeInBody");
        // Just the count is needed, so the array is released before the test that may return.
        void* pv = apzFree;
        ax_free(&pv);
        // With free edges the body is not closed and encloses no defined volume. This gives -1
        // without recording an error.
        if (nFree > 0)
            return -1.0;
        if (ax_PrepareMeshForBody(KSP_AC_MESH_TOL, pzBody, nullptr) != 0)
            return Fail(3, "ax_PrepareMeshForBody");
        // Volumes and areas summed over the body's volumes; a face whose
        // area fails would make the estimate too thick, so it fails it.
        struct Sums {
            double dVolume = 0.0, dArea = 0.0;
            // The callback leaves its failure here as well, and it is tested next to the walk's
            // own result, so it counts even if the walk does not pass it on.
            int iRc = 0;
        } zSums;
        // Captures nothing, so it can serve as a plain callback and reaches the sums through
        // lData. Volume and area are added together after both succeed, which keeps the two sums
        // over the same volumes.
        auto fnVolume = [](AX_ELEMENT* pzVolume, int64_t lData) -> int {
            Sums* p = FromData<Sums>(lData);
            double dV = 0.0;
            AreaSum zArea;
            if (st_CalculateVolume(pzVolume, &dV) != 0)
                return p->iRc = ax_Fail("st_CalcApxThicknessOfBody", 4, "st_CalculateVolume");
            if (VolumeArea(pzVolume, &zArea) != 0)
                return p->iRc = ax_Fail("st_CalcApxThicknessOfBody", 5, "st_CalculateSurfaceArea");
            if (zArea.nFailed > 0)
                return p->iRc = ax_Fail("st_CalcApxThicknessOfBody", 6, "area of a face");
            p->dVolume += dV;
            p->dArea += zArea.dSum;
            return 0;
        };
        if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_VOLUME, fnVolume, AX_WALK_STOP, AsData(&zSums)) != 0 ||
            zSums.iRc != 0)
            return -1.0;
        // Keeps a vanishing area out of the division below.
        if (zSums.dArea < t0)
            return 1.0;
        const double t = 2.0 * zSums.dVolume / zSums.dArea;
        const double r = std::floor(t + 0.5);
        // Rounding would lift this range to 1: t = 0.6 gives r = 1 but returns 0.5, while t = 0.8
        // returns 1. Below it, t = 0.3 gives r = 0 and is raised to 0.5; t = 7.2 is cut to 5.
        if (t > 0.5 && t < 0.75)
            return 0.5;
        if (r < 0.5)
            return 0.5;
        if (r > 5.0)
            return 5.0;
        return r;
    });
}

// Takes a value from the input or a default, then lets a valid configuration entry replace it.
// Some fields are written conditionally and m_bSizeAsFilletParam2 is read, so the caller must
// initialise *pzOpt first. The checks that raise come before the first write, so refused input
// leaves it unchanged. A NaN deviation is refused too, because the test is a negated comparison.
int PrepareOption(AX_ELEMENT* pzHandle, const SP_APPROXIMATE_CUBOID_INPUT_OPTION* pzOptIn, double dSize,
                  SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    (void)pzHandle;
    static const char* const acName = "PrepareOption";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzOptIn);
        AX_CHECK(pzOpt);
        // Both drivers need a positive deviation; refuse before any field.
        if (!(pzOptIn->m_dTolDeviation > 0.0))
            AX_RAISE("deviation tolerance not above 0");
        // Must exist before the switch below, so that a raise there also brings the earlier file
        // back.
        ConfigFileRestore zRestore;
        // The bounded scan never leaves the array; a length equal to its size means no terminator
        // was found. An empty path keeps the current file, whose entries are still read.
        const size_t nPath = strnlen(pzOptIn->m_acConfigFile, sizeof pzOptIn->m_acConfigFile);
        if (nPath == sizeof pzOptIn->m_acConfigFile)
            AX_RAISE("configuration file path not terminated");
        if (nPath > 0 && ax_SetConfigFile(pzOptIn->m_acConfigFile) != 0)
            AX_RAISE("ax_SetConfigFile");

        // A negative dSize selects the default size, while 0 is taken as given. s stays unbounded
        // and S is at least 0.5: a dSize of 0.2 gives m_dParamA 0.2, m_dTolGap 0.5 and a starting
        // minimum step of 0.25.
        const double s = dSize >= 0.0 ? dSize : pzOptIn->m_dDefaultSize;
        pzOpt->m_dParamA = s;
        const double S = std::max(s, 0.5);
        pzOpt->m_dTolGap = S;

        int nFigure = pzOptIn->m_nSignificantFigure;
        // Shared by several lookups. The && reads it after a successful ConfigInt, so a value left
        // by an earlier key is not mistaken for the current one.
        int i = 0;
        if (ConfigInt("NumSignificantFigure", &i) && i > 0)
            nFigure = i;

        double dMinStep = S * 0.5;
        double d = 0.0;
        if (ConfigDouble("TolMinStep", &d) && d > 0.0)
            dMinStep = d;
        // Applied after the configuration, so a configured step can't exceed the deviation
        // tolerance either.
        dMinStep = std::min(dMinStep, pzOptIn->m_dTolDeviation);

        if (ConfigInt("SelfIntRepairOnly", &i) && i == 1)
            pzOpt->m_bAlignOnly = 1;

        // Starts from the default size and not from s, so dSize has no effect on this width.
        double dSliver = pzOptIn->m_dDefaultSize;
        if (ConfigDouble("SliverFaceTol4MovableSEdge", &d) && d > 0.0)
            dSliver = d;
        pzOpt->m_dSliverFaceWidth = dSliver;

        // Other values leave the field as the caller set it.
        if (ConfigInt("PlanePointLocation", &i) && (i == 1 || i == 2))
            pzOpt->m_nParamD = static_cast<uint32_t>(i);

        double dGap = pzOptIn->m_dGap2BeKept;
        if (ConfigDouble("TolGap2BeKept", &d) && d > 0.0)
            dGap = d;
        // Without a positive gap from either source, both fields keep the caller's values.
        if (dGap > 0.0) {
            pzOpt->m_bKeepSmallGap = 1;
            pzOpt->m_dParamC = dGap;
        }

        const double dDev = pzOptIn->m_dTolDeviation;
        pzOpt->m_dTolDeviation = dDev;
        pzOpt->m_bHandleFillet = 1;
        // A negative input asks for the default here and in the next line; 0 is passed on as a
        // real value.
        pzOpt->m_dFilletParam1 = pzOptIn->m_dFilletParam1 < 0.0 ? 0.2 : pzOptIn->m_dFilletParam1;
        pzOpt->m_dFilletParam3 = pzOptIn->m_dAngleTol < 0.0 ? 20.0 : pzOptIn->m_dAngleTol;
        pzOpt->m_nTrimmedPlaneOption = nFigure;
        pzOpt->m_dParamB = dMinStep;

        double dSecond = 0.0;
        if (pzOpt->m_bSizeAsFilletParam2 != 0) {
            dSecond = S;
        } else {
            // Limits 5 * s to the range from dDev to 2 * dDev. With dDev = 1, s = 0.1 gives 1, s =
            // 0.3 gives 1.5 and s = 1 gives 2.
            const double d5s = 5.0 * s;
            if (d5s <= dDev)
                dSecond = dDev;
            else if (d5s >= 2.0 * dDev)
                dSecond = 2.0 * dDev;
            else
                dSecond = d5s;
            // The cap comes last and wins over the range: dDev = 4 and s = 2 give 8 first, then 6.
            // The branch that takes S is not capped.
            dSecond = std::min(dSecond, 6.0);
        }
        pzOpt->m_dFilletParam2 = dSecond;
        return 0;
    });
}

} // namespace Util
