/*
 * Reads, builds and deletes SEdges, which are stored as attributes with a type code, an SGeometry,
 * an STVertex at each end and four trim-curve lists. The type code decides which geometry is
 * allowed: sharp goes with edges or 3D curves, fillet and chamfer with faces, and the accessors
 * check this before they touch the data. The geometry updates all run through st_Rebuild, which
 * also rewrites the trim lists so that they match the new geometry. Helpers raise on failure, so
 * they must be called inside the guard that each exported function opens. An SEdge needs its type
 * set before geometry can be put on it.
 */
#include "vuq_sbrep/ax_HandleSEdge.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSTVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SbrepRebuild.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_record.h"

#include <string>
#include <vector>

using Util = vuq::KsbSbrepAccessorUtil;

namespace {

const char* const ST_INVALID_SEDGE_TYPE = "invalid s-edge type";
const char* const ST_INVALID_SGEOMETRY_TYPE = "invalid s-geometry type for s-edge";

// The key of trim-curve list i (AX_SEDGE_SIDE_TRIM_0 ...).
std::string st_TrimKey(int iList)
{
    // The four lists live under two array keys, sides first and terminals after them. The
    // remainder picks the element: list 3 is a terminal list with 3 % 2 = 1, so element 1 of the
    // terminal key.
    const char* acList = iList < AX_SEDGE_TERM_TRIM_0 ? AX_SBREP_KEY_SIDE_TRIM_CRV : AX_SBREP_KEY_TERM_TRIM_CRV;
    return mox::KxmPropertyKey(acList).GetArrayElementKey(static_cast<uint64_t>(iList % 2)).GetText();
}

// An integer field of the SEdge; -1 when not stored.
int st_ReadCode(AX_ELEMENT* pzSEdge, const char* acKey)
{
    int iValue = -1;
    const int iRc = q3_GetElementIntegerProperty(Util::GetQox3Attribute(pzSEdge, AX_SEDGE), acKey, &iValue);
    // Only a missing value is turned into -1; other nonzero codes are failures and go on to the
    // check below.
    if (iRc == -1)
        return -1;
    AX_SBREP_CALL("q3_GetElementIntegerProperty", iRc);
    return iValue;
}

void st_WriteCode(AX_ELEMENT* pzSEdge, const char* acKey, int iValue)
{
    AX_SBREP_CALL("q3_SetElementIntegerProperty",
                  q3_SetElementIntegerProperty(Util::GetQox3Attribute(pzSEdge, AX_SEDGE), mox::KXM_PROPTYPE_INTEGER,
                                               acKey, iValue));
}

// Gate for the edge and 3D-curve accessors. An SEdge whose type was never stored reads as -1 and
// is refused as well.
void st_VerifySEdgeTypeForEdge(AX_ELEMENT* pzSEdge)
{
    if (st_ReadCode(pzSEdge, AX_SBREP_KEY_TYPE) != AX_SEDGE_TYPE_SHARP)
        AX_RAISE(ST_INVALID_SEDGE_TYPE);
}

// Gate for the face accessors: fillets and chamfers are the two types whose geometry is a set of
// faces.
void st_VerifySEdgeTypeForFace(AX_ELEMENT* pzSEdge)
{
    const int eType = st_ReadCode(pzSEdge, AX_SBREP_KEY_TYPE);
    if (eType != AX_SEDGE_TYPE_FILLET && eType != AX_SEDGE_TYPE_CHAMFER)
        AX_RAISE(ST_INVALID_SEDGE_TYPE);
}

// The SEdge's SGeometry, null for none; one of another type raises.
AX_ELEMENT* st_SGeometryOfType(AX_ELEMENT* pzSEdge, int eType)
{
    AX_ELEMENT* pzGeom = Util::GetSbrepChild(pzSEdge, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
    // The type is verified only when there is an SGeometry, so callers can treat null as "nothing
    // stored yet" and a mismatch as an error.
    if (pzGeom != nullptr)
        Util::VerifySGeometryType(pzGeom, eType);
    return pzGeom;
}

// The parameter where the edge's traversal starts (bStart) or ends.
double st_GetEdgeTerminalParam(AX_ELEMENT* pzEdge, int eDir, bool bStart)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    double dParam = 0.0;
    // The two flags are compared with each other: start of an edge run along its curve, or end of
    // one run against it, is the curve's start parameter. The other two combinations take the
    // curve's end parameter.
    if ((eDir == AX_SBREP_DIR_ALONG) == bStart)
        AX_SBREP_CALL("ac_GetNbcStartParam", ac_GetNbcStartParam(pzCurve, &dParam));
    else
        AX_SBREP_CALL("ac_GetNbcEndParam", ac_GetNbcEndParam(pzCurve, &dParam));
    return dParam;
}

// A trim-curve list given to a rebuild: its count, its array and its
// uv-curves are checked before anything changes.
void st_CheckTrimList(int nCurve, const AX_SBREP_TRIM_CURVE* azCurve)
{
    // A count of 0 is valid and may come with a null array; a negative count is not.
    KXU_CHECK(nCurve >= 0);
    if (nCurve > 0)
        KXU_CHECK(azCurve != 0);
    for (int i = 0; i < nCurve; ++i) {
        // A record may lack its uv-curve, so null is skipped and not treated as a wrong type.
        if (azCurve[i].pzUvc == nullptr)
            continue;
        char cType = 0;
        AX_SBREP_CALL("ax_GetElementType", ax_GetElementType(azCurve[i].pzUvc, &cType));
        // Plain char may be signed, and a type code above 127 would then compare as negative; the
        // cast keeps the comparison on the unsigned value.
        if (static_cast<unsigned char>(cType) != AX_TYPE_UVCRV)
            AX_RAISE("invalid trimming uv-curve");
    }
}

// Needed whenever the geometry stops being a set of faces, or the SEdge would keep trim curves of
// faces it no longer has.
void st_EmptyTrimLists(AX_ELEMENT* pzSEdge)
{
    for (int i = 0; i < AX_SEDGE_TRIM_LISTS; ++i)
        Util::UpdateSbrepChildTrimCurve(pzSEdge, st_TrimKey(i).c_str(), 0, nullptr);
}

// A trim-curve list read for a caller; the curves and the block are freed
// unless handed out.
class st_TrimList {
public:
    st_TrimList() = default;
    // Not copyable, since two owners would free the same curves and block.
    st_TrimList(const st_TrimList&) = delete;
    st_TrimList& operator=(const st_TrimList&) = delete;
    ~st_TrimList()
    {
        // The test on m_p matters: after a hand-out the pointer is null while m_n still holds the
        // count, and the loop must not run.
        for (int i = 0; m_p != nullptr && i < m_n; ++i)
            nwFreNbs(&m_p[i].pzCurve);
        void* pv = m_p;
        ax_free(&pv);
    }
    void Read(AX_ELEMENT* pzSEdge, int iList) { Util::GetSbrepChildTrimCurve(pzSEdge, st_TrimKey(iList).c_str(), &m_n, &m_p); }
    int Size() const { return m_n; }
    const AX_SBREP_TRIM_CURVE& operator[](int i) const { return m_p[i]; }
    void HandOut(int* pn, AX_SBREP_TRIM_CURVE** paz)
    {
        *pn = m_n;
        // A caller may ask for the count alone. The block then stays here and the destructor frees
        // it with its curves.
        if (paz != nullptr) {
            *paz = m_p;
            // From here the caller owns the block and the 3D curves in it, so the destructor must
            // find nothing.
            m_p = nullptr;
        }
    }

private:
    int m_n = 0;
    AX_SBREP_TRIM_CURVE* m_p = nullptr;
};

// The face outputs of the two face readers: read when the count address is
// given and there is an SGeometry; handed out only at the end.
struct st_FaceRead {
    bool bRead = false;
    int n = 0;
    st_SbrepBlock<AX_ELEMENT*> zFace;
    st_SbrepBlock<int> zDir;

