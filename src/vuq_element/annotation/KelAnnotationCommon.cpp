// The irregular members of the properties every annotation carries: the
// colour, the parallel-on-screen flag, the raw polylines, the warning
// record of "$ann" itself and the annotation standard of a component.
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/KelAnnotationCore.h"
#include "vuq_element/annotation/KelAnnotationStemImpl.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <string>

using mox::KxmAttribute;
using mox::KxmSmartPtr;

namespace {

// Both colour functions go through this one key, so a colour written by the setter is the one the
// getter finds.
const char* const s_acColor = "$ann/color/rgba";
const char* const s_acRaw2D = "$ann/raw-2d-polyline";
const char* const s_acRaw3D = "$ann/raw-3d-polyline";
const char* const s_acStandardType = "$ann/standard-type";
const char* const s_acStandardSubType = "$ann/standard-sub-type";
const int s_iOk = KEL_ANN_RC_OK;
const int s_iFail = KEL_ANN_RC_EXCEPTION;

const kelann::StemRow s_zAnnParaOnScreen = {"$ann/parallel-on-screen-flag", kelann::ValueKind::INT, 0u, 0, -1,
                                            KEL_AN_ANY, KEL_AN_ANY, "pzAn && pVal && pbOK", "pzAn"};

// Brings a colour channel into 0 to 1: 1.5 becomes 1, -0.2 becomes 0 and 0.5 stays. The argument
// order also settles a NaN: std::max(0.0, NaN) keeps its first argument, so the result is 0.
double st_Clamp01(double d)
{
    return std::min(1.0, std::max(0.0, d));
}

// Reads one row of a raw polyline, stored under "<base>/<iRow>", by way of GetterFRY. A row that
// is absent, empty or stored with another type word is no failure: the call returns OK with *pbOK
// and *pnLength at 0 and leaves *ppdValue as it was. A found row comes as a block the caller has
// to free.
int st_GetRawPolyline(const char* acName, const char* acBase, uint32_t uTypeWord, _AX_ATTRIBUTE* pzAn,
                      double** ppdValue, int32_t* pnLength, int32_t iRow, int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn != 0 && ppdValue != 0 && pnLength != 0 && iRow >= 0 && pbOK != 0,
                      "pzAn != 0 && ppdValue != 0 && pnLength != 0 && iRow >= 0 && pbOK != 0");
        // No hook: reading a row leaves its warnings unread.
        return kelann::GetterFRY(pzAn, kelann::IndexedKey(acBase, iRow, -1, -1), uTypeWord, ppdValue, pnLength, pbOK);
    });
}

// Appends one row and keeps the count under "<base>/n". The stored count is the index of the next
// free row, so three appends to a new annotation write rows 0, 1 and 2 and leave the count at 3. A
// row with nValue 0 is accepted and takes an index like the others, but pdValue must be non-null
// even then.
int st_AddRawPolyline(const char* acName, const char* acBase, uint32_t uTypeWord, _AX_ATTRIBUTE* pzAn,
                      const double* pdValue, int32_t nValue)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn != 0 && pdValue != 0, "pzAn != 0 && pdValue != 0");
        KEL_ANN_CHECK(nValue >= 0, "nValue >= 0");
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        const std::string strCount = std::string(acBase) + "/n";
        int32_t nRow = 0;
        // No count yet means no rows yet, so the first row gets index 0.
        if (!pzAttr->GetIntegerProperty(strCount.c_str(), &nRow))
            nRow = 0;
        // The upper limit keeps nRow + 1 below from overflowing; a negative stored count would
        // make IndexedKey drop the index and write to the bare base key.
        KEL_ANN_CHECK(nRow >= 0 && nRow < INT32_MAX, "0 <= nRow");
        const int iRc = kelann::SetterFRY(pzAn, kelann::IndexedKey(acBase, nRow, -1, -1), pdValue, nValue, uTypeWord);
        // The count goes up after the row is stored. With the order turned round, a failed write
        // would leave a counted row that does not exist.
        if (iRc != 0)
            return iRc;
        pzAttr->SetIntegerProperty(strCount.c_str(), nRow + 1);
        return s_iOk;
    });
}

