/*
 * Fills the bridge faces of a body, a piece at a time, by intersecting the neighbouring faces or
 * by sweeping a face across, then closes the edges left with one face. Each public entry that
 * takes bridge faces runs its work through st_RunBridgeFill, so a failed run gives the body back.
 * Two flows share the helpers: the core tracks its edges by a connector attribute made for the
 * run, the in-body flow by work-edge marks. Both read the highest edge index first and break the
 * faces at their bends before filling, and collect one-face edges only once the pieces are done.
 */
#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceAll.h"

#include "vuq_simplify/extension_bridge/KspFillBridgeFaceAll.h"

#include "vuq_simplify/edge_face_removal/ax_StitchEdgesWithConnectingG1ContinuousEdges.h"
#include "vuq_simplify/extension_bridge/sp_BreakBridgeFace.h"
#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceBySweptFace.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/sp_RemoveDegeneratedFaces.h"
#include "vuq_simplify/extension_bridge/st_FillBridgeDebugDumps.h"
#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFacesInBody.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_RemoveTemporaryLoopsWithoutFace.h"
#include "vuq_simplify/fillet_intersection/sp_ProcessBridgeFace.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/sp_DeleteMarksMadeAfter.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgesWithoutCleaningWF2.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/preprocessing/ax_AdjustSeamOfRevSrfAll.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_env/list_types/KevAutoRestoreValue.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// Kinds of the fillet work-edge mark.
enum : int32_t { SP_WORK_EDGE_FREE = 1, SP_WORK_EDGE_TERMINAL = 2 };

const char* const kCore = "st_FillBridgeFaceAll";

// Every side edge of the bridge carries the connector, side 0's first.
void st_MarkBridgeFaceEdgesAsConnector(AX_ELEMENT* pzBridgeFace, AX_ELEMENT* pzBridgeConnector)
{
    // The sides of the bridge are edge-sequence attributes, not edges, so each is unpacked into
    // its edges before the connector is attached. A null face or connector raises.
    AX_CHECK(pzBridgeFace != 0);
    AX_CHECK(pzBridgeConnector != 0);
    AX_ELEMENT* apzSide[2] = {nullptr, nullptr};
    if (sp_GetInfoBridgeFaceAttr(pzBridgeFace, &apzSide[0], &apzSide[1]) != 0)
        AX_RAISE("sp_GetInfoBridgeFaceAttr");
    for (AX_ELEMENT* pzSide : apzSide) {
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("ax_GetInfoEdgeSequenceAttr", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetInfoEdgeSequenceAttr(pzSide, pn, papz, nullptr, nullptr);
            });
        // Only a positive answer of ax_AttachAttribute counts as failure here; the other calls of
        // this function raise on anything but 0.
        for (AX_ELEMENT* pzEdge : vEdge)
            if (ax_AttachAttribute(pzEdge, pzBridgeConnector) > 0)
                AX_RAISE("ax_AttachAttribute");
    }
}

int st_FaceCount(AX_ELEMENT* pzEdge)
{
    // A count of 1 is what the callers look for: an edge with a face on one side only, still open
    // to be stitched or filled.
    return static_cast<int>(
        st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); })
            .size());
}

