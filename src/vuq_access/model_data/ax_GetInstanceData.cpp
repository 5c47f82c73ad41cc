/*
 * Reads the data of an assembly instance through its legacy handle: content, parent, name,
 * placement and display attributes. Handles are first resolved to a live KxmAsmInst, and structure
 * comes from the parent lists while name and matrix come from that object. Display values are read
 * from the paired occurrence instance when there is one, else from the instance itself. Looking up
 * the pair can change the model, because a deleted pair is unlinked on the way. Argument errors
 * give small codes in some functions and 99 in those that check inside a guard.
 */
#include "vuq_access/model_data/ax_GetInstanceData.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/st_ShortName.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <string>
#include <utility>

using mox::KxmAsmInst;
using mox::KxmElement;
using mox::KxmSmartPtr;
using st_access::GetFail;
using st_access::NULL_POINTER;

namespace {

// List codes for ax_GetParentElement. 36 leads to the assembly that contains the instance; 37 and
// 38 lead to its content, an assembly or a body.
enum : int {
    ST_LIST_ASSEMBLY_ASMINST = 36,
    ST_LIST_ASSEMBLY_TRANSFORMED_ASMINST = 37,
    ST_LIST_BODY_ASMINST = 38
};

// Display attribute indices.
enum : int {
    ST_DISP_LAYER = 0,
    ST_DISP_DISPLAY = 1,
    ST_DISP_PICK = 2,
    ST_DISP_TRANSPARENCY = 3,
    ST_DISP_COLOR_ID = 4,
    // Indices 5 to 7 are accepted although they have no name here; ax_GetInstanceDispAttr reads
    // them as 0.
    ST_DISP_LAST = 7
};

const char* const s_acColorKey = "$Color";

// Null for a handle that does not lead to a live instance. Callers dereference the result directly
// once st_CheckInstance or st_VerifyInstance has accepted the handle.
KxmAsmInst* st_AsmInstOf(AX_ELEMENT* pzInstance)
{
    return st_access::ObjectOfHandle<KxmAsmInst>(pzInstance, AX_TYPE_ASMINST);
}

// 1 for a null handle ("NULL pointer") or one that is no live instance.
int st_CheckInstance(const char* acName, AX_ELEMENT* pzInstance, int iCode = 1)
{
    if (st_AsmInstOf(pzInstance) != nullptr)
        return 0;
    return GetFail(acName, iCode, pzInstance == nullptr ? NULL_POINTER : "Invalid instance");
}

// Inside a guard: the instance, or the check text for a null handle and
// "Invalid instance" for one that is no live instance.
KxmAsmInst& st_VerifyInstance(AX_ELEMENT* pzInstance, const char* acNullCheck = "pzInstance != 0")
{
    // Both failures raise, so the reference returned below refers to a live instance. Call this
    // inside a guard, which turns the raise into a return code.
    if (pzInstance == nullptr)
        st_access::RaiseCheck(acNullCheck);
    KxmAsmInst* pzAsmInst = st_AsmInstOf(pzInstance);
    if (pzAsmInst == nullptr)
        AX_RAISE("Invalid instance");
    return *pzAsmInst;
}

// The element that carries the display data: the pair occurrence instance
// when there is one, else the instance itself. Null when the pair cannot
// be had (reported under ax_GetInstanceQox3OccInst).
KxmSmartPtr<KxmElement> st_DisplayElement(AX_ELEMENT* pzInstance)
{
    KxmSmartPtr<mox::KxmOccInst> pzOccInst;
    // Null is kept for a failed look-up. A missing pair is normal and falls through to the
    // instance, so callers can treat null as an error.
    if (ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst) != 0)
        return nullptr;
    if (!pzOccInst.IsNull())
        return pzOccInst;
    return KxmSmartPtr<KxmElement>(st_AsmInstOf(pzInstance));
}