// Reads the integer straight from the component element, without the annotation handle cast and
// without the getter hook, so warnings stored beside the key keep their status. If the key is
// missing, *peType stays untouched and *pbOK is 0 with an OK return.
int st_GetComponentInteger(const char* acName, const char* acKey, mox::KxmElement* pzComp, int32_t* peType,
                           int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzComp && peType && pbOK, "pzComp && peType && pbOK");
        *pbOK = 0;
        int32_t i = 0;
        if (pzComp->GetIntegerProperty(acKey, &i)) {
            *peType = i;
            *pbOK = 1;
        }
        return s_iOk;
    });
}

// Stores eType as given, with no check against known standards; the reader hands back the same
// number.
int st_SetComponentInteger(const char* acName, const char* acKey, mox::KxmElement* pzComp, int32_t eType)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzComp, "pzComp");
        pzComp->SetIntegerProperty(acKey, eType);
        return s_iOk;
    });
}

// Removing a key that is not there also ends in OK, so callers need not ask first.
int st_RemoveComponentInteger(const char* acName, const char* acKey, mox::KxmElement* pzComp)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzComp, "pzComp");
        if (q3_RemoveElementProperty(pzComp, acKey) != 0)
            KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
        return s_iOk;
    });
}

} // namespace

// Reads the colour as four channels. There are three outcomes: no colour gives OK with *pbOK 0, a
// colour that is not RGBA gives an error code with *pbOK 0, and an RGBA colour fills the channels
// and sets *pbOK to 1. In the first two the channel outputs keep what the caller put there.
int q3_GetAnnColor(_AX_ATTRIBUTE* pzAn, double* pdR, double* pdG, double* pdB, double* pdA, int32_t* pbOK)
{
    return KXU_GUARD_RC("q3_GetAnnColor", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pdR && pdG && pdB && pdA && pbOK, "pzAn && pdR && pdG && pdB && pbOK");
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        *pbOK = 0;
        mox::KxmMaterialColor* pzColor = nullptr;
        if (!pzAttr->GetMaterialColorProperty(s_acColor, &pzColor) || pzColor == nullptr)
            return s_iOk;
        const mox::MogMaterialColor& zValue = pzColor->GetValue();
        // The type is tested before adValue is read, since the four channels are meant as RGBA for
        // this type alone.
        if (zValue.nType != mox::MATERIAL_COLOR_RGBA)
            return static_cast<int>(KEL_ANN_RC_ALLOC);
        *pdR = zValue.adValue[0];
        *pdG = zValue.adValue[1];
        *pdB = zValue.adValue[2];
        *pdA = zValue.adValue[3];
        *pbOK = 1;
        // Runs after the values are out, so an unread warning on the colour is marked read just
        // when the caller really got the colour.
        kelann::OnGetterInvoked(pzAttr, s_acColor);
        return s_iOk;
    });
}

// Clamps the channels first and then asks the model session for the instance of that colour.
// Because clamping comes first, (1.5, -0.2, 0.5, 2) and (1, 0, 0.5, 1) ask for the same instance.
int q3_SetAnnColor(_AX_ATTRIBUTE* pzAn, double dR, double dG, double dB, double dA)
{
    return KXU_GUARD_RC("q3_SetAnnColor", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn, "pzAn");
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        const mox::KxmModelSessionPtr pzSession = pzAttr->GetModelSession();
        // The colour instance comes from the session, so an attribute without one cannot take a
        // colour.
        KEL_ANN_CHECK(!pzSession.IsNull(), "pzSession");
        mox::KxmMaterialColor* pzColor = pzSession->GetMaterialColorInstanceForRGBA(
            st_Clamp01(dR), st_Clamp01(dG), st_Clamp01(dB), st_Clamp01(dA));
        pzAttr->SetMaterialColorProperty(s_acColor, pzColor);
        return s_iOk;
    });
}

// Looks for the common flag first and falls back to the note's own flag if that is missing and the
// annotation is a note. With both stored, the common one wins. For other kinds a missing common
// flag is the final answer, even if the note's key happens to be stored on them.
int q3_GetAnnParaOnScreen(_AX_ATTRIBUTE* pzAn, int32_t* pVal, int32_t* pbOK)
{
    static const char* const acName = "q3_GetAnnParaOnScreen";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        if (kelann::Get_INT(s_zAnnParaOnScreen, "st_GetAnnParaOnScreen", pzAn, pVal, -1, -1, pbOK) != 0)
            KEL_ANN_FAIL_STEP("st_GetAnnParaOnScreen");
        if (*pbOK == 1)
            return s_iOk;
        int32_t iKind = 0;
        int32_t bKind = 0;
        if (q3_GetAnnType(pzAn, &iKind, &bKind) != 0)
            KEL_ANN_FAIL_STEP("q3_GetAnnType");
        // bKind tells whether iKind was found; without it iKind would still be the 0 set above and
        // must not be compared.
        if (bKind == 1 && iKind == KEL_AN_NOTE)
            return q3_GetNoteParaOnScreen_Impl(pzAn, pVal, pbOK); // the note's own flag
        return s_iOk;
    });
}