// The work edges with one face (made after edge index iMinIndex when it is
// above 0) and the connector edges with one face, each once, by id.
std::vector<AX_ELEMENT*> st_CollectTargetWorkEdge(AX_ELEMENT* pzBody, int32_t iMinIndex, int nConnector,
                                                  AX_ELEMENT* const* apzConnector)
{
    // Ordering by id rather than by address gives stitching and filling their edges in a
    // repeatable order. An edge reached through several marks, or through a mark and a connector,
    // goes in once.
    std::set<AX_ELEMENT*, KelCompareIdElementPtr> sEdge;
    const std::vector<AX_ELEMENT*> vMark = st_Collect(
        "sp_GetAllWorkEdgeAttrInBody", [&](int* pn, AX_ELEMENT*** papz) { return sp_GetAllWorkEdgeAttrInBody(pzBody, pn, papz); });
    for (AX_ELEMENT* pzMark : vMark) {
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("sp_GetInfoFilletWorkEdge", [&](int* pn, AX_ELEMENT*** papz) {
            return sp_GetInfoFilletWorkEdge(pzMark, pn, papz, nullptr);
        });
        for (AX_ELEMENT* pzEdge : vEdge) {
            // An edge that has gained a second face since it was marked is closed already, and one
            // without a face has nothing to be joined to. Both drop out.
            if (st_FaceCount(pzEdge) != 1)
                continue;
            // With iMinIndex 120 the edge with id 120 is left out and 121 is taken. With 0 or -1
            // the test is off and edges of all ids pass, which suits a caller that has cleared
            // older marks first.
            if (iMinIndex > 0 && KelCompareIdElementPtr::IdOf(pzEdge) <= iMinIndex)
                continue;
            sEdge.insert(pzEdge);
        }
    }
    // Connector edges skip the index test: an edge that was there before the run is taken too, as
    // long as it has one face. With nConnector 0 the array is not read and may be null.
    for (int i = 0; i < nConnector; ++i) {
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("sp_GetInfoBridgeConnectorAttr", [&](int* pn, AX_ELEMENT*** papz) {
                return sp_GetInfoBridgeConnectorAttr(apzConnector[i], pn, papz);
            });
        for (AX_ELEMENT* pzEdge : vEdge)
            if (st_FaceCount(pzEdge) == 1)
                sEdge.insert(pzEdge);
    }
    return std::vector<AX_ELEMENT*>(sEdge.begin(), sEdge.end());
}

