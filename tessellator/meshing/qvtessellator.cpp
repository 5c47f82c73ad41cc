/*
 * Turns a body, a volume, a single face or a single curve into triangles or points stored in
 * arrays for the caller. Every entry ends up in st_Entry, which admits one run at a time, checks
 * the pointers, runs the work and turns whatever is thrown into a result code. The work builds a
 * CQvBody that lives for that call only, publishes it in the body slot, sets the evaluation
 * tolerances from it, then tessellates and last retrieves. That order matters, because the
 * tolerances come from the built body and retrieval reads what the tessellation left in it.
 */
#include "tessellator/meshing/qvtessellator.h"

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvconvert.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvuvedge.h"

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/evaluation/ev_storage.h"

#include "nurbs/ac/ac_curve.h"
#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

using QvTess::CQvBody;

namespace {

// One run at a time in the whole process: the evaluation scratch state and
// the body are reached through per-thread slots, but a second run, nested
// from a callback or on another thread, is refused rather than queued.
std::atomic_flag s_bBusy = ATOMIC_FLAG_INIT;

// Ties the busy flag to a scope. Construction neither waits nor throws, so the holder must ask
// Owned() before touching the body slot or the evaluation settings.
class st_RunLock {
public:
    // test_and_set answers the flag's former state: false means nobody was running and this object
    // now owns the run, true means another run holds it and the flag stays set.
    st_RunLock() : m_bOwned(!s_bBusy.test_and_set(std::memory_order_acquire)) {}
    ~st_RunLock()
    {
        // Only the owner clears the flag. Without this test a refused nested call would, on its
        // way out, open the door for a third run while the first is still working.
        if (m_bOwned)
            s_bBusy.clear(std::memory_order_release);
    }
    // A copy would carry m_bOwned along, and the first of the two to be destroyed would release
    // the flag while the other still relied on it.
    st_RunLock(const st_RunLock&) = delete;
    st_RunLock& operator=(const st_RunLock&) = delete;
    bool Owned() const { return m_bOwned; }

private:
    bool m_bOwned;
};

// The slot is empty again on every way out of an entry.
struct st_SlotReset {
    // Runs at the end of the inner block of st_Entry, after the body itself is gone, since the
    // body is a local of the work function. Code called from the body's destructor therefore still
    // finds the slot set.
    ~st_SlotReset() { QvTess::BodySlot() = nullptr; }
};

// The frame of every entry: the run lock, the body slot, the error records
// and the result code. pfnCheck refuses missing records before any work;
// pfnFailed zeroes the counts of outputs that may be partly filled.
template <class Check, class Body, class Failed>
int32_t st_Entry(const char* acName, const char* acUnknown, Check&& fnCheck, Body&& fnBody, Failed&& fnFailed)
{
    // Declared first, so it is released last: the slot reset and the clean-up of the outputs both
    // happen while the run is still owned.
    st_RunLock zLock;
    // Returns before an st_SlotReset exists. A refused call nested on the same thread thus cannot
    // empty the slot that the outer run is still using.
    if (!zLock.Owned()) {
        ax_ErrorPush(acName, QV_ERR_INTERNAL, "Another tessellation is running.", __FILE__, __LINE__);
        return QV_RESULT_FAILED;
    }
    // On this refusal, as on the one above, fnFailed is not called: it writes through the very
    // pointers that may be null. The caller's outputs keep the values they had.
    if (!fnCheck()) {
        ax_ErrorPush(acName, QV_ERR_INTERNAL, "NULL pointer", __FILE__, __LINE__);
        return QV_RESULT_FAILED;
    }
    int32_t iResult = QV_RESULT_OK;
    {
        // Stands outside the try block, so the slot is emptied after a normal end as well as after
        // any of the handlers, and also when the body's constructor published itself and then
        // threw.
        st_SlotReset zSlot;
        try {
            fnBody();
        } catch (_eTessError e) {
            ax_ErrorPush(acName, e, "throw.", __FILE__, __LINE__);
            // The error record keeps the detailed error; the caller's return value is the coarser
            // code that ResultOf derives from it.
            iResult = CQvBody::ResultOf(e);
        } catch (const std::bad_alloc&) {
            // Failed allocations by new or make_unique arrive here instead of as a _eTessError,
            // and are reported as the memory result too.
            ax_ErrorPush(acName, QV_ERR_MEMORY, "throw.", __FILE__, __LINE__);
            iResult = QV_RESULT_MEMORY;
        } catch (...) {
            // Keeps foreign exceptions, including one thrown by a caller's face status callback,
            // from leaving the entry.
            ax_ErrorPush(acName, 99, acUnknown, __FILE__, __LINE__);
            iResult = QV_RESULT_FAILED;
        }
    }
    // Reached only after fnCheck has passed, so fnFailed may write through the pointers that
    // fnCheck requires; optional ones it must still test itself.
    if (iResult != QV_RESULT_OK)
        fnFailed();
    return iResult;
}

// The evaluation routines work to the body's tolerances.
void st_SetEvSettings(const CQvBody& zBody)
{
    // The settings are reached by reference and are not restored after a run. Each new body
    // overwrites all four values, so nothing may evaluate for a body before this has run for it.
    EvSettings& z = EvGetSettings();
    z.dDistTol = zBody.m_dTolCoinc;
    z.dParamTol = zBody.m_dTolZero;
    z.dMinWeight = 0.0001;
    z.dMaxWeight = 200.0;
}

// Publishes a constructed body (the constructor already did).
template <class... Args>
std::unique_ptr<CQvBody> st_NewBody(Args&&... args)
{
    // The unique_ptr owns the body while the slot holds a bare pointer. The caller must keep the
    // returned pointer until tessellation and retrieval are done; dropping it early leaves the
    // slot pointing at a destroyed body.
    auto pzBody = std::make_unique<CQvBody>(std::forward<Args>(args)...);
    QvTess::BodySlot() = pzBody.get();
    st_SetEvSettings(*pzBody);
    return pzBody;
}

void st_Zero(int32_t* pn)
{
    if (pn != nullptr)
        *pn = 0;
}

// Zeroes the n entries of a count array, when there is one.
void st_ZeroEach(int32_t* pnCount, int32_t** pan)
{
    // The array may not have been allocated yet when a run fails, so both the outer pointer and
    // the array behind it are tested. With a count of 3 and an array holding 8, 4, 6 the result is
    // 0, 0, 0; the count itself stays 3.
    if (pnCount == nullptr || pan == nullptr || *pan == nullptr)
        return;
    for (int32_t i = 0; i < *pnCount; ++i)
        (*pan)[i] = 0;
}

// The body a body-level run reads: the target's own, a volume's, or that of
// the first face of the criteria map when there is no target.
AX_ELEMENT* st_BodyOfTarget(AX_ELEMENT* pzTarget, const QvTessCritMap* pzCritMap)
{
    // A given target wins over the map. With a null target the map's first face stands in for the
    // whole run, which takes for granted that the map's faces belong to one body.
    AX_ELEMENT* pzElement = pzTarget;
    if (pzElement == nullptr && pzCritMap != nullptr && !pzCritMap->empty())
        pzElement = pzCritMap->begin()->first;
    char cType = 0;
    if (pzElement == nullptr || ax_GetElementType(pzElement, &cType) != 0)
        return nullptr;
    AX_ELEMENT* pzBody = nullptr;
    if (cType == AX_TYPE_BODY)
        return pzElement;
    if (cType == AX_TYPE_VOLUME && ax_GetParentElement(pzElement, AX_LIST_BODY_VOLUME, &pzBody) == 0)
        return pzBody;
    if (cType == AX_TYPE_FACE && ax_GetParentElement(pzElement, AX_LIST_BODY_FACE, &pzBody) == 0)
        return pzBody;
    // Any other element type, or a failed parent lookup, gives null. The caller then skips the
    // finiteness check and does not refuse the run.
    return nullptr;
}

// A body holding a NaN, an infinity or a value beyond the sane bound would
// come back as triangles with such points: it is refused as an invalid
// argument (error 0) before it is built.
void st_RefuseNonFinite(const char* acName, AX_ELEMENT* pzTarget, const QvTessCritMap* pzCritMap)
{
    AX_ELEMENT* pzBody = st_BodyOfTarget(pzTarget, pzCritMap);
    if (pzBody != nullptr && ax_RefuseNonFiniteBody(acName, pzBody, QV_RESULT_FAILED) != 0)
        throw QV_ERR_INTERNAL;
}

// Polygon sets and boundary of a body or volume.
struct st_PolygonSets {
    // The arguments of one polygon set run, gathered so that the body and the volume form share
    // one implementation. The entries fill it by position, so a new or moved field must be matched
    // in each initializer list.
    AX_ELEMENT* pzTarget;
    bool bVolume;
    const QvTessOption* pzOption;
    const QvTessCrit* pzCrit;
    const QvTessCritList* pvCritList;
    const QvTessCritMap* pzCritMap;
    int32_t* pnFace;
    AX_ELEMENT*** papzFace;
    int32_t** panPnt;
    double*** paadPnt;
    double*** paadNormal;
    double*** paadUv;
    int32_t*** paaiBodyPnt;
    AX_ELEMENT*** papzPntVertex;
    int32_t** panTri;
    int32_t*** paaiTri;
    int32_t iBndMode;
    int32_t* pnBnd;
    AX_ELEMENT*** papzBndEdge;
    double** padBndPnt;
    int32_t** panBndPnt;
    int32_t** paiBndPnt;
    int32_t*** paaiBndBodyPnt;

