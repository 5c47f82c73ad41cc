/*
 * Sets name, matrix, display attributes, dummies and colour of an assembly instance reached
 * through its element handle. An instance may be paired with an occurrence instance, and then most
 * setters repeat the write there: matrix and integer properties on the original of the pair,
 * colours on the pair itself. ax_SetInstanceDataByQox3OccInst works the other way round, filling
 * the instance from an occurrence through the single setters and pairing the two at the end.
 * Several setters return the result of the pair look-up, so a nonzero code can follow a write that
 * the instance has already taken.
 */
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"

#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <utility>

using mox::KxmAsmInst;
using mox::KxmElement;
using mox::KxmOccInst;
using mox::KxmSmartPtr;

namespace {

// Numbers of the display attributes; 1 and 2 are "$Display" and "$Pick". Indices up to 7 pass the
// first test of ax_SetInstanceDispAttr, but 5 to 7 stop at its AX_CHECK.
enum : int {
    ST_DISP_LAYER = 0,
    ST_DISP_TRANSPARENCY = 3,
    ST_DISP_COLOR_ID = 4,
    ST_DISP_LAST = 7
};

// Indexed by the display attribute number, 0 to 3, so the order must not change. The colour id,
// number 4, has no entry here.
const char* const s_aacDispKey[] = {"$Layer", "$Display", "$Pick", "$Transparency"};
const char* const s_acColorKey = "$Color";
const char* const s_acXformKey = "$Xform";

// Shared by the whole process and atomic, so unnamed instances made on several threads get
// different numbers.
std::atomic<int32_t> s_nDefaultInstanceName{0};

// Gives null when the handle does not lead to an instance; st_CheckInstance and st_VerifyInstance
// turn that into their errors.
KxmAsmInst* st_AsmInstOf(AX_ELEMENT* pzInstance)
{
    return st_access::ObjectOfHandle<KxmAsmInst>(pzInstance, AX_TYPE_ASMINST);
}

// Inside a guard: the instance behind the handle.
KxmAsmInst& st_VerifyInstance(AX_ELEMENT* pzInstance)
{
    if (pzInstance == nullptr)
        st_access::RaiseCheck("pzInstance != 0");
    KxmAsmInst* pzAsmInst = st_AsmInstOf(pzInstance);
    if (pzAsmInst == nullptr)
        AX_RAISE("Invalid instance");
    return *pzAsmInst;
}

// 1 for a null handle or one that is no live instance.
int st_CheckInstance(const char* acName, AX_ELEMENT* pzInstance)
{
    if (st_AsmInstOf(pzInstance) != nullptr)
        return 0;
    return ax_Fail(acName, 1, pzInstance == nullptr ? st_access::NULL_POINTER : "Invalid instance");
}

// The property functions take a smart pointer, so the reference is wrapped for the call.
KxmSmartPtr<KxmElement> st_Element(KxmAsmInst& zAsmInst)
{
    return KxmSmartPtr<KxmElement>(&zAsmInst);
}

// The original of the pair, null without a pair.
KxmSmartPtr<KxmElement> st_OriginalOf(const KxmSmartPtr<KxmOccInst>& pzOccInst)
{
    if (pzOccInst.IsNull())
        return nullptr;
    return pzOccInst->GetOriginalOccInst();
}

// Writes the property as it stands; any reordering of the matrix is up to the caller.
void st_StoreMatrix(const KxmSmartPtr<KxmElement>& pzElement, const double adMatrix[16])
{
    pzElement->SetTransformationProperty(s_acXformKey, adMatrix);
}

// Colour id and transparency stored together on the instance, then on the
// pair itself when the look-up gives one; the look-up's result.
int st_StoreLegacyColor(AX_ELEMENT* pzInstance, KxmAsmInst& zAsmInst, int iColorId, int iTransparency)
{
    // Raises on failure, so this may run only inside a caller's guard.
    if (ax_SetQox2ColorIdAndTransparencyToMoxElement(st_Element(zAsmInst), iColorId, iTransparency) != 0)
        AX_RAISE("ax_SetQox2ColorIdAndTransparencyToMoxElement");
    KxmSmartPtr<KxmOccInst> pzOccInst;
    // A failed look-up is not raised. The instance has its colour by now, and the caller passes
    // the code on.
    const int iLookUp = ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst);
    if (iLookUp == 0 && !pzOccInst.IsNull() &&
        ax_SetQox2ColorIdAndTransparencyToMoxElement(pzOccInst, iColorId, iTransparency) != 0)
        AX_RAISE("ax_SetQox2ColorIdAndTransparencyToMoxElement");
    return iLookUp;
}

} // namespace