// The material colour of the display element; false without one.
bool st_MaterialColor(const KxmSmartPtr<KxmElement>& pzElement, AX_MATERIAL_COLOR* pzColor)
{
    mox::KxmMaterialColor* pzShared = nullptr;
    // The property hands out a pointer to a shared colour object; its value is copied, so the
    // caller keeps no link to it.
    if (!pzElement->GetMaterialColorProperty(s_acColorKey, &pzShared) || pzShared == nullptr)
        return false;
    *pzColor = pzShared->GetValue();
    return true;
}

// The legacy colour id and transparency of the display element's colour:
// -1 and 0 without a colour; a colour without red, green and blue (the
// default colour with an opacity) has id -1, one without alpha is opaque.
void st_LegacyColor(const KxmSmartPtr<KxmElement>& pzElement, int32_t* piColorId, int32_t* piTransparency)
{
    *piColorId = -1;
    *piTransparency = 0;
    AX_MATERIAL_COLOR zColor{};
    // Without a colour the defaults set above stand.
    if (!st_MaterialColor(pzElement, &zColor))
        return;
    int iId = -1;
    int iRc = ax_ConvertMaterialColorToQox2ColorId(zColor, &iId);
    // Code 2 is tolerated because a colour may lack the part asked for. A colour with alpha alone
    // thus keeps id -1 but still gets its transparency below. Other codes raise.
    if (iRc != 0 && iRc != 2)
        AX_RAISE("ax_GetQox2ColorIdAndTransparencyFromMoxElement");
    *piColorId = iRc == 0 ? iId : -1;
    int iTransparency = 0;
    iRc = ax_ConvertMaterialColorToQox2Transparency(zColor, &iTransparency);
    if (iRc != 0 && iRc != 2)
        AX_RAISE("ax_GetQox2ColorIdAndTransparencyFromMoxElement");
    *piTransparency = iRc == 0 ? iTransparency : 0;
}

// One rule for the three material-colour readers: checks, the display
// element, then fnRead(colour found, colour) sets the flag and the values.
template <class F>
int st_ReadColor(const char* acName, AX_ELEMENT* pzInstance, const void* pOut, const char* acOutCheck, int* pbOk,
                 F fnRead)
{
    // A missing colour is not an error: the call returns 0 with the flag 0. Only the null state of
    // pOut is looked at here; fnRead writes through the caller's typed pointer.
    return KXU_GUARD_RC(acName, 99, [&] {
        // Tested ahead of st_VerifyInstance so that a null handle is reported as "NULL pointer"
        // and not with that function's check text.
        if (pzInstance == nullptr)
            AX_RAISE(NULL_POINTER);
        st_VerifyInstance(pzInstance);
        if (pOut == nullptr)
            st_access::RaiseCheck(acOutCheck);
        KXU_ASSERT(pbOk != 0);
        const KxmSmartPtr<KxmElement> pzElement = st_DisplayElement(pzInstance);
        if (pzElement.IsNull())
            AX_RAISE("ax_GetInstanceQox3OccInst");
        AX_MATERIAL_COLOR zColor{};
        const bool bFound = st_MaterialColor(pzElement, &zColor);
        *pbOk = fnRead(bFound, zColor) ? 1 : 0;
        return 0;
    });
}

} // namespace

int ax_GetInstanceQox3OccInst(AX_ELEMENT* pzInstance, KxmSmartPtr<mox::KxmOccInst>* ppzOccInst)
{
    return KXU_GUARD_RC("ax_GetInstanceQox3OccInst", 99, [&] {
        KXU_ASSERT(pzInstance != 0);
        KXU_ASSERT(ppzOccInst != 0);
        *ppzOccInst = nullptr;
        KxmAsmInst* pzAsmInst = st_AsmInstOf(pzInstance);
        KXU_ASSERT(pzAsmInst != 0);
        KxmSmartPtr<mox::KxmOccInst> pzOccInst = pzAsmInst->GetPairOccInst();
        // A pair deleted from the format-3 model is repaired, not reported.
        if (!pzOccInst.IsNull() && pzOccInst->IsDeletedObject()) {
            // With the pair cleared, later calls find none and display data is read from the
            // instance itself.
            pzAsmInst->SetPairOccInst(KxmSmartPtr<mox::KxmOccInst>());
            pzOccInst = nullptr;
        }
        *ppzOccInst = pzOccInst;
        return 0;
    });
}