    // Outputs not tested here, such as papzFace, paadPnt and paadNormal, are optional and are
    // handed to the retrieval as given, null or not.
    bool Required() const
    {
        // Without a criteria map the handle is the target.
        if ((pzTarget == nullptr && pzCritMap == nullptr) || pzOption == nullptr || pzCrit == nullptr ||
            pnFace == nullptr || panPnt == nullptr || paadUv == nullptr || panTri == nullptr || paaiTri == nullptr)
            return false;
        // A null pnBnd switches the boundary off and the other boundary pointers are not looked
        // at. With pnBnd set, the points, the counts and the indices are needed together.
        return pnBnd == nullptr || (padBndPnt != nullptr && panBndPnt != nullptr && paiBndPnt != nullptr);
    }

    int32_t Run(const char* acName) const
    {
        return st_Entry(
            acName, "Unknown error.", [&] { return Required(); },
            [&] {
                *pnFace = 0;
                // Both counts are zeroed before anything can throw. The failure handler loops over
                // them, so after an early error it must find 0 and not a number left in the
                // caller's variable.
                st_Zero(pnBnd);
                st_RefuseNonFinite(acName, pzTarget, pzCritMap);
                // The VolumeTarget tag selects the constructor for a volume; both forms otherwise
                // take the same criteria list and map.
                std::unique_ptr<CQvBody> pzBody =
                    bVolume ? st_NewBody(CQvBody::VolumeTarget{}, pzTarget, pvCritList, pzCritMap)
                            : st_NewBody(pzTarget, pvCritList, pzCritMap);
                pzBody->Tessellate(pzOption, pzCrit);
                // The boundary reads its points through the faces' uv points.
                const bool bKeepUv = pnBnd != nullptr;
                pzBody->RetrieveTess(pnFace, papzFace, panPnt, paadPnt, paadNormal, paadUv, papzPntVertex, panTri,
                                     paaiTri, bKeepUv, paaiBodyPnt, pzOption->pfnFaceStatus);
                // Comes after the faces have been retrieved, with their uv points kept, and while
                // the body is still alive.
                if (pnBnd != nullptr)
                    pzBody->RetrieveTessBoundary(iBndMode, pnBnd, papzBndEdge, padBndPnt, panBndPnt, paiBndPnt,
                                                 paaiBndBodyPnt);
            },
            [&] {
                // The face and polyline counts size the outer arrays the
                // caller frees; only what they hold is unreliable.
                st_ZeroEach(pnFace, panPnt);
                st_ZeroEach(pnFace, panTri);
                st_ZeroEach(pnBnd, panBndPnt);
            });
    }
};

// Null and an element whose type cannot be read both count as no volume, which sends the caller
// down the body path.
bool st_IsVolume(AX_ELEMENT* pzElement)
{
    char cType = 0;
    return pzElement != nullptr && ax_GetElementType(pzElement, &cType) == 0 && cType == AX_TYPE_VOLUME;
}

// A block of n zero-filled elements; error 1 when it cannot be had.
void* st_Alloc(size_t n, size_t nSize)
{
    // Throws where ax_calloc reports by return code, so callers inside st_Entry need no test of
    // their own. The block belongs to the kernel allocator and is released with ax_free, not
    // delete[].
    void* pv = nullptr;
    if (ax_calloc(n, nSize, &pv) != 0 || pv == nullptr)
        throw QV_ERR_MEMORY;
    return pv;
}

}  // namespace

