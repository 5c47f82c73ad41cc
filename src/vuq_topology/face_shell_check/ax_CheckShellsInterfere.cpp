/*
 * Finds out whether two shells, or two lists of faces, come within the distance dToInt of each
 * other, and where. The public entries fill two st_Side records; st_GetIntDataFromMMB then adds
 * the boxes and candidate flags, and must run before st_CheckFacesFacesInterfere, which reads
 * them. That function first reports faces present on both sides, then narrows the other pairs by
 * boxes, an interference test and a precise test, and stores what remains in st_Findings. The
 * shell entries stop at the first finding, while the list entry goes on collecting and hands its
 * arrays to the caller. On request, boxes are kept on the elements as properties for later calls.
 */
#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"

#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesIntPrecisely.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesInterfere.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

enum : int { AX_RC_INTERNAL = 99 };
// The steps of st_GetBoxOfFacesAndShell.
enum : int { AX_RC_ALLOC = 1, AX_RC_TOL = 2, AX_RC_CACHED_BOX = 11, AX_RC_COMPUTED_BOX = 12 };

// Views six doubles as two rows of three, the form the box property functions take: {0, 0, 0, 2,
// 3, 4} becomes the minimum corner (0, 0, 0) and the maximum corner (2, 3, 4). Nothing is copied,
// so writes through the result land in adBox.
double (*st_Corners(double adBox[6]))[3]
{
    return reinterpret_cast<double(*)[3]>(adBox);
}

// An array from ax_calloc, freed unless handed over.
class st_BoxArray {
public:
    st_BoxArray() = default;
    st_BoxArray(const st_BoxArray&) = delete;
    st_BoxArray& operator=(const st_BoxArray&) = delete;
    ~st_BoxArray()
    {
        void* pv = m_pd;
        ax_free(&pv);
    }
    // Meant for a holder that is still empty, since m_pd is overwritten without being freed. Room
    // is made for n boxes of six doubles.
    int Allocate(int n)
    {
        void* pv = nullptr;
        const int iRc = ax_calloc(static_cast<size_t>(n), 6 * sizeof(double), &pv);
        m_pd = static_cast<double*>(pv);
        return iRc;
    }
    double* Get() const { return m_pd; }
    // Takes over pd and frees what was held before; pd must come from the ax_calloc family,
    // because the destructor gives it to ax_free.
    void Adopt(double* pd)
    {
        void* pv = m_pd;
        ax_free(&pv);
        m_pd = pd;
    }
    double* Release()
    {
        double* pd = m_pd;
        m_pd = nullptr;
        return pd;
    }

private:
    double* m_pd = nullptr;
};

} // namespace

// Reads the box kept on the face and, when there is no usable one, computes it and stores it
// there, so a mere query can change the face's properties. adBox is written only on success, as
// both paths work in a local array first.
int st_GetFaceMinMaxBoxProperty(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6])
{
    static const char* const acName = "st_GetFaceMinMaxBoxProperty";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(adTol != 0 && pzFace != 0 && adBox != 0);
        double adCached[6];
        // Three outcomes: 0 is a usable box, a positive code is a failure, and a negative code
        // falls through to the computation below.
        const int iRc = ax_GetFaceMinMaxBoxProperty(pzFace, st_Corners(adCached));
        if (iRc > 0)
            AX_RAISE("ax_GetFaceMinMaxBoxProperty");
        if (iRc == 0) {
            std::copy(adCached, adCached + 6, adBox);
            return 0;
        }
        // Missing, or stale since the face was edited.
        double adNew[6];
        if (ax_CalculateFaceSurfaceMinMaxBox(adTol, pzFace, adNew) != 0)
            AX_RAISE("ax_CalculateFaceSurfaceMinMaxBox");
        if (ax_SetFaceMinMaxBoxProperty(pzFace, st_Corners(adNew)) != 0)
            AX_RAISE("ax_SetFaceMinMaxBoxProperty");
        std::copy(adNew, adNew + 6, adBox);
        return 0;
    });
}

