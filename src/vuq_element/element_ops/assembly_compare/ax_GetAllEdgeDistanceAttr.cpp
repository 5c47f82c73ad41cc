/*
 * Reads the distance attributes of an edge or face into parallel arrays, and deletes those of an
 * edge, face or vertex. The public functions only choose the attribute type, the error texts and
 * the reader; st_GetAll and st_DeleteAll do the work. Both first let st_Related find the
 * attributes, which scans the owner's whole list of that type, so the cost grows with the model's
 * attributes and not just with those of the element.
 */
#include "vuq_element/element_ops/assembly_compare/ax_GetAllEdgeDistanceAttr.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"

#include <initializer_list>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// The common shape of the edge and face readers, which lets st_GetAll serve both. Only lambdas
// without captures convert to this plain function pointer, so a reader cannot carry state of its
// own.
typedef int (*st_Reader)(AX_ELEMENT*, AX_ELEMENT**, AX_ELEMENT**, int*, int*, double**, double**, double**, int*);

// The distance attributes of the type that speak of the element. They live
// in the model's own component (edges and faces) or in the vertex's element
// owner, another scope than the element's as a rule, so the owner's
// attributes of the type are read and those whose element (or, for a pair,
// counterpart) is this one are kept, in the owner's order.
struct st_Related {
    // Set only when List succeeds; after a failure it is still 0, whatever vpz holds.
    int n = 0;
    std::vector<AX_ELEMENT*> vpz;
    // Returns 0 or 1; callers turn 1 into their own code. It appends to vpz without clearing it,
    // so an object serves one call: after finding 2 and then 1 attributes, a reused one would
    // report 3.
    int List(AX_ELEMENT* pzElement, int iType)
    {
        KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (iType == vuq::AX_COMP_VERTEX_DISTANCE) {
            const KxmSmartPtr<mox::KxmElement> pzMox =
                vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(pzElement);
            if (pzMox.IsNull())
                return 1;
            pzOwner = pzMox->GetElementOwner();
        } else {
            mox::KxmModelSessionPtr pzSession;
            // For edges and faces the search runs in the model that ax_GetModel() returns, not in
            // one derived from pzElement, so that model must be the element's own.
            if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
                return 1;
            pzOwner = pzSession->GetModelComponent();
        }
        if (pzOwner.IsNull())
            return 1;
        int nAll = 0;
        AX_ELEMENT** apzAll = nullptr;
        if (q3_GetAllAttributeTypeInOwner(pzOwner, iType, &nAll, &apzAll) != 0)
            return 1;
        for (int i = 0; i < nAll; ++i) {
            AX_ELEMENT* pzFirst = nullptr;
            // Stays null for a vertex, whose attribute names no second element. That cannot match
            // by accident below, because both callers refuse a null pzElement before they list.
            AX_ELEMENT* pzSecond = nullptr;
            int iRc = 0;
            if (iType == vuq::AX_COMP_VERTEX_DISTANCE)
                iRc = ax_GetVertexDistanceAttr(apzAll[i], &pzFirst);
            else if (iType == vuq::AX_COMP_FACE_DISTANCE)
                iRc = ax_GetFaceDistanceAttrInfo(apzAll[i], &pzFirst, &pzSecond);
            else
                iRc = ax_GetEdgeDistanceAttrInfo(apzAll[i], &pzFirst, &pzSecond);
            // Elements are compared by handle address. An attribute that cannot be read is passed
            // over and does not fail the listing. A pair is found from either of its two elements.
            if (iRc == 0 && (pzFirst == pzElement || pzSecond == pzElement))
                vpz.push_back(apzAll[i]);
        }
        // Only the array is released here; the handles kept were copied into vpz before. ax_free
        // takes the address of a void*, hence the detour through pv.
        void* pv = apzAll;
        ax_free(&pv);
        n = static_cast<int>(vpz.size());
        return 0;
    }
    AX_ELEMENT* Handle(int i) const { return vpz[static_cast<size_t>(i)]; }
};