int32_t QvTessellateBody(AX_ELEMENT* pzBody, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                         const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap, int32_t* pnPnt,
                         double** padPnt, int32_t* pnTri, int32_t** paiTri)
{
    return st_Entry(
        "QvTessellateBody", "Unknown error.",
        [&] {
            // A null body is accepted when a criteria map is given, since the map's faces then
            // name what to tessellate.
            return (pzBody != nullptr || pzCritMap != nullptr) && pzOption != nullptr && pzCrit != nullptr &&
                   pnPnt != nullptr && padPnt != nullptr && pnTri != nullptr && paiTri != nullptr;
        },
        [&] {
            st_RefuseNonFinite("QvTessellateBody", pzBody, pzCritMap);
            std::unique_ptr<CQvBody> pz = st_NewBody(pzBody, pvCritList, pzCritMap);
            pz->Tessellate(pzOption, pzCrit);
            pz->RetrieveTess(pnPnt, padPnt, pnTri, paiTri, false);
        },
        [&] {
            *pnPnt = 0;
            *pnTri = 0;
        });
}

int32_t QvTessellateBodyPolygonSets2(AX_ELEMENT* pzBody, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                                     const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap,
                                     int32_t* pnFace, AX_ELEMENT*** papzFace, int32_t** panPnt, double*** paadPnt,
                                     double*** paadNormal, double*** paadUv, int32_t*** paaiBodyPnt,
                                     AX_ELEMENT*** papzPntVertex, int32_t** panTri, int32_t*** paaiTri,
                                     int32_t iBndMode, int32_t* pnBnd, AX_ELEMENT*** papzBndEdge,
                                     double** padBndPnt, int32_t** panBndPnt, int32_t** paiBndPnt,
                                     int32_t*** paaiBndBodyPnt)
{
    const st_PolygonSets z{pzBody,     false,      pzOption,    pzCrit,      pvCritList, pzCritMap,
                           pnFace,     papzFace,   panPnt,      paadPnt,     paadNormal, paadUv,
                           paaiBodyPnt, papzPntVertex, panTri,  paaiTri,     iBndMode,   pnBnd,
                           papzBndEdge, padBndPnt, panBndPnt,   paiBndPnt,   paaiBndBodyPnt};
    return z.Run("QvTessellateBodyPolygonSets2");
}