// Computes one box per face and, if adUnion is given, the box around them all. On success the
// caller owns *ppdBoxes and frees it with ax_free; it is null when there are no faces and after a
// failure.
int st_GetBoxOfFacesAndShell(int nFace, AX_ELEMENT* const* apzFace, int bUseProperty, double* adUnion,
                             double** ppdBoxes)
{
    static const char* const acName = "st_GetBoxOfFacesAndShell";
    if (ppdBoxes == nullptr || nFace < 0 || (nFace > 0 && apzFace == nullptr))
        return ax_Fail(acName, AX_RC_ALLOC, "NULL pointer");
    *ppdBoxes = nullptr;
    const double dInf = std::numeric_limits<double>::infinity();
    if (nFace == 0) {
        if (adUnion != nullptr) {
            // The union of nothing has its minimum at plus infinity and its maximum at minus
            // infinity. st_Known recognises it by that, because infinity <= -infinity is false.
            const double adEmpty[6] = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
            std::copy(adEmpty, adEmpty + 6, adUnion);
        }
        return 0;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, AX_RC_TOL, "ax_GetTol");
    st_BoxArray zBoxes;
    if (zBoxes.Allocate(nFace) != 0 || zBoxes.Get() == nullptr)
        return ax_Fail(acName, AX_RC_ALLOC, "ax_calloc");
    for (int i = 0; i < nFace; ++i) {
        // Boxes lie one after another, so the box of face 2 starts at double 12.
        double* adBox = zBoxes.Get() + 6 * i;
        if (bUseProperty != 0) {
            if (st_GetFaceMinMaxBoxProperty(adTol, apzFace[i], adBox) != 0)
                return ax_Fail(acName, AX_RC_CACHED_BOX, "st_GetFaceMinMaxBoxProperty");
        } else if (ax_CalculateFaceSurfaceMinMaxBox(adTol, apzFace[i], adBox) != 0) {
            return ax_Fail(acName, AX_RC_COMPUTED_BOX, "ax_CalculateFaceSurfaceMinMaxBox");
        }
    }
    if (adUnion != nullptr) {
        // The union starts from the first face's box and not from zeros, which would pull the
        // origin into it. With a single face the loop does not run and the union is that face's
        // box.
        std::copy(zBoxes.Get(), zBoxes.Get() + 6, adUnion);
        for (int i = 1; i < nFace; ++i)
            hxBoxAdd(adUnion, zBoxes.Get() + 6 * i, adUnion);
    }
    *ppdBoxes = zBoxes.Release();
    return 0;
}