double st_RaisedTol(int iIndex, double dTol0)
{
    double d = 0.0;
    if (ax_GetTolByIndex(iIndex, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    // The larger of the two is used: a model tolerance of 0.01 with tolerance 0 at 0.02 gives
    // 0.02, while 0.05 stays 0.05.
    return d < dTol0 ? dTol0 : d;
}

// T, model tolerances 5 and 6 (at least tolerance 0), and the degenerate
// tolerance replaced by tolerance 6 when T0 is above it.
void st_ReadTols(double adTol[3], double* pdTol5, double* pdTol6, double* pdDegenerateTol)
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
    *pdTol5 = st_RaisedTol(5, dTol0);
    *pdTol6 = st_RaisedTol(6, dTol0);
    // Has to follow the reading of tolerance 6. With T0 at 0.01 and tolerance 6 at 0.1, a caller's
    // 0.001 becomes 0.1, not 0.01, while 0.02 or exactly 0.01 is kept. The callers pass their own
    // by-value copy, so the change lasts for one run.
    if (adTol[0] > *pdDegenerateTol)
        *pdDegenerateTol = *pdTol6;
}

// The connector made for one run, deleted on every way out.
struct st_RunConnector {
    // Owned by this struct. It may be reassigned or set to null during the run, and the destructor
    // deletes whatever it holds at the end.
    AX_ELEMENT* pzAttr = nullptr;
    st_RunConnector() = default;
    // Not copyable, since two holders of one attribute would each delete it.
    st_RunConnector(const st_RunConnector&) = delete;
    st_RunConnector& operator=(const st_RunConnector&) = delete;
    ~st_RunConnector()
    {
        // A failed deletion is only a warning, as a destructor that runs while a raise is on its
        // way out must not throw.
        if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
            ax_Warn("Free", 0, "DeleteElement");
    }
};

// The pieces of the bridge faces, broken at their bends; a face that cannot
// be broken is logged under acName and gives no piece.
std::vector<AX_ELEMENT*> st_BreakBridgeFaces(const double adTol[3], double dTol5, double dAngle, int nBridgeFace,
                                             AX_ELEMENT* const* apzBridgeFace, const char* acName)
{
    std::vector<AX_ELEMENT*> vPiece;
    for (int i = 0; i < nBridgeFace; ++i) {
        // A local copy, because sp_BreakBridgeFace takes the address of the pointer and the
        // caller's array is const.
        AX_ELEMENT* pzFace = apzBridgeFace[i];
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        const int iRc = sp_BreakBridgeFace(adTol, dTol5, 1, dAngle, &pzFace, &nPiece, &apzPiece);
        // On failure the count is taken as 0, so whatever nPiece holds then is not trusted and the
        // face adds nothing to the result.
        const std::vector<AX_ELEMENT*> v = st_Take(iRc == 0 ? nPiece : 0, apzPiece);
        if (iRc != 0)
            ax_Warn(acName, iRc, "sp_BreakBridgeFace");
        // Pieces stay in the order of their bridge faces, and a failure at one face does not keep
        // the later ones from being broken.
        vPiece.insert(vPiece.end(), v.begin(), v.end());
    }
    return vPiece;
}

// Fills one piece by intersecting its neighbours; true when done (its
// attribute cleared). Other failures than geometry out of reach (11, which
// is expected) are logged under acName.
bool st_ProcessBridgePiece(const double adTol[3], double dTol5, AX_ELEMENT** ppzPiece, const char* acName)
{
    // The answer decides what the caller does next: 0 ends the work on this piece, anything else
    // leaves it to the swept face where the caller allows that.
    const int iRc = sp_ProcessBridgeFace(adTol, dTol5, 90.0, *ppzPiece, 0);
    if (iRc == 0) {
        // The geometry is already filled here, so a bridge attribute that cannot be cleared raises
        // instead of returning false; false would send a finished piece on to the sweep.
        if (sp_ClearBridgeFaceAttr(ppzPiece, 0) != 0)
            AX_RAISE("sp_ClearBridgeFaceAttr");
        return true;
    }
    // Clearing the error stack keeps the expected answer 11 from being taken later for an error of
    // the run.
    if (iRc == 11)
        erClear();
    else
        ax_Warn(acName, iRc, "sp_ProcessBridgeFace");
    return false;
}

// The core of the in-body filling; throws on an aborting step.
int st_FillBridgeFaceAll(double dAngle, double dDegenerateTol, int nBridgeFace, AX_ELEMENT* const* apzBridgeFace,
                         int fFillMethod, int fSweptFallback, int fStitchG1, int fFillFree, int iFreeFillOption)
{
    return KXU_GUARD(kCore, [&] {
        // Method 0 intersects first and sweeps a failed piece only if fSweptFallback is set;
        // method 1 sweeps each piece straight away. Other values raise before anything is changed.
        AX_CHECK(static_cast<unsigned>(fFillMethod) == 0 || static_cast<unsigned>(fFillMethod) == 1);
        double adTol[3] = {0.0, 0.0, 0.0};
        double dTol5 = 0.0;
        double dTol6 = 0.0;
        st_ReadTols(adTol, &dTol5, &dTol6, &dDegenerateTol);
        if (nBridgeFace < 1)
            AX_RAISE("nBridgeFace < 1");
        AX_CHECK(apzBridgeFace != 0);

        _AX_BODY* pzBody = nullptr;
        // The body comes from the first face alone, and the connector, the edge limit and the
        // later searches all refer to it, so the faces have to belong to one body.
        if (ax_GetElementBody(apzBridgeFace[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // Read before the run makes any edge. Work-edge marks are not cleared in this flow, so
        // this limit is what keeps older marked edges out of the two collections below.
        int32_t iMaxEdge = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");

        // Declared ahead of the steps that can raise, so the attribute is deleted however the run
        // ends.
        st_RunConnector zConnector;
        if (sp_CreateBridgeConnectorAttr(pzBody, 0, nullptr, &zConnector.pzAttr) != 0)
            AX_RAISE("sp_CreateBridgeConnectorAttr");

        // The sides are read from the whole bridge faces, so this has to come before they are
        // broken into pieces. Each face has a guard of its own instead of one around the loop.
        for (int i = 0; i < nBridgeFace; ++i)
            KXU_GUARD_CLEAR(kCore, "st_MarkBridgeFaceEdgesAsConnector",
                            [&] { st_MarkBridgeFaceEdgesAsConnector(apzBridgeFace[i], zConnector.pzAttr); });

        std::vector<AX_ELEMENT*> vPiece = st_BreakBridgeFaces(adTol, dTol5, dAngle, nBridgeFace, apzBridgeFace, kCore);

        // Gathers the results of all sweeps, so that degenerated faces are looked for once, after
        // the last piece, and not while pieces are still being filled.
        std::vector<int32_t> viSwept;
        for (AX_ELEMENT* pzPiece : vPiece) {
            bool bSwept = fFillMethod == 1;
            if (fFillMethod == 0) {
                if (st_ProcessBridgePiece(adTol, dTol5, &pzPiece, kCore))
                    continue;
                bSwept = fSweptFallback != 0;
            }
            if (!bSwept)
                continue;
            // A failed sweep is logged and the loop goes on: its gap may still be closed by the
            // stitching or free-edge filling below.
            if (const int iRc = sp_FillBridgeFaceBySweptFace(adTol, dTol5, fFillMethod == 1 ? 1 : 0, &pzPiece, &viSwept))
                ax_Warn(kCore, iRc, "sp_FillBridgeFaceBySweptFace");
        }
        if (!viSwept.empty())
            if (const int iRc = sp_RemoveDegeneratedFaces(dDegenerateTol, viSwept))
                ax_Warn(kCore, iRc, "sp_RemoveDegeneratedFaces");

        if (fStitchG1) {
            const std::vector<AX_ELEMENT*> vEdge = st_CollectTargetWorkEdge(pzBody, iMaxEdge, 1, &zConnector.pzAttr);
            if (!vEdge.empty() &&
                ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, static_cast<int>(vEdge.size()), vEdge.data()) != 0)
                AX_RAISE("ax_StitchEdgesWithConnectingG1ContinuousEdges");
        }
        if (fFillFree) {
            // Collected anew rather than reused from the stitching, which may have given some of
            // those edges a second face or replaced them.
            const std::vector<AX_ELEMENT*> vEdge = st_CollectTargetWorkEdge(pzBody, iMaxEdge, 1, &zConnector.pzAttr);
            int32_t iConnectorId = -1;
            // The id must be read before the filling, as the pointer may no longer be valid after
            // it.
            if (ax_getidx(zConnector.pzAttr, &iConnectorId) != 0)
                AX_RAISE("ax_getidx");
            const int iFill = vEdge.empty() ? 0
                                            : ax_FillFreeEdgesWithoutCleaningWF2(adTol, static_cast<int>(vEdge.size()),
                                                                                 vEdge.data(), iFreeFillOption, 0, 0);
            // A cleaning removal that failed where undo is blocked gives the
            // body back from a copy, its attributes as new records under
            // their ids: the connector is found again, never read stale.
            AX_ELEMENT* pzFound = nullptr;
            if (ax_FindElementById(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_ATTRIBUTE, iConnectorId,
                                   &pzFound) != 0)
                erClear();
            // Set before the result of the filling is tested, because the raise below runs the
            // destructor of zConnector. If the attribute was not found this is null and nothing is
            // deleted.
            zConnector.pzAttr = pzFound;
            if (iFill != 0)
                AX_RAISE("ax_FillFreeEdgesWithoutCleaningWF2");
        }
        if (ax_CleanTemporaryCurves(pzBody, 0, nullptr, iMaxEdge) != 0)
            AX_RAISE("ax_CleanTemporaryCurves");
        return 0;
    });
}

const char* const kInBody = "sp_FillBridgeFaceInBody";

// Marks the two end edges of a bridge face, either of which may be absent. The mark is how they
// reach st_CollectTargetWorkEdge later, should they be left with one face.
void st_MarkBridgeFaceTerminalEdges(AX_ELEMENT* pzBridgeFace)
{
    AX_CHECK(pzBridgeFace != 0);
    AX_ELEMENT* apzTerm[2] = {nullptr, nullptr};
    if (sp_GetBridgeFaceAttrTermEdge(pzBridgeFace, &apzTerm[0], &apzTerm[1]) != 0)
        AX_RAISE("sp_GetBridgeFaceAttrTermEdge");
    for (AX_ELEMENT* pzEdge : apzTerm)
        if (pzEdge != nullptr && sp_MarkFilletWorkEdge(pzEdge, SP_WORK_EDGE_TERMINAL) != 0)
            AX_RAISE("sp_MarkFilletWorkEdge");
}

// Every fillet work-edge mark of the body goes.
void st_ClearWorkEdgeInBody(AX_ELEMENT* pzBody)
{
    const std::vector<AX_ELEMENT*> vMark = st_Collect(
        "sp_GetAllWorkEdgeAttrInBody", [&](int* pn, AX_ELEMENT*** papz) { return sp_GetAllWorkEdgeAttrInBody(pzBody, pn, papz); });
    for (AX_ELEMENT* pzMark : vMark) {
        // ax_delatr takes the address of the pointer, so it gets a copy. Its result is not looked
        // at, and one mark that stays does not stop the others from being removed.
        AX_ELEMENT* pz = pzMark;
        ax_delatr(&pz);
    }
}

// Stitches the edges with the model tolerances put back afterwards, then
// clears spikes from the faces they had that are still there.
void st_StitchTargetWorkEdges(double dTolerance, const std::vector<AX_ELEMENT*>& vEdge)
{
    if (vEdge.empty())
        return;
    // The body is taken from the first edge, so the edges passed in have to share one body.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(vEdge.front(), &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");
    // Ids are kept instead of pointers because stitching can remove or replace faces. The set also
    // holds a face once when several of the edges lie on it.
    std::set<int32_t> siFace;
    for (AX_ELEMENT* pzEdge : vEdge)
        for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetEdgeAllFace(pzEdge, pn, papz);
             }))
            siFace.insert(KelCompareIdElementPtr::IdOf(pzFace));
    {
        // The inner block ends the life of this object right after the stitching, so the spike
        // removal below already runs with the model's own tolerances.
        vuq::KevAutoRestoreTolerance zTolerances(true);
        int nResult = 0;
        AX_ELEMENT** apzResult = nullptr;
        const int iRc = ax_StitchEdgesWithTol2(dTolerance, static_cast<int>(vEdge.size()), vEdge.data(), &nResult,
                                               &apzResult);
        st_Take(iRc == 0 ? nResult : 0, apzResult);
        // A failed stitch is logged only. The spike removal still follows, and edges left open go
        // on to the free-edge filling of the caller.
        if (iRc != 0)
            ax_Warn(kInBody, iRc, "ax_StitchEdgesWithTol2");
    }
    for (int32_t iId : siFace) {
        AX_ELEMENT* pzFace = nullptr;
        // A face that is no longer found under its id is passed over without a warning, since
        // stitching may rightly have taken it away.
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzFace) != 0 ||
            pzFace == nullptr)
            continue;
        if (const int iRc = ax_RemoveSpikeUvcFromFace(&pzFace))
            ax_Warn(kInBody, iRc, "ax_RemoveSpikeUvcFromFace");
    }
}

