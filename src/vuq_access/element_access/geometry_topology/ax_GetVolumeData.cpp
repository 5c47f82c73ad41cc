/*
 * Reads a volume's data from two sources: list functions for shells, body, neighbours and
 * attribute uses, and properties of the underlying KxmBrepVolume for tolerances, texts, layer,
 * display data and name. The public getters run in a guard, their own or that of a shared reader,
 * which turns an exception into a code. Inside, a failure is either raised and ends as 99, or
 * returned through ax_Fail where the caller is promised a distinct code. ax_gtvldt is built on the
 * other getters and stops at the first that fails.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_ElementFieldAccess.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_access/element_access/geometry_topology/st_VolumeAccess.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/MogElementProperty.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>
#include <vector>

using mox::KxmBrepVolume;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;
using st_volume::VolumeOrRaise;

namespace {

// In lists 7 and 25 the volume is the owner whose elements are fetched. In list 14 it is the
// member, so the body is its parent there and other volumes are its neighbours.
enum : int {
    ST_LIST_VOLUME_SHELL = 7,
    ST_LIST_BODY_VOLUME = 14,
    ST_LIST_VOLUME_ATU = 25,
};
// Attribute type of a group.
enum : int { ST_ATTR_GROUP = 3 };

// ax_gtvldt loops from layer to pick and uses the kind as index into the caller's bytes, so these
// three must stay 0, 1 and 2 without a gap.
enum : int {
    ST_DISP_LAYER = 0,
    ST_DISP_DISPLAY = 1,
    ST_DISP_PICK = 2,
    ST_DISP_TRANSPARENCY = 3,
    ST_DISP_COLOR_ID = 4,
    ST_DISP_LAST = 7
};

// A key that is not found is no failure: the two tolerances then read -1.0 and the material getter
// returns -1. A changed spelling therefore shows only as missing values.
const char* const s_acMinCurveLenKey = "$MinCurveLen";
const char* const s_acCoincTolKey = "$CoincTol";
const char* const s_acMaterialKey = "$Material";
// The size ax_GetVolName assumes for the caller's buffer, which it has no means to check. A larger
// number would let long names run past the 80 bytes callers were told to provide.
const int s_nShortName = 80;

// A text property as a copy of ax_calloc; -1 when absent. Records under its
// own name and throws on, so that a failure leaves two records.
int st_GetVolumeTextProperty(AX_ELEMENT* pzVolume, const char* acKey, char** ppacText)
{
    return KXU_GUARD("st_GetVolumeTextProperty", [&] {
        const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
        if (ppacText == nullptr)
            AX_RAISE(NULL_POINTER);
        return st_brep::GetTextProperty(pz, acKey, ppacText);
    });
}

// Returns 0 even for an absent property, which shows only as -1.0 in the output. A null argument
// leaves by exception, so it must be called inside a guard.
double st_GetFloat(AX_ELEMENT* pzVolume, const char* acKey, double* pdValue)
{
    const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
    if (pdValue == nullptr)
        AX_RAISE(NULL_POINTER);
    double d = -1.0;
    // Set again, so that the answer stays -1.0 whatever a failed read left in d.
    if (!mox::MogGetElementFloatingPointProperty(pz, mox::KxmPropertyKey(acKey), &d))
        d = -1.0;
    *pdValue = d;
    return 0;
}

// A list getter: the list function's code passed on.
int st_Neighbour(const char* acName, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzOut,
                 int (*pfList)(AX_ELEMENT*, int, AX_ELEMENT**), int iList)
{
    // Neither pointer is tested here; both go to pfList as they came. 99 arises only from an
    // exception, other codes are those of pfList.
    return KXU_GUARD_RC(acName, 99, [&] { return pfList(pzVolume, iList, ppzOut); });
}

} // namespace

namespace st_volume {

// The form that does not raise: the caller tests IsNull itself, as ax_GetVolDummy does to give its
// own code 1.
KxmSmartPtr<KxmBrepVolume> VolumeOf(AX_ELEMENT* pzVolume)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<KxmBrepVolume>(pzVolume);
}

// The result is not null when this returns. The exception needs a guard around the call, or it
// would leave the public getter.
KxmSmartPtr<KxmBrepVolume> VolumeOrRaise(AX_ELEMENT* pzVolume)
{
    KxmSmartPtr<KxmBrepVolume> pz = VolumeOf(pzVolume);
    if (pz.IsNull())
        AX_RAISE(NULL_POINTER);
    return pz;
}

} // namespace st_volume

int ax_GetVolAllShell(AX_ELEMENT* pzVolume, int* pnShell, AX_ELEMENT*** pppzShell)
{
    return KXU_GUARD_RC("ax_GetVolAllShell", 99,
                        [&] { return ax_GetAllElement(pzVolume, ST_LIST_VOLUME_SHELL, pnShell, pppzShell); });
}

int ax_GetVolFirstShell(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzShell)
{
    return st_Neighbour("ax_GetVolFirstShell", pzVolume, ppzShell, ax_GetFirstElement, ST_LIST_VOLUME_SHELL);
}

int ax_GetVolBody(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzBody)
{
    return st_Neighbour("ax_GetVolBody", pzVolume, ppzBody, ax_GetParentElement, ST_LIST_BODY_VOLUME);
}

int ax_GetVolNextInBody(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzNext)
{
    return st_Neighbour("ax_GetVolNextInBody", pzVolume, ppzNext, ax_GetNextElement, ST_LIST_BODY_VOLUME);
}

int ax_GetVolPrevInBody(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzPrev)
{
    return st_Neighbour("ax_GetVolPrevInBody", pzVolume, ppzPrev, ax_GetPrevElement, ST_LIST_BODY_VOLUME);
}

int ax_GetVolCrvMinLen(AX_ELEMENT* pzVolume, double* pdLength)
{
    return KXU_GUARD_RC("ax_GetVolCrvMinLen", 99, [&] { return st_GetFloat(pzVolume, s_acMinCurveLenKey, pdLength); });
}

int ax_GetVolPointCoinc(AX_ELEMENT* pzVolume, double* pdTolerance)
{
    return KXU_GUARD_RC("ax_GetVolPointCoinc", 99,
                        [&] { return st_GetFloat(pzVolume, s_acCoincTolKey, pdTolerance); });
}

int ax_GetVolLayer(AX_ELEMENT* pzVolume, int* piLayer)
{
    return KXU_GUARD_RC("ax_GetVolLayer", 99, [&] {
        const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
        if (piLayer == nullptr)
            AX_RAISE(NULL_POINTER);
        *piLayer = st_brep::GetLayer(pz);
        return 0;
    });
}

int ax_GetVolDispAttr(AX_ELEMENT* pzVolume, int iKind, int* piValue)
{
    return KXU_GUARD_RC("ax_GetVolDispAttr", 99, [&] {
        const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
        if (piValue == nullptr)
            AX_RAISE(NULL_POINTER);
        // The cast lets one comparison refuse both sides: -1 becomes 4294967295, which is above 7.
        // Kinds 5 to 7 pass and end in the default branch with 0.
        if (static_cast<unsigned>(iKind) > static_cast<unsigned>(ST_DISP_LAST))
            AX_RAISE("Invalid index");
        int iValue = 0;
        switch (iKind) {
        case ST_DISP_LAYER:
            if (ax_GetVolLayer(pzVolume, &iValue) != 0)
                AX_RAISE("ax_GetVolLayer");
            // A volume without layer arrives here as -1, which is far above 255 when taken as
            // unsigned and so becomes 0; layer 255 stays 255.
            iValue = st_brep::DisplayLayer(iValue);
            break;
        case ST_DISP_DISPLAY:
        case ST_DISP_PICK: {
            // An absent property gives 1 for either kind, whether or not GetInteger touched i.
            int32_t i = 1;
            iValue = st_brep::GetInteger(pz, iKind == ST_DISP_DISPLAY ? st_brep::Meaning::DISPLAY
                                                                    : st_brep::Meaning::PICK,
                                         &i)
                         ? i
                         : 1;
            break;
        }
        case ST_DISP_TRANSPARENCY:
        case ST_DISP_COLOR_ID: {
            // One call fills both values and the kind picks one. The starting values are the
            // answers for a volume without colour: id -1, transparency 0.
            int iColorId = -1, iTransparency = 0;
            if (ax_GetQox2ColorIdAndTransparencyFromMoxElement(pz, &iColorId, &iTransparency) != 0)
                AX_RAISE("ax_GetQox2ColorIdAndTransparencyFromMoxElement");
            iValue = iKind == ST_DISP_TRANSPARENCY ? iTransparency : iColorId;
            break;
        }
        default: iValue = 0; break;
        }
        *piValue = iValue;
        return 0;
    });
}

int ax_GetVolDummy(AX_ELEMENT* pzVolume, int iIndex, int* piValue)
{
    const char* acName = "ax_GetVolDummy";
    return KXU_GUARD_RC(acName, 99, [&] {
        // VolumeOrRaise would end as 99 here and hide code 1. The tests run in the order of the
        // codes, so a null volume with a bad index gives 1, not 3.
        const KxmSmartPtr<KxmBrepVolume> pz = st_volume::VolumeOf(pzVolume);
        if (pz.IsNull())
            return ax_Fail(acName, 1, NULL_POINTER);
        if (piValue == nullptr)
            return ax_Fail(acName, 2, NULL_POINTER);
        if (!st_field::IsDummyIndex(iIndex))
            return ax_Fail(acName, 3, st_brep::INDEX_OUT_OF_RANGE);
        *piValue = pz->GetDummyForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetVolLayerText(AX_ELEMENT* pzVolume, char** ppacText)
{
    return KXU_GUARD_RC("ax_GetVolLayerText", 99,
                        [&] { return st_GetVolumeTextProperty(pzVolume, st_brep::LAYER_TEXT_KEY, ppacText); });
}

int ax_GetVolumeMaterial(AX_ELEMENT* pzVolume, char** ppacText)
{
    return KXU_GUARD_RC("ax_GetVolumeMaterial", 99,
                        [&] { return st_GetVolumeTextProperty(pzVolume, s_acMaterialKey, ppacText); });
}

int ax_GetVolMaterialColor(AX_ELEMENT* pzVolume, AX_MATERIAL_COLOR* pzColor, int* pbOk)
{
    // The lookup is passed as a function so that VolumeOrRaise runs inside the reader. Called
    // directly here, it would raise outside any guard, as this getter has none of its own.
    return st_display::ReadMaterialColor(
        "ax_GetVolMaterialColor", [&] { return VolumeOrRaise(pzVolume); }, pzColor, pbOk);
}

int ax_GetVolMaterialColorRgb(AX_ELEMENT* pzVolume, double adValue[3], int* pbOk)
{
    return st_display::ReadMaterialColorRgb(
        "ax_GetVolMaterialColorRgb", [&] { return VolumeOrRaise(pzVolume); }, adValue, pbOk);
}

int ax_GetVolOpacity(AX_ELEMENT* pzVolume, double* pdValue, int* pbOk)
{
    return st_display::ReadOpacity("ax_GetVolOpacity", [&] { return VolumeOrRaise(pzVolume); }, pdValue, pbOk);
}

int ax_GetVolName2(AX_ELEMENT* pzVolume, int nBuffer, int* piLength, char* acBuffer)
{
    return KXU_GUARD_RC("ax_GetVolName2", 99, [&] {
        const KxmSmartPtr<KxmBrepVolume> pz = VolumeOrRaise(pzVolume);
        int bFound = 0;
        int nLength = 0;
        // The length is read first so that a caller's buffer is untouched
        // for a volume without name.
        st_brep::GetName(pz, 0, &nLength, nullptr, &bFound);
        // A missing name is a failure that ends as 99, unlike a missing layer text or material,
        // which gives -1.
        AX_CHECK(bFound);
        st_brep::GetName(pz, nBuffer, piLength, acBuffer, &bFound);
        return 0;
    });
}

int ax_GetVolName(AX_ELEMENT* pzVolume, char* acBuffer)
{
    return KXU_GUARD_RC("ax_GetVolName", 99, [&] {
        // The null buffer has to be refused here: ax_GetVolName2 accepts one, as a request without
        // text, and would return 0 with nothing delivered.
        if (pzVolume == nullptr || acBuffer == nullptr)
            AX_RAISE(NULL_POINTER);
        if (ax_GetVolName2(pzVolume, s_nShortName, nullptr, acBuffer) != 0)
            AX_RAISE("ax_GetVolName2");
        return 0;
    });
}

int ax_GetVolOpenClose(AX_ELEMENT* pzVolume, int* piState)
{
    const char* acName = "ax_GetVolOpenClose";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzVolume == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        if (piState == nullptr)
            return ax_Fail(acName, 2, NULL_POINTER);
        AX_ELEMENT* pzShell = nullptr;
        // The callee's code is passed on as it is, so a 1 or 2 from it looks like the null codes
        // above; the text given to ax_Fail tells them apart.
        if (const int iRc = ax_GetVolFirstShell(pzVolume, &pzShell))
            return ax_Fail(acName, iRc, "ax_GetVolFirstShell");
        // No shell is a valid answer, not a failure. Where there are several shells, only the
        // first decides the state.
        if (pzShell == nullptr) {
            *piState = -1;
            return 0;
        }
        if (const int iRc = ax_GetShellOpenClose(pzShell, piState))
            return ax_Fail(acName, iRc, "ax_GetShellOpenClose");
        return 0;
    });
}

int ax_GetVolumeAllGroup(AX_ELEMENT* pzVolume, int* pnGroup, AX_ELEMENT*** pppzGroup)
{
    const char* acName = "ax_GetVolumeAllGroup";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A null count raises and gives 99, while the later failures have codes 1 to 4. The array
        // pointer may be null, which asks for the count alone.
        if (pnGroup == nullptr)
            AX_RAISE(NULL_POINTER);
        // Holds the array that ax_GetAllElement hands out; none of the returns below frees it by
        // hand.
        st_access::ElementArray zUses;
        int nUse = 0;
        if (ax_GetAllElement(pzVolume, ST_LIST_VOLUME_ATU, &nUse, zUses.Address()) != 0)
            return ax_Fail(acName, 1, "ax_GetAllElement");
        if (nUse <= 0) {
            *pnGroup = 0;
            if (pppzGroup != nullptr)
                *pppzGroup = nullptr;
            return 0;
        }
        st_access::ElementArray zGroups;
        void* pv = nullptr;
        // Sized for all uses, as the number of groups is known only after the loop. With 5 uses of
        // which 2 are groups, 5 slots are allocated, the first 2 filled, and the count is 2.
        if (ax_calloc(static_cast<size_t>(nUse), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 2, "ax_calloc");
        *zGroups.Address() = static_cast<AX_ELEMENT**>(pv);
        int nGroup = 0;
        // The outputs are written after this loop, so a use that fails with 3 or 4 leaves the
        // caller's count and array pointer as they were.
        for (int i = 0; i < nUse; ++i) {
            AX_ELEMENT* pzAttr = nullptr;
            if (ax_GetAtuAttribute(zUses.At(i), &pzAttr) != 0)
                return ax_Fail(acName, 3, "ax_GetAtuAttribute");
            int iType = 0;
            if (ax_GetAttrType(pzAttr, &iType) != 0)
                return ax_Fail(acName, 4, "ax_GetAttrType");
            if (iType == ST_ATTR_GROUP)
                (*zGroups.Address())[nGroup++] = pzAttr;
        }
        *pnGroup = nGroup;
        // Detach hands the array to the caller, who then has to free it. When only the count is
        // asked, the array stays with zGroups.
        if (pppzGroup != nullptr)
            *pppzGroup = zGroups.Detach();
        return 0;
    });
}

int ax_gtvldt(AX_ELEMENT* pzVolume, int32_t* piId, AX_ELEMENT** ppzBody, AX_ELEMENT** ppzPrev,
              AX_ELEMENT** ppzNext, double adTolerance[2], AX_ELEMENT** ppzFirstShell, unsigned char* acAttributes,
              char* acName)
{
    return KXU_GUARD_RC("ax_gtvldt", 99, [&] {
        // Tested before any output is written. The address of element 1 of a null array is not
        // null, so the test in st_GetFloat could not catch it.
        if (adTolerance == nullptr)
            AX_RAISE(NULL_POINTER);
        if (ax_getidx(pzVolume, piId) != 0)
            AX_RAISE("ax_getidx");
        if (ax_GetVolBody(pzVolume, ppzBody) != 0)
            AX_RAISE("ax_GetVolBody");
        if (ax_GetVolPrevInBody(pzVolume, ppzPrev) != 0)
            AX_RAISE("ax_GetVolPrevInBody");
        if (ax_GetVolNextInBody(pzVolume, ppzNext) != 0)
            AX_RAISE("ax_GetVolNextInBody");
        if (ax_GetVolPointCoinc(pzVolume, &adTolerance[0]) != 0)
            AX_RAISE("ax_GetVolPointCoinc");
        if (ax_GetVolCrvMinLen(pzVolume, &adTolerance[1]) != 0)
            AX_RAISE("ax_GetVolCrvMinLen");
        if (ax_GetVolFirstShell(pzVolume, ppzFirstShell) != 0)
            AX_RAISE("ax_GetVolFirstShell");
        if (acAttributes != nullptr) {
            // The caller's array needs three bytes, one for each of the kinds 0 to 2.
            for (int iKind = ST_DISP_LAYER; iKind <= ST_DISP_PICK; ++iKind) {
                int iValue = 0;
                if (ax_GetVolDispAttr(pzVolume, iKind, &iValue) != 0)
                    AX_RAISE("ax_GetVolDispAttr");
                // The mask does not change a layer, which is at most 255 by now. A display or pick
                // value of 257 would come out as 1.
                acAttributes[iKind] = static_cast<unsigned char>(iValue & 0xFF);
            }
        }
        // The name is not optional: a null acName or a volume without name makes the whole call
        // give 99, although all other outputs are filled by then.
        if (ax_GetVolName(pzVolume, acName) != 0)
            AX_RAISE("ax_GetVolName");
        return 0;
    });
}
