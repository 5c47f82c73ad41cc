/*
 * Finds the gap marks a vertex carries, which are attributes of one type, and deletes them or
 * measures them again. The three public methods share a first step: st_CollectGapMarks walks the
 * vertex's attribute uses and returns a finished list, and only then does anything change in the
 * model. Each mark is held as a pair of use and attribute, because the use leads on to the other
 * element of the mark and the attribute is what gets deleted. The measuring path projects the
 * vertex point onto the face's surface, starting from the stored parameters, and swaps the old
 * mark for a new one.
 */
#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"

#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"

#include <cstring>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Codes 1 to 4 come out of the collecting step, so they mean the same in all three public methods.
// Code 4 is also used when the element of a mark's other use cannot be read.
enum : int {
    AX_GAPATTR_NULL = 1,
    AX_GAPATTR_USES = 2,
    AX_GAPATTR_ATTRIBUTE = 3,
    AX_GAPATTR_TYPE = 4,
    AX_GAPATTR_DELETE = 5,
    AX_GAPATTR_DELETE_STALE = 6,
    AX_GAPATTR_SECOND_USE = 11,
    AX_GAPATTR_EXCEPTION = 99,
};

// Codes of the measurement of one mark.
enum : int {
    // None of these codes leaves the file as a return value: ax_UpdateVertexGapAttr tests for 0
    // only and clears the recorded error. They tell the failing step apart in the error record.
    AX_GAPUPD_TOLERANCES = 1,
    AX_GAPUPD_SET_TOLERANCES = 2,
    AX_GAPUPD_SECOND_USE = 11,
    AX_GAPUPD_ELEMENT = 12,
    AX_GAPUPD_NOT_FACE = 14,
    AX_GAPUPD_SURFACE = 15,
    AX_GAPUPD_DATA = 22,
    AX_GAPUPD_POINT = 25,
    AX_GAPUPD_PROJECTION = 31,
    AX_GAPUPD_DELETE = 32,
    AX_GAPUPD_MARK = 41,
};

// The mark's record: gap, u, v as doubles.
enum : int { AX_GAP_RECORD_READ = 88 };

// A gap mark of the vertex and the vertex's use of it.
struct st_GapMark {
    AX_ELEMENT* pzUse;
    AX_ELEMENT* pzAttr;
};

// The element of the mark's other use (the face's).
int st_SecondElement(const char* acName, AX_ELEMENT* pzUse, AX_ELEMENT** ppzElement)
{
    *ppzElement = nullptr;
    // Success with a null element is a valid outcome: it means that the mark has no second use.
    // Callers must test the pointer as well as the return code.
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetNextElement(pzUse, AX_LIST_ATTRIBUTE_RELELEM, &pzNext) != 0)
        return ax_Fail(acName, AX_GAPATTR_SECOND_USE, "ax_GetAtuNextInAttribute");
    // A next use equal to the starting one means the walk has come back round to the vertex's own
    // use, so there is no other element.
    if (pzNext == nullptr || pzNext == pzUse)
        return 0;
    if (ax_GetAtuElement(pzNext, ppzElement) != 0)
        return ax_Fail(acName, AX_GAPATTR_TYPE, "ax_GetAtuElement");
    return 0;
}

// The vertex's gap marks, each once, all read before anything is deleted:
// deleting a mark takes its uses along.
int st_CollectGapMarks(const char* acName, AX_ELEMENT* pzVertex, std::vector<st_GapMark>* pvzMark)
{
    // Refuses an element from which no brep vertex can be had, before its attribute list is asked
    // for.
    if (vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex).IsNull())
        return ax_Fail(acName, AX_GAPATTR_NULL, "NULL pointer");
    st_ElementArray zUses;
    if (ax_GetAllElement(pzVertex, AX_LIST_VERTEX_ATU, zUses.Count(), zUses.Out()) != 0)
        return ax_Fail(acName, AX_GAPATTR_USES, "ax_GetAllElement");
    for (int i = 0; i < zUses.Size(); ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_GetAtuAttribute(zUses[i], &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acName, AX_GAPATTR_ATTRIBUTE, "ax_GetAtuAttribute");
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, AX_GAPATTR_TYPE, "ax_GetAttrType");
        if (iType != AX_ATTR_TYPE_VERTEX_SURF_GAP)
            continue;
        // One attribute can turn up under several uses of the same vertex. Without this check it
        // would be listed twice and then deleted twice.
        bool bSeen = false;
        for (const st_GapMark& z : *pvzMark)
            bSeen = bSeen || z.pzAttr == pzAttr;
        if (!bSeen)
            pvzMark->push_back({zUses[i], pzAttr});
    }
    return 0;
}