// The in-body filling's surroundings: the merge-shell flag of stitching
// at 2 for the run, and on every way out the face-less loops and the work
// marks of the body removed before the flag goes back.
class AutoFillBridgeEnv {
public:
    // The body is not owned and has to outlive this object, whose destructor still works on it.
    explicit AutoFillBridgeEnv(AX_ELEMENT* pzBody)
        : m_pzBody(pzBody), m_pzMergeShellFlag(std::make_unique<vuq::KevAutoRestoreFlagToMergeShellInStitchEdges>(2))
    {
    }
    AutoFillBridgeEnv(const AutoFillBridgeEnv&) = delete;
    AutoFillBridgeEnv& operator=(const AutoFillBridgeEnv&) = delete;
    virtual ~AutoFillBridgeEnv()
    {
        // The destructor body runs before the members are destroyed, which gives the order of
        // cleaning first and flag last. Clearing the marks can raise, and an exception leaving a
        // destructor would end the program, so it is caught and logged here.
        try {
            if (const int iRc = sp_RemoveTemporaryLoopsWithoutFace(m_pzBody))
                ax_Warn(kInBody, iRc, "sp_RemoveTemporaryLoopsWithoutFace");
            st_ClearWorkEdgeInBody(m_pzBody);
        } catch (...) {
            ax_Warn(kInBody, 0, "st_ClearWorkEdgeInBody");
        }
    }

private:
    AX_ELEMENT* m_pzBody;
    std::unique_ptr<vuq::KevAutoRestoreFlagToMergeShellInStitchEdges> m_pzMergeShellFlag;
};

