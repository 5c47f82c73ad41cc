/*
 * Gathers directed edges for each face and later retrims the faces with them. The edges are filed
 * under the face's id and not its handle, so a face that has gone since is skipped when the id is
 * looked up. Those lookups search the current body, which therefore has to be the one the faces
 * belong to. Trimming takes each recorded face in turn, retrims it, splits it by its loops and
 * collects the resulting faces. A single face can also be written out with its edges, working on a
 * copy of the body so that the model stays whole.
 */
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/factory/st_ListOrder.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_file/log/processing/ax_RecordOutputFile.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <set>
#include <string>

namespace vuq {

namespace {

const char* const ST_FILE = "vuq_topology/KtpTrimmingEdgeContainer";

// Variadic because commas inside the guarded lambda would otherwise split it into several macro
// arguments. The line recorded is that of the macro's use.
#define ST_GUARD(name, ...) KxuLogRethrow((name), ST_FILE, __LINE__, __VA_ARGS__)

// A degenerate edge, or an edge closed on one vertex whose curve is open
// within model tolerance 0, cannot trim. 0; 99 after a logged failure.
int st_IsValidEdge(AX_ELEMENT* pzEdge, bool* pbIsValid)
{
    return KxuLogReturn("st_IsValidEdge", 99, ST_FILE, __LINE__, [&]() -> int {
        if (!(pbIsValid != 0))
            throw KxuRuntimeError("pbIsValid != 0", ST_FILE, __LINE__);
        *pbIsValid = true;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        // A degenerate curve settles the answer, so the vertices and the tolerances are not read.
        if (iDegen != 0) {
            *pbIsValid = false;
            return 0;
        }
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        // Two different vertices, or no start vertex, leave the edge valid. Only an edge returning
        // to its own vertex needs its curve checked: with ends 0.5 apart and a tolerance of 0.01
        // it is rejected.
        if (pzStart == nullptr || pzStart != pzEnd)
            return 0;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzNbc = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0 || pzNbc == nullptr)
            AX_RAISE("ax_GetCurveGeometryPtr");
        int iFlag = -1;
        if (gm_CheckNbcOpnCls(adTol, dTol0, pzNbc, &iFlag) != 0)
            AX_RAISE("gm_CheckNbcOpnCls");
        *pbIsValid = iFlag != 0;
        return 0;
    });
}

// The face of the id in the current body, null when it is gone. A miss
// leaves no record behind.
AX_ELEMENT* st_FaceOfId(int32_t iId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
        erClear();
        return nullptr;
    }
    return pzFace;
}

// The handles into a new ax_calloc array (null when there are none).
AX_ELEMENT** st_NewArray(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    // The array passes to the caller, who frees it with ax_free, as st_Array does.
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        throw KxuRuntimeError("iNum == 0 || m_p != 0", ST_FILE, __LINE__);
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    std::copy(v.begin(), v.end(), apz);
    return apz;
}