    void Read(AX_ELEMENT* pzSEdge, int* pnFace, bool bFaces, bool bDirs)
    {
        // A null count address means the caller does not want the faces at all, even if it passed
        // the array addresses.
        if (pnFace == nullptr)
            return;
        AX_ELEMENT* pzGeom = st_SGeometryOfType(pzSEdge, AX_SGEOM_TYPE_FACE);
        if (pzGeom == nullptr)
            return;
        // Only the arrays that were asked for are requested. They stay owned by the blocks, so an
        // exception in a later read frees them.
        AX_SBREP_CALL("ax_GetSGeometryAllFace", ax_GetSGeometryAllFace(pzGeom, &n, bFaces ? zFace.Out() : nullptr,
                                                                       bDirs ? zDir.Out() : nullptr));
        // Set last, so that HandOut writes nothing when there was no SGeometry. The caller's count
        // then keeps its old value, so it should be set to 0 before the call.
        bRead = true;
    }
    void HandOut(int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir)
    {
        if (!bRead)
            return;
        *pnFace = n;
        if (papzFace != nullptr)
            *papzFace = zFace.Detach();
        if (paeFaceDir != nullptr)
            *paeFaceDir = zDir.Detach();
    }
};

// Common path of the geometry updates. fnFill puts the content into the SGeometry it is given, and
// fnBeforeLink does the work on the SEdge itself, here the trim lists. Failures come out as
// exceptions, so the returned code is OK whenever the function returns.
template <class Fill, class BeforeLink>
int st_Rebuild(const char* acName, AX_ELEMENT* pzSEdge, int eGeomType, Fill&& fnFill, BeforeLink&& fnBeforeLink)
{
    st_RebuildSGeometry(acName, AX_SEDGE, pzSEdge, eGeomType, fnFill, [&] {
        fnBeforeLink();
    });
    return AX_SBREP_RC_OK;
}

// Puts an SVertex at one end of the SEdge, the end being chosen by acKey. The SEdge does not refer
// to the SVertex directly but through an STVertex, which is reused if the end has one and created
// otherwise.
int st_SetSEdgeSVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSVertex, const char* acKey)
{
    AX_ELEMENT* pzBody = Util::GetSbrepBody(pzSEdge, AX_SEDGE);
    // Both must belong to the same body, as the STVertex created below is made on the body of the
    // SEdge.
    KXU_CHECK(pzBody == Util::GetSbrepBody( pzSVertex, AX_SVERTEX ));
    AX_ELEMENT* pzSTVertex = Util::GetSbrepChild(pzSEdge, acKey, AX_STVERTEX);
    if (pzSTVertex != nullptr) {
        // Only the SVertex behind the existing STVertex is exchanged; the SEdge keeps the same
        // STVertex.
        Util::SetSbrepChild(AX_STVERTEX, pzSTVertex, AX_SBREP_KEY_SVERTEX, AX_SVERTEX, pzSVertex);
        return AX_SBREP_RC_OK;
    }
    AX_ELEMENT* pzNew = Util::CreateSbrepSkeleton(pzBody, AX_STVERTEX);
    // The SVertex is set first and the STVertex is hung on the SEdge second, so the SEdge never
    // refers to an STVertex without an SVertex. If either step fails, the new STVertex is deleted
    // again.
    try {
        Util::SetSbrepChild(AX_STVERTEX, pzNew, AX_SBREP_KEY_SVERTEX, AX_SVERTEX, pzSVertex);
        Util::SetSbrepChild(AX_SEDGE, pzSEdge, acKey, AX_STVERTEX, pzNew);
    } catch (...) {
        // A failed deletion is only reported, so that the caller sees the exception that started
        // the cleanup.
        if (ax_delatr(&pzNew) != 0)
            ax_ErrorClear("st_SetSEdgeSVertex", AX_SBREP_RC_FAILED, "ax_delatr", __FILE__, __LINE__);
        throw;
    }
    return AX_SBREP_RC_OK;
}

