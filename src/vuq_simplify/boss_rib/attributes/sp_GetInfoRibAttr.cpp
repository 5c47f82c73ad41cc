/*
 * Reads back rib attributes, which hold their data in two ways: as attached side-pair and spine
 * attributes that carry the faces in turn, or as keyed lists and measures on the rib attribute
 * itself. The short sp_GetInfoRibAttr walks the attached parts; the long overload and the
 * inverted-rib reader both go through sp_GetInfoRibAttr2, which reads the keys. Further readers
 * fetch the profile attributes of a rib and their curves. Arrays are mostly built in local slots
 * with an owner that frees them on an early exit, and reach the caller only after the last step
 * that can fail. The two lookups at the end pass straight on to general attribute searches.
 */
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/st_BossRibAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <vector>

namespace {

// The attribute's type, or -1 when it cannot be read.
int st_TypeOrNone(AX_ELEMENT* pzAttr)
{
    // Turns the exception into a value that matches no rib type, so callers handle an unreadable
    // attribute and a wrong type in one comparison and return their own code instead of the
    // guard's 99.
    try {
        return stbossrib::TypeOf(pzAttr);
    } catch (KxuException&) {
        return -1;
    }
}

// The attached elements, or false when they cannot be read or one is gone.
bool st_AttachedOrNone(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pv)
{
    // When Attached raises, the assignment never takes place and the vector keeps its former
    // content; callers must go by the result.
    try {
        *pv = stbossrib::Attached(pzAttr);
        return true;
    } catch (KxuException&) {
        return false;
    }
}

// Frees the arrays handed to the slots unless released.
class st_HandedArrays {
public:
    // Keeps the address of the slots, not their content. It can therefore be set up while the
    // slots are still null and will free whatever they hold at the end, but the slots must outlive
    // it.
    explicit st_HandedArrays(AX_ELEMENT*** aapz, int n) : m_aapz(aapz), m_n(n) {}
    ~st_HandedArrays()
    {
        for (int i = 0; i < m_n && m_aapz != nullptr; ++i) {
            void* pv = m_aapz[i];
            ax_free(&pv);
            // The null matters where two owners watch the same slots: when
            // st_GetInfoRibSidePairAttr fails during hand-out, its own owner frees the arrays
            // first, and the owner in sp_GetInfoRibAttr must then find null and not a freed
            // pointer.
            m_aapz[i] = nullptr;
        }
    }
    // A null slot pointer ends the destructor's loop before its first pass. Call it only when
    // nothing that can fail is left to do.
    void Release() { m_aapz = nullptr; }
    // A copy would watch the same slots and could free arrays that the other one had already
    // released to the caller.
    st_HandedArrays(const st_HandedArrays&) = delete;
    st_HandedArrays& operator=(const st_HandedArrays&) = delete;

private:
    AX_ELEMENT*** m_aapz;
    int m_n;
};

// Reads the spine or side pair without the outer guard's record (the
// composed readers report the failing step by code).
int st_GetInfoRibSpineAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    const char* acName = "sp_GetInfoRibSpineAttr";
    // The type is tested before the outputs are touched, so after code 20 they still hold the
    // caller's values; after 40 from the read below they are zero and null.
    if (st_TypeOrNone(pzAttr) != AX_SP_RIB_SPINE)
        return ax_Fail(acName, 20, "wrong type");
    if (pnFace == nullptr || papzFace == nullptr)
        return ax_Fail(acName, 40, "ax_GetAttrAllElements");
    *pnFace = 0;
    *papzFace = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (!st_AttachedOrNone(pzAttr, &v))
        return ax_Fail(acName, 40, "ax_GetAttrAllElements");
    stbossrib::HandOut(v, pnFace, papzFace);
    return 0;
}