namespace {

// ax_CheckShellsInterfere3 and ax_CheckFacesFacesInterfere.
enum : int {
    AX_RC_NULL = 1,
    AX_RC_SHELL_TOL = 2,
    AX_RC_FACES_A = 11,
    AX_RC_FACES_B = 12,
    AX_RC_SHELL_BOX_STEP = 13,
    AX_RC_PAIR_STEP = 21,
    AX_RC_INTERRUPTED = 33
};
// The list entry has no shells to read, so it reuses 11 for its box step, while 11 from
// ax_CheckShellsInterfere3 means that the faces of shell A could not be read. A code has meaning
// only together with the function that returned it.
enum : int { AX_RC_LIST_BOX_STEP = 11 };
// The box step.
enum : int {
    AX_RC_READ_A = 11,
    AX_RC_READ_B = 12,
    AX_RC_FACE_BOXES_A = 13,
    AX_RC_STORE_A = 14,
    AX_RC_FACE_BOXES_B = 15,
    AX_RC_STORE_B = 16,
    AX_RC_CANDIDATES_A = 17,
    AX_RC_CANDIDATES_B = 18
};
// Doubles per finding: the distance, then u and v on the first face, then u and v on the second.
constexpr int DATA_SIZE = 5;

// A box is known when it holds something: an empty union (no face) is not.
bool st_Known(const double adBox[6])
{
    return adBox[0] <= adBox[3] && adBox[1] <= adBox[4] && adBox[2] <= adBox[5];
}

// One side of the box step: its faces, optional shell and shell box.
struct st_Side {
    int nFace = 0;
    AX_ELEMENT* const* apzFace = nullptr;
    AX_ELEMENT* pzShell = nullptr;
    double* adShellBox = nullptr;  // null: no shell box is kept
    bool bShellKnown = false;
    st_BoxArray zBoxes;            // six doubles per face
    std::vector<int> viCandidate;  // empty: every face is a candidate
};

// Fetches the stored shell box if properties are in use and the side has a shell. A negative code
// from the getter is no failure: the box stays unknown and st_FaceBoxes derives it from the faces.
int st_ReadShellBox(int bUse, st_Side* pz, int iCode)
{
    if (bUse == 0 || pz->pzShell == nullptr || pz->adShellBox == nullptr)
        return 0;
    const int iRc = ax_GetShellMinMaxBoxProperty(pz->pzShell, st_Corners(pz->adShellBox));
    if (iRc > 0)
        return ax_Fail("st_GetIntDataFromMMB", iCode, "ax_GetShellMinMaxBoxProperty");
    pz->bShellKnown = iRc == 0;
    return 0;
}

// Fills the face boxes of one side and, if the shell box is still unknown, takes the union of the
// face boxes for it. A shell box read earlier is kept and the union dropped.
int st_FaceBoxes(int bUse, st_Side* pz, int iBoxCode, int iStoreCode)
{
    static const char* const acName = "st_GetIntDataFromMMB";
    double adUnion[6];
    double* pdBoxes = nullptr;
    if (st_GetBoxOfFacesAndShell(pz->nFace, pz->apzFace, bUse, adUnion, &pdBoxes) != 0)
        return ax_Fail(acName, iBoxCode, "st_GetBoxOfFacesAndShell");
    pz->zBoxes.Adopt(pdBoxes);
    if (pz->bShellKnown || pz->adShellBox == nullptr)
        return 0;
    std::copy(adUnion, adUnion + 6, pz->adShellBox);
    // An empty union is neither marked as known nor stored on the shell, so the inverted infinite
    // box of a shell without faces never becomes a property.
    pz->bShellKnown = st_Known(adUnion);
    if (pz->bShellKnown && bUse != 0 && pz->pzShell != nullptr &&
        ax_SetShellMinMaxBoxProperty(pz->pzShell, st_Corners(adUnion)) != 0)
        return ax_Fail(acName, iStoreCode, "ax_SetShellMinMaxBoxProperty");
    return 0;
}

// Which faces of one side reach the other side's shell box within dToInt.
int st_CheckIntBetweenFacesAndShell(double dToInt, st_Side* pz, const double adOtherShell[6])
{
    try {
        pz->viCandidate.assign(static_cast<size_t>(pz->nFace), 0);
    } catch (const std::bad_alloc&) {
        return ax_Fail("st_CheckIntBetweenFacesAndShell", 1, "std::bad_alloc");
    }
    for (int i = 0; i < pz->nFace; ++i)
        pz->viCandidate[static_cast<size_t>(i)] = hxBoxInt(dToInt, pz->zBoxes.Get() + 6 * i, adOtherShell);
    return 0;
}

// Boxes first: shells against shells, then faces against the other shell.
// *pbCandidates false when no face pair can come within dToInt.
int st_GetIntDataFromMMB(double dToInt, int bUse, st_Side* pzA, st_Side* pzB, bool* pbCandidates)
{
    static const char* const acName = "st_GetIntDataFromMMB";
    *pbCandidates = false;
    if (const int iRc = st_ReadShellBox(bUse, pzA, AX_RC_READ_A))
        return iRc;
    if (const int iRc = st_ReadShellBox(bUse, pzB, AX_RC_READ_B))
        return iRc;
    // Shell boxes already stored can settle the question before a single face box is computed. The
    // known flags are tested first because adShellBox is null when the sides are plain face lists.
    if (pzA->bShellKnown && pzB->bShellKnown && hxBoxInt(dToInt, pzA->adShellBox, pzB->adShellBox) == 0)
        return 0;
    if (const int iRc = st_FaceBoxes(bUse, pzA, AX_RC_FACE_BOXES_A, AX_RC_STORE_A))
        return iRc;
    if (const int iRc = st_FaceBoxes(bUse, pzB, AX_RC_FACE_BOXES_B, AX_RC_STORE_B))
        return iRc;
    // The same test again, since st_FaceBoxes may only now have supplied one or both shell boxes.
    if (pzA->bShellKnown && pzB->bShellKnown && hxBoxInt(dToInt, pzA->adShellBox, pzB->adShellBox) == 0)
        return 0;
    // Each side is filtered against the other side's box. If that box is unknown, viCandidate
    // stays empty and no face is ruled out here, which is how face lists pass through.
    if (pzB->bShellKnown && st_CheckIntBetweenFacesAndShell(dToInt, pzA, pzB->adShellBox) != 0)
        return ax_Fail(acName, AX_RC_CANDIDATES_A, "st_CheckIntBetweenFacesAndShell");
    if (pzA->bShellKnown && st_CheckIntBetweenFacesAndShell(dToInt, pzB, pzA->adShellBox) != 0)
        return ax_Fail(acName, AX_RC_CANDIDATES_B, "st_CheckIntBetweenFacesAndShell");
    *pbCandidates = true;
    return 0;
}

// The start of the first uv curve with 2D geometry in the face's first
// loop; else the middle of the surface's parameter range.
int st_GetSampleUvOnFace(const double adTol[3], AX_ELEMENT* pzFace, double adUv[2])
{
    static const char* const acName = "st_GetSampleUvOnFace";
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) == 0 && pzLoop != nullptr) {
        st_ElementArray zUvcs;
        if (ax_GetLoopAllUVc(pzLoop, zUvcs.Count(), zUvcs.Out()) != 0)
            return ax_Fail(acName, 1, "ax_GetLoopAllUVc");
        for (int i = 0; i < zUvcs.Size(); ++i) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(zUvcs[i], &iStatus, &pz2D) != 0 || iStatus != 1 || pz2D == nullptr)
                continue;
            double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
            if (gm_GetNbcTerminals(adTol, pz2D, 0, adStart, adEnd, nullptr, nullptr) != 0)
                return ax_Fail(acName, 2, "gm_GetNbcTerminals");
            adUv[0] = adStart[0];
            adUv[1] = adStart[1];
            return 0;
        }
    }
    NF_SURFACE* pzSurface = nullptr;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
        gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 3, "gm_GetSurfParamRange");
    // A range of 0 to 4 in u and 1 to 3 in v gives the point (2, 2). This point ignores the loops,
    // so it may lie outside the trimmed part of the face.
    adUv[0] = 0.5 * (u0 + u1);
    adUv[1] = 0.5 * (v0 + v1);
    return 0;
}