// T follows from the output argument: int for the kinds and counts, a pointer for the counterparts
// and value arrays. *pp is written only on success, so the caller's pointer stays null when the
// allocation fails.
template <class T>
int st_Allocate(int n, T** pp)
{
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(T), &pv) != 0 || pv == nullptr)
        return 1;
    *pp = static_cast<T*>(pv);
    return 0;
}

int st_GetAll(const char* acName, const char* acNullText, AX_ELEMENT* pzElement, int iAttrType, st_Reader pfRead,
              int* pnAttr, AX_ELEMENT*** papzCounterpart, int** paiKind, int** panPlace, double*** papdPlace,
              double*** papdDirection, double*** papdDistance)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Each output pointer is tested before it is dereferenced, so the order within each pair
        // matters. Demanding null contents keeps an array that the caller still holds from being
        // overwritten and lost. On this exit *pnAttr is not touched.
        if (pzElement == nullptr || pnAttr == nullptr || papzCounterpart == nullptr || *papzCounterpart != nullptr ||
            paiKind == nullptr || *paiKind != nullptr || panPlace == nullptr || *panPlace != nullptr ||
            papdPlace == nullptr || *papdPlace != nullptr || papdDirection == nullptr || *papdDirection != nullptr ||
            papdDistance == nullptr || *papdDistance != nullptr)
            return ax_Fail(acName, 10, acNullText);
        *pnAttr = 0;
        st_Related zRelated;
        if (zRelated.List(pzElement, iAttrType) != 0)
            return ax_Fail(acName, 20, "ax_GetElmRelatedAttribute");
        // No related attribute is a success: the count is 0 and all six arrays stay null. This
        // must come before the allocations, since st_Allocate takes a null result for a failure,
        // even for zero entries.
        if (zRelated.n == 0)
            return 0;
        const int n = zRelated.n;
        // Each array goes straight into the caller's pointer and is not taken back on a later
        // failure. If the fourth allocation fails, the call returns 60 with three arrays set and
        // *pnAttr still 0, so the count does not tell whether there is something to free.
        if (st_Allocate(n, papzCounterpart) != 0)
            return ax_Fail(acName, 30, "ax_calloc");
        if (st_Allocate(n, paiKind) != 0)
            return ax_Fail(acName, 40, "ax_calloc");
        if (st_Allocate(n, panPlace) != 0)
            return ax_Fail(acName, 50, "ax_calloc");
        if (st_Allocate(n, papdPlace) != 0)
            return ax_Fail(acName, 60, "ax_calloc");
        if (st_Allocate(n, papdDirection) != 0)
            return ax_Fail(acName, 70, "ax_calloc");
        if (st_Allocate(n, papdDistance) != 0)
            return ax_Fail(acName, 80, "ax_calloc");
        *pnAttr = n;
        // The count is already set here. If the second of 3 reads fails, the caller gets 20 with a
        // count of 3 and the first entry filled, and can still reach its value arrays to free
        // them. The element and the last output are not asked for, hence the nulls.
        for (int i = 0; i < n; ++i)
            if (pfRead(zRelated.Handle(i), nullptr, &(*papzCounterpart)[i], &(*paiKind)[i], &(*panPlace)[i],
                       &(*papdPlace)[i], &(*papdDirection)[i], &(*papdDistance)[i], nullptr) != 0)
                return ax_Fail(acName, 20, "ax_GetEdgeDistanceAttrInfo");
        return 0;
    });
}