// Works on two levels: the pair has two attached elements, and the faces are attached to those.
// Code 10 means a wrong type, 20 null outputs or a pair that cannot be read, 40 a side that cannot
// be read, and 60 a side without a face at its head.
int st_GetInfoRibSidePairAttr(AX_ELEMENT* pzAttr, int anFace[2], AX_ELEMENT** apzFace[2])
{
    const char* acName = "sp_GetInfoRibSidePairAttr";
    if (st_TypeOrNone(pzAttr) != AX_SP_RIB_SIDE_PAIR)
        return ax_Fail(acName, 10, "wrong type");
    if (anFace == nullptr || apzFace == nullptr)
        return ax_Fail(acName, 20, "ax_GetAttrAllElements");
    anFace[0] = anFace[1] = 0;
    apzFace[0] = apzFace[1] = nullptr;
    std::vector<AX_ELEMENT*> vSide;
    // Exactly two sides are required, since the loops below index 0 and 1; a pair with one or
    // three elements fails with 20. The order of attachment decides which side lands in slot 0.
    if (!st_AttachedOrNone(pzAttr, &vSide) || vSide.size() != 2)
        return ax_Fail(acName, 20, "ax_GetAttrAllElements");
    std::array<std::vector<AX_ELEMENT*>, 2> avFace;
    for (size_t i = 0; i < 2; ++i) {
        if (!st_AttachedOrNone(vSide[i], &avFace[i]))
            return ax_Fail(acName, 40, "ax_GetAttrAllElements");
        char cType = 0;
        // The test for an empty side must come first, as it makes index 0 valid. Only the first
        // element's type is looked at.
        if (avFace[i].empty() || ax_GetElementType(avFace[i][0], &cType) != 0 || cType != AX_TYPE_FACE)
            return ax_Fail(acName, 60, "ax_GetElementType");
    }
    // Both sides are read completely before the first array is made. If handing out side 1 raises,
    // this owner frees the array of side 0 and sets both slots to null.
    st_HandedArrays zHanded(apzFace, 2);
    for (size_t i = 0; i < 2; ++i)
        stbossrib::HandOut(avFace[i], &anFace[i], &apzFace[i]);
    zHanded.Release();
    return 0;
}

// The curves of the array under the key, handed over as a plain array
// (null for none); the curves read so far are freed when one is missing.
void st_GetCurveArray(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, const char* acKey, int* pnCurve,
                      NW_CURVE*** papzCurve)
{
    AX_CHECK(!pzAttr.IsNull());
    AX_CHECK(pnCurve != 0);
    AX_CHECK(papzCurve != 0);
    *pnCurve = 0;
    *papzCurve = nullptr;
    const mox::KxmPropertyKey zKey(acKey);
    int32_t n = 0;
    // The array is stored as a size property plus one property per index, with keys derived from
    // acKey. An absent size raises, while a stored size of 0 gives a count of 0 and a null array,
    // so an empty list must have been written as such.
    if (!pzAttr->GetIntegerProperty(zKey.GetArraySizeKey(), &n))
        AX_RAISE("GetIntegerProperty");
    AX_CHECK(n >= 0);
    KxmAutoNwCurvArray zCurves;
    zCurves.Resize(n);
    for (int32_t i = 0; i < n; ++i)
        if (!pzAttr->GetCurveProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(i)), &zCurves[i]) ||
            zCurves[i] == nullptr)
            AX_RAISE("GetCurveProperty");
    if (n > 0) {
        void* pv = nullptr;
        // The plain array is allocated while zCurves still owns the curves, so a failed allocation
        // frees them on the way out.
        if (ax_calloc(static_cast<size_t>(n), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        NW_CURVE** apz = static_cast<NW_CURVE**>(pv);
        for (int32_t i = 0; i < n; ++i)
            apz[i] = zCurves[i];
        // Only pointers have been copied since the allocation, so nothing can fail in between, and
        // from here each curve has just one owner again.
        zCurves.Release();
        *papzCurve = apz;
    }
    *pnCurve = n;
}

// An array of n curves and the curves freed.
void st_FreeCurveArray(int n, NW_CURVE** apz)
{
    // The curves go before the array that holds their pointers. A null array skips the loop
    // whatever n says.
    for (int i = 0; i < n && apz != nullptr; ++i)
        nwFreNbs(&apz[i]);
    void* pv = apz;
    ax_free(&pv);
}

} // namespace