// The findings, grown one at a time.
class st_Findings {
public:
    st_Findings() = default;
    st_Findings(const st_Findings&) = delete;
    st_Findings& operator=(const st_Findings&) = delete;
    ~st_Findings()
    {
        void* pv = m_apzPair;
        ax_free(&pv);
        pv = m_pdData;
        ax_free(&pv);
    }
    int Add(AX_ELEMENT* pzA, AX_ELEMENT* pzB, double dDist, const double adUvA[2], const double adUvB[2])
    {
        void* pv = m_apzPair;
        const size_t n = static_cast<size_t>(m_n);
        // The first finding allocates and later ones grow the array by one. m_apzPair is updated
        // right after its own growth, so if the second array then fails, the destructor still
        // frees a valid pointer.
        if (n == 0 ? ax_calloc(1, 2 * sizeof(AX_ELEMENT*), &pv) != 0 : ax_realloc(n, 2 * sizeof(AX_ELEMENT*), n + 1, &pv) != 0)
            return ax_Fail("st_Findings", 1, "ax_realloc");
        m_apzPair = static_cast<AX_ELEMENT**>(pv);
        pv = m_pdData;
        if (n == 0 ? ax_calloc(1, DATA_SIZE * sizeof(double), &pv) != 0
                   : ax_realloc(n, DATA_SIZE * sizeof(double), n + 1, &pv) != 0)
            return ax_Fail("st_Findings", 2, "ax_realloc");
        m_pdData = static_cast<double*>(pv);
        m_apzPair[2 * n] = pzA;
        m_apzPair[2 * n + 1] = pzB;
        // The third finding, with n = 2, fills pointers 4 and 5 and doubles 10 to 14.
        const double ad[DATA_SIZE] = {dDist, adUvA[0], adUvA[1], adUvB[0], adUvB[1]};
        std::copy(ad, ad + DATA_SIZE, m_pdData + DATA_SIZE * n);
        // Counted only once both arrays have been grown and filled, so m_n never covers a
        // half-written finding.
        ++m_n;
        return 0;
    }
    int Count() const { return m_n; }
    AX_ELEMENT* const* Pairs() const { return m_apzPair; }
    const double* Data() const { return m_pdData; }
    // The caller becomes the owner of both arrays, which are null if nothing was added. m_n is
    // left as it is, but Pairs and Data return null from then on.
    void Release(AX_ELEMENT*** ppzPairs, double** ppdData)
    {
        *ppzPairs = m_apzPair;
        *ppdData = m_pdData;
        m_apzPair = nullptr;
        m_pdData = nullptr;
    }

private:
    int m_n = 0;
    AX_ELEMENT** m_apzPair = nullptr;
    double* m_pdData = nullptr;
};