// A null occurrence is let through and dissolves the pair.
int ax_SetInstanceQox3OccInst(AX_ELEMENT* pzInstance, const KxmSmartPtr<KxmOccInst>& pzOccInst)
{
    return KXU_GUARD_RC("ax_SetInstanceQox3OccInst", 99, [&] {
        st_VerifyInstance(pzInstance).SetPairOccInst(pzOccInst);
        return 0;
    });
}

int ax_SetInstanceDataByQox3OccInst(AX_ELEMENT* pzInstance, const KxmSmartPtr<KxmOccInst>& pzOccInst)
{
    static const char* const acName = "ax_SetInstanceDataByQox3OccInst";
    return KXU_GUARD_RC(acName, 99, [&] {
        KxmAsmInst& zAsmInst = st_VerifyInstance(pzInstance);
        // Unpaired, the writes below reach the instance alone.
        zAsmInst.SetPairOccInst(nullptr);
        // With no source the instance ends unpaired and keeps the data it had.
        if (pzOccInst.IsNull())
            return 0;
        const KxmSmartPtr<KxmElement> pzSource(pzOccInst);

        std::string strName;
        // A source without a name leaves the instance's name alone. A step that fails here or
        // below is handed to ax_ErrorClear and the copying goes on, so one bad value does not cost
        // the others.
        if (mox::MogGetElementTextProperty(pzSource, mox::KxmPropertyKey("$Name"), &strName)) {
            const int iRc = ax_SetInstanceName(pzInstance, strName.c_str());
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "ax_SetInstanceName", __FILE__, __LINE__);
        }

        double adMatrix[16];
        // A source without a matrix means the unit matrix; the instance's former placement must
        // not survive.
        if (!pzSource->GetTransformationProperty(s_acXformKey, adMatrix))
            hxMtxUnt(4, adMatrix);
        // The matrix is passed on in its stored order, which is what ax_SetInstanceMatrix44 takes.
        // ax_SetInstanceMatrix would transpose the rotation.
        if (const int iRc = ax_SetInstanceMatrix44(pzInstance, adMatrix))
            ax_ErrorClear(acName, iRc, "ax_SetInstanceMatrix44", __FILE__, __LINE__);

        // These values, no colour id and transparency 0, hold when the source has no colour. They
        // are put back after a failed conversion, which may have written its output.
        int iColorId = -1;
        int iTransparency = 0;
        mox::KxmMaterialColor* pzShared = nullptr;
        if (pzSource->GetMaterialColorProperty(s_acColorKey, &pzShared) && pzShared != nullptr) {
            const AX_MATERIAL_COLOR zColor = pzShared->GetValue();
            if (const int iRc = ax_ConvertMaterialColorToQox2ColorId(zColor, &iColorId)) {
                ax_ErrorClear(acName, iRc, "ax_ConvertMaterialColorToQox2ColorId", __FILE__, __LINE__);
                iColorId = -1;
            }
            if (const int iRc = ax_ConvertMaterialColorToQox2Transparency(zColor, &iTransparency)) {
                ax_ErrorClear(acName, iRc, "ax_ConvertMaterialColorToQox2Transparency", __FILE__, __LINE__);
                iTransparency = 0;
            }
        }
        // Colour id and transparency are stored as a pair. This call keeps the present
        // transparency, and index 3 in the loop below then replaces it while keeping the id set
        // here.
        ax_SetInstanceDispAttr(pzInstance, ST_DISP_COLOR_ID, iColorId);

        // Defaults for layer, display and pick, used when the source lacks the property.
        static const int32_t s_aiDefault[3] = {0, 1, 1};
        for (int i = ST_DISP_LAYER; i <= ST_DISP_TRANSPARENCY; ++i) {
            int32_t iValue = i == ST_DISP_TRANSPARENCY ? iTransparency : s_aiDefault[i];
            // Transparency came from the colour above, so the first condition keeps it from being
            // looked up as an integer.
            if (i != ST_DISP_TRANSPARENCY &&
                !mox::MogGetElementIntegerProperty(pzSource, mox::KxmPropertyKey(s_aacDispKey[i]), &iValue))
                iValue = s_aiDefault[i];
            ax_SetInstanceDispAttr(pzInstance, i, iValue);
        }

        // Pairing comes last, after the copies. An exception raised before this point leaves the
        // instance unpaired.
        zAsmInst.SetPairOccInst(pzOccInst);
        return 0;
    });
}