int ax_GetInstanceFromQox3OccInst(const KxmSmartPtr<mox::KxmOccInst>& pzOccInst, AX_ELEMENT** ppzInstance)
{
    // Goes up from the occurrence instance to its parent occurrence, the original component and
    // that component's legacy record, then searches the assembly's children for the one paired
    // with it. Returns 1 when there is no legacy record, 10 when no child matches and 99 on a
    // failure; the output is null in the first two cases.
    return KXU_GUARD_RC("ax_GetInstanceFromQox3OccInst", 99, [&] {
        KXU_ASSERT(!pzOccInst.IsNull());
        KXU_ASSERT(ppzInstance != 0);
        *ppzInstance = nullptr;
        const KxmSmartPtr<mox::KxmOccurrence> pzParent = pzOccInst->GetParentOccurrence();
        const KxmSmartPtr<mox::KxmComponent> pzComp =
            pzParent.IsNull() ? KxmSmartPtr<mox::KxmComponent>() : pzParent->GetOriginalComponent();
        AX_ELEMENT* pzLegacy =
            pzComp.IsNull() ? nullptr : static_cast<AX_ELEMENT*>(pzComp->GetElementLayerRecord());
        if (pzLegacy == nullptr)
            return 1;
        if (pzLegacy->m_eTypeSelf != AX_TYPE_ASSEMBLY)
            AX_RAISE("unexpected status");
        int nChild = 0;
        st_access::ElementArray zChildren;
        if (ax_GetAssemblyChildInstance(static_cast<_AX_ASSEMBLY*>(pzLegacy), &nChild, zChildren.Address()) != 0)
            AX_RAISE("ax_GetAssemblyChildInstance");
        for (int i = 0; i < nChild; ++i) {
            KxmSmartPtr<mox::KxmOccInst> pzPair;
            if (ax_GetInstanceQox3OccInst(zChildren.At(i), &pzPair) != 0) {
                // A child whose pair cannot be read is passed over. Its error is cleared because
                // the search goes on and may still succeed.
                ax_ErrorClear("ax_GetInstanceFromQox3OccInst", 0, "ax_GetInstanceQox3OccInst", __FILE__, __LINE__);
                continue;
            }
            // Identity counts, not equal content: two instances of the same part have different
            // pairs.
            if (pzPair.Get() == pzOccInst.Get()) {
                *ppzInstance = zChildren.At(i);
                return 0;
            }
        }
        return 10;
    });
}