// The records of a uv-curve array: no 3D curves.
std::vector<AX_SBREP_TRIM_CURVE> st_CopyUvc2CrvArray(int nUvc, AX_ELEMENT* const* apzUvc)
{
    std::vector<AX_SBREP_TRIM_CURVE> vz;
    // A count of 0 gives an empty vector and allows a null array. A negative count also ends up
    // empty, so it reaches the rebuild as 0.
    if (nUvc > 0)
        KXU_CHECK(apzUvc != 0);
    for (int i = 0; i < nUvc; ++i)
        vz.push_back(AX_SBREP_TRIM_CURVE{apzUvc[i], nullptr});
    return vz;
}

} // namespace

// Creates the bare attribute and lets ax_InitializeSEdge give it its type. The output is written
// only after both steps worked, so a failure leaves the caller's pointer as it was.
int ax_CreateEmptySEdge(AX_ELEMENT* pzBody, int eType, AX_ELEMENT** ppzSEdge)
{
    return AX_SBREP_GUARD("ax_CreateEmptySEdge", [&] {
        KXU_CHECK(ppzSEdge != 0);
        AX_ELEMENT* pzNew = Util::CreateSbrepSkeleton(pzBody, AX_SEDGE);
        if (ax_InitializeSEdge(pzNew, eType) != 0) {
            // An SEdge without its type is of no use to anyone.
            if (ax_delatr(&pzNew) != 0)
                ax_ErrorClear("ax_CreateEmptySEdge", AX_SBREP_RC_FAILED, "ax_delatr", __FILE__, __LINE__);
            AX_RAISE("ax_InitializeSEdge");
        }
        *ppzSEdge = pzNew;
        return AX_SBREP_RC_OK;
    });
}