// A failed face test: the user's stop ends the step, anything else passes
// the pair over.
bool st_PassOver(const char* acName, int iRc, const char* acCallee)
{
    if (ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED)
        return false;
    if (iRc > 0)
        ax_Warn(acName, iRc, acCallee);
    else
        erClear();
    return true;
}

// Whether the face takes part: its uv curves precise, computed when not.
bool st_UvReady(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CheckFacesFacesInterfere";
    int bPrecise = 0;
    if (const int iRc = ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise)) {
        ax_Warn(acName, iRc, "ax_CheckPreciseUVCurveIsSet");
        bPrecise = 0;
    }
    if (bPrecise == 1)
        return true;
    if (const int iRc = ax_stfcpu(pzFace)) {
        ax_Warn(acName, iRc, "ax_stfcpu");
        return false;
    }
    return true;
}

// Needs both sides as st_GetIntDataFromMMB leaves them. With bCollectAll false it returns at the
// first finding. A face pair whose test fails is passed over, but an abort by the user ends the
// run with AX_RC_INTERRUPTED.
int st_CheckFacesFacesInterfere(const double adTol[3], double dToInt, const double* adMeshTol, const st_Side& zA,
                                const st_Side& zB, int iCheckMode, bool bCollectAll, st_Findings* pzFound)
{
    static const char* const acName = "st_CheckFacesFacesInterfere";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Shared faces are looked for first, by comparing pointers: they need neither UV curves
        // nor a distance test. Such a finding has distance 0 and the same sample point for both
        // faces.
        for (int i = 0; i < zA.nFace; ++i)
            for (int j = 0; j < zB.nFace; ++j) {
                if (zA.apzFace[i] != zB.apzFace[j])
                    continue;
                double adUv[2];
                if (const int iRc = st_GetSampleUvOnFace(adTol, zA.apzFace[i], adUv))
                    return ax_Fail(acName, iRc, "st_GetSampleUvOnFace");
                if (const int iRc = pzFound->Add(zA.apzFace[i], zB.apzFace[j], 0.0, adUv, adUv))
                    return iRc;
                if (!bCollectAll)
                    return 0;
            }
        // Readiness is settled once per face before the pairs are formed; inside the double loop
        // the UV curves of a failing face would be tried again for every partner.
        std::vector<char> vbReadyA(static_cast<size_t>(zA.nFace)), vbReadyB(static_cast<size_t>(zB.nFace));
        bool bExcluded = false;
        for (int i = 0; i < zA.nFace; ++i)
            bExcluded |= !(vbReadyA[static_cast<size_t>(i)] = st_UvReady(zA.apzFace[i]));
        for (int j = 0; j < zB.nFace; ++j)
            bExcluded |= !(vbReadyB[static_cast<size_t>(j)] = st_UvReady(zB.apzFace[j]));
        for (int i = 0; i < zA.nFace; ++i) {
            // An empty viCandidate means that no filter was applied, not that no face qualifies,
            // so emptiness has to be tested before indexing.
            if (!vbReadyA[static_cast<size_t>(i)] || (!zA.viCandidate.empty() && zA.viCandidate[static_cast<size_t>(i)] == 0))
                continue;
            for (int j = 0; j < zB.nFace; ++j) {
                if (!vbReadyB[static_cast<size_t>(j)] ||
                    (!zB.viCandidate.empty() && zB.viCandidate[static_cast<size_t>(j)] == 0))
                    continue;
                // Reaching the other shell's box does not mean reaching this particular face, so
                // the two face boxes are compared before the costlier tests.
                if (hxBoxInt(dToInt, zA.zBoxes.Get() + 6 * i, zB.zBoxes.Get() + 6 * j) == 0)
                    continue;
                AX_ELEMENT* pzFaceA = zA.apzFace[i];
                AX_ELEMENT* pzFaceB = zB.apzFace[j];
                // Found already, as the same face.
                if (pzFaceA == pzFaceB)
                    continue;
                int bInterfere = 0;
                double dDist = 0, adUvA[2] = {0, 0}, adUvB[2] = {0, 0};
                if (const int iRc = ax_CheckFacesInterfere2(dToInt, adMeshTol, pzFaceA, pzFaceB, iCheckMode, nullptr,
                                                            &bInterfere, &dDist, adUvA, adUvB)) {
                    if (!st_PassOver(acName, iRc, "ax_CheckFacesInterfere2"))
                        return static_cast<int>(AX_RC_INTERRUPTED);
                    continue;
                }
                if (bInterfere == 0)
                    continue;
                int bIntersect = 0;
                double dPrecise = 0;
                // The interference test only proposes a pair; this one decides. It is given the
                // parameter points found by the first test, and its distance dPrecise is the one
                // reported.
                if (const int iRc = ax_CheckFacesIntPrecisely(adTol, dToInt, pzFaceA, pzFaceB, adUvA, adUvB,
                                                              &bIntersect, &dPrecise, nullptr, nullptr)) {
                    if (!st_PassOver(acName, iRc, "ax_CheckFacesIntPrecisely"))
                        return static_cast<int>(AX_RC_INTERRUPTED);
                    continue;
                }
                if (bIntersect == 0)
                    continue;
                if (const int iRc = pzFound->Add(pzFaceA, pzFaceB, dPrecise, adUvA, adUvB))
                    return iRc;
                if (!bCollectAll)
                    return 0;
            }
        }
        // With a face left out, an empty result would not prove that the sides are apart, so it is
        // raised as an error. If something was found, the answer stands in spite of the excluded
        // face.
        if (bExcluded && pzFound->Count() == 0)
            AX_RAISE("cannot calculate uv curves for some faces");
        return 0;
    });
}

} // namespace