int ax_GetInstanceContent(AX_ELEMENT* pzInstance, unsigned char* pucType, AX_ELEMENT** ppzContent)
{
    const char* acName = "ax_GetInstanceContent";
    if (const int iRc = st_CheckInstance(acName, pzInstance))
        return iRc;
    if (pucType == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    if (ppzContent == nullptr)
        return GetFail(acName, 3, NULL_POINTER);
    AX_ELEMENT* pzAssembly = nullptr;
    if (ax_GetParentElement(pzInstance, ST_LIST_ASSEMBLY_TRANSFORMED_ASMINST, &pzAssembly) != 0)
        return GetFail(acName, 4, "ax_GetParentElement");
    // Both parents are looked up before deciding, so that an instance with an assembly and a body
    // as content is refused with 99 and not settled by the order of the tests.
    AX_ELEMENT* pzBody = nullptr;
    if (ax_GetParentElement(pzInstance, ST_LIST_BODY_ASMINST, &pzBody) != 0)
        return GetFail(acName, 5, "ax_GetParentElement");
    if (pzAssembly != nullptr && pzBody != nullptr)
        return GetFail(acName, 99, "Invalid Instance");
    if (pzAssembly != nullptr) {
        *pucType = AX_TYPE_ASSEMBLY;
        *ppzContent = pzAssembly;
        return 0;
    }
    if (pzBody != nullptr) {
        *pucType = AX_TYPE_BODY;
        *ppzContent = pzBody;
        return 0;
    }
    // Neither list has a parent: -1 without a report, and both outputs stay as they were.
    // ax_GetInstanceData counts this as a failure.
    return -1;
}

int ax_GetInstanceParent(AX_ELEMENT* pzInstance, AX_ELEMENT** ppzAssembly)
{
    const char* acName = "ax_GetInstanceParent";
    if (ppzAssembly == nullptr) {
        GetFail(acName, 0, NULL_POINTER);
        return 1;
    }
    // A bad instance gives 2 here and not the usual 1, which this function uses for a null output.
    if (const int iRc = st_CheckInstance(acName, pzInstance, 2))
        return iRc;
    if (ax_GetParentElement(pzInstance, ST_LIST_ASSEMBLY_ASMINST, ppzAssembly) != 0)
        return GetFail(acName, 2, "ax_GetParentElement");
    return 0;
}

int ax_GetInstanceParents(AX_ELEMENT* pzInstance, int* pnParent, AX_ELEMENT*** pppParent)
{
    const char* acName = "ax_GetInstanceParents";
    if (pnParent == nullptr || pppParent == nullptr)
        return GetFail(acName, 1, NULL_POINTER);
    AX_ELEMENT* pzParent = nullptr;
    // The parent is found before the allocation, so a failure here leaves nothing to free.
    if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
        return GetFail(acName, 3, "ax_GetInstanceParent");
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return GetFail(acName, 2, "ax_calloc");
    AX_ELEMENT** apzParent = static_cast<AX_ELEMENT**>(pv);
    // An instance has one parent, so the array has one entry. The outputs are set after the last
    // step that can fail, and the block passes to the caller.
    apzParent[0] = pzParent;
    *pppParent = apzParent;
    *pnParent = 1;
    return 0;
}

int ax_GetInstanceName(AX_ELEMENT* pzInstance, int nBuffer, int* piLength, char* acBuffer)
{
    if (const int iRc = st_CheckInstance("ax_GetInstanceName", pzInstance))
        return iRc;
    return KXU_GUARD_RC("ax_GetInstanceName", 99, [&] {
        std::string strName;
        // The handle was checked above, so the result can be used directly. Whether a name exists
        // is passed on separately from its text, so CopyNameOut can tell a missing name from an
        // empty one.
        const bool bHasName = st_AsmInstOf(pzInstance)->GetAsmInstName(strName);
        st_access::CopyNameOut(bHasName, strName, nBuffer, piLength, acBuffer);
        return 0;
    });
}

int ax_GetInstanceName(AX_ELEMENT* pzInstance, char* acBuffer)
{
    return KXU_GUARD_RC("ax_GetInstanceName", 99, [&] {
        if (pzInstance == nullptr || acBuffer == nullptr)
            AX_RAISE(NULL_POINTER);
        // Unlike the overload with a length, this one checks inside the guard, so a null or bad
        // handle gives 99 and not 1.
        KxmAsmInst& zAsmInst = st_VerifyInstance(pzInstance);
        std::string strName;
        const bool bHasName = zAsmInst.GetAsmInstName(strName);
        return st_access::CopyShortName("ax_GetInstanceName", bHasName, strName, acBuffer);
    });
}

int ax_GetInstanceMatrix44(AX_ELEMENT* pzInstance, double* adMatrix)
{
    if (const int iRc = st_CheckInstance("ax_GetInstanceMatrix44", pzInstance))
        return iRc;
    return KXU_GUARD_RC("ax_GetInstanceMatrix44", 99, [&] {
        KXU_ASSERT(adMatrix != 0);
        double aadMatrix[4][4];
        st_AsmInstOf(pzInstance)->GetAsmInstMatrix(aadMatrix);
        // Flattens row by row: index 6 is row 6 / 4 = 1, column 6 % 4 = 2.
        for (int i = 0; i < 16; ++i)
            adMatrix[i] = aadMatrix[i / 4][i % 4];
        return 0;
    });
}

int ax_GetInstanceMatrix(AX_ELEMENT* pzInstance, double* adMatrix)
{
    // The output is filled first and then rearranged in place, so a failed read returns before any
    // swap.
    const int iRc = ax_GetInstanceMatrix44(pzInstance, adMatrix);
    if (iRc != 0)
        return iRc;
    // Transposes the upper-left 3x3 block; the fourth row and column stay.
    std::swap(adMatrix[1], adMatrix[4]);
    std::swap(adMatrix[2], adMatrix[8]);
    std::swap(adMatrix[6], adMatrix[9]);
    return 0;
}

int ax_GetInstanceData(AX_ELEMENT* pzInstance, AX_ELEMENT** ppzContent, char* acName, double* adPlacement)
{
    const char* acFunction = "ax_GetInstanceData";
    if (const int iRc = st_CheckInstance(acFunction, pzInstance))
        return iRc;
    // Each output is optional and null skips it. The outputs are filled in the order name,
    // content, placement, so a failure can leave earlier ones already written.
    if (acName != nullptr && ax_GetInstanceName(pzInstance, acName) != 0)
        return GetFail(acFunction, 1, "ax_GetInstanceName");
    if (ppzContent != nullptr) {
        unsigned char ucType = 0;
        if (ax_GetInstanceContent(pzInstance, &ucType, ppzContent) != 0)
            return GetFail(acFunction, 2, "ax_GetContent");
    }
    if (adPlacement != nullptr) {
        double adMatrix[16];
        if (ax_GetInstanceMatrix44(pzInstance, adMatrix) != 0)
            return GetFail(acFunction, 3, "ax_GetInstanceMatrix44");
        // Takes the upper-left 3x3 block column by column, then the first three entries of the
        // fourth column. adPlacement[1] is adMatrix[4], row 1 of column 0, and adPlacement[9] is
        // adMatrix[3]. The bottom row is left out.
        static const int s_aiOrder[12] = {0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11};
        for (int i = 0; i < 12; ++i)
            adPlacement[i] = adMatrix[s_aiOrder[i]];
    }
    return 0;
}

int ax_GetInstanceDispAttr(AX_ELEMENT* pzInstance, int iIndex, int32_t* piValue)
{
    const char* acName = "ax_GetInstanceDispAttr";
    if (const int iRc = st_CheckInstance(acName, pzInstance))
        return iRc;
    // The unsigned comparison covers both ends: -1 becomes a very large number and fails the same
    // test as 8.
    if (static_cast<unsigned>(iIndex) > static_cast<unsigned>(ST_DISP_LAST))
        return GetFail(acName, 2, "Invalid index");
    const KxmSmartPtr<KxmElement> pzElement = st_DisplayElement(pzInstance);
    if (pzElement.IsNull())
        return GetFail(acName, 3, "ax_GetInstanceQox3OccInst");
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(piValue != 0);
        int32_t iValue = 0;
        switch (iIndex) {
        case ST_DISP_LAYER:
            if (!pzElement->GetIntegerProperty("$Layer", &iValue))
                iValue = -1;
            *piValue = iValue;
            // The value is written before this check, so a stored layer of -3 gives 99 and still
            // reaches the caller. A missing layer reads as -1, which passes.
            KXU_ASSERT((*piValue >= -1) && (*piValue <= (0x7fffffff)));
            return 0;
        case ST_DISP_DISPLAY:
            // An instance without the property counts as displayed; the same default of 1 holds
            // for picking below.
            if (!pzElement->GetIntegerProperty("$Display", &iValue))
                iValue = 1;
            break;
        case ST_DISP_PICK:
            if (!pzElement->GetIntegerProperty("$Pick", &iValue))
                iValue = 1;
            break;
        case ST_DISP_TRANSPARENCY:
        // Both values come from one colour property, so they are converted together and the index
        // picks which one to return.
        case ST_DISP_COLOR_ID: {
            int32_t iColorId = -1;
            int32_t iTransparency = 0;
            st_LegacyColor(pzElement, &iColorId, &iTransparency);
            iValue = iIndex == ST_DISP_COLOR_ID ? iColorId : iTransparency;
            break;
        }
        default:
            iValue = 0;
            break;
        }
        *piValue = iValue;
        return 0;
    });
}