// The in-body filling's work; throws on an aborting step.
int st_FillBridgeFaceInBodyRun(_AX_BODY* pzBody, double dAngle, double dDegenerateTol, int nBridgeFace,
                               AX_ELEMENT* const* apzBridgeFace, int nConnector, AX_ELEMENT* const* apzConnector)
{
    const int32_t iGroup = st_NextFillBridgeGroup();
    // Comes before the steps that can raise, so loops and marks are cleaned up on failure too.
    // Being declared before zDumps, it is destroyed after it.
    AutoFillBridgeEnv zEnv(pzBody);
    double adTol[3] = {0.0, 0.0, 0.0};
    double dTol5 = 0.0;
    double dTol6 = 0.0;
    st_ReadTols(adTol, &dTol5, &dTol6, &dDegenerateTol);
    // Marks left from earlier work go first. This is why the collections below can pass -1 as the
    // edge limit: each mark they find was made in this run.
    st_ClearWorkEdgeInBody(pzBody);
    int32_t iMaxEdge = 0;
    int32_t iMaxFace = 0;
    // Both limits are taken before the body changes. The edge limit goes to the closing clean-up
    // and simplification, the face limit only to the debug dumps, to find the faces added since.
    if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge) != 0 ||
        ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFace) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");

    SpFillBridgeDumps zDumps(pzBody, iGroup);
    std::set<int32_t> siRelated;
    // The related faces are gathered only while dumps are active; otherwise the set stays empty
    // through all five stages. The filling itself does not depend on it.
    if (SpFillBridgeDumps::Active()) {
        zDumps.ColourBridges(nBridgeFace, apzBridgeFace, nConnector, apzConnector);
        (void)st_GetRelatedFace(nBridgeFace, apzBridgeFace, &siRelated);
    }
    zDumps.Stage(1, siRelated);

    // Done on the unbroken faces, so the ends of the whole bridge are marked and not the ends of
    // each piece.
    for (int i = 0; i < nBridgeFace; ++i)
        KXU_GUARD_CLEAR(kInBody, "st_MarkBridgeFaceTerminalEdges",
                        [&] { st_MarkBridgeFaceTerminalEdges(apzBridgeFace[i]); });

    std::vector<AX_ELEMENT*> vPiece = st_BreakBridgeFaces(adTol, dTol5, dAngle, nBridgeFace, apzBridgeFace, kInBody);
    if (SpFillBridgeDumps::Active())
        zDumps.ColourBridges(static_cast<int>(vPiece.size()), vPiece.data(), 0, nullptr);
    zDumps.Stage(2, siRelated);

    std::vector<int32_t> viSwept;
    for (AX_ELEMENT* pzPiece : vPiece) {
        // Here a piece that cannot be intersected is always swept, with no option to turn that off
        // as in the core.
        if (st_ProcessBridgePiece(adTol, dTol5, &pzPiece, kInBody))
            continue;
        if (const int iSwept = sp_FillBridgeFaceBySweptFace(adTol, dTol5, 0, &pzPiece, &viSwept))
            ax_Warn(kInBody, iSwept, "sp_FillBridgeFaceBySweptFace");
    }
    // Waits until all pieces are filled, because the number of UV curves on a connector edge is
    // judged as it stands then. It must come before the stitching, which finds these edges only
    // through the marks set here.
    for (int i = 0; i < nConnector; ++i)
        if (const int iRc = sp_ProcessBridgeConnector(apzConnector[i]))
            ax_Warn(kInBody, iRc, "sp_ProcessBridgeConnector");
    if (const int iRc = sp_RemoveDegeneratedFaces(dDegenerateTol, viSwept))
        ax_Warn(kInBody, iRc, "sp_RemoveDegeneratedFaces");
    if (SpFillBridgeDumps::Active()) {
        zDumps.ColourWorkEdges();
        (void)st_AddRelatedFace(pzBody, iMaxFace, &siRelated);
    }
    zDumps.Stage(3, siRelated);

    // No connectors are passed: those with one UV curve have just been marked and are found as
    // work edges.
    st_StitchTargetWorkEdges(dTol6, st_CollectTargetWorkEdge(pzBody, -1, 0, nullptr));
    zDumps.Stage(4, siRelated);

    // A second collection after the stitching: an edge that was joined now has two faces and drops
    // out, so only the gaps still open are filled.
    const std::vector<AX_ELEMENT*> vFree = st_CollectTargetWorkEdge(pzBody, -1, 0, nullptr);
    if (!vFree.empty() &&
        ax_FillFreeEdgesWithoutCleaningWF2(adTol, static_cast<int>(vFree.size()), vFree.data(), 0, 0, 0) != 0)
        AX_RAISE("ax_FillFreeEdgesWithoutCleaningWF2");
    if (SpFillBridgeDumps::Active())
        (void)st_AddRelatedFace(pzBody, iMaxFace, &siRelated);
    zDumps.Stage(5, siRelated);
    zDumps.Finish(siRelated);

    // From here on a failure raises, unlike the logged failures of single pieces above, so the
    // enclosing run gives the whole body back.
    if (ax_CleanTemporaryCurves(pzBody, 0, nullptr, iMaxEdge) != 0)
        AX_RAISE("ax_CleanTemporaryCurves");
    if (ax_AdjustSeamOfRevSrfInBody(pzBody) != 0)
        AX_RAISE("ax_AdjustSeamOfRevSrfInBody");
    if (sp_SimplifyEdgesOnSameFacesInBody(pzBody, dTol5, adTol[2], iMaxEdge) != 0)
        AX_RAISE("sp_SimplifyEdgesOnSameFacesInBody");
    return 0;
}