int sp_GetInfoRibSpineAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("sp_GetInfoRibSpineAttr", 99, [&] { return st_GetInfoRibSpineAttr(pzAttr, pnFace, papzFace); });
}

int sp_GetInfoRibSidePairAttr(AX_ELEMENT* pzAttr, int anFace[2], AX_ELEMENT** apzFace[2])
{
    return KXU_GUARD_RC("sp_GetInfoRibSidePairAttr", 99,
                        [&] { return st_GetInfoRibSidePairAttr(pzAttr, anFace, apzFace); });
}

int sp_GetInfoRibAttr(AX_ELEMENT* pzAttr, int anFace[2], AX_ELEMENT** apzFace[2], int* pnSpine,
                      AX_ELEMENT*** papzSpine)
{
    const char* acName = "sp_GetInfoRibAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (st_TypeOrNone(pzAttr) != AX_SP_RIB)
            return ax_Fail(acName, 20, "wrong type");
        std::vector<AX_ELEMENT*> vPart;
        if (!st_AttachedOrNone(pzAttr, &vPart))
            return ax_Fail(acName, 40, "ax_GetAttrAllElements");
        // Outputs count only in pairs. If the count or the array of a pair is null, that part is
        // still recognised by type but neither read nor reported.
        const bool bSides = anFace != nullptr && apzFace != nullptr;
        const bool bSpine = pnSpine != nullptr && papzSpine != nullptr;
        // What is handed out goes again when a later part fails.
        AX_ELEMENT** apzSide[2] = {nullptr, nullptr};
        int anSide[2] = {0, 0};
        AX_ELEMENT** apzSpine = nullptr;
        int nSpine = 0;
        // Declared after the slots they watch, so they are destroyed before them and still find
        // valid storage on each early return.
        st_HandedArrays zSides(apzSide, 2);
        st_HandedArrays zSpine(&apzSpine, 1);
        for (AX_ELEMENT* pzPart : vPart) {
            const int iType = st_TypeOrNone(pzPart);
            if (iType == AX_SP_RIB_SIDE_PAIR) {
                if (bSides && st_GetInfoRibSidePairAttr(pzPart, anSide, apzSide) != 0)
                    return ax_Fail(acName, 60, "sp_GetInfoRibSidePairAttr");
            } else if (iType == AX_SP_RIB_SPINE) {
                if (bSpine && st_GetInfoRibSpineAttr(pzPart, &nSpine, &apzSpine) != 0)
                    return ax_Fail(acName, 80, "sp_GetInfoRibSpineAttr");
            } else {
                // An attached part of another type, or one whose type cannot be read, fails the
                // whole call; it shares code 60 with a side pair that cannot be read.
                return ax_Fail(acName, 60, "ax_GetAttrType");
            }
        }
        // The caller's outputs are written only after all parts have passed. A rib without a side
        // pair therefore gives counts of 0 and null arrays from the initial values, with result 0.
        if (bSides) {
            for (int i = 0; i < 2; ++i) {
                anFace[i] = anSide[i];
                apzFace[i] = apzSide[i];
            }
            zSides.Release();
        }
        if (bSpine) {
            *pnSpine = nSpine;
            *papzSpine = apzSpine;
            zSpine.Release();
        }
        return 0;
    });
}