// An ax_calloc array freed on every way out.
struct st_Array {
    int n = 0;
    AX_ELEMENT** p = nullptr;
    ~st_Array()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

enum : int { ST_RC_INTERNAL = 99 };

// The names are fixed, so a second dump into the same directory goes to the same two files.
const char* const ST_DUMP_FACE_FILE = "trim_face.qox";
const char* const ST_DUMP_EDGES_FILE = "trim_edges.txt";

// A copy of a body made for one dump, removed (with its format-3 side)
// when the holder goes; a failed removal is logged and passed over.
struct st_ScratchBody {
    _AX_BODY* p = nullptr;
    st_ScratchBody() = default;
    // A copied holder would remove the same body twice.
    st_ScratchBody(const st_ScratchBody&) = delete;
    st_ScratchBody& operator=(const st_ScratchBody&) = delete;
    ~st_ScratchBody()
    {
        // Only a warning, because the destructor may run while an exception is passing through,
        // and a second one leaving it would end the program.
        if (p != nullptr && ax_RemoveBodyCompulsory(&p) != 0)
            ax_Warn("KtpTrimmingEdgeContainer::DumpFace", ST_RC_INTERNAL, "ax_RemoveBodyCompulsory");
    }
};

// Joins with exactly one slash when the directory has one or none at its end: out and out/ both
// give out/trim_face.qox. A null or empty directory gives the bare name, which is relative to the
// working directory.
std::string st_PathIn(const char* acDirectory, const char* acName)
{
    if (acDirectory == nullptr || acDirectory[0] == '\0')
        return acName;
    std::string str = acDirectory;
    if (str.back() != '/')
        str += '/';
    return str + acName;
}

// Raises instead of returning the initial 0, so that a failed read is not taken for an id.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Returns a separate list of handles, so callers can delete elements of the body while looping
// over it.
std::vector<AX_ELEMENT*> st_Members(_AX_BODY* pzBody, int iListType)
{
    std::vector<AX_ELEMENT*> v;
    if (!st_ListMembers(pzBody, iListType, &v))
        AX_RAISE("ax_GetAllElement");
    return v;
}

// Reduces the copy, which is the current body, to the face of the id with
// its edges and the edges of the ids kept; the ids are the original's, as
// the whole-body copy keeps them.
void st_ReduceCopy(_AX_BODY* pzCopy, int32_t iFaceId, const std::set<int32_t>& setEdgeId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_SearchElementByIdInBody(pzCopy, AX_TYPE_FACE, iFaceId, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("the face is not in the copy of its body");
    // Faces go before edges: an edge still used by a face cannot be deleted, so the other faces
    // must first let go of theirs.
    for (AX_ELEMENT* pz : st_Members(pzCopy, AX_LIST_BODY_FACE))
        if (pz != pzFace && ax_dlfcal(0, pz) != 0)
            AX_RAISE("ax_dlfcal");
    // An edge the face still uses is refused and stays with it.
    enum : int { ST_EDGE_STILL_USED = 1 };
    for (AX_ELEMENT* pz : st_Members(pzCopy, AX_LIST_BODY_EDGE)) {
        // Compared by id because the wanted edges were listed in the original body, where the
        // handles are different.
        if (setEdgeId.count(st_IdOf(pz)) != 0)
            continue;
        const int iRc = ax_deledg(&pz);
        if (iRc != 0 && iRc != ST_EDGE_STILL_USED)
            AX_RAISE("ax_deledg");
    }
}

// The sequence's lines replace the file whole: they go into a new file
// beside it, renamed into place once every write and the close succeeded.
void st_PrintEdgesTo(const KtpEdgeSequence& zSequence, const std::string& strPath)
{
    KelRecordOutputFile zOut;
    if (zOut.Open(strPath.c_str()) != 0)
        AX_RAISE("the edge file cannot be made");
    zSequence.Print(KxuPathFromSystem(zOut.TempPath()).c_str());
    if (zOut.Commit() != 0)
        AX_RAISE("the edge file cannot be written");
}

} // namespace

// Files the edge under the id of the face; several edges can share one id. An edge that cannot
// trim is ignored without an error, so the caller is not told.
void KtpTrimmingEdgeContainer::AddEdge(AX_ELEMENT* pzFace, const KtpDirectedEdge& zEdge)
{
    ST_GUARD("KtpTrimmingEdgeContainer::AddEdge", [&] {
        bool bValid = true;
        if (st_IsValidEdge(zEdge.GetEdge(), &bValid) != 0) {
            ax_Warn("KtpTrimmingEdgeContainer::AddEdge", 99, "st_IsValidEdge");
            // If the check itself fails, the edge is kept rather than lost.
            bValid = true;
        }
        if (!bValid)
            return;
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        m_mapEdge.insert(std::make_pair(iId, zEdge));
    });
}

// Turns the flag into the sign a directed edge carries: -1 for reversed, 1 otherwise.
void KtpTrimmingEdgeContainer::AddEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, bool bReversed)
{
    AddEdge(pzFace, KtpDirectedEdge(pzEdge, bReversed ? -1 : 1));
}