int ax_SetInstanceName(AX_ELEMENT* pzInstance, const char* acName)
{
    return KXU_GUARD_RC("ax_SetInstanceName", 99, [&] {
        KxmAsmInst& zAsmInst = st_VerifyInstance(pzInstance);
        std::string strName;
        // Only a null name asks for a default; an empty text is stored as it is.
        if (acName != nullptr) {
            strName = acName;
        } else {
            char acDefault[32];
            // The counter is raised before use, so the first default is "Inst1". The longest one,
            // "Inst" with 11 characters of number, fits the 32 easily.
            std::snprintf(acDefault, sizeof acDefault, "Inst%" PRId32, ++s_nDefaultInstanceName);
            strName = acDefault;
        }
        zAsmInst.SetAsmInstName(strName);
        return 0;
    });
}

int ax_SetInstanceMatrix44(AX_ELEMENT* pzInstance, const double adMatrix[16])
{
    return KXU_GUARD_RC("ax_SetInstanceMatrix44", 99, [&] {
        KxmAsmInst& zAsmInst = st_VerifyInstance(pzInstance);
        KXU_ASSERT(adMatrix != 0);
        double aadMatrix[4][4];
        // Row by row: entry 7 goes to row 1, column 3.
        for (int i = 0; i < 16; ++i)
            aadMatrix[i / 4][i % 4] = adMatrix[i];
        zAsmInst.SetAsmInstMatrix(aadMatrix);
        return 0;
    });
}

// Takes the rotation transposed against the stored form, unlike ax_SetInstanceMatrix44, and writes
// "$Xform" directly on the instance and on the original of its pair.
int ax_SetInstanceMatrix(AX_ELEMENT* pzInstance, const double adMatrix[16])
{
    static const char* const acName = "ax_SetInstanceMatrix";
    if (const int iRc = st_CheckInstance(acName, pzInstance))
        return iRc;
    if (adMatrix == nullptr)
        return ax_Fail(acName, 2, st_access::NULL_POINTER);
    return KXU_GUARD_RC(acName, 99, [&] {
        double adStored[16];
        std::copy(adMatrix, adMatrix + 16, adStored);
        // The three swaps transpose the upper left 3 by 3 block: entry 1 changes with 4, 2 with 8
        // and 6 with 9. Entries 3, 7, 11 and 12 to 15 stay where they are.
        std::swap(adStored[1], adStored[4]);
        std::swap(adStored[2], adStored[8]);
        std::swap(adStored[6], adStored[9]);
        KxmSmartPtr<KxmOccInst> pzOccInst;
        const int iLookUp = ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst);
        if (iLookUp == 0 && !pzOccInst.IsNull())
            st_StoreMatrix(st_OriginalOf(pzOccInst), adStored);
        st_StoreMatrix(st_Element(*st_AsmInstOf(pzInstance)), adStored);
        // The instance is written whatever the look-up said, so a nonzero result here means that
        // just the pair was left out.
        return iLookUp;
    });
}

int ax_ScaleInstance(AX_ELEMENT* pzInstance, double dFactor)
{
    static const char* const acName = "ax_ScaleInstance";
    if (const int iRc = st_CheckInstance(acName, pzInstance))
        return iRc;
    // Read and written in the same (stored) form, so that only the block's
    // size changes, never its orientation.
    double adMatrix[16];
    if (ax_GetInstanceMatrix44(pzInstance, adMatrix) != 0)
        return ax_Fail(acName, 2, "ax_GetInstanceMatrix44");
    // Scales entries 0 to 2, 4 to 6 and 8 to 10 and leaves the last row and column alone. The
    // factor applies to the present matrix, so calling twice with 2 scales by 4.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            adMatrix[4 * i + j] *= dFactor;
    if (ax_SetInstanceMatrix44(pzInstance, adMatrix) != 0)
        return ax_Fail(acName, 3, "ax_SetInstanceMatrix44");
    return 0;
}