// Stops at the first failure; marks deleted before it stay deleted. An empty list gives 0.
int st_DeleteMarks(const char* acName, const std::vector<AX_ELEMENT*>& vpzAttr)
{
    for (AX_ELEMENT* pzAttr : vpzAttr) {
        // ax_delatr takes the address of the pointer, so it is given a local copy and the caller's
        // list stays unchanged.
        AX_ELEMENT* pzDelete = pzAttr;
        if (ax_delatr(&pzDelete) != 0)
            return ax_Fail(acName, AX_GAPATTR_DELETE, "ax_delatr");
    }
    return 0;
}

// Measures one mark again and replaces it; on a failure the mark is left.
int st_UpdateVtxSrfGapAttribute(AX_ELEMENT* pzVertex, const st_GapMark& zMark)
{
    static const char* const acName = "st_UpdateVtxSrfGapAttribute";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(acName, AX_GAPUPD_TOLERANCES, "ax_GetTol");
    // The tolerances are set before the projection, and zSaved lives until the method returns, so
    // it spans both the projection and the making of the new mark.
    gmThreadTolerances zSaved;
    if (!zSaved.Set(adTol))
        return ax_Fail(acName, AX_GAPUPD_SET_TOLERANCES, "nfSetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (st_SecondElement(acName, zMark.pzUse, &pzFace) != 0)
        return ax_Fail(acName, AX_GAPUPD_SECOND_USE, "ax_GetAtuNextInAttribute");
    if (pzFace == nullptr)
        return ax_Fail(acName, AX_GAPUPD_ELEMENT, "ax_GetAtuElement");
    KxmSmartPtr<mox::KxmBrepFace> pzF = vuq::st_BrepOf<mox::KxmBrepFace>(pzFace);
    if (pzF.IsNull())
        return ax_Fail(acName, AX_GAPUPD_NOT_FACE, "invalid type of related element");
    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzF->GetTSurface();
    KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
    // The surface getter gives a const pointer, while the calls below take a mutable one. A
    // missing TSurface or surface ends here as null instead of being dereferenced.
    NF_SURFACE* pzNurbs =
        pzSurface.IsNull() ? nullptr : const_cast<NF_SURFACE*>(pzSurface->GetSurfaceForVuqInternalUse());
    if (pzNurbs == nullptr)
        return ax_Fail(acName, AX_GAPUPD_SURFACE, "ax_GetFaceSurfGeometryPtr");
    // Only speeds the projection up.
    if (ac_PrepareNbfPolynomial(pzNurbs) != 0)
        ax_Warn(acName, 0, "ac_PrepareNbfPolynomial");

    char acRecord[AX_GAP_RECORD_READ + 1] = {0};
    if (ax_GetAttrData2(zMark.pzAttr, 0, AX_GAP_RECORD_READ, acRecord) != 0)
        return ax_Fail(acName, AX_GAPUPD_DATA, "ax_GetAttrData");
    double adRecord[3] = {0.0, 0.0, 0.0};
    // Only the first three doubles of the bytes read are used. They are copied out because a char
    // buffer need not be aligned for double.
    std::memcpy(adRecord, acRecord, sizeof(adRecord));

    KxmSmartPtr<mox::KxmBrepVertex> pzV = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    if (pzV.IsNull() || pzV->GetPoint().IsNull())
        return ax_Fail(acName, AX_GAPUPD_POINT, "ax_GetVertexGeometry");
    const double* adPoint = pzV->GetPoint()->GetCoord();
    double adFoot[3] = {0.0, 0.0, 0.0};
    // The stored parameters serve as the start of the projection and adUv receives the result. A
    // record of gap 0.002, u 0.3, v 0.7 starts the search at (0.3, 0.7); the old gap is not used.
    double adUv[2] = {adRecord[1], adRecord[2]};
    double dGap = 0.0;
    if (gm_SfPrp1(pzNurbs, adPoint, adRecord[1], adRecord[2], adFoot, &adUv[0], &adUv[1], &dGap, nullptr) != 0)
        return ax_Fail(acName, AX_GAPUPD_PROJECTION, "gm_SfPrp1");

    // Deletion waits until the projection has succeeded. A failure in any earlier step therefore
    // leaves the old attribute in place for the caller to remove.
    AX_ELEMENT* pzDelete = zMark.pzAttr;
    if (ax_delatr(&pzDelete) != 0)
        return ax_Fail(acName, AX_GAPUPD_DELETE, "ax_delatr");
    if (ax_MarkVtxSurfGap(pzVertex, pzFace, dGap, adUv, nullptr) != 0)
        return ax_Fail(acName, AX_GAPUPD_MARK, "ax_MarkVtxSurfGap");
    return 0;
}

} // namespace

