/*
 * Writes the fields and display data of a B-rep surface and replaces its NURBS record. The small
 * setters resolve the surface inside a guard and pass the work to the shared st_brep, st_display
 * and st_field helpers. A replacement saves the old record's flags, stores a copy of the caller's
 * record, fills undetermined flags from the saved ones and then raises the modification numbers of
 * the surface and its faces. The saving has to come first, because the old record is gone once the
 * new one is stored.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

using mox::KxmBrepSurface;
using mox::KxmSmartPtr;
using st_brep::Meaning;
using st_brep::NULL_POINTER;

namespace {

// The display-attribute kinds in the order the shared writer takes them.
const st_display::PairKinds s_zKinds = {
    AX_SURF_DISP_LAYER,    AX_SURF_DISP_DISPLAY,      AX_SURF_DISP_PICK, AX_SURF_DISP_LINE_TYPE,
    AX_SURF_DISP_COLOR_ID, AX_SURF_DISP_TRANSPARENCY, AX_SURF_DISP_LAST};

KxmSmartPtr<KxmBrepSurface> st_SurfaceOf(AX_ELEMENT* pzSurface)
{
    return st_display::LiveObjectOf<KxmBrepSurface>(pzSurface);
}

// The seven flags of a record that a replacement keeps where the new record
// leaves them undetermined (-1).
struct SurfaceFlags {
    // Each flag starts at -1, so one that is never read counts as undetermined. The arrays are
    // indexed by iUV, one entry for each parameter direction.
    int iType = -1;
    int aiClosed[2] = {-1, -1};
    int aiPole[2] = {-1, -1};
    int aiRational[2] = {-1, -1};
};

SurfaceFlags st_ReadFlags(const NF_SURFACE* pzGeometry)
{
    SurfaceFlags z;
    // The codes of these getters are not looked at. A getter that fails without writing leaves its
    // flag at -1.
    ac_GetNbfType(pzGeometry, &z.iType);
    for (int iUV = 0; iUV < 2; ++iUV) {
        ac_GetNbfOpnCls(pzGeometry, iUV, &z.aiClosed[iUV]);
        ac_GetNbfPoleFlag(pzGeometry, iUV, &z.aiPole[iUV]);
        ac_GetNbfRational(pzGeometry, iUV, &z.aiRational[iUV]);
    }
    return z;
}

// Changes the record in place, so it must be given the one the surface holds and not the caller's.
// A flag the new record has determined wins: closed flags -1 and 1 over old flags 0 and 0 end as 0
// and 1. Where the old flag is -1 too, the flag stays undetermined.
void st_KeepUndeterminedFlags(NF_SURFACE* pzGeometry, const SurfaceFlags& zOld)
{
    const SurfaceFlags zNew = st_ReadFlags(pzGeometry);
    if (zNew.iType == -1)
        ac_SetNbfType(pzGeometry, zOld.iType);
    for (int iUV = 0; iUV < 2; ++iUV) {
        if (zNew.aiClosed[iUV] == -1)
            ac_SetNbfCloseFlag(pzGeometry, iUV, zOld.aiClosed[iUV]);
        if (zNew.aiPole[iUV] == -1)
            ac_SetNbfPoleFlag(pzGeometry, iUV, zOld.aiPole[iUV]);
        if (zNew.aiRational[iUV] == -1)
            ac_SetNbfRationalFlag(pzGeometry, iUV, zOld.aiRational[iUV]);
    }
}

// A copy of the caller's record, freed unless the holder took it.
class SurfaceCopy {
public:
    // Frees the copy when an exception comes between the copying and Release.
    ~SurfaceCopy() { nfFreNbf(&m_pzSurface); }
    NF_SURFACE** Out() { return &m_pzSurface; }
    // Passes ownership to the caller. The member is cleared so that the destructor does not free a
    // record the surface now holds.
    NF_SURFACE* Release()
    {
        NF_SURFACE* pz = m_pzSurface;
        m_pzSurface = nullptr;
        return pz;
    }

private:
    NF_SURFACE* m_pzSurface = nullptr;
};

} // namespace

int ax_IncrementSurfModification(AX_ELEMENT* pzSurface)
{
    return KXU_GUARD_RC("ax_IncrementSurfModification", 99, [&] {
        st_field::RaiseModifyNumbers(*st_SurfaceOf(pzSurface), pzSurface, AX_MODIFY_KIND_SURFACE);
        return 0;
    });
}

int ax_ResetSurfModification(AX_ELEMENT* pzSurface)
{
    return KXU_GUARD_RC("ax_ResetSurfModification", 99, [&] {
        st_field::ClearModifyNumbers(*st_SurfaceOf(pzSurface), false);
        return 0;
    });
}

int ax_ResetSurfAllModification(AX_ELEMENT* pzSurface)
{
    return KXU_GUARD_RC("ax_ResetSurfAllModification", 99, [&] {
        st_field::ClearModifyNumbers(*st_SurfaceOf(pzSurface), true);
        return 0;
    });
}

int ax_RemoveSurfMaterialColor(AX_ELEMENT* pzSurface)
{
    return KXU_GUARD_RC("ax_RemoveSurfMaterialColor", 99, [&] {
        st_brep::RemoveProperty(st_SurfaceOf(pzSurface), Meaning::COLOR);
        return 0;
    });
}

int ax_SetSurfDispAttr(AX_ELEMENT* pzSurface, int iKind, int iValue)
{
    return KXU_GUARD_RC("ax_SetSurfDispAttr", 99, [&] {
        const KxmSmartPtr<KxmBrepSurface> pz = st_SurfaceOf(pzSurface);
        // Works as for the face: the layer kind is stored through ax_SetSurfLayer, and the reader
        // fetches the half of the colour pair that is not being written.
        st_display::WritePairDispAttr(
            pz, iKind, iValue, s_zKinds, "ax_SetSurfLayer",
            [&](int iLayer) { return ax_SetSurfLayer(pzSurface, iLayer); }, "Invalid linetype value",
            "ax_GetSurfDispAttr",
            [&](int iOther, int* piOther) { return ax_GetSurfDispAttr(pzSurface, iOther, piOther); });
        return 0;
    });
}

int ax_SetSurfDummy(AX_ELEMENT* pzSurface, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetSurfDummy", 99, [&] {
        const KxmSmartPtr<KxmBrepSurface> pz = st_SurfaceOf(pzSurface);
        st_field::CheckDummyIndex(iIndex);
        pz->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetSurfLayer(AX_ELEMENT* pzSurface, int iLayer)
{
    return KXU_GUARD_RC("ax_SetSurfLayer", 99, [&] {
        st_brep::SetLayer(st_SurfaceOf(pzSurface), iLayer, NULL_POINTER);
        return 0;
    });
}

int ax_SetSurfLayerText(AX_ELEMENT* pzSurface, const char* acText)
{
    return KXU_GUARD_RC("ax_SetSurfLayerText", 99, [&] {
        st_brep::SetLayerText(st_SurfaceOf(pzSurface), acText, NULL_POINTER);
        return 0;
    });
}

int ax_SetSurfMaterialColor(AX_ELEMENT* pzSurface, const AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD_RC("ax_SetSurfMaterialColor", 99, [&] {
        const KxmSmartPtr<KxmBrepSurface> pz = st_SurfaceOf(pzSurface);
        st_display::SetElementColor(pz, pzColor);
        return 0;
    });
}

// The form that keeps old flags whenever there are any, leaving the replacement itself to
// ax_UpdateSurfGeometryWithOrgUv2. A null surface gives 1 and a null record 2. A later failure is
// recorded again under this name and keeps the inner code, so 1 or 2 need not come from these two
// tests.
int ax_UpdateSurfGeometryWithOrgUv(AX_ELEMENT* pzSurface, const NF_SURFACE* pzGeometry)
{
    const char* acName = "ax_UpdateSurfGeometryWithOrgUv";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzSurface == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        if (pzGeometry == nullptr)
            return ax_Fail(acName, 2, NULL_POINTER);
        NF_SURFACE* pzOld = nullptr;
        const int iRc = ax_GetSurfGeometryPtr(pzSurface, &pzOld);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetSurfGeometryPtr");
        const int iRc2 = ax_UpdateSurfGeometryWithOrgUv2(pzSurface, pzGeometry, pzOld != nullptr ? 1 : 0);
        if (iRc2 != 0)
            return ax_Fail(acName, iRc2, "ax_UpdateSurfGeometryWithOrgUv2");
        return 0;
    });
}

int ax_UpdateSurfGeometryWithOrgUv2(AX_ELEMENT* pzSurface, const NF_SURFACE* pzGeometry, int bKeep)
{
    const char* acName = "ax_UpdateSurfGeometryWithOrgUv2";
    return KXU_GUARD_RC(acName, 99, [&] {
        NF_SURFACE* pzOld = nullptr;
        int iRc = ax_GetSurfGeometryPtr(pzSurface, &pzOld);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetSurfGeometryPtr");
        const bool bReplaced = pzOld != nullptr;
        // Without an old record there are no flags to keep. Clearing bKeep also skips the merge
        // further down, which would have only -1 values to offer.
        if (!bReplaced)
            bKeep = 0;
        // The flags are copied by value now because pzOld must not be used after the new record is
        // stored.
        SurfaceFlags zOld;
        if (bKeep != 0)
            zOld = st_ReadFlags(pzOld);

        // The holder takes a copy; the caller keeps its record. The old
        // record goes only once the copy exists.
        try {
            const KxmSmartPtr<KxmBrepSurface> pz = st_SurfaceOf(pzSurface);
            SurfaceCopy zCopy;
            // A failed copy raises before the surface is touched, so the old record stays in place
            // and the caller gets 99 from the handler below. For a null pzGeometry nothing is
            // copied, and the surface is handed null.
            if (pzGeometry != nullptr && nfCpyNbf(pzGeometry, zCopy.Out()) != 0)
                AX_RAISE("nfCpyNbf");
            pz->SetSurfaceForVuqInternalUse(zCopy.Release());
        } catch (...) {
            return ax_Fail(acName, 99, "SetGeometry");
        }

        // The record is fetched again from the surface, since Release has given the copy away. The
        // merge then works on the record that is really stored.
        NF_SURFACE* pzNew = nullptr;
        iRc = ax_GetSurfGeometryPtr(pzSurface, &pzNew);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetSurfGeometryPtr");
        if (pzNew == nullptr)
            return ax_Fail(acName, 3, NULL_POINTER);
        if (bKeep != 0)
            st_KeepUndeterminedFlags(pzNew, zOld);

        // A first geometry changes no modification number.
        if (bReplaced) {
            // A replacement counts as a change of the faces too. They are found through the TSur
            // of the surface, so a surface with three faces gives one surface increment and three
            // face increments, each running its own callbacks. The results are not looked at, and
            // a surface without a TSur still returns 0.
            ax_IncrementSurfModification(pzSurface);
            AX_ELEMENT* pzTSur = nullptr;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            if (ax_GetSurfTSur(pzSurface, &pzTSur) == 0 && pzTSur != nullptr &&
                ax_GetTSurAllFace(pzTSur, &nFace, &apzFace) == 0) {
                for (int i = 0; i < nFace; ++i)
                    ax_IncrementFaceModification(apzFace[i]);
            }
            // Only the array of handles is freed here, not the faces it points to. When no face
            // list was fetched the pointer is still null.
            void* pv = apzFace;
            ax_free(&pv);
        }
        return 0;
    });
}