// A bridge-filling entry's run under the rule of the fill entries: a run
// that fails, raises or is stopped gives the body back as it was, and a
// cleaning removal that fails inside it takes nothing back on its own where
// undo is blocked, so the twins and connectors the run holds stay valid. A
// run that answers 0 takes away the intruded-fillet-face marks that the
// intersection steps left on the faces it made.
template <class F> int st_RunBridgeFill(const char* acName, AX_ELEMENT* pzBody, F&& fnRun)
{
    return ksp_RunOrTakeBack(acName, pzBody, 99, [&] {
        // Taken before the run so that marks which were already on the body fall under the limit
        // and stay. If the highest id is 300, the removal concerns marks numbered from 301.
        const int32_t iMaxIdBefore = ksp_MaxAttributeId(pzBody);
        const int iRc = fnRun();
        // A failed run needs no removal of marks, since the body goes back to its earlier state
        // anyway.
        if (iRc == 0 && pzBody != nullptr)
            sp_DeleteMarksMadeAfter(reinterpret_cast<_AX_BODY*>(pzBody), iMaxIdBefore,
                                    {SP_ATTR_TYPE_INTRUDED_FILLET_FACE}, acName);
        return iRc;
    });
}

// The same on the body of the bridge faces.
template <class F>
int st_RunOnBodyOf(const char* acName, int nBridgeFace, AX_ELEMENT* const* apzBridgeFace, F&& fnRun)
{
    // The count and the array are tested before the first element is read. Without a face the body
    // is null and the run is still called, so that it can report the bad input itself.
    AX_ELEMENT* const pzBody =
        nBridgeFace > 0 && apzBridgeFace != nullptr ? ksp_BodyOfElement(apzBridgeFace[0]) : nullptr;
    return st_RunBridgeFill(acName, pzBody, std::forward<F>(fnRun));
}

} // namespace