int32_t QvTessellateBodyPolygonSets2(AX_ELEMENT* pzBody, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                                     const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap,
                                     int32_t* pnFace, AX_ELEMENT*** papzFace, int32_t** panPnt, double*** paadPnt,
                                     double*** paadNormal, double*** paadUv, int32_t*** paaiBodyPnt,
                                     int32_t** panTri, int32_t*** paaiTri, int32_t iBndMode, int32_t* pnBnd,
                                     AX_ELEMENT*** papzBndEdge, double** padBndPnt, int32_t** panBndPnt,
                                     int32_t** paiBndPnt, int32_t*** paaiBndBodyPnt)
{
    // The form without vertex output: it passes null for papzPntVertex and leaves the lock and all
    // checks to the longer overload.
    return QvTessellateBodyPolygonSets2(pzBody, pzOption, pzCrit, pvCritList, pzCritMap, pnFace, papzFace, panPnt,
                                        paadPnt, paadNormal, paadUv, paaiBodyPnt, nullptr, panTri, paaiTri,
                                        iBndMode, pnBnd, papzBndEdge, padBndPnt, panBndPnt, paiBndPnt,
                                        paaiBndBodyPnt);
}

int32_t QvTessellateBodyPolygonSets(AX_ELEMENT* pzBody, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                                    const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap,
                                    int32_t* pnFace, AX_ELEMENT*** papzFace, int32_t** panPnt, double*** paadPnt,
                                    double*** paadNormal, double*** paadUv, int32_t** panTri, int32_t*** paaiTri,
                                    int32_t* pnBnd, AX_ELEMENT*** papzBndEdge, double** padBndPnt,
                                    int32_t** panBndPnt, int32_t** paiBndPnt)
{
    // Bodies, and a null target used with a criteria map, go through the body form. Only a volume
    // is run here directly. Either way the boundary mode is 0 and no body point indices are
    // returned.
    if (!st_IsVolume(pzBody))
        return QvTessellateBodyPolygonSets2(pzBody, pzOption, pzCrit, pvCritList, pzCritMap, pnFace, papzFace,
                                            panPnt, paadPnt, paadNormal, paadUv, nullptr, panTri, paaiTri, 0, pnBnd,
                                            papzBndEdge, padBndPnt, panBndPnt, paiBndPnt, nullptr);
    const st_PolygonSets z{pzBody,  true,     pzOption,   pzCrit,  pvCritList, pzCritMap, pnFace,      papzFace,
                           panPnt,  paadPnt,  paadNormal, paadUv,  nullptr,    nullptr,   panTri,      paaiTri,
                           0,       pnBnd,    papzBndEdge, padBndPnt, panBndPnt, paiBndPnt, nullptr};
    return z.Run("QvTessellateBodyPolygonSets");
}

