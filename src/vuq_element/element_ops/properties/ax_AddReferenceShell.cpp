/*
 * Gathers faces, or faces made from trimmed surfaces, into a new shell. Each surface first gets a
 * face over its full range, made while the global model unit is temporarily 1. Two guard objects
 * undo partial work: one puts the model unit back, the other deletes the shell and the faces made
 * here unless the shell is handed out.
 */
#include "vuq_element/element_ops/properties/ax_AddReferenceShell.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/qox3_interface/ax_delshl.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// Sets the model unit back to what it was when it goes.
class StUnitRestore {
public:
    explicit StUnitRestore(double dUnit) : m_dUnit(dUnit) {}
    StUnitRestore(const StUnitRestore&) = delete;
    StUnitRestore& operator=(const StUnitRestore&) = delete;
    ~StUnitRestore()
    {
        if (!m_bRestored)
            ax_SetModelUnit(ax_GetModel(), m_dUnit);
    }
    bool Restore()
    {
        // Set before the attempt, so a failed restore is reported once by the caller and not tried
        // again by the destructor.
        m_bRestored = true;
        return ax_SetModelUnit(ax_GetModel(), m_dUnit) == 0;
    }

private:
    double m_dUnit;
    bool m_bRestored = false;
};

// The face over the trimmed surface's whole parameter range, made with the
// model unit at 1.
int st_FullBoundaryFace(const char* acName, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFace)
{
    *ppzFace = nullptr;
    double dUnit = 1.0;
    if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
        return ax_Fail(acName, 19, "ax_GetModelUnit");
    // Created before the unit is changed, so every later return, and an exception too, puts the
    // old unit back.
    StUnitRestore zRestore(dUnit);
    if (ax_SetModelUnit(ax_GetModel(), 1.0) != 0)
        return ax_Fail(acName, 20, "ax_SetModelUnit");
    double adTol[3];
    // Read after the unit has been set to 1, so the tolerances and the face creation work under
    // the same unit.
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 21, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_CreateFullBoundaryFace(adTol, pzTSur, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 22, "ax_CreateFullBoundaryFace");
    if (!zRestore.Restore()) {
        // The face is not handed out on this path, so it is deleted here or nobody would have it.
        ax_delfac(1, pzFace);
        return ax_Fail(acName, 23, "ax_SetModelUnit");
    }
    *ppzFace = pzFace;
    return 0;
}

} // namespace

int ax_AddReferenceShell(int iKind, int nElement, AX_ELEMENT* const* apzElement, AX_ELEMENT** ppzShell)
{
    static const char* const acName = "ax_AddReferenceShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzShell == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        if (iKind != AX_TYPE_TSUR && iKind != AX_TYPE_FACE)
            return ax_Fail(acName, 41, "Illegal type");
        int iMax = 0;
        if (ax_mxshid2(&iMax) != 0)
            return ax_Fail(acName, 11, "ax_mxshid2");
        AX_ELEMENT* pzShell = nullptr;
        // The new shell takes the id after the largest one: with a largest id of 7 it becomes 8.
        if (ax_addshl2(nullptr, iMax + 1, -1, &pzShell) != 0 || pzShell == nullptr)
            return ax_Fail(acName, 12, "ax_addshl2");
        // The shell, and the faces made for it, go again unless it is
        // handed out.
        struct StShellHolder {
            AX_ELEMENT* p;
            std::vector<AX_ELEMENT*> vpzMade;
            ~StShellHolder()
            {
                // A null pointer means the shell was handed out, so the shell and its faces stay.
                if (p == nullptr)
                    return;
                ax_delshl(p);
                for (AX_ELEMENT* pz : vpzMade)
                    ax_delfac(1, pz);
            }
        } zHolder{pzShell, {}};
        // Null entries are skipped, so three entries with one null give two faces. A null array or
        // a count of 0 gives an empty shell and still succeeds.
        for (int i = 0; i < nElement && apzElement != nullptr; ++i) {
            AX_ELEMENT* pzFace = apzElement[i];
            if (pzFace == nullptr)
                continue;
            if (iKind == AX_TYPE_TSUR) {
                if (const int iRc = st_FullBoundaryFace(acName, apzElement[i], &pzFace))
                    return iRc;
                // Noted before the face is added to the shell, so it is deleted even when adding
                // it fails. Faces supplied by the caller are never noted and so are not deleted
                // here.
                zHolder.vpzMade.push_back(pzFace);
            }
            if (ax_addtfc(pzFace, pzShell, 0, nullptr) != 0)
                return ax_Fail(acName, iKind == AX_TYPE_TSUR ? 25 : 31, "ax_addtfc");
        }
        zHolder.p = nullptr;
        *ppzShell = pzShell;
        return 0;
    });
}