// Reports the first interfering face pair of two shells. apzPair and adData are optional and are
// written only when *pbInterfere becomes 1. A nonzero bUseBoxProperty lets the call read boxes
// from the faces and shells and store new ones there.
int ax_CheckShellsInterfere3(double dToInt, const double* adMeshTol, AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB,
                             int iCheckMode, int bUseBoxProperty, int* pbInterfere, AX_ELEMENT* apzPair[2],
                             double adData[5])
{
    static const char* const acName = "ax_CheckShellsInterfere3";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pbInterfere == nullptr)
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        *pbInterfere = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, AX_RC_SHELL_TOL, "ax_GetTol");
        // A distance below the zero tolerance ends the call with success and no interference. This
        // comes before the shells are looked at, so a null shell goes unreported in that case.
        if (dToInt < adTol[1])
            return 0;
        st_ElementArray zFacesA, zFacesB;
        if (pzShellA == nullptr || ax_GetShellAllFace(pzShellA, zFacesA.Count(), zFacesA.Out()) != 0)
            return ax_Fail(acName, AX_RC_FACES_A, "ax_GetShellAllFace");
        if (pzShellB == nullptr || ax_GetShellAllFace(pzShellB, zFacesB.Count(), zFacesB.Out()) != 0)
            return ax_Fail(acName, AX_RC_FACES_B, "ax_GetShellAllFace");
        // The shell boxes live in this frame and start out unset; bShellKnown in each st_Side
        // guards them until the box step fills them.
        double adShellA[6], adShellB[6];
        st_Side zA, zB;
        zA.nFace = zFacesA.Size();
        zA.apzFace = zFacesA.Get();
        zA.pzShell = pzShellA;
        zA.adShellBox = adShellA;
        zB.nFace = zFacesB.Size();
        zB.apzFace = zFacesB.Get();
        zB.pzShell = pzShellB;
        zB.adShellBox = adShellB;
        bool bCandidates = false;
        if (st_GetIntDataFromMMB(dToInt, bUseBoxProperty, &zA, &zB, &bCandidates) != 0)
            return ax_Fail(acName, AX_RC_SHELL_BOX_STEP, "st_GetIntDataFromMMB");
        if (!bCandidates)
            return 0;
        st_Findings zFound;
        // A stop by the user is returned as 33 without an error entry, so callers can tell it from
        // a failure, which becomes 21.
        if (const int iRc = st_CheckFacesFacesInterfere(adTol, dToInt, adMeshTol, zA, zB, iCheckMode, false, &zFound))
            return iRc == AX_RC_INTERRUPTED ? iRc : ax_Fail(acName, AX_RC_PAIR_STEP, "st_CheckFacesFacesInterfere");
        if (zFound.Count() == 0)
            return 0;
        *pbInterfere = 1;
        if (apzPair != nullptr) {
            apzPair[0] = zFound.Pairs()[0];
            apzPair[1] = zFound.Pairs()[1];
        }
        if (adData != nullptr)
            std::copy(zFound.Data(), zFound.Data() + DATA_SIZE, adData);
        return 0;
    });
}