int ax_SetInstanceDispAttr(AX_ELEMENT* pzInstance, int iIndex, int iValue)
{
    static const char* const acName = "ax_SetInstanceDispAttr";
    if (const int iRc = st_CheckInstance(acName, pzInstance))
        return iRc;
    // The unsigned comparison also refuses negative indices.
    if (static_cast<unsigned>(iIndex) > static_cast<unsigned>(ST_DISP_LAST))
        return ax_Fail(acName, 2, "Invalid index");
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(iIndex <= (4));
        KxmAsmInst& zAsmInst = *st_AsmInstOf(pzInstance);
        if (iIndex == ST_DISP_TRANSPARENCY || iIndex == ST_DISP_COLOR_ID) {
            // The other half of the pair as it is now.
            const int iOther = iIndex == ST_DISP_TRANSPARENCY ? ST_DISP_COLOR_ID : ST_DISP_TRANSPARENCY;
            int32_t iKept = 0;
            // The two values can only be stored together, so the one not being set is read first.
            // Without it, a new transparency would overwrite the colour id.
            if (ax_GetInstanceDispAttr(pzInstance, iOther, &iKept) != 0)
                AX_RAISE("ax_GetInstanceDispAttr");
            return iIndex == ST_DISP_TRANSPARENCY ? st_StoreLegacyColor(pzInstance, zAsmInst, iKept, iValue)
                                                  : st_StoreLegacyColor(pzInstance, zAsmInst, iValue, iKept);
        }
        const mox::KxmPropertyKey key(s_aacDispKey[iIndex]);
        // Layer, display and pick go to the instance first, then to the original of the pair,
        // where the colour branch above writes the pair itself.
        mox::MogSetElementIntegerProperty(st_Element(zAsmInst), key, iValue);
        KxmSmartPtr<KxmOccInst> pzOccInst;
        const int iLookUp = ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst);
        if (iLookUp == 0 && !pzOccInst.IsNull())
            mox::MogSetElementIntegerProperty(st_OriginalOf(pzOccInst), key, iValue);
        return iLookUp;
    });
}

int ax_SetInstanceDummy(AX_ELEMENT* pzInstance, int iIndex, int iValue)
{
    static const char* const acName = "ax_SetInstanceDummy";
    if (const int iRc = st_CheckInstance(acName, pzInstance))
        return iRc;
    if (iIndex < 0 || iIndex > 1)
        return ax_Fail(acName, 2, "Index is out of range");
    return KXU_GUARD_RC(acName, 99, [&] {
        // The two dummies are array elements 0 and 1 of one "$Dummy" property.
        const mox::KxmPropertyKey key = mox::KxmPropertyKey("$Dummy").GetArrayElementKey(iIndex);
        mox::MogSetElementIntegerProperty(st_Element(*st_AsmInstOf(pzInstance)), key, iValue);
        KxmSmartPtr<KxmOccInst> pzOccInst;
        // Here a failed look-up becomes code 3 instead of being passed on; the instance has its
        // value by then.
        if (ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst) != 0)
            return ax_Fail(acName, 3, "ax_GetInstanceQox3OccInst");
        if (!pzOccInst.IsNull())
            mox::MogSetElementIntegerProperty(st_OriginalOf(pzOccInst), key, iValue);
        return 0;
    });
}

int ax_SetInstanceMaterialColor(AX_ELEMENT* pzInstance, AX_MATERIAL_COLOR zColor)
{
    return KXU_GUARD_RC("ax_SetInstanceMaterialColor", 99, [&] {
        // Tested apart from st_VerifyInstance, which would report a null handle with another text.
        if (pzInstance == nullptr)
            AX_RAISE(st_access::NULL_POINTER);
        KxmAsmInst& zAsmInst = st_VerifyInstance(pzInstance);
        if (ax_SetElementMaterialColorProperty(st_Element(zAsmInst), zColor) != 0)
            AX_RAISE("ax_SetElementMaterialColorProperty");
        KxmSmartPtr<KxmOccInst> pzOccInst;
        // A failed look-up counts as having no pair, and the call still returns 0. A pair that
        // refuses the colour does raise, after the instance has taken it.
        if (ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst) == 0 && !pzOccInst.IsNull() &&
            ax_SetElementMaterialColorProperty(pzOccInst, zColor) != 0)
            AX_RAISE("ax_SetElementMaterialColorProperty");
        return 0;
    });
}

// Counterpart of ax_SetInstanceMaterialColor: "$Color" is removed from the instance and then from
// the pair itself, and a failed look-up is passed over in the same way.
int ax_RemoveInstanceMaterialColor(AX_ELEMENT* pzInstance)
{
    return KXU_GUARD_RC("ax_RemoveInstanceMaterialColor", 99, [&] {
        if (pzInstance == nullptr)
            AX_RAISE(st_access::NULL_POINTER);
        KxmAsmInst& zAsmInst = st_VerifyInstance(pzInstance);
        const mox::KxmPropertyKey key(s_acColorKey);
        mox::MogRemoveElementProperty(st_Element(zAsmInst), key);
        KxmSmartPtr<KxmOccInst> pzOccInst;
        if (ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst) == 0 && !pzOccInst.IsNull())
            mox::MogRemoveElementProperty(pzOccInst, key);
        return 0;
    });
}