int sp_GetInfoRibAttr2(AX_ELEMENT* pzAttr, bool bInverted, int* pnSpine, AX_ELEMENT*** papzSpine,
                       int* pnSpineFringe, AX_ELEMENT*** papzSpineFringe, int* pnSideWall0,
                       AX_ELEMENT*** papzSideWall0, int* pnSideWall1, AX_ELEMENT*** papzSideWall1,
                       int* pnSideWallFringe0, AX_ELEMENT*** papzSideWallFringe0, int* pnSideWallFringe1,
                       AX_ELEMENT*** papzSideWallFringe1, double* pdMinWidth, double* pdMaxWidth,
                       double* pdMaxHeight, double* pdMaxTaperAngle, double adDraftDir[3])
{
    return KXU_GUARD_RC("sp_GetInfoRibAttr2", 99, [&] {
        const int iType = stbossrib::TypeOf(pzAttr);
        // The flag picks the one accepted type: a plain rib read with bInverted set is refused,
        // and so is the reverse. Keys and outputs are the same for both.
        if (iType != (bInverted ? AX_SP_INVERTED_RIB : AX_SP_RIB))
            AX_RAISE("Illegal attribute type!");
        // The row number ties this table to avList and aapzHanded below, which have six places as
        // well; a new list needs all three enlarged together with the loop bounds.
        const struct {
            const char* acKey;
            int* pn;
            AX_ELEMENT*** papz;
        } azList[] = {{SP_KEY_RIB_SPINE_FACE, pnSpine, papzSpine},
                      {SP_KEY_RIB_SPINE_FRINGE_FACE, pnSpineFringe, papzSpineFringe},
                      {SP_KEY_RIB_SIDE_WALL_FACE[0], pnSideWall0, papzSideWall0},
                      {SP_KEY_RIB_SIDE_WALL_FACE[1], pnSideWall1, papzSideWall1},
                      {SP_KEY_RIB_SIDE_WALL_FRINGE_FACE[0], pnSideWallFringe0, papzSideWallFringe0},
                      {SP_KEY_RIB_SIDE_WALL_FRINGE_FACE[1], pnSideWallFringe1, papzSideWallFringe1}};
        // Every list is read before anything is handed out, so that a failing
        // list leaves the outputs untouched.
        std::vector<AX_ELEMENT*> avList[6];
        for (size_t i = 0; i < 6; ++i) {
            // An array needs its count, since the caller could not tell its length otherwise. The
            // count may be asked for alone, and a row with neither is not read.
            if (azList[i].papz != nullptr)
                AX_CHECK(azList[i].pn != 0 && azList[i].papz != 0);
            if (azList[i].pn != nullptr)
                avList[i] = stbossrib::ReadList(pzAttr, azList[i].acKey);
        }
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute = stbossrib::Qox3(pzAttr);
        // Unlike the boss reader, a measure that was asked for and is not stored fails the call.
        // The values go straight to the caller, so a missing maximum height leaves both widths
        // already written, but no array has been made yet.
        if (pdMinWidth != nullptr)
            AX_CHECK(pzAttribute->GetFloatingPointProperty( "$RibMinWidth", pdMinWidth ));
        if (pdMaxWidth != nullptr)
            AX_CHECK(pzAttribute->GetFloatingPointProperty( "$RibMaxWidth", pdMaxWidth ));
        if (pdMaxHeight != nullptr)
            AX_CHECK(pzAttribute->GetFloatingPointProperty( "$RibMaxHeight", pdMaxHeight ));
        if (pdMaxTaperAngle != nullptr)
            AX_CHECK(pzAttribute->GetFloatingPointProperty( "$RibMaxTaperAngle", pdMaxTaperAngle ));
        if (adDraftDir != nullptr)
            AX_CHECK(pzAttribute->GetFloatingPoint3Property( "$RibDraftDirection", adDraftDir ));
        // The arrays are made in local slots first. If the fourth allocation fails, the first
        // three are freed and the caller's counts and pointers are still unchanged.
        AX_ELEMENT** aapzHanded[6] = {};
        st_HandedArrays zHanded(aapzHanded, 6);
        for (size_t i = 0; i < 6; ++i)
            if (azList[i].pn != nullptr)
                stbossrib::HandOut(avList[i], nullptr, azList[i].papz != nullptr ? &aapzHanded[i] : nullptr);
        // Nothing but plain assignments, so it cannot stop halfway and leave an array with two
        // owners before Release.
        for (size_t i = 0; i < 6; ++i) {
            if (azList[i].pn != nullptr)
                *azList[i].pn = static_cast<int>(avList[i].size());
            if (azList[i].papz != nullptr)
                *azList[i].papz = aapzHanded[i];
        }
        zHanded.Release();
        return 0;
    });
}