int sp_FillBridgeFaceInBody(_AX_BODY* pzBody, double dAngle, double dDegenerateTol, int nBridgeFace,
                            AX_ELEMENT* const* apzBridgeFace, int nConnector, AX_ELEMENT* const* apzConnector)
{
    return KXU_GUARD_RC(kInBody, 99, [&] {
        // The checks come before the body is prepared for being taken back. Either list may be
        // empty, and its array may then be null; a count above 0 with a null array raises.
        AX_CHECK(pzBody != 0);
        AX_CHECK(nBridgeFace <= 0 || apzBridgeFace != 0);
        AX_CHECK(nConnector <= 0 || apzConnector != 0);
        return st_RunBridgeFill(kInBody, reinterpret_cast<AX_ELEMENT*>(pzBody), [&] {
            return st_FillBridgeFaceInBodyRun(pzBody, dAngle, dDegenerateTol, nBridgeFace, apzBridgeFace, nConnector,
                                              apzConnector);
        });
    });
}

int sp_FillBridgeFaceAll(double dAngle, double dDegenerateTol, int nBridgeFace, AX_ELEMENT* const* apzBridgeFace,
                         int fSweptFallback, int fStitchG1, int fFillFree, int iFreeFillOption)
{
    return KXU_GUARD_RC("sp_FillBridgeFaceAll", 99, [&] {
        // The array is checked before the count, so a null array raises even with a count of 0,
        // while a valid array with no faces answers 0 and changes nothing.
        AX_CHECK(apzBridgeFace != 0);
        if (nBridgeFace <= 0)
            return 0;
        return st_RunOnBodyOf("sp_FillBridgeFaceAll", nBridgeFace, apzBridgeFace, [&] {
            KspFillBridgeFaceAll zModification(dAngle, dDegenerateTol, nBridgeFace, apzBridgeFace, fSweptFallback,
                                               fStitchG1, fFillFree, iFreeFillOption);
            // The failure is turned into a raise inside the run, so that the body is given back
            // before the guard answers.
            if (zModification.DoAllProcess() != 0)
                AX_RAISE("DoAllProcess");
            return 0;
        });
    });
}