int ax_GetInstanceDummy(AX_ELEMENT* pzInstance, int iIndex, int32_t* piValue)
{
    const char* acName = "ax_GetInstanceDummy";
    if (const int iRc = st_CheckInstance(acName, pzInstance))
        return iRc;
    if (piValue == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    // Checked before the display element is looked up, so a bad index cannot trigger the unlinking
    // of a deleted pair.
    if (iIndex < 0 || iIndex > 1)
        return GetFail(acName, 3, "Index is out of range");
    const KxmSmartPtr<KxmElement> pzElement = st_DisplayElement(pzInstance);
    if (pzElement.IsNull())
        return GetFail(acName, 4, "ax_GetInstanceQox3OccInst");
    return KXU_GUARD_RC(acName, 99, [&] {
        int32_t iValue = 0;
        // Each index has its own key derived from "$Dummy"; an entry that was not set reads as 0.
        if (!pzElement->GetIntegerProperty(mox::KxmPropertyKey("$Dummy").GetArrayElementKey(iIndex), &iValue))
            iValue = 0;
        *piValue = iValue;
        return 0;
    });
}

int ax_GetInstanceMaterialColor(AX_ELEMENT* pzInstance, AX_MATERIAL_COLOR* pzColor, int* pbOk)
{
    return st_ReadColor("ax_GetInstanceMaterialColor", pzInstance, pzColor, "pzColor != 0", pbOk,
                        [&](bool bFound, const AX_MATERIAL_COLOR& zColor) {
                            // Without a colour the caller's structure is left untouched, so test
                            // the flag before using it.
                            if (bFound)
                                *pzColor = zColor;
                            return bFound;
                        });
}

int ax_GetInstanceMaterialColorRgb(AX_ELEMENT* pzInstance, double* adValue, int* pbOk)
{
    return st_ReadColor("ax_GetInstanceMaterialColorRgb", pzInstance, adValue, "adValue != 0", pbOk,
                        [&](bool bFound, const AX_MATERIAL_COLOR& zColor) {
                            // A colour with alpha alone has no red, green and blue to give. It
                            // counts as not found, and adValue stays unchanged.
                            if (!bFound || (zColor.nType != mox::MATERIAL_COLOR_RGB &&
                                            zColor.nType != mox::MATERIAL_COLOR_RGBA))
                                return false;
                            // For both accepted kinds the first three values are the colour; the
                            // alpha of an RGBA colour is not copied.
                            std::copy(zColor.adValue, zColor.adValue + 3, adValue);
                            return true;
                        });
}

int ax_GetInstanceOpacity(AX_ELEMENT* pzInstance, double* pdValue, int* pbOk)
{
    return st_ReadColor("ax_GetInstanceOpacity", pzInstance, pdValue, "pdValue != 0", pbOk,
                        [&](bool bFound, const AX_MATERIAL_COLOR& zColor) {
                            if (!bFound)
                                return false;
                            // The place of the alpha depends on the kind: index 0 when it stands
                            // alone, index 3 behind red, green and blue. A plain RGB colour sets
                            // the flag to 0 and leaves *pdValue alone, so the caller must choose
                            // the opacity itself.
                            if (zColor.nType == mox::MATERIAL_COLOR_ALPHA)
                                *pdValue = zColor.adValue[0];
                            else if (zColor.nType == mox::MATERIAL_COLOR_RGBA)
                                *pdValue = zColor.adValue[3];
                            else
                                return false;
                            return true;
                        });
}