// Asks for the 2D type word the matching add function stores; a row holding another word reads as
// not found.
int q3_GetAnnRaw2DPolyline(_AX_ATTRIBUTE* pzAn, double** ppdValue, int32_t* pnLength, int32_t iRow, int32_t* pbOK)
{
    return st_GetRawPolyline("q3_GetAnnRaw2DPolyline", s_acRaw2D, mox::KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY, pzAn,
                             ppdValue, pnLength, iRow, pbOK);
}

int q3_GetAnnRaw3DPolyline(_AX_ATTRIBUTE* pzAn, double** ppdValue, int32_t* pnLength, int32_t iRow, int32_t* pbOK)
{
    return st_GetRawPolyline("q3_GetAnnRaw3DPolyline", s_acRaw3D, mox::KXM_PROPTYPE_3D_COORD_ARRAY, pzAn, ppdValue,
                             pnLength, iRow, pbOK);
}

int q3_AddAnnRaw2DPolyline(_AX_ATTRIBUTE* pzAn, const double* pdValue, int32_t nValue)
{
    return st_AddRawPolyline("q3_AddAnnRaw2DPolyline", s_acRaw2D, mox::KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY, pzAn,
                             pdValue, nValue);
}

int q3_AddAnnRaw3DPolyline(_AX_ATTRIBUTE* pzAn, const double* pdValue, int32_t nValue)
{
    return st_AddRawPolyline("q3_AddAnnRaw3DPolyline", s_acRaw3D, mox::KXM_PROPTYPE_3D_COORD_ARRAY, pzAn, pdValue,
                             nValue);
}

// With the indices at -1 the record belongs to "$ann" itself, for example "$ann/$wrn/kernel/stat"
// and "$ann/$wrn/kernel/msg" for the kernel origin.
int q3_GetAnnWarning(_AX_ATTRIBUTE* pzAn, int32_t eFrom, int32_t* piStat, char** ppcMsg, int32_t* pbOK)
{
    return kelann::WarningGet(pzAn, "$ann", -1, -1, -1, eFrom, piStat, ppcMsg, pbOK);
}

int q3_SetAnnWarning(_AX_ATTRIBUTE* pzAn, int32_t eFrom, int32_t iStat, const char* pcMsg)
{
    return kelann::WarningSet(pzAn, "$ann", -1, -1, -1, eFrom, iStat, pcMsg);
}

int q3_GetComponentAnnStandardType(mox::KxmElement* pzComp, int32_t* peType, int32_t* pbOK)
{
    return st_GetComponentInteger("q3_GetComponentAnnStandardType", s_acStandardType, pzComp, peType, pbOK);
}

int q3_GetComponentAnnStandardSubType(mox::KxmElement* pzComp, int32_t* peType, int32_t* pbOK)
{
    return st_GetComponentInteger("q3_GetComponentAnnStandardSubType", s_acStandardSubType, pzComp, peType, pbOK);
}

int q3_SetComponentAnnStandardType(mox::KxmElement* pzComp, int32_t eType)
{
    return st_SetComponentInteger("q3_SetComponentAnnStandardType", s_acStandardType, pzComp, eType);
}

int q3_SetComponentAnnStandardSubType(mox::KxmElement* pzComp, int32_t eType)
{
    return st_SetComponentInteger("q3_SetComponentAnnStandardSubType", s_acStandardSubType, pzComp, eType);
}

int q3_RemoveComponentAnnStandardType(mox::KxmElement* pzComp)
{
    return st_RemoveComponentInteger("q3_RemoveComponentAnnStandardType", s_acStandardType, pzComp);
}

int q3_RemoveComponentAnnStandardSubType(mox::KxmElement* pzComp)
{
    return st_RemoveComponentInteger("q3_RemoveComponentAnnStandardSubType", s_acStandardSubType, pzComp);
}