void KtpTrimmingEdgeContainer::GetAllTrimmedFace(int* pnFace, AX_ELEMENT*** papzFace) const
{
    ST_GUARD("KtpTrimmingEdgeContainer::GetAllTrimmedFace", [&] {
        std::vector<AX_ELEMENT*> v;
        // Jumps past the remaining edges of the same id, so a face is listed once however many
        // edges it has. Ids 5, 5, 9 are visited as 5 and 9.
        for (auto it = m_mapEdge.begin(); it != m_mapEdge.end(); it = m_mapEdge.upper_bound(it->first)) {
            AX_ELEMENT* pzFace = st_FaceOfId(it->first);
            if (pzFace != nullptr)
                v.push_back(pzFace);
        }
        // Either output may be null. The array is made before anything is written, so a failed
        // allocation leaves both outputs as they were.
        if (papzFace != nullptr)
            *papzFace = st_NewArray(v);
        if (pnFace != nullptr)
            *pnFace = static_cast<int>(v.size());
    });
}

// Replaces the contents of the vector; a face without edges yields an empty one. If the id of the
// face cannot be read, the vector is left untouched and no error is raised.
void KtpTrimmingEdgeContainer::GetEdgesForFace(AX_ELEMENT* pzFace, std::vector<KtpDirectedEdge>* pvzEdge) const
{
    ST_GUARD("KtpTrimmingEdgeContainer::GetEdgesForFace", [&] {
        if (!(pvzEdge != 0))
            throw KxuRuntimeError("pvzEdge != 0", ST_FILE, __LINE__);
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0) {
            erClear();
            return;
        }
        std::vector<KtpDirectedEdge> v;
        const auto range = m_mapEdge.equal_range(iId);
        for (auto it = range.first; it != range.second; ++it)
            v.push_back(it->second);
        pvzEdge->swap(v);
    });
}

// The edge is matched by its handle while the faces are found by id, so the whole map is scanned.
// The caller receives an array to free, or 0 and null when no face uses the edge.
void KtpTrimmingEdgeContainer::GetFacesForEdge(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** papzFace) const
{
    ST_GUARD("KtpTrimmingEdgeContainer::GetFacesForEdge", [&] {
        if (!(pzEdge && pnFace && papzFace))
            throw KxuRuntimeError("pzEdge && pnFace && papzFace", ST_FILE, __LINE__);
        *pnFace = 0;
        *papzFace = nullptr;
        // The set lists a face once even if the edge was added to it twice, for instance in both
        // directions.
        std::set<int32_t> setId;
        for (const auto& z : m_mapEdge)
            if (z.second.IsValid() && z.second.GetEdge() == pzEdge)
                setId.insert(z.first);
        if (setId.empty())
            return;
        std::vector<AX_ELEMENT*> v;
        for (int32_t iId : setId) {
            AX_ELEMENT* pzFace = st_FaceOfId(iId);
            if (pzFace != nullptr)
                v.push_back(pzFace);
        }
        *papzFace = st_NewArray(v);
        *pnFace = static_cast<int>(v.size());
    });
}

