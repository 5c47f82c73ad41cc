/*
 * Stores the attributes of a volume: layer, display values, colour, name, material, two length
 * limits and dummy values. Apart from the dummy values, they are written as properties of the
 * volume's element, some under keys defined here and others through shared helpers. The volume is
 * looked up by a function that raises when it has none, and the guard of each public setter turns
 * that into 99. The dummy setter uses the quiet lookup instead, so that it can return 1 or 2.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_access/element_access/geometry_topology/st_VolumeAccess.h"

#include "mox_model/object/MogElementProperty.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>
#include <string>

using mox::KxmBrepVolume;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;
using st_volume::VolumeOrRaise;

namespace {

// The names cover kinds 0 to 4. The upper limit is 7, so kinds 5 to 7 pass the range check without
// having a name here.
enum : int { ST_DISP_LAYER = 0, ST_DISP_DISPLAY, ST_DISP_PICK, ST_DISP_TRANSPARENCY, ST_DISP_COLOR_ID,
             ST_DISP_LAST = 7 };

const char* const s_acMinCurveLenKey = "$MinCurveLen";
const char* const s_acCoincTolKey = "$CoincTol";
const char* const s_acMaterialKey = "$Material";

// Names given to unnamed volumes; never reset.
int32_t s_nUnnamedVolume = 0;

// Records under its own name and throws on.
void st_SetVolumeTextProperty(AX_ELEMENT* pzVolume, const char* acKey, const char* acText)
{
    // The outer setter has a guard too: it catches what is thrown on from here and returns 99.
    KXU_GUARD("st_SetVolumeTextProperty", [&] {
        const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
        // Null removes the property; an empty text is not null and is stored as a value.
        if (acText == nullptr)
            mox::MogRemoveElementProperty(pz, mox::KxmPropertyKey(acKey));
        else
            mox::MogSetElementTextProperty(pz, mox::KxmPropertyKey(acKey), std::string(acText));
    });
}

void st_SetFloat(AX_ELEMENT* pzVolume, const char* acKey, double dValue)
{
    const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
    // Zero counts as a value and is stored, while -1.0 removes the property. A NaN fails this
    // comparison as well and so also removes it.
    if (dValue >= 0.0)
        mox::MogSetElementFloatingPointProperty(pz, mox::KxmPropertyKey(acKey), dValue);
    else
        mox::MogRemoveElementProperty(pz, mox::KxmPropertyKey(acKey));
}

} // namespace

int ax_RemoveVolMaterialColor(AX_ELEMENT* pzVolume)
{
    return KXU_GUARD_RC("ax_RemoveVolMaterialColor", 99, [&] {
        st_brep::RemoveProperty(VolumeOrRaise(pzVolume), st_brep::Meaning::COLOR);
        return 0;
    });
}

int ax_SetVolCrvMinLen(AX_ELEMENT* pzVolume, double dLength)
{
    return KXU_GUARD_RC("ax_SetVolCrvMinLen", 99, [&] {
        st_SetFloat(pzVolume, s_acMinCurveLenKey, dLength);
        return 0;
    });
}

int ax_SetVolPointCoinc(AX_ELEMENT* pzVolume, double dTolerance)
{
    return KXU_GUARD_RC("ax_SetVolPointCoinc", 99, [&] {
        st_SetFloat(pzVolume, s_acCoincTolKey, dTolerance);
        return 0;
    });
}

int ax_SetVolLayer(AX_ELEMENT* pzVolume, int iLayer)
{
    return KXU_GUARD_RC("ax_SetVolLayer", 99, [&] {
        st_brep::SetLayer(VolumeOrRaise(pzVolume), iLayer, NULL_POINTER);
        return 0;
    });
}

int ax_SetVolDispAttr(AX_ELEMENT* pzVolume, int iKind, int iValue)
{
    return KXU_GUARD_RC("ax_SetVolDispAttr", 99, [&] {
        const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
        // As unsigned, a negative kind turns into a huge number, so this one test refuses -1 as
        // well as 8.
        if (static_cast<unsigned>(iKind) > static_cast<unsigned>(ST_DISP_LAST))
            AX_RAISE("Invalid index");
        switch (iKind) {
        case ST_DISP_LAYER:
            // Goes through the public setter, which returns a code instead of throwing; the
            // failure is raised again so that this function ends with 99 too.
            if (ax_SetVolLayer(pzVolume, iValue) != 0)
                AX_RAISE("ax_SetVolLayer");
            break;
        case ST_DISP_DISPLAY:
            st_brep::SetNonNegative(pz, st_brep::Meaning::DISPLAY, iValue, "Invalid display value");
            break;
        case ST_DISP_PICK: st_brep::SetNonNegative(pz, st_brep::Meaning::PICK, iValue, "Invalid pick value"); break;
        case ST_DISP_TRANSPARENCY:
        case ST_DISP_COLOR_ID: {
            // The colour id and the transparency are written together: the
            // other one keeps its present value.
            const bool bTransparency = iKind == ST_DISP_TRANSPARENCY;
            // The second argument tells which half iValue is: true for the colour id, false for
            // the transparency. For kind 3 it is false, and the callback reads kind 4 as the half
            // to keep; for kind 4 it is the other way round.
            st_display::SetColorPairHalf(pz, !bTransparency, iValue, "ax_GetVolDispAttr", [&](int* piOther) {
                return ax_GetVolDispAttr(pzVolume, bTransparency ? ST_DISP_COLOR_ID : ST_DISP_TRANSPARENCY, piOther);
            });
            break;
        }
        // Kinds 5 to 7 arrive here, store nothing and give 0.
        default: break;
        }
        return 0;
    });
}

int ax_SetVolDummy(AX_ELEMENT* pzVolume, int iIndex, int iValue)
{
    const char* acName = "ax_SetVolDummy";
    return KXU_GUARD_RC(acName, 99, [&] {
        // VolumeOrRaise would turn a missing volume into 99; this lookup gives a null pointer that
        // can be tested and answered with 1.
        const KxmSmartPtr<KxmBrepVolume> pz = st_volume::VolumeOf(pzVolume);
        if (pz.IsNull())
            return st_brep::ShortFail(acName, 1, NULL_POINTER);
        if (!st_field::IsDummyIndex(iIndex))
            return st_brep::ShortFail(acName, 2, st_brep::INDEX_OUT_OF_RANGE);
        pz->SetDummyForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetVolLayerText(AX_ELEMENT* pzVolume, const char* acText)
{
    return KXU_GUARD_RC("ax_SetVolLayerText", 99, [&] {
        st_SetVolumeTextProperty(pzVolume, st_brep::LAYER_TEXT_KEY, acText);
        return 0;
    });
}

int ax_SetVolumeMaterial(AX_ELEMENT* pzVolume, const char* acText)
{
    return KXU_GUARD_RC("ax_SetVolumeMaterial", 99, [&] {
        st_SetVolumeTextProperty(pzVolume, s_acMaterialKey, acText);
        return 0;
    });
}

int ax_SetVolMaterialColor(AX_ELEMENT* pzVolume, const AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD_RC("ax_SetVolMaterialColor", 99, [&] {
        const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
        st_display::SetElementColor(pz, pzColor);
        return 0;
    });
}

int ax_SetVolName(AX_ELEMENT* pzVolume, const char* acName)
{
    return KXU_GUARD_RC("ax_SetVolName", 99, [&] {
        const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
        // Only a null name asks for a made one. An empty text is passed on as the name.
        if (acName != nullptr) {
            st_brep::SetName(pz, acName);
            return 0;
        }
        char acMade[32];
        // Counted up before it is printed, so the first unnamed volume becomes "Vol1" and the next
        // "Vol2". The number is used up even if storing the name then fails. The longest positive
        // number makes 13 characters, well within the 32 of the buffer.
        std::snprintf(acMade, sizeof(acMade), "Vol%" PRId32, ++s_nUnnamedVolume);
        st_brep::SetName(pz, acMade);
        return 0;
    });
}