// Takes the same attribute type as the short overload but reads the keyed lists on the rib, not
// the attached side pair and spine; the argument list alone decides which way is taken.
int sp_GetInfoRibAttr(AX_ELEMENT* pzAttr, int* pnSpine, AX_ELEMENT*** papzSpine, int* pnSpineFringe,
                      AX_ELEMENT*** papzSpineFringe, int* pnSideWall0, AX_ELEMENT*** papzSideWall0,
                      int* pnSideWall1, AX_ELEMENT*** papzSideWall1, int* pnSideWallFringe0,
                      AX_ELEMENT*** papzSideWallFringe0, int* pnSideWallFringe1,
                      AX_ELEMENT*** papzSideWallFringe1, double* pdMinWidth, double* pdMaxWidth,
                      double* pdMaxHeight, double* pdMaxTaperAngle, double adDraftDir[3])
{
    return sp_GetInfoRibAttr2(pzAttr, false, pnSpine, papzSpine, pnSpineFringe, papzSpineFringe, pnSideWall0,
                              papzSideWall0, pnSideWall1, papzSideWall1, pnSideWallFringe0, papzSideWallFringe0,
                              pnSideWallFringe1, papzSideWallFringe1, pdMinWidth, pdMaxWidth, pdMaxHeight,
                              pdMaxTaperAngle, adDraftDir);
}

int sp_GetInfoInvertedRibAttr(AX_ELEMENT* pzAttr, int* pnSpine, AX_ELEMENT*** papzSpine, int* pnSpineFringe,
                              AX_ELEMENT*** papzSpineFringe, int* pnSideWall0, AX_ELEMENT*** papzSideWall0,
                              int* pnSideWall1, AX_ELEMENT*** papzSideWall1, int* pnSideWallFringe0,
                              AX_ELEMENT*** papzSideWallFringe0, int* pnSideWallFringe1,
                              AX_ELEMENT*** papzSideWallFringe1, double* pdMinWidth, double* pdMaxWidth,
                              double* pdMaxHeight, double* pdMaxTaperAngle, double adDraftDir[3])
{
    return sp_GetInfoRibAttr2(pzAttr, true, pnSpine, papzSpine, pnSpineFringe, papzSpineFringe, pnSideWall0,
                              papzSideWall0, pnSideWall1, papzSideWall1, pnSideWallFringe0, papzSideWallFringe0,
                              pnSideWallFringe1, papzSideWallFringe1, pdMinWidth, pdMaxWidth, pdMaxHeight,
                              pdMaxTaperAngle, adDraftDir);
}

int sp_GetRibProfileAttr(AX_ELEMENT* pzRib, int* pnProfile, AX_ELEMENT*** papzProfile)
{
    return KXU_GUARD_RC("sp_GetRibProfileAttr", 99, [&] {
        AX_CHECK(pnProfile != 0);
        std::vector<AX_ELEMENT*> vProfile;
        // Other parts hang on the rib too and are passed over. The element type is tested first,
        // because only an attribute has an attribute type to ask for.
        for (AX_ELEMENT* pz : stbossrib::Attached(pzRib))
            if (stbossrib::ElementTypeOf(pz) == AX_TYPE_ATTRIBUTE && stbossrib::TypeOf(pz) == AX_SP_RIB_PROFILE)
                vProfile.push_back(pz);
        stbossrib::HandOut(vProfile, pnProfile, papzProfile);
        return 0;
    });
}