int sp_FillBridgeFaceWithFreeEdgeAll(double dAngle, double dDegenerateTol, int nBridgeFace,
                                     AX_ELEMENT* const* apzBridgeFace, int fSweptFallback, int fStitchG1,
                                     int fFillFree, int iFreeFillOption)
{
    return KXU_GUARD_RC("sp_FillBridgeFaceWithFreeEdgeAll", 99, [&] {
        return st_RunOnBodyOf("sp_FillBridgeFaceWithFreeEdgeAll", nBridgeFace, apzBridgeFace, [&] {
            // Fill method 0: intersection first, the swept face as an option. An empty list is not
            // accepted here, as the core raises below one face.
            return st_FillBridgeFaceAll(dAngle, dDegenerateTol, nBridgeFace, apzBridgeFace, 0, fSweptFallback,
                                        fStitchG1, fFillFree, iFreeFillOption);
        });
    });
}

int sp_FillBridgeFaceAllBySweptFace(double dAngle, double dDegenerateTol, int nBridgeFace,
                                    AX_ELEMENT* const* apzBridgeFace, int fStitchG1, int fFillFree,
                                    int iFreeFillOption)
{
    return KXU_GUARD_RC("sp_FillBridgeFaceAllBySweptFace", 99, [&] {
        return st_RunOnBodyOf("sp_FillBridgeFaceAllBySweptFace", nBridgeFace, apzBridgeFace, [&] {
            // Fill method 1: no intersection is tried, so the fallback option has no effect and is
            // passed as 0.
            return st_FillBridgeFaceAll(dAngle, dDegenerateTol, nBridgeFace, apzBridgeFace, 1, 0, fStitchG1,
                                        fFillFree, iFreeFillOption);
        });
    });
}

int sp_ProcessBridgeConnector(AX_ELEMENT* pzBridgeConnector)
{
    return KXU_GUARD_RC("sp_ProcessBridgeConnector", 99, [&] {
        AX_CHECK(pzBridgeConnector != 0);
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("sp_GetInfoBridgeConnectorAttr", [&](int* pn, AX_ELEMENT*** papz) {
                return sp_GetInfoBridgeConnectorAttr(pzBridgeConnector, pn, papz);
            });
        // The number of UV curves decides: with 0 no face uses the edge and it is deleted, with 1
        // it is marked free for stitching and filling, and with 2 or more it is joined already and
        // left as it is.
        for (AX_ELEMENT* pzEdge : vEdge) {
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            if (nUvc == 0) {
                // ax_deledg takes the address of the pointer, so it works on a copy.
                AX_ELEMENT* pz = pzEdge;
                ax_deledg(&pz);
            } else if (nUvc == 1 && sp_MarkFilletWorkEdge(pzEdge, SP_WORK_EDGE_FREE) != 0) {
                AX_RAISE("sp_MarkFilletWorkEdge");
            }
        }
        return 0;
    });
}
