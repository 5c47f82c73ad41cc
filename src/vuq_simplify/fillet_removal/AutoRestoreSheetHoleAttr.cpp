/*
 * Lifts the sheet-hole attributes off a body for the lifetime of an object and makes new ones from
 * the edges at the end. The constructor gathers the edges of all such attributes into a temporary
 * group, notes the highest edge id, and then deletes the attributes. The destructor sorts the
 * surviving saved edges and the newer free edges into loops and gives an attribute to loops that
 * contain a saved edge. The group carries the edges between the two ends, so it is deleted only
 * after the restore has read it.
 */
#include "vuq_simplify/fillet_removal/AutoRestoreSheetHoleAttr.h"

#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_GetInfoSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/st_FilletRemovalSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/trial_body/KelBody4Trial.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

namespace {

AX_ELEMENT* AsElement(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// A free edge borders exactly one face. A failed query counts as not free, which leaves the edge
// out of the restore instead of stopping it.
bool HasOneFace(AX_ELEMENT* pzEdge)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_gtfceg(pzEdge, &nFace, &apzFace) != 0)
        return false;
    ax_free(reinterpret_cast<void**>(&apzFace));
    return nFace == 1;
}

} // namespace

AutoRestoreSheetHoleAttr::AutoRestoreSheetHoleAttr(_AX_BODY* pzBody)
{
    static const char* const acName = "AutoRestoreSheetHoleAttr::AutoRestoreSheetHoleAttr";
    KXU_GUARD(acName, [&] {
        int32_t iMax = -1;
        // This id is the dividing line for the restore: edges with a higher id count as made
        // during the object's lifetime. It must therefore be read before the caller changes the
        // body.
        if (ax_GetMaxElementIndexOwner(AsElement(pzBody), AX_TYPE_EDGE, &iMax) != 0)
            AX_RAISE("ax_GetMaxElementIndexOwner");
        st_OwnedAxArray<AX_ELEMENT*> zAttr;
        int nAttr = 0;
        if (ax_GetAllAttributeTypeOwner(AsElement(pzBody), SP_ATTR_SHEET_HOLE, &nAttr, zAttr.Out()) != 0)
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        // Every edge is read before anything changes, and the edges are
        // held in the group before an attribute goes.
        std::vector<AX_ELEMENT*> vpzEdge;
        for (int i = 0; i < nAttr; ++i) {
            st_OwnedAxArray<AX_ELEMENT*> zEdge;
            int nEdge = 0;
            // A null array is accepted only together with a count of 0.
            if (sp_GetInfoSheetHoleAttr(zAttr[i], &nEdge, zEdge.Out()) != 0 || nEdge < 0 ||
                (nEdge > 0 && zEdge.Get() == nullptr))
                AX_RAISE("sp_GetInfoSheetHoleAttr");
            vpzEdge.insert(vpzEdge.end(), zEdge.Get(), zEdge.Get() + nEdge);
        }
        // Returning here leaves m_pzBody and m_pzGroup null, which makes the later Restore do
        // nothing.
        if (vpzEdge.empty() && nAttr == 0)
            return;
        if (!vpzEdge.empty() &&
            ax_CreateTempElementGroup(static_cast<int>(vpzEdge.size()), vpzEdge.data(), &m_pzGroup) != 0)
            AX_RAISE("ax_CreateTempElementGroup");
        // Both members are set before the first deletion, because Restore in the catch block below
        // depends on them.
        m_pzBody = pzBody;
        m_iMaxEdgeId = iMax;
        try {
            for (int i = 0; i < nAttr; ++i) {
                AX_ELEMENT* pzDelete = zAttr[i];
                if (ax_delatr(&pzDelete) != 0)
                    AX_RAISE("ax_delatr");
            }
        } catch (...) {
            // No destructor runs for a failed constructor: give back what
            // was taken off so far.
            KXU_GUARD_CLEAR(acName, "Restore", [&] { Restore(); });
            if (m_pzGroup != nullptr)
                ax_delatr(&m_pzGroup);
            throw;
        }
    });
}

