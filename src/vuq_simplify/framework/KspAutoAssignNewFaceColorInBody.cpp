/*
 * Colours the faces made in a body during the guard's life after their surroundings. The
 * constructor notes the largest face id; AssignFaceColor, called directly or by the destructor,
 * collects the uncoloured faces above it, splits them into connected groups and compares the
 * colours around each group. The noted id is not moved on, so a second run looks at the same faces
 * again and passes over those coloured by then.
 */
#include "vuq_simplify/framework/KspAutoAssignNewFaceColorInBody.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// The face's colour when it has a real one.
bool st_RealColor(AX_ELEMENT* pzFace, AX_MATERIAL_COLOR* pzColor)
{
    int bOk = 0;
    if (ax_GetFaceMaterialColor(pzFace, pzColor, &bOk) != 0)
        AX_RAISE("ax_GetFaceMaterialColor");
    if (!bOk)
        return false;
    int iId = -1;
    if (ax_ConvertMaterialColorToQox2ColorId(*pzColor, &iId) != 0)
        AX_RAISE("ax_ConvertMaterialColorToQox2ColorId");
    return iId != -1;
}

} // namespace

KspAutoAssignNewFaceColorInBody::KspAutoAssignNewFaceColorInBody(_AX_BODY* pzBody) : m_pzBody(pzBody)
{
    if (pzBody == nullptr || ax_GetMaxElementIndexOwner(pzBody, AX_TYPE_FACE, &m_iLastFaceId) != 0)
        m_iLastFaceId = 0;
}

KspAutoAssignNewFaceColorInBody::~KspAutoAssignNewFaceColorInBody()
{
    // An exception leaving a destructor would end the program. A caller that must know of a
    // failure calls AssignFaceColor itself.
    try {
        AssignFaceColor();
    } catch (...) {
        ax_ErrorClear("~KspAutoAssignNewFaceColorInBody", 99, "unexpected exception", __FILE__, __LINE__);
    }
}

void KspAutoAssignNewFaceColorInBody::AssignFaceColor()
{
    KXU_GUARD("KspAutoAssignNewFaceColorInBody::AssignFaceColor", [&] {
        int32_t iMax = 0;
        if (ax_GetMaxElementIndexOwner(m_pzBody, AX_TYPE_FACE, &iMax) != 0)
            AX_RAISE("ax_GetMaxElementIndexOwner");
        std::vector<AX_ELEMENT*> vpzNew;
        // With 6 noted at the start and 8 the largest now, ids 7 and 8 are looked up.
        for (int32_t iId = m_iLastFaceId + 1; iId <= iMax; ++iId) {
            AX_ELEMENT* pzFace = nullptr;
            // An id in the range may have no face any more; a failed lookup is passed over like
            // such a gap.
            if (ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            AX_MATERIAL_COLOR zColor{};
            if (!st_RealColor(pzFace, &zColor))
                vpzNew.push_back(pzFace);
        }
        if (vpzNew.empty())
            return;
        // New faces that touch are judged together: singly, each would meet the other as an
        // uncoloured neighbour and neither would get a colour.
        int nGroup = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        if (ax_ClassifyFacesIntoConnectedFaces2(1, static_cast<int>(vpzNew.size()), vpzNew.data(), &nGroup, &anSize,
                                                &aapzGroup) != 0)
            AX_RAISE("ax_ClassifyFacesIntoConnectedFaces2");
        // The groups are copied so that the C arrays are freed before the loop below, which can
        // raise.
        std::vector<std::vector<AX_ELEMENT*>> vvpzGroup;
        for (int i = 0; i < nGroup; ++i)
            vvpzGroup.emplace_back(aapzGroup[i], aapzGroup[i] + anSize[i]);
        ax_FreePointerArray(nGroup, reinterpret_cast<void***>(&aapzGroup));
        if (anSize != nullptr)
            ax_free(reinterpret_cast<void**>(&anSize));
        for (std::vector<AX_ELEMENT*>& vpzGroup : vvpzGroup) {
            int nAround = 0;
            AX_ELEMENT** apzAround = nullptr;
            if (ax_GetFacesAllConnectedFaces(static_cast<int>(vpzGroup.size()), vpzGroup.data(), 1, &nAround,
                                             &apzAround) != 0) {
                // Freed first, because the raise leaves the function.
                if (apzAround != nullptr)
                    ax_free(reinterpret_cast<void**>(&apzAround));
                AX_RAISE("ax_GetFacesAllConnectedFaces");
            }
            std::vector<AX_ELEMENT*> vpzAround(apzAround, apzAround + (apzAround != nullptr ? nAround : 0));
            if (apzAround != nullptr)
                ax_free(reinterpret_cast<void**>(&apzAround));
            // Without this, bOne would stay true and the group would get the zeroed zFirst.
            if (vpzAround.empty())
                continue;
            AX_MATERIAL_COLOR zFirst{};
            bool bOne = true;
            // The first neighbour sets the colour and the others must equal it: colours 2, 2, 3
            // end the loop at the third, and the group stays as it is.
            for (size_t i = 0; i < vpzAround.size() && bOne; ++i) {
                AX_MATERIAL_COLOR zColor{};
                int bOk = 0;
                if (ax_GetFaceMaterialColor(vpzAround[i], &zColor, &bOk) != 0)
                    AX_RAISE("ax_GetFaceMaterialColor");
                // One uncoloured neighbour rules the group out, just as a second colour does.
                if (!bOk)
                    bOne = false;
                else if (i == 0)
                    zFirst = zColor;
                else if (!mox::MogIsEqualMaterialColor(zFirst, zColor))
                    bOne = false;
            }
            if (!bOne)
                continue;
            for (AX_ELEMENT* pzFace : vpzGroup)
                if (ax_SetFaceMaterialColor(pzFace, &zFirst) != 0)
                    AX_RAISE("ax_SetFaceMaterialColor");
        }
    });
}