// The added edges stay in the container afterwards. A face that fails to retrim or divide is
// warned about and missing from the result, while the others are still processed.
void KtpTrimmingEdgeContainer::TrimFacesByAddedData(std::vector<AX_ELEMENT*>* pvzResultFace)
{
    const char* const acName = "KtpTrimmingEdgeContainer::TrimFacesByAddedData";
    ST_GUARD(acName, [&] {
        // The list of faces is taken before the first change, since retrimming and dividing create
        // and delete faces on the way.
        st_Array zTrimmed;
        GetAllTrimmedFace(&zTrimmed.n, &zTrimmed.p);
        std::vector<AX_ELEMENT*> vzResult;
        vzResult.reserve(static_cast<size_t>(zTrimmed.n));
        for (int i = 0; i < zTrimmed.n; ++i) {
            AX_ELEMENT* pzFace = zTrimmed.p[i];
            std::vector<KtpDirectedEdge> vzEdge;
            GetEdgesForFace(pzFace, &vzEdge);
            int rc = ax_RetrimFaceByEdgeData(pzFace, vzEdge);
            if (rc != 0) {
                ax_Warn(acName, rc, "ax_RetrimFaceByEdgeData");
                continue;
            }
            st_Array zNew;
            rc = ax_DivideFaceByLoops(pzFace, &zNew.n, &zNew.p);
            if (rc != 0) {
                ax_Warn(acName, rc, "ax_DivideFaceByLoops");
                continue;
            }
            // With a null array the range is empty, whatever count came back.
            const std::vector<AX_ELEMENT*> vNew(zNew.p, zNew.p + (zNew.p != nullptr ? zNew.n : 0));
            // The original goes only when the pieces have replaced it. If face F yields F and G it
            // stays as one of them; if it yields G and H it is deleted; if nothing comes back it
            // is left alone and adds nothing to the result.
            if (!vNew.empty() && std::find(vNew.begin(), vNew.end(), pzFace) == vNew.end()) {
                rc = ax_delfac(1, pzFace);
                if (rc != 0)
                    ax_Warn(acName, rc, "ax_delfac");
            }
            // A linear search drops repeats while keeping the order in which the faces were
            // produced.
            for (AX_ELEMENT* pz : vNew)
                if (std::find(vzResult.begin(), vzResult.end(), pz) == vzResult.end())
                    vzResult.push_back(pz);
        }
        // The caller's earlier contents are discarded, not added to.
        if (pvzResultFace != nullptr)
            pvzResultFace->swap(vzResult);
    });
}

// Deleting the other faces and edges in the caller's body would lose the
// model for a look at one face: the same reduction is made on a whole-body
// copy, which keeps the element ids, so the face and its directed edges
// are found there by id. The copy alone is written, and goes; the edge
// list names the caller's edges.
void KtpTrimmingEdgeContainer::DumpFace(AX_ELEMENT* pzFace, const char* acDirectory) const
{
    ST_GUARD("KtpTrimmingEdgeContainer::DumpFace", [&] {
        if (!(pzFace != 0))
            throw KxuRuntimeError("pzFace != 0", ST_FILE, __LINE__);
        std::vector<KtpDirectedEdge> vzEdge;
        GetEdgesForFace(pzFace, &vzEdge);
        const int32_t iFaceId = st_IdOf(pzFace);
        // The ids are read while the handles still refer to the original body; they are what
        // identifies the same edges in the copy.
        std::set<int32_t> setEdgeId;
        for (const KtpDirectedEdge& z : vzEdge)
            setEdgeId.insert(st_IdOf(z.GetEdge()));
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        {
            // The current body comes back after the copy went.
            const KelKeepCurrentBody zCurrent;
            // Declared after zCurrent and so destroyed before it, which removes the copy while it
            // is still current and restores the former body last.
            st_ScratchBody zCopy;
            if (ax_CopyWholeBody(pzBody, nullptr, 1, &zCopy.p) != 0 || zCopy.p == nullptr)
                AX_RAISE("ax_CopyWholeBody");
            // The reduction expects the copy to be current, so this comes before it.
            if (ax_SetCurrentBody(zCopy.p) != 0)
                AX_RAISE("ax_SetCurrentBody");
            st_ReduceCopy(zCopy.p, iFaceId, setEdgeId);
            if (ax_WriteBodyDataToQOX(zCopy.p, st_PathIn(acDirectory, ST_DUMP_FACE_FILE).c_str(), 1) != 0)
                AX_RAISE("ax_WriteBodyDataToQOX");
        }
        // Runs after the block has removed the copy, using the caller's own edges. A raise above
        // means that the edge list is not written.
        st_PrintEdgesTo(KtpEdgeSequence(vzEdge), st_PathIn(acDirectory, ST_DUMP_EDGES_FILE));
    });
}

} // namespace vuq