AutoRestoreSheetHoleAttr::~AutoRestoreSheetHoleAttr()
{
    static const char* const acName = "AutoRestoreSheetHoleAttr::~AutoRestoreSheetHoleAttr";
    // A failed restore is caught by its own guard, so the group is still deleted afterwards.
    KXU_GUARD_CLEAR(acName, "Restore", [&] { Restore(); });
    // The temporary group is not part of the model's data.
    if (m_pzGroup != nullptr && ax_delatr(&m_pzGroup) != 0)
        ax_Warn(acName, 12, "ax_delatr");
}

void AutoRestoreSheetHoleAttr::Restore()
{
    if (m_pzBody == nullptr || m_pzGroup == nullptr)
        return;
    st_OwnedAxArray<AX_ELEMENT*> zSaved;
    int nSaved = 0;
    if (ax_GetAttrAllElements(m_pzGroup, &nSaved, zSaved.Out()) != 0)
        AX_RAISE("ax_GetAttrAllElements");
    std::vector<AX_ELEMENT*> vpzKept;
    std::set<AX_ELEMENT*> setSaved;
    for (int i = 0; i < nSaved; ++i) {
        // Steps in between may have joined a saved edge to a second face or collapsed it; such an
        // edge no longer bounds a hole and is dropped.
        if (zSaved[i] != nullptr && !Ax_IsEdgeDegenCurve(zSaved[i]) && HasOneFace(zSaved[i])) {
            vpzKept.push_back(zSaved[i]);
            setSaved.insert(zSaved[i]);
        }
    }
    int32_t iMaxNow = -1;
    if (ax_GetMaxElementIndexOwner(AsElement(m_pzBody), AX_TYPE_EDGE, &iMaxNow) != 0)
        AX_RAISE("ax_GetMaxElementIndexOwner");
    // With 40 noted at the start and 43 the highest now, ids 41 to 43 are tried. Ids that find no
    // edge are passed over, so gaps in the numbering do no harm.
    for (int32_t iId = m_iMaxEdgeId + 1; iId <= iMaxNow; ++iId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_EDGE, iId, &pzEdge) == 0 && pzEdge != nullptr &&
            HasOneFace(pzEdge))
            vpzKept.push_back(pzEdge);
    }
    if (vpzKept.empty())
        return;
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    if (ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vpzKept.size()), vpzKept.data(), 1, &nLoop, &anSize,
                                      &aapzLoop) != 0)
        AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
    // Every array the classification handed out goes on every way out.
    struct Loops {
        // The count is a copy but the arrays are references, so the destructor frees through the
        // outer variables. The single loops go before the array that holds their pointers.
        int n;
        int*& anSize;
        AX_ELEMENT***& aapz;
        ~Loops()
        {
            for (int i = 0; aapz != nullptr && i < n; ++i)
                ax_free(reinterpret_cast<void**>(&aapz[i]));
            ax_free(reinterpret_cast<void**>(&aapz));
            ax_free(reinterpret_cast<void**>(&anSize));
        }
    } zLoops{nLoop, anSize, aapzLoop};
    for (int i = 0; i < nLoop; ++i) {
        const int nEdge = anSize[i];
        AX_ELEMENT** const apzEdge = aapzLoop[i];
        if (nEdge <= 0 || apzEdge == nullptr)
            continue;
        bool bHasSaved = false;
        // One saved edge is enough to claim a loop. A loop made only of new edges never belonged
        // to a saved hole and gets no attribute.
        for (int j = 0; j < nEdge && !bHasSaved; ++j)
            bHasSaved = setSaved.count(apzEdge[j]) != 0;
        // The marker test matters when the constructor fails halfway: loops whose attribute was
        // not yet deleted must not get a second one.
        if (!bHasSaved || KelElementMarkerAttr::IsMarkedElement(apzEdge[0], SP_ATTR_SHEET_HOLE))
            continue;
        AX_ELEMENT* pzAttr = nullptr;
        // A failure is only logged here, so the remaining loops still get their attributes.
        if (sp_CreateSheetHoleAttr(nEdge, apzEdge, &pzAttr) != 0)
            ax_Warn("AutoRestoreSheetHoleAttr::~AutoRestoreSheetHoleAttr", 11, "sp_CreateSheetHoleAttr");
    }
}