// Handles the types in the order given and stops at the first one that cannot be listed.
int st_DeleteAll(const char* acName, AX_ELEMENT* pzElement, std::initializer_list<int> lTypes)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzElement == nullptr)
            return ax_Fail(acName, 10, "null input");
        for (int iType : lTypes) {
            // A fresh object for each type, because List adds to what is already there.
            st_Related zRelated;
            if (zRelated.List(pzElement, iType) != 0)
                return ax_Fail(acName, 20, "ax_GetElmRelatedAttribute");
            // The loop runs over the finished list in vpz and not over the owner's attributes, so
            // deleting one does not disturb the walk. As pairs are listed from both sides,
            // deleting for one element also takes the attribute away from its counterpart.
            for (AX_ELEMENT* pzHandle : zRelated.vpz) {
                const KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzHandle);
                // A handle without an object-model attribute is skipped and does not change the
                // return code.
                if (!pzAttr.IsNull())
                    pzAttr->DeleteElement();
            }
        }
        return 0;
    });
}

} // namespace

int ax_GetAllEdgeDistanceAttr(AX_ELEMENT* pzEdge, int* pnAttr, AX_ELEMENT*** papzCounterpart, int** paiKind,
                              int** panPlace, double*** papdPlace, double*** papdDirection, double*** papdDistance,
                              int bTarget)
{
    // Any nonzero bTarget selects the target type. One call never mixes the two types, so a caller
    // who wants both sides needs two calls, each with empty outputs.
    return st_GetAll("ax_GetAllEdgeDistanceAttr", "invalid input", pzEdge,
                     bTarget != 0 ? vuq::AX_COMP_EDGE_DISTANCE_TARGET : vuq::AX_COMP_EDGE_DISTANCE,
                     [](AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElem, AX_ELEMENT** ppzCounterpart, int* piKind,
                        int* pnPlace, double** ppdPlace, double** ppdDirection, double** ppdDistance,
                        int* piGroup) {
                         return ax_GetEdgeDistanceAttrInfo(pzAttr, ppzElem, ppzCounterpart, piKind, pnPlace, ppdPlace,
                                                           ppdDirection, ppdDistance, piGroup);
                     },
                     pnAttr, papzCounterpart, paiKind, panPlace, papdPlace, papdDirection, papdDistance);
}

int ax_GetAllFaceDistanceAttr(AX_ELEMENT* pzFace, int* pnAttr, AX_ELEMENT*** papzCounterpart, int** paiKind,
                              int** panPlace, double*** papdPlace, double*** papdDirection, double*** papdDistance)
{
    return st_GetAll("ax_GetAllFaceDistanceAttr", "null input", pzFace, vuq::AX_COMP_FACE_DISTANCE,
                     [](AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElem, AX_ELEMENT** ppzCounterpart, int* piKind,
                        int* pnPlace, double** ppdPlace, double** ppdDirection, double** ppdDistance,
                        int* piGroup) {
                         return ax_GetFaceDistanceAttrInfo(pzAttr, ppzElem, ppzCounterpart, piKind, pnPlace, ppdPlace,
                                                           ppdDirection, ppdDistance, piGroup);
                     },
                     pnAttr, papzCounterpart, paiKind, panPlace, papdPlace, papdDirection, papdDistance);
}

int ax_DeleteAllEdgeDistanceAttr(AX_ELEMENT* pzEdge)
{
    return st_DeleteAll("ax_DeleteAllEdgeDistanceAttr", pzEdge,
                        {vuq::AX_COMP_EDGE_DISTANCE, vuq::AX_COMP_EDGE_DISTANCE_TARGET});
}

int ax_DeleteAllFaceDistanceAttr(AX_ELEMENT* pzFace)
{
    return st_DeleteAll("ax_DeleteAllFaceDistanceAttr", pzFace, {vuq::AX_COMP_FACE_DISTANCE});
}

// The only deletion that takes the vertex branch of List: it searches the element owner of the
// vertex and does not need the current model.
int ax_DeleteAllVertexDistanceAttr(AX_ELEMENT* pzVertex)
{
    return st_DeleteAll("ax_DeleteAllVertexDistanceAttr", pzVertex, {vuq::AX_COMP_VERTEX_DISTANCE});
}