// Brings an SEdge back to an empty state of the given type; it serves new SEdges and ones that
// already have geometry. The STVertices at the ends and the convexity code are not reset here.
int ax_InitializeSEdge(AX_ELEMENT* pzSEdge, int eType)
{
    return AX_SBREP_GUARD("ax_InitializeSEdge", [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        AX_ELEMENT* pzGeom = Util::GetSbrepChild(pzSEdge, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        // The old geometry and trim lists go before the new type is written. Faces left under a
        // sharp type, for instance, would make ax_GetSEdgeAllEdge raise.
        AX_SBREP_CALL("ax_DeleteSGeometry", ax_DeleteSGeometry(&pzGeom));
        st_EmptyTrimLists(pzSEdge);
        st_WriteCode(pzSEdge, AX_SBREP_KEY_TYPE, eType);
        return AX_SBREP_RC_OK;
    });
}

// An SEdge without a stored type is not an error: the call succeeds and gives -1.
int ax_GetSEdgeType(AX_ELEMENT* pzSEdge, int* peType)
{
    return AX_SBREP_GUARD("ax_GetSEdgeType", [&] {
        KXU_CHECK(peType != 0);
        *peType = st_ReadCode(pzSEdge, AX_SBREP_KEY_TYPE);
        return AX_SBREP_RC_OK;
    });
}

// Gives -1 until ax_SetSEdgeConvexityType has stored a code, because initialization does not write
// one. The value is what was stored, not something worked out from the geometry.
int ax_GetSEdgeConvexityType(AX_ELEMENT* pzSEdge, int* peType)
{
    return AX_SBREP_GUARD("ax_GetSEdgeConvexityType", [&] {
        KXU_CHECK(peType != 0);
        *peType = st_ReadCode(pzSEdge, AX_SBREP_KEY_CONVEXITY);
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSEdgeConvexityType(AX_ELEMENT* pzSEdge, int eType)
{
    return AX_SBREP_GUARD("ax_SetSEdgeConvexityType", [&] {
        st_WriteCode(pzSEdge, AX_SBREP_KEY_CONVEXITY, eType);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSEdgeBody(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzBody)
{
    return AX_SBREP_GUARD("ax_GetSEdgeBody", [&] {
        KXU_CHECK(ppzBody != 0);
        *ppzBody = Util::GetSbrepBody(pzSEdge, AX_SEDGE);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetBodyAllSEdge(AX_ELEMENT* pzOwner, int* pnSEdge, AX_ELEMENT*** papzSEdge)
{
    // The code of the attribute query is returned as it is and not raised, unlike in most
    // functions here.
    return AX_SBREP_GUARD("ax_GetBodyAllSEdge",
                          [&] { return ax_GetAllAttributeTypeOwner(pzOwner, AX_SEDGE, pnSEdge, papzSEdge); });
}

int ax_GetElementAllSEdge(AX_ELEMENT* pzElement, int* pnSEdge, AX_ELEMENT*** papzSEdge)
{
    return AX_SBREP_GUARD("ax_GetElementAllSEdge", [&] {
        KXU_CHECK(pzElement != 0);
        Util::GetElementAllSbrep(pzElement, AX_SEDGE, pnSEdge, papzSEdge);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSEdgeAllSTEdge(AX_ELEMENT* pzSEdge, int* pnSTEdge, AX_ELEMENT*** papzSTEdge)
{
    return AX_SBREP_GUARD("ax_GetSEdgeAllSTEdge", [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        // The reference is stored on the STEdge, so the STEdges are found by searching for parents
        // that point to this SEdge.
        Util::GetSbrepAllParent(pzSEdge, AX_SBREP_KEY_SEDGE, AX_STEDGE, pnSTEdge, papzSTEdge);
        return AX_SBREP_RC_OK;
    });
}

// Deletes the SEdge together with what depends on it: the STVertices at its ends, the STEdges that
// use it and, unless kept, its SGeometry. The other keep flags are handed on to the STVertex and
// STEdge deletions. Failures up to the deletion of the SEdge itself are raised, and those after it
// are only reported.
int ax_DeleteSEdge(int fKeepSLoop, int fKeepSFace, int fKeepSVertex, int fKeepSGeometry, AX_ELEMENT** ppzSEdge)
{
    static const char* const acName = "ax_DeleteSEdge";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(ppzSEdge != 0);
        // Nothing to delete counts as success, so a caller may repeat the call with the pointer
        // that was set to null.
        if (*ppzSEdge == nullptr)
            return AX_SBREP_RC_OK;
        AX_ELEMENT* pzSEdge = *ppzSEdge;
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        if (fKeepSGeometry == 0)
            Util::DeleteSbrepChildSGeometry(pzSEdge);
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        // The STEdges and both STVertices must be looked up while the SEdge still exists, since
        // the links that lead to them involve the SEdge itself.
        Util::GetSbrepAllParent(pzSEdge, AX_SBREP_KEY_SEDGE, AX_STEDGE, zSTEdge.Count(), zSTEdge.Out());
        AX_ELEMENT* pzStart = Util::GetSbrepChild(pzSEdge, AX_SBREP_KEY_STVERTEX_START, AX_STVERTEX);
        AX_ELEMENT* pzEnd = Util::GetSbrepChild(pzSEdge, AX_SBREP_KEY_STVERTEX_END, AX_STVERTEX);
        AX_SBREP_CALL("ax_DeleteSTVertex", ax_DeleteSTVertex(fKeepSVertex, &pzStart));
        AX_SBREP_CALL("ax_DeleteSTVertex", ax_DeleteSTVertex(fKeepSVertex, &pzEnd));
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSEdge));
        *ppzSEdge = nullptr;
        // The STEdges go after the SEdge, from the list collected above.
        for (int i = 0; i < zSTEdge.Size(); ++i) {
            AX_ELEMENT* pzSTEdge = zSTEdge[i];
            const int iRc = ax_DeleteSTEdge(fKeepSLoop, fKeepSFace, 1, 1, &pzSTEdge);
            // The SEdge is already gone, so there is no way back: a failure is reported, the loop
            // goes on with the remaining STEdges and the function still returns OK.
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "ax_DeleteSTEdge", __FILE__, __LINE__);
        }
        return AX_SBREP_RC_OK;
    });
}

// ---- Ends ----

int ax_GetSEdgeStartSTVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzSTVertex)
{
    return AX_SBREP_GUARD("ax_GetSEdgeStartSTVertex", [&] {
        KXU_CHECK(ppzSTVertex != 0);
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        *ppzSTVertex = Util::GetSbrepChild(pzSEdge, AX_SBREP_KEY_STVERTEX_START, AX_STVERTEX);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSEdgeEndSTVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzSTVertex)
{
    return AX_SBREP_GUARD("ax_GetSEdgeEndSTVertex", [&] {
        KXU_CHECK(ppzSTVertex != 0);
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        *ppzSTVertex = Util::GetSbrepChild(pzSEdge, AX_SBREP_KEY_STVERTEX_END, AX_STVERTEX);
        return AX_SBREP_RC_OK;
    });
}

// Follows each end through its STVertex to the SVertex. Either output may be null if that end is
// not wanted, and an end without an STVertex gives null.
int ax_GetSEdgeSVertices(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    return AX_SBREP_GUARD("ax_GetSEdgeSVertices", [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        auto SVertexAt = [&](const char* acKey) -> AX_ELEMENT* {
            AX_ELEMENT* pzSTVertex = Util::GetSbrepChild(pzSEdge, acKey, AX_STVERTEX);
            return pzSTVertex != nullptr ? Util::GetSbrepChild(pzSTVertex, AX_SBREP_KEY_SVERTEX, AX_SVERTEX) : nullptr;
        };
        // Both ends are read before either output is written, so a failure at the second end does
        // not leave the first one changed.
        AX_ELEMENT* pzStart = ppzStart != nullptr ? SVertexAt(AX_SBREP_KEY_STVERTEX_START) : nullptr;
        AX_ELEMENT* pzEnd = ppzEnd != nullptr ? SVertexAt(AX_SBREP_KEY_STVERTEX_END) : nullptr;
        if (ppzStart != nullptr)
            *ppzStart = pzStart;
        if (ppzEnd != nullptr)
            *ppzEnd = pzEnd;
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSEdgeStartSVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSVertex)
{
    return AX_SBREP_GUARD("ax_SetSEdgeStartSVertex",
                          [&] { return st_SetSEdgeSVertex(pzSEdge, pzSVertex, AX_SBREP_KEY_STVERTEX_START); });
}

int ax_SetSEdgeEndSVertex(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSVertex)
{
    return AX_SBREP_GUARD("ax_SetSEdgeEndSVertex",
                          [&] { return st_SetSEdgeSVertex(pzSEdge, pzSVertex, AX_SBREP_KEY_STVERTEX_END); });
}

// ---- Geometry ----

int ax_GetSEdgeSGeometry(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzSGeometry)
{
    return AX_SBREP_GUARD("ax_GetSEdgeSGeometry", [&] {
        KXU_CHECK(ppzSGeometry != 0);
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        *ppzSGeometry = Util::GetSbrepChild(pzSEdge, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSEdgeGeometryType(AX_ELEMENT* pzSEdge, int* peType)
{
    return AX_SBREP_GUARD("ax_GetSEdgeGeometryType", [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        KXU_CHECK(peType != 0);
        AX_ELEMENT* pzGeom = Util::GetSbrepChild(pzSEdge, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        // Also the answer for an SEdge without an SGeometry, so NONE does not tell a missing
        // SGeometry from an untyped one.
        int eType = AX_SGEOM_TYPE_NONE;
        if (pzGeom != nullptr)
            AX_SBREP_CALL("ax_GetSGeometryType", ax_GetSGeometryType(pzGeom, &eType));
        *peType = eType;
        return AX_SBREP_RC_OK;
    });
}

// Links an existing SGeometry after checking that it belongs to the same body and suits the type
// of the SEdge. The trim lists are not rewritten here, unlike in the update functions.
int ax_SetSEdgeSGeometry(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzSGeometry)
{
    return AX_SBREP_GUARD("ax_SetSEdgeSGeometry", [&] {
        AX_ELEMENT* pzBody = Util::GetSbrepBody(pzSEdge, AX_SEDGE);
        KXU_CHECK(pzBody == Util::GetSbrepBody( pzSGeometry, AX_SGEOMETRY ));
        int eGeomType = 0;
        AX_SBREP_CALL("ax_GetSGeometryType", ax_GetSGeometryType(pzSGeometry, &eGeomType));
        switch (eGeomType) {
        case AX_SGEOM_TYPE_EDGE:
        case AX_SGEOM_TYPE_3DCURVE:
            st_VerifySEdgeTypeForEdge(pzSEdge);
            break;
        case AX_SGEOM_TYPE_FACE:
            st_VerifySEdgeTypeForFace(pzSEdge);
            break;
        // An SGeometry without content suits every SEdge type.
        case AX_SGEOM_TYPE_NONE:
            break;
        default:
            // A degenerated SGeometry ends here too; ax_UpdateSEdgeDegenerated is the function
            // that puts one on an SEdge.
            AX_RAISE(ST_INVALID_SGEOMETRY_TYPE);
        }
        Util::SetSbrepChild(AX_SEDGE, pzSEdge, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzSGeometry);
        return AX_SBREP_RC_OK;
    });
}

// Needs a sharp SEdge whose SGeometry, if any, holds edges. The count address is mandatory, and
// the other outputs are handed on as given.
int ax_GetSEdgeAllEdge(AX_ELEMENT* pzSEdge, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir,
                       double* pdStartParam, double* pdEndParam)
{
    return AX_SBREP_GUARD("ax_GetSEdgeAllEdge", [&] {
        KXU_CHECK(pnEdge != 0);
        st_VerifySEdgeTypeForEdge(pzSEdge);
        // Without an SGeometry the call still returns OK and writes none of the outputs, so a
        // caller should set its count to 0 beforehand.
        if (AX_ELEMENT* pzGeom = st_SGeometryOfType(pzSEdge, AX_SGEOM_TYPE_EDGE))
            AX_SBREP_CALL("ax_GetSGeometryAllEdge",
                          ax_GetSGeometryAllEdge(pzGeom, pnEdge, papzEdge, paeEdgeDir, pdStartParam, pdEndParam));
        return AX_SBREP_RC_OK;
    });
}

// The counterpart of ax_GetSEdgeAllEdge for free 3D curves, with the same rule: no SGeometry means
// OK with the outputs untouched.
int ax_GetSEdgeAll3DCurve(AX_ELEMENT* pzSEdge, int* pnNbc, NW_CURVE*** papzNbc, int** paeNbcDir)
{
    return AX_SBREP_GUARD("ax_GetSEdgeAll3DCurve", [&] {
        KXU_CHECK(pnNbc != 0);
        st_VerifySEdgeTypeForEdge(pzSEdge);
        if (AX_ELEMENT* pzGeom = st_SGeometryOfType(pzSEdge, AX_SGEOM_TYPE_3DCURVE))
            AX_SBREP_CALL("ax_GetSGeometryAll3DCurve", ax_GetSGeometryAll3DCurve(pzGeom, pnNbc, papzNbc, paeNbcDir));
        return AX_SBREP_RC_OK;
    });
}

// Reads the faces and up to four trim lists of a fillet or chamfer. Each group is read only if its
// count address is given. All results are held in local owners until the last read has worked, so
// a failure neither leaks nor leaves the caller with half of the outputs.
int ax_GetSEdgeAllFace(AX_ELEMENT* pzSEdge, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir, int* pnSide0,
                       AX_SBREP_TRIM_CURVE** pazSide0, int* pnSide1, AX_SBREP_TRIM_CURVE** pazSide1, int* pnTerm0,
                       AX_SBREP_TRIM_CURVE** pazTerm0, int* pnTerm1, AX_SBREP_TRIM_CURVE** pazTerm1)
{
    return AX_SBREP_GUARD("ax_GetSEdgeAllFace", [&] {
        st_VerifySEdgeTypeForFace(pzSEdge);
        st_FaceRead zFaces;
        zFaces.Read(pzSEdge, pnFace, papzFace != nullptr, paeFaceDir != nullptr);
        // The order side 0, side 1, terminal 0, terminal 1 must match the list numbers that
        // st_TrimKey expects, because the array index is passed to it as the list number.
        int* const apnCount[AX_SEDGE_TRIM_LISTS] = {pnSide0, pnSide1, pnTerm0, pnTerm1};
        AX_SBREP_TRIM_CURVE** const apazOut[AX_SEDGE_TRIM_LISTS] = {pazSide0, pazSide1, pazTerm0, pazTerm1};
        st_TrimList azList[AX_SEDGE_TRIM_LISTS];
        for (int i = 0; i < AX_SEDGE_TRIM_LISTS; ++i)
            if (apnCount[i] != nullptr)
                azList[i].Read(pzSEdge, i);
        // Everything is read: hand out.
        zFaces.HandOut(pnFace, papzFace, paeFaceDir);
        for (int i = 0; i < AX_SEDGE_TRIM_LISTS; ++i)
            if (apnCount[i] != nullptr)
                azList[i].HandOut(apnCount[i], apazOut[i]);
        return AX_SBREP_RC_OK;
    });
}

// Like ax_GetSEdgeAllFace, but gives only the uv-curves of the trim lists. Here a list that is
// asked for needs its array address as well as its count; this is checked before anything is read.
int ax_GetSEdgeAllFaceWithTrimmingUvc(AX_ELEMENT* pzSEdge, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir,
                                      int* pnSide0, AX_ELEMENT*** papzSide0, int* pnSide1, AX_ELEMENT*** papzSide1,
                                      int* pnTerm0, AX_ELEMENT*** papzTerm0, int* pnTerm1, AX_ELEMENT*** papzTerm1)
{
    return AX_SBREP_GUARD("ax_GetSEdgeAllFaceWithTrimmingUvc", [&] {
        int* const apnCount[AX_SEDGE_TRIM_LISTS] = {pnSide0, pnSide1, pnTerm0, pnTerm1};
        AX_ELEMENT*** const apapzOut[AX_SEDGE_TRIM_LISTS] = {papzSide0, papzSide1, papzTerm0, papzTerm1};
        for (int i = 0; i < AX_SEDGE_TRIM_LISTS; ++i)
            if (apnCount[i] != nullptr)
                KXU_CHECK(apapzOut[i] != 0);
        st_VerifySEdgeTypeForFace(pzSEdge);
        st_FaceRead zFaces;
        zFaces.Read(pzSEdge, pnFace, papzFace != nullptr, paeFaceDir != nullptr);
        st_SbrepBlock<AX_ELEMENT*> azUvc[AX_SEDGE_TRIM_LISTS];
        int anCount[AX_SEDGE_TRIM_LISTS] = {};
        for (int i = 0; i < AX_SEDGE_TRIM_LISTS; ++i) {
            if (apnCount[i] == nullptr)
                continue;
            // Lives for one pass only: its destructor frees the list and the 3D curves in it once
            // the uv-curve pointers have been copied out.
            st_TrimList zList;
            zList.Read(pzSEdge, i);
            anCount[i] = zList.Size();
            std::vector<AX_ELEMENT*> vpzUvc;
            // Null uv-curves are copied too, so that position j still stands for record j of the
            // stored list.
            for (int j = 0; j < zList.Size(); ++j)
                vpzUvc.push_back(zList[j].pzUvc);
            azUvc[i].Assign(vpzUvc);
        }
        zFaces.HandOut(pnFace, papzFace, paeFaceDir);
        for (int i = 0; i < AX_SEDGE_TRIM_LISTS; ++i) {
            if (apnCount[i] == nullptr)
                continue;
            *apnCount[i] = anCount[i];
            // For an empty list only the count is written and the array pointer keeps its old
            // value, so the count must be looked at first.
            if (anCount[i] > 0)
                *apapzOut[i] = azUvc[i].Detach();
        }
        return AX_SBREP_RC_OK;
    });
}

// Derives the two end parameters from the outer edges of the chain and leaves the rebuild to
// ax_UpdateSEdgeBrepByEdgeWithParam. For two edges, the first along its curve and the second
// against it, dStart is the start parameter of the first curve and dEnd the start parameter of the
// second. With one edge both come from the same curve.
int ax_UpdateSEdgeBrepByEdge(AX_ELEMENT* pzSEdge, int nEdge, AX_ELEMENT* const* apzEdge, const int* aeEdgeDir)
{
    return AX_SBREP_GUARD("ax_UpdateSEdgeBrepByEdge", [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        st_VerifySEdgeTypeForEdge(pzSEdge);
        // A chain without edges has no ends to take its parameters from.
        KXU_CHECK(nEdge > 0);
        KXU_CHECK(apzEdge != 0);
        KXU_CHECK(aeEdgeDir != 0);
        AX_ELEMENT* pzEdge = apzEdge[0];
        KXU_CHECK(pzEdge != 0);
        const double dStart = st_GetEdgeTerminalParam(pzEdge, aeEdgeDir[0], true);
        pzEdge = apzEdge[nEdge - 1];
        KXU_CHECK(pzEdge != 0);
        const double dEnd = st_GetEdgeTerminalParam(pzEdge, aeEdgeDir[nEdge - 1], false);
        AX_SBREP_CALL("ax_UpdateSEdgeBrepByEdgeWithParam",
                      ax_UpdateSEdgeBrepByEdgeWithParam(pzSEdge, nEdge, apzEdge, aeEdgeDir, dStart, dEnd));
        return AX_SBREP_RC_OK;
    });
}

// Replaces the geometry by a chain of edges between two given parameters. The trim lists are
// emptied in the same rebuild, as a sharp SEdge has no faces to trim.
int ax_UpdateSEdgeBrepByEdgeWithParam(AX_ELEMENT* pzSEdge, int nEdge, AX_ELEMENT* const* apzEdge,
                                      const int* aeEdgeDir, double dStartParam, double dEndParam)
{
    static const char* const acName = "ax_UpdateSEdgeBrepByEdgeWithParam";
    return AX_SBREP_GUARD(acName, [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        st_VerifySEdgeTypeForEdge(pzSEdge);
        return st_Rebuild(
            acName, pzSEdge, AX_SGEOM_TYPE_EDGE,
            [&](AX_ELEMENT* pzGeom) {
                AX_SBREP_CALL("ax_UpdateSGeometryBrepByEdge",
                              ax_UpdateSGeometryBrepByEdge(pzGeom, nEdge, apzEdge, aeEdgeDir, dStartParam, dEndParam));
            },
            [&] { st_EmptyTrimLists(pzSEdge); });
    });
}

// Same course as the edge version, with 3D curves that need not belong to any edge.
int ax_UpdateSEdgeBrepBy3DCurve(AX_ELEMENT* pzSEdge, int nNbc, const NW_CURVE* const* apzNbc, const int* aeNbcDir)
{
    static const char* const acName = "ax_UpdateSEdgeBrepBy3DCurve";
    return AX_SBREP_GUARD(acName, [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        st_VerifySEdgeTypeForEdge(pzSEdge);
        return st_Rebuild(
            acName, pzSEdge, AX_SGEOM_TYPE_3DCURVE,
            [&](AX_ELEMENT* pzGeom) {
                AX_SBREP_CALL("ax_UpdateSGeometryBrepBy3DCurve",
                              ax_UpdateSGeometryBrepBy3DCurve(pzGeom, nNbc, apzNbc, aeNbcDir));
            },
            [&] { st_EmptyTrimLists(pzSEdge); });
    });
}

// Replaces the geometry by faces and stores all four trim lists with it. A list given with count 0
// is written as empty, so a caller cannot keep an old list by leaving it out.
int ax_UpdateSEdgeBrepByFace(AX_ELEMENT* pzSEdge, int nFace, AX_ELEMENT* const* apzFace, const int* aeFaceDir,
                             int nSide0, const AX_SBREP_TRIM_CURVE* azSide0, int nSide1,
                             const AX_SBREP_TRIM_CURVE* azSide1, int nTerm0, const AX_SBREP_TRIM_CURVE* azTerm0,
                             int nTerm1, const AX_SBREP_TRIM_CURVE* azTerm1)
{
    static const char* const acName = "ax_UpdateSEdgeBrepByFace";
    return AX_SBREP_GUARD(acName, [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        st_VerifySEdgeTypeForFace(pzSEdge);
        const int anCurve[AX_SEDGE_TRIM_LISTS] = {nSide0, nSide1, nTerm0, nTerm1};
        const AX_SBREP_TRIM_CURVE* const aazCurve[AX_SEDGE_TRIM_LISTS] = {azSide0, azSide1, azTerm0, azTerm1};
        // Done before the rebuild starts, so that a bad list in the last position cannot leave the
        // SEdge with new faces and only some of its new trim curves.
        for (int i = 0; i < AX_SEDGE_TRIM_LISTS; ++i)
            st_CheckTrimList(anCurve[i], aazCurve[i]);
        return st_Rebuild(
            acName, pzSEdge, AX_SGEOM_TYPE_FACE,
            [&](AX_ELEMENT* pzGeom) {
                AX_SBREP_CALL("ax_UpdateSGeometryBrepByFace",
                              ax_UpdateSGeometryBrepByFace(pzGeom, nFace, apzFace, aeFaceDir));
            },
            [&] {
                for (int i = 0; i < AX_SEDGE_TRIM_LISTS; ++i)
                    Util::UpdateSbrepChildTrimCurve(pzSEdge, st_TrimKey(i).c_str(), anCurve[i], aazCurve[i]);
            });
    });
}

// Wraps plain uv-curves into trim records with null 3D curves and passes them to
// ax_UpdateSEdgeBrepByFace, which does the checks of the SEdge and of the curve types.
int ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(AX_ELEMENT* pzSEdge, int nFace, AX_ELEMENT* const* apzFace,
                                            const int* aeFaceDir, int nSide0, AX_ELEMENT* const* apzSide0,
                                            int nSide1, AX_ELEMENT* const* apzSide1, int nTerm0,
                                            AX_ELEMENT* const* apzTerm0, int nTerm1, AX_ELEMENT* const* apzTerm1)
{
    return AX_SBREP_GUARD("ax_UpdateSEdgeBrepByFaceWithTrimmingUvc", [&] {
        // The four vectors must outlive the call below, which gets pointers into them. data() of
        // an empty one may be null, which is accepted with a count of 0.
        const std::vector<AX_SBREP_TRIM_CURVE> vzSide0 = st_CopyUvc2CrvArray(nSide0, apzSide0);
        const std::vector<AX_SBREP_TRIM_CURVE> vzSide1 = st_CopyUvc2CrvArray(nSide1, apzSide1);
        const std::vector<AX_SBREP_TRIM_CURVE> vzTerm0 = st_CopyUvc2CrvArray(nTerm0, apzTerm0);
        const std::vector<AX_SBREP_TRIM_CURVE> vzTerm1 = st_CopyUvc2CrvArray(nTerm1, apzTerm1);
        auto Count = [](const std::vector<AX_SBREP_TRIM_CURVE>& v) { return static_cast<int>(v.size()); };
        AX_SBREP_CALL("ax_UpdateSEdgeBrepByFace",
                      ax_UpdateSEdgeBrepByFace(pzSEdge, nFace, apzFace, aeFaceDir, Count(vzSide0), vzSide0.data(),
                                               Count(vzSide1), vzSide1.data(), Count(vzTerm0), vzTerm0.data(),
                                               Count(vzTerm1), vzTerm1.data()));
        return AX_SBREP_RC_OK;
    });
}

// Gives the SEdge a degenerated SGeometry without content and empties its trim lists. The SEdge
// type is neither checked nor changed here.
int ax_UpdateSEdgeDegenerated(AX_ELEMENT* pzSEdge)
{
    static const char* const acName = "ax_UpdateSEdgeDegenerated";
    return AX_SBREP_GUARD(acName, [&] {
        Util::VerifyAttrType(pzSEdge, AX_SEDGE);
        // There is nothing to fill in: the SGeometry type alone says that the SEdge is
        // degenerated.
        return st_Rebuild(acName, pzSEdge, AX_SGEOM_TYPE_DEGENERATED, [](AX_ELEMENT*) {},
                          [&] { st_EmptyTrimLists(pzSEdge); });
    });
}