// Copies the attribute pointers out of the collected marks and deletes them in list order. A
// vertex without gap marks gives 0.
int ax_ClearVertexGapAttr(AX_ELEMENT* pzVertex)
{
    static const char* const acName = "ax_ClearVertexGapAttr";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_GAPATTR_EXCEPTION), [&] {
        std::vector<st_GapMark> vzMark;
        if (const int iRc = st_CollectGapMarks(acName, pzVertex, &vzMark))
            return iRc;
        std::vector<AX_ELEMENT*> vpzAttr;
        for (const st_GapMark& z : vzMark)
            vpzAttr.push_back(z.pzAttr);
        return st_DeleteMarks(acName, vpzAttr);
    });
}

// Chooses all the marks to delete before deleting the first, so a mark whose other use cannot be
// read ends the call with nothing removed.
int ax_ClearVtxSurfGapAttr(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_ClearVtxSurfGapAttr";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_GAPATTR_EXCEPTION), [&] {
        std::vector<st_GapMark> vzMark;
        if (const int iRc = st_CollectGapMarks(acName, pzVertex, &vzMark))
            return iRc;
        std::vector<AX_ELEMENT*> vpzAttr;
        for (const st_GapMark& z : vzMark) {
            AX_ELEMENT* pzElement = nullptr;
            if (const int iRc = st_SecondElement(acName, z.pzUse, &pzElement))
                return iRc;
            // A mark without a second element is skipped, which also means that a null pzFace
            // matches nothing and the call returns 0.
            if (pzElement != nullptr && pzElement == pzFace)
                vpzAttr.push_back(z.pzAttr);
        }
        return st_DeleteMarks(acName, vpzAttr);
    });
}

int ax_UpdateVertexGapAttr(AX_ELEMENT* pzVertex)
{
    static const char* const acName = "ax_UpdateVertexGapAttr";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_GAPATTR_EXCEPTION), [&] {
        std::vector<st_GapMark> vzMark;
        if (const int iRc = st_CollectGapMarks(acName, pzVertex, &vzMark))
            return iRc;
        // The list was finished before the loop, so the new marks made here are not visited in
        // turn. One mark that cannot be measured does not stop the rest.
        for (const st_GapMark& z : vzMark) {
            if (st_UpdateVtxSrfGapAttribute(pzVertex, z) == 0)
                continue;
            // A mark that no longer measures anything is worse than none.
            ax_ErrorClear(acName, 0, "st_UpdateVtxSrfGapAttribute", __FILE__, __LINE__);
            AX_ELEMENT* pzDelete = z.pzAttr;
            if (ax_delatr(&pzDelete) != 0)
                return ax_Fail(acName, AX_GAPATTR_DELETE_STALE, "ax_delatr");
        }
        return 0;
    });
}