int32_t QvTessellateFace(AX_ELEMENT* pzFace, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                         double*** paadPnt, double*** paadNormal, double*** paadUv, int32_t*** paaiTri,
                         int32_t** panPnt, int32_t** panTri)
{
    // This entry has no face count output, so the count lives here, outside both functions passed
    // below: the retrieval fills it and the failure handler reads it. It stays 0 if the run fails
    // before retrieval, and then no entry is touched.
    int32_t nFace = 0;
    return st_Entry(
        "QvTessellateFace", "Unkwown error.",
        [&] {
            return pzFace != nullptr && pzOption != nullptr && pzCrit != nullptr && paadPnt != nullptr &&
                   paadNormal != nullptr &&
                   paadUv != nullptr && paaiTri != nullptr && panPnt != nullptr && panTri != nullptr;
        },
        [&] {
            std::unique_ptr<CQvBody> pz = st_NewBody(pzFace, false);
            pz->Tessellate(pzOption, pzCrit);
            pz->RetrieveTess(&nFace, nullptr, panPnt, paadPnt, paadNormal, paadUv, nullptr, panTri, paaiTri,
                             false, nullptr, pzOption->pfnFaceStatus);
        },
        [&] {
            st_ZeroEach(&nFace, panPnt);
            st_ZeroEach(&nFace, panTri);
        });
}