// Passes 0 for bUseBoxProperty, so boxes are computed afresh and none are stored on the elements.
int ax_CheckShellsInterfere2(double dToInt, const double* adMeshTol, AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB,
                             int iCheckMode, int* pbInterfere, AX_ELEMENT* apzPair[2], double adData[5])
{
    return ax_CheckShellsInterfere3(dToInt, adMeshTol, pzShellA, pzShellB, iCheckMode, 0, pbInterfere, apzPair,
                                    adData);
}

// Runs with a null mesh tolerance and check mode 0, both of which go on unchanged to
// ax_CheckFacesInterfere2.
int ax_CheckShellsInterfere(double dToInt, AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, int* pbInterfere,
                            AX_ELEMENT* apzPair[2], double adData[5])
{
    return ax_CheckShellsInterfere2(dToInt, nullptr, pzShellA, pzShellB, 0, pbInterfere, apzPair, adData);
}

// Collects the findings between two face lists. On success the caller owns *ppzPairs, with two
// faces per finding, and *ppdData, with five doubles per finding, and frees each with ax_free.
// Both are null when nothing was found. A face listed twice on one side can yield the same pair
// twice.
int ax_CheckFacesFacesInterfere(double dToInt, const double* adMeshTol, int nFaceA, AX_ELEMENT* const* apzFaceA,
                                int nFaceB, AX_ELEMENT* const* apzFaceB, int iCheckMode, int bUseBoxProperty,
                                int* pbFound, int* pnFinding, AX_ELEMENT*** ppzPairs, double** ppdData)
{
    static const char* const acName = "ax_CheckFacesFacesInterfere";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pbFound == nullptr || nFaceA < 0 || nFaceB < 0 || (nFaceA > 0 && apzFaceA == nullptr) ||
            (nFaceB > 0 && apzFaceB == nullptr))
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        *pbFound = 0;
        if (pnFinding != nullptr)
            *pnFinding = 0;
        if (ppzPairs != nullptr)
            *ppzPairs = nullptr;
        if (ppdData != nullptr)
            *ppdData = nullptr;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, AX_RC_SHELL_TOL, "ax_GetTol");
        if (dToInt < adTol[1])
            return 0;
        // pzShell and adShellBox stay null, so the box step skips every shell test and only the
        // boxes of face pairs narrow the search.
        st_Side zA, zB;
        zA.nFace = nFaceA;
        zA.apzFace = apzFaceA;
        zB.nFace = nFaceB;
        zB.apzFace = apzFaceB;
        bool bCandidates = false;
        if (st_GetIntDataFromMMB(dToInt, bUseBoxProperty, &zA, &zB, &bCandidates) != 0)
            return ax_Fail(acName, AX_RC_LIST_BOX_STEP, "st_GetIntDataFromMMB");
        if (!bCandidates)
            return 0;
        st_Findings zFound;
        if (const int iRc = st_CheckFacesFacesInterfere(adTol, dToInt, adMeshTol, zA, zB, iCheckMode, true, &zFound))
            return iRc == AX_RC_INTERRUPTED ? iRc : ax_Fail(acName, AX_RC_PAIR_STEP, "st_CheckFacesFacesInterfere");
        *pbFound = zFound.Count() > 0 ? 1 : 0;
        if (pnFinding != nullptr)
            *pnFinding = zFound.Count();
        AX_ELEMENT** apzPairs = nullptr;
        double* pdData = nullptr;
        // From here on the arrays belong to this function, so each one has to be either handed to
        // the caller or freed; the destructor of zFound no longer does it.
        zFound.Release(&apzPairs, &pdData);
        if (ppzPairs != nullptr)
            *ppzPairs = apzPairs;
        else {
            void* pv = apzPairs;
            ax_free(&pv);
        }
        if (ppdData != nullptr)
            *ppdData = pdData;
        else {
            void* pv = pdData;
            ax_free(&pv);
        }
        return 0;
    });
}