int sp_GetInfoRibProfileAttr(AX_ELEMENT* pzAttr, double adSectionNormal[3], int* pnSpineCurve,
                             NW_CURVE*** papzSpineCurve, int* pnSpineFringeCurve, NW_CURVE*** papzSpineFringeCurve,
                             int* pnWallCurve0, NW_CURVE*** papzWallCurve0, int* pnWallCurve1,
                             NW_CURVE*** papzWallCurve1, int* pnWallFringeCurve0, NW_CURVE*** papzWallFringeCurve0,
                             int* pnWallFringeCurve1, NW_CURVE*** papzWallFringeCurve1)
{
    return KXU_GUARD_RC("sp_GetInfoRibProfileAttr", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = stbossrib::Qox3(pzAttr);
        const char* const aacKey[6] = {SP_KEY_RIB_SPINE_PROFILE,           SP_KEY_RIB_SPINE_FRINGE_PROFILE,
                                       SP_KEY_RIB_SIDE_WALL_PROFILE[0],    SP_KEY_RIB_SIDE_WALL_PROFILE[1],
                                       SP_KEY_RIB_SIDE_WALL_FRINGE_PROFILE[0], SP_KEY_RIB_SIDE_WALL_FRINGE_PROFILE[1]};
        int* const apn[6] = {pnSpineCurve, pnSpineFringeCurve, pnWallCurve0,
                             pnWallCurve1, pnWallFringeCurve0, pnWallFringeCurve1};
        NW_CURVE*** const aapz[6] = {papzSpineCurve, papzSpineFringeCurve, papzWallCurve0,
                                     papzWallCurve1, papzWallFringeCurve0, papzWallFringeCurve1};
        // Each array is owned here until it is handed over.
        struct Read {
            int n = 0;
            NW_CURVE** apz = nullptr;
            ~Read() { st_FreeCurveArray(n, apz); }
        } azRead[6];
        // All six arrays are read whatever the caller asked for, so a missing size property fails
        // the call even for a curve list nobody wanted.
        for (int i = 0; i < 6; ++i)
            st_GetCurveArray(pzQox3, aacKey[i], &azRead[i].n, &azRead[i].apz);
        // If this raises, the destructors of azRead free every curve read above, and no curve
        // output has been written yet.
        if (adSectionNormal != nullptr && !pzQox3->GetFloatingPoint3Property(SP_KEY_RIB_SECTION_NORMAL, adSectionNormal))
            AX_RAISE("GetFloatingPoint3Property");
        for (int i = 0; i < 6; ++i) {
            if (apn[i] != nullptr)
                *apn[i] = azRead[i].n;
            // Curves are handed over only together with their count, without which the caller
            // could not free them. If only the count is wanted, it is reported and the curves are
            // freed by azRead at the end.
            if (apn[i] != nullptr && aapz[i] != nullptr) {
                *aapz[i] = azRead[i].apz;
                // Gives up ownership; otherwise the destructor would free the curves the caller
                // has just received.
                azRead[i].apz = nullptr;
                azRead[i].n = 0;
            }
        }
        return 0;
    });
}

int sp_GetRelatedRibAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    // Without a match nothing is written to the array: a caller's old
    // pointer would be freed twice.
    if (papzAttr != nullptr)
        *papzAttr = nullptr;
    // The result code of the search is passed on unchanged, with no guard and none of the codes
    // used by the readers above.
    return ax_GetElmRelatedAttribute(pzElement, AX_SP_RIB, pnAttr, papzAttr);
}

// Asks for AX_SP_RIB only. Inverted ribs carry a type of their own, AX_SP_INVERTED_RIB, and are
// not searched for here.
int sp_GetAllRibAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, AX_SP_RIB, pnAttr, papzAttr);
}