int32_t QvTessellateCurve(NW_CURVE* pzCurve, const QvTessCrit* pzCrit, int32_t* pnPnt, double** padParam,
                          double** padPnt)
{
    // Only the count is required; a caller may ask for parameters, points, both or neither.
    return st_Entry(
        "QvTessellateCurve", "Unknown error.",
        [&] { return pzCurve != nullptr && pzCrit != nullptr && pnPnt != nullptr; },
        [&] {
            *pnPnt = 0;
            // Must come before the first throw: the failure handler frees whatever these pointers
            // hold, and an uninitialised value from the caller would be freed as if it were a
            // block.
            if (padParam != nullptr)
                *padParam = nullptr;
            if (padPnt != nullptr)
                *padPnt = nullptr;
            // No body, no criteria check of Tessellate: the curve form checks its own.
            if (!CQvBody::ValidCrit(*pzCrit))
                throw QV_ERR_CRITERIA;
            std::unique_ptr<CQvBody> pz = st_NewBody();
            QvTessOption zOption{};
            zOption.bRefine = 1;

            // Declared ahead of the curve and the edges, so the pool memory used by the conversion
            // and the tessellation outlives them.
            EvScopedPool zPool;
            int iType = -1;
            if (ac_GetNbcType(pzCurve, &iType) != 0)
                throw QV_ERR_KERNEL;
            EvCurve zCurve{nullptr, -1, nullptr};
            QvTess::ConvertNlibCurve(pzCurve, &zCurve, zPool.Get());

            // The local edge and its use live until the curve is done; their
            // destructors drop the scratch arrays of the curve tessellation.
            QvTess::CQvUvEdge zUvEdge;
            // Declared after the uv edge it is given, so it is destroyed first and never outlives
            // that use.
            QvTess::CQvEdge zEdge;
            zEdge.AddUvEdge(&zUvEdge);
            int32_t n = 0;
            EvPoint3* pzPnts = nullptr;
            double* pdParams = nullptr;
            // A null address tells the tessellation which array is not wanted; the count comes
            // back in any case.
            QvTess::CQvEdge::Tessellate(&zCurve, iType, &zOption, pzCrit, &n, padPnt != nullptr ? &pzPnts : nullptr,
                                        padParam != nullptr ? &pdParams : nullptr, zPool.Get());
            // Ownership is taken at once, so the throws below release both arrays. They come from
            // new[], hence the copies into ax_calloc blocks for the caller.
            const std::unique_ptr<EvPoint3[]> pzPntsOwn(pzPnts);
            const std::unique_ptr<double[]> pdParamsOwn(pdParams);
            // Tested before the cast: -1 would become the largest size_t and the sizes below would
            // be meaningless.
            if (n < 0)
                throw QV_ERR_INTERNAL;
            const size_t nS = static_cast<size_t>(n);
            // With n equal to 0 the pointer stays null and the run still succeeds with a count of
            // 0.
            if (padParam != nullptr && n > 0) {
                if (pdParams == nullptr)
                    throw QV_ERR_INTERNAL;
                *padParam = static_cast<double*>(st_Alloc(nS, sizeof(double)));
                std::memcpy(*padParam, pdParams, nS * sizeof(double));
            }
            // Points are flattened to x, y, z triples: 5 points need 15 doubles, and point 2 lands
            // at indices 6, 7 and 8. The count is stored only after both copies have succeeded.
            if (padPnt != nullptr && n > 0) {
                if (pzPnts == nullptr)
                    throw QV_ERR_INTERNAL;
                *padPnt = static_cast<double*>(st_Alloc(3 * nS, sizeof(double)));
                for (size_t i = 0; i < nS; ++i) {
                    (*padPnt)[3 * i] = pzPnts[i].x;
                    (*padPnt)[3 * i + 1] = pzPnts[i].y;
                    (*padPnt)[3 * i + 2] = pzPnts[i].z;
                }
            }
            *pnPnt = n;
        },
        [&] {
            *pnPnt = 0;
            // Covers a failure halfway, for example when the parameters were already handed over
            // and the block for the points could not be had. The caller gets a count of 0 and owns
            // nothing.
            if (padParam != nullptr)
                ax_free(reinterpret_cast<void**>(padParam));
            if (padPnt != nullptr)
                ax_free(reinterpret_cast<void**>(padPnt));
        });
}
